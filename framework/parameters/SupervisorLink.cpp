#include "parameters/SupervisorLink.h"

#include "runtime/Addon.h"
#include "parameters/CommandEvent.h"

#include <memory>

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

// The add-on in the runtime makes its link here, where the command events are known.
std::unique_ptr<Subscriber> Addon::makeSupervisorLink()
{
    return std::make_unique<SupervisorLink>(this);
}

}  // namespace orvanta
