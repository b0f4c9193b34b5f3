/*
 * Wraps a host header-resize record in an event of kind 'LHRE'. Subtracting 1 makes the header
 * item count from 0, and the width change is exposed as a point.
 */
#include "interface/ListHeaderResizeEvent.h"

#include "host/dg/EventArgs.h"

namespace orvanta {

ListHeaderResizeEvent::ListHeaderResizeEvent(const ControlLink& link, void* receiver)
    : InterfaceEvent('LHRE', DefaultMethod, link, receiver), record(nullptr)
{
}

ListHeaderResizeEvent::ListHeaderResizeEvent(std::int32_t methodCode, const ControlLink& link,
                                             const DG::ListBoxHeaderEventArg* record, void* receiver)
    : InterfaceEvent('LHRE', methodCode, link, receiver, const_cast<DG::ListBoxHeaderEventArg*>(record)), record(record)
{
}

ListHeaderResizeEvent::~ListHeaderResizeEvent() = default;

std::int16_t ListHeaderResizeEvent::getHeaderItem() const
{
    return record != nullptr ? static_cast<std::int16_t>(record->headerItem - 1) : 0;
}

ScreenPoint ListHeaderResizeEvent::getChange() const
{
    // The width change goes into x, so sizeChange 15 gives (15, 0).
    return record != nullptr ? ScreenPoint(record->sizeChange, 0) : ScreenPoint();
}

std::int16_t ListHeaderResizeEvent::getPhase() const
{
    // A recorded phase of 1 passes through unchanged.
    return record == nullptr || record->phase == 0 ? static_cast<std::int16_t>(2) : record->phase;
}

}  // namespace orvanta
