#pragma once

// What the parameter panel reads of the dialog that holds it (the object
// manager): the pairing to show, the configuration shown and the working
// copy of the parameter migrations. The panel finds it as its parent panel.

#include "ObjectConfiguration.h"
#include "ParameterMigrationDatabase.h"

#include "foundation/Guid.h"

#include <memory>
#include <utility>

namespace migration {

class ObjectPairing;

/// The dialog side of the parameter panel.
class ParameterPanelHost {
public:
    /// The shown configuration's Guid and record.
    using ConfigurationEntry = std::pair<orvanta::Guid, std::shared_ptr<ObjectConfiguration>>;

    virtual ~ParameterPanelHost() = default;

    /// Answers the pairing of the selected library part in the shown
    /// configuration, or null.
    virtual ObjectPairing* getSelectedPairing() const = 0;
    /// Answers the shown configuration; both empty without a working copy,
    /// the record empty when the working copy lacks it.
    virtual ConfigurationEntry getConfiguration() const = 0;
    /// Answers the working copy of the parameter migrations, or null.
    virtual ParameterMigrationDatabase* getParameterDatabase() const = 0;
};

}  // namespace migration
