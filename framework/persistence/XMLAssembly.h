#pragma once

#include "persistence/ShippingAssembly.h"
#include "persistence/XMLShipping.h"

namespace orvanta {

/// An XML record element. Persistent record classes derive from it, keep a static table of
/// child names and answer the child count, makeChild, getChild and resetValue.
class XMLAssembly : public virtual ShippingAssembly, public virtual XMLShipping {
public:
    /// Makes a new node for a start tag met while reading, or null so that the element is skipped.
    virtual ShippingPtr getChild(const String& tag, const String& prefix) = 0;

    /// Does nothing.
    void resetValue() override;
    /// Accepts any text, so white space between child elements is ignored.
    bool readText(const String& text) override;
    /// Answers true.
    bool finishRead() override;
};

}  // namespace orvanta
