#pragma once

// The style definitions of a library configuration, in reading order.

#include "persistence/XMLOwningList.h"
#include "presets/Preset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

/// An owning list of style definitions shipped as "preset" elements.
class PresetList : public XMLOwningList<Preset> {
public:
    PresetList();
    PresetList(const PresetList&) = delete;
    PresetList& operator=(const PresetList&) = delete;

    /// Answers "presetList".
    const char* getTag() const override;
};

}  // namespace orvanta
