/*
 * Checks how PolygonConstructor writes a CadPolygon into an ElementMemoStore and reads it back.
 * storeTo fills the coordinate, contour-end, arc and vertex-id handles, plus the height handle
 * when its slot already exists, and reports the counts through getStoredHeader. loadFrom reads the
 * handles back with the counts placed in getHostHeader, and refuses memos whose counts overrun the
 * handles. The coordinate handle holds one leading entry plus nCoords entries, and a closed
 * contour repeats its first point at its end, so it reads back starting at its second vertex.
 * roundTrip calls setPolygon, storeTo, the header copy, loadFrom and releasePolygon in that order.
 */
#include "elements/PolygonMemo.h"

#include "host/api/ElementRecords.h"
#include "elements/ElementMemoStore.h"
#include "foundation/Memory.h"

#include "ShapeFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace orvanta;
using shapes::entriesOf;

// An open chain, as polylines store it.
class OpenPolygon : public PolygonConstructor {
public:
    // Reporting an open chain makes the constructor write a leading -1 coordinate and no closing
    // repeat, and the chain reads back in its own order.
    bool isClosed() const override { return false; }
};

// Copies the raw bytes of entries into a newly allocated handle of exactly that size; an empty
// vector gives a zero-size handle with nothing copied.
template <class T>
GSHandle handleOf(const std::vector<T>& entries)
{
    const auto bytes = static_cast<std::int32_t>(entries.size() * sizeof(T));
    GSHandle handle = allocateHandle(bytes);
    if (bytes > 0)
        std::memcpy(*handle, entries.data(), static_cast<std::size_t>(bytes));
    return handle;
}

// Deep-copies each point into a new PolyPoint so the returned polygon holds its own vertices;
// closed defaults to true.
CadPolygon polygonOf(const std::vector<PolyPoint>& points, bool closed = true)
{
    CadPolygon polygon(0, 0, closed);
    for (const PolyPoint& point : points)
        polygon.push_back(new PolyPoint(point));
    return polygon;
}

// Makes a flat vertex (z = 0) whose tag is id and whose arc angle belongs to the edge that ends at
// it.
PolyPoint vertex(double x, double y, std::int32_t id, double arc = 0.0)
{
    return PolyPoint(CadPoint(x, y, 0.0), arc, id);
}

std::vector<double> xsOf(const CadPolygon& contour)
{
    std::vector<double> xs;
    for (const PolyPoint* point : contour)
        xs.push_back(point->getX());
    return xs;
}

// Reads the vertex ids through getTag, in contour order.
std::vector<std::int32_t> idsOf(const CadPolygon& contour)
{
    std::vector<std::int32_t> ids;
    for (const PolyPoint* point : contour)
        ids.push_back(point->getTag());
    return ids;
}

// Stores polygon through memo and loads it back through reader with the header written.
std::unique_ptr<CadPolygon> roundTrip(PolygonConstructor& memo, PolygonConstructor& reader, const CadPolygon& polygon,
                                      ElementMemoStore& store)
{
    memo.setPolygon(polygon);
    EXPECT_TRUE(memo.storeTo(store));
    // The reader loads with the counts in its host header, so the header the memo has just written
    // is copied across first; the manual loads further down set it by hand instead.
    reader.getHostHeader(store) = memo.getStoredHeader(store);
    EXPECT_TRUE(reader.loadFrom(store));
    return std::unique_ptr<CadPolygon>(reader.releasePolygon());
}

TEST(PolygonMemoTest, ClosedTriangleWithArcWritesRepeatedFirstPointAndReadsBackRotated)
{
    const double angle = 0.5;
    PolygonConstructor memo, reader;
    ElementMemoStore store;
    // Three vertices written as a closed contour give nCoords 4: P1, P2, P3 and P1 again at
    // coordinate indices 1 to 4, after the leading entry at 0.
    auto read = roundTrip(memo, reader, polygonOf({vertex(1, 0, 7), vertex(2, 0, 3, angle), vertex(2, 1, 5)}), store);

    const API::PolygonHeader& header = memo.getStoredHeader(store);
    EXPECT_EQ(header.nCoords, 4);
    EXPECT_EQ(header.nSubPolys, 1);
    EXPECT_EQ(header.nArcs, 1);
    const auto coords = entriesOf<API_Coord>(store.coords());
    ASSERT_EQ(coords.size(), 5u);
    EXPECT_EQ(coords[0].x, 0.0);
    EXPECT_EQ(coords[4].x, 1.0);
    // pends starts with 0 and then gives each contour's last coordinate index, here 4.
    EXPECT_EQ(entriesOf<std::int32_t>(store.pends()), (std::vector<std::int32_t>{0, 4}));
    const auto arcs = entriesOf<API::PolyArc>(store.parcs());
    ASSERT_EQ(arcs.size(), 1u);
    // The arc sits on P2, the vertex at coordinate 2, so it is written on edge 1-2, which ends
    // there.
    EXPECT_EQ(arcs[0].begIndex, 1);
    EXPECT_EQ(arcs[0].endIndex, 2);
    EXPECT_DOUBLE_EQ(arcs[0].arcAngle, angle);
    // Entry 0 holds 7, the highest id, followed by one id per coordinate, with P1's 7 repeated for
    // the closing point.
    EXPECT_EQ(entriesOf<std::int32_t>(store.vertexIDs()), (std::vector<std::int32_t>{7, 7, 3, 5, 7}));

    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->isClosed());
    // Reading skips the contour's first coordinate and takes its closing repeat instead, so P2
    // comes first and P1 last. The arc stays with P2 at index 0, and the tag counter resumes from
    // 7.
    EXPECT_EQ(xsOf(*read), (std::vector<double>{2, 2, 1}));
    EXPECT_EQ(idsOf(*read), (std::vector<std::int32_t>{3, 5, 7}));
    EXPECT_DOUBLE_EQ((*read)[0].getArcAngle(), angle);
    EXPECT_EQ((*read)[2].getArcAngle(), 0.0);
    EXPECT_EQ(read->getTagCounter(), 7u);
    EXPECT_TRUE(reader.hadVertexIds());
}

TEST(PolygonMemoTest, HolesFollowTheOutlineAndKeepTheirIdsAndArcs)
{
    CadPolygon square = polygonOf({vertex(0, 0, 1), vertex(10, 0, 2), vertex(10, 10, 3), vertex(0, 10, 4)});
    // The hole is a separate closed contour and is written after the outline.
    CadPolygon* hole = square.addHole(new CadPolygon(0, 0, true));
    for (const PolyPoint& point : {vertex(2, 2, 5), vertex(4, 2, 6, -0.3), vertex(4, 4, 8)})
        hole->push_back(new PolyPoint(point));

    PolygonConstructor memo, reader;
    ElementMemoStore store;
    auto read = roundTrip(memo, reader, square, store);

    const API::PolygonHeader& header = memo.getStoredHeader(store);
    EXPECT_EQ(header.nSubPolys, 2);
    // The outline has 4 vertices plus 1 repeat and the hole 3 plus 1: 9 coordinates, ending at
    // indices 5 and 9 in pends.
    EXPECT_EQ(header.nCoords, 7 + 2);
    EXPECT_EQ(header.nArcs, 1);
    EXPECT_EQ(entriesOf<std::int32_t>(store.pends()), (std::vector<std::int32_t>{0, 5, 9}));

    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->getHoleCount(), 1);
    const CadPolygon& readHole = read->getHole(0);
    EXPECT_EQ(xsOf(readHole), (std::vector<double>{4, 4, 2}));
    // The hole rotates like the outline: it starts at (4, 2) with id 6 and its -0.3 arc, and its
    // first vertex (2, 2) comes last.
    EXPECT_EQ(idsOf(readHole), (std::vector<std::int32_t>{6, 8, 5}));
    EXPECT_DOUBLE_EQ(readHole[0].getArcAngle(), -0.3);
    EXPECT_EQ(idsOf(*read), (std::vector<std::int32_t>{2, 3, 4, 1}));
}

TEST(PolygonMemoTest, OpenPolylineHasLeadingMinusOneNoClosingPointAndAnnouncesOnlyWrittenArcs)
{
    // The first vertex's arc starts no edge of an open chain: it is neither
    // written nor counted, so the header announces exactly the parcs written.
    OpenPolygon memo, reader;
    ElementMemoStore store;
    auto read =
        roundTrip(memo, reader, polygonOf({vertex(0, 0, 1, 0.7), vertex(1, 0, 2), vertex(2, 1, 3, 0.2)}, false), store);

    const API::PolygonHeader& header = memo.getStoredHeader(store);
    EXPECT_EQ(header.nCoords, 3);
    EXPECT_EQ(header.nArcs, 1);
    const auto coords = entriesOf<API_Coord>(store.coords());
    ASSERT_EQ(coords.size(), 4u);
    // An open chain's leading coordinate is -1.0 where a closed one has 0.0, and the coordinates
    // end at the last vertex with no repeat.
    EXPECT_EQ(coords[0].x, -1.0);
    EXPECT_EQ(coords[3].x, 2.0);
    const auto arcs = entriesOf<API::PolyArc>(store.parcs());
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].endIndex, 3);

    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->isClosed());
    EXPECT_EQ(xsOf(*read), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(idsOf(*read), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(PolygonMemoTest, TinyArcAnglesAreWrittenStraight)
{
    PolygonConstructor memo;
    ElementMemoStore store;
    // An arc of 1e-6 on the second vertex is written as straight: no arc is counted and no parcs
    // handle is allocated at all.
    memo.setPolygon(polygonOf({vertex(0, 0, 1), vertex(1, 0, 2, 1e-6), vertex(1, 1, 3)}));
    ASSERT_TRUE(memo.storeTo(store));
    EXPECT_EQ(memo.getStoredHeader(store).nArcs, 0);
    EXPECT_EQ(store.parcs(), nullptr);
}

TEST(PolygonMemoTest, MemoWithoutVertexIdsGetsFreshIdsFromTheLastVertexBackwards)
{
    auto* memo = new API::ElementMemo();
    // Five coordinates: the leading entry and a closed triangle (0,0), (1,0), (1,1), (0,0); no
    // vertexIDs handle is attached.
    memo->coords = handleOf<API_Coord>({{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}});
    memo->pends = handleOf<std::int32_t>({0, 4});
    ElementMemoStore store(memo);
    PolygonConstructor reader;
    reader.getHostHeader(store) = API::PolygonHeader{4, 1, 0};
    ASSERT_TRUE(reader.loadFrom(store));
    EXPECT_FALSE(reader.hadVertexIds());
    // The read order is (1,0), (1,1), (0,0), which get ids 3, 2, 1: the last vertex read gets 1
    // and the count rises towards the first.
    EXPECT_EQ(idsOf(*reader.getPolygon()), (std::vector<std::int32_t>{3, 2, 1}));
}

// One refused memo: the header counts, the handle contents, and whether the coords and pends
// handles are attached at all; parcs is attached only when it is non-empty.
struct MalformedCase {
    const char* name;
    API::PolygonHeader header;
    std::vector<API_Coord> coords;
    std::vector<std::int32_t> pends;
    std::vector<API::PolyArc> parcs;
    bool withCoords = true;
    bool withPends = true;
};

TEST(PolygonMemoTest, MalformedMemosAreRefusedAndLeaveNoPolygon)
{
    const std::vector<API_Coord> triangle{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}};
    // Each case breaks one rule: a zero count, a missing handle, arcs counted with no parcs, a
    // contour holding only its repeated point, a contour end past the coordinates, or fewer pends
    // or parcs than the header counts.
    const std::vector<MalformedCase> cases{
        {"no coordinates counted", {0, 1, 0}, triangle, {0, 4}, {}},
        {"no contour counted", {4, 0, 0}, triangle, {0, 4}, {}},
        {"coords missing", {4, 1, 0}, {}, {0, 4}, {}, false},
        {"pends missing", {4, 1, 0}, triangle, {}, {}, true, false},
        {"arcs counted without parcs", {4, 1, 1}, triangle, {0, 4}, {}},
        {"contour of one repeated point", {4, 1, 0}, triangle, {0, 1}, {}},
        {"pends beyond coords", {4, 1, 0}, triangle, {0, 9}, {}},
        {"pends shorter than its contours", {4, 2, 0}, triangle, {0, 4}, {}},
        {"parcs shorter than its arcs", {4, 1, 2}, triangle, {0, 4}, {{1, 2, 0.5}}},
    };
    for (const MalformedCase& entry : cases) {
        auto* memo = new API::ElementMemo();
        if (entry.withCoords)
            memo->coords = handleOf(entry.coords);
        if (entry.withPends)
            memo->pends = handleOf(entry.pends);
        if (!entry.parcs.empty())
            memo->parcs = handleOf(entry.parcs);
        ElementMemoStore store(memo);
        PolygonConstructor reader;
        // A polygon is set beforehand so the test can see a failed load drop it: releasePolygon
        // must then give null.
        reader.setPolygon(polygonOf({vertex(5, 5, 1), vertex(6, 5, 2), vertex(6, 6, 3)}));
        reader.getHostHeader(store) = entry.header;
        EXPECT_FALSE(reader.loadFrom(store)) << entry.name;
        EXPECT_FALSE(reader.isLoaded()) << entry.name;
        EXPECT_EQ(reader.releasePolygon(), nullptr) << entry.name;
    }
}

TEST(PolygonMemoTest, CountsAreCheckedAgainstTheHandlesWithoutOverflow)
{
    // Five coordinates: the leading entry and a closed triangle.
    const std::vector<API_Coord> triangle{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}};
    const std::vector<API_Coord> twoTriangles{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}, {5, 5}, {6, 5}, {6, 6}, {5, 5}};
    // The 32-bit extremes check that the bounds tests do not overflow, e.g. an end index of
    // INT32_MAX against five coordinates, or INT32_MIN where an end must not fall below the
    // previous one.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* name;
        API::PolygonHeader header;
        std::vector<API_Coord> coords;
        std::vector<std::int32_t> pends;
        std::vector<API::PolyArc> parcs;
        std::vector<std::int32_t> vertexIds;
        bool loads;
    };
    // A contour end may reach index 4 of a five-entry handle but not 5. Pends may hold more
    // entries than nSubPolys + 1 but not fewer. nArcs may equal the parcs entries but not exceed
    // them. Arcs whose end index is out of range are skipped without failing the load. A vertexIDs
    // handle must match the coordinate count exactly.
    const std::vector<Case> cases{
        {"contour ends at the last coordinate", {4, 1, 0}, triangle, {0, 4}, {}, {}, true},
        {"contour ends one past the last coordinate", {4, 1, 0}, triangle, {0, 5}, {}, {}, false},
        {"contour ends at the 32-bit limit", {4, 1, 0}, triangle, {0, most}, {}, {}, false},
        {"contour ends at the lowest 32-bit value", {4, 1, 0}, triangle, {0, least}, {}, {}, false},
        {"contour starts at the lowest 32-bit value", {4, 1, 0}, triangle, {least, 4}, {}, {}, false},
        {"two contours end at the last coordinate", {8, 2, 0}, twoTriangles, {0, 4, 8}, {}, {}, true},
        {"second contour ends at the 32-bit limit", {8, 2, 0}, twoTriangles, {0, 4, most}, {}, {}, false},
        {"second contour ends before the first", {8, 2, 0}, twoTriangles, {0, 4, least}, {}, {}, false},
        {"contours counted as the pends hold", {4, 1, 0}, triangle, {0, 4, 4}, {}, {}, true},
        {"contours counted one past the pends", {4, 2, 0}, triangle, {0, 4}, {}, {}, false},
        {"contour count at the 32-bit limit", {4, most, 0}, triangle, {0, 4}, {}, {}, false},
        {"arcs counted as the parcs hold", {4, 1, 1}, triangle, {0, 4}, {{1, 2, 0.5}}, {}, true},
        {"arcs counted one past the parcs", {4, 1, 2}, triangle, {0, 4}, {{1, 2, 0.5}}, {}, false},
        {"arc count at the 32-bit limit", {4, 1, most}, triangle, {0, 4}, {{1, 2, 0.5}}, {}, false},
        {"arcs ending past the coordinates are ignored",
         {4, 1, 2},
         triangle,
         {0, 4},
         {{1, most, 0.5}, {1, least, 0.5}},
         {},
         true},
        {"vertex ids as many as the coordinates", {4, 1, 0}, triangle, {0, 4}, {}, {3, 1, 2, 3, 1}, true},
        {"vertex ids one short of the coordinates", {4, 1, 0}, triangle, {0, 4}, {}, {3, 1, 2, 3}, false},
    };
    for (const Case& entry : cases) {
        auto* memo = new API::ElementMemo();
        memo->coords = handleOf(entry.coords);
        memo->pends = handleOf(entry.pends);
        if (!entry.parcs.empty())
            memo->parcs = handleOf(entry.parcs);
        if (!entry.vertexIds.empty())
            memo->vertexIDs = handleOf(entry.vertexIds);
        ElementMemoStore store(memo);
        PolygonConstructor reader;
        reader.getHostHeader(store) = entry.header;
        EXPECT_EQ(reader.loadFrom(store), entry.loads) << entry.name;
        std::unique_ptr<CadPolygon> read(reader.releasePolygon());
        EXPECT_EQ(read != nullptr, entry.loads) << entry.name;
        if (read != nullptr) {
            // getVertexCount counts only the outline, so even the two-contour case reports 3.
            EXPECT_EQ(read->getVertexCount(), 3) << entry.name;
        }
    }
}

TEST(PolygonMemoTest, NothingIsStoredWithoutAValidPolygon)
{
    PolygonConstructor empty, twoPoints;
    twoPoints.setPolygon(polygonOf({vertex(0, 0, 1), vertex(1, 0, 2)}));
    // An empty constructor and a two-point polygon are both refused before anything is written,
    // leaving no coordinate handle.
    for (PolygonConstructor* memo : {&empty, &twoPoints}) {
        ElementMemoStore store;
        EXPECT_FALSE(memo->storeTo(store));
        EXPECT_EQ(store.coords(), nullptr);
    }
}

TEST(PolygonMemoTest, SettingTheHeldPolygonKeepsIt)
{
    PolygonConstructor memo;
    memo.setPolygon(polygonOf({vertex(0, 0, 1), vertex(1, 0, 2), vertex(1, 1, 3)}));
    // Passing the held polygon back to setPolygon, or its pointer to adoptPolygon, keeps the same
    // vertices instead of losing them.
    memo.setPolygon(*memo.getPolygon());
    ASSERT_NE(memo.getPolygon(), nullptr);
    EXPECT_EQ(xsOf(*memo.getPolygon()), (std::vector<double>{0, 1, 1}));
    memo.adoptPolygon(memo.getPolygon());
    EXPECT_EQ(memo.getPolygon()->getVertexCount(), 3);
}

TEST(PolygonMemoTest, BuildPolygonLeavesTheHandlesToTheCaller)
{
    GSHandle coords = handleOf<API_Coord>({{0, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 0}});
    GSHandle pends = handleOf<std::int32_t>({0, 4});
    // The arc is on edge 3-4, the closing edge back to (0,0), so it reads back on the last vertex,
    // at index 2.
    GSHandle parcs = handleOf<API::PolyArc>({{3, 4, 1.0}});
    PolygonConstructor constructor;
    // buildPolygon reads the given handles with the header counts and returns a new polygon. The
    // constructor keeps none of it and the handles keep their size, so the caller disposes them.
    std::unique_ptr<CadPolygon> built(buildPolygon(constructor, API::PolygonHeader{4, 1, 1}, coords, pends, parcs));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(xsOf(*built), (std::vector<double>{2, 2, 0}));
    EXPECT_DOUBLE_EQ((*built)[2].getArcAngle(), 1.0);
    EXPECT_EQ(constructor.getPolygon(), nullptr);
    EXPECT_EQ(getHandleSize(coords), 5 * static_cast<std::int32_t>(sizeof(API_Coord)));
    disposeHandle(coords);
    disposeHandle(pends);
    disposeHandle(parcs);
}

TEST(PolygonMemoTest, EachArcIsWrittenOnTheEdgeThatEndsAtItsVertex)
{
    // Triangle P1 (1,0), P2 (2,0), P3 (2,1); one vertex carries the arc of
    // the edge that ends at it. A closed contour reads back from P2 on.
    struct Case {
        const char* name;
        bool closed;
        int arcVertex;
        std::vector<std::int32_t> arc;  // begin and end index; empty: none written
        int readIndex;                  // vertex read back with the arc; -1: none
    };
    const std::vector<Case> cases{
        {"closed, edge P1-P2", true, 1, {1, 2}, 0},
        {"closed, edge P2-P3", true, 2, {2, 3}, 1},
        {"closed, closing edge P3-P1", true, 0, {3, 4}, 2},
        {"open, last edge", false, 2, {2, 3}, 2},
        {"open, first vertex starts no edge", false, 0, {}, -1},
    };
    for (const Case& entry : cases) {
        std::vector<PolyPoint> points{vertex(1, 0, 1), vertex(2, 0, 2), vertex(2, 1, 3)};
        // Exactly one vertex gets the 0.25 arc in each case; the open cases go through
        // OpenPolygon, so their chain is written without a closing point.
        points[static_cast<std::size_t>(entry.arcVertex)].setArcAngle(0.25);
        OpenPolygon openMemo, openReader;
        PolygonConstructor closedMemo, closedReader;
        PolygonConstructor& memo = entry.closed ? closedMemo : openMemo;
        PolygonConstructor& reader = entry.closed ? closedReader : openReader;
        ElementMemoStore store;
        auto read = roundTrip(memo, reader, polygonOf(points, entry.closed), store);

        const auto arcs = entriesOf<API::PolyArc>(store.parcs());
        // nArcs must equal the number of parcs written in every case, including the open chain
        // whose first-vertex arc is dropped.
        EXPECT_EQ(memo.getStoredHeader(store).nArcs, static_cast<std::int32_t>(arcs.size())) << entry.name;
        if (entry.arc.empty()) {
            EXPECT_TRUE(arcs.empty()) << entry.name;
        } else {
            ASSERT_EQ(arcs.size(), 1u) << entry.name;
            EXPECT_EQ(arcs[0].begIndex, entry.arc[0]) << entry.name;
            EXPECT_EQ(arcs[0].endIndex, entry.arc[1]) << entry.name;
        }
        // Closed contours read back from P2, so an arc on P2 lands at index 0, on P3 at 1 and on
        // P1 at 2; open chains keep their order.
        ASSERT_NE(read, nullptr) << entry.name;
        for (std::int32_t index = 0; index < read->getVertexCount(); ++index)
            EXPECT_EQ((*read)[index].getArcAngle(), index == entry.readIndex ? 0.25 : 0.0)
                << entry.name << ", vertex " << index;
    }
}

TEST(PolygonMemoTest, HeightsGoIntoAPresentMeshPolyZAndComeBack)
{
    PolygonConstructor memo, reader;
    ElementMemoStore store;
    *store.meshPolyZSlot() = allocateHandle(static_cast<std::int32_t>(sizeof(double)));
    auto read = roundTrip(memo, reader,
                          polygonOf({PolyPoint(CadPoint(0, 0, 1.5), 0.0, 1), PolyPoint(CadPoint(1, 0, 2.5), 0.0, 2),
                                     PolyPoint(CadPoint(1, 1, 3.5), 0.0, 3)}),
                          store);
    EXPECT_EQ(entriesOf<double>(store.meshPolyZ()), (std::vector<double>{0.0, 1.5, 2.5, 3.5, 1.5}));
    ASSERT_NE(read, nullptr);
    std::vector<double> heights;
    for (const PolyPoint* point : *read)
        heights.push_back(point->getZ());
    // Heights come back rotated with their vertices: 2.5, 3.5, then 1.5 for the first vertex.
    EXPECT_EQ(heights, (std::vector<double>{2.5, 3.5, 1.5}));

    // Without the field nothing of it is made.
    PolygonConstructor flat;
    ElementMemoStore plain;
    flat.setPolygon(polygonOf({vertex(0, 0, 1), vertex(1, 0, 2), vertex(1, 1, 3)}));
    ASSERT_TRUE(flat.storeTo(plain));
    EXPECT_EQ(plain.meshPolyZ(), nullptr);
}

// Records the coordinate indices its hooks are given.
class HookedPolygon : public PolygonConstructor {
public:
    // Records each coordinate index a vertex is read from, then builds the vertex the usual way.
    PolyPoint* makeVertex(MemoStore& store, std::int32_t index, const CadPoint& point, std::int32_t id,
                          double arc) override
    {
        made.push_back(index);
        return PolygonConstructor::makeVertex(store, index, point, id, arc);
    }
    // Records each coordinate index written and does not call the base version.
    void storeVertex(const PolyPoint&, MemoStore&, std::int32_t index) const override { stored.push_back(index); }
    // refuse makes preparation fail, so the test can see storeTo stop before writing.
    bool prepareStore(API::PolygonHeader& header, MemoStore& store) const override
    {
        return refuse ? false : PolygonConstructor::prepareStore(header, store);
    }

    std::vector<std::int32_t> made;
    // mutable because storeVertex is const.
    mutable std::vector<std::int32_t> stored;
    bool refuse = false;
};

// A 10x10 square with ids 1-4 and a triangular hole with ids 5-7 and a 0.3 arc on (4, 2); nine
// coordinates once written.
CadPolygon squareWithHole()
{
    CadPolygon square = polygonOf({vertex(0, 0, 1), vertex(10, 0, 2), vertex(10, 10, 3), vertex(0, 10, 4)});
    CadPolygon* hole = square.addHole(new CadPolygon(0, 0, true));
    for (const PolyPoint& point : {vertex(2, 2, 5), vertex(4, 2, 6, 0.3), vertex(4, 4, 7)})
        hole->push_back(new PolyPoint(point));
    return square;
}

TEST(PolygonMemoTest, HooksSeeEveryCoordinateIndexWrittenAndRead)
{
    HookedPolygon memo, reader;
    ElementMemoStore store;
    auto read = roundTrip(memo, reader, squareWithHole(), store);
    ASSERT_NE(read, nullptr);
    // Writing visits every coordinate index from 1 to 9, the closing repeats at 5 and 9 included.
    EXPECT_EQ(memo.stored, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Reading skips indices 1 and 6, the first coordinate of each contour, and uses the repeats at
    // 5 and 9 instead, which is why contours come back rotated.
    EXPECT_EQ(reader.made, (std::vector<std::int32_t>{2, 3, 4, 5, 7, 8, 9}));
}

TEST(PolygonMemoTest, RefusedPreparationWritesNothing)
{
    HookedPolygon memo;
    memo.refuse = true;
    memo.setPolygon(squareWithHole());
    ElementMemoStore store;
    // With preparation refused, storeTo returns false before any handle is allocated or any vertex
    // is written.
    EXPECT_FALSE(memo.storeTo(store));
    EXPECT_EQ(store.coords(), nullptr);
    EXPECT_EQ(store.pends(), nullptr);
    EXPECT_TRUE(memo.stored.empty());
}

TEST(PolygonMemoTest, HostCountsAreTheCountsStored)
{
    PolygonConstructor memo;
    API::PolygonHeader counts{5, 5, 5};
    // With no polygon, getHostCounts writes zeros over the 5s the header held.
    memo.getHostCounts(counts);
    EXPECT_EQ(counts.nCoords, 0);
    EXPECT_EQ(counts.nSubPolys, 0);
    EXPECT_EQ(counts.nArcs, 0);

    memo.setPolygon(squareWithHole());
    memo.getHostCounts(counts);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));
    const API::PolygonHeader& stored = memo.getStoredHeader(store);
    EXPECT_EQ(counts.nCoords, stored.nCoords);
    EXPECT_EQ(counts.nSubPolys, stored.nSubPolys);
    EXPECT_EQ(counts.nArcs, stored.nArcs);
    // The coordinate handle holds one more entry than nCoords, for the leading entry.
    EXPECT_EQ(entriesOf<API_Coord>(store.coords()).size(), static_cast<std::size_t>(counts.nCoords + 1));
}

TEST(PolygonMemoTest, RepeatedAndMissingIdsAreRenumberedBeforeWriting)
{
    PolygonConstructor memo;
    ElementMemoStore store;
    // The ids are 4, 4 and 0: one repeated and one missing.
    memo.setPolygon(polygonOf({vertex(0, 0, 4), vertex(1, 0, 4), vertex(1, 1, 0)}));
    ASSERT_TRUE(memo.storeTo(store));
    const auto ids = entriesOf<std::int32_t>(store.vertexIDs());
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0], 6) << "the last id handed out";
    // P1 is renumbered 6, P2 keeps 4, P3 gets 5, and the closing repeat carries P1's 6.
    EXPECT_EQ((std::vector<std::int32_t>(ids.begin() + 1, ids.end())), (std::vector<std::int32_t>{6, 4, 5, 6}));
}

TEST(PolygonMemoTest, HolesWithoutVertexIdsAreNumberedAfterTheOutline)
{
    auto* memo = new API::ElementMemo();
    // After the leading entry come an outline (0,0), (9,0), (9,9) and a hole (1,1), (2,1), (2,2),
    // each closed.
    memo->coords = handleOf<API_Coord>({{0, 0}, {0, 0}, {9, 0}, {9, 9}, {0, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 1}});
    memo->pends = handleOf<std::int32_t>({0, 4, 8});
    ElementMemoStore store(memo);
    PolygonConstructor reader;
    reader.getHostHeader(store) = API::PolygonHeader{8, 2, 0};
    ASSERT_TRUE(reader.loadFrom(store));
    const CadPolygon* read = reader.getPolygon();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->getHoleCount(), 1);
    EXPECT_EQ(idsOf(*read), (std::vector<std::int32_t>{3, 2, 1}));
    // Ids continue across contours: the outline takes 1 to 3 and the hole 4 to 6, each numbered
    // backwards from its last vertex read, and the tag counter ends at 6.
    EXPECT_EQ(idsOf(read->getHole(0)), (std::vector<std::int32_t>{6, 5, 4}));
    EXPECT_EQ(xsOf(read->getHole(0)), (std::vector<double>{2, 2, 1}));
    EXPECT_EQ(read->getTagCounter(), 6u);
}

TEST(PolygonMemoTest, CopiesOwnTheirPolygon)
{
    auto* memo = new API::ElementMemo();
    memo->coords = handleOf<API_Coord>({{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}});
    memo->pends = handleOf<std::int32_t>({0, 4});
    memo->vertexIDs = handleOf<std::int32_t>({3, 1, 2, 3, 1});
    ElementMemoStore store(memo);
    PolygonConstructor original;
    original.getHostHeader(store) = API::PolygonHeader{4, 1, 0};
    ASSERT_TRUE(original.loadFrom(store));

    // The copy gets its own polygon and keeps the loaded and had-vertex-ids state; moving the
    // original's first vertex to x 50 leaves the copy at 1, 1, 0.
    PolygonConstructor copy(original);
    EXPECT_TRUE(copy.isLoaded());
    EXPECT_TRUE(copy.hadVertexIds());
    ASSERT_NE(copy.getPolygon(), nullptr);
    EXPECT_NE(copy.getPolygon(), original.getPolygon());
    (*original.getPolygon())[0].x() = 50;
    EXPECT_EQ(xsOf(*copy.getPolygon()), (std::vector<double>{1, 1, 0}));

    // Copying an empty constructor gives no polygon and no loaded state.
    PolygonConstructor empty;
    PolygonConstructor emptyCopy(empty);
    EXPECT_EQ(emptyCopy.releasePolygon(), nullptr);
    EXPECT_FALSE(emptyCopy.isLoaded());
}

TEST(PolygonMemoTest, AnEmptyHoleIsLeftOutSoThePolygonReadsBack)
{
    CadPolygon square = squareWithHole();
    // An empty second hole is added. It is skipped on writing, so the counts, pends and read-back
    // match the one-hole polygon.
    square.addHole(new CadPolygon(0, 0, true));
    ASSERT_EQ(square.getHoleCount(), 2);
    PolygonConstructor memo, reader;
    ElementMemoStore store;
    auto read = roundTrip(memo, reader, square, store);
    API::PolygonHeader counts;
    memo.getHostCounts(counts);
    EXPECT_EQ(counts.nSubPolys, 2);
    EXPECT_EQ(counts.nCoords, 7 + 2);
    EXPECT_EQ(entriesOf<std::int32_t>(store.pends()), (std::vector<std::int32_t>{0, 5, 9}));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->getHoleCount(), 1);
    EXPECT_EQ(xsOf(read->getHole(0)), (std::vector<double>{4, 4, 2}));
}

}  // namespace
