#pragma once

#include "geometry/CadPoint.h"
#include "geometry/InterPoint.h"
#include "geometry/PolyPoint.h"
#include "geometry/Vector3.h"

#include <memory>

namespace orvanta {

class Cube;
class Leveller;
class Line;
class Matrix3x3;
class Plane;

/// A circular arc: centre, axis (the normal of its plane), radius, start
/// angle and signed sweep (positive counter-clockwise about the axis). Angles
/// are measured in the arc's plane turned so that the axis points up.
/// Position codes: 0 off the plane or invalid arc, 1 outside the circle,
/// 2 at the start, 4 on the arc, 8 at the end, 16 inside the circle, 32 on
/// the circle outside the arc's range.
class CadArc {
public:
    /// The null arc: centre at the origin, axis +Z, radius and angles 0.
    CadArc();
    /// An arc about centre in the plane normal to axis.
    CadArc(const CadPoint& centre, double radius, double sweepAngle, double startAngle, const Vector3& axis);
    /// A plan arc about the centre from start to end in the given sense;
    /// equal angles give a sweep of 0.
    CadArc(const CadPoint& centre, const CadPoint& start, const CadPoint& end, bool clockwise);
    /// The arc from p1 through p2 to p3; the null arc for collinear points.
    CadArc(const CadPoint& p1, const CadPoint& p2, const CadPoint& p3);
    /// The arc of a polygon edge from start to end with end's arc angle; the
    /// null arc for a straight edge.
    CadArc(const CadPoint& start, const PolyPoint& end);
    /// A copy of other.
    CadArc(const CadArc& other) = default;
    /// Takes other's value; answers this one.
    CadArc& operator=(const CadArc& other);
    /// Destroys the CadArc.
    virtual ~CadArc() = default;

    /// A new heap copy (a plain CadArc).
    virtual CadArc* clone() const;
    /// Answers the centre, for change.
    virtual CadPoint& getCentre();
    /// Answers the centre.
    virtual const CadPoint& getCentre() const;
    /// Answers the axis, the normal of the arc's plane.
    virtual const Vector3& getAxis() const;
    /// Answers the point at the start angle.
    virtual CadPoint getStartPoint() const;
    /// The end point as a polygon vertex whose arc angle is the sweep (tag 0).
    virtual PolyPoint getEndPoint() const;
    /// Answers the radius.
    virtual double getRadius() const;
    /// Answers the start angle.
    virtual double getStartAngle() const;
    /// Answers the signed sweep (positive counter-clockwise about the axis).
    virtual double getSweepAngle() const;
    /// Start plus sweep (not reduced).
    virtual double getEndAngle() const;
    /// Always 0.
    virtual double zeroValue() const;
    /// 1.0 when radius, |sweep| and the axis exceed the tolerance, else 0.0.
    virtual double isValid(double tolerance) const;
    /// Through the centre with the axis as normal; a default plane for a zero axis.
    virtual Plane getPlane() const;
    /// The bounds of a plan arc; null for a tilted arc.
    virtual std::unique_ptr<Cube> getBounds() const;
    /// Sector area, or with segment the area between arc and chord.
    virtual double getArea(bool segment, bool isSigned) const;
    /// Sets the axis; centre, radius and angles stay.
    virtual void setAxis(const Vector3& axis);
    /// Sets the radius; centre and angles stay.
    virtual void setRadius(double radius);
    /// Adds delta to the radius.
    virtual void growRadius(double delta);
    /// Sets the start angle.
    virtual void setStartAngle(double angle);
    /// Sets the signed sweep.
    virtual void setSweepAngle(double angle);
    /// Sweep becomes end - start.
    virtual void setEndAngle(double end);
    /// Turns the start angle by delta.
    virtual void rotate(double delta);
    /// Answers whether other is equal within the geometry tolerance (isEqual).
    virtual bool operator==(const CadArc& other) const;
    /// Answers whether other differs (not ==).
    virtual bool operator!=(const CadArc& other) const;
    /// Answers a copy moved by point.
    virtual CadArc operator+(const CadPoint& point) const;
    /// Moves by point; answers this one.
    virtual CadArc& operator+=(const CadPoint& point);
    /// Answers a copy moved back by point.
    virtual CadArc operator-(const CadPoint& point) const;
    /// Moves back by point; answers this one.
    virtual CadArc& operator-=(const CadPoint& point);
    /// Answers a copy transformed by m.
    virtual CadArc operator*(const Matrix3x3& m) const;
    /// Answers a copy scaled by s about the origin.
    virtual CadArc operator*(double s) const;
    /// Transforms by m; answers this one.
    virtual CadArc& operator*=(const Matrix3x3& m);
    /// Scales by s about the origin; answers this one.
    virtual CadArc& operator*=(double s);
    /// Answers the point halfway along the sweep.
    virtual CadPoint getMidpoint() const;
    /// Crossings of the arc with a plane; answers how many were kept.
    virtual std::int32_t intersectPlane(const Plane& plane, List<InterPoint>& found, double tolerance) const;
    /// |sweep| * radius.
    virtual double getLength() const;
    /// Same circle and range in either direction.
    virtual bool isEqual(const CadArc& other, double tolerance) const;
    /// The nearest point of the arc (3D): levelled, projected onto the circle
    /// and clamped to the nearer end.
    virtual CadPoint getNearestPoint(const CadPoint& point, double tolerance) const;
    /// The point of the full circle in the direction of the point.
    virtual CadPoint project(const CadPoint& point) const;
    /// 3D crossings with another arc; answers how many were kept.
    virtual std::int32_t intersect(const CadArc& other, List<InterPoint>& found, double tolerance) const;
    /// 3D crossings with a line's carrier; answers how many were kept.
    virtual std::int32_t intersect(const Line& line, List<InterPoint>& found, double tolerance) const;
    /// 3D position code.
    virtual std::int32_t getPosition(const CadPoint& point, double tolerance) const;
    /// Answers whether both share the centre and have parallel axes.
    virtual bool isConcentric(const CadArc& other, double tolerance) const;
    /// On the circle or inside the disc, in the arc's plane.
    virtual bool isInside(const CadPoint& point, double tolerance) const;
    /// Answers whether both lie on one circle: concentric with equal radii.
    virtual bool isSameCircle(const CadArc& other, double tolerance) const;
    /// Answers whether both have the same plan centre and cover the same range.
    virtual bool isEqual2D(const CadArc& other, double tolerance) const;
    /// Answers the length along the arc (as getLength).
    virtual double getLength2D() const;
    /// Answers the foot of point on the circle (as project).
    virtual CadPoint project2D(const CadPoint& point) const;
    /// The nearest point of the arc itself in plan.
    virtual CadPoint getNearestPoint2D(const CadPoint& point, double tolerance) const;
    /// Delivers the plan crossings with an arc in a parallel plane into found; answers their count (0 for concentric arcs).
    virtual std::int32_t intersect2D(const CadArc& other, List<InterPoint>& found, double tolerance) const;
    /// Delivers the plan crossings with line, lifted onto the arc's plane, into found; answers their count.
    virtual std::int32_t intersect2D(const Line& line, List<InterPoint>& found, double tolerance) const;
    /// Plan position code.
    virtual std::int32_t getPosition2D(const CadPoint& point, double tolerance) const;
    /// Answers whether both have the same plan centre.
    virtual bool isConcentric2D(const CadArc& other, double tolerance) const;
    /// getPosition2D is 2, 4, 8 or 16.
    virtual bool isInside2D(const CadPoint& point, double tolerance) const;
    /// Answers whether both lie on one plan circle: same plan centre, radius and axis direction.
    virtual bool isSameCircle2D(const CadArc& other, double tolerance) const;
    /// Moves the centre by length at a plan angle; answers this arc.
    virtual CadArc& movePolar2D(double length, double angle);
    /// Moves the centre by length in the direction of azimuth and elevation; answers this arc.
    virtual CadArc& movePolar(double length, double azimuth, double elevation);
    /// The same arc run the other way; answers the new start angle.
    virtual double reverse();
    /// Sets the leveller for the axis with a plan angle (tolerance 1e-5).
    virtual void configureLeveller(Leveller& leveller, double angle) const;
    /// Offers one crossing of the arc with a line to the collector.
    virtual bool addArcLineCrossing(const CadPoint& point, const CadArc& arc, const Line& line, List<InterPoint>& found,
                                    double tolerance) const;
    /// Offers one crossing of two arcs to the collector.
    virtual bool addArcArcCrossing(const CadPoint& point, const CadArc& arc, const CadArc& other,
                                   List<InterPoint>& found, double tolerance) const;
    /// Crossings of the two full circles in this arc's plane.
    virtual std::int32_t intersectCircles(const CadArc& other, List<InterPoint>& found, double tolerance) const;
    /// Crossings of the full circle with the line's carrier in this arc's plane.
    virtual std::int32_t intersectCircleLine(const Line& line, List<InterPoint>& found, double tolerance) const;

protected:
    /// The point at an angle of the arc's own plane.
    CadPoint pointAtAngle(double angle) const;

    CadPoint centre;
    Vector3 axis;
    double radius;
    double startAngle;
    double sweepAngle;
};

}  // namespace orvanta
