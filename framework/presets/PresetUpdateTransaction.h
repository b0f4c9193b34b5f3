#pragma once

// The undoable command of the style updater: re-applies the library
// configuration's style definitions to the placed parts.

#include "project/Transaction.h"

namespace orvanta {

/// "Update Styles" (string list 32707, item 12).
class PresetUpdateTransaction : public Transaction {
public:
    /// Named from the add-on's resources; its edit manager shows and unlocks.
    PresetUpdateTransaction();

    /// Answers whether there is an add-on object.
    bool canStart() override;
    /// Updates the styles of the add-on's library configuration (asking
    /// first when nothing is selected), then finishes the edit manager;
    /// answers 0.
    std::int32_t run() override;
};

}  // namespace orvanta
