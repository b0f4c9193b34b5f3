#pragma once

// Scenario steps on the dialogs of the stand-in host.

#include "StepContext.h"

namespace hostapp {

/// Plays step when its action is one of these steps; answers false for an
/// action it does not know (the player then tries the others). Throws
/// std::invalid_argument for a step it knows but cannot play.
bool playDialogStep(const std::string& action, const nlohmann::json& step, StepContext& context);

}  // namespace hostapp
