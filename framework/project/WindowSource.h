#pragma once

#include "project/OpeningSource.h"

namespace orvanta {

/// A window part (kind 2).
class WindowSource : public OpeningSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::WindowKind;

    /// A source of record and link.
    WindowSource(const API::LibraryPart& record, const ComponentLink& link) : OpeningSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit WindowSource(const ComponentLink& link) : OpeningSource(link) {}
    /// A copy of other.
    WindowSource(const WindowSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new WindowSource(*this); }
    /// The creator: a new WindowSource for a record of kind 2, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<WindowSource>(Kind, record, link);
    }
};

}  // namespace orvanta
