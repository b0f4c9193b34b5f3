#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Migrate Objects…": object migration, taking ('MGRE','MROE').
/// It asks for the configuration and scope in "Migration Settings", then runs
/// one undoable "Object Migration" over what OK stored in MigrationPrefs.
class MigrateObjects : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'MROE'};

    MigrateObjects();

    /// Shows the options dialog and, on OK, runs the object migration;
    /// answers false so that the event goes on.
    bool receive(const orvanta::Event& event) override;
};

}  // namespace migration
