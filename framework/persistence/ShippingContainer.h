#pragma once

#include <cstdint>

#include "persistence/Shipping.h"

namespace orvanta {

/// A node of a shipping tree with indexed children, made one at a time on demand.
class ShippingContainer : public virtual Shipping {
public:
    /// Answers the number of child indices the writer walks.
    virtual std::uint64_t getChildCount() const = 0;
    /// Answers true for lists (arrays and maps), false for records.
    virtual bool isArray() const = 0;
    /// Answers whether the writer looks for attribute children and may write an empty-element tag.
    virtual bool hasAttributes() const;
    /// Asked by the writer before each child; true ends the child loop.
    virtual bool stopWriting();
    /// Makes a new node for the child at index, or null. With attributesOnly set a class may answer
    /// null for an element child, which marks the element as having element content.
    virtual ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) = 0;
};

}  // namespace orvanta
