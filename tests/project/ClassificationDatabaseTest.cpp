/*
 * Tests ClassificationDatabase, which turns the host's classification systems and items, kept in
 * the property store, into shared Classification and ClassificationSystem objects. Objects found
 * by Guid are cached until reset and read from the host on first use; name lookups read the system
 * list, root items and children once per reset; storeItem and storeSystem create or change host
 * records. Request counts and the store's selector log show which host reads happen and when, and
 * injected failures show what is left out and that getLastError keeps the code until reset.
 */
#include "elements/Classification.h"
#include "elements/ClassificationName.h"
#include "elements/ClassificationSystem.h"
#include "runtime/Host.h"
#include "project/ClassificationDatabase.h"
#include "elements/PropertyFixture.h"

#include <tuple>

using namespace orvanta;
using namespace proptest;

namespace {

// System 1 "Uniclass" with item 11 (Ss_25 Wall systems) holding item 12
// (Ss_25_10 Framed walls), item 13 (no identifier) and item 14 (no name);
// system 2 "OmniClass" with item 21 (21-01 Wall systems).
class ClassificationDatabaseTest : public envtest::InProcess {
protected:
    // Builds the data described above, takes the host's shared database and clears the logs, so
    // each test counts only its own requests.
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        store = &host.getProject().getProperties();
        store->addSystem({API::makeGuid(1), "Uniclass"});
        store->addSystem({API::makeGuid(2), "OmniClass"});
        addItem(11, 1, 0, "Ss_25", "Wall systems");
        addItem(12, 1, 11, "Ss_25_10", "Framed walls");
        addItem(13, 1, 0, "", "Misc");
        addItem(14, 1, 0, "X1", "");
        addItem(21, 2, 0, "21-01", "Wall systems");
        database = Host::get().getClassificationDatabase();
        ASSERT_NE(database, nullptr);
        host.clearLogs();
    }

    void addItem(std::uint32_t number, std::uint32_t system, std::uint32_t parent, const char* id, const char* name)
    {
        API::ClassificationItem item;
        item.guid = API::makeGuid(number);
        item.systemGuid = API::makeGuid(system);
        // A parent of 0 marks a root item, which is stored with an empty GuidRecord rather than
        // makeGuid(0).
        item.parentGuid = parent == 0 ? API::GuidRecord() : API::makeGuid(parent);
        item.id = id;
        item.name = name;
        store->addItem(item);
    }

    API::PropertyStore* store = nullptr;
    ClassificationDatabase* database = nullptr;
};

}  // namespace

TEST_F(ClassificationDatabaseTest, ItemsAreSharedUntilTheReset)
{
    // A local database separate from the fixture's, so its cache starts empty.
    ClassificationDatabase database;
    auto item = database.findItem(guid(11));
    ASSERT_TRUE(item);
    // A second lookup of the same Guid returns the same cached object.
    EXPECT_EQ(item, database.findItem(guid(11)));
    EXPECT_EQ(host.countRequests('GCIT'), 0u);  // made from the bare Guid, read on first use
    // getApplicability answers without a GCIT request; getId then makes the one read, and
    // getSystemGuid reuses it, so the count stays at 1.
    EXPECT_EQ(item->getApplicability(), 3);
    EXPECT_EQ(host.countRequests('GCIT'), 0u);
    EXPECT_EQ(item->getId(), "Ss_25");
    EXPECT_EQ(item->getSystemGuid(), guid(1));
    EXPECT_EQ(host.countRequests('GCIT'), 1u);
    // A null Guid gives no object at all, unlike an unknown valid Guid.
    EXPECT_FALSE(database.findItem(Guid()));

    // A Guid the host does not know still gives one shared object; its first
    // use finds nothing and leaves its Guid null and its texts empty.
    auto unknown = database.findItem(guid(99));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown, database.findItem(guid(99)));
    EXPECT_FALSE(unknown->getGuid().isValid());
    EXPECT_TRUE(unknown->getName().isEmpty());
    EXPECT_FALSE(unknown->getSystem());

    // The log is cleared before the reset, so the checks below see only what the new object reads.
    store->clearLog();
    database.reset();
    auto again = database.findItem(guid(11));
    // findItem itself sends nothing; the first getName makes the reads, in the order record,
    // system, parent.
    EXPECT_NE(again, item);  // read anew; the old object stays usable
    EXPECT_TRUE(store->getLog().empty());
    EXPECT_EQ(again->getName(), "Wall systems");
    EXPECT_EQ(store->getLog(), (std::vector<API::Selector>{'GCIT', 'GCIY', 'GCIP'}));
    // The object from before the reset still answers from what it had read.
    EXPECT_EQ(item->getName(), "Wall systems");
    EXPECT_EQ(again->getParentGuid(), Guid());
    EXPECT_EQ(database.findItem(guid(12))->getParentGuid(), guid(11));
}

TEST_F(ClassificationDatabaseTest, SystemsByNameAndByGuid)
{
    ClassificationDatabase database;
    struct Case {
        const char* name;
        bool found;
    } cases[] = {{"Uniclass", true}, {"uniclass", false}, {"", false}, {"CoClass", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(database.findSystem(String(c.name)) != nullptr, c.found) << c.name;
    }
    auto system = database.getSystem(guid(1));
    ASSERT_TRUE(system);
    EXPECT_EQ(system, database.findSystem(String("Uniclass")));

    auto unknown = database.getSystem(guid(3));  // not listed: made from its Guid, read on first use
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown, database.getSystem(guid(3)));
    EXPECT_TRUE(unknown->getName().isEmpty());
    EXPECT_FALSE(unknown->getGuid().isValid());
    // A null Guid gives no system, while an unlisted valid Guid gives an empty one.
    EXPECT_FALSE(database.getSystem(Guid()));

    // The system list request now fails, and the reset drops the list read earlier.
    store->failSelector('GCSL', API::ErrGeneral);
    database.reset();
    store->clearLog();
    EXPECT_FALSE(database.findSystem(String("Uniclass")));
    EXPECT_FALSE(database.findSystem(String("Uniclass")));
    // After the failure the list is not asked for again until the next reset; the error code stays
    // readable until reset sets it back to 0.
    EXPECT_EQ(store->getLog(), std::vector<API::Selector>{'GCSL'});  // asked once between resets
    EXPECT_EQ(database.getLastError(), API::ErrGeneral);
    database.reset();
    EXPECT_EQ(database.getLastError(), 0);
}

TEST_F(ClassificationDatabaseTest, NameLookupsIgnoreCaseAndReadOncePerReset)
{
    struct Case {
        const char* name;
        const char* system;
        const char* id;
        std::uint32_t expected;  // 0: none
    } cases[] = {
        {"WALL SYSTEMS", "", "", 11},  // any system: the first in Guid order
        {"wall systems", "OMNICLASS", "", 21}, {"Wall systems", "CoClass", "", 0}, {"framed walls", "", "SS_25_10", 12},
        {"Framed walls", "", "Ss_99", 0},      {"misc", "uniclass", "", 13},       {"Missing", "", "", 0},
    };
    // Two rounds with a reset between show that the reset drops everything read and the same
    // requests are made again.
    for (int round = 0; round < 2; ++round) {
        host.clearLogs();
        for (const auto& c : cases) {
            auto found = database->findItemByName(ClassificationName(c.name, c.system), String(c.id));
            if (c.expected == 0) {
                EXPECT_FALSE(found) << c.name;
            } else {
                ASSERT_TRUE(found) << c.name;
                EXPECT_EQ(found->getGuid(), guid(c.expected)) << c.name;
            }
        }
        // Every list once, every item once (its record, system and parent).
        EXPECT_EQ(host.countRequests('GCSL'), 1u) << round;
        // These counts fit two systems and five items: root items once per system, children and
        // system once per item, and no separate item-record reads.
        EXPECT_EQ(host.countRequests('GCRI'), 2u) << round;
        EXPECT_EQ(host.countRequests('GCCH'), 5u) << round;
        EXPECT_EQ(host.countRequests('GCIY'), 5u) << round;
        EXPECT_EQ(host.countRequests('GCIT'), 0u) << round;
        database->reset();
    }

    // An item without a system passes any system part.
    auto loose = database->findItem(guid(13));
    // findItem and findItemByName share one cache, so clearing the system on this object is what
    // the name lookup then sees.
    loose->setSystem(nullptr);
    EXPECT_EQ(database->findItemByName(ClassificationName("Misc", "OmniClass"), String()), loose);
}

TEST_F(ClassificationDatabaseTest, FullNames)
{
    struct Case {
        std::uint32_t item;
        bool withSystem;
        const char* expected;
    } cases[] = {
        {11, true, "Uniclass:Ss_25 Wall systems"},
        {11, false, "Ss_25 Wall systems"},
        {13, true, "Uniclass Misc"},  // no identifier
        {13, false, "Misc"},
        {14, true, "Uniclass:X1"},  // no name
        {14, false, "X1"},
    };
    // With the system, its name is followed by ":" and the identifier, for example "Uniclass:Ss_25
    // Wall systems"; without an identifier a space separates the system name from the item name,
    // and without a name nothing follows the identifier.
    for (const auto& c : cases) {
        EXPECT_EQ(database->findItem(guid(c.item))->getFullName(c.withSystem), c.expected) << c.item;
    }
    auto item = database->findItem(guid(11));
    EXPECT_EQ(item->getClassificationName().getSystemName(), "Uniclass");
    // With no system object the prefix is left out even when it is asked for.
    item->setSystem(nullptr);
    EXPECT_EQ(item->getFullName(true), "Ss_25 Wall systems");
}

TEST_F(ClassificationDatabaseTest, StoresRefuseWithoutAskingTheHost)
{
    auto unread = database->findItem(guid(11));  // not read yet: nothing to write
    auto noId = std::make_shared<Classification>(guid(31), guid(1), String(), String("Name"));
    auto noName = std::make_shared<Classification>(guid(32), guid(1), String("Id"), String());
    // Built from a null Guid with no system, so only its identifier and name are set.
    auto noSystem = std::make_shared<Classification>(Guid());
    noSystem->setId(String("Id"));
    noSystem->setName(String("Name"));
    for (const auto& item : {unread, noId, noName, noSystem}) {
        EXPECT_FALSE(database->storeItem(*item, Guid()));
    }
    ClassificationSystem unnamed{Guid()};
    // A system with no name is refused as well.
    EXPECT_FALSE(database->storeSystem(unnamed));
    // None of the create or change selectors for items or systems reached the host.
    for (API::Selector selector : {'CCIT', 'MCIT', 'CCSY', 'MCSY'}) {
        EXPECT_EQ(host.countRequests(selector), 0u) << selector;
    }
}

TEST_F(ClassificationDatabaseTest, StoresCreateAndChange)
{
    auto parent = database->findItem(guid(11));
    Classification item{Guid()};
    item.setSystem(database->getSystem(guid(1)));
    item.setParentGuid(parent->getGuid());
    item.setId(String("Ss_25_20"));
    item.setName(String("Panel walls"));
    // The setters mark the item as changed.
    EXPECT_TRUE(item.isChanged());
    // An item with a null Guid is created with CCIT and receives the Guid the host gives.
    ASSERT_TRUE(database->storeItem(item, guid(12)));  // placed before item 12
    ASSERT_TRUE(item.getGuid().isValid());
    EXPECT_EQ(host.countRequests('CCIT'), 1u);
    auto stored = database->findItem(item.getGuid());
    EXPECT_EQ(stored->getParentGuid(), guid(11));
    EXPECT_EQ(stored->getFullName(true), "Uniclass:Ss_25_20 Panel walls");

    item.setDescription(String("Prefabricated"));
    // Now that the item has a Guid, storing sends MCIT to change it instead of creating it.
    ASSERT_TRUE(database->storeItem(item, Guid()));
    EXPECT_EQ(host.countRequests('MCIT'), 1u);

    // Only the next MCIT fails; storeItem returns false, records the error and keeps the item's
    // Guid.
    host.injectFailure('MCIT', API::ErrGeneral, 1);
    const Guid kept = item.getGuid();
    EXPECT_FALSE(database->storeItem(item, Guid()));
    EXPECT_EQ(database->getLastError(), API::ErrGeneral);
    EXPECT_EQ(item.getGuid(), kept);

    ClassificationSystem system{Guid()};
    system.setName(String("CoClass"));
    system.setDate(DateTime(2021, 3, 4, 10, 0, 0));
    // As with items, the first store creates the system (CCSY) and later stores change it (MCSY).
    ASSERT_TRUE(database->storeSystem(system));
    ASSERT_TRUE(system.getGuid().isValid());
    system.setEditionVersion(String("1.1"));
    ASSERT_TRUE(database->storeSystem(system));
    EXPECT_EQ(host.countRequests('CCSY'), 1u);
    EXPECT_EQ(host.countRequests('MCSY'), 1u);
    // The reset makes findSystem read the stored system back from the host.
    database->reset();
    auto read = database->findSystem(String("CoClass"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getEditionVersion(), "1.1");
    // The stored time of day is not read back: 10:00 returns as midnight of the same day.
    EXPECT_EQ(read->getDate(), DateTime(2021, 3, 4, 0, 0, 0));
}

TEST_F(ClassificationDatabaseTest, HostFailuresLeaveBranchesOutAndItemsReadable)
{
    struct Case {
        const char* what;
        API::Selector failing;
        std::int32_t times;
        std::vector<std::uint32_t> found;  // of 11, 12, 21
    } cases[] = {
        {"no system list", 'GCSL', 1, {}},
        {"root items of the first system", 'GCRI', 1, {21}},
        {"children of the first item", 'GCCH', 1, {11, 21}},
    };
    for (const auto& c : cases) {
        database->reset();
        // With a count of 1 only the first such request fails, so later systems and items read
        // normally.
        host.injectFailure(c.failing, API::ErrGeneral, c.times);
        std::vector<std::uint32_t> found;
        for (auto [name, system, number] :
             {std::tuple{"Wall systems", "Uniclass", 11u}, std::tuple{"Framed walls", "", 12u},
              std::tuple{"Wall systems", "OmniClass", 21u}}) {
            if (database->findItemByName(ClassificationName(name, system), String())) {
                found.push_back(number);
            }
        }
        EXPECT_EQ(found, c.found) << c.what;
    }

    // An item whose system the host cannot give stays without system.
    database->reset();
    // The item still keeps its Guid when its system cannot be read.
    host.injectFailure('GCIY', API::ErrGeneral, 1);
    auto item = database->findItem(guid(12));
    EXPECT_FALSE(item->getSystem());
    EXPECT_EQ(item->getGuid(), guid(12));
}
