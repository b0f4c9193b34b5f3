/*
 * Implements the identifier field: a growable list of Guids in which only the first entry moves to
 * and from a part's text parameter, as the Guid's text.
 */
#include "presets/PresetField.h"

#include "presets/PresetCells.h"

namespace orvanta {

PresetField::~PresetField() = default;

Guid PresetFieldType<IDSetting, Guid>::getGuid(std::uint32_t index) const
{
    // Reading past the end gives the null Guid instead of failing, so a one-entry field answers
    // null for index 1.
    return index < guids.size() ? guids[index] : Guid();
}

void PresetFieldType<IDSetting, Guid>::setGuid(const Guid& guid, std::uint32_t index)
{
    // Grows the list with null Guids as needed: setting index 3 on a one-entry field leaves four
    // entries, with the middle two null.
    if (index >= guids.size())
        guids.resize(static_cast<std::size_t>(index) + 1);
    guids[index] = guid;
}

std::int32_t PresetFieldType<IDSetting, Guid>::find(const Guid& guid, const PresetRecord&) const
{
    // An invalid candidate matches nothing, so empty slots cannot make a record pass.
    if (!guid.isValid())
        return -1;
    for (std::size_t index = 0; index < guids.size(); ++index) {
        if (guids[index] == guid)
            return static_cast<std::int32_t>(index);
    }
    return -1;
}

bool PresetFieldType<IDSetting, Guid>::writeTo(Parameter& parameter, std::uint32_t row) const
{
    const Guid guid = getGuid();
    // An invalid Guid is written as empty text rather than as its string form.
    return writePresetText(parameter, row, guid.isValid() ? guid.toString() : String());
}

void PresetFieldType<IDSetting, Guid>::readFrom(const Parameter& parameter, std::uint32_t row)
{
    // A parameter that is not text is ignored, and the held Guid stays as it was.
    if (isTextParameter(&parameter))
        setGuid(Guid(presetTextAt(parameter, row)));
}

}  // namespace orvanta
