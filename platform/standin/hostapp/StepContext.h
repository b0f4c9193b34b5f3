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
};

}  // namespace hostapp
