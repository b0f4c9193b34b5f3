#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Migrate Attributes…": attribute migration, taking ('MGRE','MRAE').
class MigrateAttributes : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'MRAE'};

    MigrateAttributes();

    /// Shows "Migration Settings" titled "Migrate Attributes" and, on OK,
    /// runs "Attribute Migration" with the scope and configuration chosen;
    /// answers false, leaving the event to later subscribers.
    bool receive(const orvanta::Event& event) override;
};

}  // namespace migration
