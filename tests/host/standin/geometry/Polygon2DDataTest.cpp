/*
 * Checks the Polygon2DData functions against records built by hand. makeRecord lays the contours
 * out in memory-manager handles, and shoelace measures their signed area. The tests judge bound
 * boxes, orientation, edge offsets, contour resizing and unions by area, box, index and status
 * flags. Every index in a record starts at 1, and slot 0 of each handle is padding. The fixture
 * counts live handles at SetUp. At TearDown it frees record and every entry in results and expects
 * the count to be back where it started, so a test must keep its records in those two members or
 * free them itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/geometry/Polygon2DData.h"
#include "host/gsroot/MemoryManager.h"

using namespace Geometry;

namespace {

// Used as the arc angle of the half disc in the bound-box test.
constexpr double pi = 3.14159265358979323846;

struct TestVertex {
    double x;
    double y;
    double arcAngle = 0.0;  // of the edge ending here
    std::int32_t id = 0;
};

// Allocates a cleared handle exactly the size of the vector and copies its bytes in. The caller
// then owns the handle.
template <typename T>
GSHandle makeHandle(const std::vector<T>& values)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(values.size() * sizeof(T)), ALLOCATE_CLEAR, 0);
    std::memcpy(*handle, values.data(), values.size() * sizeof(T));
    return handle;
}

// A record of the contours as the framework writes them: each contour closed by its
// first vertex again, arcs recorded at the coordinate where they end.
Polygon2DData makeRecord(const std::vector<std::vector<TestVertex>>& contours)
{
    // Each array starts with one padding entry so the real entries begin at index 1. nVertices and
    // nArcs later subtract that entry again.
    std::vector<Coord2D> coords{{}};
    std::vector<std::int32_t> ids{0};
    std::vector<std::int32_t> ends{0};
    std::vector<PolyArcRec> arcs{{}};
    for (const auto& contour : contours) {
        // k runs up to size inclusive, so the first vertex is written again to close the contour.
        // For example, the unit square fills coordinates 1 to 5 and its end entry is 5.
        for (size_t k = 0; k <= contour.size(); ++k) {
            const TestVertex& vertex = contour[k % contour.size()];
            coords.push_back({vertex.x, vertex.y});
            ids.push_back(vertex.id);
            const auto c = static_cast<std::int32_t>(coords.size()) - 1;
            // An arc joins the previous coordinate to this one. The closing pass at k == size
            // records the first vertex's angle for the closing edge. For the half disc,
            // coordinates are 1 (-1,0), 2 (1,0) and 3 (-1,0), so the arc is recorded as (2, 3,
            // pi).
            if (k > 0 && vertex.arcAngle != 0.0)
                arcs.push_back({c - 1, c, vertex.arcAngle});
        }
        ends.push_back(static_cast<std::int32_t>(coords.size()) - 1);
    }
    Polygon2DData record;
    InitPolygon2DData(&record);
    record.nVertices = static_cast<std::int32_t>(coords.size()) - 1;
    record.vertices = makeHandle(coords);
    record.vertexIds = makeHandle(ids);
    record.nContours = static_cast<std::int32_t>(contours.size());
    record.contourEnds = makeHandle(ends);
    record.nArcs = static_cast<std::int32_t>(arcs.size()) - 1;
    record.arcs = makeHandle(arcs);
    return record;
}

// Reads the element at index from a handle's block as a T.
template <typename T>
T at(GSHandle handle, std::int32_t index)
{
    return reinterpret_cast<const T*>(*handle)[index];
}

// The area of a record of straight contours (outline less holes, by the signs).
double shoelace(const Polygon2DData& record)
{
    double area = 0.0;
    for (std::int32_t c = 1; c <= record.nContours; ++c) {
        // The first contour starts at 1, and each later one starts just after the previous
        // contour's end.
        const std::int32_t first = c == 1 ? 1 : at<std::int32_t>(record.contourEnds, c - 1) + 1;
        const std::int32_t last = at<std::int32_t>(record.contourEnds, c);
        // Sums over consecutive pairs, including the repeated closing vertex, and ignores arcs.
        // For the unit square this gives 1; a clockwise contour comes out negative.
        for (std::int32_t i = first; i < last; ++i) {
            const auto a = at<Coord2D>(record.vertices, i);
            const auto b = at<Coord2D>(record.vertices, i + 1);
            area += (a.x * b.y - b.x * a.y) / 2.0;
        }
    }
    return area;
}

class Polygon2DDataTest : public ::testing::Test {
protected:
    void SetUp() override { handles = GS::MemoryManager::GetLiveHandleCount(); }
    void TearDown() override
    {
        for (std::int32_t j = 1; j <= results.GetSize(); ++j)
            FreePolygon2DData(&results[j]);
        FreePolygon2DData(&record);
        EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), handles) << "handles left allocated";
    }

    std::int64_t handles = 0;
    Polygon2DData record;
    Polygon2DDataArray results;
};

// A counter-clockwise unit square with vertex ids 1 to 4.
const std::vector<TestVertex> unitSquare{{0, 0, 0, 1}, {1, 0, 0, 2}, {1, 1, 0, 3}, {0, 1, 0, 4}};

}  // namespace

TEST_F(Polygon2DDataTest, InitAndFreeLeaveAnEmptyRecord)
{
    // Freeing resets the record to an empty one. A second free, or a free of nullptr, is accepted.
    record = makeRecord({unitSquare});
    FreePolygon2DData(&record);
    EXPECT_EQ(record.vertices, nullptr);
    EXPECT_EQ(record.nVertices, 0);
    EXPECT_EQ(record.nContours, 0);
    EXPECT_EQ(record.status, 0u);
    FreePolygon2DData(&record);
    FreePolygon2DData(nullptr);
}

TEST_F(Polygon2DDataTest, BoundBoxTakesArcBulges)
{
    // A half disc above the x axis: the arc from (1, 0) back to (-1, 0).
    record = makeRecord({{{-1, 0, pi}, {1, 0}}});
    Box2DData box;
    // The function returns 0 on success. yMax reaches 1 only because of the arc's bulge, since
    // every vertex lies on y 0.
    ASSERT_EQ(GetPolygon2DDataBoundBox(record, &box), 0);
    EXPECT_NEAR(box.xMin, -1.0, 1e-12);
    EXPECT_NEAR(box.xMax, 1.0, 1e-12);
    EXPECT_NEAR(box.yMin, 0.0, 1e-12);
    EXPECT_NEAR(box.yMax, 1.0, 1e-12);
    Polygon2DData empty;
    // A record with no contours gets a nonzero error.
    EXPECT_NE(GetPolygon2DDataBoundBox(empty, &box), 0);
}

TEST_F(Polygon2DDataTest, OrientTurnsOutlineAndHolesWithTheirArcsAndIds)
{
    // A clockwise outline whose edge from (1, 1) to (1, 0) bulges outwards, and a
    // counter-clockwise hole.
    record = makeRecord(
        {{{0, 0, 0, 1}, {0, 1, 0, 2}, {1, 1, 0, 3}, {1, 0, -0.5, 4}}, {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}}});
    // The clockwise outline gives -1 and the counter-clockwise triangle gives +0.125, so before is
    // -0.875. Orienting should flip both, to +1 and -0.125.
    const double before = shoelace(record);
    bool changed = false;
    ASSERT_EQ(OrientPolygon2DData(&record, &changed), 0);
    EXPECT_TRUE(changed);
    // The count is 5 outline coordinates plus 4 hole coordinates, each contour including its
    // closing repeat.
    EXPECT_EQ(record.nVertices, 9);
    EXPECT_GT(shoelace(record), 0.0);
    EXPECT_NEAR(shoelace(record), -before, 1e-12);
    // Outline reversed: (1, 0), (1, 1), (0, 1), (0, 0), then (1, 0) again.
    EXPECT_EQ(at<Coord2D>(record.vertices, 1).x, 1.0);
    EXPECT_EQ(at<Coord2D>(record.vertices, 1).y, 0.0);
    // The arc ran from (1,1) to (1,0) with angle -0.5. After the reversal it runs from index 1
    // (1,0) to index 2 (1,1) with angle +0.5, and the ids follow their coordinates.
    EXPECT_EQ(at<std::int32_t>(record.vertexIds, 1), 4);
    EXPECT_EQ(at<std::int32_t>(record.vertexIds, 2), 3);
    ASSERT_EQ(record.nArcs, 1);
    const auto arc = at<PolyArcRec>(record.arcs, 1);
    EXPECT_EQ(arc.begIndex, 1);
    EXPECT_EQ(arc.endIndex, 2);
    EXPECT_EQ(arc.arcAngle, 0.5);
    EXPECT_NE(record.status & PolyStatusOriented, 0u);
    // The turned record carries the box of its edges, the arc's bulge beyond x 1 included.
    Box2DData box;
    ASSERT_EQ(GetPolygon2DDataBoundBox(record, &box), 0);
    EXPECT_NE(record.status & PolyStatusBoxValid, 0u);
    EXPECT_GT(box.xMax, 1.0);
    EXPECT_EQ(record.boundBox.xMin, box.xMin);
    EXPECT_EQ(record.boundBox.yMin, box.yMin);
    EXPECT_EQ(record.boundBox.xMax, box.xMax);
    EXPECT_EQ(record.boundBox.yMax, box.yMax);

    // A record that is already oriented reports no change.
    ASSERT_EQ(OrientPolygon2DData(&record, &changed), 0);
    EXPECT_FALSE(changed);
}

TEST_F(Polygon2DDataTest, OffsetMovesOneEdgeAlongItsNeighbours)
{
    // A trapezoid: the top edge follows its slanted neighbours.
    record = makeRecord({{{0, 0}, {4, 0}, {3, 1}, {1, 1}}});
    // Edge 3 starts at vertex 3 and runs from (3,1) to (1,1). Moving it up by 1 extends both
    // slanted sides until they meet at (2,2). The result is a triangle of area 4, which is the
    // original 3 plus 1.
    ASSERT_EQ(OffsetPolygon2DDataEdge(record, 3, 1.0, &results), 0);
    ASSERT_EQ(results.GetSize(), 1);
    EXPECT_NEAR(shoelace(results[1]), 3.0 + 1.0, 1e-9);
    Box2DData box;
    GetPolygon2DDataBoundBox(results[1], &box);
    EXPECT_NEAR(box.yMax, 2.0, 1e-9);
    EXPECT_NEAR(box.xMin, 0.0, 1e-9);
}

TEST_F(Polygon2DDataTest, OffsetBesideAnArcStepsOut)
{
    // The edge after the bottom one is an arc: the moved edge is joined by a step.
    record = makeRecord({{{0, 0}, {2, 0}, {2, 2, 0.4}, {0, 2}}});
    // Edge 1, the bottom edge, is moved outward by 0.5, so the result reaches down to y -0.5.
    ASSERT_EQ(OffsetPolygon2DDataEdge(record, 1, 0.5, &results), 0);
    ASSERT_EQ(results.GetSize(), 1);
    Box2DData box;
    GetPolygon2DDataBoundBox(results[1], &box);
    EXPECT_NEAR(box.yMin, -0.5, 1e-9);
}

TEST_F(Polygon2DDataTest, FailuresAnswerErrorsAndLeaveNoResult)
{
    record = makeRecord({unitSquare, {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}}});
    // Edges are named by the index of their starting vertex. Index 5 is the square's closing
    // repeat, 0 is padding and 9 is the triangle's closing repeat, so none of them starts an edge.
    // The record has no contour 3.
    EXPECT_EQ(OffsetPolygon2DDataEdge(record, 5, 1.0, &results), ErrBadIndex);
    EXPECT_EQ(OffsetPolygon2DDataEdge(record, 0, 1.0, &results), ErrBadIndex);
    EXPECT_EQ(OffsetPolygon2DDataEdge(record, 9, 1.0, &results), ErrBadIndex);
    EXPECT_EQ(ResizePolygon2DDataContour(record, 3, 1.0, &results), ErrBadIndex);
    // A null result array is refused as an invalid polygon.
    EXPECT_EQ(OffsetPolygon2DDataEdge(record, 1, 1.0, nullptr), ErrInvalidPolygon);
    Polygon2DData empty;
    EXPECT_EQ(UnifyPolygon2DData(record, empty, &results), ErrInvalidPolygon);
    EXPECT_EQ(OrientPolygon2DData(&empty), ErrInvalidPolygon);
    FreePolygon2DData(&record);
    record = makeRecord({{{0, 0}, {1, 0, 0.5}, {1, 1}, {0, 1}}});
    // Edge 1 ends at the vertex that carries an arc angle, so it is an arc and cannot be offset.
    EXPECT_EQ(OffsetPolygon2DDataEdge(record, 1, 1.0, &results), ErrArcEdge);
    // A bow tie is not a region.
    FreePolygon2DData(&record);
    record = makeRecord({{{0, 0}, {1, 1}, {1, 0}, {0, 1}}});
    EXPECT_EQ(ResizePolygon2DDataContour(record, 1, 1.0, &results), ErrInvalidPolygon);
    // None of the failed calls left anything in results.
    EXPECT_EQ(results.GetSize(), 0);
}

// The expected values work out as follows. Growing the 4x4 outline by 1 gives 36, less the 1x1
// hole. Growing the hole by 0.5 makes it 2x2. Shrinking by 0.15 closes the 0.2-high waist and
// leaves two 0.7x0.7 squares. The overlap case is 1 + 1 - 0.25. The disjoint squares give two
// records. Filling the hole gives the full 16.
TEST_F(Polygon2DDataTest, ResizeAndUnifyTable)
{
    const std::vector<TestVertex> hole{{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    const std::vector<TestVertex> big{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const struct {
        const char* name;
        std::vector<std::vector<TestVertex>> first;
        std::vector<std::vector<TestVertex>> second;
        std::int32_t contour;
        double distance;
        std::int32_t count;
        double area;
    } cases[] = {
        {"grow outline", {big, hole}, {}, 1, 1.0, 1, 36.0 - 1.0},
        {"grow hole", {big, hole}, {}, 2, 0.5, 1, 16.0 - 4.0},
        {"shrink cuts a waist",
         {{{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 0.2}, {1, 0.2}, {1, 1}, {0, 1}}},
         {},
         1,
         -0.15,
         2,
         2 * 0.49},
        {"unify overlapping", {unitSquare}, {{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}}, 0, 0.0, 1, 1.75},
        {"unify disjoint", {unitSquare}, {{{3, 3}, {4, 3}, {4, 4}, {3, 4}}}, 0, 0.0, 2, 2.0},
        {"unify into the hole", {big, hole}, {hole}, 0, 0.0, 1, 16.0},
    };
    for (const auto& c : cases) {
        Polygon2DData first = makeRecord(c.first);
        Polygon2DDataArray found;
        // Cases without a second record are resized. The rest are unified, and for those contour
        // and distance are not used.
        if (c.second.empty()) {
            EXPECT_EQ(ResizePolygon2DDataContour(first, c.contour, c.distance, &found), 0) << c.name;
        } else {
            Polygon2DData second = makeRecord(c.second);
            EXPECT_EQ(UnifyPolygon2DData(first, second, &found), 0) << c.name;
            FreePolygon2DData(&second);
        }
        EXPECT_EQ(found.GetSize(), c.count) << c.name;
        double area = 0.0;
        for (std::int32_t j = 1; j <= found.GetSize(); ++j) {
            area += shoelace(found[j]);
            EXPECT_NE(found[j].status & PolyStatusOriented, 0u) << c.name;
            // These results belong to a local array, so each one is freed here rather than by
            // TearDown.
            FreePolygon2DData(&found[j]);
        }
        EXPECT_NEAR(area, c.area, 1e-6) << c.name;
        FreePolygon2DData(&first);
    }
}
