#pragma once

// One set of roof segments of a multi-plane roof's pivot edge with the set
// record's own values, converted to and from the host's set record. The
// host form's segment array is a pointer block that then belongs to the
// host memo.

#include "host/api/ElementRecords.h"
#include "elements/RoofSegment.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// A set of roof segments.
class PivotSegmentSet {
public:
    /// No segments, values 0.
    PivotSegmentSet() = default;
    /// The set of a host record; the segments are read up to the count the
    /// record gives, never past the end of its segment block.
    explicit PivotSegmentSet(const API::RoofSegmentSetRecord& record);

    /// Answers the host record of the set with a new segment block (null
    /// without segments), which the caller hands on to the host memo.
    API::RoofSegmentSetRecord toHost() const;

    std::vector<RoofSegment> segments;
    double value0 = 0.0;
    double value40 = 0.0;
    double value48 = 0.0;
    std::int16_t value24 = 0;
    std::int16_t value28 = 0;
    std::int16_t value32 = 0;
};

}  // namespace orvanta
