// The stand-in host's quantities and zone relations: the requests answer
// what the mask and the type filter ask for, and the project file's
// "quantities" section loads what it saved and refuses what it cannot use.

#include "standin/HostProject.h"
#include "standin/QuantityStore.h"
#include "host/standin/StoreRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using API::makeGuid;

// Fixed guids, one for each element that SetUp places.
const API::GuidRecord WallGuid = makeGuid(0x100);
const API::GuidRecord ZoneGuid = makeGuid(0x200);
const API::GuidRecord BeamGuid = makeGuid(0x300);
const API::GuidRecord SlabGuid = makeGuid(0x400);

class QuantityStoreTest : public ::testing::Test {
protected:
    // Every test starts with four placed elements, an all-zero mask so nothing is wanted, and
    // zeroed values. The answer points at the fixture's own values and skins, so each request
    // writes directly into them.
    void SetUp() override
    {
        project.addElement(API::WallType, 0, 1, WallGuid);
        project.addElement(API::ZoneType, 0, 1, ZoneGuid);
        project.addElement(API::BeamType, 0, 1, BeamGuid);
        project.addElement(API::SlabType, 0, 1, SlabGuid);
        std::memset(&mask, 0, sizeof mask);
        std::memset(&values, 0, sizeof values);
        answer.elements = &values;
        answer.composites = &skins;
    }

    // Sends a quantity request for the guid with the fixture's mask. EXPECT_TRUE checks that the
    // selector is handled at all; the returned code is the host's answer.
    API::ErrorCode askQuantities(const API::GuidRecord& guid)
    {
        API::QuantityQuery query;
        query.guid = guid;
        query.mask = &mask;
        API::ErrorCode result = API::NoError;
        EXPECT_TRUE(requests.answer('GQTY', &query, &answer, &result));
        return result;
    }

    // Sends a zone relations request with the given type filter, writing into the caller's
    // relation.
    API::ErrorCode askRelations(const API::GuidRecord& zone, std::int32_t filter, API::RoomRelation& relation)
    {
        API::RoomRelationQuery query;
        query.zone = zone;
        query.typeFilter = filter;
        API::ErrorCode result = API::NoError;
        EXPECT_TRUE(requests.answer('ZREL', &query, &relation, &result));
        return result;
    }

    API::HostProject project;
    // Members are initialized in declaration order, so project must stay declared before these
    // references to it.
    API::QuantityStore& store = project.getQuantities();
    const standintest::StoreRequests requests{project, &API::registerQuantityHandlers};
    API::QuantitiesMask mask;
    API::ElementQuantity values;
    std::vector<API::CompositeQuantity> skins;
    API::Quantities answer;
};

}  // namespace

TEST_F(QuantityStoreTest, TheMaskPicksTheValuesOfTheElementsBlock)
{
    store.setValue(WallGuid, "volume", 2.0);
    store.setValue(WallGuid, "length", 5.0);
    store.setValue(ZoneGuid, "value5", 7.0);
    store.setValue(ZoneGuid, "value17", 40.0);
    // Setting the first byte of a mask field nonzero marks it as wanted. Only length is wanted
    // here, so the stored volume of 2.0 is answered as 0.
    std::memset(&mask.elements.wall.length, 0xFF, 1);
    std::memset(&mask.elements.zone.value5, 0xFF, 1);
    std::memset(&mask.elements.zone.value17, 0xFF, 1);

    EXPECT_EQ(askQuantities(WallGuid), API::NoError);
    EXPECT_EQ(values.wall.volume, 0.0);
    EXPECT_EQ(values.wall.length, 5.0);

    // Values are cleared so the zone answer cannot carry over what the wall answer wrote.
    std::memset(&values, 0, sizeof values);
    EXPECT_EQ(askQuantities(ZoneGuid), API::NoError);
    EXPECT_EQ(values.zone.value5, 7);
    EXPECT_EQ(values.zone.value17, 40.0);
    // value4 was neither stored nor wanted, so it stays zero.
    EXPECT_EQ(values.zone.value4, 0.0);
}

TEST_F(QuantityStoreTest, QuantityRequestsAreRefusedAsTheHostDoes)
{
    struct Case {
        const char* what;
        API::GuidRecord guid;
        API::ErrorCode expected;
    };
    const API::GuidRecord marker = makeGuid(0x500);
    // The marker is a placed element whose type has no quantities, so it is refused with a type
    // error rather than an id error.
    project.addElement(API::SectionMarkerType, 0, 1, marker);
    const Case cases[] = {
        {"an unknown element", makeGuid(0x999), API::ErrBadId},
        {"a type without quantities", marker, API::ErrBadElementType},
        {"a beam", BeamGuid, API::NoError},
        {"an element without stored values", WallGuid, API::NoError},
    };
    // An element with no stored values still answers NoError and leaves the values untouched.
    for (const Case& c : cases)
        EXPECT_EQ(askQuantities(c.guid), c.expected) << c.what;

    API::ErrorCode result = API::NoError;
    API::QuantityQuery query;
    query.guid = WallGuid;
    EXPECT_TRUE(requests.answer('GQTY', &query, &answer, &result));
    EXPECT_EQ(result, API::ErrBadParameters);  // no mask
    // 'GELM' is not handled by the quantity handlers, so answer returns false.
    EXPECT_FALSE(requests.answer('GELM', nullptr, nullptr, &result));
    // A name that matches no quantity is rejected with std::invalid_argument.
    EXPECT_THROW(store.setValue(WallGuid, "weight", 1.0), std::invalid_argument);
}

TEST_F(QuantityStoreTest, SkinsComeWithTheWantedEntriesOnly)
{
    // Area 3.0 and material 4 go in the last two arguments, as the expectations here and in the
    // save test show.
    store.addSkin(WallGuid, 0.5, 3.0, 4);
    store.addSkin(WallGuid, 0.25, 3.0, 5);
    EXPECT_EQ(askQuantities(WallGuid), API::NoError);
    // With no composite field wanted, no skin entries are answered at all.
    EXPECT_TRUE(skins.empty());

    std::memset(&mask.composites.area, 0xFF, 1);
    EXPECT_EQ(askQuantities(WallGuid), API::NoError);
    ASSERT_EQ(skins.size(), 2u);
    // skinIndex counts the skins from 0 in the order they were added. Fields that were not wanted
    // (volume, material) are answered as zero.
    EXPECT_EQ(skins[1].skinIndex, 1);
    EXPECT_EQ(skins[1].area, 3.0);
    EXPECT_EQ(skins[1].volume, 0.0);
    EXPECT_EQ(skins[1].buildMatIndex, 0);
}

TEST_F(QuantityStoreTest, RelationsFollowTheTypeFilter)
{
    // relationsOf returns a modifiable record for the zone.
    API::RoomRelation& stored = store.relationsOf(ZoneGuid);
    stored.elementsByType = {{API::WallType, {WallGuid}}, {API::SlabType, {SlabGuid}}};
    stored.wallParts = {{WallGuid, 0.0, 1.0}};
    stored.beamParts = {{BeamGuid, 0.0, 2.0}};
    stored.niches = {{makeGuid(0x500), 0.5}};

    struct Case {
        std::int32_t filter;
        std::size_t groups, wallParts, beamParts, niches;
    };
    // Filter 0 returns everything: two type groups and one each of wall parts, beam parts and
    // niches. A type filter keeps only that type's group and parts, niches appear only with filter
    // 0, and a column matches nothing.
    const Case cases[] = {
        {0, 2, 1, 1, 1},
        {API::WallType, 1, 1, 0, 0},
        {API::BeamType, 0, 0, 1, 0},
        {API::SlabType, 1, 0, 0, 0},
        {API::ColumnType, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        API::RoomRelation relation;
        // Three placeholder parts are put in first, so the test proves that the answer replaces
        // the list rather than appending to it.
        relation.wallParts = {{}, {}, {}};  // whatever was there goes
        ASSERT_EQ(askRelations(ZoneGuid, c.filter, relation), API::NoError);
        EXPECT_EQ(relation.elementsByType.size(), c.groups) << c.filter;
        EXPECT_EQ(relation.wallParts.size(), c.wallParts) << c.filter;
        EXPECT_EQ(relation.beamParts.size(), c.beamParts) << c.filter;
        EXPECT_EQ(relation.niches.size(), c.niches) << c.filter;
    }
    API::RoomRelation relation;
    // An unknown guid gives ErrBadId; a wall is not a zone, so asking for its relations gives
    // ErrBadElementType.
    EXPECT_EQ(askRelations(makeGuid(0x999), 0, relation), API::ErrBadId);
    EXPECT_EQ(askRelations(WallGuid, 0, relation), API::ErrBadElementType);
}

TEST_F(QuantityStoreTest, TheSectionLoadsWhatItSaved)
{
    // An empty store saves as JSON null.
    EXPECT_TRUE(store.save().is_null());
    store.setValue(WallGuid, "volume", 2.5);
    store.addSkin(WallGuid, 0.5, 3.0, 4);
    // quantitiesOf creates an entry even for a guid that has no placed element; here part id 3
    // holds one value.
    store.quantitiesOf(makeGuid(0x600)).parts = {{3, {{"value6", 1.5}}}};
    API::RoomRelation& stored = store.relationsOf(ZoneGuid);
    stored.elementsByType = {{API::WallType, {WallGuid}}};
    stored.wallParts = {{WallGuid, 0.5, 1.0}};
    stored.beamParts = {{BeamGuid, 0.0, 2.0}};
    stored.curtainWallParts = {{makeGuid(0x700), 1.0, 2.0}};
    stored.niches = {{makeGuid(0x500), 0.5}};

    const std::string text = project.saveText();
    API::HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(text, &error)) << error;
    // The loaded project saves to the same text, so every value below was read back from the file.
    EXPECT_EQ(loaded.saveText(), text);
    const API::StoredQuantities* wall = loaded.getQuantities().findQuantities(WallGuid);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->values.at("volume"), 2.5);
    ASSERT_EQ(wall->composites.size(), 1u);
    EXPECT_EQ(wall->composites[0].buildMatIndex, 4);
    const API::RoomRelation* relation = loaded.getQuantities().findRelations(ZoneGuid);
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->beamParts[0].end, 2.0);
}

TEST_F(QuantityStoreTest, AnUnusableSectionIsRefusedNamingThePlace)
{
    const std::string wall = "\"" + API::guidText(WallGuid) + "\"";
    struct Case {
        const char* section;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"[]", "quantities: expected an object"},
        {"{\"elements\": {}}", "quantities.elements: expected an array"},
        {"{\"elements\": [{}]}", "quantities.elements[0]: needs \"guid\""},
        {"{\"elements\": [{\"guid\": \"x\"}]}", "quantities.elements[0].guid: \"x\" is not a Guid"},
        {"{\"elements\": [{\"guid\": WALL, \"values\": {\"weight\": 1}}]}",
         "quantities.elements[0].values.weight: no quantity has this name"},
        {"{\"elements\": [{\"guid\": WALL, \"values\": {\"volume\": \"a\"}}]}",
         "quantities.elements[0].values.volume: expected a number"},
        {"{\"elements\": [{\"guid\": WALL}, {\"guid\": WALL}]}", "quantities.elements[1].guid: listed twice"},
        {"{\"elements\": [{\"guid\": WALL, \"composites\": [{\"volume\": 1, \"area\": 1}]}]}",
         "quantities.elements[0].composites[0]: needs \"material\""},
        {"{\"elements\": [{\"guid\": WALL, \"composites\": [{\"volume\": 1, \"area\": 1, \"material\": 70000}]}]}",
         "quantities.elements[0].composites[0].material: 70000 is out of range"},
        {"{\"elements\": [{\"guid\": WALL, \"parts\": [{\"values\": {}}]}]}",
         "quantities.elements[0].parts[0]: needs \"id\""},
        {"{\"zoneRelations\": [{\"elements\": []}]}", "quantities.zoneRelations[0]: needs \"zone\""},
        {"{\"zoneRelations\": [{\"zone\": WALL, \"elements\": [{\"type\": 1}]}]}",
         "quantities.zoneRelations[0].elements[0]: needs \"guids\""},
        {"{\"zoneRelations\": [{\"zone\": WALL, \"beamParts\": [{\"begin\": 1}]}]}",
         "quantities.zoneRelations[0].beamParts[0]: needs \"guid\""},
    };
    for (const Case& c : cases) {
        std::string section = c.section;
        // Each "WALL" placeholder becomes the quoted wall guid text; the replace length 4 is the
        // placeholder's length.
        for (std::size_t at; (at = section.find("WALL")) != std::string::npos;)
            section.replace(at, 4, wall);
        // A wall value is set before each load, so the check below shows whether a refused load
        // cleared the store.
        store.setValue(WallGuid, "volume", 1.0);
        try {
            store.load(nlohmann::json::parse(section));
            ADD_FAILURE() << c.section << " was taken";
        } catch (const std::invalid_argument& failure) {
            EXPECT_EQ(std::string(failure.what()), c.message) << c.section;
        }
        EXPECT_NE(store.findQuantities(WallGuid), nullptr) << "the store changed for " << c.section;
    }
}

TEST_F(QuantityStoreTest, IntegerValuesAreAnsweredAsWholeNumbersInRange)
{
    struct Case {
        double stored;
        std::int32_t answered;
    };
    // Stored doubles for an integer field are truncated toward zero (7.9 to 7, -2.5 to -2) and
    // clamped to the int32 range (1e12 to 2147483647, -1e12 to -2147483648).
    const Case cases[] = {
        {7.0, 7}, {7.9, 7}, {-2.5, -2}, {1e12, 2147483647}, {-1e12, -2147483647 - 1},
    };
    std::memset(&mask.elements.zone.value6, 0xFF, 1);
    for (const Case& c : cases) {
        store.setValue(ZoneGuid, "value6", c.stored);
        std::memset(&values, 0, sizeof values);
        EXPECT_EQ(askQuantities(ZoneGuid), API::NoError);
        EXPECT_EQ(values.zone.value6, c.answered) << c.stored;
    }
    // The same name is a real in the FreeForm block.
    const API::GuidRecord form = makeGuid(0x800);
    // The element with type id 45 is read through the freeForm block, where value6 keeps 7.9
    // unchanged.
    project.addElement(45, 0, 1, form);
    store.setValue(form, "value6", 7.9);
    std::memset(&mask.elements.freeForm.value6, 0xFF, 1);
    std::memset(&values, 0, sizeof values);
    EXPECT_EQ(askQuantities(form), API::NoError);
    EXPECT_EQ(values.freeForm.value6, 7.9);
}

TEST_F(QuantityStoreTest, EachTypeAnswersFromItsOwnSectionOfTheMask)
{
    // The host's section starts: a value is answered only for the mask byte
    // at its type's start plus its offset in the quantity record.
    const struct {
        std::int32_t type;
        std::size_t maskStart;
        const char* name;
        std::size_t offset;
    } cases[] = {
        {API::WallType, 0, "volume", offsetof(API::WallQuantity, volume)},
        {API::ColumnType, 344, "grossVolume", offsetof(API::ColumnQuantity, grossVolume)},
        {API::BeamType, 520, "volume", offsetof(API::BeamQuantity, volume)},
        {API::DoorType, 696, "volume", offsetof(API::JoineryQuantity, volume)},
        {API::WindowType, 944, "volume", offsetof(API::JoineryQuantity, volume)},
        {API::SkylightType, 1192, "volume", offsetof(API::SkylightQuantity, volume)},
        {API::SlabType, 1416, "volume", offsetof(API::SlabQuantity, volume)},
        {API::RoofType, 1696, "volume", offsetof(API::RoofQuantity, volume)},
        {45, 2160, "volume", offsetof(API::FreeFormQuantity, volume)},
        {API::ObjectType, 2368, "volume", offsetof(API::ObjectQuantity, volume)},
        {API::ZoneType, 2384, "value7", offsetof(API::ZoneQuantity, value7)},
        {API::ColumnSegmentType, 6688, "grossVolume", offsetof(API::ColumnSegmentQuantity, grossVolume)},
        {API::BeamSegmentType, 6952, "volume", offsetof(API::BeamSegmentQuantity, volume)},
    };
    // These static_asserts pin the struct sizes that the section starts depend on, so a layout
    // change fails to compile here.
    static_assert(sizeof(API::ElementQuantitiesMask) == 7184);
    static_assert(sizeof(API::ElementQuantity) == 1160);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Each type gets its own guid, 0x600 plus its type id.
        const API::GuidRecord guid = makeGuid(0x600 + static_cast<unsigned>(c.type));
        project.addElement(c.type, 0, 1, guid);
        store.setValue(guid, c.name, 3.5);
        std::memset(&mask, 0, sizeof mask);
        std::memset(&values, 0, sizeof values);
        EXPECT_EQ(askQuantities(guid), API::NoError);
        double volume = 0.0;
        // The type's record is read from the start of values at the field's offset, so that one
        // loop can check every type.
        std::memcpy(&volume, reinterpret_cast<const std::uint8_t*>(&values) + c.offset, sizeof volume);
        EXPECT_EQ(volume, 0.0) << "not wanted";
        // The wanted byte sits at the type's section start plus the field's offset; for example, a
        // beam's volume is at 520 + offsetof(BeamQuantity, volume).
        reinterpret_cast<std::uint8_t*>(&mask.elements)[c.maskStart + c.offset] = API::QuantityWanted;
        EXPECT_EQ(askQuantities(guid), API::NoError);
        std::memcpy(&volume, reinterpret_cast<const std::uint8_t*>(&values) + c.offset, sizeof volume);
        EXPECT_EQ(volume, 3.5);
    }
}

TEST_F(QuantityStoreTest, RelationRecordsAnswerThePlanPolygonAndTheWallsConnections)
{
    const API::GuidRecord other = makeGuid(0x800);
    project.addElement(API::WallType, 0, 1, other);
    API::PlanRelation& data = store.planRelationOf(WallGuid);
    // Five stored coordinates with pends {0, 4} are answered as 4 coordinates in a single
    // subpolygon.
    data.coords = {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}};
    data.pends = {0, 4};
    API::WallConnection connection;
    connection.guid = other;
    // Two connections at index 3 give a count of 2 and a handle sized for two entries, while the
    // other indices stay null.
    data.connections[3] = {connection, connection};
    const auto ask = [this](API::Selector selector, const API::GuidRecord& guid, std::int32_t type, void* answer) {
        API::ElementRelationQuery query;
        query.element = guid;
        query.typeId = type;
        API::ErrorCode result = API::NoError;
        EXPECT_TRUE(requests.answer(selector, &query, answer, &result));
        return result;
    };
    API::WallRelation wall;
    ASSERT_EQ(ask('GWRL', WallGuid, API::WallType, &wall), API::NoError);
    EXPECT_EQ(wall.polygon.counts.nCoords, 4);
    EXPECT_EQ(wall.polygon.counts.nSubPolys, 1);
    EXPECT_EQ(wall.connectionCounts[3], 2);
    EXPECT_EQ(BMGetHandleSize(wall.connections[3]), static_cast<GSSize>(2 * sizeof(API::WallConnection)));
    EXPECT_EQ(wall.connections[0], nullptr);
    // Releases the handles that the answer allocated in the relation.
    API::disposeWallRelation(&wall);

    API::BeamRelation beam;
    EXPECT_EQ(ask('GBRL', BeamGuid, API::BeamType, &beam), API::NoError);
    // A wall relation stored for another element does not give the beam a polygon.
    EXPECT_EQ(beam.coords, nullptr) << "no plan polygon stored";
    EXPECT_EQ(ask('GBRL', WallGuid, API::BeamType, &beam), API::ErrBadElementType);
    EXPECT_EQ(ask('GWRL', BeamGuid, API::BeamType, &wall), API::ErrBadElementType);
    EXPECT_EQ(ask('GWRL', makeGuid(0x999), API::WallType, &wall), API::ErrBadId);
}

TEST_F(QuantityStoreTest, TheZonesBesideAnElementAreThoseWhoseRelationsListIt)
{
    const API::GuidRecord door = makeGuid(0x700);
    const API::GuidRecord otherZone = makeGuid(0x150);
    project.addElement(API::DoorType, 0, 1, door);
    project.addElement(API::ZoneType, 0, 1, otherZone);
    auto ask = [&](const API::GuidRecord& element, std::int32_t type, API::ElementRelation& relation) {
        API::ElementRelationQuery query;
        query.element = element;
        query.typeId = type;
        API::ErrorCode result = API::NoError;
        EXPECT_TRUE(requests.answer('GERL', &query, &relation, &result));
        return result;
    };
    API::ElementRelation relation;
    EXPECT_EQ(ask(door, API::ZoneType, relation), API::NoError);
    // With no zone listing the door, both zones are answered as the null guid.
    EXPECT_EQ(relation.first, API::GuidRecord()) << "no zone lists the door";

    store.relationsOf(ZoneGuid).elementsByType = {{API::DoorType, {door}}};
    EXPECT_EQ(ask(door, API::ZoneType, relation), API::NoError);
    EXPECT_EQ(relation.first, ZoneGuid);
    EXPECT_EQ(relation.second, API::GuidRecord());

    store.relationsOf(otherZone).elementsByType = {{API::WallType, {WallGuid}}, {API::DoorType, {door}}};
    EXPECT_EQ(ask(door, API::ZoneType, relation), API::NoError);
    // Zones come in guid order: otherZone (0x150) sorts before ZoneGuid (0x200), so it is answered
    // first even though it was listed later.
    EXPECT_EQ(relation.first, otherZone) << "in the order of the zones' Guids";
    EXPECT_EQ(relation.second, ZoneGuid);

    EXPECT_EQ(ask(makeGuid(0x999), API::ZoneType, relation), API::ErrBadId);
    // Asking with a related type other than zone gives ErrBadElementType.
    EXPECT_EQ(ask(door, API::WallType, relation), API::ErrBadElementType);
    API::ErrorCode result = API::NoError;
    // A null query is still handled, but it is answered with ErrBadParameters.
    EXPECT_TRUE(requests.answer('GERL', nullptr, &relation, &result));
    EXPECT_EQ(result, API::ErrBadParameters);
}
