#pragma once

#include "host/api/GeometryRecords.h"
#include "host/modeler/ModelerRecords.h"

namespace orvanta {

class Matrix3x3;
class Matrix4x4;

/// The geometry layer's point: x, y, z in model units. Comparisons use the
/// tolerance 1e-5 unless one is passed; plan operations ignore z.
class CadPoint {
public:
    /// The origin.
    CadPoint();
    /// The point (x, y, z).
    CadPoint(double x, double y, double z);
    /// The plan position of another point (read through getX/getY) at height z.
    CadPoint(const CadPoint& point, double z);
    /// A host plan coordinate at height z.
    CadPoint(const API_Coord& coord, double z);
    /// A host 3D coordinate.
    CadPoint(const API_Coord3D& coord);
    /// The x, y, z of a host 3D vertex record.
    CadPoint(const API_VertType& vertex);
    /// The x, y, z of a host 3D component vertex record.
    CadPoint(const API_VertexData& vertex);
    /// A modeler texture coordinate as (u, v, 0).
    CadPoint(const ModelerAPI::TextureCoordinate& coordinate);
    /// A modeler vertex.
    CadPoint(const ModelerAPI::Vertex& vertex);
    /// A copy of other.
    CadPoint(const CadPoint& other);
    /// Destroys the CadPoint.
    virtual ~CadPoint() = default;

    /// Takes other's value; answers this one.
    CadPoint& operator=(const CadPoint& other);
    /// x and y of the record, z 0.
    CadPoint& operator=(const API_Coord& coord);
    /// x and y of the record, z 0.
    CadPoint& operator=(const API_Vector& coord);
    /// Takes the host coordinate.
    CadPoint& operator=(const API_Coord3D& coord);
    /// Takes the host vector as a position.
    CadPoint& operator=(const API_Vector3D& coord);
    /// Takes the host vertex.
    CadPoint& operator=(const API_VertType& vertex);
    /// Takes the host vertex record.
    CadPoint& operator=(const API_VertexData& vertex);

    /// A new heap copy of the point (of the most derived kind).
    virtual CadPoint* clone() const;
    /// isEqual with the tolerance 1e-5.
    virtual bool operator==(const CadPoint& p) const;
    /// Answers whether p differs (not ==).
    virtual bool operator!=(const CadPoint& p) const;
    /// Tolerant lexicographic order by x, then y, then z (tolerance 1e-5).
    virtual bool operator<(const CadPoint& p) const;
    /// Answers a copy moved by p.
    virtual CadPoint operator+(const CadPoint& p) const;
    /// Moves by p; answers this one.
    virtual CadPoint& operator+=(const CadPoint& p);
    /// Answers a copy moved back by p.
    virtual CadPoint operator-(const CadPoint& p) const;
    /// Moves back by p; answers this one.
    virtual CadPoint& operator-=(const CadPoint& p);
    /// m applied to (x, y, z, 1); the fourth component is dropped.
    virtual CadPoint operator*(const Matrix4x4& m) const;
    /// m applied to (x, y, z).
    virtual CadPoint operator*(const Matrix3x3& m) const;
    /// Answers a copy scaled by s about the origin.
    virtual CadPoint operator*(double s) const;
    /// Transforms by m (with its translation); answers this point.
    virtual CadPoint& operator*=(const Matrix4x4& m);
    /// Transforms by m; answers this one.
    virtual CadPoint& operator*=(const Matrix3x3& m);
    /// Scales by s about the origin; answers this one.
    virtual CadPoint& operator*=(double s);
    /// Each coordinate divided by s (no check for 0).
    virtual CadPoint operator/(double s) const;
    /// Divides by s; answers this one.
    virtual CadPoint& operator/=(double s);
    /// x for axis 0, y for axis 1, z for any other axis.
    virtual double& operator[](int axis);
    /// Answers the coordinate of axis 0 (x), 1 (y) or 2 (z).
    virtual double operator[](int axis) const;
    /// The host plan coordinate (x, y).
    virtual operator API_Coord() const;
    /// The host 3D coordinate.
    virtual operator API_Coord3D() const;
    /// The host's second 3D record kind.
    virtual operator API_Vector3D() const;
    /// Answers x.
    virtual double getX() const;
    /// Answers x, for change.
    virtual double& x();
    /// Answers y.
    virtual double getY() const;
    /// Answers y, for change.
    virtual double& y();
    /// Answers z.
    virtual double getZ() const;
    /// Answers z, for change.
    virtual double& z();
    /// |dx| and |dy| both within the tolerance (per axis).
    virtual bool isEqual2D(const CadPoint& p, double tolerance) const;
    /// Plan distance.
    virtual double distance2D(const CadPoint& p) const;
    /// 3D distance within the tolerance.
    virtual bool isEqual(const CadPoint& p, double tolerance) const;
    /// 3D distance.
    virtual double distance(const CadPoint& p) const;
    /// Plan angle towards p in [0, 2 pi); 0 when p is here in plan.
    virtual double getPlanAngle(const CadPoint& p) const;
    /// Elevation angle towards p in [-pi/2, pi/2].
    virtual double getElevationAngle(const CadPoint& p) const;
    /// Moves by a vector given as length, plan azimuth and elevation.
    virtual CadPoint& movePolar(double length, double azimuth, double elevation);
    /// Moves in plan by a vector given as length and angle.
    virtual CadPoint& movePolar2D(double length, double angle);

    /// x and y snapped to the nearest multiple of grid, z 0.
    CadPoint snappedToGrid2D(double grid) const;
    /// x, y and z snapped to the nearest multiple of grid.
    CadPoint snappedToGrid(double grid) const;
    /// The axis after the given one in the cycle 0, 1, 2.
    static int nextAxis(int axis);
    /// Stores nextAxis (axis) in its argument and answers it.
    static int& advanceAxis(int& axis);

protected:
    double px;
    double py;
    double pz;
};

}  // namespace orvanta
