#pragma once

// Scenario steps on the module data that add-ons keep in the open project:
//
//   {"do": "merge", "addon": 0, "mode": 2, "own": "<text>", "other": "<text>",
//    "destination": true,
//    "expect": {"result": 0, "merged": "<text>", "mergedHolds": ["<text>"]}}
//
// drives the add-on's module-data merge handler as a teamwork merge does:
// the merge mode, the add-on's own data and the other side's data (a text,
// null for no block; "own": {"project": true} takes the add-on's block stored
// in the project), and a destination record unless "destination" is false.
// The merged bytes (the destination record) are printed and checked.
//
//   {"do": "moduleData", "addon": 0, "set": "<text>"}      (null removes it)
//   {"do": "moduleData", "addon": 0, "expect": {"data": "<text>"}}   (null: none)
//
// sets or checks the add-on's block in the project.

#include "StepContext.h"

namespace hostapp {

/// Plays step when its action is one of these steps; answers false for an
/// action it does not know (the player then tries the others). Throws
/// std::invalid_argument for a step it knows but cannot play.
bool playMergeStep(const std::string& action, const nlohmann::json& step, StepContext& context);

}  // namespace hostapp
