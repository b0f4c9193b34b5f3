/*
 * Converts one parameter of a ParameterList to and from a "parameter" XML element. The writing
 * constructor copies the list entry's name, type word, column count and every cell's text into
 * members; the XML layer then reaches them through makeChild as proxies. Reading starts from the
 * empty form: getChild hands out proxies for the attributes and appends one value text for each
 * "value" element. finishRead then checks the collected texts, builds a parameter of the class
 * named by the type word, fills its cells row by row, and stores it in the list. Both directions
 * share the same row-major order of cells.
 */
#include "parameters/XMLParameter.h"

#include "foundation/TracedException.h"
#include "parameters/AngleParameter.h"
#include "parameters/BooleanParameter.h"
#include "parameters/ColourParameter.h"
#include "parameters/FillParameter.h"
#include "parameters/FinishParameter.h"
#include "parameters/IntegerParameter.h"
#include "parameters/IntensityParameter.h"
#include "parameters/LengthParameter.h"
#include "parameters/LineStyleParameter.h"
#include "parameters/LongParameter.h"
#include "parameters/MaterialParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/PenParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "parameters/SwitchParameter.h"
#include "persistence/XMLTypeProxy.h"

#include <cstring>
#include <memory>

namespace orvanta {

namespace {

// Indexed by the host's type code. Codes with no word, and any code past the end, give "Unknown",
// which the list node treats as not writable.
const char* const TypeWords[] = {"Unknown",   "short",     "length",          "angle", "float", "switch", "colour",
                                 "intensity", "linestyle", "material",        "fill",  "pen",   "string", "boolean",
                                 "Unknown",   "Unknown",   "buildingMaterial"};

// A parameter of class P with every cell at its default: an array of rows
// rows when it has more than one row or column, else one value.
template <class P>
std::unique_ptr<Parameter> makeCells(const String& name, std::uint64_t columns, std::uint64_t rows)
{
    // A single cell gives a plain value parameter with its class's default value. Otherwise an
    // array parameter is made with the given column count, then grown to rows rows.
    if (rows > 1 || columns > 1) {
        auto parameter = std::make_unique<P>(name, String(), 0, columns, 0, true);
        parameter->addRows(rows);
        return parameter;
    }
    return std::make_unique<P>(name, typename P::ValueType());
}

using Maker = std::unique_ptr<Parameter> (*)(const String&, std::uint64_t, std::uint64_t);

// Pairs a type word read from XML with the function that builds an empty parameter of the matching
// class.
struct ReadWord {
    const char* word;
    Maker make;
};

// The words read, "long" included (never written: LongParameter answers type 1).
const ReadWord ReadWords[] = {
    {"angle", makeCells<AngleParameter>},
    {"boolean", makeCells<BooleanParameter>},
    {"colour", makeCells<ColourParameter>},
    {"float", makeCells<RealParameter>},
    {"fill", makeCells<FillParameter>},
    {"intensity", makeCells<IntensityParameter>},
    {"length", makeCells<LengthParameter>},
    {"long", makeCells<LongParameter>},
    {"linestyle", makeCells<LineStyleParameter>},
    {"material", makeCells<FinishParameter>},
    {"pen", makeCells<PenParameter>},
    {"short", makeCells<IntegerParameter>},
    {"string", makeCells<StringParameter>},
    {"switch", makeCells<SwitchParameter>},
    {"buildingMaterial", makeCells<MaterialParameter>},
};

}  // namespace

XMLParameter::XMLParameter(ParameterList& list) : list(list) {}

XMLParameter::XMLParameter(ParameterList& list, std::uint64_t index) : list(list), index(index), bound(true)
{
    // A missing entry, whether the index is too large or the slot is null, is refused before
    // anything is dereferenced.
    if (index >= list.size() || list.at(static_cast<std::size_t>(index)) == nullptr)
        throw TracedException(String("out_of_range"), String("XMLParameter::XMLParameter"));
    const Parameter& parameter = *list.at(static_cast<std::size_t>(index));
    name = parameter.getName();
    type = String(typeWord(parameter.getType()));
    columnCount = static_cast<std::int32_t>(parameter.getColumnCount());
    // Cells are stored row after row, the same order finishRead uses to split the texts back into
    // rows and columns.
    for (std::uint64_t row = 0; row < parameter.getRowCount(); ++row)
        for (std::uint64_t column = 0; column < parameter.getColumnCount(); ++column)
            values.push_back(parameter.getText(row, column));
}

const char* XMLParameter::typeWord(std::uint32_t type)
{
    // Any code at or past the table's end maps to TypeWords[0].
    return type < std::size(TypeWords) ? TypeWords[type] : TypeWords[0];
}

const char* XMLParameter::getTag() const
{
    return "parameter";
}

std::uint64_t XMLParameter::getChildCount() const
{
    return values.size() + 4;
}

ShippingPtr XMLParameter::makeChild(std::uint64_t child, bool)
{
    switch (child) {
    case 0:
        return std::make_unique<XMLTypeProxy<String>>(&name, "name", true);
    case 1:
        return std::make_unique<XMLTypeProxy<String>>(&type, "type", true);
    case 2: {
        auto columns = std::make_unique<XMLTypeProxy<std::int32_t>>(&columnCount, "columnCount", true);
        // The default of one column is left out of the written element.
        columns->setEnabled(columnCount != 1);
        return columns;
    }
    default:
        // The child count is the value count plus 4, so the last index lands here and gives null.
        if (child - 3 >= values.size())
            return nullptr;
        return std::make_unique<XMLTypeProxy<String>>(&values[child - 3], "value");
    }
}

ShippingPtr XMLParameter::getChild(const String& tag, const String&)
{
    if (tag == "name")
        return std::make_unique<XMLTypeProxy<String>>(&name, "name", true);
    if (tag == "type")
        return std::make_unique<XMLTypeProxy<String>>(&type, "type", true);
    if (tag == "columnCount")
        return std::make_unique<XMLTypeProxy<std::int32_t>>(&columnCount, "columnCount", true);
    if (tag == "value") {
        // The proxy keeps a pointer to the new text, which stays valid because a deque does not
        // move its elements when one is appended at the end.
        values.emplace_back();
        return std::make_unique<XMLTypeProxy<String>>(&values.back(), "value");
    }
    return nullptr;
}

void XMLParameter::resetValue()
{
    values.clear();
    name = String();
    type = String();
    columnCount = 1;
}

bool XMLParameter::readEmpty()
{
    return true;
}

bool XMLParameter::finishRead()
{
    // A value count must be a nonzero multiple of the column count. For example, 6 values with 4
    // columns fail, while 6 values with 3 columns pass.
    if (name.isEmpty() || type.isEmpty() || columnCount < 1 || values.empty() ||
        values.size() % static_cast<std::size_t>(columnCount) != 0)
        return false;
    const auto columns = static_cast<std::uint64_t>(columnCount);
    // With 6 values and 3 columns there are 2 rows.
    const std::uint64_t rows = values.size() / columns;
    const ReadWord* found = nullptr;
    // The words in the table are distinct, so at most one entry matches. The match is exact, so
    // case counts.
    for (const ReadWord& candidate : ReadWords)
        if (std::strcmp(candidate.word, type.cStr()) == 0)
            found = &candidate;
    if (found == nullptr)
        return false;
    std::unique_ptr<Parameter> parameter = found->make(name, columns, rows);
    // Cell k goes to row k / columns and column k % columns. With 3 columns, k = 4 lands at row 1,
    // column 1.
    for (std::size_t k = 0; k < values.size(); ++k)
        parameter->setText(values[k], k / columns, k % columns);
    // Only the writing form is bound, so an element read through the reading form is always
    // appended. A bound node whose index is still in range replaces its own entry instead.
    if (bound && index < list.size())
        list.set(std::move(parameter), static_cast<std::size_t>(index));
    else
        list.append(std::move(parameter));
    return true;
}

}  // namespace orvanta
