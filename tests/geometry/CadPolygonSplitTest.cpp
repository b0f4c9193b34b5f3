#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/LinearEquation.h"
#include "geometry/PolyList.h"
#include "geometry/PolygonBuilders.h"

using namespace orvanta;
using polygontest::makePolygon;
using polygontest::makeRectangle;
using polygontest::totalArea;

namespace {

struct Extent {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

void expectExtent(const CadPolygon& polygon, const Extent& extent)
{
    const auto box = polygon.getBounds();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->getMin().getX(), extent.xMin, 1e-9);
    EXPECT_NEAR(box->getMin().getY(), extent.yMin, 1e-9);
    EXPECT_NEAR(box->getMax().getX(), extent.xMax, 1e-9);
    EXPECT_NEAR(box->getMax().getY(), extent.yMax, 1e-9);
}

LinearEquation through(double x, double y, double dx, double dy)
{
    return LinearEquation(CadPoint(x, y, 0), dx, dy);
}

}  // namespace

TEST(CadPolygonSplit, SidesFollowTheLineDirection)
{
    const CadPolygon square = makeRectangle(0, 0, 1, 1);
    const struct {
        const char* name;
        LinearEquation line;
        Extent right;
        Extent left;
    } cases[] = {
        {"upwards", through(0.5, 0, 0, 1), {0.5, 0, 1, 1}, {0, 0, 0.5, 1}},
        {"downwards", through(0.5, 1, 0, -1), {0, 0, 0.5, 1}, {0.5, 0, 1, 1}},
        {"along +x", through(0, 0.25, 1, 0), {0, 0, 1, 0.25}, {0, 0.25, 1, 1}},
        {"diagonal", through(0, 0, 1, 1), {0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        PolyList right;
        PolyList left;
        square.split(c.line, &right, &left);
        ASSERT_EQ(right.size(), 1u) << c.name;
        ASSERT_EQ(left.size(), 1u) << c.name;
        expectExtent(*right.front(), c.right);
        expectExtent(*left.front(), c.left);
        EXPECT_NEAR(totalArea(right) + totalArea(left), 1.0, 1e-9) << c.name;
        EXPECT_TRUE(right.front()->isValid(true, 1e-5)) << c.name;
    }
    PolyList right;
    PolyList left;
    square.split(through(0.5, 0, 0, 1), &right, &left);
    EXPECT_EQ(right.front()->getVertexCount(), 4);
    EXPECT_NEAR(right.front()->getArea(), 0.5, 1e-9);
    EXPECT_NEAR(left.front()->getArea(), 0.5, 1e-9);
    EXPECT_EQ(square.getVertexCount(), 4);
}

TEST(CadPolygonSplit, UncutPolygonGoesWholeToItsSide)
{
    const CadPolygon square = makeRectangle(0, 0, 1, 1);
    const struct {
        const char* name;
        LinearEquation line;
        size_t right;
        size_t left;
    } cases[] = {
        {"line misses on the left", through(2, 0, 0, 1), 0, 1},
        {"line misses on the right", through(-1, 0, 0, 1), 1, 0},
        {"along the bottom edge", through(0, 0, 1, 0), 0, 1},
        {"touching the corner only", through(1, 1, -1, 1), 0, 1},
    };
    for (const auto& c : cases) {
        PolyList right;
        PolyList left;
        square.split(c.line, &right, &left);
        EXPECT_EQ(right.size(), c.right) << c.name;
        EXPECT_EQ(left.size(), c.left) << c.name;
        const PolyList& filled = c.right > 0 ? right : left;
        ASSERT_FALSE(filled.empty()) << c.name;
        EXPECT_TRUE(filled.front()->isEqual2D(square)) << c.name;
    }
}

TEST(CadPolygonSplit, HolesAreCutOrHandedToTheirPiece)
{
    CadPolygon square = makeRectangle(0, 0, 4, 2);
    square.addHole(makeRectangle(0.5, 0.5, 1.5, 1.5).clone());
    square.addHole(makeRectangle(3, 0.5, 3.5, 1).clone());
    PolyList right;
    PolyList left;
    square.split(through(1, 0, 0, 1), &right, &left);
    ASSERT_EQ(right.size(), 1u);
    ASSERT_EQ(left.size(), 1u);
    // Each piece gets half of the cut hole as a notch; the missed hole goes right.
    EXPECT_NEAR(left.front()->getArea(), 2.0 - 0.5, 1e-9);
    EXPECT_EQ(left.front()->getHoleCount(), 0);
    EXPECT_EQ(left.front()->getVertexCount(), 8);
    EXPECT_NEAR(right.front()->getArea(), 6.0 - 0.5 - 0.25, 1e-9);
    ASSERT_EQ(right.front()->getHoleCount(), 1);
    EXPECT_TRUE(right.front()->getHole(0).isHole());
    EXPECT_EQ(right.front()->getPointPosition(CadPoint(1.2, 1, 0)), CadPolygon::outside);
    EXPECT_EQ(right.front()->getPointPosition(CadPoint(3.2, 0.7, 0)), CadPolygon::outside);
}

TEST(CadPolygonSplit, ConcavePolygonGivesSeveralPieces)
{
    // A U shape cut across both arms.
    const CadPolygon u = makePolygon({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    PolyList right;
    PolyList left;
    u.split(through(0, 2, 1, 0), &right, &left);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(right.size(), 1u);
    EXPECT_NEAR(totalArea(left), 2.0, 1e-9);
    EXPECT_NEAR(totalArea(right), 5.0, 1e-9);
}

TEST(CadPolygonSplit, ArcEdgeIsSplitOnItsCircle)
{
    // A disc of radius 1 of two half circles, cut through its centre.
    const CadPolygon disc = makePolygon({{1, 0, pi}, {-1, 0, pi}});
    PolyList right;
    PolyList left;
    disc.split(through(0, 0, 0, 1), &right, &left);
    ASSERT_EQ(right.size(), 1u);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NEAR(right.front()->getArea(), pi / 2.0, 1e-6);
    EXPECT_NEAR(left.front()->getArea(), pi / 2.0, 1e-6);
    double sweep = 0.0;
    for (const PolyPoint* vertex : *right.front())
        sweep += std::fabs(vertex->arcAngle);
    EXPECT_NEAR(sweep, pi, 1e-9);
}

TEST(CadPolygonSplit, MissingListsAreSkipped)
{
    const CadPolygon square = makeRectangle(0, 0, 1, 1);
    PolyList left;
    square.split(through(0.5, 0, 0, 1), nullptr, &left);
    EXPECT_EQ(left.size(), 1u);
    square.split(through(0.5, 0, 0, 1), nullptr, nullptr);
    PolyList right;
    square.split(through(2, 0, 0, 1), &right, nullptr);
    EXPECT_TRUE(right.empty());
}
