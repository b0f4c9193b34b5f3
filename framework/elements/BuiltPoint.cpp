/*
 * Builds a polygon vertex that also keeps the side entry, edge type and surface word of the edge
 * ending there.
 */
#include "elements/BuiltPoint.h"

namespace orvanta {

BuiltPoint::BuiltPoint(const API::RoofSideRecord& side, const CadPoint& point, double arcAngle, std::int32_t tag,
                       std::int32_t edgeType, std::int32_t surface)
    : PolyPoint(point, arcAngle, tag), side(side), edgeType(edgeType), surface(surface)
{
}

}  // namespace orvanta
