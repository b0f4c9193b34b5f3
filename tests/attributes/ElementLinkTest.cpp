/*
 * Tests ElementLink, a reference to an element by type id, Guid, neighbour pick, database, view
 * and storey, against an in-process host whose project gets storey 1 and a section database in
 * SetUp. Cases cover defaults, equality and order in both directions, map keys found through
 * findMatching, when a pick's type is asked of the host (checked by counting host requests),
 * neighbour records and element headers, header reads under injected failures, assignment, and
 * Element3DLink. The fixture keeps only the section's Guid record, so section() looks the drawing
 * up again on each call.
 */
#include "attributes/ElementLink.h"

#include "support/InProcessFixture.h"
#include "standin/HostProject.h"
#include "attributes/Element3DLink.h"
#include "attributes/Phase.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "project/Plan.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using orvanta::DatabaseLink;
using orvanta::element_id;
using orvanta::ElementLink;
using orvanta::Guid;
using orvanta::Host;

namespace {

// inIndex defaults to 1, the sub-index a default ElementLink reports, so picks made here differ
// only where a test sets it.
API::Neighbour neighbour(std::int32_t id, const API::GuidRecord& guid = {}, std::int32_t inIndex = 1)
{
    API::Neighbour record;
    record.neighbourId = id;
    record.guid = guid;
    record.inIndex = inIndex;
    return record;
}

// Lets tests name Guids by small numbers; the equality rows rely on one number giving equal Guids
// on each call.
Guid guidOf(std::uint32_t number)
{
    return Host::toGuid(API::makeGuid(number));
}

// A link of a type with a Guid (none for 0).
ElementLink linkOf(element_id type, std::uint32_t guid = 0)
{
    ElementLink link(type);
    if (guid != 0)
        link.setGuid(guidOf(guid));
    return link;
}

// The base SetUp runs before a storey and a section database are added, and the section's Guid
// record is saved for section().
class ElementLinks : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        project().addStorey(1, 3.0, "First Floor");
        sectionGuid = project().addDatabase(API::SectionDatabase, "Section A").guid;
    }

    API::HostProject& project() { return host.getProject(); }
    // model() and plan() go through the global Host::get(), not the fixture's host member.
    orvanta::Project& model() { return *Host::get().getProject(); }
    orvanta::Drawing* plan() { return Host::get().getPlan(); }
    orvanta::Drawing* section()
    {
        // Found by section type and the Guid saved in SetUp.
        return model().findDrawing(DatabaseLink(API::SectionDatabase, Host::toGuid(sectionGuid)));
    }

    API::GuidRecord sectionGuid;
};

}  // namespace

TEST_F(ElementLinks, DefaultsAndTheLinkOfAHeader)
{
    const ElementLink empty;
    EXPECT_EQ(empty.getSubIndex(), 1);
    EXPECT_EQ(empty.getPart(), 0);
    EXPECT_TRUE(empty.getElementId().isNull());
    EXPECT_FALSE(empty.hasGuid());
    EXPECT_FALSE(empty.isNeighbourBased());
    EXPECT_TRUE(empty == ElementLink());

    // The header's variationId becomes the host variation, kept apart from the element id's own
    // variation, which stays 0.
    API::HostElement& wall = project().addElement(API::WallType, 1);
    wall.record.header.variationId = 'WALL';
    // With a drawing the link takes the plan database, the header's storey 1 and sub-index 1.
    const ElementLink inPlan(wall.record.header, plan());
    EXPECT_EQ(inPlan.getElementId().type, API::WallType);
    EXPECT_EQ(inPlan.getElementId().variation, 0);
    EXPECT_EQ(inPlan.getHostVariation(), 'WALL');
    EXPECT_EQ(inPlan.getGuid(), Host::toGuid(wall.record.header.guid));
    EXPECT_EQ(inPlan.getDatabaseLink().getType(), DatabaseLink::FloorPlan);
    EXPECT_EQ(inPlan.getDatabaseLink().getIndex(), 1);
    EXPECT_EQ(inPlan.getSubIndex(), 1);
    EXPECT_EQ(inPlan.getDatabase(), plan());

    // Without a drawing the database type and sub-index are 0, yet storey 1 is still taken from
    // the header.
    const ElementLink detached(wall.record.header);
    EXPECT_EQ(detached.getSubIndex(), 0);
    EXPECT_EQ(detached.getDatabaseLink().getType(), 0);
    EXPECT_EQ(detached.getDatabaseLink().getIndex(), 1);
    EXPECT_EQ(detached.getDatabase(), nullptr);
}

TEST_F(ElementLinks, EqualityInBothDirections)
{
    ElementLink inSection = linkOf({2, 0}, 7);
    inSection.setDatabase(section());
    ElementLink inPlan = linkOf({2, 0}, 7);
    inPlan.setDatabase(plan());
    ElementLink defaultInSection = linkOf({2, 0});
    defaultInSection.setDatabase(section());
    ElementLink viewed = linkOf({2, 0});
    viewed.setViewGuid(guidOf(40));
    // Two picks of neighbour id 1 with one Guid record differ only in sub-index, 2 against 3.
    ElementLink pickedTwice(neighbour(1, API::makeGuid(0), 2));
    ElementLink pickedAgain(neighbour(1, API::makeGuid(0), 2));
    ElementLink pickedElsewhere(neighbour(1, API::makeGuid(0), 3));

    struct Pair {
        const char* name;
        ElementLink a;
        ElementLink b;
        bool aEqualsB;
        bool bEqualsA;
    };
    // Traced: a shared Guid makes links equal even across databases or types; without Guids on
    // either side the type, the variation (0 as wildcard), the pick's sub-index, the view Guid and
    // the database all decide, and a Guid on one side only is unequal here.
    const Pair pairs[] = {
        {"one Guid in two databases", inSection, inPlan, true, true},
        {"Guid against none", linkOf({2, 0}, 7), linkOf({2, 0}), false, false},
        {"two Guids", linkOf({2, 0}, 7), linkOf({2, 0}, 8), false, false},
        {"a Guid decides over the type", linkOf({2, 0}, 7), linkOf({3, 0}, 7), true, true},
        {"wildcard variation", linkOf({2, 0}), linkOf({2, 5}), true, true},
        {"two variations", linkOf({2, 4}), linkOf({2, 5}), false, false},
        {"two types", linkOf({2, 0}), linkOf({3, 0}), false, false},
        {"the same pick", pickedTwice, pickedAgain, true, true},
        {"another sub-index", pickedTwice, pickedElsewhere, false, false},
        {"another view", linkOf({2, 0}), viewed, false, false},
        {"another database", linkOf({2, 0}), defaultInSection, false, false},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(pair.a == pair.b, pair.aEqualsB);
        EXPECT_EQ(pair.b == pair.a, pair.bEqualsA);
    }
}

TEST_F(ElementLinks, OrderAndTheKeyOrderOfContainers)
{
    struct Pair {
        const char* name;
        ElementLink a;
        ElementLink b;
        bool aBeforeB;
        bool bBeforeA;
    };
    // Type decides first (type 2 with Guid 9 precedes type 3 with Guid 1), then Guid, with no Guid
    // first; two given variations decide before Guids, as 4 before 5 despite Guids 2 and 1.
    const Pair pairs[] = {
        {"by type", linkOf({2, 0}, 9), linkOf({3, 0}, 1), true, false},
        {"then by Guid", linkOf({2, 0}, 1), linkOf({2, 0}, 2), true, false},
        {"no Guid first", linkOf({2, 0}), linkOf({2, 0}, 1), true, false},
        {"variations apart", linkOf({2, 4}, 2), linkOf({2, 5}, 1), true, false},
        // The matching order treats a wildcard as any variation: only the
        // Guids decide here.
        {"wildcard variation", linkOf({2, 0}, 2), linkOf({2, 5}, 1), false, true},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(pair.a < pair.b, pair.aBeforeB);
        EXPECT_EQ(pair.b < pair.a, pair.bBeforeA);
        // a > b must equal b < a, so > mirrors < with the sides swapped.
        EXPECT_EQ(pair.a > pair.b, pair.bBeforeA);
    }

    // The key order keeps wildcard and variations apart; findMatching finds
    // a default element through its type's wildcard entry.
    std::map<ElementLink, std::string> map;
    map[linkOf({2, 0}, 2)] = "wall 2";
    map[linkOf({2, 5}, 1)] = "wall 1";
    map[linkOf({2, 0})] = "any wall";
    map[linkOf({6, 3})] = "object 3";
    ASSERT_EQ(map.size(), 4u);
    // The Guid-less wildcard wall keys ahead of both Guid entries of type 2.
    EXPECT_EQ(map.begin()->second, "any wall");
    EXPECT_EQ(orvanta::findMatching(map, linkOf({2, 5}, 1))->second, "wall 1");
    // Variation 7 has no entry, so the lookup falls back to the type's wildcard entry.
    EXPECT_EQ(orvanta::findMatching(map, linkOf({2, 7}))->second, "any wall");
    // A wildcard query takes the type's entry with a given variation.
    EXPECT_EQ(orvanta::findMatching(map, linkOf({6, 0}))->second, "object 3");
    // Type 6 holds only variation 3 and no wildcard, so variation 4 finds nothing.
    EXPECT_EQ(orvanta::findMatching(map, linkOf({6, 4})), map.end());
    // The wildcard wall has no Guid, and a Guid against none is unequal, so Guid 3 finds nothing.
    EXPECT_EQ(orvanta::findMatching(map, linkOf({2, 0}, 3)), map.end());
}

TEST_F(ElementLinks, TheTypeOfAPickIsAskedOnceAndRemembered)
{
    // The table's neighbour id for doors, so the host can answer each pick with the door type.
    const std::int32_t doorNeighbour = ElementLink::neighbourIdOf(API::DoorType);
    // Cleared so that request counts start at 0.
    host.clearLogs();
    ElementLink picked(neighbour(doorNeighbour, API::makeGuid(3)));
    EXPECT_TRUE(picked.isNeighbourBased());
    EXPECT_EQ(host.countRequests('NTOE'), 1u);  // resolved at once
    EXPECT_EQ(picked.getElementId().type, API::DoorType);
    // Building the second link sends one more request; == and < themselves send none.
    EXPECT_TRUE(picked == ElementLink(neighbour(doorNeighbour, API::makeGuid(3))));
    EXPECT_FALSE(picked < linkOf({API::DoorType, 0}, 3));
    EXPECT_EQ(host.countRequests('NTOE'), 2u);  // only the new link asked

    // Assigned a pick, a link asks when its type is first needed.
    ElementLink assigned;
    // Assigning a pick record, unlike constructing from one, sends no request yet.
    assigned = neighbour(doorNeighbour);
    EXPECT_EQ(host.countRequests('NTOE'), 2u);
    const ElementLink copy = assigned;
    EXPECT_TRUE(copy == assigned);  // equal picks compare without types
    EXPECT_EQ(host.countRequests('NTOE'), 2u);
    // Two reads send one request: the first stores the type, the second reads it back.
    EXPECT_EQ(assigned.getElementId().type, API::DoorType);
    EXPECT_EQ(assigned.getElementId().type, API::DoorType);
    EXPECT_EQ(host.countRequests('NTOE'), 3u);

    // A failed request leaves the type open; it is asked again later.
    ElementLink failing;
    // With a failure injected, the first read gets a null id; the second read asks again and gets
    // the door type.
    failing = neighbour(doorNeighbour);
    host.injectFailure('NTOE', API::ErrBadId, 1);
    EXPECT_TRUE(failing.getElementId().isNull());
    EXPECT_EQ(failing.getElementId().type, API::DoorType);

    // Neither neighbour id nor type: nothing to ask.
    host.clearLogs();
    ElementLink nothing;
    nothing = neighbour(0);
    EXPECT_TRUE(nothing.getElementId().isNull());
    EXPECT_EQ(nothing.getNeigId(), 0);
    EXPECT_EQ(host.countRequests('NTOE'), 0u);
}

TEST_F(ElementLinks, NeighbourRecords)
{
    const Guid guid = guidOf(5);
    struct Case {
        const char* name;
        std::uint8_t type;
        bool fromType;
        std::int32_t neighbourId;
        bool withGuid;
    };
    // A wall gives id 1 either way; type 27 has no id, and only when read from the table is its
    // Guid left out; a door read from the table gives 12.
    const Case cases[] = {
        {"own id of a wall", API::WallType, false, 1, true},
        {"table id of a wall", API::WallType, true, 1, true},
        {"type without an id", 27, false, 0, true},
        {"type without an id, from the table", 27, true, 0, false},
        {"door", API::DoorType, true, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementLink link(element_id(c.type));
        link.setGuid(guid);
        link.setSubIndex(4);
        link.setPart(2);
        // Sub-index 4 and part 2 go into every record, whatever the id.
        const API::Neighbour record = link.getNeig(false, c.fromType);
        EXPECT_EQ(record.neighbourId, c.neighbourId);
        EXPECT_EQ(Host::toGuid(record.guid), c.withGuid ? guid : Guid());
        EXPECT_EQ(record.inIndex, 4);
        EXPECT_EQ(record.part, 2);
    }

    // The own id is taken from the table once and kept.
    ElementLink wall{element_id(API::WallType)};
    EXPECT_EQ(wall.getNeigId(), 1);
    // Changing the element id keeps the stored 1; only setNeigId(0) clears it, after which the
    // door's 12 is looked up.
    wall.setElementId(element_id(API::DoorType));
    EXPECT_EQ(wall.getNeigId(), 1);
    wall.setNeigId(0);
    EXPECT_EQ(wall.getNeigId(), 12);

    // With a section view, the section element stands for the element.
    ElementLink shown = linkOf({API::WallType, 0}, 5);
    shown.setViewElementId(element_id(ElementLink::SectionElementType));
    shown.setViewGuid(guidOf(50));
    shown.setViewDatabase(section());
    // By default getNeig reports the view's section element and view Guid; false, false gives the
    // wall's own id 1.
    EXPECT_EQ(shown.getNeig().neighbourId, 55);
    EXPECT_EQ(Host::toGuid(shown.getNeig().guid), guidOf(50));
    EXPECT_EQ(shown.getNeig(false, false).neighbourId, 1);
    // getElemHead(true) likewise gives the view element's type and Guid, false the element's own.
    EXPECT_EQ(shown.getElemHead(true).typeId, ElementLink::SectionElementType);
    EXPECT_EQ(Host::toGuid(shown.getElemHead(true).guid), guidOf(50));
    EXPECT_EQ(shown.getElemHead(false).typeId, API::WallType);

    ElementLink other;
    // copyNeigPart takes the pick over: neighbour-based, id 12 and sub-index 6.
    other.copyNeigPart(ElementLink(neighbour(12, {}, 6)));
    EXPECT_TRUE(other.isNeighbourBased());
    EXPECT_EQ(other.getNeigId(), 12);
    EXPECT_EQ(other.getSubIndex(), 6);
}

TEST_F(ElementLinks, ReadsOfTheCurrentHeader)
{
    API::HostElement& door = project().addElement(API::DoorType, 1, 7);
    door.record.header.modificationStamp = 99;
    door.record.header.renovationStatus = 3;
    door.record.header.ownerUserId = 4;
    door.record.header.lockId = 1;
    door.record.header.hotlinkGuid = API::makeGuid(77);
    door.libraryPartId = "{A1}-{B2}";
    // The plan is made current before the reads, which take the door's current header from the
    // host.
    const ElementLink known(door.record.header, plan());
    ASSERT_TRUE(Host::get().activateDrawing(plan()));

    EXPECT_EQ(known.getLayerIndex(), 7);
    EXPECT_EQ(known.getModificationStamp(), 99u);
    // Renovation status 3 reads as the demolished phase, and lock id 1 as locked.
    EXPECT_TRUE(known.getPhase() == orvanta::Phase::demolished());
    EXPECT_EQ(known.getHotlinkGuid(), guidOf(77));
    EXPECT_EQ(known.getOwnerUserId(), 4);
    EXPECT_TRUE(known.isLocked());
    EXPECT_EQ(known.getFamilyGuid(), "{A1}-{B2}");

    // An element the host does not know, and a failing header read.
    const auto expectDefaults = [](const ElementLink& link) {
        EXPECT_EQ(link.getLayerIndex(), 32767);
        EXPECT_EQ(link.getModificationStamp(), 0u);
        EXPECT_TRUE(link.getPhase() == orvanta::Phase());
        EXPECT_FALSE(link.getHotlinkGuid().isValid());
        EXPECT_EQ(link.getOwnerUserId(), 0);
        EXPECT_FALSE(link.isLocked());
    };
    // Guid 1234 belongs to no element of the project.
    expectDefaults(linkOf({API::DoorType, 0}, 1234));
    // After the reads in expectDefaults the injected failures are used up, so the layer read after
    // them sees 7 again.
    host.injectFailure('GEHD', API::ErrGeneral, 6);
    expectDefaults(known);
    EXPECT_EQ(known.getLayerIndex(), 7);
    // The family Guid is read from the library part id on each call, so clearing it empties the
    // result.
    door.libraryPartId.clear();
    EXPECT_TRUE(known.getFamilyGuid().isEmpty());
}

TEST_F(ElementLinks, TheLinkOfAGuidInADrawing)
{
    API::HostElement& wall = project().addElement(API::WallType, 1);
    const Guid guid = Host::toGuid(wall.record.header.guid);

    // From a Guid and a drawing the link looks the element up and fills its type, the plan
    // database, storey 1 and sub-index 1.
    const ElementLink found(guid, plan());
    EXPECT_EQ(found.getElementId().type, API::WallType);
    EXPECT_EQ(found.getGuid(), guid);
    EXPECT_EQ(found.getDatabaseLink().getType(), DatabaseLink::FloorPlan);
    EXPECT_EQ(found.getDatabaseLink().getIndex(), 1);
    EXPECT_EQ(found.getSubIndex(), 1);
    EXPECT_FALSE(found.isNeighbourBased());

    // The section does not hold the wall: a default link without Guid.
    const ElementLink missing(guid, section());
    EXPECT_FALSE(missing.hasGuid());
    EXPECT_TRUE(missing.getElementId().isNull());

    // The drawing cannot be made current: the Guid stays, the type unknown.
    host.injectFailure('CDAT', API::ErrGeneral, 1);
    const ElementLink unreachable(guid, plan());
    EXPECT_EQ(unreachable.getGuid(), guid);
    EXPECT_TRUE(unreachable.getElementId().isNull());
    EXPECT_EQ(unreachable.getDatabaseLink().getType(), DatabaseLink::FloorPlan);

    // A pick in a drawing takes type, host variation and storey from its header.
    wall.record.header.variationId = 'WAL2';
    const ElementLink picked(neighbour(1, wall.record.header.guid), plan());
    EXPECT_EQ(picked.getHostVariation(), 'WAL2');
    EXPECT_EQ(picked.getDatabaseLink().getIndex(), 1);
    EXPECT_TRUE(picked.isNeighbourBased());
}

TEST_F(ElementLinks, GuidDatabaseAndStorey)
{
    ElementLink link{element_id(API::WallType)};
    link.setGuid(guidOf(8));
    EXPECT_EQ(link.getDatabaseLink().getType(), DatabaseLink::FloorPlan);  // the plan by default
    link.setDatabase(section());
    // A database set before is kept; only without one does setGuid default to the plan.
    link.setGuid(guidOf(9));
    EXPECT_EQ(link.getDatabaseLink().getType(), API::SectionDatabase);  // kept
    EXPECT_EQ(link.getDatabase(), section());
    // A null database sets the database type to 0.
    link.setDatabase(nullptr);
    EXPECT_EQ(link.getDatabaseLink().getType(), 0);

    link.setDatabase(plan());
    link.setStoreyIndex(1);
    API::ElementHeader header = link.getElemHead();
    EXPECT_EQ(header.floorIndex, 1);
    EXPECT_EQ(header.typeId, API::WallType);
    API::ElementHeader filled;
    // With false the header keeps floorIndex 0; with true the storey is written.
    link.fillElemHead(filled, false);
    EXPECT_EQ(filled.floorIndex, 0);
    link.fillElemHead(filled, true);
    EXPECT_EQ(filled.floorIndex, 1);
    EXPECT_EQ(Host::toGuid(filled.guid), guidOf(9));

    // A storey the plan does not have names none.
    link.setStoreyIndex(5);
    EXPECT_EQ(link.getDatabaseLink().getStorey(), nullptr);
    EXPECT_EQ(link.getElemHead().floorIndex, 0);
}

TEST_F(ElementLinks, AnElementOfA3DModel)
{
    using orvanta::Element3DLink;
    auto* model = reinterpret_cast<orvanta::ModelProxy*>(this);  // compared, never used
    const Element3DLink none(Element3DLink::NoIndex, nullptr);
    EXPECT_TRUE(none.getElementId().isNull());
    EXPECT_EQ(none.getModelIndex(), Element3DLink::NoIndex);

    const Element3DLink wall(linkOf({API::WallType, 0}, 3), model, 4);
    struct Pair {
        const char* name;
        Element3DLink a;
        Element3DLink b;
        bool equal;
    };
    // Equality ignores the model: the same link and model index are equal even against a null
    // model, while another index or Guid is not.
    const Pair pairs[] = {
        {"another model, same place", wall, Element3DLink(linkOf({API::WallType, 0}, 3), nullptr, 4), true},
        {"another place", wall, Element3DLink(linkOf({API::WallType, 0}, 3), model, 5), false},
        {"another element", wall, Element3DLink(linkOf({API::WallType, 0}, 6), model, 4), false},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(pair.a == pair.b, pair.equal);
        EXPECT_EQ(pair.b == pair.a, pair.equal);
    }

    // Assignment takes link and place; the target keeps its model.
    Element3DLink target(0, nullptr);
    // Assignment leaves the target's null model; copy construction instead takes the source's
    // model.
    target = wall;
    EXPECT_EQ(target.getGuid(), guidOf(3));
    EXPECT_EQ(target.getModelIndex(), 4);
    EXPECT_EQ(target.getModel(), nullptr);
    EXPECT_EQ(Element3DLink(wall).getModel(), model);
}

TEST_F(ElementLinks, AssigningAHeaderOrAPick)
{
    API::HostElement& wall = project().addElement(API::WallType, 1);
    wall.record.header.variationId = 'WALL';
    ElementLink link(neighbour(12, {}, 3));
    link.setPart(2);
    link.setDatabase(section());
    link.setViewGuid(guidOf(50));

    // Assigning a header ends the pick: part and sub-index are reset and the neighbour id comes
    // from the wall type, while databases, storey and view Guid are kept.
    link = wall.record.header;
    EXPECT_FALSE(link.isNeighbourBased());
    EXPECT_EQ(link.getNeigId(), 1);  // from the wall's type, not the pick
    EXPECT_EQ(link.getSubIndex(), 1);
    EXPECT_EQ(link.getPart(), 0);
    EXPECT_EQ(link.getElementId().type, API::WallType);
    EXPECT_EQ(link.getHostVariation(), 'WALL');
    EXPECT_EQ(link.getGuid(), Host::toGuid(wall.record.header.guid));
    EXPECT_EQ(link.getDatabaseLink().getType(), API::SectionDatabase);  // databases and view stay
    EXPECT_EQ(link.getDatabaseLink().getIndex(), 1);
    EXPECT_EQ(link.getViewGuid(), guidOf(50));

    // Assigning a pick clears view Guid and database type but keeps storey and host variation;
    // neighbour id 12 then resolves to the door type.
    link = neighbour(12, API::makeGuid(9), 4);
    EXPECT_TRUE(link.isNeighbourBased());
    EXPECT_EQ(link.getSubIndex(), 4);
    EXPECT_EQ(link.getGuid(), guidOf(9));
    EXPECT_FALSE(link.getViewGuid().isValid());
    EXPECT_EQ(link.getDatabaseLink().getType(), 0);
    EXPECT_EQ(link.getDatabaseLink().getIndex(), 1);  // the storey stays
    EXPECT_EQ(link.getHostVariation(), 'WALL');       // so does the host variation
    EXPECT_EQ(link.getElementId().type, API::DoorType);
}
