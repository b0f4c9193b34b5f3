/*
 * Reads and writes single cells at column 0 of a placed part's parameters. Text parameters are
 * recognised as ParameterForm<String>, integer ones as the 16- or 32-bit ParameterForm.
 * presetParameterAt turns a style definition's parameter into a part parameter and an absolute
 * row. Reads give empty text or no value for other kinds of parameter. Writes skip unchanged
 * values and cells without a value, so their result tells whether anything was written.
 */
#include "presets/PresetCells.h"

#include "parameters/ParameterForm.h"
#include "parameters/ParameterList.h"
#include "parameters/StringArrayParameter.h"
#include "parameters/StringParameter.h"
#include "presets/PresetParameter.h"

namespace orvanta {

namespace {

using ShortForm = ParameterForm<std::int16_t>;
using LongForm = ParameterForm<std::int32_t>;

}  // namespace

bool hasPresetRow(const Parameter* parameter, std::uint64_t row)
{
    return parameter != nullptr && row < parameter->getRowCount();
}

Parameter* presetParameterAt(const ParameterList& parameters, const PresetParameter& named, std::uint64_t r,
                             std::uint64_t& row)
{
    if (!named.isNamed())
        return nullptr;
    Parameter* parameter = parameters.find(named.name);
    // The style parameter's row is a base offset: with named.row 2 and r 3 the cell is row 5, and
    // the parameter is dropped when it has fewer than 6 rows.
    row = named.row + r;
    return hasPresetRow(parameter, row) ? parameter : nullptr;
}

bool isTextParameter(const Parameter* parameter)
{
    return dynamic_cast<const ParameterForm<String>*>(parameter) != nullptr;
}

bool isIntegerParameter(const Parameter* parameter)
{
    // Either integer width counts; the writers narrow a value back to the parameter's own width.
    return dynamic_cast<const ShortForm*>(parameter) != nullptr || dynamic_cast<const LongForm*>(parameter) != nullptr;
}

String presetTextAt(const Parameter& parameter, std::uint64_t row)
{
    const auto at = static_cast<std::uint32_t>(row);
    // A list of texts keeps its rows apart from the single value.
    if (auto list = dynamic_cast<const StringArrayParameter*>(&parameter))
        return list->getValueText(at);
    if (auto text = dynamic_cast<const ParameterForm<String>*>(&parameter))
        return row < text->getRowCount() ? text->getValue(row, 0) : String();
    return String();
}

bool writePresetText(Parameter& parameter, std::uint64_t row, const String& text)
{
    const auto at = static_cast<std::uint32_t>(row);
    // There are three early outs: a non-text kind, an equal value (so no change is reported), or
    // no value at the cell.
    if (!isTextParameter(&parameter) || presetTextAt(parameter, row) == text || !parameter.hasValueAt(row, 0))
        return false;
    if (auto list = dynamic_cast<StringArrayParameter*>(&parameter))
        list->setValueText(at, text);
    else
        static_cast<ParameterForm<String>&>(parameter).setValue(text, at, 0);
    return true;
}

std::optional<std::int32_t> presetIntegerAt(const Parameter& parameter, std::uint64_t row)
{
    // A row past the count reads as 0, not as none, so none means only that the parameter is not
    // an integer kind.
    if (auto value = dynamic_cast<const ShortForm*>(&parameter))
        return row < value->getRowCount() ? value->getValue(row, 0) : std::int16_t(0);
    if (auto value = dynamic_cast<const LongForm*>(&parameter))
        return row < value->getRowCount() ? value->getValue(row, 0) : 0;
    return std::nullopt;
}

bool writePresetInteger(Parameter& parameter, std::uint64_t row, std::int32_t value)
{
    const std::optional<std::int32_t> present = presetIntegerAt(parameter, row);
    if (!present || *present == value || !parameter.hasValueAt(row, 0))
        return false;
    const auto at = static_cast<std::uint32_t>(row);
    // For the 16-bit form the cast keeps only the low 16 bits of a value outside its range.
    if (auto form = dynamic_cast<ShortForm*>(&parameter))
        form->setValue(static_cast<std::int16_t>(value), at, 0);
    else
        static_cast<LongForm&>(parameter).setValue(value, at, 0);
    return true;
}

}  // namespace orvanta
