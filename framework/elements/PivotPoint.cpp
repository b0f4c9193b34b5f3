/*
 * Turns host pivot edge entries into pivot polygon vertices and back. The constructor copies the
 * entry's three values and wraps each host segment set. toHost does the reverse and allocates a
 * new host array for the segment sets.
 */
#include "elements/PivotPoint.h"

#include "elements/HostArray.h"

namespace orvanta {

PivotPoint::PivotPoint(const API::PivotEdgeRecord& entry, const CadPoint& point, double arcAngle, std::int32_t tag)
    : PolyPoint(point, arcAngle, tag), value20(entry.value20), value24(entry.value24), value28(entry.value28)
{
    for (const API::RoofSegmentSetRecord& set :
         hostArray<API::RoofSegmentSetRecord>(entry.segmentSets, entry.segmentSetCount))
        segmentSets.emplace_back(set);
}

PivotPoint::~PivotPoint() = default;

API::PivotEdgeRecord PivotPoint::toHost() const
{
    API::PivotEdgeRecord entry;
    // The tag is what the entry is matched by when it is read again.
    entry.vertexId = getTag();
    entry.value20 = value20;
    entry.value24 = value24;
    entry.value28 = value28;
    std::vector<API::RoofSegmentSetRecord> sets;
    sets.reserve(segmentSets.size());
    // If converting a set or making the array throws, the segment blocks already made for earlier
    // sets are freed before rethrowing, so none of them leak.
    try {
        for (const PivotSegmentSet& set : segmentSets)
            sets.push_back(set.toHost());
        entry.segmentSets = newHostArray(sets);
    } catch (...) {
        for (API::RoofSegmentSetRecord& set : sets)
            disposePtr(set.segments);
        throw;
    }
    // The count is set only after the array exists, so it always matches what was stored.
    entry.segmentSetCount = static_cast<std::int32_t>(sets.size());
    return entry;
}

}  // namespace orvanta
