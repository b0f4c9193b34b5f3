/*
 * Exercises the ClassificationMemo mixin through ClassifiedElement. The element reads its stored
 * items from the property store on first use, keeps at most one item per classification system,
 * tracks whether it differs from what was stored, and on commit sends removals before additions.
 * The free helpers diffItems, removeGuids, mergeItems and addItemsBySystem are tested on plain
 * Guid lists. The fixture seeds systems 1 and 2, items 11, 12 and 21, and wall element 100 stored
 * with item 11. Tests toggle failSelector to make single host requests fail and read the request
 * log to see what was sent.
 */
#include "attributes/ElementLink.h"
#include "elements/Classification.h"
#include "elements/ClassificationMemo.h"
#include "elements/ClassificationName.h"
#include "elements/GenericElement.h"
#include "runtime/Host.h"
#include "project/ClassificationDatabase.h"
#include "PropertyFixture.h"

#include <functional>

using namespace orvanta;
using namespace proptest;

namespace {

// Systems 1 and 2; items 11, 12 of system 1, item 21 of system 2. Element 100
// (a wall) is stored with item 11.
class ClassificationMemoTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        store = storeOf(host.getProject());
        // Every test relies on this store for its items and systems, so setup stops here if
        // storeOf finds none.
        ASSERT_NE(store, nullptr) << "the stand-in host must keep classifications";
        for (auto [item, system] : {std::pair{11u, 1u}, std::pair{12u, 1u}, std::pair{21u, 2u}}) {
            API::ClassificationItem record;
            record.guid = API::makeGuid(item);
            record.systemGuid = API::makeGuid(system);
            record.name = "Item " + std::to_string(item);
            store->addItem(record);
        }
        // Element 100 is the wall built below, so its stored item list starts as {11}.
        store->classify(API::makeGuid(100), API::makeGuid(11));
        for (std::uint32_t system : {1u, 2u}) {
            API::ClassificationSystem record;
            record.guid = API::makeGuid(system);
            record.name = "System " + std::to_string(system);
            store->addSystem(record);
        }
        API::Element record{};
        record.header.typeId = 1;
        record.header.guid = API::makeGuid(100);
        // typeId 1 is the type the default tests store their defaults under with
        // classifyDefault(1, 0, ...); the link carries no plan.
        element = std::make_unique<ClassifiedElement>(record, ElementLink(record.header, nullptr));
    }

    std::shared_ptr<Classification> item(std::uint32_t number, std::uint32_t system)
    {
        // Builds a Classification with an empty id and name; its system Guid decides which held
        // item, if any, it displaces.
        return std::make_shared<Classification>(guid(number), guid(system), String(), String());
    }

    std::vector<Guid> held()
    {
        std::vector<Guid> guids;
        // This is the first access to the items when nothing has read them yet, so an empty result
        // can also mean that the read failed.
        element->getItemGuids(guids);
        return guids;
    }

    API::PropertyStore* store = nullptr;
    std::unique_ptr<ClassifiedElement> element;
};

}  // namespace

TEST_F(ClassificationMemoTest, OneItemPerSystem)
{
    struct Case {
        const char* what;
        std::uint32_t item, system;
        bool added;
        std::vector<std::uint32_t> expected;
    } cases[] = {
        {"same item again", 11, 1, false, {11}},
        {"other item of the same system replaces", 12, 1, true, {12}},
        {"item of another system is added", 21, 2, true, {12, 21}},
    };
    // Loading the stored items alone does not mark the element modified.
    ASSERT_EQ(held(), std::vector<Guid>{guid(11)});
    EXPECT_FALSE(element->isModified());
    for (const auto& c : cases) {
        // The cases run in order on one element. Adding 11 again changes nothing, 12 displaces 11
        // because both belong to system 1, and 21 is appended because system 2 has no item yet.
        EXPECT_EQ(element->addItem(item(c.item, c.system)), c.added) << c.what;
        std::vector<Guid> expected;
        for (auto number : c.expected) {
            expected.push_back(guid(number));
        }
        EXPECT_EQ(held(), expected) << c.what;
    }
    EXPECT_TRUE(element->isModified());
}

TEST_F(ClassificationMemoTest, ZoneRule)
{
    struct Case {
        std::int32_t applicability;
        bool onWall;
    } cases[] = {{1, true}, {2, false}, {3, true}, {0, false}};
    for (const auto& c : cases) {
        Classification candidate(guid(21), guid(2), String(), String());
        candidate.setApplicability(c.applicability);
        // For this wall, applicability values 1 and 3 make the item applicable, while 2 and 0 do
        // not.
        EXPECT_EQ(ClassificationMemo::isApplicable(*element, candidate), c.onWall) << c.applicability;
    }
}

TEST_F(ClassificationMemoTest, CommitSendsRemovalsBeforeAdditions)
{
    ASSERT_TRUE(element->addItem(item(12, 1)));
    ASSERT_TRUE(element->addItem(item(21, 2)));
    store->clearLog();
    // commit reads the stored items ('GECL'), sends one removal for 11, then one addition each for
    // 12 and 21, so the store ends up with exactly the held list.
    ASSERT_TRUE(element->commit(false, false));
    EXPECT_EQ(store->getLog(), (std::vector<API::Selector>{'GECL', 'RECL', 'AECL', 'AECL'}));
    EXPECT_EQ(store->itemsOf(API::makeGuid(100)), (std::vector<API::GuidRecord>{API::makeGuid(12), API::makeGuid(21)}));
    EXPECT_FALSE(element->isModified());

    // Nothing differs now: the stored items are read, nothing is sent.
    store->clearLog();
    EXPECT_TRUE(element->commit(false, true));
    EXPECT_EQ(store->getLog(), std::vector<API::Selector>{'GECL'});
}

TEST_F(ClassificationMemoTest, FailuresMakeTheCommitFalseAndKeepTheChange)
{
    struct Case {
        API::Selector failing;
        std::vector<API::Selector> sent;
    } cases[] = {
        {'GECL', {'GECL'}},                  // stored items unreadable: nothing is sent
        {'RECL', {'GECL', 'RECL', 'AECL'}},  // a failed removal: the addition is still sent
    };
    // One pending change, 12 replacing 11, serves both cases because a failed commit keeps it;
    // each case sets its selector back to NoError afterwards.
    element->addItem(item(12, 1));
    for (const auto& c : cases) {
        store->failSelector(c.failing, API::ErrGeneral);
        store->clearLog();
        EXPECT_FALSE(element->commit(false, false)) << c.failing;
        EXPECT_EQ(store->getLog(), c.sent) << c.failing;
        EXPECT_TRUE(element->isModified()) << c.failing;
        store->failSelector(c.failing, API::NoError);
    }
}

TEST_F(ClassificationMemoTest, UnreadableItemsAreNotRemovedLater)
{
    // The element's items could not be read when the memo loaded; a later
    // commit removes only the item a held one replaces, never the others.
    store->classify(API::makeGuid(100), API::makeGuid(21));
    store->failSelector('GECL', API::ErrGeneral);
    // This first access performs the load, and the failed read leaves nothing held.
    EXPECT_TRUE(held().empty());
    store->failSelector('GECL', API::NoError);

    ASSERT_TRUE(element->addItem(item(12, 1)));
    EXPECT_TRUE(element->commit(false, false));
    // The store held 11 and 21. Item 11 is removed as the item of system 1 that 12 replaces, 21
    // stays because the memo never saw it, and 12 is appended after it.
    EXPECT_EQ(store->itemsOf(API::makeGuid(100)), (std::vector<API::GuidRecord>{API::makeGuid(21), API::makeGuid(12)}));
}

TEST(ElementClassificationListTest, DiffAndRemove)
{
    std::vector<Guid> toAdd;
    std::vector<Guid> toRemove;
    // Guids only in the first list go to toAdd and those only in the second to toRemove; the
    // answer is true here because the lists differ, and false for equal lists.
    EXPECT_TRUE(diffItems({guid(1), guid(2)}, {guid(2), guid(3)}, toAdd, toRemove));
    EXPECT_EQ(toAdd, std::vector<Guid>{guid(1)});
    EXPECT_EQ(toRemove, std::vector<Guid>{guid(3)});
    toAdd.clear();
    toRemove.clear();
    EXPECT_FALSE(diffItems({guid(1)}, {guid(1)}, toAdd, toRemove));

    std::vector<Guid> list{guid(1), guid(2), guid(1)};
    // One occurrence is removed per Guid given, starting from the front, so the later guid(1)
    // stays.
    removeGuids(list, {guid(1)});
    EXPECT_EQ(list, (std::vector<Guid>{guid(2), guid(1)}));
}

TEST_F(ClassificationMemoTest, GuidAndNameForms)
{
    struct Case {
        const char* what;
        std::function<bool(ClassifiedElement&)> run;
        bool answer;
        std::vector<std::uint32_t> held;
    } cases[] = {
        {"add by Guid replaces the system's item", [](auto& e) { return e.addItem(guid(12)); }, true, {12}},
        {"unknown Guid is refused", [](auto& e) { return e.addItem(guid(99)); }, false, {12}},
        {"add several, one unknown",
         [](auto& e) {
             // Adding several answers true when at least one is accepted here: 21 is taken and the
             // unknown 99 is skipped.
             return e.addItems({guid(21), guid(99)});
         },
         true,
         {12, 21}},
        {"held name", [](auto& e) { return e.hasItem(String("Item 21")); }, true, {12, 21}},
        {"name compares by text only",
         [](auto& e) { return e.hasItem(ClassificationName("Item 12", "X")); },
         true,
         {12, 21}},
        {"remove by name", [](auto& e) { return e.removeItem(String("Item 12")); }, true, {21}},
        {"remove a name not held", [](auto& e) { return e.removeItem(String("Item 12")); }, false, {21}},
        {"remove by system name", [](auto& e) { return e.removeSystem(String("System 2")); }, true, {}},
        {"unknown system name", [](auto& e) { return e.removeSystem(String("System 9")); }, false, {}},
        {"add back",
         [](auto& e) {
             // "remove by system name" emptied the list, so both items come back as the single
             // item of their systems.
             return e.addItems({guid(11), guid(21)});
         },
         true,
         {11, 21}},
        {"remove several",
         [](auto& e) {
             // Removal likewise answers true because 11 was held; the unknown 99 is ignored.
             return e.removeItems({guid(11), guid(99)});
         },
         true,
         {21}},
        {"remove none held", [](auto& e) { return e.removeItems({guid(11)}); }, false, {21}},
    };
    // The cases share one element and run in order, so each expected list builds on the state the
    // previous case left.
    for (const auto& c : cases) {
        EXPECT_EQ(c.run(*element), c.answer) << c.what;
        std::vector<Guid> expected;
        for (std::uint32_t number : c.held) {
            expected.push_back(guid(number));
        }
        EXPECT_EQ(held(), expected) << c.what;
    }
    EXPECT_TRUE(element->isModified());
}

TEST_F(ClassificationMemoTest, LoadDefaultsTakesTheTypesItemsByTheRules)
{
    struct Case {
        const char* what;
        std::vector<std::uint32_t> defaults;
        bool failing;
        bool answer;
        std::vector<std::uint32_t> held;
    } cases[] = {
        {"no default items", {}, false, true, {}},
        {"one item per system", {11, 12, 21}, false, true, {12, 21}},
        {"host read fails", {11}, true, false, {}},
    };
    for (const auto& c : cases) {
        for (std::uint32_t number : c.defaults) {
            // Defaults are stored under type 1 and build up across cases, because nothing here
            // clears them.
            store->classifyDefault(1, 0, API::makeGuid(number));
        }
        store->failSelector('GDCL', c.failing ? API::ErrGeneral : API::NoError);
        // loadDefaults replaces the held items with the type's defaults, so the stored 11
        // disappears even when there are no defaults. From 11, 12 and 21 it keeps 12 and 21, the
        // later item of system 1 winning. A failed read answers false and leaves nothing held.
        EXPECT_EQ(element->ClassificationMemo::loadDefaults(), c.answer) << c.what;
        std::vector<Guid> expected;
        for (std::uint32_t number : c.held) {
            expected.push_back(guid(number));
        }
        EXPECT_EQ(held(), expected) << c.what;
        if (c.answer) {
            EXPECT_TRUE(element->isModified()) << c.what;  // even without items
        }
    }
}

TEST_F(ClassificationMemoTest, AddItemsBySystemKeepsOnePerSystem)
{
    std::vector<Guid> list{guid(11)};
    // Unlike addItem, this appends only Guids whose system has no item yet. Here 12 is skipped
    // because 11 already covers system 1, the unknown 99 is skipped, and 21 is added once.
    addItemsBySystem(list, {guid(12), guid(99), guid(21), guid(21)});
    EXPECT_EQ(list, (std::vector<Guid>{guid(11), guid(21)}));
}

TEST(ElementClassificationListTest, MergeReportsTheChanges)
{
    std::vector<Guid> list{guid(1), guid(2), guid(3)};
    std::vector<Guid> changes;
    // Guids not yet in the list are appended, and changes receives the Guids that were in only one
    // of the two lists: 1 and 3 from the list, 4 from the input.
    mergeItems(list, {guid(2), guid(4)}, &changes);
    EXPECT_EQ(list, (std::vector<Guid>{guid(1), guid(2), guid(3), guid(4)}));
    EXPECT_EQ(changes, (std::vector<Guid>{guid(1), guid(3), guid(4)}));
    std::vector<Guid> empty;
    // The changes vector is optional; without it an empty list is still filled.
    mergeItems(empty, {guid(5)});
    EXPECT_EQ(empty, std::vector<Guid>{guid(5)});
}

TEST_F(ClassificationMemoTest, StoringAsDefaultWritesTheTypesItemsAndKeepsTheChange)
{
    // The type already has 11 as its default, which storeAsDefault should replace with the held 12
    // and 21.
    store->classifyDefault(1, 0, API::makeGuid(11));
    ASSERT_TRUE(element->addItem(guid(12)));
    ASSERT_TRUE(element->addItem(guid(21)));
    store->clearLog();

    EXPECT_TRUE(element->ClassificationMemo::storeAsDefault());
    // The defaults follow the same read, remove, add order as commit, while the placed element's
    // own stored list stays at 11.
    EXPECT_EQ(store->getLog(), (std::vector<API::Selector>{'GDCL', 'RDCL', 'ADCL', 'ADCL'}));
    EXPECT_EQ(store->defaultItemsOf(1, 0), (std::vector<API::GuidRecord>{API::makeGuid(12), API::makeGuid(21)}));
    EXPECT_EQ(store->itemsOf(API::makeGuid(100)), std::vector<API::GuidRecord>{API::makeGuid(11)});
    EXPECT_TRUE(element->isModified());  // the placed element still differs

    store->failSelector('GDCL', API::ErrGeneral);
    store->clearLog();
    EXPECT_FALSE(element->ClassificationMemo::storeAsDefault());  // stored items unknown: nothing sent
    EXPECT_EQ(store->getLog(), std::vector<API::Selector>{'GDCL'});
}

TEST_F(ClassificationMemoTest, UnplacedElementsAndCopies)
{
    API::Element record{};
    record.header.typeId = 1;
    ClassifiedElement unplaced(record, ElementLink(record.header, nullptr));
    store->clearLog();
    std::vector<Guid> items;
    EXPECT_FALSE(unplaced.getItemGuids(items));
    EXPECT_TRUE(store->getLog().empty());  // nothing to read without a Guid
    // An unplaced element still accepts edits in memory and stays modified after its commit fails.
    ASSERT_TRUE(unplaced.addItem(guid(21)));
    EXPECT_FALSE(unplaced.commit(false, false));  // nowhere to write it
    EXPECT_TRUE(unplaced.isModified());

    ASSERT_TRUE(element->addItem(guid(21)));
    // The copy takes over the held list and the modified flag, but it owns its list, as the
    // removal below shows.
    ClassifiedElement copy(*element);
    EXPECT_TRUE(copy.isModified());
    ASSERT_TRUE(copy.removeSystem(guid(2)));
    EXPECT_EQ(held(), (std::vector<Guid>{guid(11), guid(21)}));  // the source keeps its items
    std::vector<Guid> copied;
    copy.getItemGuids(copied);
    EXPECT_EQ(copied, std::vector<Guid>{guid(11)});

    EXPECT_TRUE(ClassificationMemo().commit(false, true));  // never loaded: nothing to write
}

TEST_F(ClassificationMemoTest, ItemsNameTheirSystem)
{
    // The database comes from Host::get(), and these lookups resolve the records the fixture
    // seeded.
    ClassificationDatabase* database = Host::get().getClassificationDatabase();
    ASSERT_NE(database, nullptr);
    struct Case {
        std::uint32_t item;
        const char* name;
        const char* system;
    } cases[] = {{11, "Item 11", "System 1"}, {21, "Item 21", "System 2"}};
    for (const auto& c : cases) {
        auto item = database->findItem(guid(c.item));
        ASSERT_TRUE(item) << c.item;
        // A ClassificationName equals its text alone and carries the system's name separately.
        const ClassificationName name = item->getClassificationName();
        EXPECT_EQ(name, c.name) << c.item;
        EXPECT_EQ(name.getSystemName(), c.system) << c.item;
    }
    Classification orphan(guid(31), guid(3), String("31"), String("Loose"));
    EXPECT_TRUE(orphan.getSystemName().isEmpty());  // the host lists no system 3
}
