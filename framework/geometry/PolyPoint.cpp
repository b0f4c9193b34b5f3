/*
 * Builds, copies and allocates polygon vertices, and derives a vertex's arc angle from a radius
 * line or a tangent line. A vertex whose requested size fits a VertexBlocks block takes its memory
 * from the blocks; a larger one takes it from the global heap. Delete makes the same size test, so
 * memory goes back to where it came from. Both arc setters classify this vertex against a
 * LinearEquation made from the line and change the angle when the code is 16.
 */
#include "geometry/PolyPoint.h"

#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/LinearEquation.h"
#include "geometry/VertexBlocks.h"

#include <cmath>

namespace orvanta {

PolyPoint::PolyPoint() : arcAngle(0.0), tag(0) {}

PolyPoint::PolyPoint(const CadPoint& point, double arcAngle, std::int32_t tag)
    : CadPoint(point), arcAngle(arcAngle), tag(tag)
{
}

PolyPoint::PolyPoint(const API_Coord& coord, double arcAngle, std::int32_t tag)
    : CadPoint(coord, 0.0), arcAngle(arcAngle), tag(tag)
{
}

PolyPoint::PolyPoint(const PolyPoint& other) : CadPoint(other), arcAngle(other.arcAngle), tag(other.tag) {}

PolyPoint& PolyPoint::operator=(const PolyPoint& other)
{
    if (this != &other) {
        CadPoint::operator=(other);
        arcAngle = other.arcAngle;
        tag = other.tag;
    }
    return *this;
}

// A vertex that fits a block takes one, whatever its kind; the size delete is given is the
// size new was asked for, so both choose alike.
static_assert(sizeof(PolyPoint) <= VertexBlocks::blockSize);

void* PolyPoint::operator new(std::size_t size)
{
    // The size is the one asked for, so a derived vertex bigger than a block falls through to the
    // global heap.
    return size <= VertexBlocks::blockSize ? VertexBlocks::take() : ::operator new(size);
}

void PolyPoint::operator delete(void* vertex, std::size_t size) noexcept
{
    if (size <= VertexBlocks::blockSize)
        VertexBlocks::give(vertex);
    else
        ::operator delete(vertex);
}

PolyPoint* PolyPoint::clone() const
{
    return new PolyPoint(*this);
}

bool PolyPoint::isStraight() const
{
    return std::fabs(arcAngle) <= geometryTolerance;
}

void PolyPoint::setArcFromRadius(const Line& radius)
{
    // The vertex sits on the radius line's end: the arc is a full circle.
    if (*this == radius.getEnd()) {
        arcAngle = twoPi;
        return;
    }
    const double length = radius.getLength2D();
    if (length <= geometryTolerance) {
        // No radius, no circle: the edge stays straight.
        arcAngle = 0.0;
        return;
    }
    const double chord = radius.getEnd().distance2D(*this);
    // A chord c on radius r spans 2 asin(c / 2r). Example: r 1 and chord 1 give 2 asin(0.5) =
    // pi/3.
    arcAngle = 2.0 * clampedAsin(chord / (2.0 * length));
    const auto equation = LinearEquation::make(radius);
    // Without an equation the angle keeps its positive sign.
    if (equation && equation->classify(*this, geometryTolerance) == 16)
        arcAngle = -arcAngle;
}

void PolyPoint::setArcFromTangent(const Line& tangent)
{
    const auto equation = LinearEquation::make(tangent);
    if (!equation) {
        arcAngle = 0.0;
        return;
    }
    // phi is the plan angle between the tangent's direction and the chord from the tangent's end
    // to this vertex.
    const double phi = reduceAngle(tangent.getEnd().getPlanAngle(*this) - tangent.getAngle());
    switch (equation->classify(*this, geometryTolerance)) {
    case 1:
        // The arc is twice the tangent-chord angle. Example: phi pi/4 gives an arc of pi/2.
        arcAngle = 2.0 * phi;
        break;
    case 16:
        arcAngle = -2.0 * (twoPi - phi);
        break;
    default:
        arcAngle = 0.0;
        break;
    }
}

}  // namespace orvanta
