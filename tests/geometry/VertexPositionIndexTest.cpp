// The position index behind addVertex against the plain scan over every vertex, on
// random points crowded within the tolerance of one another, and a polygon built by
// addVertex while its vertices are moved, removed and replaced in between.

#include <gtest/gtest.h>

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

}  // namespace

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
