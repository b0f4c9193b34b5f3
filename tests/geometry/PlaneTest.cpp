/*
 * Checks Plane end to end: factories that return null for degenerate input, and how a normal is
 * normalised. Then sidedness, signed distance, projection and plan height, crossings with lines
 * and other planes, scaling and matrix transforms, and whether a box straddles the plane. The
 * expected values assume a plane holds a unit normal plus the distance of the plane from the
 * origin along that normal.
 */
#include "geometry/Plane.h"

#include "GeometryExpect.h"
#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/InterPoint.h"
#include "geometry/Line.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Matrix4x4.h"

#include <gtest/gtest.h>

using namespace orvanta;
using geometrytest::isAt;
using geometrytest::isVector;

TEST(PlaneTest, FactoriesRefuseDegenerateInput)
{
    // The three points are collinear, so they span no plane and the factory returns null.
    EXPECT_EQ(Plane::make(CadPoint(0, 0, 0), CadPoint(1, 1, 1), CadPoint(2, 2, 2)), nullptr);
    // Two coincident points leave only one direction, which is again too little to fix a plane.
    EXPECT_EQ(Plane::make(CadPoint(1, 1, 1), CadPoint(1, 1, 1), CadPoint(2, 0, 2)), nullptr);
    EXPECT_EQ(Plane::make(3.0, Vector3()), nullptr);
    EXPECT_EQ(Plane::make(CadPoint(), Vector3(0, 0, 0.000001)), nullptr);
    const auto plane = Plane::make(CadPoint(0, 0, 0), CadPoint(1, 0, 0), CadPoint(1, 1, 0));
    ASSERT_NE(plane, nullptr);
    // The edge vectors (1,0,0) and (1,1,0) have right-hand cross product (0,0,1), but the expected
    // normal is its opposite, (0,0,-1).
    EXPECT_TRUE(isVector(plane->getNormal(), 0, 0, -1));
    EXPECT_EQ(plane->getDistance(), 0);
    EXPECT_TRUE(isVector(Plane(Vector3(0, 0, 0.000001)).getNormal(), 0, 0, 1));
}

TEST(PlaneTest, SidesProjectionAndDistances)
{
    // The normal (0,0,2) is stored as (0,0,1), and the distance is the dot product (0,0,3)·(0,0,1)
    // = 3.
    const Plane plane(CadPoint(0, 0, 3), Vector3(0, 0, 2));
    EXPECT_TRUE(isVector(plane.getNormal(), 0, 0, 1));
    EXPECT_EQ(plane.getDistance(), 3);
    EXPECT_EQ(plane.classify(CadPoint(5, 5, 3.000009), 1e-5), 4);
    EXPECT_EQ(plane.classify(CadPoint(0, 0, 4), 1e-5), 16);
    EXPECT_EQ(plane.classify(CadPoint(0, 0, 0), 1e-5), 1);
    // The signed distance is 0·n minus 3, giving -3.
    EXPECT_EQ(plane.signedDistance(CadPoint(0, 0, 0)), -3);
    EXPECT_TRUE(isAt(plane.project(CadPoint(7, 8, 0)), 7, 8, 3));

    Plane unnormalised;
    unnormalised.setNormal(Vector3(0, 0, 2));
    // The projection still lands at z 0 even though the stored normal has length 2.
    EXPECT_TRUE(isAt(unnormalised.project(CadPoint(1, 1, 5)), 1, 1, 0));
    unnormalised.setNormal(Vector3());
    // Setting a zero vector leaves the earlier normal in place, and that normal is kept
    // unnormalised as (0,0,2).
    EXPECT_TRUE(isVector(unnormalised.getNormal(), 0, 0, 2));
}

TEST(PlaneTest, HeightAbovePlanPoints)
{
    // The normal (1,0,1) becomes (1,1)/√2 in x and z, so the plane is x + z = 10. At x 4 the
    // height is 6 whatever the y.
    const Plane slanted(10.0 / std::sqrt(2.0), Vector3(1, 0, 1));
    EXPECT_NEAR(slanted.heightAt(CadPoint(4, 99, 0), 1e-5), 6, 1e-12);
    const Plane vertical(CadPoint(), Vector3(1, 0, 0));
    // A vertical plane has no single height over a plan point, so the test expects the point's own
    // z, 6.
    EXPECT_EQ(vertical.heightAt(CadPoint(4, 5, 6), 1e-5), 6);
}

TEST(PlaneTest, CrossingsWithLinesAndPlanes)
{
    const Plane plane(3.0, Vector3(0, 0, 1));
    const auto crossing = plane.intersect(Line(CadPoint(0, 0, 0), CadPoint(0, 0, 1)), 1e-5);
    ASSERT_NE(crossing, nullptr);
    EXPECT_TRUE(isAt(*crossing, 0, 0, 3));
    // A line along x at z 0 runs parallel to the plane z = 3 and never meets it.
    EXPECT_EQ(plane.intersect(Line(CadPoint(0, 0, 0), CadPoint(1, 0, 0)), 1e-5), nullptr);
    // A zero-length line has no direction and yields no crossing.
    EXPECT_EQ(plane.intersect(Line(CadPoint(0, 0, 0), CadPoint(0, 0, 0)), 1e-5), nullptr);

    // The default plane meets the plane x = 0 along the y axis, and the result is the unit segment
    // from the origin to (0,1,0).
    const auto along = Plane().intersect(Plane(CadPoint(), Vector3(1, 0, 0)));
    ASSERT_NE(along, nullptr);
    EXPECT_TRUE(isAt(along->getStart(), 0, 0, 0));
    EXPECT_TRUE(isAt(along->getEnd(), 0, 1, 0));
    EXPECT_EQ(Plane().intersect(plane), nullptr);
    EXPECT_TRUE(Plane().isParallel(plane, 1e-5));

    // A general pair: the line lies in both planes.
    const Plane a(CadPoint(1, 2, 3), Vector3(1, 2, 2));
    const Plane b(CadPoint(-1, 0, 4), Vector3(0, 1, -3));
    const auto line = a.intersect(b);
    ASSERT_NE(line, nullptr);
    // Both stored ends of the crossing line must lie on both planes to within 1e-12.
    for (const CadPoint& p : {line->getStart(), line->getEnd()}) {
        EXPECT_NEAR(a.signedDistance(p), 0, 1e-12);
        EXPECT_NEAR(b.signedDistance(p), 0, 1e-12);
    }
}

TEST(PlaneTest, Transforms)
{
    Plane plane(3.0, Vector3(0, 0, 1));
    // Adding a point translates the plane; the 2 along the normal raises the distance from 3 to 5.
    plane += CadPoint(0, 0, 2);
    EXPECT_EQ(plane.getDistance(), 5);

    // A scale about the origin moves the plane; a negative one also reflects it.
    Plane scaled(3.0, Vector3(0, 0, 1));
    scaled *= -1.0;
    EXPECT_TRUE(isVector(scaled.getNormal(), 0, 0, -1));
    EXPECT_EQ(scaled.getDistance(), 3);
    // After the reflection the plane is z = -3, so (0,0,-3) classifies as on the plane.
    EXPECT_EQ(scaled.classify(CadPoint(0, 0, -3), 1e-5), 4);
    EXPECT_EQ((Plane(3.0, Vector3(0, 0, 1)) * 2.0).getDistance(), 6);

    // A translation moves the plane without tilting its normal.
    const Matrix4x4 translation(1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 1);
    const Plane moved = Plane(3.0, Vector3(0, 0, 1)) * translation;
    EXPECT_TRUE(isVector(moved.getNormal(), 0, 0, 1));
    EXPECT_NEAR(moved.getDistance(), 5, 1e-12);

    const Plane turned = Plane(3.0, Vector3(0, 0, 1)) * Matrix3x3::rotationX(halfPi);
    // A quarter turn about x maps (0,0,1) to (0,-1,0). The rotation is about the origin, so the
    // distance stays 3.
    EXPECT_TRUE(isVector(turned.getNormal(), 0, -1, 0, 1e-12));
    EXPECT_NEAR(turned.getDistance(), 3, 1e-12);
}

TEST(PlaneTest, BoxCrossing)
{
    const Plane ground;
    // The box spans z 1 to 2, entirely above the ground plane.
    EXPECT_FALSE(ground.crosses(Cube(0, 0, 1, 1, 1, 2)));
    EXPECT_TRUE(ground.crosses(Cube(0, 0, 0, 1, 1, 2)));
    // The corners are given in reverse order, and the box still counts as crossing.
    EXPECT_TRUE(ground.crosses(Cube(1, 1, 1, 0, 0, -1)));
    EXPECT_FALSE(ground.crosses(Cube(0, 0, 0, 1, 1, 0)));
}
