/*
 * Checks the conversion between CadPolygon and the host's Polygon2DData record in both directions,
 * along with the host-backed polygon operations offsetEdge, resize and unify that fill a PolyList.
 * Records are read back through raw handles, so the tests also pin down the record layout: a
 * leading unused slot, a repeated closing vertex, and one-based contour ends and arc indices. Each
 * test runs in a MemoryLeakTest fixture. The operation table also wraps every case in its own
 * MemoryLeakCheck, so a handle left allocated by any single operation shows up against that case's
 * name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/TracedException.h"
#include "geometry/GeometryConstants.h"
#include "geometry/HostPolygon.h"
#include "geometry/PolyList.h"
#include "geometry/PolygonBuilders.h"
#include "host/gsroot/MemoryManager.h"
#include "support/MemoryLeakCheck.h"

using namespace orvanta;
using polygontest::makePolygon;
using polygontest::makeRectangle;
using polygontest::totalArea;

namespace {

// Copies count + 1 entries starting at the handle's first slot, because the record arrays keep
// slot 0 unused and store their real entries at 1..count. The caller must pass the count the
// record reports, or this reads past the block.
template <typename T>
std::vector<T> entries(GSHandle handle, std::int32_t count)
{
    const T* first = reinterpret_cast<const T*>(*handle);
    return std::vector<T>(first, first + count + 1);
}

// Tags the four corners 1 to 4 so later checks can tell which source vertex ended up at which
// record or read-back position.
CadPolygon taggedSquare()
{
    CadPolygon square = makeRectangle(0, 0, 1, 1);
    for (int32_t k = 0; k < 4; ++k)
        square[k].tag = k + 1;
    return square;
}

class HostPolygonTest : public MemoryLeakTest {};

}  // namespace

TEST_F(HostPolygonTest, SquareRecordHoldsClosedContourAndIds)
{
    Geometry::Polygon2DData record;
    ASSERT_TRUE(toPolygon2DData(taggedSquare(), record));
    EXPECT_EQ(record.nVertices, 5);
    EXPECT_EQ(record.nContours, 1);
    EXPECT_EQ(record.nArcs, 0);
    const auto coords = entries<Geometry::Coord2D>(record.vertices, 5);
    // Row 0 is the unused slot; rows 1 to 5 trace the contour counter-clockwise and repeat (0, 0)
    // to close it, which is why nVertices is 5 for four corners.
    const double expected[][2] = {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(coords[i].x, expected[i][0]) << i;
        EXPECT_EQ(coords[i].y, expected[i][1]) << i;
    }
    // The closing vertex reuses id 1 of the contour's first vertex, and contourEnds {0, 5} marks
    // the single contour as ending at record vertex 5.
    EXPECT_EQ(entries<std::int32_t>(record.vertexIds, 5), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 1}));
    EXPECT_EQ(entries<std::int32_t>(record.contourEnds, 1), (std::vector<std::int32_t>{0, 5}));
    EXPECT_EQ(record.status & 7u, 7u);
    EXPECT_EQ(record.userDataSize, 4);
    EXPECT_EQ(*reinterpret_cast<const std::int32_t*>(*record.userData), 0);
    EXPECT_EQ(record.boundBox.xMax, 1.0);
    EXPECT_EQ(record.boundBox.yMin, 0.0);
    Geometry::FreePolygon2DData(&record);
}

TEST_F(HostPolygonTest, ArcsAndHolesAreWrittenPerContour)
{
    // Giving square[0] an arc angle curves the edge that arrives at it, from (0, 1) back to (0,
    // 0). That edge is record vertices 4 to 5, as the arc entry below shows.
    CadPolygon square = taggedSquare();
    square[0].arcAngle = 0.5;
    square.addHole(makePolygon({{0.2, 0.2}, {0.4, 0.2}, {0.3, 0.4}}).clone());
    Geometry::Polygon2DData record;
    ASSERT_TRUE(toPolygon2DData(square, record));
    EXPECT_EQ(record.nVertices, 9);
    // The outer contour closes at vertex 5 and the triangle hole takes vertices 6 to 9, including
    // its own repeated closing point.
    EXPECT_EQ(entries<std::int32_t>(record.contourEnds, 2), (std::vector<std::int32_t>{0, 5, 9}));
    ASSERT_EQ(record.nArcs, 1);
    const auto arc = entries<Geometry::PolyArcRec>(record.arcs, 1)[1];
    EXPECT_EQ(arc.begIndex, 4);
    EXPECT_EQ(arc.endIndex, 5);
    EXPECT_EQ(arc.arcAngle, 0.5);

    // Starts from a polygon that already has content, so the read-back must replace its outline
    // rather than add to it.
    CadPolygon back(5, 0, true);
    back.addHole(makeRectangle(5, 5, 6, 6).clone());
    EXPECT_TRUE(fromPolygon2DData(record, back));
    ASSERT_EQ(back.getVertexCount(), 4);
    // The read-back starts one corner later than the source, at (1, 0), and puts the original
    // first corner last. Tags and the arc angle travel with their vertices, so back[3] carries tag
    // 1 and arc 0.5.
    EXPECT_EQ(back[0].getX(), 1.0);
    EXPECT_EQ(back[0].getY(), 0.0);
    EXPECT_EQ(back[3].getX(), 0.0);
    EXPECT_EQ(back[3].getY(), 0.0);
    EXPECT_EQ(back[3].arcAngle, 0.5);
    EXPECT_EQ(back[3].tag, 1);
    EXPECT_EQ(back[0].tag, 2);
    ASSERT_EQ(back.getHoleCount(), 2);
    EXPECT_EQ(back.getHole(1).getVertexCount(), 3);
    EXPECT_EQ(back.getHole(1).getOrientation(), CadPolygon::clockwise);
    for (int32_t k = 0; k < 4; ++k)
        EXPECT_EQ(back[k].getZ(), 0.0);
    EXPECT_NEAR(back.getArea(false, false), square.getArea(false, false), 1e-9);
    Geometry::FreePolygon2DData(&record);
}

TEST_F(HostPolygonTest, ClockwisePolygonIsWrittenCounterClockwise)
{
    CadPolygon clockwise = taggedSquare();
    // Reversing makes the outline clockwise, and the elevation of 3 checks that the plan-only
    // record carries no height: the read-back has z 0.
    clockwise.reverse();
    clockwise.setElevation(3.0);
    Geometry::Polygon2DData record;
    ASSERT_TRUE(toPolygon2DData(clockwise, record));
    CadPolygon back;
    EXPECT_TRUE(fromPolygon2DData(record, back));
    EXPECT_EQ(back.getOrientation(), CadPolygon::counterClockwise);
    EXPECT_NEAR(back.getArea(), 1.0, 1e-9);
    EXPECT_EQ(back[0].getZ(), 0.0);
    Geometry::FreePolygon2DData(&record);
}

TEST_F(HostPolygonTest, EmptyPolygonAndBadRecordsConvertToNothing)
{
    Geometry::Polygon2DData record;
    // An empty polygon yields no record and leaves the vertices handle null. Reading that empty
    // record back then fails and empties the target polygon instead of leaving the tagged square
    // in place.
    EXPECT_FALSE(toPolygon2DData(CadPolygon(), record));
    EXPECT_EQ(record.vertices, nullptr);
    CadPolygon polygon = taggedSquare();
    EXPECT_FALSE(fromPolygon2DData(record, polygon));
    EXPECT_EQ(polygon.getVertexCount(), 0);
}

TEST_F(HostPolygonTest, HostOperationsTable)
{
    const CadPolygon unit = makeRectangle(0, 0, 1, 1);
    CadPolygon holed = makeRectangle(0, 0, 4, 4);
    holed.addHole(makeRectangle(1, 1, 2, 2).clone());
    // Every case has the same signature so one loop can drive all three operations. offsetEdge
    // takes the edge index, the distance and the contour (0 for the outline, 1 for the first
    // hole). The return value is expected to be true exactly when the result list is non-empty.
    const struct {
        const char* name;
        bool (*operation)(const CadPolygon&, const CadPolygon&, PolyList&);
        CadPolygon polygon;
        CadPolygon other;
        size_t count;
        double area;
    } cases[] = {
        {"offset bottom edge out",
         [](const CadPolygon& p, const CadPolygon&, PolyList& l) { return offsetEdge(p, l, 1, 0.5, 0); }, unit, unit, 1,
         1.5},
        {"offset bottom edge in",
         [](const CadPolygon& p, const CadPolygon&, PolyList& l) { return offsetEdge(p, l, 1, -0.5, 0); }, unit, unit,
         1, 0.5},
        {"offset hole edge",
         [](const CadPolygon& p, const CadPolygon&, PolyList& l) { return offsetEdge(p, l, 2, 0.5, 1); }, holed, unit,
         1, 15.5},
        {"grow", [](const CadPolygon& p, const CadPolygon&, PolyList& l) { return resize(p, l, 0.5); }, unit, unit, 1,
         4.0},
        {"shrink", [](const CadPolygon& p, const CadPolygon&, PolyList& l) { return resize(p, l, -0.25); }, unit, unit,
         1, 0.25},
        {"grow with hole", [](const CadPolygon& p, const CadPolygon&, PolyList& l) { return resize(p, l, 1.0); }, holed,
         unit, 1, 35.0},
        {"unite overlapping", [](const CadPolygon& p, const CadPolygon& o, PolyList& l) { return unify(p, o, l); },
         unit, makeRectangle(0.5, 0, 1.5, 1), 1, 1.5},
        {"unite disjoint", [](const CadPolygon& p, const CadPolygon& o, PolyList& l) { return unify(p, o, l); }, unit,
         makeRectangle(2, 0, 3, 1), 2, 2.0},
        {"unite with empty", [](const CadPolygon& p, const CadPolygon& o, PolyList& l) { return unify(p, o, l); },
         CadPolygon(), unit, 1, 1.0},
        {"unite filling the hole", [](const CadPolygon& p, const CadPolygon& o, PolyList& l) { return unify(p, o, l); },
         holed, makeRectangle(0.5, 0.5, 2.5, 2.5), 1, 16.0},
    };
    // With square corners the areas are exact. For example, growing the unit square by 0.5 on each
    // side gives a 2 by 2 square of area 4, and shrinking it by 0.25 leaves 0.5 by 0.5, area 0.25.
    for (const auto& c : cases) {
        MemoryLeakCheck leaks;
        PolyList result;
        EXPECT_EQ(c.operation(c.polygon, c.other, result), c.count > 0) << c.name;
        EXPECT_EQ(result.size(), c.count) << c.name;
        EXPECT_NEAR(totalArea(result), c.area, 1e-5) << c.name;
        for (const CadPolygon* polygon : result)
            EXPECT_TRUE(polygon->isValid(true, 1e-5)) << c.name;
        EXPECT_EQ(leaks.getHandleDelta(), 0) << c.name;
    }
}

TEST_F(HostPolygonTest, RunningOutOfMemoryLeavesNoHandleBehind)
{
    // Fails the first, second, third and fourth allocation in turn; each pass must throw without
    // leaving a handle behind. ResetFailures has to run before the next pass so only the chosen
    // allocation fails.
    for (std::int32_t nth = 1; nth <= 4; ++nth) {
        GS::MemoryManager::FailAllocation(nth);
        Geometry::Polygon2DData record;
        EXPECT_ANY_THROW(toPolygon2DData(taggedSquare(), record)) << nth;
        GS::MemoryManager::ResetFailures();
    }
}

TEST_F(HostPolygonTest, FailedOperationsLeaveTheListAsItWas)
{
    PolyList result;
    // The list is seeded with one polygon so the test can show that calls producing nothing append
    // nothing and keep what was there.
    result.push_back(makeRectangle(5, 5, 6, 6).clone());
    // An arc edge is not moved by the host.
    const CadPolygon rounded = makePolygon({{0, 0}, {1, 0, 0.5}, {1, 1}, {0, 1}});
    // The call still reports success even though the arc edge cannot be moved, yet the list keeps
    // its single entry.
    EXPECT_TRUE(offsetEdge(rounded, result, 1, 0.5, 0));
    EXPECT_EQ(result.size(), 1u);
    // Shrinking away everything gives nothing.
    EXPECT_TRUE(resize(makeRectangle(0, 0, 1, 1), result, -2.0));
    EXPECT_EQ(result.size(), 1u);
    PolyList none;
    // An empty source polygon is the case that returns false.
    EXPECT_FALSE(resize(CadPolygon(), none, 1.0));
    try {
        // Contour 2 does not exist on a polygon without holes, so the lookup throws a
        // TracedException whose message names CadPolygon::getHole.
        offsetEdge(rounded, none, 1, 0.5, 2);
        ADD_FAILURE() << "no exception for a missing hole";
    } catch (const TracedException& exception) {
        EXPECT_STREQ(exception.getMessage().cStr(), "CadPolygon::getHole");
    }
}
