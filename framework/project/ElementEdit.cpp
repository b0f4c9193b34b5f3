/*
 * Builds the host's edit records for drag, rotate, mirror and elevate. Each factory passes kind,
 * origin, begin and end through makeEdit, and the result wraps a copy of that record.
 */
#include "project/ElementEdit.h"

#include "geometry/CadPoint.h"

#include <cmath>

namespace orvanta {

namespace {

API_Coord3D coordOf(const CadPoint& point)
{
    return API_Coord3D{point.getX(), point.getY(), point.getZ()};
}

ElementEdit makeEdit(std::int32_t kind, const API_Coord3D& origin, const API_Coord3D& begin, const API_Coord3D& end)
{
    API::EditRecord record;
    record.kind = kind;
    record.origin = origin;
    record.begin = begin;
    record.end = end;
    return ElementEdit(record);
}

}  // namespace

ElementEdit::ElementEdit(const API::EditRecord& record) : record(record) {}

ElementEdit ElementEdit::drag(const CadPoint& offset)
{
    // Only end carries the move. Its z is set to zero, so the offset's z never reaches the record.
    return makeEdit(API::EditDrag, {}, {}, API_Coord3D{offset.getX(), offset.getY(), 0.0});
}

ElementEdit ElementEdit::rotate(const CadPoint& origin, double angle)
{
    const API_Coord3D centre = coordOf(origin);
    // Directions of unit length from the origin: along x, then turned by angle.
    const API_Coord3D begin{centre.x + 1.0, centre.y, centre.z};
    // Begin and end sit one unit from the centre, first along x, then turned by angle. For angle
    // π/2 about (2,3,0), begin is (3,3,0) and end is (2,4,0).
    const API_Coord3D end{centre.x + std::cos(angle), centre.y + std::sin(angle), centre.z};
    return makeEdit(API::EditRotate, centre, begin, end);
}

ElementEdit ElementEdit::mirror(const CadPoint& first, const CadPoint& second)
{
    // The mirror line runs from begin to end, and origin repeats the first point.
    return makeEdit(API::EditMirror, coordOf(first), coordOf(first), coordOf(second));
}

ElementEdit ElementEdit::elevate(double height)
{
    return makeEdit(API::EditElevate, {}, {}, API_Coord3D{0.0, 0.0, height});
}

ElementEdit* ElementEdit::clone() const
{
    return new ElementEdit(*this);
}

}  // namespace orvanta
