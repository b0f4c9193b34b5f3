#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace orvanta {

class CadPoint;

/// The plan positions of a set of points, for asking whether one of them lies within the
/// tolerance of a point (in x and in y, as CadPoint::isEqual2D compares). Points fall
/// into cells twice the tolerance wide, so that the points within the tolerance of a point
/// lie in the nine cells around its own; cells are grouped into square tiles kept in one
/// open-addressed table, so that a question mostly needs one or two tiles rather than nine
/// cells. The index keeps copies of the positions: a point added must not move while the
/// index is used. It remembers the last question for the add that usually follows it, so
/// one index is not for several threads at once, not even for questions alone.
class VertexPositionIndex {
public:
    /// An empty index for the tolerance.
    explicit VertexPositionIndex(double tolerance);

    /// Adds the point's plan position.
    void add(const CadPoint& point);
    /// Whether some added point is equal in plan to the point within the tolerance
    /// (asked of the added point, as a scan over them would).
    bool holdsNear(const CadPoint& point) const;
    /// The number of added points.
    std::size_t size() const { return entries_.size() + outliers_.size(); }

private:
    struct Cell {
        int64_t x;
        int64_t y;
    };
    struct Entry {
        double x;
        double y;
        // The entry added before it to the same tile; -1 for none.
        int32_t next;
    };
    struct Asked {
        double x;
        double y;
        Cell cell;
    };
    struct Slot {
        int64_t x;
        int64_t y;
        // The last entry added to the tile; -1 for a free slot.
        int32_t head;
    };

    // The cell of a position; false for a coordinate too large for a cell or not a number.
    bool cellOf(double x, double y, Cell& cell) const;
    // The slot of the tile, or the free slot where it would go.
    std::size_t slotOf(int64_t x, int64_t y) const;
    // Whether the entry lies within the tolerance of the position, as isEqual2D compares.
    bool isNear(const Entry& entry, double x, double y) const;
    // Whether an entry chained from head lies within the tolerance of the point.
    bool chainHolds(int32_t head, double x, double y) const;
    void grow();

    double tolerance_;
    double cellSize_;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::size_t usedSlots_ = 0;
    // Points without a cell, compared one by one.
    std::vector<Entry> outliers_;
    // The last position with a cell that holdsNear was asked about (not a number: none).
    mutable Asked asked_{std::numeric_limits<double>::quiet_NaN(), 0.0, Cell{0, 0}};
};

}  // namespace orvanta
