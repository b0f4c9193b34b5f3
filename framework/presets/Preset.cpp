#include "presets/Preset.h"

#include "elements/Element.h"
#include "persistence/XMLArrayProxy.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLTypeProxy.h"
#include "presets/PresetRecord.h"

#include <array>

namespace orvanta {

namespace {

const std::array<const char*, 10> childTags = {"type",          "menuName",        "filter",      "nameParameter",
                                               "echoParameter", "keyParameter",    "statusParameter",
                                               "settingList",   "indexRange",      "subtype"};
constexpr std::uint64_t SubtypeIndex = 9;

}  // namespace

Preset::Preset(const String& type, const String& menuName) : type(type), menuName(menuName) {}

Preset::Preset(const Preset& other)
    : Shipping(other), ShippingAssembly(other), XMLShipping(other), XMLAssembly(other), type(other.type),
      menuName(other.menuName), nameParameter(other.nameParameter), echoParameter(other.echoParameter),
      keyParameter(other.keyParameter), statusParameter(other.statusParameter), settingList(other.settingList),
      indexRange(other.indexRange), subtypes(other.subtypes)
{
}

Preset::~Preset() = default;

std::unique_ptr<Preset> Preset::clone() const
{
    return std::make_unique<Preset>(*this);
}

bool Preset::acceptsVariation(std::uint32_t variation) const
{
    if (subtypes.empty())
        return true;
    for (std::uint32_t subtype : subtypes) {
        if (subtype == variation)
            return true;
    }
    return false;
}

bool Preset::accepts(const Element& element) const
{
    return acceptsVariation(static_cast<std::uint32_t>(element.getVariation()));
}

PresetParameter Preset::findSettingParameter(const String& parameterName) const
{
    PresetParameter found;
    for (const auto& setting : settingList) {
        if (setting->parameter.name == parameterName) {
            found.name = setting->field;
            break;
        }
        for (std::uint64_t index = 0; index < setting->getLegacyCount(); ++index) {
            const PresetParameter& legacy = setting->getLegacyParameter(index);
            if (legacy.name == parameterName) {
                found.name = setting->field;
                found.column = legacy.column;
                break;
            }
        }
    }
    return found;
}

PresetParameter Preset::findFieldParameter(const String& fieldName) const
{
    for (const auto& setting : settingList) {
        if (setting->field == fieldName)
            return setting->parameter;
    }
    return PresetParameter();
}

bool Preset::apply(Element&, PresetDatabase&) const
{
    return false;
}

bool Preset::handlesParameter(const String& parameterName, const PresetRecord&, const PresetDatabase&) const
{
    return findSettingParameter(parameterName).isNamed();
}

bool Preset::storeLegacyValue(PresetRecord& record, const String& parameterName, const Setting& value,
                              std::int32_t index, PresetDatabase&) const
{
    const PresetParameter field = findSettingParameter(parameterName);
    if (!field.isNamed())
        return false;
    record.setLegacyValue(field.name, value, index + static_cast<std::int32_t>(field.column));
    return true;
}

const char* Preset::getTag() const
{
    return "preset";
}

std::uint64_t Preset::getChildCount() const
{
    return SubtypeIndex + subtypes.size();
}

ShippingPtr Preset::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (index < 2) {
        if (!attributesOnly)
            return nullptr;
        return std::make_unique<XMLTypeProxy<String>>(index == 0 ? &type : &menuName, childTags[index], true);
    }
    if (attributesOnly)
        return nullptr;
    PresetParameter* parameters[] = {&nameParameter, &echoParameter, &keyParameter, &statusParameter};
    switch (index) {
    case 2:
        // Narrowing the offered styles comes with the styles editor.
        return nullptr;
    case 3:
    case 4:
    case 5:
    case 6:
        return std::make_unique<XMLAssemblyProxy>(parameters[index - 3], childTags[index]);
    case 7:
        return std::make_unique<XMLArrayProxy>(&settingList, childTags[7]);
    case 8:
        return std::make_unique<XMLAssemblyProxy>(&indexRange);
    default:
        break;
    }
    if (index < getChildCount())
        return std::make_unique<XMLTypeProxy<std::uint32_t>>(&subtypes[index - SubtypeIndex], childTags[SubtypeIndex]);
    return nullptr;
}

ShippingPtr Preset::getChild(const String& tag, const String&)
{
    if (tag == childTags[SubtypeIndex]) {
        subtypes.push_back(0);
        return std::make_unique<XMLTypeProxy<std::uint32_t>>(&subtypes.back(), childTags[SubtypeIndex]);
    }
    for (std::uint64_t index = 0; index < SubtypeIndex; ++index) {
        if (tag == childTags[index])
            return makeChild(index, index < 2);
    }
    return nullptr;
}

void Preset::resetValue()
{
    type = String();
    menuName = String();
    subtypes.clear();
}

}  // namespace orvanta
