/*
 * Models an infinite plane by a normal n and a distance term d with n . p = d, and offers
 * construction, transforms, side tests, projection and intersections. The factories reject
 * near-zero normals by answering null. The constructors either normalise the normal or fall back
 * to +Z. The translation and matrix transforms rebuild the plane from the point d n and a new unit
 * normal, recomputing d as their dot product. project and signedDistance divide by n . n or |n|,
 * so they also accept a normal stored unnormalised through setNormal.
 */
#include "geometry/Plane.h"

#include "geometry/CadPoint.h"
#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/InterPoint.h"
#include "geometry/Line.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Matrix4x4.h"

#include <cmath>

namespace orvanta {

std::unique_ptr<Plane> Plane::make(double distance, const Vector3& normal)
{
    if (normal.isZero(geometryTolerance))
        return nullptr;
    return std::make_unique<Plane>(distance, normal);
}

std::unique_ptr<Plane> Plane::make(const CadPoint& point, const Vector3& normal)
{
    if (normal.isZero(geometryTolerance))
        return nullptr;
    return std::make_unique<Plane>(point, normal);
}

std::unique_ptr<Plane> Plane::make(const CadPoint& p1, const CadPoint& p2, const CadPoint& p3)
{
    // The unit normal is tested, so that small but proper triangles still
    // make a plane.
    const Vector3 n = Vector3(p1 - p2).cross(Vector3(p3 - p2)).unit();
    if (n.isZero(geometryTolerance))
        return nullptr;
    return std::make_unique<Plane>(p1, n);
}

Plane::Plane() : distance(0.0), normal(0.0, 0.0, 1.0) {}

Plane::Plane(const Vector3& normal) : distance(0.0), normal(normal)
{
    if (normal.length() < geometryTolerance)
        this->normal = Vector3(0.0, 0.0, 1.0);
}

Plane::Plane(double distance, const Vector3& normal) : distance(distance), normal(normal.unit()) {}

Plane::Plane(const CadPoint& point, const Vector3& normal) : distance(0.0), normal(normal.unit())
{
    // Example: point (1,2,3) with normal (0,0,2) stores normal (0,0,1) and distance 3.
    distance = this->normal.dot(Vector3(point));
}

Plane Plane::operator+(const CadPoint& point) const
{
    Plane result(*this);
    return result += point;
}

Plane& Plane::operator+=(const CadPoint& point)
{
    // The point d n is taken on the plane and shifted, then d is recomputed through it. Example:
    // normal (0,0,1), d 2, moved by (5,5,3): the point (5,5,5) gives d 5.
    const CadPoint p0 = (normal * distance).toPoint() + point;
    normal = normal.unit();
    distance = normal.dot(Vector3(p0));
    return *this;
}

Plane Plane::operator*(const Matrix4x4& m) const
{
    Plane result(*this);
    return result *= m;
}

Plane Plane::operator*(const Matrix3x3& m) const
{
    Plane result(*this);
    return result *= m;
}

Plane Plane::operator*(double s) const
{
    Plane result(*this);
    return result *= s;
}

Plane& Plane::operator*=(const Matrix4x4& m)
{
    // The point d n is transformed by the full matrix, translation included, and the new d is
    // measured through it.
    const CadPoint p0 = (normal * distance).toPoint() * m;
    // A direction does not move with the matrix's translation.
    normal = (normal * m - Vector3() * m).unit();
    distance = normal.dot(Vector3(p0));
    return *this;
}

Plane& Plane::operator*=(const Matrix3x3& m)
{
    // A 3x3 matrix carries no translation, so the normal is transformed directly.
    const CadPoint p0 = (normal * distance).toPoint() * m;
    normal = (normal * m).unit();
    distance = normal.dot(Vector3(p0));
    return *this;
}

Plane& Plane::operator*=(double s)
{
    // Scaling about the origin moves the plane to s d; a negative factor
    // also reflects the normal.
    distance *= s;
    // Example: s = -2 and d = 3 give d = -6; the flip then yields normal -n and d = 6, the same
    // plane written as -n . p = 6.
    if (s < 0.0) {
        normal *= -1.0;
        distance = -distance;
    }
    return *this;
}

void Plane::setNormal(const Vector3& vector)
{
    if (!vector.isZero(geometryTolerance))
        normal = vector;
}

int Plane::classify(const CadPoint& point, double tolerance) const
{
    // a - d is the point's offset scaled by |n|, so the tolerance is in those units; a point
    // within it on either side answers 4.
    const double a = normal.dot(Vector3(point));
    if (distance - a > tolerance)
        return 1;
    if (a - distance > tolerance)
        return 16;
    return 4;
}

CadPoint Plane::project(const CadPoint& point) const
{
    // Dividing by n . n keeps the foot point right for a normal that is not of unit length.
    const double factor = (distance - normal.dot(Vector3(point))) / normal.dot(normal);
    return point + (normal * factor).toPoint();
}

double Plane::signedDistance(const CadPoint& point) const
{
    return (normal.dot(Vector3(point)) - distance) / normal.length();
}

double Plane::heightAt(const CadPoint& point, double tolerance) const
{
    // A near-vertical normal has no single height above a plan position, so the point's own z is
    // answered.
    if (std::fabs(normal.z) <= tolerance)
        return point.getZ();
    // Solves n.x x + n.y y + n.z z = d for z.
    return (distance - normal.x * point.getX() - normal.y * point.getY()) / normal.z;
}

std::unique_ptr<InterPoint> Plane::intersect(const Line& line, double tolerance) const
{
    // The line is treated as an infinite carrier along its unit direction, so t may fall outside
    // start..end; a direction nearly in the plane, with |n . u| within tolerance, answers null.
    const Vector3 u = Vector3(line.getEnd() - line.getStart()).unit();
    const double a = normal.dot(u);
    if (std::fabs(a) <= tolerance)
        return nullptr;
    const CadPoint& start = line.getStart();
    const double t = (distance - normal.dot(Vector3(start))) / a;
    return std::make_unique<InterPoint>(start + (u * t).toPoint(), 0, 0);
}

std::unique_ptr<Line> Plane::intersect(const Plane& other) const
{
    const Vector3 u = normal.cross(other.normal);
    if (u.isZero(geometryTolerance))
        return nullptr;
    const Vector3& n = normal;
    const Vector3& m = other.normal;
    const double d = distance;
    const double e = other.distance;
    CadPoint p;
    // The coordinate where u = n x m is largest is set to zero and the other two are solved from
    // both plane equations, keeping the divisor as large as possible. Example: z = 0 and x = 2
    // give u = (0,1,0), so y is zeroed, p = (2,0,0), and the line ends at (2,1,0).
    if (std::fabs(u.x) > std::fabs(u.y) && std::fabs(u.x) > std::fabs(u.z)) {
        p = CadPoint(0.0, (d * m.z - e * n.z) / u.x, (n.y * e - m.y * d) / u.x);
    } else if (std::fabs(u.y) > std::fabs(u.z)) {
        p = CadPoint((d * m.z - e * n.z) / -u.y, 0.0, (n.x * e - m.x * d) / -u.y);
    } else {
        p = CadPoint((d * m.y - e * n.y) / u.z, (n.x * e - m.x * d) / u.z, 0.0);
    }
    return std::make_unique<Line>(p, p + u.toPoint());
}

bool Plane::isParallel(const Plane& other, double tolerance) const
{
    return normal.isParallel(other.normal, tolerance);
}

bool Plane::crosses(const Cube& box) const
{
    // The box is copied and normalised before its min and max are combined into the eight corners.
    Cube ordered(box);
    ordered.normalise();
    const CadPoint& lo = ordered.getMin();
    const CadPoint& hi = ordered.getMax();
    int previous = -1;
    for (int k = 0; k < 2; ++k) {
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
                const CadPoint corner(i == 0 ? lo.getX() : hi.getX(), j == 0 ? lo.getY() : hi.getY(),
                                      k == 0 ? lo.getZ() : hi.getZ());
                const int code = classify(corner, geometryTolerance);
                // The first corner whose code differs from the previous one answers true, so a
                // corner on the plane (code 4) beside one off it also counts as crossing.
                if (previous != -1 && code != previous)
                    return true;
                previous = code;
            }
        }
    }
    return false;
}

}  // namespace orvanta
