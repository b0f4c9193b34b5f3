/*
 * Keeps drawing primitives for elements, keyed by Guid text, and for library parts, keyed by
 * index. It converts them to and from a JSON section and replays them to host callbacks. Each
 * StoredPrimitive is a fixed record plus three byte blocks, first, second and third. The JSON
 * readers fill these blocks in the layout each kind expects, and replay copies them into host
 * pointer blocks. Reading throws runtime_error with a path such as
 * primitives.elements[2].items[0].at. load swaps in its new maps only after the whole section
 * parsed, so a failing load leaves the store as it was.
 */
#include "standin/PrimitiveStore.h"

#include "standin/HostProject.h"
#include "host/api/HostRequests.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gsroot/UniString.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <stdexcept>

namespace API {

namespace {

using nlohmann::json;

// Pairs a primitive code with its JSON kind name; both directions search this table linearly.
struct KindName {
    std::int32_t code;
    const char* name;
};

constexpr KindName KindNames[] = {
    {PrimitivePointCode, "point"},
    {PrimitiveLineCode, "line"},
    {PrimitiveArcCode, "arc"},
    {PrimitiveTextCode, "text"},
    {PrimitivePolylineCode, "polyline"},
    {PrimitiveTriangleCode, "triangle"},
    {PrimitivePolygonCode, "polygon"},
    {HatchBracketBeginCode, "hatchBegin"},
    {HatchBracketEndCode, "hatchEnd"},
    {OptionalBracketBeginCode, "optionalBegin"},
    {OptionalBracketEndCode, "optionalEnd"},
};

// Every reader reports through here, so messages always start with the dotted, indexed path of the
// offending value.
[[noreturn]] void fail(const std::string& place, const std::string& what)
{
    throw std::runtime_error(place + ": " + what);
}

// Points and the bracket codes have no line type or fill field: their bytes
// there belong to the location, or to nothing.
bool hasLineType(std::int32_t code)
{
    // Every code from the hatch-begin code to the optional-end code inclusive counts as a bracket
    // here, not just the four named ones.
    return code != PrimitivePointCode && (code < HatchBracketBeginCode || code > OptionalBracketEndCode);
}

bool hasFillFlag(std::int32_t code)
{
    // Of the named kinds only polyline, triangle and polygon pass both tests.
    return hasLineType(code) && code != PrimitiveLineCode && code != PrimitiveArcCode && code != PrimitiveTextCode;
}

const char* nameOf(std::int32_t code)
{
    for (const KindName& kind : KindNames)
        if (kind.code == code)
            return kind.name;
    return nullptr;
}

// Only an array of exactly two numbers is accepted; integers are read as doubles.
API_Coord coordOf(const json& value, const std::string& place)
{
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        fail(place, "expected [x, y]");
    return API_Coord{value[0].get<double>(), value[1].get<double>()};
}

json coordJson(const API_Coord& coord)
{
    return json::array({coord.x, coord.y});
}

const json& required(const json& item, const char* key, const std::string& place)
{
    if (!item.contains(key))
        fail(place, std::string("missing \"") + key + "\"");
    return item[key];
}

// Only an absent key falls back; a present key holding null or a text throws.
double numberOf(const json& item, const char* key, const std::string& place, double fallback)
{
    if (!item.contains(key))
        return fallback;
    if (!item[key].is_number())
        fail(place + "." + key, "expected a number");
    return item[key].get<double>();
}

// A number written with a fraction or as 1.0 is rejected, since only JSON integers pass.
std::int32_t integerOf(const json& item, const char* key, const std::string& place, std::int32_t fallback)
{
    if (!item.contains(key))
        return fallback;
    if (!item[key].is_number_integer())
        fail(place + "." + key, "expected an integer");
    return item[key].get<std::int32_t>();
}

// An absent flag reads as false, so a writer may drop false flags.
bool flagOf(const json& item, const char* key, const std::string& place)
{
    if (!item.contains(key))
        return false;
    if (!item[key].is_boolean())
        fail(place + "." + key, "expected true or false");
    return item[key].get<bool>();
}

// An empty list is accepted and yields no coordinates.
std::vector<API_Coord> coordsOf(const json& value, const std::string& place)
{
    if (!value.is_array())
        fail(place, "expected a list of [x, y]");
    std::vector<API_Coord> coords;
    for (std::size_t i = 0; i < value.size(); ++i)
        coords.push_back(coordOf(value[i], place + "[" + std::to_string(i) + "]"));
    return coords;
}

// Missing arcs give an empty list. Each arc must be two integer indices and a numeric angle.
std::vector<PolyArc> arcsOf(const json& item, const std::string& place)
{
    std::vector<PolyArc> arcs;
    if (!item.contains("arcs"))
        return arcs;
    const json& list = item["arcs"];
    if (!list.is_array())
        fail(place + ".arcs", "expected a list of [begin, end, angle]");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& arc = list[i];
        if (!arc.is_array() || arc.size() != 3 || !arc[0].is_number_integer() || !arc[1].is_number_integer() ||
            !arc[2].is_number())
            fail(place + ".arcs[" + std::to_string(i) + "]", "expected [begin, end, angle]");
        arcs.push_back(PolyArc{arc[0].get<std::int32_t>(), arc[1].get<std::int32_t>(), arc[2].get<double>()});
    }
    return arcs;
}

// Copies the raw bytes of the entries, so a block's layout is exactly the in-memory layout of
// Entry.
template <typename Entry>
std::string blockOf(const std::vector<Entry>& entries)
{
    return std::string(reinterpret_cast<const char*>(entries.data()), entries.size() * sizeof(Entry));
}

template <typename Entry>
std::vector<Entry> entriesOf(const std::string& bytes)
{
    // Whole entries only: a block whose size is not a multiple of the entry size loses its tail
    // bytes. An empty vector skips memcpy, since data() may then be null.
    std::vector<Entry> entries(bytes.size() / sizeof(Entry));
    if (!entries.empty())
        std::memcpy(static_cast<void*>(entries.data()), bytes.data(), entries.size() * sizeof(Entry));
    return entries;
}

json arcsJson(const std::vector<PolyArc>& arcs)
{
    json list = json::array();
    for (const PolyArc& arc : arcs)
        list.push_back(json::array({arc.begIndex, arc.endIndex, arc.arcAngle}));
    return list;
}

// from skips leading entries; polylines pass 1 to drop the unread entry 0 that readPolyline
// inserts.
json coordsJson(const std::vector<API_Coord>& coords, std::size_t from)
{
    json list = json::array();
    for (std::size_t i = from; i < coords.size(); ++i)
        list.push_back(coordJson(coords[i]));
    return list;
}

void readPolyline(const json& item, const std::string& place, StoredPrimitive& primitive)
{
    std::vector<API_Coord> points = coordsOf(required(item, "points", place), place + ".points");
    const std::vector<PolyArc> arcs = arcsOf(item, place);
    PolygonHeader& header = primitive.record.poly.polygon;
    // The defaults count the given points before the leading entry is inserted, so 3 points give
    // nCoords 3 in a block of 4 entries. Given counts override without any check against the
    // lists.
    header.nCoords = integerOf(item, "nCoords", place, static_cast<std::int32_t>(points.size()));
    header.nArcs = integerOf(item, "nArcs", place, static_cast<std::int32_t>(arcs.size()));
    points.insert(points.begin(), API_Coord{});  // entry 0 is not read
    primitive.first = blockOf(points);
    primitive.third = blockOf(arcs);
}

// Accepts either a contours list, which is converted to the memo layout, or coords and ends given
// raw. The raw form is the one primitiveToJson writes and is stored as given.
void readPolygon(const json& item, const std::string& place, StoredPrimitive& primitive)
{
    std::vector<API_Coord> coords;
    std::vector<std::int32_t> ends;
    if (item.contains("contours")) {
        // Memo layout: a leading entry, each contour closed by its first point.
        const json& contours = item["contours"];
        if (!contours.is_array())
            fail(place + ".contours", "expected a list of contours");
        coords.push_back(API_Coord{});
        ends.push_back(0);
        for (std::size_t c = 0; c < contours.size(); ++c) {
            const std::vector<API_Coord> points = coordsOf(contours[c], place + ".contours[" + std::to_string(c) + "]");
            if (points.empty())
                fail(place + ".contours[" + std::to_string(c) + "]", "a contour needs a point");
            coords.insert(coords.end(), points.begin(), points.end());
            coords.push_back(points.front());
            // Each end is the index of a contour's closing point. Contours of 3 and 4 points give
            // 10 coords and ends [0, 4, 9], so nCoords defaults to 9 and nSubPolys to 2.
            ends.push_back(static_cast<std::int32_t>(coords.size()) - 1);
        }
    } else {
        coords = coordsOf(required(item, "coords", place), place + ".coords");
        const json& given = required(item, "ends", place);
        if (!given.is_array())
            fail(place + ".ends", "expected a list of integers");
        for (std::size_t i = 0; i < given.size(); ++i) {
            if (!given[i].is_number_integer())
                fail(place + ".ends[" + std::to_string(i) + "]", "expected an integer");
            ends.push_back(given[i].get<std::int32_t>());
        }
    }
    const std::vector<PolyArc> arcs = arcsOf(item, place);
    PolygonHeader& header = primitive.record.poly.polygon;
    // Keeps the default counts at 0 rather than -1 for an empty list.
    const auto countBeyondFirst = [](std::size_t size) { return size == 0 ? 0 : static_cast<std::int32_t>(size) - 1; };
    header.nCoords = integerOf(item, "nCoords", place, countBeyondFirst(coords.size()));
    header.nSubPolys = integerOf(item, "nSubPolys", place, countBeyondFirst(ends.size()));
    header.nArcs = integerOf(item, "nArcs", place, static_cast<std::int32_t>(arcs.size()));
    primitive.first = blockOf(coords);
    primitive.second = blockOf(ends);
    primitive.third = blockOf(arcs);
}

void readHatchBegin(const json& item, const std::string& place, StoredPrimitive& primitive)
{
    // Without a fill the first block stays empty, so replay hands the callback a null pointer for
    // it.
    if (!item.contains("fill"))
        return;
    const json& fill = item["fill"];
    const std::string at = place + ".fill";
    if (!fill.is_object())
        fail(at, "expected an object");
    // Value-initialised, so every field the JSON leaves out is zero.
    HatchRecord hatch{};
    hatch.contour = flagOf(fill, "contour", at) ? 1 : 0;
    hatch.fillIndex = integerOf(fill, "fillIndex", at, 0);
    hatch.fillPen = integerOf(fill, "fillPen", at, 0);
    hatch.backgroundPen = static_cast<std::int16_t>(integerOf(fill, "backgroundPen", at, 0));
    hatch.gradient = flagOf(fill, "gradient", at) ? 1 : 0;
    hatch.linearGradient = flagOf(fill, "linear", at) ? 1 : 0;
    hatch.distortion = integerOf(fill, "distortion", at, 0);
    if (fill.contains("origin"))
        hatch.distortionOrigin = coordOf(fill["origin"], at + ".origin");
    if (fill.contains("values")) {
        const json& values = fill["values"];
        if (!values.is_array() || values.size() != 5)
            fail(at + ".values", "expected five numbers");
        for (std::size_t i = 0; i < 5; ++i) {
            if (!values[i].is_number())
                fail(at + ".values[" + std::to_string(i) + "]", "expected a number");
            hatch.distortionValues[i] = values[i].get<double>();
        }
    }
    // The record is stored as its raw bytes; primitiveToJson reads them back only when at least
    // that many bytes are present.
    primitive.first.assign(reinterpret_cast<const char*>(&hatch), sizeof hatch);
}

// Writes every field, so a round trip turns defaulted fields into explicit ones.
json hatchJson(const HatchRecord& hatch)
{
    json fill = json::object();
    fill["contour"] = hatch.contour != 0;
    fill["fillIndex"] = hatch.fillIndex;
    fill["fillPen"] = hatch.fillPen;
    fill["backgroundPen"] = hatch.backgroundPen;
    fill["gradient"] = hatch.gradient != 0;
    fill["linear"] = hatch.linearGradient != 0;
    fill["distortion"] = hatch.distortion;
    fill["origin"] = coordJson(hatch.distortionOrigin);
    fill["values"] = json::array();
    for (double value : hatch.distortionValues)
        fill["values"].push_back(value);
    return fill;
}

std::string textBytes(const std::string& text, bool utf16)
{
    // The plain form keeps its terminating NUL, so even an empty text gives a one-byte block.
    if (!utf16)
        return std::string(text.c_str(), text.size() + 1);
    const GS::UniString unicode(text.c_str());
    // The block length counts one unit past GetLength for the terminator, so a UTF-16 block is
    // never empty either.
    return std::string(reinterpret_cast<const char*>(unicode.ToUStr()),
                       (static_cast<std::size_t>(unicode.GetLength()) + 1) * sizeof(GS::uchar_t));
}

std::string textOf(const std::string& bytes, bool utf16)
{
    // Plain text stops at the first NUL in the block.
    if (!utf16)
        return std::string(bytes.c_str());
    std::vector<GS::uchar_t> units = entriesOf<GS::uchar_t>(bytes);
    // The added zero unit terminates the buffer even when the block carries no terminator.
    units.push_back(0);
    return GS::UniString(units.data()).ToCStr();
}

// A host pointer block holding a copy of bytes, freed with the object; none
// for no bytes.
class ArgumentBlock {
public:
    // No bytes leave pointer null. A failed allocation also leaves it null, and the copy is then
    // skipped.
    explicit ArgumentBlock(const std::string& bytes)
    {
        if (bytes.empty())
            return;
        pointer = BMAllocatePtr(static_cast<GSSize>(bytes.size()), ALLOCATE_CLEAR, 0);
        if (pointer != nullptr)
            std::memcpy(pointer, bytes.data(), bytes.size());
    }
    // Copies are deleted so that a single object owns each allocation and kills its pointer only
    // once.
    ArgumentBlock(const ArgumentBlock&) = delete;
    ArgumentBlock& operator=(const ArgumentBlock&) = delete;
    ~ArgumentBlock() { BMKillPtr(&pointer); }

    GSPtr pointer = nullptr;
};

// Hands each stored primitive to callback in order; the first non-zero
// answer stops the drawing and is answered.
ErrorCode replay(const std::vector<StoredPrimitive>& primitives, PrimitiveCallback callback)
{
    // The blocks are built fresh for each primitive and released at the end of its iteration, so a
    // callback must not keep these pointers after it returns.
    for (const StoredPrimitive& primitive : primitives) {
        const ArgumentBlock first(primitive.first);
        const ArgumentBlock second(primitive.second);
        const ArgumentBlock third(primitive.third);
        // The callback gets a local copy, not the stored record.
        const PrimitiveRecord record = primitive.record;
        if (const ErrorCode answer = callback(&record, first.pointer, second.pointer, third.pointer); answer != NoError)
            return answer;
    }
    return NoError;
}

// items is required; any bad item throws with its index in the path, so nothing partial is
// answered.
std::vector<StoredPrimitive> itemsFromJson(const json& entry, const std::string& place)
{
    const json& items = required(entry, "items", place);
    if (!items.is_array())
        fail(place + ".items", "expected a list");
    std::vector<StoredPrimitive> primitives;
    for (std::size_t i = 0; i < items.size(); ++i)
        primitives.push_back(PrimitiveStore::primitiveFromJson(items[i], place + ".items[" + std::to_string(i) + "]"));
    return primitives;
}

json itemsJson(const std::vector<StoredPrimitive>& primitives)
{
    json items = json::array();
    for (const StoredPrimitive& primitive : primitives)
        items.push_back(PrimitiveStore::primitiveToJson(primitive));
    return items;
}

}  // namespace

void PrimitiveStore::addToElement(const GuidRecord& element, StoredPrimitive primitive)
{
    // Primitives are appended, so repeated adds for one element are replayed in the order they
    // were added.
    elements[guidText(element)].push_back(std::move(primitive));
}

void PrimitiveStore::addToSymbol(std::int32_t libraryPartIndex, StoredPrimitive primitive)
{
    symbols[libraryPartIndex].push_back(std::move(primitive));
}

// The answered pointer refers into the map and stays valid only until clear or load replaces it.
const std::vector<StoredPrimitive>* PrimitiveStore::findElement(const GuidRecord& element) const
{
    auto found = elements.find(guidText(element));
    return found == elements.end() ? nullptr : &found->second;
}

const std::vector<StoredPrimitive>* PrimitiveStore::findSymbol(std::int32_t libraryPartIndex) const
{
    auto found = symbols.find(libraryPartIndex);
    return found == symbols.end() ? nullptr : &found->second;
}

void PrimitiveStore::clear()
{
    elements.clear();
    symbols.clear();
}

StoredPrimitive PrimitiveStore::primitiveFromJson(const json& item, const std::string& place)
{
    if (!item.is_object())
        fail(place, "expected an object");
    StoredPrimitive primitive;
    PrimitiveRecord& record = primitive.record;
    // A kind name is preferred when both kind and code are given. A code may be any integer, so
    // unknown codes pass through with head fields only.
    if (item.contains("kind")) {
        if (!item["kind"].is_string())
            fail(place + ".kind", "expected a text");
        const std::string name = item["kind"].get<std::string>();
        for (const KindName& kind : KindNames)
            if (name == kind.name)
                record.head.kind = kind.code;
        if (record.head.kind == 0)
            fail(place + ".kind", "unknown kind \"" + name + "\"");
    } else if (item.contains("code")) {
        record.head.kind = integerOf(item, "code", place, 0);
    } else {
        fail(place, "needs a \"kind\" or a \"code\"");
    }
    // The pen defaults to 1 and the sourceTag to 0, narrowed to 16 bits.
    record.head.pen = integerOf(item, "pen", place, 1);
    record.head.sourceTag = static_cast<std::int16_t>(integerOf(item, "sourceTag", place, 0));
    // Line, arc, text and the polygon kinds keep their line type at one place.
    if (hasLineType(record.head.kind))
        record.line.lineType = static_cast<std::int16_t>(integerOf(item, "lineType", place, 1));
    else if (item.contains("lineType"))
        fail(place + ".lineType", "this kind has no line type");
    // Refusing lineType and filled on other kinds stops JSON from writing bytes that those kinds
    // use for their location or for nothing.
    if (hasFillFlag(record.head.kind))
        record.poly.filled = flagOf(item, "filled", place) ? 1 : 0;
    else if (item.contains("filled"))
        fail(place + ".filled", "this kind is not filled");

    // Bracket codes other than hatch begin, and unknown codes, carry no fields or blocks beyond
    // the head.
    switch (record.head.kind) {
    case PrimitivePointCode:
        record.point.location = coordOf(required(item, "at", place), place + ".at");
        break;
    case PrimitiveLineCode:
        record.line.begin = coordOf(required(item, "from", place), place + ".from");
        record.line.end = coordOf(required(item, "to", place), place + ".to");
        break;
    case PrimitiveArcCode:
        record.arc.centre = coordOf(required(item, "centre", place), place + ".centre");
        record.arc.radius = numberOf(item, "radius", place, 0.0);
        record.arc.beginAngle = numberOf(item, "begin", place, 0.0);
        record.arc.endAngle = numberOf(item, "end", place, 0.0);
        record.arc.reflected = flagOf(item, "reflected", place) ? 1 : 0;
        record.arc.axisAngle = numberOf(item, "axisAngle", place, 0.0);
        // The ratio defaults to 1 while every other arc number defaults to 0.
        record.arc.ratio = numberOf(item, "ratio", place, 1.0);
        break;
    case PrimitiveTextCode: {
        record.text.anchor = coordOf(required(item, "at", place), place + ".at");
        record.text.angle = numberOf(item, "angle", place, 0.0);
        const json& text = required(item, "text", place);
        if (!text.is_string())
            fail(place + ".text", "expected a text");
        const bool utf16 = flagOf(item, "utf16", place);
        (utf16 ? primitive.second : primitive.first) = textBytes(text.get<std::string>(), utf16);
        break;
    }
    case PrimitivePolylineCode:
        readPolyline(item, place, primitive);
        break;
    case PrimitiveTriangleCode: {
        const std::vector<API_Coord> corners = coordsOf(required(item, "corners", place), place + ".corners");
        if (corners.size() != 3)
            fail(place + ".corners", "expected three corners");
        // A triangle keeps its three corners in the record itself and uses no blocks.
        std::copy(corners.begin(), corners.end(), record.poly.corners);
        break;
    }
    case PrimitivePolygonCode:
        readPolygon(item, place, primitive);
        break;
    case HatchBracketBeginCode:
        readHatchBegin(item, place, primitive);
        break;
    default:
        break;
    }
    return primitive;
}

// Mirrors primitiveFromJson and drops values equal to the reader's defaults: sourceTag 0, lineType
// 1, and filled or reflected false. Reading the result back gives the same record fields.
json PrimitiveStore::primitiveToJson(const StoredPrimitive& primitive)
{
    const PrimitiveRecord& record = primitive.record;
    json item = json::object();
    // A code without a name is written as code, so unknown kinds survive a round trip.
    if (const char* name = nameOf(record.head.kind); name != nullptr)
        item["kind"] = name;
    else
        item["code"] = record.head.kind;
    item["pen"] = record.head.pen;
    if (record.head.sourceTag != 0)
        item["sourceTag"] = record.head.sourceTag;
    if (hasLineType(record.head.kind) && record.line.lineType != 1)
        item["lineType"] = record.line.lineType;
    if (hasFillFlag(record.head.kind) && record.poly.filled != 0)
        item["filled"] = true;

    switch (record.head.kind) {
    case PrimitivePointCode:
        item["at"] = coordJson(record.point.location);
        break;
    case PrimitiveLineCode:
        item["from"] = coordJson(record.line.begin);
        item["to"] = coordJson(record.line.end);
        break;
    case PrimitiveArcCode:
        item["centre"] = coordJson(record.arc.centre);
        item["radius"] = record.arc.radius;
        item["begin"] = record.arc.beginAngle;
        item["end"] = record.arc.endAngle;
        if (record.arc.reflected != 0)
            item["reflected"] = true;
        item["axisAngle"] = record.arc.axisAngle;
        item["ratio"] = record.arc.ratio;
        break;
    case PrimitiveTextCode: {
        item["at"] = coordJson(record.text.anchor);
        item["angle"] = record.text.angle;
        // UTF-16 is chosen only when the first block is empty and the second is not, the split
        // primitiveFromJson makes.
        const bool utf16 = primitive.first.empty() && !primitive.second.empty();
        item["text"] = textOf(utf16 ? primitive.second : primitive.first, utf16);
        if (utf16)
            item["utf16"] = true;
        break;
    }
    case PrimitivePolylineCode: {
        // The points skip the unread entry 0. nCoords and nArcs are written only when they differ
        // from what readPolyline would derive: a 4-entry block with nCoords 3 writes 3 points and
        // no nCoords.
        const std::vector<API_Coord> points = entriesOf<API_Coord>(primitive.first);
        const std::vector<PolyArc> arcs = entriesOf<PolyArc>(primitive.third);
        item["points"] = coordsJson(points, 1);
        if (!arcs.empty())
            item["arcs"] = arcsJson(arcs);
        if (record.poly.polygon.nCoords != static_cast<std::int32_t>(points.empty() ? 0 : points.size() - 1))
            item["nCoords"] = record.poly.polygon.nCoords;
        if (record.poly.polygon.nArcs != static_cast<std::int32_t>(arcs.size()))
            item["nArcs"] = record.poly.polygon.nArcs;
        break;
    }
    case PrimitiveTriangleCode:
        item["corners"] = json::array();
        for (const API_Coord& corner : record.poly.corners)
            item["corners"].push_back(coordJson(corner));
        break;
    case PrimitivePolygonCode: {
        // Written in the memo layout, so that any stored polygon comes back.
        const std::vector<API_Coord> coords = entriesOf<API_Coord>(primitive.first);
        const std::vector<std::int32_t> ends = entriesOf<std::int32_t>(primitive.second);
        const std::vector<PolyArc> arcs = entriesOf<PolyArc>(primitive.third);
        // The coords are written from entry 0, with the leading entry included, because the raw
        // coords form is read back unchanged; the contours form is never written.
        item["coords"] = coordsJson(coords, 0);
        item["ends"] = ends;
        if (!arcs.empty())
            item["arcs"] = arcsJson(arcs);
        item["nCoords"] = record.poly.polygon.nCoords;
        item["nSubPolys"] = record.poly.polygon.nSubPolys;
        item["nArcs"] = record.poly.polygon.nArcs;
        break;
    }
    case HatchBracketBeginCode:
        // A block shorter than a HatchRecord writes no fill, and reading the result back then
        // leaves the first block empty.
        if (primitive.first.size() >= sizeof(HatchRecord)) {
            HatchRecord hatch{};
            std::memcpy(&hatch, primitive.first.data(), sizeof hatch);
            item["fill"] = hatchJson(hatch);
        }
        break;
    default:
        break;
    }
    return item;
}

void PrimitiveStore::load(const json& section)
{
    if (!section.is_object())
        fail("primitives", "expected an object");
    // Parsing goes into these locals, so a throw part way leaves elements and symbols untouched.
    std::map<std::string, std::vector<StoredPrimitive>> loadedElements;
    std::map<std::int32_t, std::vector<StoredPrimitive>> loadedSymbols;
    if (section.contains("elements")) {
        const json& list = section["elements"];
        if (!list.is_array())
            fail("primitives.elements", "expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string place = "primitives.elements[" + std::to_string(i) + "]";
            const json& guidValue = required(list[i], "guid", place);
            GuidRecord guid;
            if (!guidValue.is_string() || !parseGuid(guidValue.get<std::string>(), &guid))
                fail(place + ".guid", "expected a Guid text");
            // Keys go through parseGuid and guidText, so differently written texts for one Guid
            // share a key. A later duplicate replaces an earlier one.
            loadedElements[guidText(guid)] = itemsFromJson(list[i], place);
        }
    }
    if (section.contains("symbols")) {
        const json& list = section["symbols"];
        if (!list.is_array())
            fail("primitives.symbols", "expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string place = "primitives.symbols[" + std::to_string(i) + "]";
            const std::int32_t index = integerOf(list[i], "libraryPart", place, 0);
            // A missing libraryPart defaults to 0 and so fails here. A duplicate index replaces
            // the earlier entry.
            if (index < 1)
                fail(place + ".libraryPart", "expected a library part index from 1");
            loadedSymbols[index] = itemsFromJson(list[i], place);
        }
    }
    elements = std::move(loadedElements);
    symbols = std::move(loadedSymbols);
}

json PrimitiveStore::save() const
{
    // An empty store answers JSON null rather than an empty object.
    if (elements.empty() && symbols.empty())
        return nullptr;
    json section = json::object();
    if (!elements.empty()) {
        section["elements"] = json::array();
        // The maps are ordered, so the output is sorted by Guid text and by part index.
        for (const auto& [guid, primitives] : elements)
            section["elements"].push_back(json{{"guid", guid}, {"items", itemsJson(primitives)}});
    }
    if (!symbols.empty()) {
        section["symbols"] = json::array();
        for (const auto& [index, primitives] : symbols)
            section["symbols"].push_back(json{{"libraryPart", index}, {"items", itemsJson(primitives)}});
    }
    return section;
}

void registerPrimitiveHandlers(RequestHandlers& handlers, HostProject& project)
{
    // Both handlers capture project by reference, so the project must outlive the handler table.
    handlers.on<Requests::DrawElementPrimitives>([&project](void* parameter1, void*) -> ErrorCode {
        const auto* request = static_cast<const ElementPrimitiveRequest*>(parameter1);
        if (request == nullptr || request->callback == nullptr)
            return ErrBadParameters;
        // An element that is not found in the current project answers ErrBadId. A found element
        // with no stored primitives answers NoError and draws nothing.
        if (project.findInCurrent(request->header.guid) == nullptr)
            return ErrBadId;
        const std::vector<StoredPrimitive>* primitives = project.getPrimitives().findElement(request->header.guid);
        return primitives == nullptr ? NoError : replay(*primitives, request->callback);
    });
    handlers.on<Requests::DrawSymbolPrimitives>([&project](void* parameter1, void*) -> ErrorCode {
        const auto* request = static_cast<const SymbolPrimitiveRequest*>(parameter1);
        if (request == nullptr || request->callback == nullptr)
            return ErrBadParameters;
        const std::vector<StoredPrimitive>* primitives = project.getPrimitives().findSymbol(request->libraryPartIndex);
        // Unlike elements, a part with no stored primitives answers ErrNotFound.
        return primitives == nullptr ? ErrNotFound : replay(*primitives, request->callback);
    });
}

}  // namespace API
