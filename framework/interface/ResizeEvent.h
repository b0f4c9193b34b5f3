#pragma once

#include "host/dg/EventArgs.h"
#include "interface/InterfaceEvent.h"

namespace DG {
struct PanelResizeEvent;
}

namespace orvanta {

/// A panel is being resized, kind 'RSEV', method 13. The event holds its own
/// copy of the resize record: phase 0 started, 1 resized, 2 ended.
class ResizeEvent : public InterfaceEvent {
public:
    /// The method code of a resize.
    static constexpr std::int32_t ResizeMethod = 13;

    /// An event of link with a cleared record; receiver is the answer slot.
    ResizeEvent(const ControlLink& link, void* receiver);
    /// An event of link with a copy of record (cleared when null).
    ResizeEvent(std::int32_t methodCode, const ControlLink& link, const DG::ResizeEventArg* record, void* receiver);
    /// The event of a host resize notification in phase.
    ResizeEvent(const DG::PanelResizeEvent& hostEvent, const ControlLink& link, std::int16_t phase, void* receiver);
    ResizeEvent(const ResizeEvent& other) = default;
    ~ResizeEvent() override;

    /// Answers the record.
    const DG::ResizeEventArg& getRecord() const { return record; }
    /// Answers the record for changing.
    DG::ResizeEventArg& getRecord() { return record; }

private:
    DG::ResizeEventArg record;
};

}  // namespace orvanta
