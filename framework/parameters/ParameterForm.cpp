/*
 * Implements the value forms as one template over int16, int32, double, bool and String, each
 * keeping its cells in one row-major vector whose row width is getColumnCount(). A Cells trait per
 * value type does every conversion between the stored type and doubles, texts, Settings and host
 * records. Numbers cross to the host as doubles, whatever their stored type, and texts as UTF-16,
 * with NUL-separated texts in a grid handle. The shape methods resize or rebuild the vector and
 * keep columns in step with it, while the base class's getValueIndex grows arrays when a row past
 * the end is addressed. Host grids pass gridFits before unpack reads them, so dimensions never
 * lead it past the handle's bytes.
 */
#include "parameters/ParameterForm.h"

#include "host/api/LibraryRecords.h"
#include "foundation/Formatting.h"
#include "foundation/Memory.h"
#include "foundation/Narrowing.h"
#include "foundation/TracedException.h"
#include "parameters/BooleanSetting.h"
#include "parameters/Int32Setting.h"
#include "parameters/RealSetting.h"
#include "parameters/StringSetting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace orvanta {

namespace {

// The host's narrowing of parameter values to 16 bits: the low 16 bits of the
// 32-bit value (40000 gives -25536).
std::int16_t lowInt16(std::int32_t value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

// The UTF-16 buffer that value records of texts point to, shared by every
// parameter: the host reads it before the next record is made.
GS::uchar_t sharedValueText[128];

// Answers dim1 times dim2, each taken as at least 1, so dim1 3 with dim2 0 gives 3 cells and
// negative dimensions count as 1; both are widened to 64 bits before the multiply, so it cannot
// overflow.
std::uint64_t gridCount(const API::LibraryParameter& record)
{
    return static_cast<std::uint64_t>(std::max(record.dim1, 1)) * static_cast<std::uint64_t>(std::max(record.dim2, 1));
}

// Conversions of the number and boolean forms.
template <class T>
struct Cells {
    static T fromDouble(double value)
    {
        if constexpr (std::is_same_v<T, std::int16_t>)
            return lowInt16(truncateToInt32(value));
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return truncateToInt32(value);
        else if constexpr (std::is_same_v<T, bool>)
            return value != 0.0;  // a NaN counts as true
        else
            return value;
    }
    static T fromInt(std::int32_t value)
    {
        if constexpr (std::is_same_v<T, std::int16_t>)
            return lowInt16(value);
        else if constexpr (std::is_same_v<T, bool>)
            return value != 0;
        else
            return static_cast<T>(value);
    }
    static double toDouble(T value) { return static_cast<double>(value); }
    // Integers are widened to int32 before formatting, and booleans become "1" or "0", which
    // fromText reads back.
    static String toText(T value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return String(value ? "1" : "0");
        else if constexpr (std::is_same_v<T, double>)
            return toString(value, 0.0);
        else
            return toString(static_cast<std::int32_t>(value));
    }
    // A boolean is false only for the exact text "0", so an empty text or "false" gives true.
    // Integer texts pass through fromInt, so "40000" stored in an int16 form becomes -25536.
    static T fromText(const String& text)
    {
        if constexpr (std::is_same_v<T, bool>)
            return !(text == "0");
        else if constexpr (std::is_same_v<T, double>)
            return parseDouble(text).value;
        else
            return fromInt(parseInt(text).value);
    }
    static T fromSetting(const Setting& setting)
    {
        if constexpr (std::is_same_v<T, double>) {
            double value = 0.0;
            setting.getReal(value);
            return value;
        } else {
            if constexpr (std::is_same_v<T, bool>) {
                bool value = false;
                return setting.getBool(value);
            } else {
                std::int32_t value = 0;
                return fromInt(setting.getInt32(value));
            }
        }
    }
    // Both integer forms share Int32Setting; fromSetting narrows an int16 back with lowInt16.
    static std::unique_ptr<Setting> toSetting(T value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return std::make_unique<BooleanSetting>(value);
        else if constexpr (std::is_same_v<T, double>)
            return std::make_unique<RealSetting>(value);
        else
            return std::make_unique<Int32Setting>(static_cast<std::int32_t>(value));
    }
    static void readSingle(const API::LibraryParameter& record, std::vector<T>& values)
    {
        values.push_back(fromDouble(record.value));
    }
    // Reads count doubles from the handle with no size check of its own; unpack calls it only
    // after gridFits has passed.
    static void readGrid(GSHandle handle, std::uint64_t count, std::vector<T>& values)
    {
        const auto* numbers = reinterpret_cast<const double*>(*handle);
        values.reserve(values.size() + count);
        for (std::uint64_t i = 0; i < count; ++i)
            values.push_back(fromDouble(numbers[i]));
    }
    static void writeSingle(const T& value, API::LibraryParameter& record) { record.value = toDouble(value); }
    // Every number form takes one double per cell in a host grid, booleans and int16 included,
    // which is what writeGrid writes.
    static std::uint64_t gridBytes(const std::vector<T>& values) { return values.size() * sizeof(double); }
    // The handle must hold at least gridBytes(values) bytes; pack allocates exactly that many.
    static void writeGrid(const std::vector<T>& values, GSHandle handle)
    {
        auto* numbers = reinterpret_cast<double*>(*handle);
        for (std::size_t i = 0; i < values.size(); ++i)
            numbers[i] = toDouble(values[i]);
    }
    static void writeValue(const T& value, API::ParameterValue& record) { record.value = toDouble(value); }
};

// The text form.
template <>
struct Cells<String> {
    static String toText(const String& value) { return value; }
    static String fromText(const String& text) { return text; }
    static String fromSetting(const Setting& setting)
    {
        String text;
        setting.getText(text);
        return text;
    }
    static std::unique_ptr<Setting> toSetting(const String& value) { return std::make_unique<StringSetting>(value); }
    static void readSingle(const API::LibraryParameter& record, std::vector<String>& values)
    {
        values.push_back(String::ofField(record.text));
    }
    // Splits the units at each NUL, taking up to count texts; units after the last NUL are
    // ignored. For "ab\0c\0" with count 3 only two texts end in a NUL, so all three cells come out
    // empty.
    static void readGrid(GSHandle handle, std::uint64_t count, std::vector<String>& values)
    {
        const auto units = static_cast<std::uint64_t>(getHandleSize(handle)) / sizeof(GS::uchar_t);
        const auto* text = reinterpret_cast<const GS::uchar_t*>(*handle);
        std::vector<String> read;
        read.reserve(count);
        std::uint64_t start = 0;
        for (std::uint64_t i = 0; i < units && read.size() < count; ++i) {
            if (text[i] == 0) {
                read.emplace_back(text + start, static_cast<std::int32_t>(i - start));
                start = i + 1;
            }
        }
        // A handle short of texts gives empty texts throughout.
        if (read.size() < count)
            read.assign(count, String());
        values.insert(values.end(), read.begin(), read.end());
    }
    static void writeSingle(const String& value, API::LibraryParameter& record) { value.copyToUTF16(record.text, 256); }
    // Counts each text's units plus its NUL, so the texts "ab" and "" need (2+1)+(0+1) = 4 units.
    static std::uint64_t gridBytes(const std::vector<String>& values)
    {
        std::uint64_t units = 0;
        for (const String& value : values)
            units += value.toUniString().GetLength() + 1;
        return units * sizeof(GS::uchar_t);
    }
    // Writes the same NUL-terminated layout that readGrid splits, so a packed grid unpacks to the
    // same texts.
    static void writeGrid(const std::vector<String>& values, GSHandle handle)
    {
        auto* units = reinterpret_cast<GS::uchar_t*>(*handle);
        for (const String& value : values) {
            const GS::UniString text = value.toUniString();
            for (GS::USize i = 0; i < text.GetLength(); ++i)
                *units++ = text[i];
            *units++ = 0;
        }
    }
    // The size limit is the buffer's byte size, and the record keeps only a pointer to the shared
    // buffer, so the text must be read before another text value record is written.
    static void writeValue(const String& value, API::ParameterValue& record)
    {
        value.copyToUTF16(sharedValueText, static_cast<std::int32_t>(sizeof sharedValueText));
        record.text = sharedValueText;
    }
};

}  // namespace

namespace {

// Whether the record's handle holds its grid's cells of cell bytes each.
bool gridFits(const API::LibraryParameter& record, std::uint64_t cell)
{
    // A record without a grid handle has nothing to read and counts as fitting.
    const GSHandle grid = API::gridOf(record);
    if (grid == nullptr)
        return true;
    // Compares the cell count with bytes / cell rather than count * cell, so huge dimensions
    // cannot overflow. For example, 2 by 3 number cells need a handle of at least 48 bytes.
    const auto bytes = static_cast<std::uint64_t>(getHandleSize(grid));
    return gridCount(record) <= bytes / cell;
}

// The least bytes a cell of the form takes: a text its NUL unit, a number a double.
template <class T>
constexpr std::uint64_t leastCellBytes()
{
    // A text cell takes at least its NUL unit, which sets the fewest bytes that each text in a
    // grid can occupy.
    return std::is_same_v<T, String> ? sizeof(GS::uchar_t) : sizeof(double);
}

}  // namespace

// Picks the cell size from the record's type code rather than from any form, so a text record is
// checked with one unit per cell and every other code with one double per cell.
bool isGridReadable(const API::LibraryParameter& record)
{
    return gridFits(record, record.typeId == API::ParTextType ? leastCellBytes<String>() : leastCellBytes<double>());
}

template <class T>
String ParameterForm<T>::getText(std::uint64_t row, std::uint64_t column) const
{
    // Uses findValueIndex, so reading text never grows an array and throws for a cell outside the
    // grid.
    return Cells<T>::toText(values[findValueIndex(row, column)]);
}

template <class T>
std::unique_ptr<Setting> ParameterForm<T>::makeSetting(std::uint64_t row, std::uint64_t column)
{
    // hasValueAt may append default rows to an array first; a cell that still does not exist gives
    // a setting of T{}, which is 0, false or the empty text.
    if (!hasValueAt(row, column))
        return makeValueSetting(T{});
    return makeValueSetting(values[column + row * getColumnCount()]);
}

template <class T>
std::unique_ptr<Setting> ParameterForm<T>::makeValueSetting(const T& value) const
{
    return Cells<T>::toSetting(value);
}

template <class T>
std::uint64_t ParameterForm<T>::getRowCount() const
{
    // A single value has a column count of 1, so its row count is the number of values, and it is
    // 0 while the values are empty.
    return values.size() / getColumnCount();
}

template <class T>
void ParameterForm<T>::setArray(bool on)
{
    if (on == isArray())
        return;
    if (on) {
        // Growing from 1 to 2 columns goes through addColumns, so each row keeps its value in
        // column 0 and gets a default in column 1.
        setColumnCount(2);
        return;
    }
    // Only ever shrinks: erase, not resize, whose growing path GCC 12 -O3
    // warns about.
    if (values.size() > 1)
        values.erase(values.begin() + 1, values.end());
    columns = 0;
}

template <class T>
bool ParameterForm<T>::addRows(std::uint64_t count)
{
    if (!isArray())
        return false;
    // Appends count full rows of defaults; for example, 2 rows added to a 3-column array append 6
    // values.
    values.resize(values.size() + count * getColumnCount());
    return true;
}

template <class T>
void ParameterForm<T>::addColumns(std::uint64_t count)
{
    // Rebuilds the grid row by row, with new cells left at T{}: one row [x] in a single value
    // widened by 1 becomes [x,0]. Because columns is set to the wider count, a single value turns
    // into an array here.
    const std::uint64_t old = getColumnCount();
    const std::uint64_t wider = old + count;
    const std::uint64_t rows = getRowCount();
    std::vector<T> grown(rows * wider);
    for (std::uint64_t r = 0; r < rows; ++r)
        for (std::uint64_t c = 0; c < old; ++c)
            grown[c + r * wider] = values[c + r * old];
    values = std::move(grown);
    columns = wider;
}

template <class T>
bool ParameterForm<T>::setRowCount(std::uint64_t count)
{
    // A count of 0 is treated as 1. Growing goes through addRows, which refuses a single value,
    // and shrinking drops trailing rows.
    const std::uint64_t target = std::max<std::uint64_t>(count, 1);
    const std::uint64_t rows = getRowCount();
    if (target == rows)
        return true;
    if (target > rows)
        return addRows(target - rows);
    if (!isArray())
        return false;
    values.resize(target * getColumnCount());
    return true;
}

template <class T>
bool ParameterForm<T>::setColumnCount(std::uint64_t count)
{
    const std::uint64_t old = getColumnCount();
    if (count == old)
        return true;
    // Widening always succeeds, even on a single value, which it turns into an array.
    if (count > old) {
        addColumns(count - old);
        return true;
    }
    if (!isArray())
        return false;
    // At least one column of values is kept even for a count of 0, while columns takes the
    // requested count, so count 0 leaves column 0 as a single value's list of rows.
    const std::uint64_t kept = std::max<std::uint64_t>(count, 1);
    const std::uint64_t rows = std::max<std::uint64_t>(getRowCount(), values.empty() ? 0 : 1);
    std::vector<T> narrower;
    narrower.reserve(rows * kept);
    for (std::uint64_t r = 0; r < rows; ++r)
        for (std::uint64_t c = 0; c < kept; ++c)
            narrower.push_back(values[c + r * old]);
    values = std::move(narrower);
    columns = count;
    return true;
}

// This overload goes through getValueIndex and may grow an array; the const overload below uses
// findValueIndex and never does.
template <class T>
T ParameterForm<T>::getValue(std::uint64_t row, std::uint64_t column)
{
    return values[getValueIndex(row, column)];
}

template <class T>
T ParameterForm<T>::getValue(std::uint64_t row, std::uint64_t column) const
{
    return values[findValueIndex(row, column)];
}

// Unlike setValue, it moves the value in without any finiteness check.
template <class T>
void ParameterForm<T>::storeValue(T value, std::uint64_t row, std::uint64_t column)
{
    values[getValueIndex(row, column)] = std::move(value);
}

template <class T>
void ParameterForm<T>::setValue(const T& value, std::uint64_t row, std::uint64_t column)
{
    // A NaN or infinite real is dropped before the index is looked up, so such a cell neither
    // grows the grid nor throws, and it keeps its old value.
    if constexpr (std::is_same_v<T, double>) {
        if (!std::isfinite(value))
            return;
    }
    values[getValueIndex(row, column)] = value;
}

template <class T>
void ParameterForm<T>::setText(const String& text, std::uint64_t row, std::uint64_t column)
{
    setValue(Cells<T>::fromText(text), row, column);
}

template <class T>
void ParameterForm<T>::setFromSetting(const Setting& setting, std::uint64_t row, std::uint64_t column)
{
    // The none value and cells beyond the host's dimensions are never grown to.
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (row >= limit || column >= limit)
        throwOutOfRange();
    // Columns are grown before rows, so setting (0, 1) on a single value first makes a 1 by 2
    // array. A row past a single value is not grown; setValue's getValueIndex then throws for it.
    if (column >= getColumnCount())
        setColumnCount(column + 1);
    if (row >= getRowCount())
        setRowCount(row + 1);
    setValue(Cells<T>::fromSetting(setting), row, column);
}

template <class T>
bool ParameterForm<T>::assign(const Parameter& other, bool allowRowChange, bool allowColumnChange)
{
    const auto* form = dynamic_cast<const ParameterForm<T>*>(&other);
    // Both the form class and the type code must match, since two parameter classes may share a
    // value type.
    if (form == nullptr || other.getType() != getType())
        return false;
    if (form == this)
        return true;
    if (!allowRowChange && other.getRowCount() != getRowCount())
        return false;
    if (!allowColumnChange && other.getColumnCount() != getColumnCount())
        return false;
    // A single value that cannot take other's shape stays as it was.
    const std::vector<T> keptValues = values;
    const std::uint64_t keptColumns = columns;
    if (!setColumnCount(other.getColumnCount()) || !setRowCount(other.getRowCount())) {
        values = keptValues;
        columns = keptColumns;
        return false;
    }
    // Only the shape and values are taken; name, description, flags and index stay as they were.
    values = form->values;
    return true;
}

template <class T>
void ParameterForm<T>::clear()
{
    // Every cell becomes T{} and the shape stays unchanged.
    std::fill(values.begin(), values.end(), T{});
}

template <class T>
void ParameterForm<T>::applyChanges(const Parameter& newDefault, const Parameter& oldDefault)
{
    if (newDefault.getType() != getType())
        return;
    // When the old default is of another type code, no cell can be compared, so the new default is
    // taken whole.
    if (newDefault.getType() != oldDefault.getType()) {
        assign(newDefault, true, true);
        return;
    }
    // A single value that became an array (or back): the cells cannot be
    // matched, and a single value cannot grow rows, so the new default is
    // taken whole.
    if (newDefault.isArray() != isArray()) {
        if (const auto* form = dynamic_cast<const ParameterForm<T>*>(&newDefault)) {
            values = form->values;
            columns = form->columns;
        }
        return;
    }
    // Only cells inside both defaults' grids are read, which never grows them.
    auto& fresh = const_cast<Parameter&>(newDefault);
    auto& old = const_cast<Parameter&>(oldDefault);
    const std::uint64_t oldRows = old.getRowCount();
    const std::uint64_t oldColumns = old.getColumnCount();
    for (std::uint64_t c = 0; c < fresh.getColumnCount(); ++c) {
        // A column or row is added here only when it is beyond both the old default's grid and
        // this grid, so the cell setFromSetting writes exists.
        if (c >= oldColumns && c >= getColumnCount())
            addColumns(1);
        for (std::uint64_t r = 0; r < fresh.getRowCount(); ++r) {
            if (r >= oldRows && r >= getRowCount())
                addRows(1);
            const std::unique_ptr<Setting> taken = fresh.makeSetting(r, c);
            if (taken == nullptr)
                continue;
            // A cell whose default did not change keeps the current value. With an old default of
            // 5, a new one of 7 and a current value of 9, the cell becomes 7; with 5 and 5 it
            // stays 9. Cells outside the old default's grid always take the new default.
            if (r < oldRows && c < oldColumns) {
                const std::unique_ptr<Setting> was = old.makeSetting(r, c);
                if (was != nullptr && was->isEqual(*taken))
                    continue;
            }
            setFromSetting(*taken, r, c);
        }
    }
}

template <class T>
bool ParameterForm<T>::equals(const Parameter& other) const
{
    const auto* form = dynamic_cast<const ParameterForm<T>*>(&other);
    // Compares the vectors, so reals must match exactly, and a NaN cell makes a form unequal even
    // to its own copy.
    return form != nullptr && other.getType() == getType() && other.getColumnCount() == getColumnCount() &&
           other.getRowCount() == getRowCount() && form->values == values;
}

template <class T>
std::int32_t ParameterForm<T>::getCommandKind() const
{
    // The int16, int32 and boolean forms all answer the integer kind.
    if constexpr (std::is_same_v<T, String>)
        return API::CommandParameter::Text;
    else if constexpr (std::is_same_v<T, double>)
        return API::CommandParameter::Real;
    else
        return API::CommandParameter::Long;
}

template <class T>
bool ParameterForm<T>::writeCommandValue(API::CommandParameter& record) const
{
    if constexpr (std::is_same_v<T, String>) {
        // The text form ignores the record's kind. It copies the first text's bytes plus one for
        // the terminator into a new pointer, so an empty form still sends an empty text.
        const String text = values.empty() ? String() : values.front();
        const std::int32_t bytes = text.getByteCount();
        GSPtr pointer = allocatePtr(bytes + 1);
        copyMemory(pointer, text.cStr(), bytes + 1);
        record.text = pointer;
        return true;
    } else {
        // Number forms write into the field named by the record's kind, which the caller set
        // beforehand; a boolean is sent as 1 or 0.
        const double value = values.empty() ? 0.0 : Cells<T>::toDouble(values.front());
        if (record.kind == API::CommandParameter::Long)
            record.longValue = truncateToInt32(value);
        else if (record.kind == API::CommandParameter::Real)
            record.realValue = value;
        else
            return false;
        return true;
    }
}

template <class T>
bool ParameterForm<T>::readCommandValue(const API::CommandParameter& record)
{
    if constexpr (std::is_same_v<T, String>) {
        // Appends to the values rather than replacing them, and a null text reads as the empty
        // text; the text form accepts any kind.
        values.emplace_back(record.text == nullptr ? String() : String(record.text));
        return true;
    } else {
        if (record.kind == API::CommandParameter::Long)
            values.push_back(Cells<T>::fromInt(record.longValue));
        else if (record.kind == API::CommandParameter::Real)
            values.push_back(Cells<T>::fromDouble(record.realValue));
        else
            return false;
        return true;
    }
}

template <class T>
bool ParameterForm<T>::writeHostValue(API::ParameterValue& record)
{
    // Row and column are read as unsigned 32-bit values, so a row of -1 becomes 4294967295, which
    // getValueIndex refuses with out_of_range.
    const auto row = static_cast<std::uint64_t>(static_cast<std::uint32_t>(record.row));
    const auto column = static_cast<std::uint64_t>(static_cast<std::uint32_t>(record.column));
    Cells<T>::writeValue(values[getValueIndex(row, column)], record);
    return true;
}

template <class T>
bool ParameterForm<T>::pack(API::LibraryParameter& record) const
{
    // A single value writes only the first cell; when the values are empty it leaves the
    // zero-filled record as it was.
    if (record.arrayFlag == 0) {
        if (!values.empty())
            Cells<T>::writeSingle(values.front(), record);
        return true;
    }
    if (record.arrayFlag != API::ParArray)
        return false;
    const std::uint64_t bytes = Cells<T>::gridBytes(values);
    const String failed = String(typeid(*this).name()) + String("::pack");
    // allocateHandle takes a signed 32-bit size, so larger grids are refused with the same
    // bad_alloc as a failed allocation.
    if (bytes > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw TracedException(String("bad_alloc"), failed);
    GSHandle handle = allocateHandle(static_cast<std::int32_t>(bytes));
    if (handle == nullptr)
        throw TracedException(String("bad_alloc"), failed);
    Cells<T>::writeGrid(values, handle);
    record.array = handle;
    return true;
}

template <class T>
bool ParameterForm<T>::unpack(const API::LibraryParameter& record)
{
    // Reading appends to the values, so the form is expected to be empty before it unpacks a
    // record.
    if (record.arrayFlag == 0) {
        Cells<T>::readSingle(record, values);
        return true;
    }
    const GSHandle grid = API::gridOf(record);
    // Without a grid handle nothing is read, and the answer is still true.
    if (grid == nullptr)
        return true;
    // Dimensions that promise more than the handle holds are refused before
    // anything is allocated. The form reads its own cells, whatever type the
    // record names: a number form on a text grid reads doubles.
    if (!gridFits(record, leastCellBytes<T>()))
        return false;
    Cells<T>::readGrid(grid, gridCount(record), values);
    return true;
}

// The member definitions exist only in this file, so only these five value types can be used as
// forms.
template class ParameterForm<std::int16_t>;
template class ParameterForm<std::int32_t>;
template class ParameterForm<double>;
template class ParameterForm<bool>;
template class ParameterForm<String>;

}  // namespace orvanta
