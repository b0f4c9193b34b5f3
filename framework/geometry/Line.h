#pragma once

#include "geometry/CadPoint.h"
#include "geometry/InterPoint.h"

namespace orvanta {

class Matrix3x3;

/// A straight segment from start to end. Queries come in a 3D form and a
/// plan form (suffix 2D); intersections deliver into a collector with the
/// position codes 0 off the carrier, 1 beyond the end, 2 at the start,
/// 4 between, 8 at the end, 16 before the start.
class Line {
public:
    /// The segment from start to end.
    Line(const CadPoint& start, const CadPoint& end);
    /// From start by length at a plan angle.
    Line(const CadPoint& start, double length, double angle);
    /// The two plan coordinates at height z.
    Line(const API_Sector& sector, double z);
    /// A copy of other.
    Line(const Line& other) = default;
    /// Takes other's value; answers this one.
    Line& operator=(const Line& other);
    /// The two plan coordinates at z 0.
    Line& operator=(const API_Sector& sector);
    /// Destroys the Line.
    virtual ~Line() = default;

    /// Answers the start.
    virtual const CadPoint& getStart() const;
    /// Answers the start, for change.
    virtual CadPoint& getStart();
    /// Answers the end.
    virtual const CadPoint& getEnd() const;
    /// Answers the end, for change.
    virtual CadPoint& getEnd();
    /// isEqual with 1e-5.
    virtual bool operator==(const Line& other) const;
    /// Answers whether other differs (not ==).
    virtual bool operator!=(const Line& other) const;
    /// Answers a copy moved by point.
    virtual Line operator+(const CadPoint& point) const;
    /// Moves by point; answers this one.
    virtual Line& operator+=(const CadPoint& point);
    /// Answers a copy moved back by point.
    virtual Line operator-(const CadPoint& point) const;
    /// Moves back by point; answers this one.
    virtual Line& operator-=(const CadPoint& point);
    /// Answers a copy transformed by m.
    virtual Line operator*(const Matrix3x3& m) const;
    /// Answers a copy scaled by s about the origin.
    virtual Line operator*(double s) const;
    /// Transforms by m; answers this one.
    virtual Line& operator*=(const Matrix3x3& m);
    /// Scales by s about the origin; answers this one.
    virtual Line& operator*=(double s);
    /// The host plan segment.
    virtual API_Sector getSegment2D() const;
    /// Plan angle from start to end in [0, 2 pi).
    virtual double getAngle() const;
    /// Elevation angle from start to end.
    virtual double getElevationAngle() const;
    /// Angle between the directions in [0, pi]; 0 for a line shorter than 1e-5.
    virtual double getAngleTo(const Line& other) const;
    /// Answers the point halfway between start and end.
    virtual CadPoint getMidpoint() const;
    /// The line's height above the point's plan position.
    virtual double getZAt(const CadPoint& point) const;
    /// Same ends in either order (3D).
    virtual bool isEqual(const Line& other, double tolerance) const;
    /// Answers the distance from start to end (3D).
    virtual double getLength() const;
    /// Foot of the perpendicular on the carrier (3D); the start when none.
    virtual CadPoint project(const CadPoint& point, double tolerance) const;
    /// Nearest point of the segment (3D).
    virtual CadPoint getNearestPoint(const CadPoint& point, double tolerance) const;
    /// 3D crossing; true when the collector kept it.
    virtual bool intersect(const Line& other, List<InterPoint>& found, double tolerance) const;
    /// 3D position code of the point.
    virtual std::int32_t getPosition(const CadPoint& point, double tolerance) const;
    /// Parallel or opposite directions; false for a line without length.
    virtual bool isParallel(const Line& other) const;
    /// getPosition is 2, 4 or 8.
    virtual bool contains(const CadPoint& point, double tolerance) const;
    /// Answers whether other is parallel and its start lies on this line's carrier (3D).
    virtual bool isCollinear(const Line& other, double tolerance) const;
    /// Answers whether both have the same plan ends, in either order.
    virtual bool isEqual2D(const Line& other, double tolerance) const;
    /// Answers the plan distance from start to end.
    virtual double getLength2D() const;
    /// The other's angle minus this one's in [0, 2 pi).
    virtual double getAngleTo2D(const Line& other) const;
    /// Foot of the plan perpendicular (z 0); the start when none.
    virtual CadPoint project2D(const CadPoint& point, double tolerance) const;
    /// Nearest point of the segment in plan.
    virtual CadPoint getNearestPoint2D(const CadPoint& point, double tolerance) const;
    /// Plan crossing; true when the collector kept it.
    virtual bool intersect2D(const Line& other, List<InterPoint>& found, double tolerance) const;
    /// Plan position code of the point.
    virtual std::int32_t getPosition2D(const CadPoint& point, double tolerance) const;
    /// Same plan direction (opposite gives false); true when either is too short.
    virtual bool isCodirectional2D(const Line& other, double tolerance) const;
    /// getPosition2D is 2, 4 or 8.
    virtual bool contains2D(const CadPoint& point, double tolerance) const;
    /// Answers whether other runs the same plan way and its start lies on this line's carrier in plan.
    virtual bool isCollinear2D(const Line& other, double tolerance) const;
    /// Moves both ends by length at a plan angle; answers this line.
    virtual Line& movePolar2D(double length, double angle);
    /// Moves both ends by length in the direction of azimuth and elevation; answers this line.
    virtual Line& movePolar(double length, double azimuth, double elevation);
    /// Exchanges start and end.
    virtual Line& reverse();

    /// Moves the end along the line's own direction by the length.
    void extendEnd(double length);

protected:
    CadPoint start;
    CadPoint end;
};

/// The plan crossing of two carrier lines (z 0); false when either has no plan
/// length or they are parallel within the tolerance.
bool intersectLines2D(const Line& a, const Line& b, CadPoint& point, double tolerance);

}  // namespace orvanta
