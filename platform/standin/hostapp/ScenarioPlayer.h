#pragma once

// Plays a scenario file on the stand-in host: a JSON document whose "steps"
// drive the loaded add-ons (start, menu items, add-on commands, project
// notifications, alert answers, injected failures, free data) and state what
// each step must show (alerts, undo steps, debug lines, results).

#include "standin/HostDriver.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace hostapp {

/// Plays one scenario over a host driver.
class ScenarioPlayer {
public:
    /// Plays on driver with the add-on libraries at libraries, printing to out.
    ScenarioPlayer(API::HostDriver& driver, std::vector<std::string> libraries, std::ostream& out);

    /// Answers why scenario cannot be played (not an object, no "steps" array,
    /// a "description" that is not a text), or an empty text when it can.
    static std::string problemOf(const nlohmann::json& scenario);

    /// Plays the scenario; answers the number of failed expectations. A step
    /// that cannot be understood counts as failed and ends the play, and so
    /// does a scenario that cannot be played. Dialog actions still queued at
    /// the end count as failed.
    int play(const nlohmann::json& scenario);

private:
    bool runStep(const nlohmann::json& step, std::size_t number);
    void check(const nlohmann::json& expect, std::int32_t result);
    void report(bool ok, const std::string& what);
    API::AddonModule* moduleOf(const nlohmann::json& step);

    API::HostDriver& driver;
    std::vector<std::string> libraries;
    std::ostream& out;
    int failures = 0;
    std::size_t alertsBefore = 0;
    std::size_t undoBefore = 0;
    std::size_t reportBefore = 0;
    std::size_t requestsBefore = 0;
    std::size_t openedBefore = 0;
    std::string debugText;
};

}  // namespace hostapp
