#pragma once

#include "host/api/GeometryRecords.h"

namespace orvanta {

class CadPoint;
class Line;
class Matrix4x4;
class Vector3;

/// A homogeneous vector (x, y, z, w); built from three coordinates it has w 1.
class Vector4 {
public:
    /// (0, 0, 0, 0).
    Vector4();
    /// (x, y, z, 1).
    Vector4(double x, double y, double z);
    /// The point with w 1.
    explicit Vector4(const CadPoint& point);
    /// End minus start of the line, w 1.
    explicit Vector4(const Line& line);
    /// The host coordinate with w 1.
    Vector4(const API_Coord3D& coord);
    /// The vector with w 1.
    explicit Vector4(const Vector3& vector);
    /// A copy of other.
    Vector4(const Vector4& other) = default;
    /// Destroys the Vector4.
    virtual ~Vector4() = default;

    /// Takes other's value; answers this one.
    Vector4& operator=(const Vector4& other) = default;
    /// Takes the point's coordinates.
    Vector4& operator=(const CadPoint& point);
    /// Takes the line's direction, end minus start.
    Vector4& operator=(const Line& line);
    /// Takes the vector's coordinates.
    Vector4& operator=(const Vector3& vector);
    /// Takes the host coordinate.
    Vector4& operator=(const API_Coord3D& coord);

    /// x, y, z added; w unchanged.
    Vector4 operator+(const Vector3& v) const;
    /// Answers this vector minus v.
    Vector4 operator-(const Vector3& v) const;
    /// Adds v; answers this vector.
    Vector4& operator+=(const Vector3& v);
    /// Subtracts v; answers this vector.
    Vector4& operator-=(const Vector3& v);
    /// All four components times s.
    Vector4 operator*(double s) const;
    /// Multiplies by s; answers this vector.
    Vector4& operator*=(double s);
    /// m times the vector as a column of four.
    Vector4 operator*(const Matrix4x4& m) const;
    /// Sets the vector to m times it; answers this vector.
    Vector4& operator*=(const Matrix4x4& m);

    /// The point (x, y, z); w dropped without division.
    CadPoint toPoint() const;
    /// Answers the dot product with v.
    double dot(const Vector4& v) const;
    /// Cross product of x, y, z with w 1.
    Vector4 cross(const Vector4& v) const;
    /// Answers the length.
    double length() const;
    /// x, y, z and w divided by the length of (x, y, z); unchanged for length 0.
    Vector4 unit() const;
    /// Answers the angle between this vector and v.
    double angleTo(const Vector4& v) const;
    /// Answers whether x, y and z are each within the tolerance of 0 (w aside).
    bool isZero(double tolerance) const;
    /// Cross product within the tolerance (a zero vector is parallel to all).
    bool isParallel(const Vector4& v, double tolerance) const;
    /// |dot| within the tolerance.
    bool isPerpendicular(const Vector4& v, double tolerance) const;
    /// False when some product of x, y, z or w is below -tolerance.
    bool isSameDirection(const Vector4& v, double tolerance) const;

    /// The x component.
    double x;
    /// The y component.
    double y;
    /// The z component.
    double z;
    /// The w component.
    double w;
};

}  // namespace orvanta
