/*
 * Unit tests of CadPolygon, grouped by area. The model group covers index wrapping, construction
 * from a box, deep copies, hole ownership, vertex adding, tags, transforms and orientation. The
 * measures group covers area, validity, point position, vertex searches, lengths, bounds, nearest
 * points, equality and smoothness. Later groups cover crossings with lines, polygons and circles,
 * vertex insertion, simplification, arc faceting, and the neutral answers of an empty polygon. The
 * tables use the class's codes: 16 inside, 1 outside and 4 on the boundary for points, and 2
 * counter-clockwise, 1 clockwise and 0 without area for orientation. In these tests an edge
 * carries the index of the vertex it ends at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "foundation/TracedException.h"
#include "geometry/CadArc.h"
#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/LinearEquation.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Matrix4x4.h"
#include "geometry/Plane.h"
#include "geometry/PolyList.h"
#include "geometry/PolyVector.h"
#include "geometry/PolygonBuilders.h"
#include "support/DynamicType.h"

using namespace orvanta;
using polygontest::makePolygon;
using polygontest::makeRectangle;

namespace {

CadPolygon unitSquare()
{
    return makeRectangle(0.0, 0.0, 1.0, 1.0);
}

// The hole is centred at 0.5: size 0.5 gives [0.25, 0.75] on both axes, and size 1.0 a hole
// covering the whole square.
CadPolygon squareWithHole(double holeSize)
{
    CadPolygon square = makeRectangle(0.0, 0.0, 1.0, 1.0);
    const double low = 0.5 - holeSize / 2.0;
    const double high = 0.5 + holeSize / 2.0;
    square.addHole(makeRectangle(low, low, high, high).clone());
    return square;
}

void expectPoint(const CadPoint& point, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(point.getX(), x, 1e-9);
    EXPECT_NEAR(point.getY(), y, 1e-9);
    EXPECT_NEAR(point.getZ(), z, 1e-9);
}

// Passes only if the call throws a TracedException of type out_of_range whose message names the
// method. Returning normally is a failure, and other exception types are not caught here.
template <typename Call>
void expectOutOfRange(Call call, const char* message)
{
    try {
        call();
        ADD_FAILURE() << "no exception, expected " << message;
    } catch (const TracedException& exception) {
        EXPECT_STREQ(exception.getType().cStr(), "out_of_range");
        EXPECT_STREQ(exception.getMessage().cStr(), message);
    }
}

// Adds nothing to CadPolygon; it lets a test check that clone yields a plain CadPolygon rather
// than the derived type.
class DerivedPolygon : public CadPolygon {};

}  // namespace

// --- model ---

TEST(CadPolygonModel, WrapIndexTakesIndicesModuloTheCount)
{
    const CadPolygon square = unitSquare();
    const struct {
        int32_t index;
        int32_t wrapped;
    } cases[] = {{-1, 3}, {4, 0}, {-5, 3}, {2, 2}, {9, 1}};
    // With 4 vertices, −1 and −5 both map to 3 and 9 to 1; an empty polygon answers 0 for any
    // index.
    for (const auto& c : cases)
        EXPECT_EQ(square.wrapIndex(c.index), c.wrapped) << c.index;
    EXPECT_EQ(CadPolygon().wrapIndex(7), 0);
}

TEST(CadPolygonModel, RectangleFromBoxLiesAtTheLowerZ)
{
    const Cube box(CadPoint(0, 0, 2), CadPoint(4, 3, 5));
    // The box's footprint sits at its lower z of 2, starting at the min corner and running
    // counter-clockwise; 0.0 is the turn angle.
    const CadPolygon rectangle(box, 0.0);
    ASSERT_EQ(rectangle.getVertexCount(), 4);
    expectPoint(rectangle[0], 0, 0, 2);
    expectPoint(rectangle[1], 4, 0, 2);
    expectPoint(rectangle[2], 4, 3, 2);
    expectPoint(rectangle[3], 0, 3, 2);
    EXPECT_EQ(rectangle.getOrientation(), CadPolygon::counterClockwise);
    EXPECT_TRUE(rectangle.isClosed());
    EXPECT_FALSE(rectangle.isHole());

    // Turned by halfPi about the first corner, the side of length 4 now runs along +y to (0, 4).
    const CadPolygon turned(box, halfPi);
    expectPoint(turned[0], 0, 0, 2);
    expectPoint(turned[1], 0, 4, 2);
}

TEST(CadPolygonModel, CopiesAreDeepAndCloneIsPlain)
{
    CadPolygon square = squareWithHole(0.5);
    square.setTagCounter(12);
    // Changing the copy's vertices, outline and hole alike, must leave the original alone; the tag
    // counter is copied as well.
    CadPolygon copy(square);
    copy[0].x() = 7.0;
    copy.getHole(0)[0].x() = 7.0;
    EXPECT_EQ(square[0].getX(), 0.0);
    EXPECT_EQ(square.getHole(0)[0].getX(), 0.25);
    EXPECT_EQ(copy.getTagCounter(), 12u);

    CadPolygon assigned;
    assigned = square;
    assigned = *&assigned;  // a self-assignment the compiler lets through
    EXPECT_TRUE(assigned.isEqual(square));
    EXPECT_EQ(assigned.getHoleCount(), 1);

    DerivedPolygon derived;
    std::unique_ptr<CadPolygon> clone(derived.clone());
    EXPECT_EQ(testsupport::dynamicType(*clone), typeid(CadPolygon));
}

TEST(CadPolygonModel, ReverseKeepsEveryEdgeGeometry)
{
    // Vertex 2 carries a sweep of 0.5 for the edge that ends at it, coming from vertex 1.
    CadPolygon polygon = makePolygon({{0, 0}, {1, 0}, {1, 1, 0.5}, {0, 1}});
    polygon.reverse();
    // Old order 0 1 2 3 becomes 3 2 1 0: the arc now ends at the old vertex 1.
    expectPoint(polygon[2], 1, 0);
    // Walked the other way, the arc turns the other way, so its sign flips.
    EXPECT_DOUBLE_EQ(polygon[2].arcAngle, -0.5);
    EXPECT_DOUBLE_EQ(polygon[0].arcAngle, 0.0);
    EXPECT_DOUBLE_EQ(polygon[1].arcAngle, 0.0);
    EXPECT_DOUBLE_EQ(polygon[3].arcAngle, 0.0);
    polygon.reverse();
    EXPECT_DOUBLE_EQ(polygon[2].arcAngle, 0.5);
}

TEST(CadPolygonModel, HolesAreAddedRemovedAndReleased)
{
    CadPolygon square = unitSquare();
    // addHole without arguments creates and returns an empty closed polygon marked as a hole.
    CadPolygon* hole = square.addHole();
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->isHole());
    EXPECT_TRUE(hole->isClosed());
    EXPECT_EQ(hole->getVertexCount(), 0);
    EXPECT_EQ(square.getHoleCount(), 1);

    square.removeHole(0);
    // Removing the last hole drops the hole list entirely, so getHoles answers null rather than an
    // empty list.
    EXPECT_EQ(square.getHoles(), nullptr);
    expectOutOfRange([&] { square.removeHole(0); }, "CadPolygon::removeHole");
    expectOutOfRange([&] { square.getHole(0); }, "CadPolygon::getHole");
    expectOutOfRange([&] { square.releaseHole(-1); }, "CadPolygon::releaseHole");

    CadPolygon tagged = makeRectangle(0.2, 0.2, 0.4, 0.4);
    tagged[1].tag = 5;
    tagged.addHole(unitSquare().clone());
    // A hole that itself had a hole loses it, and its tags are reset, so tag 5 can no longer be
    // found.
    CadPolygon* added = square.addHole(tagged.clone());
    EXPECT_EQ(added->getHoleCount(), 0);
    EXPECT_EQ(added->findVertexByTag(5), CadPolygon::notFound);
    // releaseHole hands back the same object without deleting it, and the unique_ptr takes
    // ownership.
    std::unique_ptr<CadPolygon> released(square.releaseHole(0));
    EXPECT_EQ(released.get(), added);
    EXPECT_EQ(square.getHoles(), nullptr);
}

TEST(CadPolygonModel, AddVertexRefusesAnOutlineDuplicateOnly)
{
    CadPolygon square = squareWithHole(0.5);
    // (1.000005, 0) lies within tolerance of the outline vertex (1, 0) and is refused. (0.25,
    // 0.25) matches only a hole vertex and is accepted.
    EXPECT_FALSE(square.addVertex(new PolyPoint(CadPoint(1.000005, 0, 0), 0.0, 0)));
    EXPECT_EQ(square.getVertexCount(), 4);
    EXPECT_TRUE(square.addVertex(new PolyPoint(CadPoint(0.25, 0.25, 0), 0.0, 0)));
    EXPECT_EQ(square.getVertexCount(), 5);
    // The optional index inserts the vertex at position 1 instead of appending it.
    EXPECT_TRUE(square.addVertex(new PolyPoint(CadPoint(0.5, 0, 0), 0.0, 0), 1));
    expectPoint(square[1], 0.5, 0);
}

TEST(CadPolygonModel, RenumberTagsKeepsFirstUseOfATag)
{
    CadPolygon polygon = makePolygon({{0, 0}, {1, 0}, {1, 1}});
    polygon[0].tag = 7;
    polygon[1].tag = 7;
    polygon[2].tag = 0;
    // New tags start above the highest tag in use, 7. Vertex 1 keeps 7, vertex 2 gets 8, and the
    // second 7 on vertex 0 becomes 9, where the counter ends.
    polygon.renumberTags(false);
    EXPECT_EQ(polygon[2].tag, 8);
    EXPECT_EQ(polygon[1].tag, 7);
    EXPECT_EQ(polygon[0].tag, 9);
    EXPECT_EQ(polygon.getTagCounter(), 9u);

    CadPolygon withHole = squareWithHole(0.5);
    // Outline and hole share one numbering over all 8 vertices: the hole's first vertex gets 8,
    // its last gets 5, and both counters end at 8.
    withHole.renumberTags(true);
    EXPECT_EQ(withHole.getTagCounter(), 8u);
    EXPECT_EQ(withHole.getHole(0).getTagCounter(), 8u);
    EXPECT_EQ(withHole.getHole(0)[0].tag, 8);
    EXPECT_EQ(withHole.getHole(0)[3].tag, 5);
}

TEST(CadPolygonModel, MirroringTransformsTurnArcsTheOtherWay)
{
    const CadPolygon polygon = makePolygon({{0, 0}, {2, 0, 1.0}, {2, 2}, {0, 2}});
    // Negating x is a mirror, so the arc's sweep changes sign and (2, 0) goes to (−2, 0); a
    // quarter turn keeps the sweep.
    const CadPolygon mirrored = polygon * Matrix3x3(-1, 0, 0, 0, 1, 0, 0, 0, 1);
    EXPECT_DOUBLE_EQ(mirrored[1].arcAngle, -1.0);
    expectPoint(mirrored[1], -2, 0);
    const CadPolygon turned = polygon * Matrix3x3(0, -1, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_DOUBLE_EQ(turned[1].arcAngle, 1.0);
    // A translation alone is no mirror, wherever it moves the polygon.
    const CadPolygon moved = polygon * Matrix4x4(1, 0, 0, -5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_DOUBLE_EQ(moved[1].arcAngle, 1.0);
    // The last column of the 4 × 4 matrix shifts x by −5, so (2, 0) lands at (−3, 0).
    expectPoint(moved[1], -3, 0);
}

TEST(CadPolygonModel, ArithmeticReachesHoles)
{
    CadPolygon square = squareWithHole(0.5);
    // The net effect is (p + (1, 2, 3)) × 0.5. Vertex (0, 0, 0) goes to (0.5, 1, 1.5) and hole
    // vertex (0.25, 0.25, 0) to (0.625, 1.125, 1.5), so holes follow every operator.
    const CadPolygon moved = (square + CadPoint(1, 2, 3)) * 2.0 / 4.0;
    expectPoint(moved[0], 0.5, 1, 1.5);
    expectPoint(moved.getHole(0)[0], 0.625, 1.125, 1.5);
    square.setElevation(4.0);
    EXPECT_EQ(square.getHole(0)[2].getZ(), 4.0);
    // The plane through (0, 0, 1) with normal (1, 0, 1) is x + z = 1. Vertices keep x and y and
    // get z = 1 − x: 0 at x = 1 and 0.75 at x = 0.25.
    square.projectOntoPlane(Plane(CadPoint(0, 0, 1), Vector3(1, 0, 1)));
    EXPECT_NEAR(square[1].getZ(), 0.0, 1e-9);
    EXPECT_NEAR(square.getHole(0)[0].getZ(), 0.75, 1e-9);
}

TEST(CadPolygonModel, OrientationOfOutlineAndHoles)
{
    CadPolygon square = squareWithHole(0.5);
    // With the second flag set, the hole is wound opposite to the outline.
    square.setOrientation(CadPolygon::clockwise, true, true);
    EXPECT_EQ(square.getOrientation(), CadPolygon::clockwise);
    EXPECT_EQ(square.getHole(0).getOrientation(), CadPolygon::counterClockwise);
    square.setOrientation(CadPolygon::counterClockwise, true, false);
    EXPECT_EQ(square.getHole(0).getOrientation(), CadPolygon::counterClockwise);
    EXPECT_EQ(square.getOrientation(), CadPolygon::counterClockwise);
}

TEST(CadPolygonModel, CountsAndLargestPolygon)
{
    CadPolygon square = squareWithHole(0.5);
    square[1].arcAngle = 0.3;
    square.getHole(0)[2].arcAngle = -0.2;
    EXPECT_EQ(square.getTotalVertexCount(), 8);
    // Counts include holes by default; passing true restricts them to the outline.
    EXPECT_EQ(square.getTotalVertexCount(true), 4);
    EXPECT_EQ(square.countArcVertices(), 2);
    EXPECT_EQ(square.countArcVertices(true), 1);

    PolyList list;
    EXPECT_EQ(list.getLargest(), list.end());
    list.push_back(makeRectangle(0, 0, 2, 1).clone());
    list.push_back(makeRectangle(0, 0, 1, 3).clone());
    list.push_back(makeRectangle(5, 5, 8, 6).clone());
    // The areas are 2, 3 and 3. On a tie the earlier polygon wins, so the second one is returned;
    // an empty list answers end().
    EXPECT_EQ(list.getLargest(), std::next(list.begin()));
    std::unique_ptr<PolyList> copy(list.clone());
    EXPECT_EQ(copy->size(), 3u);
    // The clone's polygons are separate objects from the originals.
    EXPECT_NE(copy->front(), list.front());
}

// --- measures and tests ---

TEST(CadPolygonMeasures, AreaAndOrientationTable)
{
    // Vertex (2, 0) carries a sweep of π, so the edge from (0, 0) is a half circle of radius 1 and
    // the closing edge its diameter, giving area π / 2.
    const CadPolygon half = makePolygon({{0, 0}, {2, 0, pi}});
    const struct {
        const char* name;
        CadPolygon polygon;
        double area;
        double signedArea;
        int32_t orientation;
    } cases[] = {
        {"unit square", unitSquare(), 1.0, 1.0, 2},
        {"reversed square", makePolygon({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), 1.0, -1.0, 1},
        {"square with hole", squareWithHole(0.5), 0.75, 0.75, 2},
        {"hole as large as outline", squareWithHole(1.0), 0.0, 0.0, 2},
        {"half disc of two vertices", half, pi / 2.0, pi / 2.0, 2},
        {"two straight edges", makePolygon({{0, 0}, {2, 0}}), 0.0, 0.0, 0},
        {"empty", CadPolygon(), 0.0, 0.0, 0},
    };
    for (const auto& c : cases) {
        // getArea's first flag subtracts holes and the second keeps the sign of the winding, so
        // the reversed square gives −1.
        EXPECT_NEAR(c.polygon.getArea(true, false), c.area, 1e-9) << c.name;
        EXPECT_NEAR(c.polygon.getArea(true, true), c.signedArea, 1e-9) << c.name;
        EXPECT_EQ(c.polygon.getOrientation(), c.orientation) << c.name;
    }
    // Without holes subtracted, the holed square counts as 1.
    EXPECT_NEAR(squareWithHole(0.5).getArea(false, false), 1.0, 1e-9);
}

TEST(CadPolygonMeasures, ValidityTestsSelfIntersection)
{
    const CadPolygon bowTie = makePolygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    // The bow tie fails only when the self-intersection check is on. A single closed vertex fails
    // even without it, while an open two-point line passes.
    EXPECT_FALSE(bowTie.isValid(true, 1e-5));
    EXPECT_TRUE(bowTie.isValid(false, 1e-5));
    EXPECT_TRUE(unitSquare().isValid(true, 1e-5));
    // Both arcs bulge downward, the bottom one out of the square to y = −1 and the top one into it
    // to y = 1, so they never meet.
    EXPECT_TRUE(makePolygon({{0, 0}, {2, 0, pi}, {2, 2}, {0, 2, -pi}}).isValid(true, 1e-5));
    EXPECT_TRUE(makePolygon({{0, 0}, {1, 0}}, false).isValid(true, 1e-5));
    EXPECT_FALSE(makePolygon({{0, 0}}).isValid(false, 1e-5));
}

TEST(CadPolygonMeasures, PointPositionTable)
{
    const CadPolygon holed = squareWithHole(0.5);
    const struct {
        CadPoint point;
        int32_t position;
    } cases[] = {
        {CadPoint(0.5, 0, 0), 4},     // on an edge
        {CadPoint(0.1, 0.5, 0), 16},  // inside
        {CadPoint(2, 2, 0), 1},       // outside the box
        {CadPoint(0.5, 0.5, 0), 1},   // in the hole
        {CadPoint(0.25, 0.5, 0), 4},  // on the hole's edge
        {CadPoint(1, 1, 0), 4},       // at a vertex
        {CadPoint(0.9, 0.9, 0), 16},  // on the ray's diagonal through the hole corners
        {CadPoint(1.5, 0.5, 0), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holed.getPointPosition(c.point), c.position) << c.point.getX() << ", " << c.point.getY();
    // An empty polygon reports every point as outside.
    EXPECT_EQ(CadPolygon().getPointPosition(CadPoint()), CadPolygon::outside);
    // A vertex of the outline counts as contained; the hole's centre does not.
    EXPECT_TRUE(holed.containsPoint(CadPoint(0, 0, 0)));
    EXPECT_FALSE(holed.containsPoint(CadPoint(0.5, 0.5, 0)));
}

TEST(CadPolygonMeasures, PointPositionWithArcsAndRaysThroughVertices)
{
    // A diamond: the ray runs straight up, through the top vertex for points below it.
    const CadPolygon diamond = makePolygon({{1, 0}, {2, 1}, {1, 2}, {0, 1}});
    // From (1, 1) the upward ray leaves through the top vertex (1, 2), where two edges meet; it
    // must count once to give inside.
    EXPECT_EQ(diamond.getPointPosition(CadPoint(1, 1, 0)), 16);
    EXPECT_EQ(diamond.getPointPosition(CadPoint(0.2, 1, 0)), 16);
    // (1.9, 0.2) lies 0.9 + 0.8 = 1.7 from the centre in taxicab distance, beyond the diamond's 1,
    // so it is outside.
    EXPECT_EQ(diamond.getPointPosition(CadPoint(1.9, 0.2, 0)), 1);
    // A half disc above the x axis.
    const CadPolygon half = makePolygon({{-1, 0, pi}, {1, 0}});
    const CadPolygon disc = makePolygon({{1, 0, pi}, {-1, 0, pi}});
    // The sweep on vertex 0 belongs to the closing edge from (1, 0) to (−1, 0), which runs
    // counter-clockwise over (0, 1); so (0, 1) lies on the boundary.
    EXPECT_EQ(half.getPointPosition(CadPoint(0, 0.9, 0)), 16);
    EXPECT_EQ(half.getPointPosition(CadPoint(0, -0.1, 0)), 1);
    EXPECT_EQ(half.getPointPosition(CadPoint(0, 1, 0)), 4);
    // The disc has radius 1: (0.5, −0.5) is about 0.71 from the centre and (0.8, −0.8) about 1.13.
    EXPECT_EQ(disc.getPointPosition(CadPoint(0.5, -0.5, 0)), 16);
    EXPECT_EQ(disc.getPointPosition(CadPoint(0.8, -0.8, 0)), 1);
}

TEST(CadPolygonMeasures, TouchingAtAVertex)
{
    const CadPolygon triangle = makePolygon({{0, 0}, {2, 0}, {1, 1}});
    const LinearEquation level(CadPoint(0, 1, 0), 1.0, 0.0);
    const LinearEquation upright(CadPoint(1, 0, 0), 0.0, 1.0);
    // The level line y = 1 meets the triangle only at its apex, whereas the upright line x = 1
    // enters the interior there. Vertex 0 is not on the level line at all.
    EXPECT_TRUE(triangle.isTouchingAt(2, level));
    EXPECT_FALSE(triangle.isTouchingAt(2, upright));
    EXPECT_FALSE(triangle.isTouchingAt(0, level));
    // The whole bottom edge lies on the line: the contour stays on one side of it.
    const LinearEquation base(CadPoint(0, 0, 0), 1.0, 0.0);
    EXPECT_TRUE(triangle.isTouchingAt(0, base));
}

TEST(CadPolygonMeasures, VertexSearches)
{
    CadPolygon square = squareWithHole(0.5);
    square[1].tag = 5;
    square[3].tag = 5;
    square.getHole(0)[2].tag = 9;
    int32_t contour = -1;
    // Tag 5 sits on vertices 1 and 3, and index 3 is returned. Found on the outline, the contour
    // is left at −1.
    EXPECT_EQ(square.findVertexByTag(5, &contour), 3);
    EXPECT_EQ(contour, -1);
    // Without a contour pointer only the outline is searched, so the hole's tag 9 is not found.
    // With one, holes are searched too and contour 1 is reported.
    EXPECT_EQ(square.findVertexByTag(9), CadPolygon::notFound);
    EXPECT_EQ(square.findVertexByTag(9, &contour), 2);
    EXPECT_EQ(contour, 1);
    EXPECT_EQ(square.findVertexByTag(11, &contour), CadPolygon::notFound);
    // A miss also writes notFound into the contour.
    EXPECT_EQ(contour, CadPolygon::notFound);

    contour = -1;
    // findVertex writes the contour even for the outline, 0 here.
    EXPECT_EQ(square.findVertex(CadPoint(1, 1, 0), &contour), 2);
    EXPECT_EQ(contour, 0);
    EXPECT_EQ(square.findVertex(CadPoint(0.25, 0.75, 0), &contour), 3);
    EXPECT_EQ(contour, 1);

    // Vertex 3 now duplicates vertex 1 at (1, 0); the tolerant search returns the earlier one, 1,
    // for a point 0.000005 away.
    square[3] = CadPoint(1, 0, 0);
    EXPECT_EQ(square.findVertexAt(CadPoint(1, 0.000005, 0)), 1);
    EXPECT_EQ(square.findVertexAt(CadPoint(0.75, 0.75, 0), &contour), 2);
    EXPECT_EQ(contour, 1);
}

TEST(CadPolygonMeasures, PointAtLengthAlongTheOutline)
{
    CadPolygon square = unitSquare();
    square.renumberTags(true);
    PolyPoint vertex;
    // The perimeter is 4. Length 2.5 lands halfway along the edge from vertex 2 (1, 1) to vertex 3
    // (0, 1), giving (0.5, 1), start index 2 and the tag of vertex 3.
    EXPECT_EQ(square.getPointAtLength(2.5, vertex), 2);
    expectPoint(vertex, 0.5, 1);
    EXPECT_EQ(vertex.tag, square[3].tag);
    // Length 4.0 gives vertex 3 at (0, 1), and a negative length clamps to vertex 0.
    EXPECT_EQ(square.getPointAtLength(4.0, vertex), 3);
    expectPoint(vertex, 0, 1);
    EXPECT_EQ(square.getPointAtLength(-2.0, vertex), 0);
    expectPoint(vertex, 0, 0);
    vertex = PolyPoint(CadPoint(5, 5, 5), 0.1, 3);
    // On an empty polygon the vertex moves to the origin and 0 is returned, but its tag stays 3.
    EXPECT_EQ(CadPolygon().getPointAtLength(1.0, vertex), 0);
    expectPoint(vertex, 0, 0, 0);
    EXPECT_EQ(vertex.tag, 3);
}

TEST(CadPolygonMeasures, PerimeterBoundsAndNearestPoints)
{
    const CadPolygon half = makePolygon({{-1, 0, pi}, {1, 0}});
    // The perimeter is chord 2 plus half circle π. The open two-point polygon has no closing edge,
    // so its perimeter is the 3-4-5 segment alone.
    EXPECT_NEAR(half.getPlanPerimeter(), 2.0 + pi, 1e-9);
    EXPECT_NEAR(makePolygon({{0, 0}, {3, 4}}, false).getPerimeter(), 5.0, 1e-9);
    const auto box = half.getBounds();
    ASSERT_TRUE(box);
    // The box reaches the arc's top at y = 1, not only the vertices at y = 0.
    EXPECT_NEAR(box->getMax().getY(), 1.0, 1e-9);
    EXPECT_NEAR(box->getMin().getX(), -1.0, 1e-9);
    EXPECT_FALSE(CadPolygon().getBounds());

    const InterPoint nearest = unitSquare().getClosestPoint2D(CadPoint(0.5, -1, 0));
    expectPoint(nearest, 0.5, 0);
    // (0.5, 0) lies on the bottom edge, numbered 1 by its end vertex, on contour 0, with position
    // 4 for on the boundary.
    EXPECT_EQ(nearest.refs[0].position, 4);
    EXPECT_EQ(nearest.refs[0].index, 1);
    EXPECT_EQ(nearest.refs[0].contour, 0);
    // (0.5, 0.45) is 0.2 from the hole's bottom edge at y = 0.25 and 0.45 from the outline, so the
    // hole, contour 1, wins.
    const InterPoint inHole = squareWithHole(0.5).getClosestPoint2D(CadPoint(0.5, 0.45, 0));
    EXPECT_EQ(inHole.refs[0].contour, 1);
    EXPECT_NEAR(inHole.getY(), 0.25, 1e-9);

    // The 3D nearest point of an arc edge is a real point of the arc.
    const InterPoint onArc = half.getClosestPoint(CadPoint(0, 3, 0), false);
    // The nearest point to (0, 3) is the arc's top (0, 1), not (0, 0) on its chord.
    expectPoint(onArc, 0, 1);
}

TEST(CadPolygonMeasures, EqualityDuplicatesAndSmoothness)
{
    // isEqual2D tolerates the 1e-6 difference. isEqual also compares holes and the starting
    // vertex, so the same square begun at (1, 0) is not equal.
    EXPECT_TRUE(unitSquare().isEqual2D(makeRectangle(0, 0, 1.000001, 1)));
    EXPECT_FALSE(unitSquare().isEqual(squareWithHole(0.5)));
    EXPECT_FALSE(unitSquare().isEqual(makePolygon({{1, 0}, {1, 1}, {0, 1}, {0, 0}})));

    CadPolygon repeated = makePolygon({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    // The repeated (1, 0) and the closing repeat of (0, 0) go, taking 6 vertices to 4; a second
    // pass finds nothing and answers false.
    EXPECT_TRUE(repeated.removeDuplicateVertices2D());
    EXPECT_EQ(repeated.getVertexCount(), 4);
    EXPECT_FALSE(repeated.removeDuplicateVertices());

    // The half circle on the right side runs on from the bottom and into the top edge.
    const CadPolygon rounded = makePolygon({{0, 0}, {2, 0}, {2, 2, pi}, {0, 2}});
    // The half circle on vertex 2 has centre (2, 1). Its tangent at (2, 0) points along +x like
    // the bottom edge, and at (2, 2) along −x like the top edge. Vertices 0 and 3 are right-angled
    // corners.
    EXPECT_TRUE(rounded.isSmoothAt(1));
    EXPECT_TRUE(rounded.isSmoothAt(2));
    EXPECT_FALSE(rounded.isSmoothAt(0));
    EXPECT_FALSE(rounded.isSmoothAt(3));
    EXPECT_FALSE(CadPolygon().isSmoothAt(0));
    EXPECT_NEAR(unitSquare().getInteriorAngle(0), halfPi, 1e-9);
    // The interior angle is halfPi for either winding.
    EXPECT_NEAR(makePolygon({{0, 1}, {1, 1}, {1, 0}, {0, 0}}).getInteriorAngle(1), halfPi, 1e-9);
}

TEST(CadPolygonMeasures, CrossesInterior)
{
    // A segment along an edge, inside the hole or outside the square does not cross the interior.
    EXPECT_FALSE(unitSquare().crossesInterior(Line(CadPoint(0, 0, 0), CadPoint(1, 0, 0))));
    EXPECT_TRUE(unitSquare().crossesInterior(Line(CadPoint(0.5, -1, 0), CadPoint(0.5, 2, 0))));
    EXPECT_FALSE(squareWithHole(0.5).crossesInterior(Line(CadPoint(0.4, 0.4, 0), CadPoint(0.6, 0.6, 0))));
    EXPECT_FALSE(unitSquare().crossesInterior(Line(CadPoint(2, 0, 0), CadPoint(3, 1, 0))));
}

TEST(CadPolygonMeasures, TolerantFmod)
{
    // A remainder within 1e-5 of 0 or of the divisor snaps to 0: 3.999999 leaves 1.999999, which
    // is taken as 2 and so gives 0.
    EXPECT_DOUBLE_EQ(CadPolygon::tolerantFmod(5.0, 2.0, 1e-5), 1.0);
    EXPECT_DOUBLE_EQ(CadPolygon::tolerantFmod(3.999999, 2.0, 1e-5), 0.0);
    EXPECT_DOUBLE_EQ(CadPolygon::tolerantFmod(4.000001, 2.0, 1e-5), 0.0);
}

// --- crossings, insertion and clean-up ---

TEST(CadPolygonCrossings, LineCrossingsAreLabelledWithEdgeAndContour)
{
    const Line line(CadPoint(-1, 0.5, 0), CadPoint(2, 0.5, 0));
    List<InterPoint> found(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    // The line y = 0.5 crosses the left edge, numbered 0 because it ends at vertex 0, and the
    // right edge, numbered 2.
    EXPECT_EQ(unitSquare().intersect(line, found), 2);
    ASSERT_EQ(found.size(), 2u);
    expectPoint(*found.front(), 0, 0.5);
    EXPECT_EQ(found.front()->refs[0].index, 0);
    expectPoint(*found.back(), 1, 0.5);
    EXPECT_EQ(found.back()->refs[0].index, 2);
    EXPECT_EQ(found.back()->refs[0].contour, 0);

    List<InterPoint> withHole(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    // With the hole, two more crossings lie on contour 1.
    EXPECT_EQ(squareWithHole(0.5).intersect(line, withHole), 4);
    int holePoints = 0;
    for (const InterPoint* point : withHole)
        holePoints += point->refs[0].contour == 1 ? 1 : 0;
    EXPECT_EQ(holePoints, 2);
    EXPECT_EQ(withHole.getFilter(0).contour, 0);

    List<InterPoint> none(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    // A single vertex has no edge to cross.
    EXPECT_EQ(makePolygon({{0, 0}}).intersect(line, none), 0);
}

TEST(CadPolygonCrossings, PolygonCrossingsKeepTheirSides)
{
    const CadPolygon moved = makeRectangle(0.5, 0.25, 1.5, 0.75);
    List<InterPoint> found(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    // The moved rectangle overlaps the right half, so both crossings lie on this square's right
    // edge at x = 1.
    EXPECT_EQ(unitSquare().intersect(moved, found), 2);
    for (const InterPoint* point : found) {
        EXPECT_NEAR(point->getX(), 1.0, 1e-9);
        EXPECT_EQ(point->refs[0].index, 2);  // this square's right edge
        EXPECT_EQ(point->refs[0].position, 4);
    }
    EXPECT_FALSE(found.isSwapped());

    // A circle of radius 0.5 about the square's centre touches each side once at its midpoint,
    // giving 4 points.
    const CadArc circle(CadPoint(0.5, 0.5, 0), 0.5, twoPi, 0.0, Vector3(0, 0, 1));
    List<InterPoint> touching(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{0, 0, 0});
    EXPECT_EQ(unitSquare().intersect(circle, touching), 4);
}

TEST(CadPolygonCrossings, InsertVertexSplitsTheEdgeCarryingThePoint)
{
    CadPolygon square = unitSquare();
    // The point lies on the edge from (0, 0) to (1, 0), so it is inserted at index 1 and takes the
    // next tag, 5.
    square.renumberTags(true);
    const int32_t tag = square.insertVertex(0, CadPoint(0.5, 0, 0));
    EXPECT_EQ(tag, 5);
    ASSERT_EQ(square.getVertexCount(), 5);
    expectPoint(square[1], 0.5, 0);
    EXPECT_EQ(square[1].tag, 5);
    // A point on an existing vertex adds nothing and returns that vertex's tag; a point on no edge
    // returns 0 and leaves the count at 5.
    EXPECT_EQ(square.insertVertex(0, CadPoint(1, 0, 0)), square[2].tag);
    EXPECT_EQ(square.insertVertex(0, CadPoint(0.5, 0.5, 0)), 0);
    EXPECT_EQ(square.getVertexCount(), 5);
    EXPECT_EQ(CadPolygon().insertVertex(0, CadPoint()), 0);

    // The closing edge takes the new vertex at the front.
    CadPolygon closing = unitSquare();
    closing.insertVertex(0, CadPoint(0, 0.5, 0));
    expectPoint(closing[0], 0, 0.5);
    // An open polygon has no closing edge.
    CadPolygon open = makePolygon({{0, 0}, {1, 0}, {1, 1}}, false);
    // (0.5, 0.5) lies on the diagonal from (1, 1) back to (0, 0), an edge only a closed polygon
    // has.
    EXPECT_EQ(open.insertVertex(0, CadPoint(0.5, 0.5, 0)), 0);
}

TEST(CadPolygonCrossings, InsertVertexOnAnArcSplitsTheSweep)
{
    // A quarter circle sweeping halfPi from (1, 0) to (0, 1); inserting at 45 degrees leaves two
    // arcs of π/4 each.
    CadPolygon polygon = makePolygon({{1, 0}, {0, 1, halfPi}, {0, 0}});
    const double diagonal = std::sqrt(0.5);
    EXPECT_NE(polygon.insertVertex(0, CadPoint(diagonal, diagonal, 0)), 0);
    ASSERT_EQ(polygon.getVertexCount(), 4);
    EXPECT_NEAR(polygon[1].arcAngle, pi / 4.0, 1e-9);
    EXPECT_NEAR(polygon[2].arcAngle, pi / 4.0, 1e-9);
}

TEST(CadPolygonCrossings, SimplifyTable)
{
    // simplify returns the number of vertices left, 0 for empty and single-point input.
    const struct {
        const char* name;
        CadPolygon polygon;
        bool merge;
        int32_t count;
    } cases[] = {
        {"collinear merged", makePolygon({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}), true, 4},
        {"collinear kept", makePolygon({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}), false, 5},
        {"near repeat merged", makePolygon({{0, 0}, {1, 0}, {1, 0.000001}, {1, 1}, {0, 1}}), true, 4},
        {"near repeat kept", makePolygon({{0, 0}, {1, 0}, {1, 0.000001}, {1, 1}, {0, 1}}), false, 4},
        {"closing repeat", makePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}), false, 4},
        {"arcs on one circle", makePolygon({{1, 0}, {0, 1, halfPi}, {-1, 0, halfPi}, {1, 0}}), true, 2},
        {"empty", CadPolygon(), true, 0},
        {"single point", makePolygon({{1, 1}}), true, 0},
    };
    // A point 1e-6 from its neighbour is merged even with merging off, while collinear vertices go
    // only with it on.
    for (const auto& c : cases) {
        CadPolygon polygon = c.polygon;
        EXPECT_EQ(polygon.simplify(c.merge), c.count) << c.name;
    }
    // Two quarter arcs of the unit circle merge into one sweep of π, leaving 3 vertices with the
    // straight edge to (−1, −5).
    CadPolygon arcs = makePolygon({{1, 0}, {0, 1, halfPi}, {-1, 0, halfPi}, {-1, -5}});
    arcs.simplify(true);
    ASSERT_EQ(arcs.getVertexCount(), 3);
    EXPECT_NEAR(arcs[1].arcAngle, pi, 1e-9);
}

TEST(CadPolygonCrossings, FacetArcsReplacesArcsByChords)
{
    CadPolygon half = makePolygon({{1, 0}, {-1, 0, pi}});
    half.facetArcs();
    // The π arc becomes 25 chords of 2π/50 each, so there are 26 vertices counting the start, all
    // with straight edges.
    ASSERT_EQ(half.getVertexCount(), 26);
    for (int32_t k = 0; k < half.getVertexCount(); ++k)
        EXPECT_EQ(half[k].arcAngle, 0.0);
    expectPoint(half[1], std::cos(twoPi / 50), std::sin(twoPi / 50));
    expectPoint(half[25], -1, 0);
    EXPECT_NEAR(half[24].distance2D(CadPoint(0, 0, 0)), 1.0, 1e-9);

    // A half circle on a chord of 0.006 is replaced by the chord alone, with no extra vertices.
    CadPolygon tiny = makePolygon({{0, 0}, {0.006, 0, pi}, {0.006, 1}});
    tiny.facetArcs();
    EXPECT_EQ(tiny.getVertexCount(), 3);
    EXPECT_EQ(tiny[1].arcAngle, 0.0);
}

TEST(CadPolygonEmpty, EveryOperationAnswersNeutralValues)
{
    // Each call must return a neutral value without failing: zero areas and angles, end()
    // iterators, false tests and empty output lists.
    CadPolygon empty;
    PolyList right;
    PolyList left;
    EXPECT_EQ(empty.getArea(), 0.0);
    EXPECT_EQ(empty.getPerimeter(), 0.0);
    EXPECT_EQ(empty.getOrientation(), 0);
    EXPECT_EQ(empty.getInteriorAngle(3), 0.0);
    EXPECT_EQ(empty.vertexIterator(2), empty.end());
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.decompose(right), 0);
    empty.reverse();
    empty.facetArcs();
    empty.renumberTags(true);
    empty.setOrientation(CadPolygon::clockwise);
    EXPECT_FALSE(empty.containsPolygon(unitSquare()));
    EXPECT_FALSE(unitSquare().overlaps(empty));
    empty.split(LinearEquation(CadPoint(0, 0, 0), 1, 0), &right, &left);
    // left is cleared between the calls, and intersectAndSubtract must add no pieces to it.
    left.clear();
    empty.intersectAndSubtract(unitSquare(), &right, &left);
    EXPECT_TRUE(left.empty());
    InterPoint nearest = empty.getClosestPoint2D(CadPoint(1, 1, 0));
    // The nearest point is the origin with position 0, not on any edge.
    expectPoint(nearest, 0, 0);
    EXPECT_EQ(nearest.refs[0].position, 0);
}
