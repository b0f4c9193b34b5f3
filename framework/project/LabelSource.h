#pragma once

#include "project/ObjectSource.h"

namespace orvanta {

/// A label part (kind 9).
class LabelSource : public ObjectSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::LabelKind;

    /// A source of record and link.
    LabelSource(const API::LibraryPart& record, const ComponentLink& link) : ObjectSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit LabelSource(const ComponentLink& link) : ObjectSource(link) {}
    /// A copy of other.
    LabelSource(const LabelSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new LabelSource(*this); }
    /// The creator: a new LabelSource for a record of kind 9, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<LabelSource>(Kind, record, link);
    }
};

}  // namespace orvanta
