// The stand-in host's 3D component store: its components read by kind and
// index (parts counted within the body read last), and its project-file
// section: what it saves it loads back unchanged, and a section it cannot use
// is refused with a message naming the bad place, leaving the store as it was.

#include "standin/AttributeTable.h"
#include "standin/HostProject.h"
#include "standin/Model3DStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace projecttest {

namespace {

using nlohmann::json;

// Builds the first body for the read test and the round trip, with fields that differ from a plain
// box. It is the 1×2×3 box at the origin with tmx[3] set to 5, which later checks show as an x
// shift (box start 5, xMax 6). It also has pen 7 and material 2, its first edge is invisible and
// its second polygon's status is 1.
API::Body3D movedBox()
{
    API::Body3D box = API::Body3D::box({0, 0, 0}, {1, 2, 3});
    box.transform.tmx[3] = 5.0;
    box.pen = 7;
    box.material = 2;
    box.edges[0].status = API::EdgeInvisible;
    box.polygons[1].status = 1;
    return box;
}

// Reads one component; answers the host's code.
API::ErrorCode readOne(const API::HostProject& project, std::int32_t kind, std::int32_t index,
                       API::Component3DRecord& record)
{
    // The record is cleared first so that no field left from an earlier read can pass for this
    // one. Only the kind and the 1-based index go in.
    record = API::Component3DRecord();
    record.head.typeID = kind;
    record.head.index = index;
    return project.getModel3D().readComponent(project, record);
}

TEST(Model3DStore, PartsAreReadWithinTheBodyReadLast)
{
    API::HostProject project;
    // Attribute type 6, index 4 is the surface that material 4 below points at. So the material
    // read at index 1 finds it and reports that type and index.
    project.getAttributes().put(6, 4, "Brick");
    API::Model3DStore& store = project.getModel3D();
    store.materials = {API::Material3D{4}};
    API::Body3D small = API::Body3D::box({0, 0, 0}, {1, 1, 1});
    // The second body's polygon 1 gets a five-entry edge list with a 0 among its entries. The
    // polygon-edge reads below expect exactly these entries back, and the extra entry moves where
    // polygon 2's edges start.
    small.polygons[0].edges = {-4, -3, 0, -2, -1};
    // Each element holds one body, so the store numbers them 1 (element 0x100) and 2 (element
    // 0x200), in the order they were set.
    store.setBodies(API::makeGuid(0x100), {movedBox()});
    store.setBodies(API::makeGuid(0x200), {small});
    API::Component3DRecord record;

    // Nothing but bodies and materials before a body was read.
    EXPECT_EQ(readOne(project, API::Component3D::Vertex, 1, record), API::ErrBadIndex);
    EXPECT_EQ(readOne(project, API::Component3D::Material, 1, record), API::NoError);
    EXPECT_EQ(record.material.surface.header.typeID, 6);
    EXPECT_EQ(record.material.surface.header.index, 4);

    struct Case {
        std::int32_t kind;
        std::int32_t index;
        API::ErrorCode code;
    };
    // Body numbers start at 1 and end at the body count of 2, and only one material exists. A kind
    // value of 8 is not one the store reads, so each of these reads answers ErrBadIndex.
    const Case bodies[] = {{API::Component3D::Body, 0, API::ErrBadIndex},
                           {API::Component3D::Body, 3, API::ErrBadIndex},
                           {API::Component3D::Material, 2, API::ErrBadIndex},
                           {8, 1, API::ErrBadIndex}};
    for (const Case& c : bodies)
        EXPECT_EQ(readOne(project, c.kind, c.index, record), c.code) << c.kind << " " << c.index;

    // Body 1: the moved box, its box read after the transformation.
    ASSERT_EQ(readOne(project, API::Component3D::Body, 1, record), API::NoError);
    // A box has 6 faces, 12 edges and 8 corners.
    EXPECT_EQ(record.body.polygonCount, 6);
    EXPECT_EQ(record.body.edgeCount, 12);
    EXPECT_EQ(record.body.vertexCount, 8);
    EXPECT_EQ(record.body.pen, 7);
    EXPECT_EQ(record.body.material, 2);
    // The body's box is in model coordinates. box[0] is 5 because the unit-wide x range was
    // shifted by 5, while box[5] keeps the unshifted height of 3.
    EXPECT_FLOAT_EQ(record.body.box[0], 5.0f);
    EXPECT_FLOAT_EQ(record.body.box[5], 3.0f);
    EXPECT_DOUBLE_EQ(record.body.tranmat.tmx[3], 5.0);
    // Edge 1 is the edge movedBox marked invisible, so parts are now read from body 1.
    ASSERT_EQ(readOne(project, API::Component3D::Edge, 1, record), API::NoError);
    EXPECT_EQ(record.edge.status, API::EdgeInvisible);
    // Vertices are read in the body's own coordinates.
    ASSERT_EQ(readOne(project, API::Component3D::Vertex, 2, record), API::NoError);
    // Vertex 2 reports x as 1.0, not the shifted 6.0.
    EXPECT_DOUBLE_EQ(record.vertex.x, 1.0);

    // Body 2: polygon-edge numbers run on over the body's polygons.
    ASSERT_EQ(readOne(project, API::Component3D::Body, 2, record), API::NoError);
    // Reading body 2 switches the parts to the small box. Its polygon 1 uses polygon-edge entries
    // 1 to 5, so polygon 2 starts at 6 and, with a box face's four edges, ends at 9.
    ASSERT_EQ(readOne(project, API::Component3D::Polygon, 2, record), API::NoError);
    EXPECT_EQ(record.polygon.firstEdge, 6);
    EXPECT_EQ(record.polygon.lastEdge, 9);
    EXPECT_EQ(record.polygon.normalIndex, 2);
    // Entries 1 to 5 are polygon 1's list as set above, and entry 6 is the first entry of polygon
    // 2.
    const std::int32_t entries[] = {-4, -3, 0, -2, -1, 5};
    for (std::int32_t number = 1; number <= 6; ++number) {
        ASSERT_EQ(readOne(project, API::Component3D::PolygonEdge, number, record), API::NoError);
        EXPECT_EQ(record.polygonEdge.edge, entries[number - 1]) << number;
    }
    // Box normals run -z, +z, -y, +x, +y, -x, so vector 6 points along -x.
    ASSERT_EQ(readOne(project, API::Component3D::Vector, 6, record), API::NoError);
    EXPECT_DOUBLE_EQ(record.vector.x, -1.0);
    // Each failing upper index is the count plus one: 6 polygons, 5 + 5×4 = 25 polygon-edge
    // entries, 12 edges, 8 vertices and 6 vectors. Entry 0 lies below the first entry, and vertex
    // 8 is the last valid one.
    const Case parts[] = {
        {API::Component3D::Polygon, 7, API::ErrBadIndex},     {API::Component3D::PolygonEdge, 26, API::ErrBadIndex},
        {API::Component3D::PolygonEdge, 0, API::ErrBadIndex}, {API::Component3D::Edge, 13, API::ErrBadIndex},
        {API::Component3D::Vertex, 9, API::ErrBadIndex},      {API::Component3D::Vector, 7, API::ErrBadIndex},
        {API::Component3D::Vertex, 8, API::NoError}};
    for (const Case& c : parts)
        EXPECT_EQ(readOne(project, c.kind, c.index, record), c.code) << c.kind << " " << c.index;

    // A material whose surface the project lacks is the attribute table's error.
    store.materials.push_back(API::Material3D{9});
    EXPECT_NE(readOne(project, API::Component3D::Material, 2, record), API::NoError);

    // The element's bodies in the store.
    API::ElemInfo3D info;
    // Element 0x200 owns only body 2, so its first and last body are both 2. An element the store
    // does not hold answers ErrGeneral.
    EXPECT_EQ(store.getInfo(API::makeGuid(0x200), info), API::NoError);
    EXPECT_EQ(info.firstBody, 2);
    EXPECT_EQ(info.lastBody, 2);
    EXPECT_EQ(store.getInfo(API::makeGuid(0x300), info), API::ErrGeneral);
}

TEST(Model3DStore, WhatIsSavedLoadsBackUnchanged)
{
    API::Model3DStore store;
    // An empty store saves as JSON null, not as an empty object.
    EXPECT_TRUE(store.save().is_null());

    // Three bodies go over two elements, and the first element's first body is the moved box. So
    // the saved section carries a transform, pens and statuses.
    store.setBodies(API::makeGuid(0x100), {movedBox(), API::Body3D::box({0, 0, 0}, {1, 1, 1})});
    store.setBodies(API::makeGuid(0x200), {API::Body3D::box({2, 2, 2}, {3, 3, 3})});
    store.materials = {API::Material3D{4}};
    const json saved = store.save();

    API::Model3DStore loaded;
    loaded.load(saved);
    // Saving the loaded store must give the very same JSON, which checks every saved field at
    // once.
    EXPECT_EQ(loaded.save(), saved);
    ASSERT_EQ(loaded.getElements().size(), 2u);
    const std::vector<API::Body3D>* bodies = loaded.findBodies(API::makeGuid(0x100));
    ASSERT_NE(bodies, nullptr);
    ASSERT_EQ(bodies->size(), 2u);
    // The moved box's x range of 0..1, shifted by 5, ends at 6.
    EXPECT_DOUBLE_EQ(bodies->front().getBounds().xMax, 6.0);
    // The loaded first polygon keeps the box's own signed edge list of four entries.
    EXPECT_EQ(bodies->front().polygons[0].edges, (std::vector<std::int32_t>{-4, -3, -2, -1}));
    EXPECT_EQ(loaded.materials.size(), 1u);

    // An element given no bodies leaves the store.
    loaded.setBodies(API::makeGuid(0x100), {});
    EXPECT_EQ(loaded.findBodies(API::makeGuid(0x100)), nullptr);
    API::ElemInfo3D info;
    EXPECT_EQ(loaded.getInfo(API::makeGuid(0x200), info), API::NoError);
    EXPECT_EQ(info.firstBody, 1);
    EXPECT_EQ(info.lastBody, 1);
}

TEST(Model3DStore, ASectionThatCannotBeUsedIsRefusedWithItsPlace)
{
    const std::string guid = API::guidText(API::makeGuid(1));
    // One vertex and no polygons are enough for a body to load. So in the bodies case below, only
    // the second entry, the number 5, is at fault.
    const json goodBody = {{"vertices", {{0, 0, 0}}}, {"polygons", json::array()}};
    struct Case {
        json section;
        const char* place;
    };
    // Each section is bad in exactly one place. The message must contain that place as a path from
    // model3d, and for a missing key it must also contain the key's name.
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
        // The store holds a body before each load, so the check after the load shows whether a
        // refused section left any trace.
        store.setBodies(API::makeGuid(9), {API::Body3D::box({0, 0, 0}, {1, 1, 1})});
        const json before = store.save();
        try {
            store.load(c.section);
            // Reached only if load accepted the section.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
        }
        // The stored content must match the snapshot taken before the load, however much of the
        // section was read before the bad place.
        EXPECT_EQ(store.save(), before);
    }
}

}  // namespace

}  // namespace projecttest
