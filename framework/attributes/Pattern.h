#pragma once

// The fill or composite of an element role: one signed 16-bit element field
// names either a fill (its index) or a composite (its index negated).

#include "attributes/AttributeLink.h"
#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

/// The interface that fills and composites present to elements.
class Pattern {
public:
    virtual ~Pattern() = default;

    /// Answers whether the attribute exists in the host.
    virtual bool isValid() const = 0;
    /// Answers the index record: a fill's index, a composite's index negated
    /// (16 bits, upper half 0).
    virtual std::int32_t getIndex() const = 0;
    /// Answers the attribute's link.
    virtual const AttributeLink& getLink() const = 0;
    /// Answers the attribute's name.
    virtual String getName() const = 0;

protected:
    Pattern() = default;
    Pattern(const Pattern&) = default;
    Pattern& operator=(const Pattern&) = default;
};

}  // namespace orvanta
