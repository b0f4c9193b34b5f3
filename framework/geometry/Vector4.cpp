/*
 * Holds homogeneous vectors whose x, y and z carry the geometry and whose w decides how a 4x4
 * matrix acts on them. Every three-coordinate constructor and assignment goes through the (x, y,
 * z) constructor, so each gets w 1; the default gives w 0. Arithmetic with Vector3 touches only x,
 * y and z, while scaling, unit and the matrix product also change w.
 */
#include "geometry/Vector4.h"

#include "geometry/CadPoint.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/Matrix4x4.h"
#include "geometry/Vector3.h"

#include <cmath>

namespace orvanta {

Vector4::Vector4() : x(0.0), y(0.0), z(0.0), w(0.0) {}

Vector4::Vector4(double x, double y, double z) : x(x), y(y), z(z), w(1.0) {}

Vector4::Vector4(const CadPoint& point) : Vector4(point.getX(), point.getY(), point.getZ()) {}

Vector4::Vector4(const Line& line) : Vector4(line.getEnd() - line.getStart()) {}

Vector4::Vector4(const API_Coord3D& coord) : Vector4(coord.x, coord.y, coord.z) {}

Vector4::Vector4(const Vector3& vector) : Vector4(vector.x, vector.y, vector.z) {}

Vector4& Vector4::operator=(const CadPoint& point)
{
    // Building through the constructor gives the assigned vector w 1, whatever w was before.
    return *this = Vector4(point);
}

Vector4& Vector4::operator=(const Line& line)
{
    return *this = Vector4(line);
}

Vector4& Vector4::operator=(const Vector3& vector)
{
    return *this = Vector4(vector);
}

Vector4& Vector4::operator=(const API_Coord3D& coord)
{
    return *this = Vector4(coord);
}

Vector4 Vector4::operator+(const Vector3& v) const
{
    Vector4 result(*this);
    return result += v;
}

Vector4 Vector4::operator-(const Vector3& v) const
{
    Vector4 result(*this);
    return result -= v;
}

Vector4& Vector4::operator+=(const Vector3& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

Vector4& Vector4::operator-=(const Vector3& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

Vector4 Vector4::operator*(double s) const
{
    Vector4 result(*this);
    return result *= s;
}

Vector4& Vector4::operator*=(double s)
{
    // w scales as well: (1, 2, 3, 1) times 2 gives (2, 4, 6, 2).
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
}

Vector4 Vector4::operator*(const Matrix4x4& m) const
{
    const double v[4] = {x, y, z, w};
    double r[4] = {0.0, 0.0, 0.0, 0.0};
    // Row i of m against the column (x, y, z, w): with w 1 the fourth column adds m's translation,
    // with w 0 it adds none.
    for (std::uint16_t i = 0; i < 4; ++i)
        for (std::uint16_t j = 0; j < 4; ++j)
            r[i] += m(i, j) * v[j];
    Vector4 result;
    result.x = r[0];
    result.y = r[1];
    result.z = r[2];
    result.w = r[3];
    return result;
}

Vector4& Vector4::operator*=(const Matrix4x4& m)
{
    return *this = *this * m;
}

CadPoint Vector4::toPoint() const
{
    return CadPoint(x, y, z);
}

double Vector4::dot(const Vector4& v) const
{
    return x * v.x + y * v.y + z * v.z;
}

Vector4 Vector4::cross(const Vector4& v) const
{
    // The three-coordinate constructor gives the product w 1, whatever the operands' w.
    return Vector4(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
}

double Vector4::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

Vector4 Vector4::unit() const
{
    const double l = length();
    // Exact comparison: only a length of exactly 0 returns the vector as it is.
    if (l == 0.0)
        return *this;
    Vector4 result(*this);
    result.x /= l;
    result.y /= l;
    result.z /= l;
    // w is divided too: (3, 0, 4, 1) has length 5 and becomes (0.6, 0, 0.8, 0.2).
    result.w /= l;
    return result;
}

double Vector4::angleTo(const Vector4& v) const
{
    return angleBetween(dot(v), length(), v.length());
}

bool Vector4::isZero(double tolerance) const
{
    return std::fabs(x) <= tolerance && std::fabs(y) <= tolerance && std::fabs(z) <= tolerance;
}

bool Vector4::isParallel(const Vector4& v, double tolerance) const
{
    // A zero operand gives a zero cross product, so it counts as parallel to any vector.
    return cross(v).isZero(tolerance);
}

bool Vector4::isPerpendicular(const Vector4& v, double tolerance) const
{
    return std::fabs(dot(v)) <= tolerance;
}

bool Vector4::isSameDirection(const Vector4& v, double tolerance) const
{
    // Each component pair is checked on its own, w included, and a zero component never fails the
    // test.
    return !(x * v.x < -tolerance || y * v.y < -tolerance || z * v.z < -tolerance || w * v.w < -tolerance);
}

}  // namespace orvanta
