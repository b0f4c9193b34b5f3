// The stand-in host's navigator: the project map made from the open project
// in the order its file states, made again when databases change, and the
// navigator requests answered from it.

#include "standin/HostProject.h"
#include "host/gsroot/MemoryManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using API::HostProject;
using API::NavigatorItem;
using API::NavigatorStore;
using nlohmann::json;

// The names of the children of parent (a root or an item) in map.
std::vector<std::string> childNames(const NavigatorStore& store, const API::GuidRecord& parent, std::int32_t map)
{
    // The query names the parent by its Guid and the map to look in.
    NavigatorItem query;
    query.guid = parent;
    query.map = map;
    // getChildren fills records with a handle holding an array of NavigatorItem, and leaves it
    // null when there are no children; the count is the handle size divided by the record size.
    GSHandle records = nullptr;
    EXPECT_EQ(store.getChildren(query, records), API::NoError);
    std::vector<std::string> names;
    const std::size_t count = records == nullptr ? 0 : BMGetHandleSize(records) / sizeof(NavigatorItem);
    for (std::size_t index = 0; index < count; ++index)
        names.push_back(API::textOfField(reinterpret_cast<NavigatorItem*>(*records)[index].name));
    // The handle belongs to the caller and is freed here.
    BMKillHandle(&records);
    return names;
}

// Builds the project map again, then lists the names of the children of map 1's root.
std::vector<std::string> projectMap(HostProject& project)
{
    NavigatorStore& store = project.getNavigator();
    store.refreshProjectMap(project);
    return childNames(store, store.findRoot(1)->rootGuid, 1);
}

TEST(NavigatorStore, TheProjectMapFollowsTheProjectInTheStatedOrder)
{
    HostProject project;
    project.addStorey(1, 3.0, "Upper");
    project.addDatabase(API::WorksheetDatabase, "W");
    project.addDatabase(API::SectionDatabase, "S");
    project.addDatabase(API::DetailDatabase, "D");
    project.addDatabase(API::Document3DDatabase, "Doc");
    project.addDatabase(API::InteriorElevationDatabase, "IE");
    project.addDatabase(API::ElevationDatabase, "E");
    EXPECT_EQ(projectMap(project),
              (std::vector<std::string>{"0. Ground Floor", "1. Upper", "S", "D", "3D", "E", "IE", "W", "Doc"}));
    const API::GuidRecord upper = project.getNavigator().findProjectItem(API::FloorPlanDatabase, {}, 1)->guid;

    // Entries are kind names or folder objects whose items are kind names; kinds not named, such
    // as section and elevation, are left out, leaving four top-level children.
    project.getNavigator().setProjectMapOrder(
        json::array({"3d", json{{"folder", "Docs"}, {"items", {"worksheet", "detail"}}}, "floorPlan"}));
    EXPECT_EQ(projectMap(project), (std::vector<std::string>{"3D", "Docs", "0. Ground Floor", "1. Upper"}));
    EXPECT_EQ(project.getNavigator().findProjectItem(API::FloorPlanDatabase, {}, 1)->guid, upper)
        << "an item keeps its Guid";

    // Adding a storey gives three floor plans after 3D and Docs, five children in all.
    project.addStorey(2, 6.0, "Roof");
    EXPECT_EQ(projectMap(project).size(), 5u) << "made again after a change";
    project.removeDatabase(API::SectionDatabase, project.getDatabaseGuids(API::SectionDatabase).front());
    // The removed section is no longer found, with no refresh call made after the removal.
    EXPECT_EQ(project.getNavigator().findProjectItem(API::SectionDatabase, {}), nullptr);
}

TEST(NavigatorStore, TheStatedOrderTravelsInTheProjectFile)
{
    HostProject project;
    // A project with no stated order writes no navigator section.
    EXPECT_TRUE(project.saveText().find("navigator") == std::string::npos) << "nothing to keep without an order";
    const json order = json::array({json{{"folder", "Plans"}, {"items", {"floorPlan"}}}, "section"});
    project.getNavigator().setProjectMapOrder(order);
    HostProject loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadText(project.saveText(), &error)) << error;
    EXPECT_EQ(loaded.getNavigator().getProjectMapOrder(), order);

    struct Case {
        const char* section;
        const char* place;
    };
    // Each malformed section makes loading fail, and the error names the path of the bad value: an
    // unknown kind, a folder name that is not text, a map that is not an array, a section that is
    // not an object.
    const Case cases[] = {
        {R"({"projectMap": ["floorPlan", "kitchen"]})", "navigator.projectMap[1]"},
        {R"({"projectMap": [{"folder": 3}]})", "navigator.projectMap[0].folder"},
        {R"({"projectMap": "floorPlan"})", "navigator.projectMap"},
        {R"([])", "navigator"},
    };
    for (const Case& c : cases) {
        HostProject bad;
        const std::string text = R"({"navigator": )" + std::string(c.section) + "}";
        EXPECT_FALSE(bad.loadText(text, &error)) << c.section;
        EXPECT_NE(error.find(c.place), std::string::npos) << error;
    }
}

TEST(NavigatorStore, RequestsAnswerRecordsAndFailAsTheHostDoes)
{
    HostProject project;
    NavigatorStore& store = project.getNavigator();
    const API::GuidRecord section = project.addDatabase(API::SectionDatabase, "S").guid;
    store.refreshProjectMap(project);
    API::NavigatorSet set;
    set.map = 3;
    // Map 3 does not exist, while map 5 holds publisher sets, which are looked up by the index
    // passed as the second argument.
    EXPECT_EQ(store.getSet(set, nullptr), API::ErrBadIndex) << "no map 3";
    set.map = 5;
    EXPECT_EQ(store.getSet(set, nullptr), API::ErrBadParameters) << "a publisher set needs its index";
    store.addPublisherSet("Issue");
    const std::int32_t first = 0;
    ASSERT_EQ(store.getSet(set, &first), API::NoError);
    EXPECT_EQ(std::string(set.name), "Issue");

    const API::NavigatorEntry* item = store.findProjectItem(API::SectionDatabase, section);
    ASSERT_NE(item, nullptr);
    NavigatorItem record;
    ASSERT_EQ(store.getParent(item->guid, record), API::NoError);
    EXPECT_EQ(record.guid, store.findRoot(1)->rootGuid) << "a top-level item's parent is its map root";
    // With rootIsParent off, a top-level item has no parent to report.
    store.rootIsParent = false;
    EXPECT_EQ(store.getParent(item->guid, record), API::ErrNotFound);

    NavigatorItem query;
    query.guid = item->guid;
    query.map = 2;
    GSHandle records = nullptr;
    // An item asked for in a map it does not belong to is refused.
    EXPECT_EQ(store.getChildren(query, records), API::ErrBadParameters) << "asked in another map";
    query.map = 1;
    EXPECT_EQ(store.getChildren(query, records), API::NoError);
    EXPECT_EQ(records, nullptr) << "no children";

    API::ViewSettings settings;
    // The section item is not a view, and a null Guid names no item at all.
    EXPECT_EQ(store.getViewSettings(query, settings), API::ErrBadId) << "not a view";
    query.guid = API::GuidRecord();
    EXPECT_EQ(store.getViewSettings(query, settings), API::ErrBadParameters);
}

}  // namespace
