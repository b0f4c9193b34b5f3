// The stand-in host's attribute database: the requests add-ons send (read,
// search by name, create, modify, memos, user data, line lengths), what the
// project file keeps of it, and that every handle and location it hands out
// belongs to the caller alone.

#include "standin/AttributeTable.h"
#include "host/api/HostRequests.h"
#include "host/api/LibraryRecords.h"
#include "standin/LibraryStore.h"
#include "host/standin/StoreRequests.h"

#include "host/io/Location.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace {

using API::Attribute;
using API::AttributeTable;
using API::ErrorCode;

// Attribute type IDs written into header.typeID; type 0 is used below as a type every request
// refuses with ErrBadParameters.
constexpr std::uint8_t PenType = 1;
constexpr std::uint8_t FillType = 4;
constexpr std::uint8_t CompositeType = 5;
constexpr std::uint8_t SurfaceType = 6;

// The record is cleared before the header is set. strncpy copies at most one byte less than the
// name field, so a long name is cut and the last byte keeps what clearing left there.
Attribute recordOf(std::uint8_t type, std::int32_t index, const char* name = "")
{
    Attribute record;
    API::clearAttribute(record);
    record.header.typeID = type;
    record.header.index = index;
    std::strncpy(record.header.name, name, sizeof record.header.name - 1);
    return record;
}

// SetUp gives the table pens 1 "Black" and 2 "Red" and fill 1 "Solid". Each table starts from
// index 1, as the reads below expect.
class AttributeTableTest : public MemoryLeakTest {
protected:
    void SetUp() override
    {
        MemoryLeakTest::SetUp();
        table = std::make_unique<AttributeTable>();
        table->addPen("Black", {0, 0, 0}, 0.18);
        table->addPen("Red", {1, 0, 0}, 0.35);
        const std::uint8_t solid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        table->addFill("Solid", 2, solid);
    }
    void TearDown() override
    {
        // The table is released before the base class tears down, so its allocations are gone by
        // the time MemoryLeakTest finishes.
        table.reset();
        MemoryLeakTest::TearDown();
    }

    ErrorCode ask(API::Selector selector, void* first, void* second = nullptr)
    {
        // Preset to a value no handler returns, so an answer that never writes the result shows up
        // as a mismatch.
        ErrorCode result = 12345;
        // answer returns true only when the selector is handled; the unknown-selector case near
        // the end calls requests.answer directly for that reason.
        EXPECT_TRUE(requests.answer(selector, first, second, &result));
        return result;
    }

    std::unique_ptr<AttributeTable> table;
    // The handlers receive a getter that dereferences table when each request arrives, so they
    // always act on the table that SetUp made.
    const standintest::StoreRequests requests{[this](API::RequestHandlers& handlers) {
        API::registerAttributeHandlers(handlers, [this]() -> AttributeTable& { return *table; });
    }};
};

TEST_F(AttributeTableTest, ReadsRecordsByTypeAndIndex)
{
    struct Case {
        std::uint8_t type;
        std::int32_t index;
        ErrorCode expected;
        const char* name;
    };
    // Index 0 and the index past the last pen are both ErrBadIndex, as is any index of a type with
    // no entries. On failure the name the caller passed, empty here, is left as it was.
    const Case cases[] = {
        {PenType, 2, API::NoError, "Red"},        {FillType, 1, API::NoError, "Solid"},
        {PenType, 3, API::ErrBadIndex, ""},       {PenType, 0, API::ErrBadIndex, ""},
        {CompositeType, 1, API::ErrBadIndex, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.index));
        Attribute record = recordOf(c.type, c.index);
        EXPECT_EQ(ask(API::Requests::GetAttribute::selector, &record), c.expected);
        EXPECT_STREQ(record.header.name, c.name);
    }
    Attribute red = recordOf(PenType, 2);
    ask(API::Requests::GetAttribute::selector, &red);
    EXPECT_DOUBLE_EQ(red.pen.width, 0.35);
    EXPECT_DOUBLE_EQ(red.pen.rgb.red, 1.0);

    // An attribute marked unreadable exists but cannot be read.
    table->setReadable(PenType, 2, false);
    Attribute hidden = recordOf(PenType, 2);
    // The same index that read as Red now gives ErrGeneral rather than ErrBadIndex, telling
    // "exists but hidden" apart from "missing".
    EXPECT_EQ(ask(API::Requests::GetAttribute::selector, &hidden), API::ErrGeneral);
}

TEST_F(AttributeTableTest, SearchesByExactNameWithinAType)
{
    struct Case {
        std::uint8_t type;
        const char* name;
        ErrorCode expected;
        std::int32_t index;
    };
    // The search is case-sensitive and limited to the given type. The preset index 77 is
    // overwritten with the found index on success and with 0 on ErrNotFound.
    const Case cases[] = {
        {PenType, "Red", API::NoError, 2},      {PenType, "red", API::ErrNotFound, 0},
        {FillType, "Red", API::ErrNotFound, 0}, {FillType, "Solid", API::NoError, 1},
        {0, "Red", API::ErrBadParameters, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API::AttributeHeader header = recordOf(c.type, 77, c.name).header;
        EXPECT_EQ(ask(API::Requests::SearchAttribute::selector, &header), c.expected);
        // For type 0 the request is refused outright, so the index the caller passed is not
        // checked.
        if (c.type != 0) {
            EXPECT_EQ(header.index, c.index);
        }
    }
}

TEST_F(AttributeTableTest, CreatesAtTheNextIndexAndModifiesInPlace)
{
    Attribute blue = recordOf(PenType, 0, "Blue");
    blue.pen.width = 0.5;
    ASSERT_EQ(ask(API::Requests::CreateAttribute::selector, &blue), API::NoError);
    // The index given at creation, 0, is ignored; the new pen takes the next free index, 3, after
    // the two from SetUp.
    EXPECT_EQ(blue.header.index, 3);
    EXPECT_EQ(table->count(PenType), 3);
    const API::AttributeHeader created = blue.header;

    // The Guid stays through a modify, the stamp rises.
    blue.pen.width = 0.7;
    ASSERT_EQ(ask(API::Requests::ModifyAttribute::selector, &blue), API::NoError);
    // The stamp is compared against the copy taken right after creation, so a modify must raise it
    // and must not renew the Guid.
    EXPECT_EQ(std::memcmp(blue.header.guid, created.guid, sizeof created.guid), 0);
    EXPECT_GT(blue.header.modificationStamp, created.modificationStamp);
    EXPECT_DOUBLE_EQ(table->find(PenType, 3)->pen.width, 0.7);

    struct Refusal {
        const char* what;
        API::Selector selector;
        Attribute record;
        ErrorCode expected;
    };
    const Refusal refusals[] = {
        {"create with a name taken", API::Requests::CreateAttribute::selector, recordOf(PenType, 0, "Red"),
         API::ErrNameUsed},
        {"create of type 0", API::Requests::CreateAttribute::selector, recordOf(0, 0, "X"), API::ErrBadParameters},
        {"modify to another's name", API::Requests::ModifyAttribute::selector, recordOf(PenType, 3, "Black"),
         API::ErrNameUsed},
        {"modify of a missing index", API::Requests::ModifyAttribute::selector, recordOf(PenType, 9, "Nine"),
         API::ErrBadIndex},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        Attribute record = r.record;
        EXPECT_EQ(ask(r.selector, &record), r.expected);
    }
    // None of the refused requests added or removed a pen.
    EXPECT_EQ(table->count(PenType), 3);
    // Keeping its own name is no clash.
    Attribute again = recordOf(PenType, 2, "Red");
    EXPECT_EQ(ask(API::Requests::ModifyAttribute::selector, &again), API::NoError);
}

TEST(AttributeDefMemo, ParameterGridsAreCopiedAndFreedWithTheMemo)
{
    MemoryLeakCheck check;
    API::LibraryParameter grid;
    grid.typeId = API::ParRealType;
    grid.arrayFlag = API::ParArray;
    grid.dim1 = 2;
    grid.dim2 = 1;
    const double values[2] = {1.5, 2.5};
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(values), &grid.array, sizeof values);
    API::AttributeDefMemo memo;
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(&grid), &memo.params, sizeof grid);

    API::AttributeDefMemo copy;
    // The copy must duplicate the nested grid handle inside each parameter, not only the outer
    // params handle.
    API::copyAttributeDefMemo(copy, memo);
    const auto* copied = reinterpret_cast<const API::LibraryParameter*>(*copy.params);
    ASSERT_NE(copied->array, nullptr);
    EXPECT_NE(copied->array, grid.array) << "the copy owns its own grid";
    // The original is freed first, so reading 2.5 afterwards proves the copy's grid is independent
    // of it.
    API::disposeAttributeDefMemo(&memo);
    EXPECT_DOUBLE_EQ(reinterpret_cast<const double*>(*copied->array)[1], 2.5);
    API::disposeAttributeDefMemo(&copy);
    EXPECT_EQ(copy.params, nullptr);
}

TEST(StoredParameters, GridsThatPromiseMoreThanTheirHandlesAreRefused)
{
    const double four[4] = {1, 2, 3, 4};
    const GS::uchar_t texts[] = {u'a', 0, u'b', 0};
    const struct {
        const char* name;
        std::uint32_t type;
        std::int32_t dim1;
        std::int32_t dim2;
        const void* bytes;
        GSSize size;
        bool read;
    } cases[] = {
        {"numbers filling the grid", API::ParRealType, 2, 2, four, sizeof four, true},
        {"one number short", API::ParRealType, 5, 1, four, sizeof four, false},
        {"30,000 squared", API::ParRealType, 30000, 30000, four, sizeof four, false},
        {"texts within the units", API::ParTextType, 2, 2, texts, sizeof texts, true},
        {"texts past the units", API::ParTextType, 2147483647, 1, texts, sizeof texts, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own leak check. disposeParameterHandle must free the record's grid
        // handle together with the outer handle, since nothing else frees it.
        MemoryLeakCheck check;
        API::LibraryParameter record;
        record.typeId = c.type;
        record.arrayFlag = API::ParArray;
        record.dim1 = c.dim1;
        record.dim2 = c.dim2;
        BMPtrToHandle(static_cast<GSConstPtr>(c.bytes), &record.array, c.size);
        GSHandle handle = nullptr;
        BMPtrToHandle(reinterpret_cast<GSConstPtr>(&record), &handle, sizeof record);
        std::vector<API::StoredParameter> parameters;
        EXPECT_EQ(API::storedParameters(handle, parameters), c.read);
        API::disposeParameterHandle(&handle);
    }
}

TEST_F(AttributeTableTest, MemosAndTextureLocationsAreCopiedBothWays)
{
    Attribute brick = recordOf(CompositeType, 0, "Brick");
    API::AttributeDefMemo memo;
    const API::CompositeSkinItem skins[2] = {{1, 0, 0, 0, 0.1}, {2, 0x20, 0, 0, 0.2}};
    BMPtrToHandle(reinterpret_cast<GSConstPtr>(skins), &memo.cwall_compItems, sizeof skins);
    ASSERT_EQ(ask(API::Requests::CreateAttribute::selector, &brick, &memo), API::NoError);
    // The caller's memo is freed right after the create, so the table must have kept its own copy
    // of the skins.
    API::disposeAttributeDefMemo(&memo);

    API::AttributeDefMemo read;
    EXPECT_EQ(ask(API::Requests::GetAttributeDefMemo::selector, &brick.header, &read), API::NoError);
    ASSERT_EQ(BMGetHandleSize(read.cwall_compItems), GSSize(sizeof skins));
    EXPECT_DOUBLE_EQ(reinterpret_cast<API::CompositeSkinItem*>(*read.cwall_compItems)[1].thickness, 0.2);
    // Each read gets a new handle, never the table's own, so a reader disposing its copy leaves
    // the stored memo intact.
    EXPECT_NE(read.cwall_compItems, table->findMemo(CompositeType, 1)->cwall_compItems);
    API::disposeAttributeDefMemo(&read);
    EXPECT_EQ(read.cwall_compItems, nullptr);

    // A surface's texture location: the table keeps its own, every reader gets its own.
    Attribute& stored = table->add(SurfaceType, "Oak");
    // The table owns this location once it is assigned to the stored record.
    stored.surface.texture.fileLocation = new IO::Location("/textures/oak.jpg");
    Attribute copy = recordOf(SurfaceType, 1);
    ASSERT_EQ(ask(API::Requests::GetAttribute::selector, &copy), API::NoError);
    ASSERT_NE(copy.surface.texture.fileLocation, nullptr);
    EXPECT_NE(copy.surface.texture.fileLocation, table->find(SurfaceType, 1)->surface.texture.fileLocation);
    EXPECT_EQ(copy.surface.texture.fileLocation->GetNativePath(), "/textures/oak.jpg");
    // Disposing the copy frees only the copy's location and nulls its pointer; the table's stays
    // readable, as the next line checks.
    API::disposeAttributeRecord(copy);
    EXPECT_EQ(copy.surface.texture.fileLocation, nullptr);
    EXPECT_EQ(table->find(SurfaceType, 1)->surface.texture.fileLocation->GetNativePath(), "/textures/oak.jpg");
}

TEST_F(AttributeTableTest, UserDataIsStoredPerAttribute)
{
    API::AttributeHeader red = recordOf(PenType, 2).header;
    API::AttributeUserData none;
    // Without user data, the request reports ErrNoUserData and leaves the handle null.
    EXPECT_EQ(ask(API::Requests::GetAttributeUserData::selector, &red, &none), API::ErrNoUserData);
    EXPECT_EQ(none.dataHandle, nullptr);

    API::AttributeUserData data;
    data.dataVersion = 3;
    data.platformSign = 0x4D4D;
    BMPtrToHandle("abc", &data.dataHandle, 3);
    EXPECT_EQ(ask(API::Requests::SetAttributeUserData::selector, &red, &data), API::NoError);
    // The caller's handle is killed right after setting, so the table must have copied the three
    // bytes.
    BMKillHandle(&data.dataHandle);

    API::AttributeUserData back;
    ASSERT_EQ(ask(API::Requests::GetAttributeUserData::selector, &red, &back), API::NoError);
    EXPECT_EQ(back.dataVersion, 3);
    EXPECT_EQ(back.platformSign, 0x4D4D);
    ASSERT_EQ(BMGetHandleSize(back.dataHandle), 3);
    EXPECT_EQ(std::string(*back.dataHandle, 3), "abc");
    BMKillHandle(&back.dataHandle);

    // A missing index gives ErrBadIndex, not ErrNoUserData.
    API::AttributeHeader missing = recordOf(PenType, 8).header;
    EXPECT_EQ(ask(API::Requests::GetAttributeUserData::selector, &missing, &back), API::ErrBadIndex);
}

TEST_F(AttributeTableTest, CountsAndLineLengthsAndForeignSelectors)
{
    API::AttributeHeader pens = recordOf(PenType, 0).header;
    std::int32_t count = -1;
    EXPECT_EQ(ask(API::Requests::CountAttributes::selector, &pens, &count), API::NoError);
    // Counts what SetUp added: two pens.
    EXPECT_EQ(count, 2);

    struct Case {
        const char* text;
        std::int16_t line;
        std::uint16_t style;
        double expected;
    };
    const Case cases[] = {
        {"abcd", 0, 0, 4 * 2.0 * 0.6},
        {"ab\nxyz", 1, 0, 3 * 2.0 * 0.6},
        {"\xC3\xA9t\xC3\xA9", 0, 1, 3 * 2.0 * 0.6 * 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        API::TextLineLengthRequest request{};
        request.lineIndex = c.line;
        // lineGiven is set only for a nonzero index, so case 0 measures the whole text.
        request.lineGiven = c.line != 0;
        request.styleBits = c.style;
        request.size = 2.0;
        request.text = c.text;
        double length = 0;
        EXPECT_EQ(ask(API::Requests::GetTextLineLength::selector, &request, &length), API::NoError);
        EXPECT_DOUBLE_EQ(length, c.expected);
    }

    ErrorCode untouched = 7;
    // A selector outside the attribute set is not answered, and the result the caller passed is
    // left at 7.
    EXPECT_FALSE(requests.answer('UNDO', nullptr, nullptr, &untouched));
    EXPECT_EQ(untouched, 7);
    EXPECT_EQ(ask(API::Requests::GetAttribute::selector, nullptr), API::ErrBadParameters);
}

// Every attribute request takes its record first; one without it is
// refused and leaves the table as it was, whatever else it carries.
TEST_F(AttributeTableTest, EveryRequestRefusesAMissingRecord)
{
    using namespace API::Requests;
    // A zeroed second argument, so any refusal comes from the missing first record and not from
    // garbage in the second.
    double second[8] = {};
    for (const API::Selector selector :
         {GetAttribute::selector, SearchAttribute::selector, CreateAttribute::selector, ModifyAttribute::selector,
          GetAttributeDefMemo::selector, CountAttributes::selector, DeleteAttribute::selector,
          DeleteAttributes::selector, GetAttributeUserData::selector, SetAttributeUserData::selector,
          GetTextLineLength::selector})
        EXPECT_EQ(ask(selector, nullptr, second), API::ErrBadParameters) << selector;
    // The count still equals the two pens from SetUp, so none of the refused requests created
    // anything.
    EXPECT_EQ(table->count(PenType), 2);
}

TEST_F(AttributeTableTest, TheProjectFileKeepsEveryKindAndItsMemo)
{
    // Two skins of 0.1 and 0.25 give the 0.35 total thickness checked after loading. Three line
    // entries make the 3 × 36 = 108 bytes of cwall_compLItems.
    table->addComposite("Brick", {{1, 0, 0, 0, 0.1}, {2, 0x20, 0, 0, 0.25}},
                        {{1, 2, 0, {}}, {1, 3, 0, {}}, {1, 4, 0, {}}});
    Attribute& oak = table->add(SurfaceType, "Oak");
    oak.surface.shine = 5000;
    oak.surface.texture.status = 0x1000;
    oak.surface.texture.fileLocation = new IO::Location("/textures/oak.jpg");
    table->addBuildingMaterial("Concrete", 1, 2, 0, 1);
    table->setUserData(PenType, 1, 2, 0x5757, std::string("\x01\x00\xFF", 3));
    // Putting pen 5 directly leaves indices 3 and 4 without records. After loading, find(4) is
    // null, yet count reports 5.
    table->put(PenType, 5, "Gap");
    table->setReadable(PenType, 5, false);
    // A zone category keeps its stamp's identity and its own stamp parameters.
    Attribute& kitchen = table->add(9, "Kitchen");
    kitchen.zoneCategory.stampMainGuid[0] = 0xAB;
    kitchen.zoneCategory.stampRevisionGuid[15] = 0xCD;
    std::vector<API::StoredParameter> stampParameters(1);
    stampParameters[0].type = API::ParRealType;
    stampParameters[0].name = "A";
    stampParameters[0].numbers = {2.5};
    API::AttributeDefMemo stampMemo;
    stampMemo.params = API::parameterHandle(stampParameters);
    table->setMemo(9, 1, stampMemo);
    // The memo is disposed right after setMemo, so the table must keep its own copy of the stamp
    // parameters.
    API::disposeAttributeDefMemo(&stampMemo);

    const nlohmann::json saved = API::attributesToJson(*table);
    AttributeTable loaded;
    API::attributesFromJson(saved, loaded);
    // Writing the loaded table out again must give exactly the saved JSON, so nothing is lost or
    // changed on the way through the file.
    EXPECT_EQ(API::attributesToJson(loaded), saved);
    EXPECT_EQ(loaded.find(PenType, 4), nullptr);
    EXPECT_EQ(loaded.count(PenType), 5);
    EXPECT_FALSE(loaded.isReadable(PenType, 5));
    EXPECT_TRUE(loaded.isReadable(PenType, 1));
    EXPECT_DOUBLE_EQ(loaded.find(CompositeType, 1)->composite.totalThickness, 0.35);
    EXPECT_EQ(BMGetHandleSize(loaded.findMemo(CompositeType, 1)->cwall_compLItems), GSSize(3 * 36));
    EXPECT_EQ(loaded.find(SurfaceType, 1)->surface.texture.fileLocation->GetNativePath(), "/textures/oak.jpg");
    EXPECT_EQ(loaded.find(9, 1)->zoneCategory.stampMainGuid[0], 0xAB);
    EXPECT_EQ(loaded.find(9, 1)->zoneCategory.stampRevisionGuid[15], 0xCD);
    std::vector<API::StoredParameter> loadedParameters;
    ASSERT_TRUE(API::storedParameters(loaded.findMemo(9, 1)->params, loadedParameters));
    ASSERT_EQ(loadedParameters.size(), 1u);
    EXPECT_EQ(loadedParameters[0].numbers, std::vector<double>{2.5});
    std::string bytes;
    EXPECT_TRUE(loaded.findUserData(PenType, 1, nullptr, nullptr, &bytes));
    EXPECT_EQ(bytes, std::string("\x01\x00\xFF", 3));

    // Each text breaks one rule: a top-level object, a missing type, index 0, an unknown type, a
    // short colour, a ninth pattern row, odd or non-hex user data, a malformed stamp ID, a
    // nameless parameter.
    const char* bad[] = {
        R"({"type": 1})",
        R"([{"name": "no type"}])",
        R"([{"type": 1, "index": 0}])",
        R"([{"type": 12, "name": "unknown kind"}])",
        R"([{"type": 1, "colour": [1, 0]}])",
        R"([{"type": 4, "pattern": [1, 2, 3, 4, 5, 6, 7, 8, 9]}])",
        R"([{"type": 1, "userData": {"hex": "abc"}}])",
        R"([{"type": 1, "userData": {"hex": "1z"}}])",
        R"([{"type": 1, "userData": {"hex": "zz"}}])",
        R"([{"type": 9, "stampId": "{not}-{guids}"}])",
        R"([{"type": 9, "parameters": [{"name": ""}]}])",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        AttributeTable target;
        EXPECT_THROW(API::attributesFromJson(nlohmann::json::parse(text), target), std::invalid_argument);
    }
}

TEST(AttributeTableFileTest, BadUserDataDigitsAreRefusedWithTheirPlace)
{
    for (const char* hex : {"1z", "zz"}) {
        SCOPED_TRACE(hex);
        AttributeTable target;
        try {
            const std::string text = std::string(R"([{"type": 1, "userData": {"hex": ")") + hex + R"("}}])";
            API::attributesFromJson(nlohmann::json::parse(text), target);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& refusal) {
            // Both inputs give the same message, naming the entry and the field path and quoting
            // the bad character, but not its position within the string.
            EXPECT_STREQ(refusal.what(), "attributes[0]: userData.hex: 'z' is not a hexadecimal digit");
        }
    }
}

// Every attribute kind with each of its fields away from its default: what is
// read is written back the same, so no field is dropped, renamed or swapped.
TEST(AttributeTableFileTest, EveryKindReadsAndWritesBackEachField)
{
    // A composite's "thickness" of 0.5 is written back as given, although its skins add up to
    // 0.375; only when thickness is left out is it derived from the skins. Layer 2 likewise keeps
    // its given index 2.
    const char* entries[] = {
        R"({"type": 1, "index": 1, "name": "Pen", "flags": 3, "colour": [0.25, 0.5, 0.75], "width": 0.35})",
        R"({"type": 2, "index": 2, "name": "Layer", "flags": 1, "connectionClass": 4})",
        R"({"type": 3, "index": 1, "name": "Dashed", "flags": 0, "lineType": 2, "scale": 100.0, "period": 0.5,
            "height": 0.25})",
        R"({"type": 4, "index": 1, "name": "Hatch", "flags": 0, "kind": 2, "pattern": [1, 2, 3, 4, 5, 6, 7, 8],
            "angle": 0.5, "percent": 25.0})",
        R"({"type": 5, "index": 1, "name": "Brick", "flags": 0, "thickness": 0.5,
            "skins": [{"material": 3, "flags": 32, "framePen": 7, "thickness": 0.125},
                      {"material": 4, "flags": 1, "framePen": 8, "thickness": 0.25}],
            "lines": [{"lineType": 2, "pen": 5, "flags": 1}, {"lineType": 3, "pen": 6, "flags": 2}]})",
        R"({"type": 6, "index": 1, "name": "Oak", "flags": 0, "materialType": 2, "ambient": 10, "diffuse": 20,
            "specular": 30, "transparency": 40, "shine": 5000, "transparencyAttenuation": 50,
            "emissionAttenuation": 60, "colour": [0.5, 0.25, 0.125], "specularColour": [1.0, 0.5, 0.25],
            "emissionColour": [0.125, 0.25, 0.5],
            "texture": {"status": 4097, "missing": true, "width": 2.5, "height": 1.5, "rotation": 0.5,
                        "name": "Oak \u00e6", "file": "/textures/oak.jpg"}})",
        R"({"type": 7, "index": 1, "name": "Halden", "flags": 0, "latitude": 59, "longitude": 11, "timeZone": 60})",
        R"({"type": 8, "index": 1, "name": "Plans", "flags": 0, "furtherValue": 3,
            "layers": [{"layer": 1, "flags": 2, "connectionClass": 3}, {"layer": 4, "flags": 5, "connectionClass": 6}]})",
        R"({"type": 9, "index": 1, "name": "Kitchen", "flags": 0, "code": "K1", "stamp": "Zone Stamp",
            "colour": [0.5, 0.5, 0.25],
            "stampId": "{AB000000-0000-0000-0000-000000000000}-{00000000-0000-0000-0000-0000000000CD}"})",
        R"({"type": 10, "index": 1, "name": "Arial", "flags": 0, "fontType": 2, "familyType": 3})",
        R"({"type": 11, "index": 1, "name": "Profile", "flags": 0, "profileFlags": [1, 2, 3]})",
        R"({"type": 17, "index": 1, "name": "Concrete", "flags": 0, "cutFill": 2, "cutFillPen": 3,
            "cutFillBackgroundPen": 4, "surface": 5, "heatCapacity": 0.5, "density": 2400.0,
            "thermalConductivity": 1.25, "showUncutLines": true, "priority": 7})",
    };
    for (const char* text : entries) {
        SCOPED_TRACE(text);
        const nlohmann::json section = nlohmann::json::array({nlohmann::json::parse(text)});
        AttributeTable loaded;
        API::attributesFromJson(section, loaded);
        // Writing back must give the single-entry section unchanged, so every key of each kind is
        // both read and written.
        EXPECT_EQ(API::attributesToJson(loaded), section);
    }
}

// A kind's fields left out are read as the kind's defaults.
TEST(AttributeTableFileTest, FieldsLeftOutAreReadAsDefaults)
{
    // Defaults shown here: index 1, an empty name, pen width 0.1, pattern rows padded with zeros
    // to eight, and texture width and height 1.0. A composite's thickness is the sum of its skins
    // (0.25 + 0.125 = 0.375), and no "file" key is written when there is no location.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"type": 1})",
         R"({"type": 1, "index": 1, "name": "", "flags": 0, "colour": [0.0, 0.0, 0.0], "width": 0.1})"},
        {R"({"type": 4, "pattern": [255]})",
         R"({"type": 4, "index": 1, "name": "", "flags": 0, "kind": 0, "pattern": [255, 0, 0, 0, 0, 0, 0, 0],
             "angle": 0.0, "percent": 0.0})"},
        {R"({"type": 5, "skins": [{"thickness": 0.25}, {"thickness": 0.125}]})",
         R"({"type": 5, "index": 1, "name": "", "flags": 0, "thickness": 0.375, "lines": [],
             "skins": [{"material": 0, "flags": 0, "framePen": 0, "thickness": 0.25},
                       {"material": 0, "flags": 0, "framePen": 0, "thickness": 0.125}]})"},
        {R"({"type": 6, "texture": {}})",
         R"({"type": 6, "index": 1, "name": "", "flags": 0, "materialType": 0, "ambient": 0, "diffuse": 0,
             "specular": 0, "transparency": 0, "shine": 0, "transparencyAttenuation": 0, "emissionAttenuation": 0,
             "colour": [0.0, 0.0, 0.0], "specularColour": [0.0, 0.0, 0.0], "emissionColour": [0.0, 0.0, 0.0],
             "texture": {"status": 4096, "missing": false, "width": 1.0, "height": 1.0, "rotation": 0.0,
                         "name": ""}})"},
        {R"({"type": 11})", R"({"type": 11, "index": 1, "name": "", "flags": 0, "profileFlags": [0, 0, 0]})"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.in);
        AttributeTable loaded;
        API::attributesFromJson(nlohmann::json::array({nlohmann::json::parse(test.in)}), loaded);
        EXPECT_EQ(API::attributesToJson(loaded), nlohmann::json::array({nlohmann::json::parse(test.out)}));
    }
}

// A malformed entry is refused with its place and what is wrong with it.
TEST(AttributeTableFileTest, MalformedEntriesAreRefusedWithTheirPlace)
{
    // Each message starts with "attributes" or "attributes[i]". JSON library errors, such as a
    // missing "layer" key or a string where a number belongs, are rethrown as
    // std::invalid_argument with that prefix and the library's own text.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"type": 1})", "attributes: not an array"},
        {R"([5])", "attributes[0]: not an object"},
        {R"([{"type": 1}, {"type": 12}])", "attributes[1]: unknown attribute type 12"},
        {R"([{"type": 1, "colour": [1, 0]}])", "attributes[0]: \"colour\" is not an array of three numbers"},
        {R"([{"type": 4, "pattern": [1, 2, 3, 4, 5, 6, 7, 8, 9]}])",
         "attributes[0]: \"pattern\" is not an array of at most 8 rows"},
        {R"([{"type": 11, "profileFlags": [1, 2]}])", "attributes[0]: \"profileFlags\" is not an array of three bytes"},
        {R"([{"type": 9, "stampId": "{not}-{guids}"}])", "attributes[0]: \"stampId\" is not \"{Guid}-{Guid}\""},
        {R"([{"type": 9, "parameters": [{"name": ""}]}])",
         "attributes[0]: \"parameters\" are not library-part parameters"},
        // The texture name holds 63 characters and its terminator.
        {R"([{"type": 6, "texture": {"name": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}}])",
         "attributes[0]: \"name\" is too long"},
        {R"([{"type": 8, "layers": [{"flags": 1}]}])",
         "attributes[0]: [json.exception.out_of_range.403] key 'layer' not found"},
        {R"([{"type": 5, "skins": [{"thickness": "thick"}]}])",
         "attributes[0]: [json.exception.type_error.302] type must be number, but is string"},
        {R"([{"type": 1, "userData": {"hex": "abc"}}])",
         "attributes[0]: userData.hex: odd number of hexadecimal digits"},
    };
    // A fresh table for each case; any input that loads without throwing fails the test through
    // ADD_FAILURE.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        AttributeTable target;
        try {
            API::attributesFromJson(nlohmann::json::parse(test.text), target);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& refusal) {
            EXPECT_STREQ(refusal.what(), test.message);
        }
    }
}

}  // namespace
