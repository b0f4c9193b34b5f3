#pragma once

#include "persistence/Shipping.h"

namespace orvanta {

/// A leaf of a shipping tree: one value with a text form.
class ShippingUnit : public virtual Shipping {
public:
    /// Puts the value's text form into out, replacing what it held; false fails an element's write.
    virtual bool writeText(String& out) = 0;
};

}  // namespace orvanta
