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
    PolyEdge(const CadPoint& start, const PolyPoint& end);
    /// A straight edge bent to the radius (direction 1 clockwise, 2
    /// counter-clockwise, 0 keep) when the radius exceeds the tolerance.
    PolyEdge(const CadPoint& start, const CadPoint& end, double radius, std::int32_t direction, double tolerance);
    /// The arc's start point to its end vertex.
    explicit PolyEdge(const CadArc& arc);
    PolyEdge(const PolyEdge& other) = default;
    PolyEdge& operator=(const PolyEdge& other);
    virtual ~PolyEdge() = default;

    virtual CadPoint& getStart();
    virtual const CadPoint& getStart() const;
    virtual PolyPoint& getEnd();
    virtual const PolyPoint& getEnd() const;
    /// Moves the start to the foot of the point on the edge's line or circle.
    virtual void moveStartTo(const CadPoint& point, bool followBeyondEnd);
    /// Moves the end to the foot of the point (reverse, moveStartTo, reverse).
    virtual void moveEndTo(const CadPoint& point);
    /// Sets z of both points.
    virtual void setElevation(double z);
    /// Bends the edge to the radius, the points staying in place.
    virtual void setRadius(double radius, std::int32_t direction, double tolerance);
    virtual double getArcAngle() const;
    /// 0 for a straight edge; with isSigned negative when the centre lies on
    /// the left of the edge's direction.
    virtual double getRadius(bool isSigned) const;
    virtual bool operator==(const PolyEdge& other) const;
    virtual bool operator!=(const PolyEdge& other) const;
    virtual PolyEdge operator+(const CadPoint& point) const;
    virtual PolyEdge& operator+=(const CadPoint& point);
    virtual PolyEdge operator-(const CadPoint& point) const;
    virtual PolyEdge& operator-=(const CadPoint& point);
    virtual PolyEdge operator*(const Matrix3x3& m) const;
    virtual PolyEdge operator*(double s) const;
    virtual PolyEdge& operator*=(const Matrix3x3& m);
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
    virtual double getElevationAngle() const;
    virtual double getStartTangent() const;
    virtual double getEndTangent() const;
    /// The direction of travel at the point (not reduced for arcs).
    virtual double getTangentAngle(const CadPoint& point) const;
    /// The midpoint of a straight edge, the centre of an arc.
    virtual CadPoint getCentre() const;
    virtual CadPoint getMidpoint() const;
    /// The area between an arc and its chord; 0 for a straight edge.
    virtual double getArea(bool isSigned) const;
    /// Same ends and arc, in either direction.
    virtual bool isEqual(const PolyEdge& other, double tolerance) const;
    virtual double getLength() const;
    virtual CadPoint project(const CadPoint& point, double tolerance) const;
    virtual CadPoint getNearestPoint(const CadPoint& point, double tolerance) const;
    /// 3D crossings; the first reference belongs to this edge.
    virtual std::int32_t intersect(const PolyEdge& other, List<InterPoint>& found, double tolerance) const;
    virtual std::int32_t getPosition(const CadPoint& point, double tolerance) const;
    virtual bool isParallel(const PolyEdge& other, double tolerance) const;
    virtual bool contains(const CadPoint& point, double tolerance) const;
    virtual bool isCollinear(const PolyEdge& other, double tolerance) const;
    virtual bool isEqual2D(const PolyEdge& other, double tolerance) const;
    virtual double getLength2D() const;
    virtual CadPoint project2D(const CadPoint& point, double tolerance) const;
    virtual CadPoint getNearestPoint2D(const CadPoint& point, double tolerance) const;
    /// Plan crossings; the first reference belongs to this edge.
    virtual std::int32_t intersect2D(const PolyEdge& other, List<InterPoint>& found, double tolerance) const;
    virtual std::int32_t getPosition2D(const CadPoint& point, double tolerance) const;
    virtual bool isParallel2D(const PolyEdge& other, double tolerance) const;
    virtual bool contains2D(const CadPoint& point, double tolerance) const;
    /// Edges of one kind whose shorter one has a point strictly inside the longer.
    virtual bool overlaps2D(const PolyEdge& other) const;
    virtual bool isCollinear2D(const PolyEdge& other, double tolerance) const;
    /// Whether this edge continues the previous one without a kink.
    virtual bool continuesSmoothly(const PolyEdge& previous, double pointTolerance, double angleTolerance) const;
    virtual void movePolar2D(double length, double angle);
    virtual void movePolar(double length, double azimuth, double elevation);
    /// Exchanges the ends' positions (the end keeps its tag) and negates the arc angle.
    virtual void reverse();

    /// Whether the edge is straight.
    bool isStraight() const;
    /// The edge's line, start to end.
    Line getLine() const;
    /// The edge's plan arc (the null arc for a straight edge).
    CadArc getArc() const;
    const Vector3& getAxis() const { return axis; }

protected:
    /// Takes start and end from the arc (the end's tag becomes 0).
    void takeArc(const CadArc& arc);

    CadPoint start;
    PolyPoint end;
    Vector3 axis;
};

}  // namespace orvanta
