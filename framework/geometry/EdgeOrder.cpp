/*
 * Orders points by the plan length of an edge drawn from the stored start to each point with the
 * edge's radius and turn sense, so a point nearer along the edge sorts first.
 */
#include "geometry/EdgeOrder.h"

#include "geometry/GeometryConstants.h"
#include "geometry/PolyEdge.h"

namespace orvanta {

EdgeOrder::EdgeOrder(const PolyEdge& edge)
    : start(edge.getStart()), radius(edge.getRadius(true)), clockwise(edge.getArcAngle() < 0.0)
{
}

bool EdgeOrder::operator()(const CadPoint& a, const CadPoint& b) const
{
    const std::int32_t direction = clockwise ? 1 : 2;
    return PolyEdge(start, a, radius, direction, geometryTolerance).getLength2D() <
           PolyEdge(start, b, radius, direction, geometryTolerance).getLength2D();
}

}  // namespace orvanta
