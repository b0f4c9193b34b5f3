/*
 * Wraps a host header-drag record in an event of kind 'LHDE'. Both positions are read from the
 * record minus 1, so dragging host header 2 to 4 gives old position 1 and new position 3.
 */
#include "interface/ListHeaderDragEvent.h"

#include "host/dg/EventArgs.h"

namespace orvanta {

ListHeaderDragEvent::ListHeaderDragEvent(const ControlLink& link, void* receiver)
    : InterfaceEvent('LHDE', DefaultMethod, link, receiver), record(nullptr)
{
}

ListHeaderDragEvent::ListHeaderDragEvent(std::int32_t methodCode, const ControlLink& link,
                                         const DG::ListBoxHeaderEventArg* record, void* receiver)
    : InterfaceEvent('LHDE', methodCode, link, receiver, const_cast<DG::ListBoxHeaderEventArg*>(record)), record(record)
{
}

ListHeaderDragEvent::~ListHeaderDragEvent() = default;

std::int16_t ListHeaderDragEvent::getOldPosition() const
{
    return record != nullptr ? static_cast<std::int16_t>(record->headerItem - 1) : 0;
}

std::int16_t ListHeaderDragEvent::getNewPosition() const
{
    return record != nullptr ? static_cast<std::int16_t>(record->secondItem - 1) : 0;
}

}  // namespace orvanta
