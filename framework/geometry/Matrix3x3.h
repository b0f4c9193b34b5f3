#pragma once

#include <cstdint>

namespace orvanta {

/// A 3x3 linear transform stored row by row. Points and vectors are columns:
/// the transformed point is m * p, and (A * B) applies B first.
class Matrix3x3 {
public:
    /// The zero matrix.
    Matrix3x3();
    /// A matrix from nine values in row order.
    Matrix3x3(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
              double m22);
    /// A copy of other.
    Matrix3x3(const Matrix3x3& other) = default;
    /// Takes other's value; answers this one.
    Matrix3x3& operator=(const Matrix3x3& other) = default;
    /// Destroys the Matrix3x3.
    virtual ~Matrix3x3() = default;

    /// Rotation about +X by an angle (counter-clockwise seen from +X).
    static Matrix3x3 rotationX(double angle);
    /// Rotation about +Y by an angle (counter-clockwise seen from +Y).
    static Matrix3x3 rotationY(double angle);
    /// Rotation about +Z by an angle (counter-clockwise seen from +Z).
    static Matrix3x3 rotationZ(double angle);
    /// The diagonal matrix (sx, sy, sz).
    static Matrix3x3 diagonal(double sx, double sy, double sz);
    /// The identity with the last row (p, q, r).
    static Matrix3x3 lastRow(double p, double q, double r);
    /// The identity.
    static Matrix3x3 identity();

    /// Every element within 1e-5 of the other's.
    bool operator==(const Matrix3x3& other) const;
    /// Answers whether other differs (not ==).
    bool operator!=(const Matrix3x3& other) const { return !(*this == other); }
    /// The product this * other.
    Matrix3x3 operator*(const Matrix3x3& other) const;
    /// This becomes this * other.
    Matrix3x3& operator*=(const Matrix3x3& other);

    /// The element at (row, column); throws TracedException ("out_of_range",
    /// "Matrix3x3::operator()") when either is above 2.
    double& operator()(std::uint16_t row, std::uint16_t column);
    /// Read-only element; throws ("out_of_range", "Matrix3x3::operator() const").
    double operator()(std::uint16_t row, std::uint16_t column) const;

    /// The determinant.
    double determinant() const;
    /// The inverse; the identity for a singular matrix.
    Matrix3x3 inverse() const;

private:
    double m[3][3];
};

}  // namespace orvanta
