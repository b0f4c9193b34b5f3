// Dimensions, circles and hotspots: the points of a linear dimension arranged
// along its line, the fixed points of angular and radial dimensions as
// references, the arc of a circle record, and the registry's factories.

#include "support/InProcessFixture.h"

#include "elements/AngularDimension.h"
#include "elements/Circle.h"
#include "elements/DimensionReference.h"
#include "elements/ElementCreators.h"
#include "elements/ElementMemoStore.h"
#include "elements/Hatch.h"
#include "project/ElementRegistry.h"
#include "elements/Hotspot.h"
#include "elements/LevelDimension.h"
#include "elements/LinearDimension.h"
#include "elements/RadialDimension.h"
#include "runtime/Host.h"
#include "attributes/ArrowStyle.h"
#include "foundation/Memory.h"
#include "geometry/CadPolygon.h"
#include "geometry/PolyPoint.h"
#include "project/Drawing.h"
#include "project/Project.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// Arc angles in the circle tests are given in radians, so pi / 2 is a quarter turn.
constexpr double pi = std::numbers::pi;

// Builds linear dimensions on the in-process host and reads back the order their points end up in,
// which is how the tests see what arranging did.
class DimensionTest : public envtest::InProcess {
protected:
    // A dimension of a horizontal line (unless a direction is given) with
    // points at the given x on y = 2, each marked with its place in the list.
    std::unique_ptr<LinearDimension> linearWith(const std::vector<double>& xs, API_Coord direction = {1.0, 0.0})
    {
        API::Element record;
        record.header.typeId = API::LinearDimensionType;
        record.linearDimension.direction = direction;
        // Only the type and direction are set on the record. The link carries the linear
        // dimension's host type, so the dimension starts with no points and whatever else the
        // default record holds.
        auto dimension = std::make_unique<LinearDimension>(record, ElementLink(element_id(LinearDimension::HostType)));
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // Each point is handed to the dimension as a raw pointer. The test never deletes it.
            auto* point = new DimensionPoint();
            point->setLocation(CadPoint(xs[i], 2.0, 0.0));
            // The point's value field records its place in xs. For example, xs {5, 1, 3} marks the
            // points 0, 1 and 2, so order() can later show where each one went.
            point->editRecord().value = static_cast<std::int32_t>(i);
            // appendPoint does not arrange. RemovingRearrangesAndAppendingDoesNot shows the
            // record's point count staying 0 after an append.
            dimension->appendPoint(point);
        }
        return dimension;
    }

    // Lists the marks in the current index order. After arranging xs {5, 1, 3}, the marks come
    // back as {1, 2, 0}.
    static std::vector<std::int32_t> order(LinearDimension& dimension)
    {
        std::vector<std::int32_t> marks;
        for (std::uint32_t i = 0; i < dimension.getPointCount(); ++i)
            marks.push_back(dimension.getPoint(i)->getRecord().value);
        return marks;
    }
};

TEST_F(DimensionTest, PointsArrangedAlongTheLine)
{
    // order is the expected list of marks after arranging, and firstX is the x of the location
    // arrangePoints returns.
    struct Case {
        const char* what;
        std::vector<double> xs;
        std::vector<std::int32_t> order;
        double firstX;
    };
    // Points sort by x along the direction (1, 0). {5, 1, 3} becomes 1, 3, 5, which gives marks
    // {1, 2, 0}. In {4, 2, 4, 2}, the two 2s keep marks 1 then 3 and the two 4s keep marks 0 then
    // 2, so the sort is stable.
    const Case cases[] = {
        {"sorted by position", {5.0, 1.0, 3.0}, {1, 2, 0}, 1.0},
        {"equal positions keep their order", {4.0, 2.0, 4.0, 2.0}, {1, 3, 0, 2}, 2.0},
        {"one point", {7.0}, {0}, 7.0},
    };
    for (const Case& c : cases) {
        auto dimension = linearWith(c.xs);
        // The reference is the origin, so the line runs along y = 0. The returned location is the
        // first point, (firstX, 2), projected onto that line.
        const CadPoint location = dimension->arrangePoints(CadPoint(0.0, 0.0, 0.0));
        EXPECT_EQ(order(*dimension), c.order) << c.what;
        // Arranging writes the number of held points into the host record's pointCount.
        EXPECT_EQ(dimension->getHostRecord().linearDimension.pointCount, static_cast<std::int32_t>(c.xs.size()))
            << c.what;
        // The points are projected onto the line through the reference (y = 0).
        EXPECT_DOUBLE_EQ(location.getX(), c.firstX) << c.what;
        EXPECT_DOUBLE_EQ(location.getY(), 0.0) << c.what;
        EXPECT_DOUBLE_EQ(dimension->getLocation().getX(), c.firstX) << c.what;
        // The point's own record also receives the projected plan position, with y 0 rather than
        // the 2 it was placed at.
        EXPECT_DOUBLE_EQ(dimension->getPoint(0)->getRecord().planCopy.y, 0.0) << c.what;
    }
}

// With no points there is nothing to arrange, so the host record must come through untouched.
TEST_F(DimensionTest, ArrangingWithoutPointsAnswersTheOriginAndChangesNothing)
{
    auto dimension = linearWith({});
    // Location and count are set to values no arrange would produce, so any write would show.
    dimension->editHostRecord().linearDimension.location = {3.0, 4.0};
    dimension->editHostRecord().linearDimension.pointCount = 9;
    // The answer is the origin even though the reference is (1, 1).
    const CadPoint answer = dimension->arrangePoints(CadPoint(1.0, 1.0, 0.0));
    EXPECT_EQ(answer.getX(), 0.0);
    EXPECT_EQ(dimension->getHostRecord().linearDimension.pointCount, 9);
    EXPECT_EQ(dimension->getHostRecord().linearDimension.location.x, 3.0);
}

// Appending leaves the host record's count stale. Removing and clearing both refresh it.
TEST_F(DimensionTest, RemovingRearrangesAndAppendingDoesNot)
{
    auto dimension = linearWith({5.0, 1.0, 3.0});
    // This is a fourth point at the default location. Its index is 3 because appending does not
    // sort it in.
    dimension->appendPoint(new DimensionPoint());
    EXPECT_EQ(dimension->getPointCount(), 4u);
    // Three points from linearWith plus the new one, yet pointCount is still 0, because nothing
    // has been arranged yet.
    EXPECT_EQ(dimension->getHostRecord().linearDimension.pointCount, 0);
    // Dropping index 3 removes the added point. The remaining three are then sorted, which gives
    // count 3 and marks {1, 2, 0}.
    dimension->removePoint(3);
    EXPECT_EQ(order(*dimension), (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(dimension->getHostRecord().linearDimension.pointCount, 3);
    // Clearing resets the record's count to 0.
    dimension->clearPoints(false);
    EXPECT_EQ(dimension->getHostRecord().linearDimension.pointCount, 0);
}

// With snapping on, a direction within the tolerance of an axis is replaced by the unit vector
// along that axis. Per the cases, the orientation becomes 2 for the y axis, 1 for the x axis and 0
// otherwise.
TEST_F(DimensionTest, SetDirectionSnapsToTheAxes)
{
    struct Case {
        const char* what;
        CadPoint direction;
        bool snap;
        std::int32_t orientation;
        API_Coord stored;
    };
    // (1e-7, 3) counts as the y axis because |x| = 1e-7 is below the 1e-5 tolerance, and it is
    // stored as (0, 1). The free case (1, 0.5) is stored as given, not normalised. With snapping
    // off, (0, -2) is stored unchanged with orientation 0.
    const Case cases[] = {
        {"down the y axis", CadPoint(0.0, -2.0, 0.0), true, 2, {0.0, -1.0}},
        {"up the y axis", CadPoint(1e-7, 3.0, 0.0), true, 2, {0.0, 1.0}},
        {"along the x axis", CadPoint(4.0, 0.0, 0.0), true, 1, {1.0, 0.0}},
        {"against the x axis", CadPoint(-4.0, 1e-7, 0.0), true, 1, {-1.0, 0.0}},
        {"free", CadPoint(1.0, 0.5, 0.0), true, 0, {1.0, 0.5}},
        {"no snapping", CadPoint(0.0, -2.0, 0.0), false, 0, {0.0, -2.0}},
    };
    for (const Case& c : cases) {
        // A dimension has at least two points; setDirection arranges them
        // even when there are none.
        auto dimension = linearWith({});
        // The preset 7 is never a value the cases expect, so each case proves setDirection wrote
        // the orientation.
        dimension->editHostRecord().linearDimension.orientation = 7;
        // The third argument is the tolerance that the components are compared against.
        dimension->setDirection(c.direction, c.snap, 1e-5);
        const API::LinearDimensionPart& part = dimension->getHostRecord().linearDimension;
        EXPECT_EQ(part.orientation, c.orientation) << c.what;
        EXPECT_DOUBLE_EQ(part.direction.x, c.stored.x) << c.what;
        EXPECT_DOUBLE_EQ(part.direction.y, c.stored.y) << c.what;
    }
}

// A direction whose components are both below the tolerance is ignored.
TEST_F(DimensionTest, ZeroDirectionChangesNothing)
{
    auto dimension = linearWith({});
    dimension->editHostRecord().linearDimension.orientation = 7;
    // Both |1e-7| and |-1e-7| are under 1e-5, so this direction has no usable length.
    dimension->setDirection(CadPoint(1e-7, -1e-7, 0.0), true, 1e-5);
    // The preset orientation 7 survives, and the direction keeps linearWith's default x of 1.
    EXPECT_EQ(dimension->getHostRecord().linearDimension.orientation, 7);
    EXPECT_EQ(dimension->getHostRecord().linearDimension.direction.x, 1.0);
}

// Once the direction snaps to the y axis, points order by y instead of x.
TEST_F(DimensionTest, VerticalLineOrdersAlongY)
{
    auto dimension = linearWith({});
    for (const double y : {3.0, -1.0}) {
        auto* point = new DimensionPoint();
        point->setLocation(CadPoint(5.0, y, 0.0));
        // Each mark equals the point's y, so the expected order {-1, 3} reads directly as
        // ascending y.
        point->editRecord().value = static_cast<std::int32_t>(y);
        dimension->appendPoint(point);
    }
    // (0, 2) snaps to (0, 1), and setDirection rearranges the points it already holds.
    dimension->setDirection(CadPoint(0.0, 2.0, 0.0), true, 1e-5);
    EXPECT_EQ(order(*dimension), (std::vector<std::int32_t>{-1, 3}));
    // The location is the first point, y = -1, projected onto a vertical line. Its x of 5 is
    // replaced by a value within 1e-12 of 0.
    EXPECT_DOUBLE_EQ(dimension->getLocation().getY(), -1.0);
    EXPECT_NEAR(dimension->getLocation().getX(), 0.0, 1e-12);
}

// addPoint with true stamps the dimension's int and double settings into the point's record.
TEST_F(DimensionTest, AddedPointTakesTheDimensionsValues)
{
    auto dimension = linearWith({2.0});
    dimension->setInt132(41);
    dimension->setDouble136(2.5);
    auto* point = new DimensionPoint();
    point->setLocation(CadPoint(1.0, 0.0, 0.0));
    dimension->addPoint(point, true);
    ASSERT_EQ(dimension->getPointCount(), 2u);
    // The values are read at raw byte offsets 384 and 376 of the point record via memcpy, since
    // the test reaches them by position rather than by field name.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&dimension->getPoint(0)->getRecord());
    std::int32_t value = 0;
    double size = 0.0;
    std::memcpy(&value, bytes + 384, sizeof value);
    std::memcpy(&size, bytes + 376, sizeof size);
    EXPECT_EQ(value, 41);
    EXPECT_EQ(size, 2.5);
    // A null point is ignored, and the count stays at 2.
    dimension->addPoint(nullptr, true);
    EXPECT_EQ(dimension->getPointCount(), 2u);
}

// The neighbour id and sub-index come from the point's position. Index 1 gives sub-index 2.
TEST_F(DimensionTest, PointLinksCarryNeighbourIdAndSubIndex)
{
    auto dimension = linearWith({1.0, 2.0});
    const ElementLink second = dimension->getPointLink(1);
    EXPECT_EQ(second.getNeigId(), 26);
    EXPECT_EQ(second.getSubIndex(), 2);
    // Index 2 is past the last of the two points, so the answer is a default-constructed link.
    EXPECT_EQ(dimension->getPointLink(2), ElementLink());
}

// All four bases of an angular dimension are references. Bases 0 and 1 share sub-index 1, and
// bases 2 and 3 share sub-index 2.
TEST_F(DimensionTest, AngularReferences)
{
    API::Element record;
    record.header.typeId = API::AngularDimensionType;
    // Base i sits at (1 + i, 1) with inIndex 10 + i, so each reference can be matched to its base.
    for (int i = 0; i < 4; ++i) {
        record.angularDimension.bases[i].x = 1.0 + i;
        record.angularDimension.bases[i].y = 1.0;
        record.angularDimension.bases[i].inIndex = 10 + i;
    }
    AngularDimension dimension(record, ElementLink(element_id(AngularDimension::HostType)));
    struct Case {
        std::int32_t index;
        std::int32_t subIndex;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        // getReference returns a new object that the caller owns. The test wraps it in unique_ptr
        // so it is freed.
        const std::unique_ptr<DimensionReference> reference(dimension.getReference(c.index));
        ASSERT_NE(reference, nullptr) << c.index;
        EXPECT_EQ(reference->getDimensionLink().getNeigId(), 30) << c.index;
        EXPECT_EQ(reference->getDimensionLink().getSubIndex(), c.subIndex) << c.index;
        EXPECT_EQ(reference->getPoint().inIndex, 10 + c.index) << c.index;
        EXPECT_EQ(reference->getPoint().x, 1.0 + c.index) << c.index;
    }
    EXPECT_EQ(dimension.getReferenceCount(), 4);
    // Indices outside 0 to 3 give null, at both ends.
    EXPECT_EQ(std::unique_ptr<DimensionReference>(dimension.getReference(4)), nullptr);
    EXPECT_EQ(std::unique_ptr<DimensionReference>(dimension.getReference(-1)), nullptr);

    // Moving it moves the four points together.
    dimension.setLocation(CadPoint(4.0, 5.0, 9.0));
    // The first base moves from (1, 1) to (4, 5). The others keep their spacing of 1 in x, so base
    // i lands at (4 + i, 5).
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dimension.getHostRecord().angularDimension.bases[i].x, 4.0 + i);
        EXPECT_EQ(dimension.getHostRecord().angularDimension.bases[i].y, 5.0);
    }
    // The requested z of 9 is not kept: the location's z is 0.
    EXPECT_EQ(dimension.getLocation().getZ(), 0.0);
    // An angular dimension gives no arrow style for role 2.
    EXPECT_EQ(std::unique_ptr<ArrowStyle>(dimension.getArrowStyle(2)), nullptr);
}

// A radial dimension has a single reference, index 0, built from its one point.
TEST_F(DimensionTest, RadialReferenceAndDimensionReferenceLink)
{
    API::Element record;
    record.header.typeId = API::RadialDimensionType;
    API::DimensionPoint& point = record.radialDimension.point;
    point.inIndex = 3;
    point.x = 2.0;
    point.y = -1.0;
    RadialDimension dimension(record, ElementLink(element_id(RadialDimension::HostType)));

    std::unique_ptr<DimensionReference> reference(dimension.getReference(0));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->getDimensionLink().getNeigId(), 28);
    EXPECT_EQ(reference->getDimensionLink().getSubIndex(), 1);
    // The reference's point must equal the record's point byte for byte, so every field is copied,
    // not only the ones set here.
    EXPECT_EQ(std::memcmp(&reference->getPoint(), &point, sizeof point), 0);
    // The point was given no guid, and the reference reports itself as free.
    EXPECT_TRUE(reference->isFree());
    EXPECT_EQ(std::unique_ptr<DimensionReference>(dimension.getReference(1)), nullptr);
    EXPECT_EQ(dimension.getLocation().getX(), 2.0);
    EXPECT_EQ(dimension.getLocation().getZ(), 0.0);

    // A point on an element names it and its sub-element.
    const Guid element(String("5A3C1E00-1234-4321-ABCD-0123456789AB"));
    // Host::toGuidRecord converts the parsed guid into the form stored in the point record.
    dimension.editHostRecord().radialDimension.point.guid = Host::toGuidRecord(element);
    // A fresh reference is needed because the earlier one holds a copy taken before the edit.
    reference.reset(dimension.getReference(0));
    EXPECT_FALSE(reference->isFree());
    EXPECT_EQ(reference->getLink().getGuid(), element);
    // The linked sub-index is the point's inIndex of 3.
    EXPECT_EQ(reference->getLink().getSubIndex(), 3);
    // reset makes the reference free again and clears its dimension link to the default.
    reference->reset();
    EXPECT_TRUE(reference->isFree());
    EXPECT_EQ(reference->getDimensionLink(), ElementLink());
}

// Sweep and fullness follow from the start angle, end angle and winding direction, while area and
// perimeter always describe the whole circle.
TEST_F(DimensionTest, CircleArcs)
{
    struct Case {
        const char* what;
        double start;
        double end;
        bool clockwise;
        double sweep;
        bool full;
    };
    // From 0 to pi/2, counter-clockwise sweeps +pi/2. Clockwise over the same angles goes the long
    // way, -3pi/2. Equal start and end, 1 and 1, is a full circle with a sweep of 0.
    const Case cases[] = {
        {"counter-clockwise quarter", 0.0, pi / 2.0, false, pi / 2.0, false},
        {"clockwise three quarters", 0.0, pi / 2.0, true, -3.0 * pi / 2.0, false},
        {"full circle", 1.0, 1.0, false, 0.0, true},
    };
    for (const Case& c : cases) {
        API::Element record;
        record.header.typeId = API::ArcType;
        record.circle.radius = 2.0;
        record.circle.startAngle = c.start;
        record.circle.endAngle = c.end;
        record.circle.clockwise = c.clockwise ? 1 : 0;
        // The link is made with the arc type, yet getType below still answers the circle host
        // type.
        Circle circle(record, ElementLink(element_id(Circle::ArcType)));
        EXPECT_NEAR(circle.getArc().getSweepAngle(), c.sweep, 1e-12) << c.what;
        EXPECT_EQ(circle.isFullCircle(), c.full) << c.what;
        EXPECT_EQ(circle.getOutline()->isClosed(), c.full) << c.what;
        // A full circle's end point falls on its start: the polygon keeps one.
        EXPECT_EQ(circle.getOutline()->getVertexCount(), c.full ? 1 : 2) << c.what;
        // The whole circle's measures, whatever the sweep.
        EXPECT_DOUBLE_EQ(circle.getOutlineArea(), 4.0 * pi) << c.what;
        // With radius 2, both pi r squared and 2 pi r equal 4 pi, so one expected value serves
        // area and perimeter.
        EXPECT_DOUBLE_EQ(circle.getOutlinePerimeter(), 4.0 * pi) << c.what;
        EXPECT_EQ(circle.getType(), element_id(Circle::HostType)) << c.what;
    }
}

TEST_F(DimensionTest, CircleFromArcIsCounterClockwiseWithRatioOne)
{
    // The arc is centred at (1, 2) with radius 3, starts at pi and takes pi/4 as its fourth
    // argument, with the normal along +z.
    const CadArc arc(CadPoint(1.0, 2.0, 0.0), 3.0, pi, pi / 4.0, Vector3(0.0, 0.0, 1.0));
    Circle circle(arc);
    EXPECT_EQ(circle.getRadius(), 3.0);
    // The end angle is the start plus pi/4, which shows the fourth argument acts as a sweep.
    EXPECT_DOUBLE_EQ(circle.getEndAngle(), pi / 4.0 + pi);
    EXPECT_EQ(circle.getRatio(), 1.0);
    // A +z normal gives a counter-clockwise circle with an axis ratio of 1.
    EXPECT_FALSE(circle.isClockwise());
    EXPECT_EQ(circle.getCentre().getY(), 2.0);
}

// Every factory is tried with type ids 1 to 79 and must return an element only for the types
// listed for it.
TEST_F(DimensionTest, FactoriesAnswerTheirTypesOnly)
{
    using Factory = Element* (*)(const API::Element&, const ElementLink&);
    struct Case {
        const char* what;
        Factory create;
        std::vector<std::int32_t> types;
    };
    const Case cases[] = {
        {"linear", &LinearDimension::create, {API::LinearDimensionType}},
        {"radial", &RadialDimension::create, {API::RadialDimensionType}},
        {"level", &LevelDimension::create, {API::LevelDimensionType}},
        {"angular", &AngularDimension::create, {API::AngularDimensionType}},
        {"circle", &Circle::create, {API::CircleType, API::ArcType}},
        {"hotspot", &Hotspot::create, {API::HotspotType}},
        {"hatch", &Hatch::create, {API::HatchType}},
    };
    for (const Case& c : cases)
        for (std::int32_t type = 1; type < 80; ++type) {
            API::Element record;
            record.header.typeId = type;
            // The link is built from the record's header, so it carries the same type id that is
            // being tried.
            const std::unique_ptr<Element> made(c.create(record, ElementLink(record.header)));
            const bool expected = std::find(c.types.begin(), c.types.end(), type) != c.types.end();
            EXPECT_EQ(made != nullptr, expected) << c.what << " " << type;
        }
}

// After registerElementCreators, the registry dispatches on the record's type id. Circle and arc
// both yield Circle.
TEST_F(DimensionTest, RegistryMakesTheClassOfEachType)
{
    registerElementCreators();
    const std::pair<std::int32_t, const std::type_info*> cases[] = {
        {API::LinearDimensionType, &typeid(LinearDimension)},
        {API::RadialDimensionType, &typeid(RadialDimension)},
        {API::LevelDimensionType, &typeid(LevelDimension)},
        {API::AngularDimensionType, &typeid(AngularDimension)},
        {API::CircleType, &typeid(Circle)},
        {API::ArcType, &typeid(Circle)},
        {API::HotspotType, &typeid(Hotspot)},
        {API::HatchType, &typeid(Hatch)},
    };
    for (const auto& [type, made] : cases) {
        API::Element record;
        record.header.typeId = type;
        ElementLink link;
        const std::unique_ptr<Element> element(ElementRegistry::makeElement(record, link));
        ASSERT_NE(element, nullptr) << type;
        // dynamicType gives the most-derived class, so a base-class match would fail here.
        EXPECT_EQ(testsupport::dynamicType(*element), *made) << type;
    }
}

TEST_F(DimensionTest, HatchOutlines)
{
    // The polygon is open and has three vertices, forming a 4 by 3 right triangle.
    CadPolygon open(0, 0, false);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}})
        open.addVertex(new PolyPoint(CadPoint(x, y, 0.0), 0.0, 0));
    Hatch hatch(&open);
    const std::unique_ptr<CadPolygon> outline = hatch.getOutline();
    ASSERT_NE(outline, nullptr);
    // The hatch closes the open polygon it was given, and the vertex count stays at 3.
    EXPECT_TRUE(outline->isClosed());
    EXPECT_EQ(outline->getVertexCount(), 3);
    EXPECT_EQ(hatch.getHoleCount(), 0);
    // The record written back counts the outline.
    EXPECT_GT(hatch.makeHostElement()->hatch.polygon.nCoords, 0);
    std::uint64_t mask = 0;
    HostMemoPointer memo(hatch.makeHostMemo(mask));
    // A hatch with an outline writes memo parts under mask 1.
    EXPECT_EQ(mask, 1u);

    // clone must copy the outline, since the copy reports the same three vertices.
    const std::unique_ptr<Hatch> copy(dynamic_cast<Hatch*>(hatch.clone()));
    EXPECT_EQ(copy->getOutline()->getVertexCount(), 3);

    // A default hatch has no outline and no holes, and it writes no memo parts (mask 0).
    Hatch bare;
    EXPECT_EQ(bare.getOutline(), nullptr);
    EXPECT_EQ(bare.getHoleCount(), 0);
    HostMemoPointer empty(bare.makeHostMemo(mask));
    EXPECT_EQ(mask, 0u);
}

// Area and perimeters are read from the project's quantity store for the hatch's guid, not
// computed from its polygon.
TEST_F(DimensionTest, HatchQuantitiesComeFromTheHatchSection)
{
    // The floor plan drawing is looked up by a link with an empty guid, and the element's link
    // points at that drawing.
    Drawing* plan = Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    API::HostElement& placed = host.getProject().addElement(API::HatchType);
    // The quantities are stored under the placed element's guid before the hatch is made, so the
    // hatch finds them when it asks.
    for (const auto& [name, value] :
         {std::pair<std::string, double>{"surfaceArea", 12.0}, {"holesPerimeter", 4.0}, {"perimeter", 14.0}})
        host.getProject().getQuantities().setValue(placed.record.header.guid, name, value);
    const std::unique_ptr<Element> element(
        Hatch::create(placed.record.full(), ElementLink(placed.record.header, plan)));
    auto& hatch = dynamic_cast<Hatch&>(*element);

    EXPECT_DOUBLE_EQ(hatch.getSurfaceArea(), 12.0);
    EXPECT_DOUBLE_EQ(hatch.getHolesPerimeter(), 4.0);
    EXPECT_DOUBLE_EQ(hatch.getPerimeter(), 14.0);
    // A hatch not in the project answers nothing.
    EXPECT_DOUBLE_EQ(Hatch().getPerimeter(), 0.0);
}

// Points stored in the host's dimElems memo are loaded into a placed linear dimension, and
// makeHostMemo writes them back.
TEST_F(DimensionTest, PointMemoRoundTrip)
{
    Drawing* plan = Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    API::HostElement& placed = host.getProject().addElement(API::LinearDimensionType);
    placed.record.linearDimension().direction = {1.0, 0.0};
    // Two DimensionElem records are packed end to end into a zero-filled byte string that serves
    // as the memo handle's contents.
    std::string bytes(2 * sizeof(API::DimensionElem), '\0');
    for (int i = 0; i < 2; ++i) {
        API::DimensionElem point{};
        point.inIndex = 5 + i;
        // The points are at x 4 and 3. The second record has inIndex 6 and pen 21.
        point.planCoord = {4.0 - i, 1.0};
        point.note.pen = static_cast<std::int16_t>(20 + i);
        std::memcpy(bytes.data() + i * sizeof point, &point, sizeof point);
    }
    placed.memo["dimElems"].set(bytes);
    LinearDimension dimension(placed.record.full(), ElementLink(placed.record.header, plan));

    ASSERT_EQ(dimension.getPointCount(), 2u);
    // Loading keeps the memo's order here, so index 1 is the second record.
    EXPECT_EQ(dimension.getPoint(1)->getRecord().inIndex, 6);
    std::uint64_t mask = 0;
    HostMemoPointer memo(dimension.makeHostMemo(mask));
    ASSERT_NE(memo, nullptr);
    // The mask names only the dimension's memo part.
    EXPECT_EQ(mask, DimensionMemo::PartMask);
    // The written handle is exactly as long as the bytes that were loaded, two records.
    ASSERT_EQ(getHandleSize(memo->dimElems), static_cast<std::int32_t>(bytes.size()));
    const auto* stored = reinterpret_cast<const API::DimensionElem*>(*memo->dimElems);
    EXPECT_EQ(stored[0].inIndex, 5);
    EXPECT_EQ(stored[1].note.pen, 21);
}

}  // namespace
