/*
 * Routes ('INTF','LCUE') events to handle. receive tests the key code before the dynamic type, so
 * an event with another code answers false whatever its type.
 */
#include "interface/ListCellUpdateSubscriber.h"

#include "interface/ListCellUpdateEvent.h"

namespace orvanta {

ListCellUpdateSubscriber::~ListCellUpdateSubscriber() = default;

void ListCellUpdateSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{InterfaceEventClass, 'LCUE'});
}

bool ListCellUpdateSubscriber::receive(const Event& event)
{
    if (event.getKey().code != 'LCUE')
        return false;
    const auto* update = dynamic_cast<const ListCellUpdateEvent*>(&event);
    return update != nullptr && handle(*update);
}

}  // namespace orvanta
