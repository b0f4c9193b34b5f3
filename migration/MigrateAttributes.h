#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Migrate Attributes…": attribute migration, taking ('MGRE','MRAE').
class MigrateAttributes : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'MRAE'};

    MigrateAttributes();
};

}  // namespace migration
