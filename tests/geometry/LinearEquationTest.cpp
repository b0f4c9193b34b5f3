#include "geometry/LinearEquation.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"
#include "geometry/InterPoint.h"
#include "geometry/Line.h"

#include <gtest/gtest.h>

using namespace orvanta;
using geometrytest::isAt;

namespace {

LinearEquation through(double x1, double y1, double x2, double y2)
{
    return *LinearEquation::make(CadPoint(x1, y1, 0), CadPoint(x2, y2, 0));
}

}  // namespace

TEST(LinearEquationTest, CoefficientsKeepTheDirection)
{
    const LinearEquation forward = through(0, 0, 2, 1);
    EXPECT_DOUBLE_EQ(forward.getA(), 1);
    EXPECT_DOUBLE_EQ(forward.getB(), -2);
    EXPECT_DOUBLE_EQ(forward.getC(), 0);
    const LinearEquation backward = through(2, 1, 0, 0);
    EXPECT_DOUBLE_EQ(backward.getA(), -1);
    EXPECT_DOUBLE_EQ(backward.getB(), 2);
    EXPECT_FALSE(forward == backward);
    EXPECT_TRUE(*-forward == backward);
    EXPECT_EQ(LinearEquation::make(CadPoint(), CadPoint(0.000009, 0.000009, 3)), nullptr);
    EXPECT_EQ(LinearEquation::make(Line(CadPoint(1, 1, 0), CadPoint(1, 1, 5))), nullptr);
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
    const Case cases[] = {{0, 1, 1}, {0, -1, 16}, {5, 0.000009, 4}, {5, 0, 4}, {-50, 0.00002, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(xAxis.classify(CadPoint(c.x, c.y, 0), 1e-5), c.code) << c.x << "," << c.y;
    const LinearEquation diagonal = through(0, 0, 1, 1);
    EXPECT_EQ(diagonal.classify(CadPoint(0, 1, 0), 1e-5), 1);
    EXPECT_EQ(diagonal.classify(CadPoint(1, 0, 0), 1e-5), 16);
    EXPECT_EQ(diagonal.classify(CadPoint(7, 7, 3), 1e-5), 4);
}

TEST(LinearEquationTest, DirectionAngles)
{
    struct Case {
        double x, y, angle;
    };
    const Case cases[] = {{-1, -1, 5 * pi / 4}, {0, -3, 3 * halfPi},         {-2, 0, pi}, {2, 0, 0}, {0, 1, halfPi},
                          {1, -1, 7 * pi / 4},  {-1, 2, pi - std::atan(2.0)}};
    for (const Case& c : cases)
        EXPECT_NEAR(through(0, 0, c.x, c.y).getAngle(), c.angle, 1e-12) << c.x << "," << c.y;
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
    EXPECT_EQ(line.intersect(*-line, 1e-5), nullptr);
    EXPECT_TRUE(line.isParallel(*-line, 1e-5));
    EXPECT_FALSE(line.isParallel(through(0, 0, 1, 0), 1e-5));
}

TEST(LinearEquationTest, PerpendicularsFeetAndDistances)
{
    const LinearEquation xAxis = through(0, 0, 1, 0);
    const auto perpendicular = xAxis.perpendicularThrough(CadPoint(0, 5, 0));
    EXPECT_NEAR(perpendicular->getAngle(), 3 * halfPi, 1e-12);
    EXPECT_TRUE(perpendicular->contains(CadPoint(0, -9, 0)));
    EXPECT_TRUE(xAxis.isPerpendicular(*perpendicular, 1e-5));
    EXPECT_TRUE(through(0, 0, 2, 1).isPerpendicular(through(0, 0, -1, 2), 1e-5));
    EXPECT_TRUE(isAt(xAxis.foot(CadPoint(4, 7, 9)), 4, 0, 0));
    EXPECT_DOUBLE_EQ(xAxis.distance(CadPoint(4, 7, 9)), 7);
    const auto parallel = through(0, 0, 1, 1).parallelThrough(CadPoint(0, 1, 0));
    EXPECT_TRUE(parallel->contains(CadPoint(1, 2, 0)));
}

TEST(LinearEquationTest, SolvingForACoordinate)
{
    const LinearEquation horizontal = through(0, 2, 1, 2);
    double x = 42;
    EXPECT_FALSE(horizontal.xAt(1, x));
    EXPECT_EQ(x, 42);
    double y = 0;
    EXPECT_TRUE(horizontal.yAt(9, y));
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_TRUE(through(0, 0, 1, 2).xAt(4, x));
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_FALSE(horizontal.contains(CadPoint(3, 2.00002, 0)));
    EXPECT_TRUE(horizontal.contains(CadPoint(3, 2.000009, 0)));
}

TEST(LinearEquationTest, SameAngleWrapsAtTwoPi)
{
    EXPECT_TRUE(isSameAngle(0, twoPi - 0.000005, 1e-5));
    EXPECT_TRUE(isSameAngle(-halfPi, 3 * halfPi, 1e-5));
    EXPECT_FALSE(isSameAngle(0, pi, 1e-5));
}
