#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvanta {

class CadPoint;
class CadPolygon;

/// The plan boxes of a polygon's edges, kept in the order the crossing searches visit
/// the edges (outline, then holes from the last; within a contour from the closing edge
/// down to the first) and grouped into a tree of runs of neighbouring edges, so that the
/// edges near a box are found without testing every edge. An arc edge's box is the whole
/// plane: arcs are always reported.
class EdgeIndex {
public:
    /// An edge: its contour (0 the outline, k hole k-1) and the index of its end vertex.
    struct Edge {
        /// The contour: 0 the outline, k hole k-1.
        int32_t contour;
        /// The index of the edge's end vertex in its contour.
        int32_t end;
    };
    /// A plan box.
    struct Box {
        /// The least x.
        double xMin;
        /// The least y.
        double yMin;
        /// The greatest x.
        double xMax;
        /// The greatest y.
        double yMax;
    };

    /// Indexes every edge of the polygon that the crossing searches visit (contours with
    /// fewer than two vertices have none), each box grown by the margin.
    EdgeIndex(const CadPolygon& polygon, double margin);

    /// The box of the edge from start to end grown by the margin (and a little more for
    /// rounding); the whole plane for an arc edge or a coordinate that is not a number.
    static Box boxOf(const CadPoint& start, const CadPoint& end, bool straight, double margin);
    /// Whether the index holds every edge the crossing searches visit: false when a hole
    /// holds holes of its own.
    static bool coversEveryEdge(const CadPolygon& polygon);
    /// The margin within which the crossing searches accept a crossing near an edge.
    static double marginFor(double tolerance);

    /// The edges whose boxes overlap the box, in search order; the answer is held by the
    /// index and valid until the next search.
    const std::vector<Edge>& find(const Box& box) const;
    /// The number of indexed edges.
    std::size_t size() const { return edges_.size(); }

private:
    std::vector<Edge> edges_;
    mutable std::vector<Edge> hits_;
    // levels_[0] holds the edge boxes; every box of a level above covers a run of boxes
    // of the level below.
    std::vector<std::vector<Box>> levels_;
};

}  // namespace orvanta
