// Meshes: the level points (contours and spot levels) through the host memo,
// their application to the outline, the level memo's index failures, the
// outline with its levels and the registry row.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "attributes/DatabaseLink.h"
#include "elements/ElementCreators.h"
#include "elements/ElementMemoStore.h"
#include "elements/Mesh.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/Drawing.h"
#include "project/Project.h"

#include "ShapeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace orvanta;

namespace meshtest {

using shapes::bytesOf;
using shapes::countOf;
namespace {

// Returns an empty string when nothing is thrown, so a call that fails to throw shows up as a
// mismatch against the expected text.
std::string thrown(const std::function<void()>& call)
{
    try {
        call();
    } catch (const TracedException& exception) {
        return std::string(exception.getType().cStr()) + ": " + exception.getMessage().cStr();
    }
    return "";
}

// The handle is cleared when allocated; the copy is skipped for empty input, which yields a
// zero-size handle.
GSHandle handleOf(const std::string& bytes)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), ALLOCATE_CLEAR, 0);
    if (!bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// Points get tags 1, 2, 3 in order, so a level coordinate's vertexId shows its place within its
// own line; the first test checks coords[3].vertexId == 1 for the first point of the second line.
CadPolygon* lineOf(std::initializer_list<CadPoint> points)
{
    auto* line = new CadPolygon(0, 0, false);
    std::int32_t tag = 0;
    for (const CadPoint& point : points)
        line->push_back(new PolyPoint(point, 0.0, ++tag));
    return line;
}

// vertexId defaults to 0, as the level points built from memo bytes in these tests use.
API::MeshLevelCoord coordOf(double x, double y, double z, std::int32_t id = 0)
{
    API::MeshLevelCoord coord;
    coord.x = x;
    coord.y = y;
    coord.z = z;
    coord.vertexId = id;
    return coord;
}

class MeshTest : public envtest::InProcess {
protected:
    API::HostProject& project() { return host.getProject(); }
    static Drawing* plan()
    {
        // The floor plan is looked up again on each call through a floor-plan link with an empty
        // Guid.
        return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    }

    /// Places a mesh over a 4 by 4 square whose vertices lie at level 1.
    API::HostElement& placeMesh()
    {
        // The square's vertices are raised to level 1 before storing, so later tests can tell a
        // vertex changed by a level point from one left alone.
        Mesh mesh;
        CadPolygon square = shapes::squareOf(4.0);
        for (PolyPoint* vertex : square)
            vertex->z() = 1.0;
        mesh.setPolygon(square);
        // The EXPECTs report a failed store or lookup but do not stop the helper, which still
        // dereferences the result.
        EXPECT_TRUE(plan()->storeElement(mesh, true, true));
        API::HostElement* placed = project().findElement(Host::toGuidRecord(mesh.getGuid()));
        EXPECT_NE(placed, nullptr);
        return *placed;
    }

    static std::unique_ptr<Mesh> meshOf(const API::HostElement& placed)
    {
        // The made element is cast to Mesh; if it is some other element the cast gives null and
        // the returned pointer is empty.
        Element* made = Mesh::create(placed.record.full(), ElementLink(placed.record.header, plan()));
        return std::unique_ptr<Mesh>(dynamic_cast<Mesh*>(made));
    }
};

// meshLevelEnds holds running end indices into meshLevelCoords, contours first and then one entry
// per spot level. Lines of 3 and 4 points end at 3 and 7, and the two spots at 8 and 9. The mask
// carries 0x1, 0x10 and 0x20 together.
TEST_F(MeshTest, LevelLinesTravelThroughTheHostMemoContoursFirst)
{
    Mesh mesh;
    mesh.setPolygon(shapes::squareOf(10.0));
    mesh.addContour(lineOf({{1, 1, 2}, {2, 1, 2}, {3, 1, 2}}));
    mesh.addContour(lineOf({{1, 5, 3}, {2, 5, 3}, {3, 5, 3}, {4, 5, 3}}));
    mesh.addSpotLevel(new PolyPoint(CadPoint(6, 6, 7), 0.0, 0));
    mesh.addSpotLevel(new PolyPoint(CadPoint(6, 6, 8), 0.0, 0));

    std::uint64_t mask = 0;
    API::ElementMemo* memo = mesh.makeHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0x1u | 0x10u | 0x20u);
    const std::vector<std::int32_t> ends = shapes::entriesOf<std::int32_t>(memo->meshLevelEnds);
    EXPECT_EQ(ends, (std::vector<std::int32_t>{3, 7, 8, 9}));
    const std::vector<API::MeshLevelCoord> coords = shapes::entriesOf<API::MeshLevelCoord>(memo->meshLevelCoords);
    ASSERT_EQ(coords.size(), 9u);
    // coords[3] is the first point of the second line (y 5); its vertexId 1 comes from the tag
    // lineOf gave it.
    EXPECT_DOUBLE_EQ(coords[3].y, 5.0);
    EXPECT_EQ(coords[3].vertexId, 1);
    EXPECT_DOUBLE_EQ(coords[8].z, 8.0) << "both spot levels at one place stay";

    // Read back through a fresh memo part.
    ElementMemoStore store(memo);
    Mesh read;
    // Only the MeshMemo part is loaded from the store. getLevelPointCount(false) counts spot
    // levels only (2), while true counts every level point (3 + 4 + 2 = 9).
    read.MeshMemo::loadFrom(store);
    ASSERT_EQ(read.getContourCount(), 2);
    EXPECT_EQ(read.getContour(1)->getVertexCount(), 4);
    EXPECT_EQ(read.getLevelPointCount(false), 2);
    EXPECT_EQ(read.getLevelPointCount(true), 9);
    EXPECT_DOUBLE_EQ(read.getSpotLevel(0)->getZ(), 7.0);
}

// Lines are cut from the coordinates between consecutive ends. For {1, 3, 4}: [0,1) is one point
// and so a spot level, [1,3) is a contour and [3,4) is a spot, giving 1 contour and 2 spots. For
// {2, 2, 4} the empty [2,2) is dropped. For {1, 9} the second line reads the three points there
// are as one contour.
TEST_F(MeshTest, ShortLevelLinesBecomeSpotLevelsOrAreDropped)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> ends;
        std::int32_t contours;
        std::int32_t spots;
    };
    const Case cases[] = {
        {"a line of one point is a spot level", {1, 3, 4}, 1, 2},
        {"a line of no point is dropped", {2, 2, 4}, 2, 0},
        {"a line of two points is a contour", {2, 4}, 2, 0},
        {"ends past the coordinates read what is there", {1, 9}, 1, 1},
        {"no ends, no levels", {}, 0, 0},
    };
    const std::vector<API::MeshLevelCoord> coords = {coordOf(0, 0, 1), coordOf(1, 0, 2), coordOf(2, 0, 3),
                                                     coordOf(3, 0, 4)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new store and a new Mesh, so no levels carry over between cases.
        ElementMemoStore store;
        *store.meshLevelCoordsSlot() = handleOf(bytesOf(coords));
        *store.meshLevelEndsSlot() = handleOf(bytesOf(c.ends));
        Mesh part;
        EXPECT_TRUE(part.MeshMemo::loadFrom(store));
        EXPECT_TRUE(part.MeshMemo::isLoaded());
        EXPECT_EQ(part.getContourCount(), c.contours);
        EXPECT_EQ(part.getLevelPointCount(false), c.spots);
    }
}

// A level point on a vertex sets only that vertex's z, one on an edge inserts a new vertex at its
// level, and one inside changes no vertex; in every case it is still counted as one spot level.
// Vertices are sorted so the outline's order does not matter.
TEST_F(MeshTest, LevelPointsSetTheLevelOfTheVertexTheyMeetOrJoinTheEdge)
{
    using Vertex = std::tuple<double, double, double>;
    struct Case {
        const char* what;
        CadPoint point;
        std::vector<Vertex> vertices;
    };
    const Case cases[] = {
        {"at a vertex: only its level", {4, 0, 9}, {{0, 0, 1}, {0, 4, 1}, {4, 0, 9}, {4, 4, 1}}},
        {"on an edge: a new vertex", {4, 2, 9}, {{0, 0, 1}, {0, 4, 1}, {4, 0, 1}, {4, 2, 9}, {4, 4, 1}}},
        {"inside: nothing", {2, 2, 9}, {{0, 0, 1}, {0, 4, 1}, {4, 0, 1}, {4, 4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        API::HostElement& placed = placeMesh();
        // The level fields are set by name on the host element's memo before the read, so
        // Mesh::create finds them there.
        placed.memo["meshLevelCoords"].set(
            bytesOf(std::vector<API::MeshLevelCoord>{coordOf(c.point.getX(), c.point.getY(), c.point.getZ())}));
        placed.memo["meshLevelEnds"].set(bytesOf(std::vector<std::int32_t>{1}));
        const std::unique_ptr<Mesh> mesh = meshOf(placed);
        const CadPolygon* outline = mesh->getPolygon();
        ASSERT_NE(outline, nullptr);
        std::vector<Vertex> vertices;
        for (std::int32_t i = 0; i < outline->getVertexCount(); ++i)
            vertices.emplace_back((*outline)[i].getX(), (*outline)[i].getY(), (*outline)[i].getZ());
        std::sort(vertices.begin(), vertices.end());
        EXPECT_EQ(vertices, c.vertices);
        EXPECT_EQ(mesh->getLevelPointCount(false), 1);
    }
}

// The host stores the square as 5 polygon coordinates with 6 z values; read back, the outline is
// closed, keeps level 1 and has no contours.
TEST_F(MeshTest, TheOutlineKeepsItsLevelsThroughTheHost)
{
    API::HostElement& placed = placeMesh();
    EXPECT_EQ(countOf<double>(placed.memo["meshPolyZ"].bytes()), 6);
    EXPECT_EQ(placed.record.mesh().polygon.nCoords, 5);
    const std::unique_ptr<Mesh> mesh = meshOf(placed);
    ASSERT_NE(mesh->getPolygon(), nullptr);
    EXPECT_DOUBLE_EQ((*mesh->getPolygon())[2].getZ(), 1.0);
    EXPECT_TRUE(mesh->getPolygon()->isClosed());
    EXPECT_EQ(mesh->getContourCount(), 0);
}

// Null contours and spot levels are not kept: after adding two of each, one contour and one spot
// remain (2 + 1 = 3 level points), so index 1 is out of range for both lists.
TEST_F(MeshTest, LevelMemoIndicesOutsideTheListsAreRefused)
{
    Mesh part;
    part.addContour(lineOf({{0, 0, 0}, {1, 0, 0}}));
    part.addContour(nullptr);
    part.addSpotLevel(new PolyPoint(CadPoint(1, 1, 1), 0.0, 0));
    part.addSpotLevel(nullptr);
    struct Case {
        const char* expected;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"out_of_range: MeshMemo::getContour", [&] { part.getContour(1); }},
        {"out_of_range: MeshMemo::getContour", [&] { part.getContour(-1); }},
        {"out_of_range: MeshMemo::setContour", [&] { part.setContour(nullptr, 0); }},
        {"out_of_range: MeshMemo::deleteContour", [&] { part.deleteContour(1); }},
        {"out_of_range: MeshMemo::getSpotLevel", [&] { part.getSpotLevel(1); }},
        // Bounded by the spot levels, not by every level point.
        {"out_of_range: MeshMemo::deleteSpotLevel", [&] { part.deleteSpotLevel(1); }},
        {"out_of_range: MeshMemo::deleteSpotLevel", [&] { part.deleteSpotLevel(-1); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrown(c.call), c.expected);
    EXPECT_EQ(part.getContourCount(), 1);
    EXPECT_EQ(part.getLevelPointCount(true), 3);

    Mesh empty;
    // An empty mesh refuses index 0 in both lists.
    EXPECT_EQ(thrown([&] { empty.getContour(0); }), "out_of_range: MeshMemo::getContour");
    EXPECT_EQ(thrown([&] { empty.deleteSpotLevel(0); }), "out_of_range: MeshMemo::deleteSpotLevel");

    // setContour replaces the line at index 0 in place (3 vertices now); deleting the one spot and
    // the one contour leaves no level points.
    part.setContour(lineOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 0);
    EXPECT_EQ(part.getContour(0)->getVertexCount(), 3);
    part.deleteSpotLevel(0);
    part.deleteContour(0);
    EXPECT_EQ(part.getLevelPointCount(true), 0);
}

TEST_F(MeshTest, TheRegistryMakesMeshesAndCopiesKeepTheirLevels)
{
    // Registering the element creators lets getElement make a Mesh from the placed record.
    registerElementCreators();
    API::HostElement& placed = placeMesh();
    const std::unique_ptr<Element> made(plan()->getElement(ElementLink(placed.record.header, plan())));
    auto* mesh = dynamic_cast<Mesh*>(made.get());
    ASSERT_NE(mesh, nullptr);
    mesh->addSpotLevel(new PolyPoint(CadPoint(1, 1, 5), 0.0, 0));
    const std::unique_ptr<Element> copy(mesh->clone());
    const auto& copied = dynamic_cast<const Mesh&>(*copy);
    EXPECT_EQ(copied.getLevelPointCount(false), 1);
    // The clone holds its own spot level object rather than sharing the original's, and keeps the
    // 4-vertex outline.
    EXPECT_NE(copied.getSpotLevel(0), mesh->getSpotLevel(0));
    EXPECT_EQ(copied.getPolygon()->getVertexCount(), 4);
}

}  // namespace
}  // namespace meshtest
