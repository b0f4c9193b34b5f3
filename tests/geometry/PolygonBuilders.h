#pragma once

// Small builders of CadPolygons for the polygon tests.

#include <array>
#include <initializer_list>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "geometry/CadPolygon.h"
#include "geometry/PolyList.h"

namespace polygontest {

/// A plan vertex: x, y and the arc angle of the edge that ends at it.
struct Vertex {
    double x;
    double y;
    double arcAngle = 0.0;
};

/// A polygon through the vertices, in order, at z 0 and with tag 0.
inline orvanta::CadPolygon makePolygon(std::initializer_list<Vertex> vertices, bool closed = true)
{
    orvanta::CadPolygon polygon(static_cast<std::int32_t>(vertices.size()), 0, closed);
    for (const Vertex& vertex : vertices)
        polygon.push_back(new orvanta::PolyPoint(orvanta::CadPoint(vertex.x, vertex.y, 0.0), vertex.arcAngle, 0));
    return polygon;
}

/// The counter-clockwise rectangle from (x0, y0) to (x1, y1).
inline orvanta::CadPolygon makeRectangle(double x0, double y0, double x1, double y1)
{
    return makePolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

/// The sum of the areas (holes subtracted) of the polygons of the list.
inline double totalArea(const orvanta::PolyList& list)
{
    double area = 0.0;
    for (const orvanta::CadPolygon* polygon : list)
        area += polygon->getArea(true, false);
    return area;
}

// The polygon traced around a random 4-connected set of cells of a small grid, with
// the empty cells it encloses as holes. Sets where two cells (or two gaps) meet only at
// a corner are drawn again, so every contour is simple; runs of edges along one grid
// line become one edge.
inline orvanta::CadPolygon gridCellPolygon(std::mt19937& random)
{
    constexpr int size = 6;
    std::bernoulli_distribution filled(0.6);
    std::uniform_int_distribution<int> cell(0, size - 1);
    for (;;) {
        bool grid[size + 2][size + 2] = {};
        for (int x = 1; x <= size; ++x)
            for (int y = 1; y <= size; ++y)
                grid[x][y] = filled(random);
        // Keep the component of one filled cell.
        bool kept[size + 2][size + 2] = {};
        std::vector<std::pair<int, int>> open;
        for (int attempt = 0; attempt < 20 && open.empty(); ++attempt) {
            const int x = cell(random) + 1;
            const int y = cell(random) + 1;
            if (grid[x][y])
                open.push_back({x, y});
        }
        if (open.empty())
            continue;
        kept[open.front().first][open.front().second] = true;
        while (!open.empty()) {
            const auto [x, y] = open.back();
            open.pop_back();
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (grid[x + dx][y + dy] && !kept[x + dx][y + dy]) {
                    kept[x + dx][y + dy] = true;
                    open.push_back({x + dx, y + dy});
                }
            }
        }
        bool pinched = false;
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y)
                pinched = pinched || (kept[x][y] == kept[x + 1][y + 1] && kept[x + 1][y] == kept[x][y + 1] &&
                                      kept[x][y] != kept[x + 1][y]);
        if (pinched)
            continue;
        // Directed boundary edges with the kept cell on their left, by start point.
        std::map<std::pair<int, int>, std::pair<int, int>> next;
        for (int x = 0; x <= size + 1; ++x) {
            for (int y = 0; y <= size + 1; ++y) {
                if (!kept[x][y])
                    continue;
                if (!kept[x][y - 1])
                    next[{x, y}] = {x + 1, y};
                if (!kept[x + 1][y])
                    next[{x + 1, y}] = {x + 1, y + 1};
                if (!kept[x][y + 1])
                    next[{x + 1, y + 1}] = {x, y + 1};
                if (!kept[x - 1][y])
                    next[{x, y + 1}] = {x, y};
            }
        }
        std::vector<orvanta::CadPolygon> contours;
        while (!next.empty()) {
            std::vector<std::pair<int, int>> loop;
            for (auto at = next.begin()->first; next.count(at) != 0;) {
                loop.push_back(at);
                const auto to = next[at];
                next.erase(at);
                at = to;
            }
            orvanta::CadPolygon contour;
            for (size_t k = 0; k < loop.size(); ++k) {
                const auto& before = loop[(k + loop.size() - 1) % loop.size()];
                const auto& at = loop[k];
                const auto& after = loop[(k + 1) % loop.size()];
                const bool straight = (before.first == at.first && at.first == after.first) ||
                                      (before.second == at.second && at.second == after.second);
                if (!straight)
                    contour.push_back(new orvanta::PolyPoint(orvanta::CadPoint(at.first, at.second, 0), 0.0, 0));
            }
            contours.push_back(contour);
        }
        // The outline is the one counter-clockwise loop; the others are holes.
        orvanta::CadPolygon polygon;
        for (const orvanta::CadPolygon& contour : contours)
            if (contour.getOrientation() == orvanta::CadPolygon::counterClockwise)
                polygon = contour;
        for (const orvanta::CadPolygon& contour : contours)
            if (contour.getOrientation() == orvanta::CadPolygon::clockwise)
                polygon.addHole(contour.clone());
        return polygon;
    }
}

}  // namespace polygontest
