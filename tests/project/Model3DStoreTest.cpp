// The stand-in host's 3D component store in the project file: what it saves
// it loads back unchanged, and a section it cannot use is refused with a
// message naming the bad place, leaving the store as it was.

#include "api/HostProject.h"
#include "api/Model3DStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace projecttest {

namespace {

using nlohmann::json;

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

TEST(Model3DStore, WhatIsSavedLoadsBackUnchanged)
{
    API::Model3DStore store;
    EXPECT_TRUE(store.save().is_null());

    store.setBodies(API::makeGuid(0x100), {movedBox(), API::Body3D::box({0, 0, 0}, {1, 1, 1})});
    store.setBodies(API::makeGuid(0x200), {API::Body3D::box({2, 2, 2}, {3, 3, 3})});
    store.materials = {API::Material3D{4}};
    const json saved = store.save();

    API::Model3DStore loaded;
    loaded.load(saved);
    EXPECT_EQ(loaded.save(), saved);
    ASSERT_EQ(loaded.getElements().size(), 2u);
    const std::vector<API::Body3D>* bodies = loaded.findBodies(API::makeGuid(0x100));
    ASSERT_NE(bodies, nullptr);
    ASSERT_EQ(bodies->size(), 2u);
    EXPECT_DOUBLE_EQ(bodies->front().getBounds().xMax, 6.0);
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
    const json goodBody = {{"vertices", {{0, 0, 0}}}, {"polygons", json::array()}};
    struct Case {
        json section;
        const char* place;
    };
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
        store.setBodies(API::makeGuid(9), {API::Body3D::box({0, 0, 0}, {1, 1, 1})});
        const json before = store.save();
        try {
            store.load(c.section);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
        }
        EXPECT_EQ(store.save(), before);
    }
}

}  // namespace

}  // namespace projecttest
