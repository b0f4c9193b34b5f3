/*
 * Carries the axis-independent part of a rotater: its angle, its active flag, inversion and the
 * plane turn formula. Compound geometry is turned point by point through the derived class's
 * rotate(CadPoint&). Each compound method returns its argument untouched when the rotater is
 * inactive. setAngle stores the sine and cosine of the negated angle, and turn is written so that
 * with them (a, b) turns by the positive angle.
 */
#include "geometry/Rotater.h"

#include "geometry/CadArc.h"
#include "geometry/CadPoint.h"
#include "geometry/CadPolygon.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/Plane.h"
#include "geometry/PolyEdge.h"
#include "geometry/Vector3.h"
#include "geometry/Vector4.h"

#include <cmath>

namespace orvanta {

namespace {

// The cast picks the point overload, so only the vertex's coordinates turn.
void rotateContour(const Rotater& rotater, CadPolygon& contour)
{
    for (std::int32_t i = 0; i < contour.getVertexCount(); ++i)
        rotater.rotate(static_cast<CadPoint&>(contour[i]));
}

}  // namespace

Rotater::Rotater(double angle, double tolerance) : active(false), angle(0.0), sine(0.0), cosine(1.0)
{
    // The qualified call names this class's setAngle; while the base is being built, a derived
    // override would not run anyway.
    Rotater::setAngle(angle, tolerance);
}

double Rotater::getAngle() const
{
    return angle;
}

bool Rotater::isActive() const
{
    return active;
}

void Rotater::setAngle(double newAngle, double tolerance)
{
    angle = newAngle;
    // The tolerance is absolute: 1e-6 with a tolerance of 1e-5 leaves the rotater inactive.
    active = std::fabs(newAngle) > tolerance;
    if (active) {
        sine = std::sin(-newAngle);
        cosine = std::cos(-newAngle);
    }
}

void Rotater::invert()
{
    // The negated angle is tested again against geometryTolerance rather than the tolerance first
    // given. Example: 0.3 becomes -0.3.
    if (isActive())
        setAngle(-getAngle(), geometryTolerance);
}

void Rotater::turn(double& a, double& b) const
{
    // sine and cosine belong to -angle, so this turns by +angle.
    const double turnedA = a * cosine + b * sine;
    // With sine = -sin and cosine = cos of the angle, this gives b cos + a sin. Example: a quarter
    // turn moves (1, 0) to (0, 1).
    const double turnedB = b * cosine - a * sine;
    // Both results are computed before either is stored, so b is turned from the old a.
    a = turnedA;
    b = turnedB;
}

CadPolygon& Rotater::rotatePolygon(CadPolygon& polygon) const
{
    if (!active)
        return polygon;
    // The outline first, then each hole by its index.
    rotateContour(*this, polygon);
    for (std::int32_t i = 0; i < polygon.getHoleCount(); ++i)
        rotateContour(*this, polygon.getHole(i));
    return polygon;
}

Plane& Rotater::rotate(Plane& plane) const
{
    // Only the normal is turned here.
    if (active)
        rotate(plane.getNormal());
    return plane;
}

Vector4& Rotater::rotate(Vector4& vector) const
{
    if (active) {
        // x, y and z go through a point and back; w is never touched.
        CadPoint point(vector.x, vector.y, vector.z);
        rotate(point);
        vector.x = point.getX();
        vector.y = point.getY();
        vector.z = point.getZ();
    }
    return vector;
}

Vector3& Rotater::rotate(Vector3& vector) const
{
    if (active) {
        CadPoint point = vector.toPoint();
        rotate(point);
        vector = point;
    }
    return vector;
}

Line& Rotater::rotate(Line& line) const
{
    if (active) {
        rotate(line.getStart());
        rotate(line.getEnd());
    }
    return line;
}

PolyEdge& Rotater::rotate(PolyEdge& edge) const
{
    if (active) {
        rotate(edge.getStart());
        // The cast turns only the end vertex's coordinates; its arc angle and tag stay.
        rotate(static_cast<CadPoint&>(edge.getEnd()));
    }
    return edge;
}

CadArc& Rotater::rotate(CadArc& arc) const
{
    if (active) {
        CadPoint start = arc.getStartPoint();
        CadPoint middle = arc.getMidpoint();
        CadPoint end = arc.getEndPoint();
        rotate(start);
        rotate(middle);
        rotate(end);
        // Three points fix an arc, so the arc is rebuilt from its turned start, middle and end.
        arc = CadArc(start, middle, end);
    }
    return arc;
}

}  // namespace orvanta
