/*
 * Builds drag-and-drop events of kind 'DEVT' that keep the host's drag record they were given.
 * Reading the position and setting effect, extra value or drag menu act on that record directly.
 */
#include "interface/DropEvent.h"

#include "host/dg/EventArgs.h"

namespace orvanta {

DropEvent::DropEvent(const ControlLink& link, void* receiver)
    : InterfaceEvent('DEVT', DragMethod, link, receiver), record(nullptr)
{
}

DropEvent::DropEvent(std::int32_t methodCode, const ControlLink& link, DG::DragDropEventArg* record, void* receiver)
    : InterfaceEvent('DEVT', methodCode, link, receiver, record), record(record)
{
}

DropEvent::~DropEvent() = default;

// Without a record the answer is the default point.
ScreenPoint DropEvent::getPosition() const
{
    return record != nullptr ? ScreenPoint(record->targetX, record->targetY) : ScreenPoint();
}

void DropEvent::setEffect(std::int16_t effect) const
{
    // Each setter does nothing when the event carries no record.
    if (record != nullptr)
        record->effect = effect;
}

void DropEvent::setExtraValue(std::int16_t value) const
{
    if (record != nullptr)
        record->extraValue = value;
}

void DropEvent::setDragMenu(bool flag) const
{
    if (record != nullptr)
        record->dragMenu = flag;
}

}  // namespace orvanta
