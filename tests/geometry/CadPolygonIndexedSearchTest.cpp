// The indexed crossing searches against the plain ones that try every pair of edges:
// the same crossings in the same order, the same self-crossing verdicts and point
// positions, on random polygons with holes, shared grid lines and self-crossings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/GeometryConstants.h"
#include "geometry/Line.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolygonBuilders.h"

using namespace orvanta;

namespace {

// A polygon around the centre with the given number of vertices at random radii; in
// random order of angles when tangled, so that it crosses itself.
CadPolygon randomRing(std::mt19937& random, double cx, double cy, double radius, int count, bool tangled)
{
    std::uniform_real_distribution<double> spread(0.6, 1.0);
    std::vector<double> angles;
    for (int k = 0; k < count; ++k)
        angles.push_back(twoPi * k / count);
    if (tangled)
        std::shuffle(angles.begin(), angles.end(), random);
    CadPolygon ring;
    for (const double angle : angles) {
        const double r = radius * spread(random);
        ring.push_back(new PolyPoint(CadPoint(cx + r * std::cos(angle), cy + r * std::sin(angle), 0.0), 0.0, 0));
    }
    return ring;
}

// A random polygon: a grid-cell polygon, or a ring with a hole, sometimes with an arc.
CadPolygon randomPolygon(std::mt19937& random)
{
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_real_distribution<double> offset(-2.0, 2.0);
    switch (kind(random)) {
    case 0:
        return polygontest::gridCellPolygon(random);
    case 1: {
        CadPolygon ring = randomRing(random, 3 + offset(random), 3 + offset(random), 3.0, 40, false);
        ring.addHole(randomRing(random, 3, 3, 0.5, 7, false).clone());
        return ring;
    }
    case 2: {
        CadPolygon ring = randomRing(random, 3, 3, 3.0, 12, false);
        ring[3].arcAngle = 0.5;
        return ring;
    }
    default:
        return randomRing(random, 3 + offset(random), 3, 3.0, 9, true);
    }
}

// The self-crossing test as every edge against every other edge.
bool crossesItself(const CadPolygon& polygon, double tolerance)
{
    for (int32_t k = polygon.getVertexCount(); k >= 1; --k) {
        List<InterPoint> found(InterPoint::Reference{12, 0, 0}, InterPoint::Reference{14, 0, 0});
        polygon.intersect(PolyEdge(polygon[k - 1], polygon[k]), found, tolerance);
        if (found.size() > 1)
            return true;
    }
    return false;
}

// The plan distance from the point to the nearest edge of any contour.
double distanceToEdges(const CadPolygon& polygon, const CadPoint& point)
{
    double nearest = INFINITY;
    for (int32_t c = 0; c <= polygon.getHoleCount(); ++c) {
        const CadPolygon& contour = polygon.getContour(c);
        for (int32_t k = 0; k < contour.getVertexCount(); ++k)
            nearest = std::min(nearest,
                               point.distance2D(PolyEdge(contour[k - 1], contour[k]).getNearestPoint2D(point, 1e-5)));
    }
    return nearest;
}

// Inside or outside by the crossings of a ray along +x, a vertex on the ray counting
// with the edge above it only (straight edges).
int32_t evenOdd(const CadPolygon& polygon, const CadPoint& point)
{
    bool inside = false;
    for (int32_t c = 0; c <= polygon.getHoleCount(); ++c) {
        const CadPolygon& contour = polygon.getContour(c);
        for (int32_t k = 0; k < contour.getVertexCount(); ++k) {
            const CadPoint& a = contour[k - 1];
            const CadPoint& b = contour[k];
            if ((a.getY() > point.getY()) != (b.getY() > point.getY())) {
                const double x = a.getX() + (point.getY() - a.getY()) * (b.getX() - a.getX()) / (b.getY() - a.getY());
                inside = point.getX() < x ? !inside : inside;
            }
        }
    }
    return inside ? CadPolygon::inside : CadPolygon::outside;
}

// A ring whose edges nearly continue one another: every vertex gets a neighbour close
// to the line through its edge, some repeated exactly, some on axis-parallel runs, so
// that crossings of neighbouring edges fall near their common vertex or not at all.
CadPolygon nearlyStraightRing(std::mt19937& random)
{
    std::uniform_real_distribution<double> along(0.2, 0.8);
    std::uniform_int_distribution<int> scale(2, 9);
    std::uniform_int_distribution<int> choice(0, 4);
    const CadPolygon corners = randomRing(random, 3, 3, 3.0, 6, choice(random) == 0);
    CadPolygon ring;
    for (int32_t k = 0; k < corners.getVertexCount(); ++k) {
        const CadPoint& a = corners[k];
        const CadPoint& b = corners[k + 1];
        ring.push_back(new PolyPoint(a, 0.0, 0));
        const double t = along(random);
        const double off = std::pow(10.0, -scale(random)) * (choice(random) % 2 == 0 ? 1.0 : -1.0);
        double x = a.getX() + t * (b.getX() - a.getX()) - off * (b.getY() - a.getY());
        double y = a.getY() + t * (b.getY() - a.getY()) + off * (b.getX() - a.getX());
        switch (choice(random)) {
        case 0:
            ring.push_back(new PolyPoint(a, 0.0, 0));  // a repeated vertex
            break;
        case 1:
            x = a.getX();  // a vertical edge
            break;
        case 2:
            y = a.getY();  // a horizontal edge
            break;
        default:
            break;
        }
        ring.push_back(new PolyPoint(CadPoint(x, y, 0.0), 0.0, 0));
    }
    return ring;
}

}  // namespace

TEST(CadPolygonIndexedSearch, CrossingsMatchTheFullSearchInOrder)
{
    std::mt19937 random(777);
    for (int trial = 0; trial < 300; ++trial) {
        CadPolygon first = randomPolygon(random);
        CadPolygon second = randomPolygon(random);
        first.renumberTags(false);
        second.renumberTags(false);
        List<InterPoint> indexed(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
        List<InterPoint> plain(InterPoint::Reference{14, 0, 0}, InterPoint::Reference{14, 0, 0});
        const int32_t indexedCount = first.intersect(second, indexed);
        const int32_t plainCount = first.intersectEveryEdge(second, plain);
        ASSERT_EQ(indexedCount, plainCount) << trial;
        ASSERT_EQ(indexed.size(), plain.size()) << trial;
        for (auto a = indexed.begin(), b = plain.begin(); a != indexed.end(); ++a, ++b) {
            EXPECT_EQ((*a)->getX(), (*b)->getX()) << trial;
            EXPECT_EQ((*a)->getY(), (*b)->getY()) << trial;
            for (int side = 0; side < 2; ++side) {
                EXPECT_EQ((*a)->refs[side].position, (*b)->refs[side].position) << trial;
                EXPECT_EQ((*a)->refs[side].index, (*b)->refs[side].index) << trial;
                EXPECT_EQ((*a)->refs[side].contour, (*b)->refs[side].contour) << trial;
            }
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(indexed.getFilter(side).index, plain.getFilter(side).index) << trial;
            EXPECT_EQ(indexed.getFilter(side).contour, plain.getFilter(side).contour) << trial;
        }
    }
}

TEST(CadPolygonIndexedSearch, SelfCrossingMatchesTheFullSearch)
{
    std::mt19937 random(4711);
    int crossing = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const CadPolygon polygon = randomPolygon(random);
        for (const double tolerance : {1e-5, 0.05}) {
            const bool expected = !crossesItself(polygon, tolerance);
            EXPECT_EQ(polygon.isValid(true, tolerance), expected) << trial << " at " << tolerance;
            crossing += expected ? 0 : 1;
        }
    }
    EXPECT_GT(crossing, 50);
}

TEST(CadPolygonIndexedSearch, SelfCrossingOfNearlyStraightEdgesMatchesTheFullSearch)
{
    std::mt19937 random(2024);
    int verdicts[2] = {0, 0};
    for (int trial = 0; trial < 400; ++trial) {
        const CadPolygon polygon = trial % 4 == 0 ? randomPolygon(random) : nearlyStraightRing(random);
        // Also tolerances at which every edge is taken for parallel to the next, or none.
        for (const double tolerance : {0.0, 1e-9, 1e-5, 0.05, 0.7}) {
            const bool expected = !crossesItself(polygon, tolerance);
            EXPECT_EQ(polygon.isValid(true, tolerance), expected) << trial << " at " << tolerance;
            ++verdicts[expected ? 1 : 0];
        }
    }
    EXPECT_GT(verdicts[0], 100);
    EXPECT_GT(verdicts[1], 100);
}

TEST(CadPolygonIndexedSearch, PointPositionsMatchTheEdgesAndTheCrossingCount)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<int> grid(0, 14);
    std::uniform_real_distribution<double> nudge(-3e-6, 3e-6);
    for (int trial = 0; trial < 200; ++trial) {
        const CadPolygon polygon = randomPolygon(random);
        for (int probe = 0; probe < 30; ++probe) {
            // Points on the half grid meet vertices, edges and the rays through them.
            CadPoint point(grid(random) / 2.0, grid(random) / 2.0, 0.0);
            if (probe % 3 == 0)
                point = CadPoint(point.getX() + nudge(random), point.getY() + nudge(random), 0.0);
            const double distance = distanceToEdges(polygon, point);
            const int32_t position = polygon.getPointPosition(point);
            if (distance <= 5e-6) {
                EXPECT_EQ(position, CadPolygon::onBoundary) << trial;
            } else if (distance > 1e-4 && polygon.countArcVertices() == 0) {
                EXPECT_EQ(position, evenOdd(polygon, point)) << trial << " at " << point.getX() << ", " << point.getY();
            }
        }
    }
}

TEST(CadPolygonIndexedSearch, ClosestPointsMatchMeasuringEveryEdge)
{
    std::mt19937 random(5150);
    std::uniform_real_distribution<double> coordinate(-1.0, 8.0);
    for (int trial = 0; trial < 200; ++trial) {
        const CadPolygon polygon = randomPolygon(random);
        for (int probe = 0; probe < 10; ++probe) {
            const CadPoint point(coordinate(random), coordinate(random), 0.0);
            // Every edge measured, the first at the least distance winning.
            CadPoint expected = polygon[0];
            int32_t expectedEdge = 1;
            int32_t expectedContour = 0;
            double best = point.distance2D(polygon[0]);
            // Holes from the last, then the outline.
            for (int32_t number = polygon.getHoleCount(); number >= 0; --number) {
                const CadPolygon& contour = polygon.getContour(number);
                for (int32_t k = contour.getVertexCount(); k >= 1; --k) {
                    const CadPoint candidate = PolyEdge(contour[k - 1], contour[k]).getNearestPoint2D(point, 1e-5);
                    if (point.distance2D(candidate) < best) {
                        best = point.distance2D(candidate);
                        expected = candidate;
                        expectedEdge = k;
                        expectedContour = number;
                    }
                }
            }
            const InterPoint found = polygon.getClosestPoint2D(point);
            EXPECT_EQ(found.getX(), expected.getX()) << trial;
            EXPECT_EQ(found.getY(), expected.getY()) << trial;
            EXPECT_EQ(found.refs[0].index, expectedEdge) << trial;
            EXPECT_EQ(found.refs[0].contour, expectedContour) << trial;
        }
    }
}
