/*
 * Checks Line, a segment between two CadPoints, in both plan (2D) and spatial forms. Point
 * classification is returned as a code, and the case tables pin the codes down: 16 before the
 * start, 2 at the start, 4 inside, 8 at the end, 1 past the end, 0 off the line. The tests also
 * cover nearest points and projections, heights, lengths, parallel and collinear tests, segment
 * intersections that append InterPoints with per-line position codes, and conversions to the
 * host's API_Sector. Throughout, 1e-5 is the tolerance passed in, and the cases sit just inside or
 * outside it.
 */
#include "geometry/Line.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Matrix3x3.h"

#include <gtest/gtest.h>

using namespace orvanta;
using geometrytest::isAt;

namespace {

// A shared segment from (0, 0, 0) to (10, 0, 0), so x alone gives the position along it.
const Line xAxis(CadPoint(0, 0, 0), CadPoint(10, 0, 0));

// Builds an empty result list with two reference templates, one per line. They differ only in
// their second field, and the tests later find that field as refs[1].index == 1. Each intersection
// found is appended with both references filled in.
List<InterPoint> onBothEdges()
{
    return List<InterPoint>(InterPoint::Reference{63, 0, 0}, InterPoint::Reference{63, 1, 0});
}

}  // namespace

TEST(LineTest, PlanPositionCodes)
{
    struct Case {
        double x, y;
        std::int32_t code;
    };
    // Offsets of 0.000009 stay within the 1e-5 tolerance, so (5, 0.000009) still counts as inside
    // and (10.000009, 0) as the end. All points are given z 3, which the plan test ignores.
    const Case cases[] = {{-1, 0, 16}, {0, 0, 2},        {5, 0, 4},         {10, 0, 8}, {11, 0, 1},
                          {5, 1, 0},   {5, 0.000009, 4}, {10.000009, 0, 8}, {0, 7, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(xAxis.getPosition2D(CadPoint(c.x, c.y, 3), 1e-5), c.code) << c.x << "," << c.y;
        EXPECT_EQ(xAxis.contains2D(CadPoint(c.x, c.y, 3), 1e-5), c.code == 2 || c.code == 4 || c.code == 8);
    }
    // A zero-length line reports 2 for its own point and 0 for any other point.
    const Line point(CadPoint(1, 1, 0), CadPoint(1, 1, 0));
    EXPECT_EQ(point.getPosition2D(CadPoint(2, 2, 0), 1e-5), 0);
    EXPECT_EQ(point.getPosition2D(CadPoint(1, 1, 0), 1e-5), 2);
}

TEST(LineTest, SpatialPositionCodes)
{
    const Line slanted(CadPoint(0, 0, 0), CadPoint(10, 10, 10));
    struct Case {
        CadPoint point;
        std::int32_t code;
    };
    const Case cases[] = {
        {CadPoint(-1, -1, -1), 16}, {CadPoint(0, 0, 0), 2}, {CadPoint(5, 5, 5), 4},        {CadPoint(10, 10, 10), 8},
        {CadPoint(11, 11, 11), 1},  {CadPoint(5, 5, 6), 0}, {CadPoint(5, 5, 5.000001), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slanted.getPosition(c.point, 1e-5), c.code) << c.point.getX() << " " << c.point.getZ();
    EXPECT_TRUE(slanted.contains(CadPoint(1, 1, 1), 1e-5));
    // In space a zero-length line reports 0 even for its own point, unlike getPosition2D above. A
    // vertical line, which is degenerate in plan, still classifies its midpoint as 4.
    EXPECT_EQ(Line(CadPoint(1, 1, 1), CadPoint(1, 1, 1)).getPosition(CadPoint(1, 1, 1), 1e-5), 0);
    EXPECT_EQ(Line(CadPoint(0, 0, 0), CadPoint(0, 0, 4)).getPosition(CadPoint(0, 0, 2), 1e-5), 4);
}

TEST(LineTest, NearestPointsAndProjections)
{
    // getNearestPoint2D clamps to the segment, so a point before the start maps to (0, 0, 0).
    // project2D does not clamp and drops (15, -3) to (15, 0) on the extended line.
    EXPECT_TRUE(isAt(xAxis.getNearestPoint2D(CadPoint(-5, 3, 0), 1e-5), 0, 0, 0));
    EXPECT_TRUE(isAt(xAxis.getNearestPoint2D(CadPoint(15, -3, 0), 1e-5), 10, 0, 0));
    EXPECT_TRUE(isAt(xAxis.getNearestPoint2D(CadPoint(4, 7, 0), 1e-5), 4, 0, 0));
    EXPECT_TRUE(isAt(xAxis.project2D(CadPoint(15, -3, 0), 1e-5), 15, 0, 0));
    const Line high(CadPoint(0, 0, 2), CadPoint(0, 0, 2));
    // A zero-length line projects every point onto itself, keeping its own z of 2.
    EXPECT_TRUE(isAt(high.project2D(CadPoint(5, 5, 0), 1e-5), 0, 0, 2));

    const Line slanted(CadPoint(0, 0, 0), CadPoint(10, 0, 10));
    // The foot of (0, 0, 10) on the diagonal from (0, 0, 0) to (10, 0, 10) is halfway along it:
    // (10 + 0) / 2 gives (5, 0, 5).
    EXPECT_TRUE(isAt(slanted.project(CadPoint(0, 0, 10), 1e-5), 5, 0, 5, 1e-12));
    EXPECT_TRUE(isAt(slanted.getNearestPoint(CadPoint(-5, 0, -5), 1e-5), 0, 0, 0));
    EXPECT_TRUE(isAt(slanted.getNearestPoint(CadPoint(20, 3, 20), 1e-5), 10, 0, 10));
    EXPECT_TRUE(isAt(slanted.getNearestPoint(CadPoint(0, 4, 10), 1e-5), 5, 0, 5, 1e-12));
    EXPECT_TRUE(isAt(high.project(CadPoint(5, 5, 5), 1e-5), 0, 0, 2));
}

TEST(LineTest, HeightsAndMeasures)
{
    // getZAt interpolates by plan position only: x = 4 on a line climbing from z 0 to z 10 over x
    // 0 to 10 gives z 4, whatever the y.
    EXPECT_NEAR(Line(CadPoint(0, 0, 0), CadPoint(10, 0, 10)).getZAt(CadPoint(4, 99, 0)), 4, 1e-12);
    EXPECT_EQ(Line(CadPoint(0, 0, 3), CadPoint(10, 5, 3)).getZAt(CadPoint(400, 9, 0)), 3);
    // A line vertical in plan has no plan direction to interpolate along, and the test expects 0.
    EXPECT_EQ(Line(CadPoint(1, 1, 0), CadPoint(1, 1, 8)).getZAt(CadPoint(4, 9, 0)), 0);
    EXPECT_DOUBLE_EQ(Line(CadPoint(0, 0, 0), CadPoint(3, 4, 12)).getLength(), 13);
    EXPECT_DOUBLE_EQ(Line(CadPoint(0, 0, 0), CadPoint(3, 4, 12)).getLength2D(), 5);
    EXPECT_TRUE(isAt(Line(CadPoint(0, 0, 0), 2, halfPi).getEnd(), 0, 2, 0, 1e-12));
    Line extended(CadPoint(0, 0, 0), CadPoint(3, 0, 4));
    // The segment (3, 0, 4) has length 5, so extending it by 5 doubles it to (6, 0, 8).
    extended.extendEnd(5);
    EXPECT_TRUE(isAt(extended.getEnd(), 6, 0, 8, 1e-12));
    EXPECT_NEAR(Line(CadPoint(), CadPoint(1, 0, 0)).getAngleTo(Line(CadPoint(), CadPoint(0, 0, 3))), halfPi, 1e-12);
}

TEST(LineTest, EqualityParallelismAndDirection)
{
    const Line ab(CadPoint(1, 2, 3), CadPoint(4, 5, 6));
    const Line ba(CadPoint(4, 5, 6), CadPoint(1, 2, 3));
    // Equality ignores direction, but isCodirectional2D does not; a zero-length line is not
    // parallel to anything yet counts as codirectional.
    EXPECT_TRUE(ab == ba);
    EXPECT_TRUE(ab.isEqual2D(Line(CadPoint(4, 5, 0), CadPoint(1, 2, 0)), 1e-5));
    EXPECT_TRUE(ab.isParallel(ba));
    EXPECT_FALSE(ab.isCodirectional2D(ba, 1e-5));
    EXPECT_TRUE(ab.isCodirectional2D(Line(CadPoint(0, 0, 0), CadPoint(0.5, 0.5, 0)), 1e-5));
    const Line none(CadPoint(1, 1, 1), CadPoint(1, 1, 1));
    EXPECT_FALSE(ab.isParallel(none));
    EXPECT_TRUE(ab.isCodirectional2D(none, 1e-5));
    // isCollinear accepts the reversed segment beyond the end, but isCollinear2D also needs the
    // same direction. It accepts a same-direction segment raised to z 5.
    EXPECT_TRUE(xAxis.isCollinear(Line(CadPoint(20, 0, 0), CadPoint(15, 0, 0)), 1e-5));
    EXPECT_FALSE(xAxis.isCollinear2D(Line(CadPoint(20, 0, 0), CadPoint(15, 0, 0)), 1e-5));
    EXPECT_TRUE(xAxis.isCollinear2D(Line(CadPoint(20, 0, 5), CadPoint(25, 0, 5)), 1e-5));

    struct Case {
        double x, y, angle;
    };
    // getAngleTo2D measures counter-clockwise from this line into [0, 2π), so straight down gives
    // 3π/2 rather than -π/2.
    const Case cases[] = {{0, 1, halfPi}, {0, -1, 3 * halfPi}, {1, 0, 0}, {-1, 0.0001, pi - 0.0001}};
    for (const Case& c : cases) {
        const double angle = xAxis.getAngleTo2D(Line(CadPoint(), CadPoint(c.x, c.y, 0)));
        EXPECT_NEAR(angle, c.angle, 1e-9);
        EXPECT_GE(angle, 0.0);
    }
}

TEST(LineTest, PlanIntersections)
{
    List<InterPoint> found = onBothEdges();
    EXPECT_TRUE(xAxis.intersect2D(Line(CadPoint(3, -1, 5), CadPoint(3, 4, 5)), found, 1e-5));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(isAt(*found.front(), 3, 0, 0));
    EXPECT_EQ(found.front()->refs[0].position, 4);
    EXPECT_EQ(found.front()->refs[1].position, 4);
    EXPECT_EQ(found.front()->refs[1].index, 1);

    // A miss returns false and leaves the list at its earlier single entry.
    EXPECT_FALSE(xAxis.intersect2D(Line(CadPoint(0, 1, 0), CadPoint(5, 1, 0)), found, 1e-5));
    EXPECT_EQ(found.size(), 1u);

    List<InterPoint> onEdges(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
    EXPECT_FALSE(xAxis.intersect2D(Line(CadPoint(12, -1, 0), CadPoint(12, 1, 0)), onEdges, 1e-5));
    // Touching at (10, 0) is the end of xAxis (code 8) and the start of the other line (code 2).
    EXPECT_TRUE(xAxis.intersect2D(Line(CadPoint(10, 0, 0), CadPoint(10, 1, 0)), onEdges, 1e-5));
    EXPECT_EQ(onEdges.front()->refs[0].position, 8);
    EXPECT_EQ(onEdges.front()->refs[1].position, 2);

    CadPoint crossing;
    // intersectLines2D works on the infinite lines, so x = 12 past the end still meets. The
    // crossing takes the first line's z of 0, not the other line's 4.
    EXPECT_TRUE(intersectLines2D(xAxis, Line(CadPoint(12, -1, 4), CadPoint(12, 1, 4)), crossing, 1e-5));
    EXPECT_TRUE(isAt(crossing, 12, 0, 0));
    EXPECT_FALSE(intersectLines2D(xAxis, Line(CadPoint(1, 1, 0), CadPoint(1, 1, 9)), crossing, 1e-5));
}

TEST(LineTest, SpatialIntersections)
{
    const Line vertical(CadPoint(5, 0, -5), CadPoint(5, 0, 5));
    List<InterPoint> found = onBothEdges();
    EXPECT_TRUE(xAxis.intersect(vertical, found, 1e-5));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(isAt(*found.front(), 5, 0, 0, 1e-12));
    EXPECT_EQ(found.front()->refs[0].position, 4);
    EXPECT_EQ(found.front()->refs[1].position, 4);

    // Skew lines: apart beyond the tolerance they miss, within it they meet halfway.
    const Line skew(CadPoint(5, -5, 0.001), CadPoint(5, 5, 0.001));
    EXPECT_FALSE(xAxis.intersect(skew, found, 1e-5));
    const Line nearly(CadPoint(5, -5, 0.000008), CadPoint(5, 5, 0.000008));
    EXPECT_TRUE(xAxis.intersect(nearly, found, 1e-5));
    // The lines are 0.000008 apart in z, within tolerance, and the meeting point is placed midway
    // at z 0.000004.
    EXPECT_TRUE(isAt(*found.back(), 5, 0, 0.000004, 1e-12));

    EXPECT_FALSE(xAxis.intersect(Line(CadPoint(0, 1, 0), CadPoint(3, 1, 0)), found, 1e-5));
    EXPECT_FALSE(Line(CadPoint(), CadPoint()).intersect(xAxis, found, 1e-5));
    // Only the exact crossing and the near-skew one were appended.
    EXPECT_EQ(found.size(), 2u);
}

TEST(LineTest, TransformsAndHostSegments)
{
    Line line(CadPoint(1, 0, 0), CadPoint(2, 0, 0));
    // Rotating about z by π/2 turns (2, 0, 0) into (0, 2, 0), so the line now runs from (0, 1, 0)
    // to (0, 2, 0).
    line *= Matrix3x3::rotationZ(halfPi);
    EXPECT_TRUE(isAt(line.getEnd(), 0, 2, 0, 1e-12));
    line.reverse();
    EXPECT_TRUE(isAt(line.getStart(), 0, 2, 0, 1e-12));
    const API_Sector sector = Line(CadPoint(1, 2, 3), CadPoint(4, 5, 6)).getSegment2D();
    EXPECT_EQ(sector.c2.y, 5);
    // API_Sector is plan-only; building a Line from it with a height puts both ends at that z,
    // while plain assignment gives z 0.
    const Line fromSector(sector, 7);
    EXPECT_TRUE(isAt(fromSector.getEnd(), 4, 5, 7));
    Line assigned{CadPoint(), CadPoint()};
    assigned = sector;
    EXPECT_TRUE(isAt(assigned.getStart(), 1, 2, 0));
    // After the reverse the line runs from (0, 2, 0) to (0, 1, 0); shifting by (1, 1, 1) gives a
    // midpoint of (1, 2.5, 1).
    EXPECT_TRUE(isAt((line + CadPoint(1, 1, 1)).getMidpoint(), 1, 2.5, 1, 1e-12));
}
