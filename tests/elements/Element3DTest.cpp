// An element's 3D model read from the stand-in host's 3D component store:
// bodies, shared edges and vertices, face polygons with holes, bounds,
// surface areas, plane cuts and the "out_of_range" texts.

#include "support/InProcessFixture.h"

#include "standin/AttributeTable.h"
#include "host/api/ElementRecords.h"
#include "standin/HostProject.h"
#include "standin/Model3DStore.h"
#include "attributes/AttributeType.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Finish.h"
#include "attributes/Pen.h"
#include "elements/Body.h"
#include "elements/Builder.h"
#include "elements/Element3D.h"
#include "elements/SampleElement.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "geometry/CadPolygon.h"
#include "geometry/Cube.h"
#include "geometry/InterPoint.h"
#include "geometry/Line.h"
#include "geometry/Plane.h"
#include "geometry/PolyList.h"
#include "geometry/Vector3.h"
#include "project/Drawing.h"
#include "project/Model.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace orvanta;
using elementtest::SampleElement;

namespace {

// Shared tolerance for point, cube and length comparisons.
constexpr double tolerance = 1e-9;

// A square face of 4 x 4 standing upright in the plane y = 0, with a 2 x 2
// hole in its middle: outline edges 1-4, then a contour end, then hole edges 5-8.
API::Body3D framedFace()
{
    API::Body3D body;
    // Vertices 1-4 are the outer corners in walking order and 5-8 the hole's corners; edges name
    // vertices from 1.
    body.vertices = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {1, 0, 1}, {1, 0, 3}, {3, 0, 3}, {3, 0, 1}};
    body.vectors = {{0, -1, 0}};
    body.edges = {{0, 0, 1, 2}, {0, 0, 2, 3}, {0, 0, 3, 4}, {0, 0, 4, 1},
                  {0, 0, 5, 6}, {0, 0, 6, 7}, {0, 0, 7, 8}, {0, 0, 8, 5}};
    // Entry 0 between the outline's edges 1-4 and the hole's edges 5-8 is the contour end.
    body.polygons = {{0, 0, 1, {1, 2, 3, 4, 0, 5, 6, 7, 8}}};
    return body;
}

API::Body3D unitBox()
{
    // A box from (0, 0, 0) to (2, 3, 4); later tests rely on these extents for bounds, height and
    // area.
    return API::Body3D::box({0, 0, 0}, {2, 3, 4});
}

// A random body: vertices, edges between them and polygons that walk random
// edges either way, now and then with a contour end.
API::Body3D randomBody(std::mt19937& random)
{
    // below(n) yields 0 to n-1. Every count starts at 1, so a body always has vertices, edges and
    // polygons; edge ends are vertex numbers from 1, status 0-2 and pen 0-8.
    const auto below = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    API::Body3D body;
    const int vertices = 1 + below(10);
    for (int i = 0; i < vertices; ++i)
        body.vertices.push_back({double(below(100)), double(below(100)), double(below(100))});
    body.vectors = {{0, 0, 1}};
    const int edges = 1 + below(14);
    for (int i = 0; i < edges; ++i)
        body.edges.push_back({below(3), static_cast<std::int16_t>(below(9)), 1 + below(vertices), 1 + below(vertices)});
    const int polygons = 1 + below(6);
    for (int i = 0; i < polygons; ++i) {
        API::Polygon3D polygon{0, 0, 1, {}};
        const int length = 1 + below(6);
        for (int at = 0; at < length; ++at) {
            const int edge = 1 + below(edges);
            // The first entry is never a contour end; later ones are 0 with odds 1 in 7, otherwise
            // a random edge walked forwards or backwards with even odds. Edges may repeat, and
            // faces need not close or be flat.
            polygon.edges.push_back(at > 0 && below(7) == 0 ? 0 : below(2) == 0 ? edge : -edge);
        }
        body.polygons.push_back(polygon);
    }
    return body;
}

// "type: message" of what call throws, or empty.
std::string thrown(const std::function<void()>& call)
{
    // Only a TracedException is caught and turned into "type: message"; anything else propagates
    // and fails the test, and no throw gives "".
    try {
        call();
    } catch (const TracedException& exception) {
        return std::string(exception.getType().cStr()) + ": " + exception.getMessage().cStr();
    }
    return "";
}

class Element3DTest : public envtest::InProcess {
protected:
    API::HostProject& project() { return host.getProject(); }
    API::Model3DStore& store() { return project().getModel3D(); }

    Drawing* plan() { return Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid())); }

    /// A wall of the floor plan with the given bodies in the component store.
    API::HostElement& addWall(std::vector<API::Body3D> bodies)
    {
        // The component store keys the bodies by the new wall's guid, so each call places a fresh
        // wall with its own bodies.
        API::HostElement& wall = project().addElement(API::WallType);
        store().setBodies(wall.record.header.guid, std::move(bodies));
        return wall;
    }

    ElementLink linkOf(const API::HostElement& placed)
    {
        // The link's type comes from the record's type id narrowed to 8 bits; its guid is then set
        // within the floor plan.
        ElementLink link(element_id(static_cast<std::uint8_t>(placed.record.header.typeId)));
        link.setGuid(Host::toGuid(placed.record.header.guid), plan());
        return link;
    }

    Element3D modelOf(std::vector<API::Body3D> bodies)
    {
        return Element3D(linkOf(addWall(std::move(bodies))), nullptr);
    }

    std::unique_ptr<SampleElement> elementOf(const API::HostElement& placed)
    {
        return std::make_unique<SampleElement>(placed.record.full(), linkOf(placed));
    }
};

}  // namespace

// ---- Building bodies from the component store ------------------------------

TEST_F(Element3DTest, ABoxSharesItsEightVerticesAndTwelveEdgesAmongSixFaces)
{
    // The box's eight vertices and twelve edges are each stored once, though each vertex lies on
    // three faces and each edge on two.
    const Element3D model = modelOf({unitBox()});
    ASSERT_EQ(model.getBodyCount(), 1);
    EXPECT_EQ(model.getVertexCount(0), 8);
    EXPECT_EQ(model.getEdgeCount(0), 12);
    EXPECT_EQ(model.getFaceCount(0), 6);
    // AllBodies sums over bodies; with one body it equals body 0's count.
    EXPECT_EQ(model.getVertexCount(Element3D::AllBodies), 8);

    const Body body = model.getBody(0);
    EXPECT_TRUE(body.isSolid());
    EXPECT_FALSE(body.isVisibleIfContour());
    // Each edge lies between two faces: face1 the higher index, face2 the lower.
    for (std::int32_t index = 0; index < 12; ++index) {
        const Edge edge = body.getEdge(index);
        SCOPED_TRACE(index);
        EXPECT_NE(edge.getFace2(), Edge::NoFace);
        EXPECT_GT(edge.getFace1(), edge.getFace2());
        EXPECT_GT(body.getEdgeLine(index).getLength(), 0.0);
    }
    // The bottom walks host edge 4 backwards, the last side forwards: one
    // stored edge, each entry with the sign of its own reference.
    EXPECT_EQ(body.getData()->face(0)->rawEdge(0), -1);
    EXPECT_EQ(body.getData()->face(5)->rawEdge(0), 1);

    // getBounds hands out an owned cube; a model without bodies gives null, as a later test
    // checks.
    const std::unique_ptr<Cube> bounds = model.getBounds();
    ASSERT_NE(bounds, nullptr);
    EXPECT_TRUE(bounds->isEqual(Cube(0, 0, 0, 2, 3, 4), tolerance));
    // The host's own box of the body is kept as read.
    EXPECT_TRUE(body.getData()->bounds.isEqual(Cube(0, 0, 0, 2, 3, 4), tolerance));
}

// The first wall's two bodies come earlier in the store, yet the second wall's model numbers its
// own bodies 0 and 1. Face count 12 is 6 per box, and the bounds join (10, 0, 0)-(11, 1, 1) with
// (0, 0, 0)-(2, 3, 4).
TEST_F(Element3DTest, BodiesOfSeveralElementsAreNumberedAcrossTheStore)
{
    modelOf({unitBox(), unitBox()});
    API::Body3D moved = API::Body3D::box({10, 0, 0}, {11, 1, 1});
    const Element3D model = modelOf({moved, unitBox()});
    ASSERT_EQ(model.getBodyCount(), 2);
    EXPECT_TRUE(model.getBody(0).getBounds()->isEqual(Cube(10, 0, 0, 11, 1, 1), tolerance));
    EXPECT_EQ(model.getFaceCount(Element3D::AllBodies), 12);
    EXPECT_TRUE(model.getBounds()->isEqual(Cube(0, 0, 0, 11, 3, 4), tolerance));
}

TEST_F(Element3DTest, AnEdgeUsedByThreeFacesRecordsOnlyTheTwoHighest)
{
    API::Body3D fan;
    fan.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}};
    fan.vectors = {{0, 0, 1}};
    fan.edges = {{0, 0, 1, 2}, {0, 0, 2, 3}, {0, 0, 3, 1}, {0, 0, 2, 4}, {0, 0, 4, 1}, {0, 0, 2, 5}, {0, 0, 5, 1}};
    // Host edge 1 (vertices 1-2) is walked forward by faces 0 and 2 and backward by face 1; only
    // the two highest face indices, 2 then 1, are kept.
    fan.polygons = {{0, 0, 1, {1, 2, 3}}, {0, 0, 1, {-1, 4, 5}}, {0, 0, 1, {1, 6, 7}}};
    const Edge shared = modelOf({fan}).getEdge(0, 0);
    EXPECT_EQ(shared.getFace1(), 2);
    EXPECT_EQ(shared.getFace2(), 1);
}

// The builder keeps the parts a body numbers within its counts in lists by
// index, and any others in a map: on random bodies, a build told of smaller
// counts, which takes the map for the parts above them, builds the same.
TEST_F(Element3DTest, PartsNumberedAboveTheBodysCountsBuildAsThoseWithinThem)
{
    // A fixed seed keeps the 200 rounds the same on every run.
    std::mt19937 random(31415);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        API::ElementHeader header = addWall({randomBody(random)}).record.header;
        API::ElemInfo3D info;
        ASSERT_EQ(Host::call<Requests::Get3DInfo>(&header, &info), API::NoError);
        API::Component3DRecord component;
        // The first body's record is read straight from the component store so its counts can be
        // altered for the second build.
        ASSERT_TRUE(Builder::readComponent(API::Component3D::Body, info.firstBody, component));
        const API::BodyType record = component.body;
        API::BodyType fewer = record;
        // The smaller counts lie between 1 and the real ones, so the parts numbered above them go
        // through the map instead of the lists.
        fewer.edgeCount = 1 + static_cast<std::int32_t>(random() % static_cast<unsigned>(record.edgeCount));
        fewer.vertexCount = 1 + static_cast<std::int32_t>(random() % static_cast<unsigned>(record.vertexCount));
        Body::Data within;
        Body::Data above;
        // Both builds must yield the same vertices, edges (ends, status, colour) and raw face
        // entries, signs and contour ends included.
        ASSERT_TRUE(Builder(record, within).build());
        ASSERT_TRUE(Builder(fewer, above).build());

        const auto& vertices = within.vertices->items;
        ASSERT_EQ(vertices.size(), above.vertices->items.size());
        for (std::size_t i = 0; i < vertices.size(); ++i)
            EXPECT_TRUE(vertices[i].isEqual(above.vertices->items[i], tolerance)) << "vertex " << i;
        const auto& edges = within.edges->items;
        ASSERT_EQ(edges.size(), above.edges->items.size());
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const Edge::Data& other = above.edges->items[i];
            EXPECT_EQ(std::make_tuple(edges[i].vertex1, edges[i].vertex2, edges[i].status, edges[i].colour),
                      std::make_tuple(other.vertex1, other.vertex2, other.status, other.colour))
                << "edge " << i;
        }
        const auto& faces = within.faces->items;
        ASSERT_EQ(faces.size(), above.faces->items.size());
        for (std::size_t i = 0; i < faces.size(); ++i) {
            ASSERT_EQ(faces[i].getEdgeCount(), above.faces->items[i].getEdgeCount());
            for (std::int32_t at = 0; at < faces[i].getEdgeCount(); ++at)
                EXPECT_EQ(faces[i].rawEdge(at), above.faces->items[i].rawEdge(at)) << "face " << i << " at " << at;
        }
    }
}

// A body as its build should store it, worked out from the host's body
// alone: vertices and edges numbered by first use as the polygons walk their
// edges, polygons without edges left out, and the component reads it takes.
struct ExpectedBody {
    std::vector<API_Coord3D> vertices;
    std::vector<std::tuple<std::int32_t, std::int16_t, std::int32_t, std::int32_t>> edges;
    std::vector<std::vector<std::int32_t>> faces;
    std::vector<std::pair<std::int32_t, std::int32_t>> faceLinks;
    // Starts at 1 for the read of the body record itself.
    std::size_t reads = 1;

    explicit ExpectedBody(const API::Body3D& body)
    {
        std::map<std::int32_t, std::int32_t> edgeNumbers;
        std::map<std::int32_t, std::int32_t> vertexNumbers;
        // Numbers a host vertex by first use, from 0; each vertex seen for the first time costs
        // one read.
        const auto vertexOf = [&](std::int32_t host) {
            const auto [found, added] = vertexNumbers.emplace(host, static_cast<std::int32_t>(vertices.size()));
            if (added) {
                ++reads;
                vertices.push_back(body.placedVertex(host));
            }
            return found->second;
        };
        for (const API::Polygon3D& polygon : body.polygons) {
            // Every polygon costs one read even when empty; a non-empty one costs one more plus
            // one per entry, contour ends included. For framedFace: 1 body + 1 + 1 + 9 entries + 8
            // edges + 8 vertices = 28 reads.
            ++reads;
            if (polygon.edges.empty())
                continue;
            reads += 1 + polygon.edges.size();
            std::vector<std::int32_t>& face = faces.emplace_back();
            for (const std::int32_t entry : polygon.edges) {
                if (entry == 0) {
                    face.push_back(Body::Data::ContourEnd);
                    continue;
                }
                const std::int32_t host = std::abs(entry);
                auto found = edgeNumbers.find(host);
                if (found == edgeNumbers.end()) {
                    ++reads;
                    const API::Edge3D& edge = body.edges[static_cast<std::size_t>(host - 1)];
                    const std::int32_t vertex1 = vertexOf(edge.vertex1);
                    const std::int32_t vertex2 = vertexOf(edge.vertex2);
                    edges.emplace_back(edge.status, edge.pen, vertex1, vertex2);
                    // Edge numbers start at 1 (the size after the push), so a face entry keeps the
                    // host entry's sign on the new number.
                    found = edgeNumbers.emplace(host, static_cast<std::int32_t>(edges.size())).first;
                }
                face.push_back(entry < 0 ? -found->second : found->second);
            }
        }
        // Faces are walked from last to first and entries back to front: the first occurrence
        // fills link.first with the highest face, the next fills link.second, which is the same
        // face if it walks the edge twice; further uses are dropped. For the fan test, edge 1 in
        // faces 2, 1, 0 gives (2, 1).
        faceLinks.assign(edges.size(), {Edge::NoFace, Edge::NoFace});
        for (auto face = static_cast<std::int32_t>(faces.size()) - 1; face >= 0; --face) {
            const std::vector<std::int32_t>& entries = faces[static_cast<std::size_t>(face)];
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
                if (*entry == Body::Data::ContourEnd)
                    continue;
                auto& link = faceLinks[static_cast<std::size_t>(std::abs(*entry) - 1)];
                if (link.first == Edge::NoFace)
                    link.first = face;
                else if (link.second == Edge::NoFace)
                    link.second = face;
            }
        }
    }
};

// On random bodies, placed or not, a build stores what the host's body holds
// as ExpectedBody works it out, after the reads it counts.
TEST_F(Element3DTest, ABuildStoresTheHostsBodyAsAWalkOverItsPolygonsWould)
{
    std::mt19937 random(16180);
    // Request logging must be on for Get3DComponent requests to be counted.
    host.setRequestLogging(true);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        API::Body3D given = randomBody(random);
        // Every third round, starting at round 1, inserts an empty polygon at index 0 or 1; the
        // build must skip it as a face yet still read it.
        if (round % 3 == 1)
            given.polygons.insert(given.polygons.begin() + static_cast<std::ptrdiff_t>(random() % 2),
                                  API::Polygon3D{0, 0, 1, {}});
        // Odd rounds give the body a non-identity transformation, so the expected vertices come
        // from placedVertex rather than the raw coordinates.
        if (round % 2 == 1) {
            given.transform.tmx[3] = static_cast<double>(random() % 50);
            given.transform.tmx[1] = 0.5;
        }
        const ExpectedBody expected(given);
        const ElementLink link = linkOf(addWall({given}));
        // Counting before and after the constructor isolates the reads of this one build.
        const std::size_t before = host.countRequests(Requests::Get3DComponent::selector);
        const Element3D model(link, nullptr);
        EXPECT_EQ(host.countRequests(Requests::Get3DComponent::selector) - before, expected.reads);
        ASSERT_EQ(model.getBodyCount(), 1);
        const Body body = model.getBody(0);
        ASSERT_EQ(body.getVertexCount(), static_cast<std::int32_t>(expected.vertices.size()));
        for (std::int32_t i = 0; i < body.getVertexCount(); ++i) {
            const API_Coord3D& vertex = expected.vertices[static_cast<std::size_t>(i)];
            EXPECT_TRUE(body.getVertex(i).isEqual(CadPoint(vertex.x, vertex.y, vertex.z), tolerance)) << i;
        }
        ASSERT_EQ(body.getEdgeCount(), static_cast<std::int32_t>(expected.edges.size()));
        for (std::int32_t i = 0; i < body.getEdgeCount(); ++i) {
            const Edge edge = body.getEdge(i);
            EXPECT_EQ(std::make_tuple(edge.getStatus(), static_cast<std::int16_t>(edge.getPen().getIndex()),
                                      edge.getVertex1(), edge.getVertex2()),
                      expected.edges[static_cast<std::size_t>(i)])
                << i;
            EXPECT_EQ(std::make_pair(edge.getFace1(), edge.getFace2()), expected.faceLinks[static_cast<std::size_t>(i)])
                << i;
        }
        ASSERT_EQ(body.getFaceCount(), static_cast<std::int32_t>(expected.faces.size()));
        for (std::int32_t face = 0; face < body.getFaceCount(); ++face) {
            std::vector<std::int32_t> entries;
            // signedFaceEdge keeps each entry's direction and the contour-end marker, so the list
            // compares with ExpectedBody's faces as built.
            for (std::int32_t at = 0; at < body.getEdgeCount(face); ++at)
                entries.push_back(body.signedFaceEdge(face, at));
            EXPECT_EQ(entries, expected.faces[static_cast<std::size_t>(face)]) << face;
        }
        const std::unique_ptr<Cube> bounds = model.getBounds();
        ASSERT_NE(bounds, nullptr);
        // The expected bounds start as the first vertex and are extended over every placed vertex,
        // then normalised.
        Cube spanned(CadPoint(expected.vertices[0].x, expected.vertices[0].y, expected.vertices[0].z),
                     CadPoint(expected.vertices[0].x, expected.vertices[0].y, expected.vertices[0].z));
        for (const API_Coord3D& vertex : expected.vertices)
            spanned.extend(CadPoint(vertex.x, vertex.y, vertex.z));
        spanned.normalise();
        EXPECT_TRUE(bounds->isEqual(spanned, tolerance));
    }
}

TEST_F(Element3DTest, TheBodyTransformationPlacesVerticesUnlessItIsTheIdentity)
{
    struct Case {
        const char* name;
        int entry;
        double value;
        double expectedX;
    };
    // The box's third vertex in order of first use is its host vertex 3 at x = 2.
    const Case cases[] = {
        {"identity within 1e-6 leaves the vertex as read", 0, 1.0 + 5e-7, 2.0},
        {"a translation moves it", 3, 10.0, 12.0},
        {"a scale moves it", 0, 2.0, 4.0},
    };
    // Vertex index 2 is the third in order of first use. tmx[0] = 1 + 5e-7 lies within 1e-6 of the
    // identity, so x stays 2; tmx[3] = 10 moves it to 12; tmx[0] = 2 doubles it to 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API::Body3D box = unitBox();
        box.transform.tmx[c.entry] = c.value;
        const Element3D model = modelOf({box});
        EXPECT_DOUBLE_EQ(model.getVertex(0, 2).getX(), c.expectedX);
    }
}

TEST_F(Element3DTest, BodiesTheHostCannotGiveWholeAreDropped)
{
    struct Case {
        const char* name;
        std::function<void(API::Body3D&)> spoil;
    };
    const Case cases[] = {
        {"no polygons", [](API::Body3D& body) { body.polygons.clear(); }},
        {"no edges", [](API::Body3D& body) { body.edges.clear(); }},
        {"no vertices", [](API::Body3D& body) { body.vertices.clear(); }},
        {"an edge naming a missing vertex", [](API::Body3D& body) { body.edges[3].vertex2 = 99; }},
        {"a polygon naming a missing edge", [](API::Body3D& body) { body.polygons[4].edges[1] = 40; }},
        {"a polygon naming a missing normal", [](API::Body3D& body) { body.polygons[2].normal = -9; }},
    };
    // A spoilt body is dropped whole: alone it leaves an empty model with no vertices and null
    // bounds; beside a good box, the good one remains as the only body and sets the bounds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API::Body3D spoilt = unitBox();
        c.spoil(spoilt);
        const API::HostElement& lone = addWall({spoilt});
        const Element3D alone(linkOf(lone), nullptr);
        EXPECT_TRUE(alone.isEmpty());
        EXPECT_EQ(alone.getVertexCount(Element3D::AllBodies), 0);
        EXPECT_EQ(alone.getBounds(), nullptr);

        const API::HostElement& wall = addWall({spoilt, API::Body3D::box({5, 5, 5}, {6, 6, 6})});
        const Element3D mixed(linkOf(wall), nullptr);
        ASSERT_EQ(mixed.getBodyCount(), 1);
        EXPECT_TRUE(mixed.getBounds()->isEqual(Cube(5, 5, 5, 6, 6, 6), tolerance));
        // The element base keeps no model without bodies.
        EXPECT_EQ(elementOf(lone)->build3DModel(), nullptr);
        EXPECT_EQ(elementOf(lone)->get3DModel(), nullptr);
    }
}

TEST_F(Element3DTest, HostErrorsLeaveFewerBodiesAndNeverThrow)
{
    const API::HostElement& wall = addWall({unitBox(), API::Body3D::box({5, 5, 5}, {6, 6, 6})});
    // A failed Get3DInfo leaves the whole model empty, without throwing.
    host.injectFailure(API::Requests::Get3DInfo::selector, API::ErrGeneral, 1);
    EXPECT_TRUE(Element3D(linkOf(wall), nullptr).isEmpty());

    // The first body's record cannot be read; the second still can.
    host.injectFailure(API::Requests::Get3DComponent::selector, API::ErrGeneral, 1);
    const Element3D model(linkOf(wall), nullptr);
    ASSERT_EQ(model.getBodyCount(), 1);
    EXPECT_TRUE(model.getBounds()->isEqual(Cube(5, 5, 5, 6, 6, 6), tolerance));

    // An element with no bodies in the store, and one the host does not know.
    EXPECT_TRUE(Element3D(linkOf(project().addElement(API::WallType)), nullptr).isEmpty());
    ElementLink unknown{element_id(API::WallType)};
    // A guid never placed in the project, so the host has no such element.
    unknown.setGuid(Host::toGuid(API::makeGuid(4711)), plan());
    EXPECT_TRUE(Element3D(unknown, nullptr).isEmpty());
}

// ---- Stored and host bodies --------------------------------------------------

TEST_F(Element3DTest, StoredAndHostBodiesAnswerAlike)
{
    // Body status, pen and material differ from the defaults so the comparison below cannot pass
    // on defaults alone; tmx[3] = 10 moves the box along x.
    API::Body3D box = unitBox();
    box.status = API::BodyVisibleIfContour;
    box.pen = 5;
    box.material = 3;
    // Host edge 4 opens the bottom face; edge 9 stands upright.
    box.edges[3].status = API::EdgeInvisible;
    box.edges[3].pen = 7;
    box.edges[8].status = API::EdgeVisibleIfContour;
    box.transform.tmx[3] = 10.0;
    const API::HostElement* walls[] = {&addWall({box}), &addWall({framedFace()})};
    // The x of host vector 1 for each wall: the box's first normal points down, the framed face's
    // is its only vector (0, -1, 0).
    const ModelerAPI::Vector firstVectors[] = {{0, 0, -1}, {0, -1, 0}};
    // The model window lists the project's elements by index in placement order, and each one's
    // body wraps the host body directly.
    orvanta::Model window(Host::get().getProject());

    for (std::int32_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const Body stored = Element3D(linkOf(*walls[index]), nullptr).getBody(0);
        const std::unique_ptr<Element3D> exported = window.getElement3D(index);
        ASSERT_NE(exported, nullptr);
        const Body live = exported->getBody(0);
        ASSERT_NE(live.getHostBody(), nullptr);
        ASSERT_NE(stored.getData(), nullptr);

        EXPECT_EQ(live.isSolid(), stored.isSolid());
        EXPECT_EQ(live.isVisibleIfContour(), stored.isVisibleIfContour());
        EXPECT_EQ(live.getStatus(), stored.getStatus());
        EXPECT_EQ(live.getMaterialIndex(), stored.getMaterialIndex());
        EXPECT_EQ(live.getPen().getIndex(), stored.getPen().getIndex());
        EXPECT_EQ(live.getVertexCount(), stored.getVertexCount());
        EXPECT_EQ(live.getEdgeCount(), stored.getEdgeCount());
        ASSERT_EQ(live.getFaceCount(), stored.getFaceCount());
        EXPECT_TRUE(live.getBounds()->isEqual(*stored.getBounds(), tolerance));
        // Vectors are the host's alone, by the host's own number.
        const Vector3 normal = live.getVector(1);
        EXPECT_DOUBLE_EQ(normal.x, firstVectors[index].x);
        // Stored bodies keep no vectors, so getVector(1) gives x = 0 there.
        EXPECT_DOUBLE_EQ(stored.getVector(1).x, 0.0);

        for (std::int32_t face = 0; face < stored.getFaceCount(); ++face) {
            SCOPED_TRACE(face);
            ASSERT_EQ(live.getVertexCount(face), stored.getVertexCount(face));
            for (std::int32_t position = 0; position < stored.getEdgeCount(face); ++position) {
                const Edge a = live.getFaceEdge(face, position);
                const Edge b = stored.getFaceEdge(face, position);
                // Contour ends must sit at the same positions in both bodies; only real edges are
                // compared further.
                ASSERT_EQ(a.isEmpty(), b.isEmpty());
                if (b.isEmpty())
                    continue;
                EXPECT_EQ(a.getStatus(), b.getStatus());
                EXPECT_EQ(a.isInvisible(), b.isInvisible());
                EXPECT_EQ(a.isVisibleIfContour(), b.isVisibleIfContour());
                EXPECT_EQ(a.getPen().getIndex(), b.getPen().getIndex());
                EXPECT_TRUE(live.getFaceVertex(face, position) == stored.getFaceVertex(face, position));
                const Line liveLine = live.getFaceEdgeLine(face, position);
                const Line storedLine = stored.getFaceEdgeLine(face, position);
                EXPECT_TRUE(liveLine.getStart() == storedLine.getStart());
                EXPECT_TRUE(liveLine.getEnd() == storedLine.getEnd());
            }
            CadPolygon livePolygon;
            CadPolygon storedPolygon;
            live.getFacePolygon(face, livePolygon, true);
            stored.getFacePolygon(face, storedPolygon, true);
            EXPECT_EQ(livePolygon.getHoleCount(), storedPolygon.getHoleCount());
            EXPECT_NEAR(livePolygon.getArea(true), storedPolygon.getArea(true), 1e-9);
        }
    }
    // The bottom's first edge is the invisible one, in both.
    const Body stored = Element3D(linkOf(*walls[0]), nullptr).getBody(0);
    // The bottom face opens with host edge 4, set invisible with pen 7, and its first vertex lies
    // at x = 0 + 10 from the translation.
    EXPECT_TRUE(stored.getFaceEdge(0, 0).isInvisible());
    EXPECT_EQ(stored.getFaceEdge(0, 0).getPen().getIndex(), 7);
    EXPECT_DOUBLE_EQ(stored.getFaceVertex(0, 0).getX(), 10.0);
}

// ---- Faces as polygons ------------------------------------------------------

TEST_F(Element3DTest, AFaceWithAHoleGivesItsOutlineAndTheHole)
{
    const Body body = modelOf({framedFace()}).getBody(0);
    ASSERT_EQ(body.getFaceCount(), 1);
    // Nine entries: four outline edges, the contour end at position 4, four hole edges; position 4
    // gives an empty edge and no edge data.
    EXPECT_EQ(body.getEdgeCount(0), 9);
    EXPECT_TRUE(body.getFaceEdge(0, 4).isEmpty());
    EXPECT_EQ(body.getData()->faceEdgeData(0, 4), nullptr);

    for (const bool level : {false, true}) {
        SCOPED_TRACE(level);
        CadPolygon polygon;
        body.getFacePolygon(0, polygon, level);
        EXPECT_EQ(polygon.getVertexCount(), 4);
        // The upright hole is kept: it is judged in the face's own plane.
        ASSERT_EQ(polygon.getHoleCount(), 1);
        EXPECT_EQ(polygon.getHole(0).getVertexCount(), 4);
        // With level set the polygon is expected to lie flat (equal heights) with area 16 - 4 =
        // 12; without it the vertices keep their heights, vertex 2 at z = 4.
        if (level) {
            EXPECT_NEAR(polygon.getArea(true), 12.0, 1e-9);
            EXPECT_NEAR(polygon[0].getZ(), polygon[2].getZ(), 1e-9);
        } else {
            EXPECT_DOUBLE_EQ(polygon[2].getZ(), 4.0);
        }
    }
}

TEST_F(Element3DTest, AHoleThatIsNoPolygonIsLeftOut)
{
    API::Body3D body = framedFace();
    // The hole runs 5 -> 6 and back: two vertices enclose nothing.
    body.polygons[0].edges = {1, 2, 3, 4, 0, 5, -5};
    CadPolygon polygon;
    modelOf({body}).getBody(0).getFacePolygon(0, polygon, true);
    EXPECT_EQ(polygon.getVertexCount(), 4);
    EXPECT_EQ(polygon.getHoleCount(), 0);
}

TEST_F(Element3DTest, TheElementsSurfaceAreaAndBoundsComeFromItsBodies)
{
    const API::HostElement& box = addWall({unitBox()});
    const auto element = elementOf(box);
    // The box's six faces add up to 2 * (6 + 8 + 12) = 52; height 4 and y extent 3 come from the
    // same bodies.
    EXPECT_NEAR(element->getSurfaceArea(), 2 * (2 * 3 + 2 * 4 + 3 * 4), 1e-9);
    EXPECT_DOUBLE_EQ(element->getHeight(), 4.0);
    EXPECT_DOUBLE_EQ(element->getExtentY(), 3.0);
    // The model is built once and shared by copies.
    const std::size_t reads = host.countRequests(API::Requests::Get3DInfo::selector);
    const SampleElement copy(*element);
    EXPECT_EQ(copy.get3DModel(), element->get3DModel());
    EXPECT_EQ(host.countRequests(API::Requests::Get3DInfo::selector), reads);

    const auto framed = elementOf(addWall({framedFace()}));
    // One face of 4 x 4 minus its 2 x 2 hole gives 12.
    EXPECT_NEAR(framed->getSurfaceArea(), 16.0 - 4.0, 1e-9);

    // Without bodies: no area, and the bounds come from the host's box.
    API::HostElement& bare = project().addElement(API::WallType);
    // This wall has no bodies, so the extents come from the host box: the expected x extent 4.0 is
    // 5 - 1, and the height is 0.
    bare.box = API_Box{1, 2, 5, 7};
    const auto flat = elementOf(bare);
    EXPECT_DOUBLE_EQ(flat->getSurfaceArea(), 0.0);
    EXPECT_DOUBLE_EQ(flat->getExtentX(), 4.0);
    EXPECT_DOUBLE_EQ(flat->getHeight(), 0.0);
}

// ---- Planes -----------------------------------------------------------------

TEST_F(Element3DTest, EdgeCrossingsWithAPlaneAreOfferedToTheCollector)
{
    struct Case {
        const char* name;
        double height;
        std::int32_t mask;
        std::size_t kept;
    };
    // By the case names the mask picks which positions along an edge count: the plane z = 2
    // crosses the four upright edges of each box, a plane at z = 10 still gives four points per
    // box when every position counts, and none when only points on the edges do.
    const Case cases[] = {
        {"through the box, every position", 2.0, 0, 4},
        {"through the box, between the ends only", 2.0, 4, 4},
        {"above the box, every position", 10.0, 0, 4},
        {"above the box, on the edges only", 10.0, 2 | 4 | 8, 0},
    };
    const Element3D model = modelOf({unitBox(), unitBox()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first reference carries the mask; collected points later carry their body's index in
        // refs[0].
        List<InterPoint> found(InterPoint::Reference{c.mask, 0, 0}, InterPoint::Reference{});
        const Plane plane(CadPoint(0, 0, c.height), Vector3(0, 0, 1));
        // The return value equals the number of points collected, two boxes giving twice the kept
        // count.
        EXPECT_EQ(model.intersectEdges(plane, found, 1e-5), static_cast<std::int32_t>(2 * c.kept));
        ASSERT_EQ(found.size(), 2 * c.kept);
        if (c.kept == 0)
            continue;
        // The last body is cut first and its points carry its index.
        EXPECT_EQ(found.front()->refs[0].index, 1);
        EXPECT_EQ(found.back()->refs[0].index, 0);
        EXPECT_NEAR(found.front()->getZ(), c.height, 1e-9);
    }
}

TEST_F(Element3DTest, FacesLyingInAPlaneAreCollected)
{
    const Element3D model = modelOf({unitBox()});
    PolyList top;
    // Only the top face lies in z = 4; its area is 2 * 3 = 6.
    EXPECT_EQ(model.collectPlaneFaces(Plane(CadPoint(0, 0, 4), Vector3(0, 0, 1)), top, true, 1e-5), 1);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_NEAR(top.front()->getArea(true), 6.0, 1e-9);

    PolyList side;
    // The front face lies in y = 0 with normal -y; its polygon is asked for unlevelled and keeps
    // four vertices.
    EXPECT_EQ(model.collectPlaneFaces(Plane(CadPoint(0, 0, 0), Vector3(0, -1, 0)), side, false, 1e-5), 1);
    EXPECT_EQ(side.front()->getVertexCount(), 4);

    PolyList none;
    // The plane z = 1 cuts the box but holds none of its faces.
    EXPECT_EQ(model.collectPlaneFaces(Plane(CadPoint(0, 0, 1), Vector3(0, 0, 1)), none, true, 1e-5), 0);
    EXPECT_TRUE(none.empty());
}

// ---- Given bodies, surfaces, errors -----------------------------------------

TEST_F(Element3DTest, ABodysSurfaceComesFromTheProjectsModel)
{
    // The test expects body material 1 to reach the finish named "Brick" through the store's
    // single material entry and the project's model.
    project().getAttributes().put(AttributeType::Finish, 2, "Brick");
    store().materials = {API::Material3D{2}};
    API::Body3D box = unitBox();
    box.material = 1;
    const Element3D model = modelOf({box});
    ASSERT_NE(model.getFinishLookup(), nullptr);
    EXPECT_EQ(model.getFinishLookup(), Host::get().getProject()->getModel());
    EXPECT_STREQ(model.getBody(0).getFinish().getName().cStr(), "Brick");

    // Given bodies share their data and keep their own lookup.
    const Body given(model.getBody(0).getData(), nullptr);
    const Element3D copy(std::make_shared<std::vector<Body>>(std::vector<Body>{given}));
    // A model made from given bodies belongs to no model entry, so its index is NoIndex.
    EXPECT_EQ(copy.getModelIndex(), Element3DLink::NoIndex);
    EXPECT_EQ(copy.getFaceCount(0), 6);
    EXPECT_EQ(copy.getBody(0).getFinishLookup(), nullptr);
    // Without a lookup the finish cannot be found, and its name is empty.
    EXPECT_STREQ(copy.getBody(0).getFinish().getName().cStr(), "");
}

TEST_F(Element3DTest, IndicesOutsideTheModelRaiseOutOfRange)
{
    const Element3D model = modelOf({unitBox()});
    // A model of given bodies with an empty list, so body 0 is already out of range.
    const Element3D given(std::make_shared<std::vector<Body>>());
    const Body body = model.getBody(0);
    const Body::Data& data = *body.getData();
    // A face naming an edge the body does not hold.
    Body::Data broken = data;
    // The face list is copied before it is changed, so the broken face does not alter the faces
    // shared with body.
    broken.faces = std::make_shared<Body::Data::FaceList>(*data.faces);
    Face::Data& face = broken.faces->items[0];
    face.edges = std::make_shared<Face::Data::EdgeList>();
    // Edge 40 is far beyond the box's twelve edges.
    face.addEdge(40);

    struct Case {
        const char* expected;
        std::function<void()> call;
    };
    // Each text names the throwing check, several shared by different calls: position 4 of a
    // four-edge face and the missing edge 40 both give edge-B from faceEdge. A default Edge has no
    // data and gives bad_access instead.
    const Case cases[] = {
        {"out_of_range: Element3D::body-B", [&] { model.getBody(1); }},
        {"out_of_range: Element3D::body-A", [&] { given.getBody(0); }},
        {"out_of_range: Body::face", [&] { body.getFace(6); }},
        {"out_of_range: Body::Data::edge-A", [&] { data.edge(12); }},
        {"out_of_range: Body::Data::edge-B", [&] { broken.faceEdge(0, 0); }},
        {"out_of_range: Body::Data::edge-B", [&] { data.faceEdge(0, 4); }},
        {"out_of_range: Body::Data::edge-C", [&] { broken.faceEdgeData(0, 0); }},
        {"out_of_range: Body::Data::edge-C", [&] { data.faceEdgeData(0, -1); }},
        {"out_of_range: Body::Data::face", [&] { data.faceEdge(6, 0); }},
        {"out_of_range: Body::Data::edge-A", [&] { data.faceVertex(0, 4); }},
        {"out_of_range: Body::Data::edge-A", [&] { body.getFaceEdgeLine(5, 4); }},
        {"out_of_range: Body::Data::face", [&] { data.face(-1); }},
        {"out_of_range: Body::Data::vertex", [&] { data.vertex(8); }},
        {"out_of_range: Body::Data::edgeLine", [&] { data.edgeLine(12); }},
        {"bad_access: Edge::data", [&] { body.getEdgeLine(Edge()); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrown(c.call), c.expected);
    // A valid index throws nothing, so thrown answers the empty string.
    EXPECT_EQ(thrown([&] { model.getBody(0); }), "");
}
