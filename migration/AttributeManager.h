#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Manage Attribute Migration…": the attribute migration manager, taking ('MGRE','EAME').
class AttributeManager : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'EAME'};
    /// The manager's dialog resource.
    static constexpr std::int16_t ResourceId = 32510;

    AttributeManager();

    /// Runs the manager's dialog and answers the event with its result (1
    /// OK, 2 Cancel); answers true.
    bool receive(const orvanta::Event& event) override;
};

}  // namespace migration
