/*
 * Checks EdgeWalker, which steps along a straight or arced edge from a start point to a PolyPoint
 * end whose arc angle gives the turn. It steps either by angle under a chord tolerance or by a
 * given length. On these unit arcs, index k is the point at angle k times twoPi / 50. The first
 * and last index, the counting direction and the two include flags decide which points come out.
 */
#include "geometry/EdgeWalker.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orvanta;
using geometrytest::isAt;

namespace {

/// Every point of the walk, from index 0 to the end index.
std::vector<CadPoint> walk(EdgeWalker walker)
{
    // The point is read before the end test, so a walker already at its end still yields one
    // point.
    std::vector<CadPoint> points{*walker};
    while (!walker.isAtEnd()) {
        ++walker;
        points.push_back(*walker);
    }
    return points;
}

// On a unit arc this step bends each chord by 1 - cos(pi / 50), about 0.00197, which is within the
// 0.002 checked below.
const double step = twoPi / 50;

}  // namespace

TEST(EdgeWalkerTest, QuarterArcSteps)
{
    const EdgeWalker walker(CadPoint(1, 0, 0), PolyPoint(CadPoint(0, 1, 0), halfPi, 0), true, false, chordTolerance);
    EXPECT_NEAR(walker.getAngleStep(), step, 1e-15);
    EXPECT_EQ(walker.getFirst(), 0);
    // A quarter turn is 12.5 steps, so indices 0 to 12 lie on the arc. With the end left out that
    // makes 13 points, the last at 86.4 degrees.
    EXPECT_EQ(walker.getLast(), 12);
    const std::vector<CadPoint> points = walk(walker);
    ASSERT_EQ(points.size(), 13u);
    EXPECT_TRUE(isAt(points[0], 1, 0, 0, 1e-12));
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(isAt(points[k], std::cos(k * step), std::sin(k * step), 0, 1e-12)) << k;
    // Every chord stays within the tolerance of the arc: the sagitta of the
    // chord is at most 0.002.
    for (std::size_t k = 1; k < points.size(); ++k) {
        const double chord = points[k - 1].distance(points[k]);
        EXPECT_LE(1 - std::sqrt(1 - chord * chord / 4), 0.002) << k;
    }
}

TEST(EdgeWalkerTest, ClockwiseArcStepsDescend)
{
    const EdgeWalker walker(CadPoint(0, 1, 0), PolyPoint(CadPoint(1, 0, 0), -halfPi, 0), false, true, chordTolerance);
    // Going clockwise from 90 degrees, the indices count down from 12, and index 0 is the end
    // point at angle 0 itself.
    EXPECT_EQ(walker.getFirst(), 12);
    EXPECT_EQ(walker.getLast(), 0);
    const std::vector<CadPoint> points = walk(walker);
    ASSERT_EQ(points.size(), 13u);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(isAt(points[k], std::cos((12 - k) * step), std::sin((12 - k) * step), 0, 1e-12)) << k;
    EXPECT_TRUE(isAt(points[12], 1, 0, 0, 1e-12));
}

TEST(EdgeWalkerTest, BothEndsIncluded)
{
    const EdgeWalker walker(CadPoint(1, 0, 0), PolyPoint(CadPoint(0, 1, 0), halfPi, 0), true, true, chordTolerance);
    const std::vector<CadPoint> points = walk(walker);
    ASSERT_EQ(points.size(), 14u);
    EXPECT_TRUE(isAt(points.back(), 0, 1, 0, 1e-12));
    EXPECT_TRUE(isAt(points[12], std::cos(12 * step), std::sin(12 * step), 0, 1e-12));
}

TEST(EdgeWalkerTest, ArcsBelowAngleZeroKeepEveryStep)
{
    // A clockwise arc from angle 0.1 down to -0.4: its lower end lies below 0.
    CadPoint start(std::cos(0.1), std::sin(0.1), 0);
    PolyPoint end(CadPoint(std::cos(-0.4), std::sin(-0.4), 0), -0.5, 0);
    const std::vector<CadPoint> points = walk(EdgeWalker(start, end, true, true, chordTolerance));
    ASSERT_GE(points.size(), 3u);
    for (std::size_t k = 1; k < points.size(); ++k) {
        // The wrap through reduceAngle keeps a pair on either side of angle 0 from counting as
        // nearly a full turn.
        const double gap = std::fabs(
            reduceAngle(CadPoint().getPlanAngle(points[k - 1]) - CadPoint().getPlanAngle(points[k]) + pi) - pi);
        EXPECT_LE(gap, step + 1e-12) << k;
    }
    EXPECT_TRUE(isAt(points.back(), end.getX(), end.getY(), 0, 1e-12));
}

TEST(EdgeWalkerTest, WalksThatAreOverAtOnce)
{
    const EdgeWalker small(CadPoint(0.003, 0, 0), PolyPoint(CadPoint(0, 0.003, 0), halfPi, 0), true, true,
                           chordTolerance);
    // On radius 0.003 the walk holds only index 0, and that point is the end, although the start
    // was asked for.
    EXPECT_EQ(small.getFirst(), 0);
    EXPECT_EQ(small.getLast(), 0);
    EXPECT_TRUE(small.isAtEnd());
    EXPECT_TRUE(isAt(*small, 0, 0.003, 0, 1e-12));

    EdgeWalker straight(CadPoint(0, 0, 0), PolyPoint(CadPoint(4, 0, 0), 0, 0), true, true, chordTolerance);
    EXPECT_TRUE(straight.isAtEnd());
    // A straight edge is at its end at once and shows its start. Stepping on leaves the index at
    // 0.
    EXPECT_TRUE(isAt(*straight, 0, 0, 0));
    ++straight;
    EXPECT_EQ(straight.getIndex(), 0);
}

TEST(EdgeWalkerTest, LengthWalkerNeverPassesTheEnd)
{
    EdgeWalker walker(CadPoint(0, 0, 0), PolyPoint(CadPoint(10, 0, 0), 0, 0), -3);
    // A negative length still steps by 3: 0, 3, 6, 9, then the end at 10 as index 4.
    EXPECT_EQ(walker.getLast(), 4);
    const double expected[] = {0, 3, 6, 9, 10};
    for (double x : expected) {
        EXPECT_TRUE(isAt(*walker++, x, 0, 0, 1e-12)) << x;
    }
    EXPECT_TRUE(walker.isAtEnd());
    ++walker;
    EXPECT_EQ(walker.getIndex(), 4);

    EdgeWalker arc(CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), pi, 0), 1.0);
    // An arc of length pi on a unit radius takes steps of 1 radian and ends at pi as index 4.
    EXPECT_EQ(arc.getLast(), 4);
    ++arc;
    EXPECT_TRUE(isAt(*arc, std::cos(1.0), std::sin(1.0), 0, 1e-12));
    ++arc;
    ++arc;
    ++arc;
    EXPECT_TRUE(isAt(*arc, -1, 0, 0, 1e-12));

    const EdgeWalker none(CadPoint(0, 0, 0), PolyPoint(CadPoint(10, 0, 0), 0, 0), 0.000005);
    // A step of 0.000005 along a length of 10 gives no walk: the last index is 0.
    EXPECT_EQ(none.getLast(), 0);
    EXPECT_TRUE(none.isAtEnd());
}

TEST(EdgeWalkerTest, HalfCircleFromAngleZeroYieldsEachPointOnce)
{
    // The arc's start comes out a rounding error below angle 0.
    struct Case {
        CadPoint start;
        PolyPoint end;
        bool includeStart, includeEnd;
        std::size_t count;
    };
    // Pi is exactly 25 steps, so both ends are step points: 26 points with both ends included, 25
    // with one left out. The equal-chord check fails on a doubled start or a skipped step.
    const Case cases[] = {
        {CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), pi, 0), true, true, 26},
        {CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), pi, 0), true, false, 25},
        {CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), pi, 0), false, true, 25},
        {CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), -pi, 0), true, true, 26},
        {CadPoint(1, 0, 0), PolyPoint(CadPoint(-1, 0, 0), -pi, 0), true, false, 25},
        {CadPoint(-1, 0, 0), PolyPoint(CadPoint(1, 0, 0), -pi, 0), true, true, 26},
        {CadPoint(-1, 0, 0), PolyPoint(CadPoint(1, 0, 0), -pi, 0), false, true, 25},
    };
    for (const Case& c : cases) {
        const std::vector<CadPoint> points =
            walk(EdgeWalker(c.start, c.end, c.includeStart, c.includeEnd, chordTolerance));
        EXPECT_EQ(points.size(), c.count) << c.includeStart << c.includeEnd << c.end.arcAngle;
        for (std::size_t k = 1; k < points.size(); ++k)
            EXPECT_NEAR(points[k - 1].distance(points[k]), 2 * std::sin(step / 2), 1e-12) << k;
        if (c.includeStart) {
            EXPECT_TRUE(isAt(points.front(), c.start.getX(), c.start.getY(), 0, 1e-12));
        }
        if (c.includeEnd) {
            EXPECT_TRUE(isAt(points.back(), c.end.getX(), c.end.getY(), 0, 1e-12));
        }
    }
}
