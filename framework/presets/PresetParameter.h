#pragma once

// One parameter of a placed library part named by a style definition: its
// name and the row and column added to the rows a style governs.

#include "foundation/String.h"
#include "persistence/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A library-part parameter of a style definition; an empty name means none.
class PresetParameter : public XMLAssembly {
public:
    /// An empty name, row 0, column 0.
    PresetParameter() = default;
    /// A parameter of name at row and column.
    explicit PresetParameter(const String& name, std::uint64_t row = 0, std::uint64_t column = 0)
        : name(name), row(row), column(column)
    {
    }
    PresetParameter(const PresetParameter&) = default;
    PresetParameter& operator=(const PresetParameter&) = default;

    /// Answers a new copy.
    std::unique_ptr<PresetParameter> clone() const;

    /// Answers whether the parameter may stand as an empty-element tag: only
    /// with a name.
    bool readEmpty() override { return isNamed(); }

    /// Answers "presetParameter".
    const char* getTag() const override;
    /// Answers 3: "name" (attribute), "row" and "column".
    std::uint64_t getChildCount() const override;
    /// Answers the unit of child index (the name only in the attribute pass).
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// Answers the unit of tag; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// An empty name, row 0, column 0.
    void resetValue() override;

    /// Answers whether the parameter has a name.
    bool isNamed() const { return !name.isEmpty(); }

    String name;
    std::uint64_t row = 0;
    std::uint64_t column = 0;
};

}  // namespace orvanta
