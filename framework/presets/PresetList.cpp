/*
 * Holds an owning list of style definitions, each shipped as a "preset" element inside
 * "presetList".
 */
#include "presets/PresetList.h"

namespace orvanta {

PresetList::PresetList() : XMLOwningList("preset", nullptr) {}

const char* PresetList::getTag() const
{
    return "presetList";
}

}  // namespace orvanta
