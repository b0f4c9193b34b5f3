/*
 * Tests Vector3 and Vector4: unit length, cross products, vectors built or assigned from points,
 * API coordinates and lines, angles that must stay finite, tests for parallel, perpendicular and
 * same direction, plan and elevation angles, and products with a matrix that move a vector like a
 * point.
 */
#include "geometry/Vector3.h"
#include "geometry/Vector4.h"

#include "GeometryExpect.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/Matrix4x4.h"

#include <gtest/gtest.h>

using namespace orvanta;
using geometrytest::isAt;
using geometrytest::isVector;

TEST(VectorTest, UnitCrossAndLength)
{
    // The unit of a zero vector is expected to stay zero rather than come from a division by zero
    // length.
    EXPECT_TRUE(isVector(Vector3().unit(), 0, 0, 0));
    EXPECT_TRUE(isVector(Vector3(0, 3, 4).unit(), 0, 0.6, 0.8));
    EXPECT_TRUE(isVector(Vector3(1, 0, 0).cross(Vector3(0, 1, 0)), 0, 0, 1));
    // A vector made from a line is its end minus its start: (2,3,4) minus (1,1,1) gives (1,2,3).
    EXPECT_TRUE(isVector(Vector3(Line(CadPoint(1, 1, 1), CadPoint(2, 3, 4))), 1, 2, 3));
}

TEST(VectorTest, AnglesBetweenVectorsNeverGiveNaN)
{
    // The y vector is 1e-6 long, and the test expects an angle of 0 from it, as from the zero
    // vector further down, even though it lies at right angles to x.
    EXPECT_EQ(Vector3(1, 0, 0).angleTo(Vector3(0, 0.000001, 0)), 0.0);
    EXPECT_NEAR(Vector3(1, 0, 0).angleTo(Vector3(-2, 0, 0)), pi, 1e-12);
    // Rounding pushes the cosine of nearly parallel vectors past 1.
    const Vector3 v(0.1, 0.1, 0.6);
    // The results must be exactly 0 and near pi, with no NaN from the rounded cosine.
    EXPECT_EQ(v.angleTo(v * 7.0), 0.0);
    EXPECT_NEAR(v.angleTo(v * -7.0), pi, 1e-7);
    const Vector4 w(0.1, 0.1, 0.6);
    EXPECT_EQ(w.angleTo(Vector4(0.7, 0.7, 4.2)), 0.0);
    EXPECT_EQ(w.angleTo(Vector4(0, 0, 0)), 0.0) << "a zero vector has no direction";
    EXPECT_NEAR(Vector4(1, 0, 0).angleTo(Vector4(0, 5, 0)), halfPi, 1e-12);
}

TEST(VectorTest, AssignmentsTakeTheCoordinates)
{
    Vector3 v;
    v = CadPoint(1, 2, 3);
    EXPECT_TRUE(isVector(v, 1, 2, 3));
    v = API_Coord3D{4, 5, 6};
    EXPECT_TRUE(isVector(v, 4, 5, 6));
    v = API_Vector3D{7, 8, 9};
    EXPECT_TRUE(isVector(v, 7, 8, 9));
    v = Line(CadPoint(1, 1, 1), CadPoint(2, 3, 4));
    EXPECT_TRUE(isVector(v, 1, 2, 3));
}

TEST(VectorTest, ParallelAndDirectionTests)
{
    EXPECT_FALSE(Vector3().isParallel(Vector3(1, 0, 0), 1e-5));
    EXPECT_TRUE(Vector3(1, 0, 0).isParallel(Vector3(-3, 0, 0), 1e-5));
    // The tests expect a Vector4 of zeros to count as parallel to any vector, while a zero Vector3
    // does not.
    EXPECT_TRUE(Vector4(0, 0, 0).isParallel(Vector4(1, 2, 3), 1e-5));
    EXPECT_FALSE(Vector3().isPerpendicular(Vector3(1, 0, 0), 1e-5));
    EXPECT_TRUE(Vector3(0, 1, 0).isPerpendicular(Vector3(1, 0, 0), 1e-5));
    EXPECT_FALSE(Vector3(1, 2, 0).isSameDirection(Vector3(-1, -2, 0), 1e-5));
    EXPECT_TRUE(Vector3(1, 2, 0).isSameDirection(Vector3(2, 4, 0), 1e-5));
}

TEST(VectorTest, PlanAndElevationAngles)
{
    // Plan angles are expected in the range from 0 to two pi, so -y gives three half pi rather
    // than minus half pi; elevation is negative below the plane.
    EXPECT_NEAR(Vector3(0, -1, 0).getPlanAngle(), 3 * halfPi, 1e-12);
    EXPECT_NEAR(Vector3(0, 0, -1).getElevationAngle(), -halfPi, 1e-12);
}

TEST(VectorTest, MatrixProductsMoveLikePoints)
{
    const Matrix4x4 translation(1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    // The 5 stands in the translation column, so (1,0,0) comes out at (6,0,0) only because the
    // product treats the vector as a point.
    EXPECT_TRUE(isVector(Vector3(1, 0, 0) * translation, 6, 0, 0));
    Vector4 v(1, 1, 1);
    EXPECT_EQ(v.w, 1.0);
    // Scaling multiplies w as well, yet toPoint still gives (2,2,2), so toPoint takes the
    // coordinates without dividing by w.
    v *= 2.0;
    EXPECT_EQ(v.w, 2.0);
    EXPECT_TRUE(isAt(v.toPoint(), 2, 2, 2));
    const Vector4 moved = Vector4(1, 2, 3) * translation;
    EXPECT_TRUE(isAt(moved.toPoint(), 6, 2, 3));
    EXPECT_EQ(moved.w, 1.0);
    EXPECT_EQ(Vector4().w, 0.0);
    const Vector4 u = Vector4(0, 3, 4).unit();
    // unit divides w by the length in x, y and z, here 5, so a w of 1 becomes 0.2.
    EXPECT_NEAR(u.w, 0.2, 1e-12);
}
