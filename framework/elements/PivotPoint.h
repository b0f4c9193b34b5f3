#pragma once

// A vertex of a multi-plane roof's pivot polygon that carries the roof's
// data of its pivot edge: the segment sets and the edge entry's values. It
// adds no virtual operations but its destructor, so copying its polygon
// gives plain PolyPoint vertices: copies keep the geometry only.

#include "host/api/ElementRecords.h"
#include "elements/PivotSegmentSet.h"
#include "geometry/PolyPoint.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// A pivot polygon vertex with its edge data.
class PivotPoint : public PolyPoint {
public:
    /// A vertex at point with its arc angle and tag and the data of a host
    /// pivot edge entry.
    PivotPoint(const API::PivotEdgeRecord& entry, const CadPoint& point, double arcAngle, std::int32_t tag);
    /// Frees the segment sets.
    ~PivotPoint() override;

    /// Answers the host entry of the vertex (its tag as vertex id), with new
    /// blocks for the segment sets that the caller hands on to the host memo.
    API::PivotEdgeRecord toHost() const;

    std::vector<PivotSegmentSet> segmentSets;
    std::int32_t value20 = 0;
    std::int32_t value24 = 0;
    std::int32_t value28 = 0;
};

}  // namespace orvanta
