#pragma once

// The library-part unique id text of an element.

#include "foundation/Guid.h"
#include "foundation/String.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// A library part's unique id: the main Guid of the part's family and the
/// Guid of its revision, each in braces, joined by a hyphen.
class FamilyGuid : public String {
public:
    /// Answers of compare.
    static constexpr std::int32_t OlderRevision = 0;
    static constexpr std::int32_t SameId = 1;
    static constexpr std::int32_t NewerRevision = 2;
    static constexpr std::int32_t NotComparable = 4;

    using String::String;
    /// The empty id.
    FamilyGuid() = default;
    /// The id of a text.
    explicit FamilyGuid(const String& text) : String(text) {}
    /// The id made of a main Guid alone (its host text form).
    explicit FamilyGuid(const Guid& guid);

    /// Answers a new copy, owned by the caller.
    FamilyGuid* clone() const override { return new FamilyGuid(*this); }

    /// Answers whether there is an id at all.
    bool hasText() const { return !isEmpty(); }
    /// Appends every Guid text of the id (braces included), in order.
    void extractGuids(std::vector<String>& guids) const;
    /// Answers the first Guid of the id; null when it holds none.
    Guid getMainGuid() const;
    /// Answers the last Guid of the id when it holds two or more; null otherwise.
    Guid getRevisionGuid() const;
    /// Asks the host whether this part derives from the part parent names.
    bool isSubtypeOf(const FamilyGuid& parent) const;
    /// Asks the host how this id compares with other: OlderRevision, SameId,
    /// NewerRevision or NotComparable.
    std::int32_t compare(const FamilyGuid& other) const;
};

}  // namespace orvanta
