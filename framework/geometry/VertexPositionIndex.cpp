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
// Growing fourfold moves each entry a third to four thirds of a time, doubling one to two.
constexpr std::size_t growth = 4;
// The bits of a cell's code.
constexpr int codeBits = 32;

// std::floor of a value well inside int64_t, without a library call.
inline int64_t floorOf(double value)
{
    const auto truncated = static_cast<int64_t>(value);
    return value < static_cast<double>(truncated) ? truncated - 1 : truncated;
}

// The low bits of the code, which the choice of slot leaves out, with the top bit set so
// that it is never 0, the mark of a free slot.
inline uint8_t markOf(uint32_t code)
{
    return static_cast<uint8_t>(code | 0x80U);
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

inline uint32_t VertexPositionIndex::codeOf(Cell cell)
{
    const uint64_t hash =
        (static_cast<uint64_t>(cell.x) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(cell.y)) * 0xBF58476D1CE4E5B9ull;
    return static_cast<uint32_t>(hash >> (64 - codeBits));
}

inline std::size_t VertexPositionIndex::slotOf(uint32_t code) const
{
    const std::size_t mask = marks_.size() - 1;
    // The first slot from the top bits of the code.
    const std::size_t home = static_cast<std::size_t>(code) >> codeShift_;
    const uint8_t mark = markOf(code);
    // Only the marks are read until one matches: a question for a cell not held, the
    // common one, reads the one small array alone.
    for (std::size_t index = home & mask;; index = (index + 1) & mask) {
        const uint8_t held = marks_[index];
        if (held == 0 || (held == mark && slots_[index].code == code))
            return index;
    }
}

void VertexPositionIndex::rehash(std::size_t slotCount)
{
    // Only the marks tell a free slot, so the slots themselves need no filling.
    auto held = std::make_unique_for_overwrite<Slot[]>(slotCount);
    std::vector<uint8_t> marks(slotCount, 0);
    std::swap(held, slots_);
    std::swap(marks, marks_);
    codeShift_ = std::max(codeBits - std::countr_zero(slotCount), 0);
    // A chain holds the entries of one code alone, so it moves whole with its slot: the
    // entries are not read, and each chain keeps its order.
    for (std::size_t index = 0; index < marks.size(); ++index) {
        if (marks[index] != 0) {
            const std::size_t free = slotOf(held[index].code);
            slots_[free] = held[index];
            marks_[free] = marks[index];
        }
    }
}

void VertexPositionIndex::reserve(std::size_t count)
{
    entries_.reserve(count);
    // Room for a cell of each point at most half the slots in use.
    const std::size_t wanted = std::bit_ceil(std::max(2 * count, firstSlotCount));
    if (wanted > marks_.size())
        rehash(wanted);
}

inline void VertexPositionIndex::add(double x, double y, uint32_t code, std::size_t slot)
{
    // At most half the slots in use keeps the probe runs short.
    if (slot == marks_.size() || 2 * (usedSlots_ + 1) > marks_.size()) [[unlikely]] {
        if (2 * (usedSlots_ + 1) > marks_.size())
            rehash(marks_.empty() ? firstSlotCount : marks_.size() * growth);
        slot = slotOf(code);
    }
    Slot& held = slots_[slot];
    const bool free = marks_[slot] == 0;
    entries_.push_back(Entry{x, y, free ? -1 : held.head, code});
    if (free) {
        held.code = code;
        marks_[slot] = markOf(code);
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
        outliers_.push_back(Entry{x, y, -1, 0});
    else
        add(x, y, codeOf(cell), marks_.size());
}

inline bool VertexPositionIndex::chainHolds(int32_t head, double x, double y) const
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

inline bool VertexPositionIndex::holdsNear(double x, double y, Cell cell, uint32_t code, std::size_t& own) const
{
    own = marks_.size();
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
    if (lowX >= ownX && highX < ownX + 1.0 && lowY >= ownY && highY < ownY + 1.0) {
        own = slotOf(code);
        return marks_[own] != 0 && chainHolds(slots_[own].head, x, y);
    }
    // A box reaching past the last cells is rare enough to scan for.
    if (!hasCell(lowX, lowY) || !hasCell(highX, highY))
        return scanHolds(entries_, x, y);
    // The one to four cells the box meets (more only where rounding is coarser than a
    // cell); the point's own cell is among them.
    const int64_t firstX = floorOf(lowX);
    const int64_t firstY = floorOf(lowY);
    const int64_t lastX = floorOf(highX);
    const int64_t lastY = floorOf(highY);
    for (int64_t cellX = firstX; cellX <= lastX; ++cellX) {
        for (int64_t cellY = firstY; cellY <= lastY; ++cellY) {
            const std::size_t slot = slotOf(codeOf(Cell{cellX, cellY}));
            if (cellX == cell.x && cellY == cell.y)
                own = slot;
            if (marks_[slot] != 0 && chainHolds(slots_[slot].head, x, y))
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
    return holdsNear(x, y, cell, codeOf(cell), own);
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
        outliers_.push_back(Entry{x, y, -1, 0});
        return true;
    }
    std::size_t own = 0;
    const uint32_t code = codeOf(cell);
    if (holdsNear(x, y, cell, code, own))
        return false;
    add(x, y, code, own);
    return true;
}

}  // namespace orvanta
