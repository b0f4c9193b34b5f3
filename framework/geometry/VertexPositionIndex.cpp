#include "geometry/VertexPositionIndex.h"

#include <cmath>

#include "geometry/CadPoint.h"

namespace orvanta {

namespace {

// Cell numbers stay far inside int64_t.
constexpr double largestCell = 4.0e18;

}  // namespace

VertexPositionIndex::VertexPositionIndex(double tolerance) : tolerance_(tolerance), cellSize_(2.0 * tolerance) {}

std::size_t VertexPositionIndex::CellHash::operator()(const Cell& cell) const
{
    const auto x = static_cast<uint64_t>(cell.x);
    const auto y = static_cast<uint64_t>(cell.y);
    return static_cast<std::size_t>((x * 0x9E3779B97F4A7C15ull) ^ (y + 0x632BE59BD9B4E019ull + (x << 6) + (x >> 2)));
}

bool VertexPositionIndex::cellOf(const CadPoint& point, Cell& cell) const
{
    // Cells twice the tolerance wide put two points within the tolerance in the same or
    // neighbouring cells even after the division rounds.
    const double x = std::floor(point.getX() / cellSize_);
    const double y = std::floor(point.getY() / cellSize_);
    if (!(std::fabs(x) < largestCell && std::fabs(y) < largestCell))
        return false;
    cell = Cell{static_cast<int64_t>(x), static_cast<int64_t>(y)};
    return true;
}

void VertexPositionIndex::add(const CadPoint& point)
{
    Cell cell{};
    if (!(cellSize_ > 0.0) || !cellOf(point, cell)) {
        outliers_.push_back(&point);
        return;
    }
    const auto [head, fresh] = heads_.try_emplace(cell, static_cast<int32_t>(entries_.size()));
    entries_.push_back(Entry{&point, fresh ? -1 : head->second});
    head->second = static_cast<int32_t>(entries_.size() - 1);
}

bool VertexPositionIndex::holdsNear(const CadPoint& point) const
{
    for (const CadPoint* outlier : outliers_) {
        if (outlier->isEqual2D(point, tolerance_))
            return true;
    }
    Cell cell{};
    if (!(cellSize_ > 0.0) || !cellOf(point, cell)) {
        // Without a cell of its own the point is compared with every added one.
        for (const Entry& entry : entries_) {
            if (entry.point->isEqual2D(point, tolerance_))
                return true;
        }
        return false;
    }
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const auto head = heads_.find(Cell{cell.x + dx, cell.y + dy});
            if (head == heads_.end())
                continue;
            for (int32_t k = head->second; k >= 0; k = entries_[static_cast<std::size_t>(k)].next) {
                if (entries_[static_cast<std::size_t>(k)].point->isEqual2D(point, tolerance_))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace orvanta
