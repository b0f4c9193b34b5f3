// The relation index: the zones of an element are found by walking the
// plan's zones once per host event, in walk order, with every element the
// host relates to a zone (type groups, wall parts and beam parts alike).

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "attributes/DatabaseLink.h"
#include "attributes/ElementLink.h"
#include "elements/ElementRelationIndex.h"
#include "elements/SampleElement.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "attributes/ElementLinkList.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace orvanta;

namespace {

// Each test gets a new index, and the host counts the relation requests it answers.
class ElementRelationIndexTest : public envtest::InProcess {
protected:
    API::HostProject& project() { return host.getProject(); }
    // Gives the host's stored relations of one zone, which the tests fill before asking the index.
    API::RoomRelation& relationsOf(const API::GuidRecord& zone) { return project().getQuantities().relationsOf(zone); }
    // The floor plan drawing on which every element in these tests is placed.
    static Drawing* plan()
    {
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Adds an element of type to the floor plan and answers its Guid.
    API::GuidRecord place(std::int32_t typeId) { return project().addElement(typeId).record.header.guid; }

    /// The link a caller holds of a placed element.
    static ElementLink linkOf(std::int32_t typeId, const API::GuidRecord& guid)
    {
        // Builds the link with only the type in the element id and the Guid tied to the plan, as a
        // caller outside the index would hold it.
        ElementLink link(element_id(static_cast<std::uint8_t>(typeId)));
        link.setGuid(Host::toGuid(guid), plan());
        return link;
    }

    /// Answers the Guids of a list in order.
    static std::vector<Guid> guidsOf(const ElementLinkList* list)
    {
        std::vector<Guid> guids;
        if (list != nullptr)
            for (const ElementLink* link : *list)
                guids.push_back(link->getGuid());
        return guids;
    }

    // The number of 'ZREL' relation requests the host has answered so far.
    std::size_t relationRequests() { return host.countRequests('ZREL'); }

    ElementRelationIndex index;
};

}  // namespace

TEST_F(ElementRelationIndexTest, AnElementListsEveryZoneInWalkOrder)
{
    const API::GuidRecord kitchen = place(API::ZoneType);
    const API::GuidRecord hall = place(API::ZoneType);
    const API::GuidRecord wall = place(API::WallType);
    const API::GuidRecord column = place(API::ColumnType);
    // kitchen relates a wall and a column and hall only the wall, so the wall should get both
    // zones in the order they were placed.
    relationsOf(kitchen).elementsByType = {{API::WallType, {wall}}, {API::ColumnType, {column}}};
    relationsOf(hall).elementsByType = {{API::WallType, {wall}}};

    const ElementLinkList* zones = index.getRelated(linkOf(API::WallType, wall));
    EXPECT_EQ(guidsOf(zones), (std::vector<Guid>{Host::toGuid(kitchen), Host::toGuid(hall)}));
    EXPECT_EQ(guidsOf(index.getRelated(linkOf(API::ColumnType, column))), std::vector<Guid>{Host::toGuid(kitchen)});
    // Each zone is asked once; later questions are lookups.
    EXPECT_EQ(relationRequests(), 2u);

    // The zones' own entries: all element types under the null filter.
    const ElementLinkList* related =
        index.getZoneRelations()->findValue(linkOf(API::ZoneType, kitchen))->findValue(element_id());
    EXPECT_EQ(guidsOf(related), (std::vector<Guid>{Host::toGuid(wall), Host::toGuid(column)}));
}

TEST_F(ElementRelationIndexTest, EveryKindOfRelatedElementIsFoundByItsOwnLink)
{
    const API::GuidRecord zone = place(API::ZoneType);
    const API::GuidRecord wall = place(API::WallType);
    const API::GuidRecord beam = place(API::BeamType);
    const API::GuidRecord slab = place(API::SlabType);
    // The wall sits in a type group and is also a wall part, and it gets the zone once for each,
    // with no merging.
    relationsOf(zone).elementsByType = {{API::WallType, {wall}}, {API::SlabType, {slab}}};
    relationsOf(zone).wallParts = {{wall, 0.0, 2.0}};
    relationsOf(zone).beamParts = {{beam, 0.0, 4.0}};

    struct Case {
        const char* what;
        std::int32_t type;
        API::GuidRecord guid;
        std::size_t zones;
    };
    const Case cases[] = {
        {"a wall in its type group and as a wall part has the zone twice", API::WallType, wall, 2},
        {"a slab of a type group", API::SlabType, slab, 1},
        {"a beam reached only through a beam part", API::BeamType, beam, 1},
    };
    for (const Case& c : cases) {
        const ElementLinkList* zones = index.getRelated(linkOf(c.type, c.guid));
        ASSERT_NE(zones, nullptr) << c.what;
        EXPECT_EQ(zones->size(), c.zones) << c.what;
        for (const ElementLink* link : *zones)
            EXPECT_EQ(link->getGuid(), Host::toGuid(zone)) << c.what;
    }
    // Beams come with their database and type, as the others do.
    const ElementLinkList* related = index.getZoneRelations()->begin()->second->findValue(element_id());
    ASSERT_EQ(related->size(), 4u);
    const ElementLink& beamLink = *related->at(3);
    EXPECT_EQ(beamLink.getElementId().type, API::BeamType);
    EXPECT_EQ(beamLink.getDatabase(), plan());
}

TEST_F(ElementRelationIndexTest, AnUnrelatedElementWalksAgainWithoutAskingKnownZones)
{
    const API::GuidRecord zone = place(API::ZoneType);
    const API::GuidRecord lonely = place(API::WallType);

    // Both calls answer null, yet the request count stays 1: the second walk does not ask the zone
    // already known again.
    EXPECT_EQ(index.getRelated(linkOf(API::WallType, lonely)), nullptr);
    EXPECT_EQ(index.getRelated(linkOf(API::WallType, lonely)), nullptr);
    EXPECT_EQ(relationRequests(), 1u);
    (void)zone;
}

TEST_F(ElementRelationIndexTest, AFailedZoneIsAskedAgainOnTheNextWalk)
{
    const API::GuidRecord zone = place(API::ZoneType);
    const API::GuidRecord wall = place(API::WallType);
    relationsOf(zone).elementsByType = {{API::WallType, {wall}}};

    // With the zone's request failing, the element has no zones and the index keeps no zone
    // relations at all.
    host.injectFailure('ZREL', API::ErrGeneral, 1);
    EXPECT_EQ(index.getRelated(linkOf(API::WallType, wall)), nullptr);
    EXPECT_EQ(index.getZoneRelations(), nullptr);
    // Nothing of the failed walk was kept, so the next walk asks the zone again and finds the
    // wall; that makes two requests in total.
    EXPECT_EQ(guidsOf(index.getRelated(linkOf(API::WallType, wall))), std::vector<Guid>{Host::toGuid(zone)});
    EXPECT_EQ(relationRequests(), 2u);
}

TEST_F(ElementRelationIndexTest, AddZoneSkipsZonesWithoutGuidAndFilesEachFilterOnce)
{
    const API::GuidRecord zone = place(API::ZoneType);
    const API::GuidRecord wall = place(API::WallType);
    const API::GuidRecord column = place(API::ColumnType);
    relationsOf(zone).elementsByType = {{API::WallType, {wall}}, {API::ColumnType, {column}}};

    // A zone link without a Guid is skipped before the host is asked.
    index.addZone(ElementLink(element_id(API::ZoneType)), plan(), element_id());
    EXPECT_EQ(relationRequests(), 0u);

    const ElementLink zoneLink = linkOf(API::ZoneType, zone);
    index.addZone(zoneLink, plan(), element_id(API::ColumnType));
    // Adding the same zone with the same filter again sends no second request.
    index.addZone(zoneLink, plan(), element_id(API::ColumnType));
    EXPECT_EQ(relationRequests(), 1u);
    const ElementRelationIndex::FilterMap* filed = index.getZoneRelations()->findValue(zoneLink);
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(guidsOf(filed->findValue(element_id(API::ColumnType))), std::vector<Guid>{Host::toGuid(column)});
    // Only the column filter has been filed, so the null filter has no entry yet, and the wall,
    // not being a column, is not recorded as in the zone.
    EXPECT_EQ(filed->findValue(element_id()), nullptr);
    EXPECT_EQ(index.getElementZones()->findValue(linkOf(API::WallType, wall)), nullptr);

    // Another filter is another question.
    index.addZone(zoneLink, plan(), element_id());
    EXPECT_EQ(relationRequests(), 2u);
    EXPECT_EQ(filed->size(), 2u);
}

TEST_F(ElementRelationIndexTest, TheWalkGivesTheCurrentDrawingBack)
{
    const API::GuidRecord section = project().addDatabase(API::SectionDatabase, "Section A").guid;
    const API::GuidRecord zone = place(API::ZoneType);
    const API::GuidRecord wall = place(API::WallType);
    relationsOf(zone).elementsByType = {{API::WallType, {wall}}};
    // Makes a section the current database and forgets the cached drawing, so the walk has to
    // switch to the floor plan.
    ASSERT_TRUE(project().setCurrentDatabase(API::SectionDatabase, section));
    Host::get().getProject()->forgetCurrentDrawing();  // as a new host event would

    EXPECT_NE(index.getRelated(linkOf(API::WallType, wall)), nullptr);
    // After the walk, the host's current database must again be the section.
    EXPECT_EQ(project().getCurrentDatabase().typeCode, API::SectionDatabase);
    EXPECT_EQ(project().getCurrentDatabase().guid, section);
}

TEST_F(ElementRelationIndexTest, AnElementAsksTheProjectsIndexUntilTheProjectForgetsIt)
{
    const API::GuidRecord zone = place(API::ZoneType);
    API::HostElement& wall = project().addElement(API::WallType);
    relationsOf(zone).wallParts = {{wall.record.header.guid, 0.0, 3.0}};
    // The element is built from the placed wall's record and a link to it, and getRelations asks
    // the project's index.
    const elementtest::SampleElement element(wall.record.full(), linkOf(API::WallType, wall.record.header.guid));

    EXPECT_EQ(guidsOf(element.getRelations()), std::vector<Guid>{Host::toGuid(zone)});
    EXPECT_EQ(guidsOf(element.getRelations()), std::vector<Guid>{Host::toGuid(zone)});
    // The second call is answered by the same index, so the host was asked only once.
    EXPECT_EQ(relationRequests(), 1u);

    // A new host event starts with a new index: the host is asked again.
    Host::get().getProject()->resetCaches();
    EXPECT_EQ(guidsOf(element.getRelations()), std::vector<Guid>{Host::toGuid(zone)});
    EXPECT_EQ(relationRequests(), 2u);
}
