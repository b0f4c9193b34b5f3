#pragma once

#include "interface/InterfaceEvent.h"
#include "foundation/ScreenPoint.h"

namespace DG {
struct WheelEventArg;
}

namespace orvanta {

/// The mouse wheel turned over an item, kind 'WHEL'.
class WheelEvent : public InterfaceEvent {
public:
    /// The method code of the kind.
    static constexpr std::int32_t DefaultMethod = 0;

    /// An event of link without a record; receiver is the answer slot.
    WheelEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and a host record (may be null),
    /// which lives as long as the event.
    WheelEvent(std::int32_t methodCode, const ControlLink& link, const DG::WheelEventArg* record, void* receiver);
    ~WheelEvent() override;

    /// The method code of the wheel over a user item.
    static constexpr std::int32_t UserItemMethod = 20;
    /// Answers the phase; 2 without a record.
    std::int16_t getPhase() const;
    /// Answers the mouse offset; (0, 0) without a record.
    ScreenPoint getMouseOffset() const;
    /// Answers the horizontal and vertical track values; (0, 0) without a record.
    ScreenPoint getTrackValues() const;
    /// Answers the modifier flags (1 command, 2 option, 4 shift); 0 without a record.
    std::int16_t getModifiers() const;
    /// Answers the record, or null.
    const DG::WheelEventArg* getRecord() const { return record; }

private:
    const DG::WheelEventArg* record;
};

}  // namespace orvanta
