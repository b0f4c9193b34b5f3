// Walls: the factory, defaults and the memo byte, the gables and polygon of
// a polygonal wall through the memo, quantities through the mask, the
// opening lists of the memo, and the reference-line geometry.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "project/AttributeCreators.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Storey.h"
#include "elements/ElementCreators.h"
#include "elements/ElementMemoStore.h"
#include "elements/Gable.h"
#include "elements/Wall.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "attributes/ElementLinkList.h"
#include "project/Plan.h"
#include "project/Project.h"

#include "ShapeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace orvanta;
using shapes::bytesOf;
using shapes::squareOf;

namespace {

// Each test starts with the attribute creators registered and three storeys at levels 0, 3 and 6;
// the elevation and storey tests below measure against these levels.
class WallTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        registerAttributeCreators();
        project().addStorey(0, 0.0, "Ground Floor");
        project().addStorey(1, 3.0, "First Floor");
        project().addStorey(2, 6.0, "Second Floor");
    }

    API::HostProject& project() { return host.getProject(); }
    // Finds the floor plan drawing through a link with a null Guid; walls are stored to and read
    // back from this drawing.
    static Drawing* plan()
    {
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places a straight wall from (0, 0) to (4, 0) on a storey.
    API::HostElement& placeWall(std::int16_t floor = 1)
    {
        API::HostElement& wall = project().addElement(API::WallType, floor);
        wall.record.wall().end = API_Coord{4.0, 0.0};
        wall.record.wall().thickness = 0.3;
        wall.record.wall().height = 2.5;
        return wall;
    }

    /// Answers the framework's wall of a placed one, as the registry makes it.
    static std::unique_ptr<Wall> wallOf(const API::HostElement& placed)
    {
        // Builds the wall from the placed full record and a link into the floor plan; the cast
        // gives a null pointer if the factory makes something other than a Wall.
        Element* made = Wall::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        return std::unique_ptr<Wall>(dynamic_cast<Wall*>(made));
    }
};

}  // namespace

// ---- Factory and defaults ------------------------------------------------------------

TEST_F(WallTest, TheFactoryTakesWallsOnly)
{
    // Each case pairs a type id with whether the factory must make an element; 999 lies outside
    // the named types.
    struct Case {
        std::int32_t type;
        bool made;
    };
    for (const Case c : {Case{API::WallType, true}, Case{API::SlabType, false}, Case{API::ObjectType, false},
                         Case{API::ColumnType, false}, Case{999, false}}) {
        API::Element record;
        record.header.typeId = c.type;
        // A non-null result alone would pass for any element, so the cast below also checks that
        // the object is a Wall.
        const std::unique_ptr<Element> made(Wall::create(record, ElementLink()));
        EXPECT_EQ(made != nullptr, c.made) << c.type;
        EXPECT_EQ(dynamic_cast<Wall*>(made.get()) != nullptr, c.made) << c.type;
    }
}

TEST_F(WallTest, TheRegistryMakesAPlacedWallAWall)
{
    // Registers the element creators so that the plan's getElement turns the placed wall record
    // into an object; the cast then checks that it is a Wall holding the placed thickness.
    registerElementCreators();
    const API::HostElement& placed = placeWall();
    const std::unique_ptr<Element> read(plan()->getElement(ElementLink(placed.record.header, plan())));
    const auto* wall = dynamic_cast<const Wall*>(read.get());
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getThickness(), 0.3);
}

TEST_F(WallTest, DefaultsSetTheMemoByteAndAPlacedRecordKeepsIts)
{
    // The defaults have their memo byte off, so the asserts below show that construction and
    // resetToDefaults force the byte on while still taking thickness 0.25 and height 2.7 from the
    // defaults.
    API::Element& defaults = project().getDefaultElement(API::WallType);
    defaults.wall.thickness = 0.25;
    defaults.wall.height = 2.7;
    defaults.header.hasMemo = false;

    Wall made;
    EXPECT_TRUE(made.getHostRecord().header.hasMemo);
    EXPECT_EQ(made.getThickness(), 0.25);
    EXPECT_EQ(made.getHeight(), 2.7);

    // Thickness and memo byte are changed first so that resetToDefaults has something to undo: the
    // thickness returns to 0.25 and the byte to true.
    made.setThickness(0.5);
    made.editWallRecord().header.hasMemo = false;
    made.resetToDefaults();
    EXPECT_TRUE(made.getWallRecord().header.hasMemo);
    EXPECT_EQ(made.getThickness(), 0.25);

    API::HostElement& placed = placeWall();
    // A placed record is taken as it stands, so its memo byte stays false after the factory reads
    // it.
    placed.record.header.hasMemo = false;
    EXPECT_FALSE(wallOf(placed)->getHostRecord().header.hasMemo);
}

TEST_F(WallTest, TheHostRecordCarriesTheWallPartAndTheLinksHeader)
{
    const API::HostElement& placed = placeWall();
    const auto wall = wallOf(placed);
    // A coded index of 3 reaches the host element as 4500 in codedIndex; the header's type, storey
    // and Guid come from the wall's link.
    wall->setCodedIndex(3);
    const std::unique_ptr<API::Element> made = wall->makeHostElement();
    EXPECT_EQ(made->header.typeId, API::WallType);
    EXPECT_EQ(made->header.floorIndex, 1);
    EXPECT_TRUE(std::memcmp(&made->header.guid, &placed.record.header.guid, sizeof made->header.guid) == 0);
    EXPECT_EQ(made->wall.thickness, 0.3);
    EXPECT_EQ(made->wall.codedIndex, 4500);
    // The zone part is checked to stay at zero while the wall part is filled.
    EXPECT_EQ(made->zone.height, 0.0);
}

// ---- Memo -------------------------------------------------------------------------

TEST_F(WallTest, APolygonalWallStoresAndReadsBackItsPolygonAndGables)
{
    // This wall is never placed: its storey and polygonal kind are set by hand, and it is stored
    // to the plan only after its memo is checked.
    Wall wall;
    wall.editWallRecord().header.floorIndex = 1;
    wall.editWallRecord().wall.geometryKind = Wall::PolygonalKind;
    // A 4 by 4 outline with a 1 by 1 hole gives area 16 - 1 = 15 and a hole perimeter of 4, which
    // the stored and reread wall must give back.
    CadPolygon outline = squareOf(4.0);
    outline.addHole(squareOf(1.0, 1.0, 1.0).clone());
    wall.setPolygon(outline);
    API::GableRecord gable;
    gable.a = 1.0;
    gable.d = 2.0;
    wall.addGable(new Gable(gable));

    // makeHostMemo reports in the mask the parts it wrote; with a polygon and a gable the mask is
    // 0x3, and the straight-wall test ties bit 0 to the polygon coordinates.
    std::uint64_t mask = 0;
    API::ElementMemo* memo = wall.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x3u);
    Drawing::disposeMemo(memo);
    // Once stored, the wall is reread through the host's placed element, so the asserts check what
    // went through the memo rather than the local object.
    ASSERT_TRUE(plan()->storeElement(wall, true, true));

    const API::HostElement* placed = project().findElement(Host::toGuidRecord(wall.getGuid()));
    ASSERT_NE(placed, nullptr);
    const auto read = wallOf(*placed);
    EXPECT_EQ(read->getHoleCount(), 1);
    EXPECT_DOUBLE_EQ(read->getHolesPerimeter(), 4.0);
    const std::unique_ptr<CadPolygon> back = read->getOutline();
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->getArea(), 15.0);
    ASSERT_EQ(read->getGableCount(), 1u);
    EXPECT_EQ(read->getGable(0)->getRecord().d, 2.0);
}

TEST_F(WallTest, AStraightWallHasNoPolygonPartInItsMemo)
{
    // A straight wall's memo has no coordinates and leaves bit 0 clear, and the wall answers no
    // outline and no holes.
    const auto wall = wallOf(placeWall());
    std::uint64_t mask = 0;
    API::ElementMemo* memo = wall->makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->coords, nullptr);
    EXPECT_EQ(mask & 0x1u, 0u);
    Drawing::disposeMemo(memo);
    EXPECT_EQ(wall->getOutline(), nullptr);
    EXPECT_EQ(wall->getHoleCount(), 0);
}

TEST_F(WallTest, ThePolygonCountsComeFromTheMemosOwnArrays)
{
    // The coordinates repeat the first point and carry a leading slot; the
    // ends name one contour.
    API::HostElement& placed = placeWall();
    // The kind is set on the placed record, so the factory takes the polygon from the memo arrays
    // written below.
    placed.record.wall().geometryKind = Wall::PolygonalKind;
    // Index 0 is the leading slot; indexes 1 to 5 trace a 2 by 1 rectangle, which gives the
    // expected area of 2.
    const std::vector<API_Coord> coords = {{0, 0}, {0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    placed.memo["coords"].set(bytesOf(coords));
    // One contour whose last coordinate is index 5, the final entry of the six.
    placed.memo["pends"].set(bytesOf(std::vector<std::int32_t>{0, 5}));
    const auto wall = wallOf(placed);
    const std::unique_ptr<CadPolygon> outline = wall->getOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_DOUBLE_EQ(outline->getArea(), 2.0);

    // Ends that point past the coordinates give no polygon, and nothing is read past them.
    placed.memo["pends"].set(bytesOf(std::vector<std::int32_t>{0, 40}));
    // An end of 40 lies past the six coordinates, so the reread wall has no outline.
    EXPECT_EQ(wallOf(placed)->getOutline(), nullptr);
    placed.memo["pends"].set(bytesOf(std::vector<std::int32_t>{0, 5, 9}));
    // The third end, 9, would run a second contour past the six coordinates; this also gives no
    // outline.
    EXPECT_EQ(wallOf(placed)->getOutline(), nullptr);
}

TEST_F(WallTest, ACopyKeepsTheGablesAndLoadsItsPolygonAgain)
{
    API::HostElement& placed = placeWall();
    placed.record.wall().geometryKind = Wall::PolygonalKind;
    // The polygon and the gable are set on the wall object only; the placed record's memo holds
    // neither.
    const auto wall = wallOf(placed);
    wall->setPolygon(squareOf(2.0));
    wall->addGable(new Gable(API::GableRecord{}));
    // The clone keeps the loaded gable list with its one gable but leaves the polygon unloaded, so
    // its outline is read again from the host.
    const std::unique_ptr<Element> copy(wall->clone());
    auto* clone = dynamic_cast<Wall*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->GableMemo::isLoaded());
    EXPECT_EQ(clone->getGableCount(), 1u);
    EXPECT_FALSE(clone->PolygonMemo::isLoaded());
    EXPECT_EQ(clone->getOutline(), nullptr) << "the placed wall has no polygon stored";
}

// ---- Quantities ---------------------------------------------------------------------

TEST_F(WallTest, EveryQuantityReadsItsOwnHostValueAndZeroOnAFailure)
{
    const API::HostElement& placed = placeWall();
    const API::GuidRecord guid = placed.record.header.guid;
    // Each quantity name of the wall type gets a distinct value (10 for the first, 20 for the
    // second and so on), so a getter that reads the wrong name gets a value that does not match.
    const std::vector<std::string> names = API::QuantityStore::valueNamesOf(API::WallType);
    for (std::size_t i = 0; i < names.size(); ++i)
        project().getQuantities().setValue(guid, names[i], 10.0 * static_cast<double>(i + 1));
    // Gives the value set for a name, or -1 for a name the wall type does not list, which no set
    // value can equal.
    const auto valueOf = [&](const std::string& name) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return 10.0 * static_cast<double>(i + 1);
        return -1.0;
    };
    const auto wall = wallOf(placed);

    struct Case {
        const char* read;
        const char* value;
        std::function<double()> get;
    };
    // Each case names the getter, the host value it must answer and a call to it; the first,
    // second and third side areas and getMaterialArea(0) share the values of surfaces A, B and C.
    const Case cases[] = {
        {"getVolume", "volume", [&] { return wall->getVolume(); }},
        {"getSideAreaA", "surfaceA", [&] { return wall->getSideAreaA(); }},
        {"getSideAreaB", "surfaceB", [&] { return wall->getSideAreaB(); }},
        {"getSideAreaC", "surfaceC", [&] { return wall->getSideAreaC(); }},
        {"getFirstSideArea", "surfaceA", [&] { return wall->getFirstSideArea(); }},
        {"getSecondSideArea", "surfaceB", [&] { return wall->getSecondSideArea(); }},
        {"getThirdSideArea", "surfaceC", [&] { return wall->getThirdSideArea(); }},
        {"getPerimeter", "perimeter", [&] { return wall->getPerimeter(); }},
        {"getMinHeight", "minHeight", [&] { return wall->getMinHeight(); }},
        {"getMaxHeight", "maxHeight", [&] { return wall->getMaxHeight(); }},
        {"getGrossVolume", "grossVolume", [&] { return wall->getGrossVolume(); }},
        {"getHolesVolume", "holesVolume", [&] { return wall->getHolesVolume(); }},
        {"getExtraQuantity1", "extra1", [&] { return wall->getExtraQuantity1(); }},
        {"getExtraQuantity2", "extra2", [&] { return wall->getExtraQuantity2(); }},
        {"getExtraQuantity3", "extra3", [&] { return wall->getExtraQuantity3(); }},
        {"getExtraQuantity4", "extra4", [&] { return wall->getExtraQuantity4(); }},
        {"getExtraQuantity5", "extra5", [&] { return wall->getExtraQuantity5(); }},
        {"getExtraQuantity6", "extra6", [&] { return wall->getExtraQuantity6(); }},
        {"getExtraQuantity7", "extra7", [&] { return wall->getExtraQuantity7(); }},
        {"getExtraQuantity8", "extra8", [&] { return wall->getExtraQuantity8(); }},
        {"getExtraQuantity9", "extra9", [&] { return wall->getExtraQuantity9(); }},
        {"getExtraCount", "extraCount", [&] { return static_cast<double>(wall->getExtraCount()); }},
        {"getMaterialArea (basic)", "surfaceA", [&] { return wall->getMaterialArea(0); }},
    };
    for (const Case& c : cases) {
        // Counting requests around each call shows that each getter asks the host once per call
        // rather than answering a kept value.
        const std::size_t before = host.countRequests('GQTY');
        EXPECT_EQ(c.get(), valueOf(c.value)) << c.read;
        EXPECT_EQ(host.countRequests('GQTY'), before + 1) << c.read << " asks the host each time";
    }
    // With the quantity request failing, every getter in the table answers 0.0 instead of the
    // values set above.
    host.injectFailure('GQTY', API::ErrGeneral);
    for (const Case& c : cases)
        EXPECT_EQ(c.get(), 0.0) << c.read << " on a host error";
}

// ---- Openings -----------------------------------------------------------------------

TEST_F(WallTest, OpeningsAreCollectedFromTheWallsMemoLists)
{
    API::HostElement& placed = placeWall();
    const API::HostElement& door = project().addElement(API::DoorType, 1);
    const API::HostElement& window = project().addElement(API::WindowType, 1);
    // The first list holds the door; the second holds the window and then the same door, so one
    // opening can appear in both lists.
    placed.memo["wallFirstOpenings"].set(bytesOf(std::vector<API::GuidRecord>{door.record.header.guid}));
    placed.memo["wallSecondOpenings"].set(
        bytesOf(std::vector<API::GuidRecord>{window.record.header.guid, door.record.header.guid}));
    const auto wall = wallOf(placed);

    ElementLinkList first;
    wall->collectFirstOpenings(first);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->getGuid(), Host::toGuid(door.record.header.guid));
    // Collecting into one list appends: the first list's door, then the second list's window and
    // door in stored order, giving three entries with the window at index 1 and the repeat kept.
    ElementLinkList both;
    wall->collectFirstOpenings(both);
    wall->collectSecondOpenings(both);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[1]->getGuid(), Host::toGuid(window.record.header.guid));
    EXPECT_EQ(wall->countFirstOpenings(), 1);
    EXPECT_EQ(wall->countSecondOpenings(), 2);

    // A list whose size is not whole Guids gives only the whole ones.
    placed.memo["wallFirstOpenings"].set(bytesOf(std::vector<API::GuidRecord>{door.record.header.guid}) + "abc");
    // The three appended bytes do not make a whole Guid, so only the one full record counts.
    EXPECT_EQ(wall->countFirstOpenings(), 1);
    // An unplaced wall has none.
    EXPECT_EQ(Wall().countFirstOpenings(), 0);
}

// ---- Geometry -----------------------------------------------------------------------

TEST_F(WallTest, TheCodedIndexRoundTripsAndAnswersZeroWithoutOne)
{
    const auto wall = wallOf(placeWall());
    // Positive, zero, negative and larger values all read back as set.
    for (const std::int16_t value : {std::int16_t{3}, std::int16_t{0}, std::int16_t{-5}, std::int16_t{200}}) {
        wall->setCodedIndex(value);
        EXPECT_EQ(wall->getCodedIndex(), value);
    }
    // Coded values of zero or below in the record give 0 from getCodedIndex.
    for (const std::int32_t stored : {0, -100, -4200}) {
        wall->editWallRecord().wall.codedIndex = stored;
        EXPECT_EQ(wall->getCodedIndex(), 0) << stored;
    }
}

TEST_F(WallTest, TheReferenceLineAnswersLengthDirectionArcAndThickness)
{
    API::HostElement& placed = placeWall();
    // The end thickness is set while the wall is still straight, so the first read shows it is not
    // used.
    placed.record.wall().endThickness = 0.1;
    const auto wall = wallOf(placed);
    EXPECT_DOUBLE_EQ(wall->getLength(), 4.0);
    EXPECT_DOUBLE_EQ(wall->getDirection(), 0.0);
    EXPECT_EQ(wall->getArcRadius(), 0.0);
    EXPECT_EQ(wall->getEndThickness(), 0.3) << "only geometry kind 1 has an end thickness";
    // With TaperedKind, getEndThickness reads the record's endThickness of 0.1.
    wall->editWallRecord().wall.geometryKind = Wall::TaperedKind;
    EXPECT_EQ(wall->getEndThickness(), 0.1);

    // A quarter-turn arc over the 4 long chord has half-chord 2 and half-angle pi/4, so the radius
    // is 2 / sin(pi/4), about 2.828, and the arc length is radius times angle, 2.828 * pi/2 =
    // sqrt(2) * pi, about 4.443.
    wall->setArcAngle(std::numbers::pi / 2.0);
    EXPECT_DOUBLE_EQ(wall->getArcRadius(), 2.0 / std::sin(std::numbers::pi / 4.0));
    EXPECT_NEAR(wall->getLength(), std::sqrt(2.0) * std::numbers::pi, 1e-9) << "an arc's length";
    // Above pi the angle used is its complement: 3 pi / 2 uses pi / 4 as half-angle.
    wall->setArcAngle(3.0 * std::numbers::pi / 2.0);
    EXPECT_DOUBLE_EQ(wall->getArcRadius(), 2.0 / std::sin(std::numbers::pi / 4.0));
}

TEST_F(WallTest, SetEndFromStartSetsTheLengthAlongTheDirection)
{
    API::HostElement& placed = placeWall();
    // From (1, 1) to (4, 5) the line runs (3, 4) with length 5, so a length of 10 doubles it to
    // end at (1 + 6, 1 + 8) = (7, 9) with the direction unchanged.
    placed.record.wall().begin = API_Coord{1.0, 1.0};
    placed.record.wall().end = API_Coord{4.0, 5.0};
    const auto wall = wallOf(placed);
    const double direction = wall->getDirection();
    wall->setEndFromStart(10.0);
    EXPECT_NEAR(wall->getLength(), 10.0, 1e-9);
    EXPECT_NEAR(wall->getDirection(), direction, 1e-9);
    EXPECT_NEAR(wall->getEndPoint().getX(), 7.0, 1e-9);
    EXPECT_NEAR(wall->getEndPoint().getY(), 9.0, 1e-9);
}

TEST_F(WallTest, TheCentreLineMovesByHalfTheThicknessLessTheOffset)
{
    API::HostElement& placed = placeWall();
    // Half the 0.3 thickness is 0.15, and less the 0.05 offset the centre line sits 0.1 off the
    // reference line: toward +y with sideFlag 1 and toward -y with 0.
    placed.record.wall().offset = 0.05;
    placed.record.wall().sideFlag = 1;
    EXPECT_NEAR(wallOf(placed)->getCentreLine().getStart().getY(), 0.1, 1e-9);
    placed.record.wall().sideFlag = 0;
    EXPECT_NEAR(wallOf(placed)->getCentreLine().getStart().getY(), -0.1, 1e-9);
}

TEST_F(WallTest, LocationAndEndFollowTheHomeStoreysLevel)
{
    const auto wall = wallOf(placeWall(1));
    // Storey 1 sits at level 3.0, so z 3.5 gives a bottom elevation of 0.5 and the later z of 4.0
    // gives 1.0.
    wall->setLocation(CadPoint(2.0, 3.0, 3.5));
    EXPECT_DOUBLE_EQ(wall->getBottomElevation(false), 0.5);
    EXPECT_DOUBLE_EQ(wall->getLocation().getZ(), 3.5);
    wall->setEndPoint(CadPoint(6.0, 3.0, 4.0));
    EXPECT_DOUBLE_EQ(wall->getBottomElevation(false), 1.0);
    EXPECT_DOUBLE_EQ(wall->getLength(), 4.0);
    // From the start at (2, 3), the end at (8, 3) gives length 6; the point's z of 0 is not taken
    // as an elevation.
    wall->moveEndTo(CadPoint(8.0, 3.0, 0.0));
    EXPECT_DOUBLE_EQ(wall->getLength(), 6.0);
    EXPECT_DOUBLE_EQ(wall->getBottomElevation(false), 1.0) << "the move keeps the elevation";
}

TEST_F(WallTest, AWallIsOnTheStoreysItReachesByMoreThanTheTolerance)
{
    API::HostElement& placed = placeWall(1);
    // Home level 3.0 plus bottom offset 0.5 puts the wall from 3.5 to 6.5, reaching 0.5 into
    // storey 2 at 6.0 and starting above the ground storey's 0 to 3.
    placed.record.wall().height = 3.0;
    placed.record.wall().bottomOffset = 0.5;
    Plan* storeys = Host::get().getPlan();
    ASSERT_NE(storeys, nullptr);
    Storey* ground = storeys->findStorey(0);
    Storey* first = storeys->findStorey(1);
    Storey* second = storeys->findStorey(2);
    ASSERT_TRUE(ground != nullptr && first != nullptr && second != nullptr);

    // Until onReachedStoreys is set, the wall counts only on its home storey, even though its
    // height reaches storey 2.
    EXPECT_TRUE(wallOf(placed)->isHomeStoreyOnly());
    EXPECT_FALSE(wallOf(placed)->isOnStorey(*second));
    EXPECT_TRUE(wallOf(placed)->isOnStorey(*first));

    placed.record.wall().onReachedStoreys = 1;
    const auto wall = wallOf(placed);
    EXPECT_FALSE(wall->isHomeStoreyOnly());
    EXPECT_TRUE(wall->isOnStorey(*second)) << "reaches 0.5 into it";
    // A tolerance of 0.6 exceeds the 0.5 reach, so storey 2 no longer counts.
    EXPECT_FALSE(wall->isOnStorey(*second, 0.6));
    EXPECT_FALSE(wall->isOnStorey(*ground)) << "ends where the ground storey ends";
}

TEST_F(WallTest, TheTopStoreyIsCountedFromTheHomeStorey)
{
    const auto wall = wallOf(placeWall(1));
    // A freshly placed wall has no top storey.
    EXPECT_EQ(wall->getTopStorey(), nullptr);
    Plan* storeys = Host::get().getPlan();
    // topLink is counted from the home storey: storey 2 over home storey 1 stores 1, while the
    // ground storey below the home storey stores 0 rather than a negative link.
    wall->setTopStorey(storeys->findStorey(2));
    EXPECT_EQ(wall->getWallRecord().wall.topLink, 1);
    ASSERT_NE(wall->getTopStorey(), nullptr);
    EXPECT_EQ(wall->getTopStorey()->getIndex(), 2);
    wall->setTopStorey(storeys->findStorey(0));
    EXPECT_EQ(wall->getWallRecord().wall.topLink, 0);
    // Passing nullptr clears the link.
    wall->setTopStorey(nullptr);
    EXPECT_EQ(wall->getTopStorey(), nullptr);
}

// ---- Relations ----------------------------------------------------------------------

namespace {

// Builds one connection entry to another placed element; atStart reaches the host as 1 or 0.
API::WallConnection connectionTo(const API::HostElement& other, bool atStart)
{
    API::WallConnection entry;
    entry.guid = other.record.header.guid;
    entry.atStart = atStart ? 1 : 0;
    return entry;
}

}  // namespace

TEST_F(WallTest, RelationsWalkEachListFromItsLastEntryWithTheListsSides)
{
    API::HostElement& placed = placeWall();
    std::vector<const API::HostElement*> others;
    for (int i = 0; i < 6; ++i)
        others.push_back(&placeWall());
    // Fills the host's relation data for the wall with five connection lists, 0 to 4; only list 0
    // has two entries.
    API::PlanRelation& data = project().getQuantities().planRelationOf(placed.record.header.guid);
    data.connections[0] = {connectionTo(*others[0], true), connectionTo(*others[1], false)};
    data.connections[1] = {connectionTo(*others[2], true)};
    data.connections[2] = {connectionTo(*others[3], false)};
    data.connections[3] = {connectionTo(*others[4], true)};
    data.connections[4] = {connectionTo(*others[5], false)};

    struct Expected {
        int other;
        std::int32_t ownSide;
        std::int32_t otherSide;
    };
    // Expected order: list 0's entries come out reversed (other 1 before other 0), then lists 1 to
    // 4; the own side is 2 for list 0, 8 for lists 1 and 2 and 4 for lists 3 and 4, with the other
    // side given per entry.
    const std::vector<Expected> expected = {
        {1, 2, 8}, {0, 2, 2}, {2, 8, 2}, {3, 8, 4}, {4, 4, 2}, {5, 4, 4},
    };
    const auto wall = wallOf(placed);
    ASSERT_TRUE(wall->loadRelations());
    ASSERT_EQ(wall->getRelationCount(), static_cast<std::int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Wall::Relation* relation = wall->getRelation(static_cast<std::int32_t>(i));
        ASSERT_NE(relation, nullptr) << i;
        EXPECT_EQ(relation->getLink().getGuid(), Host::toGuid(others[expected[i].other]->record.header.guid)) << i;
        EXPECT_EQ(relation->getOwnSide(), expected[i].ownSide) << i;
        EXPECT_EQ(relation->getOtherSide(), expected[i].otherSide) << i;
    }
    // Indexes past the six relations or below zero answer nullptr.
    EXPECT_EQ(wall->getRelation(6), nullptr);
    EXPECT_EQ(wall->getRelation(-1), nullptr);

    // The list is read once; a copy and a reset forget it.
    const std::size_t before = host.countRequests('GWRL');
    EXPECT_EQ(wall->getRelationCount(), 6);
    EXPECT_EQ(host.countRequests('GWRL'), before);
    wall->resetToDefaults();
    // After the reset the relations are requested again, so the injected failure makes
    // loadRelations false and the count 0.
    host.injectFailure('GWRL', API::ErrGeneral);
    EXPECT_FALSE(wall->loadRelations());
    EXPECT_EQ(wall->getRelationCount(), 0);
}

TEST_F(WallTest, AnUnconnectedWallHasNoRelationsAndAsksAgain)
{
    const auto wall = wallOf(placeWall());
    EXPECT_EQ(wall->getRelationCount(), 0);
    // An empty relation list is not kept as loaded: loadRelations asks the host again, one more
    // request after the count already read.
    const std::size_t before = host.countRequests('GWRL');
    EXPECT_TRUE(wall->loadRelations());
    EXPECT_EQ(host.countRequests('GWRL'), before + 1);
    EXPECT_EQ(wall->getRelation(0), nullptr);
    EXPECT_FALSE(Wall().loadRelations()) << "an unplaced wall has no drawing";
}

TEST_F(WallTest, ARelatedWallIsReadThroughThePlan)
{
    // Registers the construction creators before the related element is read through the plan.
    registerConstructionCreators();
    API::HostElement& placed = placeWall();
    const API::HostElement& other = placeWall();
    const API::HostElement& door = project().addElement(API::DoorType, 1);
    // Walked from its last entry, list 4 gives the other wall as relation 0 and the door as
    // relation 1.
    project().getQuantities().planRelationOf(placed.record.header.guid).connections[4] = {connectionTo(door, false),
                                                                                          connectionTo(other, false)};
    const auto wall = wallOf(placed);
    ASSERT_EQ(wall->getRelationCount(), 2);
    // getWall hands back a new object that the test takes ownership of in a unique_ptr.
    const std::unique_ptr<Wall> related(wall->getRelation(0)->getWall());
    ASSERT_NE(related, nullptr);
    EXPECT_EQ(related->getGuid(), Host::toGuid(other.record.header.guid));
    EXPECT_EQ(wall->getRelation(1)->getWall(), nullptr) << "a door is not a wall";
}

TEST_F(WallTest, TheOutlineComesFromTheRelationDataWhenNoPolygonIsHeld)
{
    API::HostElement& placed = placeWall();
    API::PlanRelation& data = project().getQuantities().planRelationOf(placed.record.header.guid);
    // The leading slot plus a closed 4 by 0.3 rectangle around the reference line gives area 4 *
    // 0.3 = 1.2.
    data.coords = {{0, 0}, {0, -0.15}, {4, -0.15}, {4, 0.15}, {0, 0.15}, {0, -0.15}};
    data.pends = {0, 5};
    const auto wall = wallOf(placed);
    const std::unique_ptr<CadPolygon> outline = wall->getOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_NEAR(outline->getArea(), 1.2, 1e-9);
    // Reading the outline from the relation data marks the polygon memo as loaded.
    EXPECT_TRUE(wall->PolygonMemo::isLoaded());

    // A host error gives no outline.
    const auto failing = wallOf(placed);
    host.injectFailure('GWRL', API::ErrGeneral);
    EXPECT_EQ(failing->getOutline(), nullptr);
}
