#pragma once

namespace orvanta {

class CadArc;
class CadPoint;
class CadPolygon;
class Line;
class Plane;
class PolyEdge;
class Vector3;
class Vector4;

/// Turns geometry about one coordinate axis through the origin. A rotater
/// whose angle lies within its tolerance is inactive and changes nothing.
class Rotater {
public:
    /// A copy of other.
    Rotater(const Rotater& other) = default;
    /// Takes other's value; answers this one.
    Rotater& operator=(const Rotater& other) = default;
    /// Destroys the Rotater.
    virtual ~Rotater() = default;

    /// A new heap rotater of the same axis class and state.
    virtual Rotater* clone() const = 0;
    /// 0 for X, 1 for Y, 2 for Z.
    virtual int getAxis() const = 0;
    /// The angle by which the rotater turns counter-clockwise about its axis.
    virtual double getAngle() const;
    /// Answers whether the rotater turns anything.
    virtual bool isActive() const;
    /// Sets the angle; inactive when |angle| <= tolerance.
    virtual void setAngle(double angle, double tolerance);
    /// Turns the other way (only when active).
    virtual void invert();
    /// Turns the point in place; answers it.
    virtual CadPoint& rotate(CadPoint& point) const = 0;
    /// Turns every vertex of the outline and of every hole.
    virtual CadPolygon& rotatePolygon(CadPolygon& polygon) const;
    /// Turns the plane's normal.
    virtual Plane& rotate(Plane& plane) const;
    /// Turns x, y, z; w unchanged.
    virtual Vector4& rotate(Vector4& vector) const;
    /// Rotates vector in place; answers it.
    virtual Vector3& rotate(Vector3& vector) const;
    /// Turns the line's start and end point.
    virtual Line& rotate(Line& line) const;
    /// Turns the edge's start and end point.
    virtual PolyEdge& rotate(PolyEdge& edge) const;
    /// Rebuilds the arc through its turned start point, midpoint and end point.
    virtual CadArc& rotate(CadArc& arc) const;

protected:
    Rotater(double angle, double tolerance);

    /// Turns (a, b) by the stored angle: a' = a cos - b sin, b' = b cos + a sin.
    void turn(double& a, double& b) const;

    bool active;
    double angle;
    double sine;
    double cosine;
};

}  // namespace orvanta
