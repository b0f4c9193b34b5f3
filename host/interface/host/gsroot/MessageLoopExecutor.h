#pragma once

// The host's message-loop executor: tasks handed to it run later, one after
// the other, on the main thread when the host's message loop comes round.

#include <cstddef>
#include <memory>

namespace GS {

/// Something that can be run.
class Runnable {
public:
    virtual ~Runnable() = default;
    /// Does the work.
    virtual void Run() = 0;
};

/// A runnable shared between its poster and the queue.
using RunnableTask = std::shared_ptr<Runnable>;

/// Posts tasks to the host's message loop.
class MessageLoopExecutor {
public:
    /// Queues task to run later on the main thread; a null task is ignored.
    void Execute(const RunnableTask& task);

    /// Runs the queued tasks in posting order, also those posted while they
    /// run; answers how many ran. An exception from a task is caught and the
    /// task counts as run. Called by the host's message loop.
    static std::size_t RunPending();
    /// Answers how many tasks wait.
    static std::size_t GetPendingCount();
    /// Drops every waiting task without running it.
    static void DropPending();
};

}  // namespace GS
