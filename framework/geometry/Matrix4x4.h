#pragma once

#include "geometry/Matrix3x3.h"

#include <cstdint>

struct API_Tranmat;

namespace orvanta {

/// A 4x4 homogeneous transform stored row by row. Points are columns
/// (x, y, z, 1), so the translation lies in column 3; (A * B) applies B first.
class Matrix4x4 {
public:
    /// The zero matrix.
    Matrix4x4();
    /// A matrix from sixteen values in row order.
    Matrix4x4(double m00, double m01, double m02, double m03, double m10, double m11, double m12, double m13,
              double m20, double m21, double m22, double m23, double m30, double m31, double m32, double m33);
    /// A matrix from the host's 3x4 transformation; row 3 is (0, 0, 0, 1).
    explicit Matrix4x4(const API_Tranmat& tranmat);
    /// A copy of other.
    Matrix4x4(const Matrix4x4& other) = default;
    /// Takes other's value; answers this one.
    Matrix4x4& operator=(const Matrix4x4& other) = default;
    /// Destroys the Matrix4x4.
    virtual ~Matrix4x4() = default;

    /// Rotation about X; applied to a column it turns by -angle.
    static Matrix4x4 rotationX(double angle);
    /// Rotation about Y; applied to a column it turns by -angle.
    static Matrix4x4 rotationY(double angle);
    /// Rotation about Z by +angle.
    static Matrix4x4 rotationZ(double angle);
    /// The diagonal (sx, sy, sz, 1).
    static Matrix4x4 diagonal(double sx, double sy, double sz);
    /// The identity with row 3 set to (p, q, r, 1).
    static Matrix4x4 lastRow(double p, double q, double r);
    /// The identity.
    static Matrix4x4 identity();

    /// Every element within 1e-6 of the other's.
    bool operator==(const Matrix4x4& other) const;
    /// Answers whether other differs (not ==).
    bool operator!=(const Matrix4x4& other) const { return !(*this == other); }
    /// The product this * other.
    Matrix4x4 operator*(const Matrix4x4& other) const;
    /// This becomes this * other.
    Matrix4x4& operator*=(const Matrix4x4& other);

    /// The element at (row, column); throws TracedException ("out_of_range",
    /// "Matrix4x4::operator()") when either is above 3.
    double& operator()(std::uint16_t row, std::uint16_t column);
    /// Read-only element; throws ("out_of_range", "Matrix4x4::operator() const").
    double operator()(std::uint16_t row, std::uint16_t column) const;

    /// The host's 3x4 transformation made of rows 0 to 2.
    API_Tranmat toTranmat() const;
    /// The determinant (expansion along row 0).
    double determinant() const;
    /// The 3x3 matrix left when a row and a column are removed.
    Matrix3x3 minor(std::uint16_t row, std::uint16_t column) const;
    /// The inverse; the identity when |determinant| <= 1e-5.
    Matrix4x4 inverse() const;

private:
    double m[4][4];
};

}  // namespace orvanta
