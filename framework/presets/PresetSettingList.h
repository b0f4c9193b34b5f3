#pragma once

// The settings of a style definition, in reading order.

#include "persistence/XMLArray.h"
#include "presets/PresetSetting.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class ParameterList;
class PresetRecord;

/// An owning list of settings shipped as "setting" elements.
class PresetSettingList : public std::vector<std::unique_ptr<PresetSetting>>, public XMLArray {
public:
    PresetSettingList() = default;
    /// Copies every setting.
    PresetSettingList(const PresetSettingList& other);
    PresetSettingList& operator=(const PresetSettingList&) = delete;

    /// Loads every setting in order; answers whether any changed a parameter.
    bool load(ParameterList& parameters, std::uint64_t r, const PresetRecord& record) const;
    /// Stores every setting in order.
    void store(const ParameterList& parameters, std::uint64_t r, PresetRecord& record) const;

    /// Answers "presetSettingList".
    const char* getTag() const override;
    /// Answers the number of settings.
    std::uint64_t getChildCount() const override;
    /// Answers the setting at index as a "setting" element.
    ShippingPtr makeChild(std::uint64_t index, bool attributesOnly) override;
    /// "setting" appends a new empty setting and reads into it; null for other tags.
    ShippingPtr getChild(const String& tag, const String& prefix) override;
    /// Deletes every setting.
    void resetValue() override;
};

}  // namespace orvanta
