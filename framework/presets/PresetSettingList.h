#pragma once

// The settings of a style definition, in reading order.

#include "persistence/XMLOwningList.h"
#include "presets/PresetSetting.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class ParameterList;
class PresetRecord;

/// An owning list of settings shipped as "setting" elements.
class PresetSettingList : public XMLOwningList<PresetSetting> {
public:
    PresetSettingList();
    /// Copies every setting.
    PresetSettingList(const PresetSettingList& other);
    PresetSettingList& operator=(const PresetSettingList&) = delete;

    /// Loads every setting in order; answers whether any changed a parameter.
    bool load(ParameterList& parameters, std::uint64_t r, const PresetRecord& record) const;
    /// Stores every setting in order.
    void store(const ParameterList& parameters, std::uint64_t r, PresetRecord& record) const;

    /// Answers "presetSettingList".
    const char* getTag() const override;
};

}  // namespace orvanta
