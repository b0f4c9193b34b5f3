#pragma once

// Dialog actions on the tree views of the stand-in host, played by the
// dialog steps (DialogSteps.h). Tree items are named by their texts (the
// first item of that text in tree order):
//
//   "tree-select"  "item", "texts": [text, ...]: the tree's selection, in that order
//   "tree-click"   "item", "text", "modifiers" (bits: 1 command, 2 option, 4 shift)
//   "tree-expand"  "item", "text", "expand" (true or false), "modifiers"
//   "tree-dump"    "item": prints the tree

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>
#include <string>

namespace hostapp {

/// Plays a tree action of kind on dialog dialId; answers false for a kind it
/// does not know, and otherwise sets done to whether a user could do it.
bool playTreeAction(std::int16_t dialId, const std::string& kind, const nlohmann::json& action, std::ostream& out,
                    bool& done);

}  // namespace hostapp
