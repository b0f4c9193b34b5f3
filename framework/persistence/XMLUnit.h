#pragma once

#include "persistence/ShippingUnit.h"
#include "persistence/XMLShipping.h"

namespace orvanta {

/// An XML leaf: written as a child element, or as an attribute of its parent's start tag.
class XMLUnit : public ShippingUnit, public virtual XMLShipping {
public:
    /// Makes a unit written as an attribute when attribute is set, else as an element.
    explicit XMLUnit(bool attribute = false) : attribute_(attribute) {}

    /// Answers whether the unit is written as an attribute.
    bool isAttribute() const override;
    /// Sets whether the unit is written as an attribute.
    virtual void setAttribute(bool attribute);

    /// Answers true.
    bool finishRead() override;

private:
    bool attribute_;
};

}  // namespace orvanta
