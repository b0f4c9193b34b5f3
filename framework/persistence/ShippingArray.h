#pragma once

#include "persistence/ShippingContainer.h"

namespace orvanta {

/// A container with repeated children: a list.
class ShippingArray : public ShippingContainer {
public:
    /// Answers true.
    bool isArray() const override;
    /// Makes a new item of the list, or null.
    virtual ShippingPtr makeItem() = 0;
};

}  // namespace orvanta
