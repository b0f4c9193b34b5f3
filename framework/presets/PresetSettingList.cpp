#include "presets/PresetSettingList.h"

#include "persistence/XMLAssemblyProxy.h"

namespace orvanta {

PresetSettingList::PresetSettingList(const PresetSettingList& other)
    : Shipping(other), ShippingArray(other), XMLShipping(other), std::vector<std::unique_ptr<PresetSetting>>(),
      XMLArray(other)
{
    for (const auto& setting : other)
        push_back(setting->clone());
}

bool PresetSettingList::load(ParameterList& parameters, std::uint64_t r, const PresetRecord& record) const
{
    bool changed = false;
    for (const auto& setting : *this) {
        if (setting->load(parameters, r, record))
            changed = true;
    }
    return changed;
}

void PresetSettingList::store(const ParameterList& parameters, std::uint64_t r, PresetRecord& record) const
{
    for (const auto& setting : *this)
        setting->store(parameters, r, record);
}

const char* PresetSettingList::getTag() const
{
    return "presetSettingList";
}

std::uint64_t PresetSettingList::getChildCount() const
{
    return size();
}

ShippingPtr PresetSettingList::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (attributesOnly || index >= size())
        return nullptr;
    return std::make_unique<XMLAssemblyProxy>((*this)[index].get(), "setting");
}

ShippingPtr PresetSettingList::getChild(const String& tag, const String&)
{
    if (!(tag == "setting"))
        return nullptr;
    push_back(std::make_unique<PresetSetting>());
    return std::make_unique<XMLAssemblyProxy>(back().get(), "setting");
}

void PresetSettingList::resetValue()
{
    std::vector<std::unique_ptr<PresetSetting>>::clear();
}

}  // namespace orvanta
