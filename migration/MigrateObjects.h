#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Migrate Objects…": object migration, taking ('MGRE','MROE').
/// It runs one undoable "Object Migration" over the scope and configuration
/// stored in MigrationPrefs under 'OCDB'.
class MigrateObjects : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'MROE'};

    MigrateObjects();

    /// Runs the object migration; answers false so that the event goes on.
    bool receive(const orvanta::Event& event) override;
};

}  // namespace migration
