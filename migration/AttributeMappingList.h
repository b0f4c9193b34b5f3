#pragma once

#include "AttributeMapping.h"

#include "persistence/XMLArray.h"

#include <vector>

namespace migration {

/// The mappings of one attribute type in the order they were made; its
/// element is the map entry's "attributeMapping".
class AttributeMappingList : public std::vector<AttributeMapping>, public orvanta::XMLArray {
public:
    /// Appends a new mapping for "mapping" and answers it to read into; null
    /// for other tags.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// Answers the number of mappings.
    std::uint64_t getChildCount() const override;
    /// Answers the mapping at index.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers "attributeMapping".
    const char* getTag() const override;
    /// Removes every mapping.
    void resetValue() override;
    /// Removes every mapping.
    void clear() override;
};

}  // namespace migration
