/*
 * Checks CadPolygon::decompose, which splits a polygon that crosses itself into pieces, appends
 * them to a list and returns their count; a simple square returns 0. Each piece must be valid, and
 * pieces are checked for total area and the holes they carry.
 */
#include <gtest/gtest.h>

#include "geometry/PolyList.h"
#include "geometry/PolygonBuilders.h"

using namespace orvanta;
using polygontest::makePolygon;
using polygontest::makeRectangle;
using polygontest::totalArea;

TEST(CadPolygonDecompose, PiecesTable)
{
    CadPolygon bowTieWithHole = makePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    bowTieWithHole.addHole(makeRectangle(1.5, 0.9, 1.7, 1.1).clone());
    const struct {
        const char* name;
        CadPolygon polygon;
        int32_t pieces;
        double area;
        int32_t holes;
    } cases[] = {
        {"square", makeRectangle(0, 0, 1, 1), 0, 0.0, 0},
        {"bow tie", makePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), 2, 2.0, 0},
        {"figure eight with a tiny loop", makePolygon({{0, 0}, {1.005, 1.005}, {1.005, 0.995}, {0, 2}}), 1, 1.0, 0},
        {"bow tie with a hole", bowTieWithHole, 2, 2.0 - 0.04, 1},
        {"repeated vertex", makePolygon({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}), 1, 1.0, 0},
        {"empty", CadPolygon(), 0, 0.0, 0},
    };
    for (const auto& c : cases) {
        PolyList pieces;
        // A square already in the list must still be at the front afterwards, so pieces are
        // appended and the list is not cleared.
        pieces.push_back(makeRectangle(9, 9, 10, 10).clone());
        EXPECT_EQ(c.polygon.decompose(pieces), c.pieces) << c.name;
        ASSERT_EQ(pieces.size(), static_cast<size_t>(c.pieces) + 1) << c.name;
        pieces.pop_front();
        EXPECT_NEAR(totalArea(pieces), c.area, 1e-6) << c.name;
        int32_t holes = 0;
        for (const CadPolygon* piece : pieces) {
            EXPECT_TRUE(piece->isValid(true, 1e-5)) << c.name;
            holes += piece->getHoleCount();
        }
        EXPECT_EQ(holes, c.holes) << c.name;
    }
}

TEST(CadPolygonDecompose, BowTieGivesTwoTrianglesMeetingInTheMiddle)
{
    const CadPolygon bowTie = makePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    PolyList pieces;
    ASSERT_EQ(bowTie.decompose(pieces), 2);
    for (const CadPolygon* piece : pieces) {
        EXPECT_EQ(piece->getVertexCount(), 3);
        EXPECT_NEAR(piece->getArea(), 1.0, 1e-9);
        // Both triangles have the crossing point (1,1) as a vertex.
        EXPECT_NE(piece->findVertexAt(CadPoint(1, 1, 0)), CadPolygon::notFound);
    }
    // Decomposing leaves the source polygon's four vertices as they were.
    EXPECT_EQ(bowTie.getVertexCount(), 4);
}

TEST(CadPolygonDecompose, SeveralLoopsComeApart)
{
    // A zigzag out and back: two triangles at the ends and two diamonds between them.
    const CadPolygon chain = makePolygon({{0, 0}, {2, 2}, {4, 0}, {6, 2}, {6, 0}, {4, 2}, {2, 0}, {0, 2}});
    PolyList pieces;
    EXPECT_EQ(chain.decompose(pieces), 4);
    EXPECT_NEAR(totalArea(pieces), 6.0, 1e-9);
    for (const CadPolygon* piece : pieces)
        EXPECT_TRUE(piece->isValid(true, 1e-5));
}
