/*
 * Implements the base parameter: a named, indexed grid that stores a column count, with virtual
 * hooks that subclasses override to hold and serialize values. It converts a parameter to host
 * library records, command records and value records. It maps a row and column to a flat value
 * index, growing arrays on demand through addRows. The factory functions at the end choose the
 * subclass from a library record's type id or a command record's kind.
 */
#include "parameters/Parameter.h"

#include "host/api/LibraryRecords.h"
#include "foundation/Memory.h"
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
#include "parameters/ParameterForm.h"
#include "parameters/MaterialParameter.h"
#include "parameters/PenParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/Setting.h"
#include "parameters/SeparatorParameter.h"
#include "parameters/StringParameter.h"
#include "parameters/SwitchParameter.h"
#include "parameters/TitleParameter.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace orvanta {

namespace {

std::uint64_t columnsOf(std::uint64_t count, bool array)
{
    // A count above 1 is kept; otherwise an array gets 1 column and a non-array gets 0. For
    // example, (3, false) gives 3, (1, true) gives 1 and (0, false) gives 0.
    return count > 1 ? count : (array ? 1 : 0);
}

// A record's grid column count (a dimension below 1 counts as 1).
std::uint64_t recordColumns(const API::LibraryParameter& record)
{
    // A record without the array flag gets 0 columns whatever its dim2 holds.
    return record.arrayFlag == API::ParArray ? static_cast<std::uint64_t>(std::max(record.dim2, 1)) : 0;
}

std::int32_t saturated(std::uint64_t count)
{
    // Counts above the int32 maximum are clamped to it, so 2^32 becomes 2147483647 instead of
    // wrapping.
    return static_cast<std::int32_t>(std::min<std::uint64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// A non-array stores columns as 0, and getColumnCount reports that as 1.
Parameter::Parameter(const String& name, const String& description, std::int16_t flags, std::uint64_t columns,
                     std::int16_t index, bool array)
    : columns(columnsOf(columns, array)), name(name), description(description), flags(flags), index(index)
{
}

Parameter::Parameter(const API::LibraryParameter& record)
    : columns(recordColumns(record)),
      // Both fields are read within their bounds, whole characters only.
      name(String::ofField(record.name)), description(String::ofField(record.description)), flags(record.flags),
      index(record.index)
{
}

// A null name gives an empty String. The flagged field becomes flags, and the index is narrowed to
// 16 bits.
Parameter::Parameter(const API::CommandParameter& record)
    : name(record.name == nullptr ? String() : String(record.name)), flags(record.flagged),
      index(static_cast<std::int16_t>(record.index))
{
}

Parameter::~Parameter() = default;

String Parameter::getText(std::uint64_t, std::uint64_t) const
{
    // The base holds no values, so each cell's text is empty.
    return String();
}

std::unique_ptr<Setting> Parameter::makeSetting(std::uint64_t, std::uint64_t)
{
    // The base makes no setting for any cell, so callers must handle null.
    return nullptr;
}

std::uint64_t Parameter::getRowCount() const
{
    // Together with getColumnCount's minimum of 1, this gives even a valueless parameter one cell
    // at row 0, column 0.
    return 1;
}

std::uint64_t Parameter::getColumnCount() const
{
    // A stored 0 counts as one column, so index arithmetic works for scalars too.
    return columns == 0 ? 1 : columns;
}

std::int32_t Parameter::getCommandKind() const
{
    // Unless overridden, a parameter is written to command records as the Long kind.
    return API::CommandParameter::Long;
}

void Parameter::setArray(bool) {}

bool Parameter::setRowCount(std::uint64_t)
{
    // The base cannot be resized, so both dimension setters refuse with false.
    return false;
}

bool Parameter::setColumnCount(std::uint64_t)
{
    return false;
}

void Parameter::setText(const String&, std::uint64_t, std::uint64_t) {}

void Parameter::setFromSetting(const Setting&, std::uint64_t, std::uint64_t) {}

bool Parameter::assign(const Parameter& other, bool, bool)
{
    // The base copies nothing and ignores both flags. It succeeds only when both parameters report
    // the same host type.
    return getType() == other.getType();
}

void Parameter::clear() {}

void Parameter::applyChanges(const Parameter&, const Parameter&) {}

bool Parameter::equals(const Parameter& other) const
{
    // At this level two parameters are equal exactly when their getType values match.
    return getType() == other.getType();
}

bool Parameter::differs(const Parameter& other) const
{
    // differs is defined through the virtual equals, so overriding equals changes both.
    return !equals(other);
}

void Parameter::toHostValueRecord(API::ParameterValue& record, std::uint64_t row, std::uint64_t column)
{
    // The static empty text keeps record.text pointing at a NUL-terminated string that outlives
    // the call when writeHostValue sets no text.
    static const GS::uchar_t noText[1] = {0};
    // The reset clears every field left from an earlier use of the record.
    record = API::ParameterValue();
    // The length is capped one below the field size, which leaves room for the terminator.
    name.copyTo(record.name, name.getLength(static_cast<std::int32_t>(sizeof record.name) - 1));
    record.index = index;
    // Rows and columns travel as the host's 32-bit fields; the none value and
    // rows beyond them come back as rows getValueIndex refuses.
    record.row = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::min<std::uint64_t>(row, Every)));
    // The column is clamped the same way as the row, so any value above Every is sent as Every.
    record.column = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::min<std::uint64_t>(column, Every)));
    record.text = noText;
    // The subclass hook fills in the value itself, and its result is not checked here.
    writeHostValue(record);
    // Arrays are sent one higher on both axes than their zero-based indices, so row 0, column 2
    // goes out as 1, 3. Scalars keep their indices.
    if (isArray()) {
        ++record.row;
        ++record.column;
    }
}

bool Parameter::toCommandParameter(API::CommandParameter& record) const
{
    record = API::CommandParameter();
    record.kind = getCommandKind();
    record.index = index;
    // One byte more than getByteCount is allocated and copied, so the record's name carries the
    // terminator of cStr.
    const std::int32_t bytes = name.getByteCount();
    GSPtr text = allocatePtr(bytes + 1);
    copyMemory(text, name.cStr(), bytes + 1);
    // The record gets its own block of memory rather than a pointer into this parameter's String.
    record.name = text;
    // Any nonzero flags value becomes 1.
    record.flagged = flags != 0 ? 1 : 0;
    // The subclass writes its value, and that result is the result of the whole conversion.
    return writeCommandValue(record);
}

bool Parameter::toHostParameter(API::LibraryParameter& record) const
{
    // Zero-filled in place, padding included, as a new record is: one pass
    // rather than a new record made and then copied over.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    // typeId comes from the virtual getType, so each subclass's host type lands here.
    record.typeId = getType();
    record.arrayFlag = isArray() ? API::ParArray : 0;
    record.index = index;
    // Whole characters that fit the name field with its NUL.
    name.copyTo(record.name, name.getLength(static_cast<std::int32_t>(sizeof record.name) - 1));
    // The description is written as UTF-16 with a limit of 256.
    description.copyToUTF16(record.description, 256);
    // The counts come from the virtual getters, clamped to int32. For example, a scalar with the
    // base counts reports dim1 1 and dim2 1.
    record.dim1 = saturated(getRowCount());
    record.dim2 = saturated(getColumnCount());
    record.flags = flags;
    // The subclass packs its values, and its result decides success.
    return pack(record);
}

bool Parameter::writeCommandValue(API::CommandParameter&) const
{
    // The default hooks succeed without writing or reading anything, for parameters that carry no
    // value.
    return true;
}

bool Parameter::writeHostValue(API::ParameterValue&)
{
    return true;
}

bool Parameter::pack(API::LibraryParameter&) const
{
    return true;
}

bool Parameter::readCommandValue(const API::CommandParameter&)
{
    return true;
}

bool Parameter::unpack(const API::LibraryParameter&)
{
    return true;
}

bool Parameter::addRows(std::uint64_t)
{
    // The base cannot grow, so hasValueAt refuses any row at or beyond getRowCount.
    return false;
}

void Parameter::setDimension2(std::uint64_t count)
{
    // The count is stored as given, without the array adjustment that columnsOf applies in the
    // constructor.
    columns = count;
}

bool Parameter::isAddressableRow(std::uint64_t row)
{
    // Rows at or above the int32 maximum are refused, so the largest accepted row still fits the
    // host's signed 32-bit field after the array's increment.
    return row < static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
}

void Parameter::throwOutOfRange()
{
    // Both index lookups throw this same out_of_range trace naming getValueIndex.
    throw TracedException(String("out_of_range"), String("Parameter::getValueIndex"));
}

// The const lookup checks bounds without growing. With 3 columns, row 1 and column 2 give 2 + 1×3
// = 5, while a row equal to getRowCount throws.
std::uint64_t Parameter::findValueIndex(std::uint64_t row, std::uint64_t column) const
{
    const std::uint64_t columnCount = getColumnCount();
    if (column >= columnCount || row >= getRowCount() || !isAddressableRow(row))
        throwOutOfRange();
    return column + row * columnCount;
}

// Unlike findValueIndex, this lookup may grow an array through hasValueAt. The column count is
// therefore read after that growth.
std::uint64_t Parameter::getValueIndex(std::uint64_t row, std::uint64_t column)
{
    if (!hasValueAt(row, column))
        throwOutOfRange();
    return column + row * getColumnCount();
}

// A row past the end is accepted only for an array, and only when addRows adds the missing rows.
// For example, with 2 rows, row 4 asks addRows(3).
bool Parameter::hasValueAt(std::uint64_t row, std::uint64_t column)
{
    if (column >= getColumnCount() || !isAddressableRow(row))
        return false;
    const std::uint64_t rows = getRowCount();
    if (row < rows)
        return true;
    return isArray() && addRows(row - rows + 1);
}

// Builds the subclass for the record's type id, and an unknown id gives null.
std::unique_ptr<Parameter> makeParameter(const API::LibraryParameter& record)
{
    std::unique_ptr<Parameter> parameter;
    switch (record.typeId) {
    case API::ParIntegerType:
        parameter = std::make_unique<IntegerParameter>(record);
        break;
    case API::ParLengthType:
        parameter = std::make_unique<LengthParameter>(record);
        break;
    case API::ParAngleType:
        parameter = std::make_unique<AngleParameter>(record);
        break;
    case API::ParRealType:
        parameter = std::make_unique<RealParameter>(record);
        break;
    case API::ParSwitchType:
        parameter = std::make_unique<SwitchParameter>(record);
        break;
    case API::ParColourType:
        parameter = std::make_unique<ColourParameter>(record);
        break;
    case API::ParIntensityType:
        parameter = std::make_unique<IntensityParameter>(record);
        break;
    case API::ParLineStyleType:
        parameter = std::make_unique<LineStyleParameter>(record);
        break;
    case API::ParFinishType:
        parameter = std::make_unique<FinishParameter>(record);
        break;
    case API::ParFillType:
        parameter = std::make_unique<FillParameter>(record);
        break;
    case API::ParPenType:
        parameter = std::make_unique<PenParameter>(record);
        break;
    case API::ParTextType:
        parameter = std::make_unique<StringParameter>(record);
        break;
    case API::ParBooleanType:
        parameter = std::make_unique<BooleanParameter>(record);
        break;
    case API::ParSeparatorType:
        // Separator and title records return at once and skip the grid check below.
        return std::make_unique<SeparatorParameter>(record);
    case API::ParTitleType:
        return std::make_unique<TitleParameter>(record);
    case API::ParMaterialType:
        parameter = std::make_unique<MaterialParameter>(record);
        break;
    default:
        return nullptr;
    }
    // A grid that does not fit its handle was left unread: the record is malformed.
    if (!isGridReadable(record))
        return nullptr;
    // Ownership of the new parameter passes to the caller.
    return parameter;
}

// Only the text, long and real command kinds map to parameters; every other kind gives null.
std::unique_ptr<Parameter> makeCommandParameter(const API::CommandParameter& record)
{
    switch (record.kind) {
    case API::CommandParameter::Text:
        return std::make_unique<StringParameter>(record);
    case API::CommandParameter::Long:
        return std::make_unique<LongParameter>(record);
    case API::CommandParameter::Real:
        return std::make_unique<RealParameter>(record);
    default:
        return nullptr;
    }
}

}  // namespace orvanta
