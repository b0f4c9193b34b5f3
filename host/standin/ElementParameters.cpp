/*
 * Converts element parameter lists between JSON, packed LibraryParameter records and the parts of
 * a memo. A list is kept as one "params" part holding the records back to back, plus one
 * "params[i].array" part for each grid record at position i. JSON is first built into records and
 * grids by memoOf, and putInto then replaces every parameter part of the memo with them.
 * parametersToJson goes the other way and returns a list only when reading it back gives exactly
 * the stored parts. Host StoredParameter vectors go through parameterHandle, and their grid
 * handles are copied out, so the result compares with sameAs like any other.
 */
#include "standin/ElementParameters.h"

#include "standin/HostProject.h"
#include "standin/RecordJson.h"
#include "host/gsroot/MemoryManager.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace API {

namespace {

using nlohmann::json;

// Index = type code.
constexpr const char* TypeNames[] = {nullptr,  "integer",   "length",    "angle",  "real",    "switch",
                                     "colour", "intensity", "lineStyle", "finish", "fill",    "pen",
                                     "text",   "boolean",   "separator", "title",  "material"};

// All records sit in this one part. Each grid sits in its own part, named by the record's
// position.
constexpr const char* RecordsPart = "params";

std::string gridPart(std::size_t index)
{
    // The index is the record's zero-based position in the list, not its index field. For example,
    // position 2 gives "params[2].array", which isParameterPart recognises.
    return "params[" + std::to_string(index) + "].array";
}

// A text of UTF-16 units up to the first zero unit.
std::string utf8Of(const GS::uchar_t* units, std::size_t count)
{
    // Stops at count even when there is no zero unit, so a fixed field filled to the end is read
    // whole.
    std::size_t length = 0;
    while (length < count && units[length] != 0)
        ++length;
    std::string text = GS::UniString(units, static_cast<GS::USize>(length)).ToCStr();
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

std::vector<GS::uchar_t> utf16Of(const std::string& text)
{
    // The vector holds GetLength units and no terminating zero unit. Callers append their own
    // separator when they need one.
    const GS::UniString unicode(text.c_str());
    return std::vector<GS::uchar_t>(unicode.ToUStr(), unicode.ToUStr() + unicode.GetLength());
}

using MemoParameters = ParameterRecords;

std::uint32_t typeFromJson(const json& value, const std::string& place)
{
    // A type may be given by name or by integer code. Both forms must fall between ParIntegerType
    // and ParMaterialType.
    if (value.is_string())
        for (std::uint32_t type = ParIntegerType; type <= ParMaterialType; ++type)
            if (value.get_ref<const std::string&>() == TypeNames[type])
                return type;
    if (value.is_number_integer()) {
        const auto type = valueFromJson<std::uint32_t>(value, place);
        if (type >= ParIntegerType && type <= ParMaterialType)
            return type;
    }
    // Every path that has not returned a type ends here.
    refuseJson(place, "unknown parameter type " + jsonExcerpt(value));
}

double numberFromJson(const json& value, const std::string& place)
{
    // Booleans become 1.0 or 0.0, so boolean-like parameters may be written as true or false.
    // numberToJson turns them back only for ParBooleanType.
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    return valueFromJson<double>(value, place);
}

// One record (and its grid) of one parameter of the list.
void parameterFromJson(const json& in, std::size_t position, const std::string& path, MemoParameters& into)
{
    if (!in.is_object())
        refuseJson(path, "expected an object");
    LibraryParameter record;
    if (!in.contains("type"))
        refuseJson(path, "a parameter needs a \"name\" and a \"type\"");
    record.typeId = typeFromJson(in.at("type"), path + ".type");
    // A missing name leaves the name field empty.
    const std::string name = in.contains("name") ? valueFromJson<std::string>(in.at("name"), path + ".name") : "";
    // A name may fill the field exactly, with no terminator. Readers use strnlen bounded by sizeof
    // record.name for that reason.
    if (name.size() > sizeof record.name)
        refuseJson(path + ".name", "longer than " + std::to_string(sizeof record.name) + " bytes");
    std::memcpy(record.name, name.data(), name.size());
    // The default is position + 1, so the first parameter gets 1. recordToJson leaves out an index
    // equal to this default, so the round trip keeps it.
    record.index = in.contains("index") ? valueFromJson<std::int16_t>(in.at("index"), path + ".index")
                                        : static_cast<std::int16_t>(position + 1);
    if (in.contains("flags"))
        record.flags = valueFromJson<std::int16_t>(in.at("flags"), path + ".flags");
    if (in.contains("description") &&
        !putTextField(record.description, valueFromJson<std::string>(in.at("description"), path + ".description")))
        refuseJson(path + ".description",
                   "longer than " + std::to_string(std::size(record.description) - 1) + " characters");
    const bool text = record.typeId == ParTextType;
    const std::string place = path + ".value";
    const json empty;
    const json& value = in.contains("value") ? in.at("value") : empty;
    // dimensions are read only for non-array values. A grid takes its row and column counts from
    // its rows instead.
    if (!value.is_array() && in.contains("dimensions")) {
        // A single value whose owner gave it grid sizes all the same.
        const json& dimensions = in.at("dimensions");
        if (!dimensions.is_array() || dimensions.size() != 2)
            refuseJson(path + ".dimensions", "expected [rows, columns]");
        record.dim1 = valueFromJson<std::int32_t>(dimensions[0], path + ".dimensions[0]");
        record.dim2 = valueFromJson<std::int32_t>(dimensions[1], path + ".dimensions[1]");
    }
    if (value.is_array()) {
        // A grid: rows of equal length.
        record.arrayFlag = ParArray;
        std::string grid;
        // Cells are packed row by row. Text cells are UTF-16 units, each followed by one zero
        // unit; numbers are raw doubles. For example, [["a","bc"]] packs the units a,0,b,c,0 and
        // sets dim1 = 1 and dim2 = 2.
        for (std::size_t row = 0; row < value.size(); ++row) {
            const json& cells = value[row];
            const std::string rowPlace = place + "[" + std::to_string(row) + "]";
            // Every row must be a non-empty array as long as the first row.
            if (!cells.is_array() || cells.empty() || cells.size() != value[0].size())
                refuseJson(rowPlace,
                           "expected a row of " + (row == 0 ? std::string("values") : std::to_string(value[0].size())));
            for (std::size_t column = 0; column < cells.size(); ++column) {
                const std::string cellPlace = rowPlace + "[" + std::to_string(column) + "]";
                if (text) {
                    const std::vector<GS::uchar_t> units =
                        utf16Of(valueFromJson<std::string>(cells[column], cellPlace));
                    grid.append(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(GS::uchar_t));
                    grid.append(sizeof(GS::uchar_t), '\0');
                } else {
                    const double number = numberFromJson(cells[column], cellPlace);
                    grid.append(reinterpret_cast<const char*>(&number), sizeof number);
                }
            }
        }
        // An empty outer array skips the loop, so it is refused here, before value[0] is read
        // below.
        if (value.empty())
            refuseJson(place, "expected rows of values");
        record.dim1 = static_cast<std::int32_t>(value.size());
        record.dim2 = static_cast<std::int32_t>(value[0].size());
        if (!grid.empty())
            into.grids[position] = std::move(grid);
    } else if (text) {
        if (!value.is_null() && !putTextField(record.text, valueFromJson<std::string>(value, place)))
            refuseJson(place, "longer than " + std::to_string(std::size(record.text) - 1) + " characters");
    } else if (!value.is_null()) {
        record.value = numberFromJson(value, place);
    }
    // The record's raw bytes are appended, so the records part always has a length that is a
    // multiple of sizeof(LibraryParameter).
    into.records.append(reinterpret_cast<const char*>(&record), sizeof record);
}

MemoParameters memoOf(const json& list, const std::string& path)
{
    if (!list.is_array())
        refuseJson(path, "expected an array of parameters");
    MemoParameters made;
    made.records.reserve(list.size() * sizeof(LibraryParameter));
    for (std::size_t i = 0; i < list.size(); ++i)
        parameterFromJson(list[i], i, path + "[" + std::to_string(i) + "]", made);
    return made;
}

void eraseParameters(MemoParts& memo)
{
    std::erase_if(memo, [](const auto& entry) { return isParameterPart(entry.first); });
}

void putInto(MemoParameters made, MemoParts& memo)
{
    // Old parameter parts are removed first, so grids left from an earlier, longer list do not
    // survive. An empty list leaves no parameter parts at all.
    eraseParameters(memo);
    if (made.records.empty())
        return;
    memo[RecordsPart].set(made.records);
    for (const auto& [index, grid] : made.grids)
        memo[gridPart(index)].set(grid);
}

// Whether the memo's parameter parts are exactly made.
bool sameAs(const MemoParts& memo, const MemoParameters& made)
{
    std::size_t parts = 0;
    // The count stops at the first name after "params", in map order, that is not a parameter
    // part.
    for (auto found = memo.lower_bound(RecordsPart); found != memo.end() && isParameterPart(found->first); ++found)
        ++parts;
    // The expected count is one records part plus one per grid, or zero for an empty list. For
    // example, three records with one grid give 2.
    if (parts != (made.records.empty() ? 0 : 1 + made.grids.size()))
        return false;
    const auto records = memo.find(RecordsPart);
    if (made.records.empty())
        return records == memo.end();
    if (records == memo.end() || records->second != PackedBytes(made.records))
        return false;
    for (const auto& [index, grid] : made.grids) {
        const auto found = memo.find(gridPart(index));
        if (found == memo.end() || found->second != PackedBytes(grid))
            return false;
    }
    return true;
}

json numberToJson(std::uint32_t type, double number)
{
    // Only exactly 0 and 1 become JSON booleans. Any other value stays a number, so nothing is
    // lost.
    if (type == ParBooleanType && (number == 0.0 || number == 1.0))
        return number == 1.0;
    return number;
}

// One record as JSON; none when it holds what the form cannot say.
std::optional<json> recordToJson(const LibraryParameter& record, std::size_t position, const std::string* grid)
{
    const char* type = parameterTypeName(record.typeId);
    // Unknown types, and arrayFlag values other than 0 and ParArray, have no JSON form.
    if (type == nullptr || (record.arrayFlag != 0 && record.arrayFlag != ParArray))
        return std::nullopt;
    json out = json::object();
    out["name"] = std::string(record.name, strnlen(record.name, sizeof record.name));
    out["type"] = type;
    if (record.index != static_cast<std::int16_t>(position + 1))
        out["index"] = record.index;
    const std::string description = utf8Of(record.description, std::size(record.description));
    if (!description.empty())
        out["description"] = description;
    if (record.flags != 0)
        out["flags"] = record.flags;
    const bool text = record.typeId == ParTextType;
    // Mirrors parameterFromJson, which reads dimensions only for non-array values. Zero sizes are
    // left out.
    if (record.arrayFlag != ParArray && (record.dim1 != 0 || record.dim2 != 0))
        out["dimensions"] = json::array({record.dim1, record.dim2});
    if (record.arrayFlag == ParArray) {
        if (record.dim1 < 1 || record.dim2 < 1 || grid == nullptr)
            return std::nullopt;
        const auto rows = static_cast<std::size_t>(record.dim1);
        const auto columns = static_cast<std::size_t>(record.dim2);
        json value = json::array();
        if (text) {
            std::vector<std::string> cells;
            // The grid is split at zero units, and any units after the last zero are dropped. For
            // example, a 2×1 grid of a,0,b,0 gives two cells, as the check below requires.
            std::vector<GS::uchar_t> units(grid->size() / sizeof(GS::uchar_t));
            std::memcpy(units.data(), grid->data(), units.size() * sizeof(GS::uchar_t));
            std::size_t start = 0;
            for (std::size_t unit = 0; unit < units.size(); ++unit)
                if (units[unit] == 0) {
                    cells.push_back(utf8Of(units.data() + start, unit - start));
                    start = unit + 1;
                }
            if (cells.size() != rows * columns)
                return std::nullopt;
            for (std::size_t row = 0; row < rows; ++row)
                value.push_back(
                    json(std::vector<std::string>(cells.begin() + static_cast<std::ptrdiff_t>(row * columns),
                                                  cells.begin() + static_cast<std::ptrdiff_t>((row + 1) * columns))));
        } else {
            // The byte count must match rows × columns doubles exactly.
            if (grid->size() != rows * columns * sizeof(double))
                return std::nullopt;
            for (std::size_t row = 0; row < rows; ++row) {
                json cells = json::array();
                for (std::size_t column = 0; column < columns; ++column) {
                    double number = 0.0;
                    std::memcpy(&number, grid->data() + (row * columns + column) * sizeof number, sizeof number);
                    // NaN and infinity have no JSON number form.
                    if (!std::isfinite(number))
                        return std::nullopt;
                    cells.push_back(numberToJson(record.typeId, number));
                }
                value.push_back(std::move(cells));
            }
        }
        out["value"] = std::move(value);
    } else if (text) {
        out["value"] = utf8Of(record.text, std::size(record.text));
    } else if (!std::isfinite(record.value)) {
        return std::nullopt;
    } else if (record.value != 0.0 || (record.typeId != ParSeparatorType && record.typeId != ParTitleType)) {
        out["value"] = numberToJson(record.typeId, record.value);
    }
    return out;
}

// The records the host's own conversion makes of a part's parameters.
MemoParameters memoOf(const std::vector<StoredParameter>& parameters)
{
    MemoParameters made;
    // The host builds its own handle of records. Grid bytes are copied out of each record's array
    // handle before disposeParameterHandle runs.
    GSHandle handle = parameterHandle(parameters);
    const GSSize size = handle == nullptr ? 0 : BMGetHandleSize(handle);
    if (size > 0)
        made.records.assign(*handle, static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < made.records.size() / sizeof(LibraryParameter); ++i) {
        LibraryParameter record;
        char* place = made.records.data() + i * sizeof record;
        std::memcpy(static_cast<void*>(&record), place, sizeof record);
        if (record.arrayFlag != ParArray)
            continue;
        if (record.array != nullptr && BMGetHandleSize(record.array) > 0)
            made.grids[i] = std::string(*record.array, static_cast<std::size_t>(BMGetHandleSize(record.array)));
        // The handle pointer is cleared in the stored bytes, so the records compare by content
        // alone.
        record.array = nullptr;
        std::memcpy(place, static_cast<const void*>(&record), sizeof record);
    }
    disposeParameterHandle(&handle);
    return made;
}

}  // namespace

const char* parameterTypeName(std::uint32_t type)
{
    return type >= ParIntegerType && type <= ParMaterialType ? TypeNames[type] : nullptr;
}

bool isParameterPart(const std::string& name)
{
    return name == RecordsPart || (name.starts_with("params[") && name.ends_with("].array"));
}

std::optional<json> parametersToJson(const MemoParts& memo)
{
    const auto records = memo.find(RecordsPart);
    // A records part whose size is not a whole number of records gets no JSON form.
    if (records == memo.end() || records->second.size() % sizeof(LibraryParameter) != 0)
        return std::nullopt;
    const std::string bytes = records->second.bytes();
    json list = json::array();
    for (std::size_t i = 0; i < bytes.size() / sizeof(LibraryParameter); ++i) {
        LibraryParameter record;
        std::memcpy(static_cast<void*>(&record), bytes.data() + i * sizeof record, sizeof record);
        // Grids are looked up only for array records. A missing grid becomes empty bytes, which
        // recordToJson refuses for both text and number grids, since each grid has at least one
        // cell.
        const auto found = record.arrayFlag == ParArray ? memo.find(gridPart(i)) : memo.end();
        const std::string grid = found != memo.end() ? found->second.bytes() : std::string();
        std::optional<json> item = recordToJson(record, i, &grid);
        if (!item.has_value())
            return std::nullopt;
        list.push_back(std::move(*item));
    }
    // Only a form that reads back to the very same records is written.
    try {
        // Reading the list back also catches parts the list cannot express, such as stray grid
        // parts, because sameAs counts every parameter part.
        if (!sameAs(memo, memoOf(list, "parameters")))
            return std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return list;
}

std::optional<double> numberParameter(const MemoParts& memo, const std::string& name)
{
    const auto records = memo.find(RecordsPart);
    if (records == memo.end())
        return std::nullopt;
    const std::string bytes = records->second.bytes();
    // A trailing partial record is ignored.
    for (std::size_t at = 0; at + sizeof(LibraryParameter) <= bytes.size(); at += sizeof(LibraryParameter)) {
        LibraryParameter record;
        std::memcpy(static_cast<void*>(&record), bytes.data() + at, sizeof record);
        // The first record with the name decides. Grids and text give no number, even when a later
        // record has the same name.
        if (name != std::string(record.name, strnlen(record.name, sizeof record.name)))
            continue;
        if (record.arrayFlag != 0 || record.typeId == ParTextType)
            return std::nullopt;
        return record.value;
    }
    return std::nullopt;
}

void parametersFromJson(const json& list, const std::string& path, MemoParts& memo)
{
    // The records are built in full before putInto runs. If building fails partway, the memo keeps
    // its old parameter parts.
    putInto(memoOf(list, path), memo);
}

void putParameters(const std::vector<StoredParameter>& parameters, MemoParts& memo)
{
    putInto(memoOf(parameters), memo);
}

ParameterRecords parameterRecords(const std::vector<StoredParameter>& parameters)
{
    // Lets a caller convert once and compare many memos with holdsParameters, without a new host
    // conversion each time.
    return memoOf(parameters);
}

bool holdsParameters(const MemoParts& memo, const ParameterRecords& records)
{
    return sameAs(memo, records);
}

bool holdsParameters(const MemoParts& memo, const std::vector<StoredParameter>& parameters)
{
    // Runs a fresh host conversion on every call.
    return sameAs(memo, memoOf(parameters));
}

}  // namespace API
