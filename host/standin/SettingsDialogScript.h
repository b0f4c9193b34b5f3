#pragma once

// The host's element settings dialog ('SETD') as a script answers it: the
// user picks a library part of the kind the tool places and sets parameter
// values (the host's default settings of the element type change), cancels
// (nothing changes), or the host fails to open it. A zone's stamp belongs to
// its category: the zone dialog shows the stamp of the chosen category, and
// picking another stamp gives that category the stamp. Answers are used in
// order; a dialog opened without one is cancelled and counted as unscripted.

#include "host/api/RequestRecords.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace API {

class HostProject;

/// What the user does in the next element settings dialog.
struct SettingsDialogAnswer {
    enum class Action { Accept, Cancel, Fail };
    Action action = Action::Cancel;
    /// Accept: the library part picked, by name; empty keeps the default's part.
    std::string part;
    /// Accept: parameter values set, by name (numbers as written).
    std::vector<std::pair<std::string, std::string>> values;
    /// Fail: the host's answer.
    ErrorCode error = -1;
    /// Accept, zone tool: the zone category chosen, by index; 0 keeps the default's.
    std::int32_t category = 0;
};

/// One settings dialog the host opened.
struct SettingsDialogRun {
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
    SettingsDialogAnswer::Action action = SettingsDialogAnswer::Action::Cancel;
    bool scripted = false;
};

/// The script of the host's element settings dialog.
class SettingsDialogScript {
public:
    /// Queues the answer of a coming settings dialog.
    static void push(const SettingsDialogAnswer& answer);
    /// Answers the dialogs opened since the last clear, oldest first.
    static const std::vector<SettingsDialogRun>& getRuns();
    /// Answers how many queued answers were not used.
    static std::size_t countPending();
    /// Forgets the queued answers and the runs.
    static void clear();
    /// Runs the dialog for item's type over project's default settings;
    /// answers the host's result.
    static ErrorCode run(HostProject& project, const ToolboxItem& item);
};

}  // namespace API
