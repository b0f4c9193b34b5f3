#pragma once

#include <memory>
#include <optional>

namespace orvanta {

class CadPoint;
class InterPoint;
class Line;

/// A directed infinite line in plan, a x + b y + c = 0. The value is negative
/// on the left of the direction and positive on the right. z is ignored.
class LinearEquation {
public:
    /// The line from p towards q; null when they coincide in plan.
    static std::unique_ptr<LinearEquation> make(const CadPoint& p, const CadPoint& q);
    /// The line from the origin towards q; null when q is the origin in plan.
    static std::unique_ptr<LinearEquation> make(const CadPoint& q);
    /// The line from the segment's start towards its end; null for no plan length.
    static std::unique_ptr<LinearEquation> make(const Line& line);
    /// make(p, q) without the allocation: empty when they coincide in plan.
    static std::optional<LinearEquation> between(const CadPoint& p, const CadPoint& q);

    /// Through the origin in direction +x.
    LinearEquation();
    /// Through the point in direction (cos angle, sin angle).
    LinearEquation(double angle, const CadPoint& point);
    /// Through the point in direction (dx, dy).
    LinearEquation(const CadPoint& point, double dx, double dy);
    /// A copy of other.
    LinearEquation(const LinearEquation& other) = default;
    /// Takes other's value; answers this one.
    LinearEquation& operator=(const LinearEquation& other) = default;
    /// Destroys the LinearEquation.
    virtual ~LinearEquation() = default;

    /// Rebuilds the equation through the point with the direction.
    void set(const CadPoint& point, double dx, double dy);

    /// a, b and c each within 1e-5.
    bool operator==(const LinearEquation& other) const;
    /// Answers whether other differs (not ==).
    bool operator!=(const LinearEquation& other) const { return !(*this == other); }
    /// Orders by direction angle.
    bool operator<(const LinearEquation& other) const;
    /// The same line with the opposite direction.
    std::unique_ptr<LinearEquation> operator-() const;

    /// Answers the coefficient a.
    double getA() const { return a; }
    /// Answers the coefficient b.
    double getB() const { return b; }
    /// Answers the coefficient c.
    double getC() const { return c; }
    /// a x + b y + c at the point's plan position.
    double evaluate(const CadPoint& point) const;

    /// Whether the point lies on the line within 1e-5 (measured along one axis).
    bool contains(const CadPoint& point) const;
    /// The direction angle, in [0, 2 pi).
    double getAngle() const;
    /// The other's angle minus this one's, in [0, 2 pi).
    double angleTo(const LinearEquation& other) const;
    /// x on the line at y; false (x untouched) for a horizontal line.
    bool xAt(double y, double& x) const;
    /// y on the line at x; false (y untouched) for a vertical line.
    bool yAt(double x, double& y) const;
    /// The line through the point turned clockwise by pi/2.
    std::unique_ptr<LinearEquation> perpendicularThrough(const CadPoint& point) const;
    /// perpendicularThrough without the allocation.
    LinearEquation perpendicularAt(const CadPoint& point) const;
    /// The line through the point with this direction.
    std::unique_ptr<LinearEquation> parallelThrough(const CadPoint& point) const;
    /// The crossing at z 0, or null for parallel lines.
    std::unique_ptr<InterPoint> intersect(const LinearEquation& other, double tolerance) const;
    /// The crossing into x and y without the allocation; false for parallel lines.
    bool intersect(const LinearEquation& other, double tolerance, double& x, double& y) const;
    /// As intersect, with the angles it compares given (this line's angleModuloPi at the
    /// tolerance, the other's at geometryTolerance), for a line crossed with many others.
    bool intersect(const LinearEquation& other, double tolerance, double angle, double otherAngle, double& x,
                   double& y) const;
    /// The direction angle modulo pi, with the vertical test at the tolerance.
    double angleModuloPi(double tolerance) const;
    /// 0 degenerate, 1 left, 4 on, 16 right.
    int classify(const CadPoint& point, double tolerance) const;
    /// The nearest point of the line (z 0); the point itself when none.
    CadPoint foot(const CadPoint& point) const;
    /// The plan distance to the foot; 0 when there is none.
    double distance(const CadPoint& point) const;
    /// Parallel in either direction.
    bool isParallel(const LinearEquation& other, double tolerance) const;
    /// The other's (a, b) is this one's turned by a quarter either way.
    bool isPerpendicular(const LinearEquation& other, double tolerance) const;

private:
    double a;
    double b;
    double c;
};

/// Whether two angles are equal within the tolerance after reduction into
/// [0, 2 pi), an angle within the tolerance of 2 pi counting as 0.
bool isSameAngle(double angle1, double angle2, double tolerance);

}  // namespace orvanta
