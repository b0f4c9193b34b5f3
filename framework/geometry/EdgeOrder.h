#pragma once

#include "geometry/CadPoint.h"

namespace orvanta {

class PolyEdge;

/// Orders points by their distance along an edge from its start.
class EdgeOrder {
public:
    /// Orders along the edge's line or arc, from its start.
    explicit EdgeOrder(const PolyEdge& edge);

    /// Whether a lies nearer to the start along the edge than b.
    bool operator()(const CadPoint& a, const CadPoint& b) const;

private:
    CadPoint start;
    double radius;
    bool clockwise;
};

}  // namespace orvanta
