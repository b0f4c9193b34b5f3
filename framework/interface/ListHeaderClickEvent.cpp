/*
 * Wraps a host header-click record in an event of kind 'LHCE'. The record pointer is both the
 * event's data and a typed field, and getHeaderItem subtracts 1 from the host item, so host item 3
 * reads as 2.
 */
#include "interface/ListHeaderClickEvent.h"

#include "host/dg/EventArgs.h"

namespace orvanta {

ListHeaderClickEvent::ListHeaderClickEvent(const ControlLink& link, void* receiver)
    : InterfaceEvent('LHCE', DefaultMethod, link, receiver), record(nullptr)
{
}

ListHeaderClickEvent::ListHeaderClickEvent(std::int32_t methodCode, const ControlLink& link,
                                           const DG::ListBoxHeaderEventArg* record, void* receiver)
    : InterfaceEvent('LHCE', methodCode, link, receiver, const_cast<DG::ListBoxHeaderEventArg*>(record)), record(record)
{
}

ListHeaderClickEvent::~ListHeaderClickEvent() = default;

std::int16_t ListHeaderClickEvent::getHeaderItem() const
{
    return record != nullptr ? static_cast<std::int16_t>(record->headerItem - 1) : 0;
}

}  // namespace orvanta
