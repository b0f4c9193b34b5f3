// The position index behind addVertex against the plain scan over every vertex, on
// random points crowded within the tolerance of one another, on points spread over
// thousands of cells while the table grows, on points at the borders
// of the index's cells and exactly at the tolerance from earlier points, a polygon built
// by addVertex while its vertices are moved, removed and replaced in between, one built
// by addVertex alone, far from zero and with room reserved ahead, small polygons where
// addVertex turns from scanning to the index, and room reserved before or between
// additions while points repeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "geometry/CadPolygon.h"
#include "geometry/GeometryConstants.h"
#include "geometry/VertexPositionIndex.h"

using namespace orvanta;

namespace {

// A coordinate on a grid a little finer than the tolerance, so that many points fall
// within it of one another and many just outside.
double crowdedCoordinate(std::mt19937& random)
{
    std::uniform_int_distribution<int> step(-40, 40);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    return (step(random) + jitter(random)) * 0.7 * geometryTolerance + 123.0;
}

CadPoint crowdedPoint(std::mt19937& random)
{
    return CadPoint(crowdedCoordinate(random), crowdedCoordinate(random), 0.0);
}

bool plainScan(const std::vector<std::unique_ptr<CadPoint>>& points, const CadPoint& point, double tolerance)
{
    for (const auto& held : points) {
        if (held->isEqual2D(point, tolerance))
            return true;
    }
    return false;
}

// The value moved by the number of units in the last place, up or down by its sign.
double nudged(double value, int ulps)
{
    for (int step = ulps; step != 0; step += step > 0 ? -1 : 1)
        value = std::nextafter(value, step > 0 ? HUGE_VAL : -HUGE_VAL);
    return value;
}

// A coordinate where rounding decides: near base, on it, at the tolerance or twice it
// from it, or a few units in the last place from one of those.
double edgeCoordinate(std::mt19937& random, double base, double tolerance)
{
    std::uniform_int_distribution<int> choice(0, 9);
    std::uniform_int_distribution<int> ulps(-3, 3);
    double value = base;
    switch (choice(random)) {
    case 0:
    case 1:
        value = base + tolerance;
        break;
    case 2:
    case 3:
        value = base - tolerance;
        break;
    case 4:
        value = base + (choice(random) < 5 ? 2.0 * tolerance : -2.0 * tolerance);
        break;
    case 5:
        value = base + std::uniform_real_distribution<double>(-3.0, 3.0)(random) * tolerance;
        break;
    default:
        break;
    }
    return nudged(value, ulps(random));
}

// A point near an earlier one, or near a corner of the cells twice the tolerance wide
// (and so of the index's cells, whose width is a multiple of it) around the origin.
CadPoint edgePoint(std::mt19937& random, double originX, double originY, double tolerance,
                   const std::vector<std::unique_ptr<CadPoint>>& earlier)
{
    const double cellSize = 2.0 * tolerance;
    std::uniform_int_distribution<int> cell(-40, 40);
    double x = std::floor(originX / cellSize) * cellSize + cell(random) * cellSize;
    double y = std::floor(originY / cellSize) * cellSize + cell(random) * cellSize;
    if (!earlier.empty() && cell(random) < -8) {
        const CadPoint& near = *earlier[std::uniform_int_distribution<std::size_t>(0, earlier.size() - 1)(random)];
        x = near.getX();
        y = near.getY();
    }
    return CadPoint(edgeCoordinate(random, x, tolerance), edgeCoordinate(random, y, tolerance), 0.0);
}

}  // namespace

TEST(VertexPositionIndexTest, AnswersAsThePlainScanAtCellBordersAndTheToleranceEdge)
{
    // Origins far from zero put the units in the last place near the tolerance and past
    // it; negative ones put the cells on the other side of zero.
    const struct {
        double origin;
        double tolerance;
    } scenes[] = {
        {0.0, geometryTolerance},
        {-0.37, geometryTolerance},
        {1.0e6 + 0.5, geometryTolerance},
        {-1.0e9, geometryTolerance},
        {3.0e11, geometryTolerance},
        {-5.0e13, geometryTolerance},
        {42.0, 1e-3},
        {-7.5, 0.25},
    };
    std::mt19937 random(1618);
    for (const auto& scene : scenes) {
        VertexPositionIndex index(scene.tolerance);
        std::vector<std::unique_ptr<CadPoint>> points;
        int held = 0;
        for (int i = 0; i < 4000; ++i) {
            const CadPoint point = edgePoint(random, scene.origin, -0.5 * scene.origin, scene.tolerance, points);
            const bool expected = plainScan(points, point, scene.tolerance);
            ASSERT_EQ(index.holdsNear(point), expected)
                << "origin " << scene.origin << " point " << point.getX() << ", " << point.getY();
            held += expected ? 1 : 0;
            points.push_back(std::make_unique<CadPoint>(point));
            index.add(*points.back());
        }
        EXPECT_EQ(index.size(), points.size());
        // Both answers must come up, or the scene tests nothing; far from zero
        // the units in the last place make most points coincide.
        EXPECT_GT(held, 100) << "origin " << scene.origin;
        EXPECT_LT(held, 3900) << "origin " << scene.origin;
    }
}

TEST(VertexPositionIndexTest, AnswersAsThePlainScanOnCrowdedPoints)
{
    std::mt19937 random(2718);
    for (const double tolerance : {geometryTolerance, 1e-3, 0.0, -1.0}) {
        VertexPositionIndex index(tolerance);
        std::vector<std::unique_ptr<CadPoint>> points;
        for (int i = 0; i < 3000; ++i) {
            const CadPoint point = crowdedPoint(random);
            ASSERT_EQ(index.holdsNear(point), plainScan(points, point, tolerance)) << "tolerance " << tolerance;
            points.push_back(std::make_unique<CadPoint>(point));
            index.add(*points.back());
        }
    }
}

TEST(VertexPositionIndexTest, AnswersAsThePlainScanAcrossEveryGrowthOfItsTable)
{
    // Thousands of cells, many holding several points, so that the table grows past each
    // step while long chains move with it; asked along the way, with room reserved
    // ahead or not.
    const double cell = VertexPositionIndex::cellWidth * geometryTolerance;
    for (const bool reserved : {false, true}) {
        std::mt19937 random(reserved ? 31 : 41);
        std::uniform_real_distribution<double> spread(-60.0 * cell, 60.0 * cell);
        std::uniform_real_distribution<double> nearby(-12.0 * geometryTolerance, 12.0 * geometryTolerance);
        std::uniform_real_distribution<double> close(-1.5 * geometryTolerance, 1.5 * geometryTolerance);
        VertexPositionIndex index(geometryTolerance);
        if (reserved)
            index.reserve(5000);
        std::vector<std::unique_ptr<CadPoint>> points;
        const auto anyEarlier = [&]() -> const CadPoint& {
            return *points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random)];
        };
        for (int i = 0; i < 5000; ++i) {
            // Mostly a fresh place, else one beside an earlier point, mostly in its cell.
            CadPoint point(spread(random) - 7.5, spread(random) + 3.25, 0.0);
            if (!points.empty() && random() % 5 < 2) {
                const CadPoint& earlier = anyEarlier();
                point = CadPoint(earlier.getX() + nearby(random), earlier.getY() + nearby(random), 0.0);
            }
            points.push_back(std::make_unique<CadPoint>(point));
            index.add(*points.back());
            if (i % 50 != 49)
                continue;
            for (int q = 0; q < 20; ++q) {
                const CadPoint& earlier = anyEarlier();
                const CadPoint question(earlier.getX() + close(random), earlier.getY() + close(random), 0.0);
                ASSERT_EQ(index.holdsNear(question), plainScan(points, question, geometryTolerance))
                    << "after " << points.size() << " points, reserved " << reserved;
            }
        }
        EXPECT_EQ(index.size(), points.size());
    }
}

TEST(VertexPositionIndexTest, PointsWithoutACellAreComparedOneByOne)
{
    const double huge = 1e300;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<std::unique_ptr<CadPoint>> points;
    VertexPositionIndex index(geometryTolerance);
    for (const CadPoint& point :
         {CadPoint(huge, 1.0, 0.0), CadPoint(nan, 0.0, 0.0), CadPoint(1.0, infinity, 0.0), CadPoint(-5.0, -5.0, 0.0)}) {
        points.push_back(std::make_unique<CadPoint>(point));
        index.add(*points.back());
    }
    const struct {
        CadPoint query;
        bool held;
    } cases[] = {
        {CadPoint(huge, 1.0, 0.0), true},       {CadPoint(huge, 1.1, 0.0), false},
        {CadPoint(nan, 0.0, 0.0), false},       {CadPoint(1.0, infinity, 0.0), false},
        {CadPoint(-5.0, -5.000009, 0.0), true}, {CadPoint(-5.0, -5.00002, 0.0), false},
        {CadPoint(-5.0, nan, 0.0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(index.holdsNear(c.query), c.held) << c.query.getX() << ", " << c.query.getY();
        EXPECT_EQ(index.holdsNear(c.query), plainScan(points, c.query, geometryTolerance));
    }
}

TEST(VertexPositionIndexTest, AddVertexAgreesWithTheScanWhileVerticesChangeInPlace)
{
    std::mt19937 random(31415);
    std::uniform_int_distribution<int> action(0, 19);
    CadPolygon polygon;
    for (int step = 0; step < 6000; ++step) {
        const int count = polygon.getVertexCount();
        const int what = action(random);
        std::uniform_int_distribution<int> anyVertex(0, std::max(count - 1, 0));
        if (what < 12 || count == 0) {
            // Runs of additions, appended or inserted.
            const CadPoint point = crowdedPoint(random);
            const bool expected = polygon.findVertexAt(point) == CadPolygon::notFound;
            const int32_t position = what % 3 == 0 ? anyVertex(random) : CadPolygon::append;
            ASSERT_EQ(polygon.addVertex(new PolyPoint(point, 0.0, 0), position), expected) << "step " << step;
            ASSERT_EQ(polygon.getVertexCount(), count + (expected ? 1 : 0));
            continue;
        }
        switch (what) {
        case 12:
            polygon[anyVertex(random)].x() = crowdedCoordinate(random);
            break;
        case 13:
            polygon.at(static_cast<std::size_t>(anyVertex(random)))->y() = crowdedCoordinate(random);
            break;
        case 14: {
            // A vertex moved through the const container onto a free position.
            const CadPolygon& view = polygon;
            PolyPoint* vertex = *(view.begin() + anyVertex(random));
            vertex->x() = crowdedCoordinate(random);
            break;
        }
        case 15:
            polygon.erase(polygon.begin() + anyVertex(random));
            break;
        case 16:
            polygon.push_back(new PolyPoint(crowdedPoint(random), 0.0, 0));
            break;
        case 17:
            polygon.back()->x() = polygon.front()->getX();
            break;
        case 18:
            polygon += CadPoint(0.7 * geometryTolerance, 0.0, 0.0);
            break;
        default:
            if (step % 7 == 0)
                polygon.reverse();
            else
                polygon.simplify(false);
            break;
        }
    }
}

namespace {

// A coordinate near an earlier one, or on the border of the cells four times the
// tolerance wide, or a box edge (a tolerance off such a border), each also a few units in
// the last place to either side; otherwise anywhere in a span of cells.
double borderCoordinate(std::mt19937& random, double origin, double earlier, double tolerance)
{
    std::uniform_int_distribution<int> choice(0, 7);
    std::uniform_int_distribution<int> cellNumber(-30, 30);
    std::uniform_int_distribution<int> ulps(-2, 2);
    const double cellWidth = 4.0 * tolerance;
    const double border = (std::floor(origin / cellWidth) + cellNumber(random)) * cellWidth;
    double value = origin + std::uniform_real_distribution<double>(-30.0, 30.0)(random) * cellWidth;
    switch (choice(random)) {
    case 0:
    case 1:
        value = earlier + (choice(random) < 4 ? tolerance : -tolerance);
        break;
    case 2:
        value = earlier;
        break;
    case 3:
        value = border;
        break;
    case 4:
        value = border + (choice(random) < 4 ? tolerance : -tolerance);
        break;
    default:
        break;
    }
    return nudged(value, ulps(random));
}

}  // namespace

TEST(VertexPositionIndexTest, AddVertexKeepsWhatAScanOverEarlierVerticesKeeps)
{
    // Room reserved ahead or not, vertices near zero, negative, and so large that the
    // units in the last place reach the tolerance.
    struct Scene {
        CadPoint origin;
        int32_t room;
    };
    const Scene scenes[] = {
        {CadPoint(0.0, 0.0, 0.0), 0},           {CadPoint(-3.5, -0.0001, 0.0), 64},
        {CadPoint(1.0e4, -2.5e4, 0.0), 5000},   {CadPoint(-7.0e7, 3.0e7, 0.0), 0},
        {CadPoint(1.0e10, -1.0e10, 0.0), 0},    {CadPoint(-2.0e11, -9.0e10, 0.0), 100},
        {CadPoint(8.0e12, 8.0e12, 0.0), 20000}, {CadPoint(-1.0e14, 1.0e14, 0.0), 0},
    };
    std::mt19937 random(1729);
    for (const auto& scene : scenes) {
        CadPolygon polygon(scene.room);
        std::vector<CadPoint> kept;
        int refused = 0;
        for (int i = 0; i < 5000; ++i) {
            const CadPoint* earlier =
                kept.empty() ? nullptr : &kept[std::uniform_int_distribution<std::size_t>(0, kept.size() - 1)(random)];
            const double x = borderCoordinate(random, scene.origin.getX(),
                                              earlier ? earlier->getX() : scene.origin.getX(), geometryTolerance);
            const double y = borderCoordinate(random, scene.origin.getY(),
                                              earlier ? earlier->getY() : scene.origin.getY(), geometryTolerance);
            const CadPoint point(x, y, 0.0);
            const bool near = std::any_of(kept.begin(), kept.end(), [&](const CadPoint& held) {
                return held.isEqual2D(point, geometryTolerance);
            });
            ASSERT_EQ(polygon.addVertex(new PolyPoint(point, 0.0, 0)), !near)
                << "origin " << scene.origin.getX() << " point " << x << ", " << y << " step " << i;
            if (near)
                ++refused;
            else
                kept.push_back(point);
        }
        // Both answers come up often, or the scene tests nothing.
        EXPECT_GT(refused, 300) << "origin " << scene.origin.getX();
        EXPECT_GT(kept.size(), 300U) << "origin " << scene.origin.getX();
        const CadPolygon& built = polygon;
        ASSERT_EQ(built.getVertexCount(), static_cast<int32_t>(kept.size()));
        for (int32_t k = 0; k < built.getVertexCount(); ++k) {
            ASSERT_EQ(built[k].getX(), kept[static_cast<std::size_t>(k)].getX());
            ASSERT_EQ(built[k].getY(), kept[static_cast<std::size_t>(k)].getY());
        }
    }
}

namespace {

// A point that goes on a traced path: a step of a random length in tolerances from the
// last point, now and then back to (or next to) an earlier point, or onto the border of
// the index's cells or a tolerance off it.
CadPoint tracedPoint(std::mt19937& random, const CadPoint& last, const std::vector<CadPoint>& earlier, double tolerance)
{
    std::uniform_int_distribution<int> choice(0, 15);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const double step = std::pow(2.0, std::uniform_real_distribution<double>(-1.0, 6.0)(random)) * tolerance;
    double x = last.getX() + step * unit(random);
    double y = last.getY() + step * unit(random);
    const int what = choice(random);
    if (what < 3 && !earlier.empty()) {
        const CadPoint& back = earlier[std::uniform_int_distribution<std::size_t>(0, earlier.size() - 1)(random)];
        x = back.getX() + (what == 0 ? 0.0 : unit(random) * 1.2 * tolerance);
        y = back.getY() + (what == 0 ? 0.0 : unit(random) * 1.2 * tolerance);
    } else if (what < 5) {
        const double width = VertexPositionIndex::cellWidth * tolerance;
        const double offset = what == 3 ? 0.0 : (unit(random) < 0.0 ? -tolerance : tolerance);
        (choice(random) < 8 ? x : y) = std::round(x / width) * width + offset;
    }
    return CadPoint(nudged(x, choice(random) % 3 - 1), nudged(y, choice(random) % 3 - 1), 0.0);
}

}  // namespace

TEST(VertexPositionIndexTest, TracedPathsKeepWhatAScanKeeps)
{
    // The index answers every addApart as a scan over the points it kept, on paths whose
    // steps run from half the tolerance to many cells, near zero and far from it.
    const struct {
        double origin;
        double tolerance;
    } scenes[] = {
        {0.0, geometryTolerance},
        {-12.75, geometryTolerance},
        {4.0e5, geometryTolerance},
        {-3.0e9, geometryTolerance},
        {0.5, 1e-3},
    };
    std::mt19937 random(5772);
    for (const auto& scene : scenes) {
        VertexPositionIndex index(scene.tolerance);
        std::vector<CadPoint> kept;
        CadPoint last(scene.origin, -scene.origin, 0.0);
        int refused = 0;
        for (int i = 0; i < 6000; ++i) {
            const CadPoint point = tracedPoint(random, last, kept, scene.tolerance);
            const bool near = std::any_of(kept.begin(), kept.end(),
                                          [&](const CadPoint& held) { return held.isEqual2D(point, scene.tolerance); });
            ASSERT_EQ(index.holdsNear(point), near) << "origin " << scene.origin << " step " << i;
            ASSERT_EQ(index.addApart(point), !near) << "origin " << scene.origin << " step " << i;
            if (near)
                ++refused;
            else
                kept.push_back(point);
            last = point;
        }
        EXPECT_EQ(index.size(), kept.size());
        EXPECT_GT(refused, 300) << "origin " << scene.origin;
        EXPECT_GT(kept.size(), 3000U) << "origin " << scene.origin;
    }
}

TEST(VertexPositionIndexTest, AnswersAsTheScanWhateverRoomWasReservedAndWhenPointsRepeat)
{
    // The stored points fill blocks of several sizes, with room reserved before, after or
    // between additions, and the table grows under a traced path that also adds points
    // unchecked (repeats among them); every question is answered as a scan would.
    const struct {
        std::size_t before;
        std::size_t after;
    } rooms[] = {{0, 0}, {1, 0}, {65, 0}, {0, 100}, {3000, 7000}, {0, 20000}};
    std::mt19937 random(2718);
    for (const auto& room : rooms) {
        VertexPositionIndex index(geometryTolerance);
        if (room.before != 0)
            index.reserve(room.before);
        std::vector<std::unique_ptr<CadPoint>> points;
        std::vector<CadPoint> earlier;
        CadPoint last(-2.5, 7.0, 0.0);
        for (int i = 0; i < 9000; ++i) {
            if (i == 700 && room.after != 0)
                index.reserve(room.after);
            const CadPoint point = tracedPoint(random, last, earlier, geometryTolerance);
            const bool near = plainScan(points, point, geometryTolerance);
            ASSERT_EQ(index.holdsNear(point), near) << "room " << room.before << "/" << room.after << " step " << i;
            if (i % 7 == 0) {
                index.add(point);
            } else {
                ASSERT_EQ(index.addApart(point), !near) << "room " << room.before << "/" << room.after << " step " << i;
                if (near)
                    continue;
            }
            points.push_back(std::make_unique<CadPoint>(point));
            earlier.push_back(point);
            last = point;
        }
        EXPECT_EQ(index.size(), points.size());
        EXPECT_GT(points.size(), 5000U);
    }
}

TEST(VertexPositionIndexTest, SmallPolygonsKeepWhatAScanKeepsWhereAddVertexTurnsToTheIndex)
{
    // Polygons of a few to some dozens of vertices on traced paths that come back within
    // the tolerance of earlier vertices: addVertex scans the first ones and then keeps the index,
    // and either way keeps what a scan over the kept vertices keeps.
    std::mt19937 random(1618);
    int refused = 0;
    for (int trial = 0; trial < 300; ++trial) {
        CadPolygon polygon;
        std::vector<CadPoint> kept;
        const int count = std::uniform_int_distribution<int>(1, 60)(random);
        CadPoint last = crowdedPoint(random);
        for (int i = 0; i < count; ++i) {
            const CadPoint point = tracedPoint(random, last, kept, geometryTolerance);
            last = point;
            const bool near = std::any_of(kept.begin(), kept.end(), [&](const CadPoint& held) {
                return held.isEqual2D(point, geometryTolerance);
            });
            ASSERT_EQ(polygon.addVertex(new PolyPoint(point, 0.0, 0)), !near) << "trial " << trial << " step " << i;
            if (near)
                ++refused;
            else
                kept.push_back(point);
        }
        const CadPolygon& built = polygon;
        ASSERT_EQ(built.getVertexCount(), static_cast<int32_t>(kept.size())) << "trial " << trial;
    }
    EXPECT_GT(refused, 1500);
}
