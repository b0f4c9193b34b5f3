/*
 * Turns each progress state the host reports into printed lines. It prints a phase line whenever
 * the title or phase text changes. On a terminal it also prints throttled count lines, and a done
 * line when the window closes after a phase was shown.
 */
#include "ProgressLines.h"

#include <ostream>

namespace hostapp {

ProgressLines::ProgressLines(std::ostream& out, std::ostream* terminal) : out(out), terminal(terminal) {}

void ProgressLines::show(const API::ProgressState& state)
{
    if (!state.open) {
        if (!phase.empty() && terminal != nullptr)
            *terminal << "progress: " << phase << ": done\n" << std::flush;
        phase.clear();
        return;
    }
    const std::string shown = state.title + (state.phaseText.empty() ? "" : ": " + state.phaseText);
    const auto now = std::chrono::steady_clock::now();
    if (shown != phase) {
        phase = shown;
        lastLine = now;
        if (terminal == nullptr)
            out << "progress: " << phase << "\n";
        else
            *terminal << "progress: " << phase << "\n" << std::flush;
        return;
    }
    // Count lines go only to a terminal and need a positive maximum. They also wait Interval (250
    // ms) since the last line of either kind.
    if (terminal == nullptr || state.maximum <= 0 || now - lastLine < Interval)
        return;
    lastLine = now;
    *terminal << "progress: " << phase << " " << state.value << "/" << state.maximum << "\n" << std::flush;
}

}  // namespace hostapp
