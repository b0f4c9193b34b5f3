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
    Box box{std::min(start.getX(), end.getX()), std::min(start.getY(), end.getY()), std::max(start.getX(), end.getX()),
            std::max(start.getY(), end.getY())};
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
    // Depth first through the nodes whose boxes meet the box; children are pushed last
    // first, so the edges come out in search order.
    struct Node {
        std::size_t level;
        std::size_t index;
    };
    Node stack[128];
    std::size_t depth = 0;
    const std::size_t top = levels_.size() - 1;
    for (std::size_t node = levels_[top].size(); node-- > 0;)
        stack[depth++] = Node{top, node};
    while (depth > 0) {
        const Node node = stack[--depth];
        if (!overlap(levels_[node.level][node.index], box))
            continue;
        if (node.level == 0) {
            hits_.push_back(edges_[node.index]);
            continue;
        }
        const std::vector<Box>& below = levels_[node.level - 1];
        const std::size_t first = node.index * fanout;
        for (std::size_t child = std::min(below.size(), first + fanout); child-- > first;) {
            if (overlap(below[child], box))
                stack[depth++] = Node{node.level - 1, child};
        }
    }
    return hits_;
}

}  // namespace orvanta
