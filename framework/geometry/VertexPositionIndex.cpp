#include "geometry/VertexPositionIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "geometry/CadPoint.h"

namespace orvanta {

namespace {

// Cell numbers stay far inside int64_t.
constexpr double largestCell = 4.0e18;
// Cells four times the tolerance wide: the box within the tolerance of a point is half a
// cell wide, so it meets one cell across or two.
constexpr double cellsPerTolerance = 0.25;
// A rounded difference at most the tolerance is an exact one at most 2^-53 over it; a box
// grown by far more than that holds every point the comparison finds near.
constexpr double reachFactor = 1.0 + 0x1p-40;
// Blocks of four cells by four sit at neighbouring slots, so that the cells around a
// point share cache lines.
constexpr int blockShift = 2;
constexpr int64_t blockMask = (1 << blockShift) - 1;
constexpr int blockBits = 2 * blockShift;
constexpr std::size_t firstSlotCount = std::size_t{1} << (blockBits + 2);
// Growing fourfold moves each entry a third to four thirds of a time, doubling one to two.
constexpr std::size_t growth = 4;

// std::floor of a value well inside int64_t, without a library call.
inline int64_t floorOf(double value)
{
    const auto truncated = static_cast<int64_t>(value);
    return value < static_cast<double>(truncated) ? truncated - 1 : truncated;
}

// Tells cells apart mostly; a slot with the digest asked for is checked on its entry.
inline uint32_t digestOf(int64_t x, int64_t y)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(y));
}

inline bool hasCell(double cellX, double cellY)
{
    return std::fabs(cellX) < largestCell && std::fabs(cellY) < largestCell;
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

inline std::size_t VertexPositionIndex::slotOf(Cell cell) const
{
    const uint64_t key = (static_cast<uint64_t>(cell.x >> blockShift) * 0x9E3779B97F4A7C15ull +
                          static_cast<uint64_t>(cell.y >> blockShift)) *
                         0xBF58476D1CE4E5B9ull;
    const uint64_t within =
        (static_cast<uint64_t>(cell.x & blockMask) << blockShift) | static_cast<uint64_t>(cell.y & blockMask);
    const uint32_t digest = digestOf(cell.x, cell.y);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t index = static_cast<std::size_t>(((key >> blockHashShift_) << blockBits) | within) & mask;;
         index = (index + 1) & mask) {
        const Slot& slot = slots_[index];
        if (slot.head < 0)
            return index;
        if (slot.digest == digest) {
            // The cell of the slot's entries, recomputed as add computed it.
            const Entry& held = entries_[static_cast<std::size_t>(slot.head)];
            if (floorOf(held.x * perCell_) == cell.x && floorOf(held.y * perCell_) == cell.y)
                return index;
        }
    }
}

void VertexPositionIndex::rehash(std::size_t slotCount)
{
    slots_.assign(slotCount, Slot{-1, 0});
    blockHashShift_ = 64 - (std::countr_zero(slotCount) - blockBits);
    usedSlots_ = 0;
    // In the order of adding, which reads the entries in turn and keeps each chain's order.
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        Entry& entry = entries_[k];
        const Cell cell{floorOf(entry.x * perCell_), floorOf(entry.y * perCell_)};
        Slot& slot = slots_[slotOf(cell)];
        if (slot.head < 0) {
            slot.digest = digestOf(cell.x, cell.y);
            ++usedSlots_;
        }
        entry.next = slot.head;
        slot.head = static_cast<int32_t>(k);
    }
}

void VertexPositionIndex::reserve(std::size_t count)
{
    entries_.reserve(count);
    // Room for a cell of each point at most half the slots in use.
    const std::size_t wanted = std::bit_ceil(std::max(2 * count, firstSlotCount));
    if (wanted > slots_.size())
        rehash(wanted);
}

void VertexPositionIndex::add(double x, double y, Cell cell, std::size_t slot)
{
    // At most half the slots in use keeps the probe runs short.
    if (slot == slots_.size() || 2 * (usedSlots_ + 1) > slots_.size()) {
        if (2 * (usedSlots_ + 1) > slots_.size())
            rehash(slots_.empty() ? firstSlotCount : slots_.size() * growth);
        slot = slotOf(cell);
    }
    Slot& held = slots_[slot];
    entries_.push_back(Entry{x, y, held.head});
    if (held.head < 0) {
        held.digest = digestOf(cell.x, cell.y);
        ++usedSlots_;
    }
    held.head = static_cast<int32_t>(entries_.size() - 1);
}

void VertexPositionIndex::add(const CadPoint& point)
{
    const double x = point.getX();
    const double y = point.getY();
    Cell cell{};
    if (!cellOf(x, y, cell))
        outliers_.push_back(Entry{x, y, -1});
    else
        add(x, y, cell, slots_.size());
}

bool VertexPositionIndex::chainHolds(int32_t head, double x, double y) const
{
    for (int32_t k = head; k >= 0;) {
        const Entry& entry = entries_[static_cast<std::size_t>(k)];
        if (std::fabs(entry.x - x) <= tolerance_ && std::fabs(entry.y - y) <= tolerance_)
            return true;
        k = entry.next;
    }
    return false;
}

bool VertexPositionIndex::scanHolds(const std::vector<Entry>& entries, double x, double y) const
{
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return std::fabs(entry.x - x) <= tolerance_ && std::fabs(entry.y - y) <= tolerance_;
    });
}

bool VertexPositionIndex::holdsNear(double x, double y, Cell cell, std::size_t& own) const
{
    own = slots_.size();
    if (usedSlots_ == 0)
        return false;
    const double lowX = (x - reach_) * perCell_;
    const double lowY = (y - reach_) * perCell_;
    const double highX = (x + reach_) * perCell_;
    const double highY = (y + reach_) * perCell_;
    // A box reaching past the last cells is rare enough to scan for.
    if (!hasCell(lowX, lowY) || !hasCell(highX, highY))
        return scanHolds(entries_, x, y);
    // The one to four cells the box meets (more only where rounding is coarser than a
    // cell); the point's own cell is among them.
    const int64_t lastX = floorOf(highX);
    const int64_t lastY = floorOf(highY);
    for (int64_t cellX = floorOf(lowX); cellX <= lastX; ++cellX) {
        for (int64_t cellY = floorOf(lowY); cellY <= lastY; ++cellY) {
            const std::size_t slot = slotOf(Cell{cellX, cellY});
            if (cellX == cell.x && cellY == cell.y)
                own = slot;
            const int32_t head = slots_[slot].head;
            if (head >= 0 && chainHolds(head, x, y))
                return true;
        }
    }
    return false;
}

bool VertexPositionIndex::holdsNear(const CadPoint& point) const
{
    const double x = point.getX();
    const double y = point.getY();
    if (!outliers_.empty() && scanHolds(outliers_, x, y))
        return true;
    Cell cell{};
    // Without a cell of its own the point is compared with every added one.
    if (!cellOf(x, y, cell))
        return scanHolds(entries_, x, y);
    std::size_t own = 0;
    return holdsNear(x, y, cell, own);
}

bool VertexPositionIndex::addApart(const CadPoint& point)
{
    const double x = point.getX();
    const double y = point.getY();
    if (!outliers_.empty() && scanHolds(outliers_, x, y))
        return false;
    Cell cell{};
    if (!cellOf(x, y, cell)) {
        if (scanHolds(entries_, x, y))
            return false;
        outliers_.push_back(Entry{x, y, -1});
        return true;
    }
    std::size_t own = 0;
    if (holdsNear(x, y, cell, own))
        return false;
    add(x, y, cell, own);
    return true;
}

}  // namespace orvanta
