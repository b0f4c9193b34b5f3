#pragma once

// The host's process window as the host program shows it: on a terminal, a
// line of the phase and its count at most a few times a second; otherwise
// each phase once, in the program's output.

#include "standin/HostDriver.h"

#include <chrono>
#include <iosfwd>
#include <string>

namespace hostapp {

/// Shows the process window's changes.
class ProgressLines {
public:
    /// Phases go to out; with a terminal, the counts go there too.
    ProgressLines(std::ostream& out, std::ostream* terminal);

    /// Shows state, as the host calls it after each change.
    void show(const API::ProgressState& state);

    /// The shortest time between two count lines on a terminal.
    static constexpr std::chrono::milliseconds Interval{250};

private:
    std::ostream& out;
    std::ostream* terminal;
    std::string phase;
    std::chrono::steady_clock::time_point lastLine;
};

}  // namespace hostapp
