#pragma once

#include "persistence/ShippingArray.h"
#include "persistence/XMLShipping.h"

namespace orvanta {

/// An XML list element. getChild makes and keeps a new item for the item tag.
class XMLArray : public virtual ShippingArray, public virtual XMLShipping {
public:
    /// Makes a new node for a start tag met while reading, or null so that the element is skipped.
    virtual ShippingPtr getChild(const String& tag, const String& prefix) = 0;

    /// Answers null.
    ShippingPtr makeItem() override;
    /// Does nothing.
    void resetValue() override;
    /// Accepts any text.
    bool readText(const String& text) override;
    /// Answers true.
    bool finishRead() override;
};

}  // namespace orvanta
