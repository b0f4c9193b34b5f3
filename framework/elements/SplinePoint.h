#pragma once

// A vertex of a spline: a polygon vertex with the host's direction record
// that shapes the curve there (kept and written as it is).

#include "geometry/PolyPoint.h"
#include "host/api/DraftingRecords.h"

namespace orvanta {

/// A spline vertex.
class SplinePoint : public PolyPoint {
public:
    /// The origin with zero directions.
    SplinePoint() = default;
    /// A vertex at point with a copy of directions (zero when null).
    SplinePoint(const CadPoint& point, const API::SplineDirection* directions);
    /// A vertex at point with the three direction values.
    SplinePoint(const CadPoint& point, double lenPrev, double lenNext, double angle);
    /// A copy of other.
    SplinePoint(const SplinePoint& other) = default;
    SplinePoint& operator=(const SplinePoint& other) = default;

    /// A new heap SplinePoint with the same point, arc angle, tag and directions.
    SplinePoint* clone() const override;
    /// Answers the direction record.
    const API::SplineDirection* getDirections() const { return &directions; }

private:
    API::SplineDirection directions;
};

}  // namespace orvanta
