/*
 * Checks that ClassificationDatabase caches the items and systems it reads from the host's
 * property store. Repeated lookups return the same shared object, and the cache is read again only
 * after reset. The fixture seeds one system and one item, and the tests count host reads through
 * the store's request log.
 */
#include "elements/Classification.h"
#include "elements/ClassificationSystem.h"
#include "environment/Host.h"
#include "project/ClassificationDatabase.h"
#include "PropertyFixture.h"

using namespace orvanta;
using namespace proptest;

namespace {

// Builds a Guid from a small number the same way the fixture builds its records, so guid(11) and
// guid(1) match the seeded item and system.
Guid guid(std::uint32_t number)
{
    return Host::toGuid(API::makeGuid(number));
}

// System 1 "Uniclass" with item 11.
class ClassificationDatabaseTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        store = &host.getProject().getProperties();
        API::ClassificationSystem system;
        system.guid = API::makeGuid(1);
        system.name = "Uniclass";
        store->addSystem(system);
        API::ClassificationItem item;
        item.guid = API::makeGuid(11);
        item.systemGuid = API::makeGuid(1);
        item.id = "Ss_25";
        item.name = "Wall systems";
        store->addItem(item);
    }

    API::PropertyStore* store = nullptr;
};

}  // namespace

TEST_F(ClassificationDatabaseTest, ItemsAreSharedUntilTheReset)
{
    ClassificationDatabase database;
    auto item = database.findItem(guid(11));
    ASSERT_TRUE(item);
    // Pointer equality shows that the second lookup comes from the cache and not from a newly
    // built object.
    EXPECT_EQ(item, database.findItem(guid(11)));
    EXPECT_EQ(item->getId(), "Ss_25");
    EXPECT_EQ(item->getSystemGuid(), guid(1));
    EXPECT_EQ(item->getApplicability(), 3);
    EXPECT_FALSE(database.findItem(guid(99)));  // unknown to the host
    EXPECT_FALSE(database.findItem(Guid()));

    store->clearLog();
    database.reset();
    auto again = database.findItem(guid(11));
    EXPECT_NE(again, item);  // read anew; the old object stays usable
    // After reset the item is read once more, so exactly one 'GCIT' request is logged even though
    // the old shared pointer is still alive.
    EXPECT_EQ(store->getLog(), std::vector<API::Selector>{'GCIT'});
    EXPECT_EQ(item->getName(), "Wall systems");
}

TEST_F(ClassificationDatabaseTest, SystemsByNameAndByGuid)
{
    ClassificationDatabase database;
    struct Case {
        const char* name;
        bool found;
    } cases[] = {{"Uniclass", true}, {"uniclass", false}, {"", false}, {"OmniClass", false}};
    for (const auto& c : cases) {
        // Name lookup is case-sensitive, so "uniclass" misses, and an empty name matches nothing.
        EXPECT_EQ(database.findSystem(String(c.name)) != nullptr, c.found) << c.name;
    }
    auto system = database.getSystem(guid(1));
    ASSERT_TRUE(system);
    EXPECT_EQ(system, database.findSystem(String("Uniclass")));

    auto unknown = database.getSystem(guid(2));  // not listed: made from its Guid, read on first use
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown, database.getSystem(guid(2)));
    EXPECT_TRUE(unknown->getName().isEmpty());
    // A default-constructed Guid is refused, unlike guid(2), which still yields an object with an
    // empty name.
    EXPECT_FALSE(database.getSystem(Guid()));

    store->failSelector('GCSL', API::ErrGeneral);
    database.reset();
    store->clearLog();
    // Both lookups fail, and the second one does not retry, so a failed read is remembered in the
    // same way as a successful one.
    EXPECT_FALSE(database.findSystem(String("Uniclass")));
    EXPECT_FALSE(database.findSystem(String("Uniclass")));
    EXPECT_EQ(store->getLog(), std::vector<API::Selector>{'GCSL'});  // asked once between resets
}
