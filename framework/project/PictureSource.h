#pragma once

#include "elements/ComponentSource.h"

namespace orvanta {

/// A picture part (kind 11).
class PictureSource : public ComponentSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::PictureKind;

    /// A source of record and link.
    PictureSource(const API::LibraryPart& record, const ComponentLink& link) : ComponentSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit PictureSource(const ComponentLink& link) : ComponentSource(link) {}
    /// A copy of other.
    PictureSource(const PictureSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new PictureSource(*this); }
    /// The creator: a new PictureSource for a record of kind 11, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<PictureSource>(Kind, record, link);
    }
};

}  // namespace orvanta
