#pragma once

// The shape of a scenario: every step kind and dialog action with its fields,
// checked whole before the first step plays and printed by --help.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace hostapp {

/// Answers why the steps of scenario cannot be played ("step 3 (menu): no
/// field \"item\""), or an empty text when every step and dialog action is
/// of a known kind with its required fields, no unknown field, and codes
/// that read as numbers.
std::string stepProblemsOf(const nlohmann::json& scenario);

/// A code as a scenario writes it: a number, a "0x..." or decimal text, or a
/// four-character text; nothing when it is none of these.
std::optional<std::int64_t> readCode(const nlohmann::json& value);

/// Prints every step kind and dialog action with its fields.
void printStepKinds(std::ostream& out);

}  // namespace hostapp
