/*
 * Subscribes to the 'PRJT' host key and forwards only ProjectEvent instances to handle; any other
 * event type is declined.
 */
#include "runtime/ProjectSubscriber.h"

#include "runtime/ProjectEvent.h"

namespace orvanta {

ProjectSubscriber::~ProjectSubscriber() = default;

void ProjectSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{HostEventClass, 'PRJT'});
}

bool ProjectSubscriber::receive(const Event& event)
{
    const auto* project = dynamic_cast<const ProjectEvent*>(&event);
    return project != nullptr && handle(*project);
}

}  // namespace orvanta
