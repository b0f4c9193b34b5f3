/*
 * Implements a three-component vector: conversions from points, lines and host vectors,
 * arithmetic, matrix products, and measures such as dot, cross, length, angles and tolerance
 * tests. A line becomes its end minus its start. Matrix products multiply the matrix by the vector
 * as a column. The 4x4 product adds the fourth column as a translation and divides by nothing.
 */
#include "geometry/Vector3.h"

#include "geometry/CadPoint.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Matrix4x4.h"

#include <cmath>

namespace orvanta {

Vector3::Vector3() : x(0.0), y(0.0), z(0.0) {}

Vector3::Vector3(double x, double y, double z) : x(x), y(y), z(z) {}

Vector3::Vector3(const CadPoint& point) : x(point.getX()), y(point.getY()), z(point.getZ()) {}

// End minus start. Example: start (1, 1, 0) and end (4, 5, 0) give (3, 4, 0).
Vector3::Vector3(const Line& line) : Vector3(line.getEnd() - line.getStart()) {}

Vector3::Vector3(const ModelerAPI::Vector& vector) : x(vector.x), y(vector.y), z(vector.z) {}

Vector3::Vector3(const API_Vector3D& vector) : x(vector.x), y(vector.y), z(vector.z) {}

Vector3& Vector3::operator=(const CadPoint& point)
{
    return *this = Vector3(point);
}

Vector3& Vector3::operator=(const Line& line)
{
    // Assigns the line's end minus its start, the same value the line constructor makes.
    return *this = line.getEnd() - line.getStart();
}

Vector3& Vector3::operator=(const API_Coord3D& vector)
{
    return *this = Vector3(vector.x, vector.y, vector.z);
}

Vector3& Vector3::operator=(const API_Vector3D& vector)
{
    return *this = Vector3(vector);
}

Vector3 Vector3::operator+(const Vector3& v) const
{
    return Vector3(x + v.x, y + v.y, z + v.z);
}

Vector3 Vector3::operator-(const Vector3& v) const
{
    return Vector3(x - v.x, y - v.y, z - v.z);
}

Vector3& Vector3::operator+=(const Vector3& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

Vector3& Vector3::operator-=(const Vector3& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

Vector3 Vector3::operator*(double s) const
{
    return Vector3(x * s, y * s, z * s);
}

Vector3& Vector3::operator*=(double s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

Vector3 Vector3::operator*(const Matrix3x3& m) const
{
    // Row r of m times the column (x, y, z), although the vector is written on the left.
    return Vector3(m(0, 0) * x + m(0, 1) * y + m(0, 2) * z, m(1, 0) * x + m(1, 1) * y + m(1, 2) * z,
                   m(2, 0) * x + m(2, 1) * y + m(2, 2) * z);
}

Vector3& Vector3::operator*=(const Matrix3x3& m)
{
    // The product is built from the old components before any is overwritten.
    return *this = *this * m;
}

Vector3 Vector3::operator*(const Matrix4x4& m) const
{
    // The fourth column is a translation. Example: the identity with m(0, 3) = 2 moves (1, 0, 0)
    // to (3, 0, 0).
    return Vector3(m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3), m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3),
                   m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3));
}

Vector3& Vector3::operator*=(const Matrix4x4& m)
{
    return *this = *this * m;
}

CadPoint Vector3::toPoint() const
{
    return CadPoint(x, y, z);
}

Vector3::operator API_Vector3D() const
{
    return API_Vector3D{x, y, z};
}

double Vector3::dot(const Vector3& v) const
{
    return x * v.x + y * v.y + z * v.z;
}

Vector3 Vector3::cross(const Vector3& v) const
{
    // Right-handed: (1, 0, 0) cross (0, 1, 0) is (0, 0, 1).
    return Vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
}

double Vector3::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

Vector3 Vector3::unit() const
{
    const double l = length();
    // A zero vector comes back unchanged rather than being divided by zero.
    if (l == 0.0)
        return *this;
    return Vector3(x / l, y / l, z / l);
}

double Vector3::getPlanAngle() const
{
    // The plan angle from the origin to the vector's tip.
    return CadPoint().getPlanAngle(toPoint());
}

double Vector3::getElevationAngle() const
{
    return CadPoint().getElevationAngle(toPoint());
}

double Vector3::angleTo(const Vector3& v) const
{
    return angleBetween(dot(v), length(), v.length());
}

bool Vector3::isZero(double tolerance) const
{
    return std::fabs(x) <= tolerance && std::fabs(y) <= tolerance && std::fabs(z) <= tolerance;
}

bool Vector3::isParallel(const Vector3& v, double tolerance) const
{
    // A vector within tolerance of zero is never parallel to anything.
    if (isZero(tolerance) || v.isZero(tolerance))
        return false;
    // The tolerance is absolute, so longer vectors need a closer match. Example: (2, 0, 0) and (4,
    // 0, 0) cross to zero and are parallel.
    return cross(v).isZero(tolerance);
}

bool Vector3::isPerpendicular(const Vector3& v, double tolerance) const
{
    if (isZero(tolerance) || v.isZero(tolerance))
        return false;
    // The absolute tolerance bounds the dot product itself, not the angle.
    return std::fabs(dot(v)) <= tolerance;
}

bool Vector3::isSameDirection(const Vector3& v, double tolerance) const
{
    // Fails only when some component pair has a product below -tolerance. Example: (1, 1, 0) and
    // (1, -1, 0) fail on y, while (1, 0, 0) and (0, 1, 0) pass.
    return !(x * v.x < -tolerance || y * v.y < -tolerance || z * v.z < -tolerance);
}

}  // namespace orvanta
