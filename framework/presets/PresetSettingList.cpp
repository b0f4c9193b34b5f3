/*
 * Holds an owning list of field settings, shipped as "setting" elements. load and store apply each
 * setting in turn to one record at one row.
 */
#include "presets/PresetSettingList.h"

namespace orvanta {

PresetSettingList::PresetSettingList() : XMLOwningList("setting", "setting") {}

PresetSettingList::PresetSettingList(const PresetSettingList& other)
    : Shipping(other), ShippingArray(other), XMLShipping(other), XMLOwningList(other)
{
}

bool PresetSettingList::load(ParameterList& parameters, std::uint64_t r, const PresetRecord& record) const
{
    bool changed = false;
    // Every setting runs even after one has reported a change, and the result is true if any of
    // them changed a parameter.
    for (const auto& setting : *this) {
        if (setting->load(parameters, r, record))
            changed = true;
    }
    return changed;
}

void PresetSettingList::store(const ParameterList& parameters, std::uint64_t r, PresetRecord& record) const
{
    // Each setting takes only its own field of the record, in list order.
    for (const auto& setting : *this)
        setting->store(parameters, r, record);
}

const char* PresetSettingList::getTag() const
{
    return "presetSettingList";
}

}  // namespace orvanta
