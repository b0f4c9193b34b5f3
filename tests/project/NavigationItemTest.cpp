// The navigator's items: the class the factory makes for each item type and
// map, the fields of the host records they carry, and the map roots.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/DatabaseLink.h"
#include "runtime/Host.h"
#include "project/Detail.h"
#include "project/Document3D.h"
#include "project/Elevation.h"
#include "project/InteriorElevation.h"
#include "project/LayoutSubset.h"
#include "project/Model.h"
#include "project/NavigationFolder.h"
#include "project/NavigationMap.h"
#include "project/Navigator.h"
#include "project/Project.h"
#include "project/ProjectTarget.h"
#include "project/Section.h"
#include "project/View.h"
#include "project/Worksheet.h"
#include "support/DynamicType.h"

#include <cstring>
#include <typeinfo>

namespace projecttest {

namespace {

using orvanta::Guid;
using orvanta::NavigationData;
using orvanta::NavigationItem;
using orvanta::Navigator;
using orvanta::String;

class NavigationItemTest : public envtest::InProcess {
protected:
    static Navigator& navigator() { return *orvanta::Host::get().getNavigator(); }

    // A record with only its item type and Guid set; every other field keeps its default.
    static API::NavigatorItem record(std::int32_t type, std::uint32_t guid = 1)
    {
        API::NavigatorItem made;
        made.itemType = type;
        made.guid = API::makeGuid(guid);
        return made;
    }
};

TEST_F(NavigationItemTest, TheFactoryMakesTheClassOfEachItemTypeAndMap)
{
    // map is the one makeNode is asked with, and itemMap is the one the made item then reports.
    struct Case {
        std::int32_t type;
        std::int32_t map;
        const std::type_info* made;  // null: no item
        std::int32_t itemMap;
    };
    // Types 16, 17 and 18 fix their own map and give map 4 whatever map is asked. Types 0 and 24
    // give a publisher folder in map 5 and a plain folder in maps 1 and 2. Types 14 and 2 give a
    // publisher target in map 5, and rows with null are pairings the factory refuses.
    const Case cases[] = {
        {0, 5, &typeid(orvanta::PublisherFolder), 5},
        {1, 1, &typeid(orvanta::NavigationFolder), 1},
        {24, 5, &typeid(orvanta::PublisherFolder), 5},
        {24, 2, &typeid(orvanta::NavigationFolder), 2},
        {16, 1, &typeid(orvanta::LayoutBook), 4},
        {17, 4, &typeid(orvanta::MasterBook), 4},
        {18, 2, &typeid(orvanta::LayoutSubset), 4},
        {2, 1, &typeid(orvanta::PlanTarget), 1},
        {2, 2, &typeid(orvanta::PlanView), 2},
        {3, 1, &typeid(orvanta::DrawingTarget<orvanta::Section>), 1},
        {3, 2, &typeid(orvanta::DrawingView<orvanta::Section>), 2},
        {4, 1, &typeid(orvanta::DrawingTarget<orvanta::Detail>), 1},
        {4, 2, &typeid(orvanta::DrawingView<orvanta::Detail>), 2},
        {5, 1, &typeid(orvanta::DrawingTarget<orvanta::Model>), 1},
        {6, 2, &typeid(orvanta::DrawingView<orvanta::Model>), 2},
        {20, 1, &typeid(orvanta::DrawingTarget<orvanta::Elevation>), 1},
        {21, 2, &typeid(orvanta::DrawingView<orvanta::InteriorElevation>), 2},
        {22, 1, &typeid(orvanta::DrawingTarget<orvanta::Worksheet>), 1},
        {23, 2, &typeid(orvanta::DrawingView<orvanta::Document3D>), 2},
        {14, 4, &typeid(orvanta::LayoutTarget), 4},
        {15, 4, &typeid(orvanta::MasterLayout), 4},
        {14, 5, &typeid(orvanta::PublisherTarget), 5},
        {2, 5, &typeid(orvanta::PublisherTarget), 5},
        {14, 1, nullptr, 0},
        {14, 2, nullptr, 0},
        {2, 4, nullptr, 0},
        {99, 1, nullptr, 0},
        {2, 3, nullptr, 0},
        {24, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        const Navigator::Node node = navigator().makeNode(record(c.type), c.map);
        if (c.made == nullptr) {
            EXPECT_FALSE(node.isValid()) << c.type << " in map " << c.map;
            continue;
        }
        ASSERT_TRUE(node.isValid()) << c.type << " in map " << c.map;
        // The item's dynamic class must be exactly the expected one.
        EXPECT_EQ(testsupport::dynamicType(*node.getItem()), *c.made) << c.type << " in map " << c.map;
        EXPECT_EQ(node->getMap(), c.itemMap) << c.type << " in map " << c.map;
        EXPECT_EQ(node->getType(), c.type);
        // Every node keeps the record's Guid, which record() sets to 1.
        EXPECT_EQ(node->getGuid(), orvanta::Host::toGuid(API::makeGuid(1)));
        // The clone is owned by the unique_ptr and must keep the item's dynamic class.
        std::unique_ptr<NavigationData> copy(node->clone());
        EXPECT_EQ(testsupport::dynamicType(*copy), *c.made) << "clone keeps the class";
    }
}

TEST_F(NavigationItemTest, RecordFieldsRoundTrip)
{
    API::NavigatorItem source = record(3, 7);
    // reserved1[10] holds a byte that no accessor reads, which exportRecord must pass on
    // unchanged.
    source.database.typeCode = API::SectionDatabase;
    source.reserved1[10] = 0x5A;
    orvanta::DrawingTarget<orvanta::Section> item(source);
    // The name holds non-ASCII letters, which must survive the record's name field.
    item.setName(String("Schnitt Ä–Ö"));
    item.setId(String("S-01"));
    EXPECT_EQ(item.getName(), String("Schnitt Ä–Ö"));
    EXPECT_EQ(item.getId(), String("S-01"));
    // Setting a name or an identifier turns its flag on.
    EXPECT_TRUE(item.getNameFlag());
    EXPECT_TRUE(item.getIdFlag());
    item.setNameFlag(false);
    EXPECT_FALSE(item.getNameFlag());

    API::NavigatorItem out;
    // out.map is 1, the section target's map, although the source record's map was never set.
    EXPECT_EQ(item.exportRecord(out), 1);
    EXPECT_EQ(out.map, 1);
    EXPECT_EQ(out.reserved1[10], 0x5A) << "unknown bytes are carried";
    EXPECT_EQ(String::ofField(out.name), String("Schnitt Ä–Ö"));
    EXPECT_EQ(std::string(out.identifier), "S-01");
    EXPECT_EQ(out.identifierFlag, 1);

    // Names are cut to a length of 255 and identifiers to 127.
    const String longName(300, 'n');
    item.setName(longName);
    EXPECT_EQ(item.getName().getLength(), 255) << "cut to the field";
    item.setId(String(200, 'i'));
    EXPECT_EQ(item.getId().getLength(), 127);

    // setKey keeps the class's map; clearKey nulls both Guids.
    item.setKey(NavigationData::Key{orvanta::Host::toGuid(API::makeGuid(9)), 4});
    EXPECT_EQ(item.getKey().map, 1);
    EXPECT_EQ(item.getRecord().map, 1);
    EXPECT_EQ(item.getRecord().guid, API::makeGuid(9));
    item.clearKey();
    EXPECT_FALSE(item.getGuid().isValid());
    EXPECT_EQ(item.getRecord().guid, API::GuidRecord());

    // assignRecord takes only a record of the item's own type.
    API::NavigatorItem other = record(4, 11);
    // A record of type 4 is not taken, so the type and the cleared Guid stay as they were.
    item.assignRecord(other);
    EXPECT_EQ(item.getType(), 3);
    EXPECT_FALSE(item.getGuid().isValid()) << "the key is unchanged";
    // A record of the same type is taken, but its map 2 gives way to the class's map 1, and its
    // empty name replaces the name set before.
    API::NavigatorItem same = record(3, 12);
    same.map = 2;
    item.assignRecord(same);
    EXPECT_EQ(item.getRecord().map, 1);
    EXPECT_EQ(item.getKey().map, 1);
    EXPECT_EQ(item.getRecord().guid, API::makeGuid(12));
    EXPECT_EQ(item.getName(), String()) << "an empty record name gives an empty name";
}

TEST_F(NavigationItemTest, MapRootsCarryTheirSetRecord)
{
    // The set record names the root by rootGuid 4, not by its own Guid 3.
    API::NavigatorSet set;
    std::strcpy(set.name, "Views");
    set.guid = API::makeGuid(3);
    set.rootGuid = API::makeGuid(4);
    set.map = 2;
    orvanta::ViewMap root(set);
    EXPECT_EQ(root.getGuid(), orvanta::Host::toGuid(API::makeGuid(4)));
    EXPECT_EQ(root.getMap(), 2);
    // The root of map 2 reports type 2.
    EXPECT_EQ(root.getType(), 2);
    EXPECT_EQ(root.getName(), String("Views"));
    EXPECT_EQ(root.getId(), String()) << "a root has no identifier";
    // setName writes into the set record's name field.
    root.setName(String("Renamed"));
    EXPECT_EQ(std::string(root.getRecord().name), "Renamed");
    // Unlike an item, a root also takes the key's map 7. setKey leaves rootGuid untouched, but
    // clearKey nulls both Guids.
    root.setKey(NavigationData::Key{orvanta::Host::toGuid(API::makeGuid(8)), 7});
    EXPECT_EQ(root.getKey().map, 7) << "a root takes the key whole";
    EXPECT_EQ(root.getRecord().rootGuid, API::makeGuid(4)) << "the set record stays";
    root.clearKey();
    EXPECT_EQ(root.getRecord().guid, API::GuidRecord());
    EXPECT_EQ(root.getRecord().rootGuid, API::GuidRecord());

    // A root made from a name alone has map 5 and no Guid.
    const orvanta::PublisherMap named(String("Publish"));
    EXPECT_EQ(named.getMap(), 5);
    EXPECT_EQ(named.getKey().map, 5);
    EXPECT_FALSE(named.getGuid().isValid());
    EXPECT_EQ(named.getName(), String("Publish"));

    // A new folder is type 24 in the map it is given, with its name flag on and no Guid yet.
    const orvanta::NavigationFolder folder(String("New"), 2);
    EXPECT_EQ(folder.getType(), 24);
    EXPECT_EQ(folder.getMap(), 2);
    EXPECT_TRUE(folder.getNameFlag());
    EXPECT_FALSE(folder.getGuid().isValid());
}

TEST_F(NavigationItemTest, ALayoutSubsetAsksForDefaultsOnlyWhenItsSettingsAreFirstUsed)
{
    // Built from a record, the item fetches its subset settings only when first asked. There is no
    // request until the first getSubSet, and then exactly one.
    orvanta::LayoutSubset fromHost(record(18));
    EXPECT_FALSE(fromHost.hasSubSet());
    EXPECT_EQ(host.countRequests('GSSD'), 0u);
    API::SubSet subset;
    EXPECT_TRUE(fromHost.getSubSet(subset));
    EXPECT_EQ(host.countRequests('GSSD'), 1u);
    EXPECT_EQ(subset.reserved[0], 1) << "the host's defaults";
    subset.reserved[0] = 9;
    fromHost.setSubSet(subset);
    // The copy's getSubSet gives back the 9 set on the original and sends no request to the host.
    std::unique_ptr<orvanta::LayoutSubset> copy(fromHost.clone());
    API::SubSet shared;
    copy->getSubSet(shared);
    EXPECT_EQ(shared.reserved[0], 9) << "a copy shares the settings";
    EXPECT_EQ(host.countRequests('GSSD'), 1u);

    host.injectFailure('GSSD', API::ErrGeneral);
    const orvanta::LayoutSubset named(String("Issue A"));
    EXPECT_EQ(named.getType(), 18);
    EXPECT_EQ(named.getMap(), 4);
    API::SubSet made;
    // The cast is needed to call getSubSet on the const item. The name comes from the item, while
    // the host's failure leaves reserved[0] at zero.
    const_cast<orvanta::LayoutSubset&>(named).getSubSet(made);
    EXPECT_EQ(String::ofField(made.name), String("Issue A"));
    EXPECT_EQ(made.reserved[0], 0) << "zeros when the host fails";
}

TEST_F(NavigationItemTest, ALayoutTakesOnlyALayoutDatabase)
{
    // A layout target made from a name and an identifier is type 14 in map 4, with no database yet
    // (type 0).
    orvanta::LayoutTarget layout(String("Sheet"), String("A1"));
    EXPECT_EQ(layout.getType(), 14);
    EXPECT_EQ(layout.getMap(), 4);
    EXPECT_EQ(layout.getId(), String("A1"));
    EXPECT_EQ(layout.getDatabase().getType(), 0);
    const Guid guid = orvanta::Host::toGuid(API::makeGuid(21));
    // A section link is dropped. Only a layout link is kept, and it shows in the record as type
    // code 5 with the same Guid.
    layout.setDatabase(orvanta::DatabaseLink(orvanta::DatabaseLink::Section, guid));
    EXPECT_EQ(layout.getDatabase().getType(), 0) << "another type is ignored";
    layout.setDatabase(orvanta::DatabaseLink(orvanta::DatabaseLink::Layout, guid));
    EXPECT_EQ(layout.getDatabase().getGuid(), guid);
    EXPECT_EQ(layout.getRecord().database.typeCode, 5);
    EXPECT_EQ(layout.getRecord().database.guid, API::makeGuid(21));

    API::NavigatorItem master = record(15);
    master.database.typeCode = API::MasterLayoutDatabase;
    master.database.guid = API::makeGuid(22);
    master.storey = 3;
    // A master layout takes its database Guid from the record. With storey 3 in the record, the
    // link's index is still 0.
    const orvanta::MasterLayout fromHost(master);
    EXPECT_EQ(fromHost.getDatabase().getGuid(), orvanta::Host::toGuid(API::makeGuid(22)));
    EXPECT_EQ(fromHost.getDatabase().getIndex(), 0) << "storey index 0";
}

}  // namespace

}  // namespace projecttest
