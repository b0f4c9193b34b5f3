/*
 * Exercises PolyEdge, an edge from a start point to a PolyPoint end whose arc angle makes the edge
 * straight or circular. The tests cover setting an arc from a radius, signed radius and tangents,
 * and reversing and comparing edges. They also cover splitting, extending, offsetting and moving
 * ends, kind-specific queries, smooth continuation, collecting intersections into a List of
 * InterPoint, and sorting points along an edge with EdgeOrder. Two helpers build a straight plan
 * edge and the unit quarter arc, each with tag 5 on the end vertex, so tests can check where the
 * tag ends up.
 */
#include "geometry/PolyEdge.h"

#include "GeometryExpect.h"
#include "geometry/CadArc.h"
#include "geometry/EdgeOrder.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/LinearEquation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace orvanta;
using geometrytest::isAt;

namespace {

PolyEdge straight(double x1, double y1, double x2, double y2)
{
    // The end vertex carries arc angle 0, which makes the edge straight, and tag 5.
    return PolyEdge(CadPoint(x1, y1, 0), PolyPoint(CadPoint(x2, y2, 0), 0, 5));
}

/// The counter-clockwise quarter of the unit circle from (1, 0) to (0, 1).
PolyEdge quarter()
{
    return PolyEdge(CadPoint(1, 0, 0), PolyPoint(CadPoint(0, 1, 0), halfPi, 5));
}

}  // namespace

TEST(PolyEdgeTest, StraightWithinTheTolerance)
{
    // An arc angle of 1e-5 still counts as straight, so area and radius are 0 and the centre is
    // the chord midpoint (1,0,0).
    const PolyEdge edge(CadPoint(0, 0, 0), PolyPoint(CadPoint(2, 0, 0), 0.00001, 0));
    EXPECT_TRUE(edge.isStraight());
    EXPECT_EQ(edge.getArea(true), 0);
    EXPECT_EQ(edge.getRadius(true), 0);
    EXPECT_TRUE(isAt(edge.getCentre(), 1, 0, 0));
}

TEST(PolyEdgeTest, RadiusTable)
{
    struct Case {
        double radius;
        std::int32_t direction;
        double arcAngle;
    };
    // The chord runs from (0,0) to (2,0) with half length 1. Radius 2 gives a half angle of
    // asin(1/2) = π/6, so the short arc is π/3 and the long arc is 2π − π/3 = 5π/3. Direction 2
    // gives a counter-clockwise arc and 1 a clockwise one. The sign of the radius chooses which
    // side the centre lies on, so positive 2 gives the short arc clockwise but the long one
    // counter-clockwise. A radius below the half chord, or within the tolerance, leaves the edge
    // straight.
    const Case cases[] = {
        {1, 2, pi},            // half circle counter-clockwise
        {1, 1, -pi},           // half circle clockwise
        {0.9, 0, 0},           // too short for the chord: straight
        {2, 1, -pi / 3},       // shorter clockwise arc
        {-2, 1, -5 * pi / 3},  // longer clockwise arc
        {2, 2, 5 * pi / 3},    // centre on the right: longer counter-clockwise arc
        {-2, 2, pi / 3},       // centre on the left: shorter counter-clockwise arc
        {0.000005, 2, 0},      // radius within the tolerance
    };
    for (const Case& c : cases) {
        PolyEdge edge = straight(0, 0, 2, 0);
        edge.setRadius(c.radius, c.direction, 1e-5);
        EXPECT_NEAR(edge.getArcAngle(), c.arcAngle, 1e-12) << c.radius << " " << c.direction;
    }
    // Direction 0 takes its sense from the arc already on the edge: the clockwise -1 becomes the
    // clockwise short arc -π/3.
    PolyEdge keep = PolyEdge(CadPoint(0, 0, 0), PolyPoint(CadPoint(2, 0, 0), -1, 0));
    keep.setRadius(2, 0, 1e-5);
    EXPECT_NEAR(keep.getArcAngle(), -pi / 3, 1e-12);
    // Radius 1 equals the half chord, so direction 1 gives the clockwise half circle -π.
    const PolyEdge bent(CadPoint(0, 0, 0), CadPoint(2, 0, 0), 1, 1, 1e-5);
    EXPECT_NEAR(bent.getArcAngle(), -pi, 1e-12);
    EXPECT_NEAR(bent.getRadius(false), 1, 1e-12);
}

TEST(PolyEdgeTest, SignedRadiusAndTangents)
{
    EXPECT_NEAR(quarter().getRadius(true), -1, 1e-12);
    PolyEdge clockwise = quarter();
    clockwise.reverse();
    EXPECT_NEAR(clockwise.getRadius(true), 1, 1e-12);
    // Arc tangents are not reduced into [0, 2 pi).
    EXPECT_TRUE(isSameAngle(quarter().getStartTangent(), halfPi, 1e-12));
    // The chord from (1,0) to (0,1) has angle 3π/4. The start tangent is 3π/4 − π/4 = π/2 and the
    // end tangent 3π/4 + π/4 = π.
    EXPECT_TRUE(isSameAngle(quarter().getEndTangent(), pi, 1e-12));
    EXPECT_TRUE(isSameAngle(clockwise.getStartTangent(), 0, 1e-12));
    // A straight edge's tangent does not depend on the query point; the direction (0,3) gives π/2.
    EXPECT_NEAR(straight(0, 0, 0, 3).getTangentAngle(CadPoint(9, 9, 9)), halfPi, 1e-12);
}

TEST(PolyEdgeTest, ReverseAndEquality)
{
    PolyEdge edge = quarter();
    edge.reverse();
    EXPECT_TRUE(isAt(edge.getStart(), 0, 1, 0));
    EXPECT_TRUE(isAt(edge.getEnd(), 1, 0, 0));
    EXPECT_EQ(edge.getEnd().tag, 5);
    EXPECT_NEAR(edge.getArcAngle(), -halfPi, 1e-15);
    // Equality ignores direction: the reversed quarter compares equal to the original.
    EXPECT_TRUE(edge == quarter());
    edge.reverse();
    EXPECT_TRUE(edge.isEqual(quarter(), 0));
    // The ends match but the arc angles differ, so the edges are not equal.
    EXPECT_FALSE(straight(0, 0, 2, 0) == PolyEdge(CadPoint(0, 0, 0), PolyPoint(CadPoint(2, 0, 0), pi, 0)));
    // The plan comparison ignores both the z of 4 and the reversed direction.
    EXPECT_TRUE(straight(0, 0, 2, 0).isEqual2D(PolyEdge(CadPoint(2, 0, 4), PolyPoint(CadPoint(0, 0, 4), 0, 0)), 1e-5));
}

TEST(PolyEdgeTest, Split)
{
    struct Case {
        const char* name;
        CadPoint at;
        bool keepStart;
        double thisStart, thisEnd, otherStart, otherEnd;
    };
    // Each split point is first projected onto the edge x 0 to 10. A point before the start or
    // past the end clamps there, leaving one part of zero length and the other part whole.
    const Case cases[] = {
        {"keep start", CadPoint(4, 3, 0), true, 0, 4, 4, 10},
        {"keep end", CadPoint(4, 3, 0), false, 4, 10, 0, 4},
        {"at the start", CadPoint(-2, 1, 0), true, 0, 0, 0, 10},
        {"at the end", CadPoint(12, 1, 0), true, 0, 10, 10, 10},
    };
    for (const Case& c : cases) {
        PolyEdge edge = straight(0, 0, 10, 0);
        PolyEdge other = straight(7, 7, 7, 7);
        edge.split(c.at, other, c.keepStart);
        EXPECT_EQ(edge.getStart().getX(), c.thisStart) << c.name;
        EXPECT_EQ(edge.getEnd().getX(), c.thisEnd) << c.name;
        EXPECT_EQ(other.getStart().getX(), c.otherStart) << c.name;
        EXPECT_EQ(other.getEnd().getX(), c.otherEnd) << c.name;
    }

    PolyEdge arc = PolyEdge(CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), pi, 3));
    // The copy gives rest a value; split then overwrites it with the other part.
    PolyEdge rest = arc;
    // The point (0,5) projects radially onto the arc at (0,1), halving the π arc into two π/2
    // parts, and the end tag 3 moves to rest.
    arc.split(CadPoint(0, 5, 0), rest, true);
    EXPECT_TRUE(isAt(arc.getEnd(), 0, 1, 0, 1e-12));
    EXPECT_NEAR(arc.getArcAngle(), halfPi, 1e-12);
    EXPECT_TRUE(isAt(rest.getStart(), 0, 1, 0, 1e-12));
    EXPECT_NEAR(rest.getArcAngle(), halfPi, 1e-12);
    EXPECT_EQ(rest.getEnd().tag, 3);
}

TEST(PolyEdgeTest, ExtendAndOffset)
{
    PolyEdge longer = straight(0, 0, 10, 0);
    longer.extend(2, true);
    EXPECT_TRUE(isAt(longer.getEnd(), 12, 0, 0, 1e-12));
    PolyEdge shorter = straight(0, 0, 10, 0);
    // With false, the amount is taken off at the start, so the start moves from 0 to 2.
    shorter.extend(2, false);
    EXPECT_TRUE(isAt(shorter.getStart(), 2, 0, 0, 1e-12));

    PolyEdge eighth = quarter();
    // On the unit quarter this removes π/4 at the start, moving the start from (1,0) to (√0.5,
    // √0.5).
    eighth.extend(pi / 4, false);
    const double d = std::sqrt(0.5);
    EXPECT_TRUE(isAt(eighth.getStart(), d, d, 0, 1e-12));
    EXPECT_TRUE(isAt(eighth.getEnd(), 0, 1, 0, 1e-12));
    EXPECT_NEAR(eighth.getArcAngle(), pi / 4, 1e-12);

    PolyEdge full = quarter();
    // π/2 plus 5 would pass a full turn, and the arc stops at 2π.
    full.extend(5, true);
    EXPECT_NEAR(full.getArcAngle(), twoPi, 1e-12);

    PolyEdge offset = straight(0, 0, 10, 0);
    // A positive offset moves a +x edge to its left, to y 1.
    offset.offset(1);
    EXPECT_TRUE(isAt(offset.getStart(), 0, 1, 0, 1e-12));
    EXPECT_TRUE(isAt(offset.getEnd(), 10, 1, 0, 1e-12));
    PolyEdge inner = PolyEdge(CadPoint(2, 0, 0), PolyPoint(CadPoint(0, 2, 0), halfPi, 0));
    // The centre of the counter-clockwise arc lies on its left, so an offset of 1 shrinks radius 2
    // to 1.
    inner.offset(1);
    EXPECT_NEAR(inner.getRadius(false), 1, 1e-12);
    EXPECT_TRUE(isAt(inner.getStart(), 1, 0, 0, 1e-12));
}

TEST(PolyEdgeTest, MovingEndPoints)
{
    PolyEdge edge = straight(0, 0, 10, 0);
    // The new start is projected onto the line, so (3,5) becomes (3,0).
    edge.moveStartTo(CadPoint(3, 5, 0), false);
    EXPECT_TRUE(isAt(edge.getStart(), 3, 0, 0));
    PolyEdge beyond = straight(0, 0, 10, 0);
    // With true, a point beyond the end is allowed. The old end (10,0) becomes the start, the edge
    // runs on to (14,0), and the end keeps tag 5.
    beyond.moveStartTo(CadPoint(14, 5, 0), true);
    EXPECT_TRUE(isAt(beyond.getStart(), 10, 0, 0));
    EXPECT_TRUE(isAt(beyond.getEnd(), 14, 0, 0));
    EXPECT_EQ(beyond.getEnd().tag, 5);
    PolyEdge end = straight(0, 0, 10, 0);
    end.moveEndTo(CadPoint(6, -2, 0));
    EXPECT_TRUE(isAt(end.getEnd(), 6, 0, 0));
    EXPECT_TRUE(isAt(end.getStart(), 0, 0, 0));

    const double d = std::sqrt(0.5);
    PolyEdge onArc = PolyEdge(CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), pi, 0));
    // The target projects radially onto the circle at (√0.5, √0.5), trimming the half circle by
    // π/4 to 3π/4.
    onArc.moveStartTo(CadPoint(2, 2, 0), false);
    EXPECT_TRUE(isAt(onArc.getStart(), d, d, 0, 1e-12));
    EXPECT_NEAR(onArc.getArcAngle(), 3 * pi / 4, 1e-12);
    PolyEdge outside = quarter();
    // Here the projected start (√0.5, -√0.5) lies outside the span, so the arc grows by π/4 to
    // 3π/4.
    outside.moveStartTo(CadPoint(2, -2, 0), false);
    EXPECT_TRUE(isAt(outside.getStart(), d, -d, 0, 1e-12));
    EXPECT_NEAR(outside.getArcAngle(), 3 * pi / 4, 1e-12);

    PolyEdge moved = quarter();
    // With true the end point moves, from (0,1) to (-√0.5, √0.5), giving 3π/4.
    moved.moveEndpointTo(CadPoint(-3, 3, 0), true);
    EXPECT_TRUE(isAt(moved.getEnd(), -d, d, 0, 1e-12));
    EXPECT_NEAR(moved.getArcAngle(), 3 * pi / 4, 1e-12);
}

TEST(PolyEdgeTest, QueriesDispatchOnTheKind)
{
    const PolyEdge arc = quarter();
    const double d = std::sqrt(0.5);
    EXPECT_NEAR(arc.getLength(), halfPi, 1e-12);
    EXPECT_NEAR(straight(0, 0, 3, 4).getLength(), 5, 1e-12);
    EXPECT_TRUE(isAt(arc.getMidpoint(), d, d, 0, 1e-12));
    EXPECT_TRUE(isAt(arc.getCentre(), 0, 0, 0, 1e-12));
    // The segment area is the sector π/4 minus the triangle 1·1/2.
    EXPECT_NEAR(arc.getArea(true), pi / 4 - 0.5, 1e-12);
    EXPECT_EQ(arc.getPosition2D(CadPoint(d, d, 0), 1e-5), 4);
    // (0,-1) is on the circle but outside the quarter's span, and the test expects code 32 there,
    // against 4 on the arc.
    EXPECT_EQ(arc.getPosition2D(CadPoint(0, -1, 0), 1e-5), 32);
    EXPECT_TRUE(arc.contains(CadPoint(d, d, 0), 1e-5));
    EXPECT_TRUE(isAt(arc.getNearestPoint(CadPoint(3, 3, 0), 1e-5), d, d, 0, 1e-12));
    EXPECT_TRUE(isAt(arc.getNearestPoint2D(CadPoint(-3, -1, 0), 1e-5), 0, 1, 0, 1e-12));
    EXPECT_TRUE(straight(0, 0, 1, 0).isParallel(straight(5, 5, 3, 5), 1e-5));
    // The spatial test accepts these opposed straight edges, while the plan test rejects them.
    EXPECT_FALSE(straight(0, 0, 1, 0).isParallel2D(straight(5, 5, 3, 5), 1e-5));
    EXPECT_FALSE(straight(0, 0, 1, 0).isParallel(arc, 1e-5));
    // An arc on the same unit circle counts as collinear even though it covers a different span.
    EXPECT_TRUE(arc.isCollinear2D(PolyEdge(CadPoint(-1, 0, 0), PolyPoint(CadPoint(0, -1, 0), halfPi, 0)), 1e-5));
    EXPECT_TRUE(straight(0, 0, 10, 0).overlaps2D(straight(5, 0, 15, 0)));
    // A shared end point alone is not an overlap.
    EXPECT_FALSE(straight(0, 0, 10, 0).overlaps2D(straight(10, 0, 15, 0)));
    EXPECT_FALSE(straight(0, 0, 10, 0).overlaps2D(arc));
}

TEST(PolyEdgeTest, SmoothContinuation)
{
    EXPECT_TRUE(straight(0, 0, 5, 0).continuesSmoothly(straight(-5, 0, 0, 0), 1e-5, 1e-5));
    EXPECT_FALSE(straight(0, 0, 5, 1).continuesSmoothly(straight(-5, 0, 0, 0), 1e-5, 1e-5));
    // The chord to (1,1) has angle π/4 and half the arc angle is π/4, so the start tangent is 0
    // and matches the incoming +x edge.
    const PolyEdge tangentArc(CadPoint(0, 0, 0), PolyPoint(CadPoint(1, 1, 0), halfPi, 0));
    EXPECT_TRUE(tangentArc.continuesSmoothly(straight(-5, 0, 0, 0), 1e-5, 1e-5));
    // Mirrored case: chord -π/4 minus the half angle -π/4 also gives 0.
    const PolyEdge down(CadPoint(0, 0, 0), PolyPoint(CadPoint(1, -1, 0), -halfPi, 0));
    EXPECT_TRUE(down.continuesSmoothly(straight(-5, 0, 0, 0), 1e-5, 1e-5));
    // The arc ends with tangent π/4 + π/4 = π/2, the direction of the vertical edge that starts
    // there.
    EXPECT_TRUE(straight(1, 1, 1, 5).continuesSmoothly(tangentArc, 1e-5, 1e-5));
}

TEST(PolyEdgeTest, IntersectionsKeepTheFirstReferenceForThisEdge)
{
    const PolyEdge line = straight(-2, 0.5, 2, 0.5);
    const PolyEdge arc = PolyEdge(CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), pi, 0));
    // The line y 0.5 crosses the upper unit half circle twice. Each crossing receives the indices
    // 1 and 2 from the two references, and position 4 on both edges.
    List<InterPoint> found(InterPoint::Reference{14, 1, 0}, InterPoint::Reference{63, 2, 0});
    EXPECT_EQ(line.intersect2D(arc, found, 1e-5), 2);
    for (const InterPoint* crossing : found) {
        EXPECT_EQ(crossing->refs[0].index, 1);
        EXPECT_EQ(crossing->refs[0].position, 4);
        EXPECT_EQ(crossing->refs[1].index, 2);
        EXPECT_EQ(crossing->refs[1].position, 4);
        EXPECT_NEAR(crossing->getY(), 0.5, 1e-12);
    }
    EXPECT_FALSE(found.isSwapped());

    // Only the straight edge is filtered: the arc's position is not computed.
    List<InterPoint> firstOnly(InterPoint::Reference{14, 1, 0}, InterPoint::Reference{0, 2, 0});
    // With the second filter zero, the arc's position is left at 0 while the line's position is
    // still 4.
    EXPECT_EQ(line.intersect2D(arc, firstOnly, 1e-5), 2);
    EXPECT_EQ(firstOnly.front()->refs[0].position, 4);
    EXPECT_EQ(firstOnly.front()->refs[1].position, 0);

    List<InterPoint> spatial(InterPoint::Reference{14, 1, 0}, InterPoint::Reference{14, 2, 0});
    EXPECT_EQ(arc.intersect(line, spatial, 1e-5), 2);
    EXPECT_EQ(straight(0, -1, 0, 1).intersect(straight(-1, 0, 1, 0), spatial, 1e-5), 1);
    // The second arc is a half circle through (1,1) centred at (0,1). The circles meet at y 0.5, x
    // ±√3/2, but only x +√3/2 lies on that arc.
    EXPECT_EQ(arc.intersect2D(PolyEdge(CadPoint(0, 0, 0), PolyPoint(CadPoint(0, 2, 0), pi, 0)), spatial, 1e-5), 1);
}

TEST(PolyEdgeTest, ConstructionFromArcsAndOrdering)
{
    // The arc runs counter-clockwise about the origin with radius 1, from (1,0) to (0,1).
    const PolyEdge fromArc(CadArc(CadPoint(), 1, halfPi, 0, Vector3(0, 0, 1)));
    EXPECT_TRUE(isAt(fromArc.getStart(), 1, 0, 0, 1e-12));
    EXPECT_TRUE(isAt(fromArc.getEnd(), 0, 1, 0, 1e-12));
    EXPECT_NEAR(fromArc.getArcAngle(), halfPi, 1e-15);

    const PolyEdge edge = straight(0, 0, 10, 0);
    std::vector<CadPoint> points = {CadPoint(7, 0, 0), CadPoint(2, 0, 0), CadPoint(5, 0, 0)};
    // EdgeOrder sorts points by where they lie along the edge, from start to end: x 2, 5, 7.
    std::sort(points.begin(), points.end(), EdgeOrder(edge));
    EXPECT_EQ(points[0].getX(), 2);
    EXPECT_EQ(points[2].getX(), 7);

    const double d = std::sqrt(0.5);
    // (0.96,0.28) lies on the unit circle, since 0.9216 + 0.0784 = 1, and it is nearest the start
    // (1,0). The sort therefore runs from it, through (√0.5, √0.5), to (0,1).
    std::vector<CadPoint> onArc = {CadPoint(0, 1, 0), CadPoint(d, d, 0), CadPoint(0.96, 0.28, 0)};
    std::sort(onArc.begin(), onArc.end(), EdgeOrder(quarter()));
    EXPECT_NEAR(onArc[0].getX(), 0.96, 1e-12);
    EXPECT_NEAR(onArc[2].getX(), 0, 1e-12);
}
