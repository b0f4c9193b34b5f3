#pragma once

#include "foundation/String.h"
#include "persistence/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace migration {

/// A host attribute index as a configuration keeps it (its absolute value).
using attribute_index = std::int16_t;

/// One original attribute, by index and name, and the attribute replacing it.
class AttributeMapping : public orvanta::XMLAssembly {
public:
    /// In use, empty names, both indices 0.
    AttributeMapping() = default;
    AttributeMapping(const AttributeMapping& other) = default;
    AttributeMapping& operator=(const AttributeMapping& other) = default;

    /// Answers a new copy.
    virtual std::unique_ptr<AttributeMapping> clone() const;

    /// Answers 5 children: "use", "oldIndex", "oldName", "newIndex", "newName".
    std::uint64_t getChildCount() const override;
    /// Answers the child at index; "use" only when off. None is an attribute.
    orvanta::ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Reads the five tags; null for others.
    orvanta::ShippingPtr getChild(const orvanta::String& tag, const orvanta::String& prefix) override;
    /// In use, empty names, both indices 0.
    void resetValue() override;
    /// Answers "mapping".
    const char* getTag() const override;

    /// Whether attribute migration applies the mapping.
    bool use = true;
    /// The original attribute's name.
    orvanta::String oldName;
    /// The replacement's name.
    orvanta::String newName;
    /// The original attribute's index.
    attribute_index oldIndex = 0;
    /// The replacement's index.
    attribute_index newIndex = 0;
};

}  // namespace migration
