// Navigator editing over the stand-in host's navigator: placing and moving
// items, folders made and found along paths, views created, written and
// erased, layouts created, and publisher sets published.

#include "project/NavigatorFixture.h"

#include "attributes/DatabaseLink.h"
#include "foundation/TracedException.h"
#include "host/api/ElementRecords.h"
#include "host/io/Location.h"
#include "project/Layout.h"
#include "project/LayoutSubset.h"
#include "project/NavigationFolder.h"
#include "project/NavigationMap.h"
#include "project/View.h"

#include <cstring>
#include <memory>

namespace projecttest {

namespace {

using orvanta::DatabaseLink;
using orvanta::Navigator;
using orvanta::String;

// Fixture that rebuilds the view map before every test and case, so each starts from the same
// tree. The members saved and empty hold the Guids of the two top-level folders. resetViewMap also
// reassigns the base fixture's planView, sectionView and looseView, so those always name the
// current items.
class NavigatorEditingTest : public NavigatorFixture {
protected:
    void SetUp() override
    {
        // The base setup must run first: it builds the host project that resetViewMap then
        // replaces part of.
        NavigatorFixture::SetUp();
        resetViewMap();
    }

    /// Makes the view map afresh: "Saved" with "Plan view" and "Section
    /// view", "Loose", and the folder "Empty"; forgets the requests so far.
    void resetViewMap()
    {
        API::NavigatorStore& store = navigatorStore();
        // Dropping map 2's root first keeps the items from the base setup, or from an earlier
        // case, from lingering beside the new ones. named and childNames read only the current
        // root.
        store.removeRoot(2);
        store.addRoot(2, "View Map");
        const std::int32_t folder = API::NavigatorStore::HostFolderType;
        // Items added with a null parent go to the top level in the order added, so the top level
        // reads Saved, Loose, Empty.
        saved = store.addItem(2, {}, folder, "Saved").guid;
        planView = store.addView(saved, 2, "Plan view", API::FloorPlanDatabase, {}, 1).guid;
        sectionView = store.addView(saved, 3, "Section view", API::SectionDatabase, section1).guid;
        looseView = store.addView({}, 3, "Loose", API::SectionDatabase, section2).guid;
        empty = store.addItem(2, {}, folder, "Empty").guid;
        // Resetting the caches makes the project drop the map root it kept. Without this, walks
        // would still start from the removed view-map root.
        orvanta::Host::get().getProject()->resetCaches();
        // Clearing the logs leaves request counts and lastArguments to see only the requests made
        // by the test itself.
        host.clearLogs();
    }

    /// The view-map item named name.
    API::GuidRecord named(const std::string& name)
    {
        // Searches map 2 with a stack: it pops the last Guid and pushes that item's children, so
        // items at any depth are reached. Names in this map are unique, so the visiting order does
        // not change the answer.
        std::vector<API::GuidRecord> open = navigatorStore().findRoot(2)->children;
        while (!open.empty()) {
            const API::NavigatorEntry* entry = navigatorStore().findItem(open.back());
            open.pop_back();
            if (entry->name == name)
                return entry->guid;
            open.insert(open.end(), entry->children.begin(), entry->children.end());
        }
        // An empty record when no item has the name.
        return {};
    }

    // Turns a navigator Guid back into the host's record, which the store's lookups take; the
    // inverse of toGuid.
    static API::GuidRecord record(const orvanta::Guid& guid) { return orvanta::Host::toGuidRecord(guid); }

    /// A walk in mode on the item of guid in map.
    static Navigator::iterator at(const API::GuidRecord& guid, std::int32_t map, std::int32_t mode = 0)
    {
        // The walk wraps a fresh node made from the key of guid and map, so it owns its own node
        // rather than one kept by the navigator.
        return Navigator::iterator(std::make_unique<Navigator::Node>(nodeOf(guid, map)), mode);
    }

    /// The names of the host's children of an item (null: of map's root).
    std::vector<std::string> childNames(const API::GuidRecord& parent, std::int32_t map = 2)
    {
        // A null parent selects the map's root; the map defaults to the view map.
        const std::vector<API::GuidRecord>& children = API::isNull(parent)
                                                           ? navigatorStore().findRoot(map)->children
                                                           : navigatorStore().findItem(parent)->children;
        std::vector<std::string> names;
        for (const API::GuidRecord& child : children)
            names.push_back(navigatorStore().findItem(child)->name);
        return names;
    }

    /// The arguments of the last request of selector.
    std::string lastArguments(API::Selector selector)
    {
        // Scans from the newest entry, so the answer belongs to the latest request of that
        // selector. "none sent" contains none of the markers the tests look for with find.
        const std::vector<API::RequestLogEntry>& log = host.getRequestLog();
        for (auto entry = log.rbegin(); entry != log.rend(); ++entry)
            if (entry->selector == selector)
                return entry->arguments;
        return "none sent";
    }

    /// A copy of the host's view of guid, with its settings read.
    static std::unique_ptr<orvanta::View> hostView(const API::GuidRecord& guid)
    {
        // The item is cloned, so changes to the returned view do not reach the navigator's node.
        // loadSettings fills in the host's settings, which the settings test then edits.
        const Navigator::Node node = nodeOf(guid, 2);
        std::unique_ptr<orvanta::View> view(dynamic_cast<orvanta::View*>(node->clone()));
        view->loadSettings();
        return view;
    }

    // Refreshed by every resetViewMap, because each rebuild gives the folders new Guids.
    API::GuidRecord saved;
    API::GuidRecord empty;
};

// place moves the Loose node. With a position it lands after that position, under the position's
// own parent. Without one it goes last under the parent argument.
TEST_F(NavigatorEditingTest, PlaceGoesAfterThePositionOrLastUnderTheParent)
{
    struct Case {
        const char* what;
        const char* position;  // empty: at the end
        const char* parent;
        const char* holder;  // the parent whose children are checked
        std::vector<std::string> children;
        // Whether the last 'SNIP' request named a previous item, that is, whether its arguments
        // lack "previous=none".
        bool previous;
    };
    // Traces: at the end of Saved, Loose follows Section view and has a previous sibling. Empty
    // has no children, so there is no previous item. With position Plan view and parent Empty,
    // Loose lands after Plan view inside Saved, so the position overrides the parent argument.
    const Case cases[] = {
        {"at the end of a parent with two children",
         "",
         "Saved",
         "Saved",
         {"Plan view", "Section view", "Loose"},
         true},
        {"at the end of a parent without children", "", "Empty", "Empty", {"Loose"}, false},
        {"after a position under another parent",
         "Plan view",
         "Empty",
         "Saved",
         {"Plan view", "Loose", "Section view"},
         true},
    };
    for (const Case& c : cases) {
        // Each case moves Loose out of the top level, so the tree must be rebuilt before the next
        // case.
        resetViewMap();
        // An empty position string stands for the end, that is, "append".
        const Navigator::iterator position = *c.position == '\0' ? navigator().end() : at(named(c.position), 2);
        EXPECT_TRUE(navigator().place(navigator().begin(2, 1), nodeOf(looseView, 2), position, at(named(c.parent), 2)))
            << c.what;
        EXPECT_EQ(childNames(named(c.holder)), c.children) << c.what;
        EXPECT_EQ(lastArguments('SNIP').find("previous=none") == std::string::npos, c.previous) << c.what;
        // In every case Loose leaves the top level, whichever folder receives it.
        EXPECT_EQ(childNames({}), (std::vector<std::string>{"Saved", "Empty"})) << c.what;
        EXPECT_EQ(navigator().getResult(), 0) << "placing records no result";
    }
}

TEST_F(NavigatorEditingTest, PlacingAndMovingFailWithTheHostAndThrowOnMisuse)
{
    // A parent taken from map 1 (the project-map item of S1) cannot hold a view-map node. place
    // answers false rather than throwing.
    EXPECT_FALSE(navigator().place(navigator().begin(2, 1), nodeOf(looseView, 2), navigator().end(),
                                   at(projectItem(API::SectionDatabase, section1), 1)))
        << "a parent in another map";
    // With the host's placing request failing, place answers false and the tree keeps its order
    // (checked next).
    host.injectFailure('SNIP', API::ErrGeneral, 1);
    EXPECT_FALSE(navigator().place(navigator().begin(2, 1), nodeOf(looseView, 2), at(planView, 2), navigator().end()));
    EXPECT_EQ(childNames({}), (std::vector<std::string>{"Saved", "Loose", "Empty"})) << "nothing moved";

    // move answers a walk in the mode of the walk it was given (1 here), positioned on the moved
    // item, which is now under Empty.
    const Navigator::iterator moved = navigator().move(at(planView, 2, 1), navigator().end(), at(empty, 2));
    EXPECT_EQ(moved.getMode(), 1) << "a copy of the item's walk";
    EXPECT_EQ((*moved)->getName(), String("Plan view"));
    EXPECT_EQ(childNames(empty), (std::vector<std::string>{"Plan view"}));

    const std::string misuses[] = {
        thrownMessage([&] { navigator().move(navigator().end(), navigator().end(), at(empty, 2)); }),
        thrownMessage([&] {
            navigator().place(navigator().begin(2, 1), nodeOf(looseView, 2), navigator().end(), navigator().end());
        }),
        thrownMessage([&] { navigator().placementParent(navigator().end(), navigator().end(), navigator().end()); }),
    };
    for (const std::string& message : misuses)
        EXPECT_NE(message.find("::isValid"), std::string::npos) << message;
}

// createFolder picks its map from the argument, or from the position when the map is 0. View-map
// folders go through 'NHNV' and layout subsets through 'CRSS'.
TEST_F(NavigatorEditingTest, CreateFolderMakesViewFoldersAndLayoutSubsets)
{
    const Navigator::iterator folder = at(saved, 2);
    const std::size_t before = host.getRequestLog().size();
    // Map 0 without a position, and map 1 even with a parent, both answer the end and send no
    // request.
    EXPECT_TRUE(navigator().createFolder(String("X"), navigator().end(), navigator().end(), 0) == navigator().end());
    EXPECT_TRUE(navigator().createFolder(String("X"), navigator().end(), folder, 1) == navigator().end());
    EXPECT_EQ(host.getRequestLog().size(), before) << "without a map nothing is sent";

    // In map 2 with parent Saved and no position, the folder is appended last. It comes back in
    // mode 0 with a fresh valid Guid.
    Navigator::iterator made = navigator().createFolder(String("New"), navigator().end(), at(saved, 2), 2);
    ASSERT_FALSE(made == navigator().end());
    EXPECT_EQ((*made)->getName(), String("New"));
    EXPECT_EQ(made.getMode(), 0);
    EXPECT_EQ((*made)->getType(), 24);
    EXPECT_TRUE((*made)->getGuid().isValid());
    EXPECT_EQ(childNames(saved), (std::vector<std::string>{"Plan view", "Section view", "New"}));

    // Map 0 with position Plan view takes map 2 from the position and inserts the folder right
    // after Plan view.
    made = navigator().createFolder(String("After plan"), at(planView, 2), at(saved, 2), 0);
    ASSERT_FALSE(made == navigator().end());
    EXPECT_EQ(childNames(saved), (std::vector<std::string>{"Plan view", "After plan", "Section view", "New"}))
        << "map 0 takes the position's map";

    const Navigator::iterator book = navigator().find(String("Book"), 4, 16, String(), String(), String("/"));
    // In map 4 the folder under Book is a LayoutSubset and follows the existing layout L1.
    made = navigator().createFolder(String("Subset"), navigator().end(), book, 4);
    ASSERT_FALSE(made == navigator().end());
    EXPECT_NE(dynamic_cast<const orvanta::LayoutSubset*>((*made).getItem().get()), nullptr);
    EXPECT_EQ(childNames(navigatorStore().findRoot(4)->children.front(), 4),
              (std::vector<std::string>{"L1", "Subset"}));

    // A refused request yields the end, and getResult keeps the host's error for each of the two
    // request kinds.
    host.injectFailure('NHNV', API::ErrGeneral, 1);
    EXPECT_TRUE(navigator().createFolder(String("Refused"), navigator().end(), at(saved, 2), 2) == navigator().end());
    EXPECT_EQ(navigator().getResult(), API::ErrGeneral);
    host.injectFailure('CRSS', API::ErrBadParameters, 1);
    EXPECT_TRUE(navigator().createFolder(String("Refused"), navigator().end(), book, 4) == navigator().end());
    EXPECT_EQ(navigator().getResult(), API::ErrBadParameters);
    EXPECT_NE(thrownMessage([&] {
                  navigator().createFolder(String("X"), at(planView, 2), navigator().end(), 2);
              }).find("::isValid"),
              std::string::npos)
        << "a view-map folder needs its parent";
}

// findFolder walks the path one component at a time. When create is set it makes each missing
// folder under the previous one, and it counts only 'NHNV' requests.
TEST_F(NavigatorEditingTest, FindFolderCreatesOnlyTheMissingPart)
{
    struct Case {
        const char* path;
        bool create;
        const char* found;  // empty: the end
        std::size_t made;
        std::int32_t mode;
    };
    // Traces: "Saved" exists, so it is found in mode 1 with no request. "Empty/New" without create
    // gives the end. With create only New is made, so one request. "Saved/A/B" makes A and then B
    // inside it, two requests. "Plan view" is a view rather than a folder, so a folder of that
    // name is made, one request. A newly made folder comes back in mode 0.
    const Case cases[] = {
        {"Saved", false, "Saved", 0, 1},               // found, no host change
        {"Empty/New", false, "", 0, 0},                // the missing part without creation
        {"Empty/New", true, "New", 1, 0},              // only the second made, under the first
        {"Saved/A/B", true, "B", 2, 0},                // both missing parts, one below the other
        {"Saved/Plan view", true, "Plan view", 1, 0},  // a view is no folder: one is made
        {"Nothing", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        // Created folders persist, so each case rebuilds the map.
        resetViewMap();
        const Navigator::iterator found = navigator().findFolder(String(c.path), 2, String("/"), c.create);
        if (*c.found == '\0') {
            EXPECT_TRUE(found == navigator().end()) << c.path;
        } else {
            ASSERT_FALSE(found == navigator().end()) << c.path;
            EXPECT_EQ(std::string((*found)->getName().cStr()), c.found) << c.path;
            EXPECT_EQ(found.getMode(), c.mode) << c.path;
        }
        EXPECT_EQ(host.countRequests('NHNV'), c.made) << c.path;
    }
    // Empty is checked after the last case, "Nothing" without create, so this shows that a failed
    // lookup adds nothing.
    EXPECT_EQ(childNames(named("Empty")), (std::vector<std::string>{})) << "the last case made nothing";

    // An empty path answers the map root itself.
    EXPECT_EQ((*navigator().findFolder(String(), 2, String("/"), false))->getName(), String("View Map"));
    // Only the view map takes folders here: maps 0, 1 and 5 give the end even with create set.
    for (const std::int32_t map : {0, 1, 5})
        EXPECT_TRUE(navigator().findFolder(String("Saved"), map, String("/"), true) == navigator().end()) << map;
    // A leading separator makes the split fail (see splitPath, where "/A/B" gives no components),
    // so nothing is searched or made.
    EXPECT_TRUE(navigator().findFolder(String("/Saved"), 2, String("/"), true) == navigator().end());
    // With map 2's root gone from the host, the call throws from a validity check rather than
    // answering the end.
    navigatorStore().removeRoot(2);
    EXPECT_NE(thrownMessage([&] { navigator().findFolder(String("Saved"), 2, String("/"), true); }).find("::isValid"),
              std::string::npos);
}

// Giving a view a reference to a drawing of another kind replaces the caller's view with one of
// that kind. The new view keeps the name and id, and is written to the host under the parent.
TEST_F(NavigatorEditingTest, CreateViewRetargetsAViewOfAnotherKind)
{
    std::unique_ptr<orvanta::View> view = hostView(sectionView);
    view->setId(String("S-01"));
    // The raw pointer is kept only to tell afterwards whether createView swapped the object.
    const orvanta::View* callers = view.get();
    // The Section view gets a Detail reference, so the host entry takes item type 4, the detail
    // database and parent Saved. The returned walk names the same Guid.
    Navigator::iterator made = navigator().createView(view, DatabaseLink(DatabaseLink::Detail, toGuid(detail)),
                                                      navigator().end(), at(saved, 2));
    ASSERT_FALSE(made == navigator().end());
    EXPECT_NE(view.get(), callers) << "replaced";
    EXPECT_NE(dynamic_cast<orvanta::DrawingView<orvanta::Detail>*>(view.get()), nullptr);
    EXPECT_EQ(view->getName(), String("Section view"));
    EXPECT_EQ(view->getId(), String("S-01"));
    const API::NavigatorEntry* entry = navigatorStore().findItem(record(view->getGuid()));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->itemType, 4);
    EXPECT_EQ(entry->databaseType, API::DetailDatabase);
    EXPECT_EQ(entry->databaseGuid, detail);
    EXPECT_EQ(entry->parent, saved);
    EXPECT_EQ((*made)->getGuid(), view->getGuid());

    view = hostView(sectionView);
    callers = view.get();
    // An empty reference keeps the caller's object and its own section database (item type 3).
    // Position Plan view puts the new entry second in Saved.
    made = navigator().createView(view, DatabaseLink(), at(planView, 2), at(saved, 2));
    ASSERT_FALSE(made == navigator().end());
    EXPECT_EQ(view.get(), callers) << "the empty reference keeps the caller's view";
    entry = navigatorStore().findItem(record(view->getGuid()));
    EXPECT_EQ(entry->itemType, 3);
    EXPECT_EQ(entry->databaseGuid, section1);
    EXPECT_EQ(childNames(saved)[1], "Section view") << "placed after the position";
}

TEST_F(NavigatorEditingTest, CreateViewAnswersTheEndWhenItCannot)
{
    // A null view answers the end.
    std::unique_ptr<orvanta::View> none;
    EXPECT_TRUE(navigator().createView(none, DatabaseLink(), navigator().end(), navigator().end()) ==
                navigator().end());

    // A view without settings: the host has none for a view it does not know.
    API::NavigatorItem record;
    // Only the item type is set, so the host has no settings to load and creation stops before any
    // 'NHNV' request.
    record.itemType = 3;
    std::unique_ptr<orvanta::View> unknown = std::make_unique<orvanta::DrawingView<orvanta::Section>>(record);
    const std::size_t created = host.countRequests('NHNV');
    EXPECT_TRUE(navigator().createView(unknown, DatabaseLink(), navigator().end(), navigator().end()) ==
                navigator().end());

    std::unique_ptr<orvanta::View> view = hostView(sectionView);
    EXPECT_TRUE(navigator().createView(view, DatabaseLink(DatabaseLink::Section, toGuid(API::makeGuid(77))),
                                       navigator().end(), navigator().end()) == navigator().end())
        << "no drawing of the reference";
    EXPECT_EQ(host.countRequests('NHNV'), created);

    // A view made from a drawing names its database only in its reference.
    orvanta::Drawing* drawing =
        orvanta::Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::Detail, toGuid(detail)));
    ASSERT_NE(drawing, nullptr);
    std::unique_ptr<orvanta::View> fresh =
        std::make_unique<orvanta::DrawingView<orvanta::Detail>>(*drawing, String("Fresh"), String(), 0);
    // The new view has no database of its own and the reference is empty, so creation fails and
    // the result becomes ErrBadParameters.
    EXPECT_TRUE(navigator().createView(fresh, DatabaseLink(), navigator().end(), at(saved, 2)) == navigator().end());
    EXPECT_EQ(navigator().getResult(), API::ErrBadParameters);
}

// When the host refuses a view's settings, creating and updating fall back to writing the record
// alone. integerSetting 42 marks whether the settings got through.
TEST_F(NavigatorEditingTest, RefusedSettingsAreFollowedByAWriteWithoutThem)
{
    std::unique_ptr<orvanta::View> view = hostView(sectionView);
    // A reference into the copy's own settings, so later edits here change what each updateView
    // sends.
    API::ViewSettings& settings = view->getSettings()->get();
    // ownLayers set with a combination the host does not know is what makes the host refuse these
    // settings.
    settings.ownLayers = 1;
    std::strcpy(settings.layerCombination, "No such combination");
    settings.integerSetting = 42;

    // Creating: 'NHNV' makes the view without the settings, 'CHNV' writes it.
    const Navigator::iterator made = navigator().createView(view, DatabaseLink(), navigator().end(), at(saved, 2));
    ASSERT_FALSE(made == navigator().end());
    // One 'NHNV' and one 'CHNV', and the 'CHNV' carries no settings. The host entry therefore
    // keeps its own integerSetting of 0.
    EXPECT_EQ(host.countRequests('NHNV'), 1u);
    EXPECT_EQ(host.countRequests('CHNV'), 1u);
    EXPECT_EQ(lastArguments('CHNV').find("with settings"), std::string::npos);
    EXPECT_EQ(navigator().getResult(), 0);
    const API::NavigatorEntry* entry = navigatorStore().findItem(record(view->getGuid()));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->settings->integerSetting, 0) << "the host's own settings";

    // Writing: 'CHNV' with the settings is refused, then sent without them.
    view->setName(String("Renamed"));
    // The 'CHNV' count goes from 1 to 3: one refused write with settings, then one without. The
    // result is 0 because the retry succeeded, and the rename arrives without the 42.
    navigator().updateView(*view);
    EXPECT_EQ(host.countRequests('CHNV'), 3u);
    EXPECT_EQ(navigator().getResult(), 0);
    EXPECT_EQ(entry->name, "Renamed");
    EXPECT_EQ(entry->settings->integerSetting, 0);

    // Settings the host takes: one request.
    std::strcpy(settings.layerCombination, "");
    const Navigator::iterator written = navigator().updateView(*view);
    EXPECT_EQ(host.countRequests('CHNV'), 4u);
    EXPECT_EQ(entry->settings->integerSetting, 42);
    EXPECT_EQ((*written)->getName(), String("Renamed"));

    // A failure that is not a settings refusal leaves the entry's name unchanged and the result
    // holding the error.
    host.injectFailure('CHNV', API::ErrNotFound, 1);
    view->setName(String("Lost"));
    navigator().updateView(*view);
    EXPECT_EQ(navigator().getResult(), API::ErrNotFound);
    EXPECT_EQ(entry->name, "Renamed");
}

// erase answers a walk, in the same mode, on the node that follows the erased one. Views are
// written back once without settings; folders send nothing.
TEST_F(NavigatorEditingTest, EraseAnswersTheFollowingNode)
{
    struct Case {
        const char* item;
        std::int32_t mode;
        const char* next;  // empty: the end
        std::size_t written;
    };
    // Traces: after Plan view comes Section view. After Section view, mode 0 leaves Saved for the
    // next top-level item, Loose, while mode 1 ends, since it is Saved's last child. Erasing the
    // folder Saved in mode 1 gives its next sibling, Loose.
    const Case cases[] = {
        {"Plan view", 0, "Section view", 1},
        {"Section view", 0, "Loose", 1},
        {"Section view", 1, "", 1},
        {"Saved", 1, "Loose", 0},  // a folder: nothing sent
    };
    for (const Case& c : cases) {
        resetViewMap();
        const API::GuidRecord item = named(c.item);
        const Navigator::iterator next = navigator().erase(at(item, 2, c.mode));
        if (*c.next == '\0')
            EXPECT_TRUE(next == navigator().end()) << c.item;
        else
            EXPECT_EQ(std::string((*next)->getName().cStr()), c.next) << c.item;
        EXPECT_EQ(next.getMode(), c.mode) << c.item;
        EXPECT_EQ(host.countRequests('CHNV'), c.written) << c.item;
        EXPECT_EQ(lastArguments('CHNV').find("with settings"), std::string::npos) << "the record alone";
        // In every case, the folder included, the host still has the item afterwards.
        EXPECT_NE(navigatorStore().findItem(item), nullptr) << "a view written back stays in the host";
    }
    // Erasing the end throws from a validity check.
    EXPECT_NE(thrownMessage([&] { navigator().erase(navigator().end()); }).find("::isValid"), std::string::npos);
}

// createLayout needs a master, given either directly or through the layout behind the target's
// database. Erasing a layout removes its database together with its item.
TEST_F(NavigatorEditingTest, ALayoutIsCreatedOnItsMasterAndErasedWithItsDatabase)
{
    API::HostProject& project = host.getProject();
    // The model finds a layout for the new master database, and that layout is what createLayout
    // takes as the master.
    const API::GuidRecord master = project.addDatabase(API::MasterLayoutDatabase, "Master").guid;
    orvanta::Project& model = *orvanta::Host::get().getProject();
    orvanta::Layout* masterLayout = model.findLayout(toGuid(master));
    ASSERT_NE(masterLayout, nullptr);

    const Navigator::iterator book = navigator().find(String("Book"), 4, 16, String(), String(), String("/"));
    orvanta::LayoutTarget target(String("A.01 Plans"), String("A.01"));
    // The target takes the new item's Guid and a Layout database link, and the item lands after L1
    // under Book.
    Navigator::iterator made = navigator().createLayout(target, masterLayout, navigator().end(), book);
    ASSERT_FALSE(made == navigator().end());
    EXPECT_EQ((*made)->getName(), String("A.01 Plans"));
    EXPECT_EQ(target.getGuid(), (*made)->getGuid()) << "the target takes the host's record";
    EXPECT_EQ(target.getDatabase().getType(), DatabaseLink::Layout);
    EXPECT_EQ(childNames(navigatorStore().findRoot(4)->children.front(), 4),
              (std::vector<std::string>{"L1", "A.01 Plans"}));

    // Without a master: the master of the target's own layout.
    orvanta::LayoutTarget second(String("A.02"), String());
    // The first target's database supplies the master. With no parent the item stays at map 4's
    // top level, after Book.
    second.setDatabase(target.getDatabase());
    made = navigator().createLayout(second, nullptr, navigator().end(), navigator().end());
    ASSERT_FALSE(made == navigator().end());
    EXPECT_EQ(childNames({}, 4), (std::vector<std::string>{"Book", "A.02"}))
        << "not placed: left where the host put it";
    // Made in the host, but not found again: the end all the same.
    const std::size_t before = project.getDatabaseGuids(API::LayoutDatabase).size();
    // The layout database is made (one more in the host), but finding its node fails, so the
    // answer is the end and the result holds the error.
    host.injectFailure('SNVI', API::ErrGeneral, 1);
    orvanta::LayoutTarget lost(String("A.04"), String());
    EXPECT_TRUE(navigator().createLayout(lost, masterLayout, navigator().end(), book) == navigator().end());
    EXPECT_EQ(project.getDatabaseGuids(API::LayoutDatabase).size(), before + 1);
    EXPECT_EQ(navigator().getResult(), API::ErrGeneral);
    orvanta::LayoutTarget unbound(String("A.03"), String());
    // No master argument and no database to take one from: the end.
    EXPECT_TRUE(navigator().createLayout(unbound, nullptr, navigator().end(), navigator().end()) == navigator().end());

    const std::size_t layouts = project.getDatabaseGuids(API::LayoutDatabase).size();
    // made is the A.02 node, so the next node is the top-level A.04 left there by the failed
    // lookup. Unlike an erased view, the item leaves the host along with its database.
    const Navigator::iterator next = navigator().erase(made);
    ASSERT_FALSE(next == navigator().end());
    EXPECT_EQ((*next)->getName(), String("A.04"));
    EXPECT_EQ(project.getDatabaseGuids(API::LayoutDatabase).size(), layouts - 1);
    EXPECT_EQ(childNames({}, 4), (std::vector<std::string>{"Book", "A.04"})) << "its item goes with the database";
}

// Map 5 holds publisher sets. Publishing a set, a folder or a target sends one 'PUBL' request with
// the set's Guid and the targets at and below that node; a set with no items sends nothing.
TEST_F(NavigatorEditingTest, PublishSendsTheTargetsOfASetAFolderOrATarget)
{
    API::NavigatorStore& store = navigatorStore();
    const API::GuidRecord setA = store.addPublisherSet("Set A").rootGuid;
    const API::GuidRecord first = store.addItem(5, setA, 3, "T0").guid;
    const API::GuidRecord folder = store.addItem(5, setA, 24, "F").guid;
    const API::GuidRecord second = store.addItem(5, folder, 3, "T1").guid;
    const API::GuidRecord third = store.addItem(5, folder, 2, "T2").guid;
    const API::GuidRecord setB = store.addPublisherSet("Set B").rootGuid;
    store.addItem(5, setB, 24, "Nothing inside");
    store.addPublisherSet("Set C");
    // The three set roots come back in the order they were added: A, B, C.
    const Navigator::NodeListPointer sets = navigator().collectMaps(5, false);
    ASSERT_EQ(sets->size(), 3u);
    // A null answer (a node that is not a publisher) is caught by the ASSERT in the loop.
    const auto publisher = [](const Navigator::Node& node) {
        return dynamic_cast<orvanta::DocumentPublisher*>(node.getItem().get());
    };

    struct Case {
        const char* what;
        orvanta::DocumentPublisher* publisher;
        bool published;
        API::GuidRecord set;
        std::vector<API::GuidRecord> targets;
    };
    const Navigator::Node folderNode = nodeOf(folder, 5);
    const Navigator::Node targetNode = nodeOf(third, 5);
    // Traces: Set A sends T0, T1 and T2 depth-first. Folder F sends T1 and T2, still under Set A's
    // Guid. T2 sends itself. Set B holds only an empty folder, so it sends an empty list. Set C
    // has nothing, so publish answers false and sends no request.
    const Case cases[] = {
        {"a set: its targets in walking order", publisher((*sets)[0]), true, setA, {first, second, third}},
        {"a folder: the targets below it", publisher(folderNode), true, setA, {second, third}},
        {"a target: itself", publisher(targetNode), true, setA, {third}},
        {"a set without targets: an empty list", publisher((*sets)[1]), true, setB, {}},
        {"an empty set: nothing sent", publisher((*sets)[2]), false, {}, {}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.publisher, nullptr) << c.what;
        // Counting before and after shows that exactly one request went out, or none.
        const std::size_t sent = host.countRequests('PUBL');
        EXPECT_EQ(c.publisher->publish(nullptr), c.published) << c.what;
        EXPECT_EQ(host.countRequests('PUBL'), sent + (c.published ? 1 : 0)) << c.what;
        if (!c.published)
            continue;
        const API::Publication& publication = store.publications.back();
        EXPECT_EQ(publication.set, c.set) << c.what;
        EXPECT_EQ(publication.targets, c.targets) << c.what;
        // Publishing with a null location leaves the request's folder empty.
        EXPECT_TRUE(publication.folder.empty()) << c.what;
    }

    const IO::Location into("/published/sets");
    EXPECT_TRUE(publisher((*sets)[0])->publish(&into));
    // With a location, the folder is that location's native path.
    EXPECT_EQ(store.publications.back().folder, into.GetNativePath());
    host.injectFailure('PUBL', API::ErrGeneral, 1);
    // A failing 'PUBL' request makes publish answer false.
    EXPECT_FALSE(publisher(targetNode)->publish(nullptr));
}

}  // namespace

}  // namespace projecttest
