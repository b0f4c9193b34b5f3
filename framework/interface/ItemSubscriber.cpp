/*
 * Routes events under key ('INTF','ITEV') to the subclass's handle. It checks the dynamic type
 * first, so any other event answers false.
 */
#include "interface/ItemSubscriber.h"

#include "interface/InterfaceEvent.h"
#include "interface/ItemEvent.h"

namespace orvanta {

ItemSubscriber::~ItemSubscriber() = default;

void ItemSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{InterfaceEventClass, 'ITEV'});
}

bool ItemSubscriber::receive(const Event& event)
{
    const auto* item = dynamic_cast<const ItemEvent*>(&event);
    return item != nullptr && handle(*item);
}

}  // namespace orvanta
