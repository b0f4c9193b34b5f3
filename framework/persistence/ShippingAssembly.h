#pragma once

#include "persistence/ShippingContainer.h"

namespace orvanta {

/// A container with fixed, named children: a record.
class ShippingAssembly : public ShippingContainer {
public:
    /// Answers false: a record is no list.
    bool isArray() const override;
};

}  // namespace orvanta
