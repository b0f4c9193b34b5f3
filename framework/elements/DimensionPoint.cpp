/*
 * Builds and edits one dimension point as a copy of the host record API::DimensionElem. The
 * link-based constructor fills that record from an ElementLink. It sets the neighbour flags from
 * the two fixed kind lists, then asks the host, through GetNeighbourPoint, for the special-point
 * index and plan coordinate, and records whether the host answered. The accessors read and write
 * the record's Guid, sub-index, plan and 3D coordinates and note text, and the record can also be
 * handed out whole.
 */
#include "elements/DimensionPoint.h"

#include "attributes/TextStyle.h"
#include "runtime/Host.h"
#include "host/api/ElementRecords.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace orvanta {

namespace {

// Neighbour kinds that set the record's first and second neighbour flag.
constexpr std::int32_t FlagAKinds[] = {3, 4, 7, 16, 18, 22, 39, 41, 45, 49};
constexpr std::int32_t FlagBKinds[] = {2, 4, 8, 10, 12, 23, 24};

// True when kind appears anywhere in the array. The search is linear, so the order of the lists
// does not matter.
template <std::size_t N>
bool listed(const std::int32_t (&kinds)[N], std::int32_t kind)
{
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// Clears every byte of the record; both constructors start from this state.
void zero(API::DimensionElem& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof record);
}

// Asks the host for special point index of neighbour's element into coord
// (zeroed first); true when the host answered.
bool askSpecialPoint(API::Neighbour neighbour, std::int32_t index, API_Coord& coord)
{
    // neighbour was passed by value, so setting the index here leaves the caller's neighbour
    // unchanged.
    neighbour.inIndex = index;
    coord = API_Coord();
    return Host::call<Requests::GetNeighbourPoint>(&neighbour, &coord) == API::NoError;
}

// Compares with isEqual2D within tolerance; the host coordinate is given height 0.
bool samePlanPoint(const API_Coord& coord, const CadPoint& point, double tolerance)
{
    return CadPoint(coord, 0.0).isEqual2D(point, tolerance);
}

}  // namespace

DimensionPoint::DimensionPoint(const API::DimensionElem* source)
{
    if (source != nullptr)
        std::memcpy(static_cast<void*>(&record), source, sizeof record);
    else
        zero(record);
    // Whatever the source held there, the copy never keeps its hostPointer.
    record.hostPointer = nullptr;
}

DimensionPoint::DimensionPoint(const ElementLink& link, const CadPoint* point, std::int32_t value, double tolerance)
{
    zero(record);
    valid = true;
    record.guid = Host::toGuidRecord(link.getGuid());

    const API::Neighbour neighbour = link.getNeig();
    // Each flag is 1 when the neighbour id is in its list. For example, id 4 is in both lists and
    // sets both flags, while id 2 sets only the second.
    record.neighbourFlagA = listed(FlagAKinds, neighbour.neighbourId) ? 1 : 0;
    record.neighbourFlagB = listed(FlagBKinds, neighbour.neighbourId) ? 1 : 0;

    const std::int32_t subIndex = link.getSubIndex();
    if (point != nullptr) {
        record.planCoord = API_Coord{point->getX(), point->getY()};
        record.planCopy = record.planCoord;
        bool found = false;
        // The link's own sub-index is tried first. inIndex keeps that sub-index even when the
        // host's point misses, and the search below may then overwrite it.
        if (subIndex != 0) {
            record.inIndex = subIndex;
            API_Coord coord;
            found = askSpecialPoint(neighbour, subIndex, coord) && samePlanPoint(coord, *point, tolerance);
        }
        // The host answers points from 1 until its first failure.
        for (std::int32_t index = 1; !found; ++index) {
            API_Coord coord;
            if (!askSpecialPoint(neighbour, index, coord)) {
                // Only without a sub-index does a host failure mark noSpecialPoint; with one,
                // inIndex already holds that sub-index.
                if (subIndex == 0)
                    record.noSpecialPoint = 1;
                break;
            }
            if (samePlanPoint(coord, *point, tolerance)) {
                record.inIndex = index;
                found = true;
            }
        }
    } else if (!askSpecialPoint(neighbour, subIndex, record.planCoord)) {
        valid = false;
    }

    // Reached only without point, because with one either inIndex or noSpecialPoint has been set.
    // The link's sub-index is then taken and its coordinate read again, and a host failure marks
    // the point invalid.
    if (record.inIndex == 0 && record.noSpecialPoint == 0) {
        record.inIndex = subIndex;
        if (!askSpecialPoint(neighbour, subIndex, record.planCoord))
            valid = false;
    }

    // Whatever path ran, planCopy ends equal to the final planCoord.
    record.planCopy = record.planCoord;
    record.typeId = link.getElementId().type;
    record.value = value;
}

DimensionPoint::~DimensionPoint() = default;

DimensionPoint* DimensionPoint::clone() const
{
    return new DimensionPoint(*this);
}

TextStyle* DimensionPoint::getTextStyle() const
{
    return new TextStyle(record.note);
}

void DimensionPoint::setTextStyle(const TextStyle& style)
{
    style.writeNote(record.note);
}

ElementLink DimensionPoint::getLink() const
{
    ElementLink link(Host::toGuid(record.guid));
    link.setSubIndex(record.inIndex);
    return link;
}

void DimensionPoint::setLink(const ElementLink& link)
{
    record.typeId = link.getElementId().type;
    record.guid = Host::toGuidRecord(link.getGuid());
    record.inIndex = link.getSubIndex();
}

CadPoint DimensionPoint::getLocation() const
{
    return CadPoint(record.planCoord, record.z);
}

void DimensionPoint::setLocation(const CadPoint& point)
{
    record.planCoord = API_Coord{point.getX(), point.getY()};
    record.x = point.getX();
    record.y = point.getY();
    record.z = point.getZ();
}

}  // namespace orvanta
