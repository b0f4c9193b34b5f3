// Slabs: attributes by role from the slab part (with the fallbacks to the
// building material and the composite's skins), the factory, the memo byte
// of default slabs, the bordered outline with its per-edge data through the
// host memo, the host quantities and the bottom elevation by reference kind.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "project/AttributeCreators.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "elements/Composite.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/BuiltPoint.h"
#include "elements/ElementCreators.h"
#include "elements/ElementMemoStore.h"
#include "elements/Slab.h"
#include "runtime/Host.h"
#include "project/Drawing.h"
#include "project/Project.h"
#include "SampleElement.h"

#include "ShapeFixture.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

using namespace orvanta;
using shapes::squareOf;

namespace {

// Attributes of the fixture's project.
struct Indices {
    // Table indices filled in by SetUp; each is 0 until then.
    std::int32_t ownSurface = 0;
    std::int32_t brickSurface = 0;
    std::int32_t insulationSurface = 0;
    std::int32_t brick = 0;
    std::int32_t insulation = 0;
    std::int32_t composite = 0;
    std::int32_t measured = 0;
};

// Pens and fill given to the building materials in SetUp, so role tests can tell where an
// attribute came from.
constexpr std::int16_t BrickCutPen = 21;
constexpr std::int16_t BrickBackgroundPen = 22;
constexpr std::int16_t InsulationCutPen = 31;
constexpr std::int16_t InsulationBackgroundPen = 32;
constexpr std::int32_t BrickFill = 3;

// A new square whose second and fourth edges carry their own surfaces and
// whose vertices carry side entries and edge type 7.
CadPolygon* builtSquareOf(double size, std::int16_t surface)
{
    // A closed square of BuiltPoints: vertex i carries side values 100 + i, 200 + i and 0.5 * i,
    // and edge type 7.
    auto* square = new CadPolygon(0, 0, true);
    std::int32_t i = 0;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}}) {
        API::RoofSideRecord side;
        side.value1 = 100 + i;
        side.value2 = 200 + i;
        side.value3 = 0.5 * i;
        // Only vertices 1 and 3 get a word, (1 << 16) | surface, e.g. 65536 + surface; the
        // readback below shows this as an overridden surface of that index, while even vertices
        // carry 0.
        const std::int32_t word = i % 2 == 1 ? (1 << 16) | surface : 0;
        square->push_back(new BuiltPoint(side, CadPoint(dx, dy, 0.0), 0.0, 0, 7, word));
        ++i;
    }
    return square;
}

using shapes::countOf;

class SlabTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // The attribute creators are registered before the table is filled and read.
        registerAttributeCreators();
        API::AttributeTable& table = project().getAttributes();
        ids.ownSurface = table.addSurface("Own", {1, 0, 0});
        ids.brickSurface = table.addSurface("Brick", {0, 1, 0});
        ids.insulationSurface = table.addSurface("Insulation", {0, 0, 1});
        ids.brick = table.addBuildingMaterial("Brick", BrickFill, BrickCutPen, BrickBackgroundPen, ids.brickSurface);
        ids.insulation = table.addBuildingMaterial("Insulation", 0, InsulationCutPen, InsulationBackgroundPen,
                                                   ids.insulationSurface);
        const auto brick = static_cast<std::int16_t>(ids.brick);
        const auto insulation = static_cast<std::int16_t>(ids.insulation);
        // Floor has an insulation skin of 0.1 and a brick skin of 0.2, with one line item more
        // than skins.
        ids.composite =
            table.addComposite("Floor", {{insulation, 0, 0, 0, 0.1}, {brick, 0, 0, 0, 0.2}}, {line(), line(), line()});
        // Two measured skins at each end around an unmeasured one.
        ids.measured = table.addComposite(
            "Measured",
            {{brick, 0x20, 0, 0, 0.1}, {brick, 0x20, 0, 0, 0.2}, {insulation, 0, 0, 0, 0.4}, {brick, 0x20, 0, 0, 0.3}},
            {line(), line(), line(), line(), line()});
        // The storey at 2.0 that every placed slab sits on.
        project().addStorey(1, 2.0, "First Floor");
    }

    static API::CompositeLineItem line() { return API::CompositeLineItem{1, 1, 0, {}}; }
    API::HostProject& project() { return host.getProject(); }
    static Drawing* plan()
    {
        // The floor plan drawing, found by kind with an empty guid.
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places a slab on storey 1 (level 2.0).
    API::HostElement& placeSlab()
    {
        // Every placed slab is brick with thickness 0.3, values the elevation cases rely on.
        API::HostElement& slab = project().addElement(API::SlabType, 1);
        slab.record.slab().buildingMaterial = ids.brick;
        slab.record.slab().thickness = 0.3;
        return slab;
    }

    /// Answers the framework's slab of a placed one, as the registry makes it.
    static std::unique_ptr<Slab> slabOf(const API::HostElement& placed)
    {
        // Built through Slab::create, which gives nullptr for records that are not slabs; the cast
        // then also gives null.
        Element* made = Slab::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        return std::unique_ptr<Slab>(dynamic_cast<Slab*>(made));
    }

    /// Stores slab as a new element and answers the host's copy.
    API::HostElement& store(Slab& slab)
    {
        // The true flag stores slab as a new element; the host's copy is found again by the slab's
        // guid.
        EXPECT_TRUE(plan()->storeElement(slab, true, true));
        API::HostElement* placed = project().findElement(Host::toGuidRecord(slab.getGuid()));
        EXPECT_NE(placed, nullptr);
        return *placed;
    }

    Indices ids;
};

// ---- Roles --------------------------------------------------------------------------

// The role table of slabs lies with the other classes' in RoleTableTest.

TEST_F(SlabTest, NegativeRolesAndNonPositiveIndicesLeaveTheFillsAlone)
{
    const auto slab = slabOf(placeSlab());
    // Role -2, index 0 and index -3 are each ignored, so fill and structureKind stay 0.
    slab->setFillOrComposite(Fill(AttributeLink(std::int16_t(4), AttributeType::Fill)), -2);
    slab->setFillOrComposite(Fill(AttributeLink(std::int16_t(0), AttributeType::Fill)), 2);
    slab->setFillOrComposite(Fill(AttributeLink(std::int16_t(-3), AttributeType::Fill)), 2);
    EXPECT_EQ(slab->getHostRecord().slab.fill, 0);
    EXPECT_EQ(slab->getHostRecord().slab.structureKind, 0);
}

// ---- Factory and defaults -------------------------------------------------------------

TEST_F(SlabTest, TheFactoryTakesOnlySlabRecords)
{
    const std::int32_t types[] = {
        API::WallType, API::ColumnType, API::BeamType, API::SlabType, 9, 72, 73, API::ZoneType, 99};
    // Only SlabType produces an element, and that element's dynamic type is exactly Slab.
    for (const std::int32_t type : types) {
        API::Element record;
        record.header.typeId = type;
        const std::unique_ptr<Element> made(Slab::create(record, ElementLink()));
        EXPECT_EQ(made != nullptr, type == API::SlabType) << type;
        if (made != nullptr) {
            EXPECT_EQ(testsupport::dynamicType(*made), typeid(Slab));
        }
    }
}

TEST_F(SlabTest, TheRegistryMakesSlabsAtTheirRow)
{
    // The registry is filled with all element creators before it is asked.
    registerElementCreators();
    EXPECT_EQ(elementtest::classMadeFor(API::SlabType), typeid(Slab));
    EXPECT_NE(elementtest::classMadeFor(API::ZoneType), typeid(Slab));
    EXPECT_NE(elementtest::classMadeFor(API::WallType), typeid(Slab));
}

TEST_F(SlabTest, DefaultSlabsSetTheMemoByteAndReadSlabsKeepTheirs)
{
    // The host's default thickness 0.25 is what a default-constructed Slab takes.
    project().getDefaultElement(API::SlabType, 0).slab.thickness = 0.25;
    const Slab made;
    EXPECT_TRUE(made.getHostRecord().header.hasMemo);
    EXPECT_EQ(made.getHostRecord().header.typeId, API::SlabType);
    EXPECT_DOUBLE_EQ(made.getThickness(), 0.25);

    // A slab read from a placed record keeps hasMemo clear until resetToDefaults, which also
    // brings the thickness back from 0.9 to 0.25.
    const auto placed = slabOf(placeSlab());
    EXPECT_FALSE(placed->getHostRecord().header.hasMemo);
    placed->setThickness(0.9);
    placed->resetToDefaults();
    EXPECT_TRUE(placed->getHostRecord().header.hasMemo);
    EXPECT_DOUBLE_EQ(placed->getThickness(), 0.25);

    // Without the host's defaults the slab is still marked.
    host.injectFailure('GDEF', API::ErrGeneral, 1);
    const Slab refused;
    EXPECT_TRUE(refused.getHostRecord().header.hasMemo);
}

// ---- Outline and memo -----------------------------------------------------------------

TEST_F(SlabTest, EdgeDataTravelsThroughTheHostMemo)
{
    Slab slab;
    const auto surface = static_cast<std::int16_t>(ids.ownSurface);
    CadPolygon* open = builtSquareOf(4.0, surface);
    open->setClosed(false);
    // The open outline is adopted and closed, keeping its BuiltPoint vertices with their edge
    // data.
    slab.adoptPolygon(open);
    EXPECT_TRUE(slab.getPolygon()->isClosed()) << "the slab closes the outline it takes";
    ASSERT_NE(dynamic_cast<const BuiltPoint*>(&(*slab.getPolygon())[1]), nullptr);
    // Setting a polygon copies it: the copy's vertices are plain.
    Slab plain;
    const std::unique_ptr<CadPolygon> built(builtSquareOf(4.0, surface));
    // setPolygon copies the outline into plain vertices, dropping the edge data.
    plain.setPolygon(*built);
    EXPECT_EQ(dynamic_cast<const BuiltPoint*>(&(*plain.getPolygon())[1]), nullptr);

    std::uint64_t mask = 0;
    API::ElementMemo* memo = slab.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    // Edge data adds 0x8 and 0x100000000 to the coordinate bit 0x1; a plain outline sends only
    // 0x1.
    EXPECT_EQ(mask, 0x1u | 0x8u | 0x100000000u);
    EXPECT_EQ(memo->roofEdgeTypes, nullptr) << "slabs keep no edge types";
    Drawing::disposeMemo(memo);

    API::HostElement& placed = store(slab);
    // Four vertices are written as five coordinates, the first repeated to close the outline.
    EXPECT_EQ(placed.record.slab().polygon.nCoords, 5);
    std::string sideBytes = placed.memo["roofSides"].bytes();
    const std::string surfaceBytes = placed.memo["sideMaterials"].bytes();
    // Both edge arrays hold six entries; the checks below show entry k belongs to vertex k - 1,
    // e.g. entry 2 holds vertex 1's value2 201 and entry 3 holds vertex 2's value3 1.0.
    ASSERT_EQ(countOf<API::RoofSideRecord>(sideBytes), 6);
    ASSERT_EQ(countOf<API::SideMaterialRecord>(surfaceBytes), 6);
    const auto* sides = reinterpret_cast<const API::RoofSideRecord*>(sideBytes.data());
    const auto* surfaces = reinterpret_cast<const API::SideMaterialRecord*>(surfaceBytes.data());
    EXPECT_EQ(sides[2].value1, 0) << "the first value is the host's: never written";
    EXPECT_EQ(sides[2].value2, 201);
    EXPECT_DOUBLE_EQ(sides[3].value3, 1.0);
    EXPECT_EQ(surfaces[2].surfaceIndex, ids.ownSurface);
    EXPECT_EQ(surfaces[2].overridden, 1);
    EXPECT_EQ(surfaces[1].surfaceIndex, 0);

    // The host's own value comes back with the rest. Each vertex read ends
    // an edge: the outline starts at the second coordinate written and closes
    // with the repeated first one.
    auto* hostSides = reinterpret_cast<API::RoofSideRecord*>(sideBytes.data());
    // The host's value 77 is placed in vertex 1's entry, so the readback shows it arriving.
    hostSides[2].value1 = 77;
    placed.memo["roofSides"].set(sideBytes);
    const auto read = slabOf(placed);
    const CadPolygon* outline = read->getPolygon();
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->getVertexCount(), 4);
    const auto* second = dynamic_cast<const BuiltPoint*>(&(*outline)[0]);
    ASSERT_NE(second, nullptr);
    // outline[0] is vertex 1 at (4,0), read from the second coordinate, and carries its side, its
    // overridden surface and the host's 77.
    EXPECT_EQ(*second, CadPoint(4.0, 0.0, 0.0));
    EXPECT_EQ(second->getSide().value1, 77);
    EXPECT_EQ(second->getSide().value2, 201);
    EXPECT_EQ(second->getSurfaceIndex(), ids.ownSurface);
    EXPECT_TRUE(second->isSurfaceOverridden());
    EXPECT_EQ(second->getEdgeType(), 0) << "slabs read no edge types";
    const auto* first = dynamic_cast<const BuiltPoint*>(&(*outline)[3]);
    ASSERT_NE(first, nullptr);
    // outline[3] is the first corner at (0,0), read from the repeated closing coordinate, with
    // value2 200 and no override.
    EXPECT_EQ(*first, CadPoint(0.0, 0.0, 0.0));
    EXPECT_EQ(first->getSide().value2, 200);
    EXPECT_FALSE(first->isSurfaceOverridden());

    // A copy keeps the geometry and loses the edge data.
    Slab copy(*read);
    ASSERT_NE(copy.getPolygon(), nullptr);
    EXPECT_EQ(dynamic_cast<const BuiltPoint*>(&(*copy.getPolygon())[1]), nullptr);
    EXPECT_EQ((*copy.getPolygon())[2], (*outline)[2]);
    const std::unique_ptr<CadPolygon> copied = read->getOutline();
    EXPECT_EQ(dynamic_cast<const BuiltPoint*>(&(*copied)[1]), nullptr);
    API::HostElement& stored = store(copy);
    EXPECT_EQ(stored.memo.count("coords"), 1u);
    EXPECT_EQ(stored.memo.count("roofSides"), 0u);
    EXPECT_EQ(stored.memo.count("sideMaterials"), 0u);
}

TEST_F(SlabTest, PlainOutlinesAreStoredWithoutEdgeArrays)
{
    Slab slab;
    // A 6 by 6 square with a 1 by 1 hole at (2,2); plain vertices, so only coordinates go out.
    CadPolygon floor = squareOf(6.0);
    floor.addHole(squareOf(1.0, 2.0, 2.0).clone());
    slab.setPolygon(floor);
    std::uint64_t mask = 0;
    API::ElementMemo* memo = slab.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x1u);
    EXPECT_EQ(memo->roofSides, nullptr);
    EXPECT_EQ(memo->sideMaterials, nullptr);
    Drawing::disposeMemo(memo);

    API::HostElement& placed = store(slab);
    // Two subpolygons: the outline and its hole.
    EXPECT_EQ(placed.record.slab().polygon.nSubPolys, 2);
    EXPECT_EQ(placed.memo.count("roofSides"), 0u);
    const auto read = slabOf(placed);
    EXPECT_EQ(read->getHoleCount(), 1);
    EXPECT_EQ(dynamic_cast<const BuiltPoint*>(&(*read->getPolygon())[0]), nullptr);

    // Without an outline there is no memo.
    Slab empty;
    // With no outline makeHostMemo gives no memo and resets the mask from 99 to 0.
    empty.adoptPolygon(nullptr);
    mask = 99;
    EXPECT_EQ(empty.makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

TEST_F(SlabTest, ShortEdgeArraysReadAsZeros)
{
    Slab slab;
    slab.setPolygon(squareOf(2.0));
    API::HostElement& stored = store(slab);
    // Three side entries where six are due: the vertices read from the
    // coordinates past them (indices 3 to 5) get zeros.
    stored.memo["roofSides"].set(std::string(sizeof(API::RoofSideRecord) * 3, '\x01'));
    const auto read = slabOf(stored);
    const CadPolygon* outline = read->getPolygon();
    ASSERT_NE(outline, nullptr);
    const auto* first = dynamic_cast<const BuiltPoint*>(&(*outline)[0]);
    const auto* next = dynamic_cast<const BuiltPoint*>(&(*outline)[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(next, nullptr);
    // outline[0] reads entry 2, within the three given; outline[1] reads entry 3, past them, so it
    // gets zeros.
    EXPECT_NE(first->getSide().value2, 0);
    EXPECT_EQ(next->getSide().value2, 0);
    EXPECT_EQ(next->getSide().value3, 0.0);
}

// ---- Quantities -------------------------------------------------------------------------

TEST_F(SlabTest, EveryQuantityReadsItsOwnHostValue)
{
    const API::HostElement& placed = placeSlab();
    const API::GuidRecord guid = placed.record.header.guid;
    double value = 1.0;
    std::map<std::string, double> given;
    // Each of the slab's quantity names gets its own value 1, 2, 3 and so on, so a getter reading
    // the wrong one shows up.
    for (const std::string& name : API::QuantityStore::valueNamesOf(API::SlabType)) {
        project().getQuantities().setValue(guid, name, value);
        given[name] = value;
        value += 1.0;
    }
    const auto slab = slabOf(placed);

    struct Case {
        const char* what;
        std::function<double()> read;
        const char* value;
    };
    // getLength reads the same outlinePerimeter value as getOutlinePerimeter.
    const Case cases[] = {
        {"getSideAreaA", [&] { return slab->getSideAreaA(); }, "extra1"},
        {"getSideAreaB", [&] { return slab->getSideAreaB(); }, "extra2"},
        {"getSideAreaC", [&] { return slab->getSideAreaC(); }, "extra3"},
        {"getExtraQuantity4", [&] { return slab->getExtraQuantity4(); }, "extra4"},
        {"getExtraQuantity5", [&] { return slab->getExtraQuantity5(); }, "extra5"},
        {"getExtraQuantity6", [&] { return slab->getExtraQuantity6(); }, "extra6"},
        {"getVolume", [&] { return slab->getVolume(); }, "volume"},
        {"getGrossVolume", [&] { return slab->getGrossVolume(); }, "grossVolume"},
        {"getOutlinePerimeter", [&] { return slab->getOutlinePerimeter(); }, "outlinePerimeter"},
        {"getLength", [&] { return slab->getLength(); }, "outlinePerimeter"},
        {"getPerimeter", [&] { return slab->getPerimeter(); }, "perimeter"},
        {"getHolesPerimeter", [&] { return slab->getHolesPerimeter(); }, "holesPerimeter"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(given.count(c.value), 1u) << c.value;
        const std::size_t before = host.countRequests('GQTY');
        EXPECT_EQ(c.read(), given[c.value]) << c.what;
        // The count must rise by one on every read: no value is cached between calls.
        EXPECT_EQ(host.countRequests('GQTY'), before + 1) << c.what << " asks the host each time";
    }
    // Every later quantity request fails, and each getter then answers 0.0.
    host.injectFailure('GQTY', API::ErrGeneral);
    for (const Case& c : cases)
        EXPECT_EQ(c.read(), 0.0) << c.what << " on a host error";
}

TEST_F(SlabTest, TheMaterialAreaOfABasicSlabIsItsVolumeOverTheThickness)
{
    API::HostElement& placed = placeSlab();
    project().getQuantities().setValue(placed.record.header.guid, "volume", 1.5);
    placed.record.slab().thickness = 0.5;
    // Volume 1.5 over thickness 0.5 gives 3.0 for the slab's own brick; insulation is not in the
    // slab and gives 0.
    EXPECT_DOUBLE_EQ(slabOf(placed)->getMaterialArea(static_cast<std::int16_t>(ids.brick)), 3.0);
    EXPECT_EQ(slabOf(placed)->getMaterialArea(static_cast<std::int16_t>(ids.insulation)), 0.0);
    // A thickness of 0 gives 0 rather than a division by zero.
    placed.record.slab().thickness = 0.0;
    EXPECT_EQ(slabOf(placed)->getMaterialArea(static_cast<std::int16_t>(ids.brick)), 0.0);
}

// ---- Elevation and location ---------------------------------------------------------------

TEST_F(SlabTest, TheBottomElevationIsAlwaysTakenAsAbsolute)
{
    struct Case {
        const char* what;
        std::int32_t referenceKind;
        std::int32_t composite;
        bool absolute;
        double stored;
    };
    // The storey is at 2.0, the thickness 0.3; the value given is 5.0.
    const Case cases[] = {
        {"kind 0, the flag clear: still absolute", 0, 0, false, 3.0},
        {"kind 0, the flag set", 0, 0, true, 3.0},
        {"kind 3 takes off the thickness", 3, 0, true, 2.7},
        {"kind 1 of a basic slab is unchanged", 1, 0, true, 3.0},
        {"kind 1 takes off the leading measured skins", 1, ids.measured, false, 2.7},
        {"kind 2 adds the trailing measured skins less the thickness", 2, ids.measured, false, 3.0},
        {"kind 1 of a composite without measured skins", 1, ids.composite, true, 3.0},
        {"kind 2 of a composite without measured skins", 2, ids.composite, true, 2.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& placed = placeSlab();
        placed.record.slab().referenceKind = c.referenceKind;
        if (c.composite != 0) {
            // structureKind 1 makes the slab use the composite given.
            placed.record.slab().structureKind = 1;
            placed.record.slab().composite = c.composite;
        }
        const auto slab = slabOf(placed);
        slab->setBottomElevation(5.0, c.absolute);
        EXPECT_NEAR(slab->getHostRecord().slab.referenceLevel, c.stored, 1e-12);
        // The setter never writes bottomOffset.
        EXPECT_EQ(slab->getHostRecord().slab.bottomOffset, 0.0) << "the offset is the host's";
    }
}

TEST_F(SlabTest, TheGetterAddsTheOffsetTheHostKeeps)
{
    API::HostElement& placed = placeSlab();
    placed.record.slab().referenceKind = 3;
    // The stored level is 5.0 - 2.0 - 0.3 = 2.7; the getter adds the storey for the absolute value
    // and the host's -0.05 offset in both cases.
    placed.record.slab().bottomOffset = -0.05;
    const auto slab = slabOf(placed);
    slab->setBottomElevation(5.0, true);
    EXPECT_NEAR(slab->getBottomElevation(true), 5.0 - 0.3 - 0.05, 1e-12);
    EXPECT_NEAR(slab->getBottomElevation(false), 3.0 - 0.3 - 0.05, 1e-12);
    EXPECT_DOUBLE_EQ(slab->getReferenceOffset(), -0.05);
}

TEST_F(SlabTest, TheLocationIsTheOutlinesFirstVertex)
{
    const auto slab = slabOf(placeSlab());
    // With no outline the location is the default point.
    slab->adoptPolygon(nullptr);
    EXPECT_EQ(slab->getLocation(), CadPoint());

    slab->setPolygon(squareOf(2.0, 1.0, 1.0));
    // The first vertex (1,1) takes z 2.0 from the storey level.
    EXPECT_EQ(slab->getLocation(), CadPoint(1.0, 1.0, 2.0));
    // Setting the location shifts the whole outline by (3,4), so vertex 2 moves from (3,3) to
    // (6,7).
    slab->setLocation(CadPoint(4.0, 5.0, 6.0));
    EXPECT_EQ(slab->getLocation(), CadPoint(4.0, 5.0, 6.0));
    EXPECT_EQ((*slab->getPolygon())[2].getX(), 6.0);
    EXPECT_EQ((*slab->getPolygon())[2].getY(), 7.0);
}

TEST_F(SlabTest, PlainAccessorsReadAndWriteTheirFields)
{
    API::HostElement& placed = placeSlab();
    // A frame is given but localFrameDefined is not set, so getLocalFrameKind fails, leaves kind
    // at -1 and the origin reads as zero.
    placed.record.slab().localFrameKind = 4;
    placed.record.slab().localOrigin = {1.0, 2.0};
    placed.record.slab().localAxisX = {1.0, 0.0};
    placed.record.slab().localAxisY = {0.0, 1.0};
    auto slab = slabOf(placed);
    std::int32_t kind = -1;
    EXPECT_FALSE(slab->getLocalFrameKind(kind));
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(slab->getLocalOrigin(), CadPoint());

    // The slab is made again because slabOf reads the record only when building.
    placed.record.slab().localFrameDefined = 1;
    slab = slabOf(placed);
    EXPECT_TRUE(slab->getLocalFrameKind(kind));
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(slab->getLocalOrigin(), CadPoint(1.0, 2.0, 0.0));
    EXPECT_EQ(slab->getLocalAxisY().toPoint(), CadPoint(0.0, 1.0, 0.0));

    slab->setLevelReferenceFlags(1, true);
    EXPECT_TRUE(slab->isLevelReferenceSet(true));
    EXPECT_FALSE(slab->isLevelReferenceSet(false));
    // Writing 0 through setLevelReferenceFlag2 clears what isLevelReferenceSet(true) reads, while
    // getLevelReferenceFlag3(true) still answers true.
    slab->setLevelReferenceFlag2(0, true);
    EXPECT_FALSE(slab->isLevelReferenceSet(true));
    EXPECT_FALSE(slab->getLevelReferenceFlag2(true));
    EXPECT_TRUE(slab->getLevelReferenceFlag3(true));
    slab->setOwnCutFillPens(true);
    slab->setSecondFillFlag(true);
    EXPECT_TRUE(slab->hasOwnCutFillPens());
    EXPECT_TRUE(slab->getSecondFillFlag());
    slab->setReferenceKind(2);
    slab->setStructureKind(1);
    EXPECT_EQ(slab->getReferenceKind(), 2);
    EXPECT_EQ(slab->getStructureKind(), 1);
}

}  // namespace
