/*
 * Checks Matrix3x3 and Matrix4x4, applied to CadPoints written on the left (point * matrix). The
 * tests cover the rotation sense of each type, round trips through the host's API_Tranmat,
 * bounds-checked element access, tolerant equality, product order, determinants and minors, and
 * inversion. Singular matrices invert to the identity rather than failing.
 */
#include "geometry/Matrix3x3.h"
#include "geometry/Matrix4x4.h"

#include "GeometryExpect.h"
#include "host/api/GeometryRecords.h"
#include "geometry/CadPoint.h"
#include "geometry/GeometryConstants.h"

#include <gtest/gtest.h>

using namespace orvanta;
using geometrytest::isAt;
using geometrytest::throwsTraced;

TEST(MatrixTest, RotationsTurnColumnsByTheirConventions)
{
    struct Case {
        const char* name;
        CadPoint point;
        double x, y, z;
    };
    // The 4x4 rotations about X and Y turn the opposite way to the 3x3 ones, so a quarter turn of
    // (0, 1, 0) about X lands at -z instead of +z.
    const Case cases[] = {
        {"3x3 about Z", CadPoint(1, 0, 0) * Matrix3x3::rotationZ(halfPi), 0, 1, 0},
        {"3x3 about X", CadPoint(0, 1, 0) * Matrix3x3::rotationX(halfPi), 0, 0, 1},
        {"3x3 about Y", CadPoint(0, 0, 1) * Matrix3x3::rotationY(halfPi), 1, 0, 0},
        {"4x4 about Z", CadPoint(1, 0, 0) * Matrix4x4::rotationZ(halfPi), 0, 1, 0},
        {"4x4 about X turns the other way", CadPoint(0, 1, 0) * Matrix4x4::rotationX(halfPi), 0, 0, -1},
        {"4x4 about Y turns the other way", CadPoint(0, 0, 1) * Matrix4x4::rotationY(halfPi), -1, 0, 0},
        {"3x3 diagonal", CadPoint(1, 1, 1) * Matrix3x3::diagonal(2, 3, 4), 2, 3, 4},
        {"3x3 last row", CadPoint(1, 2, 3) * Matrix3x3::lastRow(1, 1, 1), 1, 2, 6},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(isAt(c.point, c.x, c.y, c.z, 1e-12)) << c.name;
}

TEST(MatrixTest, HostRecordCarriesTheTranslation)
{
    API_Tranmat tranmat;
    // Three rows of four, with the translation 5, 6, 7 in the fourth column, so (1, 1, 1) moves to
    // (6, 7, 8). The implied bottom row makes element (3, 3) equal to 1.
    const double values[12] = {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7};
    std::copy(values, values + 12, tranmat.tmx);
    const Matrix4x4 matrix(tranmat);
    EXPECT_TRUE(isAt(CadPoint(1, 1, 1) * matrix, 6, 7, 8));
    EXPECT_EQ(matrix(3, 3), 1.0);
    const API_Tranmat back = matrix.toTranmat();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(back.tmx[i], values[i]) << i;
}

TEST(MatrixTest, ElementAccessIsBoundsChecked)
{
    Matrix3x3 m3 = Matrix3x3::identity();
    const Matrix3x3& c3 = m3;
    Matrix4x4 m4 = Matrix4x4::identity();
    const Matrix4x4& c4 = m4;
    // Each overload throws a TracedException of type out_of_range, and the message tells the
    // mutable and const overloads apart.
    EXPECT_TRUE(throwsTraced([&] { m3(3, 0); }, "out_of_range", "Matrix3x3::operator()"));
    EXPECT_TRUE(throwsTraced([&] { c3(0, 3); }, "out_of_range", "Matrix3x3::operator() const"));
    EXPECT_TRUE(throwsTraced([&] { m4(4, 0); }, "out_of_range", "Matrix4x4::operator()"));
    EXPECT_TRUE(throwsTraced([&] { c4(0, 4); }, "out_of_range", "Matrix4x4::operator() const"));
    EXPECT_EQ(m4(3, 3), 1.0);
    m3(2, 2) = 5.0;
    EXPECT_EQ(c3(2, 2), 5.0);
}

TEST(MatrixTest, EqualityUsesEachSizesTolerance)
{
    Matrix4x4 a = Matrix4x4::identity();
    Matrix4x4 b = a;
    // The 4x4 comparison lies between 9e-7 and 2e-6, while the 3x3 one below lies between 9e-6 and
    // 1.1e-5.
    b(1, 2) = 2e-6;
    EXPECT_NE(a, b);
    b(1, 2) = 9e-7;
    EXPECT_EQ(a, b);

    Matrix3x3 c = Matrix3x3::identity();
    Matrix3x3 d = c;
    d(0, 1) = 9e-6;
    EXPECT_EQ(c, d);
    d(0, 1) = 1.1e-5;
    EXPECT_NE(c, d);
}

TEST(MatrixTest, ProductAppliesTheRightFactorFirst)
{
    const Matrix4x4 a = Matrix4x4::rotationZ(0.7) * Matrix4x4::diagonal(2, 1, 1);
    const Matrix4x4 b = Matrix4x4::rotationX(0.3);
    const CadPoint p(1.5, -2, 0.25);
    // A point times a·b equals the point taken through b first and then a. *= keeps the same
    // order, as q and r show.
    const CadPoint viaProduct = p * (a * b);
    const CadPoint stepwise = (p * b) * a;
    EXPECT_TRUE(isAt(viaProduct, stepwise.getX(), stepwise.getY(), stepwise.getZ(), 1e-12));

    Matrix3x3 c = Matrix3x3::rotationY(0.4);
    c *= Matrix3x3::diagonal(1, 2, 3);
    const CadPoint q = CadPoint(1, 1, 1) * c;
    const CadPoint r = (CadPoint(1, 1, 1) * Matrix3x3::diagonal(1, 2, 3)) * Matrix3x3::rotationY(0.4);
    EXPECT_TRUE(isAt(q, r.getX(), r.getY(), r.getZ(), 1e-12));
}

TEST(MatrixTest, DeterminantsAndMinors)
{
    const Matrix3x3 m(2, 0, 1, 1, 3, 2, 1, 1, 1);
    // Cofactor expansion along the first row: 2·(3·1 − 2·1) − 0 + 1·(1·1 − 3·1) = 2 − 2 = 0.
    EXPECT_DOUBLE_EQ(m.determinant(), 2 * (3 - 2) - 0 + 1 * (1 - 3));
    const Matrix4x4 d = Matrix4x4::diagonal(2, 4, 8);
    EXPECT_DOUBLE_EQ(d.determinant(), 64.0);
    const Matrix4x4 n(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    // minor(1, 2) drops row 1 and column 2, leaving rows 0, 2, 3 and columns 0, 1, 3.
    EXPECT_EQ(n.minor(1, 2), Matrix3x3(1, 2, 4, 9, 10, 12, 13, 14, 16));
}

TEST(MatrixTest, InversesOfValidMatrices)
{
    const Matrix4x4 diagonal = Matrix4x4::diagonal(2, 4, 8);
    EXPECT_EQ(diagonal.inverse(), Matrix4x4::diagonal(0.5, 0.25, 0.125));

    const Matrix4x4 general = Matrix4x4::rotationZ(0.4) * Matrix4x4::rotationX(1.1) *
                              Matrix4x4(1, 0, 0, 5, 0, 2, 0, -3, 0, 0, 1, 7, 0, 0, 0, 1);
    // The product only has to match the identity within the 4x4 equality tolerance.
    EXPECT_EQ(general * general.inverse(), Matrix4x4::identity());

    // Each pivot branch of the 3x3 inverse: the largest entry of column 0 in row 0, 1 or 2.
    const Matrix3x3 cases[] = {
        Matrix3x3(4, 1, 2, 1, 3, 0, 2, 0, 5),
        Matrix3x3(1, 2, 0, 5, 1, 1, 2, 0, 3),
        Matrix3x3(1, 2, 3, 2, 5, 1, 6, 1, 2),
        Matrix3x3::rotationX(0.3) * Matrix3x3::rotationZ(2.5),
    };
    for (const Matrix3x3& m : cases)
        EXPECT_EQ(m * m.inverse(), Matrix3x3::identity());
}

TEST(MatrixTest, SingularMatricesInvertToTheIdentity)
{
    // Covers the all-zero matrix, a tiny uniform scale and a 3x3 with a zero first column; each
    // comes back as the identity.
    EXPECT_EQ(Matrix4x4().inverse(), Matrix4x4::identity());
    EXPECT_EQ(Matrix4x4::diagonal(1e-3, 1e-3, 1e-3).inverse(), Matrix4x4::identity());
    EXPECT_EQ(Matrix3x3().inverse(), Matrix3x3::identity());
    EXPECT_EQ(Matrix3x3::diagonal(1e-3, 1e-3, 1e-3).inverse(), Matrix3x3::identity());
    EXPECT_EQ(Matrix3x3(0, 1, 2, 0, 3, 4, 0, 5, 7).inverse(), Matrix3x3::identity());
}
