#pragma once

// A custom parameter list in XML under its owner's tag: one "parameter"
// element per parameter that has a type word. Reading does not empty the
// list: clear (resetValue) gives the parameters already in it their default
// values and keeps them, and every "parameter" read is appended, so a list is
// read into a fresh list. Reals keep six significant digits in the texts, and
// one bad "parameter" element fails the whole read.

#include "persistence/XMLArray.h"

#include <cstdint>

namespace orvanta {

class ParameterList;

/// A list element bound to a parameter list it does not own.
class XMLParameterList : public XMLArray {
public:
    /// Binds list under tag (a constant text that outlives the node).
    XMLParameterList(ParameterList& list, const char* tag);

    /// Answers the owner's tag.
    const char* getTag() const override;
    /// Answers the list's size.
    std::uint64_t getChildCount() const override;
    /// A writing "parameter" element for the parameter at index; null for one
    /// without a type word (titles, separators).
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// "parameter" gives a reading element bound to the list; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Gives every parameter in the list its default values; they stay.
    void resetValue() override;

private:
    ParameterList& list;
    const char* tag;
};

}  // namespace orvanta
