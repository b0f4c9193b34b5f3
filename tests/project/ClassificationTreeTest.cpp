/*
 * Tests the ClassificationTree that ClassificationDatabase::getTree builds: a boost graph whose
 * vertex 0 is a root with a null Guid, followed by each system and its items in depth-first
 * pre-order. Each vertex holds a Guid, a variant record (alternative 0 a system pointer, 1 an item
 * pointer) and a parent index. The tree is cached until reset and built again after a failed
 * build, and a failed list of root items leaves that system's branch out. Further tests query by
 * Guid and by name, remove vertices so that indices shift, and check that out-of-range indices
 * throw TracedException.
 */
#include "elements/Classification.h"
#include "elements/ClassificationName.h"
#include "elements/ClassificationSystem.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/ClassificationDatabase.h"
#include "project/ClassificationTree.h"
#include "elements/PropertyFixture.h"

#include <nlohmann/json.hpp>

#include <tuple>

using namespace orvanta;
using namespace proptest;

namespace {

// System 1 with root items 11 (holding 12, which holds 13) and 14; system 2
// with root item 21; system 3 without items.
class ClassificationTreeTest : public envtest::InProcess {
protected:
    // Identifiers are the item numbers as decimal text and names are "Item n"; system 3 gets no
    // items.
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        store = &host.getProject().getProperties();
        for (std::uint32_t system : {1u, 2u, 3u}) {
            store->addSystem({API::makeGuid(system), "System " + std::to_string(system)});
        }
        for (auto [item, system, parent] : {std::tuple{11u, 1u, 0u}, std::tuple{12u, 1u, 11u}, std::tuple{13u, 1u, 12u},
                                            std::tuple{14u, 1u, 0u}, std::tuple{21u, 2u, 0u}}) {
            API::ClassificationItem record;
            record.guid = API::makeGuid(item);
            record.systemGuid = API::makeGuid(system);
            record.parentGuid = parent == 0 ? API::GuidRecord() : API::makeGuid(parent);
            record.id = std::to_string(item);
            record.name = "Item " + std::to_string(item);
            store->addItem(record);
        }
        database = Host::get().getClassificationDatabase();
        host.clearLogs();
    }

    API::PropertyStore* store = nullptr;
    ClassificationDatabase* database = nullptr;
};

}  // namespace

TEST_F(ClassificationTreeTest, VerticesFollowDepthFirstPreOrder)
{
    auto tree = database->getTree();
    ASSERT_TRUE(tree);
    struct Case {
        std::uint32_t guid;  // 0: the root
        int alternative;
        std::int64_t parent;
    } cases[] = {
        {0, 0, -1}, {1, 0, 0}, {11, 1, 1}, {12, 1, 2}, {13, 1, 3}, {14, 1, 1}, {2, 0, 0}, {21, 1, 6}, {3, 0, 0},
    };
    ASSERT_EQ(boost::num_vertices(*tree), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        const auto [vertexGuid, record] = tree->getVertexRecord(static_cast<std::int64_t>(index));
        EXPECT_EQ(vertexGuid, c.guid == 0 ? Guid() : guid(c.guid)) << index;
        EXPECT_EQ(record.which(), c.alternative) << index;
        EXPECT_EQ(tree->getParent(static_cast<std::int64_t>(index)), c.parent) << index;
        // No vertex of a newly built tree is visible.
        EXPECT_FALSE(boost::get(classificationTree_visibility, *tree, index)) << index;
    }
    const auto rootRecord = tree->getVertexRecord(0).second;
    // The root holds the system alternative with a null pointer.
    EXPECT_FALSE(boost::get<std::shared_ptr<ClassificationSystem>>(rootRecord));

    // Its own objects, each item with its system from the database's cache.
    auto item = boost::get<std::shared_ptr<Classification>>(tree->getRecord(guid(13)));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getFullName(true), "System 1:13 Item 13");
    EXPECT_EQ(item->getSystem(), database->getSystem(guid(1)));
    // The system record inside the tree is its own object, unlike the items' system, which is the
    // database's cached one.
    EXPECT_NE(boost::get<std::shared_ptr<ClassificationSystem>>(tree->getRecord(guid(1))),
              database->getSystem(guid(1)));
}

TEST_F(ClassificationTreeTest, BuiltOncePerResetAndAgainAfterAFailure)
{
    host.injectFailure('GCSL', API::ErrGeneral, 1);
    // The first build fails because the system list fails; the second builds, and the third
    // returns the same cached tree.
    EXPECT_FALSE(database->getTree());
    auto tree = database->getTree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(database->getTree(), tree);
    EXPECT_EQ(host.countRequests('GCSL'), 2u);
    EXPECT_EQ(host.countRequests('GCRI'), 3u);
    // The counts include the failed attempt's system list; root lists are one per system of the
    // successful build and child lists one per item.
    EXPECT_EQ(host.countRequests('GCCH'), 5u);
    database->reset();
    // After a reset a new tree is built, with a third system-list request.
    EXPECT_NE(database->getTree(), tree);
    EXPECT_EQ(host.countRequests('GCSL'), 3u);

    // A failed list of root items leaves that system's branch out.
    database->reset();
    host.injectFailure('GCRI', API::ErrGeneral, 1);
    EXPECT_EQ(boost::num_vertices(*database->getTree()), 5u);  // root, 3 systems, item 21
}

TEST_F(ClassificationTreeTest, Queries)
{
    auto tree = database->getTree();
    struct Case {
        std::uint32_t guid;  // 0: null
        std::int64_t vertex;
        std::uint32_t system;
    } cases[] = {
        {13, 4, 1}, {1, 1, 1}, {21, 7, 2}, {3, 8, 3}, {99, -1, 0}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        const Guid asked = c.guid == 0 ? Guid() : guid(c.guid);
        EXPECT_EQ(tree->findVertex(asked), c.vertex) << c.guid;
        EXPECT_EQ(tree->getSystemGuid(asked), c.system == 0 ? Guid() : guid(c.system)) << c.guid;
    }
    // A Guid not in the tree gives alternative 0 holding a null pointer.
    const auto missing = tree->getRecord(guid(99));
    EXPECT_EQ(missing.which(), 0);
    EXPECT_FALSE(boost::get<std::shared_ptr<ClassificationSystem>>(missing));

    EXPECT_EQ(tree->findGuid(ClassificationName("Item 12", "System 2")), guid(12));  // the system part is not compared
    EXPECT_EQ(tree->findGuid(ClassificationName("item 12", "")), Guid());            // names compare exactly
    EXPECT_EQ(tree->findGuid(ClassificationName("System 1", "")), Guid());           // systems are no items

    tree->removeVertex(2);  // item 11: its children lose their parent, the indices above move down
    EXPECT_EQ(tree->findVertex(guid(12)), 2);
    EXPECT_EQ(tree->getParent(2), -1);
    EXPECT_EQ(tree->getSystemGuid(guid(13)), Guid());  // the chain no longer reaches the root
    // Item 14 keeps system 1, at index 1, as its parent.
    EXPECT_EQ(tree->getParent(tree->findVertex(guid(14))), 1);

    // Both below and above the valid range throw for reading, parent lookup and removal.
    for (std::int64_t bad : {std::int64_t{-1}, std::int64_t{100}}) {
        EXPECT_THROW(tree->getVertexRecord(bad), TracedException) << bad;
        EXPECT_THROW(tree->getParent(bad), TracedException) << bad;
        EXPECT_THROW(tree->removeVertex(bad), TracedException) << bad;
    }
    // An out-of-range parent throws, while -1 adds a vertex without a parent.
    EXPECT_THROW(tree->addVertex(100, guid(50), ClassificationRecord()), TracedException);
    const std::int64_t added = tree->addVertex(-1, guid(50), ClassificationRecord());
    EXPECT_EQ(tree->getParent(added), -1);
}

TEST_F(ClassificationTreeTest, AProjectWithoutSystemsHoldsOnlyTheRoot)
{
    // Loading an empty JSON object leaves the project without systems.
    store->load(nlohmann::json::object());
    auto tree = database->getTree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(boost::num_vertices(*tree), 1u);
    EXPECT_EQ(tree->getSystemGuid(Guid()), Guid());
    EXPECT_EQ(tree->findVertex(Guid()), tree->getRoot());

    // A default-constructed tree already holds its root at index 0.
    ClassificationTree empty;
    EXPECT_EQ(boost::num_vertices(empty), 1u);
    EXPECT_EQ(empty.getRoot(), 0);
}
