#pragma once

#include "project/ParametricSource.h"

namespace orvanta {

/// An object part (kind 4); lamps, zone stamps and labels are objects too.
class ObjectSource : public ParametricSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::ObjectKind;

    /// The source of the empty object link (kind 4, index 0, no library).
    ObjectSource() : ParametricSource(ComponentLink(0, Kind, nullptr)) {}
    /// A source of record and link.
    ObjectSource(const API::LibraryPart& record, const ComponentLink& link) : ParametricSource(record, link) {}
    /// An object source holding a copy of any parametric source.
    explicit ObjectSource(const ParametricSource& other) : ParametricSource(other) {}
    /// A source of link alone (its definition missing until read).
    explicit ObjectSource(const ComponentLink& link) : ParametricSource(link) {}
    /// A copy of other.
    ObjectSource(const ObjectSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new ObjectSource(*this); }
    /// The creator: a new ObjectSource for a record of kind 4, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<ObjectSource>(Kind, record, link);
    }
};

}  // namespace orvanta
