#pragma once

// The library-part unique id text of an element.

#include "foundation/String.h"

namespace orvanta {

/// A library part's unique id text.
class FamilyGuid : public String {
public:
    using String::String;
    /// The empty id.
    FamilyGuid() = default;
    /// The id of a text.
    explicit FamilyGuid(const String& text) : String(text) {}

    /// Answers a new copy, owned by the caller.
    FamilyGuid* clone() const override { return new FamilyGuid(*this); }
};

}  // namespace orvanta
