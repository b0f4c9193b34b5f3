#pragma once

// What a group of scenario steps gets from the scenario player: the host, the
// output, and the way to count a failed expectation.

#include "standin/HostDriver.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace hostapp {

/// The player's side of one step.
struct StepContext {
    API::HostDriver& driver;
    std::ostream& out;
    /// Reports one expectation: ok or not, and what was checked.
    std::function<void(bool ok, const std::string& what)> report;
    /// The step's result, printed and checked against "expect": {"result": …}.
    std::int32_t result = 0;
    /// Plays on after a failure; otherwise a dialog plays no further action
    /// once one failed.
    bool keepGoing = false;
};

/// Chooses a menu item of a running add-on; throws std::invalid_argument
/// when no running add-on has that menu (none loaded, or freed or unloaded).
API::ErrorCode chooseMenuItem(API::HostDriver& driver, std::int32_t menu, std::int32_t item);

}  // namespace hostapp
