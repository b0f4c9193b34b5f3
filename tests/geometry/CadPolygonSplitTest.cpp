/*
 * Checks CadPolygon::split, which divides a polygon by a directed line into pieces on its right
 * and pieces on its left; each output list is passed by pointer and may be null. Fixed cases cover
 * which side is which, polygons the line misses or only touches, and holes that are cut or handed
 * whole to one piece. Further cases cover concave shapes that fall into several pieces, arc edges,
 * and lines running exactly through vertices or along edges. A final seeded run over grid polygons
 * checks that no area is lost. The helpers build lines from a point and a direction, compare
 * bounding boxes, and check that every piece vertex lies on its side of the line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "geometry/Cube.h"
#include "geometry/GeometryConstants.h"
#include "geometry/LinearEquation.h"
#include "geometry/PolyList.h"
#include "geometry/PolygonBuilders.h"

using namespace orvanta;
using polygontest::gridCellPolygon;
using polygontest::makePolygon;
using polygontest::makeRectangle;
using polygontest::totalArea;

namespace {

// The expected bounding box, in the order xMin, yMin, xMax, yMax used by the case tables.
struct Extent {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

void expectExtent(const CadPolygon& polygon, const Extent& extent)
{
    const auto box = polygon.getBounds();
    // getBounds yields nothing for an empty polygon; ASSERT_TRUE leaves this helper before the box
    // is read.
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

// The outline is taken by value, so the caller's polygon gets no hole; the hole is added as a
// clone.
CadPolygon withHole(CadPolygon outline, const CadPolygon& hole)
{
    outline.addHole(hole.clone());
    return outline;
}

// Whether every vertex of the pieces (holes included) lies on the side or on the line.
bool piecesLieOn(const PolyList& pieces, const LinearEquation& line, int32_t side)
{
    for (const CadPolygon* piece : pieces) {
        // Contour 0 is the outline and 1 up to getHoleCount() are the holes, hence the inclusive
        // bound.
        for (int32_t c = 0; c <= piece->getHoleCount(); ++c) {
            for (const PolyPoint* vertex : piece->getContour(c)) {
                // classify reports 4 for a point within 1e-6 of the line; the callers pass 16 for
                // the right list and 1 for the left.
                const int32_t position = line.classify(*vertex, 1e-6);
                if (position != side && position != 4)
                    return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST(CadPolygonSplit, SidesFollowTheLineDirection)
{
    const CadPolygon square = makeRectangle(0, 0, 1, 1);
    // On the unit square, an upward line at x = 0.5 has its right piece at x ≥ 0.5, and the
    // downward line swaps the pieces. A line along +x at y = 0.25 has the strip below it on its
    // right. The diagonal leaves two triangles whose boxes both fill the square.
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
    // The cut adds only its two crossing points, so the right piece is again a 4-vertex rectangle;
    // split leaves the source square unchanged.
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
    // A line at x = 2 heading up has the square on its left, and one at x = −1 on its right. A
    // line along the bottom edge, or one through the corner (1, 1) heading (−1, 1), only touches.
    // The square lies on the left of both, where x + y ≤ 2.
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
        // Only one list should hold anything, and it must be the whole square, unchanged.
        const PolyList& filled = c.right > 0 ? right : left;
        ASSERT_FALSE(filled.empty()) << c.name;
        EXPECT_TRUE(filled.front()->isEqual2D(square)) << c.name;
    }
}

TEST(CadPolygonSplit, HolesAreCutOrHandedToTheirPiece)
{
    // A 4 × 2 rectangle with a 1 × 1 hole that the line x = 1 cuts, and a 0.5 × 0.5 hole that it
    // misses.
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
    // The left piece is 1 × 2 = 2 minus half the cut hole, 0.5; its outline runs round the notch
    // with 8 vertices.
    EXPECT_EQ(left.front()->getVertexCount(), 8);
    EXPECT_NEAR(right.front()->getArea(), 6.0 - 0.5 - 0.25, 1e-9);
    ASSERT_EQ(right.front()->getHoleCount(), 1);
    EXPECT_TRUE(right.front()->getHole(0).isHole());
    // (1.2, 1) lies in the notch left by the cut hole and (3.2, 0.7) in the hole handed over, so
    // both are outside the right piece.
    EXPECT_EQ(right.front()->getPointPosition(CadPoint(1.2, 1, 0)), CadPolygon::outside);
    EXPECT_EQ(right.front()->getPointPosition(CadPoint(3.2, 0.7, 0)), CadPolygon::outside);
}

TEST(CadPolygonSplit, ConcavePolygonGivesSeveralPieces)
{
    // A U shape cut across both arms.
    const CadPolygon u = makePolygon({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    PolyList right;
    PolyList left;
    // The line y = 2 runs along +x, so its left is above it, where the two arm tops of area 1 each
    // form separate pieces. Below remains 3 × 2 minus the notch part [1, 2] × [1, 2], which is 5.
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
    // Each half of the cut circle becomes its own arc edge, so the sweeps add up to π; the
    // straight cut along the diameter adds 0.
    double sweep = 0.0;
    for (const PolyPoint* vertex : *right.front())
        sweep += std::fabs(vertex->arcAngle);
    EXPECT_NEAR(sweep, pi, 1e-9);
}

TEST(CadPolygonSplit, MissingListsAreSkipped)
{
    const CadPolygon square = makeRectangle(0, 0, 1, 1);
    PolyList left;
    // A null list means that side's pieces are dropped; with both lists null the call still must
    // not fail.
    square.split(through(0.5, 0, 0, 1), nullptr, &left);
    EXPECT_EQ(left.size(), 1u);
    square.split(through(0.5, 0, 0, 1), nullptr, nullptr);
    PolyList right;
    // The line at x = 2 misses the square on its left, so nothing is written to right.
    square.split(through(2, 0, 0, 1), &right, nullptr);
    EXPECT_TRUE(right.empty());
}

TEST(CadPolygonSplit, LineTouchingAtAVertexPairsItsCrossings)
{
    const CadPolygon lShape = makePolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    CadPolygon lShapeClockwise = lShape;
    lShapeClockwise.reverse();
    const CadPolygon square = makeRectangle(0, 0, 4, 4);
    const CadPolygon uShape = makePolygon({{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // In the first case the L's reflex vertex (1, 1) and its corners (0, 2) and (2, 0) all lie on
    // x + y = 2, whose right side is x + y < 2. The lower bar gives 1.5 there and the upper one
    // 0.5, for 2 in all.
    const struct {
        const char* name;
        CadPolygon polygon;
        LinearEquation line;
        double right;
        double left;
    } cases[] = {
        {"reflex vertex touched from the left", lShape, through(0, 2, 1, -1), 2, 1},
        {"reflex vertex, clockwise outline", lShapeClockwise, through(0, 2, 1, -1), 2, 1},
        {"reflex vertex touched from the right", lShape, through(2, 0, -1, 1), 1, 2},
        {"reflex vertex crossed", lShape, through(1, 1, 1, 1), 1.5, 1.5},
        {"line through two vertices", makeRectangle(0, 0, 2, 2), through(0, 0, 1, 1), 2, 2},
        {"line along an outer edge", makeRectangle(0, 0, 2, 2), through(0, 0, 1, 0), 0, 4},
        {"line along an inner edge, crossing", lShape, through(0, 1, 1, 0), 2, 1},
        {"line along the floor of a notch", uShape, through(0, 1, 1, 0), 3, 2},
        {"hole touching right of the line", withHole(square, makeRectangle(1, 1, 2, 2)), through(0, 4, 1, -1), 7, 8},
        {"hole touching left of the line", withHole(square, makeRectangle(2, 2, 3, 3)), through(0, 4, 1, -1), 8, 7},
        {"hole touched, line reversed", withHole(square, makeRectangle(1, 1, 2, 2)), through(4, 0, -1, 1), 8, 7},
        {"hole along the line", withHole(square, makeRectangle(1, 1, 3, 2)), through(0, 1, 1, 0), 4, 10},
        {"hole crossed along an edge", withHole(square, makePolygon({{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {1, 3}})),
         through(0, 2, 1, 0), 7, 6},
    };
    // For the hole along the line, y = 1 heading +x, the right side is the strip below: 4 × 1 = 4.
    // The left side is 12 minus the 2 × 1 hole, which is 10.
    for (const auto& c : cases) {
        PolyList right;
        PolyList left;
        c.polygon.split(c.line, &right, &left);
        EXPECT_NEAR(totalArea(right), c.right, 1e-9) << c.name;
        EXPECT_NEAR(totalArea(left), c.left, 1e-9) << c.name;
        // A piece that spans both sides fails here, even when the area sums match.
        EXPECT_TRUE(piecesLieOn(right, c.line, 16)) << c.name;
        EXPECT_TRUE(piecesLieOn(left, c.line, 1)) << c.name;
    }
}

TEST(CadPolygonSplit, GridCellPolygonsSplitIntoTheirArea)
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> point(0, 7);
    std::uniform_int_distribution<int> slope(-2, 2);
    int withHoles = 0;
    for (int trial = 0; trial < 400; ++trial) {
        // gridCellPolygon builds each shape from the seeded generator; whether it has holes varies
        // per trial.
        const CadPolygon polygon = gridCellPolygon(random);
        withHoles += polygon.getHoleCount() > 0 ? 1 : 0;
        int dx = slope(random);
        const int dy = slope(random);
        // An all-zero direction has no sides, so it becomes (1, 0).
        if (dx == 0 && dy == 0)
            dx = 1;
        // Integer points and slopes from −2 to 2 often put the line through vertices and along
        // edges of the grid shapes.
        const LinearEquation line = through(point(random), point(random), dx, dy);
        PolyList right;
        PolyList left;
        polygon.split(line, &right, &left);
        EXPECT_NEAR(totalArea(right) + totalArea(left), polygon.getArea(), 1e-9) << trial;
        EXPECT_TRUE(piecesLieOn(right, line, 16)) << trial;
        EXPECT_TRUE(piecesLieOn(left, line, 1)) << trial;
    }
    // More than 20 of the 400 shapes must have holes, so the hole handling is really exercised.
    EXPECT_GT(withHoles, 20);
}
