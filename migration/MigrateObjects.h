#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Migrate Objects…": object migration, taking ('MGRE','MROE').
class MigrateObjects : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'MROE'};

    MigrateObjects();
};

}  // namespace migration
