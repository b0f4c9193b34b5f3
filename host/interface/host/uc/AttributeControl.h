#pragma once

// The host's side of the hand-over of a user control to the host's
// attribute chooser: the add-on sends the environment request 'SUCC' with
// the control type, the dialog id and the item id, and the host answers it
// through these calls. From then on the user chooses attributes in the item
// (DG::Testing::SetValue) and its value is the chosen attribute's index.

#include <cstdint>

/// The 8-byte record of the 'SUCC' request.
struct UCAttributeControlRecord {
    /// The host user-control type (0 pens, 5 fills, 15 composites, ...).
    std::int32_t controlType = 0;
    std::int16_t dialogId = 0;
    std::int16_t itemId = 0;
};

/// Turns user control itemId of dialog dialId into the attribute chooser
/// of controlType; answers false (and counts a diagnostic) for an unknown
/// dialog or item or one that is not a plain user control.
bool UCSetAttributeControlType(std::int16_t dialId, std::int16_t itemId, std::int32_t controlType);
/// Answers the type the item was handed over as, -1 when it was not.
std::int32_t UCGetAttributeControlType(std::int16_t dialId, std::int16_t itemId);
