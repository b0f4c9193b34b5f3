/*
 * Queues tasks in one process-wide deque that RunPending drains in arrival order; Execute only
 * appends, so nothing runs until RunPending is called.
 */
#include "host/gsroot/MessageLoopExecutor.h"

#include <deque>

namespace {

std::deque<GS::RunnableTask>& queue()
{
    static std::deque<GS::RunnableTask> tasks;
    return tasks;
}

}  // namespace

namespace GS {

void MessageLoopExecutor::Execute(const RunnableTask& task)
{
    if (task != nullptr)
        queue().push_back(task);
}

std::size_t MessageLoopExecutor::RunPending()
{
    std::size_t ran = 0;
    while (!queue().empty()) {
        // The task is taken off the queue before it runs, so tasks it queues are run by this same
        // loop.
        RunnableTask task = queue().front();
        queue().pop_front();
        try {
            task->Run();
        } catch (...) {
            // A task's failure must not stop the host's message loop.
        }
        ++ran;
    }
    return ran;
}

std::size_t MessageLoopExecutor::GetPendingCount()
{
    return queue().size();
}

void MessageLoopExecutor::DropPending()
{
    queue().clear();
}

}  // namespace GS
