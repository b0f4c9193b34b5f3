/*
 * Checks CadArc through its ways of building an arc (from a start point and an end vertex with an
 * arc angle, from centre, start and end with a direction, from three points, or explicitly), then
 * what the arc reports: bounds, signed areas, position codes in plan and in its own plane, nearest
 * points, equality and circle tests, lengths, setters and transforms. Most cases reuse the quarter
 * arc or `up` as the axis. Expected values are mostly checked to 1e-12, and where a result must be
 * exact the test uses EXPECT_EQ.
 */
#include "geometry/CadArc.h"

#include "GeometryExpect.h"
#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Plane.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvanta;
using geometrytest::isAt;
using geometrytest::isVector;

namespace {

// Axis along +z; with it a positive sweep runs counterclockwise in plan.
const Vector3 up(0, 0, 1);

/// The quarter of the unit circle from angle 0 to pi/2.
CadArc quarter()
{
    // The arguments are centre, radius, sweep, start angle and axis, as the clockwise bounds case
    // bears out: a sweep of -pi from pi/2 about (5, 5) reaches down to y = 3.
    return CadArc(CadPoint(), 1, halfPi, 0, up);
}

}  // namespace

TEST(CadArcTest, PolygonEdgeConstructor)
{
    // The end vertex carries the arc angle pi and tag 9. Start (0,0) and end (2,0) with a half
    // turn give centre (1,0) and radius 1; the arc starts at angle pi and runs counterclockwise
    // through 3pi/2, so its midpoint is (1,-1).
    const CadArc ccw(CadPoint(0, 0, 0), PolyPoint(CadPoint(2, 0, 0), pi, 9));
    EXPECT_TRUE(isAt(ccw.getCentre(), 1, 0, 0, 1e-12));
    EXPECT_NEAR(ccw.getRadius(), 1, 1e-12);
    EXPECT_NEAR(ccw.getStartAngle(), pi, 1e-12);
    EXPECT_NEAR(ccw.getSweepAngle(), pi, 1e-12);
    EXPECT_TRUE(isAt(ccw.getMidpoint(), 1, -1, 0, 1e-12));

    // The same ends with a sweep of -pi bulge the other way, so the midpoint is (1,1).
    const CadArc cw(CadPoint(0, 0, 0), PolyPoint(CadPoint(2, 0, 0), -pi, 0));
    EXPECT_TRUE(isAt(cw.getCentre(), 1, 0, 0, 1e-12));
    EXPECT_TRUE(isAt(cw.getMidpoint(), 1, 1, 0, 1e-12));

    // An arc angle this small (0.000009) gives no arc: radius 0 and isValid fails.
    const CadArc straight(CadPoint(0, 0, 0), PolyPoint(CadPoint(2, 0, 0), 0.000009, 0));
    EXPECT_EQ(straight.getRadius(), 0);
    EXPECT_EQ(straight.isValid(1e-5), 0.0);
    // Start and end share their plan position and differ only in z, so there is no chord and the
    // radius is 0.
    const CadArc closed(CadPoint(1, 1, 0), PolyPoint(CadPoint(1, 1, 4), 1.0, 0));
    EXPECT_EQ(closed.getRadius(), 0);

    // The start is at z 3 and the end vertex at z 0; the end point comes back at the start's
    // height, keeps its arc angle and has its tag reset from 7 to 0.
    const CadArc high(CadPoint(0, 0, 3), PolyPoint(CadPoint(0, 2, 0), -halfPi, 7));
    const PolyPoint end = high.getEndPoint();
    EXPECT_TRUE(isAt(end, 0, 2, 3, 1e-12));
    EXPECT_EQ(end.arcAngle, -halfPi);
    EXPECT_EQ(end.tag, 0);
    EXPECT_TRUE(isAt(high.getStartPoint(), 0, 0, 3, 1e-12));
}

TEST(CadArcTest, CentreStartEndConstructor)
{
    struct Case {
        CadPoint start, end;
        bool clockwise;
        double startAngle, sweep;
    };
    // With the centre at the origin, a clockwise arc from (1,0) to (0,1) takes the long way round
    // (-3pi/2). The last case has both ends at angle 0, which gives a sweep of 0 and not a full
    // turn.
    const Case cases[] = {
        {CadPoint(1, 0, 0), CadPoint(0, 1, 0), false, 0, halfPi},
        {CadPoint(1, 0, 0), CadPoint(0, 1, 0), true, 0, -3 * halfPi},
        {CadPoint(0, 1, 0), CadPoint(1, 0, 0), true, halfPi, -halfPi},
        {CadPoint(0, 1, 0), CadPoint(1, 0, 0), false, halfPi, 3 * halfPi},
        {CadPoint(2, 0, 0), CadPoint(5, 0, 0), false, 0, 0},
    };
    for (const Case& c : cases) {
        const CadArc arc(CadPoint(), c.start, c.end, c.clockwise);
        EXPECT_NEAR(arc.getStartAngle(), c.startAngle, 1e-12);
        EXPECT_NEAR(arc.getSweepAngle(), c.sweep, 1e-12);
        // The radius is taken from the start, so the end at distance 5 in the last case does not
        // change it.
        EXPECT_NEAR(arc.getRadius(), c.start.distance2D(CadPoint()), 1e-12);
    }
}

TEST(CadArcTest, StartsJustBelowAngleZeroAreAngleZero)
{
    // The centre of this half circle lands a rounding error above the x axis,
    // so the start lies a tiny angle below 0.
    const CadArc half(CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), pi, 0));
    // EXPECT_EQ: the tiny negative start is snapped to exactly 0, not left near 2 pi.
    EXPECT_EQ(half.getStartAngle(), 0.0);
    EXPECT_NEAR(half.getEndAngle(), pi, 1e-12);
    EXPECT_TRUE(isAt(half.getStartPoint(), 1, 0, 0, 1e-12));

    // Ends a rounding error apart still give a sweep of 0, not a full turn.
    struct Case {
        CadPoint start, end;
        bool clockwise;
    };
    const Case cases[] = {
        {CadPoint(1, -1e-17, 0), CadPoint(1, 0, 0), true},
        {CadPoint(1, 0, 0), CadPoint(1, -1e-17, 0), false},
    };
    for (const Case& c : cases) {
        const CadArc arc(CadPoint(), c.start, c.end, c.clockwise);
        EXPECT_EQ(arc.getStartAngle(), 0.0) << c.clockwise;
        EXPECT_EQ(arc.getSweepAngle(), 0.0) << c.clockwise;
    }
}

TEST(CadArcTest, ThreePointConstructor)
{
    // The three points are start, a point on the arc and end; the middle one decides the direction
    // and thus the sign of the sweep.
    const CadArc ccw(CadPoint(1, 0, 0), CadPoint(0, 1, 0), CadPoint(-1, 0, 0));
    EXPECT_TRUE(isAt(ccw.getCentre(), 0, 0, 0, 1e-12));
    EXPECT_NEAR(ccw.getSweepAngle(), pi, 1e-12);
    EXPECT_TRUE(isVector(ccw.getAxis(), 0, 0, 1));

    const CadArc cw(CadPoint(1, 0, 0), CadPoint(0, -1, 0), CadPoint(-1, 0, 0));
    EXPECT_NEAR(cw.getSweepAngle(), -pi, 1e-12);
    EXPECT_TRUE(isAt(cw.getMidpoint(), 0, -1, 0, 1e-12));

    // From the top of the circle through the left side to the right side is three quarters of a
    // turn, counterclockwise.
    const CadArc large(CadPoint(0, 1, 2), CadPoint(-1, 0, 2), CadPoint(1, 0, 2));
    EXPECT_NEAR(large.getSweepAngle(), 3 * halfPi, 1e-12);
    EXPECT_TRUE(isAt(large.getEndPoint(), 1, 0, 2, 1e-12));

    // Three points on one line give radius 0 and an arc that is not valid.
    const CadArc collinear(CadPoint(0, 0, 0), CadPoint(1, 1, 1), CadPoint(2, 2, 2));
    EXPECT_EQ(collinear.getRadius(), 0);
    EXPECT_EQ(collinear.isValid(1e-5), 0.0);

    // A vertical arc over the x axis.
    const CadArc vertical(CadPoint(1, 0, 0), CadPoint(0, 0, 1), CadPoint(-1, 0, 0));
    EXPECT_TRUE(isVector(vertical.getAxis(), 0, 1, 0, 1e-12));
    EXPECT_TRUE(isAt(vertical.getCentre(), 0, 0, 0, 1e-12));
    EXPECT_TRUE(isAt(vertical.getStartPoint(), 1, 0, 0, 1e-12));
    EXPECT_TRUE(isAt(vertical.getMidpoint(), 0, 0, 1, 1e-12));
    EXPECT_TRUE(isAt(vertical.getEndPoint(), -1, 0, 0, 1e-12));
    // An arc standing in a vertical plane has no bounds (null), while a downward axis in the
    // bounds tests still gets a box.
    EXPECT_EQ(vertical.getBounds(), nullptr);
}

TEST(CadArcTest, Bounds)
{
    const auto quarterBox = quarter().getBounds();
    ASSERT_NE(quarterBox, nullptr);
    EXPECT_TRUE(isAt(quarterBox->getMin(), 0, 0, 0, 1e-12));
    EXPECT_TRUE(isAt(quarterBox->getMax(), 1, 1, 0, 1e-12));

    // From angle 0 to pi the box reaches x -1 at pi and y 1 at pi/2 and stays above y 0.
    const auto halfBox = CadArc(CadPoint(), 1, pi, 0, up).getBounds();
    EXPECT_TRUE(isAt(halfBox->getMin(), -1, 0, 0, 1e-12));
    EXPECT_TRUE(isAt(halfBox->getMax(), 1, 1, 0, 1e-12));

    const auto clockwiseBox = CadArc(CadPoint(5, 5, 1), 2, -pi, halfPi, up).getBounds();
    EXPECT_TRUE(isAt(clockwiseBox->getMin(), 5, 3, 1, 1e-12));
    EXPECT_TRUE(isAt(clockwiseBox->getMax(), 7, 7, 1, 1e-12));

    // Starting at -0.2 with a sweep of 0.4, the arc passes angle 0, so the box reaches x = 1 and
    // not just cos 0.2 at the ends.
    const auto wrapping = CadArc(CadPoint(), 1, 0.4, -0.2, up).getBounds();
    EXPECT_NEAR(wrapping->getMax().getX(), 1, 1e-12);
    const auto downward = CadArc(CadPoint(), 1, halfPi, 0, Vector3(0, 0, -1)).getBounds();
    ASSERT_NE(downward, nullptr);
    EXPECT_NEAR(downward->getWidth(), 1, 1e-12);
    EXPECT_NEAR(downward->getDepth(), 1, 1e-12);
}

TEST(CadArcTest, Areas)
{
    // The second flag keeps the sign: a clockwise half circle gives -pi/2 with it and pi/2 without
    // it.
    EXPECT_NEAR(CadArc(CadPoint(), 1, -pi, 0, up).getArea(false, true), -halfPi, 1e-12);
    EXPECT_NEAR(CadArc(CadPoint(), 1, -pi, 0, up).getArea(false, false), halfPi, 1e-12);
    EXPECT_NEAR(CadArc(CadPoint(), 1, pi, 0, up).getArea(true, false), halfPi, 1e-12);
    // With both flags the area is that between arc and chord: quarter sector pi/4 less the chord
    // triangle 0.5. For three quarters clockwise it is sector 3pi/4 plus triangle 0.5, with a
    // negative sign.
    EXPECT_NEAR(quarter().getArea(true, true), pi / 4 - 0.5, 1e-12);
    EXPECT_NEAR(CadArc(CadPoint(), 1, -3 * halfPi, 0, up).getArea(true, true), -(3 * pi / 4 + 0.5), 1e-12);
    EXPECT_EQ(CadArc().getArea(true, true), 0);
}

TEST(CadArcTest, PlanPositions)
{
    const CadArc ccw = quarter();
    // The reversed copy has its start and end swapped, so the codes for the two ends swap (2 and
    // 8).
    CadArc cw = quarter();
    cw.reverse();
    struct Case {
        double x, y;
        std::int32_t ccwCode, cwCode;
    };
    const double d = std::sqrt(0.5);
    // The cases show 1 beyond the radius, 16 within it, 32 on the circle but outside the arc's
    // span, 2 at the start, 8 at the end and 4 on the arc between. (1.000009, 0) is within
    // tolerance of the start. Every probe has z 7, which plan positions ignore.
    const Case cases[] = {
        {0, -1, 32, 32}, {0.5, 0, 16, 16}, {2, 0, 1, 1},   {1, 0, 2, 8},        {0, 1, 8, 2},
        {d, d, 4, 4},    {-1, 0, 32, 32},  {0, 0, 16, 16}, {1.000009, 0, 2, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ccw.getPosition2D(CadPoint(c.x, c.y, 7), 1e-5), c.ccwCode) << c.x << "," << c.y;
        EXPECT_EQ(cw.getPosition2D(CadPoint(c.x, c.y, 7), 1e-5), c.cwCode) << c.x << "," << c.y;
    }
    EXPECT_TRUE(ccw.isInside2D(CadPoint(), 1e-5));
    EXPECT_FALSE(ccw.isInside2D(CadPoint(0, -1, 0), 1e-5));
    // A default arc gives position 0 for any point.
    EXPECT_EQ(CadArc().getPosition2D(CadPoint(), 1e-5), 0);
    // Start angles beyond one turn are read modulo 2 pi.
    EXPECT_EQ(CadArc(CadPoint(), 1, halfPi, 4 * pi, up).getPosition2D(CadPoint(d, d, 0), 1e-5), 4);
}

TEST(CadArcTest, SpatialPositionsAreMeasuredInTheArcsPlane)
{
    EXPECT_EQ(quarter().getPosition(CadPoint(0.5, 0, 0), 1e-5), 16);
    // Lifting the same point 0.1 off the arc's plane gives 0 instead of 16.
    EXPECT_EQ(quarter().getPosition(CadPoint(0.5, 0, 0.1), 1e-5), 0);
    const CadArc vertical(CadPoint(1, 0, 0), CadPoint(0, 0, 1), CadPoint(-1, 0, 0));
    const double d = std::sqrt(0.5);
    // For the vertical arc, its plane is the xz plane: (d,0,d) lies on the arc, (0,0,-1) is on the
    // circle below its span and (0,0,0.5) is within the radius.
    EXPECT_EQ(vertical.getPosition(CadPoint(d, 0, d), 1e-5), 4);
    EXPECT_EQ(vertical.getPosition(CadPoint(0, 0, -1), 1e-5), 32);
    EXPECT_EQ(vertical.getPosition(CadPoint(0, 0, 0.5), 1e-5), 16);
    EXPECT_EQ(vertical.getPosition(CadPoint(1, 0, 0), 1e-5), 2);
    EXPECT_TRUE(vertical.isInside(CadPoint(0, 0, 0.5), 1e-5));
    EXPECT_FALSE(vertical.isInside(CadPoint(0, 0.5, 0.5), 1e-5));
}

TEST(CadArcTest, NearestPointsAreClampedToTheArc)
{
    const CadArc arc = quarter();
    const double d = std::sqrt(0.5);
    // Outside the circle the point is projected along its direction from the centre: (2,2) maps to
    // (d,d).
    EXPECT_TRUE(isAt(arc.getNearestPoint2D(CadPoint(2, 2, 0), 1e-5), d, d, 0, 1e-12));
    // Points whose direction falls outside the span snap to the nearer end: from (-1,-0.5) the end
    // (0,1) is about 1.80 away and the start (1,0) about 2.06.
    EXPECT_TRUE(isAt(arc.getNearestPoint2D(CadPoint(-1, -0.5, 0), 1e-5), 0, 1, 0, 1e-12));
    EXPECT_TRUE(isAt(arc.getNearestPoint2D(CadPoint(3, -0.5, 0), 1e-5), 1, 0, 0, 1e-12));
    // From the centre both ends are equally near, and the start is returned.
    EXPECT_TRUE(isAt(arc.getNearestPoint2D(CadPoint(0, 0, 0), 1e-5), 1, 0, 0, 1e-12));

    // The spatial form is computed, never the origin.
    EXPECT_TRUE(isAt(arc.getNearestPoint(CadPoint(2, 2, 5), 1e-5), d, d, 0, 1e-12));
    EXPECT_TRUE(isAt(arc.getNearestPoint(CadPoint(-1, -0.5, 3), 1e-5), 0, 1, 0, 1e-12));
    const CadArc raised(CadPoint(3, 3, 3), 1, halfPi, 0, up);
    // The raised arc sits at z 3, so the result keeps z 3 whatever the probe's z.
    EXPECT_TRUE(isAt(raised.getNearestPoint(CadPoint(5, 5, 0), 1e-5), 3 + d, 3 + d, 3, 1e-12));
    const CadArc vertical(CadPoint(1, 0, 0), CadPoint(0, 0, 1), CadPoint(-1, 0, 0));
    // Against the vertical arc the probe's y is dropped: (2,2) in the xz plane points at (d,0,d).
    EXPECT_TRUE(isAt(vertical.getNearestPoint(CadPoint(2, 5, 2), 1e-5), d, 0, d, 1e-12));
    EXPECT_TRUE(isAt(vertical.getNearestPoint(CadPoint(0.5, 0, -3), 1e-5), 1, 0, 0, 1e-12));
    const double length = std::sqrt(9.25);
    // project returns the point on the full circle in the probe's direction, here (0.5,-3) scaled
    // by 1/sqrt(9.25), and is not clamped to the arc like the nearest point above.
    EXPECT_TRUE(isAt(vertical.project(CadPoint(0.5, 0, -3)), 0.5 / length, 0, -3 / length, 1e-12));
}

TEST(CadArcTest, EqualityAndCircles)
{
    CadArc arc(CadPoint(1, 2, 3), 2, 1.0, 0.5, up);
    CadArc reversed(arc);
    reversed.reverse();
    // Equality ignores direction: the reversed copy covers the same points.
    EXPECT_TRUE(arc == reversed);
    EXPECT_TRUE(arc.isSameCircle(reversed, 1e-5));
    EXPECT_FALSE(arc == CadArc(CadPoint(1, 2, 3), 2, 1.0, 0.6, up));
    // The other arc lies at another height and runs from 1.5 back to 0.5, which is the same span,
    // so they are equal in plan.
    EXPECT_TRUE(arc.isEqual2D(CadArc(CadPoint(1, 2, 9), 2, -1.0, 1.5, up), 1e-5));
    // Concentric holds even with a larger radius and an axis that is reversed and not of unit
    // length.
    EXPECT_TRUE(arc.isConcentric(CadArc(CadPoint(1, 2, 3), 5, 1.0, 0.5, Vector3(0, 0, -2)), 1e-5));
    // Same circle in plan means same plan centre and radius, whatever the span or z; radius 2.1
    // fails.
    EXPECT_TRUE(arc.isSameCircle2D(CadArc(CadPoint(1, 2, 7), 2, 3.0, 0, up), 1e-5));
    EXPECT_FALSE(arc.isSameCircle2D(CadArc(CadPoint(1, 2, 7), 2.1, 3.0, 0, up), 1e-5));
    const std::unique_ptr<CadArc> copy(arc.clone());
    EXPECT_TRUE(*copy == arc);
}

TEST(CadArcTest, MeasuresSettersAndTransforms)
{
    CadArc arc = quarter();
    EXPECT_NEAR(arc.getLength(), halfPi, 1e-12);
    EXPECT_EQ(arc.getLength2D(), arc.getLength());
    // With start 0 the new end pi gives a sweep of exactly pi.
    arc.setEndAngle(pi);
    EXPECT_EQ(arc.getSweepAngle(), pi);
    arc.rotate(halfPi);
    EXPECT_EQ(arc.getStartAngle(), halfPi);
    // reverse returns the new start angle: old start pi/2 plus sweep pi.
    EXPECT_NEAR(arc.reverse(), 3 * halfPi, 1e-15);
    EXPECT_EQ(arc.zeroValue(), 0.0);

    // Adding a point moves the arc: the start goes from (1,0,0) to (2,1,1). Scaling by 2 then acts
    // about the origin, giving (4,2,2).
    CadArc moved = quarter() + CadPoint(1, 1, 1);
    EXPECT_TRUE(isAt(moved.getStartPoint(), 2, 1, 1, 1e-12));
    moved *= 2.0;
    EXPECT_TRUE(isAt(moved.getStartPoint(), 4, 2, 2, 1e-12));

    // A quarter turn about z carries the centre from (2,0,0) to (0,2,0) and keeps the radius and
    // the axis.
    CadArc turned = CadArc(CadPoint(2, 0, 0), 1, halfPi, 0, up) * Matrix3x3::rotationZ(halfPi);
    EXPECT_TRUE(isAt(turned.getCentre(), 0, 2, 0, 1e-12));
    EXPECT_NEAR(turned.getRadius(), 1, 1e-12);
    EXPECT_TRUE(isVector(turned.getAxis(), 0, 0, 1, 1e-12));

    // A zero axis still gives a plane with the +z normal; the plane's distance is the centre's
    // height, 4.
    EXPECT_TRUE(isVector(CadArc(CadPoint(0, 0, 4), 1, 1, 0, Vector3()).getPlane().getNormal(), 0, 0, 1));
    EXPECT_EQ(CadArc(CadPoint(0, 0, 4), 1, 1, 0, up).getPlane().getDistance(), 4);
}
