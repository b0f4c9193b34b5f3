#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class CadPoint;

/// The plan positions of a set of points, for asking whether one of them lies within the
/// tolerance of a point (in x and in y, as CadPoint::isEqual2D compares). Points fall
/// into cells cellWidth times the tolerance wide, so that the square within the tolerance
/// of a point meets one to four cells, mostly the point's own alone; cells are kept in one
/// open-addressed table, and a question for a cell not held reads one byte of the slots'
/// marks. The index keeps copies of the
/// positions: a point added must not move while the index is used.
class VertexPositionIndex {
public:
    /// The width of a cell, in tolerances.
    static constexpr double cellWidth = 32.0;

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
        // The entry added before it to the same slot; -1 for none.
        int32_t next;
        // The code of its cell.
        uint32_t code;
    };

    struct Slot {
        // The last entry added to the slot; read only where the slot's mark is not 0.
        int32_t head;
        // The code of the cells whose entries the slot holds: cells are told apart by their
        // codes alone, since a chain that also holds another cell's entries only costs
        // comparisons.
        uint32_t code;
    };

    // The cell of a position; false for a coordinate too large for a cell or not a number.
    bool cellOf(double x, double y, Cell& cell) const;
    // The cell's code, a hash of its numbers.
    static uint32_t codeOf(Cell cell);
    // The slot of the code, or the free slot where it would go.
    std::size_t slotOf(uint32_t code) const;
    // Whether an entry lies within the tolerance of the position, which has the cell and
    // its code. The slot of that cell goes to own, or the slot count when none was looked at.
    bool holdsNear(double x, double y, Cell cell, uint32_t code, std::size_t& own) const;
    // Whether an entry chained from head lies within the tolerance of the position.
    bool chainHolds(int32_t head, double x, double y) const;
    // Whether one of the entries lies within the tolerance of the position.
    bool scanHolds(const std::vector<Entry>& entries, double x, double y) const;
    // Adds the position with its cell's code, given the code's slot or the slot count.
    void add(double x, double y, uint32_t code, std::size_t slot);
    // Rehashes into the number of slots, a power of two, chaining the entries anew.
    void rehash(std::size_t slotCount);

    double tolerance_;
    // The tolerance and a little more, so that a box this far around a point takes in
    // every point the rounded comparison finds within the tolerance.
    double reach_;
    // One over the cell width; not positive when no point has a cell.
    double perCell_;
    std::vector<Entry> entries_;
    // As many as the marks.
    std::unique_ptr<Slot[]> slots_;
    // A byte a slot: 0 for a free one, else a mark of its code, so that probing reads an
    // array an eighth of the slots' size.
    std::vector<uint8_t> marks_;
    // The shift that leaves the bits of a code that choose its first slot.
    int codeShift_ = 32;
    std::size_t usedSlots_ = 0;
    // Points without a cell, compared one by one.
    std::vector<Entry> outliers_;
};

}  // namespace orvanta
