#include "runtime/SupervisorLink.h"

#include "runtime/Addon.h"
#include "runtime/CommandEvent.h"

namespace orvanta {

SupervisorLink::SupervisorLink(Addon* addon) : CommandSubscriber('GSUP', 1), addon(addon) {}

SupervisorLink::~SupervisorLink() = default;

bool SupervisorLink::handle(const CommandEvent& event)
{
    if (event.getCommandCode() != 'GSUP' || event.getCommandVersion() != 1 || event.getResult() == nullptr)
        return false;
    *static_cast<SupervisorRecord**>(event.getResult()) = addon->getSupervisorRecord();
    return true;
}

}  // namespace orvanta
