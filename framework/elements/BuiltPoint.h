#pragma once

// A vertex of a bordered polygon that carries the host's data of the edge
// ending at it: the side entry, the edge type and the edge's own surface.
// It adds no virtual operations, so cloning it (copying its polygon) gives a
// plain PolyPoint: copies keep the geometry and lose the edge data.

#include "host/api/ElementRecords.h"
#include "geometry/PolyPoint.h"

#include <cstdint>

namespace orvanta {

/// A polygon vertex with per-edge data.
class BuiltPoint : public PolyPoint {
public:
    /// The origin, straight, tag 0, no edge data.
    BuiltPoint() = default;
    /// A vertex at point with its arc angle and tag and the edge's side
    /// entry, edge type and surface (16-bit index, override flag above it).
    BuiltPoint(const API::RoofSideRecord& side, const CadPoint& point, double arcAngle, std::int32_t tag,
               std::int32_t edgeType, std::int32_t surface);

    /// Answers the side entry of the vertex's coordinate.
    const API::RoofSideRecord& getSide() const { return side; }
    /// Answers the edge type.
    std::int32_t getEdgeType() const { return edgeType; }
    /// Answers the surface word: 16-bit index, override flag in the upper half.
    std::int32_t getSurface() const { return surface; }
    /// Answers the surface index of the word.
    std::int16_t getSurfaceIndex() const { return static_cast<std::int16_t>(surface); }
    /// Answers whether the surface's override flag is set.
    bool isSurfaceOverridden() const { return (static_cast<std::uint32_t>(surface) >> 16) != 0; }

private:
    API::RoofSideRecord side;
    std::int32_t edgeType = 0;
    std::int32_t surface = 0;
};

}  // namespace orvanta
