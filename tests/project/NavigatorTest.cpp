// The navigator tree: map roots, walks in each mode, moves back, paths,
// searches by name, type, path and database, and collections, over the
// stand-in host's navigator.

#include "project/NavigatorFixture.h"

#include "attributes/DatabaseLink.h"
#include "foundation/TracedException.h"
#include "host/gsroot/MemoryManager.h"
#include "project/NavigationMap.h"
#include "project/Plan.h"
#include "project/ProjectTarget.h"

#include <chrono>
#include <iostream>

namespace projecttest {

namespace {

using orvanta::DatabaseLink;
using orvanta::Navigator;
using orvanta::String;

// Uses the base fixture unchanged, so every test sees its project and its view and layout maps.
class NavigatorTest : public NavigatorFixture {};

const std::vector<std::string> ProjectMapNames = {
    "Project Map", "Plans", "0. Ground Floor", "1. First Floor", "2. Second Floor", "S1", "S2", "D1", "3D", "E1"};

TEST_F(NavigatorTest, TheProjectIsGivenItsNavigatorOnFirstUseAndForgetsItWithItsCaches)
{
    orvanta::Project& project = *orvanta::Host::get().getProject();
    // The navigator is made on first use and is the same one the host hands out.
    Navigator* first = project.getNavigator();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(orvanta::Host::get().getNavigator(), first);
    EXPECT_EQ(first->getResult(), 0);
    // One walk from the first navigator sends one 'GNSE' request.
    first->begin(1, 4);
    EXPECT_EQ(host.countRequests('GNSE'), 1u);
    project.resetCaches();
    Navigator* second = project.getNavigator();
    ASSERT_NE(second, nullptr);
    // After resetCaches the project hands out a new navigator, and reading its map roots brings
    // the total to five 'GNSE' requests.
    second->findMap(orvanta::NavigationData::Key{});
    EXPECT_EQ(host.countRequests('GNSE'), 5u) << "a new navigator reads the map roots again";
}

// Publisher sets are listed as roots after the three maps, each with map and type 5. The root
// added for map 3 is never listed.
TEST_F(NavigatorTest, MapRootsComeInMapOrderAndMapThreeGivesNone)
{
    navigatorStore().addPublisherSet("Set A");
    navigatorStore().addPublisherSet("Set B");
    navigatorStore().addRoot(3, "Map three");
    const Navigator::NodeListPointer roots = navigator().collectMaps(0, false);
    ASSERT_NE(roots, nullptr);
    std::vector<std::string> seen;
    for (const Navigator::Node& root : *roots)
        seen.push_back(root->getName().cStr());
    EXPECT_EQ(seen, (std::vector<std::string>{"Project Map", "View Map", "Layout Book", "Set A", "Set B"}));
    EXPECT_EQ((*roots)[3]->getMap(), 5);
    EXPECT_EQ((*roots)[3]->getType(), 5);

    struct Case {
        std::int32_t map;
        const char* root;
    };
    // Map 0 starts at the project map like map 1. Maps 3 and 6 give the end, and map 5 starts at
    // the first set.
    const Case cases[] = {{0, "Project Map"}, {1, "Project Map"}, {2, "View Map"}, {3, ""},
                          {4, "Layout Book"}, {5, "Set A"},       {6, ""}};
    for (const Case& c : cases) {
        const Navigator::iterator start = navigator().begin(c.map, 4);
        if (*c.root == '\0')
            EXPECT_TRUE(start == navigator().end()) << c.map;
        else
            EXPECT_EQ(std::string((*start)->getName().cStr()), c.root) << c.map;
    }
    // With every 'GNSN' request failing, the sets are left out and only the three map roots
    // remain.
    host.injectFailure('GNSN', API::ErrGeneral);
    EXPECT_EQ(navigator().collectMaps(0, false)->size(), 3u) << "a failed count leaves the sets out";
}

TEST_F(NavigatorTest, WalksInModeFourStayInOneMap)
{
    // The roots are read beforehand, so the kept roots do not count as live memory in the check
    // that follows.
    navigator().collectMaps(0, false);
    const std::int64_t liveHandles = GS::MemoryManager::GetLiveHandleCount();
    const std::int64_t livePointers = GS::MemoryManager::GetLivePointerCount();
    EXPECT_EQ(names(navigator().begin(1, 4)), ProjectMapNames);
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), liveHandles) << "every record handle is disposed of";
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), livePointers);
    EXPECT_EQ(names(navigator().begin(2, 4)),
              (std::vector<std::string>{"View Map", "Saved", "Plan view", "Section view", "Loose"}));
    // In mode 1 a root steps to the next root; the layout book's root is the last of them.
    EXPECT_EQ(names(navigator().begin(4, 1)), (std::vector<std::string>{"Layout Book"}))
        << "in mode 1 a root steps to the next root, and the layout book's is the last";
}

TEST_F(NavigatorTest, WalksInModeZeroCrossMapsOnlyWhenTheHostGivesTheRootAsParent)
{
    std::vector<std::string> all = ProjectMapNames;
    for (const char* name : {"View Map", "Saved", "Plan view", "Section view", "Loose", "Layout Book", "Book", "L1"})
        all.push_back(name);
    EXPECT_EQ(names(navigator().begin(1, 0)), all);
    // Without the root as parent the top-level items have no siblings either.
    navigatorStore().rootIsParent = false;
    EXPECT_EQ(names(navigator().begin(1, 0)),
              (std::vector<std::string>(ProjectMapNames.begin(), ProjectMapNames.begin() + 5)));
    EXPECT_EQ(names(navigator().begin(1, 7)), (std::vector<std::string>{"Project Map"})) << "other modes end at once";
}

// Moving forward from the last item answers true but leaves the node invalid with its item still
// held. Each later operation throws a message naming the method. An iterator over such a node
// equals the end.
TEST_F(NavigatorTest, AWalkEndsOnItsLastItemAndComparesEqualToTheEnd)
{
    Navigator::Node last = nodeOf(projectItem(API::ElevationDatabase, elevation), 1);
    ASSERT_TRUE(last.isValid());
    EXPECT_TRUE(last.moveForward(4));
    EXPECT_FALSE(last.isValid());
    ASSERT_NE(last.getItem(), nullptr) << "the item stays";
    EXPECT_EQ(last.getItem()->getName(), String("E1"));
    EXPECT_EQ(thrownMessage([&] { *last; }), "Navigator::Node::operator*");
    EXPECT_EQ(thrownMessage([&] { last.moveForward(4); }), "Navigator::Node::moveForward");
    EXPECT_EQ(thrownMessage([&] { last.moveBackward(0); }), "Navigator::Node::moveBackward");
    EXPECT_EQ(thrownMessage([&] { Navigator::Node::firstChild(last); }), "Navigator::Node::operator-> const");
    // The end orders before any node, but no two nodes order, so < only sets the end apart.
    const Navigator::iterator atEnd(std::make_unique<Navigator::Node>(last), 4);
    EXPECT_TRUE(atEnd == navigator().end());
    EXPECT_FALSE(atEnd < navigator().end());
    const Navigator::iterator start = navigator().begin(1, 4);
    EXPECT_TRUE(atEnd < start) << "the end orders before a node";
    EXPECT_FALSE(start < atEnd);
    EXPECT_FALSE(start < navigator().begin(2, 4)) << "nodes are not ordered";
    EXPECT_NE(thrownMessage([&] { *atEnd; }).find("::isValid"), std::string::npos);
}

// Moving backward goes to the deepest last descendant of the previous sibling, or else to the
// parent. Mode 0 crosses into the previous map; mode 4 does not.
TEST_F(NavigatorTest, MovingBackwardDescendsIntoThePreviousSiblingOrClimbsToTheParent)
{
    Navigator::Node node = nodeOf(projectItem(API::SectionDatabase, section1), 1);
    // Trace: from S1 the previous sibling is Plans, whose deepest last item is Second Floor. Mode
    // 1 then reaches First Floor, two more steps reach Ground Floor and then Plans, and the next
    // step reaches the map root.
    node.moveBackward(0);
    EXPECT_EQ(node->getName(), String("2. Second Floor")) << "the deepest last descendant of the folder";
    node.moveBackward(1);
    EXPECT_EQ(node->getName(), String("1. First Floor"));
    node.moveBackward(0);
    node.moveBackward(0);
    EXPECT_EQ(node->getName(), String("Plans"));
    node.moveBackward(0);
    ASSERT_TRUE(node.isValid());
    EXPECT_NE(dynamic_cast<const orvanta::ProjectMap*>(node.getItem().get()), nullptr)
        << "the first top-level item's parent is the map root";
    node.moveBackward(0);
    EXPECT_FALSE(node.isValid()) << "the project map's root is the first root";

    Navigator::Node view = nodeOf(looseView, 2);
    // The previous sibling of Loose is Saved, so the node ends on Saved's last child.
    view.moveBackward(4);
    EXPECT_EQ(view->getName(), String("Section view"));
    Navigator::Node viewRoot = navigator().begin(2, 0).getNode();
    // From the view-map root, mode 0 lands on E1, the project map's last item.
    viewRoot.moveBackward(0);
    EXPECT_EQ(viewRoot->getName(), String("E1")) << "mode 0 crosses back into the project map";
    Navigator::Node viewRootInMap = navigator().begin(2, 0).getNode();
    viewRootInMap.moveBackward(4);
    EXPECT_FALSE(viewRootInMap.isValid()) << "mode 4 does not";
}

// splitPath answers true only when at least one component results. Every character in the
// separator string splits, and the split stops at the first empty component, so a leading
// separator yields nothing and "A//B" yields only A.
TEST_F(NavigatorTest, SplitPathStopsAtTheFirstEmptyComponent)
{
    struct Case {
        const char* path;
        const char* separators;
        std::vector<std::string> components;
    };
    const Case cases[] = {
        {"A/B/C", "/", {"A", "B", "C"}},
        {"A/B\\C", "/\\", {"A", "B", "C"}},
        {"/A/B", "/", {}},
        {"A//B", "/", {"A"}},
        {"", "/", {}},
        {"A/", "/", {"A"}},
        {"Ä/Ö", "/", {"Ä", "Ö"}},
    };
    for (const Case& c : cases) {
        std::vector<String> split;
        EXPECT_EQ(Navigator::splitPath(String(c.path), String(c.separators), split), !c.components.empty()) << c.path;
        std::vector<std::string> seen;
        for (const String& piece : split)
            seen.push_back(piece.cStr());
        EXPECT_EQ(seen, c.components) << c.path;
    }
}

// A path names the ancestors from the map root down to the parent, never the node itself. A map
// root has an empty path, and an unnamed root is left out of the path.
TEST_F(NavigatorTest, PathsNameTheAncestorsDownToTheParent)
{
    const Navigator::Node view = nodeOf(planView, 2);
    EXPECT_EQ(view.getPath(String("/")), String("View Map/Saved"));
    EXPECT_EQ(nodeOf(looseView, 2).getPath(String("/")), String("View Map"));
    EXPECT_EQ(navigator().begin(2, 4).getNode().getPath(String("/")), String()) << "a map root has no path";
    // A second, unnamed root for map 2; resetting the caches makes the navigator read it in place
    // of the first.
    navigatorStore().addRoot(2, "");
    orvanta::Host::get().getProject()->resetCaches();
    EXPECT_EQ(nodeOf(planView, 2).getPath(String("/")), String("Saved")) << "an unnamed map root is left out";
    navigatorStore().rootIsParent = false;
    EXPECT_EQ(nodeOf(planView, 2).getPath(String("/")), String("Saved"));
}

// The map in the key decides which class the node's item gets. Map roots are kept and handed back
// for their Guid whatever the map.
TEST_F(NavigatorTest, NodesAreMadeAsItemsOfTheKeysMap)
{
    const Navigator::Node asView = nodeOf(sectionView, 2);
    ASSERT_TRUE(asView.isValid());
    EXPECT_EQ(asView->getMap(), 2);
    const Navigator::Node asTarget = nodeOf(sectionView, 1);
    EXPECT_NE(dynamic_cast<const orvanta::ProjectTarget*>(asTarget.getItem().get()), nullptr)
        << "the key's map decides the class";
    const Navigator::iterator layout = navigator().find(String("L1"), 4, 14, String(), String(), String("/"));
    // The layout's Guid looked up in map 1 gives an invalid node instead of a wrong item.
    EXPECT_FALSE(navigator().getNode(orvanta::NavigationData::Key{(*layout)->getGuid(), 1}).isValid())
        << "a layout's Guid in the project map gives no item";
    const Navigator::Node root = navigator().begin(2, 4).getNode();
    for (std::int32_t map : {0, 1, 2, 5})
        EXPECT_TRUE(navigator().getNode(orvanta::NavigationData::Key{root->getGuid(), map}) == root)
            << "the kept root, whatever the map " << map;
    EXPECT_FALSE(nodeOf(API::makeGuid(999), 1).isValid());
    EXPECT_TRUE(Navigator::Node() == Navigator::Node()) << "two nodes without items are equal";
}

// A nonzero type searches by name and type. Type 0 searches along the path, and the last component
// must match both the name and the type. The root's type equals its map number.
TEST_F(NavigatorTest, FindSearchesByTypeOrByPath)
{
    // Map 0 finds nothing, even though S1 exists.
    EXPECT_TRUE(navigator().find(String("S1"), 0, 3, String(), String(), String("/")) == navigator().end());
    struct Case {
        const char* name;
        std::int32_t map;
        std::int32_t type;
        const char* path;
        const char* found;
    };
    const Case cases[] = {
        {"S2", 1, 3, "", "S2"},                    // by type
        {"S2", 1, 4, "", ""},                      // by type, wrong type
        {"Project Map", 1, 1, "", "Project Map"},  // the root's type is its map
        {"S1", 1, 0, "", "S1"},                    // by path: the name alone
        {"1. First Floor", 1, 0, "Plans", "1. First Floor"},
        {"", 2, 0, "Saved/Section view", "Section view"},
        {"Section view", 2, 2, "Saved", ""},  // the last component must have the type
        {"Nothing", 2, 0, "Saved", ""},
        {"L1", 4, 14, "Book", "L1"},
        {"", 1, 0, "", ""},
    };
    for (const Case& c : cases) {
        const Navigator::iterator found =
            navigator().find(String(c.name), c.map, c.type, String(), String(c.path), String("/"));
        if (*c.found == '\0') {
            EXPECT_TRUE(found == navigator().end()) << c.name << " " << c.path;
        } else {
            ASSERT_FALSE(found == navigator().end()) << c.name << " " << c.path;
            EXPECT_EQ(std::string((*found)->getName().cStr()), c.found);
            EXPECT_EQ(found.getMode(), 0);
        }
    }
    // The non-const find answers mode 0. The const overload answers mode 4 for a search by type
    // and mode 1 for one by path.
    const Navigator& constant = navigator();
    EXPECT_EQ(constant.find(String("S2"), 1, 3, String(), String(), String("/")).getMode(), 4);
    EXPECT_EQ(constant.find(String("S2"), 1, 0, String(), String(), String("/")).getMode(), 1);
    navigatorStore().removeRoot(2);
    EXPECT_NE(
        thrownMessage([&] { navigator().find(String("X"), 2, 0, String(), String(), String("/")); }).find("::isValid"),
        std::string::npos)
        << "a path search in a missing map";
}

// A floor-plan link with a null Guid asks for every storey, sending one 'SNVI' request per storey.
// A failed storey is dropped, and getResult reports the last storey's result.
TEST_F(NavigatorTest, FindNodesAsksOncePerStoreyAndKeepsTheOthersWhenOneFails)
{
    const DatabaseLink plan(DatabaseLink::FloorPlan, orvanta::Guid());
    Navigator::NodeListPointer found = navigator().findNodes(plan, 1);
    ASSERT_NE(found, nullptr);
    std::vector<std::string> seen;
    for (const Navigator::Node& node : *found)
        seen.push_back(node->getName().cStr());
    EXPECT_EQ(seen, (std::vector<std::string>{"0. Ground Floor", "1. First Floor", "2. Second Floor"}));
    EXPECT_EQ(host.countRequests('SNVI'), 3u);
    EXPECT_NE(dynamic_cast<const orvanta::PlanTarget*>((*found)[1].getItem().get()), nullptr);

    // The second storey's request fails.
    host.during('SNVI', [this] { host.during('SNVI', [this] { host.injectFailure('SNVI', API::ErrGeneral, 1); }); });
    found = navigator().findNodes(plan, 1);
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[1]->getName(), String("2. Second Floor"));
    EXPECT_EQ(navigator().getResult(), 0) << "the last storey's result";

    // The last storey's request fails.
    host.during('SNVI', [this] {
        host.during('SNVI',
                    [this] { host.during('SNVI', [this] { host.injectFailure('SNVI', API::ErrBadIndex, 1); }); });
    });
    EXPECT_EQ(navigator().findNodes(plan, 1)->size(), 2u);
    EXPECT_EQ(navigator().getResult(), API::ErrBadIndex);

    orvanta::Storey* first = orvanta::Host::get().getPlan()->findStorey(1);
    ASSERT_NE(first, nullptr);
    const std::size_t before = host.countRequests('SNVI');
    // Given a storey, findNodes asks only for it.
    found = navigator().findNodes(plan, 1, first);
    EXPECT_EQ(host.countRequests('SNVI'), before + 1);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ((*found)[0]->getName(), String("1. First Floor"));

    const DatabaseLink section(DatabaseLink::Section, toGuid(section2));
    found = navigator().findNodes(section, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ((*found)[0]->getName(), String("S2"));
    // In map 2 a section drawing answers the views showing it, here Loose.
    found = navigator().findNodes(section, 2);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ((*found)[0]->getName(), String("Loose")) << "its views in the view map";
    // A link to a Guid with no drawing answers null without asking the host.
    EXPECT_EQ(navigator().findNodes(DatabaseLink(DatabaseLink::Section, toGuid(API::makeGuid(77))), 1), nullptr)
        << "no drawing, no request";
    EXPECT_TRUE(navigator().find(section) == navigator().end()) << "only the layout map is searched";
}

// collect copies the nodes below a start, or the map roots when starting from the end. Recursion
// reaches every level, and a recursive collect from the end includes the roots themselves.
TEST_F(NavigatorTest, CollectCopiesTheNodesBelowAStart)
{
    Navigator::NodeListPointer roots = navigator().collect(navigator().end(), false);
    ASSERT_NE(roots, nullptr);
    EXPECT_EQ(roots->size(), 3u) << "from the end: the map roots";
    const Navigator::iterator folder = navigator().find(String("Saved"), 2, 0, String(), String(), String("/"));
    Navigator::NodeListPointer below = navigator().collect(folder, false);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->size(), 2u);
    (*below)[0]->setName(String("Changed"));
    EXPECT_EQ(nodeOf(planView, 2)->getName(), String("Plan view")) << "copies";
    const Navigator::NodeListPointer all = navigator().collect(navigator().begin(1, 1), true);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->size(), ProjectMapNames.size() - 1) << "the root itself is not collected";
    // 18 is every item of all three maps, roots included: 10 + 5 + 3.
    EXPECT_EQ(navigator().collect(navigator().end(), true)->size(), 18u);
}

// Copying an iterator gives it its own item, while copying a Node shares the item unless deepCopy
// is used. Iterators compare by Guid.
TEST_F(NavigatorTest, CopiedWalksDoNotShareTheirItems)
{
    Navigator::iterator walk = navigator().begin(1, 4);
    ++walk;
    Navigator::iterator copy = walk;
    (*copy)->setName(String("Renamed"));
    EXPECT_EQ((*walk)->getName(), String("Plans"));
    EXPECT_TRUE(copy == walk) << "equal by Guid";
    ++copy;
    EXPECT_FALSE(copy == walk);
    Navigator::Node node = walk.getNode();
    Navigator::Node shared = node;
    EXPECT_EQ(shared.getItem(), node.getItem());
    EXPECT_NE(node.deepCopy().getItem(), node.getItem());
}

// The ruling: only the map roots are kept, so every step asks the host. The
// walk over a wide project map is measured and printed.
TEST_F(NavigatorTest, AProjectMapWalkAsksTheHostAtEveryStep)
{
    // Each width replaces the host project with a fresh one holding that many sections. The caches
    // are reset so the navigator reads it anew, and the logs are cleared so the counts cover only
    // the walk.
    for (const std::int32_t width : {100, 200, 400, 800}) {
        API::HostProject wide;
        for (std::int32_t index = 0; index < width; ++index)
            wide.addDatabase(API::SectionDatabase, "Section " + std::to_string(index));
        host.getProject() = std::move(wide);
        orvanta::Host::get().getProject()->resetCaches();
        host.clearLogs();
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> seen = names(navigator().begin(1, 4));
        const auto elapsed = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(width) + 3) << "root, a storey, the sections, the 3D model";
        const std::size_t requests = host.getRequestLog().size();
        // At least one 'GNCI' request per section shows that the walk asks the host for each step
        // instead of reading kept nodes.
        EXPECT_GE(host.countRequests('GNCI'), static_cast<std::size_t>(width));
        std::cout << "[ walk     ] project map of " << width + 2
                  << " items: " << std::chrono::duration<double, std::milli>(elapsed).count() << " ms, " << requests
                  << " host requests (" << host.countRequests('GNCI') << " 'GNCI', " << host.countRequests('GNPI')
                  << " 'GNPI')" << std::endl;
    }
}

}  // namespace

}  // namespace projecttest
