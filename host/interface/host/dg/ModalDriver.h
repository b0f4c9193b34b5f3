#pragma once

// What acts in place of the user while a modal dialog runs. The dialog
// library hands each modal run and each alert shown meanwhile to the
// installed driver; the stand-in's test side installs one (DG::Testing).

#include "host/dg/Alert.h"

#include <cstdint>

namespace DG {

/// Acts on modal dialogs while they run, and answers alerts shown meanwhile.
class ModalDriver {
public:
    virtual ~ModalDriver() = default;
    /// Acts on modal dialog dialId, which has just opened, until it closes
    /// (IsDialogOpen). Returning with the dialog open cancels it and counts a
    /// failed run. Called again, nested, for a dialog opened meanwhile.
    virtual void RunDialog(std::int16_t dialId) = 0;
    /// Answers an alert shown while a modal dialog runs: the button pressed
    /// (1 to 3), or 0 to leave it to the alert script (DG::AlertScript).
    virtual std::int16_t AnswerAlert(const AlertRecord& alert);
};

}  // namespace DG
