/*
 * Checks CadArc's intersection routines against lines, other arcs and planes, both in plan
 * (intersect2D) and in space (intersect, intersectPlane). Each test fills a List<InterPoint>
 * collector, whose two filter references decide which crossings are kept. It then reads back the
 * returned count, the points, and the position codes in refs[0] (the called arc) and refs[1] (its
 * argument). The helpers build full circles about +z and a collector with filter 63 on both sides.
 * That filter keeps crossings coded 32, which a filter of 14 drops. Many cases sit just inside or
 * outside the tolerance passed in.
 */
#include "geometry/CadArc.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/Plane.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvanta;
using geometrytest::isAt;

namespace {

const Vector3 up(0, 0, 1);

// A full turn (twoPi from angle 0) about +z at height z, so every point of the circle counts as on
// the arc.
CadArc circle(double x, double y, double radius, double z = 0)
{
    return CadArc(CadPoint(x, y, z), radius, twoPi, 0, up);
}

/// A collector that keeps every crossing and computes both positions.
List<InterPoint> everything()
{
    return List<InterPoint>(InterPoint::Reference{63, 0, 0}, InterPoint::Reference{63, 0, 0});
}

}  // namespace

TEST(ArcIntersectionTest, LinesTouchingTheCircle)
{
    const CadArc unit = circle(0, 0, 1);
    struct Case {
        const char* name;
        double y;
        std::size_t count;
    };
    // Each y sits relative to the 1e-5 tolerance. At 1 - 1e-5 the half chord is sqrt(2e-5) ≈
    // 0.0045, and two crossings are expected. At 1 - 5e-8 the half chord is about 3.2e-4, yet the
    // expected result is a single touch.
    const Case cases[] = {
        {"tangent", 1.0, 1},
        {"within a hundredth of the tolerance", 1.0 - 1e-5 / 200, 1},
        {"just outside, within the tolerance", 1.0 + 0.5e-5, 1},
        {"outside beyond the tolerance", 1.0 + 2e-5, 0},
        {"inside by the tolerance", 1.0 - 1e-5, 2},
    };
    for (const Case& c : cases) {
        List<InterPoint> found = everything();
        const std::int32_t count = unit.intersect2D(Line(CadPoint(-3, c.y, 0), CadPoint(3, c.y, 0)), found, 1e-5);
        EXPECT_EQ(static_cast<std::size_t>(count), c.count) << c.name;
        ASSERT_EQ(found.size(), c.count) << c.name;
        for (const InterPoint* crossing : found) {
            EXPECT_FALSE(std::isnan(crossing->getX())) << c.name;
            // The 1e-2 bound admits both points of the two-crossing case, whose x is about
            // ±0.0045.
            EXPECT_NEAR(crossing->getX(), 0, 1e-2) << c.name;
            EXPECT_EQ(crossing->refs[1].position, 4) << c.name;
        }
    }
    List<InterPoint> found = everything();
    unit.intersect2D(Line(CadPoint(-3, 1.0 + 0.5e-5, 0), CadPoint(3, 1.0 + 0.5e-5, 0)), found, 1e-5);
    // The expected touch from just outside lies on the line at y = 1 + 0.5e-5, not on the circle,
    // to within 1e-12.
    EXPECT_TRUE(isAt(*found.front(), 0, 1.0 + 0.5e-5, 0, 1e-12));
}

TEST(ArcIntersectionTest, LineThroughTheCentre)
{
    List<InterPoint> found = everything();
    EXPECT_EQ(circle(0, 0, 1).intersect2D(Line(CadPoint(-3, 0, 0), CadPoint(3, 0, 0)), found, 1e-5), 2);
    ASSERT_EQ(found.size(), 2u);
    // The crossings come out in the line's direction, from x = -3 towards x = 3.
    EXPECT_TRUE(isAt(*found.front(), -1, 0, 0, 1e-12));
    EXPECT_TRUE(isAt(*found.back(), 1, 0, 0, 1e-12));
}

TEST(ArcIntersectionTest, CrossingsOutsideTheArcsRangeCarryCode32)
{
    // The line y = -0.5 meets the full circle at x = ±sqrt(0.75), both below the x axis. These lie
    // off the quarter arc, so they carry position 32 and vanish under filter 14.
    const CadArc quarter(CadPoint(), 1, halfPi, 0, up);
    const Line line(CadPoint(-3, -0.5, 0), CadPoint(3, -0.5, 0));
    List<InterPoint> all = everything();
    EXPECT_EQ(quarter.intersect2D(line, all, 1e-5), 2);
    for (const InterPoint* crossing : all)
        EXPECT_EQ(crossing->refs[0].position, 32);
    List<InterPoint> onArc(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{0, 0, 0});
    EXPECT_EQ(quarter.intersect2D(line, onArc, 1e-5), 0);
    EXPECT_TRUE(onArc.empty());

    List<InterPoint> atEnd = everything();
    // The line y = 1 touches the circle only at (0, 1), which is reported with position 8.
    quarter.intersect2D(Line(CadPoint(-3, 1, 0), CadPoint(3, 1, 0)), atEnd, 1e-5);
    ASSERT_EQ(atEnd.size(), 1u);
    EXPECT_EQ(atEnd.front()->refs[0].position, 8);
}

TEST(ArcIntersectionTest, CircleCrossings)
{
    struct Case {
        const char* name;
        CadArc first, second;
        std::vector<CadPoint> expected;
    };
    // With centres 1 apart and unit radii, the crossings lie at x = 0.5 and y = ±sqrt(1 - 0.25) =
    // ±h. The +h point is listed first.
    const double h = std::sqrt(3.0) / 2;
    const Case cases[] = {
        {"touching outside", circle(0, 0, 1), circle(2, 0, 1), {CadPoint(1, 0, 0)}},
        {"small inside large", circle(1, 0, 1), circle(0, 0, 2), {CadPoint(2, 0, 0)}},
        {"large around small", circle(0, 0, 2), circle(1, 0, 1), {CadPoint(2, 0, 0)}},
        {"two crossings", circle(0, 0, 1), circle(1, 0, 1), {CadPoint(0.5, h, 0), CadPoint(0.5, -h, 0)}},
        {"concentric", circle(0, 0, 1), circle(0, 0, 2), {}},
        {"wholly inside", circle(0, 0, 3), circle(0.5, 0, 1), {}},
        {"apart", circle(0, 0, 1), circle(3, 0, 1), {}},
    };
    for (const Case& c : cases) {
        List<InterPoint> found = everything();
        EXPECT_EQ(static_cast<std::size_t>(c.first.intersect2D(c.second, found, 1e-5)), c.expected.size()) << c.name;
        ASSERT_EQ(found.size(), c.expected.size()) << c.name;
        auto crossing = found.begin();
        for (const CadPoint& point : c.expected) {
            EXPECT_TRUE(isAt(**crossing, point.getX(), point.getY(), point.getZ(), 1e-9)) << c.name;
            ++crossing;
        }
    }
}

TEST(ArcIntersectionTest, CircleInsideWithinTheDefaultToleranceTouchesOnce)
{
    // Inside by 5e-6: beyond a tolerance of 1e-7, within the fixed 1e-5.
    List<InterPoint> found = everything();
    EXPECT_EQ(circle(0, 0, 1).intersect2D(circle(0.5 - 5e-6, 0, 0.5), found, 1e-7), 1);
    ASSERT_EQ(found.size(), 1u);
    // The point is expected within 1e-9 of (1, 0). The midpoint of the two near-touching rims, 1 -
    // 2.5e-6, would miss it.
    EXPECT_TRUE(isAt(*found.front(), 1, 0, 0, 1e-9));
}

TEST(ArcIntersectionTest, EarlierPointsOfTheCollectorStayUnchanged)
{
    List<InterPoint> found = everything();
    // The preloaded point must survive two later calls that each append two crossings, giving five
    // in all.
    ASSERT_TRUE(found.add(new InterPoint(CadPoint(7, 8, 9), 4, 4)));
    const CadArc tilted(CadPoint(1, 0, 0), CadPoint(0, 0, 1), CadPoint(-1, 0, 0));
    tilted.intersect(Line(CadPoint(-2, 0, 0.5), CadPoint(2, 0, 0.5)), found, 1e-5);
    circle(0, 0, 1).intersect2D(circle(1, 0, 1), found, 1e-5);
    ASSERT_EQ(found.size(), 5u);
    EXPECT_TRUE(isAt(*found.front(), 7, 8, 9, 0));
}

TEST(ArcIntersectionTest, SpatialLineCrossings)
{
    const CadArc quarter(CadPoint(), 1, halfPi, 0, up);
    List<InterPoint> found = everything();
    EXPECT_EQ(quarter.intersect(Line(CadPoint(0.5, 0.5, -1), CadPoint(0.5, 0.5, 1)), found, 1e-5), 1);
    EXPECT_EQ(found.back()->refs[0].position, 16);
    EXPECT_EQ(found.back()->refs[1].position, 4);
    EXPECT_EQ(quarter.intersect(Line(CadPoint(0, 1, -1), CadPoint(0, 1, 1)), found, 1e-5), 1);
    EXPECT_TRUE(isAt(*found.back(), 0, 1, 0, 1e-12));
    EXPECT_EQ(found.back()->refs[0].position, 8);
    EXPECT_EQ(quarter.intersect(Line(CadPoint(2, 2, -1), CadPoint(2, 2, 1)), found, 1e-5), 0);
    // A line parallel to the arc's plane but above it never meets the arc.
    EXPECT_EQ(quarter.intersect(Line(CadPoint(-3, 0.5, 5), CadPoint(3, 0.5, 5)), found, 1e-5), 0);
    // The same line as in the plan test, lying in the arc's plane, again yields both circle
    // crossings.
    EXPECT_EQ(quarter.intersect(Line(CadPoint(-3, 0.5, 0), CadPoint(3, 0.5, 0)), found, 1e-5), 2);

    // The arc passes through three points, all at distance 1 from the origin in the plane y = 0.
    // The line z = 0.5 therefore meets it at x = ±sqrt(1 - 0.25).
    const CadArc vertical(CadPoint(1, 0, 0), CadPoint(0, 0, 1), CadPoint(-1, 0, 0));
    List<InterPoint> tilted = everything();
    EXPECT_EQ(vertical.intersect(Line(CadPoint(-2, 0, 0.5), CadPoint(2, 0, 0.5)), tilted, 1e-5), 2);
    const double x = std::sqrt(0.75);
    for (const InterPoint* crossing : tilted) {
        EXPECT_NEAR(std::fabs(crossing->getX()), x, 1e-12);
        EXPECT_NEAR(crossing->getZ(), 0.5, 1e-12);
        EXPECT_EQ(crossing->refs[0].position, 4);
    }
}

TEST(ArcIntersectionTest, SpatialArcCrossings)
{
    // The unit circle in plan and a circle in the plane x = 0 through (0, +-1, 0).
    const CadArc plan = circle(0, 0, 1);
    // Centre (0, 0, 1) and radius sqrt(2) put (0, ±1, 0) on this circle, since 1² + 1² = 2.
    const CadArc upright(CadPoint(0, 0, 1), std::sqrt(2.0), twoPi, 0, Vector3(1, 0, 0));
    List<InterPoint> found = everything();
    EXPECT_EQ(plan.intersect(upright, found, 1e-5), 2);
    for (const InterPoint* crossing : found) {
        EXPECT_NEAR(crossing->getX(), 0, 1e-12);
        EXPECT_NEAR(std::fabs(crossing->getY()), 1, 1e-12);
        EXPECT_NEAR(crossing->getZ(), 0, 1e-12);
        const std::int32_t second = crossing->refs[1].position;
        EXPECT_TRUE(second == 2 || second == 4 || second == 8) << second;
    }
    // The other arc's filter still applies to its position.
    const CadArc shortUpright(CadPoint(0, 0, 1), std::sqrt(2.0), 0.1, halfPi, Vector3(1, 0, 0));
    // The plan arc's filter of 63 keeps everything here, so only the second filter of 14 empties
    // the list.
    List<InterPoint> onBoth(InterPoint::Reference{63, 0, 0}, InterPoint::Reference{14, 0, 0});
    EXPECT_EQ(plan.intersect(shortUpright, onBoth, 1e-5), 0);
    EXPECT_TRUE(onBoth.empty());

    // Coplanar arcs, also with opposite axes, cross as circles.
    List<InterPoint> coplanar = everything();
    const CadArc flipped(CadPoint(1, 0, 0), 1, twoPi, 0, Vector3(0, 0, -1));
    EXPECT_EQ(plan.intersect(flipped, coplanar, 1e-5), 2);
    List<InterPoint> apart = everything();
    // The same circle lifted to z = 5 lies in a parallel plane, so it has no spatial crossing,
    // though intersect2D finds two below.
    EXPECT_EQ(plan.intersect(circle(1, 0, 1, 5), apart, 1e-5), 0);
}

TEST(ArcIntersectionTest, PlanCrossingsAtDifferentHeights)
{
    List<InterPoint> found = everything();
    // The crossings take the argument circle's height of 5.
    EXPECT_EQ(circle(0, 0, 1, 0).intersect2D(circle(1, 0, 1, 5), found, 1e-5), 2);
    for (const InterPoint* crossing : found)
        EXPECT_NEAR(crossing->getZ(), 5, 1e-12);
    List<InterPoint> lifted = everything();
    // At x = ±1 the sloping line is at z = ∓3, yet the crossings are expected at the circle's
    // height of 2.
    EXPECT_EQ(circle(0, 0, 1, 2).intersect2D(Line(CadPoint(-3, 0, 9), CadPoint(3, 0, -9)), lifted, 1e-5), 2);
    for (const InterPoint* crossing : lifted)
        EXPECT_NEAR(crossing->getZ(), 2, 1e-12);
}

TEST(ArcIntersectionTest, PlaneCrossings)
{
    List<InterPoint> found(InterPoint::Reference{63, 0, 0}, InterPoint::Reference{14, 0, 0});
    // The plane x = 0.5 cuts the unit circle at y = ±sqrt(0.75).
    EXPECT_EQ(circle(0, 0, 1).intersectPlane(Plane(0.5, Vector3(1, 0, 0)), found, 1e-5), 2);
    const double y = std::sqrt(0.75);
    for (const InterPoint* crossing : found) {
        EXPECT_NEAR(crossing->getX(), 0.5, 1e-12);
        EXPECT_NEAR(std::fabs(crossing->getY()), y, 1e-12);
    }
    EXPECT_EQ(found.getFilter(1).position, 14);
    // The plane z = 3 is parallel to the circle at z = 0, so there are no crossings.
    EXPECT_EQ(circle(0, 0, 1).intersectPlane(Plane(3.0, Vector3(0, 0, 1)), found, 1e-5), 0);
}
