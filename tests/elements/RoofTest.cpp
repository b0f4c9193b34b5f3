// Roofs: the factories that tell the roof classes apart, the memo byte of
// default roofs, the outline with its edge types through the host memo, the
// host quantities, the plane of a single-plane roof, and a multi-plane
// roof's pivot polygon and its decomposition into planes. Their roles lie
// with the other classes' in RoleTableTest.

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
#include "elements/PivotPoint.h"
#include "elements/PolyRoof.h"
#include "elements/Roof.h"
#include "runtime/Host.h"
#include "host/gsroot/MemoryManager.h"
#include "project/Drawing.h"
#include "attributes/ElementLinkList.h"
#include "project/ElementRegistry.h"
#include "project/Project.h"
#include "standin/QuantityStore.h"

#include "ShapeFixture.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

using namespace orvanta;

namespace {
namespace rooftest {

// Tests drive the roof classes against an in-process host, whose project records, memo blocks,
// quantities and relations stand in for the real ones. SetUp fills the attribute table with three
// surfaces, two building materials and a two-skin composite, and adds storey 1 at level 2.0. Tests
// then either place raw roof records straight into the host project and read them back through the
// registry with roofOf, or build framework roofs and write them through store. Host request counts
// ('GMEM', 'DCMP'), injected failures and the memory manager's live pointer and handle counts show
// how often the roofs fetch, what they do on errors and whether they free what they take.
struct Indices {
    std::int32_t ownSurface = 0;
    std::int32_t brickSurface = 0;
    std::int32_t brick = 0;
    std::int32_t insulation = 0;
    std::int32_t composite = 0;
};

// The brick material's cut and background pens and its fill, given in SetUp.
constexpr std::int16_t BrickCutPen = 21;
constexpr std::int16_t BrickBackgroundPen = 22;
constexpr std::int32_t BrickFill = 3;

// Builds a closed 3-by-3-style square of four plain vertices from the origin, anticlockwise, all
// tagged 0; the raw polygon is returned, and each caller hands it to an adopt call.
CadPolygon* squareOf(double size)
{
    auto* square = new CadPolygon(0, 0, true);
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}})
        square->push_back(new PolyPoint(CadPoint(dx, dy, 0.0), 0.0, 0));
    return square;
}

// A square whose vertices carry edge types 1 to 4 and, on the second and
// fourth, their own surface.
CadPolygon* builtSquareOf(double size, std::int16_t surface)
{
    auto* square = new CadPolygon(0, 0, true);
    std::int32_t i = 0;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}}) {
        API::RoofSideRecord side;
        // Side records are numbered 200 to 203, so a read vertex shows which built vertex it came
        // from, e.g. 201 for the second.
        side.value2 = 200 + i;
        // Odd i (the second and fourth vertices) packs 1 into the high half and the surface index
        // into the low 16 bits; for surface 5 this gives 0x10005. Even vertices carry 0, meaning
        // no own surface.
        const std::int32_t word = i % 2 == 1 ? (1 << 16) | surface : 0;
        square->push_back(new BuiltPoint(side, CadPoint(dx, dy, 0.0), 0.0, 0, i + 1, word));
        ++i;
    }
    return square;
}

// A pivot square whose first and third vertices carry segment data.
CadPolygon* pivotSquareOf(double size)
{
    auto* square = new CadPolygon(0, 0, true);
    std::int32_t i = 0;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}}) {
        const CadPoint point(dx, dy, 0.0);
        // The second and fourth vertices (tags 2 and 4) stay plain; only tags 1 and 3 get edge
        // entries, so a reader can tell matched data from defaults.
        if (i % 2 == 1) {
            square->push_back(new PolyPoint(point, 0.0, i + 1));
        } else {
            API::PivotEdgeRecord entry;
            // Values are offset by i (0 or 2), so a test recovers i as the tag minus 1 and checks
            // 20 + i and 28 + i.
            entry.value20 = 20 + i;
            entry.value28 = 28 + i;
            auto* vertex = new PivotPoint(entry, point, 0.0, i + 1);
            PivotSegmentSet set;
            set.value0 = 0.5 + i;
            set.value32 = static_cast<std::int16_t>(32 + i);
            RoofSegment segment;
            segment.value = 7.0 + i;
            // Only the third corner's z is varied (3.0 + i), giving the check on read a value that
            // differs between the two data vertices.
            segment.corners[2] = CadPoint(1.0, 2.0, 3.0 + i);
            // Two identical segments per set, so a read set must hold exactly two.
            set.segments = {segment, segment};
            vertex->segmentSets = {set};
            square->push_back(vertex);
        }
        ++i;
    }
    return square;
}

using shapes::countOf;

// Fixture: an in-process host with the attributes and storey the roofs refer to, plus helpers that
// place, store and read roofs.
class RoofTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        // The base SetUp brings up the host first; the attribute table and project are only
        // reachable after it.
        envtest::InProcess::SetUp();
        registerAttributeCreators();
        API::AttributeTable& table = project().getAttributes();
        ids.ownSurface = table.addSurface("Own", {1, 0, 0});
        ids.brickSurface = table.addSurface("Brick", {0, 1, 0});
        const std::int32_t insulationSurface = table.addSurface("Insulation", {0, 0, 1});
        // The brick material carries the brick surface and the named pens and fill; placeRoof
        // gives every roof this material.
        ids.brick = table.addBuildingMaterial("Brick", BrickFill, BrickCutPen, BrickBackgroundPen, ids.brickSurface);
        ids.insulation = table.addBuildingMaterial("Insulation", 0, 31, 32, insulationSurface);
        const auto brick = static_cast<std::int16_t>(ids.brick);
        const auto insulation = static_cast<std::int16_t>(ids.insulation);
        const API::CompositeLineItem line{1, 1, 0, {}};
        // Insulation 0.1 over brick 0.2, each with three identical line items.
        ids.composite =
            table.addComposite("Roof", {{insulation, 0, 0, 0, 0.1}, {brick, 0, 0, 0, 0.2}}, {line, line, line});
        // Storey 1 sits at 2.0; the elevation tests expect absolute values to differ from
        // storey-relative ones by this 2.0.
        project().addStorey(1, 2.0, "First Floor");
    }

    API::HostProject& project() { return host.getProject(); }
    static Drawing* plan()
    {
        // The floor plan drawing, found by the host singleton with an empty Guid; static so the
        // static roofOf can use it.
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places a roof of a class on storey 1 (level 2.0).
    API::HostElement& placeRoof(std::int32_t roofClass = Shelter::SinglePlaneClass)
    {
        // The record goes straight into the host project, not through storeElement, so it has no
        // memo; roofs read from it show hasMemo clear.
        API::HostElement& roof = project().addElement(API::RoofType, 1);
        roof.record.roof().roofClass = roofClass;
        roof.record.roof().buildingMaterial = ids.brick;
        roof.record.roof().thickness = 0.3;
        return roof;
    }

    /// Answers the framework's roof of a placed one, as the registry makes it.
    template <class Class = Roof>
    static std::unique_ptr<Class> roofOf(const API::HostElement& placed)
    {
        // Both roof factories are registered on each call; each returns null for the other's
        // class, so either order makes the right type for classes 0 and 1.
        ElementRegistry::addCreator(element_id(Shelter::RoofType), &PolyRoof::create);
        ElementRegistry::addCreator(element_id(Shelter::RoofType), &Roof::create);
        ElementLink link(placed.record.header, plan());
        // The registry gets the host's full record and a link on the floor plan, the same path a
        // drawing read takes.
        Element* made = ElementRegistry::makeElement(placed.record.full(), link);
        // A made element of another type casts to null, which the tests check with ASSERT_NE.
        return std::unique_ptr<Class>(dynamic_cast<Class*>(made));
    }

    /// Gives placed one plane per slope, each a copy of a stored outlined
    /// roof; answers that roof's Guid.
    API::GuidRecord addPlanes(API::HostElement& placed, std::initializer_list<double> slopes)
    {
        // A stored roof supplies a real record and memo for the planes; its Guid is what the
        // planes' records name.
        Roof outlined;
        outlined.adoptPolygon(squareOf(3.0));
        const API::HostElement& source = store(outlined);
        for (const double slope : slopes) {
            API::HostElementPart part;
            // The part's main id is its index at the time it is added, sub 0; a later insert does
            // not renumber it.
            part.id = {static_cast<std::int32_t>(placed.parts.size()), 0};
            part.record = source.record.full();
            // Only the slope differs between planes; outline and memo are shared copies of the
            // source's.
            part.record.roof.slopeAngle = slope;
            part.memo = source.memo;
            placed.parts.push_back(part);
        }
        return source.record.header.guid;
    }

    /// Stores a new multi-plane roof over a square with pivot (taken) and
    /// answers the host's copy.
    API::HostElement& storePolyRoof(CadPolygon* pivot)
    {
        // The 6-by-6 outline goes with the given pivot polygon, which the roof adopts.
        PolyRoof roof;
        roof.adoptPolygon(squareOf(6.0));
        roof.adoptPivotPolygon(pivot);
        return store(roof);
    }

    /// Stores roof as a new element and answers the host's copy.
    API::HostElement& store(Shelter& roof)
    {
        // The two true flags are passed for every store in these tests; the host copy is then
        // looked up by the roof's own Guid.
        EXPECT_TRUE(plan()->storeElement(roof, true, true));
        API::HostElement* placed = project().findElement(Host::toGuidRecord(roof.getGuid()));
        EXPECT_NE(placed, nullptr);
        return *placed;
    }

    // Attribute indices from SetUp, used as the roofs' material and surface references.
    Indices ids;
};

// ---- Factories and defaults -------------------------------------------------------

TEST_F(RoofTest, TheFactoriesTellTheRoofClassesApart)
{
    // One row per record: the type id, the roof class, and whether Roof::create and
    // PolyRoof::create should each accept it.
    struct Case {
        std::int32_t type;
        std::int32_t roofClass;
        bool roof;
        bool polyRoof;
    };
    // Only a roof type of class 0 gives a Roof and only class 1 a PolyRoof; other types, class 2
    // and the unnamed ids 72, 73 and 99 give neither.
    const Case cases[] = {
        {API::WallType, 0, false, false},
        {API::ColumnType, 0, false, false},
        {API::BeamType, 1, false, false},
        {API::SlabType, 0, false, false},
        {API::RoofType, 0, true, false},
        {API::RoofType, 1, false, true},
        {API::RoofType, 2, false, false},
        {72, 1, false, false},
        {73, 0, false, false},
        {99, 0, false, false},
    };
    // A link of another type and variation: the factories make it theirs.
    ElementLink given(element_id(API::SlabType, 5));
    // The given link names a slab of variation 5; an accepted link must come back as the roof type
    // with variation 0 for Roof and 1 for PolyRoof.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.roofClass));
        API::Element record;
        record.header.typeId = c.type;
        record.roof.roofClass = c.roofClass;
        const std::unique_ptr<Element> single(Roof::create(record, given));
        const std::unique_ptr<Element> multi(PolyRoof::create(record, given));
        // ASSERT stops the loop on the first row whose acceptance differs, since a null element
        // cannot be checked further.
        ASSERT_EQ(single != nullptr, c.roof);
        ASSERT_EQ(multi != nullptr, c.polyRoof);
        if (single != nullptr) {
            EXPECT_EQ(testsupport::dynamicType(*single), typeid(Roof));
            EXPECT_EQ(single->getLink().getElementId(), element_id(Shelter::RoofType, 0));
        }
        if (multi != nullptr) {
            EXPECT_EQ(testsupport::dynamicType(*multi), typeid(PolyRoof));
            EXPECT_EQ(multi->getLink().getElementId(), element_id(Shelter::RoofType, 1));
        }
    }
}

TEST_F(RoofTest, TheRegistryAsksTheMultiPlaneFactoryFirst)
{
    // The project's own creator set is used here rather than the two factories roofOf adds.
    registerElementCreators();
    for (const auto& [roofClass, made] : {std::pair{0, &typeid(Roof)}, {1, &typeid(PolyRoof)}}) {
        API::Element record;
        record.header.typeId = API::RoofType;
        record.roof.roofClass = roofClass;
        ElementLink link;
        const std::unique_ptr<Element> element(ElementRegistry::makeElement(record, link));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(testsupport::dynamicType(*element), *made) << roofClass;
    }
    // Class 2 is taken by neither roof factory, so the registry still makes an element, but not a
    // Shelter.
    API::Element other;
    other.header.typeId = API::RoofType;
    other.roof.roofClass = 2;
    ElementLink link;
    const std::unique_ptr<Element> fallback(ElementRegistry::makeElement(other, link));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(dynamic_cast<Shelter*>(fallback.get()), nullptr) << "class 2 falls to the registry's fallback";
}

TEST_F(RoofTest, DefaultRoofsSetTheMemoByteAndReadRoofsKeepTheirs)
{
    // The host default thickness is changed before construction; default-made roofs of both
    // classes must read 0.25.
    project().getDefaultElement(API::RoofType, 0).roof.thickness = 0.25;
    const Roof roof;
    const PolyRoof polyRoof;
    for (const Shelter* made : {static_cast<const Shelter*>(&roof), static_cast<const Shelter*>(&polyRoof)}) {
        EXPECT_TRUE(made->getHostRecord().header.hasMemo);
        EXPECT_EQ(made->getHostRecord().header.typeId, API::RoofType);
        EXPECT_DOUBLE_EQ(made->getThickness(), 0.25);
    }
    // Whatever class the host's defaults have, each keeps its own.
    project().getDefaultElement(API::RoofType, 0).roof.roofClass = Shelter::MultiPlaneClass;
    EXPECT_EQ(Roof().getHostRecord().roof.roofClass, Shelter::SinglePlaneClass);
    project().getDefaultElement(API::RoofType, 0).roof.roofClass = Shelter::SinglePlaneClass;
    EXPECT_EQ(PolyRoof().getHostRecord().roof.roofClass, Shelter::MultiPlaneClass);

    // A roof read from a raw host record has no memo flag until it is reset to defaults.
    const auto placed = roofOf(placeRoof());
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(placed->getHostRecord().header.hasMemo);
    placed->resetToDefaults();
    EXPECT_TRUE(placed->getHostRecord().header.hasMemo);

    // A default roof without outline gives no memo, so it is not stored.
    Roof bare;
    bare.adoptPolygon(nullptr);
    EXPECT_FALSE(plan()->storeElement(bare, true, true));
    // Once outlined, the same default roof can be stored.
    bare.adoptPolygon(squareOf(3.0));
    EXPECT_TRUE(plan()->storeElement(bare, true, true));
}

// ---- Outline and memo -----------------------------------------------------------------

TEST_F(RoofTest, EdgeTypesAndSurfacesTravelThroughTheHostMemo)
{
    Roof roof;
    const auto surface = static_cast<std::int16_t>(ids.ownSurface);
    // Vertices carry edge types 1 to 4, and the second and fourth the own surface.
    roof.adoptPolygon(builtSquareOf(4.0, surface));
    std::uint64_t mask = 0;
    // The mask is filled with the memo parts makeHostMemo set; the test compares it to the exact
    // bit set expected for an outline with edge types.
    API::ElementMemo* memo = roof.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x1u | 0x8u | 0x80000000u | 0x100000000u);
    // The memo from makeHostMemo is owned by the caller and is released here, as it is not stored.
    Drawing::disposeMemo(memo);

    API::HostElement& placed = store(roof);
    // Five coordinates for four vertices, and six edge-type entries, one more than the
    // coordinates; entry 2 holds the second vertex's type, 2.
    EXPECT_EQ(placed.record.roof().polygon.nCoords, 5);
    const std::string edgeTypes = placed.memo["roofEdgeTypes"].bytes();
    ASSERT_EQ(countOf<std::int32_t>(edgeTypes), 6);
    const auto* types = reinterpret_cast<const std::int32_t*>(edgeTypes.data());
    EXPECT_EQ(types[2], 2);

    // Requests are counted from here, so the check counts only the read roof's memo fetches.
    const std::size_t fetched = host.countRequests('GMEM');
    const auto read = roofOf(placed);
    const CadPolygon* outline = read->getPolygon();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(host.countRequests('GMEM'), fetched + 1);
    ASSERT_EQ(outline->getVertexCount(), 4);
    // Read from the second coordinate on, vertex 0 is the built second vertex: edge type 2, the
    // own surface and side 201.
    const auto* vertex = dynamic_cast<const BuiltPoint*>(&(*outline)[0]);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->getEdgeType(), 2) << "roofs read their edge types";
    EXPECT_EQ(vertex->getSurfaceIndex(), ids.ownSurface);
    EXPECT_EQ(vertex->getSide().value2, 201);
    // getOutline and getHoleCount reuse the loaded polygon: the count stays at one fetch.
    read->getOutline();
    EXPECT_EQ(read->getHoleCount(), 0);
    EXPECT_EQ(host.countRequests('GMEM'), fetched + 1) << "the outline is loaded once";

    // A copy keeps the geometry and loses the edge data.
    Roof copy(*read);
    EXPECT_EQ(dynamic_cast<const BuiltPoint*>(&(*copy.getPolygon())[0]), nullptr);
    API::HostElement& stored = store(copy);
    // The copy's plain vertices give a memo with coordinates and no edge types.
    EXPECT_EQ(stored.memo.count("coords"), 1u);
    EXPECT_EQ(stored.memo.count("roofEdgeTypes"), 0u);
}

TEST_F(RoofTest, ADecomposedPlaneReadsItsPartsFromTheGivenMemo)
{
    API::Element record;
    record.header.typeId = API::RoofType;
    // The record's slope is the plane's own, as the decomposition gives each part.
    record.roof.slopeAngle = 0.3;
    Roof source;
    source.adoptPolygon(squareOf(2.0));
    std::uint64_t mask = 0;
    API::ElementMemo* memo = source.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    // The counts go into the record so the constructor knows how far to read the given memo.
    source.getHostCounts(record.roof.polygon);
    const API::PartIdentifier part{3, 4};
    const std::size_t fetched = host.countRequests('GMEM');
    // The plane reads its outline from the memo it is handed and keeps part 3/4; no memo is
    // fetched from the host.
    const Roof plane(record, ElementLink(record.header, plan()), memo, &part);
    // The memo is released right after construction, and the plane's polygon still answers, so it
    // holds its own vertices.
    Drawing::disposeMemo(memo);
    ASSERT_NE(plane.getPolygon(), nullptr);
    EXPECT_EQ(plane.getPolygon()->getVertexCount(), 4);
    EXPECT_EQ(host.countRequests('GMEM'), fetched) << "nothing is fetched";
    EXPECT_EQ(plane.getPartIdentifier().main, 3);
    // Copies keep both halves of the part identifier, while resetToDefaults clears it to 0.
    const Roof copy(plane);
    EXPECT_EQ(copy.getPartIdentifier().sub, 4);
    Roof reset(plane);
    reset.resetToDefaults();
    EXPECT_EQ(reset.getPartIdentifier().main, 0);
}

// ---- Quantities -------------------------------------------------------------------------

TEST_F(RoofTest, EveryQuantityReadsItsOwnHostValue)
{
    // The same checks run for both classes, since both answer these quantities as Shelters.
    for (const std::int32_t roofClass : {Shelter::SinglePlaneClass, Shelter::MultiPlaneClass}) {
        const API::HostElement& placed = placeRoof(roofClass);
        const API::GuidRecord guid = placed.record.header.guid;
        double value = 1.0;
        std::map<std::string, double> given;
        // Each host value name gets a distinct value 1, 2, 3 and so on, so a getter reading the
        // wrong name returns the wrong number.
        for (const std::string& name : API::QuantityStore::valueNamesOf(API::RoofType)) {
            project().getQuantities().setValue(guid, name, value);
            given[name] = value;
            value += 1.0;
        }
        const auto roof = roofOf<Shelter>(placed);
        ASSERT_NE(roof, nullptr);
        struct Case {
            const char* what;
            std::function<double()> read;
            const char* value;
        };
        const Case cases[] = {
            {"getSideAreaA", [&] { return roof->getSideAreaA(); }, "sideAreaA"},
            {"getFirstSideArea", [&] { return roof->getFirstSideArea(); }, "sideAreaA"},
            {"getSideAreaB", [&] { return roof->getSideAreaB(); }, "sideAreaB"},
            {"getSecondSideArea", [&] { return roof->getSecondSideArea(); }, "sideAreaB"},
            {"getSideAreaC", [&] { return roof->getSideAreaC(); }, "sideAreaC"},
            {"getThirdSideArea", [&] { return roof->getThirdSideArea(); }, "sideAreaC"},
            {"getVolume", [&] { return roof->getVolume(); }, "volume"},
            {"getGrossVolume", [&] { return roof->getGrossVolume(); }, "grossVolume"},
            {"getPerimeter", [&] { return roof->getPerimeter(); }, "perimeter"},
            {"getHolesPerimeter", [&] { return roof->getHolesPerimeter(); }, "holesPerimeter"},
            {"getRoofQuantity1", [&] { return roof->getRoofQuantity1(); }, "quantity1"},
            {"getRoofQuantity2", [&] { return roof->getRoofQuantity2(); }, "quantity2"},
            {"getRoofQuantity3", [&] { return roof->getRoofQuantity3(); }, "quantity3"},
            {"getRoofQuantity4", [&] { return roof->getRoofQuantity4(); }, "quantity4"},
            {"getRoofQuantity5", [&] { return roof->getRoofQuantity5(); }, "quantity5"},
            {"getRoofQuantity6", [&] { return roof->getRoofQuantity6(); }, "quantity6"},
            {"getRoofQuantity7", [&] { return roof->getRoofQuantity7(); }, "quantity7"},
            {"getRoofQuantity8", [&] { return roof->getRoofQuantity8(); }, "quantity8"},
            {"getRoofQuantity9", [&] { return roof->getRoofQuantity9(); }, "quantity9"},
            {"getRoofQuantity10", [&] { return roof->getRoofQuantity10(); }, "quantity10"},
            {"getRoofQuantity11", [&] { return roof->getRoofQuantity11(); }, "quantity11"},
            {"getRoofQuantity12", [&] { return roof->getRoofQuantity12(); }, "quantity12"},
        };
        for (const Case& c : cases) {
            // The value name must be one the host store lists for roofs, or the expected value
            // would be missing.
            ASSERT_EQ(given.count(c.value), 1u) << c.value;
            EXPECT_EQ(c.read(), given[c.value]) << c.what;
        }
        // One injected failure per case; every getter then answers 0.0 rather than a stale or
        // partial value.
        host.injectFailure('GQTY', API::ErrGeneral, static_cast<std::int32_t>(std::size(cases)));
        for (const Case& c : cases)
            EXPECT_EQ(c.read(), 0.0) << c.what << " on a host error";
    }
}

TEST_F(RoofTest, TheMaterialAreaOfABasicRoofIsItsVolumeOverTheStoredThickness)
{
    API::HostElement& placed = placeRoof();
    project().getQuantities().setValue(placed.record.header.guid, "volume", 1.5);
    // The thickness is changed before each roofOf, as the roof reads its record when it is made.
    placed.record.roof().thickness = 0.5;
    // Volume 1.5 over thickness 0.5 gives 3.0 square units.
    EXPECT_DOUBLE_EQ(roofOf(placed)->getMaterialArea(static_cast<std::int16_t>(ids.brick)), 3.0);
    // A zero thickness gives an area of 0.0, not a division by zero.
    placed.record.roof().thickness = 0.0;
    EXPECT_EQ(roofOf(placed)->getMaterialArea(static_cast<std::int16_t>(ids.brick)), 0.0);
}

// ---- Single-plane geometry ----------------------------------------------------------------

TEST_F(RoofTest, ThePlaneRisesFromThePivotLineToTheSideTheFlagGives)
{
    struct Case {
        double slope;
        bool sideFlag;
        double normalY;
    };
    // Half a radian, so sin and cos are both far from 0 and 1.
    const double s = 0.5;
    // The pivot line runs along x: the normal leans to +y or -y.
    const Case cases[] = {{s, false, std::sin(s)},
                          {s, true, -std::sin(s)},
                          {-s, false, std::sin(s)},
                          {-s, true, std::sin(-s)},
                          {0.0, true, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slope) + (c.sideFlag ? " set" : " clear"));
        // Each case reads a new roof, so no slope or flag carries over between rows.
        const auto roof = roofOf(placeRoof());
        // The pivot line lies at z 5.0; the bottom elevation over storey 1 is then 5.0 - 2.0 =
        // 3.0.
        roof->setPivotLine(Line(CadPoint(1.0, 1.0, 5.0), CadPoint(4.0, 1.0, 5.0)));
        roof->setSlopeAngle(c.slope);
        roof->setSideFlag(c.sideFlag ? 1 : 0);
        const Plane plane = roof->getPlane();
        const CadPoint normal = plane.getNormal().toPoint();
        EXPECT_NEAR(normal.getX(), 0.0, 1e-12);
        EXPECT_NEAR(normal.getY(), c.normalY, 1e-12);
        EXPECT_NEAR(normal.getZ(), std::cos(c.slope), 1e-12);
        EXPECT_EQ(roof->getPivotLine().getStart(), CadPoint(1.0, 1.0, 5.0));
        EXPECT_DOUBLE_EQ(roof->getBottomElevation(false), 3.0) << "the storey is at 2.0";
    }
}

TEST_F(RoofTest, ASingleRoofIsItsOnlyPlaneAndKeepsItsThicknessVertical)
{
    const auto roof = roofOf(placeRoof());
    roof->setSlopeAngle(0.5);
    // Set after the slope, 0.3 reads back as 0.3 / cos 0.5, about 0.342.
    roof->setThickness(0.3);
    EXPECT_DOUBLE_EQ(roof->getThickness(), 0.3 / std::cos(0.5));
    EXPECT_EQ(roof->getRoofCount(), 1);
    // A single-plane roof answers itself at index 0 and null at any other index, negative ones
    // included.
    EXPECT_EQ(roof->getRoofAt(0), roof.get());
    EXPECT_EQ(roof->getRoofAt(1), nullptr);
    EXPECT_EQ(roof->getRoofAt(-1), nullptr);
}

TEST_F(RoofTest, LevelsAndPlainValuesReadAndWriteTheirFields)
{
    API::HostElement& placed = placeRoof();
    // Set on the host record before reading, this value must show up as the shared part of both
    // level references.
    placed.record.roof().levelReferenceAddition[0] = 9;
    const auto roof = roofOf(placed);
    // The given third value, 1, is not what reads back: valueC comes from the shared field, 9.
    roof->setLevelReference(ElementFillRecord(4, 5, 1), true);
    const ElementFillRecord top = roof->getLevelReference(true);
    EXPECT_EQ(top.valueA, 4);
    EXPECT_EQ(top.valueB, 5);
    EXPECT_EQ(top.valueC, 9) << "the part both share";
    EXPECT_TRUE(roof->isLevelReferenceSet(true));
    EXPECT_FALSE(roof->isLevelReferenceSet(false));
    // Only the top reference was set, so the bottom one reads as unset.
    roof->setLevelReferenceFlag3(0, true);
    EXPECT_FALSE(roof->getLevelReferenceFlag3(true));
    EXPECT_TRUE(roof->getLevelReferenceFlag2(true));
    roof->setRoofValue(12);
    EXPECT_EQ(roof->getRoofValue(), 12);
    // 5.0 is taken as absolute whichever flag is given, and stored over storey 1 as 3.0.
    roof->setBottomElevation(5.0, false);
    EXPECT_DOUBLE_EQ(roof->getHostRecord().roof.bottomElevation, 3.0) << "taken as absolute whatever the flag";
    EXPECT_DOUBLE_EQ(roof->getBottomElevation(true), 5.0);
    // An outline is given before setLocation, which then reads back the exact point given.
    roof->adoptPolygon(squareOf(2.0));
    roof->setLocation(CadPoint(3.0, 4.0, 6.0));
    EXPECT_EQ(roof->getLocation(), CadPoint(3.0, 4.0, 6.0));
}

// ---- Relations --------------------------------------------------------------------------

TEST_F(RoofTest, SkylightsAndZonesComeFromTheHost)
{
    const API::HostElement& placed = placeRoof();
    API::HostElement& inRoof = project().addElement(API::SkylightType, 1);
    // Only this skylight names the roof; the second one added next belongs to none and must not be
    // collected.
    inRoof.record.skylight().shelterGuid = placed.record.header.guid;
    project().addElement(API::SkylightType, 1);
    const auto roof = roofOf(placed);
    ElementLinkList skylights;
    roof->collectSkylights(skylights);
    ASSERT_EQ(skylights.size(), 1u);
    EXPECT_EQ(skylights[0]->getGuid(), Host::toGuid(inRoof.record.header.guid));
    // A failed connection request leaves the list empty rather than partly filled.
    host.injectFailure('GCON', API::ErrGeneral, 1);
    ElementLinkList refused;
    roof->collectSkylights(refused);
    EXPECT_TRUE(refused.empty());

    // Three zones each list the roof among their related roofs.
    for (int i = 0; i < 3; ++i) {
        const API::HostElement& zone = project().addElement(API::ZoneType, 1);
        project()
            .getQuantities()
            .relationsOf(zone.record.header.guid)
            .elementsByType.push_back({API::RoofType, {placed.record.header.guid}});
    }
    // The handle count is taken before the query; the zone lookup must free every host handle it
    // takes.
    const std::int64_t handles = GS::MemoryManager::GetLiveHandleCount();
    EXPECT_EQ(roof->getRelatedZones()->size(), 3u) << "every zone, not the first two";
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), handles);
    // A bad-id error from the relation request gives an empty zone list.
    host.injectFailure('GERL', API::ErrBadId, 1);
    EXPECT_TRUE(roof->getRelatedZones()->empty());
}

// ---- Multi-plane roofs ------------------------------------------------------------------

TEST_F(RoofTest, APivotPolygonTravelsThroughTheHostMemoWithItsSegments)
{
    // A first store leaves the host's caches behind; they are not counted.
    Roof first;
    first.adoptPolygon(squareOf(1.0));
    store(first);
    // Counts are taken after the first store, so only the multi-plane roof's own blocks are
    // counted.
    const std::int64_t pointers = GS::MemoryManager::GetLivePointerCount();
    const std::int64_t handles = GS::MemoryManager::GetLiveHandleCount();
    {
        PolyRoof roof;
        roof.adoptPolygon(squareOf(6.0));
        roof.adoptPivotPolygon(pivotSquareOf(6.0));
        std::uint64_t mask = 0;
        API::ElementMemo* memo = roof.makeHostMemo(mask);
        ASSERT_NE(memo, nullptr);
        // With an outline and a pivot polygon, the mask holds exactly these two bits.
        EXPECT_EQ(mask, 0x1u | 0x200000000u);
        Drawing::disposeMemo(memo);

        API::HostElement& placed = store(roof);
        // The pivot polygon and the multi-plane outline each hold five coordinates for four
        // vertices.
        EXPECT_EQ(placed.record.roof().pivotPolygon.nCoords, 5);
        EXPECT_EQ(placed.record.roof().multiPlaneOutline.nCoords, 5);
        EXPECT_EQ(placed.record.roof().polygon.nCoords, 0) << "the single-plane counts stay";
        // Six edge entries for five coordinates, as with the single-plane edge types.
        EXPECT_EQ(countOf<API::PivotEdgeRecord>(placed.memo["additionalPolyEdges"].bytes()), 6);
        EXPECT_EQ(placed.memo.count("coords"), 1u);

        const auto read = roofOf<PolyRoof>(placed);
        ASSERT_NE(read, nullptr);
        const CadPolygon* pivot = read->getPivotPolygon();
        ASSERT_NE(pivot, nullptr);
        ASSERT_EQ(pivot->getVertexCount(), 4);
        std::int32_t withData = 0;
        // Only the two data vertices come back as PivotPoints; the tag gives i, and every stored
        // value must match.
        for (std::int32_t i = 0; i < 4; ++i) {
            const auto* vertex = dynamic_cast<const PivotPoint*>(&(*pivot)[i]);
            if (vertex == nullptr)
                continue;
            ++withData;
            const std::int32_t n = vertex->getTag() - 1;
            EXPECT_EQ(vertex->value20, 20 + n);
            EXPECT_EQ(vertex->value28, 28 + n);
            ASSERT_EQ(vertex->segmentSets.size(), 1u);
            EXPECT_EQ(vertex->segmentSets[0].value32, 32 + n);
            ASSERT_EQ(vertex->segmentSets[0].segments.size(), 2u);
            EXPECT_EQ(vertex->segmentSets[0].segments[1].corners[2], CadPoint(1.0, 2.0, 3.0 + n));
        }
        EXPECT_EQ(withData, 2);
        // The second pivot polygon exists after a read, which the copy below relies on.
        ASSERT_NE(read->getPivotPolygonB(), nullptr);
        ASSERT_NE(static_cast<const Shelter&>(*read).getPolygon(), nullptr) << "the outline is read too";

        // A copy keeps the pivot polygon's geometry only.
        const PolyRoof copy(*read);
        const CadPolygon* copied = copy.getPivotPolygonB();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(dynamic_cast<const PivotPoint*>(&(*copied)[0]), nullptr);
        // The copy's vertices match the read ones at the same index, though they carry no edge
        // data.
        EXPECT_EQ((*copied)[2], (*pivot)[2]);
    }
    // Once the roofs leave scope, the segment blocks and handles they took are all released.
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), pointers) << "the segment blocks are freed";
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), handles);
}

TEST_F(RoofTest, EdgeEntriesAreMatchedByVertexIdOnly)
{
    API::HostElement& placed = storePolyRoof(pivotSquareOf(6.0));
    // Entry ids 1 and 3 carry the data; renamed to 42, they match no vertex.
    std::string edges = placed.memo["additionalPolyEdges"].bytes();
    auto* entries = reinterpret_cast<API::PivotEdgeRecord*>(edges.data());
    // Entry 0 is skipped; only entries whose vertex id is 1 are renamed.
    for (std::int32_t i = 1; i < 6; ++i)
        if (entries[i].vertexId == 1)
            entries[i].vertexId = 42;
    placed.memo["additionalPolyEdges"].set(edges);
    const auto read = roofOf<PolyRoof>(placed);
    const CadPolygon* pivot = read->getPivotPolygon();
    ASSERT_NE(pivot, nullptr);
    for (std::int32_t i = 0; i < pivot->getVertexCount(); ++i) {
        const auto* vertex = dynamic_cast<const PivotPoint*>(&(*pivot)[i]);
        // After the rename only the tag-3 vertex finds an entry; tags 1, 2 and 4 stay plain.
        EXPECT_EQ(vertex != nullptr, (*pivot)[i].getTag() == 3) << i;
    }
}

TEST_F(RoofTest, OneFetchServesTheOutlineAndThePivotPolygon)
{
    const API::HostElement& placed = storePolyRoof(pivotSquareOf(6.0));
    const auto read = roofOf<PolyRoof>(placed);
    const std::size_t fetched = host.countRequests('GMEM');
    // The outline and pivot polygon are read in either order from one memo fetch.
    ASSERT_NE(static_cast<const Shelter&>(*read).getPolygon(), nullptr);
    ASSERT_NE(read->getPivotPolygon(), nullptr);
    EXPECT_EQ(host.countRequests('GMEM'), fetched + 1);
}

TEST_F(RoofTest, SegmentCountsAreReadNoFurtherThanTheirBlocks)
{
    API::HostElement& placed = storePolyRoof(pivotSquareOf(6.0));
    std::string edges = placed.memo["additionalPolyEdges"].bytes();
    auto* entries = reinterpret_cast<API::PivotEdgeRecord*>(edges.data());
    for (std::int32_t i = 0; i < 6; ++i)
        entries[i].segmentSetCount = entries[i].segmentSetCount == 0 ? 0 : 40;
    placed.memo["additionalPolyEdges"].set(edges);
    for (auto& [name, bytes] : placed.memo) {
        // Keys ending in "].sets" are the segment-set blocks; the first set of each claims 1000
        // segments.
        if (name.ends_with("].sets")) {
            std::string setBytes = bytes.bytes();
            auto* sets = reinterpret_cast<API::RoofSegmentSetRecord*>(setBytes.data());
            sets[0].segmentCount = 1000;
            bytes.set(setBytes);
        }
    }
    const auto read = roofOf<PolyRoof>(placed);
    const CadPolygon* pivot = read->getPivotPolygon();
    ASSERT_NE(pivot, nullptr);
    // Read from the second coordinate on, the tag-3 vertex comes second.
    const auto* vertex = dynamic_cast<const PivotPoint*>(&(*pivot)[1]);
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->getTag(), 3);
    // The inflated counts are capped by what each block holds: one set, and two segments in it.
    ASSERT_EQ(vertex->segmentSets.size(), 1u) << "the block holds one set";
    EXPECT_EQ(vertex->segmentSets[0].segments.size(), 2u) << "and the set two segments";
}

TEST_F(RoofTest, EdgeDataStaysWithVerticesWhoseTagsAreRenumbered)
{
    // Two vertices share tag 1: storing gives the second a new one, and its
    // entry follows it.
    auto* pivot = pivotSquareOf(6.0);
    // The fifth vertex reuses tag 1 and carries 77 in value24, which no other vertex has.
    auto* twin = new PivotPoint(API::PivotEdgeRecord(), CadPoint(3.0, 8.0, 0.0), 0.0, 1);
    twin->value24 = 77;
    pivot->push_back(twin);
    const auto read = roofOf<PolyRoof>(storePolyRoof(pivot));
    const CadPolygon* loaded = read->getPivotPolygon();
    ASSERT_NE(loaded, nullptr);
    // All five vertices are read back, the twin included.
    ASSERT_EQ(loaded->getVertexCount(), 5);
    std::map<std::int32_t, const PivotPoint*> byTag;
    for (std::int32_t i = 0; i < loaded->getVertexCount(); ++i)
        if (const auto* vertex = dynamic_cast<const PivotPoint*>(&(*loaded)[i]))
            byTag[vertex->getTag()] = vertex;
    // Three PivotPoints under three distinct tags, so the twin was renumbered and kept its entry.
    ASSERT_EQ(byTag.size(), 3u) << "both vertices of tag 1 and the one of tag 3, each under its own tag";
    std::int32_t twins = 0;
    for (const auto& [tag, vertex] : byTag)
        twins += vertex->value24 == 77 ? 1 : 0;
    // Exactly one vertex carries 77: the twin's data moved with it and was not doubled.
    EXPECT_EQ(twins, 1);
    EXPECT_EQ(byTag.count(3), 1u);
}

TEST_F(RoofTest, WithoutAnOutlineTheMemoHoldsOnlyThePivotPolygon)
{
    PolyRoof roof;
    // No outline, so the memo has no coordinates; only the pivot polygon's bit is set.
    roof.adoptPolygon(nullptr);
    roof.adoptPivotPolygon(pivotSquareOf(2.0));
    std::uint64_t mask = 0;
    API::ElementMemo* memo = roof.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x200000000u);
    EXPECT_EQ(memo->coords, nullptr);
    EXPECT_NE(memo->additionalPolyCoords, nullptr);
    Drawing::disposeMemo(memo);

    // Without a pivot polygon there is no memo at all.
    roof.adoptPolygon(squareOf(2.0));
    roof.adoptPivotPolygon(nullptr);
    // A nonzero mask on entry checks that a refused memo clears it to 0.
    mask = 7;
    EXPECT_EQ(roof.makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

TEST_F(RoofTest, AMultiPlaneRoofTakesOnlyTheRoofPartsOfItsDecompositionOnce)
{
    API::HostElement& placed = placeRoof(Shelter::MultiPlaneClass);
    // Two planes at slopes 0.2 and 0.4, with part ids 0 and 1.
    addPlanes(placed, {0.2, 0.4});
    API::HostElementPart slabPart;
    slabPart.record.header.typeId = API::SlabType;
    // The slab part goes between the two planes, so the second plane sits at index 2 of the parts.
    placed.parts.insert(placed.parts.begin() + 1, slabPart);

    const auto roof = roofOf<PolyRoof>(placed);
    ASSERT_NE(roof, nullptr);
    // Only parts of the roof type become planes; the slab is skipped.
    EXPECT_EQ(roof->getRoofCount(), 2) << "the slab part is passed over";
    // 0.3 lies midway between the planes' slopes, 0.2 and 0.4.
    EXPECT_NEAR(roof->getSlopeAngle(), 0.3, 1e-12);
    const Roof* second = roof->getRoofAt(1);
    ASSERT_NE(second, nullptr);
    // The plane keeps the part id it was given, 1, not its index among the parts.
    EXPECT_EQ(second->getPartIdentifier().main, 1);
    ASSERT_NE(second->getPolygon(), nullptr);
    EXPECT_EQ(second->getPolygon()->getVertexCount(), 4);
    EXPECT_EQ(roof->getRoofAt(2), nullptr);
    // The decomposition is asked for once, however many plane queries follow.
    EXPECT_EQ(host.countRequests('DCMP'), 1u);

    // The planes are not copied.
    const PolyRoof copy(*roof);
    EXPECT_EQ(copy.getRoofCount(), 2);
    EXPECT_EQ(host.countRequests('DCMP'), 2u);
}

TEST_F(RoofTest, DeletingAMultiPlaneRoofDeletesItsPlanes)
{
    API::HostElement& placed = placeRoof(Shelter::MultiPlaneClass);
    // Each plane reads the user data of the element its record names, which
    // it holds in a host block.
    project().findElement(addPlanes(placed, {0.1, 0.2, 0.3}))->userData = API::UserDataBlock{1, 0x5757, 0, "data"};
    // The userData is set on the element whose Guid the planes' records name.
    EXPECT_EQ(roofOf<PolyRoof>(placed)->getRoofCount(), 3) << "a first decomposition fills the host's caches";
    const std::int64_t handles = GS::MemoryManager::GetLiveHandleCount();
    {
        const auto roof = roofOf<PolyRoof>(placed);
        EXPECT_EQ(roof->getRoofCount(), 3);
        // Three planes hold three host blocks, one each, while the roof lives.
        EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), handles + 3);
    }
    // Destroying the roof destroys its planes and releases their blocks.
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), handles);
}

TEST_F(RoofTest, AMultiPlaneRoofWithoutPlanesHasNoSlopeAndAsksOnce)
{
    const auto roof = roofOf<PolyRoof>(placeRoof(Shelter::MultiPlaneClass));
    ASSERT_NE(roof, nullptr);
    // No parts: loadRoofs answers false, and there are no planes and no slope.
    EXPECT_FALSE(roof->loadRoofs());
    EXPECT_EQ(roof->getRoofCount(), 0);
    EXPECT_EQ(roof->getRoofAt(0), nullptr);
    // With no planes the slope is NaN, not 0.0.
    EXPECT_TRUE(std::isnan(roof->getSlopeAngle()));
    // loadRoofs, getRoofCount, getRoofAt and getSlopeAngle together make one decomposition
    // request.
    EXPECT_EQ(host.countRequests('DCMP'), 1u);

    // A failing decomposition leaves no planes either.
    const auto refused = roofOf<PolyRoof>(placeRoof(Shelter::MultiPlaneClass));
    // The failure is injected before the first query, so the first decomposition is the one
    // refused.
    host.injectFailure('DCMP', API::ErrGeneral, 1);
    EXPECT_EQ(refused->getRoofCount(), 0);
}

}  // namespace rooftest
}  // namespace
