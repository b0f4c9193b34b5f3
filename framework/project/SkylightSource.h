#pragma once

#include "project/OpeningSource.h"

namespace orvanta {

/// A skylight part (kind 13).
class SkylightSource : public OpeningSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::SkylightKind;

    /// A source of record and link.
    SkylightSource(const API::LibraryPart& record, const ComponentLink& link) : OpeningSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit SkylightSource(const ComponentLink& link) : OpeningSource(link) {}
    /// A copy of other.
    SkylightSource(const SkylightSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new SkylightSource(*this); }
    /// The creator: a new SkylightSource for a record of kind 13, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<SkylightSource>(Kind, record, link);
    }
};

}  // namespace orvanta
