/*
 * Tests SectionReference markers: how their section, distance and depth coordinate chains load
 * from and go back to host memos, how the record's point counts are checked against the handles,
 * and how direction, location, elevation, height, pens and copies behave. Helpers build a marker
 * record whose counts match the chains given, wrap the chains in a memo and load it through
 * loadMemo on a marker with no database. A fixture on an in-process host registers the section
 * marker creator so a plan can read markers back and the host's request log can be checked.
 */
#include "elements/SectionReference.h"

#include "host/api/ElementRecords.h"
#include "standin/HostProject.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Pen.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElevationReference.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "project/ElementRegistry.h"
#include "project/Plan.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

GSHandle chainHandle(const std::vector<API_Coord>& points)
{
    // The handle holds only raw coordinates, e.g. 3 points take 3 * sizeof(API_Coord) bytes; how
    // many points to read comes from the record's counts, not the handle.
    const auto bytes = static_cast<std::int32_t>(points.size() * sizeof(API_Coord));
    GSHandle handle = allocateHandle(bytes);
    std::memcpy(*handle, points.data(), static_cast<std::size_t>(bytes));
    return handle;
}

// The counts set here must agree with the chains placed in the memo, since loading checks them
// against the handle sizes.
API::Element markerRecord(std::int32_t sectionPoints, std::int32_t distancePoints, std::int32_t depthPoints)
{
    API::Element record;
    record.header.typeId = API::SectionMarkerType;
    record.cutPlane.nSectionPoints = sectionPoints;
    record.cutPlane.nDistancePoints = distancePoints;
    record.cutPlane.nDepthPoints = depthPoints;
    return record;
}

// A marker without database, loaded from a memo of the given chains.
std::unique_ptr<SectionReference> loadedMarker(const std::vector<API_Coord>& section,
                                               const std::vector<API_Coord>& distance = {},
                                               const std::vector<API_Coord>& depth = {})
{
    auto marker = std::make_unique<SectionReference>(markerRecord(static_cast<std::int32_t>(section.size()),
                                                                  static_cast<std::int32_t>(distance.size()),
                                                                  static_cast<std::int32_t>(depth.size())),
                                                     ElementLink(element_id(API::SectionMarkerType)));
    auto* memo = new API::ElementMemo();
    // The section chain always gets a handle, even when empty, while an empty distance or depth
    // chain gets none.
    memo->sectionLineCoords = chainHandle(section);
    if (!distance.empty())
        memo->sectionDistanceCoords = chainHandle(distance);
    if (!depth.empty())
        memo->sectionDepthCoords = chainHandle(depth);
    // The marker is linked by type only, so loadMemo must be handed a store; the test deletes that
    // store after loading.
    ElementMemoStore* store = new ElementMemoStore(memo);
    marker->loadMemo(0, store);
    delete store;
    return marker;
}

// A null chain gives an empty vector, so an absent chain and an empty one compare the same.
std::vector<double> chainXsOf(const CadPolygon* chain)
{
    std::vector<double> xs;
    if (chain != nullptr) {
        for (const PolyPoint* point : *chain)
            xs.push_back(point->getX());
    }
    return xs;
}

TEST(SectionLineMemoTest, OnePointSectionLineLoadsNoChainAndLocatesAtOrigin)
{
    // A single section point is too few for a line: no chain is kept and the location falls back
    // to the origin.
    auto marker = loadedMarker({{4, 5}});
    EXPECT_EQ(marker->getSectionLine(), nullptr);
    const CadPoint location = marker->getLocation();
    EXPECT_EQ(location.getX(), 0.0);
    EXPECT_EQ(location.getY(), 0.0);
}

TEST(SectionLineMemoTest, DirectionFollowsTheSideOfTheDistanceLine)
{
    const double pi = std::acos(-1.0);
    struct Case {
        const char* name;
        std::vector<API_Coord> distance;
        double angle;
    };
    // The section line runs from (0,0) to (1,0); a distance point at y = 1 lies on its left and
    // gives angle 0, one at y = -1 on its right gives pi, and no distance line also gives pi.
    for (const Case& entry : std::vector<Case>{{"no distance line", {}, pi},
                                               {"distance on the left", {{0.5, 1}}, 0.0},
                                               {"distance on the right", {{0.5, -1}}, pi}}) {
        auto marker = loadedMarker({{0, 0}, {1, 0}}, entry.distance);
        EXPECT_NEAR(marker->getDirectionAngle(), entry.angle, 1e-9) << entry.name;
    }
}

TEST(SectionLineMemoTest, SetLocationMovesOnlyTheSectionLine)
{
    auto marker = loadedMarker({{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 2}, {1, 2}});
    // Moving to x = 10 shifts only the section chain, so (0,0),(1,0) becomes (10,0),(11,0); the z
    // value 2.5 becomes the absolute bottom elevation.
    marker->setLocation(CadPoint(10, 0, 2.5));
    EXPECT_EQ(chainXsOf(marker->getSectionLine()), (std::vector<double>{10, 11}));
    EXPECT_EQ(chainXsOf(marker->getDistanceLine()), (std::vector<double>{0, 1}));
    EXPECT_EQ(chainXsOf(marker->getDepthLine()), (std::vector<double>{0, 1}));
    EXPECT_EQ(marker->getBottomElevation(true), 2.5);
    EXPECT_EQ(marker->getLocation().getZ(), 2.5);
}

TEST(SectionLineMemoTest, HostMemoRoundTripsTheChains)
{
    auto marker = loadedMarker({{0, 0}, {3, 0}, {3, 4}}, {{1, 1}}, {});
    std::uint64_t mask = 0;
    API::ElementMemo* memo = marker->makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    // With section and distance chains but no depth chain, the mask announces only 0x8000, and the
    // empty depth chain gets no handle.
    EXPECT_EQ(mask, 0x8000u);
    EXPECT_EQ(memo->sectionDepthCoords, nullptr);

    // A second marker made from the first one's record and link reads the produced memo, proving
    // the chains round-trip.
    SectionReference copy(marker->getHostRecord(), marker->getLink());
    ElementMemoStore* store = new ElementMemoStore(memo);
    copy.loadMemo(0, store);
    delete store;
    EXPECT_EQ(chainXsOf(copy.getSectionLine()), (std::vector<double>{0, 3, 3}));
    EXPECT_EQ(chainXsOf(copy.getDistanceLine()), (std::vector<double>{1}));
    EXPECT_EQ(copy.getDepthLine(), nullptr);
}

TEST(SectionLineMemoTest, NoHostMemoWithoutAValidSectionLine)
{
    auto marker = loadedMarker({{4, 5}});
    // The mask starts at 77 so the test can see makeHostMemo reset it to 0 when it refuses.
    std::uint64_t mask = 77;
    EXPECT_EQ(marker->makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

TEST(SectionLineMemoTest, CountsBeyondTheHandleAreRefused)
{
    // The record claims 5 section points but the handle holds only 2, so loadFrom must fail and
    // leave the marker unloaded.
    SectionReference marker(markerRecord(5, 0, 0), ElementLink(element_id(API::SectionMarkerType)));
    auto* memo = new API::ElementMemo();
    memo->sectionLineCoords = chainHandle({{0, 0}, {1, 0}});
    ElementMemoStore store(memo);
    EXPECT_FALSE(marker.loadFrom(store));
    EXPECT_FALSE(marker.isLoaded());
}

TEST(SectionLineMemoTest, PenRolesZeroAndOneAreTheMarkerPen)
{
    API::Element record = markerRecord(0, 0, 0);
    record.cutPlane.markerPen = 12;
    SectionReference marker(record, ElementLink(element_id(API::SectionMarkerType)));
    // Roles 0 and 1 both answer the record's markerPen 12; role 2 answers a pen of index 0.
    for (const auto& [role, index] : std::vector<std::pair<int, int>>{{0, 12}, {1, 12}, {2, 0}}) {
        std::unique_ptr<Pen> pen(marker.getPen(role));
        ASSERT_NE(pen, nullptr);
        EXPECT_EQ(pen->getIndex(), index) << "role " << role;
    }
}

class SectionMarkerOnStoreyTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // Registers the creator so plan->getElement builds a SectionReference; TearDown clears the
        // creators again so they do not reach other tests.
        ElementRegistry::addCreator(element_id(API::SectionMarkerType), &SectionReference::create);
    }
    void TearDown() override
    {
        ElementRegistry::clearCreators();
        envtest::InProcess::TearDown();
    }
};

TEST_F(SectionMarkerOnStoreyTest, RelativeBottomElevationCountsFromTheHomeStorey)
{
    // Storey 1 lies at 3.0 and the marker sits on it with bottom 3.0 and top 6.0, so its relative
    // bottom is 0.
    host.getProject().addStorey(0, 0.0, "Ground");
    host.getProject().addStorey(1, 3.0, "First");
    API::HostElement& added = host.getProject().addElement(API::SectionMarkerType, 1);
    added.record.cutPlane().bottomLevel = 3.0;
    added.record.cutPlane().topLevel = 6.0;
    Host::get().reset();

    Plan* plan = Host::get().getPlan();
    ASSERT_NE(plan, nullptr);
    std::unique_ptr<Element> loaded(plan->getElement(ElementLink(Host::toGuid(added.record.header.guid), plan)));
    auto* marker = dynamic_cast<SectionReference*>(loaded.get());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getBottomElevation(false), 0.0);
    // A relative bottom of 1.0 on the storey at 3.0 gives absolute 4.0; the top stays at 6.0, so
    // the height drops to 2.0.
    marker->setBottomElevation(1.0, false);
    EXPECT_EQ(marker->getBottomElevation(true), 4.0);
    EXPECT_EQ(marker->getHeight(), 2.0);
}

}  // namespace

namespace {

std::string chainBytes(const std::vector<API_Coord>& points)
{
    return std::string(reinterpret_cast<const char*>(points.data()), points.size() * sizeof(API_Coord));
}

CadPolygon* openChain(const std::vector<API_Coord>& points)
{
    // The false flag makes the chain open, as section, distance and depth lines are.
    auto* chain = new CadPolygon(0, 0, false);
    for (const API_Coord& point : points)
        chain->push_back(new PolyPoint(CadPoint(point.x, point.y, 0.0), 0.0, 0));
    return chain;
}

TEST_F(SectionMarkerOnStoreyTest, StoredChainsReadBackWithTheirNewPointCounts)
{
    host.getProject().addStorey(0, 0.0, "Ground");
    API::HostElement& added = host.getProject().addElement(API::SectionMarkerType, 0);
    // The record's counts match the bytes placed in the memo, and hasMemo is set so the memo is
    // read.
    added.record.cutPlane().nSectionPoints = 2;
    added.record.cutPlane().nDistancePoints = 1;
    added.memo["sectionLineCoords"].set(chainBytes({{0, 0}, {1, 0}}));
    added.memo["sectionDistanceCoords"].set(chainBytes({{0, 1}}));
    added.record.header.hasMemo = true;
    const API::GuidRecord guid = added.record.header.guid;
    Host::get().reset();

    Plan* plan = Host::get().getPlan();
    ASSERT_NE(plan, nullptr);
    std::unique_ptr<Element> loaded(plan->getElement(ElementLink(Host::toGuid(guid), plan)));
    auto* marker = dynamic_cast<SectionReference*>(loaded.get());
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(chainXsOf(marker->getSectionLine()), (std::vector<double>{0, 1}));
    // The section chain grows from 2 to 3 points and a depth chain is added while the distance
    // chain is left alone, so storing must write new counts into the record.
    marker->setSectionLine(openChain({{0, 0}, {2, 0}, {4, 0}}));
    marker->setDepthLine(openChain({{0, 5}, {4, 5}}));
    ASSERT_TRUE(plan->storeElement(*marker, false, true));
    // Releasing the marker and resetting the host makes the second read come from what was stored,
    // not from the marker in memory.
    loaded.reset();
    Host::get().reset();

    plan = Host::get().getPlan();
    loaded.reset(plan->getElement(ElementLink(Host::toGuid(guid), plan)));
    marker = dynamic_cast<SectionReference*>(loaded.get());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(chainXsOf(marker->getSectionLine()), (std::vector<double>{0, 2, 4}));
    EXPECT_EQ(chainXsOf(marker->getDistanceLine()), (std::vector<double>{0}));
    EXPECT_EQ(chainXsOf(marker->getDepthLine()), (std::vector<double>{0, 4}));
}

TEST_F(SectionMarkerOnStoreyTest, TheChainsTravelUnderTheirOwnMemoMasks)
{
    // Read with the section part's mask 0xC001, written back announcing the
    // section coordinates 0x8000.
    host.getProject().addStorey(0, 0.0, "Ground");
    API::HostElement& added = host.getProject().addElement(API::SectionMarkerType, 0);
    added.record.cutPlane().nSectionPoints = 2;
    added.memo["sectionLineCoords"].set(chainBytes({{0, 0}, {1, 0}}));
    added.record.header.hasMemo = true;
    const API::GuidRecord guid = added.record.header.guid;
    Host::get().reset();

    // A marker made from its record loads its chains on first use.
    Plan* plan = Host::get().getPlan();
    // A marker built straight from the record has not yet read its chains; the first
    // getSectionLine triggers the memo request.
    SectionReference marker(added.record.full(), ElementLink(Host::toGuid(guid), plan));
    // Clearing the log leaves only the requests made from here on.
    host.clearLogs();
    ASSERT_EQ(chainXsOf(marker.getSectionLine()), (std::vector<double>{0, 1}));
    // Exactly one memo request, asking with the section part's mask 0xc001.
    EXPECT_EQ(host.getRequestArguments('GMEM'),
              std::vector<std::string>{"guid=" + API::guidText(guid) + ", mask=0xc001"});

    ASSERT_TRUE(plan->storeElement(marker, false, true));
    // Storing sends exactly one element change, whose memo mask names only the section
    // coordinates.
    const std::vector<std::string> changes = host.getRequestArguments('MELM');
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find("memoMask=0x8000"), std::string::npos) << changes[0];
}

TEST_F(SectionMarkerOnStoreyTest, OwnValuesReadAndWriteTheRecord)
{
    API::Element record = markerRecord(0, 0, 0);
    record.cutPlane.databaseGuid = API::makeGuid(41);
    record.cutPlane.linkedGuid = API::makeGuid(42);
    record.cutPlane.markerValue = -7;
    record.cutPlane.markerPen = 3;
    record.cutPlane.bottomLevel = 1.0;
    record.cutPlane.topLevel = 4.0;
    SectionReference marker(record, ElementLink(element_id(API::SectionMarkerType)));
    EXPECT_EQ(marker.getCutPlaneGuid(), Host::toGuid(API::makeGuid(41)));
    EXPECT_EQ(marker.getLinkedElementLink().getGuid(), Host::toGuid(API::makeGuid(42)));
    EXPECT_EQ(marker.getMarkerValue(), -7);
    // The height is topLevel minus bottomLevel: 4.0 - 1.0 = 3.0.
    EXPECT_EQ(marker.getHeight(), 3.0);

    // setHeight moves only the top: 1.0 + 2.5 = 3.5, with the bottom still at 1.0.
    marker.setHeight(2.5);
    EXPECT_EQ(marker.getHostRecord().cutPlane.topLevel, 3.5);
    EXPECT_EQ(marker.getHostRecord().cutPlane.bottomLevel, 1.0);
    // Without a home storey relative and absolute levels agree.
    marker.setBottomElevation(2.0, false);
    EXPECT_EQ(marker.getBottomElevation(true), 2.0);
    // The top stays at 3.5, so raising the bottom to 2.0 leaves a height of 1.5.
    EXPECT_EQ(marker.getHeight(), 1.5);

    // Role 0 writes pen 9 and role 1 pen 10 into markerPen; roles 2 and 5 are given pen 20 but
    // leave markerPen at 10, so only roles 0 and 1 write it.
    for (const auto& [role, index] : std::vector<std::pair<int, int>>{{0, 9}, {1, 10}, {2, 10}, {5, 10}}) {
        marker.setPen(Pen(AttributeLink(static_cast<std::int16_t>(role == 0   ? 9
                                                                  : role == 1 ? 10
                                                                              : 20),
                                        AttributeType::Pen)),
                      role);
        EXPECT_EQ(marker.getHostRecord().cutPlane.markerPen, index) << "role " << role;
    }
}

TEST_F(SectionMarkerOnStoreyTest, HostRecordCarriesTheCountsOfTheHeldChains)
{
    // Chains never loaded: the record's counts go out as they are.
    SectionReference unread(markerRecord(5, 1, 0), ElementLink(element_id(API::SectionMarkerType)));
    std::unique_ptr<API::Element> made = unread.makeHostElement();
    EXPECT_EQ(made->header.typeId, API::SectionMarkerType);
    EXPECT_EQ(made->cutPlane.nSectionPoints, 5);
    EXPECT_EQ(made->cutPlane.nDistancePoints, 1);

    auto marker = loadedMarker({{0, 0}, {1, 0}}, {{0, 1}});
    // Once chains are held the counts follow them: 3 section points, 0 for the removed distance
    // chain and 2 depth points.
    marker->setSectionLine(openChain({{0, 0}, {1, 0}, {2, 0}}));
    marker->setDistanceLine(nullptr);
    marker->setDepthLine(openChain({{0, 3}, {1, 3}}));
    made = marker->makeHostElement();
    EXPECT_EQ(made->cutPlane.nSectionPoints, 3);
    EXPECT_EQ(made->cutPlane.nDistancePoints, 0);
    EXPECT_EQ(made->cutPlane.nDepthPoints, 2);
}

TEST_F(SectionMarkerOnStoreyTest, CopiesAndClonesOwnTheirChainsAndKeepTheirKind)
{
    auto marker = loadedMarker({{0, 0}, {1, 0}}, {{0, 1}}, {{0, 2}, {1, 2}});
    // The clone gets its own section chain, so moving the original to x = 5 leaves the clone's
    // chains where they were.
    std::unique_ptr<Element> clone(marker->clone());
    auto* copy = dynamic_cast<SectionReference*>(clone.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->getSectionLine(), nullptr);
    EXPECT_NE(copy->getSectionLine(), marker->getSectionLine());
    marker->setLocation(CadPoint(5, 0, 0));
    EXPECT_EQ(chainXsOf(copy->getSectionLine()), (std::vector<double>{0, 1}));
    EXPECT_EQ(chainXsOf(copy->getDistanceLine()), (std::vector<double>{0}));
    EXPECT_EQ(chainXsOf(copy->getDepthLine()), (std::vector<double>{0, 1}));

    API::Element record = markerRecord(0, 0, 0);
    record.header.typeId = API::ElevationMarkerType;
    ElevationReference elevation(record, ElementLink(element_id(API::ElevationMarkerType)));
    // Cloning an ElevationReference yields an ElevationReference, not a SectionReference.
    clone.reset(elevation.clone());
    EXPECT_NE(dynamic_cast<ElevationReference*>(clone.get()), nullptr);
}

TEST_F(SectionMarkerOnStoreyTest, NewMarkersStartFromTheHostDefaults)
{
    // The host's default records are edited and the host reset, so default-constructed markers
    // take markerPen 17 and 18, height 2.0 and hasMemo set.
    API::Element& section = host.getProject().getDefaultElement(API::SectionMarkerType);
    section.cutPlane.markerPen = 17;
    section.cutPlane.topLevel = 2.0;
    API::Element& elevation = host.getProject().getDefaultElement(API::ElevationMarkerType);
    elevation.cutPlane.markerPen = 18;
    Host::get().reset();

    SectionReference newSection;
    ElevationReference newElevation;
    EXPECT_EQ(newSection.getHostRecord().cutPlane.markerPen, 17);
    EXPECT_EQ(newSection.getHeight(), 2.0);
    EXPECT_TRUE(newSection.getHostRecord().header.hasMemo);
    EXPECT_TRUE(newElevation.getHostRecord().header.hasMemo);
    EXPECT_EQ(newSection.getType().type, API::SectionMarkerType);
    EXPECT_EQ(newElevation.getHostRecord().cutPlane.markerPen, 18);
    EXPECT_EQ(newElevation.getType().type, API::ElevationMarkerType);
}

}  // namespace
