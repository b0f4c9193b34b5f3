/*
 * Copies the value and each of the four corners between RoofSegment and the host's segment record,
 * with x, y and z carried over unchanged.
 */
#include "elements/RoofSegment.h"

namespace orvanta {

RoofSegment::RoofSegment(const API::RoofSegmentRecord& record) : value(record.value)
{
    // The loop runs over corners.size(), which is 4, on both sides.
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = CadPoint(record.corners[i].x, record.corners[i].y, record.corners[i].z);
}

API::RoofSegmentRecord RoofSegment::toHost() const
{
    API::RoofSegmentRecord record;
    record.value = value;
    for (std::size_t i = 0; i < corners.size(); ++i)
        record.corners[i] = API_Coord3D{corners[i].getX(), corners[i].getY(), corners[i].getZ()};
    return record;
}

}  // namespace orvanta
