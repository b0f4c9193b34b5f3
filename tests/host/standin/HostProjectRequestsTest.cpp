// The stand-in host answering an add-on's project requests from the open
// project: elements only in their own database, memos, user data, defaults,
// lists and filters, selections with marquees, views, documents, teamwork,
// settings, and injected failures that leave the project untouched.

#include "standin/HostDriver.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using API::ErrorCode;
using API::GuidRecord;
using API::makeGuid;

// Sends project requests through the table a HostDriver hands an attached add-on named "probe",
// and checks each answer against the HostProject it reads or changes. importTable keeps the host's
// table in a global and exportTable fills the add-on's entry points with stubs. The fixture's
// SetUp builds a fixed project (a storey, a section database, three flagged layers, four elements
// and a section element for the wall) and then clears the logs, so each test starts from the same
// state and logs only its own requests. The helpers copy bytes and Guid arrays in and out of
// memory-manager handles; guidsOf frees what the host returned, so the leak check sees every block
// come back.
API::HostTable hostTable;

std::int32_t importTable(const API::HostTable* table)
{
    // The copy outlives this call, so request() can use the host's table for the whole test.
    hostTable = *table;
    return 0;
}

std::int32_t exportTable(API::EntryTable* table)
{
    // Each entry point is a stub that reports success, apart from the environment check, which
    // answers with the normal add-on type.
    table->checkEnvironment = [](API::EnvironmentRecord*) -> std::int32_t { return API::AddonTypeNormal; };
    table->registerInterface = []() -> std::int32_t { return 0; };
    table->initialise = []() -> std::int32_t { return 0; };
    table->freeData = []() -> std::int32_t { return 0; };
    return 0;
}

const GuidRecord Wall = makeGuid(0x100);
const GuidRecord Column = makeGuid(0x101);
const GuidRecord Hidden = makeGuid(0x102);
const GuidRecord Upstairs = makeGuid(0x103);
// In SetUp, Proxy becomes the section database's element for Wall, so it is reachable only while
// that section is current.
const GuidRecord Proxy = makeGuid(0x200);
const GuidRecord SectionGuid = makeGuid(0x5EC);

std::string bytesOf(GSHandle handle)
{
    // A null handle reads as an empty string, so a memo part the host did not hand back compares
    // equal to "".
    return handle == nullptr ? std::string() : std::string(*handle, static_cast<std::size_t>(BMGetHandleSize(handle)));
}

GSHandle handleOf(const std::string& bytes)
{
    // An empty string gives a zero-size block rather than a null handle, which the user data test
    // relies on.
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

std::vector<GuidRecord> guidsOf(GSHandle handle)
{
    // Trailing bytes short of a whole Guid are dropped. The handle is freed here, so callers must
    // not touch it afterwards and must check for null first when the host may return none.
    std::vector<GuidRecord> guids(static_cast<std::size_t>(BMGetHandleSize(handle)) / sizeof(GuidRecord));
    if (!guids.empty())
        std::memcpy(guids.data(), *handle, guids.size() * sizeof(GuidRecord));
    BMKillHandle(&handle);
    return guids;
}

// Only the Guid and type are set; every other header field keeps its default.
API::ElementHeader headerOf(const GuidRecord& guid, std::int32_t typeId = 0)
{
    API::ElementHeader header;
    header.guid = guid;
    header.typeId = typeId;
    return header;
}

class HostProjectRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed start aborts the test before any request is sent.
        ASSERT_TRUE(host.start(host.attach("probe", &importTable, &exportTable)));
        API::HostProject& project = host.getProject();
        project.addStorey(1, 3.0, "First Floor");
        project.addDatabase(API::SectionDatabase, "Section A", SectionGuid);
        project.getAttributes().put(2, 1, "Visible");
        // Layer 2 carries flag 1 and layer 3 flag 2; the filter tests show 1 keeps elements off
        // visible-layer lists and 2 makes a layer locked.
        project.getAttributes().put(2, 2, "Hidden").header.flags = 1;
        project.getAttributes().put(2, 3, "Locked").header.flags = 2;
        // addElement takes type, storey, layer and Guid: Wall and Upstairs are on layer 1
        // (Upstairs on storey 1), Column on the locked layer 3 and Hidden on layer 2.
        project.addElement(API::WallType, 0, 1, Wall).elementId = "W-01";
        // Status 3 is the one the renovation filter below hides as demolished.
        project.addElement(API::ColumnType, 0, 3, Column).record.header.renovationStatus = 3;
        project.addElement(API::ObjectType, 0, 2, Hidden).libraryPartId = "{A}-{B}";
        project.addElement(API::WallType, 1, 1, Upstairs);
        project.addSectionElement(API::SectionDatabase, SectionGuid, Wall, Proxy);
        // The setup's own calls are dropped from the logs, so counts and argument lists in the
        // tests hold only their own requests.
        host.clearLogs();
    }

    ErrorCode request(API::Selector selector, void* first = nullptr, void* second = nullptr)
    {
        return hostTable.request(hostTable.context, selector, first, second);
    }

    ErrorCode makeCurrent(std::int32_t typeCode, const GuidRecord& guid = {})
    {
        // A null Guid is what the floor plan and 3D cases pass.
        API::DatabaseInfo info = API::makeDatabaseInfo(typeCode, guid);
        return request('CDAT', &info);
    }

    API::HostProject& project() { return host.getProject(); }

    // Every block the host hands out in a test is given back by it.
    MemoryLeakCheck leaks;
    // Declared after the leak check, so it is destroyed first and the host has given back its
    // blocks before the check runs.
    API::HostDriver host;
};

TEST_F(HostProjectRequests, ElementsAreReachedOnlyFromTheirOwnDatabase)
{
    struct Case {
        std::int32_t database;
        GuidRecord guid;
        ErrorCode expected;
    };
    const Case cases[] = {
        {API::FloorPlanDatabase, Wall, API::NoError}, {API::Model3DDatabase, Wall, API::NoError},
        {API::SectionDatabase, Wall, API::ErrBadId},  {API::FloorPlanDatabase, Proxy, API::ErrBadId},
        {API::SectionDatabase, Proxy, API::NoError},  {API::FloorPlanDatabase, makeGuid(9), API::ErrBadId},
    };
    for (const Case& test : cases) {
        // Only the section needs its Guid to be made current; the other database types are
        // switched to with a null one.
        ASSERT_EQ(makeCurrent(test.database, test.database == API::SectionDatabase ? SectionGuid : GuidRecord()),
                  API::NoError);
        const std::string where = std::to_string(test.database) + " " + API::guidText(test.guid);
        API::Element element;
        element.header.guid = test.guid;
        EXPECT_EQ(request('GELM', &element), test.expected) << where;
        API::ElementHeader header = headerOf(test.guid);
        EXPECT_EQ(request('GEHD', &header), test.expected) << where;
        API::ElementMemoRequest memoRequest{test.guid, 0};
        API::ElementMemo memo;
        EXPECT_EQ(request('GMEM', &memoRequest, &memo), test.expected) << where;
        API::disposeElementMemo(&memo);
        API::ElementUserData data;
        const ErrorCode userData = request('GUDT', &header, &data);
        // A missing user data block is not a lookup failure, so ErrNoUserData counts as reaching
        // the element.
        EXPECT_EQ(userData == API::ErrNoUserData ? API::NoError : userData, test.expected) << where;
        API::Element any;
        any.header.guid = test.guid;
        // This lookup ignores the current database, so only the unknown Guid fails, in every
        // database.
        EXPECT_EQ(request('GEFA', &any), test.guid == makeGuid(9) ? API::ErrBadId : API::NoError)
            << where << ": the element by Guid from any database";
    }
    ASSERT_EQ(makeCurrent(API::SectionDatabase, SectionGuid), API::NoError);
    API::DatabaseInfo unknown = API::makeDatabaseInfo(API::SectionDatabase, makeGuid(77));
    // The section Guid is unknown, so the switch is refused and the previous database must stay
    // current.
    EXPECT_EQ(request('CDAT', &unknown), API::ErrBadId);
    API::DatabaseInfo current;
    ASSERT_EQ(request('GDAT', &current), API::NoError);
    EXPECT_EQ(current.typeCode, API::SectionDatabase) << "a refused switch keeps the current database";
    EXPECT_EQ(current.guid, SectionGuid);
}

TEST_F(HostProjectRequests, CreatingAndChangingKeepTheHostsOwnHeaderValues)
{
    API::Element record;
    record.header.typeId = API::WallType;
    record.header.floorIndex = 1;
    record.header.layerIndex = 1;
    record.header.guid = Wall;
    API::ElementMemo memo;
    memo.coords = handleOf("abc");
    memo.elemInfoString = new GS::UniString("W-09");
    // The host copies the memo, so the caller disposes of its own blocks right after; the element
    // info string becomes the stored element ID.
    ASSERT_EQ(request('CELM', &record, &memo), API::NoError);
    API::disposeElementMemo(&memo);
    const GuidRecord made = record.header.guid;
    EXPECT_NE(made, Wall) << "the host gives the new element its own Guid";
    EXPECT_TRUE(record.header.hasMemo);
    ASSERT_NE(project().findElement(made), nullptr);
    EXPECT_EQ(project().findElement(made)->elementId, "W-09");
    EXPECT_EQ(project().findElement(made)->memo.at("coords").bytes(), "abc");

    // A mask that selects the layer alone changes nothing else.
    API::Element change = record;
    change.header.layerIndex = 2;
    change.header.floorIndex = 0;
    change.header.typeId = API::ColumnType;
    API::Element mask;
    // A mask selects a field by having all its bytes set; here the layer and the type are selected
    // and everything else is zero.
    std::memset(static_cast<void*>(&mask), 0, sizeof mask);
    std::memset(static_cast<void*>(&mask.header.layerIndex), 0xFF, sizeof mask.header.layerIndex);
    std::memset(static_cast<void*>(&mask.header.typeId), 0xFF, sizeof mask.header.typeId);
    API::ElementChange withMask;
    withMask.mask = &mask;
    const std::uint64_t stamp = record.header.modificationStamp;
    // The floor is not in the mask and stays 1, and the type is in the mask but is still kept, so
    // only the layer changes.
    ASSERT_EQ(request('MELM', &change, &withMask), API::NoError);
    const API::ElementHeader& stored = project().findElement(made)->record.header;
    EXPECT_EQ(stored.layerIndex, 2);
    EXPECT_EQ(stored.floorIndex, 1);
    EXPECT_EQ(stored.typeId, API::WallType) << "the type is the host's";
    EXPECT_GT(stored.modificationStamp, stamp);

    // Memo parts change only with the switch, and only those of the mask.
    API::ElementMemo parts;
    parts.coords = handleOf("xyz");
    parts.gables = handleOf("g");
    API::ElementChange withMemo;
    withMemo.memo = &parts;
    // Only the polygon bit is set, so the gables block passed along must not be stored.
    withMemo.memoMask = API::MemoPolygon;
    // withMemo is still false, so this change must leave the stored coordinates alone.
    ASSERT_EQ(request('MELM', &change, &withMemo), API::NoError);
    EXPECT_EQ(project().findElement(made)->memo.at("coords").bytes(), "abc") << "without the switch";
    withMemo.withMemo = true;
    ASSERT_EQ(request('MELM', &change, &withMemo), API::NoError);
    API::disposeElementMemo(&parts);
    EXPECT_EQ(project().findElement(made)->memo.at("coords").bytes(), "xyz");
    EXPECT_EQ(project().findElement(made)->memo.count("gables"), 0u) << "not in the mask";

    struct Read {
        std::uint64_t mask;
        bool coords;
    };
    // A read mask of 0 returns every part, the polygon bit returns the coordinates, and the gables
    // bit alone does not.
    for (const Read& read : {Read{0, true}, Read{API::MemoPolygon, true}, Read{API::MemoGables, false}}) {
        API::ElementMemoRequest ask{made, read.mask};
        API::ElementMemo answer;
        ASSERT_EQ(request('GMEM', &ask, &answer), API::NoError);
        EXPECT_EQ(bytesOf(answer.coords), read.coords ? "xyz" : "") << read.mask;
        API::disposeElementMemo(&answer);
    }

    API::Element onNoStorey = record;
    onNoStorey.header.floorIndex = 5;
    // Storey 5 does not exist in this project, so the create is refused with an index error before
    // any layer check.
    EXPECT_EQ(request('CELM', &onNoStorey), API::ErrBadIndex);
    API::Element onLockedLayer = record;
    onLockedLayer.header.layerIndex = 3;
    // Layer 3 is the locked one from SetUp.
    EXPECT_EQ(request('CELM', &onLockedLayer), API::ErrLocked);
}

TEST_F(HostProjectRequests, ParagraphsAreKeptWithTheirOwnBlocks)
{
    API::ParagraphRecord paragraph;
    paragraph.range = 5;
    const API::TabRecord tab{2.5, 1};
    // The tabs are a separate block that the paragraph record points to, so the host must copy the
    // block and not only the pointer.
    paragraph.tabs = BMAllocatePtr(sizeof tab, 0, 0);
    std::memcpy(paragraph.tabs, &tab, sizeof tab);
    API::ElementMemo memo;
    memo.paragraphs = BMAllocateHandle(sizeof paragraph, 0, 0);
    std::memcpy(*memo.paragraphs, &paragraph, sizeof paragraph);
    API::Element text;
    text.header.typeId = 15;
    ASSERT_EQ(request('CELM', &text, &memo), API::NoError);
    // The creator's blocks, nested tabs included, are freed here, and the read below must not see
    // the freed pointer.
    API::disposeElementMemo(&memo);

    API::ElementMemoRequest ask{text.header.guid, API::MemoParagraphs};
    API::ElementMemo answer;
    ASSERT_EQ(request('GMEM', &ask, &answer), API::NoError);
    ASSERT_EQ(BMGetHandleSize(answer.paragraphs), static_cast<GSSize>(sizeof paragraph));
    const auto* read = reinterpret_cast<const API::ParagraphRecord*>(*answer.paragraphs);
    EXPECT_EQ(read->range, 5);
    ASSERT_NE(read->tabs, nullptr) << "a block of its own, not the one the creator freed";
    EXPECT_EQ(reinterpret_cast<const API::TabRecord*>(read->tabs)->pos, 2.5);
    // No run was set, so the copy keeps a null run pointer rather than inventing a block.
    EXPECT_EQ(read->run, nullptr);
    API::disposeElementMemo(&answer);
}

TEST_F(HostProjectRequests, PivotEdgesAreKeptWithTheirOwnBlocks)
{
    API::RoofSegmentRecord segments[2];
    segments[1].corners[3].z = 4.5;
    API::RoofSegmentSetRecord set;
    set.value40 = 2.5;
    set.segmentCount = 2;
    // Two levels of nesting: each edge points to segment sets, and each set points to its
    // segments; all of them are freed after the create.
    set.segments = BMAllocatePtr(sizeof segments, 0, 0);
    std::memcpy(set.segments, segments, sizeof segments);
    API::PivotEdgeRecord edges[2];
    edges[1].vertexId = 7;
    edges[1].segmentSetCount = 1;
    edges[1].segmentSets = BMAllocatePtr(sizeof set, 0, 0);
    std::memcpy(edges[1].segmentSets, &set, sizeof set);
    API::ElementMemo memo;
    memo.additionalPolyEdges = BMAllocateHandle(sizeof edges, 0, 0);
    std::memcpy(*memo.additionalPolyEdges, edges, sizeof edges);
    API::Element roof;
    roof.header.typeId = API::RoofType;
    ASSERT_EQ(request('CELM', &roof, &memo), API::NoError);
    API::disposeElementMemo(&memo);

    // The pivot polygon comes with its own bit or the additional polygon's.
    for (const std::uint64_t bit : {API::MemoPivotPolygon, API::MemoAdditionalPolygon}) {
        API::ElementMemoRequest ask{roof.header.guid, bit};
        API::ElementMemo answer;
        ASSERT_EQ(request('GMEM', &ask, &answer), API::NoError);
        ASSERT_EQ(BMGetHandleSize(answer.additionalPolyEdges), static_cast<GSSize>(sizeof edges));
        const auto* read = reinterpret_cast<const API::PivotEdgeRecord*>(*answer.additionalPolyEdges);
        // The first edge had no segment sets and must come back with a null pointer, not an empty
        // block.
        EXPECT_EQ(read[0].segmentSets, nullptr);
        EXPECT_EQ(read[1].vertexId, 7);
        ASSERT_NE(read[1].segmentSets, nullptr) << "a block of its own, not the one the creator freed";
        const auto* readSet = reinterpret_cast<const API::RoofSegmentSetRecord*>(read[1].segmentSets);
        EXPECT_EQ(readSet->value40, 2.5);
        ASSERT_NE(readSet->segments, nullptr);
        EXPECT_EQ(reinterpret_cast<const API::RoofSegmentRecord*>(readSet->segments)[1].corners[3].z, 4.5);
        API::disposeElementMemo(&answer);
    }
    API::ElementMemoRequest other{roof.header.guid, API::MemoPolygon};
    API::ElementMemo answer;
    ASSERT_EQ(request('GMEM', &other, &answer), API::NoError);
    // The plain polygon bit does not bring the additional edges, so that field stays null.
    EXPECT_EQ(answer.additionalPolyEdges, nullptr);
    API::disposeElementMemo(&answer);
}

/// Records the parts it is handed and refuses the one of a given identifier.
class RecordingDecomposer : public API::ElementDecomposer {
public:
    // Every part is recorded before the answer is chosen, so a refused part still shows up in the
    // lists; refusing it makes the host stop.
    ErrorCode generatePartElement(const API::ElementHeader& parent, const API::PartIdentifier& part,
                                  const API::Element& record, const API::ElementMemo& memo) override
    {
        parents.push_back(parent.guid);
        types.push_back(record.header.typeId);
        coordinates.push_back(bytesOf(memo.coords));
        return part.main == refused ? API::ErrGeneral : API::NoError;
    }

    // -1 refuses nothing, since part ids here count from 0.
    std::int32_t refused = -1;
    std::vector<GuidRecord> parents;
    std::vector<std::int32_t> types;
    std::vector<std::string> coordinates;
};

TEST_F(HostProjectRequests, DecompositionHandsEveryPartToTheDecomposerInOrder)
{
    API::HostElement& roof = project().addElement(API::RoofType);
    for (const std::int32_t type : {API::RoofType, API::SlabType, API::RoofType}) {
        API::HostElementPart part;
        // Part ids are 0, 1 and 2 in order, and each part's coordinates are 16 copies of the
        // letter 'a' plus its id, so part 2 holds "cccc…".
        part.id.main = static_cast<std::int32_t>(roof.parts.size());
        part.record.header.typeId = type;
        part.memo["coords"].set(std::string(16, static_cast<char>('a' + part.id.main)));
        roof.parts.push_back(part);
    }
    const GuidRecord guid = roof.record.header.guid;
    RecordingDecomposer all;
    // The Guid is passed through a void pointer, hence the const_cast; the host only reads it.
    ASSERT_EQ(request('DCMP', const_cast<GuidRecord*>(&guid), &all), API::NoError);
    EXPECT_EQ(all.types, (std::vector<std::int32_t>{API::RoofType, API::SlabType, API::RoofType}));
    EXPECT_EQ(all.parents, std::vector<GuidRecord>(3, guid));
    EXPECT_EQ(all.coordinates[2], std::string(16, 'c')) << "each part with its own memo";

    RecordingDecomposer stopping;
    stopping.refused = 1;
    EXPECT_EQ(request('DCMP', const_cast<GuidRecord*>(&guid), &stopping), API::ErrGeneral);
    // With part 1 refused, parts 0 and 1 are handed over and the host returns the refusal at once.
    EXPECT_EQ(stopping.types.size(), 2u) << "nothing after the refused part";

    const GuidRecord unknown = makeGuid(0x999);
    EXPECT_EQ(request('DCMP', const_cast<GuidRecord*>(&unknown), &all), API::ErrBadId);
    // A missing Guid or a missing decomposer is refused as bad parameters before any lookup.
    EXPECT_EQ(request('DCMP', nullptr, &all), API::ErrBadParameters);
    EXPECT_EQ(request('DCMP', const_cast<GuidRecord*>(&guid), nullptr), API::ErrBadParameters);
}

TEST_F(HostProjectRequests, TheSkylightsOfARoofAreConnectedToIt)
{
    API::HostElement& roof = project().addElement(API::RoofType);
    API::HostElement& held = project().addElement(API::SkylightType);
    // Only this skylight names the roof as its shelter; the second skylight names none and must
    // not be listed.
    held.record.skylight().shelterGuid = roof.record.header.guid;
    project().addElement(API::SkylightType);
    API::ConnectedElementsQuery query;
    query.element = roof.record.header.guid;
    query.typeId = API::SkylightType;
    GSHandle found = nullptr;
    ASSERT_EQ(request('GCON', &query, &found), API::NoError);
    EXPECT_EQ(guidsOf(found), std::vector<GuidRecord>{held.record.header.guid});

    query.typeId = API::DoorType;
    found = nullptr;
    ASSERT_EQ(request('GCON', &query, &found), API::NoError);
    // When nothing matches, no handle is returned at all, rather than an empty one.
    EXPECT_EQ(found, nullptr) << "none of that type";
    query.element = makeGuid(0x999);
    EXPECT_EQ(request('GCON', &query, &found), API::ErrBadId);
    EXPECT_EQ(request('GCON', nullptr, &found), API::ErrBadParameters);
}

TEST_F(HostProjectRequests, ElementToolsLockAndRefuseOtherDatabases)
{
    struct Case {
        API::Selector selector;
        GuidRecord guid;
        ErrorCode result;
        std::int32_t lockId;
    };
    // The cases share state and run in order: the wall is locked and then unlocked, Proxy is not
    // in the current floor plan, Column is on the locked layer, and the last two requests succeed
    // without setting a lock.
    const Case cases[] = {
        {'LOCK', Wall, API::NoError, 1},     {'ULCK', Wall, API::NoError, 0}, {'LOCK', Proxy, API::ErrBadId, 0},
        {'LOCK', Column, API::ErrLocked, 0}, {'GRUP', Wall, API::NoError, 0}, {'OFR1', Upstairs, API::NoError, 0},
    };
    for (const Case& test : cases) {
        API::GuidList list{&test.guid, 1};
        std::int32_t zero = 0;
        EXPECT_EQ(request(test.selector, &list, &zero), test.result) << API::selectorText(test.selector);
        EXPECT_EQ(project().findElement(test.guid)->record.header.lockId, test.lockId)
            << API::selectorText(test.selector);
    }
    // Failed requests are counted too, so all three lock requests appear.
    EXPECT_EQ(host.countRequests('LOCK'), 3u);
}

TEST_F(HostProjectRequests, LockedElementsTeamworkOwnersAndDeletion)
{
    API::Element column;
    column.header.guid = Column;
    EXPECT_EQ(request('GELM', &column), API::NoError);
    // Reading works on a locked layer, but changing does not.
    EXPECT_EQ(request('MELM', &column), API::ErrLocked) << "on a locked layer";

    API::Element wall;
    wall.header.guid = Wall;
    ASSERT_EQ(request('GELM', &wall), API::NoError);
    project().findElement(Wall)->record.header.lockId = 1;
    wall.header.lockId = 1;
    // The stored element is locked and the change keeps the lock, so it is refused.
    EXPECT_EQ(request('MELM', &wall), API::ErrLocked);
    wall.header.lockId = 0;
    // The host takes a change that clears the lock field even though the stored element is locked.
    EXPECT_EQ(request('MELM', &wall), API::NoError) << "the change that unlocks it";

    project().getState().shared = true;
    project().getState().userId = 4;
    // In a shared project, an element whose owner is not the current user cannot be changed.
    EXPECT_EQ(request('MELM', &wall), API::ErrNotMine);
    project().findElement(Wall)->record.header.ownerUserId = 4;
    EXPECT_EQ(request('MELM', &wall), API::NoError);

    const GuidRecord both[] = {Wall, Upstairs};
    API::GuidList list{both, 2};
    // Deletion is all or nothing: one element not reserved by the user refuses the whole list.
    EXPECT_EQ(request('DELM', &list), API::ErrNotMine) << "one of them is not reserved";
    EXPECT_NE(project().findElement(Wall), nullptr) << "nothing deleted";
    project().findElement(Upstairs)->record.header.ownerUserId = 4;
    project().select(API::FloorPlanDatabase, {}, {Wall, Upstairs});
    EXPECT_EQ(request('DELM', &list), API::NoError);
    EXPECT_EQ(project().findElement(Wall), nullptr);
    // The selection held both deleted elements, and deletion empties it.
    EXPECT_TRUE(project().getSelectedGuids(API::FloorPlanDatabase).empty()) << "deleted elements leave the selection";
}

TEST_F(HostProjectRequests, UserDataOfElementsAndOfDefaultElements)
{
    struct Case {
        const char* what;
        GuidRecord guid;
    };
    // A null Guid with a type addresses that type's default element, so both cases run the same
    // sequence.
    for (const Case& test : {Case{"element", Wall}, Case{"default element", GuidRecord()}}) {
        API::ElementHeader header = headerOf(test.guid, API::WallType);
        API::ElementUserData read;
        EXPECT_EQ(request('GUDT', &header, &read), API::ErrNoUserData) << test.what;
        EXPECT_EQ(read.dataHdl, nullptr);

        API::ElementUserData written;
        written.dataVersion = 3;
        written.platformSign = 0x4D4D;
        written.flags = 12;
        written.dataHdl = handleOf("");
        ASSERT_EQ(request('SUDT', &header, &written), API::NoError) << test.what;
        // A zero-size block still counts as stored user data, unlike a null handle.
        ASSERT_EQ(request('GUDT', &header, &read), API::NoError) << test.what << ": an empty block is user data";
        EXPECT_EQ(BMGetHandleSize(read.dataHdl), 0);
        BMKillHandle(&read.dataHdl);

        BMKillHandle(&written.dataHdl);
        written.dataHdl = handleOf("bytes");
        ASSERT_EQ(request('SUDT', &header, &written), API::NoError);
        BMKillHandle(&written.dataHdl);
        ASSERT_EQ(request('GUDT', &header, &read), API::NoError);
        EXPECT_EQ(bytesOf(read.dataHdl), "bytes") << test.what;
        EXPECT_EQ(read.dataVersion, 3);
        EXPECT_EQ(read.platformSign, 0x4D4D);
        EXPECT_EQ(read.flags, 12u);
        BMKillHandle(&read.dataHdl);

        // written.dataHdl was freed just above, which leaves a null handle, and sending that
        // removes the stored data.
        ASSERT_EQ(request('SUDT', &header, &written), API::NoError) << test.what << ": a null handle deletes";
        EXPECT_EQ(request('GUDT', &header, &read), API::ErrNoUserData);
    }
    // The default element of a type needs no particular current database.
    ASSERT_EQ(makeCurrent(API::SectionDatabase, SectionGuid), API::NoError);
    API::ElementHeader defaults = headerOf({}, API::ObjectType);
    API::ElementUserData data;
    data.dataHdl = handleOf("d");
    EXPECT_EQ(request('SUDT', &defaults, &data), API::NoError);
    BMKillHandle(&data.dataHdl);
    // Default user data is keyed by the type paired with 0.
    EXPECT_EQ(project().defaultUserData.at({API::ObjectType, 0}).bytes, "d");
    API::ElementHeader noType;
    // Without a type and a Guid there is nothing to address, so the request is refused as bad
    // parameters.
    EXPECT_EQ(request('GUDT', &noType, &data), API::ErrBadParameters);
}

TEST_F(HostProjectRequests, DefaultSettingsOfATypeAndVariation)
{
    API::Element record;
    record.header.typeId = API::ObjectType;
    record.header.variationId = 7;
    // The type and variation come back as given; the other fields are filled with that pair's
    // defaults.
    ASSERT_EQ(request('GDEF', &record), API::NoError);
    EXPECT_EQ(record.header.typeId, API::ObjectType);
    EXPECT_EQ(record.header.variationId, 7);
    record.object.sizeA = 2.5;
    API::ElementMemo memo;
    memo.params = handleOf("p");
    API::ElementChange change;
    change.memo = &memo;
    // The change carries the memo, so the stored defaults take both the size and the parameter
    // block.
    ASSERT_EQ(request('CDEF', &record, &change), API::NoError);
    API::disposeElementMemo(&memo);

    API::Element again;
    again.header.typeId = API::ObjectType;
    again.header.variationId = 7;
    API::ElementMemo answer;
    ASSERT_EQ(request('GDEF', &again, &answer), API::NoError);
    EXPECT_EQ(again.object.sizeA, 2.5);
    EXPECT_EQ(bytesOf(answer.params), "p");
    API::disposeElementMemo(&answer);
    API::Element other;
    other.header.typeId = API::ObjectType;
    ASSERT_EQ(request('GDEF', &other), API::NoError);
    // Variation 0 of the same type was never changed and still has size 0.
    EXPECT_EQ(other.object.sizeA, 0.0) << "another variation has its own defaults";
    API::Element none;
    // Type 0 names no element type.
    EXPECT_EQ(request('GDEF', &none), API::ErrBadElementType);
}

TEST_F(HostProjectRequests, IdTextsNeighboursBoxesAndLibraryParts)
{
    project().findElement(Wall)->idPrefix = "EX";
    GS::UniString text;
    GuidRecord wall = Wall;
    // The full ID text is the prefix followed by the element ID, and the second request returns
    // the element ID alone.
    ASSERT_EQ(request('GCIS', &wall, &text), API::NoError);
    EXPECT_EQ(text, GS::UniString("EXW-01"));
    ASSERT_EQ(request('GEIS', &wall, &text), API::NoError);
    EXPECT_EQ(text, GS::UniString("W-01"));

    struct Neighbour {
        std::int32_t id;
        ErrorCode result;
        std::int32_t type;
    };
    // Each neighbour ID maps to the expected type ID, and unknown IDs such as 0 and 2 fail with
    // the type left at 0.
    for (const Neighbour& test :
         {Neighbour{1, API::NoError, 1}, Neighbour{5, API::NoError, 2}, Neighbour{55, API::NoError, 29},
          Neighbour{124, API::NoError, 46}, Neighbour{0, API::ErrBadId, 0}, Neighbour{2, API::ErrBadId, 0}}) {
        API::ElementType type;
        EXPECT_EQ(request('NTOE', const_cast<std::int32_t*>(&test.id), &type), test.result) << test.id;
        EXPECT_EQ(type.typeId, test.type) << test.id;
    }

    project().findElement(Wall)->neighbourPoints = {{1.0, 2.0}, {3.0, 4.0}};
    API::Neighbour neighbour;
    neighbour.guid = Wall;
    std::vector<double> xs;
    API_Coord point;
    // Neighbour points are numbered from 1, and the loop stops at the first failure, so two points
    // give x values 1 and 3 and end on an index error.
    for (neighbour.inIndex = 1; request('NTOC', &neighbour, &point) == API::NoError; ++neighbour.inIndex)
        xs.push_back(point.x);
    EXPECT_EQ(xs, (std::vector<double>{1.0, 3.0}));
    EXPECT_EQ(host.getRequestLog().back().result, API::ErrBadIndex);

    API::ElementHeader header = headerOf(Wall);
    API_Box box;
    // The wall has no stored box in SetUp, so the request fails until one is set.
    EXPECT_EQ(request('CABO', &header, &box), API::ErrGeneral) << "no box";
    project().findElement(Wall)->box = API_Box{0.0, 0.0, 6.0, 0.3};
    ASSERT_EQ(request('CABO', &header, &box), API::NoError);
    EXPECT_EQ(box.xMax, 6.0);

    API::LibraryPartIdentity identity;
    // The wall has no library part ID, so the library part request refuses its type; Hidden has
    // one.
    EXPECT_EQ(request('GELU', &header, &identity), API::ErrBadElementType);
    header.guid = Hidden;
    ASSERT_EQ(request('GELU', &header, &identity), API::NoError);
    EXPECT_STREQ(identity.uniqueId, "{A}-{B}");
}

// An object or lamp without a stored box covers its part's A by B from its
// location along its angle; sizes are factors of the part's unless fixed.
TEST_F(HostProjectRequests, APlacedPartsPlanBoxFollowsItsRecord)
{
    API::StoredPart part;
    part.documentName = "Bench";
    part.a = 2.0;
    part.b = 0.5;
    const std::int32_t index = project().getLibrary().addPart(part);
    struct Case {
        const char* what;
        std::int32_t type;
        double angle;
        bool mirrored;
        bool fixedSize;
        double sizeA;
        API_Box expected;
    };
    // acos(0) is a quarter turn, π/2.
    const double quarter = std::acos(0.0);
    // With location (1, 1) and a part 2 by 0.5: factor 1 spans x 1 to 3, factor 2 spans 1 to 5,
    // and a fixed size of 1 is a length, spanning 1 to 2. A quarter turn lays A along y (y 1 to 3)
    // and B to the left (x 0.5 to 1), and mirroring sends A towards −x, from −1 to 1.
    const Case cases[] = {
        {"unturned", API::ObjectType, 0.0, false, false, 1.0, {1.0, 1.0, 3.0, 1.5}},
        {"a lamp, twice as wide", API::LampType, 0.0, false, false, 2.0, {1.0, 1.0, 5.0, 1.5}},
        {"fixed sizes are lengths", API::ObjectType, 0.0, false, true, 1.0, {1.0, 1.0, 2.0, 1.5}},
        {"turned by 90 degrees", API::ObjectType, quarter, false, false, 1.0, {0.5, 1.0, 1.0, 3.0}},
        {"mirrored", API::ObjectType, 0.0, true, false, 1.0, {-1.0, 1.0, 1.0, 1.5}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        API::HostElement& placed = project().addElement(test.type);
        placed.record.object().libraryPartIndex = index;
        placed.record.object().location = API_Coord{1.0, 1.0};
        placed.record.object().angle = test.angle;
        placed.record.object().mirrored = test.mirrored;
        placed.record.object().fixedSize = test.fixedSize;
        placed.record.object().sizeA = test.sizeA;
        // B is a factor of 1 when sizes are factors and the length 0.5 when fixed, so the height
        // is 0.5 in every case.
        placed.record.object().sizeB = test.fixedSize ? 0.5 : 1.0;
        API::ElementHeader header = headerOf(placed.record.header.guid);
        API_Box box;
        ASSERT_EQ(request('CABO', &header, &box), API::NoError);
        EXPECT_NEAR(box.xMin, test.expected.xMin, 1e-9);
        EXPECT_NEAR(box.yMin, test.expected.yMin, 1e-9);
        EXPECT_NEAR(box.xMax, test.expected.xMax, 1e-9);
        EXPECT_NEAR(box.yMax, test.expected.yMax, 1e-9);
        placed.record.object().libraryPartIndex = 99;
        // Index 99 names no part in the library, so the box cannot be worked out.
        EXPECT_EQ(request('CABO', &header, &box), API::ErrGeneral) << "a part that is not loaded";
    }
}

// With logging off, requests are answered (failures injected too) and not logged.
TEST_F(HostProjectRequests, RequestsGoUnloggedWhileLoggingIsOff)
{
    API::ElementHeader header = headerOf(Wall);
    API_Box box;
    host.clearLogs();
    host.setRequestLogging(false);
    EXPECT_EQ(request('CABO', &header, &box), API::ErrGeneral) << "the wall has no box";
    // The injected failure covers one request and is used up even while nothing is logged.
    host.injectFailure('CABO', API::ErrBadId, 1);
    EXPECT_EQ(request('CABO', &header, &box), API::ErrBadId);
    EXPECT_TRUE(host.getRequestLog().empty());
    host.setRequestLogging(true);
    request('CABO', &header, &box);
    // Only the request sent after logging was turned back on is counted.
    EXPECT_EQ(host.countRequests('CABO'), 1u);
}

// Elements are found by Guid after others are removed, and not once removed.
TEST_F(HostProjectRequests, ElementsAreFoundByGuidUntilRemoved)
{
    std::vector<GuidRecord> guids;
    for (int i = 0; i < 5; ++i)
        guids.push_back(project().addElement(API::ObjectType).record.header.guid);
    ASSERT_TRUE(project().removeElement(guids[1]));
    // A second removal of the same Guid reports false.
    EXPECT_FALSE(project().removeElement(guids[1]));
    EXPECT_EQ(project().findElement(guids[1]), nullptr);
    for (std::size_t i : {0u, 2u, 3u, 4u}) {
        ASSERT_NE(project().findElement(guids[i]), nullptr) << i;
        EXPECT_TRUE(project().findElement(guids[i])->record.header.guid == guids[i]);
    }
    const GuidRecord given = makeGuid(0x777);
    EXPECT_TRUE(project().addElement(API::ObjectType, 0, 1, given).record.header.guid == given);
    EXPECT_FALSE(project().addElement(API::ObjectType, 0, 1, given).record.header.guid == given)
        << "a Guid in use is not given twice";
}

TEST_F(HostProjectRequests, ElementListsPassTheFilterFlags)
{
    API::RenovationFilter filter;
    filter.guid = makeGuid(0xF1);
    filter.showDemolished = false;
    project().renovationFilters.push_back(filter);
    project().setCurrentStorey(1);
    struct Case {
        std::int32_t type;
        std::int32_t flags;
        GuidRecord renovation;
        std::vector<GuidRecord> expected;
    };
    // Type 0 lists every type, in placement order. Hidden is on the hidden layer, Column on the
    // locked one, only Upstairs is on current storey 1, and only the named filter, which hides
    // demolished elements, drops Column.
    const Case cases[] = {
        {0, 0, {}, {Wall, Column, Hidden, Upstairs}},
        {API::WallType, 0, {}, {Wall, Upstairs}},
        {0, API::FilterOnVisibleLayer, {}, {Wall, Column, Upstairs}},
        {0, API::FilterIsEditable, {}, {Wall, Hidden, Upstairs}},
        {0, API::FilterOnCurrentStorey, {}, {Upstairs}},
        {0, API::FilterRenovationVisible, {}, {Wall, Column, Hidden, Upstairs}},
        {0, API::FilterRenovationVisible, filter.guid, {Wall, Hidden, Upstairs}},
    };
    for (const Case& test : cases) {
        API::ElementListQuery query;
        query.typeId = test.type;
        query.flags = test.flags;
        query.renovationFilter = test.renovation;
        GSHandle answer = nullptr;
        ASSERT_EQ(request('ELIS', &query, &answer), API::NoError);
        EXPECT_EQ(guidsOf(answer), test.expected) << test.type << " " << test.flags;
    }
    project().getState().renovationFilter = filter.guid;
    API::ElementFilterTest test;
    test.guid = Column;
    test.flags = API::FilterRenovationVisible;
    // The test record names no filter, so the project's active one applies.
    ASSERT_EQ(request('EFLT', &test), API::NoError);
    EXPECT_FALSE(test.passes) << "the active renovation filter hides demolished elements";
    ASSERT_EQ(makeCurrent(API::SectionDatabase, SectionGuid), API::NoError);
    API::ElementListQuery all;
    GSHandle answer = nullptr;
    ASSERT_EQ(request('ELIS', &all, &answer), API::NoError);
    // While the section is current, only its own element is listed.
    EXPECT_EQ(guidsOf(answer), std::vector<GuidRecord>{Proxy}) << "a section lists its own elements";
}

TEST_F(HostProjectRequests, LinksAndTypedRelations)
{
    API::ElementLinkRecord link{Wall, Column, 3, 9};
    ASSERT_EQ(request('CLNK', &link), API::NoError);
    GuidRecord wall = Wall;
    GSHandle targets = nullptr;
    ASSERT_EQ(request('GLNK', &wall, &targets), API::NoError);
    EXPECT_EQ(guidsOf(targets), std::vector<GuidRecord>{Column});
    API::ElementLinkRecord read{Wall, Column, 0, 0};
    // Reading looks the link up by its two ends and fills in the flags and value stored with it.
    ASSERT_EQ(request('GLNF', &read), API::NoError);
    EXPECT_EQ(read.flags, 3u);
    EXPECT_EQ(read.value, 9);
    ASSERT_EQ(request('RLNK', &read), API::NoError);
    // After removal the same pair is no longer found.
    EXPECT_EQ(request('GLNF', &read), API::ErrNotFound);
    API::ElementLinkRecord toNothing{Wall, makeGuid(9), 0, 0};
    // A link to a Guid that is not in the project is refused.
    EXPECT_EQ(request('CLNK', &toNothing), API::ErrBadId);

    const GuidRecord members[] = {Column, Hidden};
    API::TypedRelationCreation creation;
    creation.typeCode = 'CONN';
    creation.elements = API::GuidList{members, 2};
    creation.target = Wall;
    // The relation ties the target to both members, so the target's list returns them in the given
    // order.
    ASSERT_EQ(request('CTRL', &creation), API::NoError);
    GSHandle related = nullptr;
    ASSERT_EQ(request('GTRL', &wall, &related), API::NoError);
    EXPECT_EQ(guidsOf(related), (std::vector<GuidRecord>{Column, Hidden}));
    API::TypedRelationRecord pair;
    pair.first = Wall;
    pair.second = Hidden;
    ASSERT_EQ(request('GTRT', &pair), API::NoError);
    EXPECT_EQ(pair.typeCode, static_cast<std::uint32_t>('CONN'));
    API::TypedRelationRecord unrelated;
    unrelated.first = Wall;
    unrelated.second = Upstairs;
    ASSERT_EQ(request('GTRT', &unrelated), API::NoError);
    // An unrelated pair leaves the type field as it was before the request, and the test expects
    // that default value.
    EXPECT_EQ(unrelated.typeCode, static_cast<std::uint32_t>('TRNO')) << "unchanged when not related";
}

TEST_F(HostProjectRequests, TheSelectionOfTheCurrentDatabaseWithItsMarquee)
{
    // The marquee is a box given by two corners, (0, 0) and (4, 3).
    project().select(API::FloorPlanDatabase, {}, {Wall, Column}, API::SelectionMarqueeBox, {{0.0, 0.0}, {4.0, 3.0}});
    API::SelectionInfo info;
    GSPtr items = nullptr;
    ASSERT_EQ(request('GSEL', &info, &items), API::NoError);
    EXPECT_EQ(info.kind, API::SelectionMarqueeBox);
    ASSERT_EQ(info.count, 2);
    // The items are an array of neighbour records, one per selected element, each carrying its
    // type's neighbour ID.
    const auto* neighbours = reinterpret_cast<const API::Neighbour*>(items);
    EXPECT_EQ(neighbours[0].guid, Wall);
    EXPECT_EQ(neighbours[0].neighbourId, 1) << "walls";
    EXPECT_EQ(neighbours[1].neighbourId, 5) << "columns";
    ASSERT_EQ(BMGetHandleSize(info.marqueeCoords), static_cast<GSSize>(2 * sizeof(API_Coord)));
    EXPECT_EQ(reinterpret_cast<const API_Coord*>(*info.marqueeCoords)[1].x, 4.0);
    // The caller owns both the item array and the marquee block and must free them.
    BMKillPtr(&items);
    BMKillHandle(&info.marqueeCoords);

    API::SelectionInfo editable;
    editable.onlyEditable = true;
    project().getState().shared = true;
    project().findElement(Wall)->record.header.ownerUserId = project().getState().userId;
    project().findElement(Column)->record.header.ownerUserId = 8;
    ASSERT_EQ(request('GSEL', &editable, &items), API::NoError);
    // In a shared project, only editable asks for the user's own elements, so the column owned by
    // user 8 is left out.
    EXPECT_EQ(editable.count, 1) << "the column is another user's";
    BMKillPtr(&items);
    BMKillHandle(&editable.marqueeCoords);
    project().getState().shared = false;

    // Selection changes: entries that are not elements of the current
    // database are passed over; a list of only such entries fails.
    API::Neighbour picked[2];
    picked[0].guid = Proxy;
    picked[1].guid = Upstairs;
    picked[1].inIndex = 2;
    API::SelectionChange onlyOthers{picked, 1, true};
    // Proxy is not in the floor plan, and a change with no element of the current database fails
    // and leaves the selection as it was.
    EXPECT_EQ(request('SELE', &onlyOthers), API::ErrBadId);
    EXPECT_EQ(project().getSelectedGuids(API::FloorPlanDatabase), (std::vector<GuidRecord>{Wall, Column}));
    API::SelectionChange add{picked, 2, true};
    // Proxy is passed over and Upstairs is added with the inIndex given and the wall's neighbour
    // ID.
    ASSERT_EQ(request('SELE', &add), API::NoError);
    EXPECT_EQ(project().getSelectedGuids(API::FloorPlanDatabase), (std::vector<GuidRecord>{Wall, Column, Upstairs}));
    EXPECT_EQ(project().getSelection(API::FloorPlanDatabase).items.back().inIndex, 2);
    EXPECT_EQ(project().getSelection(API::FloorPlanDatabase).items.back().neighbourId, 1);
    API::Neighbour wall;
    wall.guid = Wall;
    API::SelectionChange remove{&wall, 1, false};
    ASSERT_EQ(request('SELE', &remove), API::NoError);
    EXPECT_EQ(project().getSelectedGuids(API::FloorPlanDatabase), (std::vector<GuidRecord>{Column, Upstairs}));

    ASSERT_EQ(makeCurrent(API::SectionDatabase, SectionGuid), API::NoError);
    API::SelectionInfo none;
    ASSERT_EQ(request('GSEL', &none, &items), API::NoError);
    // The section has its own selection, which is empty, so no items are returned.
    EXPECT_EQ(none.kind, API::SelectionEmpty) << "each database has its own selection";
    EXPECT_EQ(items, nullptr);
    ASSERT_EQ(makeCurrent(API::FloorPlanDatabase), API::NoError);
    // Deselecting clears both the selected elements and the marquee.
    ASSERT_EQ(request('DSEL'), API::NoError);
    EXPECT_EQ(project().getSelection(API::FloorPlanDatabase).kind, API::SelectionEmpty);
    EXPECT_TRUE(project().getSelection(API::FloorPlanDatabase).marquee.empty());
}

TEST_F(HostProjectRequests, HighlightReplacesAndEnds)
{
    const API::HighlightEntry entries[] = {{Wall, {1.0, 0.0, 0.0, 1.0}}, {Column, {0.0, 1.0, 0.0, 1.0}}};
    API::HighlightTable table{entries, 2};
    bool option = true;
    ASSERT_EQ(request('HGEL', &table, &option), API::NoError);
    EXPECT_EQ(project().highlight.size(), 2u);
    EXPECT_TRUE(project().highlightOption);
    table.count = 1;
    // A second table replaces the first rather than adding to it, so one entry remains.
    ASSERT_EQ(request('HGEL', &table, &option), API::NoError);
    EXPECT_EQ(project().highlight.size(), 1u);
    // Sent with no table, the request ends the highlight.
    ASSERT_EQ(request('HGEL'), API::NoError);
    EXPECT_TRUE(project().highlight.empty());
    const API::HighlightEntry missing[] = {{makeGuid(9), {}}};
    API::HighlightTable unknown{missing, 1};
    // An entry for a Guid that is not in the project makes the request fail.
    EXPECT_EQ(request('HGEL', &unknown, &option), API::ErrBadId);
}

TEST_F(HostProjectRequests, ViewZoomScaleAndPixelConversions)
{
    API::ViewState& view = project().findDatabase(API::FloorPlanDatabase, {})->view;
    view.zoom = API_Box{10.0, 20.0, 30.0, 40.0};
    view.pixelSize = 0.5;
    struct Pixel {
        std::int16_t v;
        std::int16_t h;
        double x;
        double y;
    };
    // x is the zoom's xMin plus h times the pixel size, and y is its yMax minus v times it: pixel
    // (10, 4) gives (10 + 2, 40 − 5) = (12, 35), and the conversion back must return the same
    // pixel.
    for (const Pixel& test : {Pixel{0, 0, 10.0, 40.0}, Pixel{0, 100, 60.0, 40.0}, Pixel{10, 4, 12.0, 35.0}}) {
        API::PixelPoint pixel{test.v, test.h};
        API_Coord point;
        ASSERT_EQ(request('PTOC', &pixel, &point), API::NoError);
        EXPECT_EQ(point.x, test.x);
        EXPECT_EQ(point.y, test.y);
        API::PixelPoint back;
        ASSERT_EQ(request('CTOP', &point, &back), API::NoError);
        EXPECT_EQ(back.v, test.v);
        EXPECT_EQ(back.h, test.h);
    }
    API_Coord far{1.0e9, 0.0};
    API::PixelPoint pixel;
    // The point would be two billion pixels across, beyond a 16-bit coordinate.
    EXPECT_EQ(request('CTOP', &far, &pixel), API::ErrBadParameters) << "no pixel that far";
    view.pixelSize = 0.0;
    API_Coord point;
    // With a pixel size of 0 neither direction can be worked out.
    EXPECT_EQ(request('PTOC', &pixel, &point), API::ErrGeneral) << "a window without size converts nothing";
    EXPECT_EQ(request('CTOP', &point, &pixel), API::ErrGeneral);

    API_Box box{5.0, 6.0, 1.0, 2.0};
    // The box is given with its corners swapped, and the zoom takes it with its minimums and
    // maximums in order.
    ASSERT_EQ(request('ZOOM', &box), API::NoError);
    EXPECT_EQ(view.zoom.xMin, 1.0) << "put in order";
    EXPECT_EQ(view.zoom.yMax, 6.0);
    ASSERT_EQ(request('ZOOM'), API::NoError);
    EXPECT_EQ(view.zoom.xMax, view.extent.xMax) << "no box: the extent";
    project().findElement(Wall)->box = API_Box{1.0, 1.0, 2.0, 2.0};
    project().findElement(Column)->box = API_Box{4.0, 0.0, 5.0, 1.0};
    project().select(API::FloorPlanDatabase, {}, {Wall, Column});
    // The zoom goes to the union of the selected elements' boxes, (1, 1)–(2, 2) and (4, 0)–(5, 1),
    // which is x 1 to 5 and y 0 to 2.
    ASSERT_EQ(request('DOOM'), API::NoError);
    EXPECT_EQ(view.zoom.xMin, 1.0);
    EXPECT_EQ(view.zoom.yMin, 0.0);
    EXPECT_EQ(view.zoom.xMax, 5.0);

    view.rotation = std::atan2(1.0, 1.0);
    API_Tranmat transformation;
    ASSERT_EQ(request('GZOM', nullptr, &transformation), API::NoError);
    // The rotation is recovered from the matrix's first column as atan2(tmx[4], tmx[0]) and must
    // match π/4.
    EXPECT_NEAR(std::atan2(transformation.tmx[4], transformation.tmx[0]), view.rotation, 1e-12);
    double scale = 0.0;
    ASSERT_EQ(request('GSCL', &scale), API::NoError);
    EXPECT_EQ(scale, 100.0);
    double newScale = 50.0;
    bool option = false;
    ASSERT_EQ(request('CDRS', &newScale, &option), API::NoError);
    EXPECT_EQ(view.scale, 50.0);
    newScale = 0.0;
    // A scale of 0 is refused and the stored scale stays 50.
    EXPECT_EQ(request('CDRS', &newScale, &option), API::ErrBadParameters);
    std::int32_t value = 3;
    ASSERT_EQ(request('RBLD', &value), API::NoError);
    ASSERT_EQ(request('DRDB'), API::NoError);
    // The rebuild is counted once with the value given, and the redraw is counted separately.
    EXPECT_EQ(view.rebuilds, 1);
    EXPECT_EQ(view.rebuildValue, 3);
    EXPECT_EQ(view.redraws, 1);
}

TEST_F(HostProjectRequests, DocumentListsTextsAndStoreys)
{
    API::HostDatabase& master = project().addDatabase(API::MasterLayoutDatabase, "Master A");
    API::DatabaseInfo info = API::makeDatabaseInfo(API::LayoutDatabase);
    info.masterLayoutGuid = master.guid;
    const std::u16string name(300, u'n');
    // 255 of the 300 characters are copied, and the rest of the name field keeps its default.
    std::copy(name.begin(), name.begin() + 255, info.name);
    ASSERT_EQ(request('NDAT', &info), API::NoError);
    const GuidRecord layout = info.guid;
    ASSERT_NE(project().findDatabase(API::LayoutDatabase, layout), nullptr);
    EXPECT_EQ(project().findDatabase(API::LayoutDatabase, layout)->masterLayout, master.guid);
    API::DatabaseInfo badMaster = API::makeDatabaseInfo(API::LayoutDatabase);
    badMaster.masterLayoutGuid = makeGuid(9);
    // A layout whose master layout does not exist is refused.
    EXPECT_EQ(request('NDAT', &badMaster), API::ErrBadId);

    struct List {
        API::Selector selector;
        std::vector<GuidRecord> expected;
    };
    for (const List& test :
         {List{'GLDI', {layout}}, List{'GMDI', {master.guid}}, List{'GSDI', {SectionGuid}}, List{'GWDI', {}}}) {
        GSHandle answer = nullptr;
        // An empty list fails with not found and returns no handle, so the answer is only read
        // when a handle came back.
        EXPECT_EQ(request(test.selector, &answer), test.expected.empty() ? API::ErrNotFound : API::NoError)
            << API::selectorText(test.selector);
        EXPECT_EQ(answer == nullptr ? std::vector<GuidRecord>() : guidsOf(answer), test.expected)
            << API::selectorText(test.selector);
    }

    API::DatabaseInfo texts = API::makeDatabaseInfo(API::SectionDatabase, SectionGuid);
    std::u16string reference = u"S-02";
    std::copy(reference.begin(), reference.end(), texts.reference);
    std::copy(name.begin(), name.begin() + 5, texts.name);
    // The reference and the first five characters of the name are written, and reading the
    // section's info back returns them.
    ASSERT_EQ(request('MDAT', &texts), API::NoError);
    API::DatabaseInfo read = API::makeDatabaseInfo(API::SectionDatabase, SectionGuid);
    ASSERT_EQ(request('GDBI', &read), API::NoError);
    EXPECT_EQ(std::u16string(read.reference), u"S-02");
    EXPECT_EQ(std::u16string(read.name), u"nnnnn");
    API::DatabaseInfo moved = API::makeDatabaseInfo(API::LayoutDatabase, layout);
    ASSERT_EQ(request('GDBI', &moved), API::NoError);
    EXPECT_EQ(moved.masterLayoutGuid, master.guid);
    moved.masterLayoutGuid = makeGuid(9);
    EXPECT_EQ(request('MDAT', &moved), API::ErrBadId) << "no such master layout";
    moved.masterLayoutGuid = GuidRecord();
    // A null master Guid detaches the layout from its master.
    ASSERT_EQ(request('MDAT', &moved), API::NoError);
    EXPECT_TRUE(API::isNull(project().findDatabase(API::LayoutDatabase, layout)->masterLayout));
    API::DatabaseInfo master5 = API::makeDatabaseInfo(API::LayoutDatabase, master.guid);
    EXPECT_EQ(request('GDBI', &master5), API::NoError) << "type 5 names a master layout too";
    EXPECT_EQ(request('CDAT', &master5), API::NoError);

    API::DatabaseInfo gone = API::makeDatabaseInfo(API::LayoutDatabase, layout);
    ASSERT_EQ(request('DDAT', &gone), API::NoError);
    EXPECT_EQ(project().findDatabase(API::LayoutDatabase, layout), nullptr);
    // Deleting the same layout a second time fails because it no longer exists.
    EXPECT_EQ(request('DDAT', &gone), API::ErrBadId);
    API::DatabaseInfo plan = API::makeDatabaseInfo(API::FloorPlanDatabase);
    // The floor plan cannot be deleted.
    EXPECT_EQ(request('DDAT', &plan), API::ErrBadParameters);

    API::StoreyInfo storeys;
    ASSERT_EQ(request('GSTO', &storeys), API::NoError);
    // Storeys 0 and 1 plus one entry above the top one, whose level is TopStoreyHeight above
    // storey 1.
    ASSERT_EQ(BMGetHandleSize(storeys.storeys), static_cast<GSSize>(3 * sizeof(API::StoreyRecord)))
        << "two storeys and the entry above the top one";
    const auto* entries = reinterpret_cast<const API::StoreyRecord*>(*storeys.storeys);
    EXPECT_EQ(entries[1].index, 1);
    EXPECT_EQ(std::u16string(entries[1].name), u"First Floor");
    EXPECT_EQ(entries[2].level - entries[1].level, API::TopStoreyHeight);
    EXPECT_EQ(storeys.lastStorey, 1);
    BMKillHandle(&storeys.storeys);
    API::StoreyChange change;
    change.index = 1;
    change.flag = 1;
    ASSERT_EQ(request('CSTO', &change), API::NoError);
    EXPECT_EQ(project().getCurrentStorey(), 1);
    EXPECT_EQ(project().lastStoreyChange.flag, 1);
    // The request log records the arguments as text, which is what this check reads.
    EXPECT_EQ(host.getRequestArguments('CSTO').back(), "storey=1, flag=1");
    change.index = 4;
    change.flag = 0;
    EXPECT_EQ(request('CSTO', &change), API::ErrBadIndex);
    // Storey 4 does not exist, so the change is refused and not recorded.
    EXPECT_EQ(project().lastStoreyChange.flag, 1) << "a refused change is not kept";
}

TEST_F(HostProjectRequests, TeamworkReservationsAndLockableSets)
{
    const GuidRecord guids[] = {Wall, Column};
    API::GuidList list{guids, 2};
    GSHandle conflicts = nullptr;
    // Reservations need a shared project, and then a connection.
    EXPECT_EQ(request('RSRV', &list, &conflicts), API::ErrNotSupported) << "not a shared project";
    project().getState().shared = true;
    project().getState().online = false;
    EXPECT_EQ(request('RSRV', &list, &conflicts), API::ErrNotConnected);
    project().getState().online = true;
    project().getState().userId = 2;
    project().findElement(Column)->record.header.ownerUserId = 5;
    ASSERT_EQ(request('RSRV', &list, &conflicts), API::NoError);
    // The column is owned by user 5 and comes back as a conflict, while the wall is reserved for
    // user 2.
    EXPECT_EQ(guidsOf(conflicts), std::vector<GuidRecord>{Column});
    EXPECT_EQ(project().findElement(Wall)->record.header.ownerUserId, 2);
    // Release gives up only the user's own reservations.
    ASSERT_EQ(request('RLSE', &list), API::NoError);
    EXPECT_EQ(project().findElement(Wall)->record.header.ownerUserId, 0);
    EXPECT_EQ(project().findElement(Column)->record.header.ownerUserId, 5) << "another user's stays";

    const GuidRecord set = project().addLockableSet("LayerSettingsDialog").guid;
    GuidRecord found;
    // Lockable sets are found by name; an unknown name is not found.
    ASSERT_EQ(request('LKGU', const_cast<char*>("LayerSettingsDialog"), &found), API::NoError);
    EXPECT_EQ(found, set);
    EXPECT_EQ(request('LKGU', const_cast<char*>("Other"), &found), API::ErrNotFound);
    struct Step {
        API::Selector selector;
        ErrorCode result;
        std::int32_t status;
    };
    // Reserving and then releasing the set leads to the statuses 2 and 1.
    const Step steps[] = {{'LKRS', API::NoError, 2}, {'LKRL', API::NoError, 1}};
    for (const Step& step : steps) {
        GuidRecord guid = set;
        std::int32_t flag = 1;
        EXPECT_EQ(request(step.selector, &guid, &flag), step.result);
        std::int32_t status = 0;
        ASSERT_EQ(request('LKST', &guid, &status), API::NoError);
        EXPECT_EQ(status, step.status) << API::selectorText(step.selector);
    }
    project().findLockableSet(set)->holder = 5;
    GuidRecord guid = set;
    std::int32_t flag = 1;
    // A set held by another user cannot be reserved.
    EXPECT_EQ(request('LKRS', &guid, &flag), API::ErrNotMine);
    API::LockableRight right;
    right.set = set;
    project().findLockableSet(set)->rightsGranted = false;
    ASSERT_EQ(request('LKRI', &right), API::NoError);
    // The answer reports the set's rightsGranted flag as the project holds it.
    EXPECT_FALSE(right.granted);
}

TEST_F(HostProjectRequests, ProjectSettings)
{
    project().notes[1] = std::string(300, 'x');
    API::ProjectNotes notes;
    ASSERT_EQ(request('GPRN', &notes), API::NoError);
    // 300 characters are cut to the 255 of the notes field.
    EXPECT_EQ(std::string(notes.fields[1]), std::string(255, 'x')) << "cut to its field";
    API::PlaceInfo place;
    ASSERT_EQ(request('GPLA', &place), API::NoError);
    place.northAngle = 0.75;
    ASSERT_EQ(request('CPLA', &place), API::NoError);
    EXPECT_EQ(project().place.northAngle, 0.75);
    API::WorkingUnits units;
    project().units.lengthUnit = API::UnitInch;
    ASSERT_EQ(request('GPRF', &units), API::NoError);
    EXPECT_EQ(units.lengthUnit, API::UnitInch);
    std::int32_t combination = 0;
    // Until the project names a current layer combination, the request reports not found.
    EXPECT_EQ(request('GCLC', &combination), API::ErrNotFound);
    project().currentLayerCombination = 4;
    ASSERT_EQ(request('GCLC', &combination), API::NoError);
    EXPECT_EQ(combination, 4);
    project().getState().open = false;
    API::Element element;
    element.header.guid = Wall;
    // Once the project is closed, every request, element or setting, fails with no project.
    EXPECT_EQ(request('GELM', &element), API::ErrNoProject);
    EXPECT_EQ(request('GPLA', &place), API::ErrNoProject);
}

TEST_F(HostProjectRequests, InjectedFailuresChangeNothingAndEveryRequestIsLogged)
{
    API::ElementHeader header = headerOf(Wall);
    API::ElementUserData data;
    data.dataHdl = handleOf("x");
    API::Element created;
    created.header.typeId = API::WallType;
    API::Neighbour column;
    column.guid = Column;
    API::SelectionChange select{&column, 1, true};
    API::DatabaseInfo section = API::makeDatabaseInfo(API::SectionDatabase, SectionGuid);
    API::StoreyChange storey;
    storey.index = 1;
    struct Case {
        API::Selector selector;
        void* first;
        void* second;
    };
    // Each case changes the project: user data, a new element, the selection, the current database
    // and the current storey.
    const Case cases[] = {
        {'SUDT', &header, &data},    {'CELM', &created, nullptr}, {'SELE', &select, nullptr},
        {'CDAT', &section, nullptr}, {'CSTO', &storey, nullptr},
    };
    for (const Case& test : cases) {
        // The saved text is compared before and after the failed request, so any change to the
        // project shows up.
        const std::string before = project().saveText();
        host.injectFailure(test.selector, API::ErrGeneral, 1);
        EXPECT_EQ(request(test.selector, test.first, test.second), API::ErrGeneral) << API::selectorText(test.selector);
        EXPECT_EQ(project().saveText(), before) << API::selectorText(test.selector);
        // The injected failure is logged with its result like any other request.
        EXPECT_EQ(host.getRequestLog().back().result, API::ErrGeneral);
        // The failure covered a single request, so the same request now succeeds.
        EXPECT_EQ(request(test.selector, test.first, test.second), API::NoError)
            << API::selectorText(test.selector) << ": the failure was for one request";
    }
    // Both requests used this handle; it is freed only now, once the host no longer needs it.
    BMKillHandle(&data.dataHdl);
    // The failed and the successful request are both logged, each with its own arguments.
    EXPECT_EQ(host.countRequests('SUDT'), 2u);
    const std::vector<std::string> arguments = host.getRequestArguments('SUDT');
    ASSERT_EQ(arguments.size(), 2u);
    // headerOf left the type at 0, so the arguments record type 0 and the wall's Guid.
    EXPECT_EQ(arguments[0], "type=0, guid=" + API::guidText(Wall));
    // The first current database switch was the failed one, and its arguments record the section
    // info's type code and Guid.
    EXPECT_EQ(host.getRequestArguments('CDAT')[0], "type=2, guid=" + API::guidText(SectionGuid));
}

}  // namespace
