/*
 * Builds and combines 3x3 transforms held in a plain row-major array: axis rotations, scales, a
 * replaced bottom row, tolerant equality, products, the determinant and the inverse. inverse
 * computes the cofactor matrix once and uses it twice: transposed as the adjugate, and through a
 * pivot from column 0 to obtain the reciprocal of the determinant.
 */
#include "geometry/Matrix3x3.h"

#include "foundation/TracedException.h"
#include "geometry/GeometryConstants.h"

#include <cmath>

namespace orvanta {

Matrix3x3::Matrix3x3() : m{{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}} {}

Matrix3x3::Matrix3x3(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
                     double m22)
    : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}}
{
}

Matrix3x3 Matrix3x3::rotationX(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Matrix3x3(1.0, 0.0, 0.0, 0.0, c, -s, 0.0, s, c);
}

Matrix3x3 Matrix3x3::rotationY(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Matrix3x3(c, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, c);
}

Matrix3x3 Matrix3x3::rotationZ(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // With column vectors, rotationZ(pi/2) sends (1, 0, 0) to its column 0, which is (0, 1, 0).
    return Matrix3x3(c, -s, 0.0, s, c, 0.0, 0.0, 0.0, 1.0);
}

Matrix3x3 Matrix3x3::diagonal(double sx, double sy, double sz)
{
    return Matrix3x3(sx, 0.0, 0.0, 0.0, sy, 0.0, 0.0, 0.0, sz);
}

Matrix3x3 Matrix3x3::lastRow(double p, double q, double r)
{
    // Unlike Matrix4x4::lastRow, r replaces the diagonal 1 of row 2.
    return Matrix3x3(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, p, q, r);
}

Matrix3x3 Matrix3x3::identity()
{
    return diagonal(1.0, 1.0, 1.0);
}

bool Matrix3x3::operator==(const Matrix3x3& other) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::fabs(m[r][c] - other.m[r][c]) > geometryTolerance)
                return false;
    return true;
}

Matrix3x3 Matrix3x3::operator*(const Matrix3x3& other) const
{
    // Accumulates into the zero matrix the default constructor provides.
    Matrix3x3 result;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                result.m[r][c] += m[r][k] * other.m[k][c];
    return result;
}

Matrix3x3& Matrix3x3::operator*=(const Matrix3x3& other)
{
    *this = *this * other;
    return *this;
}

double& Matrix3x3::operator()(std::uint16_t row, std::uint16_t column)
{
    if (row > 2 || column > 2)
        throw TracedException("out_of_range", "Matrix3x3::operator()");
    return m[row][column];
}

double Matrix3x3::operator()(std::uint16_t row, std::uint16_t column) const
{
    if (row > 2 || column > 2)
        throw TracedException("out_of_range", "Matrix3x3::operator() const");
    return m[row][column];
}

double Matrix3x3::determinant() const
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[2][0] * m[1][2]) +
           m[0][2] * (m[1][0] * m[2][1] - m[2][0] * m[1][1]);
}

Matrix3x3 Matrix3x3::inverse() const
{
    // Signed 2x2 minors.
    double cof[3][3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int r1 = (r + 1) % 3;
            const int r2 = (r + 2) % 3;
            const int c1 = (c + 1) % 3;
            const int c2 = (c + 2) % 3;
            // The cyclic order of the rows and columns carries the sign.
            cof[r][c] = m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1];
        }
    }

    // The pivot is the largest entry of column 0; q = pivot * determinant.
    double p = 0.0;
    double q = 0.0;
    // The largest magnitude in column 0 becomes the pivot, with ties going to m20 and then m00.
    if (std::fabs(m[0][0]) >= std::fabs(m[1][0])) {
        if (std::fabs(m[2][0]) >= std::fabs(m[0][0])) {
            p = m[2][0];
            // Each q is the cofactor of the cofactor matrix at the pivot's place, which equals
            // pivot * determinant, so p / q yields 1 / determinant.
            q = cof[1][2] * cof[0][1] - cof[1][1] * cof[0][2];
        } else {
            p = m[0][0];
            q = cof[2][2] * cof[1][1] - cof[2][1] * cof[1][2];
        }
    } else if (std::fabs(m[2][0]) >= std::fabs(m[1][0])) {
        p = m[2][0];
        q = cof[1][2] * cof[0][1] - cof[1][1] * cof[0][2];
    } else {
        p = m[1][0];
        q = cof[2][1] * cof[0][2] - cof[2][2] * cof[0][1];
    }
    // Because p is also tested, a matrix whose column 0 lies entirely within the tolerance answers
    // the identity as well.
    if (std::fabs(q) <= geometryTolerance || std::fabs(p) <= geometryTolerance)
        return identity();

    // Example diag(2, 4, 5): cof is diag(20, 10, 8), p = 2, q = 80, f = 1/40, so result[0][0] =
    // 20/40 = 0.5.
    const double f = p / q;
    Matrix3x3 result;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result.m[r][c] = f * cof[c][r];
    return result;
}

}  // namespace orvanta
