/*
 * Checks LinearEquation, the directed plan line a·x + b·y + c = 0 made from two points or a point
 * and a direction. It covers coefficients, left/right/on side codes, direction angles, crossings,
 * perpendiculars and feet, and solving for one coordinate. Two randomized tests use fixed seeds so
 * failures repeat. One compares isSameAngle against an fmod-based reduction. The other checks that
 * intersect with precomputed angles gives exactly the same crossing as plain intersect.
 */
#include "geometry/LinearEquation.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"
#include "geometry/InterPoint.h"
#include "geometry/Line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace orvanta;
using geometrytest::isAt;

namespace {

// make returns null for points that coincide in plan, so this helper is only used with distinct
// points.
LinearEquation through(double x1, double y1, double x2, double y2)
{
    return *LinearEquation::make(CadPoint(x1, y1, 0), CadPoint(x2, y2, 0));
}

}  // namespace

TEST(LinearEquationTest, CoefficientsKeepTheDirection)
{
    // From (0, 0) to (2, 1) the coefficients are 1, -2, 0: x - 2y vanishes at (2, 1). Reversing
    // the points negates every coefficient, so the two directions compare unequal.
    const LinearEquation forward = through(0, 0, 2, 1);
    EXPECT_DOUBLE_EQ(forward.getA(), 1);
    EXPECT_DOUBLE_EQ(forward.getB(), -2);
    EXPECT_DOUBLE_EQ(forward.getC(), 0);
    const LinearEquation backward = through(2, 1, 0, 0);
    EXPECT_DOUBLE_EQ(backward.getA(), -1);
    EXPECT_DOUBLE_EQ(backward.getB(), 2);
    EXPECT_FALSE(forward == backward);
    EXPECT_TRUE(*-forward == backward);
    // The points differ only by 0.000009 in plan, within tolerance, and the z of 3 plays no part,
    // so no line can be made.
    EXPECT_EQ(LinearEquation::make(CadPoint(), CadPoint(0.000009, 0.000009, 3)), nullptr);
    EXPECT_EQ(LinearEquation::make(Line(CadPoint(1, 1, 0), CadPoint(1, 1, 5))), nullptr);
    // For the vertical line through (3, 0) and (3, -7) the coefficients are -1, 0, 3, so -x + 3 is
    // zero exactly at x = 3.
    const LinearEquation vertical = through(3, 0, 3, -7);
    EXPECT_DOUBLE_EQ(vertical.getA(), -1);
    EXPECT_DOUBLE_EQ(vertical.getB(), 0);
    EXPECT_DOUBLE_EQ(vertical.getC(), 3);
}

TEST(LinearEquationTest, SideCodes)
{
    const LinearEquation xAxis = through(0, 0, 1, 0);
    struct Case {
        double x, y;
        int code;
    };
    // Walking the x axis in +x, points above are left (1), below are right (16), and within 1e-5
    // are on it (4). At y 0.00002 the point is past the tolerance and counts as left.
    const Case cases[] = {{0, 1, 1}, {0, -1, 16}, {5, 0.000009, 4}, {5, 0, 4}, {-50, 0.00002, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(xAxis.classify(CadPoint(c.x, c.y, 0), 1e-5), c.code) << c.x << "," << c.y;
    const LinearEquation diagonal = through(0, 0, 1, 1);
    EXPECT_EQ(diagonal.classify(CadPoint(0, 1, 0), 1e-5), 1);
    EXPECT_EQ(diagonal.classify(CadPoint(1, 0, 0), 1e-5), 16);
    // The z of 3 is ignored; (7, 7) lies on the diagonal.
    EXPECT_EQ(diagonal.classify(CadPoint(7, 7, 3), 1e-5), 4);
}

TEST(LinearEquationTest, DirectionAngles)
{
    struct Case {
        double x, y, angle;
    };
    // getAngle gives the direction in [0, 2π) measured from +x. For example, (-1, 2) lies in the
    // second quadrant, at π minus atan(2).
    const Case cases[] = {{-1, -1, 5 * pi / 4}, {0, -3, 3 * halfPi},         {-2, 0, pi}, {2, 0, 0}, {0, 1, halfPi},
                          {1, -1, 7 * pi / 4},  {-1, 2, pi - std::atan(2.0)}};
    for (const Case& c : cases)
        EXPECT_NEAR(through(0, 0, c.x, c.y).getAngle(), c.angle, 1e-12) << c.x << "," << c.y;
    // angleTo turns counter-clockwise from this line to the other, so +x to -y is 3π/2 and the
    // reverse is π/2.
    EXPECT_NEAR(through(0, 0, 1, 0).angleTo(through(0, 0, 0, -1)), 3 * halfPi, 1e-12);
    EXPECT_NEAR(through(0, 0, 0, -1).angleTo(through(0, 0, 1, 0)), halfPi, 1e-12);
    EXPECT_TRUE(through(0, 0, 1, 0) < through(0, 0, 0, 1));
}

TEST(LinearEquationTest, Intersections)
{
    const auto crossing = through(0, 0, 1, 0).intersect(through(3, 0, 3, 1), 1e-5);
    ASSERT_NE(crossing, nullptr);
    EXPECT_TRUE(isAt(*crossing, 3, 0, 0, 1e-12));
    EXPECT_EQ(crossing->refs[0].position, 0);
    const auto slanted = through(0, 0, 2, 1).intersect(through(0, 4, 4, 0), 1e-5);
    ASSERT_NE(slanted, nullptr);
    EXPECT_TRUE(isAt(*slanted, 8.0 / 3, 4.0 / 3, 0, 1e-12));
    EXPECT_EQ(through(0, 0, 1, 0).intersect(through(0, 1, 5, 1), 1e-5), nullptr);
    const LinearEquation line = through(1, 2, 3, 5);
    // A line and its negation are parallel, so there is no crossing.
    EXPECT_EQ(line.intersect(*-line, 1e-5), nullptr);
    EXPECT_TRUE(line.isParallel(*-line, 1e-5));
    EXPECT_FALSE(line.isParallel(through(0, 0, 1, 0), 1e-5));
}

TEST(LinearEquationTest, PerpendicularsFeetAndDistances)
{
    const LinearEquation xAxis = through(0, 0, 1, 0);
    const auto perpendicular = xAxis.perpendicularThrough(CadPoint(0, 5, 0));
    // The perpendicular through (0, 5) points straight down, angle 3π/2, and contains every point
    // with x = 0.
    EXPECT_NEAR(perpendicular->getAngle(), 3 * halfPi, 1e-12);
    EXPECT_TRUE(perpendicular->contains(CadPoint(0, -9, 0)));
    EXPECT_TRUE(xAxis.isPerpendicular(*perpendicular, 1e-5));
    EXPECT_TRUE(through(0, 0, 2, 1).isPerpendicular(through(0, 0, -1, 2), 1e-5));
    // The foot and the distance are taken in plan; the z of 9 is dropped.
    EXPECT_TRUE(isAt(xAxis.foot(CadPoint(4, 7, 9)), 4, 0, 0));
    EXPECT_DOUBLE_EQ(xAxis.distance(CadPoint(4, 7, 9)), 7);
    const auto parallel = through(0, 0, 1, 1).parallelThrough(CadPoint(0, 1, 0));
    EXPECT_TRUE(parallel->contains(CadPoint(1, 2, 0)));
}

TEST(LinearEquationTest, SolvingForACoordinate)
{
    const LinearEquation horizontal = through(0, 2, 1, 2);
    double x = 42;
    // A horizontal line has no single x for a given y. The call fails and leaves the output
    // untouched at 42.
    EXPECT_FALSE(horizontal.xAt(1, x));
    EXPECT_EQ(x, 42);
    double y = 0;
    EXPECT_TRUE(horizontal.yAt(9, y));
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_TRUE(through(0, 0, 1, 2).xAt(4, x));
    EXPECT_DOUBLE_EQ(x, 2);
    // The off-line distance 0.00002 is beyond the 1e-5 tolerance and 0.000009 is within it.
    EXPECT_FALSE(horizontal.contains(CadPoint(3, 2.00002, 0)));
    EXPECT_TRUE(horizontal.contains(CadPoint(3, 2.000009, 0)));
}

TEST(LinearEquationTest, SameAngleWrapsAtTwoPi)
{
    // Angles just under 2π match 0, and -π/2 matches 3π/2, because the comparison works modulo a
    // full turn.
    EXPECT_TRUE(isSameAngle(0, twoPi - 0.000005, 1e-5));
    EXPECT_TRUE(isSameAngle(-halfPi, 3 * halfPi, 1e-5));
    EXPECT_FALSE(isSameAngle(0, pi, 1e-5));
}

TEST(LinearEquationTest, SameAngleAgreesWithReducingEveryAngleByFmod)
{
    // The reduction as fmod gives it for every angle, within a turn or not.
    const auto reference = [](double angle1, double angle2, double tolerance) {
        const auto reduce = [](double angle) {
            double reduced = std::fmod(angle, twoPi);
            return reduced < 0.0 ? reduced + twoPi : reduced;
        };
        // Both angles are first reduced into [0, 2π). If they still differ, any value within
        // tolerance of 2π is moved to 0 so it can match the other side of the wrap.
        double g1 = reduce(angle1);
        double g2 = reduce(angle2);
        if (std::fabs(g1 - g2) <= tolerance)
            return true;
        g1 = std::fabs(g1 - twoPi) <= tolerance ? 0.0 : g1;
        g2 = std::fabs(g2 - twoPi) <= tolerance ? 0.0 : g2;
        return std::fabs(g1 - g2) <= tolerance;
    };
    std::mt19937 random(31);
    std::uniform_real_distribution<double> angle(-3.0 * twoPi, 3.0 * twoPi);
    std::uniform_int_distribution<int> turns(-2, 2);
    // Includes -0.0 and the largest double below 2π, which fmod leaves unchanged. Every fifth
    // trial cycles through these eight values.
    const double edges[] = {0.0, -0.0, pi, -pi, twoPi, -twoPi, std::nextafter(twoPi, 0.0), -std::nextafter(twoPi, 0.0)};
    for (int trial = 0; trial < 20000; ++trial) {
        // The fixed seed makes any mismatch reproducible. The three tolerances cover exact
        // comparison, the usual geometry tolerance and a coarse half radian.
        const double first = trial % 5 == 0 ? edges[trial / 5 % 8] : angle(random);
        // The second near the first, a whole number of turns or half a turn away.
        const double second =
            trial % 2 == 0 ? angle(random) : first + turns(random) * pi + std::ldexp(angle(random), -30);
        for (const double tolerance : {0.0, 1e-5, 0.5})
            EXPECT_EQ(isSameAngle(first, second, tolerance), reference(first, second, tolerance))
                << first << " " << second << " " << tolerance;
    }
}

TEST(LinearEquationTest, CrossingWithGivenAnglesIsTheCrossingOfTheLines)
{
    std::mt19937 random(8);
    std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
    std::uniform_real_distribution<double> nudge(-1e-6, 1e-6);
    for (int trial = 0; trial < 5000; ++trial) {
        const CadPoint p(coordinate(random), coordinate(random), 0);
        const CadPoint q(coordinate(random), coordinate(random), 0);
        // Often nearly parallel, or exactly perpendicular.
        CadPoint r(coordinate(random), coordinate(random), 0);
        // By default the second line runs parallel to the first, with x nudged by up to a
        // millionth. Every third trial uses a random direction instead, and the rest use the first
        // direction turned a quarter turn.
        CadPoint s(r.getX() + q.getX() - p.getX() + nudge(random), r.getY() + q.getY() - p.getY(), 0);
        if (trial % 3 == 0)
            s = CadPoint(coordinate(random), coordinate(random), 0);
        else if (trial % 3 == 1)
            s = CadPoint(r.getX() - (q.getY() - p.getY()), r.getY() + (q.getX() - p.getX()), 0);
        const LinearEquation line(p, q.getX() - p.getX(), q.getY() - p.getY());
        const LinearEquation other(r, s.getX() - r.getX(), s.getY() - r.getY());
        for (const double tolerance : {1e-5, 1e-3, 0.6}) {
            double x = 0;
            double y = 0;
            double givenX = 0;
            double givenY = 0;
            // The version given the angles must agree on whether the lines cross, and must yield
            // bit-identical coordinates, not merely close ones.
            const bool plain = line.intersect(other, tolerance, x, y);
            const bool given = line.intersect(other, tolerance, line.angleModuloPi(tolerance),
                                              other.angleModuloPi(geometryTolerance), givenX, givenY);
            ASSERT_EQ(given, plain) << trial;
            if (plain) {
                EXPECT_EQ(givenX, x) << trial;
                EXPECT_EQ(givenY, y) << trial;
            }
        }
    }
}
