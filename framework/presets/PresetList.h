#pragma once

// The style definitions of a library configuration, in reading order.

#include "persistence/XMLArray.h"
#include "presets/Preset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

/// An owning list of style definitions shipped as "preset" elements.
class PresetList : public std::vector<std::unique_ptr<Preset>>, public XMLArray {
public:
    PresetList() = default;
    PresetList(const PresetList&) = delete;
    PresetList& operator=(const PresetList&) = delete;

    /// Answers "presetList".
    const char* getTag() const override;
    /// Answers the number of definitions.
    std::uint64_t getChildCount() const override;
    /// Answers the definition at index.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// "preset" appends a new empty definition and reads into it; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Deletes every definition.
    void resetValue() override;
};

}  // namespace orvanta
