#pragma once

#include "project/ParametricSource.h"

namespace orvanta {

/// The base of the opening parts: windows, doors and skylights.
class OpeningSource : public ParametricSource {
public:
    /// A source of record and link.
    OpeningSource(const API::LibraryPart& record, const ComponentLink& link) : ParametricSource(record, link) {}
    /// A source of link alone (its definition missing until read).
    explicit OpeningSource(const ComponentLink& link) : ParametricSource(link) {}
    /// A copy of other.
    OpeningSource(const OpeningSource& other) = default;
};

}  // namespace orvanta
