#pragma once

// The drag record that lists and tree views send with their drop-target
// notifications: the code, the effect and where over the control it is.

#include "host/dg/EventArgs.h"

#include <cstdint>

namespace orvanta {

/// A drag record of a drop-target notification of event (a list box's or a
/// tree view's drop-target event).
template <class TargetEvent>
DG::DragDropEventArg dropTargetRecord(const TargetEvent& event, std::int16_t dragCode, std::int16_t effect)
{
    DG::DragDropEventArg record{};
    record.dragCode = dragCode;
    record.effect = effect;
    record.relativePosition = event.relativePosition;
    record.insertPosition = event.insertPosition;
    record.targetX = event.targetX;
    record.targetY = event.targetY;
    return record;
}

}  // namespace orvanta
