#include "geometry/VertexPositionIndex.h"

#include <cmath>

#include "geometry/CadPoint.h"

namespace orvanta {

namespace {

// Cell numbers stay far inside int64_t.
constexpr double largestCell = 4.0e18;
// A tile is eight cells by eight: the nine cells around a point lie in one tile more
// than half the time and never in more than four.
constexpr int tileShift = 3;
constexpr int blockShift = 3;
constexpr int64_t blockMask = (1 << blockShift) - 1;
constexpr std::size_t firstSlotCount = std::size_t{1} << (2 * blockShift);

// A well-spread hash of a tile: neighbouring tiles must not crowd into one probe run.
uint64_t mix(int64_t x, int64_t y)
{
    uint64_t key = (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(y);
    key = (key ^ (key >> 31)) * 0xBF58476D1CE4E5B9ull;
    key = (key ^ (key >> 27)) * 0x94D049BB133111EBull;
    return key ^ (key >> 31);
}

// std::floor of a value well inside int64_t, without a library call.
int64_t floorOf(double value)
{
    const auto truncated = static_cast<int64_t>(value);
    return value < static_cast<double>(truncated) ? truncated - 1 : truncated;
}

}  // namespace

VertexPositionIndex::VertexPositionIndex(double tolerance) : tolerance_(tolerance), cellSize_(2.0 * tolerance) {}

bool VertexPositionIndex::cellOf(double x, double y, Cell& cell) const
{
    // Cells twice the tolerance wide put two points within the tolerance in the same or
    // neighbouring cells even after the division rounds.
    const double cellX = x / cellSize_;
    const double cellY = y / cellSize_;
    if (!(std::fabs(cellX) < largestCell && std::fabs(cellY) < largestCell))
        return false;
    cell = Cell{floorOf(cellX), floorOf(cellY)};
    return true;
}

std::size_t VertexPositionIndex::slotOf(int64_t x, int64_t y) const
{
    // The tiles of a block of eight by eight start at neighbouring slots, so that the
    // tiles a run of nearby points asks for share cache lines.
    const uint64_t block = mix(x >> blockShift, y >> blockShift) << (2 * blockShift);
    const uint64_t within = (static_cast<uint64_t>(x & blockMask) << blockShift) | static_cast<uint64_t>(y & blockMask);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = static_cast<std::size_t>(block | within) & mask;; index = (index + 1) & mask) {
        const Slot& slot = slots_[index];
        if (slot.head < 0 || (slot.x == x && slot.y == y))
            return index;
    }
}

void VertexPositionIndex::grow()
{
    std::vector<Slot> old(slots_.empty() ? firstSlotCount : slots_.size() * 2, Slot{0, 0, -1});
    old.swap(slots_);
    for (const Slot& slot : old) {
        if (slot.head >= 0)
            slots_[slotOf(slot.x, slot.y)] = slot;
    }
}

void VertexPositionIndex::add(const CadPoint& point)
{
    const double x = point.getX();
    const double y = point.getY();
    Cell cell = asked_.cell;
    // A point added right after it was asked about has its cell already.
    if (!(x == asked_.x && y == asked_.y) && (!(cellSize_ > 0.0) || !cellOf(x, y, cell))) {
        outliers_.push_back(Entry{x, y, -1});
        return;
    }
    // At most half the slots in use keeps the probe runs short.
    if (2 * (usedSlots_ + 1) > slots_.size())
        grow();
    const int64_t tileX = cell.x >> tileShift;
    const int64_t tileY = cell.y >> tileShift;
    Slot& slot = slots_[slotOf(tileX, tileY)];
    if (slot.head < 0) {
        slot = Slot{tileX, tileY, -1};
        ++usedSlots_;
    }
    entries_.push_back(Entry{x, y, slot.head});
    slot.head = static_cast<int32_t>(entries_.size() - 1);
}

bool VertexPositionIndex::isNear(const Entry& entry, double x, double y) const
{
    return std::fabs(entry.x - x) <= tolerance_ && std::fabs(entry.y - y) <= tolerance_;
}

bool VertexPositionIndex::chainHolds(int32_t head, double x, double y) const
{
    for (int32_t k = head; k >= 0;) {
        const Entry& entry = entries_[static_cast<std::size_t>(k)];
        if (isNear(entry, x, y))
            return true;
        k = entry.next;
    }
    return false;
}

bool VertexPositionIndex::holdsNear(const CadPoint& point) const
{
    const double x = point.getX();
    const double y = point.getY();
    for (const Entry& outlier : outliers_) {
        if (isNear(outlier, x, y))
            return true;
    }
    Cell cell{};
    if (!(cellSize_ > 0.0) || !cellOf(x, y, cell)) {
        // Without a cell of its own the point is compared with every added one.
        for (const Entry& entry : entries_) {
            if (isNear(entry, x, y))
                return true;
        }
        return false;
    }
    asked_ = Asked{x, y, cell};
    if (slots_.empty())
        return false;
    // The tiles that hold the nine cells around the point's own.
    for (int64_t tileX = (cell.x - 1) >> tileShift; tileX <= (cell.x + 1) >> tileShift; ++tileX) {
        for (int64_t tileY = (cell.y - 1) >> tileShift; tileY <= (cell.y + 1) >> tileShift; ++tileY) {
            const Slot& slot = slots_[slotOf(tileX, tileY)];
            if (slot.head >= 0 && chainHolds(slot.head, x, y))
                return true;
        }
    }
    return false;
}

}  // namespace orvanta
