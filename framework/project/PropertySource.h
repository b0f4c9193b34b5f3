#pragma once

#include "project/ParametricSource.h"

namespace orvanta {

/// A property part (kind 7).
class PropertySource : public ParametricSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::PropertyKind;

    /// A source of record and link.
    PropertySource(const API::LibraryPart& record, const ComponentLink& link) : ParametricSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit PropertySource(const ComponentLink& link) : ParametricSource(link) {}
    /// A copy of other.
    PropertySource(const PropertySource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new PropertySource(*this); }
    /// The creator: a new PropertySource for a record of kind 7, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<PropertySource>(Kind, record, link);
    }
};

}  // namespace orvanta
