#pragma once

#include "project/OpeningSource.h"

namespace orvanta {

/// A door part (kind 3).
class DoorSource : public OpeningSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::DoorKind;

    /// A source of record and link.
    DoorSource(const API::LibraryPart& record, const ComponentLink& link) : OpeningSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit DoorSource(const ComponentLink& link) : OpeningSource(link) {}
    /// A copy of other.
    DoorSource(const DoorSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new DoorSource(*this); }
    /// The creator: a new DoorSource for a record of kind 3, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<DoorSource>(Kind, record, link);
    }
};

}  // namespace orvanta
