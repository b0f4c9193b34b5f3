#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvanta {

class CadPoint;

/// The plan positions of a set of points held in a grid of cells twice the tolerance
/// wide, so that the points within the tolerance of a point (in x and in y, as
/// CadPoint::isEqual2D compares) are found among the nine cells around it. The index
/// keeps pointers: the points must stay alive and unmoved while it is used.
class VertexPositionIndex {
public:
    /// An empty index for the tolerance.
    explicit VertexPositionIndex(double tolerance);

    /// Adds the point (kept by address).
    void add(const CadPoint& point);
    /// Whether some added point is equal in plan to the point within the tolerance
    /// (asked of the added point, as a scan over them would).
    bool holdsNear(const CadPoint& point) const;
    /// The number of added points.
    std::size_t size() const { return entries_.size(); }

private:
    struct Cell {
        int64_t x;
        int64_t y;
        bool operator==(const Cell& other) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& cell) const;
    };
    struct Entry {
        const CadPoint* point;
        int32_t next;
    };

    // The cell of the point; false for a coordinate too large for a cell or not a number.
    bool cellOf(const CadPoint& point, Cell& cell) const;

    double tolerance_;
    double cellSize_;
    std::vector<Entry> entries_;
    // The last entry added to each cell; entries chain to the one added before them.
    std::unordered_map<Cell, int32_t, CellHash> heads_;
    // Points without a cell, compared one by one.
    std::vector<const CadPoint*> outliers_;
};

}  // namespace orvanta
