#pragma once

// The polygon records that element records embed: the head of a polygon
// whose coordinates, ends and arcs lie in the element memo (coords, pends,
// parcs), and one arc entry of the memo's parcs.

#include <cstdint>

namespace API {

/// The head of a polygon that an element record embeds; its coordinates,
/// ends and arcs lie in the memo (coords, pends, parcs).
struct PolygonHeader {
    std::int32_t nCoords = 0;
    std::int32_t nSubPolys = 0;
    std::int32_t nArcs = 0;
};

/// One entry of the memo's parcs (16 bytes).
struct PolyArc {
    std::int32_t begIndex = 0;
    std::int32_t endIndex = 0;
    double arcAngle = 0.0;
};
static_assert(sizeof(PolyArc) == 16);

}  // namespace API
