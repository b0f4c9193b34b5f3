#pragma once

#include "project/ObjectSource.h"

namespace orvanta {

/// A zone stamp part (kind 6).
class ZoneSource : public ObjectSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::ZoneStampKind;

    /// A source of record and link.
    ZoneSource(const API::LibraryPart& record, const ComponentLink& link) : ObjectSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit ZoneSource(const ComponentLink& link) : ObjectSource(link) {}
    /// A copy of other.
    ZoneSource(const ZoneSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new ZoneSource(*this); }
    /// The creator: a new ZoneSource for a record of kind 6, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<ZoneSource>(Kind, record, link);
    }
};

}  // namespace orvanta
