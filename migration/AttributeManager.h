#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Manage Attribute Migration…": the attribute migration manager, taking ('MGRE','EAME').
class AttributeManager : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'EAME'};

    AttributeManager();
};

}  // namespace migration
