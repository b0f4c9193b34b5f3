/*
 * Builds and combines 4x4 homogeneous transforms and converts them to and from the host's
 * API_Tranmat, whose twelve values are rows 0 to 2 in order. Row 3 does not exist in the host
 * form: it is set to (0, 0, 0, 1) on the way in and dropped on the way out. determinant and
 * inverse both work through minor, which copies a 3x3 submatrix into Matrix3x3 and takes its
 * determinant.
 */
#include "geometry/Matrix4x4.h"

#include "host/api/GeometryRecords.h"
#include "foundation/TracedException.h"
#include "geometry/GeometryConstants.h"

#include <cmath>

namespace orvanta {

Matrix4x4::Matrix4x4() : m{{0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}} {}

Matrix4x4::Matrix4x4(double m00, double m01, double m02, double m03, double m10, double m11, double m12, double m13,
                     double m20, double m21, double m22, double m23, double m30, double m31, double m32, double m33)
    : m{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}}
{
}

Matrix4x4::Matrix4x4(const API_Tranmat& tranmat) : Matrix4x4()
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = tranmat.tmx[r * 4 + c];
    m[3][3] = 1.0;
}

Matrix4x4 Matrix4x4::rotationX(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // This rotation block is the transpose of Matrix3x3::rotationX's, hence the opposite turn
    // noted in the header.
    return Matrix4x4(1.0, 0.0, 0.0, 0.0, 0.0, c, s, 0.0, 0.0, -s, c, 0.0, 0.0, 0.0, 0.0, 1.0);
}

Matrix4x4 Matrix4x4::rotationY(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Likewise the transpose of Matrix3x3::rotationY's block, whereas rotationZ below matches
    // Matrix3x3's.
    return Matrix4x4(c, 0.0, -s, 0.0, 0.0, 1.0, 0.0, 0.0, s, 0.0, c, 0.0, 0.0, 0.0, 0.0, 1.0);
}

Matrix4x4 Matrix4x4::rotationZ(double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Matrix4x4(c, -s, 0.0, 0.0, s, c, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0);
}

Matrix4x4 Matrix4x4::diagonal(double sx, double sy, double sz)
{
    return Matrix4x4(sx, 0.0, 0.0, 0.0, 0.0, sy, 0.0, 0.0, 0.0, 0.0, sz, 0.0, 0.0, 0.0, 0.0, 1.0);
}

Matrix4x4 Matrix4x4::lastRow(double p, double q, double r)
{
    // Row 3 holds (p, q, r) while m33 stays 1, unlike Matrix3x3::lastRow.
    Matrix4x4 result = identity();
    result.m[3][0] = p;
    result.m[3][1] = q;
    result.m[3][2] = r;
    return result;
}

Matrix4x4 Matrix4x4::identity()
{
    return diagonal(1.0, 1.0, 1.0);
}

bool Matrix4x4::operator==(const Matrix4x4& other) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(m[r][c] - other.m[r][c]) > matrixTolerance)
                return false;
    return true;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const
{
    // Accumulates into the zero matrix the default constructor provides.
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                result.m[r][c] += m[r][k] * other.m[k][c];
    return result;
}

Matrix4x4& Matrix4x4::operator*=(const Matrix4x4& other)
{
    *this = *this * other;
    return *this;
}

double& Matrix4x4::operator()(std::uint16_t row, std::uint16_t column)
{
    if (row > 3 || column > 3)
        throw TracedException("out_of_range", "Matrix4x4::operator()");
    return m[row][column];
}

double Matrix4x4::operator()(std::uint16_t row, std::uint16_t column) const
{
    if (row > 3 || column > 3)
        throw TracedException("out_of_range", "Matrix4x4::operator() const");
    return m[row][column];
}

API_Tranmat Matrix4x4::toTranmat() const
{
    API_Tranmat tranmat;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            tranmat.tmx[r * 4 + c] = m[r][c];
    return tranmat;
}

double Matrix4x4::determinant() const
{
    double result = 0.0;
    double sign = 1.0;
    for (std::uint16_t c = 0; c < 4; ++c) {
        // Cofactor expansion with signs +, -, +, -; for the identity only c = 0 contributes, 1 *
        // det(I3) = 1.
        result += sign * m[0][c] * minor(0, c).determinant();
        sign = -sign;
    }
    return result;
}

Matrix3x3 Matrix4x4::minor(std::uint16_t row, std::uint16_t column) const
{
    Matrix3x3 result;
    std::uint16_t r = 0;
    for (std::uint16_t i = 0; i < 4; ++i) {
        if (i == row)
            continue;
        std::uint16_t c = 0;
        for (std::uint16_t j = 0; j < 4; ++j) {
            if (j == column)
                continue;
            // r and c count only the kept rows and columns, so they stay within 0 to 2 and never
            // trip Matrix3x3's range check.
            result(r, c) = m[i][j];
            ++c;
        }
        ++r;
    }
    return result;
}

Matrix4x4 Matrix4x4::inverse() const
{
    const double det = determinant();
    // A determinant within the tolerance answers the identity instead of dividing by it.
    if (std::fabs(det) <= geometryTolerance)
        return identity();

    Matrix4x4 result;
    for (std::uint16_t k = 0; k < 4; ++k) {
        for (std::uint16_t j = 0; j < 4; ++j) {
            const double sign = ((j + k) % 2 == 0) ? 1.0 : -1.0;
            // minor(j, k) is stored at [k][j], so the cofactor matrix is written transposed, which
            // is the adjugate. Example diagonal(2, 4, 5): det 40, result[0][0] = det(diag(4, 5,
            // 1)) / 40 = 0.5.
            result.m[k][j] = sign * minor(j, k).determinant() / det;
        }
    }
    return result;
}

}  // namespace orvanta
