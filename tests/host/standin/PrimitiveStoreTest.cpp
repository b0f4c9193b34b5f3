// The stand-in host's 2D primitives: the items of the project file's
// "primitives" section become the records and argument blocks the host hands
// to a primitive callback, the requests replay them in order, and the section
// loads what it saved and refuses what it cannot use.

#include "standin/HostProject.h"
#include "standin/PrimitiveStore.h"
#include "host/standin/StoreRequests.h"
#include "host/gsroot/MemoryManager.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using API::makeGuid;
using nlohmann::json;

// The wall and column elements that SetUp adds to every test's project.
const API::GuidRecord WallGuid = makeGuid(0x100);
const API::GuidRecord ColumnGuid = makeGuid(0x200);

/// What one call of the callback was given: the code and the arguments' bytes
/// (a null argument is "null"; an argument that is no host pointer block "bad").
struct Seen {
    std::int32_t code;
    std::int32_t pen;
    std::string first;
    std::string second;
    std::string third;
};

// Filled by record across calls; SetUp clears it, so each test starts with no calls seen.
std::vector<Seen> seen;
// The number of the call (from 1) that answers failure, 0 for none.
std::size_t failingCall = 0;

// Uses BMGetPtrSize both to check the block and to learn how many bytes to copy; a pointer that is
// not a host pointer block makes BMError report a failure, which gives "bad".
std::string blockBytes(const void* block)
{
    if (block == nullptr)
        return "null";
    const GSSize size = BMGetPtrSize(static_cast<GSConstPtr>(block));
    if (BMError() != NoError)
        return "bad";
    return std::string(static_cast<const char*>(block), static_cast<std::size_t>(size));
}

// Records one call and fails only when this call's number from 1 equals failingCall. With
// failingCall 2, the second push makes the size 2 and the call answers ErrGeneral; with 0 no call
// fails, since the size is at least 1 after the push.
API::ErrorCode record(const API::PrimitiveRecord* primitive, const void* first, const void* second, const void* third)
{
    seen.push_back(
        {primitive->head.kind, primitive->head.pen, blockBytes(first), blockBytes(second), blockBytes(third)});
    return seen.size() == failingCall ? API::ErrGeneral : API::NoError;
}

// "item" is the place prefix that error messages start with, as in "item.kind".
API::StoredPrimitive fromJson(const std::string& text)
{
    return API::PrimitiveStore::primitiveFromJson(json::parse(text), "item");
}

// Reinterprets bytes as whole entries, so any trailing partial entry is dropped. memcpy is used
// because the string's data need not be aligned for Entry, and it is skipped when there are no
// entries.
template <typename Entry>
std::vector<Entry> entriesOf(const std::string& bytes)
{
    std::vector<Entry> entries(bytes.size() / sizeof(Entry));
    if (!entries.empty())
        std::memcpy(static_cast<void*>(entries.data()), bytes.data(), entries.size() * sizeof(Entry));
    return entries;
}

// Compares every byte of the record, so fields a kind does not use must also match.
bool sameRecord(const API::PrimitiveRecord& a, const API::PrimitiveRecord& b)
{
    return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}

class PrimitiveStoreTest : public MemoryLeakTest {
protected:
    // The base SetUp runs first so that the leak check covers what this fixture allocates.
    void SetUp() override
    {
        MemoryLeakTest::SetUp();
        seen.clear();
        failingCall = 0;
        project.addElement(API::WallType, 0, 1, WallGuid);
        project.addElement(API::ColumnType, 0, 1, ColumnGuid);
    }

    // Sends an 'SHPR' request for the element and returns the code the handler wrote; answer
    // returning true means some handler took the request.
    API::ErrorCode drawElement(const API::GuidRecord& guid, API::PrimitiveCallback callback = &record)
    {
        API::ElementPrimitiveRequest request;
        request.header.guid = guid;
        request.callback = callback;
        API::ErrorCode result = API::NoError;
        EXPECT_TRUE(requests.answer('SHPR', &request, nullptr, &result));
        return result;
    }

    // Sends a 'SYPR' request for a library part index; the Guid field is filled with the wall's
    // Guid.
    API::ErrorCode drawSymbol(std::int32_t libraryPart, API::PrimitiveCallback callback = &record)
    {
        API::SymbolPrimitiveRequest request;
        request.libraryPartIndex = libraryPart;
        request.guid = WallGuid;
        request.callback = callback;
        API::ErrorCode result = API::NoError;
        EXPECT_TRUE(requests.answer('SYPR', &request, nullptr, &result));
        return result;
    }

    // Members are built in declaration order, so project exists before store and requests refer to
    // it; moving project below them would make them refer to an object not yet built.
    API::HostProject project;
    API::PrimitiveStore& store = project.getPrimitives();
    const standintest::StoreRequests requests{project, &API::registerPrimitiveHandlers};
};

}  // namespace

// Each item is read, written and read again. Both reads must give the same record bytes and the
// same three arguments, and writing the second read must give the same JSON, so the written form
// is stable.
TEST_F(PrimitiveStoreTest, ItemsComeBackAsTheyWereWritten)
{
    const char* const items[] = {
        R"({"kind": "point", "at": [1, 2], "pen": 3, "sourceTag": -4})",
        R"({"kind": "line", "from": [0, 0], "to": [1, 1], "lineType": 7})",
        R"({"kind": "arc", "centre": [1, 1], "radius": 2, "begin": 0.5, "end": 1.5, "reflected": true,
            "axisAngle": 0.25, "ratio": 0.5})",
        R"({"kind": "text", "at": [3, 4], "angle": 1.0, "text": "Zoné"})",
        R"({"kind": "text", "at": [3, 4], "text": "Zoné", "utf16": true})",
        R"({"kind": "polyline", "points": [[0, 0], [1, 0], [1, 1]], "arcs": [[1, 2, 0.5]], "filled": true})",
        R"({"kind": "polyline", "points": [[0, 0], [1, 0]], "nCoords": 5, "nArcs": 2})",
        R"({"kind": "triangle", "corners": [[0, 0], [1, 0], [0, 1]]})",
        R"({"kind": "polygon", "contours": [[[0, 0], [2, 0], [2, 2]], [[0.5, 0.5], [1, 0.5], [1, 1]]],
            "arcs": [[1, 2, 0.3]]})",
        R"({"kind": "polygon", "coords": [[0, 0], [1, 0], [1, 1], [1, 0]], "ends": [0, 3], "nCoords": 9})",
        R"({"kind": "hatchBegin", "fill": {"contour": true, "fillIndex": 5, "fillPen": 6, "backgroundPen": 7,
            "gradient": true, "linear": true, "distortion": 1, "origin": [1, 2], "values": [1, 2, 3, 4, 5]}})",
        R"({"kind": "hatchBegin"})",
        R"({"kind": "hatchEnd"})",
        R"({"kind": "optionalBegin"})",
        R"({"kind": "optionalEnd"})",
        R"({"code": 8, "pen": 2})",
    };
    for (const char* item : items) {
        SCOPED_TRACE(item);
        const API::StoredPrimitive made = fromJson(item);
        const json written = API::PrimitiveStore::primitiveToJson(made);
        const API::StoredPrimitive again = API::PrimitiveStore::primitiveFromJson(written, "again");
        EXPECT_TRUE(sameRecord(made.record, again.record));
        EXPECT_EQ(made.first, again.first);
        EXPECT_EQ(made.second, again.second);
        EXPECT_EQ(made.third, again.third);
        // Writing again must give identical JSON, which also covers the "code" item whose kind is
        // given only as a number.
        EXPECT_EQ(API::PrimitiveStore::primitiveToJson(again), written);
    }
}

TEST_F(PrimitiveStoreTest, ItemsAreLaidOutAsTheCallbackReadsThem)
{
    // A polyline's points count from 1: entry 0 is a placeholder.
    const API::StoredPrimitive polyline = fromJson(R"({"kind": "polyline", "points": [[1, 2], [3, 4]]})");
    EXPECT_EQ(polyline.record.head.kind, API::PrimitivePolylineCode);
    // nCoords counts real points (2), while the argument holds 3 entries because of the
    // placeholder at index 0.
    EXPECT_EQ(polyline.record.poly.polygon.nCoords, 2);
    EXPECT_EQ(polyline.record.poly.polygon.nArcs, 0);
    const std::vector<API_Coord> points = entriesOf<API_Coord>(polyline.first);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].x, 1.0);
    EXPECT_EQ(points[2].y, 4.0);
    EXPECT_TRUE(polyline.third.empty());

    // A filled polygon in memo layout: each contour closed by its first point.
    const API::StoredPrimitive polygon =
        fromJson(R"({"kind": "polygon", "contours": [[[0, 0], [2, 0], [2, 2]], [[1, 1], [1.5, 1], [1.5, 1.5]]]})");
    // Each contour of 3 points gains a closing point, so the total is 4 + 4 = 8. The ends list
    // counts from the placeholder: 0, then 4 and 8.
    EXPECT_EQ(polygon.record.poly.polygon.nCoords, 8);
    EXPECT_EQ(polygon.record.poly.polygon.nSubPolys, 2);
    EXPECT_EQ(entriesOf<std::int32_t>(polygon.second), (std::vector<std::int32_t>{0, 4, 8}));
    const std::vector<API_Coord> coords = entriesOf<API_Coord>(polygon.first);
    ASSERT_EQ(coords.size(), 9u);
    EXPECT_EQ(coords[4].x, 0.0);  // the first contour closed
    EXPECT_EQ(coords[8].x, 1.0);  // the hole closed

    // Texts end with a NUL, in UTF-8 as the first argument or UTF-16 as the second.
    const API::StoredPrimitive utf8 = fromJson(R"({"kind": "text", "at": [0, 0], "text": "é"})");
    // The NUL is part of the stored bytes: two bytes for é plus one gives 3.
    EXPECT_EQ(utf8.first, std::string("\xC3\xA9", 3));
    EXPECT_TRUE(utf8.second.empty());
    const API::StoredPrimitive utf16 = fromJson(R"({"kind": "text", "at": [0, 0], "text": "é", "utf16": true})");
    EXPECT_TRUE(utf16.first.empty());
    // A UTF-16 text fills only the second argument, with é as one code unit followed by 0.
    EXPECT_EQ(entriesOf<GS::uchar_t>(utf16.second), (std::vector<GS::uchar_t>{0xE9, 0}));

    // Defaults: pen 1, line type 1, not filled.
    const API::StoredPrimitive triangle = fromJson(R"({"kind": "triangle", "corners": [[0, 0], [1, 0], [0, 1]]})");
    EXPECT_EQ(triangle.record.head.pen, 1);
    EXPECT_EQ(triangle.record.poly.lineType, 1);
    EXPECT_EQ(triangle.record.poly.filled, 0);

    // A point has no line type or fill: those bytes are its location's, and
    // the item written holds only what the point has.
    const API::StoredPrimitive point = fromJson(R"({"kind": "point", "at": [0.1, 0.3]})");
    // The written point gets its default pen but no lineType or filled key, because those bytes
    // hold its location.
    EXPECT_EQ(API::PrimitiveStore::primitiveToJson(point),
              json::parse(R"({"kind": "point", "pen": 1, "at": [0.1, 0.3]})"));

    // A hatch bracket without fill has no argument.
    const API::StoredPrimitive bracket = fromJson(R"({"kind": "hatchBegin"})");
    // With no fill, the bracket's line type reads 0 rather than the default of 1.
    EXPECT_EQ(bracket.record.line.lineType, 0);
    EXPECT_TRUE(bracket.first.empty());
    const API::StoredPrimitive fill = fromJson(R"({"kind": "hatchBegin", "fill": {"fillIndex": 3}})");
    // A fill is stored as exactly one HatchRecord in the first argument.
    ASSERT_EQ(fill.first.size(), sizeof(API::HatchRecord));
    EXPECT_EQ(entriesOf<API::HatchRecord>(fill.first)[0].fillIndex, 3);
}

// Each bad item must throw a runtime_error whose text names the JSON path of the problem, such as
// item.points[1].
TEST_F(PrimitiveStoreTest, BadItemsAreRefusedNamingThePlace)
{
    struct Case {
        const char* item;
        const char* message;
    };
    const Case cases[] = {
        {R"([])", "item: expected an object"},
        {R"({})", "item: needs a \"kind\" or a \"code\""},
        {R"({"kind": 1})", "item.kind: expected a text"},
        {R"({"kind": "circle"})", "item.kind: unknown kind \"circle\""},
        {R"({"kind": "point"})", "item: missing \"at\""},
        {R"({"kind": "point", "at": [1]})", "item.at: expected [x, y]"},
        {R"({"kind": "point", "at": [0, 0], "pen": 1.5})", "item.pen: expected an integer"},
        {R"({"kind": "triangle", "corners": [], "filled": 1})", "item.filled: expected true or false"},
        {R"({"kind": "point", "at": [0, 0], "lineType": 2})", "item.lineType: this kind has no line type"},
        {R"({"kind": "line", "from": [0, 0], "to": [1, 0], "filled": true})", "item.filled: this kind is not filled"},
        {R"({"kind": "optionalBegin", "filled": false})", "item.filled: this kind is not filled"},
        {R"({"kind": "arc", "centre": [0, 0], "radius": "2"})", "item.radius: expected a number"},
        {R"({"kind": "text", "at": [0, 0], "text": 5})", "item.text: expected a text"},
        {R"({"kind": "polyline", "points": 3})", "item.points: expected a list of [x, y]"},
        {R"({"kind": "polyline", "points": [[0, 0], "x"]})", "item.points[1]: expected [x, y]"},
        {R"({"kind": "polyline", "points": [], "arcs": [[1, 2]]})", "item.arcs[0]: expected [begin, end, angle]"},
        {R"({"kind": "triangle", "corners": [[0, 0], [1, 0]]})", "item.corners: expected three corners"},
        {R"({"kind": "polygon", "contours": [[]]})", "item.contours[0]: a contour needs a point"},
        {R"({"kind": "polygon", "coords": []})", "item: missing \"ends\""},
        {R"({"kind": "polygon", "coords": [], "ends": [0.5]})", "item.ends[0]: expected an integer"},
        {R"({"kind": "hatchBegin", "fill": []})", "item.fill: expected an object"},
        {R"({"kind": "hatchBegin", "fill": {"values": [1, 2]}})", "item.fill.values: expected five numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // An item that parses without throwing is itself a failure.
        try {
            fromJson(c.item);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Stores three items for the wall and one for library part 4, then checks that requests hand them
// to the callback in insertion order.
TEST_F(PrimitiveStoreTest, RequestsReplayTheStoredRecordsInOrder)
{
    store.addToElement(WallGuid, fromJson(R"({"kind": "hatchBegin", "fill": {"fillIndex": 2}})"));
    store.addToElement(WallGuid, fromJson(R"({"kind": "polygon", "contours": [[[0, 0], [1, 0], [1, 1]]]})"));
    store.addToElement(WallGuid, fromJson(R"({"kind": "hatchEnd", "pen": 9})"));
    store.addToSymbol(4, fromJson(R"({"kind": "text", "at": [0, 0], "text": "A", "utf16": true})"));

    EXPECT_EQ(drawElement(WallGuid), API::NoError);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].code, API::HatchBracketBeginCode);
    // A stored argument reaches the callback as a host pointer block of the stored size, and an
    // absent argument arrives as null.
    EXPECT_EQ(seen[0].first.size(), sizeof(API::HatchRecord));  // a host pointer block
    EXPECT_EQ(seen[0].second, "null");
    EXPECT_EQ(seen[1].code, API::PrimitivePolygonCode);
    // The one closed contour of three points gives ends 0 and 4.
    EXPECT_EQ(entriesOf<std::int32_t>(seen[1].second), (std::vector<std::int32_t>{0, 4}));
    EXPECT_EQ(seen[1].third, "null");
    EXPECT_EQ(seen[2].code, API::HatchBracketEndCode);
    EXPECT_EQ(seen[2].pen, 9);

    seen.clear();
    EXPECT_EQ(drawSymbol(4), API::NoError);
    ASSERT_EQ(seen.size(), 1u);
    // The UTF-16 text fills the second argument, so the first is null.
    EXPECT_EQ(seen[0].first, "null");
    EXPECT_EQ(entriesOf<GS::uchar_t>(seen[0].second), (std::vector<GS::uchar_t>{'A', 0}));

    // A non-zero answer stops the drawing and is the request's answer.
    seen.clear();
    // The second call fails, so the third item is never drawn and the failure becomes the
    // request's answer.
    failingCall = 2;
    EXPECT_EQ(drawElement(WallGuid), API::ErrGeneral);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PrimitiveStoreTest, RequestsAreRefusedAsTheHostDoes)
{
    const API::GuidRecord section = project.addDatabase(API::SectionDatabase, "S-1").guid;
    const API::GuidRecord sectionElement =
        project.addElementTo(API::SectionDatabase, section, API::ColumnType).record.header.guid;
    store.addToElement(sectionElement, fromJson(R"({"kind": "point", "at": [0, 0]})"));
    store.addToSymbol(4, fromJson(R"({"kind": "point", "at": [0, 0]})"));

    struct Case {
        const char* what;
        API::ErrorCode answer;
        API::ErrorCode expected;
    };
    // Each drawElement or drawSymbol call runs while the array is built, in this order, so the
    // checks below only compare codes already returned.
    const Case cases[] = {
        {"an element without a stored drawing draws nothing", drawElement(ColumnGuid), API::NoError},
        {"an unknown element", drawElement(makeGuid(0x999)), API::ErrBadId},
        {"an element of another database than the current one", drawElement(sectionElement), API::ErrBadId},
        {"an element request without callback", drawElement(WallGuid, nullptr), API::ErrBadParameters},
        {"a library part without a stored symbol", drawSymbol(5), API::ErrNotFound},
        {"a symbol request without callback", drawSymbol(4, nullptr), API::ErrBadParameters},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.what;
    // No refused request reached the callback. The column has no stored items, so its successful
    // request made no calls either.
    EXPECT_TRUE(seen.empty());

    // Once the section database is current, its element's stored point is drawn.
    ASSERT_TRUE(project.setCurrentDatabase(API::SectionDatabase, section));
    EXPECT_EQ(drawElement(sectionElement), API::NoError);
    EXPECT_EQ(seen.size(), 1u);

    API::ErrorCode result = API::NoError;
    // No handler is registered for 'GELM', so answer returns false.
    EXPECT_FALSE(requests.answer('GELM', nullptr, nullptr, &result));
}

TEST_F(PrimitiveStoreTest, TheSectionLoadsWhatItSaved)
{
    // An empty store saves as null, which leaves no "primitives" content to write.
    EXPECT_TRUE(store.save().is_null());
    store.addToElement(WallGuid, fromJson(R"({"kind": "line", "from": [0, 0], "to": [1, 0], "pen": 4})"));
    store.addToElement(WallGuid, fromJson(R"({"kind": "optionalBegin"})"));
    store.addToSymbol(3, fromJson(R"({"kind": "polyline", "points": [[0, 0], [1, 0]], "arcs": [[1, 2, 0.5]]})"));

    const std::string text = project.saveText();
    API::HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(text, &error)) << error;
    // Saving the loaded project gives the same text, so nothing is lost or reordered on the way.
    EXPECT_EQ(loaded.saveText(), text);
    const std::vector<API::StoredPrimitive>* wall = loaded.getPrimitives().findElement(WallGuid);
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->size(), 2u);
    EXPECT_EQ((*wall)[0].record.head.pen, 4);
    EXPECT_EQ((*wall)[1].record.head.kind, API::OptionalBracketBeginCode);
    const std::vector<API::StoredPrimitive>* symbol = loaded.getPrimitives().findSymbol(3);
    ASSERT_NE(symbol, nullptr);
    // The polyline's arcs come back as its third argument, one PolyArc for the one arc written.
    EXPECT_EQ(entriesOf<API::PolyArc>((*symbol)[0].third).size(), 1u);
    EXPECT_EQ(loaded.getPrimitives().findSymbol(4), nullptr);

    // clear empties the store, so it saves as null again.
    store.clear();
    EXPECT_EQ(store.findElement(WallGuid), nullptr);
    EXPECT_TRUE(store.save().is_null());
}

TEST_F(PrimitiveStoreTest, AnUnusableSectionIsRefusedAndTheContentKept)
{
    // The wall Guid as a quoted JSON string, ready to splice into the sections below.
    std::string wall(1, '"');
    wall += API::guidText(WallGuid) + '"';
    struct Case {
        std::string section;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"[]", "primitives: expected an object"},
        {R"({"elements": {}})", "primitives.elements: expected a list"},
        {R"({"elements": [{"items": []}]})", "primitives.elements[0]: missing \"guid\""},
        {R"({"elements": [{"guid": "wall", "items": []}]})", "primitives.elements[0].guid: expected a Guid text"},
        {R"({"elements": [{"guid": )" + wall + "}]}", "primitives.elements[0]: missing \"items\""},
        {R"({"elements": [{"guid": )" + wall + R"(, "items": {}}]})", "primitives.elements[0].items: expected a list"},
        {R"({"elements": [{"guid": )" + wall + R"(, "items": [{"kind": "point"}]}]})",
         "primitives.elements[0].items[0]: missing \"at\""},
        {R"({"symbols": 1})", "primitives.symbols: expected a list"},
        {R"({"symbols": [{"libraryPart": 0, "items": []}]})",
         "primitives.symbols[0].libraryPart: expected a library part index from 1"},
    };
    // The column's point is the content that every refused load must leave in place.
    store.addToElement(ColumnGuid, fromJson(R"({"kind": "point", "at": [0, 0]})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        try {
            store.load(json::parse(c.section));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        // A refused load throws before replacing anything.
        EXPECT_NE(store.findElement(ColumnGuid), nullptr);
    }
    store.load(json::parse(R"({"symbols": [{"libraryPart": 2, "items": []}]})"));
    // A good section replaces the whole content: the column's items are gone even though the
    // section names only symbols, and a symbol with an empty item list is still stored.
    EXPECT_EQ(store.findElement(ColumnGuid), nullptr);  // a good section replaces the content
    EXPECT_NE(store.findSymbol(2), nullptr);
}
