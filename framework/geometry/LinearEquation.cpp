/*
 * Models a directed line in plan as a x + b y + c = 0. The point-and-direction constructors and
 * the factories all pass through set, which chooses the coefficients and their scale;
 * perpendicularAt and operator- derive new coefficients directly from existing ones. Angle queries
 * read the direction back as (-b, a). The intersect overloads reject parallel pairs by comparing
 * angles with isSameAngle, then solve both equations in the local solve helper. foot, distance and
 * classify each cross the line with perpendicularAt of the point, so they share that path.
 */
#include "geometry/LinearEquation.h"

#include "geometry/CadPoint.h"
#include "geometry/GeometryConstants.h"
#include "geometry/InterPoint.h"
#include "geometry/Line.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

// Whether intersect compares the angles: not for a line turned by exactly a quarter at
// a tolerance below a quarter turn.
bool needsAngles(const LinearEquation& line, const LinearEquation& other, double tolerance)
{
    // The comparison is exact, so only coefficients swapped and negated to the bit count as a
    // quarter turn; perpendicularAt produces exactly such pairs.
    const bool perpendicular = (other.getA() == line.getB() && other.getB() == -line.getA()) ||
                               (other.getA() == -line.getB() && other.getB() == line.getA());
    return !perpendicular || !(std::fabs(tolerance) < 0.5);
}

bool areParallel(double angle, double otherAngle, double tolerance)
{
    // Angles from angleModuloPi lie in (-pi/2, pi/2], so one direction can read -pi/2 + e and its
    // parallel pi/2; the second test adds pi to match them.
    return isSameAngle(angle, otherAngle, tolerance) || isSameAngle(angle + pi, otherAngle, tolerance);
}

// The crossing of two lines that are not parallel.
void solve(const LinearEquation& line, const LinearEquation& other, double& x, double& y)
{
    const double a = line.getA();
    const double b = line.getB();
    const double c = line.getC();
    // Cramer's rule after eliminating x; callers reach this only once parallel pairs are excluded,
    // so the denominator is non-zero. Example: y = 0 running +x is (0, -1, 0) and x = 1 running +y
    // is (1, 0, -1), giving y = 0 / -1 = 0.
    y = (a * other.getC() - c * other.getA()) / (other.getA() * b - a * other.getB());
    // x comes from this line's equation unless it is horizontal, when the other line, then not
    // horizontal, supplies it: in the example a is 0, so x = (1 - 0) / 1 = 1.
    x = std::fabs(a) <= geometryTolerance ? (-other.getC() - y * other.getB()) / other.getA() : (-c - y * b) / a;
}

}  // namespace

std::unique_ptr<LinearEquation> LinearEquation::make(const CadPoint& p, const CadPoint& q)
{
    // Only plan coordinates are compared, so points differing only in z give no line rather than a
    // zero direction.
    if (p.isEqual2D(q, geometryTolerance))
        return nullptr;
    return std::make_unique<LinearEquation>(p, q.getX() - p.getX(), q.getY() - p.getY());
}

std::optional<LinearEquation> LinearEquation::between(const CadPoint& p, const CadPoint& q)
{
    if (p.isEqual2D(q, geometryTolerance))
        return std::nullopt;
    return LinearEquation(p, q.getX() - p.getX(), q.getY() - p.getY());
}

std::unique_ptr<LinearEquation> LinearEquation::make(const CadPoint& q)
{
    return make(CadPoint(), q);
}

std::unique_ptr<LinearEquation> LinearEquation::make(const Line& line)
{
    return make(line.getStart(), line.getEnd());
}

// These are the coefficients set produces for a horizontal direction with dx >= 0 through the
// origin.
LinearEquation::LinearEquation() : a(0.0), b(-1.0), c(0.0) {}

LinearEquation::LinearEquation(double angle, const CadPoint& point)
    : LinearEquation(point, std::cos(angle), std::sin(angle))
{
}

LinearEquation::LinearEquation(const CadPoint& point, double dx, double dy) : a(0.0), b(-1.0), c(0.0)
{
    set(point, dx, dy);
}

void LinearEquation::set(const CadPoint& point, double dx, double dy)
{
    // Near-vertical directions get b = 0 and a = +-1, so for an upward line the value is x - x0:
    // positive to the right.
    if (std::fabs(dx) <= geometryTolerance) {
        b = 0.0;
        a = dy >= 0.0 ? 1.0 : -1.0;
        c = -(point.getX() * a);
    } else if (std::fabs(dy) <= geometryTolerance) {
        // Near-horizontal directions get a = 0 and b = -1 for +x, giving y0 - y, which is positive
        // on the right (below).
        a = 0.0;
        b = dx >= 0.0 ? -1.0 : 1.0;
        c = point.getY() * (-b);
    } else {
        // k = 1 / min(|dx|, |dy|) scales the smaller coefficient to magnitude 1, so the result
        // does not depend on the direction's length and operator== can compare lines built from
        // different vectors. Example: dx 2, dy 4 through (1, 1) gives k = 0.5, a = 2, b = -1, c =
        // -1.
        const double k = std::max(std::fabs(1.0 / dx), std::fabs(1.0 / dy));
        a = k * dy;
        b = -k * dx;
        c = -(point.getX() * a) - point.getY() * b;
    }
}

// The coefficients are compared, not the point sets, so the same line read in the opposite
// direction has every sign flipped and is not equal.
bool LinearEquation::operator==(const LinearEquation& other) const
{
    return std::fabs(a - other.a) <= geometryTolerance && std::fabs(b - other.b) <= geometryTolerance &&
           std::fabs(c - other.c) <= geometryTolerance;
}

bool LinearEquation::operator<(const LinearEquation& other) const
{
    return getAngle() < other.getAngle();
}

// Negating all three keeps the points but reverses the direction, so the sign of evaluate, left
// versus right, swaps.
std::unique_ptr<LinearEquation> LinearEquation::operator-() const
{
    auto result = std::make_unique<LinearEquation>(*this);
    result->a = -a;
    result->b = -b;
    result->c = -c;
    return result;
}

double LinearEquation::evaluate(const CadPoint& point) const
{
    // The coefficients are not unit length, so this value is not a distance except on axis-aligned
    // lines; distance measures to the foot instead.
    return a * point.getX() + b * point.getY() + c;
}

bool LinearEquation::contains(const CadPoint& point) const
{
    // Solving for x whenever a is usable means the tolerance is measured along x, or along y for
    // horizontal lines, not perpendicular to the line.
    if (std::fabs(a) > geometryTolerance) {
        const double x0 = (-(point.getY() * b) - c) / a;
        return std::fabs(point.getX() - x0) <= geometryTolerance;
    }
    if (std::fabs(b) <= geometryTolerance)
        return false;
    const double y0 = (-(point.getX() * a) - c) / b;
    return std::fabs(point.getY() - y0) <= geometryTolerance;
}

double LinearEquation::getAngle() const
{
    if (std::fabs(b) <= geometryTolerance)
        return a > 0.0 ? halfPi : 3.0 * halfPi;
    if (std::fabs(a) <= geometryTolerance)
        return b < 0.0 ? 0.0 : pi;
    // atan(-a / b) equals atan(dy / dx); b > 0 means dx < 0, so pi is added. Example: dx 1, dy -1
    // gives a = -1, b = -1, g = -pi/4, answered as 7pi/4.
    const double g = std::atan(-a / b);
    if (b > 0.0)
        return g + pi;
    // Values within the tolerance below zero are returned as they are, not wrapped to nearly 2 pi.
    if (g < -geometryTolerance)
        return g + twoPi;
    return g;
}

double LinearEquation::angleTo(const LinearEquation& other) const
{
    const double angle = other.getAngle() - getAngle();
    // Example: from 3pi/2 to pi/2 the difference is -pi, answered as pi.
    return angle < 0.0 ? angle + twoPi : angle;
}

bool LinearEquation::xAt(double y, double& x) const
{
    if (std::fabs(a) <= geometryTolerance)
        return false;
    x = (-(b * y) - c) / a;
    return true;
}

bool LinearEquation::yAt(double x, double& y) const
{
    if (std::fabs(b) <= geometryTolerance)
        return false;
    y = (-(a * x) - c) / b;
    return true;
}

std::unique_ptr<LinearEquation> LinearEquation::perpendicularThrough(const CadPoint& point) const
{
    return std::make_unique<LinearEquation>(perpendicularAt(point));
}

LinearEquation LinearEquation::perpendicularAt(const CadPoint& point) const
{
    LinearEquation result(*this);
    // (b, -a) turns the direction (-b, a) clockwise by a quarter and keeps set's scaling, since
    // the magnitudes are only swapped; c then makes the point satisfy the equation.
    result.a = b;
    result.b = -a;
    result.c = -(result.a * point.getX()) - result.b * point.getY();
    return result;
}

std::unique_ptr<LinearEquation> LinearEquation::parallelThrough(const CadPoint& point) const
{
    // The coefficients are rebuilt through set from cos and sin rather than copied, so they match
    // this line's only up to rounding.
    return std::make_unique<LinearEquation>(getAngle(), point);
}

double LinearEquation::angleModuloPi(double tolerance) const
{
    // Opposite directions share this value, which is why it serves the parallel tests; vertical
    // lines, caught by the tolerance, answer pi/2.
    return std::fabs(b) <= tolerance ? halfPi : std::atan(-a / b);
}

std::unique_ptr<InterPoint> LinearEquation::intersect(const LinearEquation& other, double tolerance) const
{
    double x = 0.0;
    double y = 0.0;
    if (!intersect(other, tolerance, x, y))
        return nullptr;
    return std::make_unique<InterPoint>(CadPoint(x, y, 0.0), 0, 0);
}

bool LinearEquation::intersect(const LinearEquation& other, double tolerance, double& x, double& y) const
{
    // A line turned by exactly a quarter is never parallel at a tolerance below a
    // quarter turn, so the angles (the costly part of the feet) need no comparing.
    if (needsAngles(*this, other, tolerance) &&
        areParallel(angleModuloPi(tolerance), other.angleModuloPi(geometryTolerance), tolerance))
        return false;
    solve(*this, other, x, y);
    return true;
}

bool LinearEquation::intersect(const LinearEquation& other, double tolerance, double angle, double otherAngle,
                               double& x, double& y) const
{
    if (needsAngles(*this, other, tolerance) && areParallel(angle, otherAngle, tolerance))
        return false;
    solve(*this, other, x, y);
    return true;
}

int LinearEquation::classify(const CadPoint& point, double tolerance) const
{
    // A line whose a and b are both within the tolerance answers 0 before any crossing is tried.
    if (std::fabs(a) <= tolerance && std::fabs(b) <= tolerance)
        return 0;
    double d = 0.0;
    double x = 0.0;
    double y = 0.0;
    // d stays 0 when the crossing fails, so the point then counts as on the line (4).
    if (intersect(perpendicularAt(point), geometryTolerance, x, y))
        d = std::hypot(x - point.getX(), y - point.getY());
    if (d <= tolerance)
        return 4;
    // Off the line, the sign of evaluate decides: for y = 0 running +x, the point (0, 2) gives -2,
    // so it is left (1).
    return evaluate(point) < 0.0 ? 1 : 16;
}

CadPoint LinearEquation::foot(const CadPoint& point) const
{
    double x = 0.0;
    double y = 0.0;
    // Since perpendicularAt swaps and negates a and b exactly, needsAngles skips the angle
    // comparison here and solve runs directly.
    if (intersect(perpendicularAt(point), geometryTolerance, x, y))
        return CadPoint(x, y, 0.0);
    return point;
}

double LinearEquation::distance(const CadPoint& point) const
{
    double x = 0.0;
    double y = 0.0;
    if (intersect(perpendicularAt(point), geometryTolerance, x, y))
        return std::hypot(x - point.getX(), y - point.getY());
    return 0.0;
}

bool LinearEquation::isParallel(const LinearEquation& other, double tolerance) const
{
    const double u = angleModuloPi(tolerance);
    const double v = other.angleModuloPi(geometryTolerance);
    return isSameAngle(u, v, tolerance) || isSameAngle(u + pi, v, tolerance);
}

bool LinearEquation::isPerpendicular(const LinearEquation& other, double tolerance) const
{
    // Compares raw coefficients against (-b, a) or (b, -a), relying on set's scaling being shared
    // by both lines; the tolerance therefore applies to coefficients, not angles.
    return (std::fabs(a - other.b) <= tolerance && std::fabs(other.a + b) <= tolerance) ||
           (std::fabs(a + other.b) <= tolerance && std::fabs(b - other.a) <= tolerance);
}

bool isSameAngle(double angle1, double angle2, double tolerance)
{
    const auto reduce = [](double angle) {
        // fmod answers an angle within one turn as it is, so only larger ones need it.
        double reduced = std::fabs(angle) < twoPi ? angle : std::fmod(angle, twoPi);
        // Negative remainders from fmod, and negative angles under one turn, are shifted up into
        // [0, 2 pi).
        if (reduced < 0.0)
            reduced += twoPi;
        return reduced;
    };
    double g1 = reduce(angle1);
    double g2 = reduce(angle2);
    if (std::fabs(g1 - g2) <= tolerance)
        return true;
    // Values straddling the wrap are folded to 0, so 2 pi - 1e-6 matches 0 at tolerance 1e-5.
    if (std::fabs(g1 - twoPi) <= tolerance)
        g1 = 0.0;
    if (std::fabs(g2 - twoPi) <= tolerance)
        g2 = 0.0;
    return std::fabs(g1 - g2) <= tolerance;
}

}  // namespace orvanta
