/*
 * Represents one polyline edge from a start point to an end PolyPoint whose arcAngle is the sweep:
 * isStraight is read from the end point, and a nonzero sweep makes the edge an arc. Almost every
 * query builds a Line or a CadArc from the two points on demand and forwards to it, chosen by
 * isStraight; mixed straight and arc pairs go to the arc's routines. Arc edits go through a CadArc
 * and come back through takeArc, while straight edits move the points directly. Because the sweep
 * lives on the end, reversing the edge also negates it, and moveEndTo relies on that.
 */
#include "geometry/PolyEdge.h"

#include "geometry/CadArc.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/LinearEquation.h"
#include "geometry/Matrix3x3.h"

#include <cmath>
#include <utility>

namespace orvanta {

namespace {

bool isOnEdge(std::int32_t position)
{
    // Any of the three codes 2, 4 and 8 from getPosition or getPosition2D counts as lying on the
    // edge.
    return position == 2 || position == 4 || position == 8;
}

}  // namespace

PolyEdge::PolyEdge() : start(), end(), axis(0.0, 0.0, 1.0) {}

PolyEdge::PolyEdge(const CadPoint& start, const PolyPoint& end) : start(start), end(end), axis(0.0, 0.0, 1.0) {}

PolyEdge::PolyEdge(const CadPoint& start, const CadPoint& end, double radius, std::int32_t direction, double tolerance)
    : start(start), end(end, 0.0, 0), axis(0.0, 0.0, 1.0)
{
    // A radius within tolerance, or a start and end equal in plan, leaves the edge straight, since
    // no arc can be fitted.
    if (std::fabs(radius) > tolerance && !start.isEqual2D(end, geometryTolerance))
        setRadius(radius, direction, tolerance);
}

PolyEdge::PolyEdge(const CadArc& arc) : start(arc.getStartPoint()), end(arc.getEndPoint()), axis(0.0, 0.0, 1.0) {}

PolyEdge& PolyEdge::operator=(const PolyEdge& other)
{
    // Only start and end are copied; axis keeps the value it had.
    if (this != &other) {
        start = other.start;
        end = other.end;
    }
    return *this;
}

CadPoint& PolyEdge::getStart()
{
    return start;
}

const CadPoint& PolyEdge::getStart() const
{
    return start;
}

PolyPoint& PolyEdge::getEnd()
{
    return end;
}

const PolyPoint& PolyEdge::getEnd() const
{
    return end;
}

bool PolyEdge::isStraight() const
{
    return end.isStraight();
}

Line PolyEdge::getLine() const
{
    return Line(start, end);
}

CadArc PolyEdge::getArc() const
{
    return CadArc(start, end);
}

void PolyEdge::takeArc(const CadArc& arc)
{
    start = arc.getStartPoint();
    end = arc.getEndPoint();
}

void PolyEdge::moveStartTo(const CadPoint& point, bool followBeyondEnd)
{
    // The point is first projected onto the edge's carrier, and its position code picks the
    // change; codes not handled below leave the edge as it is.
    const CadPoint q = project2D(point, geometryTolerance);
    const std::int32_t k = getPosition2D(q, geometryTolerance);
    if (isStraight()) {
        if (!followBeyondEnd) {
            start = q;
        } else if (k == 1) {
            start = CadPoint(end);
            static_cast<CadPoint&>(end) = q;
        } else if (k == 4 || k == 16) {
            start = q;
        }
        return;
    }
    if (k == 4) {
        // The arc from the end through the start to q covers the rest of the
        // circle; its midpoint reflected through the centre lies on q..end.
        const CadArc rest(CadPoint(end), start, q);
        const CadPoint centre = getArc().getCentre();
        const CadPoint reflected = centre * 2.0 - rest.getMidpoint();
        takeArc(CadArc(q, reflected, CadPoint(end)));
    } else if (k == 32) {
        takeArc(CadArc(q, start, CadPoint(end)));
    }
}

void PolyEdge::moveEndTo(const CadPoint& point)
{
    // Reversing twice negates the arc angle twice, so the sweep's sign comes back unchanged;
    // followBeyondEnd is false so a straight edge is never flipped.
    reverse();
    moveStartTo(point, false);
    reverse();
}

void PolyEdge::setElevation(double z)
{
    end.z() = z;
    start.z() = z;
}

void PolyEdge::setRadius(double radius, std::int32_t direction, double tolerance)
{
    double d = 0.0;
    if (std::fabs(radius) > tolerance) {
        // With direction 0 the sense is kept from the current sweep: a negative arc angle gives 1,
        // anything else 2. Direction 1 is passed as the same CadArc flag that moveEndpointTo
        // derives from a negative sweep.
        if (direction == 0)
            direction = end.arcAngle < -geometryTolerance ? 1 : 2;
        const double e = start.distance2D(end);
        const double f = 2.0 * std::fabs(radius);
        // Three cases by chord e against diameter f: a diameter shorter than the chord gives no
        // arc (angle 0), equal ones a half circle of plus or minus pi, and otherwise the sweep is
        // measured on a model arc whose chord runs from (0,0) to (e,0).
        if (f < e && std::fabs(e - f) > geometryTolerance) {
            d = 0.0;
        } else if (std::fabs(e - f) <= geometryTolerance) {
            d = direction == 1 ? -pi : pi;
        } else {
            const double sign = radius > 0.0 ? 1.0 : -1.0;
            // The centre lies on the chord's perpendicular bisector at height sqrt(r^2 - e^2/4),
            // on the side chosen by the radius sign. Example: radius 5 and chord 6 give centre
            // (3,-4); radius -5 gives (3,4).
            const CadPoint centre(e / 2.0, -sign * std::sqrt(radius * radius - e * e / 4.0), 0.0);
            d = CadArc(centre, CadPoint(0.0, 0.0, 0.0), CadPoint(e, 0.0, 0.0), direction == 1).getSweepAngle();
        }
    }
    end.arcAngle = d;
}

double PolyEdge::getArcAngle() const
{
    return end.arcAngle;
}

double PolyEdge::getRadius(bool isSigned) const
{
    if (isStraight())
        return 0.0;
    const CadArc arc = getArc();
    double radius = arc.getRadius();
    if (isSigned) {
        // The sign comes from the side of the chord's line the centre falls on: code 1 from
        // classify makes the radius negative; when no equation can be made it stays positive.
        const auto equation = LinearEquation::make(start, end);
        if (equation && equation->classify(arc.getCentre(), geometryTolerance) == 1)
            radius = -radius;
    }
    return radius;
}

bool PolyEdge::operator==(const PolyEdge& other) const
{
    return isEqual(other, geometryTolerance);
}

bool PolyEdge::operator!=(const PolyEdge& other) const
{
    return !isEqual(other, geometryTolerance);
}

PolyEdge PolyEdge::operator+(const CadPoint& point) const
{
    PolyEdge result(*this);
    return result += point;
}

PolyEdge& PolyEdge::operator+=(const CadPoint& point)
{
    start += point;
    end += point;
    return *this;
}

PolyEdge PolyEdge::operator-(const CadPoint& point) const
{
    PolyEdge result(*this);
    return result -= point;
}

PolyEdge& PolyEdge::operator-=(const CadPoint& point)
{
    start -= point;
    end -= point;
    return *this;
}

PolyEdge PolyEdge::operator*(const Matrix3x3& m) const
{
    PolyEdge result(*this);
    return result *= m;
}

PolyEdge PolyEdge::operator*(double s) const
{
    PolyEdge result(*this);
    return result *= s;
}

PolyEdge& PolyEdge::operator*=(const Matrix3x3& m)
{
    start *= m;
    end *= m;
    return *this;
}

PolyEdge& PolyEdge::operator*=(double s)
{
    start *= s;
    end *= s;
    return *this;
}

void PolyEdge::offset(double distance)
{
    if (isStraight()) {
        // A straight edge moves a quarter turn to the left of its direction, so a positive
        // distance shifts it left.
        const double angle = getAngle() + halfPi;
        start.movePolar2D(distance, angle);
        end.movePolar2D(distance, angle);
        return;
    }
    CadArc arc = getArc();
    // A positive sweep runs counterclockwise, as getTangentAngle shows, so its centre is on the
    // left and a positive distance shrinks the radius; a negative sweep has the centre on the
    // right and the radius grows.
    arc.setRadius(end.arcAngle > 0.0 ? arc.getRadius() - distance : arc.getRadius() + distance);
    takeArc(arc);
}

void PolyEdge::moveEndpointTo(const CadPoint& point, bool atEnd)
{
    // Only the chosen endpoint moves, to the point's projection on the carrier; an arc keeps its
    // centre and sense while its sweep changes.
    const CadPoint q = project2D(point, geometryTolerance);
    if (isStraight()) {
        CadPoint& chosen = atEnd ? static_cast<CadPoint&>(end) : start;
        chosen = q;
        return;
    }
    const CadPoint centre = getArc().getCentre();
    const bool clockwise = end.arcAngle < 0.0;
    if (atEnd) {
        // For the end, only end is replaced, by the end point of an arc from start to q about the
        // old centre; for the start the whole edge is rebuilt from such an arc through takeArc.
        end = CadArc(centre, start, q, clockwise).getEndPoint();
    } else {
        takeArc(CadArc(centre, q, CadPoint(end), clockwise));
    }
}

void PolyEdge::extend(double length, bool atEnd)
{
    if (isStraight()) {
        const double angle = getAngle();
        const double elevation = getElevationAngle();
        CadPoint& chosen = atEnd ? static_cast<CadPoint&>(end) : start;
        // The endpoint moves by length along the direction from start to end, so a positive length
        // lengthens the edge at the end and moves the start toward the end.
        chosen.movePolar(length, angle, elevation);
        return;
    }
    if (std::fabs(length) <= geometryTolerance)
        return;
    CadArc arc = getArc();
    const double sweep = arc.getSweepAngle();
    // dt is the angle for that arc length, signed like the sweep. Example: sweep 1.0, radius 2,
    // length 1 give dt 0.5; at the end the sweep becomes 1.5, at the start the start angle moves
    // by 0.5 and the sweep becomes 0.5, so the end point stays put.
    const double dt = (sweep < 0.0 ? -1.0 : 1.0) * length / arc.getRadius();
    const double oldStartAngle = arc.getStartAngle();
    double newSweep = sweep + dt;
    if (!atEnd) {
        arc.setStartAngle(oldStartAngle + dt);
        newSweep = sweep - dt;
    }
    // A sweep reaching a full turn is clamped to plus or minus 2 pi and the start angle restored,
    // making a whole circle from the old start.
    if (std::fabs(newSweep) >= twoPi - geometryTolerance) {
        newSweep = newSweep < 0.0 ? -twoPi : twoPi;
        arc.setStartAngle(oldStartAngle);
    }
    arc.setSweepAngle(newSweep);
    takeArc(arc);
}

void PolyEdge::split(const CadPoint& point, PolyEdge& other, bool keepStart)
{
    const CadPoint oldStart = start;
    const CadPoint oldEnd = end;
    // other starts as a copy of this edge, so the code-0 return leaves both holding the full edge.
    if (&other != this)
        other = *this;
    PolyPoint p(getNearestPoint2D(point, geometryTolerance), 0.0, 0);
    const std::int32_t k = getPosition2D(p, geometryTolerance);
    if (k == 0)
        return;
    // Code 2 collapses this edge to its start and leaves other the full edge; code 8 collapses
    // other onto the end and leaves this edge full.
    if (k == 2) {
        static_cast<CadPoint&>(end) = start;
    } else if (k == 8) {
        other.start = CadPoint(end);
    } else {
        if (!isStraight()) {
            const CadArc arc = getArc();
            // The first piece's sweep runs from the old start to p on the same circle and sense,
            // and other gets the rest. Example: a sweep of 1.2 cut at 0.5 leaves 0.5 here and 0.7
            // on other.
            p.arcAngle = CadArc(arc.getCentre(), arc.getStartPoint(), p, arc.getSweepAngle() < 0.0).getSweepAngle();
            other.end.arcAngle = arc.getSweepAngle() - p.arcAngle;
        }
        end = p;
        other.start = p;
    }
    const CadPoint& kept = keepStart ? start : static_cast<const CadPoint&>(end);
    const CadPoint& old = keepStart ? oldStart : oldEnd;
    // If this edge's kept endpoint, start with keepStart and end otherwise, is no longer at its
    // old place, the halves are swapped so this edge holds the piece that has it.
    if (&other != this && !kept.isEqual2D(old, geometryTolerance)) {
        std::swap(start, other.start);
        std::swap(end, other.end);
        std::swap(axis, other.axis);
    }
}

double PolyEdge::getAngle() const
{
    return start.getPlanAngle(end);
}

double PolyEdge::getElevationAngle() const
{
    return start.getElevationAngle(end);
}

double PolyEdge::getStartTangent() const
{
    return getTangentAngle(start);
}

double PolyEdge::getEndTangent() const
{
    return getTangentAngle(end);
}

double PolyEdge::getTangentAngle(const CadPoint& point) const
{
    if (isStraight())
        return getAngle();
    const double radial = getArc().getCentre().getPlanAngle(point);
    // The tangent is a quarter turn from the radius, ahead of it for a positive, counterclockwise
    // sweep and behind it for a negative one.
    return end.arcAngle > 0.0 ? radial + halfPi : radial - halfPi;
}

CadPoint PolyEdge::getCentre() const
{
    return isStraight() ? getLine().getMidpoint() : getArc().getCentre();
}

CadPoint PolyEdge::getMidpoint() const
{
    return isStraight() ? getLine().getMidpoint() : getArc().getMidpoint();
}

double PolyEdge::getArea(bool isSigned) const
{
    return isStraight() ? 0.0 : getArc().getArea(true, isSigned);
}

bool PolyEdge::isEqual(const PolyEdge& other, double tolerance) const
{
    // Edges match in either orientation: same points and same sweep, or swapped points and
    // opposite sweep, because reversal negates the arc angle; points are compared with
    // geometryTolerance and only the angle with tolerance.
    return (start.isEqual(other.start, geometryTolerance) && end.isEqual(other.end, geometryTolerance) &&
            std::fabs(end.arcAngle - other.end.arcAngle) <= tolerance) ||
           (start.isEqual(other.end, geometryTolerance) && end.isEqual(other.start, geometryTolerance) &&
            std::fabs(end.arcAngle + other.end.arcAngle) <= tolerance);
}

double PolyEdge::getLength() const
{
    return isStraight() ? start.distance(end) : getArc().getLength();
}

CadPoint PolyEdge::project(const CadPoint& point, double tolerance) const
{
    return isStraight() ? getLine().project(point, tolerance) : getArc().project(point);
}

CadPoint PolyEdge::getNearestPoint(const CadPoint& point, double tolerance) const
{
    return isStraight() ? getLine().getNearestPoint(point, tolerance) : getArc().getNearestPoint(point, tolerance);
}

std::int32_t PolyEdge::intersect(const PolyEdge& other, List<InterPoint>& found, double tolerance) const
{
    if (isStraight() && other.isStraight())
        return getLine().intersect(other.getLine(), found, tolerance) ? 1 : 0;
    if (isStraight()) {
        // With this edge straight and other an arc, the call runs from other's arc with this line,
        // and found is swapped before and after it.
        found.swap();
        const std::int32_t count = other.getArc().intersect(getLine(), found, tolerance);
        found.swap();
        return count;
    }
    if (other.isStraight())
        return getArc().intersect(other.getLine(), found, tolerance);
    return getArc().intersect(other.getArc(), found, tolerance);
}

std::int32_t PolyEdge::getPosition(const CadPoint& point, double tolerance) const
{
    return isStraight() ? getLine().getPosition(point, tolerance) : getArc().getPosition(point, tolerance);
}

bool PolyEdge::isParallel(const PolyEdge& other, double tolerance) const
{
    if (isStraight() && other.isStraight())
        return getLine().isParallel(other.getLine());
    if (!isStraight() && !other.isStraight())
        return getArc().isConcentric(other.getArc(), tolerance);
    // A straight edge and an arc are never parallel.
    return false;
}

bool PolyEdge::contains(const CadPoint& point, double tolerance) const
{
    return isOnEdge(getPosition(point, tolerance));
}

bool PolyEdge::isCollinear(const PolyEdge& other, double tolerance) const
{
    // Parallel alone is not enough: other's start must also lie within tolerance of its projection
    // onto this edge.
    return isParallel(other, tolerance) && other.start.distance(project(other.start, tolerance)) <= tolerance;
}

bool PolyEdge::isEqual2D(const PolyEdge& other, double tolerance) const
{
    return (start.isEqual2D(other.start, tolerance) && end.isEqual2D(other.end, tolerance) &&
            std::fabs(end.arcAngle - other.end.arcAngle) <= tolerance) ||
           (start.isEqual2D(other.end, tolerance) && end.isEqual2D(other.start, tolerance) &&
            std::fabs(end.arcAngle + other.end.arcAngle) <= tolerance);
}

double PolyEdge::getLength2D() const
{
    return isStraight() ? start.distance2D(end) : getArc().getLength2D();
}

CadPoint PolyEdge::project2D(const CadPoint& point, double tolerance) const
{
    return isStraight() ? getLine().project2D(point, tolerance) : getArc().project2D(point);
}

CadPoint PolyEdge::getNearestPoint2D(const CadPoint& point, double tolerance) const
{
    return isStraight() ? getLine().getNearestPoint2D(point, tolerance) : getArc().getNearestPoint2D(point, tolerance);
}

std::int32_t PolyEdge::intersect2D(const PolyEdge& other, List<InterPoint>& found, double tolerance) const
{
    if (isStraight() && other.isStraight())
        return getLine().intersect2D(other.getLine(), found, tolerance) ? 1 : 0;
    if (isStraight()) {
        found.swap();
        const std::int32_t count = other.getArc().intersect2D(getLine(), found, tolerance);
        found.swap();
        return count;
    }
    if (other.isStraight())
        return getArc().intersect2D(other.getLine(), found, tolerance);
    return getArc().intersect2D(other.getArc(), found, tolerance);
}

std::int32_t PolyEdge::getPosition2D(const CadPoint& point, double tolerance) const
{
    return isStraight() ? getLine().getPosition2D(point, tolerance) : getArc().getPosition2D(point, tolerance);
}

bool PolyEdge::isParallel2D(const PolyEdge& other, double tolerance) const
{
    if (isStraight() && other.isStraight())
        return getLine().isCodirectional2D(other.getLine(), tolerance);
    if (!isStraight() && !other.isStraight())
        return getArc().isConcentric2D(other.getArc(), tolerance);
    return false;
}

bool PolyEdge::contains2D(const CadPoint& point, double tolerance) const
{
    return isOnEdge(getPosition2D(point, tolerance));
}

bool PolyEdge::overlaps2D(const PolyEdge& other) const
{
    // A straight edge never overlaps an arc.
    if (isStraight() != other.isStraight())
        return false;
    const bool thisLonger = getLength2D() >= other.getLength2D();
    const PolyEdge& longer = thisLonger ? *this : other;
    const PolyEdge& shorter = thisLonger ? other : *this;
    // The shorter edge is probed at its midpoint and both ends against the longer one; any probe
    // coded 4 counts as overlap.
    for (const CadPoint& probe : {shorter.getMidpoint(), shorter.start, CadPoint(shorter.end)})
        if (longer.getPosition2D(probe, geometryTolerance) == 4)
            return true;
    return false;
}

bool PolyEdge::isCollinear2D(const PolyEdge& other, double tolerance) const
{
    return isParallel2D(other, tolerance) && other.start.distance2D(project2D(other.start, tolerance)) <= tolerance;
}

bool PolyEdge::continuesSmoothly(const PolyEdge& previous, double, double angleTolerance) const
{
    // Smooth means previous ends where this edge starts in plan, and its end tangent matches this
    // edge's start tangent within angleTolerance.
    return previous.end.isEqual2D(start, geometryTolerance) &&
           isSameAngle(getStartTangent(), previous.getEndTangent(), angleTolerance);
}

void PolyEdge::movePolar2D(double length, double angle)
{
    start.movePolar2D(length, angle);
    end.movePolar2D(length, angle);
}

void PolyEdge::movePolar(double length, double azimuth, double elevation)
{
    start.movePolar(length, azimuth, elevation);
    end.movePolar(length, azimuth, elevation);
}

void PolyEdge::reverse()
{
    const CadPoint oldStart = start;
    start = CadPoint(end);
    static_cast<CadPoint&>(end) = oldStart;
    // Negating the sweep keeps the same arc, traversed the other way, since the sweep is stored on
    // the end point.
    end.arcAngle = -end.arcAngle;
}

}  // namespace orvanta
