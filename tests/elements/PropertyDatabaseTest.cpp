/*
 * Tests how PropertyDatabase resolves property definitions and groups from the host's property
 * store. SetUp fills the store with group 900 "Fire" and group 901 "Acoustic", and with three text
 * definitions: 1 "Rating" in Fire for items 50 and 51, 2 "Rating" in Acoustic for item 51 only,
 * and 3 "Name 3" in Fire for item 50. Each test builds its own database. It then looks definitions
 * up by parsed "group::name" text or by Guid link, or collects those applicable to item Guids, and
 * calls reset so that objects already handed out read the host again. Failing store selectors show
 * that an object whose read failed keeps its Guid and recovers after the next reset.
 */
#include "elements/PropertyGroup.h"
#include "elements/PropertyName.h"
#include "elements/PropertyTemplate.h"
#include "environment/Host.h"
#include "project/PropertyDatabase.h"
#include "PropertyFixture.h"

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
        // storeOf answers null when the host's project type has no getProperties, and the
        // assertion below then ends SetUp with a fatal failure before anything is added.
        store = storeOf(host.getProject());
        ASSERT_NE(store, nullptr) << "the stand-in host must keep properties";
        for (auto [guid, name] : {std::pair{900u, "Fire"}, std::pair{901u, "Acoustic"}}) {
            API::PropertyGroup group;
            group.guid = API::makeGuid(guid);
            group.name = name;
            store->addGroup(group);
        }
        API::PropertyDefinition fire = textDefinition(1, PropertyTemplate::SingleValue, {"EI30"});
        fire.name = "Rating";
        fire.availability = {API::makeGuid(50), API::makeGuid(51)};
        // Copying fire gives acoustic the same name "Rating" and default "EI30", so a lookup by
        // name alone must choose between two definitions that differ only in Guid, group and
        // availability.
        API::PropertyDefinition acoustic = fire;
        acoustic.guid = API::makeGuid(2);
        acoustic.groupGuid = API::makeGuid(901);
        acoustic.availability = {API::makeGuid(51)};
        API::PropertyDefinition other = textDefinition(3, PropertyTemplate::SingleValue);
        other.availability = {API::makeGuid(50)};
        // Acoustic (Guid 2) is added before fire (Guid 1), so the case "Rating" resolving to 1
        // shows the database orders by Guid rather than by insertion order.
        store->addDefinition(acoustic);
        store->addDefinition(fire);
        store->addDefinition(other);
    }

    // Converts a number to a framework Guid the same way the host does, so expected values match
    // what the database answers.
    Guid guid(std::uint32_t number) { return Host::toGuid(API::makeGuid(number)); }

    API::PropertyStore* store = nullptr;
};

}  // namespace

TEST_F(PropertyDatabaseTest, FindsDefinitionsByGroupAndName)
{
    PropertyDatabase database;
    struct Case {
        const char* text;
        // No definition in SetUp uses Guid 0, so 0 can mark a case that must find nothing.
        std::uint32_t expected;  // 0: none
    } cases[] = {
        {"Fire::Rating", 1},     {"Acoustic::Rating", 2},
        {"Rating", 1},        // no group name: any group, the first in Guid order
        {"fire::RATING", 1},  // names compare in any case
        {"ACOUSTIC::rating", 2}, {"Fire::Missing", 0},
        {"Thermal::Rating", 0},
    };
    for (const auto& c : cases) {
        // PropertyName::parse splits the text at "::", and the database then matches the group and
        // name parts.
        auto found = database.findDefinition(PropertyName::parse(String(c.text)));
        if (c.expected == 0) {
            EXPECT_FALSE(found) << c.text;
        } else {
            ASSERT_TRUE(found) << c.text;
            // The found definition is compared through its Guid base, so only its identity is
            // checked, not its contents.
            EXPECT_EQ(static_cast<const Guid&>(*found), guid(c.expected)) << c.text;
        }
    }
}

TEST_F(PropertyDatabaseTest, SharesOneObjectPerDefinitionAndCollectsApplicableInGuidOrder)
{
    PropertyDatabase database;
    auto first = database.getDefinition(PropertyLink(guid(1)));
    ASSERT_TRUE(first);
    // The two calls answer equal pointers, so the database hands out one shared object per Guid.
    EXPECT_EQ(first, database.getDefinition(PropertyLink(guid(1))));
    EXPECT_EQ(first->getGroupName(), "Fire");
    // A Guid the host does not know still gives one shared object, which
    // reads as empty and keeps its Guid.
    auto unknown = database.getDefinition(PropertyLink(guid(99)));
    // Even Guid 99, which the host does not know, gives a non-null object, so callers need no null
    // check after getDefinition.
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown, database.getDefinition(PropertyLink(guid(99))));
    EXPECT_TRUE(unknown->getName().isEmpty());
    EXPECT_EQ(static_cast<const Guid&>(*unknown), guid(99));
    auto unknownGroup = database.getGroup(guid(99));
    ASSERT_TRUE(unknownGroup);
    EXPECT_TRUE(unknownGroup->getName().isEmpty());

    // reset keeps the shared objects, so a pointer held across it stays valid and simply reads the
    // host again.
    database.reset();
    EXPECT_EQ(first, database.getDefinition(PropertyLink(guid(1))));  // the same object, read again
    EXPECT_EQ(first->getGroupName(), "Fire");

    PropertyLinkList links;
    // Item 51 is in the availability of definitions 1 and 2 only, so exactly those two come back,
    // in Guid order.
    database.collectApplicable({guid(51)}, links);
    EXPECT_EQ(links, (PropertyLinkList{PropertyLink(guid(1)), PropertyLink(guid(2))}));
    // Cleared so that the next comparison sees only what the second call adds.
    links.clear();
    database.collectApplicable({guid(50)}, links);
    // Item 50 matches definitions 1 and 3; definition 2 is skipped because its availability holds
    // only 51.
    EXPECT_EQ(links, (PropertyLinkList{PropertyLink(guid(1)), PropertyLink(guid(3))}));
}

TEST_F(PropertyDatabaseTest, ResetMakesTemplatesReadTheHostAgain)
{
    PropertyDatabase database;
    // The template built from a bare link reads its record through the host, which gives the name
    // "Name 3" set by textDefinition.
    PropertyTemplate definition{PropertyLink(guid(3))};
    EXPECT_EQ(definition.getName(), "Name 3");
    // The edit changes only the local object; nothing is written to the host here.
    ASSERT_TRUE(definition.setName(String("Local edit")));
    EXPECT_EQ(definition.getName(), "Local edit");

    Database& base = database;  // reset as one of the project's databases
    EXPECT_EQ(base.getTypeName(), "PropertyDatabase");
    // Calling reset through the Database reference checks that the project-wide reset reaches this
    // database, which makes the template drop its local edit.
    base.reset();
    EXPECT_EQ(definition.getName(), "Name 3");
}

TEST_F(PropertyDatabaseTest, FailedReadKeepsTheGuidForALaterWrite)
{
    PropertyDatabase database;
    // With both reads failing, the template and the group built below can fill in nothing but
    // their Guids.
    store->failSelector('GPDF', API::ErrGeneral);
    store->failSelector('GPGR', API::ErrGeneral);
    PropertyTemplate definition{PropertyLink(guid(3))};
    PropertyGroup group(guid(900));
    EXPECT_TRUE(definition.getName().isEmpty());
    EXPECT_TRUE(group.getName().isEmpty());

    // The host is readable again after the next reset: the same objects find
    // their records because they kept their Guids.
    store->failSelector('GPDF', API::NoError);
    store->failSelector('GPGR', API::NoError);
    // Restoring the selectors alone is not enough; the reset is what makes the objects read the
    // host again.
    database.reset();
    EXPECT_EQ(definition.getName(), "Name 3");
    EXPECT_EQ(group.getName(), "Fire");
    EXPECT_EQ(static_cast<const Guid&>(definition), guid(3));
}
