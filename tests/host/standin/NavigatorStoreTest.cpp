// The stand-in host's navigator: the project map made from the open project
// in the order its file states, made again when databases change, and the
// navigator requests answered from it.

#include "standin/HostProject.h"
#include "host/gsroot/MemoryManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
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
    // Asks getChildren for the children of parent in the given map and reads the returned handle
    // as an array of NavigatorItem records, taking each record's name as text.
    NavigatorItem query;
    query.guid = parent;
    query.map = map;
    GSHandle records = nullptr;
    EXPECT_EQ(store.getChildren(query, records), API::NoError);
    std::vector<std::string> names;
    // A null handle means no children, so the count is 0; otherwise the count is the handle's byte
    // size divided by the record size, so a handle holding 3 records gives 3.
    const std::size_t count = records == nullptr ? 0 : BMGetHandleSize(records) / sizeof(NavigatorItem);
    for (std::size_t index = 0; index < count; ++index)
        names.push_back(API::textOfField(reinterpret_cast<NavigatorItem*>(*records)[index].name));
    // The names are copied into strings first, so the handle can be released here before they are
    // returned.
    BMKillHandle(&records);
    return names;
}

// The map is rebuilt before it is read, so the names reflect the project's current storeys and
// databases; the names come from the root of map 1.
std::vector<std::string> projectMap(HostProject& project)
{
    NavigatorStore& store = project.getNavigator();
    store.refreshProjectMap(project);
    return childNames(store, store.findRoot(1)->rootGuid, 1);
}

// The databases are added in one order but listed in another: with no stated order, floor plans
// come first, then S, D, 3D, E, IE, W and Doc. "0. Ground Floor" and "3D" appear without being
// added.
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
    // The floor plan of storey 1 is captured here so the test can check that the reordering below
    // does not give it a new Guid.
    const API::GuidRecord upper = project.getNavigator().findProjectItem(API::FloorPlanDatabase, {}, 1)->guid;

    // The stated order is a JSON array in which each entry is either a kind name or an object with
    // "folder" (its name) and "items" (the kinds listed below it).
    project.getNavigator().setProjectMapOrder(
        json::array({"3d", json{{"folder", "Docs"}, {"items", {"worksheet", "detail"}}}, "floorPlan"}));
    // Only the stated kinds appear at the top level. The worksheet and detail items sit inside
    // "Docs", so the folder counts as one name here, and section, elevation and the rest are left
    // out.
    EXPECT_EQ(projectMap(project), (std::vector<std::string>{"3D", "Docs", "0. Ground Floor", "1. Upper"}));
    EXPECT_EQ(project.getNavigator().findProjectItem(API::FloorPlanDatabase, {}, 1)->guid, upper)
        << "an item keeps its Guid";

    project.addStorey(2, 6.0, "Roof");
    // The 5 is 3D, Docs and three floor plans, now that "Roof" is a third storey.
    EXPECT_EQ(projectMap(project).size(), 5u) << "made again after a change";
    project.removeDatabase(API::SectionDatabase, project.getDatabaseGuids(API::SectionDatabase).front());
    // No refresh is called between the removal and this lookup, and no section item is found.
    EXPECT_EQ(project.getNavigator().findProjectItem(API::SectionDatabase, {}), nullptr);
}

TEST(NavigatorStore, TheStatedOrderTravelsInTheProjectFile)
{
    HostProject project;
    // A project whose order was never set writes no "navigator" key at all.
    EXPECT_TRUE(project.saveText().find("navigator") == std::string::npos) << "nothing to keep without an order";
    const json order = json::array({json{{"folder", "Plans"}, {"items", {"floorPlan"}}}, "section"});
    project.getNavigator().setProjectMapOrder(order);
    HostProject loaded;
    std::string error;
    // The order is set only on the first project, so a second project that loads its text shows
    // the order travels through saveText and loadText.
    ASSERT_TRUE(loaded.loadText(project.saveText(), &error)) << error;
    EXPECT_EQ(loaded.getNavigator().getProjectMapOrder(), order);

    // Each case is a bad "navigator" section paired with the path of the place that must appear in
    // the error text.
    struct Case {
        const char* section;
        const char* place;
    };
    // The cases reject, in turn, an unknown kind at index 1, a folder name that is not text, a
    // projectMap that is not a list, and a navigator that is not an object.
    const Case cases[] = {
        {R"({"projectMap": ["floorPlan", "kitchen"]})", "navigator.projectMap[1]"},
        {R"({"projectMap": [{"folder": 3}]})", "navigator.projectMap[0].folder"},
        {R"({"projectMap": "floorPlan"})", "navigator.projectMap"},
        {R"([])", "navigator"},
    };
    for (const Case& c : cases) {
        HostProject bad;
        // Each section is wrapped as the value of "navigator" in an otherwise empty project text.
        const std::string text = R"({"navigator": )" + std::string(c.section) + "}";
        EXPECT_FALSE(bad.loadText(text, &error)) << c.section;
        // The same error string is reused across cases, so only the presence of the place is
        // checked, not the whole message.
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
    // Map 3 does not exist and gives ErrBadIndex. Map 5 holds publisher sets and needs a set
    // index: without one the request gives ErrBadParameters, and with index 0 it gives the first
    // set added.
    set.map = 3;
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
    // rootIsParent decides whether a top-level item reports its map root as its parent; when it is
    // turned off, the same lookup gives ErrNotFound.
    store.rootIsParent = false;
    EXPECT_EQ(store.getParent(item->guid, record), API::ErrNotFound);

    NavigatorItem query;
    query.guid = item->guid;
    // The section item lives in map 1, so asking for its children in map 2 is refused rather than
    // answered empty.
    query.map = 2;
    GSHandle records = nullptr;
    EXPECT_EQ(store.getChildren(query, records), API::ErrBadParameters) << "asked in another map";
    query.map = 1;
    EXPECT_EQ(store.getChildren(query, records), API::NoError);
    // An item with no children gives a null handle rather than an empty one.
    EXPECT_EQ(records, nullptr) << "no children";

    API::ViewSettings settings;
    // A project-map section item is not a view, so its settings are refused with ErrBadId; a null
    // Guid is refused earlier, as a bad parameter.
    EXPECT_EQ(store.getViewSettings(query, settings), API::ErrBadId) << "not a view";
    query.guid = API::GuidRecord();
    EXPECT_EQ(store.getViewSettings(query, settings), API::ErrBadParameters);
}

}  // namespace

namespace {

// Sets up view-map folders A and B, with view V in A, and a type-16 book in map 4. It also adds
// two publisher sets in map 5, where set A holds target T (type 3) and folder F (type 24).
TEST(NavigatorStore, EditingRequestsRefuseWhatTheHostWouldNot)
{
    HostProject project;
    const API::GuidRecord section = project.addDatabase(API::SectionDatabase, "S").guid;
    NavigatorStore& store = project.getNavigator();
    store.refreshProjectMap(project);
    const API::GuidRecord folderA = store.addItem(2, {}, NavigatorStore::HostFolderType, "A").guid;
    const API::GuidRecord view = store.addView(folderA, 3, "V", API::SectionDatabase, section).guid;
    const API::GuidRecord folderB = store.addItem(2, {}, NavigatorStore::HostFolderType, "B").guid;
    const API::GuidRecord book = store.addItem(4, {}, 16, "Book").guid;
    const API::GuidRecord setA = store.addPublisherSet("Set A").rootGuid;
    const API::GuidRecord target = store.addItem(5, setA, 3, "T").guid;
    const API::GuidRecord setFolder = store.addItem(5, setA, 24, "F").guid;
    const API::GuidRecord setB = store.addPublisherSet("Set B").rootGuid;
    const API::GuidRecord sectionItem = store.findProjectItem(API::SectionDatabase, section)->guid;
    const API::GuidRecord unknown = API::makeGuid(999);

    // A null previous places the item first under parent; otherwise it goes after previous, which
    // must already be a child of that parent.
    const auto move = [&](const API::GuidRecord& item, const API::GuidRecord& parent, const API::GuidRecord* previous) {
        API::NavigatorPosition position;
        position.parent = parent;
        position.previous = previous;
        return store.moveItem(item, position);
    };
    // Sends a view combination name as the settings and an optional two-entry parent list whose
    // second entry is a null Guid. The database type is set to section only when a database Guid
    // is given.
    const auto create = [&](std::int32_t map, std::int32_t type, const API::GuidRecord& database,
                            const API::GuidRecord* parent, const char* combination) {
        NavigatorItem record;
        record.map = map;
        record.itemType = type;
        record.database.typeCode = API::isNull(database) ? 0 : API::SectionDatabase;
        record.database.guid = database;
        API::ViewSettings settings;
        settings.ownLayers = 1;
        std::strcpy(settings.layerCombination, combination);
        const API::GuidRecord parents[2] = {parent != nullptr ? *parent : API::GuidRecord(), API::GuidRecord()};
        API::NavigatorCreation creation;
        creation.settings = &settings;
        creation.parents = parent != nullptr ? parents : nullptr;
        const API::ErrorCode result = store.createItem(project, record, &creation);
        // The item gets a Guid exactly when creation succeeds or only its settings are refused, so
        // a refused combination still leaves a new item behind.
        EXPECT_EQ(result == API::NoError || result == API::ErrViewSettingsRefused, !API::isNull(record.guid));
        return result;
    };
    // Renames the item to "W" in map 2 as a section view, and keeps the type passed in so a type
    // change can be tried.
    const auto change = [&](const API::GuidRecord& item, std::int32_t type) {
        NavigatorItem record;
        record.guid = item;
        API::putTextField(record.name, "W");
        record.map = 2;
        record.itemType = type;
        record.database.typeCode = API::SectionDatabase;
        record.database.guid = section;
        return store.changeItem(project, record, nullptr);
    };
    const auto subset = [&](const API::GuidRecord& parent) { return store.createSubSet(API::SubSet(), parent); };
    // Copies the targets into the GS::Array that publish takes.
    const auto publish = [&](const API::GuidRecord& set, std::vector<API::GuidRecord> guids) {
        GS::Array<API::GuidRecord> targets;
        for (const API::GuidRecord& guid : guids)
            targets.Push(guid);
        API::PublishRecord record;
        record.set = set;
        return store.publish(record, targets);
    };

    struct Case {
        const char* what;
        std::function<API::ErrorCode()> request;
        API::ErrorCode expected;
    };
    // The cases run in this order against one store, so the successful ones build on each other. V
    // is moved into folder B and then renamed "W", while the refused and successful creates leave
    // two unnamed views in folder A.
    const Case cases[] = {
        {"move: unknown item", [&] { return move(unknown, folderB, nullptr); }, API::ErrNotFound},
        {"move: unknown parent", [&] { return move(view, unknown, nullptr); }, API::ErrNotFound},
        {"move: parent in another map", [&] { return move(view, book, nullptr); }, API::ErrBadParameters},
        {"move: below itself", [&] { return move(folderA, view, nullptr); }, API::ErrBadParameters},
        {"move: previous of another parent", [&] { return move(view, folderB, &folderA); }, API::ErrBadParameters},
        {"move: a project-map item", [&] { return move(sectionItem, store.findRoot(1)->rootGuid, nullptr); },
         API::ErrBadParameters},
        {"move: after itself", [&] { return move(view, folderA, &view); }, API::NoError},
        {"move: first under another folder", [&] { return move(view, folderB, nullptr); }, API::NoError},
        {"create: in the layout map", [&] { return create(4, 24, {}, nullptr, ""); }, API::ErrBadParameters},
        {"create: a view of no database", [&] { return create(2, 3, {}, nullptr, ""); }, API::ErrBadParameters},
        {"create: below a view", [&] { return create(2, 24, {}, &view, ""); }, API::ErrBadParameters},
        {"create: settings of an unknown combination", [&] { return create(2, 3, section, &folderA, "Gone"); },
         API::ErrViewSettingsRefused},
        {"create: a view", [&] { return create(2, 3, section, &folderA, ""); }, API::NoError},
        {"change: unknown item", [&] { return change(unknown, 3); }, API::ErrNotFound},
        {"change: another item type", [&] { return change(view, 4); }, API::ErrBadParameters},
        {"change: the view", [&] { return change(view, 3); }, API::NoError},
        {"subset: unknown parent", [&] { return subset(unknown); }, API::ErrNotFound},
        {"subset: parent in the view map", [&] { return subset(folderA); }, API::ErrBadParameters},
        {"subset: under the book", [&] { return subset(book); }, API::NoError},
        {"publish: unknown set", [&] { return publish(unknown, {}); }, API::ErrNotFound},
        {"publish: a target of another set", [&] { return publish(setB, {target}); }, API::ErrBadParameters},
        {"publish: a folder", [&] { return publish(setA, {setFolder}); }, API::ErrBadParameters},
        {"publish: a target", [&] { return publish(setA, {target}); }, API::NoError},
    };
    // Each request runs only here, in array order, because the lambdas are stored rather than
    // called when the array is built.
    for (const Case& c : cases)
        EXPECT_EQ(c.request(), c.expected) << c.what;
    // Folder B holds only V, now renamed "W".
    EXPECT_EQ(childNames(store, folderB, 2), (std::vector<std::string>{"W"})) << "moved and renamed";
    // Folder A holds the two created views; their records carry no name, so both names are empty.
    EXPECT_EQ(childNames(store, folderA, 2), (std::vector<std::string>{"", ""})) << "the two views made";
    EXPECT_EQ(childNames(store, book, 4), (std::vector<std::string>{""}));
    // Only the last publish succeeded, so there is one publication, and it lists T.
    ASSERT_EQ(store.publications.size(), 1u);
    EXPECT_EQ(store.publications[0].targets, (std::vector<API::GuidRecord>{target}));
}

}  // namespace
