/*
 * Maps one record field onto a placed part's parameters and gives that mapping its XML shape. load
 * copies the field into the part: it writes the flag as 0 or 1 into the flags parameter, then the
 * value unless the flag is set. store does the same in the other direction. Both find their
 * parameters from row r plus each parameter's own row. The legacy names live in an optional list
 * that exists only once a name is added, so copying clones it deeply and the count reads 0 without
 * it.
 */
#include "presets/PresetSetting.h"

#include "foundation/TracedException.h"
#include "persistence/XMLAssemblyProxy.h"
#include "persistence/XMLTypeProxy.h"
#include "parameters/ParameterList.h"
#include "presets/PresetCells.h"
#include "presets/PresetRecord.h"

namespace orvanta {

namespace {

// Field, parameter and flags take child indices 0 to 2, and legacy names follow from index 3.
constexpr std::uint64_t FixedChildren = 3;

}  // namespace

PresetSetting::PresetSetting(const PresetSetting& other)
    : Shipping(other), ShippingAssembly(other), XMLShipping(other), XMLAssembly(other), field(other.field),
      parameter(other.parameter), flags(other.flags)
{
    // Legacy entries are unique pointers, so each one is cloned rather than shared; when the
    // source has no list, the copy has none either.
    if (other.legacy) {
        legacy = std::make_unique<LegacyList>();
        for (const auto& entry : *other.legacy)
            legacy->push_back(entry->clone());
    }
}

PresetSetting::~PresetSetting() = default;

std::unique_ptr<PresetSetting> PresetSetting::clone() const
{
    return std::make_unique<PresetSetting>(*this);
}

std::uint64_t PresetSetting::getLegacyCount() const
{
    return legacy ? legacy->size() : 0;
}

const PresetParameter& PresetSetting::getLegacyParameter(std::uint64_t index) const
{
    // This also covers a missing list: the count is then 0, so every index throws.
    if (index >= getLegacyCount())
        throw TracedException(String("out_of_range"), String("PresetSetting::getLegacyParameter"));
    return *(*legacy)[index];
}

PresetParameter& PresetSetting::addLegacyParameter(const PresetParameter& value)
{
    // The list is created lazily, so a setting without legacy names carries no list.
    if (!legacy)
        legacy = std::make_unique<LegacyList>();
    legacy->push_back(value.clone());
    return *legacy->back();
}

bool PresetSetting::load(ParameterList& parameters, std::uint64_t r, const PresetRecord& record) const
{
    const PresetField* value = record.getField(field);
    // A record class without this field turns the setting into a no-op.
    if (value == nullptr)
        return false;
    bool changed = false;
    std::uint64_t row = 0;
    // row receives the row within the parameter that is found, from r plus the flags parameter's
    // own row.
    Parameter* flagParameter = presetParameterAt(parameters, flags, r, row);
    // Any nonzero flag is written as 1, and a missing or non-integer flags parameter is skipped.
    if (isIntegerParameter(flagParameter) && writePresetInteger(*flagParameter, row, value->getFlag() != 0 ? 1 : 0))
        changed = true;
    // A set flag keeps the value out of the part, although the flag itself has already been
    // written.
    if (value->getFlag() == 0) {
        if (Parameter* target = presetParameterAt(parameters, parameter, r, row)) {
            if (value->writeTo(*target, static_cast<std::uint32_t>(row)))
                changed = true;
        }
    }
    return changed;
}

void PresetSetting::store(const ParameterList& parameters, std::uint64_t r, PresetRecord& record) const
{
    PresetField* value = record.editField(field);
    if (value == nullptr)
        return;
    std::uint64_t row = 0;
    const Parameter* flagParameter = presetParameterAt(parameters, flags, r, row);
    // Only the low bit of the part's integer is kept, so 3 becomes 1 and 2 becomes 0; an absent
    // value counts as 0.
    if (isIntegerParameter(flagParameter))
        value->setFlag(static_cast<std::uint8_t>(presetIntegerAt(*flagParameter, row).value_or(0) & 1));
    // The flag just taken from the part decides here: a set flag leaves the record's value
    // untouched.
    if (value->getFlag() == 0) {
        if (const Parameter* source = presetParameterAt(parameters, parameter, r, row))
            value->readFrom(*source, static_cast<std::uint32_t>(row));
    }
}

const char* PresetSetting::getTag() const
{
    return "presetSetting";
}

std::uint64_t PresetSetting::getChildCount() const
{
    return FixedChildren + getLegacyCount();
}

ShippingPtr PresetSetting::makeChild(std::uint64_t index, bool attributesOnly)
{
    // The field name is an attribute, so it is made only in the attribute pass.
    if (index == 0)
        return attributesOnly ? std::make_unique<XMLTypeProxy<String>>(&field, "field", true) : nullptr;
    if (attributesOnly)
        return nullptr;
    if (index == 1)
        return std::make_unique<XMLAssemblyProxy>(&parameter, "parameter");
    // An unnamed flags parameter is left out of the output.
    if (index == 2)
        return flags.isNamed() ? std::make_unique<XMLAssemblyProxy>(&flags, "flags") : nullptr;
    // Indices from 3 on map onto legacy entries, so index 4 is the second legacy name.
    if (index < getChildCount())
        return std::make_unique<XMLAssemblyProxy>((*legacy)[index - FixedChildren].get(), "legacy");
    return nullptr;
}

ShippingPtr PresetSetting::getChild(const String& tag, const String&)
{
    if (tag == "field")
        return makeChild(0, true);
    if (tag == "parameter")
        return makeChild(1, false);
    // Unlike makeChild, reading always accepts flags, so a flags element in the file fills it even
    // while it is unnamed.
    if (tag == "flags")
        return std::make_unique<XMLAssemblyProxy>(&flags, "flags");
    if (tag == "legacy")
        return std::make_unique<XMLAssemblyProxy>(&addLegacyParameter(PresetParameter()), "legacy");
    return nullptr;
}

void PresetSetting::resetValue()
{
    // Dropping the list means that a re-read starts with no legacy names.
    field = String();
    legacy.reset();
}

}  // namespace orvanta
