/*
 * Checks CadPolygon::intersectAndSubtract, which fills one list with the parts of the first
 * polygon that the second covers and another with the parts it does not. Cases include holes, arc
 * edges, touching edges and a null for either list. The file also checks containsPolygon and
 * overlaps on a table of the same kinds of cases. withHole and clip are small helpers that build a
 * polygon with a hole and run a clip into a ClipResult.
 */
#include <gtest/gtest.h>

#include "geometry/GeometryConstants.h"
#include "geometry/PolyList.h"
#include "geometry/PolygonBuilders.h"

using namespace orvanta;
using polygontest::makePolygon;
using polygontest::makeRectangle;
using polygontest::totalArea;

namespace {

CadPolygon withHole(CadPolygon outline, const CadPolygon& hole)
{
    // The hole is cloned, so the hole polygon passed in is left as it was.
    outline.addHole(hole.clone());
    return outline;
}

struct ClipResult {
    PolyList intersection;
    PolyList difference;
};

void clip(const CadPolygon& first, const CadPolygon& second, ClipResult& result)
{
    first.intersectAndSubtract(second, &result.intersection, &result.difference);
}

}  // namespace

TEST(CadPolygonClip, IntersectionAndDifferenceTable)
{
    const CadPolygon unit = makeRectangle(0, 0, 1, 1);
    const CadPolygon holed = withHole(makeRectangle(0, 0, 4, 4), makeRectangle(1.5, 1.5, 2.5, 2.5));
    const struct {
        const char* name;
        CadPolygon first;
        CadPolygon second;
        size_t intersections;
        double intersectionArea;
        size_t differences;
        double differenceArea;
    } cases[] = {
        {"overlapping squares", unit, makeRectangle(0.5, 0, 1.5, 1), 1, 0.5, 1, 0.5},
        {"second inside first", makeRectangle(0, 0, 4, 4), makeRectangle(1, 1, 2, 2), 1, 1.0, 1, 15.0},
        {"second encloses first", unit, makeRectangle(-1, -1, 2, 2), 1, 1.0, 0, 0.0},
        {"disjoint", unit, makeRectangle(3, 3, 4, 4), 0, 0.0, 1, 1.0},
        {"second encloses the hole", holed, makeRectangle(1, 1, 3, 3), 1, 3.0, 1, 12.0},
        {"second inside the hole", holed, makeRectangle(1.8, 1.8, 2.2, 2.2), 0, 0.0, 1, 15.0},
        {"second crosses the hole", holed, makeRectangle(2, 0, 5, 4), 1, 7.5, 1, 7.5},
        {"corner overlap", unit, makeRectangle(0.5, 0.5, 2, 2), 1, 0.25, 1, 0.75},
        {"cross shape", makeRectangle(0, 1, 3, 2), makeRectangle(1, 0, 2, 3), 1, 1.0, 2, 2.0},
        {"shared edge", unit, makeRectangle(1, 0, 2, 1), 0, 0.0, 1, 1.0},
        {"same square", unit, unit, 1, 1.0, 0, 0.0},
    };
    for (const auto& c : cases) {
        ClipResult result;
        clip(c.first, c.second, result);
        EXPECT_EQ(result.intersection.size(), c.intersections) << c.name;
        EXPECT_NEAR(totalArea(result.intersection), c.intersectionArea, 1e-9) << c.name;
        EXPECT_EQ(result.difference.size(), c.differences) << c.name;
        EXPECT_NEAR(totalArea(result.difference), c.differenceArea, 1e-9) << c.name;
        // Every returned piece, in either list, must pass the validity check.
        for (const CadPolygon* piece : result.intersection)
            EXPECT_TRUE(piece->isValid(true, 1e-5)) << c.name;
        for (const CadPolygon* piece : result.difference)
            EXPECT_TRUE(piece->isValid(true, 1e-5)) << c.name;
    }
}

TEST(CadPolygonClip, EnclosedHoleMovesIntoTheIntersection)
{
    const CadPolygon holed = withHole(makeRectangle(0, 0, 4, 4), makeRectangle(1.5, 1.5, 2.5, 2.5));
    const CadPolygon second = makeRectangle(1, 1, 3, 3);
    ClipResult result;
    clip(holed, second, result);
    ASSERT_EQ(result.difference.size(), 1u);
    const CadPolygon& remainder = *result.difference.front();
    // The second square becomes a hole of area 4 in the remainder, and the first polygon's own
    // hole stays in the common part.
    ASSERT_EQ(remainder.getHoleCount(), 1);
    EXPECT_NEAR(remainder.getHole(0).getArea(), 4.0, 1e-9);
    ASSERT_EQ(result.intersection.size(), 1u);
    const CadPolygon& common = *result.intersection.front();
    ASSERT_EQ(common.getHoleCount(), 1);
    EXPECT_NEAR(common.getHole(0).getArea(), 1.0, 1e-9);

    // The same results whether or not the other list is asked for.
    PolyList onlyDifference;
    // A null list is not filled, and the other list comes out the same.
    holed.intersectAndSubtract(second, nullptr, &onlyDifference);
    ASSERT_EQ(onlyDifference.size(), 1u);
    EXPECT_TRUE(onlyDifference.front()->isEqual2D(remainder));
    PolyList onlyIntersection;
    holed.intersectAndSubtract(second, &onlyIntersection, nullptr);
    ASSERT_EQ(onlyIntersection.size(), 1u);
    EXPECT_TRUE(onlyIntersection.front()->isEqual2D(common));
}

TEST(CadPolygonClip, InnerSquareBecomesAHoleOfTheDifference)
{
    ClipResult result;
    clip(makeRectangle(0, 0, 4, 4), makeRectangle(1, 1, 2, 2), result);
    ASSERT_EQ(result.difference.size(), 1u);
    EXPECT_EQ(result.difference.front()->getHoleCount(), 1);
    ASSERT_EQ(result.intersection.size(), 1u);
    const CadPolygon& common = *result.intersection.front();
    EXPECT_NEAR(common.getArea(), 1.0, 1e-9);
    // Mutual containment shows the common part is exactly the inner square.
    EXPECT_TRUE(common.containsPolygon(makeRectangle(1, 1, 2, 2)));
    EXPECT_TRUE(makeRectangle(1, 1, 2, 2).containsPolygon(common));
}

TEST(CadPolygonClip, PartInsideTheOthersHoleIsDifference)
{
    // The other polygon covers this square except for its hole.
    const CadPolygon other = withHole(makeRectangle(-1, -1, 5, 5), makeRectangle(1, 1, 2, 2));
    ClipResult result;
    clip(makeRectangle(0, 0, 4, 4), other, result);
    // Where the square lies over the other's hole, that part (area 1) belongs to the difference,
    // and the other 15 to the intersection.
    EXPECT_NEAR(totalArea(result.intersection), 15.0, 1e-9);
    EXPECT_NEAR(totalArea(result.difference), 1.0, 1e-9);

    // A hole of the other polygon that the square crosses.
    ClipResult crossing;
    clip(makeRectangle(0, 0, 2, 2), withHole(makeRectangle(-1, -1, 5, 5), makeRectangle(1, 1, 3, 3)), crossing);
    // The square of area 4 meets the other's hole in a 1 by 1 corner.
    EXPECT_NEAR(totalArea(crossing.intersection), 3.0, 1e-9);
    EXPECT_NEAR(totalArea(crossing.difference), 1.0, 1e-9);
}

TEST(CadPolygonClip, ArcEdgesAreClipped)
{
    // Two vertices, each with an arc angle of pi, make the unit disc of area pi; the half at x >=
    // 0 is pi/2. The tolerance is looser than for straight edges.
    const CadPolygon disc = makePolygon({{1, 0, pi}, {-1, 0, pi}});
    ClipResult result;
    clip(disc, makeRectangle(0, -2, 2, 2), result);
    EXPECT_NEAR(totalArea(result.intersection), pi / 2.0, 1e-6);
    EXPECT_NEAR(totalArea(result.difference), pi / 2.0, 1e-6);
}

TEST(CadPolygonClip, ClipOnlyChangesItsOperands)
{
    const CadPolygon first = makeRectangle(0, 0, 1, 1);
    const CadPolygon second = makeRectangle(0.5, 0, 1.5, 1);
    ClipResult result;
    clip(first, second, result);
    // Clipping leaves both operands with their four vertices and the first counterclockwise. A
    // call with both lists null is also allowed.
    EXPECT_EQ(first.getVertexCount(), 4);
    EXPECT_EQ(second.getVertexCount(), 4);
    EXPECT_EQ(first.getOrientation(), CadPolygon::counterClockwise);
    first.intersectAndSubtract(second, nullptr, nullptr);
}

TEST(CadPolygonClip, ContainmentAndOverlapTable)
{
    const CadPolygon unit = makeRectangle(0, 0, 1, 1);
    const CadPolygon holed = withHole(makeRectangle(0, 0, 4, 4), makeRectangle(1.5, 1.5, 2.5, 2.5));
    const struct {
        const char* name;
        CadPolygon first;
        CadPolygon second;
        bool contains;
        bool overlaps;
    } cases[] = {
        {"itself", unit, unit, true, true},
        {"shared edge", unit, makeRectangle(1, 0, 2, 1), false, false},
        {"inner square", makeRectangle(0, 0, 4, 4), unit, true, true},
        {"inner square touching", makeRectangle(0, 0, 4, 4), makeRectangle(0, 0, 1, 1), true, true},
        {"enclosing square", unit, makeRectangle(-1, -1, 2, 2), false, true},
        {"crossing squares", unit, makeRectangle(0.5, 0.5, 2, 2), false, true},
        {"cross shape", makeRectangle(0, 1, 3, 2), makeRectangle(1, 0, 2, 3), false, true},
        {"disjoint", unit, makeRectangle(3, 0, 4, 1), false, false},
        {"in the hole", holed, makeRectangle(1.8, 1.8, 2.2, 2.2), false, false},
        {"around the hole", holed, makeRectangle(1, 1, 3, 3), false, true},
        {"beside the hole", holed, makeRectangle(0.5, 0.5, 1, 1), true, true},
        {"empty", unit, CadPolygon(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first.containsPolygon(c.second), c.contains) << c.name;
        EXPECT_EQ(c.first.overlaps(c.second), c.overlaps) << c.name;
        EXPECT_EQ(c.second.overlaps(c.first), c.overlaps) << c.name;
    }
}
