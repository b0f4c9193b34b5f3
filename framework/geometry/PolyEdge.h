#pragma once

#include "geometry/CadPoint.h"
#include "geometry/InterPoint.h"
#include "geometry/PolyPoint.h"
#include "geometry/Vector3.h"

#include <cstdint>

namespace orvanta {

class CadArc;
class Line;
class Matrix3x3;

/// One polygon edge: a start point and the vertex that ends it, whose arc
/// angle makes the edge straight (|angle| <= 1e-5) or a plan arc. Queries are
/// answered by the edge's Line or CadArc, with their position codes.
class PolyEdge {
public:
    /// A straight edge of no length at the origin.
    PolyEdge();
    /// The edge from start to the vertex end, bent by its arc angle.
    PolyEdge(const CadPoint& start, const PolyPoint& end);
    /// A straight edge bent to the radius (direction 1 clockwise, 2
    /// counter-clockwise, 0 keep) when the radius exceeds the tolerance.
    PolyEdge(const CadPoint& start, const CadPoint& end, double radius, std::int32_t direction, double tolerance);
    /// The arc's start point to its end vertex.
    explicit PolyEdge(const CadArc& arc);
    /// A copy of other.
    PolyEdge(const PolyEdge& other) = default;
    /// Takes other's value; answers this one.
    PolyEdge& operator=(const PolyEdge& other);
    /// Destroys the PolyEdge.
    virtual ~PolyEdge() = default;

    /// Answers the start point, for change.
    virtual CadPoint& getStart();
    /// Answers the start point.
    virtual const CadPoint& getStart() const;
    /// Answers the end vertex, for change.
    virtual PolyPoint& getEnd();
    /// Answers the end vertex.
    virtual const PolyPoint& getEnd() const;
    /// Moves the start to the foot of the point on the edge's line or circle.
    virtual void moveStartTo(const CadPoint& point, bool followBeyondEnd);
    /// Moves the end to the foot of the point (reverse, moveStartTo, reverse).
    virtual void moveEndTo(const CadPoint& point);
    /// Sets z of both points.
    virtual void setElevation(double z);
    /// Bends the edge to the radius, the points staying in place.
    virtual void setRadius(double radius, std::int32_t direction, double tolerance);
    /// Answers the end vertex's arc angle (0 for a straight edge).
    virtual double getArcAngle() const;
    /// 0 for a straight edge; with isSigned negative when the centre lies on
    /// the left of the edge's direction.
    virtual double getRadius(bool isSigned) const;
    /// Answers whether other is equal within the geometry tolerance (isEqual).
    virtual bool operator==(const PolyEdge& other) const;
    /// Answers whether other differs (not ==).
    virtual bool operator!=(const PolyEdge& other) const;
    /// Answers a copy moved by point.
    virtual PolyEdge operator+(const CadPoint& point) const;
    /// Moves by point; answers this one.
    virtual PolyEdge& operator+=(const CadPoint& point);
    /// Answers a copy moved back by point.
    virtual PolyEdge operator-(const CadPoint& point) const;
    /// Moves back by point; answers this one.
    virtual PolyEdge& operator-=(const CadPoint& point);
    /// Answers a copy transformed by m.
    virtual PolyEdge operator*(const Matrix3x3& m) const;
    /// Answers a copy scaled by s about the origin.
    virtual PolyEdge operator*(double s) const;
    /// Transforms by m; answers this one.
    virtual PolyEdge& operator*=(const Matrix3x3& m);
    /// Scales by s about the origin; answers this one.
    virtual PolyEdge& operator*=(double s);
    /// Moves the edge sideways, to the left for a positive distance.
    virtual void offset(double distance);
    /// Moves the end (atEnd) or the start to the foot of the point.
    virtual void moveEndpointTo(const CadPoint& point, bool atEnd);
    /// Moves the chosen end along the edge (positive: from start towards end).
    virtual void extend(double length, bool atEnd);
    /// Cuts the edge at the point's nearest point; other takes the second
    /// piece with keepStart, the first without.
    virtual void split(const CadPoint& point, PolyEdge& other, bool keepStart);
    /// Plan angle from start to end.
    virtual double getAngle() const;
    /// Answers the elevation angle from start to end.
    virtual double getElevationAngle() const;
    /// Answers the direction of travel at the start.
    virtual double getStartTangent() const;
    /// Answers the direction of travel at the end.
    virtual double getEndTangent() const;
    /// The direction of travel at the point (not reduced for arcs).
    virtual double getTangentAngle(const CadPoint& point) const;
    /// The midpoint of a straight edge, the centre of an arc.
    virtual CadPoint getCentre() const;
    /// Answers the point halfway along the edge.
    virtual CadPoint getMidpoint() const;
    /// The area between an arc and its chord; 0 for a straight edge.
    virtual double getArea(bool isSigned) const;
    /// Same ends and arc, in either direction.
    virtual bool isEqual(const PolyEdge& other, double tolerance) const;
    /// Answers the length along the edge (3D).
    virtual double getLength() const;
    /// Answers the foot of point on the edge's line or circle (3D).
    virtual CadPoint project(const CadPoint& point, double tolerance) const;
    /// Answers the edge's point nearest to point (3D).
    virtual CadPoint getNearestPoint(const CadPoint& point, double tolerance) const;
    /// 3D crossings; the first reference belongs to this edge.
    virtual std::int32_t intersect(const PolyEdge& other, List<InterPoint>& found, double tolerance) const;
    /// Answers the 3D position code of point (see Line and CadArc).
    virtual std::int32_t getPosition(const CadPoint& point, double tolerance) const;
    /// Answers whether two straight edges are parallel or two arcs concentric; false for one of each.
    virtual bool isParallel(const PolyEdge& other, double tolerance) const;
    /// Answers whether point lies on the edge (3D).
    virtual bool contains(const CadPoint& point, double tolerance) const;
    /// Answers whether other is parallel and its start lies on this edge's line or circle.
    virtual bool isCollinear(const PolyEdge& other, double tolerance) const;
    /// Answers whether both have the same plan ends and arc, in either direction.
    virtual bool isEqual2D(const PolyEdge& other, double tolerance) const;
    /// Answers the length along the edge in plan.
    virtual double getLength2D() const;
    /// Answers the plan foot of point on the edge's line or circle.
    virtual CadPoint project2D(const CadPoint& point, double tolerance) const;
    /// Answers the edge's point nearest to point in plan.
    virtual CadPoint getNearestPoint2D(const CadPoint& point, double tolerance) const;
    /// Plan crossings; the first reference belongs to this edge.
    virtual std::int32_t intersect2D(const PolyEdge& other, List<InterPoint>& found, double tolerance) const;
    /// Answers the plan position code of point.
    virtual std::int32_t getPosition2D(const CadPoint& point, double tolerance) const;
    /// Answers whether two straight edges run the same plan way or two arcs share a plan centre.
    virtual bool isParallel2D(const PolyEdge& other, double tolerance) const;
    /// Answers whether point lies on the edge in plan.
    virtual bool contains2D(const CadPoint& point, double tolerance) const;
    /// Edges of one kind whose shorter one has a point strictly inside the longer.
    virtual bool overlaps2D(const PolyEdge& other) const;
    /// Answers whether other is parallel in plan and its start lies on this edge's line or circle.
    virtual bool isCollinear2D(const PolyEdge& other, double tolerance) const;
    /// Whether this edge continues the previous one without a kink.
    virtual bool continuesSmoothly(const PolyEdge& previous, double pointTolerance, double angleTolerance) const;
    /// Moves both ends by length at a plan angle.
    virtual void movePolar2D(double length, double angle);
    /// Moves both ends by length in the direction of azimuth and elevation.
    virtual void movePolar(double length, double azimuth, double elevation);
    /// Exchanges the ends' positions (the end keeps its tag) and negates the arc angle.
    virtual void reverse();

    /// Whether the edge is straight.
    bool isStraight() const;
    /// The edge's line, start to end.
    Line getLine() const;
    /// The edge's plan arc (the null arc for a straight edge).
    CadArc getArc() const;
    /// Answers the axis of the edge's arc.
    const Vector3& getAxis() const { return axis; }

protected:
    /// Takes start and end from the arc (the end's tag becomes 0).
    void takeArc(const CadArc& arc);

    CadPoint start;
    PolyPoint end;
    Vector3 axis;
};

}  // namespace orvanta
