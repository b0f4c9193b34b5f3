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
