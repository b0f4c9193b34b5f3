#pragma once

#include "elements/ComponentSource.h"

namespace orvanta {

/// A macro part (kind 10).
class MacroSource : public ComponentSource {
public:
    /// The library-part kind of the class.
    static constexpr std::int32_t Kind = ComponentLink::MacroKind;

    /// A source of record and link.
    MacroSource(const API::LibraryPart& record, const ComponentLink& link) : ComponentSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit MacroSource(const ComponentLink& link) : ComponentSource(link) {}
    /// A copy of other.
    MacroSource(const MacroSource& other) = default;

    /// A copy of the same class, owned by the caller.
    ComponentSource* clone() const override { return new MacroSource(*this); }
    /// The creator: a new MacroSource for a record of kind 10, else null.
    static ComponentSource* create(const API::LibraryPart& record, const ComponentLink& link)
    {
        return createIf<MacroSource>(Kind, record, link);
    }
};

}  // namespace orvanta
