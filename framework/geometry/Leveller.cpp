/*
 * Builds a leveller from three owned rotaters: a Y turn and an X turn that together carry the set
 * normal onto +Z, and a Z turn by minus the plan angle. level applies them to a point in the order
 * Y, X, Z, and every other overload reduces to that point form. Copying clones each rotater and
 * assignment swaps with a copy, so two levellers do not share rotaters. invert reorders and
 * inverts the turns so that level maps levelled geometry back.
 */
#include "geometry/Leveller.h"

#include "geometry/CadArc.h"
#include "geometry/CadPoint.h"
#include "geometry/CadPolygon.h"
#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/PolyEdge.h"
#include "geometry/XRotater.h"
#include "geometry/YRotater.h"
#include "geometry/ZRotater.h"

#include <utility>

namespace orvanta {

namespace {

// The cast selects the point overload of level for each vertex, which is changed in place.
void levelContour(const Leveller& leveller, CadPolygon& contour)
{
    for (std::int32_t i = 0; i < contour.getVertexCount(); ++i)
        leveller.level(static_cast<CadPoint&>(contour[i]));
}

}  // namespace

// The rotaters start null because setNormal deletes the present ones before building new ones.
Leveller::Leveller() : zRotater(nullptr), yRotater(nullptr), xRotater(nullptr)
{
    setNormal(Vector3(0.0, 0.0, 1.0), 0.0, geometryTolerance);
}

Leveller::Leveller(const Vector3& normal, double angle, double tolerance)
    : zRotater(nullptr), yRotater(nullptr), xRotater(nullptr)
{
    setNormal(normal, angle, tolerance);
}

Leveller::Leveller(const Leveller& other)
    : normal(other.normal), zRotater(other.zRotater->clone()), yRotater(other.yRotater->clone()),
      xRotater(other.xRotater->clone())
{
}

Leveller& Leveller::operator=(const Leveller& other)
{
    if (this != &other) {
        Leveller copy(other);
        std::swap(normal, copy.normal);
        std::swap(zRotater, copy.zRotater);
        std::swap(yRotater, copy.yRotater);
        std::swap(xRotater, copy.xRotater);
    }
    return *this;
}

Leveller::~Leveller()
{
    delete zRotater;
    delete yRotater;
    delete xRotater;
}

Vector3& Leveller::getNormal()
{
    return normal;
}

// Worked case: normal (0, 0, 1) gives c1 as the plan angle of (1, 0), that is 0; the turned normal
// stays (0, 0, 1), so c2 is also 0 and only the plan turn remains.
void Leveller::setNormal(const Vector3& newNormal, double angle, double tolerance)
{
    delete zRotater;
    delete yRotater;
    delete xRotater;
    // Nulling before the new allocations means a throwing new leaves no pointer to freed memory
    // for the destructor.
    zRotater = yRotater = xRotater = nullptr;
    normal = newNormal;

    zRotater = new ZRotater(-angle, tolerance);
    // The Y turn brings the normal into the y-z plane, at a non-negative z.
    const double c1 = CadPoint().getPlanAngle(CadPoint(newNormal.z, -newNormal.x, 0.0));
    yRotater = new YRotater(-c1, tolerance);
    CadPoint turned = newNormal.toPoint();
    yRotater->rotate(turned);
    // The X turn then brings it onto +Z.
    const double c2 = CadPoint().getPlanAngle(CadPoint(turned.getZ(), turned.getY(), 0.0));
    xRotater = new XRotater(c2, tolerance);
}

void Leveller::setPlanRotation(double angle)
{
    // The replacement is built before the old turn is deleted, so a failing allocation leaves the
    // old turn in place.
    Rotater* replacement = new ZRotater(-angle, geometryTolerance);
    delete zRotater;
    zRotater = replacement;
}

CadPolygon& Leveller::level(CadPolygon& polygon) const
{
    levelContour(*this, polygon);
    for (std::int32_t i = 0; i < polygon.getHoleCount(); ++i)
        levelContour(*this, polygon.getHole(i));
    return polygon;
}

// The centre is moved as a point, and the axis is turned through the vector overload and written
// back, since getAxis answers a copy.
CadArc& Leveller::level(CadArc& arc) const
{
    level(arc.getCentre());
    Vector3 axis = arc.getAxis();
    level(axis);
    arc.setAxis(axis);
    return arc;
}

Line& Leveller::level(Line& line) const
{
    level(line.getStart());
    level(line.getEnd());
    return line;
}

PolyEdge& Leveller::level(PolyEdge& edge) const
{
    level(edge.getStart());
    level(static_cast<CadPoint&>(edge.getEnd()));
    return edge;
}

// The order matters: the Y and X turns first bring the normal onto +Z, and the Z turn then acts in
// plan; invert depends on this fixed sequence.
CadPoint& Leveller::level(CadPoint& point) const
{
    yRotater->rotate(point);
    xRotater->rotate(point);
    zRotater->rotate(point);
    return point;
}

// The vector passes through a temporary point and is assigned back.
Vector3& Leveller::level(Vector3& vector) const
{
    CadPoint point = vector.toPoint();
    level(point);
    vector = point;
    return vector;
}

void Leveller::invert()
{
    // Swapping the outer turns makes level apply the three in reverse order.
    std::swap(zRotater, yRotater);
    // After the swap, level applies the inverted Z, then X, then Y turn, the reverse of the
    // original Y, X, Z.
    zRotater->invert();
    yRotater->invert();
    xRotater->invert();
}

}  // namespace orvanta
