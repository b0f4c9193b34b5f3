/*
 * Models a circular arc by centre, axis, radius, start angle and signed sweep, whose angles are
 * defined in the arc's own plane. Most methods level copies of the arc and the other object with a
 * Leveller set to the axis, work in plan, and turn results back with the inverted leveller.
 * Intersections go into a List<InterPoint> collector: offerCrossing records the positions it asks
 * for and levelBackAdded returns new points to model space. getPosition2D answers codes: 1 outside
 * the circle, 16 inside, 2 the start, 8 the end, 4 on the arc, 32 on the circle off the arc, 0 for
 * an invalid arc.
 */
#include "geometry/CadArc.h"

#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Leveller.h"
#include "geometry/Line.h"
#include "geometry/LinearEquation.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Plane.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace orvanta {

namespace {

/// Turns the points added to the collector after its first `before` items
/// back with the inverse of the leveller; answers how many there are.
std::int32_t levelBackAdded(List<InterPoint>& found, std::size_t before, Leveller leveller)
{
    // The leveller arrives by value, so inverting it here leaves the caller's untouched; only
    // items after the first before were added by the calling method.
    leveller.invert();
    std::int32_t count = 0;
    for (auto item = std::next(found.begin(), static_cast<std::ptrdiff_t>(before)); item != found.end(); ++item) {
        leveller.level(static_cast<CadPoint&>(**item));
        ++count;
    }
    return count;
}

/// The crossing of the vertical through the point with the plane, or null.
std::unique_ptr<InterPoint> liftOntoPlane(const CadPoint& point, const Plane& plane)
{
    return plane.intersect(Line(point, point + CadPoint(0.0, 0.0, 1.0)), geometryTolerance);
}

/// The arc's centre and point levelled into the arc's own plane, where its
/// angles are defined.
std::pair<CadPoint, CadPoint> levelledAboutCentre(const CadArc& arc, const CadPoint& centre, const CadPoint& point)
{
    Leveller leveller;
    arc.configureLeveller(leveller, geometryTolerance);
    std::pair<CadPoint, CadPoint> levelled(centre, point);
    leveller.level(levelled.first);
    leveller.level(levelled.second);
    return levelled;
}

bool isOnArc(std::int32_t position)
{
    // The codes for the start, a point between the ends and the end.
    return position == 2 || position == 4 || position == 8;
}

/// The smaller of the two end angles.
double lowerEnd(const CadArc& arc)
{
    // With a negative sweep the end angle is the smaller one, so an arc and its reverse share one
    // lower end and compare equal in hasSameRange.
    return arc.getSweepAngle() < 0.0 ? arc.getEndAngle() : arc.getStartAngle();
}

/// Parallel axes, equal radii and the same angular range in either direction.
bool hasSameRange(const CadArc& arc, const CadArc& other, double tolerance)
{
    return arc.getAxis().isParallel(other.getAxis(), tolerance) &&
           std::fabs(arc.getRadius() - other.getRadius()) <= tolerance &&
           std::fabs(std::fabs(arc.getSweepAngle()) - std::fabs(other.getSweepAngle())) <= tolerance &&
           std::fabs(lowerEnd(arc) - lowerEnd(other)) <= tolerance;
}

/// Offers a crossing of the arc with another edge (a line or an arc) to the
/// collector, with the positions the collector asks for.
template <class Edge>
bool offerCrossing(const CadPoint& point, const CadArc& arc, const Edge& other, List<InterPoint>& found,
                   double tolerance)
{
    auto* crossing = new InterPoint(point, 0, 0);
    // Only the positions the collector wants are computed; add then decides whether the crossing
    // is kept.
    if (found.wantsPosition(0))
        crossing->refs[0].position = arc.getPosition2D(point, tolerance);
    if (found.wantsPosition(1))
        crossing->refs[1].position = other.getPosition2D(point, tolerance);
    return found.add(crossing);
}

}  // namespace

CadArc::CadArc() : centre(), axis(0.0, 0.0, 1.0), radius(0.0), startAngle(0.0), sweepAngle(0.0) {}

CadArc::CadArc(const CadPoint& centre, double radius, double sweepAngle, double startAngle, const Vector3& axis)
    : centre(centre), axis(axis), radius(radius), startAngle(startAngle), sweepAngle(sweepAngle)
{
}

CadArc::CadArc(const CadPoint& centre, const CadPoint& start, const CadPoint& end, bool clockwise)
    : centre(centre), axis(0.0, 0.0, 1.0), radius(centre.distance2D(start)), startAngle(centre.getPlanAngle(start)),
      sweepAngle(0.0)
{
    // The raw difference is pushed to the chosen direction: from 350° to 10° gives -340°, which
    // becomes 20° counterclockwise, while 0° to 90° clockwise becomes -270°. The radius comes from
    // start alone; end gives only the direction.
    double sweep = centre.getPlanAngle(end) - startAngle;
    if (clockwise && sweep > 0.0)
        sweep -= twoPi;
    else if (!clockwise && sweep < 0.0)
        sweep += twoPi;
    sweepAngle = sweep;
}

CadArc::CadArc(const CadPoint& p1, const CadPoint& p2, const CadPoint& p3) : CadArc()
{
    // Any failing step leaves the default arc with radius 0, which isValid rejects.
    const auto plane = Plane::make(p1, p2, p3);
    if (!plane)
        return;
    Vector3 normal = plane->getNormal();
    // The normal is turned upward so either winding of the points gives the same axis; the sign of
    // the sweep carries the direction instead.
    if (normal.z < 0.0)
        normal *= -1.0;
    axis = normal;

    Leveller leveller(normal, 1e-8, geometryTolerance);
    Line first(p1, p2);
    Line second(p2, p3);
    leveller.level(first);
    leveller.level(second);
    const auto firstEquation = LinearEquation::make(first);
    const auto secondEquation = LinearEquation::make(second);
    if (!firstEquation || !secondEquation)
        return;
    // The centre is where the perpendicular bisectors of the two levelled chords cross; it takes
    // the levelled start's height.
    const auto firstBisector = firstEquation->perpendicularThrough(first.getMidpoint());
    const auto secondBisector = secondEquation->perpendicularThrough(second.getMidpoint());
    const auto crossing = firstBisector->intersect(*secondBisector, geometryTolerance);
    if (!crossing)
        return;

    const CadPoint& start = first.getStart();
    const CadPoint& middle = first.getEnd();
    const CadPoint& end = second.getEnd();
    CadPoint levelledCentre(crossing->getX(), crossing->getY(), start.getZ());
    radius = levelledCentre.distance2D(start);
    startAngle = levelledCentre.getPlanAngle(start);
    // The counterclockwise sweep from start to end, passed through reduceAngle; when the middle
    // point classifies as 1 against the chord from start to end, the arc runs the other way and
    // the sweep is made negative by subtracting 2π.
    sweepAngle = reduceAngle(levelledCentre.getPlanAngle(end) - startAngle + twoPi);
    const auto chord = LinearEquation::make(start, end);
    if (chord && chord->classify(middle, geometryTolerance) == 1)
        sweepAngle -= twoPi;

    // Only the centre is turned back; radius and angles already belong to the arc's own plane.
    leveller.invert();
    leveller.level(levelledCentre);
    centre = levelledCentre;
}

CadArc::CadArc(const CadPoint& start, const PolyPoint& end) : CadArc()
{
    const double a = end.arcAngle;
    if (std::fabs(a) <= geometryTolerance || start.isEqual2D(end, geometryTolerance))
        return;
    // For chord c and sweep a the radius is c / (2 sin(|a|/2)): a half turn over a chord of 2
    // gives radius 1, and the centre, at the chord's direction plus π/2 − π/2, is the chord's
    // midpoint. The sign of a puts the centre on one side of the chord or the other.
    sweepAngle = a;
    const double h = std::fabs(a) / 2.0;
    radius = start.distance2D(end) / (2.0 * std::sin(h));
    const double sign = a > 0.0 ? 1.0 : -1.0;
    centre = start;
    centre.movePolar2D(radius, start.getPlanAngle(end) + sign * (halfPi - h));
    startAngle = centre.getPlanAngle(start);
}

CadArc& CadArc::operator=(const CadArc& other)
{
    if (this != &other) {
        centre = other.centre;
        axis = other.axis;
        radius = other.radius;
        startAngle = other.startAngle;
        sweepAngle = other.sweepAngle;
    }
    return *this;
}

CadArc* CadArc::clone() const
{
    return new CadArc(centre, radius, sweepAngle, startAngle, axis);
}

CadPoint& CadArc::getCentre()
{
    return centre;
}

const CadPoint& CadArc::getCentre() const
{
    return centre;
}

const Vector3& CadArc::getAxis() const
{
    return axis;
}

CadPoint CadArc::pointAtAngle(double angle) const
{
    // The centre is levelled, offset in plan by radius at the angle, and turned back, so the angle
    // is measured in the arc's plane.
    Leveller leveller;
    configureLeveller(leveller, geometryTolerance);
    CadPoint point(centre);
    leveller.level(point);
    point += CadPoint(radius * std::cos(angle), radius * std::sin(angle), 0.0);
    leveller.invert();
    leveller.level(point);
    return point;
}

CadPoint CadArc::getStartPoint() const
{
    return pointAtAngle(startAngle);
}

PolyPoint CadArc::getEndPoint() const
{
    // The end carries the sweep as its arc angle, so together with the start point it can rebuild
    // the arc.
    return PolyPoint(pointAtAngle(startAngle + sweepAngle), sweepAngle, 0);
}

double CadArc::getRadius() const
{
    return radius;
}

double CadArc::getStartAngle() const
{
    return startAngle;
}

double CadArc::getSweepAngle() const
{
    return sweepAngle;
}

double CadArc::getEndAngle() const
{
    return startAngle + sweepAngle;
}

double CadArc::zeroValue() const
{
    return 0.0;
}

double CadArc::isValid(double tolerance) const
{
    // Answers 1.0 or 0.0; callers compare the result with 0.0.
    const bool valid = radius > tolerance && std::fabs(sweepAngle) > tolerance && !axis.isZero(tolerance);
    return valid ? 1.0 : 0.0;
}

Plane CadArc::getPlane() const
{
    const auto plane = Plane::make(centre, axis);
    // A zero axis gives no plane; a default Plane is answered then.
    return plane ? *plane : Plane();
}

std::unique_ptr<Cube> CadArc::getBounds() const
{
    // Only arcs with a vertical axis get a plan box; others answer null.
    if (!axis.isParallel(Vector3(0.0, 0.0, 1.0), geometryTolerance))
        return nullptr;
    const CadPoint start = getStartPoint();
    auto box = std::make_unique<Cube>(start, start);
    box->extend(getEndPoint());

    double a = startAngle;
    double b = getEndAngle();
    // Swapping makes a..b run counterclockwise. c is a's remainder above the quadrant angle below
    // it; near 0 or π/2 it snaps to 0 and a itself is used. For a = 80° and b = 100°, c = 80°, the
    // loop starts at 90° and adds the top of the circle to the box.
    if (sweepAngle < 0.0)
        std::swap(a, b);
    // The first multiple of pi/2 at or after a.
    double c = a - std::floor(a / halfPi) * halfPi;
    if (std::fabs(c) <= geometryTolerance || std::fabs(std::fabs(c) - halfPi) <= geometryTolerance)
        c = 0.0;
    const double firstQuadrant = c == 0.0 ? a : a - c + halfPi;
    const double limit = a > b ? b + twoPi : b;
    for (double t = firstQuadrant; t < limit; t += halfPi)
        box->extend(pointAtAngle(t));
    return box;
}

double CadArc::getArea(bool segment, bool isSigned) const
{
    // The signed sector area r²·sweep/2; a segment subtracts the triangle at the centre. For r = 1
    // and a quarter turn: sector 0.785, chord 1.414, triangle cos(45°)·1.414·1/2 = 0.5, segment
    // 0.285. A half turn has cos(90°) = 0, so sector and segment agree.
    double area = radius * radius * sweepAngle / 2.0;
    if (segment) {
        const double chord = getStartPoint().distance2D(getEndPoint());
        const double sign = area > 0.0 ? 1.0 : (area < 0.0 ? -1.0 : 0.0);
        area -= std::cos(sweepAngle / 2.0) * chord * radius / 2.0 * sign;
    }
    return isSigned ? area : std::fabs(area);
}

void CadArc::setAxis(const Vector3& newAxis)
{
    axis = newAxis;
}

void CadArc::setRadius(double newRadius)
{
    radius = newRadius;
}

void CadArc::growRadius(double delta)
{
    radius += delta;
}

void CadArc::setStartAngle(double angle)
{
    startAngle = angle;
}

void CadArc::setSweepAngle(double angle)
{
    sweepAngle = angle;
}

void CadArc::setEndAngle(double end)
{
    sweepAngle = end - startAngle;
}

void CadArc::rotate(double delta)
{
    // Shifts the start angle only; centre, radius and sweep stay.
    startAngle += delta;
}

bool CadArc::operator==(const CadArc& other) const
{
    return isEqual(other, geometryTolerance);
}

bool CadArc::operator!=(const CadArc& other) const
{
    return !isEqual(other, geometryTolerance);
}

CadArc CadArc::operator+(const CadPoint& point) const
{
    CadArc result(*this);
    return result += point;
}

CadArc& CadArc::operator+=(const CadPoint& point)
{
    centre += point;
    return *this;
}

CadArc CadArc::operator-(const CadPoint& point) const
{
    CadArc result(*this);
    return result -= point;
}

CadArc& CadArc::operator-=(const CadPoint& point)
{
    centre -= point;
    return *this;
}

CadArc CadArc::operator*(const Matrix3x3& m) const
{
    CadArc result(*this);
    return result *= m;
}

CadArc CadArc::operator*(double s) const
{
    CadArc result(*this);
    return result *= s;
}

CadArc& CadArc::operator*=(const Matrix3x3& m)
{
    // The start point is transformed first so the new radius can be measured from the transformed
    // centre; the angles are kept as they are.
    const CadPoint start = getStartPoint() * m;
    centre *= m;
    axis *= m;
    radius = centre.distance(start);
    return *this;
}

CadArc& CadArc::operator*=(double s)
{
    // Scales about the origin: the centre moves and the radius grows; angles stay.
    centre *= s;
    radius *= s;
    return *this;
}

CadPoint CadArc::getMidpoint() const
{
    return pointAtAngle(startAngle + sweepAngle / 2.0);
}

std::int32_t CadArc::intersectPlane(const Plane& plane, List<InterPoint>& found, double tolerance) const
{
    // The line where the two planes meet is not the real partner, so its side's filter is cleared
    // while intersect(line) runs and restored afterwards; otherwise positions on that line would
    // reject crossings.
    auto& otherFilter = found.getFilter(found.isSwapped() ? 0 : 1);
    const InterPoint::Reference saved = otherFilter;
    otherFilter = InterPoint::Reference{};
    std::int32_t count = 0;
    if (const auto line = plane.intersect(getPlane()))
        count = intersect(*line, found, tolerance);
    otherFilter = saved;
    return count;
}

double CadArc::getLength() const
{
    return std::fabs(sweepAngle) * radius;
}

bool CadArc::isEqual(const CadArc& other, double tolerance) const
{
    return centre.isEqual(other.centre, tolerance) && hasSameRange(*this, other, tolerance);
}

CadPoint CadArc::getNearestPoint(const CadPoint& point, double tolerance) const
{
    // A degenerate arc, or a point on the axis where every direction is equally near, answers the
    // start point. Otherwise the point's direction fixes the nearest circle point, and off the arc
    // the nearer end wins, the start on a tie.
    if (isValid(tolerance) == 0.0)
        return getStartPoint();
    const auto [levelledCentre, levelledPoint] = levelledAboutCentre(*this, centre, point);
    if (levelledPoint.isEqual2D(levelledCentre, tolerance))
        return getStartPoint();
    const CadPoint onCircle = pointAtAngle(levelledCentre.getPlanAngle(levelledPoint));
    if (isOnArc(getPosition(onCircle, geometryTolerance)))
        return onCircle;
    const CadPoint start = getStartPoint();
    const CadPoint end = getEndPoint();
    return start.distance(onCircle) <= end.distance(onCircle) ? start : end;
}

CadPoint CadArc::project(const CadPoint& point) const
{
    const auto [levelledCentre, levelledPoint] = levelledAboutCentre(*this, centre, point);
    // Projects onto the full circle, not clipped to the arc's range.
    return pointAtAngle(levelledCentre.getPlanAngle(levelledPoint));
}

std::int32_t CadArc::intersect(const CadArc& other, List<InterPoint>& found, double tolerance) const
{
    // Coinciding centres yield no crossings, equal circles included.
    if (centre.isEqual(other.centre, tolerance))
        return 0;
    const auto plane = Plane::make(centre, axis);
    const auto otherPlane = Plane::make(other.centre, other.axis);
    if (!plane || !otherPlane)
        return 0;
    if (plane->isParallel(*otherPlane, geometryTolerance)) {
        // Compared by distance, so that opposite normals of one plane agree.
        if (std::fabs(plane->signedDistance(other.centre)) <= tolerance)
            return intersectCircles(other, found, tolerance);
        return 0;
    }
    // The crossings lie on the line where the planes meet: this arc is crossed with that line
    // while the other side's position filter is switched off, then each new point gets its
    // position on other and is deleted and erased when the collector refuses it.
    const auto line = plane->intersect(*otherPlane);
    if (!line)
        return 0;

    const int otherSide = found.isSwapped() ? 0 : 1;
    const std::size_t before = found.size();
    const std::int32_t savedMask = found.getFilter(otherSide).position;
    found.getFilter(otherSide).position = 0;
    intersectCircleLine(*line, found, tolerance);
    found.getFilter(otherSide).position = savedMask;

    std::int32_t count = 0;
    for (auto item = std::next(found.begin(), static_cast<std::ptrdiff_t>(before)); item != found.end();) {
        InterPoint* crossing = *item;
        crossing->refs[otherSide].position = other.getPosition(*crossing, geometryTolerance);
        if (!found.accepts(otherSide, crossing->refs[otherSide].position)) {
            delete crossing;
            item = found.erase(item);
        } else {
            ++item;
            ++count;
        }
    }
    return count;
}

std::int32_t CadArc::intersect(const Line& line, List<InterPoint>& found, double tolerance) const
{
    const auto plane = Plane::make(centre, axis);
    if (!plane)
        return 0;
    const Vector3 direction(line);
    if (axis.isPerpendicular(direction, tolerance)) {
        // A line parallel to the arc's plane meets the arc only when it lies in it.
        if (std::fabs(plane->signedDistance(line.getStart())) > tolerance)
            return 0;
        return intersectCircleLine(line, found, tolerance);
    }
    // A slanted line crosses the plane once; codes 0 and 1, an invalid arc or outside the circle,
    // drop the crossing before the collector sees it.
    auto crossing = plane->intersect(line, tolerance);
    if (!crossing)
        return 0;
    const std::int32_t position = getPosition(*crossing, geometryTolerance);
    if (position == 0 || position == 1)
        return 0;
    crossing->refs[0].position = position;
    if (found.wantsPosition(1))
        crossing->refs[1].position = line.getPosition(*crossing, geometryTolerance);
    return found.add(crossing.release()) ? 1 : 0;
}

std::int32_t CadArc::getPosition(const CadPoint& point, double tolerance) const
{
    if (isValid(tolerance) == 0.0)
        return 0;
    const auto plane = Plane::make(centre, axis);
    // Points farther than the tolerance from the plane answer 0, the same as an invalid arc.
    if (!plane || std::fabs(plane->signedDistance(point)) > tolerance)
        return 0;
    // Measured in the arc's own plane, where its angles are defined.
    Leveller leveller;
    configureLeveller(leveller, geometryTolerance);
    CadArc levelled(*this);
    CadPoint levelledPoint(point);
    leveller.level(levelled);
    leveller.level(levelledPoint);
    return levelled.getPosition2D(levelledPoint, tolerance);
}

bool CadArc::isConcentric(const CadArc& other, double tolerance) const
{
    return centre.isEqual(other.centre, tolerance) && axis.isParallel(other.axis, tolerance);
}

bool CadArc::isInside(const CadPoint& point, double tolerance) const
{
    if (std::fabs(getPlane().signedDistance(point)) > tolerance)
        return false;
    const double d = centre.distance(point);
    // True on the circle within the tolerance or inside the disc, measured in space after the
    // plane test.
    return std::fabs(d - radius) <= tolerance || radius - d > tolerance;
}

bool CadArc::isSameCircle(const CadArc& other, double tolerance) const
{
    return centre.isEqual(other.centre, tolerance) && std::fabs(radius - other.radius) <= tolerance &&
           axis.isParallel(other.axis, tolerance);
}

bool CadArc::isEqual2D(const CadArc& other, double tolerance) const
{
    return centre.isEqual2D(other.centre, tolerance) && hasSameRange(*this, other, tolerance);
}

double CadArc::getLength2D() const
{
    return getLength();
}

CadPoint CadArc::project2D(const CadPoint& point) const
{
    return project(point);
}

CadPoint CadArc::getNearestPoint2D(const CadPoint& point, double tolerance) const
{
    const CadPoint start = getStartPoint();
    if (isValid(tolerance) == 0.0 || point.isEqual2D(centre, tolerance))
        return start;
    // The line through centre and point meets the circle on both sides of the centre; the crossing
    // nearer point is kept, and when it lies off the arc the nearer end is answered, the start on
    // a tie.
    List<InterPoint> found(InterPoint::Reference{63, 0, 0}, InterPoint::Reference{0, 0, 0});
    intersect2D(Line(centre, point), found, tolerance);
    if (found.empty())
        return start;
    const InterPoint* nearest = found.front();
    if (found.size() > 1 && found.back()->distance2D(point) < nearest->distance2D(point))
        nearest = found.back();
    if (isOnArc(nearest->refs[0].position))
        return CadPoint(*nearest);
    const CadPoint end = getEndPoint();
    return start.distance2D(*nearest) <= end.distance2D(*nearest) ? start : CadPoint(end);
}

std::int32_t CadArc::intersect2D(const CadArc& other, List<InterPoint>& found, double tolerance) const
{
    if (centre.isEqual2D(other.centre, tolerance))
        return 0;
    const auto plane = Plane::make(centre, axis);
    const auto otherPlane = Plane::make(other.centre, other.axis);
    if (!plane || !otherPlane || !plane->isParallel(*otherPlane, geometryTolerance))
        return 0;
    CadArc moved(*this);
    // When the planes lie at different distances a copy is moved vertically onto other's plane, so
    // the circles meet as seen in plan.
    if (std::fabs(plane->getDistance() - otherPlane->getDistance()) > tolerance) {
        if (const auto lifted = liftOntoPlane(centre, *otherPlane))
            moved.centre = *lifted;
    }
    return moved.intersectCircles(other, found, tolerance);
}

std::int32_t CadArc::intersect2D(const Line& line, List<InterPoint>& found, double tolerance) const
{
    const auto plane = Plane::make(centre, axis);
    if (!plane)
        return 0;
    // Both ends are lifted vertically onto the arc's plane, so the crossing is the one seen in
    // plan.
    const auto start = liftOntoPlane(line.getStart(), *plane);
    const auto end = liftOntoPlane(line.getEnd(), *plane);
    if (!start || !end)
        return 0;
    return intersectCircleLine(Line(*start, *end), found, tolerance);
}

std::int32_t CadArc::getPosition2D(const CadPoint& point, double tolerance) const
{
    if (isValid(tolerance) == 0.0)
        return 0;
    const double d = centre.distance2D(point);
    // Distance decides first: farther than the tolerance answers 1, nearer 16; on the circle the
    // ends are tested before the range.
    if (d - radius > tolerance)
        return 1;
    if (radius - d > tolerance)
        return 16;
    if (point.isEqual2D(getStartPoint(), tolerance))
        return 2;
    if (point.isEqual2D(getEndPoint(), tolerance))
        return 8;
    double t = centre.getPlanAngle(point);
    double s = startAngle;
    double w = sweepAngle;
    // A negative sweep becomes the same range running counterclockwise from its lower end, and the
    // tolerance becomes the angle tolerance/radius. With start 300°, sweep 90° and a point at 10°,
    // t rises to 370°, inside 300°..390°, giving 4; a point at 200° rises to 560° and gives 32.
    if (w < 0.0) {
        s += w;
        w = -w;
    }
    s = reduceAngle(s);
    if (t < s)
        t += twoPi;
    const double e = tolerance / radius;
    return (s - e <= t && t <= s + w + e) ? 4 : 32;
}

bool CadArc::isConcentric2D(const CadArc& other, double tolerance) const
{
    return centre.isEqual2D(other.centre, tolerance);
}

bool CadArc::isInside2D(const CadPoint& point, double tolerance) const
{
    const std::int32_t position = getPosition2D(point, tolerance);
    // A point on the circle off the arc, code 32, counts as outside.
    return position == 2 || position == 4 || position == 8 || position == 16;
}

bool CadArc::isSameCircle2D(const CadArc& other, double tolerance) const
{
    // Axes agree when their plan angles match modulo π and their elevations match in size; both
    // comparisons are exact.
    return isConcentric2D(other, tolerance) && std::fabs(radius - other.radius) <= geometryTolerance &&
           std::fmod(axis.getPlanAngle(), pi) == std::fmod(other.axis.getPlanAngle(), pi) &&
           std::fabs(axis.getElevationAngle()) == std::fabs(other.axis.getElevationAngle());
}

CadArc& CadArc::movePolar2D(double length, double angle)
{
    centre.movePolar2D(length, angle);
    return *this;
}

CadArc& CadArc::movePolar(double length, double azimuth, double elevation)
{
    centre.movePolar(length, azimuth, elevation);
    return *this;
}

double CadArc::reverse()
{
    // The start moves to the old end and the sweep flips, so the same points are covered the other
    // way round.
    startAngle += sweepAngle;
    sweepAngle = -sweepAngle;
    return startAngle;
}

void CadArc::configureLeveller(Leveller& leveller, double angle) const
{
    leveller.setNormal(axis, angle, geometryTolerance);
}

bool CadArc::addArcLineCrossing(const CadPoint& point, const CadArc& arc, const Line& line, List<InterPoint>& found,
                                double tolerance) const
{
    return offerCrossing(point, arc, line, found, tolerance);
}

bool CadArc::addArcArcCrossing(const CadPoint& point, const CadArc& arc, const CadArc& other, List<InterPoint>& found,
                               double tolerance) const
{
    return offerCrossing(point, arc, other, found, tolerance);
}

std::int32_t CadArc::intersectCircles(const CadArc& other, List<InterPoint>& found, double tolerance) const
{
    Leveller leveller;
    configureLeveller(leveller, geometryTolerance);
    CadArc levelled(*this);
    CadArc otherLevelled(other);
    leveller.level(levelled);
    leveller.level(otherLevelled);
    const CadPoint& c1 = levelled.centre;
    const double a = c1.distance2D(otherLevelled.centre);
    const double e = radius;
    const double f = other.radius;
    // No crossing when the centres coincide, the circles lie apart by more than the tolerance, or
    // one lies inside the other.
    if (a <= tolerance || a - (e + f) > tolerance || std::fabs(e - f) - a > geometryTolerance)
        return 0;
    const double t = c1.getPlanAngle(otherLevelled.centre);

    const std::size_t before = found.size();
    const bool touchingOutside = std::fabs(a - (e + f)) <= tolerance;
    const bool touchingInside = std::fabs(a - std::fabs(e - f)) <= tolerance;
    // ratio is the cosine of the angle at c1 between the centre line and a crossing, by the law of
    // cosines. For radii 5 and 5 with centres 6 apart it is 0.6, so the crossings lie 53.13°
    // either side of the centre line, 3 along it and 4 off it.
    const double ratio = (a * a - f * f + e * e) / (2.0 * a) / e;
    if (touchingOutside || touchingInside || std::fabs(ratio) >= 1.0) {
        // One crossing: a touch, or a ratio beyond 1 left by rounding inside the tolerance.
        double angle = t;
        // The inner touch of a smaller circle lies away from the other centre, hence t + π.
        if (touchingInside && e < f)
            angle = t + pi;
        else if (!touchingOutside && !touchingInside)
            angle = t + clampedAcos(ratio);
        CadPoint point(c1);
        point.movePolar2D(e, angle);
        addArcArcCrossing(point, levelled, otherLevelled, found, tolerance);
    } else {
        const double h = clampedAcos(ratio);
        CadPoint first(c1);
        first.movePolar2D(e, t + h);
        CadPoint second(c1);
        second.movePolar2D(e, t - h);
        addArcArcCrossing(first, levelled, otherLevelled, found, tolerance);
        addArcArcCrossing(second, levelled, otherLevelled, found, tolerance);
    }
    return levelBackAdded(found, before, leveller);
}

std::int32_t CadArc::intersectCircleLine(const Line& line, List<InterPoint>& found, double tolerance) const
{
    if (isValid(tolerance) == 0.0)
        return 0;
    Leveller leveller;
    configureLeveller(leveller, geometryTolerance);
    CadArc levelled(*this);
    Line levelledLine(line);
    leveller.level(levelled);
    leveller.level(levelledLine);
    const CadPoint& c = levelled.centre;
    CadPoint foot = levelledLine.project2D(c, geometryTolerance);
    foot.z() = c.getZ();
    const double b = c.distance2D(foot);
    const double r = radius;
    if (b - r > tolerance)
        return 0;

    const std::size_t before = found.size();
    // Between r − tolerance/100 and r + tolerance the line counts as a tangent and only its foot
    // is offered.
    if (b - r >= -tolerance / 100.0) {
        // Touching, or passing outside within the tolerance: one crossing.
        addArcLineCrossing(foot, levelled, levelledLine, found, tolerance);
    } else {
        double d = 0.0;
        double g = 0.0;
        // A line through the centre has no direction to its foot, so it is crossed at the normal ±
        // 90°, along the line itself. Otherwise g = acos(b/r): for r = 5 and b = 3 the crossings
        // lie 53.13° either side of the foot's direction, 4 along the line from the foot.
        if (b <= tolerance) {
            d = levelledLine.getAngle() + halfPi;
            g = halfPi;
        } else {
            g = clampedAcos(b / r);
            d = c.getPlanAngle(foot);
        }
        CadPoint first(c);
        first.movePolar2D(r, d + g);
        CadPoint second(c);
        second.movePolar2D(r, d - g);
        addArcLineCrossing(first, levelled, levelledLine, found, tolerance);
        addArcLineCrossing(second, levelled, levelledLine, found, tolerance);
    }
    // The added crossings are still levelled; they are turned back and counted.
    return levelBackAdded(found, before, leveller);
}

}  // namespace orvanta
