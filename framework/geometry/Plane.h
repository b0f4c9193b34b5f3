#pragma once

#include "geometry/Vector3.h"

#include <memory>

namespace orvanta {

class CadPoint;
class Cube;
class InterPoint;
class Line;
class Matrix3x3;
class Matrix4x4;

/// The infinite plane n . p = d.
class Plane {
public:
    /// Factories answer null when the normal is zero within 1e-5.
    static std::unique_ptr<Plane> make(double distance, const Vector3& normal);
    /// Answers the plane through point with normal, or null for a zero normal.
    static std::unique_ptr<Plane> make(const CadPoint& point, const Vector3& normal);
    /// The plane through three points, normal (p1 - p2) x (p3 - p2); null for
    /// collinear or coincident points.
    static std::unique_ptr<Plane> make(const CadPoint& p1, const CadPoint& p2, const CadPoint& p3);

    /// The plane z = 0.
    Plane();
    /// Through the origin; a normal shorter than 1e-5 becomes (0, 0, 1).
    explicit Plane(const Vector3& normal);
    /// The unit normal and the distance as passed.
    Plane(double distance, const Vector3& normal);
    /// Through the point with the unit normal.
    Plane(const CadPoint& point, const Vector3& normal);
    /// A copy of other.
    Plane(const Plane& other) = default;
    /// Takes other's value; answers this one.
    Plane& operator=(const Plane& other) = default;
    /// Destroys the Plane.
    virtual ~Plane() = default;

    /// A copy translated by the point taken as a vector.
    virtual Plane operator+(const CadPoint& point) const;
    /// Moves by point; answers this one.
    virtual Plane& operator+=(const CadPoint& point);
    /// Answers a copy transformed by m.
    virtual Plane operator*(const Matrix4x4& m) const;
    /// Answers a copy transformed by m.
    virtual Plane operator*(const Matrix3x3& m) const;
    /// Answers a copy scaled by s about the origin.
    virtual Plane operator*(double s) const;
    /// Transforms by m; answers this plane.
    virtual Plane& operator*=(const Matrix4x4& m);
    /// Transforms by m; answers this one.
    virtual Plane& operator*=(const Matrix3x3& m);
    /// d times s; a negative s reverses the normal too.
    virtual Plane& operator*=(double s);

    /// Answers the normal, for change.
    Vector3& getNormal() { return normal; }
    /// Answers the normal.
    const Vector3& getNormal() const { return normal; }
    /// Answers the plane's distance term.
    double getDistance() const { return distance; }
    /// Replaces the normal (as it comes) unless it is zero within 1e-5.
    void setNormal(const Vector3& vector);
    /// 1 behind (below), 4 on, 16 in front (the side the normal points to).
    int classify(const CadPoint& point, double tolerance) const;
    /// The nearest point of the plane.
    CadPoint project(const CadPoint& point) const;
    /// Distance, positive on the side the normal points to.
    double signedDistance(const CadPoint& point) const;
    /// z of the plane above the point's plan position; the point's z for a
    /// vertical plane.
    double heightAt(const CadPoint& point, double tolerance) const;
    /// Where the line's carrier crosses the plane; null when parallel.
    std::unique_ptr<InterPoint> intersect(const Line& line, double tolerance) const;
    /// The line where the planes meet (start on both, end = start + n x n');
    /// null for parallel planes.
    std::unique_ptr<Line> intersect(const Plane& other) const;
    /// Whether the normals are parallel.
    bool isParallel(const Plane& other, double tolerance) const;
    /// Whether the box's corners lie on different sides.
    bool crosses(const Cube& box) const;

private:
    double distance;
    Vector3 normal;
};

}  // namespace orvanta
