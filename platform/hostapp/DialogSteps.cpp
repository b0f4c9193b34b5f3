/*
 * Knows no dialog action yet: every call returns false, ignoring its arguments.
 */
#include "DialogSteps.h"

namespace hostapp {

bool playDialogStep(const std::string&, const nlohmann::json&, StepContext&)
{
    return false;
}

}  // namespace hostapp
