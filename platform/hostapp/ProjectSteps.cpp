/*
 * Knows no project action yet: every call returns false, ignoring its arguments.
 */
#include "ProjectSteps.h"

namespace hostapp {

bool playProjectStep(const std::string&, const nlohmann::json&, StepContext&)
{
    return false;
}

}  // namespace hostapp
