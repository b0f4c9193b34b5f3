// The stand-in host's 3D component store: its components read by kind and
// index (parts counted within the body read last), and its project-file
// section: what it saves it loads back unchanged, and a section it cannot use
// is refused with a message naming the bad place, leaving the store as it was.

#include "standin/AttributeTable.h"
#include "standin/HostProject.h"
#include "standin/ElementParameters.h"
#include "standin/Model3DStore.h"
#include "host/standin/StoreRequests.h"
#include "host/api/HostRequests.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numbers>
#include <random>
#include <utility>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace projecttest {

namespace {

using nlohmann::json;

// Builds one unit-sized box with several settings changed from the defaults, so the read and save
// tests can see each setting come back. It spans (0,0,0) to (1,2,3), is moved 5 along x, has pen 7
// and material 2, and its first edge and second polygon carry non-default statuses.
API::Body3D movedBox()
{
    API::Body3D box = API::Body3D::box({0, 0, 0}, {1, 2, 3});
    // The tests read this entry as the x move. The body's box then starts at x = 5, and after a
    // save and load its bounds end at x = 1 + 5 = 6, while its vertices stay unmoved.
    box.transform.tmx[3] = 5.0;
    box.pen = 7;
    box.material = 2;
    // Only this edge is made invisible. The read test reads edge 1 back and expects this status,
    // which shows edges are read in stored order.
    box.edges[0].status = API::EdgeInvisible;
    box.polygons[1].status = 1;
    return box;
}

// Reads one component; answers the host's code.
API::ErrorCode readOne(const API::HostProject& project, std::int32_t kind, std::int32_t index,
                       API::Component3DRecord& record)
{
    // Each read starts from a freshly built record with only the kind and index set. answersOf
    // prints fields even after a refused read, so those fields come from this record and not from
    // an earlier answer.
    record = API::Component3DRecord();
    record.head.typeID = kind;
    record.head.index = index;
    // The project is passed along with the record because some answers need project data. A
    // material's surface is found through the project's attribute table, as the material checks
    // below show.
    return project.getModel3D().readComponent(project, record);
}

// Part numbers (polygons, edges, vertices, vectors, polygon edges) only mean something once a body
// has been read. Materials are counted over the whole store. Two elements with one body each give
// bodies 1 and 2, numbered in the order the elements were set.
TEST(Model3DStore, PartsAreReadWithinTheBodyReadLast)
{
    API::HostProject project;
    // The material's surface 4 is found as the attribute of type 6 with index 4. The material read
    // below hands back that type and index as its surface header.
    project.getAttributes().put(6, 4, "Brick");
    API::Model3DStore& store = project.getModel3D();
    store.materials = {API::Material3D{4}};
    API::Body3D small = API::Body3D::box({0, 0, 0}, {1, 1, 1});
    // The first polygon gets five edge entries, one of them 0, instead of a box's four. Polygon 2
    // then covers entries 6 through 9, and the body holds 5 + 5 × 4 = 25 entries in all.
    small.polygons[0].edges = {-4, -3, 0, -2, -1};
    store.setBodies(API::makeGuid(0x100), {movedBox()});
    store.setBodies(API::makeGuid(0x200), {small});
    API::Component3DRecord record;

    // Nothing but bodies and materials before a body was read.
    EXPECT_EQ(readOne(project, API::Component3D::Vertex, 1, record), API::ErrBadIndex);
    // The material read works although no body has been read yet, because materials do not depend
    // on the body read last.
    EXPECT_EQ(readOne(project, API::Component3D::Material, 1, record), API::NoError);
    EXPECT_EQ(record.material.surface.header.typeID, 6);
    EXPECT_EQ(record.material.surface.header.index, 4);

    struct Case {
        std::int32_t kind;
        std::int32_t index;
        API::ErrorCode code;
    };
    // Each read here is out of range. Bodies count from 1 and only two exist, the store holds one
    // material, and 8 is a kind number the store does not answer.
    const Case bodies[] = {{API::Component3D::Body, 0, API::ErrBadIndex},
                           {API::Component3D::Body, 3, API::ErrBadIndex},
                           {API::Component3D::Material, 2, API::ErrBadIndex},
                           {8, 1, API::ErrBadIndex}};
    for (const Case& c : bodies)
        EXPECT_EQ(readOne(project, c.kind, c.index, record), c.code) << c.kind << " " << c.index;

    // Body 1: the moved box, its box read after the transformation.
    ASSERT_EQ(readOne(project, API::Component3D::Body, 1, record), API::NoError);
    // A box body has 6 polygons, 12 edges and 8 vertices.
    EXPECT_EQ(record.body.polygonCount, 6);
    EXPECT_EQ(record.body.edgeCount, 12);
    EXPECT_EQ(record.body.vertexCount, 8);
    EXPECT_EQ(record.body.pen, 7);
    EXPECT_EQ(record.body.material, 2);
    // box[0] is the lowest x after the move by 5. box[5] is the highest z, which stays 3 because
    // the move is only along x.
    EXPECT_FLOAT_EQ(record.body.box[0], 5.0f);
    EXPECT_FLOAT_EQ(record.body.box[5], 3.0f);
    EXPECT_DOUBLE_EQ(record.body.tranmat.tmx[3], 5.0);
    ASSERT_EQ(readOne(project, API::Component3D::Edge, 1, record), API::NoError);
    EXPECT_EQ(record.edge.status, API::EdgeInvisible);
    // Vertices are read in the body's own coordinates.
    ASSERT_EQ(readOne(project, API::Component3D::Vertex, 2, record), API::NoError);
    EXPECT_DOUBLE_EQ(record.vertex.x, 1.0);

    // Body 2: polygon-edge numbers run on over the body's polygons.
    ASSERT_EQ(readOne(project, API::Component3D::Body, 2, record), API::NoError);
    ASSERT_EQ(readOne(project, API::Component3D::Polygon, 2, record), API::NoError);
    // Polygon 1 took entries 1 to 5, so polygon 2 starts at 6 and, with four entries, ends at 9.
    EXPECT_EQ(record.polygon.firstEdge, 6);
    EXPECT_EQ(record.polygon.lastEdge, 9);
    EXPECT_EQ(record.polygon.normalIndex, 2);
    // The first five values are the edited polygon's entries, read in order with the 0 kept. The
    // sixth is polygon 2's first entry.
    const std::int32_t entries[] = {-4, -3, 0, -2, -1, 5};
    for (std::int32_t number = 1; number <= 6; ++number) {
        ASSERT_EQ(readOne(project, API::Component3D::PolygonEdge, number, record), API::NoError);
        EXPECT_EQ(record.polygonEdge.edge, entries[number - 1]) << number;
    }
    ASSERT_EQ(readOne(project, API::Component3D::Vector, 6, record), API::NoError);
    EXPECT_DOUBLE_EQ(record.vector.x, -1.0);
    // Each limit is one past the body's count: 6 polygons, 25 polygon-edge entries, 12 edges, 8
    // vertices and 6 vectors. Vertex 8 is the last one that answers.
    const Case parts[] = {
        {API::Component3D::Polygon, 7, API::ErrBadIndex},     {API::Component3D::PolygonEdge, 26, API::ErrBadIndex},
        {API::Component3D::PolygonEdge, 0, API::ErrBadIndex}, {API::Component3D::Edge, 13, API::ErrBadIndex},
        {API::Component3D::Vertex, 9, API::ErrBadIndex},      {API::Component3D::Vector, 7, API::ErrBadIndex},
        {API::Component3D::Vertex, 8, API::NoError}};
    for (const Case& c : parts)
        EXPECT_EQ(readOne(project, c.kind, c.index, record), c.code) << c.kind << " " << c.index;

    // A material whose surface the project lacks is the attribute table's error.
    store.materials.push_back(API::Material3D{9});
    // Only a failure is checked, because the exact code comes from the attribute table and not
    // from the store.
    EXPECT_NE(readOne(project, API::Component3D::Material, 2, record), API::NoError);

    // The element's bodies in the store.
    API::ElemInfo3D info;
    // getInfo gives the element's range of body numbers. Element 0x200 holds only body 2.
    EXPECT_EQ(store.getInfo(API::makeGuid(0x200), info), API::NoError);
    EXPECT_EQ(info.firstBody, 2);
    EXPECT_EQ(info.lastBody, 2);
    // An unknown element answers ErrGeneral, not the ErrBadIndex that out-of-range components
    // give.
    EXPECT_EQ(store.getInfo(API::makeGuid(0x300), info), API::ErrGeneral);
}

// Saving and then loading gives back a store that saves the same JSON, and the bodies and
// materials can still be read through it.
TEST(Model3DStore, WhatIsSavedLoadsBackUnchanged)
{
    API::Model3DStore store;
    // A store holding nothing saves as JSON null, not as an empty object.
    EXPECT_TRUE(store.save().is_null());

    store.setBodies(API::makeGuid(0x100), {movedBox(), API::Body3D::box({0, 0, 0}, {1, 1, 1})});
    store.setBodies(API::makeGuid(0x200), {API::Body3D::box({2, 2, 2}, {3, 3, 3})});
    store.materials = {API::Material3D{4}};
    const json saved = store.save();

    API::Model3DStore loaded;
    loaded.load(saved);
    // Comparing the two saves checks the whole section, including element order and every body
    // field.
    EXPECT_EQ(loaded.save(), saved);
    ASSERT_EQ(loaded.getElements().size(), 2u);
    const std::vector<API::Body3D>* bodies = loaded.findBodies(API::makeGuid(0x100));
    ASSERT_NE(bodies, nullptr);
    ASSERT_EQ(bodies->size(), 2u);
    // The loaded bounds include the move kept in the transform: 1 + 5 = 6.
    EXPECT_DOUBLE_EQ(bodies->front().getBounds().xMax, 6.0);
    EXPECT_EQ(bodies->front().polygons[0].edges, (std::vector<std::int32_t>{-4, -3, -2, -1}));
    EXPECT_EQ(loaded.materials.size(), 1u);

    // An element given no bodies leaves the store.
    loaded.setBodies(API::makeGuid(0x100), {});
    EXPECT_EQ(loaded.findBodies(API::makeGuid(0x100)), nullptr);
    API::ElemInfo3D info;
    // Removing 0x100 takes its two bodies out of the numbering, so 0x200's body goes from number 3
    // to number 1.
    EXPECT_EQ(loaded.getInfo(API::makeGuid(0x200), info), API::NoError);
    EXPECT_EQ(info.firstBody, 1);
    EXPECT_EQ(info.lastBody, 1);
}

TEST(Model3DStore, ASectionThatCannotBeUsedIsRefusedWithItsPlace)
{
    const std::string guid = API::guidText(API::makeGuid(1));
    // This is a body the loader accepts: one vertex and no polygons. With it in the list, the
    // bodies case fails only at the 5 in position 1.
    const json goodBody = {{"vertices", {{0, 0, 0}}}, {"polygons", json::array()}};
    struct Case {
        json section;
        const char* place;
    };
    // Each case breaks one rule at one place: a wrong JSON type, a missing key, a string that is
    // not a guid, a vertex with two numbers, a transform of three numbers, an edge without
    // vertices, a fractional edge entry, a polygon without a normal, or a surface given as text.
    const Case cases[] = {
        {json::array(), "model3d: expected an object"},
        {{{"elements", 3}}, "model3d.elements: expected an array"},
        {{{"elements", {{{"bodies", json::array()}}}}}, "model3d.elements[0]: missing \"element\""},
        {{{"elements", {{{"element", "no guid"}, {"bodies", json::array()}}}}}, "model3d.elements[0].element"},
        {{{"elements", {{{"element", guid}, {"bodies", {goodBody, 5}}}}}}, "model3d.elements[0].bodies[1]"},
        {{{"elements", {{{"element", guid}, {"bodies", {{{"vertices", {{0, 0}}}}}}}}}},
         "model3d.elements[0].bodies[0].vertices[0]"},
        {{{"elements", {{{"element", guid}, {"bodies", {{{"transform", {1, 0, 0}}}}}}}}},
         "model3d.elements[0].bodies[0].transform"},
        {{{"elements", {{{"element", guid}, {"bodies", {{{"edges", {{{"pen", 1}}}}}}}}}}},
         "model3d.elements[0].bodies[0].edges[0]: missing \"vertices\""},
        {{{"elements", {{{"element", guid}, {"bodies", {{{"polygons", {{{"edges", {1, 2.5}}, {"normal", 1}}}}}}}}}}},
         "model3d.elements[0].bodies[0].polygons[0].edges[1]"},
        {{{"elements", {{{"element", guid}, {"bodies", {{{"polygons", {{{"edges", {1}}}}}}}}}}}},
         "model3d.elements[0].bodies[0].polygons[0]: missing \"normal\""},
        {{{"materials", {{{"surface", "brick"}}}}}, "model3d.materials[0].surface"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.dump());
        API::Model3DStore store;
        // The store starts with one element so the test can see that a refused load changes
        // nothing that was already there.
        store.setBodies(API::makeGuid(9), {API::Body3D::box({0, 0, 0}, {1, 1, 1})});
        const json before = store.save();
        try {
            store.load(c.section);
            // Reached only when load accepted the bad section.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            // A substring search is used, so the message may hold more than the path and reason
            // listed in the case.
            EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
        }
        // The store must save as it did before the load, so a refused load leaves no partial
        // change.
        EXPECT_EQ(store.save(), before);
    }
}

// Makes a library part with plan sizes a and b and a length parameter ZZYZX for its height. The
// placed-part tests expect the box height to come from that parameter.
API::StoredPart partOfSize(const char* name, double a, double b, double height)
{
    API::StoredPart part;
    part.documentName = name;
    part.a = a;
    part.b = b;
    API::StoredParameter zzyzx;
    zzyzx.type = API::ParLengthType;
    zzyzx.name = "ZZYZX";
    zzyzx.numbers = {height};
    part.parameters.push_back(zzyzx);
    return part;
}

// The 3D box the host answers for an element: its one body's box as
// 'G3DI' and 'G3DC' give it; none when the element has no bodies.
std::optional<API_Box3D> boxFrom3D(const standintest::StoreRequests& requests, const API::HostProject& project,
                                   const API::HostElement& element)
{
    // The header is copied because the request handler is passed pointers to the header, the info
    // and the result.
    API::ElementHeader header = element.record.header;
    API::ElemInfo3D info;
    API::ErrorCode result = API::NoError;
    // answer returning true means a handler was registered for the request. An element without a
    // 3D model shows up in result, not in this return value.
    EXPECT_TRUE(requests.answer(API::Requests::Get3DInfo::selector, &header, &info, &result));
    if (result != API::NoError)
        return std::nullopt;
    // The box is taken from one body, so the element must own exactly one.
    EXPECT_EQ(info.firstBody, info.lastBody);
    API::Component3DRecord record;
    EXPECT_EQ(readOne(project, API::Component3D::Body, info.firstBody, record), API::NoError);
    const float* box = record.body.box;
    // The six floats are copied in order: lowest x, y and z, then highest x, y and z. The tests
    // read box[0] as xMin and box[5] as zMax.
    return API_Box3D{box[0], box[1], box[2], box[3], box[4], box[5]};
}

// Placed parts without stored bodies are the box of their current geometry:
// their plan box (the project file's while the geometry it was given for
// stays) from their storey's level plus their own up to their height.
TEST(Model3DStore, APlacedPartWithoutBodiesIsTheBoxOfItsCurrentGeometry)
{
    const double quarter = std::numbers::pi / 2.0;
    API::HostProject project;
    // Storey 1 sits at level 3.0. Each element is added on it with a level of 0.2, so every
    // expected box starts at z = 3.2.
    project.addStorey(1, 3.0, "First Floor");
    const standintest::StoreRequests requests{project, &API::registerModel3DHandlers};
    // Chair A measures 0.5 × 0.6 and is 0.9 high, so its box ends at z = 3.2 + 0.9 = 4.1. Chair B
    // measures 0.6 × 0.7 and is 1.1 high, so its box ends at 4.3.
    const std::int32_t chairA = project.getLibrary().addPart(partOfSize("Chair A", 0.5, 0.6, 0.9));
    const std::int32_t chairB = project.getLibrary().addPart(partOfSize("Chair B", 0.6, 0.7, 1.1));
    struct Case {
        const char* what;
        double angle;
        std::optional<API_Box> given;
        std::optional<double> ownHeight;
        // What changes after the box was first read: a new angle, the part
        // switched to chair B, a new location.
        std::optional<double> turnTo;
        bool switched;
        std::optional<API_Coord> moveTo;
        API_Box3D expected;
    };
    const API_Box fileBox{0.9, 0.9, 1.7, 1.8};
    // Worked case: at (1,1) chair A spans x from 1 to 1.5 and y from 1 to 1.6. Turned by 90
    // degrees, its 0.6 side lies along −x, giving x from 0.4 to 1.0 and y from 1.0 to 1.5. The
    // expected sizes are the part's a and b, not the element's sizeA and sizeB of 1.0.
    const Case cases[] = {
        {"unturned", 0.0, {}, {}, {}, false, {}, {1.0, 1.0, 3.2, 1.5, 1.6, 4.1}},
        {"turned by 90 degrees", quarter, {}, {}, {}, false, {}, {0.4, 1.0, 3.2, 1.0, 1.5, 4.1}},
        {"switched to the wider part", 0.0, {}, {}, {}, true, {}, {1.0, 1.0, 3.2, 1.6, 1.7, 4.3}},
        {"moved", 0.0, {}, {}, {}, false, API_Coord{4.0, 5.0}, {4.0, 5.0, 3.2, 4.5, 5.6, 4.1}},
        {"with its own height", 0.0, {}, 1.5, {}, false, {}, {1.0, 1.0, 3.2, 1.5, 1.6, 4.7}},
        {"with a file box, unchanged", 0.0, fileBox, {}, {}, false, {}, {0.9, 0.9, 3.2, 1.7, 1.8, 4.1}},
        {"with a file box, turned", 0.0, fileBox, {}, quarter, false, {}, {0.4, 1.0, 3.2, 1.0, 1.5, 4.1}},
        {"with a file box, switched", 0.0, fileBox, {}, {}, true, {}, {1.0, 1.0, 3.2, 1.6, 1.7, 4.3}},
        {"with a file box, moved", 0.0, fileBox, {}, {}, false, API_Coord{4.0, 5.0}, {4.0, 5.0, 3.2, 4.5, 5.6, 4.1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case adds a new element to the same project, so the store already holds the earlier
        // elements' boxes.
        API::HostElement& placed = project.addElement(API::ObjectType, 1);
        API::ObjectPart& object = placed.record.object();
        object.libraryPartIndex = chairA;
        object.angle = test.angle;
        object.location = {1.0, 1.0};
        object.level = 0.2;
        object.sizeA = 1.0;
        object.sizeB = 1.0;
        // The element's own ZZYZX, stored in its memo, wins over the part's height: 3.2 + 1.5 =
        // 4.7. partOfSize here only builds that one parameter.
        if (test.ownHeight.has_value()) {
            API::StoredPart own = partOfSize("", 0.0, 0.0, *test.ownHeight);
            API::putParameters(own.parameters, placed.memo);
        }
        // A given plan box is taken together with the geometry it belongs to. While that geometry
        // is unchanged, the file box (0.9, 0.9)–(1.7, 1.8) is used. After a turn, a switch of part
        // or a move, the box is worked out again from the part.
        placed.box = test.given;
        if (test.given.has_value())
            placed.boxGeometry = API::PlacedGeometry::of(object);
        // The box is asked before the change too, as an add-on reads it again.
        ASSERT_TRUE(boxFrom3D(requests, project, placed).has_value());
        if (test.turnTo.has_value())
            object.angle = *test.turnTo;
        if (test.switched)
            object.libraryPartIndex = chairB;
        if (test.moveTo.has_value())
            object.location = *test.moveTo;
        const std::optional<API_Box3D> box = boxFrom3D(requests, project, placed);
        ASSERT_TRUE(box.has_value());
        // A tolerance is used because the box is read back from float fields, and 3.2 or 4.1 are
        // not exact floats.
        EXPECT_NEAR(box->xMin, test.expected.xMin, 1e-6);
        EXPECT_NEAR(box->yMin, test.expected.yMin, 1e-6);
        EXPECT_NEAR(box->zMin, test.expected.zMin, 1e-6);
        EXPECT_NEAR(box->xMax, test.expected.xMax, 1e-6);
        EXPECT_NEAR(box->yMax, test.expected.yMax, 1e-6);
        EXPECT_NEAR(box->zMax, test.expected.zMax, 1e-6);
    }
    // The placed boxes live only in the host and never reach the saved section, which stays null
    // as for an empty store.
    EXPECT_TRUE(project.getModel3D().save().is_null()) << "the boxes are the host's, not the project's";
}

// Stored bodies stay the element's 3D model; elements that place no part and
// parts that are not loaded have no box body.
TEST(Model3DStore, StoredBodiesAndElementsWithoutALoadedPartGetNoBoxBody)
{
    API::HostProject project;
    const standintest::StoreRequests requests{project, &API::registerModel3DHandlers};
    const std::int32_t chair = project.getLibrary().addPart(partOfSize("Chair", 0.5, 0.6, 0.9));
    API::HostElement& stored = project.addElement(API::ObjectType);
    stored.record.object().libraryPartIndex = chair;
    // Stored bodies win over the placed part: the box ends at z = 3 from the stored body, not at
    // the chair's height.
    project.getModel3D().setBodies(stored.record.header.guid, {API::Body3D::box({0, 0, 0}, {1, 2, 3})});
    const std::optional<API_Box3D> box = boxFrom3D(requests, project, stored);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->zMax, 3.0);
    API::HostElement& missing = project.addElement(API::ObjectType);
    // A part index past the loaded parts gives the element no 3D info.
    missing.record.object().libraryPartIndex = chair + 5;
    EXPECT_FALSE(boxFrom3D(requests, project, missing).has_value());
    API::HostElement& wall = project.addElement(API::WallType);
    EXPECT_FALSE(boxFrom3D(requests, project, wall).has_value());
}

// The store as a plain list walked for every question: what the indexed
// store must answer alike.
struct ListedBodies {
    // stored pairs an element with the pens of its stored bodies. placed pairs an element with the
    // pen of its single placed body. Pens are unique in the test, so a pen identifies a body. All
    // stored bodies are numbered before any placed one, each list in its own order.
    std::vector<std::pair<API::GuidRecord, std::vector<std::int16_t>>> stored;
    std::vector<std::pair<API::GuidRecord, std::int16_t>> placed;

    // An empty value removes the entry. A value for an entry already there replaces it and keeps
    // its place, and a new element goes at the end, so the numbering never moves surviving entries
    // about.
    template <class Entries, class Value>
    static void put(Entries& entries, const API::GuidRecord& guid, std::optional<Value> value)
    {
        auto found =
            std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == guid; });
        if (!value.has_value()) {
            if (found != entries.end())
                entries.erase(found);
        } else if (found != entries.end()) {
            found->second = std::move(*value);
        } else {
            entries.emplace_back(guid, std::move(*value));
        }
    }

    // The pen of body number (from 1); 0 for none.
    std::int16_t penOf(std::int32_t number) const
    {
        // The walk subtracts each element's body count until the number falls inside one. Worked
        // example: stored g1 with pens [1,2], g2 with [3], and placed g3 with 4. Number 4 leaves 2
        // after g1 and 1 after g2, which picks placed[0] and gives pen 4. Numbers of 0 or below,
        // or past the end, give 0, which no body has because pens start at 1.
        std::int32_t left = number;
        for (const auto& entry : stored) {
            if (left >= 1 && left <= static_cast<std::int32_t>(entry.second.size()))
                return entry.second[static_cast<std::size_t>(left - 1)];
            left -= static_cast<std::int32_t>(entry.second.size());
        }
        return left >= 1 && left <= static_cast<std::int32_t>(placed.size())
                   ? placed[static_cast<std::size_t>(left - 1)].second
                   : std::int16_t{0};
    }

    // This gives the first and last body numbers, counted the same way as penOf. A placed element
    // always covers exactly one number.
    std::optional<std::pair<std::int32_t, std::int32_t>> infoOf(const API::GuidRecord& guid) const
    {
        std::int32_t first = 1;
        for (const auto& entry : stored) {
            const auto count = static_cast<std::int32_t>(entry.second.size());
            if (entry.first == guid)
                return std::make_pair(first, first + count - 1);
            first += count;
        }
        for (const auto& entry : placed) {
            if (entry.first == guid)
                return std::make_pair(first, first);
            ++first;
        }
        return std::nullopt;
    }
};

API::Body3D bodyWithPen(std::int16_t pen)
{
    // Only the pen differs between these bodies, so the test can tell which body a read returned.
    API::Body3D body = API::Body3D::box({0, 0, 0}, {1, 1, 1});
    body.pen = pen;
    return body;
}

// A random body whose polygons have from none to seven edge entries.
API::Body3D randomPolygons(std::mt19937& random)
{
    // The box keeps its vertices, edges and vectors, and only its polygons are replaced: 1 to 6
    // polygons, each with 0 to 7 entries from −12 to 12. The entries are not tied to the box's
    // edges. The tests only compare them as read back.
    API::Body3D body = API::Body3D::box({0, 0, 0}, {1, 1, 1});
    body.polygons.clear();
    for (std::uint32_t count = 1 + random() % 6; count > 0; --count) {
        API::Polygon3D polygon;
        polygon.status = static_cast<std::int32_t>(random() % 4);
        polygon.material = static_cast<std::int16_t>(random() % 5);
        polygon.normal = static_cast<std::int32_t>(random() % 13) - 6;
        for (std::uint32_t length = random() % 8; length > 0; --length)
            polygon.edges.push_back(static_cast<std::int32_t>(random() % 25) - 12);
        body.polygons.push_back(polygon);
    }
    return body;
}

// Polygons and polygon edges are answered from an index of the body read
// last; on random bodies they answer as a walk over the body's polygons,
// and a change of the store leaves no body read.
TEST(Model3DStore, PolygonsAndTheirEdgesAnswerAsAWalkOverTheBodyWould)
{
    std::mt19937 random(2718);
    API::HostProject project;
    API::Model3DStore& store = project.getModel3D();
    std::vector<API::Body3D> bodies;
    for (int count = 0; count < 12; ++count)
        bodies.push_back(randomPolygons(random));
    // Bodies 1–5 go to 0x10, 6–11 to 0x20, and the placed body 12 to 0x30. Since stored bodies are
    // numbered before placed ones, body number n is bodies[n − 1].
    store.setBodies(API::makeGuid(0x10), {bodies.begin(), bodies.begin() + 5});
    store.setBodies(API::makeGuid(0x20), {bodies.begin() + 5, bodies.end() - 1});
    store.setPlacedBody(API::makeGuid(0x30), bodies.back());
    API::Component3DRecord record;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        if (round % 50 == 49) {
            // Any change forgets the body read last.
            store.setPlacedBox(API::makeGuid(0x30), API_Box3D{0, 0, 0, 1, 1, 1});
            bodies.back() = API::Body3D::box({0, 0, 0}, {1, 1, 1});
            // No body is read now, so even the first polygon and the first entry are refused.
            EXPECT_EQ(readOne(project, API::Component3D::Polygon, 1, record), API::ErrBadIndex);
            EXPECT_EQ(readOne(project, API::Component3D::PolygonEdge, 1, record), API::ErrBadIndex);
        }
        const auto number = static_cast<std::int32_t>(1 + random() % bodies.size());
        const API::Body3D& body = bodies[static_cast<std::size_t>(number - 1)];
        ASSERT_EQ(readOne(project, API::Component3D::Body, number, record), API::NoError);
        const auto count = static_cast<std::int32_t>(body.polygons.size());
        EXPECT_EQ(readOne(project, API::Component3D::Polygon, 0, record), API::ErrBadIndex);
        EXPECT_EQ(readOne(project, API::Component3D::Polygon, count + 1, record), API::ErrBadIndex);
        // run collects the body's polygon-edge entries end to end, giving each polygon's expected
        // range. Worked example: with 3, 0 and 2 entries, the polygons cover 1–3, 4–3 and 4–5. A
        // polygon without edges ends one before it starts.
        std::vector<std::int32_t> run;
        for (std::size_t polygon = 0; polygon < body.polygons.size(); ++polygon) {
            const API::Polygon3D& expected = body.polygons[polygon];
            ASSERT_EQ(readOne(project, API::Component3D::Polygon, static_cast<std::int32_t>(polygon) + 1, record),
                      API::NoError);
            EXPECT_EQ(record.polygon.firstEdge, static_cast<std::int32_t>(run.size()) + 1) << polygon;
            EXPECT_EQ(record.polygon.lastEdge, static_cast<std::int32_t>(run.size() + expected.edges.size()))
                << polygon;
            EXPECT_EQ(record.polygon.status, expected.status);
            EXPECT_EQ(record.polygon.material, expected.material);
            EXPECT_EQ(record.polygon.normalIndex, expected.normal);
            run.insert(run.end(), expected.edges.begin(), expected.edges.end());
        }
        // The loop goes from −1 to one past the last entry, so both refused edges are checked on
        // every body.
        for (std::int32_t entry = -1; entry <= static_cast<std::int32_t>(run.size()) + 1; ++entry) {
            const bool held = entry >= 1 && entry <= static_cast<std::int32_t>(run.size());
            ASSERT_EQ(readOne(project, API::Component3D::PolygonEdge, entry, record),
                      held ? API::NoError : API::ErrBadIndex)
                << entry;
            if (held) {
                EXPECT_EQ(record.polygonEdge.edge, run[static_cast<std::size_t>(entry - 1)]) << entry;
            }
        }
    }
}

// Whether two bodies hold the same of everything.
bool sameBody(const API::Body3D& a, const API::Body3D& b)
{
    // Every field is compared exactly, including all sixteen transform entries. The four-iterator
    // std::equal also requires equal lengths, so one extra vertex or polygon makes the bodies
    // differ.
    const auto samePoints = [](const auto& left, const auto& right) {
        return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                          [](const auto& p, const auto& q) { return p.x == q.x && p.y == q.y && p.z == q.z; });
    };
    const auto sameEdge = [](const API::Edge3D& p, const API::Edge3D& q) {
        return p.status == q.status && p.pen == q.pen && p.vertex1 == q.vertex1 && p.vertex2 == q.vertex2;
    };
    const auto samePolygon = [](const API::Polygon3D& p, const API::Polygon3D& q) {
        return p.status == q.status && p.material == q.material && p.normal == q.normal && p.edges == q.edges;
    };
    return a.status == b.status && a.pen == b.pen && a.material == b.material &&
           std::equal(std::begin(a.transform.tmx), std::end(a.transform.tmx), std::begin(b.transform.tmx)) &&
           samePoints(a.vertices, b.vertices) && samePoints(a.vectors, b.vectors) &&
           std::equal(a.edges.begin(), a.edges.end(), b.edges.begin(), b.edges.end(), sameEdge) &&
           std::equal(a.polygons.begin(), a.polygons.end(), b.polygons.begin(), b.polygons.end(), samePolygon);
}

// A placed body made a box in place is the box made anew, whatever it held.
TEST(Model3DStore, ABoxMadeInPlaceIsTheBoxMadeAnew)
{
    std::mt19937 random(1414);
    API::HostProject project;
    API::Model3DStore& store = project.getModel3D();
    const API::GuidRecord guid = API::makeGuid(0x40);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Coordinates run from −10 to 14.875 in steps of 1/8, which are exact as doubles. Each is
        // drawn on its own, so a min may be larger than its max.
        const auto coordinate = [&random]() { return static_cast<double>(random() % 200) / 8.0 - 10.0; };
        const API_Box3D extent{coordinate(), coordinate(), coordinate(), coordinate(), coordinate(), coordinate()};
        API::Body3D before = randomPolygons(random);
        // These settings differ from any new box, so the next check can show that makeBox really
        // replaced them.
        before.status = 3;
        before.pen = 4;
        before.material = 6;
        before.transform.tmx[7] = 2.5;
        before.edges.resize(random() % 20, API::Edge3D{1, 2, 3, 4});
        before.vertices.resize(random() % 12, API_Coord3D{1, 2, 3});
        const API_Coord3D min{extent.xMin, extent.yMin, extent.zMin};
        const API_Coord3D max{extent.xMax, extent.yMax, extent.zMax};
        API::Body3D inPlace = before;
        inPlace.makeBox(min, max);
        EXPECT_TRUE(sameBody(inPlace, API::Body3D::box(min, max)));
        EXPECT_FALSE(sameBody(before, API::Body3D::box(min, max)));

        // The store's placed body, new or made again, answers as that box.
        if (round % 4 != 0)
            store.setPlacedBody(guid, before);
        store.setPlacedBox(guid, extent);
        API::ElemInfo3D info;
        ASSERT_EQ(store.getInfo(guid, info), API::NoError);
        ASSERT_EQ(info.firstBody, 1);
        API::Component3DRecord record;
        record.head.typeID = API::Component3D::Body;
        record.head.index = 1;
        ASSERT_EQ(store.readComponent(project, record), API::NoError);
        // None of the old body's status, pen or transform survives: the box reads as a solid with
        // pen 0 and an identity-free entry of 0 at tmx[7].
        EXPECT_EQ(record.body.status, API::BodySolid);
        EXPECT_EQ(record.body.pen, 0);
        EXPECT_EQ(record.body.tranmat.tmx[7], 0.0);
        EXPECT_EQ(std::make_tuple(record.body.polygonCount, record.body.edgeCount, record.body.vertexCount),
                  std::make_tuple(6, 12, 8));
        // The float box is compared with the bounds of a box made fresh, narrowed to float.
        const API_Box3D bounds = API::Body3D::box(min, max).getBounds();
        EXPECT_FLOAT_EQ(record.body.box[0], static_cast<float>(bounds.xMin));
        EXPECT_FLOAT_EQ(record.body.box[5], static_cast<float>(bounds.zMax));
    }
}

// Every component answer of body number, as text: the body, then each part
// kind up to one past the body's count.
std::vector<std::string> answersOf(const API::HostProject& project, std::int32_t number)
{
    // Reads a body, then every part kind from index 0 to one past its count (polygon edges up to 4
    // × polygons + 1, vectors up to 7), and writes each code with its fields as text. Equal lists
    // mean both stores answer every read alike, refusals included.
    std::vector<std::string> answers;
    API::Component3DRecord record;
    const API::ErrorCode body = readOne(project, API::Component3D::Body, number, record);
    // The body's counts are copied before the part reads overwrite the record, because they set
    // the index limits below.
    const API::BodyType read = record.body;
    answers.push_back(std::to_string(body) + " " + std::to_string(read.polygonCount) + " " +
                      std::to_string(read.edgeCount) + " " + std::to_string(read.vertexCount) + " " +
                      std::to_string(read.status) + " " + std::to_string(read.pen) + " " + std::to_string(read.box[0]) +
                      " " + std::to_string(read.box[5]) + " " + std::to_string(read.tranmat.tmx[3]));
    for (std::int32_t index = 0; index <= read.polygonCount + 1; ++index) {
        const API::ErrorCode code = readOne(project, API::Component3D::Polygon, index, record);
        answers.push_back("p" + std::to_string(code) + " " + std::to_string(record.polygon.firstEdge) + " " +
                          std::to_string(record.polygon.lastEdge) + " " + std::to_string(record.polygon.normalIndex));
    }
    for (std::int32_t index = 0; index <= 4 * read.polygonCount + 1; ++index) {
        const API::ErrorCode code = readOne(project, API::Component3D::PolygonEdge, index, record);
        answers.push_back("e" + std::to_string(code) + " " + std::to_string(record.polygonEdge.edge));
    }
    for (std::int32_t index = 0; index <= read.edgeCount + 1; ++index) {
        const API::ErrorCode code = readOne(project, API::Component3D::Edge, index, record);
        answers.push_back("d" + std::to_string(code) + " " + std::to_string(record.edge.vertex1) + " " +
                          std::to_string(record.edge.vertex2) + " " + std::to_string(record.edge.status));
    }
    for (std::int32_t index = 0; index <= read.vertexCount + 1; ++index) {
        const API::ErrorCode code = readOne(project, API::Component3D::Vertex, index, record);
        answers.push_back("v" + std::to_string(code) + " " + std::to_string(record.vertex.x) + " " +
                          std::to_string(record.vertex.y) + " " + std::to_string(record.vertex.z));
    }
    for (std::int32_t index = 0; index <= 7; ++index) {
        const API::ErrorCode code = readOne(project, API::Component3D::Vector, index, record);
        answers.push_back("n" + std::to_string(code) + " " + std::to_string(record.vector.x) + " " +
                          std::to_string(record.vector.y) + " " + std::to_string(record.vector.z));
    }
    return answers;
}

// A placed box is kept as its extent and made when read: on random changes of
// stored, placed and boxed bodies, every component answers as it does from a
// store given each box made whole.
TEST(Model3DStore, PlacedBoxesKeptAsExtentsAnswerAsBoxesGivenWhole)
{
    std::mt19937 random(1732);
    API::HostProject kept;
    API::HostProject whole;
    // Coordinates run from −5 to 14.75 in steps of 0.25.
    const auto coordinate = [&random]() { return static_cast<double>(random() % 80) / 4.0 - 5.0; };
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE(step);
        const API::GuidRecord guid = API::makeGuid(1 + random() % 8);
        switch (random() % 4) {
        case 0: {
            // Zero, one or two copies of one random body. An empty list removes the element.
            std::vector<API::Body3D> bodies(random() % 3, randomPolygons(random));
            kept.getModel3D().setBodies(guid, bodies);
            whole.getModel3D().setBodies(guid, bodies);
            break;
        }
        case 1: {
            const std::optional<API::Body3D> body =
                random() % 3 == 0 ? std::nullopt : std::optional<API::Body3D>(randomPolygons(random));
            kept.getModel3D().setPlacedBody(guid, body);
            whole.getModel3D().setPlacedBody(guid, body);
            break;
        }
        default: {
            const API_Box3D extent{coordinate(), coordinate(), coordinate(), coordinate(), coordinate(), coordinate()};
            const bool none = random() % 5 == 0;
            // kept holds only the extent. whole holds the box already built, so any difference in
            // the answers comes from building the box on read.
            kept.getModel3D().setPlacedBox(guid, none ? std::nullopt : std::optional<API_Box3D>(extent));
            whole.getModel3D().setPlacedBody(
                guid, none ? std::nullopt
                           : std::optional<API::Body3D>(API::Body3D::box({extent.xMin, extent.yMin, extent.zMin},
                                                                         {extent.xMax, extent.yMax, extent.zMax})));
            break;
        }
        }
        // Eight elements hold at most 2 stored bodies and 1 placed body each, so 24 in all.
        // Reading bodies 0 to 26 also covers refused numbers on both sides.
        for (std::int32_t number = 0; number <= 26; ++number)
            ASSERT_EQ(answersOf(kept, number), answersOf(whole, number)) << "body " << number;
    }
}

TEST(Model3DStore, ElementsFoundByGuidAnswerAsAWalkOverTheListWould)
{
    std::mt19937 random(35);
    for (int round = 0; round < 20; ++round) {
        API::HostProject project;
        API::Model3DStore& store = project.getModel3D();
        ListedBodies listed;
        // Every body gets the next pen, so pens are unique and grow, and pen stays at least the
        // number of bodies present.
        std::int16_t pen = 0;
        for (int step = 0; step < 60; ++step) {
            const API::GuidRecord guid = API::makeGuid(1 + random() % 12);
            switch (random() % 5) {
            case 0:
            case 1: {
                // Stored bodies: none removes the element.
                std::vector<API::Body3D> bodies;
                std::vector<std::int16_t> pens;
                for (std::uint32_t count = random() % 4; count > 0; --count) {
                    bodies.push_back(bodyWithPen(++pen));
                    pens.push_back(pen);
                }
                // The list is updated with the same change as the store, so each check compares
                // the store with a plain walk.
                ListedBodies::put(listed.stored, guid,
                                  pens.empty() ? std::nullopt : std::optional<std::vector<std::int16_t>>(pens));
                store.setBodies(guid, std::move(bodies));
                break;
            }
            case 2:
            case 3: {
                const bool none = random() % 3 == 0;
                ListedBodies::put(listed.placed, guid, none ? std::nullopt : std::optional<std::int16_t>(++pen));
                store.setPlacedBody(guid, none ? std::nullopt : std::optional<API::Body3D>(bodyWithPen(pen)));
                break;
            }
            default: {
                // Through the project file, which keeps the stored bodies alone.
                const json saved = store.save();
                // Only stored bodies survive a save and load, so the placed list is emptied too. A
                // store with nothing saves as null, and an empty object is loaded in its place.
                store.clear();
                listed.placed.clear();
                store.load(saved.is_null() ? json::object() : saved);
                break;
            }
            }
            // Guid 13 is never used, so it must always answer ErrGeneral.
            for (std::uint32_t number = 1; number <= 13; ++number) {
                const API::GuidRecord asked = API::makeGuid(number);
                const auto expected = listed.infoOf(asked);
                API::ElemInfo3D info;
                ASSERT_EQ(store.getInfo(asked, info), expected ? API::NoError : API::ErrGeneral)
                    << round << "/" << step;
                if (expected) {
                    EXPECT_EQ(info.firstBody, expected->first) << round << "/" << step;
                    EXPECT_EQ(info.lastBody, expected->second) << round << "/" << step;
                }
                const bool stored = std::any_of(listed.stored.begin(), listed.stored.end(),
                                                [&](const auto& entry) { return entry.first == asked; });
                // findBodies finds only stored bodies. An element with just a placed body gives
                // null.
                EXPECT_EQ(store.findBodies(asked) != nullptr, stored) << round << "/" << step;
            }
            // The range runs from −1 past the highest pen, which is at least the body count, so
            // numbers past the end are checked as refused.
            for (std::int32_t number = -1; number <= pen + 2; ++number) {
                API::Component3DRecord record;
                const std::int16_t expected = listed.penOf(number);
                ASSERT_EQ(readOne(project, API::Component3D::Body, number, record),
                          expected != 0 ? API::NoError : API::ErrBadIndex)
                    << round << "/" << step << " body " << number;
                if (expected != 0) {
                    EXPECT_EQ(record.body.pen, expected) << round << "/" << step << " body " << number;
                }
            }
        }
    }
}

}  // namespace

}  // namespace projecttest
