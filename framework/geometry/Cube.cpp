/*
 * Implements an axis-aligned box kept as two corners that are never ordered implicitly.
 * Arithmetic, the setters and scale work on the corners as stored. getAnchor, the API_Box
 * conversion, extend and inflate order them first through normalise. Sizes use absolute
 * differences, so they hold either way. Point classification checks each axis through file-local
 * helpers: a point outside on any axis gives 1; a point clear of both faces on x or on y (or on z
 * in 3D) gives 16; anything else gives 4. Containment builds on this classification.
 */
#include "geometry/Cube.h"

#include "foundation/TracedException.h"
#include "geometry/GeometryConstants.h"
#include "geometry/ZRotater.h"
#include "host/modeler/ModelerRecords.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta {

namespace {

/// Whether v lies outside [lo, hi] by more than the tolerance, the pair taken
/// in stored order only when it is clearly increasing.
bool isOutsideAxis(double first, double second, double v, double tolerance)
{
    double lo = first;
    double hi = second;
    // For example, first 5, second 2 and v 3 give lo 2 and hi 5, so v is inside. Nearly equal
    // pairs swap harmlessly.
    if (!(second - first > tolerance))
        std::swap(lo, hi);
    return v < lo - tolerance || v > hi + tolerance;
}

/// Whether v lies farther than the tolerance from both faces of the axis.
bool isAwayFromFaces(double first, double second, double v, double tolerance)
{
    return std::fabs(v - first) > tolerance && std::fabs(v - second) > tolerance;
}

/// Whether the ordered intervals overlap by more than the tolerance.
bool overlapsAxis(double a1, double a2, double b1, double b2)
{
    const double aLo = std::min(a1, a2), aHi = std::max(a1, a2);
    const double bLo = std::min(b1, b2), bHi = std::max(b1, b2);
    // Uses the fixed geometryTolerance, so touching intervals do not overlap. For example, [0, 1]
    // and [1, 2] give aHi - bLo = 0, which answers false.
    return bHi - aLo > geometryTolerance && aHi - bLo > geometryTolerance;
}

}  // namespace

Cube::Cube() = default;

Cube::Cube(const CadPoint& min, const CadPoint& max) : min(min), max(max) {}

Cube::Cube(double x1, double y1, double z1, double x2, double y2, double z2) : min(x1, y1, z1), max(x2, y2, z2) {}

Cube::Cube(double x, double y) : min(0.0, 0.0, 0.0), max(x, y, 0.0) {}

Cube::Cube(const API_Box& box) : min(box.xMin, box.yMin, 0.0), max(box.xMax, box.yMax, 0.0) {}

Cube::Cube(const API_Box3D& box) : min(box.xMin, box.yMin, box.zMin), max(box.xMax, box.yMax, box.zMax) {}

Cube::Cube(const Box3D& box) : min(box.xMin, box.yMin, box.zMin), max(box.xMax, box.yMax, box.zMax) {}

bool Cube::operator==(const Cube& box) const
{
    // Equality always uses the fixed geometryTolerance, never a caller's tolerance.
    return isEqual(box, geometryTolerance);
}

bool Cube::operator!=(const Cube& box) const
{
    return !isEqual(box, geometryTolerance);
}

Cube Cube::operator+(const CadPoint& point) const
{
    Cube result(*this);
    return result += point;
}

Cube& Cube::operator+=(const CadPoint& point)
{
    min += point;
    max += point;
    return *this;
}

Cube Cube::operator-(const CadPoint& point) const
{
    Cube result(*this);
    return result -= point;
}

Cube& Cube::operator-=(const CadPoint& point)
{
    min -= point;
    max -= point;
    return *this;
}

Cube Cube::operator*(double s) const
{
    Cube result(*this);
    return result *= s;
}

Cube& Cube::operator*=(double s)
{
    min *= s;
    max *= s;
    return *this;
}

Cube Cube::operator/(double s) const
{
    // Multiplies by the reciprocal, reusing operator*.
    return *this * (1.0 / s);
}

Cube& Cube::operator/=(double s)
{
    return *this *= (1.0 / s);
}

Cube::operator API_Box() const
{
    // A normalised copy keeps xMin <= xMax even when the corners are stored reversed, while this
    // box stays as it is.
    Cube box(*this);
    box.normalise();
    return API_Box{box.min.getX(), box.min.getY(), box.max.getX(), box.max.getY()};
}

CadPoint& Cube::getMin()
{
    return min;
}

CadPoint& Cube::getMax()
{
    return max;
}

CadPoint Cube::getCentre() const
{
    return (min + max) / 2.0;
}

CadPoint Cube::getAnchor(int index) const
{
    Cube box(*this);
    box.normalise();
    const double w = box.getWidth();
    const double d = box.getDepth();
    // index % 3 picks the column (0, half or full width) and (index / 3) % 3 picks the row. For
    // example, index 5 gives min + (w, d / 2). Index 9 wraps to the same point as 0.
    return box.min + CadPoint(w * (index % 3) * 0.5, d * ((index / 3) % 3) * 0.5, 0.0);
}

double Cube::getSize(int axis) const
{
    switch (axis) {
    case 0:
        return getWidth();
    case 1:
        return getDepth();
    case 2:
        return getHeight();
    default:
        throw TracedException("out_of_range", "Cube::getSize");
    }
}

double Cube::getWidth() const
{
    // The absolute value keeps sizes non-negative whatever the corner order.
    return std::fabs(min.getX() - max.getX());
}

double Cube::getDepth() const
{
    return std::fabs(min.getY() - max.getY());
}

double Cube::getHeight() const
{
    return std::fabs(min.getZ() - max.getZ());
}

double Cube::getLargestSize() const
{
    return std::max({getWidth(), getDepth(), getHeight()});
}

void Cube::setMin(const CadPoint& point)
{
    min = point;
}

void Cube::moveTo(const CadPoint& point)
{
    *this += point - getAnchor(0);
}

void Cube::setMax(const CadPoint& point)
{
    max = point;
}

void Cube::centreOn(const CadPoint& point)
{
    *this += point - getCentre();
}

void Cube::extend(const Cube& box)
{
    // Goes through the point overload, which normalises before each corner is taken in.
    extend(box.min);
    extend(box.max);
}

void Cube::extend(const CadPoint& point)
{
    // Once normalised, no point can be both below min and above max, so else-if covers each axis.
    normalise();
    for (int axis = 0; axis < 3; ++axis) {
        if (point[axis] < min[axis])
            min[axis] = point[axis];
        else if (point[axis] > max[axis])
            max[axis] = point[axis];
    }
}

void Cube::normalise()
{
    for (int axis = 0; axis < 3; ++axis)
        if (min[axis] > max[axis])
            std::swap(min[axis], max[axis]);
}

void Cube::scale(double factor)
{
    const CadPoint centre = getCentre();
    // For example, min (0, 0, 0), max (2, 2, 2) and factor 2 give (-1, -1, -1) to (3, 3, 3).
    min = centre + (min - centre) * factor;
    max = centre + (max - centre) * factor;
}

void Cube::inflate(double d)
{
    // Normalising first makes subtracting from min and adding to max both grow the box.
    normalise();
    min -= CadPoint(d, d, d);
    max += CadPoint(d, d, d);
}

void Cube::rotate(double angle)
{
    const double w = getWidth();
    const double d = getDepth();
    CadPoint first(w / 2.0, d / 2.0, 0.0);
    CadPoint second(-w / 2.0, d / 2.0, 0.0);
    const ZRotater rotater(angle, geometryTolerance);
    rotater.rotate(first);
    rotater.rotate(second);
    // The other two half-diagonals are negatives of these, so the larger absolute coordinates
    // bound the turned box. For example, w 2 and d 0 turned by a quarter turn give halfWidth 0 and
    // halfDepth 1.
    const double halfWidth = std::max(std::fabs(first.getX()), std::fabs(second.getX()));
    const double halfDepth = std::max(std::fabs(first.getY()), std::fabs(second.getY()));
    const CadPoint centre = getCentre();
    // Both corners take the centre's z, so the height becomes zero.
    min = centre - CadPoint(halfWidth, halfDepth, 0.0);
    max = centre + CadPoint(halfWidth, halfDepth, 0.0);
}

bool Cube::isEqual(const Cube& box, double tolerance) const
{
    return min.isEqual(box.min, tolerance) && max.isEqual(box.max, tolerance);
}

int Cube::classify(const CadPoint& point, double tolerance) const
{
    return classifyOnAxes(point, tolerance, 3);
}

bool Cube::contains(const Cube& box, double tolerance) const
{
    // Plan containment first, then the other box's z limits must not pass this box's stored min
    // and max z by more than the tolerance.
    return contains2D(box, tolerance) && !(min.getZ() - box.min.getZ() > tolerance) &&
           !(box.max.getZ() - max.getZ() > tolerance);
}

bool Cube::isEqual2D(const Cube& box, double tolerance) const
{
    return min.isEqual2D(box.min, tolerance) && max.isEqual2D(box.max, tolerance);
}

int Cube::classify2D(const CadPoint& point, double tolerance) const
{
    return classifyOnAxes(point, tolerance, 2);
}

int Cube::classifyOnAxes(const CadPoint& point, double tolerance, int axisCount) const
{
    for (int axis = 0; axis < axisCount; ++axis)
        if (isOutsideAxis(min[axis], max[axis], point[axis], tolerance))
            return 1;
    // A point clear of both x faces or both y faces is inside. For example, with a plan from 0 to
    // 10, (5, 0) gives 16 and (0, 0) gives 4.
    if (isAwayFromFaces(min.getX(), max.getX(), point.getX(), tolerance) ||
        isAwayFromFaces(min.getY(), max.getY(), point.getY(), tolerance))
        return 16;
    // Within the tolerance of an x face and a y face: on, unless z says inside.
    if (axisCount == 3 && isAwayFromFaces(min.getZ(), max.getZ(), point.getZ(), tolerance))
        return 16;
    return 4;
}

bool Cube::contains2D(const Cube& box, double tolerance) const
{
    const double z = box.min.getZ();
    // All four plan corners are taken at box's minimum z, which classify2D ignores.
    const CadPoint corners[4] = {
        CadPoint(box.min.getX(), box.min.getY(), z),
        CadPoint(box.max.getX(), box.max.getY(), z),
        CadPoint(box.min.getX(), box.max.getY(), z),
        CadPoint(box.max.getX(), box.min.getY(), z),
    };
    for (const CadPoint& corner : corners)
        if (classify2D(corner, tolerance) == 1)
            return false;
    return true;
}

bool Cube::overlaps2D(const Cube& box) const
{
    return overlapsAxis(min.getX(), max.getX(), box.min.getX(), box.max.getX()) &&
           overlapsAxis(min.getY(), max.getY(), box.min.getY(), box.max.getY());
}

double Cube::getArea() const
{
    // The product of absolute sizes, so reversed corners still give a non-negative area.
    return getDepth() * getWidth();
}

double Cube::getVolume() const
{
    return getHeight() * getDepth() * getWidth();
}

}  // namespace orvanta
