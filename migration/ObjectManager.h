#pragma once

#include "MigrationTool.h"

namespace migration {

/// The command of "Manage Object Migration…": the object migration manager, taking ('MGRE','EOME').
class ObjectManager : public MigrationTool {
public:
    /// The key the Migration menu publishes.
    static constexpr orvanta::EventKey Key{'MGRE', 'EOME'};

    ObjectManager();

    /// Builds the tree of the loaded libraries and runs the manager's dialog
    /// on it; answers the event with the dialog's result (1 OK, 2 Cancel, 2
    /// as well when no library is loaded and no dialog opens); answers true.
    bool receive(const orvanta::Event& event) override;
};

}  // namespace migration
