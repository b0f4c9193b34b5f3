/*
 * Implements the segment's arithmetic, metric and intersection queries. Spatial crossings and
 * positions level the geometry with a Leveller, so that a 3D question becomes a plan question
 * answered with LinearEquation or Plane, and then turn the result back. Plan queries use
 * LinearEquation directly with z set to 0. The position codes from getPosition and getPosition2D
 * drive the nearest-point clamping, contains and the collector's filters. When no plane or
 * equation can be built, the queries fall back to the start point, 0 or false.
 */
#include "geometry/Line.h"

#include "geometry/GeometryConstants.h"
#include "geometry/Leveller.h"
#include "geometry/LinearEquation.h"
#include "geometry/Matrix3x3.h"
#include "geometry/Plane.h"
#include "geometry/Vector3.h"

#include <cmath>
#include <utility>

namespace orvanta {

namespace {

/// The foot of the perpendicular from the point on the line's carrier in 3D,
/// or null for a line without length.
std::unique_ptr<InterPoint> spatialFoot(const Line& line, const CadPoint& point, double tolerance)
{
    // The plane through the point, normal to the line's direction, meets the carrier at the foot
    // of the perpendicular.
    const auto plane = Plane::make(point, Vector3(line.getStart() - line.getEnd()));
    return plane ? plane->intersect(line, tolerance) : nullptr;
}

/// The foot of the perpendicular from the point on the line's carrier in
/// plan (z 0), or null for a line without plan length.
std::unique_ptr<InterPoint> planFoot(const Line& line, const CadPoint& point, double tolerance)
{
    const auto equation = LinearEquation::make(line);
    if (!equation)
        return nullptr;
    // Crossing the carrier with its perpendicular through the point gives the foot; its z is
    // zeroed so the result lies in plan.
    auto crossing = equation->intersect(*equation->perpendicularThrough(point), tolerance);
    if (crossing)
        crossing->z() = 0.0;
    return crossing;
}

/// The foot of the perpendicular held within the line's ends: the start
/// before it (position 16), the end beyond it (1); the start without a foot.
CadPoint clampFoot(const CadPoint& start, const CadPoint& end, const InterPoint* foot, std::int32_t position)
{
    // Codes 2, 4 and 8 keep the foot itself; any other code, including 0, also answers the foot.
    if (foot == nullptr)
        return start;
    switch (position) {
    case 16:
        return start;
    case 1:
        return end;
    default:
        return CadPoint(*foot);
    }
}

}  // namespace

Line::Line(const CadPoint& start, const CadPoint& end) : start(start), end(end) {}

// end begins as a copy of start and is then moved by length along the plan angle.
Line::Line(const CadPoint& start, double length, double angle) : start(start), end(start)
{
    end.movePolar2D(length, angle);
}

Line::Line(const API_Sector& sector, double z) : start(sector.c1, z), end(sector.c2, z) {}

Line& Line::operator=(const Line& other)
{
    if (this != &other) {
        start = other.start;
        end = other.end;
    }
    return *this;
}

Line& Line::operator=(const API_Sector& sector)
{
    start = CadPoint(sector.c1, 0.0);
    end = CadPoint(sector.c2, 0.0);
    return *this;
}

const CadPoint& Line::getStart() const
{
    return start;
}

CadPoint& Line::getStart()
{
    return start;
}

const CadPoint& Line::getEnd() const
{
    return end;
}

CadPoint& Line::getEnd()
{
    return end;
}

// Both == and != use the module tolerance and treat a reversed line as equal.
bool Line::operator==(const Line& other) const
{
    return isEqual(other, geometryTolerance);
}

bool Line::operator!=(const Line& other) const
{
    return !isEqual(other, geometryTolerance);
}

Line Line::operator+(const CadPoint& point) const
{
    Line result(*this);
    return result += point;
}

Line& Line::operator+=(const CadPoint& point)
{
    start += point;
    end += point;
    return *this;
}

Line Line::operator-(const CadPoint& point) const
{
    Line result(*this);
    return result -= point;
}

Line& Line::operator-=(const CadPoint& point)
{
    start -= point;
    end -= point;
    return *this;
}

Line Line::operator*(const Matrix3x3& m) const
{
    Line result(*this);
    return result *= m;
}

Line Line::operator*(double s) const
{
    Line result(*this);
    return result *= s;
}

Line& Line::operator*=(const Matrix3x3& m)
{
    start *= m;
    end *= m;
    return *this;
}

Line& Line::operator*=(double s)
{
    start *= s;
    end *= s;
    return *this;
}

API_Sector Line::getSegment2D() const
{
    return API_Sector{static_cast<API_Coord>(start), static_cast<API_Coord>(end)};
}

double Line::getAngle() const
{
    return start.getPlanAngle(end);
}

double Line::getElevationAngle() const
{
    return start.getElevationAngle(end);
}

double Line::getAngleTo(const Line& other) const
{
    return Vector3(*this).angleTo(Vector3(other));
}

CadPoint Line::getMidpoint() const
{
    return (start + end) / 2.0;
}

// A level line answers its start height at once. Otherwise a vertical plane through the point,
// normal to the plan direction, cuts the line. Example: from (0, 0, 0) to (10, 0, 10), the point
// (4, 7) gives the plane x = 4 and the answer 4. When no plane or crossing can be formed, the
// start height is answered.
double Line::getZAt(const CadPoint& point) const
{
    if (std::fabs(start.getZ() - end.getZ()) <= geometryTolerance)
        return start.getZ();
    const auto plane = Plane::make(point, Vector3(end.getX() - start.getX(), end.getY() - start.getY(), 0.0));
    if (!plane)
        return start.getZ();
    const auto crossing = plane->intersect(*this, geometryTolerance);
    return crossing ? crossing->getZ() : start.getZ();
}

// Direction is ignored: each end may match either end of the other within tolerance.
bool Line::isEqual(const Line& other, double tolerance) const
{
    return (start.isEqual(other.start, tolerance) && end.isEqual(other.end, tolerance)) ||
           (start.isEqual(other.end, tolerance) && end.isEqual(other.start, tolerance));
}

double Line::getLength() const
{
    return start.distance(end);
}

CadPoint Line::project(const CadPoint& point, double tolerance) const
{
    const auto crossing = spatialFoot(*this, point, tolerance);
    return crossing ? CadPoint(*crossing) : start;
}

CadPoint Line::getNearestPoint(const CadPoint& point, double tolerance) const
{
    const auto crossing = spatialFoot(*this, point, tolerance);
    // The foot's position is measured with the module tolerance, not the caller's, before it is
    // clamped to the segment.
    return clampFoot(start, end, crossing.get(), crossing ? getPosition(*crossing, geometryTolerance) : 0);
}

// The plane is spanned by this line and the other's direction, and levelling it onto +Z turns both
// lines level. Their heights then differ by the distance between the carriers, so a difference
// above the tolerance means they miss in space. Otherwise the plan crossing is found, and
// positions are computed only where the collector's filters need them.
bool Line::intersect(const Line& other, List<InterPoint>& found, double tolerance) const
{
    const auto plane = Plane::make(start, end, start + (other.end - other.start));
    if (!plane)
        return false;
    Leveller leveller(plane->getNormal(), 1e-8, geometryTolerance);
    Line levelled(*this);
    Line otherLevelled(other);
    leveller.level(levelled);
    leveller.level(otherLevelled);
    const double height = levelled.start.getZ();
    const double otherHeight = otherLevelled.start.getZ();
    if (std::fabs(height - otherHeight) > tolerance)
        return false;
    const auto equation = LinearEquation::make(levelled);
    const auto otherEquation = LinearEquation::make(otherLevelled);
    if (!equation || !otherEquation)
        return false;
    auto crossing = equation->intersect(*otherEquation, tolerance);
    if (!crossing)
        return false;
    if (found.wantsPosition(0))
        crossing->refs[0].position = levelled.getPosition2D(*crossing, tolerance);
    if (found.wantsPosition(1))
        crossing->refs[1].position = otherLevelled.getPosition2D(*crossing, tolerance);
    // Ownership passes to the collector, which deletes a rejected point; the pointer is used only
    // on the kept path.
    InterPoint* added = crossing.release();
    if (!found.add(added))
        return false;
    // A kept point gets the mean of the two heights and is then turned back out of the levelled
    // frame by the inverted leveller.
    added->z() = (height + otherHeight) / 2.0;
    leveller.invert();
    leveller.level(*added);
    return true;
}

// Levelling along the direction turns the carrier into a vertical line, so the point shares the
// start's plan position only when it lies on the carrier; otherwise the code is 0. That check
// always uses the module tolerance, while the plane tests use the caller's.
std::int32_t Line::getPosition(const CadPoint& point, double tolerance) const
{
    const Vector3 direction(end - start);
    const Leveller leveller(direction, 0.0, geometryTolerance);
    CadPoint levelledStart(start);
    CadPoint levelledPoint(point);
    leveller.level(levelledStart);
    leveller.level(levelledPoint);
    if (levelledStart.distance2D(levelledPoint) > geometryTolerance)
        return 0;
    const auto startPlane = Plane::make(start, direction);
    if (!startPlane)
        return 0;
    switch (startPlane->classify(point, tolerance)) {
    case 1:
        return 16;
    case 4:
        return 2;
    default:
        break;
    }
    // A plain construction is used here because startPlane already proved that the direction can
    // form a plane.
    const Plane endPlane(end, direction);
    switch (endPlane.classify(point, tolerance)) {
    case 1:
        return 4;
    case 4:
        return 8;
    default:
        return 1;
    }
}

bool Line::isParallel(const Line& other) const
{
    return Vector3(*this).isParallel(Vector3(other), geometryTolerance);
}

bool Line::contains(const CadPoint& point, double tolerance) const
{
    const std::int32_t position = getPosition(point, tolerance);
    return position == 2 || position == 4 || position == 8;
}

bool Line::isCollinear(const Line& other, double tolerance) const
{
    // Only the other start's distance to this carrier is checked; with parallel directions, that
    // places the whole other carrier on this one.
    return isParallel(other) && other.start.distance(project(other.start, tolerance)) <= tolerance;
}

bool Line::isEqual2D(const Line& other, double tolerance) const
{
    return (start.isEqual2D(other.start, tolerance) && end.isEqual2D(other.end, tolerance)) ||
           (start.isEqual2D(other.end, tolerance) && end.isEqual2D(other.start, tolerance));
}

double Line::getLength2D() const
{
    return start.distance2D(end);
}

double Line::getAngleTo2D(const Line& other) const
{
    // Example: this at 5.0 and other at 1.0 give -4.0, which is lifted by 2 pi to about 2.283.
    const double angle = other.getAngle() - getAngle();
    return angle < 0.0 ? angle + twoPi : angle;
}

CadPoint Line::project2D(const CadPoint& point, double tolerance) const
{
    const auto crossing = planFoot(*this, point, tolerance);
    return crossing ? CadPoint(*crossing) : start;
}

CadPoint Line::getNearestPoint2D(const CadPoint& point, double tolerance) const
{
    const auto crossing = planFoot(*this, point, tolerance);
    return clampFoot(start, end, crossing.get(), crossing ? getPosition2D(*crossing, geometryTolerance) : 0);
}

bool Line::intersect2D(const Line& other, List<InterPoint>& found, double tolerance) const
{
    const auto equation = LinearEquation::between(getStart(), getEnd());
    const auto otherEquation = LinearEquation::between(other.getStart(), other.getEnd());
    if (!equation || !otherEquation)
        return false;
    double x = 0.0;
    double y = 0.0;
    if (!equation->intersect(*otherEquation, tolerance, x, y))
        return false;
    auto crossing = std::make_unique<InterPoint>(CadPoint(x, y, 0.0), 0, 0);
    if (found.wantsPosition(0))
        crossing->refs[0].position = getPosition2D(*crossing, tolerance);
    if (found.wantsPosition(1))
        crossing->refs[1].position = other.getPosition2D(*crossing, tolerance);
    return found.add(crossing.release());
}

// The ends are tested first, so a point within tolerance of the start answers 2 even on a line
// without plan length. A point farther than tolerance from the carrier answers 0. If start and end
// lie on different sides of the perpendicular at the point, the point is between them (4);
// otherwise the nearer end decides. Example: (0, 0) to (10, 0) with the point (-3, 0): the start
// is at 3 and the end at 13, so the answer is 16.
std::int32_t Line::getPosition2D(const CadPoint& point, double tolerance) const
{
    if (point.isEqual2D(start, tolerance))
        return 2;
    if (point.isEqual2D(end, tolerance))
        return 8;
    const auto equation = LinearEquation::between(getStart(), getEnd());
    if (!equation)
        return 0;
    if (equation->foot(point).distance2D(point) > tolerance)
        return 0;
    const LinearEquation perpendicular = equation->perpendicularAt(point);
    const int startSide = perpendicular.classify(start, tolerance);
    const int endSide = perpendicular.classify(end, tolerance);
    if (startSide == 4)
        return 2;
    if (endSide == 4)
        return 8;
    if (startSide != endSide)
        return 4;
    return perpendicular.distance(start) < perpendicular.distance(end) ? 16 : 1;
}

// The longer vector is scaled to the shorter one's length, so the same direction leaves a
// difference near zero and the opposite direction twice the length. Example: (10, 0) and (0, 5)
// give (5, 0) against (0, 5), a difference of about 7.07, so the answer is false. The final test
// uses the module tolerance, not the argument.
bool Line::isCodirectional2D(const Line& other, double tolerance) const
{
    Vector3 a(end.getX() - start.getX(), end.getY() - start.getY(), 0.0);
    Vector3 b(other.end.getX() - other.start.getX(), other.end.getY() - other.start.getY(), 0.0);
    const double la = a.length();
    const double lb = b.length();
    if (la <= tolerance || lb <= tolerance)
        return true;
    if (la > lb)
        a *= lb / la;
    else
        b *= la / lb;
    return (a - b).length() <= geometryTolerance;
}

bool Line::contains2D(const CadPoint& point, double tolerance) const
{
    const std::int32_t position = getPosition2D(point, tolerance);
    return position == 2 || position == 4 || position == 8;
}

bool Line::isCollinear2D(const Line& other, double tolerance) const
{
    // Only the other start is checked against this carrier; with a matching direction, that puts
    // the other line on it in plan.
    return isCodirectional2D(other, tolerance) &&
           other.start.distance2D(project2D(other.start, tolerance)) <= tolerance;
}

Line& Line::movePolar2D(double length, double angle)
{
    start.movePolar2D(length, angle);
    end.movePolar2D(length, angle);
    return *this;
}

Line& Line::movePolar(double length, double azimuth, double elevation)
{
    start.movePolar(length, azimuth, elevation);
    end.movePolar(length, azimuth, elevation);
    return *this;
}

Line& Line::reverse()
{
    std::swap(start, end);
    return *this;
}

// The angles are read before end moves, so the extension follows the original direction from start
// to end.
void Line::extendEnd(double length)
{
    const double angle = getAngle();
    const double elevation = getElevationAngle();
    end.movePolar(length, angle, elevation);
}

// The carriers are crossed without any position test, so the point may lie outside both segments.
bool intersectLines2D(const Line& a, const Line& b, CadPoint& point, double tolerance)
{
    const auto first = LinearEquation::make(a);
    const auto second = LinearEquation::make(b);
    if (!first || !second)
        return false;
    const auto crossing = first->intersect(*second, tolerance);
    if (!crossing)
        return false;
    point = CadPoint(crossing->getX(), crossing->getY(), 0.0);
    return true;
}

}  // namespace orvanta
