/*
 * Implements the geometry layer's point as three coordinates. Points can be built from host and
 * modeler records, combined by arithmetic and matrix operators, and compared within a tolerance.
 * Equality and ordering both use geometryTolerance, so == and < agree on near points. The plan
 * helpers ignore z, while getPlanAngle, getElevationAngle and movePolar give the polar view used
 * to move points by a length and angles. Each assignment from a host record builds a temporary
 * CadPoint and passes it to the copy assignment.
 */
#include "geometry/CadPoint.h"

#include "geometry/GeometryConstants.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Matrix4x4.h"
#include "geometry/Vector3.h"
#include "geometry/Vector4.h"

#include <cmath>

namespace orvanta {

CadPoint::CadPoint() : px(0.0), py(0.0), pz(0.0) {}

CadPoint::CadPoint(double x, double y, double z) : px(x), py(y), pz(z) {}

// x and y are read through the virtual getters, so a derived class that overrides them decides the
// copied plan position.
CadPoint::CadPoint(const CadPoint& point, double z) : px(point.getX()), py(point.getY()), pz(z) {}

CadPoint::CadPoint(const API_Coord& coord, double z) : px(coord.x), py(coord.y), pz(z) {}

CadPoint::CadPoint(const API_Coord3D& coord) : px(coord.x), py(coord.y), pz(coord.z) {}

CadPoint::CadPoint(const API_VertType& vertex) : px(vertex.x), py(vertex.y), pz(vertex.z) {}

CadPoint::CadPoint(const API_VertexData& vertex) : px(vertex.x), py(vertex.y), pz(vertex.z) {}

CadPoint::CadPoint(const ModelerAPI::TextureCoordinate& coordinate) : px(coordinate.u), py(coordinate.v), pz(0.0) {}

CadPoint::CadPoint(const ModelerAPI::Vertex& vertex) : px(vertex.x), py(vertex.y), pz(vertex.z) {}

// This reads through the virtual getters, while the copy assignment below copies the fields
// directly.
CadPoint::CadPoint(const CadPoint& other) : px(other.getX()), py(other.getY()), pz(other.getZ()) {}

CadPoint& CadPoint::operator=(const CadPoint& other)
{
    if (this != &other) {
        px = other.px;
        py = other.py;
        pz = other.pz;
    }
    return *this;
}

CadPoint& CadPoint::operator=(const API_Coord& coord)
{
    return *this = CadPoint(coord.x, coord.y, 0.0);
}

CadPoint& CadPoint::operator=(const API_Vector& coord)
{
    return *this = CadPoint(coord.x, coord.y, 0.0);
}

CadPoint& CadPoint::operator=(const API_Coord3D& coord)
{
    return *this = CadPoint(coord);
}

CadPoint& CadPoint::operator=(const API_Vector3D& coord)
{
    return *this = CadPoint(coord.x, coord.y, coord.z);
}

CadPoint& CadPoint::operator=(const API_VertType& vertex)
{
    return *this = CadPoint(vertex);
}

CadPoint& CadPoint::operator=(const API_VertexData& vertex)
{
    return *this = CadPoint(vertex);
}

CadPoint* CadPoint::clone() const
{
    return new CadPoint(*this);
}

bool CadPoint::operator==(const CadPoint& p) const
{
    return isEqual(p, geometryTolerance);
}

bool CadPoint::operator!=(const CadPoint& p) const
{
    return !isEqual(p, geometryTolerance);
}

bool CadPoint::operator<(const CadPoint& p) const
{
    // An axis decides the order only when its difference is beyond the tolerance. With tolerance
    // t, x values 0.5t apart fall through to y. Points within t on every axis are not less than
    // each other either way, so they sort as equivalent.
    const double x1 = getX(), y1 = getY(), z1 = getZ();
    const double x2 = p.getX(), y2 = p.getY(), z2 = p.getZ();
    if (std::fabs(x1 - x2) > geometryTolerance)
        return x1 < x2;
    if (std::fabs(y1 - y2) > geometryTolerance)
        return y1 < y2;
    return z2 - z1 > geometryTolerance;
}

CadPoint CadPoint::operator+(const CadPoint& p) const
{
    return CadPoint(px + p.px, py + p.py, pz + p.pz);
}

CadPoint& CadPoint::operator+=(const CadPoint& p)
{
    px += p.px;
    py += p.py;
    pz += p.pz;
    return *this;
}

CadPoint CadPoint::operator-(const CadPoint& p) const
{
    return CadPoint(px - p.px, py - p.py, pz - p.pz);
}

CadPoint& CadPoint::operator-=(const CadPoint& p)
{
    px -= p.px;
    py -= p.py;
    pz -= p.pz;
    return *this;
}

CadPoint CadPoint::operator*(const Matrix4x4& m) const
{
    return (Vector4(px, py, pz) * m).toPoint();
}

CadPoint CadPoint::operator*(const Matrix3x3& m) const
{
    return (Vector3(px, py, pz) * m).toPoint();
}

CadPoint CadPoint::operator*(double s) const
{
    return CadPoint(px * s, py * s, pz * s);
}

CadPoint& CadPoint::operator*=(const Matrix4x4& m)
{
    // The product is built first and then handed to the copy assignment, so the matrix reads the
    // old coordinates in full before any field changes.
    return CadPoint::operator=(*this* m);
}

CadPoint& CadPoint::operator*=(const Matrix3x3& m)
{
    return CadPoint::operator=(*this* m);
}

CadPoint& CadPoint::operator*=(double s)
{
    px *= s;
    py *= s;
    pz *= s;
    return *this;
}

CadPoint CadPoint::operator/(double s) const
{
    return CadPoint(px / s, py / s, pz / s);
}

CadPoint& CadPoint::operator/=(double s)
{
    px /= s;
    py /= s;
    pz /= s;
    return *this;
}

double& CadPoint::operator[](int axis)
{
    return axis == 0 ? px : (axis == 1 ? py : pz);
}

double CadPoint::operator[](int axis) const
{
    return axis == 0 ? px : (axis == 1 ? py : pz);
}

CadPoint::operator API_Coord() const
{
    // The host plan record has no height, so z is dropped here.
    return API_Coord{px, py};
}

CadPoint::operator API_Coord3D() const
{
    return API_Coord3D{px, py, pz};
}

CadPoint::operator API_Vector3D() const
{
    return API_Vector3D{px, py, pz};
}

double CadPoint::getX() const
{
    return px;
}

double& CadPoint::x()
{
    return px;
}

double CadPoint::getY() const
{
    return py;
}

double& CadPoint::y()
{
    return py;
}

double CadPoint::getZ() const
{
    return pz;
}

double& CadPoint::z()
{
    return pz;
}

bool CadPoint::isEqual2D(const CadPoint& p, double tolerance) const
{
    // Each axis is checked on its own, which is looser than the Euclidean isEqual. With dx = dy =
    // 0.8t this passes, but the plan distance is about 1.13t.
    return std::fabs(getX() - p.getX()) <= tolerance && std::fabs(getY() - p.getY()) <= tolerance;
}

double CadPoint::distance2D(const CadPoint& p) const
{
    return std::hypot(px - p.px, py - p.py);
}

bool CadPoint::isEqual(const CadPoint& p, double tolerance) const
{
    return distance(p) <= tolerance;
}

double CadPoint::distance(const CadPoint& p) const
{
    const double dx = px - p.px;
    const double dy = py - p.py;
    const double dz = pz - p.pz;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double CadPoint::getPlanAngle(const CadPoint& p) const
{
    const double dx = p.px - px;
    const double dy = p.py - py;
    // A direction within the tolerance of vertical in plan is settled without dividing by dx. Up
    // gives pi/2, down gives 3 pi/2, and a coincident point gives 0.
    if (std::fabs(dx) <= geometryTolerance) {
        if (std::fabs(dy) <= geometryTolerance)
            return 0.0;
        return dy > geometryTolerance ? halfPi : 3.0 * halfPi;
    }
    // atan answers in (-pi/2, pi/2). A leftward dx adds pi, so dx = -1, dy = -1 gives pi/4 + pi =
    // 5 pi/4. A negative angle to the right is lifted by 2 pi below.
    const double a = std::atan(dy / dx);
    if (dx < 0.0)
        return a + pi;
    if (a >= 0.0)
        return a;
    // A tiny negative angle rounds up to 2 pi itself, which is angle 0.
    const double turned = a + twoPi;
    return turned < twoPi ? turned : 0.0;
}

double CadPoint::getElevationAngle(const CadPoint& p) const
{
    // The angle is taken against the plan distance. For example, h = 3 and dz = 3 give atan(1) =
    // pi/4.
    const double h = distance2D(p);
    const double dz = p.pz - pz;
    if (std::fabs(h) > geometryTolerance)
        return std::atan(dz / h);
    if (std::fabs(dz) <= geometryTolerance)
        return 0.0;
    // A point straight above or below has no plan distance to divide by, so it gets plus or minus
    // pi/2 directly.
    return dz > 0.0 ? halfPi : -halfPi;
}

CadPoint& CadPoint::movePolar(double length, double azimuth, double elevation)
{
    // The absolute value keeps an elevation beyond pi/2 moving forward in plan.
    const double r = std::fabs(std::cos(elevation)) * length;
    // length 2, azimuth 0, elevation pi/2 gives r close to 0, so the point rises by 2 with almost
    // no plan shift.
    px += r * std::cos(azimuth);
    py += r * std::sin(azimuth);
    pz += length * std::sin(elevation);
    return *this;
}

CadPoint& CadPoint::movePolar2D(double length, double angle)
{
    px += length * std::cos(angle);
    py += length * std::sin(angle);
    return *this;
}

CadPoint CadPoint::snappedToGrid2D(double grid) const
{
    // floor(v / grid + 0.5) rounds halves upward. With grid 0.5, x = 1.25 snaps to 1.5 and x =
    // -1.25 snaps to -1.0.
    return CadPoint(std::floor(px / grid + 0.5) * grid, std::floor(py / grid + 0.5) * grid, 0.0);
}

CadPoint CadPoint::snappedToGrid(double grid) const
{
    return CadPoint(std::floor(px / grid + 0.5) * grid, std::floor(py / grid + 0.5) * grid,
                    std::floor(pz / grid + 0.5) * grid);
}

int CadPoint::nextAxis(int axis)
{
    // The cycle runs 0 to 1 to 2 and back to 0.
    return axis == 2 ? 0 : axis + 1;
}

int& CadPoint::advanceAxis(int& axis)
{
    axis = nextAxis(axis);
    return axis;
}

}  // namespace orvanta
