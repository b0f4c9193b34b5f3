#pragma once

#include "project/ObjectSource.h"

namespace orvanta {

/// A lamp part (kind 5).
class LampSource : public ObjectSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::LampKind;

    /// A source of record and link.
    LampSource(const API::LibraryPart& record, const ComponentLink& link) : ObjectSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit LampSource(const ComponentLink& link) : ObjectSource(link) {}
    /// A copy of other.
    LampSource(const LampSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new LampSource(*this); }
    /// The creator: a new LampSource for a record of kind 5, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<LampSource>(Kind, record, link);
    }
};

}  // namespace orvanta
