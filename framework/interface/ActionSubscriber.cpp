/*
 * Routes dialog action events to handle: one key is registered, and receive answers false without
 * calling handle for any event that is not an ActionEvent.
 */
#include "interface/ActionSubscriber.h"

#include "interface/ActionEvent.h"

namespace orvanta {

ActionSubscriber::~ActionSubscriber() = default;

void ActionSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{InterfaceEventClass, 'ACEV'});
}

bool ActionSubscriber::receive(const Event& event)
{
    const auto* action = dynamic_cast<const ActionEvent*>(&event);
    return action != nullptr && handle(*action);
}

}  // namespace orvanta
