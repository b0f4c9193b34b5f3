// The "attributes" section of the stand-in's project file: one JSON object
// per attribute with its header, its kind's fields, its definition memo
// (composite skins and lines, layer statuses) and its user data.

#include "standin/AttributeTable.h"

#include "standin/HostProject.h"
#include "standin/LibraryStore.h"

#include "standin/gsroot/HexText.h"
#include "host/gsroot/UniString.h"
#include "host/io/Location.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <stdexcept>

namespace API {

namespace {

using nlohmann::json;

// The typeID values that the kind table below dispatches on. A header whose typeID matches none of
// them is written with its header fields only, and reading it back throws.
constexpr std::uint8_t PenType = 1;
constexpr std::uint8_t LayerType = 2;
constexpr std::uint8_t LineType = 3;
constexpr std::uint8_t FillType = 4;
constexpr std::uint8_t CompositeType = 5;
constexpr std::uint8_t SurfaceType = 6;
constexpr std::uint8_t CityType = 7;
constexpr std::uint8_t LayerCombinationType = 8;
constexpr std::uint8_t ZoneCategoryType = 9;
constexpr std::uint8_t FontType = 10;
constexpr std::uint8_t ProfileType = 11;
constexpr std::uint8_t BuildingMaterialType = 17;

// The stamp's library-part identity as library parts write it: "{main}-{revision}".
std::string stampIdText(const ZoneCategoryRecord& category)
{
    // The zone category keeps its two stamp GUIDs as raw byte arrays. They are copied into
    // GuidRecords so that guidText can format each one. The result wraps each GUID in braces and
    // joins the two with "-".
    GuidRecord main;
    GuidRecord revision;
    std::memcpy(main.bytes, category.stampMainGuid, sizeof main.bytes);
    std::memcpy(revision.bytes, category.stampRevisionGuid, sizeof revision.bytes);
    // Appended in turn: GCC 12 at -O3 misreads "literal" + std::string&& as an overlapping copy.
    std::string text = "{";
    text.append(guidText(main)).append("}-{").append(guidText(revision)).append("}");
    return text;
}

// putStampId does the parsing. When it fails, the invalid_argument thrown here reaches
// attributesFromJson, which adds the entry's position in front of the message.
void stampIdFromText(ZoneCategoryRecord& category, const std::string& text)
{
    if (!putStampId(category, text))
        throw std::invalid_argument("\"stampId\" is not \"{Guid}-{Guid}\"");
}

// Parameters (a zone category's stamp parameters) in the library file's form.
json parametersToJson(GSHandle handle)
{
    // The parameters are read into a vector and rendered through the library file's
    // parameter-section writer, with both section values at 0.0. That text is parsed again and
    // only its "parameters" array is kept, so the JSON has exactly the library-file form.
    std::vector<StoredParameter> parameters;
    if (!storedParameters(handle, parameters))
        throw std::invalid_argument("the parameters cannot be read");
    return json::parse(parameterSectionText(parameters, 0.0, 0.0)).at("parameters");
}

GSHandle parametersFromJson(const json& list)
{
    std::vector<StoredParameter> parameters;
    // The list is wrapped in a section with zero "a" and "b" so that readParameterSection accepts
    // it. The a and b it reads back are thrown away, and only the parameters become a new handle.
    double a = 0.0;
    double b = 0.0;
    if (!readParameterSection(json{{"a", a}, {"b", b}, {"parameters", list}}.dump(), parameters, a, b))
        throw std::invalid_argument("\"parameters\" are not library-part parameters");
    return parameterHandle(parameters);
}

json colourToJson(const ColourRecord& colour)
{
    // A colour is written as a three-element array in the order red, green, blue.
    return json::array({colour.red, colour.green, colour.blue});
}

ColourRecord colourFromJson(const json& object, const char* key)
{
    // A missing key gives a value-initialised colour, not an error. A present key must be an array
    // of exactly three numbers, or invalid_argument names the key. For example, "colour": [1, 0.5,
    // 0] gives red 1, green 0.5, blue 0.
    ColourRecord colour{};
    if (object.contains(key)) {
        const json& value = object.at(key);
        if (!value.is_array() || value.size() != 3)
            throw std::invalid_argument(std::string("\"") + key + "\" is not an array of three numbers");
        colour.red = value.at(0).get<double>();
        colour.green = value.at(1).get<double>();
        colour.blue = value.at(2).get<double>();
    }
    return colour;
}

std::string utf16ToJson(const GS::uchar_t* text, std::size_t units)
{
    // Callers pass the full size of a fixed UTF-16 array. The units are turned into a UniString,
    // and its ToCStr text is what the JSON holds.
    return GS::UniString(text, static_cast<GS::USize>(units)).ToCStr();
}

template <std::size_t N>
void utf16FromJson(GS::uchar_t (&field)[N], const json& object, const char* key)
{
    // The field is cleared first, so a missing key leaves it all zero. Because the length check
    // refuses texts of N units or more, a stored text is always followed by at least one zero
    // unit. With N = 32, a 31-unit text fits, and a 32-unit text throws.
    std::memset(field, 0, sizeof field);
    if (!object.contains(key))
        return;
    const GS::UniString text(object.at(key).get<std::string>().c_str());
    if (text.GetLength() >= N)
        throw std::invalid_argument(std::string("\"") + key + "\" is too long");
    for (GS::USize unit = 0; unit < text.GetLength(); ++unit)
        field[unit] = text[unit];
}

template <typename Item>
GSHandle itemsToHandle(const std::vector<Item>& items)
{
    // An empty vector gives a null handle, not an empty one. Otherwise BMPtrToHandle copies the
    // items' bytes into a new handle, which the caller puts into the memo.
    GSHandle handle = nullptr;
    if (!items.empty())
        BMPtrToHandle(reinterpret_cast<GSConstPtr>(items.data()), &handle,
                      static_cast<GSSize>(items.size() * sizeof(Item)));
    return handle;
}

template <typename Item>
std::vector<Item> itemsOfHandle(GSHandle handle)
{
    // The item count is the handle size divided by the item size, so a trailing partial item is
    // dropped. For example, a 50-byte handle of 16-byte items gives 3 items.
    std::vector<Item> items(static_cast<std::size_t>(BMGetHandleSize(handle)) / sizeof(Item));
    if (!items.empty())
        std::memcpy(items.data(), *handle, items.size() * sizeof(Item));
    return items;
}

std::string toHex(const std::string& bytes)
{
    return GS::HexOfBytes(bytes.data(), bytes.size());
}

std::string fromHex(const std::string& text)
{
    // BytesOfHex returns npos when the whole text converts. Otherwise it returns the position of
    // the first offending character, which HexRefusal turns into the message.
    std::string bytes;
    const std::size_t bad = GS::BytesOfHex(text, bytes);
    if (bad != std::string::npos)
        throw std::invalid_argument("userData.hex: " + GS::HexRefusal(text, bad));
    return bytes;
}

// Each kind's fields: its writer and its reader side by side, so the two
// stay in step.

void penToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    out["colour"] = colourToJson(record.pen.rgb);
    out["width"] = record.pen.width;
}

void penFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    record.pen.rgb = colourFromJson(in, "colour");
    // A missing width defaults to 0.1. A missing colour comes back value-initialised through
    // colourFromJson.
    record.pen.width = in.value("width", 0.1);
}

void layerToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    out["connectionClass"] = record.layer.conClassId;
}

void layerFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    // A missing connection class reads as 0.
    record.layer.conClassId = in.value("connectionClass", 0);
}

void lineToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    out["lineType"] = record.lineType.lineType;
    out["scale"] = record.lineType.defineScale;
    out["period"] = record.lineType.period;
    out["height"] = record.lineType.height;
}

void lineFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    // Each of the four line fields falls back to zero when its key is absent.
    record.lineType.lineType = in.value("lineType", 0);
    record.lineType.defineScale = in.value("scale", 0.0);
    record.lineType.period = in.value("period", 0.0);
    record.lineType.height = in.value("height", 0.0);
}

void fillToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    // The fill's bitPattern rows are written one number per row, in order, under "pattern".
    out["kind"] = record.fill.subType;
    out["pattern"] = json::array();
    for (std::uint8_t row : record.fill.bitPattern)
        out["pattern"].push_back(row);
    out["angle"] = record.fill.hatchAngle;
    out["percent"] = record.fill.percent;
}

void fillFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    // "pattern" may hold at most 8 rows. Rows beyond those given keep whatever clearAttribute left
    // in the record before this reader ran. Each given row is read as a byte.
    record.fill.subType = in.value("kind", 0);
    const json pattern = in.value("pattern", json::array());
    if (!pattern.is_array() || pattern.size() > 8)
        throw std::invalid_argument("\"pattern\" is not an array of at most 8 rows");
    for (std::size_t row = 0; row < pattern.size(); ++row)
        record.fill.bitPattern[row] = pattern.at(row).get<std::uint8_t>();
    record.fill.hatchAngle = in.value("angle", 0.0);
    record.fill.percent = in.value("percent", 0.0);
}

void compositeToJson(const Attribute& record, const AttributeDefMemo* memo, json& out)
{
    // Only the total thickness is a record field. The skins and lines are read from the definition
    // memo's two handles, one JSON object per item.
    out["thickness"] = record.composite.totalThickness;
    out["skins"] = json::array();
    for (const CompositeSkinItem& skin : itemsOfHandle<CompositeSkinItem>(memo->cwall_compItems))
        out["skins"].push_back({{"material", skin.buildingMaterial},
                                {"flags", skin.flags},
                                {"framePen", skin.framePen},
                                {"thickness", skin.thickness}});
    out["lines"] = json::array();
    for (const CompositeLineItem& line : itemsOfHandle<CompositeLineItem>(memo->cwall_compLItems))
        out["lines"].push_back({{"lineType", line.lineType}, {"pen", line.linePen}, {"flags", line.flags}});
}

void compositeFromJson(const json& in, Attribute& record, AttributeDefMemo& memo)
{
    // Skins and lines are rebuilt from their arrays, with zero for any missing field. The skin
    // thicknesses are summed along the way.
    std::vector<CompositeSkinItem> skins;
    double total = 0.0;
    for (const json& item : in.value("skins", json::array())) {
        CompositeSkinItem skin{};
        skin.buildingMaterial = item.value("material", std::int16_t(0));
        skin.flags = item.value("flags", std::uint16_t(0));
        skin.framePen = item.value("framePen", std::int16_t(0));
        skin.thickness = item.value("thickness", 0.0);
        total += skin.thickness;
        skins.push_back(skin);
    }
    std::vector<CompositeLineItem> lines;
    for (const json& item : in.value("lines", json::array())) {
        CompositeLineItem line{};
        line.lineType = item.value("lineType", std::int16_t(0));
        line.linePen = item.value("pen", std::int16_t(0));
        line.flags = item.value("flags", 0);
        lines.push_back(line);
    }
    // An explicit "thickness" wins even when it disagrees with the skins. Without one, the sum is
    // used: skins of 0.1 and 0.2 give about 0.3.
    record.composite.totalThickness = in.value("thickness", total);
    // skinCount follows the number of skins read. The two vectors become the memo's handles, and
    // an empty list leaves a null handle.
    record.composite.skinCount = static_cast<std::int16_t>(skins.size());
    memo.cwall_compItems = itemsToHandle(skins);
    memo.cwall_compLItems = itemsToHandle(lines);
}

void surfaceToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    const SurfaceRecord& surface = record.surface;
    out["materialType"] = surface.materialType;
    out["ambient"] = surface.ambientPc;
    out["diffuse"] = surface.diffusePc;
    out["specular"] = surface.specularPc;
    out["transparency"] = surface.transparencyPc;
    out["shine"] = surface.shine;
    out["transparencyAttenuation"] = surface.transparencyAttenuation;
    out["emissionAttenuation"] = surface.emissionAttenuation;
    out["colour"] = colourToJson(surface.surfaceRGB);
    out["specularColour"] = colourToJson(surface.specularRGB);
    out["emissionColour"] = colourToJson(surface.emissionRGB);
    // "missing" is written as a boolean. The name comes from the texture's fixed UTF-16 array, and
    // "file" is added only when the texture has a location.
    json texture = {{"status", surface.texture.status},
                    {"missing", surface.texture.missing != 0},
                    {"width", surface.texture.width},
                    {"height", surface.texture.height},
                    {"rotation", surface.texture.rotation},
                    {"name", utf16ToJson(surface.texture.name, std::size(surface.texture.name))}};
    if (surface.texture.fileLocation != nullptr)
        texture["file"] = surface.texture.fileLocation->GetNativePath();
    out["texture"] = texture;
}

void surfaceFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    SurfaceRecord& surface = record.surface;
    // Every surface field outside the texture falls back to zero, and each colour to a
    // value-initialised colour, when its key is absent.
    surface.materialType = in.value("materialType", 0);
    surface.ambientPc = in.value("ambient", std::int16_t(0));
    surface.diffusePc = in.value("diffuse", std::int16_t(0));
    surface.specularPc = in.value("specular", std::int16_t(0));
    surface.transparencyPc = in.value("transparency", std::int16_t(0));
    surface.shine = in.value("shine", std::int16_t(0));
    surface.transparencyAttenuation = in.value("transparencyAttenuation", std::int16_t(0));
    surface.emissionAttenuation = in.value("emissionAttenuation", std::uint16_t(0));
    surface.surfaceRGB = colourFromJson(in, "colour");
    surface.specularRGB = colourFromJson(in, "specularColour");
    surface.emissionRGB = colourFromJson(in, "emissionColour");
    // Without a "texture" object, the texture keeps the values that clearAttribute set.
    if (!in.contains("texture"))
        return;
    const json& texture = in.at("texture");
    // When a texture object is given, its own absent fields take these defaults: width and height
    // of 1.0, rotation 0, not missing.
    surface.texture.status = texture.value("status", std::int16_t(0x1000));
    surface.texture.missing = texture.value("missing", false) ? 1 : 0;
    surface.texture.width = texture.value("width", 1.0);
    surface.texture.height = texture.value("height", 1.0);
    surface.texture.rotation = texture.value("rotation", 0.0);
    // The name must be shorter than the texture's name array, or utf16FromJson throws.
    utf16FromJson(surface.texture.name, texture, "name");
    if (texture.contains("file"))
        surface.texture.fileLocation = new IO::Location(texture.at("file").get<std::string>());
}

void cityToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    // Latitude, longitude and time zone are written as the record holds them.
    out["latitude"] = record.city.latitude;
    out["longitude"] = record.city.longitude;
    out["timeZone"] = record.city.timeZone;
}

void cityFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    // Each city field is read as a 16-bit integer and defaults to zero.
    record.city.latitude = in.value("latitude", std::int16_t(0));
    record.city.longitude = in.value("longitude", std::int16_t(0));
    record.city.timeZone = in.value("timeZone", std::int16_t(0));
}

void layerCombinationToJson(const Attribute& record, const AttributeDefMemo* memo, json& out)
{
    // Layer statuses are read from the memo's layer_statItems handle, one object per status.
    // "furtherValue" is taken from the record.
    out["layers"] = json::array();
    for (const LayerStatusItem& status : itemsOfHandle<LayerStatusItem>(memo->layer_statItems))
        out["layers"].push_back(
            {{"layer", status.layerIndex}, {"flags", status.flags}, {"connectionClass", status.conClassId}});
    out["furtherValue"] = record.layerCombination.furtherValue;
}

void layerCombinationFromJson(const json& in, Attribute& record, AttributeDefMemo& memo)
{
    // Each status must have a "layer" key; a missing one throws a json error that
    // attributesFromJson reports with the entry's position. layerCount follows the number of
    // statuses read.
    std::vector<LayerStatusItem> statuses;
    for (const json& item : in.value("layers", json::array())) {
        LayerStatusItem status{};
        status.layerIndex = item.at("layer").get<std::int32_t>();
        status.flags = item.value("flags", 0);
        status.conClassId = item.value("connectionClass", 0);
        statuses.push_back(status);
    }
    record.layerCombination.layerCount = static_cast<std::int32_t>(statuses.size());
    record.layerCombination.furtherValue = in.value("furtherValue", 0);
    memo.layer_statItems = itemsToHandle(statuses);
}

void zoneCategoryToJson(const Attribute& record, const AttributeDefMemo* memo, json& out)
{
    // The category code and the stamp name are converted from their fixed UTF-16 arrays.
    out["code"] = utf16ToJson(record.zoneCategory.categoryCode, std::size(record.zoneCategory.categoryCode));
    out["stamp"] = utf16ToJson(record.zoneCategory.stampName, std::size(record.zoneCategory.stampName));
    out["colour"] = colourToJson(record.zoneCategory.rgb);
    // "stampId" is written only when its text differs from that of a value-initialised
    // ZoneCategoryRecord, so a record whose stamp ids match that default gets no "stampId" key.
    if (stampIdText(record.zoneCategory) != stampIdText(ZoneCategoryRecord{}))
        out["stampId"] = stampIdText(record.zoneCategory);
    // Parameters are written only when a memo is given and it holds a params handle.
    if (memo != nullptr && memo->params != nullptr)
        out["parameters"] = parametersToJson(memo->params);
}

void zoneCategoryFromJson(const json& in, Attribute& record, AttributeDefMemo& memo)
{
    // A missing code or stamp leaves that field all zero. A missing "stampId" leaves the stamp
    // GUIDs as clearAttribute set them.
    utf16FromJson(record.zoneCategory.categoryCode, in, "code");
    utf16FromJson(record.zoneCategory.stampName, in, "stamp");
    record.zoneCategory.rgb = colourFromJson(in, "colour");
    if (in.contains("stampId"))
        stampIdFromText(record.zoneCategory, in.at("stampId").get<std::string>());
    if (in.contains("parameters"))
        memo.params = parametersFromJson(in.at("parameters"));
}

void fontToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    out["fontType"] = record.font.fontType;
    out["familyType"] = record.font.familyType;
}

void fontFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    // Font and family types default to zero.
    record.font.fontType = in.value("fontType", 0);
    record.font.familyType = in.value("familyType", 0);
}

void profileToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    // The three profile flags are written as one array.
    out["profileFlags"] = {record.profile.profileFlag1, record.profile.profileFlag2, record.profile.profileFlag3};
}

void profileFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    // An absent key reads as three zero flags. A present one must be an array of exactly three
    // values, each read as a byte.
    const json flags = in.value("profileFlags", json::array({0, 0, 0}));
    if (!flags.is_array() || flags.size() != 3)
        throw std::invalid_argument("\"profileFlags\" is not an array of three bytes");
    record.profile.profileFlag1 = flags.at(0).get<std::uint8_t>();
    record.profile.profileFlag2 = flags.at(1).get<std::uint8_t>();
    record.profile.profileFlag3 = flags.at(2).get<std::uint8_t>();
}

void buildingMaterialToJson(const Attribute& record, const AttributeDefMemo*, json& out)
{
    const BuildingMaterialRecord& material = record.buildingMaterial;
    // The cut fill, its pens, the surface, the physical values and the priority are written as
    // they are. showUncutLines becomes a boolean.
    out["cutFill"] = material.cutFill;
    out["cutFillPen"] = material.cutFillPen;
    out["cutFillBackgroundPen"] = material.cutFillBackgroundPen;
    out["surface"] = material.cutSurface;
    out["heatCapacity"] = material.heatCapacity;
    out["density"] = material.density;
    out["thermalConductivity"] = material.thermalConductivity;
    out["showUncutLines"] = material.showUncutLines != 0;
    out["priority"] = material.connectionPriority;
}

void buildingMaterialFromJson(const json& in, Attribute& record, AttributeDefMemo&)
{
    BuildingMaterialRecord& material = record.buildingMaterial;
    material.cutFill = in.value("cutFill", 0);
    material.cutFillPen = in.value("cutFillPen", std::int16_t(0));
    material.cutFillBackgroundPen = in.value("cutFillBackgroundPen", std::int16_t(0));
    material.cutSurface = in.value("surface", 0);
    material.heatCapacity = in.value("heatCapacity", 0.0);
    material.density = in.value("density", 0.0);
    material.thermalConductivity = in.value("thermalConductivity", 0.0);
    // The boolean is stored back as 1 or 0.
    material.showUncutLines = in.value("showUncutLines", false) ? 1 : 0;
    material.connectionPriority = in.value("priority", 0);
}

// Pairs one type code with the writer and the reader for that kind's fields.
struct KindFile {
    std::uint8_t type;
    void (*write)(const Attribute& record, const AttributeDefMemo* memo, json& out);
    void (*read)(const json& in, Attribute& record, AttributeDefMemo& memo);
};

// Each type code appears once, so the linear lookup's first match is the only match. The order of
// entries does not matter.
constexpr KindFile KindFiles[] = {
    {PenType, penToJson, penFromJson},
    {LayerType, layerToJson, layerFromJson},
    {LineType, lineToJson, lineFromJson},
    {FillType, fillToJson, fillFromJson},
    {CompositeType, compositeToJson, compositeFromJson},
    {SurfaceType, surfaceToJson, surfaceFromJson},
    {CityType, cityToJson, cityFromJson},
    {LayerCombinationType, layerCombinationToJson, layerCombinationFromJson},
    {ZoneCategoryType, zoneCategoryToJson, zoneCategoryFromJson},
    {FontType, fontToJson, fontFromJson},
    {ProfileType, profileToJson, profileFromJson},
    {BuildingMaterialType, buildingMaterialToJson, buildingMaterialFromJson},
};

// A linear search through the kind table. It returns null for a type code that has no entry.
const KindFile* kindFileOf(std::uint8_t type)
{
    for (const KindFile& kind : KindFiles)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// A kind the file does not know keeps only its header.
void kindToJson(const Attribute& record, const AttributeDefMemo* memo, json& out)
{
    if (const KindFile* kind = kindFileOf(record.header.typeID); kind != nullptr)
        kind->write(record, memo, out);
}

void kindFromJson(const json& in, Attribute& record, AttributeDefMemo& memo)
{
    // Reading is stricter than writing: an entry whose type has no KindFile throws here instead of
    // keeping a bare header.
    const KindFile* kind = kindFileOf(record.header.typeID);
    if (kind == nullptr)
        throw std::invalid_argument("unknown attribute type " + std::to_string(record.header.typeID));
    kind->read(in, record, memo);
}

}  // namespace

// One JSON object per record that the table holds. Each object carries the type, index, name and
// flags, then the kind's fields, the user data and an unreadable mark, each only when present.
json attributesToJson(const AttributeTable& table)
{
    json section = json::array();
    for (std::uint8_t type : table.getTypes()) {
        // Indices run from 1 to count. Slots where find returns null are skipped, so the written
        // indices can have gaps.
        for (std::int32_t index = 1; index <= table.count(type); ++index) {
            const Attribute* record = table.find(type, index);
            if (record == nullptr)
                continue;
            json out = {{"type", type},
                        {"index", index},
                        {"name", std::string(record->header.name, strnlen(record->header.name, AttributeNameBytes))},
                        {"flags", record->header.flags}};
            kindToJson(*record, table.findMemo(type, index), out);
            std::int16_t version = 0;
            std::uint16_t sign = 0;
            std::string bytes;
            // "userData" appears only when the table has user data for this slot. The bytes are
            // written as hex text.
            if (table.findUserData(type, index, &version, &sign, &bytes))
                out["userData"] = {{"version", version}, {"platform", sign}, {"hex", toHex(bytes)}};
            // "unreadable" is written only when it is true. A readable record has no such key.
            if (!table.isReadable(type, index))
                out["unreadable"] = true;
            section.push_back(out);
        }
    }
    return section;
}

void attributesFromJson(const json& section, AttributeTable& table)
{
    // Each entry is read into a cleared record and a local memo. Any failure becomes one
    // invalid_argument that says which entry failed.
    if (!section.is_array())
        throw std::invalid_argument("attributes: not an array");
    std::size_t position = 0;
    for (const json& in : section) {
        // For example, the fourth entry is reported as "attributes[3]: " followed by the cause.
        const std::string where = "attributes[" + std::to_string(position++) + "]: ";
        // The memo is declared outside the try so that each path disposes it once: either one of
        // the two handlers, or the line after the try.
        AttributeDefMemo memo;
        try {
            if (!in.is_object())
                throw std::invalid_argument("not an object");
            const auto type = in.at("type").get<std::uint8_t>();
            // A missing index means the slot after the current count; with three pens present, a
            // pen without an index goes to index 4.
            const std::int32_t index = in.value("index", table.count(type) + 1);
            Attribute record;
            // The record is cleared, then its typeID is set so that kindFromJson can choose the
            // reader.
            clearAttribute(record);
            record.header.typeID = type;
            try {
                kindFromJson(in, record, memo);
            } catch (...) {
                disposeAttributeRecord(record);
                throw;
            }
            // put gives the slot under this name. Its header is saved, the slot's old contents are
            // disposed, and the new record is copied in. Then the saved header is put back, and
            // only the flags come from the JSON.
            Attribute& stored = table.put(type, index, in.value("name", std::string()));
            const AttributeHeader header = stored.header;
            disposeAttributeRecord(stored);
            stored = record;
            stored.header = header;
            stored.header.flags = in.value("flags", std::uint16_t(0));
            // The memo filled by the kind reader is handed to the table for this slot. The local
            // memo is still disposed afterwards.
            table.setMemo(type, index, memo);
            if (in.contains("userData")) {
                const json& data = in.at("userData");
                // When "userData" is present, its absent fields default to version 1, the platform
                // value shown, and empty hex, which gives no bytes.
                table.setUserData(type, index, data.value("version", std::int16_t(1)),
                                  data.value("platform", std::uint16_t(0x5757)), fromHex(data.value("hex", "")));
            }
            // Only a true "unreadable" marks the slot. An absent or false value leaves the table's
            // readable state untouched.
            if (in.value("unreadable", false))
                table.setReadable(type, index, false);
        } catch (const json::exception& error) {
            disposeAttributeDefMemo(&memo);
            throw std::invalid_argument(where + error.what());
        } catch (const std::exception& error) {
            disposeAttributeDefMemo(&memo);
            throw std::invalid_argument(where + error.what());
        }
        // This is reached only when the entry was stored without error.
        disposeAttributeDefMemo(&memo);
    }
}

}  // namespace API
