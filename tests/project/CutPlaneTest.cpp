/*
 * Tests the cut-plane windows against a host project that each test fills first. Markers,
 * databases and section elements are added to the host project. Host::get().reset() is then called
 * so that the framework reads them again. After that, a Window or one of the Project's own windows
 * looks up its marker, its section elements and its model elements. Window is a minimal CutPlane
 * whose window type and marker type are set per test, so one class can act as a section or as an
 * elevation. The fixture registers creators for the section and elevation marker types in SetUp
 * and clears them in TearDown, so that findReference can build SectionReference and
 * ElevationReference objects. The link conversions are checked on links built in memory, with no
 * host data.
 */
#include "project/CutPlane.h"

#include "host/api/ElementRecords.h"
#include "standin/HostProject.h"
#include "elements/CutPlaneReference.h"
#include "elements/ElevationReference.h"
#include "elements/SectionReference.h"
#include "runtime/Host.h"
#include "attributes/ElementLinkList.h"
#include "project/ElementRegistry.h"
#include "project/Elevation.h"
#include "project/Project.h"
#include "project/Section.h"
#include "project/Plan.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace orvanta;

// A cut-plane window of a given database type and marker type.
class Window : public CutPlane {
public:
    // Binds the window to whatever project Host::get() returns at construction time, so the tests
    // build each Window after their call to Host::get().reset().
    Window(const Guid& guid, std::int32_t windowType, std::uint8_t markerType)
        : CutPlane(Host::get().getProject(), guid), windowType(windowType), markerType(markerType)
    {
    }
    String getTypeName() const override { return "Window"; }
    std::int32_t getWindowType() const override { return windowType; }
    std::int32_t getNavigatorItemType() const override { return 3; }
    // The uint8 given at construction is widened into an element_id. As the decoy markers in the
    // tests show, findReference only returns a marker of this type, even when a marker of another
    // type points at the same window.
    element_id getMarkerType() const override { return element_id(markerType); }

private:
    // Returned unchanged by getWindowType; the tests pass host database codes such as
    // API::SectionDatabase here.
    std::int32_t windowType;
    std::uint8_t markerType;
};

class CutPlaneTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // Registers factories keyed by marker type, so that markers of these types come back as
        // SectionReference or ElevationReference objects; the dynamic_cast check in the first test
        // depends on this.
        ElementRegistry::addCreator(element_id(API::SectionMarkerType), &SectionReference::create);
        ElementRegistry::addCreator(element_id(API::ElevationMarkerType), &ElevationReference::create);
    }
    void TearDown() override
    {
        // addCreator and clearCreators are static calls on shared registry state, so the creators
        // are removed here to keep them from carrying over into later tests.
        ElementRegistry::clearCreators();
        envtest::InProcess::TearDown();
    }

    /// Adds a marker of type to the floor plan for the window guid.
    API::GuidRecord marker(std::int32_t type, const API::GuidRecord& window)
    {
        // The new element's cut-plane record names its window through databaseGuid. The window
        // need not be an existing database: the first test passes a made-up Guid.
        API::HostElement& added = host.getProject().addElement(type);
        added.record.cutPlane().databaseGuid = window;
        return added.record.header.guid;
    }
};

// Markers are placed for a made-up window, then crosswise (an elevation marker for the section),
// then the right ones. The lookup must therefore match both the window Guid and the marker type.
TEST_F(CutPlaneTest, WindowFindsItsOwnMarkerByGuidAndType)
{
    const API::GuidRecord sectionGuid = host.getProject().addDatabase(API::SectionDatabase, "S-1").guid;
    const API::GuidRecord elevationGuid = host.getProject().addDatabase(API::ElevationDatabase, "E-1").guid;
    marker(API::SectionMarkerType, API::makeGuid(900));
    marker(API::ElevationMarkerType, sectionGuid);
    const API::GuidRecord sectionMarker = marker(API::SectionMarkerType, sectionGuid);
    const API::GuidRecord elevationMarker = marker(API::ElevationMarkerType, elevationGuid);
    // Drops the framework's cached state, so the databases and markers added above are read from
    // the host project again.
    Host::get().reset();

    Window section(Host::toGuid(sectionGuid), API::SectionDatabase, API::SectionMarkerType);
    // The returned reference belongs to the caller, and unique_ptr deletes it when the test ends.
    std::unique_ptr<CutPlaneReference> found(section.findReference());
    ASSERT_NE(found, nullptr);
    EXPECT_NE(dynamic_cast<SectionReference*>(found.get()), nullptr);
    EXPECT_EQ(found->getGuid(), Host::toGuid(sectionMarker));

    Window elevation(Host::toGuid(elevationGuid), API::ElevationDatabase, API::ElevationMarkerType);
    found.reset(elevation.findReference());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getGuid(), Host::toGuid(elevationMarker));

    // No marker points at Guid 901, so the lookup yields nullptr instead of falling back to a
    // marker of another window.
    Window unplaced(Host::toGuid(API::makeGuid(901)), API::SectionDatabase, API::SectionMarkerType);
    EXPECT_EQ(std::unique_ptr<CutPlaneReference>(unplaced.findReference()), nullptr);
}

// Only seen gets a section element in S-1, so of the two listed walls exactly one should be
// matched.
TEST_F(CutPlaneTest, SectionElementsOfListedModelElementsAreFound)
{
    const API::GuidRecord sectionGuid = host.getProject().addDatabase(API::SectionDatabase, "S-1").guid;
    const API::GuidRecord seen = host.getProject().addElement(API::WallType).record.header.guid;
    const API::GuidRecord unseen = host.getProject().addElement(API::WallType).record.header.guid;
    host.getProject().addSectionElement(API::SectionDatabase, sectionGuid, seen);
    Host::get().reset();

    Window section(Host::toGuid(sectionGuid), API::SectionDatabase, API::SectionMarkerType);
    ElementLinkList models;
    models.append(ElementLink(Host::toGuid(seen)));
    models.append(ElementLink(Host::toGuid(unseen)));
    ElementLinkList found;
    // findSectionElements appends one link for each listed model element that has a section
    // element in this window, and returns how many links it appended.
    EXPECT_EQ(section.findSectionElements(models, found), 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->getGuid(), Host::toGuid(seen));

    // The single-link form returns the section element's link, whose Guid equals the model
    // element's. For a model element without one, it returns a link with no Guid instead of
    // failing.
    EXPECT_EQ(section.findSectionElement(ElementLink(Host::toGuid(seen))).getGuid(), Host::toGuid(seen));
    EXPECT_FALSE(section.findSectionElement(ElementLink(Host::toGuid(unseen))).hasGuid());
}

TEST_F(CutPlaneTest, ModelElementsSeenInTheWindowAreReadFromTheirOwnDatabase)
{
    const API::GuidRecord sectionGuid = host.getProject().addDatabase(API::SectionDatabase, "S-1").guid;
    const API::GuidRecord wall = host.getProject().addElement(API::WallType).record.header.guid;
    Host::get().reset();

    Window section(Host::toGuid(sectionGuid), API::SectionDatabase, API::SectionMarkerType);
    // The link names the wall in the floor plan but is viewed through section; getElement must
    // still read the wall from the plan's database.
    ElementLink link(Host::toGuid(wall), Host::get().getPlan());
    link.setViewDatabase(&section);
    std::unique_ptr<Element> element(section.getElement(link));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getGuid(), Host::toGuid(wall));
    EXPECT_EQ(element->getType(), element_id(API::WallType));
}

TEST_F(CutPlaneTest, LinksBecomeSectionElementLinksOnce)
{
    Window section(Guid(), API::SectionDatabase, API::SectionMarkerType);
    // The wall id carries variation 2, and its neighbour id is set to the one ElementLink derives
    // for the bare wall type.
    ElementLink wall(element_id(API::WallType, 2));
    wall.setNeigId(ElementLink(element_id(API::WallType)).getNeigId());
    // The first call rewrites the type to CutPlane::SectionElementType, resets the variation to 0
    // and returns true.
    EXPECT_TRUE(section.toSectionElementLink(wall));
    EXPECT_EQ(wall.getElementId(), element_id(CutPlane::SectionElementType, 0));
    EXPECT_EQ(wall.getNeigId(), ElementLink(element_id(CutPlane::SectionElementType)).getNeigId())
        << "the neighbour id follows the new type";
    // A link that already has the section element type is left as it is and the call returns
    // false, so repeated calls convert a link only once.
    EXPECT_FALSE(section.toSectionElementLink(wall));
    EXPECT_EQ(wall.getElementId(), element_id(CutPlane::SectionElementType, 0));
}

TEST_F(CutPlaneTest, LocalLinksOnlyForThisWindowsViewElements)
{
    Window section(Host::toGuid(API::makeGuid(50)), API::SectionDatabase, API::SectionMarkerType);
    Window other(Host::toGuid(API::makeGuid(51)), API::SectionDatabase, API::SectionMarkerType);
    ElementLink link{element_id(API::WallType)};
    link.setGuid(Host::toGuid(API::makeGuid(7)));
    link.setViewElementId(element_id(CutPlane::SectionElementType));
    link.setViewGuid(Host::toGuid(API::makeGuid(8)));

    // Seen through another window, the link comes back with its wall type and its database
    // unchanged.
    link.setViewDatabase(&other);
    const ElementLink unchanged = section.toLocalLink(link);
    EXPECT_EQ(unchanged.getElementId(), element_id(API::WallType));
    EXPECT_TRUE(unchanged.getDatabaseLink() == link.getDatabaseLink());

    // Seen through section itself, the view element id becomes the element id and the database
    // becomes section's; the element Guid and the view Guid are both kept.
    link.setViewDatabase(&section);
    const ElementLink local = section.toLocalLink(link);
    EXPECT_EQ(local.getElementId(), element_id(CutPlane::SectionElementType));
    EXPECT_TRUE(local.getDatabaseLink() == section.getDatabaseLink());
    EXPECT_EQ(local.getGuid(), link.getGuid());
    EXPECT_EQ(local.getViewGuid(), link.getViewGuid());
}

TEST_F(CutPlaneTest, ProjectWindowsFindTheMarkerOfTheirOwnKind)
{
    const API::GuidRecord sectionGuid = host.getProject().addDatabase(API::SectionDatabase, "S-1").guid;
    const API::GuidRecord elevationGuid = host.getProject().addDatabase(API::ElevationDatabase, "E-1").guid;
    // Decoys: markers of the other kind standing for each window.
    marker(API::ElevationMarkerType, sectionGuid);
    marker(API::SectionMarkerType, elevationGuid);
    const API::GuidRecord sectionMarker = marker(API::SectionMarkerType, sectionGuid);
    const API::GuidRecord elevationMarker = marker(API::ElevationMarkerType, elevationGuid);
    Host::get().reset();

    // These windows are the Project's own Section and Elevation objects, so their built-in marker
    // types are checked instead of the ones Window is given.
    Project* project = Host::get().getProject();
    ASSERT_NE(project, nullptr);
    struct Case {
        const char* name;
        CutPlane* window;
        std::uint8_t markerType;
        API::GuidRecord expected;
    };
    const std::vector<Case> cases{
        {"section", project->findSection(Host::toGuid(sectionGuid)), API::SectionMarkerType, sectionMarker},
        {"elevation", project->findElevation(Host::toGuid(elevationGuid)), API::ElevationMarkerType, elevationMarker},
    };
    for (const Case& entry : cases) {
        // The ASSERT ends the whole test at the first null window, and the streamed name tells
        // which case it was.
        ASSERT_NE(entry.window, nullptr) << entry.name;
        EXPECT_EQ(entry.window->getMarkerType().type, entry.markerType) << entry.name;
        std::unique_ptr<CutPlaneReference> found(entry.window->findReference());
        ASSERT_NE(found, nullptr) << entry.name;
        EXPECT_EQ(found->getGuid(), Host::toGuid(entry.expected)) << entry.name;
        EXPECT_EQ(found->getType().type, entry.markerType) << entry.name;
        // The marker points back at its window through the same cut-plane Guid that marker() set.
        EXPECT_EQ(found->getCutPlaneGuid(), entry.window->getGuid()) << entry.name;
    }
}

// first is listed twice, with unseen between its two entries, so the count includes duplicates:
// first, second and first again give 3.
TEST_F(CutPlaneTest, OneSectionElementAnswersEveryListedLinkOfItsModelElement)
{
    const API::GuidRecord sectionGuid = host.getProject().addDatabase(API::SectionDatabase, "S-1").guid;
    const API::GuidRecord first = host.getProject().addElement(API::WallType).record.header.guid;
    const API::GuidRecord second = host.getProject().addElement(API::WallType).record.header.guid;
    const API::GuidRecord unseen = host.getProject().addElement(API::WallType).record.header.guid;
    host.getProject().addSectionElement(API::SectionDatabase, sectionGuid, first);
    host.getProject().addSectionElement(API::SectionDatabase, sectionGuid, second);
    Host::get().reset();

    Window section(Host::toGuid(sectionGuid), API::SectionDatabase, API::SectionMarkerType);
    ElementLinkList models;
    for (const API::GuidRecord& guid : {first, unseen, second, first})
        models.append(ElementLink(Host::toGuid(guid)));
    // Links the caller already holds stay in front and are not counted.
    ElementLinkList found;
    found.append(ElementLink(Host::toGuid(unseen)));
    EXPECT_EQ(section.findSectionElements(models, found), 3);
    // 1 link held before the call plus 3 appended gives 4 entries.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0]->getGuid(), Host::toGuid(unseen));
    // The test counts the appended links per Guid instead of fixing the order in which they
    // arrive.
    std::vector<Guid> appended;
    for (std::size_t index = 1; index < found.size(); ++index)
        appended.push_back(found[index]->getGuid());
    EXPECT_EQ(std::count(appended.begin(), appended.end(), Host::toGuid(first)), 2);
    EXPECT_EQ(std::count(appended.begin(), appended.end(), Host::toGuid(second)), 1);
}

}  // namespace
