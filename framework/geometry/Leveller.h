#pragma once

#include "geometry/Vector3.h"

namespace orvanta {

class CadArc;
class CadPoint;
class CadPolygon;
class Line;
class PolyEdge;
class Rotater;

/// Turns a given normal onto +Z (a turn about Y, then about X), then turns
/// about Z by minus a plan angle. After invert, level undoes the former turn.
class Leveller {
public:
    /// The identity leveller for (0, 0, 1).
    Leveller();
    /// A leveller for the normal, with a plan turn by -angle.
    Leveller(const Vector3& normal, double angle, double tolerance);
    /// A copy of other with its own rotaters.
    Leveller(const Leveller& other);
    /// Takes other's value; answers this one.
    Leveller& operator=(const Leveller& other);
    /// Destroys the Leveller.
    virtual ~Leveller();

    /// The normal the leveller was set up for.
    virtual Vector3& getNormal();
    /// Rebuilds the three rotaters for the normal and plan angle.
    virtual void setNormal(const Vector3& normal, double angle, double tolerance);
    /// Replaces the plan turn by a turn of -angle.
    virtual void setPlanRotation(double angle);
    /// Levels every vertex of the outline and of every hole.
    virtual CadPolygon& level(CadPolygon& polygon) const;
    /// Levels the arc's centre and its axis.
    virtual CadArc& level(CadArc& arc) const;
    /// Levels the line's start and end.
    virtual Line& level(Line& line) const;
    /// Levels the edge's start and end.
    virtual PolyEdge& level(PolyEdge& edge) const;
    /// Applies the Y, then the X, then the Z rotater.
    virtual CadPoint& level(CadPoint& point) const;
    /// Levels a vector as if it were a point.
    Vector3& level(Vector3& vector) const;

    /// Makes level undo the present transform.
    void invert();

private:
    Vector3 normal;
    Rotater* zRotater;
    Rotater* yRotater;
    Rotater* xRotater;
};

}  // namespace orvanta
