#include "geometry/VertexPositionIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "geometry/CadPoint.h"

namespace orvanta {

namespace {

// Cell numbers stay far inside int64_t.
constexpr double largestCell = 4.0e18;
// Cells many tolerances wide: the box within the tolerance of a point mostly lies in the
// point's own cell, so that most questions read one slot; the cells are still narrow
// enough that few points lie more than the tolerance apart in one.
constexpr double cellsPerTolerance = 1.0 / VertexPositionIndex::cellWidth;
// A rounded difference at most the tolerance is an exact one at most 2^-53 over it; a box
// grown by far more than that holds every point the comparison finds near.
constexpr double reachFactor = 1.0 + 0x1p-40;
constexpr std::size_t firstSlotCount = 64;
// Growing fourfold moves each slot a third to four thirds of a time, doubling one to two.
constexpr std::size_t growth = 4;
// The first block of entries holds at least 1 << this many.
constexpr int leastBlockBits = 4;
// The bits of a cell's code.
constexpr int codeBits = 32;

// std::floor of a value well inside int64_t, without a library call.
inline int64_t floorOf(double value)
{
    const auto truncated = static_cast<int64_t>(value);
    return value < static_cast<double>(truncated) ? truncated - 1 : truncated;
}

inline bool hasCell(double cellX, double cellY)
{
    return std::fabs(cellX) < largestCell && std::fabs(cellY) < largestCell;
}

// Both differences are compared before the one branch: which of them fails is as good as
// random on a traced path.
inline bool within(double heldX, double heldY, double x, double y, double tolerance)
{
    return static_cast<bool>(static_cast<int>(std::fabs(heldX - x) <= tolerance) &
                             static_cast<int>(std::fabs(heldY - y) <= tolerance));
}

}  // namespace

VertexPositionIndex::VertexPositionIndex(double tolerance)
    : tolerance_(tolerance), reach_(tolerance * reachFactor),
      perCell_(tolerance > 0.0 ? cellsPerTolerance / tolerance : 0.0)
{
    // A tolerance so small or so large that the cells are no numbers leaves every point
    // without a cell.
    if (!std::isfinite(perCell_) || !std::isfinite(reach_))
        perCell_ = 0.0;
}

VertexPositionIndex::~VertexPositionIndex() = default;

inline bool VertexPositionIndex::cellOf(double x, double y, Cell& cell) const
{
    // Multiplying keeps the order of the coordinates, so a box's corner cells bound the
    // cells of every point inside it.
    const double cellX = x * perCell_;
    const double cellY = y * perCell_;
    if (!(perCell_ > 0.0) || !hasCell(cellX, cellY))
        return false;
    cell = Cell{floorOf(cellX), floorOf(cellY)};
    return true;
}

inline uint32_t VertexPositionIndex::codeOf(Cell cell)
{
    const uint64_t hash =
        (static_cast<uint64_t>(cell.x) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(cell.y)) * 0xBF58476D1CE4E5B9ull;
    // The lowest bit set keeps 0 for free slots; the first slot comes from the top bits.
    return static_cast<uint32_t>(hash >> (64 - codeBits)) | 1U;
}

inline std::size_t VertexPositionIndex::slotOf(uint32_t code) const
{
    for (std::size_t index = (static_cast<std::size_t>(code) >> codeShift_) & mask_;; index = (index + 1) & mask_) {
        const uint32_t held = slots_[index].code;
        if (held == code || held == 0)
            return index;
    }
}

inline const VertexPositionIndex::Entry* VertexPositionIndex::entryAt(uint32_t number) const
{
    // Block b starts at ((1 << b) - 1) << firstBlockBits_.
    const uint32_t above = (number >> firstBlockBits_) + 1;
    const int block = std::bit_width(above) - 1;
    const uint32_t start = ((uint32_t{1} << block) - 1) << firstBlockBits_;
    return &blocks_[static_cast<std::size_t>(block)][number - start];
}

void VertexPositionIndex::addBlock()
{
    const uint32_t blockSize = uint32_t{1} << (firstBlockBits_ + static_cast<int>(blocks_.size()));
    blocks_.push_back(std::make_unique_for_overwrite<Entry[]>(blockSize));
    room_ += blockSize;
}

void VertexPositionIndex::nextBlock()
{
    if (count_ == room_)
        addBlock();
    // The entries fill the blocks in order, so count_ is the first of its block.
    const int block = std::bit_width((count_ >> firstBlockBits_) + 1) - 1;
    free_ = blocks_[static_cast<std::size_t>(block)].get();
    blockEnd_ = free_ + (std::size_t{1} << (firstBlockBits_ + block));
}

void VertexPositionIndex::rehash(std::size_t slotCount)
{
    // Only the codes tell a free slot.
    auto held = std::make_unique<Slot[]>(slotCount);
    std::swap(held, slots_);
    lastCode_ = 0;
    const std::size_t oldCount = usedSlots_ == 0 ? 0 : mask_ + 1;
    mask_ = slotCount - 1;
    codeShift_ = std::max(codeBits - std::countr_zero(slotCount), 0);
    // Each slot holds a code of its own, so a slot moves to the first free one from its
    // first choice, with its chain and without reading the entries. Locals, since the
    // stores could otherwise change the members for all the compiler knows.
    Slot* const slots = slots_.get();
    const std::size_t mask = mask_;
    const int shift = codeShift_;
    for (const Slot* from = held.get(); from != held.get() + oldCount; ++from) {
        if (from->code != 0) {
            std::size_t free = (static_cast<std::size_t>(from->code) >> shift) & mask;
            while (slots[free].code != 0)
                free = (free + 1) & mask;
            slots[free] = *from;
        }
    }
}

void VertexPositionIndex::reserve(std::size_t count)
{
    if (count_ == 0 && blocks_.empty())
        firstBlockBits_ =
            std::max(leastBlockBits, static_cast<int>(std::bit_width(std::max<std::size_t>(count, 1) - 1)));
    while (room_ < count)
        addBlock();
    // Room for a cell of each point at most half the slots in use.
    const std::size_t wanted = std::bit_ceil(std::max(2 * count, firstSlotCount));
    if (!slots_ || wanted > mask_ + 1)
        rehash(wanted);
}

inline void VertexPositionIndex::add(double x, double y, uint32_t code, std::size_t slot, const Entry* head)
{
    // Room first: a failure to get it leaves the cells as they were.
    if (free_ == blockEnd_) [[unlikely]]
        nextBlock();
    if (slot == noSlot || slots_[slot].code == 0) [[unlikely]] {
        // At most half the slots in use keeps the probe runs short.
        if (!slots_ || 2 * (usedSlots_ + 1) > mask_ + 1) {
            rehash(slots_ ? growth * (mask_ + 1) : firstSlotCount);
            slot = noSlot;
        }
        if (slot == noSlot)
            slot = slotOf(code);
        if (slots_[slot].code == 0) {
            slots_[slot].code = code;
            ++usedSlots_;
            head = nullptr;
        } else {
            head = entryAt(slots_[slot].head);
        }
    }
    *free_ = Entry{x, y, head};
    lastCode_ = code;
    lastSlot_ = slot;
    lastHead_ = free_++;
    slots_[slot].head = count_++;
}

void VertexPositionIndex::add(const CadPoint& point)
{
    const double x = point.getX();
    const double y = point.getY();
    Cell cell{};
    if (!cellOf(x, y, cell))
        outliers_.push_back(Outlier{x, y});
    else
        add(x, y, codeOf(cell), noSlot, nullptr);
}

inline bool VertexPositionIndex::chainHolds(const Entry* entry, double x, double y) const
{
    for (; entry != nullptr; entry = entry->next) {
        if (within(entry->x, entry->y, x, y, tolerance_))
            return true;
    }
    return false;
}

bool VertexPositionIndex::scanHolds(double x, double y) const
{
    for (uint32_t number = 0; number < count_; ++number) {
        const Entry* entry = entryAt(number);
        if (within(entry->x, entry->y, x, y, tolerance_))
            return true;
    }
    return false;
}

bool VertexPositionIndex::outlierHolds(double x, double y) const
{
    return std::any_of(outliers_.begin(), outliers_.end(),
                       [&](const Outlier& held) { return within(held.x, held.y, x, y, tolerance_); });
}

inline bool VertexPositionIndex::holdsNear(double x, double y, Cell cell, uint32_t code, std::size_t& own,
                                           const Entry*& head) const
{
    own = noSlot;
    head = nullptr;
    if (usedSlots_ == 0)
        return false;
    const double lowX = (x - reach_) * perCell_;
    const double lowY = (y - reach_) * perCell_;
    const double highX = (x + reach_) * perCell_;
    const double highY = (y + reach_) * perCell_;
    // Mostly the box lies in the point's own cell (the cell's numbers are exact doubles,
    // and a sum that rounds only sends the question the longer way).
    const auto ownX = static_cast<double>(cell.x);
    const auto ownY = static_cast<double>(cell.y);
    if (lowX >= ownX && highX < ownX + 1.0 && lowY >= ownY && highY < ownY + 1.0) [[likely]] {
        // A traced path adds point after point to one cell.
        if (code == lastCode_) {
            own = lastSlot_;
            head = lastHead_;
            return chainHolds(head, x, y);
        }
        own = slotOf(code);
        if (slots_[own].code == 0)
            return false;
        head = entryAt(slots_[own].head);
        return chainHolds(head, x, y);
    }
    // A box reaching past the last cells is rare enough to scan for.
    if (!hasCell(lowX, lowY) || !hasCell(highX, highY))
        return scanHolds(x, y);
    // The one to four cells the box meets (more only where rounding is coarser than a
    // cell); the point's own cell is among them.
    const int64_t firstX = floorOf(lowX);
    const int64_t firstY = floorOf(lowY);
    const int64_t lastX = floorOf(highX);
    const int64_t lastY = floorOf(highY);
    for (int64_t cellX = firstX; cellX <= lastX; ++cellX) {
        for (int64_t cellY = firstY; cellY <= lastY; ++cellY) {
            const std::size_t slot = slotOf(codeOf(Cell{cellX, cellY}));
            const Entry* chain = slots_[slot].code == 0 ? nullptr : entryAt(slots_[slot].head);
            if (cellX == cell.x && cellY == cell.y) {
                own = slot;
                head = chain;
            }
            if (chainHolds(chain, x, y))
                return true;
        }
    }
    return false;
}

bool VertexPositionIndex::holdsNear(const CadPoint& point) const
{
    const double x = point.getX();
    const double y = point.getY();
    if (!outliers_.empty() && outlierHolds(x, y))
        return true;
    Cell cell{};
    // Without a cell of its own the point is compared with every added one.
    if (!cellOf(x, y, cell))
        return scanHolds(x, y);
    std::size_t own = 0;
    const Entry* head = nullptr;
    return holdsNear(x, y, cell, codeOf(cell), own, head);
}

bool VertexPositionIndex::addApart(const CadPoint& point)
{
    const double x = point.getX();
    const double y = point.getY();
    if (!outliers_.empty() && outlierHolds(x, y))
        return false;
    Cell cell{};
    if (!cellOf(x, y, cell)) [[unlikely]] {
        if (scanHolds(x, y))
            return false;
        outliers_.push_back(Outlier{x, y});
        return true;
    }
    std::size_t own = 0;
    const Entry* head = nullptr;
    const uint32_t code = codeOf(cell);
    if (holdsNear(x, y, cell, code, own, head))
        return false;
    add(x, y, code, own, head);
    return true;
}

}  // namespace orvanta
