/*
 * Checks CadPoint's tolerant comparisons and ordering, plan and elevation angles, polar moves,
 * axis indexing and grid snapping, the product with a 4x4 matrix, and conversion to and from host
 * API records. Tolerance cases put coordinates just inside (0.000009) or just outside (0.000011) a
 * tolerance of 1e-5.
 */
#include "geometry/CadPoint.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Matrix4x4.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvanta;
using geometrytest::isAt;

TEST(CadPointTest, EqualityUsesThe3DDistanceAndPlanEqualityEachAxis)
{
    // The default equality uses the 3D distance with a limit of 1e-5.
    EXPECT_TRUE(CadPoint(0, 0, 0) == CadPoint(0.000009, 0, 0));
    EXPECT_FALSE(CadPoint(0, 0, 0) == CadPoint(0.000011, 0, 0));
    EXPECT_TRUE(CadPoint(0, 0, 0) != CadPoint(0.000011, 0, 0));
    // Plan equality compares each axis and ignores z: (9e-6, 9e-6) is about 1.27e-5 away in plan
    // and still equal.
    EXPECT_TRUE(CadPoint().isEqual2D(CadPoint(0.000009, 0.000009, 5), 1e-5));
    // The 3D test uses the distance: 8e-6 on each axis is about 1.39e-5 in all, beyond the
    // tolerance.
    EXPECT_FALSE(CadPoint().isEqual(CadPoint(0.000008, 0.000008, 0.000008), 1e-5));
}

TEST(CadPointTest, TolerantOrder)
{
    struct Case {
        CadPoint a, b;
        bool less;
    };
    // The order compares x, then y, then z, with differences within tolerance taken as ties.
    // Points equal on all axes are less in neither direction.
    const Case cases[] = {
        {CadPoint(1, 2, 3), CadPoint(1.000005, 2, 4), true},     // x and y tie, z decides
        {CadPoint(1, 2, 3), CadPoint(1.000005, 1.9, 9), false},  // y decides
        {CadPoint(0, 0, 0), CadPoint(1, -5, -5), true},          // x decides
        {CadPoint(1, 2, 3), CadPoint(1.000005, 2.000005, 3.000005), false},
        {CadPoint(1.000005, 2.000005, 3.000005), CadPoint(1, 2, 3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a < c.b, c.less) << c.a.getX() << " " << c.b.getX();
}

TEST(CadPointTest, PlanAnglesAtTheAxes)
{
    struct Case {
        double x, y, angle;
    };
    // Angles lie in [0, 2pi): (0,-1) gives 3pi/2, not -pi/2. The origin gives 0, and an x of
    // 0.000009 is taken as on the axis, giving exactly pi/2.
    const Case cases[] = {
        {1, 0, 0},           {0, 1, halfPi}, {-1, 0, pi},          {0, -1, 3 * halfPi},
        {1, -1, 7 * pi / 4}, {0, 0, 0},      {-1, -1, 5 * pi / 4}, {0.000009, 0.5, halfPi},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CadPoint().getPlanAngle(CadPoint(c.x, c.y, 0)), c.angle, 1e-12) << c.x << "," << c.y;
}

TEST(CadPointTest, ElevationAnglesAtTheAxes)
{
    struct Case {
        double x, y, z, angle;
    };
    // (3,4,5) has plan distance 5 and height 5, so pi/4. A zero vector, and a z within tolerance,
    // give 0.
    const Case cases[] = {
        {0, 0, 5, halfPi}, {0, 0, -5, -halfPi}, {3, 4, 5, pi / 4}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0.000009, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CadPoint().getElevationAngle(CadPoint(c.x, c.y, c.z)), c.angle, 1e-12);
}

TEST(CadPointTest, PolarMovesKeepMovingForwardInPlan)
{
    CadPoint p(1, 1, 1);
    // The arguments are distance, plan angle and elevation. An elevation of pi still moves forward
    // along +x, to (3,1,1), not back.
    p.movePolar(2, 0, pi);
    EXPECT_TRUE(isAt(p, 3, 1, 1, 1e-12));
    CadPoint q;
    q.movePolar2D(2, halfPi);
    EXPECT_TRUE(isAt(q, 0, 2, 0, 1e-12));
    CadPoint r;
    // Elevation pi/6 splits the distance 2 into sqrt(3) in plan and 1 up.
    r.movePolar(2, 0, pi / 6);
    EXPECT_TRUE(isAt(r, std::sqrt(3.0), 0, 1, 1e-12));
}

TEST(CadPointTest, AxisAccessAndSnapping)
{
    CadPoint p(1, 2, 3);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 2);
    // Index 7 reads z, and also writes it.
    EXPECT_EQ(p[7], 3);
    p[7] = 9;
    EXPECT_EQ(p.getZ(), 9);
    // Each coordinate goes to the nearest multiple of 0.5: 1.26 to 1.5, -0.74 to -0.5. The plan
    // form sets z to 0; the full form snaps 9.3 to 9.5.
    EXPECT_TRUE(isAt(CadPoint(1.26, -0.74, 9).snappedToGrid2D(0.5), 1.5, -0.5, 0));
    EXPECT_TRUE(isAt(CadPoint(1.26, -0.74, 9.3).snappedToGrid(0.5), 1.5, -0.5, 9.5));
    int axis = 2;
    // advanceAxis wraps from z back to x.
    EXPECT_EQ(CadPoint::advanceAxis(axis), 0);
    EXPECT_EQ(CadPoint::nextAxis(1), 2);
}

TEST(CadPointTest, MatrixProductDropsTheFourthComponent)
{
    // The fourth column (1,2,3) acts as a translation. The 5s in the last row are not used to
    // divide: (1,1,1) comes out as (2,3,4).
    const Matrix4x4 m(1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 5, 5, 5, 5);
    EXPECT_TRUE(isAt(CadPoint(1, 1, 1) * m, 2, 3, 4));
    CadPoint p(1, 1, 1);
    p *= m;
    EXPECT_TRUE(isAt(p, 2, 3, 4));
}

TEST(CadPointTest, HostRecordsAndArithmetic)
{
    const CadPoint fromCoord(API_Coord{1, 2}, 3);
    EXPECT_TRUE(isAt(fromCoord, 1, 2, 3));
    API_VertType vertex;
    vertex.x = 4;
    vertex.y = 5;
    vertex.z = 6;
    EXPECT_TRUE(isAt(CadPoint(vertex), 4, 5, 6));
    EXPECT_TRUE(isAt(CadPoint(ModelerAPI::TextureCoordinate{0.5, 0.25}), 0.5, 0.25, 0));
    CadPoint assigned(9, 9, 9);
    // Assigning a plan coordinate sets z to 0, replacing the 9.
    assigned = API_Coord{1, 1};
    EXPECT_TRUE(isAt(assigned, 1, 1, 0));
    const API_Coord3D record = CadPoint(7, 8, 9);
    EXPECT_EQ(record.z, 9);
    // (2,3,4) doubled is (4,6,8), then quartered gives (1,1.5,2).
    EXPECT_TRUE(isAt((CadPoint(1, 2, 3) + CadPoint(1, 1, 1)) * 2 / 4, 1, 1.5, 2));
    const std::unique_ptr<CadPoint> copy(CadPoint(1, 2, 3).clone());
    EXPECT_TRUE(isAt(*copy, 1, 2, 3));
}
