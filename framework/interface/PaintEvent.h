#pragma once

#include "interface/InterfaceEvent.h"

#include <memory>

namespace DG {
struct DrawContext;
struct UserItemUpdateEvent;
}  // namespace DG

namespace NewDisplay {
class NativeContext;
}

namespace orvanta {

/// A user item must be painted, kind 'PAEV'. Its data is the host's
/// notification record, which lives as long as the event.
class PaintEvent : public InterfaceEvent {
public:
    /// The event of the host's notification about link's user item.
    PaintEvent(const ControlLink& link, void* source, std::int32_t methodCode, const DG::UserItemUpdateEvent& update);
    ~PaintEvent() override;

    /// Answers the host drawing context of the user item.
    DG::DrawContext* getDrawContext() const;
    /// Answers a new native context on the user item's drawing context,
    /// owned by the caller; null when the host gave none.
    std::unique_ptr<NewDisplay::NativeContext> getContext() const;

private:
    const DG::UserItemUpdateEvent* update;
};

}  // namespace orvanta
