#pragma once

// The user of Migration's modal dialogs in the tests: one queue of actions
// per dialog resource, each run while a dialog of that resource is open.
// A dialog left open by its action is cancelled by the stand-in and counted
// as a failed run.

#include "standin/dg/Testing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace migrationtest {

/// What the user does in the modal dialogs opened while it is installed.
class DialogScript : public DG::ModalDriver {
public:
    using Action = std::function<void(std::int16_t dialId)>;

    DialogScript() : scope(*this) {}

    /// Queues action for the next dialog of resource.
    DialogScript& then(std::int16_t resource, Action action)
    {
        actions[resource].push_back(std::move(action));
        return *this;
    }
    /// Queues entering each of names in turn and clicking OK in the next name request.
    DialogScript& enterNames(std::vector<std::string> names)
    {
        return then(NameRequestResource, [names](std::int16_t id) {
            for (const std::string& name : names) {
                DG::Testing::SetText(id, 4, name);
                DG::Testing::Click(id, 1);
                if (!DG::Testing::IsDialogOpen(id))
                    return;
            }
        });
    }
    /// Queues a Cancel of the next dialog of resource.
    DialogScript& cancel(std::int16_t resource)
    {
        return then(resource, [](std::int16_t id) { DG::Testing::Click(id, 2); });
    }

    /// Runs the next action of the dialog's resource; none leaves it open.
    void RunDialog(std::int16_t dialId) override
    {
        const std::int16_t resource = DG::Testing::FindDialog(dialId)->resourceId;
        opened.push_back(resource);
        auto queue = actions.find(resource);
        if (queue == actions.end() || queue->second.empty()) {
            ADD_FAILURE() << "no action for dialog " << resource;
            return;
        }
        Action action = std::move(queue->second.front());
        queue->second.pop_front();
        action(dialId);
    }

    /// Answers whether every queued action ran.
    bool finished() const
    {
        for (const auto& [resource, queue] : actions) {
            if (!queue.empty())
                return false;
        }
        return true;
    }

    /// The resources of the dialogs run, in order.
    std::vector<std::int16_t> opened;

    /// The name request's dialog resource.
    static constexpr std::int16_t NameRequestResource = 32600;

private:
    std::map<std::int16_t, std::deque<Action>> actions;
    DG::ScopedModalDriver scope;
};

}  // namespace migrationtest
