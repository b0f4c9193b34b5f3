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
/// open-addressed table of small slots. The index keeps copies of the positions: a point
/// added must not move while the index is used.
class VertexPositionIndex {
public:
    /// The width of a cell, in tolerances.
    static constexpr double cellWidth = 32.0;

    /// An empty index for the tolerance.
    explicit VertexPositionIndex(double tolerance);
    ~VertexPositionIndex();
    VertexPositionIndex(const VertexPositionIndex&) = delete;
    VertexPositionIndex& operator=(const VertexPositionIndex&) = delete;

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
    std::size_t size() const { return count_ + outliers_.size(); }

private:
    struct Cell {
        int64_t x;
        int64_t y;
    };
    struct Entry {
        double x;
        double y;
        // The entry added before it to the same slot; null for none. Entries never move,
        // so that a chain is followed without finding its entries' blocks.
        const Entry* next;
    };
    struct Slot {
        // The code of the cells whose entries the slot holds, 0 for a free slot: cells are
        // told apart by their codes alone, since a chain that also holds another cell's
        // entries only costs comparisons.
        uint32_t code;
        // The number of the last entry added to the slot.
        uint32_t head;
    };
    static constexpr std::size_t noSlot = ~std::size_t{0};
    struct Outlier {
        double x;
        double y;
    };

    // The cell of a position; false for a coordinate too large for a cell or not a number.
    bool cellOf(double x, double y, Cell& cell) const;
    // The cell's code, a hash of its numbers, never 0.
    static uint32_t codeOf(Cell cell);
    // The slot of the code, or the free slot where it would go.
    std::size_t slotOf(uint32_t code) const;
    // The entry of the number.
    const Entry* entryAt(uint32_t number) const;
    // Whether an entry lies within the tolerance of the position, which has the cell and
    // its code. The slot of that cell goes to own and its last entry to head, or noSlot
    // and null where no slot was looked at.
    bool holdsNear(double x, double y, Cell cell, uint32_t code, std::size_t& own, const Entry*& head) const;
    // Whether an entry chained from the entry lies within the tolerance of the position.
    bool chainHolds(const Entry* entry, double x, double y) const;
    // Whether one of the entries in a cell lies within the tolerance of the position.
    bool scanHolds(double x, double y) const;
    // Whether one of the points without a cell lies within the tolerance of the position.
    bool outlierHolds(double x, double y) const;
    // Adds the position with its cell's code, given the code's slot and its last entry as
    // holdsNear found them.
    void add(double x, double y, uint32_t code, std::size_t slot, const Entry* head);
    // Rehashes into the number of slots, a power of two.
    void rehash(std::size_t slotCount);
    // Adds a block after the last.
    void addBlock();
    // Points free_ to the block of the entry count_, the first of a block.
    void nextBlock();

    double tolerance_;
    // The tolerance and a little more, so that a box this far around a point takes in
    // every point the rounded comparison finds within the tolerance.
    double reach_;
    // One over the cell width; not positive when no point has a cell.
    double perCell_;
    // The entries with a cell, in blocks twice as large as the one before, so that none
    // moves as they grow; the first block holds 1 << firstBlockBits entries.
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    int firstBlockBits_ = 6;
    // The entries with a cell, and the room of the blocks.
    uint32_t count_ = 0;
    uint32_t room_ = 0;
    // Where the next entry goes, and the end of its block.
    Entry* free_ = nullptr;
    Entry* blockEnd_ = nullptr;
    std::unique_ptr<Slot[]> slots_;
    // The slot count less one; the slot count is a power of two.
    std::size_t mask_ = 0;
    // The shift that leaves the bits of a code that choose its first slot.
    int codeShift_ = 32;
    std::size_t usedSlots_ = 0;
    // The code of the last entry added (0 after a rehash), its slot and the entry.
    uint32_t lastCode_ = 0;
    std::size_t lastSlot_ = 0;
    const Entry* lastHead_ = nullptr;
    // Points without a cell, compared one by one.
    std::vector<Outlier> outliers_;
};

}  // namespace orvanta
