#include "presets/PresetList.h"

#include "persistence/XMLAssemblyProxy.h"

namespace orvanta {

const char* PresetList::getTag() const
{
    return "presetList";
}

std::uint64_t PresetList::getChildCount() const
{
    return size();
}

ShippingPtr PresetList::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (attributesOnly || index >= size())
        return nullptr;
    return std::make_unique<XMLAssemblyProxy>((*this)[index].get());
}

ShippingPtr PresetList::getChild(const String& tag, const String&)
{
    if (!(tag == "preset"))
        return nullptr;
    push_back(std::make_unique<Preset>());
    return std::make_unique<XMLAssemblyProxy>(back().get());
}

void PresetList::resetValue()
{
    std::vector<std::unique_ptr<Preset>>::clear();
}

}  // namespace orvanta
