/*
 * Wraps a mouse-wheel event of a control in the 'WHEL' event kind. Each getter reads the host
 * record when there is one and otherwise answers a fixed fallback, so an event made without a
 * record can still be queried.
 */
#include "interface/WheelEvent.h"

#include "host/dg/EventArgs.h"

namespace orvanta {

WheelEvent::WheelEvent(const ControlLink& link, void* receiver)
    : InterfaceEvent('WHEL', DefaultMethod, link, receiver), record(nullptr)
{
}

WheelEvent::WheelEvent(std::int32_t methodCode, const ControlLink& link, const DG::WheelEventArg* record,
                       void* receiver)
    : InterfaceEvent('WHEL', methodCode, link, receiver, const_cast<DG::WheelEventArg*>(record)), record(record)
{
}

WheelEvent::~WheelEvent() = default;

std::int16_t WheelEvent::getPhase() const
{
    // Without a record the phase reads as 2 and not 0.
    return record != nullptr ? record->phase : static_cast<std::int16_t>(2);
}

ScreenPoint WheelEvent::getMouseOffset() const
{
    return record != nullptr ? ScreenPoint(record->mouseOffsetX, record->mouseOffsetY) : ScreenPoint();
}

ScreenPoint WheelEvent::getTrackValues() const
{
    return record != nullptr ? ScreenPoint(record->horizontalTrack, record->verticalTrack) : ScreenPoint();
}

std::int16_t WheelEvent::getModifiers() const
{
    return record != nullptr ? record->modifiers : static_cast<std::int16_t>(0);
}

}  // namespace orvanta
