/*
 * Checks that PropertyDatabase finds property definitions and groups by name in any case, and
 * gives out one shared object for each Guid. It also checks that it reads the host's store again
 * only after reset(). The base fixture fills the host's property store with groups and definitions
 * before each test. The derived fixture adds two Width definitions, works on the project's own
 * database and clears the host's logs, so the tests can count host requests. Other tests cover
 * failed or empty host lists, built-in definitions, find-or-create, group creation, storing copies
 * against storing the cached object, and applicability by element Guid.
 */
#include "elements/Property.h"
#include "elements/PropertyGroup.h"
#include "elements/PropertyName.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "project/PropertyDatabase.h"
#include "elements/PropertyFixture.h"

#include <nlohmann/json.hpp>

#include <functional>

using namespace orvanta;
using namespace proptest;

namespace {

// A project with two groups holding a definition of the same name each, and
// a third definition available for item 50 only.
class PropertyDatabaseTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // Every test uses store to add or fail records, so a null store stops the test before its
        // body runs.
        store = storeOf(host.getProject());
        ASSERT_NE(store, nullptr) << "the stand-in host must keep properties";
        for (auto [guid, name] : {std::pair{900u, "Fire"}, std::pair{901u, "Acoustic"}}) {
            API::PropertyGroup group;
            group.guid = API::makeGuid(guid);
            group.name = name;
            store->addGroup(group);
        }
        // fire keeps the group that textDefinition gives it; the cases below expect it under Fire
        // (900).
        API::PropertyDefinition fire = textDefinition(1, PropertyTemplate::SingleValue, {"EI30"});
        fire.name = "Rating";
        fire.availability = {API::makeGuid(50), API::makeGuid(51)};
        // acoustic starts as a copy of fire, so it keeps the name Rating and the text value; only
        // its Guid, group and availability change.
        API::PropertyDefinition acoustic = fire;
        acoustic.guid = API::makeGuid(2);
        acoustic.groupGuid = API::makeGuid(901);
        acoustic.availability = {API::makeGuid(51)};
        // other keeps the name textDefinition gives it, which the tests read back as "Name 3".
        API::PropertyDefinition other = textDefinition(3, PropertyTemplate::SingleValue);
        other.availability = {API::makeGuid(50)};
        // Acoustic (Guid 2) is added before fire (Guid 1), so a lookup of "Rating" that gives 1
        // shows that order comes from the Guid, not from insertion.
        store->addDefinition(acoustic);
        store->addDefinition(fire);
        store->addDefinition(other);
    }

    // Turns a host record number into the library's Guid, so expectations compare the same type
    // that the database returns.
    Guid guid(std::uint32_t number) { return Host::toGuid(API::makeGuid(number)); }

    API::PropertyStore* store = nullptr;
};

}  // namespace

TEST_F(PropertyDatabaseTest, FindsDefinitionsByGroupAndName)
{
    // The cases pass a group-qualified name or a bare name; 0 means no definition should be found.
    PropertyDatabase database;
    struct Case {
        const char* text;
        std::uint32_t expected;  // 0: none
    } cases[] = {
        {"Fire::Rating", 1},     {"Acoustic::Rating", 2},
        {"Rating", 1},        // no group name: any group, the first in Guid order
        {"fire::RATING", 1},  // names compare in any case
        {"ACOUSTIC::rating", 2}, {"Fire::Missing", 0},
        {"Thermal::Rating", 0},
    };
    for (const auto& c : cases) {
        // PropertyName::parse splits the text at "::"; "Rating" alone has no group part, so any
        // group may match.
        auto found = database.findDefinition(PropertyName::parse(String(c.text)));
        if (c.expected == 0) {
            EXPECT_FALSE(found) << c.text;
        } else {
            ASSERT_TRUE(found) << c.text;
            // The returned template is itself a Guid, so its identity is compared through the Guid
            // base.
            EXPECT_EQ(static_cast<const Guid&>(*found), guid(c.expected)) << c.text;
        }
    }
}

TEST_F(PropertyDatabaseTest, SharesOneObjectPerDefinitionAndCollectsApplicableInGuidOrder)
{
    PropertyDatabase database;
    // Getting by link twice must give the same shared_ptr, not two equal objects.
    auto first = database.getDefinition(PropertyLink(guid(1)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, database.getDefinition(PropertyLink(guid(1))));
    EXPECT_EQ(first->getGroupName(), "Fire");
    // A Guid the host does not know still gives one shared object, which
    // reads as empty and keeps its Guid.
    auto unknown = database.getDefinition(PropertyLink(guid(99)));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown, database.getDefinition(PropertyLink(guid(99))));
    EXPECT_TRUE(unknown->getName().isEmpty());
    EXPECT_EQ(static_cast<const Guid&>(*unknown), guid(99));
    auto unknownGroup = database.getGroup(guid(99));
    ASSERT_TRUE(unknownGroup);
    EXPECT_TRUE(unknownGroup->getName().isEmpty());

    // reset() drops what was read but keeps the objects, so a pointer held before it still points
    // at the cached entry.
    database.reset();
    EXPECT_EQ(first, database.getDefinition(PropertyLink(guid(1))));  // the same object, read again
    EXPECT_EQ(first->getGroupName(), "Fire");

    // Item 51 has both Rating definitions (1 and 2); item 50 has fire (1) and other (3), each
    // listed in Guid order.
    PropertyLinkList links;
    database.collectApplicable({guid(51)}, links);
    EXPECT_EQ(links, (PropertyLinkList{PropertyLink(guid(1)), PropertyLink(guid(2))}));
    links.clear();
    database.collectApplicable({guid(50)}, links);
    EXPECT_EQ(links, (PropertyLinkList{PropertyLink(guid(1)), PropertyLink(guid(3))}));
}

TEST_F(PropertyDatabaseTest, ResetMakesTemplatesReadTheHostAgain)
{
    PropertyDatabase database;
    // A template built from a link reads its name from the host through the database.
    PropertyTemplate definition{PropertyLink(guid(3))};
    EXPECT_EQ(definition.getName(), "Name 3");
    // setName changes only the local object; the next line shows the edit before any reset.
    ASSERT_TRUE(definition.setName(String("Local edit")));
    EXPECT_EQ(definition.getName(), "Local edit");

    Database& base = database;  // reset as one of the project's databases
    EXPECT_EQ(base.getTypeName(), "PropertyDatabase");
    // After the reset the template reads the host again, so the local edit is gone and "Name 3"
    // comes back.
    base.reset();
    EXPECT_EQ(definition.getName(), "Name 3");
}

TEST_F(PropertyDatabaseTest, FailedReadKeepsTheGuidForALaterWrite)
{
    PropertyDatabase database;
    // failSelector makes the store answer these two selectors with the given error until it is
    // called again with NoError.
    store->failSelector('GPDF', API::ErrGeneral);
    store->failSelector('GPGR', API::ErrGeneral);
    PropertyTemplate definition{PropertyLink(guid(3))};
    PropertyGroup group(guid(900));
    // A failed read leaves the names empty but does not drop the Guids the objects were built
    // with.
    EXPECT_TRUE(definition.getName().isEmpty());
    EXPECT_TRUE(group.getName().isEmpty());

    // The host is readable again after the next reset: the same objects find
    // their records because they kept their Guids.
    store->failSelector('GPDF', API::NoError);
    store->failSelector('GPGR', API::NoError);
    // Without this reset the empty result read during the failure would stay in use.
    database.reset();
    EXPECT_EQ(definition.getName(), "Name 3");
    EXPECT_EQ(group.getName(), "Fire");
    EXPECT_EQ(static_cast<const Guid&>(definition), guid(3));
}

namespace {

// The project's own database, with groups 902 "General" and 903
// "Dimensions" and a definition Width in each (40 in Dimensions, 41 in General).
class ProjectPropertyDatabaseTest : public PropertyDatabaseTest {
protected:
    void SetUp() override
    {
        PropertyDatabaseTest::SetUp();
        // General (902) and Dimensions (903) come after the base groups, so the base fixture's
        // Guid order still holds.
        store->addGroup({API::makeGuid(902), 2, "General"});
        store->addGroup({API::makeGuid(903), 2, "Dimensions"});
        // Width 40 goes to Dimensions (903) and Width 41 to General (902), so the definition Guid
        // order is the reverse of the group Guid order.
        for (auto [number, group] : {std::pair{40u, 903u}, std::pair{41u, 902u}}) {
            API::PropertyDefinition width = textDefinition(number, PropertyTemplate::SingleValue);
            width.groupGuid = API::makeGuid(group);
            width.name = "Width";
            store->addDefinition(width);
        }
        // The project's own database comes from the Host singleton, so it is the one that
        // templates and properties elsewhere use.
        database = Host::get().getPropertyDatabase();
        ASSERT_NE(database, nullptr);
        // Clearing the logs after setup makes every request count in a test start at zero.
        host.clearLogs();
    }

    // Counts the 'CPGR' and 'CPDF' requests; the FindOrCreate cases read this as group and
    // definition requests made.
    std::size_t creations() { return host.countRequests('CPGR') + host.countRequests('CPDF'); }

    PropertyDatabase* database = nullptr;
};

}  // namespace

// With no group, "WIDTH" gives 40, not 41: definition 40 has the lower Guid even though its group,
// 903, sorts after 902.
TEST_F(ProjectPropertyDatabaseTest, NamesIgnoreCaseAndGroupPartsNarrow)
{
    struct Case {
        const char* name;
        const char* group;
        std::uint32_t expected;  // 0: none
    } cases[] = {
        {"WIDTH", "", 40},            // any group: the first in Guid order
        {"width", "General", 41},     // skips the Width of Dimensions
        {"Width", "DIMENSIONS", 40},  //
        {"Width", "Fire", 0},
    };
    for (const auto& c : cases) {
        auto found = database->findDefinition(PropertyName(c.name, c.group));
        // A missing answer is mapped to an empty Guid, so a wrong definition and no definition
        // both fail this one comparison.
        EXPECT_EQ(found ? static_cast<const Guid&>(*found) : Guid(), c.expected == 0 ? Guid() : guid(c.expected))
            << c.name << " in " << c.group;
    }
    // Both lists once; the groups' names come from the list, not one by one.
    EXPECT_EQ(host.countRequests('GPDL'), 1u);
    EXPECT_EQ(host.countRequests('GPGL'), 1u);
    EXPECT_EQ(host.countRequests('GPGR'), 0u);
    EXPECT_EQ(host.countRequests('GPDF'), 0u);
}

TEST_F(ProjectPropertyDatabaseTest, ReadOncePerResetAndKeptAcrossResets)
{
    auto first = database->getDefinition(PropertyLink(guid(1)));
    // A definition built from a link alone makes no request until one of its fields is read.
    EXPECT_EQ(host.countRequests('GPDF'), 0u);  // made from the bare link
    EXPECT_EQ(first->getName(), "Rating");
    EXPECT_EQ(first->getName(), "Rating");
    // Two getName calls together make one 'GPDF' request, so the first read is cached until the
    // next reset.
    EXPECT_EQ(host.countRequests('GPDF'), 1u);

    database->reset();
    EXPECT_EQ(database->getDefinition(PropertyLink(guid(1))), first);
    EXPECT_EQ(first->getName(), "Rating");
    EXPECT_EQ(host.countRequests('GPDF'), 2u);  // read again after the reset, once

    // A definition asked for by its link alone, never read, is found by its
    // name: the list's record in hand gives it, without a request of its own.
    auto unread = database->getDefinition(PropertyLink(guid(3)));
    for (int round = 0; round < 2; ++round) {
        // "name 3" is lower case; both rounds must return the same unread object, filled from the
        // list record, with no 'GPDF' request.
        EXPECT_EQ(database->findDefinition(PropertyName::parse(String("name 3"))), unread);
    }
    EXPECT_EQ(host.countRequests('GPDF'), 2u);
    EXPECT_EQ(host.countRequests('GPDL'), 1u);
    // Five definitions: 1, 2 and 3 from the base fixture, plus 40 and 41.
    EXPECT_EQ(database->getDefinitionCount(), 5u);
}

TEST_F(ProjectPropertyDatabaseTest, AFailedOrEmptyListKeepsTheCache)
{
    ASSERT_TRUE(database->findDefinition(PropertyName::parse(String("Name 3"))));
    database->reset();
    host.injectFailure('GPDL', API::ErrGeneral, 1);
    // The list read fails once, but definitions cached before the reset are still found, and the
    // error is kept for getLastError.
    EXPECT_TRUE(database->findDefinition(PropertyName::parse(String("Name 3"))));
    EXPECT_EQ(database->getLastError(), API::ErrGeneral);
    EXPECT_EQ(database->getDefinitionCount(), 5u);

    database->reset();
    // Loading an empty JSON object empties the store, so the next list has no records.
    store->load(nlohmann::json::object());  // the host lists nothing
    EXPECT_TRUE(database->findDefinition(PropertyName::parse(String("Name 3"))));
    // An empty list is not an error: the last error goes back to 0 and the five cached definitions
    // stay.
    EXPECT_EQ(database->getLastError(), 0);
    EXPECT_EQ(database->getDefinitionCount(), 5u);
    // Three list requests: one before the first reset, the failed one, and the empty one.
    EXPECT_EQ(host.countRequests('GPDL'), 3u);
}

TEST_F(ProjectPropertyDatabaseTest, OnlyUserDefinitionsEnterThroughTheList)
{
    API::PropertyDefinition builtIn = textDefinition(50, PropertyTemplate::SingleValue);
    // The built-in type keeps this definition out of the listed definitions, so neither the count
    // nor a search by name sees it.
    builtIn.definitionType = API::StaticBuiltInDefinition;
    builtIn.name = "Area";
    store->addDefinition(builtIn);
    EXPECT_EQ(database->getDefinitionCount(), 5u);
    EXPECT_FALSE(database->findDefinition(PropertyName::parse(String("Area"))));

    // A request by link still reads the built-in definition from the host.
    auto byLink = database->getDefinition(PropertyLink(guid(50)));
    EXPECT_EQ(byLink->getName(), "Area");
    builtIn.guid = API::makeGuid(51);
    auto byRecord = database->addDefinition(builtIn);
    ASSERT_TRUE(byRecord);
    EXPECT_EQ(database->addDefinition(builtIn), byRecord);
    // Seven: the five listed definitions plus 50 by link and 51 by record; the second
    // addDefinition of 51 returns the existing object without adding one.
    EXPECT_EQ(database->getDefinitionCount(), 7u);
    builtIn.guid = API::GuidRecord();
    // A record with an empty Guid is refused.
    EXPECT_FALSE(database->addDefinition(builtIn));

    // Index order follows Guid order, 1, 2, 3, 40, 41, 50, 51, so index 6 is 51 and index 7 is
    // past the end.
    EXPECT_EQ(static_cast<const Guid&>(*database->getDefinitionAt(0)), guid(1));  // Guid order
    EXPECT_EQ(database->getDefinitionAt(6), byRecord);
    EXPECT_FALSE(database->getDefinitionAt(7));
}

TEST_F(ProjectPropertyDatabaseTest, FindOrCreate)
{
    // text and single are passed unchanged to every creation.
    const std::int32_t text = 10;
    const std::int32_t single = PropertyTemplate::SingleValue;
    auto fire = database->findGroup(String("Fire"));
    ASSERT_TRUE(fire);
    struct Case {
        const char* what;
        // Each case runs one call; answered says whether it returns a template, and creations how
        // many group and definition requests it made.
        std::function<std::shared_ptr<PropertyTemplate>()> run;
        bool answered;
        std::size_t creations;  // group and definition requests made
    } cases[] = {
        {"empty name", [&] { return database->findOrCreateDefinition(fire, String(), text, single); }, false, 0},
        {"no group", [&] { return database->findOrCreateDefinition(nullptr, String("X"), text, single); }, false, 0},
        {"no group part",
         [&] { return database->findOrCreateDefinition(PropertyName::parse(String("Width")), text, single); }, false,
         0},
        {"found in any case",
         [&] { return database->findOrCreateDefinition(PropertyName::parse(String("Fire::RATING")), text, single); },
         true, 0},
        {"made in its group",
         [&] { return database->findOrCreateDefinition(PropertyName::parse(String("Fire::Thickness")), text, single); },
         true, 1},
        {"made with its group",
         [&] {
             // Thermal does not exist yet, so this case creates the group and then the definition,
             // which is made available for item 50.
             return database->findOrCreateDefinition(PropertyName::parse(String("Thermal::U-value")), text, single,
                                                     guid(50));
         },
         true, 2},
    };
    for (const auto& c : cases) {
        // Clearing the logs per case lets creations() count only that case's requests.
        host.clearLogs();
        auto answer = c.run();
        EXPECT_EQ(answer != nullptr, c.answered) << c.what;
        EXPECT_EQ(creations(), c.creations) << c.what;
        if (answer && c.creations != 0) {
            EXPECT_TRUE(answer->isValid()) << c.what;
            // A created definition must come back as the database's cached object, not as a
            // separate copy.
            EXPECT_EQ(database->getDefinition(*answer), answer) << c.what;  // the cached copy
        }
    }
    auto uValue = database->findDefinition(PropertyName::parse(String("thermal::u-value")));
    ASSERT_TRUE(uValue);
    // The availability given at creation survives a case-insensitive lookup of the new definition.
    EXPECT_TRUE(uValue->isAvailableFor({guid(50)}));

    // One failed definition request makes findOrCreateDefinition return null and record the error.
    host.injectFailure('CPDF', API::ErrGeneral, 1);
    EXPECT_FALSE(database->findOrCreateDefinition(fire, String("Density"), text, single));
    EXPECT_EQ(database->getLastError(), API::ErrGeneral);
}

TEST_F(ProjectPropertyDatabaseTest, GroupsAreCreatedOnce)
{
    auto fire = database->findGroup(String("Fire"));
    // Creating a group whose name already exists returns the existing group and sends no request.
    EXPECT_EQ(database->createGroup(String("Fire")), fire);
    EXPECT_FALSE(database->createGroup(String()));
    EXPECT_EQ(host.countRequests('CPGR'), 0u);

    auto thermal = database->createGroup(String("Thermal"));
    ASSERT_TRUE(thermal);
    // A new group is found both by its Guid and by its name, after one creation request.
    EXPECT_EQ(database->getGroup(thermal->getGuid()), thermal);
    EXPECT_EQ(database->findGroup(String("Thermal")), thermal);
    EXPECT_EQ(host.countRequests('CPGR'), 1u);

    host.injectFailure('CPGR', API::ErrGeneral, 1);
    EXPECT_FALSE(database->createGroup(String("Acoustic 2")));
    PropertyGroup unnamed{String()};
    host.clearLogs();
    // A group with no name is refused before any create or modify request is sent.
    EXPECT_FALSE(database->storeGroup(unnamed));
    EXPECT_EQ(host.countRequests('CPGR') + host.countRequests('MPGR'), 0u);
}

TEST_F(ProjectPropertyDatabaseTest, StoringCachesACopyUnlessTheCachedObjectWasStored)
{
    PropertyTemplate noGroup(nullptr, String("Loose"), 10, PropertyTemplate::SingleValue);
    // A template with no group is refused without any request.
    EXPECT_FALSE(database->storeDefinition(noGroup));
    EXPECT_EQ(host.countRequests('CPDF') + host.countRequests('MPDF'), 0u);

    auto cached = database->getDefinition(PropertyLink(guid(3)));
    ASSERT_TRUE(cached->setDescription(String("Kept")));
    // Storing the cached object itself leaves that same object in the cache.
    ASSERT_TRUE(database->storeDefinition(*cached));
    EXPECT_EQ(database->getDefinition(PropertyLink(guid(3))), cached);

    PropertyTemplate copy(*cached);
    ASSERT_TRUE(copy.setName(String("Renamed")));
    // Storing a separate copy replaces the cache entry with a new object, which is neither the old
    // cached one nor the copy passed in.
    ASSERT_TRUE(database->storeDefinition(copy));
    auto now = database->getDefinition(PropertyLink(guid(3)));
    EXPECT_NE(now, cached);
    EXPECT_NE(now.get(), &copy);
    EXPECT_EQ(now->getName(), "Renamed");
    // Both stores were of the existing Guid 3, so both sent a modify request.
    EXPECT_EQ(host.countRequests('MPDF'), 2u);

    std::shared_ptr<PropertyTemplate> empty;
    // An empty pointer cannot be refreshed; a stale pointer is replaced by the current cached
    // object.
    EXPECT_FALSE(database->refreshDefinition(empty));
    std::shared_ptr<PropertyTemplate> stale = cached;
    EXPECT_TRUE(database->refreshDefinition(stale));
    EXPECT_EQ(stale, now);

    PropertyLinkList links;
    // collectApplicable returns whether it found anything; it appends, so the failed call for 77
    // leaves the two links from item 51.
    EXPECT_TRUE(database->collectApplicable({guid(51)}, links));
    EXPECT_FALSE(database->collectApplicable({guid(77)}, links));
    EXPECT_EQ(links.size(), 2u);
}

TEST_F(ProjectPropertyDatabaseTest, AValueReadFromTheHostGivesItsDefinitionTheRecordInHand)
{
    // The shared object for Guid 3 has not read its record yet.
    auto shared = database->getDefinition(PropertyLink(guid(3)));  // not read yet
    API::Property record;
    record.definition = textDefinition(3, PropertyTemplate::SingleValue);
    record.value.status = 2;
    record.value.single = textVariant("EI60");
    host.clearLogs();
    // Building a Property from a host record hands the embedded definition record to the shared
    // template, so its name is known without a 'GPDF' request.
    Property property(record);
    EXPECT_EQ(textOf(property.getValue(0)), "EI60");
    EXPECT_EQ(shared->getName(), "Name 3");
    EXPECT_EQ(host.countRequests('GPDF'), 0u);
}
