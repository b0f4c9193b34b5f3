#pragma once

#include "foundation/String.h"

namespace orvanta {

/// The add-on's identity: its name and an optional display name. Everything
/// the user sees names the add-on by its display name.
class AddonIdentity {
public:
    /// An identity of name and display name (may be empty).
    explicit AddonIdentity(const String& name, const String& displayName = String())
        : name(name), displayName(displayName)
    {
    }

    /// Answers the name (used for the preference file name).
    const String& getName() const { return name; }
    /// Answers the display name, or the name when there is none.
    const String& getDisplayName() const { return displayName.isEmpty() ? name : displayName; }

private:
    String name;
    String displayName;
};

}  // namespace orvanta
