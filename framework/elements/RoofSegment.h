#pragma once

// One segment of a multi-plane roof's pivot edge: a host value and the four
// corners of the segment, converted field by field to and from the host's
// segment record.

#include "host/api/ElementRecords.h"
#include "geometry/CadPoint.h"

#include <array>

namespace orvanta {

/// A roof segment.
class RoofSegment {
public:
    /// Value 0, corners at the origin.
    RoofSegment() = default;
    /// The segment of a host record.
    explicit RoofSegment(const API::RoofSegmentRecord& record);

    /// Answers the host record of the segment.
    API::RoofSegmentRecord toHost() const;

    /// The host's value of the segment.
    double value = 0.0;
    /// The four corners.
    std::array<CadPoint, 4> corners;
};

}  // namespace orvanta
