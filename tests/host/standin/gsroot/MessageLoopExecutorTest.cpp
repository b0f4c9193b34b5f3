// Tasks posted to the host's message loop.

#include "host/gsroot/MessageLoopExecutor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Task wraps any callable as a GS::Runnable, so a test can post a lambda as a task.
class Task : public GS::Runnable {
public:
    explicit Task(std::function<void()> work) : work(std::move(work)) {}
    void Run() override { work(); }

private:
    std::function<void()> work;
};

GS::RunnableTask task(std::function<void()> work)
{
    return std::make_shared<Task>(std::move(work));
}

TEST(MessageLoopExecutor, TasksRunLaterInPostingOrder)
{
    // Clears whatever earlier tests left queued, so the counts below see only this test's posts.
    GS::MessageLoopExecutor::DropPending();
    std::string order;
    GS::MessageLoopExecutor executor;
    executor.Execute(task([&] {
        order += "a";
        // Posted while "a" runs: RunPending returns 4 (a, the throwing task, b, c), so the same
        // pass also runs tasks queued during it, after "b".
        GS::MessageLoopExecutor().Execute(task([&] { order += "c"; }));
    }));
    // The exception neither stops the pass nor costs "b" or "c" their turn.
    executor.Execute(task([&] { throw std::runtime_error("failed"); }));
    executor.Execute(task([&] { order += "b"; }));
    // A null task is not queued: four posts leave 3 pending.
    executor.Execute(nullptr);
    EXPECT_EQ(order, "");
    EXPECT_EQ(GS::MessageLoopExecutor::GetPendingCount(), 3u);
    EXPECT_EQ(GS::MessageLoopExecutor::RunPending(), 4u);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(GS::MessageLoopExecutor::GetPendingCount(), 0u);
}

TEST(MessageLoopExecutor, DroppedTasksNeverRun)
{
    bool ran = false;
    // A temporary executor posts to the same shared queue that the static DropPending clears.
    GS::MessageLoopExecutor().Execute(task([&] { ran = true; }));
    GS::MessageLoopExecutor::DropPending();
    EXPECT_EQ(GS::MessageLoopExecutor::RunPending(), 0u);
    EXPECT_FALSE(ran);
}

}  // namespace
