#pragma once

#include "host/api/GeometryRecords.h"
#include "host/modeler/ModelerRecords.h"

namespace orvanta {

class CadPoint;
class Line;
class Matrix3x3;
class Matrix4x4;

/// A 3D vector: normals, axes, directions.
class Vector3 {
public:
    /// The zero vector.
    Vector3();
    /// The vector (x, y, z).
    Vector3(double x, double y, double z);
    /// The point's coordinates.
    explicit Vector3(const CadPoint& point);
    /// The line's end minus its start.
    explicit Vector3(const Line& line);
    /// A modeler vector.
    Vector3(const ModelerAPI::Vector& vector);
    /// A host 3D record.
    Vector3(const API_Vector3D& vector);
    /// A copy of other.
    Vector3(const Vector3& other) = default;
    /// Destroys the Vector3.
    virtual ~Vector3() = default;

    /// Takes other's value; answers this one.
    Vector3& operator=(const Vector3& other) = default;
    /// Takes the point's coordinates.
    Vector3& operator=(const CadPoint& point);
    /// End minus start of the line.
    Vector3& operator=(const Line& line);
    /// Takes the host coordinate.
    Vector3& operator=(const API_Coord3D& vector);
    /// Takes the host vector.
    Vector3& operator=(const API_Vector3D& vector);

    /// Answers the sum of this vector and v.
    Vector3 operator+(const Vector3& v) const;
    /// Answers this vector minus v.
    Vector3 operator-(const Vector3& v) const;
    /// Adds v; answers this vector.
    Vector3& operator+=(const Vector3& v);
    /// Subtracts v; answers this vector.
    Vector3& operator-=(const Vector3& v);
    /// Answers this vector times s.
    Vector3 operator*(double s) const;
    /// Multiplies by s; answers this vector.
    Vector3& operator*=(double s);
    /// m times the vector as a column.
    Vector3 operator*(const Matrix3x3& m) const;
    /// Sets the vector to m times it; answers this vector.
    Vector3& operator*=(const Matrix3x3& m);
    /// m times (x, y, z, 1): the matrix's translation moves the vector too.
    Vector3 operator*(const Matrix4x4& m) const;
    /// Sets the vector to m times (x, y, z, 1); answers this vector.
    Vector3& operator*=(const Matrix4x4& m);

    /// The point (x, y, z).
    CadPoint toPoint() const;
    /// The host 3D record.
    operator API_Vector3D() const;

    /// Answers the dot product with v.
    double dot(const Vector3& v) const;
    /// The right-handed cross product this x v.
    Vector3 cross(const Vector3& v) const;
    /// Answers the length.
    double length() const;
    /// This divided by its length; a vector of length 0 unchanged.
    Vector3 unit() const;
    /// Plan angle of the direction in [0, 2 pi).
    double getPlanAngle() const;
    /// Elevation angle of the direction in [-pi/2, pi/2].
    double getElevationAngle() const;
    /// The angle between the vectors in [0, pi]; 0 when either is shorter than 1e-5.
    double angleTo(const Vector3& v) const;
    /// All components within the tolerance of 0.
    bool isZero(double tolerance) const;
    /// Parallel or opposite; false when either vector is zero.
    bool isParallel(const Vector3& v, double tolerance) const;
    /// |dot| within the tolerance; false when either vector is zero.
    bool isPerpendicular(const Vector3& v, double tolerance) const;
    /// False when some component product is below -tolerance.
    bool isSameDirection(const Vector3& v, double tolerance) const;

    /// The x component.
    double x;
    /// The y component.
    double y;
    /// The z component.
    double z;
};

}  // namespace orvanta
