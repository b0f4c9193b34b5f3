/*
 * Holds the library parts, library folders and host id table of the open project, answers the
 * host's library requests from them, and reads and writes them as the project file's "library"
 * section. Parts sit in a vector whose position plus one is the part index the requests use, so
 * removing a part shifts the indices of those after it. A lazily grown map from each unique id's
 * main part to its first part serves the parent walk, and code that replaces or removes parts
 * calls forgetMainIndex. Parameters are kept as StoredParameter values and converted to host
 * records, to the JSON text of the "PARD" section, or back, by the free functions here.
 */
#include "standin/LibraryStore.h"

#include "standin/HostProject.h"
#include "host/api/HostRequests.h"
#include "standin/api/RequestParameters.h"
#include "host/gsroot/Guid.h"
#include "host/gsroot/UniString.h"
#include "host/gx/Image.h"
#include "host/io/FileSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace API {

namespace {

using nlohmann::json;

// The door, label, lamp, property, window and zone stamp every library holds.
const std::pair<const char*, std::int32_t> standardParts[6] = {
    {"{11E85B84-8DD1-491B-A2FE-337454A91545}-{9CD857B9-18A7-4F56-80E4-3E80CF98C51C}", LibDoorKind},
    {"{BDB8C3EE-4019-46C8-91D0-7A8DE0A5EC6D}-{1A63DAB2-6C58-40F5-A8CF-66C24221E66B}", LibLabelKind},
    {"{51A838E5-0F40-4F6D-A658-CF2845581749}-{0FEEC221-485B-4E33-AB14-BEF539A03456}", LibLampKind},
    {"{8F157ABA-E5C9-48B6-9DCE-68F0F02A808E}-{09EA47C2-E2A1-4805-94C8-B19BB097C5D7}", LibPropertyKind},
    {"{4ABD0A6E-634B-4931-B3AA-9BEE01F35CDF}-{71F409AA-4D0A-4152-BF03-8E77782C8DD6}", LibWindowKind},
    {"{A73622DE-E40A-4E63-ADB7-52D13422BD06}-{8BAE3C2B-6B64-4F5B-8144-851BE94F4F39}", LibZoneStampKind},
};
// Paired by position with standardParts: the name at each position is the document name of the
// part at that position.
const char* const standardNames[6] = {"General Door",     "General Label",  "General Lamp",
                                      "General Property", "General Window", "General Zone Stamp"};

// Where "}-{" joins main and revision in "{main}-{revision}"; npos for any other text.
std::size_t jointOf(std::string_view id)
{
    // Six characters is the shortest text that can hold "{", "}-{" and "}"; anything not starting
    // with "{" and ending with "}" has no joint.
    if (id.size() < 6 || id.front() != '{' || id.back() != '}')
        return std::string_view::npos;
    // Finds the first "}-{", so for "{A}-{1}" the joint is at 2.
    return id.find("}-{");
}

// "{main}-{revision}": answers false for any other text.
bool splitId(const std::string& id, std::string* main, std::string* revision)
{
    // For "{A}-{1}", main is "{A}" (the closing brace stays with the main part) and revision is
    // "{1}", from two past the joint.
    const std::size_t joint = jointOf(id);
    if (joint == std::string_view::npos)
        return false;
    *main = id.substr(0, joint + 1);
    *revision = id.substr(joint + 2);
    return true;
}

// The main part of "{main}-{revision}", a view into id; any other text whole.
std::string_view mainView(std::string_view id)
{
    // Answers a view into id, so the caller's string must outlive the result.
    const std::size_t joint = jointOf(id);
    return joint == std::string_view::npos ? id : id.substr(0, joint + 1);
}

// Reads up to the first zero unit or the whole array when none is found, so a field filled to the
// end without a terminator is still read.
template <std::size_t N>
std::string fieldText(const GS::uchar_t (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != 0)
        ++length;
    // Trailing NULs from the conversion are dropped so texts compare equal to those read from
    // JSON.
    std::string text = GS::UniString(field, static_cast<GS::USize>(length)).ToCStr();
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

template <std::size_t N>
std::string fieldText(const char (&field)[N])
{
    // strnlen stops at N, so an unterminated field is not read past its end.
    return std::string(field, strnlen(field, N));
}

// Cut to the field, as the host's records are.
template <std::size_t N>
void setField(GS::uchar_t (&field)[N], const std::string& text)
{
    // Delegates to putTextField.
    putTextField(field, text);
}

template <std::size_t N>
void setField(char (&field)[N], const std::string& text)
{
    // Zeroing first and copying at most N - 1 bytes keeps a terminator: a 40-byte text in a
    // 32-byte field keeps its first 31 bytes.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Two fresh Guids make main and revision, giving "{main}-{revision}" as splitId expects.
std::string newUniqueId()
{
    char main[64] = {};
    char revision[64] = {};
    GS::Guid first;
    first.Generate();
    GS::Guid second;
    second.Generate();
    first.ConvertToString(main);
    second.ConvertToString(revision);
    return std::string("{") + main + "}-{" + revision + "}";
}

// Writes the four bytes of a code from the highest down, so 'PARD' becomes the text "PARD";
// readCode is its inverse.
std::string codeText(std::uint32_t code)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>((code >> (8 * (3 - i))) & 0xFF);
    return text;
}

// An empty or sizeless handle answers an empty string.
std::string handleBytes(GSHandle handle)
{
    const GSSize size = BMGetHandleSize(handle);
    return size > 0 ? std::string(*handle, static_cast<std::size_t>(size)) : std::string();
}

GSHandle bytesHandle(const std::string& bytes)
{
    GSHandle handle = nullptr;
    BMPtrToHandle(bytes.data(), &handle, static_cast<GSSize>(bytes.size()));
    return handle;
}

// A picture section is the encoded image, or its MIME type, a NUL and the
// encoded image; the host answers it encoded in the MIME type asked for.
ErrorCode convertPicture(PictureConversion& conversion)
{
    // A MIME prefix is only taken as such when it starts with "image/" and its NUL lies within the
    // first 64 bytes; for "image/png", a NUL and the data, the NUL is at 9 and the image starts at
    // 10.
    const std::string content = handleBytes(conversion.source);
    std::string image = content;
    const std::size_t nul = content.find('\0');
    if (nul != std::string::npos && nul < 64 && content.compare(0, 6, "image/") == 0)
        image = content.substr(nul + 1);
    GSHandle data = bytesHandle(image);
    // The temporary handle is freed right after decoding, as the Image is built from it.
    GX::Image decoded(data, FTM::UnknownType);
    BMKillHandle(&data);
    const FTM::TypeID wanted = FTM::FileTypeManager::SearchForMime(conversion.mimeType);
    // An image that does not decode, or a MIME type the file type manager does not know, is
    // refused with ErrBadParameters, as is a failed encoding.
    if (decoded.IsEmpty() || wanted == FTM::UnknownType)
        return ErrBadParameters;
    return decoded.ToEncodedData(&conversion.result, wanted, decoded.GetColourDepth()) == 0 ? NoError
                                                                                            : ErrBadParameters;
}

// ---- JSON with named places ----

[[noreturn]] void refuse(const std::string& path, const std::string& problem)
{
    // The path names the place in the JSON, such as "library.parts[3].kind", ahead of the problem.
    throw std::runtime_error(path + ": " + problem);
}

// Unlike read, a missing key is refused here rather than given a fallback.
const json& member(const json& object, const char* key, const std::string& path)
{
    if (!object.is_object())
        refuse(path, "expected an object");
    if (!object.contains(key))
        refuse(path + "." + key, "missing");
    return object.at(key);
}

// An absent key answers fallback, but a present key of the wrong JSON type is refused rather than
// defaulted.
template <typename T>
T read(const json& object, const char* key, const std::string& path, T fallback)
{
    if (!object.is_object())
        refuse(path, "expected an object");
    if (!object.contains(key))
        return fallback;
    const json& value = object.at(key);
    const std::string place = path + "." + key;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            refuse(place, "expected a text");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            refuse(place, "expected true or false");
    } else if constexpr (std::is_floating_point_v<T>) {
        // Any JSON number is accepted for a floating field, whole numbers included.
        if (!value.is_number())
            refuse(place, "expected a number");
    } else {
        // Whole numbers are range-checked against T before get, which would otherwise wrap: 300
        // for a std::uint8_t field is refused with "expected a whole number from 0 to 255".
        if (!value.is_number_integer())
            refuse(place, "expected a whole number");
        // A number the field cannot hold is refused, not cut.
        const bool fits =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                : value.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                      value.get<std::int64_t>() <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
        if (!fits)
            refuse(place, "expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                              std::to_string(std::numeric_limits<T>::max()));
    }
    return value.get<T>();
}

// Each of the four bytes shifts in from the right, so "PARD" answers the same value as the literal
// 'PARD'.
std::uint32_t readCode(const std::string& text, const std::string& path)
{
    if (text.size() != 4)
        refuse(path, "\"" + text + "\" is not a four-character code");
    std::uint32_t code = 0;
    for (char c : text)
        code = (code << 8) | static_cast<unsigned char>(c);
    return code;
}

// The empty text is allowed and means no id; any other text must split as "{main}-{revision}".
void checkId(const std::string& id, const std::string& path)
{
    std::string main;
    std::string revision;
    if (!id.empty() && !splitId(id, &main, &revision))
        refuse(path, "\"" + id + "\" is not a unique id \"{Guid}-{Guid}\"");
}

// A text parameter writes from texts, any other from numbers; empty descriptions, zero flags and
// zero columns are left out, and parameterFromJson gives these the same defaults back.
json parameterToJson(const StoredParameter& parameter)
{
    json out = {{"name", parameter.name}, {"type", parameter.type}};
    if (!parameter.description.empty())
        out["description"] = parameter.description;
    if (parameter.flags != 0)
        out["flags"] = parameter.flags;
    const bool text = parameter.type == ParTextType;
    // With columns, all cells go out flat under "values", row after row; otherwise only the first
    // value goes out under "value".
    if (parameter.columns != 0) {
        out["columns"] = parameter.columns;
        out["values"] = text ? json(parameter.texts) : json(parameter.numbers);
    } else if (text && !parameter.texts.empty()) {
        out["value"] = parameter.texts.front();
    } else if (!text && !parameter.numbers.empty()) {
        out["value"] = parameter.numbers.front();
    }
    return out;
}

// Rebuilds a parameter written by parameterToJson, refusing what the host's record could not hold:
// a name of 1 to 31 bytes, a type from ParIntegerType to ParMaterialType, and a non-negative
// column count.
StoredParameter parameterFromJson(const json& in, const std::string& path)
{
    StoredParameter parameter;
    parameter.name = read<std::string>(in, "name", path, "");
    if (parameter.name.empty() || parameter.name.size() > 31)
        refuse(path + ".name", "expected a name of 1 to 31 bytes");
    // An absent type reads as a real parameter.
    parameter.type = read<std::uint32_t>(in, "type", path, ParRealType);
    if (parameter.type < ParIntegerType || parameter.type > ParMaterialType)
        refuse(path + ".type", "expected a parameter type from 1 to 16");
    parameter.description = read<std::string>(in, "description", path, "");
    parameter.flags = read<std::int16_t>(in, "flags", path, 0);
    parameter.columns = read<std::int32_t>(in, "columns", path, 0);
    if (parameter.columns < 0)
        refuse(path + ".columns", "expected 0 or more columns");
    const bool text = parameter.type == ParTextType;
    const bool valueless = parameter.type == ParSeparatorType || parameter.type == ParTitleType;
    if (parameter.columns != 0) {
        const json& values = member(in, "values", path);
        // The values must fill whole rows: with 3 columns, 6 values make 2 rows while 7, or none,
        // are refused.
        if (!values.is_array() || values.empty() || values.size() % static_cast<std::size_t>(parameter.columns) != 0)
            refuse(path + ".values", "expected whole rows of values");
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string place = path + ".values[" + std::to_string(i) + "]";
            // Each cell must match the parameter's kind: texts for a text parameter, numbers for
            // any other.
            if (text ? !values[i].is_string() : !values[i].is_number())
                refuse(place, text ? "expected a text" : "expected a number");
            if (text)
                parameter.texts.push_back(values[i].get<std::string>());
            else
                parameter.numbers.push_back(values[i].get<double>());
        }
    } else if (text) {
        // A text parameter without "value" gets one empty text.
        parameter.texts.push_back(read<std::string>(in, "value", path, ""));
    } else if (!valueless) {
        parameter.numbers.push_back(read<double>(in, "value", path, 0.0));
    }
    return parameter;
}

// Keys whose value equals partFromJson's default are left out, except "a" and "b", which are
// always written.
json partToJson(const StoredPart& part)
{
    json out = {{"kind", part.kind}, {"name", part.documentName}};
    if (!part.fileName.empty())
        out["file"] = part.fileName;
    if (!part.location.empty())
        out["location"] = part.location;
    if (part.missingDefinition)
        out["missingDefinition"] = true;
    if (part.flag3 != 0)
        out["flag3"] = part.flag3;
    if (part.flag4 != 0)
        out["flag4"] = part.flag4;
    // The owner code goes out as its four-character text.
    if (part.ownerId != 0)
        out["owner"] = codeText(part.ownerId);
    if (part.recordValue != 0)
        out["recordValue"] = part.recordValue;
    if (!part.uniqueId.empty())
        out["uniqueId"] = part.uniqueId;
    if (!part.parentId.empty())
        out["parentId"] = part.parentId;
    if (part.fixedSize)
        out["fixedSize"] = true;
    if (part.detailFlag2 != 0)
        out["detailFlag2"] = part.detailFlag2;
    out["a"] = part.a;
    out["b"] = part.b;
    if (!part.parameters.empty()) {
        json parameters = json::array();
        for (const StoredParameter& parameter : part.parameters)
            parameters.push_back(parameterToJson(parameter));
        out["parameters"] = parameters;
    }
    // A stored section is written as its text and a missing one as null, both keyed by the code's
    // text.
    if (!part.sections.empty() || !part.missingSections.empty()) {
        json sections = json::object();
        for (const auto& [code, content] : part.sections)
            sections[codeText(code)] = content;
        for (std::uint32_t code : part.missingSections)
            sections[codeText(code)] = nullptr;
        out["sections"] = sections;
    }
    return out;
}

// Each key falls back to its default when absent: kind to LibObjectKind, a and b to 1, flags to 0
// and texts to empty.
StoredPart partFromJson(const json& in, const std::string& path)
{
    StoredPart part;
    part.kind = read<std::int32_t>(in, "kind", path, LibObjectKind);
    part.documentName = read<std::string>(in, "name", path, "");
    part.fileName = read<std::string>(in, "file", path, "");
    part.location = read<std::string>(in, "location", path, "");
    part.missingDefinition = read<bool>(in, "missingDefinition", path, false);
    part.flag3 = read<std::uint8_t>(in, "flag3", path, 0);
    part.flag4 = read<std::uint8_t>(in, "flag4", path, 0);
    const std::string owner = read<std::string>(in, "owner", path, "");
    // An empty owner text stands for code 0; any other must be four characters.
    part.ownerId = owner.empty() ? 0 : readCode(owner, path + ".owner");
    part.recordValue = read<std::int32_t>(in, "recordValue", path, 0);
    part.uniqueId = read<std::string>(in, "uniqueId", path, "");
    checkId(part.uniqueId, path + ".uniqueId");
    part.parentId = read<std::string>(in, "parentId", path, "");
    checkId(part.parentId, path + ".parentId");
    part.fixedSize = read<bool>(in, "fixedSize", path, false);
    part.detailFlag2 = read<std::uint8_t>(in, "detailFlag2", path, 0);
    part.a = read<double>(in, "a", path, 1.0);
    part.b = read<double>(in, "b", path, 1.0);
    if (in.contains("parameters")) {
        const json& parameters = in.at("parameters");
        if (!parameters.is_array())
            refuse(path + ".parameters", "expected an array");
        for (std::size_t i = 0; i < parameters.size(); ++i)
            part.parameters.push_back(
                parameterFromJson(parameters[i], path + ".parameters[" + std::to_string(i) + "]"));
    }
    if (in.contains("sections")) {
        const json& sections = in.at("sections");
        if (!sections.is_object())
            refuse(path + ".sections", "expected an object");
        for (const auto& [key, content] : sections.items()) {
            const std::string place = path + ".sections." + key;
            const std::uint32_t code = readCode(key, place);
            // The "PARD" section comes only from "parameters", so it cannot also be given as a
            // section text.
            if (code == 'PARD')
                refuse(place, "the parameter section is made of \"parameters\"");
            if (content.is_null())
                part.missingSections.push_back(code);
            else if (content.is_string())
                part.sections[code] = content.get<std::string>();
            else
                refuse(place, "expected a text or null");
        }
    }
    return part;
}

}  // namespace

// ---- Parameters in host form ----

std::string parameterSectionText(const std::vector<StoredParameter>& parameters, double a, double b)
{
    // The "PARD" section text is a JSON object holding a, b and the parameters in parameterToJson
    // form.
    json out = {{"a", a}, {"b", b}, {"parameters", json::array()}};
    for (const StoredParameter& parameter : parameters)
        out["parameters"].push_back(parameterToJson(parameter));
    return out.dump();
}

// Answers false rather than throwing on text that does not parse or is not in the shape
// parameterSectionText writes. parameters is replaced only when all of it was read.
bool readParameterSection(const std::string& text, std::vector<StoredParameter>& parameters, double& a, double& b)
{
    try {
        const json in = json::parse(text);
        std::vector<StoredParameter> read;
        const json& list = member(in, "parameters", "PARD");
        if (!list.is_array())
            return false;
        for (const json& item : list)
            read.push_back(parameterFromJson(item, "PARD"));
        // at and get throw when a or b is absent or not a number; the catch below turns that into
        // false.
        a = in.at("a").get<double>();
        b = in.at("b").get<double>();
        parameters = std::move(read);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the host's parameter records out of a handle into parameters. A null handle, or one with
// no data, answers true with no parameters; a type out of range or a grid smaller than its
// dimensions answers false.
bool storedParameters(GSHandle handle, std::vector<StoredParameter>& parameters)
{
    parameters.clear();
    if (handle == nullptr || *handle == nullptr)
        return true;
    // The record count is the handle size divided by the record size; a trailing partial record is
    // ignored.
    const std::size_t count = static_cast<std::size_t>(BMGetHandleSize(handle)) / sizeof(LibraryParameter);
    const auto* records = reinterpret_cast<const LibraryParameter*>(*handle);
    for (std::size_t i = 0; i < count; ++i) {
        const LibraryParameter& record = records[i];
        if (record.typeId < ParIntegerType || record.typeId > ParMaterialType)
            return false;
        StoredParameter parameter;
        parameter.type = record.typeId;
        parameter.name = fieldText(record.name);
        parameter.description = fieldText(record.description);
        parameter.flags = record.flags;
        const bool text = record.typeId == ParTextType;
        if (record.arrayFlag == ParArray) {
            // A dimension below 1 counts as 1, so dim1 2 and dim2 3 give 6 cells, and a zero dim2
            // gives one column.
            parameter.columns = record.dim2 < 1 ? 1 : record.dim2;
            const std::size_t cells = static_cast<std::size_t>(record.dim1 < 1 ? 1 : record.dim1) *
                                      static_cast<std::size_t>(parameter.columns);
            // Dimensions that promise more than the grid holds make the handle malformed.
            const std::size_t cellBytes = text ? sizeof(GS::uchar_t) : sizeof(double);
            // Each text cell needs at least its terminating zero unit and each number eight bytes,
            // so 6 number cells need 48 bytes.
            if (cells > static_cast<std::size_t>(BMGetHandleSize(record.array)) / cellBytes)
                return false;
            if (text) {
                const std::size_t units = static_cast<std::size_t>(BMGetHandleSize(record.array)) / sizeof(GS::uchar_t);
                const auto* chars =
                    record.array != nullptr ? reinterpret_cast<const GS::uchar_t*>(*record.array) : nullptr;
                std::size_t start = 0;
                // Text cells are zero-terminated runs of units; reading stops once enough cells
                // are found.
                for (std::size_t unit = 0; unit < units && parameter.texts.size() < cells; ++unit) {
                    if (chars[unit] != 0)
                        continue;
                    std::string cell = GS::UniString(chars + start, static_cast<GS::USize>(unit - start)).ToCStr();
                    while (!cell.empty() && cell.back() == '\0')
                        cell.pop_back();
                    parameter.texts.push_back(cell);
                    start = unit + 1;
                }
                // Cells missing from the data are filled with empty texts, and extra ones cut off.
                parameter.texts.resize(cells);
            } else {
                const std::size_t available = static_cast<std::size_t>(BMGetHandleSize(record.array)) / sizeof(double);
                const auto* numbers =
                    record.array != nullptr ? reinterpret_cast<const double*>(*record.array) : nullptr;
                // Number cells beyond the data read as 0.
                for (std::size_t cell = 0; cell < cells; ++cell)
                    parameter.numbers.push_back(cell < available ? numbers[cell] : 0.0);
            }
        } else if (text) {
            parameter.texts.push_back(fieldText(record.text));
        } else if (record.typeId != ParSeparatorType && record.typeId != ParTitleType) {
            parameter.numbers.push_back(record.value);
        }
        parameters.push_back(std::move(parameter));
    }
    return true;
}

// Builds one host record per parameter in a newly allocated handle, with 1-based indices; arrayed
// values go into a handle of their own in each record.
GSHandle parameterHandle(const std::vector<StoredParameter>& parameters)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(parameters.size() * sizeof(LibraryParameter)), 0, 0);
    auto* records = reinterpret_cast<LibraryParameter*>(*handle);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const StoredParameter& parameter = parameters[i];
        // Each record is constructed in place in the handle's memory, so its fields start from
        // their defaults before being set.
        LibraryParameter* record = new (&records[i]) LibraryParameter();
        record->typeId = parameter.type;
        record->index = static_cast<std::int16_t>(i + 1);
        record->flags = parameter.flags;
        setField(record->name, parameter.name);
        setField(record->description, parameter.description);
        const bool text = parameter.type == ParTextType;
        if (parameter.columns != 0) {
            const std::size_t cells = text ? parameter.texts.size() : parameter.numbers.size();
            record->arrayFlag = ParArray;
            record->dim2 = parameter.columns;
            // The row count is the cell count over the columns, so 6 cells in 3 columns give dim1
            // 2.
            record->dim1 = static_cast<std::int32_t>(cells / static_cast<std::size_t>(parameter.columns));
            if (text) {
                std::vector<GS::uchar_t> units;
                // Each text cell is written as its units and a zero, the layout storedParameters
                // reads back.
                for (const std::string& cell : parameter.texts) {
                    const GS::UniString unicode(cell.c_str());
                    for (GS::USize unit = 0; unit < unicode.GetLength(); ++unit)
                        units.push_back(unicode[unit]);
                    units.push_back(0);
                }
                BMPtrToHandle(reinterpret_cast<GSConstPtr>(units.data()), &record->array,
                              static_cast<GSSize>(units.size() * sizeof(GS::uchar_t)));
            } else {
                BMPtrToHandle(reinterpret_cast<GSConstPtr>(parameter.numbers.data()), &record->array,
                              static_cast<GSSize>(parameter.numbers.size() * sizeof(double)));
            }
        } else if (text) {
            // A text parameter without texts writes an empty text; a number parameter without
            // numbers keeps the record's default value.
            setField(record->text, parameter.texts.empty() ? std::string() : parameter.texts.front());
        } else if (!parameter.numbers.empty()) {
            record->value = parameter.numbers.front();
        }
    }
    return handle;
}

// ---- The store ----

std::int32_t LibraryStore::addPart(const StoredPart& part)
{
    // The new part's index is the new count, since indices start at 1.
    parts.push_back(part);
    return getPartCount();
}

// Appends the six standard parts (door, label, lamp, property, window, zone stamp) and answers the
// index of the first, so the six take that index and the five after it.
std::int32_t LibraryStore::addStandardParents()
{
    const std::int32_t first = getPartCount() + 1;
    for (std::size_t i = 0; i < 6; ++i) {
        StoredPart part;
        part.kind = standardParts[i].second;
        part.documentName = standardNames[i];
        part.fileName = std::string(standardNames[i]) + ".gsm";
        part.uniqueId = standardParts[i].first;
        addPart(part);
    }
    return first;
}

StoredPart* LibraryStore::findPart(std::int32_t index)
{
    // Indices run from 1 to the part count; anything else answers null.
    return index >= 1 && index <= getPartCount() ? &parts[static_cast<std::size_t>(index - 1)] : nullptr;
}

const StoredPart* LibraryStore::findPart(std::int32_t index) const
{
    return index >= 1 && index <= getPartCount() ? &parts[static_cast<std::size_t>(index - 1)] : nullptr;
}

// Resets the store to empty: parts, the main index, libraries, the embedded library (-1 for none),
// host ids and overwrite mode.
void LibraryStore::clear()
{
    parts.clear();
    forgetMainIndex();
    libraries.clear();
    embeddedIndex = -1;
    hostIds.clear();
    overwriting = false;
}

// Answers whether own is other or descends from it through parent ids, comparing only the main
// parts: "{A}-{1}" counts as "{A}-{2}" whatever the revisions.
bool LibraryStore::isSubtype(const std::string& own, const std::string& other) const
{
    // Each part's source asks this for six parents: the walk compares the ids'
    // main parts in place and makes no text.
    const std::string_view target = mainView(other);
    std::string_view current = mainView(own);
    if (current.empty() || target.empty())
        return false;
    // Every step goes to a parent; a cycle in the parent ids ends the walk.
    for (std::size_t steps = 0; steps <= parts.size(); ++steps) {
        if (current == target)
            return true;
        // An id unknown to the store, or a part without a parent, ends the walk with false.
        const StoredPart* part = findByMain(current);
        if (part == nullptr || part->parentId.empty())
            return false;
        current = mainView(part->parentId);
    }
    return false;
}

// Answers the first part whose unique id has main as its main part, or null.
const StoredPart* LibraryStore::findByMain(std::string_view main) const
{
    // Asked for every step of six walks per part lookup: a library of thousands
    // of parts is not walked for each. Parts are added only at the end between
    // clears of the index, so the tail added since is indexed here, keeping
    // the first part of each id.
    for (; indexedParts < parts.size(); ++indexedParts)
        mainIndex.emplace(mainView(parts[indexedParts].uniqueId), indexedParts);
    const auto found = mainIndex.find(main);
    return found == mainIndex.end() ? nullptr : &parts[found->second];
}

void LibraryStore::fillRecord(const StoredPart& part, std::int32_t index, LibraryPart& record) const
{
    // The record is reset first, so fields the part does not fill come back at their defaults.
    record = LibraryPart{};
    record.typeId = part.kind;
    record.index = index;
    setField(record.documentName, part.documentName);
    setField(record.fileName, part.fileName);
    record.flags[0] = part.missingDefinition ? 1 : 0;
    record.flags[2] = part.flag3;
    record.flags[3] = part.flag4;
    record.ownerId = part.ownerId;
    record.recordValue = part.recordValue;
    // The record gets a newly allocated Location, or null when the part has none.
    record.location = part.location.empty() ? nullptr : new IO::Location(part.location);
    setField(record.ownUniqueId, part.uniqueId);
    setField(record.parentUniqueId, part.parentId);
}

// Answers in record the first part after record.index that matches each non-empty filter; a typeId
// of 0 and empty texts match any part. A negative index starts from the first part.
ErrorCode LibraryStore::search(LibraryPart& record) const
{
    const std::string documentName = fieldText(record.documentName);
    const std::string fileName = fieldText(record.fileName);
    const std::string ownId = fieldText(record.ownUniqueId);
    const std::string parentId = fieldText(record.parentUniqueId);
    // The search goes on after the index given, so a caller can walk all matches.
    for (std::int32_t index = std::max(record.index, 0) + 1; index <= getPartCount(); ++index) {
        const StoredPart& part = *findPart(index);
        if ((record.typeId != 0 && part.kind != record.typeId) ||
            (!documentName.empty() && part.documentName != documentName) ||
            (!fileName.empty() && part.fileName != fileName) || (!ownId.empty() && part.uniqueId != ownId) ||
            (!parentId.empty() && part.parentId != parentId))
            continue;
        fillRecord(part, index, record);
        return NoError;
    }
    return ErrNotFound;
}

// Registers a new part at record's location with no definition yet; a location is required. In
// overwrite mode a part at the same place is replaced and keeps its index, otherwise ErrNameUsed.
ErrorCode LibraryStore::create(LibraryPart& record)
{
    if (record.location == nullptr || record.location->IsEmpty())
        return ErrBadParameters;
    StoredPart part;
    part.kind = record.typeId;
    part.documentName = fieldText(record.documentName);
    part.fileName = fieldText(record.fileName);
    part.ownerId = record.ownerId;
    part.uniqueId = fieldText(record.ownUniqueId);
    part.parentId = fieldText(record.parentUniqueId);
    part.flag3 = record.flags[2];
    part.flag4 = record.flags[3];
    part.missingDefinition = true;
    // A part created without an id gets a new one.
    if (part.uniqueId.empty())
        part.uniqueId = newUniqueId();
    std::string path = record.location->GetNativePath();
    // For a folder the file name is made from the document name, or "Part N" for the next position
    // N, with ".gsm", and joined to the folder path with one separator.
    if (IO::FileSystem::IsFolder(*record.location)) {
        if (part.fileName.empty())
            part.fileName =
                (part.documentName.empty() ? "Part " + std::to_string(parts.size() + 1) : part.documentName) + ".gsm";
        path += (path.back() == IO::Location::Separator ? "" : std::string(1, IO::Location::Separator)) + part.fileName;
    } else if (part.fileName.empty()) {
        // For a file location, its own name becomes the file name.
        record.location->GetLastLocalName(&part.fileName);
    }
    if (part.documentName.empty())
        part.documentName = part.fileName.substr(0, part.fileName.rfind('.'));
    part.location = path;
    auto same =
        std::find_if(parts.begin(), parts.end(), [&path](const StoredPart& held) { return held.location == path; });
    if (same != parts.end()) {
        if (!overwriting)
            return ErrNameUsed;
        *same = part;
        // The part in that place may have another id now.
        forgetMainIndex();
        record.index = static_cast<std::int32_t>(same - parts.begin()) + 1;
    } else {
        record.index = addPart(part);
    }
    // The record tells what was made: names, identity, no definition yet.
    setField(record.documentName, part.documentName);
    setField(record.fileName, part.fileName);
    setField(record.ownUniqueId, part.uniqueId);
    // Flag 0 set tells the caller the part still lacks its definition, matching missingDefinition.
    record.flags[0] = 1;
    return NoError;
}

LibraryStore::LibraryStore() = default;

// Groups the handlers so each request selector is bound to a lambda that receives the store from
// find.
void LibraryStore::registerHandlers(RequestHandlers& handlers, std::function<LibraryStore&()> find)
{
    StoreHandlers<LibraryStore> library(handlers, std::move(find));
    registerPartHandlers(library);
    registerIdentityHandlers(library);
    registerSectionHandlers(library);
    registerLibraryHandlers(library);
}

void LibraryStore::registerPartHandlers(StoreHandlers<LibraryStore>& handlers)
{
    handlers.on<Requests::SearchLibraryPart>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::SearchLibraryPart>(parameter1);
        return record == nullptr ? ErrBadParameters : store.search(*record);
    });
    handlers.on<Requests::GetLibraryPart>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        ErrorCode result = NoError;
        auto* record = Requests::first<Requests::GetLibraryPart>(parameter1);
        // A null record is ErrBadParameters and an index out of range ErrBadIndex, the split the
        // other part handlers keep.
        if (record == nullptr) {
            result = ErrBadParameters;
        } else if (const StoredPart* part = store.findPart(record->index)) {
            store.fillRecord(*part, record->index, *record);
            result = NoError;
        } else {
            result = ErrBadIndex;
        }
        return result;
    });
    handlers.on<Requests::CountLibraryParts>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        auto* count = Requests::first<Requests::CountLibraryParts>(parameter1);
        if (count != nullptr)
            *count = store.getPartCount();
        return count == nullptr ? ErrBadParameters : NoError;
    });
    handlers.on<Requests::CreateLibraryPart>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::CreateLibraryPart>(parameter1);
        return record == nullptr ? ErrBadParameters : store.create(*record);
    });
    // Saving marks the part as defined and counts the save in recordValue, which the record then
    // reports.
    handlers.on<Requests::SaveLibraryPart>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::SaveLibraryPart>(parameter1);
        StoredPart* part = record != nullptr ? store.findPart(record->index) : nullptr;
        if (part == nullptr) {
            return record == nullptr ? ErrBadParameters : ErrBadIndex;
        }
        part->missingDefinition = false;
        ++part->recordValue;
        // The caller's location stays in its record.
        record->typeId = part->kind;
        record->flags[0] = 0;
        record->recordValue = part->recordValue;
        setField(record->ownUniqueId, part->uniqueId);
        setField(record->parentUniqueId, part->parentId);
        return NoError;
    });
    // Any non-zero mode turns overwriting on; it stays until changed, cleared or loaded.
    handlers.on<Requests::SetLibraryPartOverwrite>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        const auto* mode = Requests::first<Requests::SetLibraryPartOverwrite>(parameter1);
        if (mode != nullptr)
            store.overwriting = *mode != 0;
        return mode == nullptr ? ErrBadParameters : NoError;
    });
    // Answers the part's fixed-size flag and detail flag in a freshly reset details record.
    handlers.on<Requests::GetLibraryPartDetails>(
        [](LibraryStore& store, void* parameter1, void* parameter2) -> ErrorCode {
            const auto* index = Requests::first<Requests::GetLibraryPartDetails>(parameter1);
            auto* details = Requests::second<Requests::GetLibraryPartDetails>(parameter2);
            const StoredPart* part = index != nullptr && details != nullptr ? store.findPart(*index) : nullptr;
            if (part != nullptr) {
                *details = LibraryPartDetails();
                details->fixedSize = part->fixedSize;
                details->flag2 = part->detailFlag2;
            }
            // Null parameters are checked before the index.
            return index == nullptr || details == nullptr ? ErrBadParameters : part == nullptr ? ErrBadIndex : NoError;
        });
    // Needs no store data; the conversion works on the request alone.
    handlers.on<Requests::ConvertPartPicture>([](LibraryStore&, void* parameter1, void*) -> ErrorCode {
        auto* conversion = Requests::first<Requests::ConvertPartPicture>(parameter1);
        return conversion == nullptr ? ErrBadParameters : convertPicture(*conversion);
    });
}

void LibraryStore::registerIdentityHandlers(StoreHandlers<LibraryStore>& handlers)
{
    // hostIds maps the host's 16-bit part ids to unique ids; an unknown id answers ErrNotFound and
    // leaves identity as it was.
    handlers.on<Requests::GetLibraryPartIdentity>(
        [](LibraryStore& store, void* parameter1, void* parameter2) -> ErrorCode {
            const auto* hostId = Requests::first<Requests::GetLibraryPartIdentity>(parameter1);
            auto* identity = Requests::second<Requests::GetLibraryPartIdentity>(parameter2);
            if (hostId == nullptr || identity == nullptr) {
                return ErrBadParameters;
            }
            auto found = store.hostIds.find(*hostId);
            if (found != store.hostIds.end())
                setField(identity->uniqueId, found->second);
            return found == store.hostIds.end() ? ErrNotFound : NoError;
        });
    handlers.on<Requests::CheckLibraryPartParent>(
        [](LibraryStore& store, void* parameter1, void* parameter2) -> ErrorCode {
            const auto* own = Requests::first<Requests::CheckLibraryPartParent>(parameter1);
            const auto* other = Requests::second<Requests::CheckLibraryPartParent>(parameter2);
            if (own == nullptr || other == nullptr)
                return ErrBadParameters;
            // Each part lookup asks six of these: the texts are taken into
            // strings kept between requests rather than made anew.
            thread_local std::string ownId;
            thread_local std::string otherId;
            ownId.assign(own);
            otherId.assign(other);
            return store.isSubtype(ownId, otherId) ? NoError : ErrNotRelated;
        });
    // Both ids must be "{main}-{revision}". Different mains are unrelated; otherwise the revisions
    // are compared as text, so "{1}" is older than "{2}".
    handlers.on<Requests::CompareLibraryPartIds>([](LibraryStore&, void* parameter1, void* parameter2) -> ErrorCode {
        ErrorCode result = NoError;
        const auto* own = Requests::first<Requests::CompareLibraryPartIds>(parameter1);
        const auto* other = Requests::second<Requests::CompareLibraryPartIds>(parameter2);
        std::string ownMain, ownRevision, otherMain, otherRevision;
        if (own == nullptr || other == nullptr || !splitId(own, &ownMain, &ownRevision) ||
            !splitId(other, &otherMain, &otherRevision))
            result = ErrBadParameters;
        else if (ownMain != otherMain)
            result = ErrNotRelated;
        else if (ownRevision == otherRevision)
            result = NoError;
        else
            result = ownRevision < otherRevision ? ErrOlderRevision : ErrNewerRevision;
        return result;
    });
    handlers.on<Requests::GetLibraryPartParameters>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        auto* request = Requests::first<Requests::GetLibraryPartParameters>(parameter1);
        const StoredPart* part = request != nullptr ? store.findPart(request->index) : nullptr;
        if (part == nullptr) {
            return request == nullptr ? ErrBadParameters : ErrBadIndex;
        }
        request->a = part->a;
        request->b = part->b;
        request->furtherCount = 0;
        // Each request gets a new handle of host records built from the part's parameters.
        request->parameters = parameterHandle(part->parameters);
        return NoError;
    });
}

void LibraryStore::registerSectionHandlers(StoreHandlers<LibraryStore>& handlers)
{
    // Lists one header per code in ascending code order, with stored sections at their text
    // length, missing ones at 0 and "PARD" at the length of its built text when the part has
    // parameters.
    handlers.on<Requests::ListLibraryPartSections>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        auto* list = Requests::first<Requests::ListLibraryPartSections>(parameter1);
        const StoredPart* part = list != nullptr ? store.findPart(list->index) : nullptr;
        if (part == nullptr) {
            return list == nullptr ? ErrBadParameters : ErrBadIndex;
        }
        std::map<std::uint32_t, std::int32_t> codes;
        for (const auto& [code, content] : part->sections)
            codes[code] = static_cast<std::int32_t>(content.size());
        for (std::uint32_t code : part->missingSections)
            codes[code] = 0;
        if (!part->parameters.empty())
            codes['PARD'] = static_cast<std::int32_t>(parameterSectionText(part->parameters, part->a, part->b).size());
        std::vector<LibrarySectionHeader> headers;
        for (const auto& [code, size] : codes)
            headers.push_back(LibrarySectionHeader{code, 0, size});
        list->count = static_cast<std::int32_t>(headers.size());
        list->headers = nullptr;
        BMPtrToHandle(reinterpret_cast<GSConstPtr>(headers.data()), &list->headers,
                      static_cast<GSSize>(headers.size() * sizeof(LibrarySectionHeader)));
        return NoError;
    });
    handlers.on<Requests::ReadLibraryPartSection>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        auto* read = Requests::first<Requests::ReadLibraryPartSection>(parameter1);
        const StoredPart* part = read != nullptr ? store.findPart(read->index) : nullptr;
        if (part == nullptr) {
            return read == nullptr ? ErrBadParameters : ErrBadIndex;
        }
        const std::uint32_t code = read->header.code;
        std::string content;
        // A section marked missing answers ErrMissingSection before any content is looked for.
        if (std::find(part->missingSections.begin(), part->missingSections.end(), code) !=
            part->missingSections.end()) {
            return ErrMissingSection;
        }
        // With parameters, "PARD" is built from them each time; without, it is looked up like any
        // other section.
        if (code == 'PARD' && !part->parameters.empty()) {
            content = parameterSectionText(part->parameters, part->a, part->b);
        } else {
            auto found = part->sections.find(code);
            if (found == part->sections.end()) {
                return ErrNotFound;
            }
            content = found->second;
        }
        read->content = bytesHandle(content);
        // The text copy is made only when asked for and only for codes isTextSection accepts.
        if (read->text != nullptr && isTextSection(code))
            *read->text = GS::UniString(content.c_str());
        return NoError;
    });
    handlers.on<Requests::BuildParameterSection>([](LibraryStore&, void* parameter1, void*) -> ErrorCode {
        auto* build = Requests::first<Requests::BuildParameterSection>(parameter1);
        std::vector<StoredParameter> parameters;
        // The part must be given, and the host records must read through storedParameters, before
        // a "PARD" text is built from them with the given a and b.
        if (build == nullptr || build->part == nullptr || !storedParameters(build->parameters, parameters)) {
            return ErrBadParameters;
        }
        build->section = bytesHandle(parameterSectionText(parameters, build->a, build->b));
        return NoError;
    });
    // Update and add behave alike: the section is set whether or not it existed.
    handlers.onEach<Requests::UpdateLibraryPartSection, Requests::AddLibraryPartSection>(
        [](Selector, LibraryStore& store, void* parameter1, void*) -> ErrorCode {
            const auto* write = static_cast<const LibrarySectionWrite*>(parameter1);
            StoredPart* part = write != nullptr ? store.findPart(write->index) : nullptr;
            if (part == nullptr) {
                return write == nullptr ? ErrBadParameters : ErrBadIndex;
            }
            const std::uint32_t code = write->header.code;
            std::string content = handleBytes(write->content);
            // A given text replaces the handle's bytes, with trailing NULs dropped.
            if (write->text != nullptr) {
                content = write->text->ToCStr();
                while (!content.empty() && content.back() == '\0')
                    content.pop_back();
            }
            if (code == 'PARD') {
                // A "PARD" text is parsed into the part's parameters, a and b rather than kept as
                // text; text that does not parse is refused.
                if (!readParameterSection(content, part->parameters, part->a, part->b)) {
                    return ErrBadParameters;
                }
            } else {
                part->sections[code] = content;
            }
            // Writing a section clears its missing mark.
            part->missingSections.erase(std::remove(part->missingSections.begin(), part->missingSections.end(), code),
                                        part->missingSections.end());
            return NoError;
        });
}

void LibraryStore::registerLibraryHandlers(StoreHandlers<LibraryStore>& handlers)
{
    // Answers the libraries in stored order and, when asked, the embedded one's position, -1 when
    // there is none.
    handlers.on<Requests::GetLibraries>([](LibraryStore& store, void* parameter1, void* parameter2) -> ErrorCode {
        auto* answer = static_cast<std::vector<LibraryInfo>*>(parameter1);
        auto* embedded = Requests::second<Requests::GetLibraries>(parameter2);
        if (answer == nullptr) {
            return ErrBadParameters;
        }
        answer->clear();
        for (const StoredLibrary& library : store.libraries) {
            LibraryInfo info;
            info.location = IO::Location(library.path);
            info.name = library.name;
            answer->push_back(info);
        }
        if (embedded != nullptr)
            *embedded = store.embeddedIndex;
        return NoError;
    });
    handlers.onEach<Requests::SetLibraries, Requests::ReloadLibraries>(
        [](Selector selector, LibraryStore& store, void* parameter1, void*) -> ErrorCode {
            const auto* given = static_cast<const std::vector<LibraryInfo>*>(parameter1);
            if (given == nullptr) {
                return ErrBadParameters;
            }
            // The list is replaced only when every location is non-empty; one empty location
            // refuses all and keeps the old list.
            std::vector<StoredLibrary> loaded;
            for (const LibraryInfo& info : *given) {
                if (info.location.IsEmpty()) {
                    return ErrBadParameters;
                }
                loaded.push_back(StoredLibrary{info.location.GetNativePath(), info.name});
            }
            store.libraries = std::move(loaded);
            // Setting libraries drops the embedded mark; reloading keeps it while its position
            // still exists in the new list.
            if (selector == Requests::SetLibraries::selector ||
                store.embeddedIndex >= static_cast<std::int32_t>(store.libraries.size()))
                store.embeddedIndex = -1;
            return NoError;
        });
    // The added library has no name.
    handlers.on<Requests::AddLibrary>([](LibraryStore& store, void* parameter1, void*) -> ErrorCode {
        const auto* folder = Requests::first<Requests::AddLibrary>(parameter1);
        if (folder == nullptr || folder->IsEmpty()) {
            return ErrBadParameters;
        }
        store.libraries.push_back(StoredLibrary{folder->GetNativePath(), std::string()});
        return NoError;
    });
    // Each given file removes every part stored at its path. ErrNotFound is answered when any file
    // matched no part, but the others are still removed; indices of later parts shift down.
    handlers.onEach<Requests::DeleteLibraryPart, Requests::DeleteLibraryParts>(
        [](Selector selector, LibraryStore& store, void* parameter1, void*) -> ErrorCode {
            ErrorCode result = NoError;
            std::vector<IO::Location> files;
            if (selector == Requests::DeleteLibraryPart::selector && parameter1 != nullptr)
                files.push_back(*static_cast<const IO::Location*>(parameter1));
            else if (selector == Requests::DeleteLibraryParts::selector && parameter1 != nullptr)
                files = *static_cast<const std::vector<IO::Location>*>(parameter1);
            else {
                return ErrBadParameters;
            }
            result = NoError;
            for (const IO::Location& file : files) {
                const std::string path = file.GetNativePath();
                const auto before = store.parts.size();
                store.parts.erase(
                    std::remove_if(store.parts.begin(), store.parts.end(),
                                   [&path](const StoredPart& part) { return !path.empty() && part.location == path; }),
                    store.parts.end());
                // Later parts moved down: the index no longer says which is first.
                store.forgetMainIndex();
                if (store.parts.size() == before)
                    result = ErrNotFound;
            }
            return result;
        });
}

// ---- The project file ----

void LibraryStore::load(const json& section)
{
    // Reads into a separate store and moves its contents in only at the end, so a refusal leaves
    // the current store as it was.
    LibraryStore loaded;
    const std::string path = "library";
    if (!section.is_object())
        refuse(path, "expected an object");
    // The standard parents come first, taking indices 1 to 6, before any parts from the file.
    if (read<bool>(section, "standardParents", path, false))
        loaded.addStandardParents();
    if (section.contains("libraries")) {
        const json& list = section.at("libraries");
        if (!list.is_array())
            refuse(path + ".libraries", "expected an array");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string place = path + ".libraries[" + std::to_string(i) + "]";
            StoredLibrary library{read<std::string>(list[i], "path", place, ""),
                                  read<std::string>(list[i], "name", place, "")};
            if (library.path.empty())
                refuse(place + ".path", "expected the library's folder");
            // When several libraries are marked embedded, the last one wins.
            if (read<bool>(list[i], "embedded", place, false))
                loaded.embeddedIndex = static_cast<std::int32_t>(i);
            loaded.libraries.push_back(library);
        }
    }
    if (section.contains("hostIds")) {
        const json& ids = section.at("hostIds");
        if (!ids.is_object())
            refuse(path + ".hostIds", "expected an object");
        for (const auto& [key, value] : ids.items()) {
            const std::string place = path + ".hostIds." + key;
            char* end = nullptr;
            // The key must be a whole decimal number with nothing after it, in the 16-bit range:
            // "12" is taken, "12x" and "40000" are refused.
            const long id = std::strtol(key.c_str(), &end, 10);
            if (key.empty() || *end != '\0' || id < -32768 || id > 32767)
                refuse(place, "expected a 16-bit identifier");
            if (!value.is_string())
                refuse(place, "expected a unique id");
            // A unique id here may be empty, as checkId allows.
            checkId(value.get<std::string>(), place);
            loaded.hostIds[static_cast<std::int16_t>(id)] = value.get<std::string>();
        }
    }
    if (section.contains("parts")) {
        const json& list = section.at("parts");
        if (!list.is_array())
            refuse(path + ".parts", "expected an array");
        for (std::size_t i = 0; i < list.size(); ++i)
            loaded.parts.push_back(partFromJson(list[i], path + ".parts[" + std::to_string(i) + "]"));
    }
    parts = std::move(loaded.parts);
    forgetMainIndex();
    libraries = std::move(loaded.libraries);
    embeddedIndex = loaded.embeddedIndex;
    hostIds = std::move(loaded.hostIds);
    // Overwrite mode is not saved, so loading turns it off.
    overwriting = false;
}

json LibraryStore::save() const
{
    // Null tells the caller there is nothing to keep; overwrite mode and an embedded mark without
    // libraries are not saved.
    if (parts.empty() && libraries.empty() && hostIds.empty())
        return nullptr;
    json out = json::object();
    if (!libraries.empty()) {
        json list = json::array();
        for (std::size_t i = 0; i < libraries.size(); ++i) {
            json library = {{"path", libraries[i].path}};
            if (!libraries[i].name.empty())
                library["name"] = libraries[i].name;
            // Only the library at embeddedIndex carries "embedded", which load turns back into
            // that index.
            if (static_cast<std::int32_t>(i) == embeddedIndex)
                library["embedded"] = true;
            list.push_back(library);
        }
        out["libraries"] = list;
    }
    if (!hostIds.empty()) {
        json ids = json::object();
        for (const auto& [id, uniqueId] : hostIds)
            ids[std::to_string(id)] = uniqueId;
        out["hostIds"] = ids;
    }
    if (!parts.empty()) {
        json list = json::array();
        // Parts are written in index order, so loading gives them the same indices.
        for (const StoredPart& part : parts)
            list.push_back(partToJson(part));
        out["parts"] = list;
    }
    return out;
}

}  // namespace API
