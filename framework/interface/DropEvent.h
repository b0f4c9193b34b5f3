#pragma once

#include "interface/InterfaceEvent.h"
#include "foundation/ScreenPoint.h"

namespace DG {
struct DragDropEventArg;
}

namespace orvanta {

/// Something is dragged over or dropped on a panel or item, kind 'DEVT',
/// method 17. Its data is the host's drag record, which subscribers read and
/// write (effect, extra value, drag menu); it lives as long as the event.
class DropEvent : public InterfaceEvent {
public:
    /// The method code of every drag-and-drop notification.
    static constexpr std::int32_t DragMethod = 17;

    /// An event of link without a record; receiver is the answer slot.
    DropEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and a drag record (may be null).
    DropEvent(std::int32_t methodCode, const ControlLink& link, DG::DragDropEventArg* record, void* receiver);
    ~DropEvent() override;

    /// Answers the target position, (0, 0) without a record.
    ScreenPoint getPosition() const;
    /// Sets the record's effect.
    void setEffect(std::int16_t effect) const;
    /// Sets the record's further value.
    void setExtraValue(std::int16_t value) const;
    /// Sets the record's drag-menu flag.
    void setDragMenu(bool flag) const;
    /// Answers the drag record, or null.
    DG::DragDropEventArg* getRecord() const { return record; }

private:
    DG::DragDropEventArg* record;
};

}  // namespace orvanta
