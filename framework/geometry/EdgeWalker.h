#pragma once

#include "geometry/CadArc.h"
#include "geometry/PolyEdge.h"

#include <cstdint>

namespace orvanta {

/// Steps along one polygon edge: along an arc at angle steps chosen from a
/// chord tolerance, or along any edge at fixed length steps. The walk is over
/// when the index reaches the end index.
class EdgeWalker {
public:
    /// The arc walker over the edge from start to end.
    EdgeWalker(const CadPoint& start, const PolyPoint& end, bool includeStart, bool includeEnd, double tolerance);
    /// The length walker over the edge with the step |step|.
    EdgeWalker(const CadPoint& start, const PolyPoint& end, double step);
    /// A copy of other.
    EdgeWalker(const EdgeWalker& other) = default;
    /// Takes other's value; answers this one.
    EdgeWalker& operator=(const EdgeWalker& other) = default;

    /// Moves one step towards the end; stays there at the end.
    EdgeWalker& operator++();
    /// Advances; answers a copy taken before.
    EdgeWalker operator++(int);
    /// The current point.
    CadPoint operator*() const;

    /// The current index.
    std::int32_t getIndex() const { return index; }
    /// The index at which the walk is over (last - first).
    std::int32_t getEndIndex() const { return last - first; }
    /// Whether the walk is over.
    bool isAtEnd() const { return index == last - first; }
    /// Answers the first step.
    std::int32_t getFirst() const { return first; }
    /// Answers the last step.
    std::int32_t getLast() const { return last; }
    /// Answers the angle of one step.
    double getAngleStep() const { return angleStep; }

private:
    bool byLength;
    PolyEdge edge;
    double step;
    CadArc arc;
    double angleStep;
    std::int32_t index;
    std::int32_t first;
    std::int32_t last;
};

}  // namespace orvanta
