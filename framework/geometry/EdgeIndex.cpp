#include "geometry/EdgeIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/CadPolygon.h"
#include "geometry/GeometryConstants.h"

namespace orvanta {

namespace {

// Boxes per node of the tree: small enough that a query tests few boxes in vain.
constexpr std::size_t fanout = 8;

bool overlap(const EdgeIndex::Box& a, const EdgeIndex::Box& b)
{
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

EdgeIndex::Box cover(const EdgeIndex::Box* first, const EdgeIndex::Box* last)
{
    EdgeIndex::Box box = *first;
    for (const EdgeIndex::Box* item = first + 1; item != last; ++item) {
        box.xMin = std::min(box.xMin, item->xMin);
        box.yMin = std::min(box.yMin, item->yMin);
        box.xMax = std::max(box.xMax, item->xMax);
        box.yMax = std::max(box.yMax, item->yMax);
    }
    return box;
}

}  // namespace

EdgeIndex::EdgeIndex(const CadPolygon& polygon, double margin)
{
    levels_.emplace_back();
    const auto add = [&](const CadPolygon& contour, int32_t number) {
        if (contour.getVertexCount() < 2)
            return;
        const int32_t first = contour.isClosed() ? contour.getVertexCount() : contour.getVertexCount() - 1;
        for (int32_t k = first; k >= 1; --k) {
            edges_.push_back(Edge{number, contour.wrapIndex(k)});
            const PolyPoint& end = contour[k];
            levels_[0].push_back(boxOf(contour[k - 1], end, std::fabs(end.arcAngle) <= geometryTolerance, margin));
        }
    };
    add(polygon, 0);
    for (int32_t h = polygon.getHoleCount() - 1; h >= 0; --h)
        add(polygon.getHole(h), h + 1);
    while (levels_.back().size() > fanout) {
        const std::vector<Box>& below = levels_.back();
        std::vector<Box> above;
        above.reserve(below.size() / fanout + 1);
        for (std::size_t i = 0; i < below.size(); i += fanout)
            above.push_back(cover(below.data() + i, below.data() + std::min(below.size(), i + fanout)));
        levels_.push_back(std::move(above));
    }
}

EdgeIndex::Box EdgeIndex::boxOf(const CadPoint& start, const CadPoint& end, bool straight, double margin)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const Box everything{-infinity, -infinity, infinity, infinity};
    if (!straight)
        return everything;
    Box box{std::min(start.getX(), end.getX()), std::min(start.getY(), end.getY()),
            std::max(start.getX(), end.getX()), std::max(start.getY(), end.getY())};
    if (!(box.xMin <= box.xMax && box.yMin <= box.yMax))
        return everything;
    // Crossing points carry rounding errors relative to the coordinates' size.
    const double size = std::max({std::fabs(box.xMin), std::fabs(box.yMin), std::fabs(box.xMax), std::fabs(box.yMax)});
    const double grow = margin + 1e-9 * (1.0 + size);
    box.xMin -= grow;
    box.yMin -= grow;
    box.xMax += grow;
    box.yMax += grow;
    return box;
}

bool EdgeIndex::coversEveryEdge(const CadPolygon& polygon)
{
    for (int32_t h = 0; h < polygon.getHoleCount(); ++h) {
        if (polygon.getHole(h).getHoleCount() > 0)
            return false;
    }
    return true;
}

double EdgeIndex::marginFor(double tolerance)
{
    // A crossing is accepted at an end within the tolerance along both axes, or within
    // the tolerance of the edge and of the perpendicular through an end: at most twice
    // the tolerance off the edge's box along either axis.
    return 2.0 * std::fabs(tolerance);
}

const std::vector<EdgeIndex::Edge>& EdgeIndex::find(const Box& box) const
{
    hits_.clear();
    const std::size_t top = levels_.size() - 1;
    for (std::size_t node = 0; node < levels_[top].size(); ++node)
        findBelow(top, node, box, hits_);
    return hits_;
}

void EdgeIndex::findBelow(std::size_t level, std::size_t node, const Box& box, std::vector<Edge>& hits) const
{
    if (!overlap(levels_[level][node], box))
        return;
    if (level == 0) {
        hits.push_back(edges_[node]);
        return;
    }
    const std::size_t end = std::min(levels_[level - 1].size(), (node + 1) * fanout);
    for (std::size_t child = node * fanout; child < end; ++child)
        findBelow(level - 1, child, box, hits);
}

}  // namespace orvanta
