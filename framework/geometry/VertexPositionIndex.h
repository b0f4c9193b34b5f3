#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvanta {

class CadPoint;

/// The plan positions of a set of points, for asking whether one of them lies within the
/// tolerance of a point (in x and in y, as CadPoint::isEqual2D compares). Points fall
/// into cells four times the tolerance wide, so that the square within the tolerance of a
/// point meets one to four cells; cells are kept in one open-addressed table, the cells of
/// a small block at neighbouring slots, so that a question mostly reads one or two cache
/// lines of the table. The index keeps copies of the positions: a point added must not
/// move while the index is used.
class VertexPositionIndex {
public:
    /// An empty index for the tolerance.
    explicit VertexPositionIndex(double tolerance);

    /// Makes room for the number of points in all, so that adding them grows nothing.
    void reserve(std::size_t count);
    /// Adds the point's plan position.
    void add(const CadPoint& point);
    /// Whether some added point is equal in plan to the point within the tolerance
    /// (asked of the added point, as a scan over them would).
    bool holdsNear(const CadPoint& point) const;
    /// Adds the point's plan position unless holdsNear; answers whether it was added.
    bool addApart(const CadPoint& point);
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
        // The entry added before it to the same cell; -1 for none.
        int32_t next;
    };

    struct Slot {
        // The last entry added to the cell, whose own cell it is; -1 for a free slot.
        int32_t head;
        // A digest of the cell, so that a probe passes other cells without reading their
        // entries; eight bytes a slot keep a block's cells in two cache lines.
        uint32_t digest;
    };

    // The cell of a position; false for a coordinate too large for a cell or not a number.
    bool cellOf(double x, double y, Cell& cell) const;
    // The slot of the cell, or the free slot where it would go.
    std::size_t slotOf(Cell cell) const;
    // Whether an entry lies within the tolerance of the position, which has the cell. The
    // slot of that cell goes to own, or the slot count when no slot was looked at.
    bool holdsNear(double x, double y, Cell cell, std::size_t& own) const;
    // Whether an entry chained from head lies within the tolerance of the position.
    bool chainHolds(int32_t head, double x, double y) const;
    // Whether one of the entries lies within the tolerance of the position.
    bool scanHolds(const std::vector<Entry>& entries, double x, double y) const;
    // Adds the position with the cell, given the cell's slot or the slot count.
    void add(double x, double y, Cell cell, std::size_t slot);
    // Rehashes into the number of slots, a power of two, chaining the entries anew.
    void rehash(std::size_t slotCount);

    double tolerance_;
    // The tolerance and a little more, so that a box this far around a point takes in
    // every point the rounded comparison finds within the tolerance.
    double reach_;
    // One over the cell width; not positive when no point has a cell.
    double perCell_;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    // The shift that leaves the block bits of a hash.
    int blockHashShift_ = 64;
    std::size_t usedSlots_ = 0;
    // Points without a cell, compared one by one.
    std::vector<Entry> outliers_;
};

}  // namespace orvanta
