#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Manage Object Migration…": the object migration manager, taking ('MGRE','EOME').
class ObjectManager : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'EOME'};

    ObjectManager();
};

}  // namespace migration
