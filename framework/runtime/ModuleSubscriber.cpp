/*
 * Subscribes to module-data merge events and passes each to the subclass's handle.
 */
#include "runtime/ModuleSubscriber.h"

#include "runtime/ModuleEvent.h"

namespace orvanta {

ModuleSubscriber::~ModuleSubscriber() = default;

void ModuleSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{HostEventClass, 'MDAT'});
}

bool ModuleSubscriber::receive(const Event& event)
{
    const auto* module = dynamic_cast<const ModuleEvent*>(&event);
    // Events of other types are refused without calling handle.
    return module != nullptr && handle(*module);
}

}  // namespace orvanta
