#pragma once

// The rows of a placed library part's parameters that a style definition
// governs.

#include "persistence/XMLAssembly.h"

#include <cstdint>

namespace orvanta {

/// A first row and a count of rows.
class IndexRange : public XMLAssembly {
public:
    /// Row 0, count 1: the first row only.
    IndexRange() = default;
    IndexRange(const IndexRange&) = default;
    IndexRange& operator=(const IndexRange&) = default;

    /// Answers whether the range may stand as an empty-element tag: only
    /// with a count.
    bool readEmpty() override { return count != 0; }

    /// Answers "indexRange".
    const char* getTag() const override;
    /// Answers 2: the attributes "row" and "count".
    std::uint64_t getChildCount() const override;
    /// Answers the unit of child index (both are attributes).
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers the unit of tag; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Row 0, count 0 (a range read without a count governs no row).
    void resetValue() override;

    std::uint64_t row = 0;
    std::uint64_t count = 1;
};

}  // namespace orvanta
