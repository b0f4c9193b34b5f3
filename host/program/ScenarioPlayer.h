#pragma once

// Plays a scenario file on the stand-in host: a JSON document whose "steps"
// drive the loaded add-ons (start, menu items, add-on commands, project
// notifications, alert answers, injected failures, free data) and state what
// each step must show (alerts, undo steps, debug lines, results).

#include "ChangeReport.h"
#include "ProgressLines.h"

#include "standin/HostDriver.h"

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <string>
#include <vector>

namespace hostapp {

/// How the player shows what happens.
struct PlayOptions {
    /// Plays every step even after one failed.
    bool keepGoing = false;
    /// Prints the debug output of each step.
    bool verbose = false;
    /// Receives the debug output of each step; none when null.
    std::ostream* debugLog = nullptr;
    /// Where the process window shows its counts (a terminal); null shows
    /// only its phases, in the output.
    std::ostream* terminal = nullptr;
};

/// Plays one scenario over a host driver.
class ScenarioPlayer {
public:
    /// Plays on driver with the add-on libraries at libraries, printing to out.
    ScenarioPlayer(API::HostDriver& driver, std::vector<std::string> libraries, std::ostream& out,
                   PlayOptions options = {});

    /// Answers why scenario cannot be played (not an object, no "steps" array,
    /// a "description", "library", "workingFolder" or "preferences" that is
    /// not a text), or an empty text when it can. The last three name what
    /// scripts/run.sh plays the scenario with.
    static std::string problemOf(const nlohmann::json& scenario);

    /// Plays the scenario; answers the number of failed expectations. A
    /// scenario with a step of an unknown kind or with unknown or missing
    /// fields plays no step. The play stops after the first step that fails
    /// (an expectation, a step that cannot be played) unless keepGoing is
    /// set. Dialog actions still queued at the end count as failed. After
    /// each step that adds undo steps, and at the end, prints what changed
    /// in the project's elements.
    int play(const nlohmann::json& scenario);

    /// The change reports of the play: {"runs": [{"step", "undo", "elements",
    /// "totals"}], "scenario": {"elements", "totals"}}.
    const nlohmann::json& getChanges() const { return changes; }

private:
    void runStep(const nlohmann::json& step, std::size_t number);
    void check(const nlohmann::json& expect, std::int32_t result);
    void report(bool ok, const std::string& what);
    void printStepOutput(const std::string& action);
    void reportChanges(std::size_t number);
    API::AddonModule* moduleOf(const nlohmann::json& step);

    API::HostDriver& driver;
    std::vector<std::string> libraries;
    std::ostream& out;
    PlayOptions options;
    ProgressLines progress;
    int failures = 0;
    std::string firstFailure;
    nlohmann::json changes;
    ElementSnapshot start;
    ElementSnapshot last;
    std::size_t alertsBefore = 0;
    std::size_t undoBefore = 0;
    std::size_t reportBefore = 0;
    std::size_t requestsBefore = 0;
    std::size_t openedBefore = 0;
    std::string debugText;
};

}  // namespace hostapp
