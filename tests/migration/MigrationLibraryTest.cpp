// The Migration library as the host loads it: its exports, its name and
// description, its menu and resources, and its memory.

#include "MigrationFixture.h"

#include "host/dg/Alert.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gsroot/Resources.h"
#include "host/windows/Shell.h"
#include "support/DynamicSymbols.h"
#include "support/StartUpFailure.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace migrationtest {

namespace {

// Compares against exactly two names, so any further exported symbol, or either entry function
// going missing, fails the test.
TEST_F(MigrationLibrary, ExportsOnlyTheTwoEntryFunctions)
{
    EXPECT_EQ(testsupport::definedDynamicSymbols(MIGRATION_LIBRARY_PATH),
              (std::set<std::string>{"OrvantaAddonExportEntryTable", "OrvantaAddonImportHostTable"}));
}

TEST_F(MigrationLibrary, TheHostShowsItsNameAndDescription)
{
    // The fixture's SetUp has already loaded and started the module. A normal start leaves type 2
    // here, while a refused start leaves 0, as the start-up failure test below expects.
    EXPECT_EQ(module->addonType, 2);
    EXPECT_EQ(module->addonName, "Halden Tools Migration");
    EXPECT_EQ(module->addonDescription, "Version 1.03 (build 16)\nMigration automatically replaces an "
                                        "object/attribute with another according to user specified rules");
    // SetUp clears the alert list after starting, so an empty list means nothing since that clear
    // raised an alert.
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty());
}

// Short host memory at start-up: check environment refuses the add-on with
// the alert of its own title; Migration's handlers all report item 31.
TEST_F(MigrationLibrary, AStartUpFailureShowsTheEnvironmentAlertAndAnswersZero)
{
    // The start under short memory must answer false. The module must still be there afterwards,
    // because its fields are read next.
    EXPECT_FALSE(testsupport::startShortOfMemory(host, module, MIGRATION_LIBRARY_PATH));
    ASSERT_NE(module, nullptr);

    EXPECT_EQ(module->addonType, 0);
    // Exactly one alert is expected: the environment alert, with no second one from a handler
    // reporting the same failure.
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    EXPECT_EQ(DG::AlertScript::GetRecords().front().title, "Error");
    EXPECT_EQ(DG::AlertScript::GetRecords().front().text,
              "The Halden Tools Migration addon is not able to run in this environment. Please report this event to "
              "<support@orvantagroup.com>");
    // The refused start registers no menu at all.
    EXPECT_TRUE(module->menus.empty());
}

TEST_F(MigrationLibrary, RegistersItsMenuWithItsPrompts)
{
    // The ASSERT stops the test before at() below, which would throw if the list were not
    // registered.
    ASSERT_EQ(module->menus.count(MigrationMenuList), 1u);
    // The prompt list 32510 runs in parallel with the menu list 32500;
    // ItsStringListsHoldTheExactTexts checks both lists item by item.
    EXPECT_EQ(module->menus.at(MigrationMenuList).promptResId, 32510);
    EXPECT_EQ(module->menuHandlers.count(MigrationMenuList), 1u);
    // Menu item n shows string n + 2 of list 32500, because strings 1 and 2 are the menu's heading
    // names. For example, item 1 is string 3, "Migrate Objects…", and item 7 is string 9, the help
    // item.
    const char* items[] = {"Migrate Objects…^E3^ED^ES^EE^EL^EI^EW^ET^T",
                           "Migrate Attributes…^E3^ED^ES^EE^EL^EI^EW^ET^T",
                           "-",
                           "Manage Object Migration…^E3^ED^ES^EE^EL^EI^EW^ET^T",
                           "Manage Attribute Migration…^E3^ED^ES^EE^EL^EI^EW^ET^T",
                           "-",
                           "Migration Help^E3^ED^ES^EE^EL^EI^EW^ET^T"};
    // Loops over items 1 to 7, reading items[item - 1]; the streamed item number names the failing
    // item.
    for (std::int16_t item = 1; item <= 7; ++item)
        EXPECT_EQ(host.getMenuItemText(MigrationMenuList, item), items[item - 1]) << item;
}

// The texts are the system's own, the menu codes after "^" included and
// "…" as the one character U+2026.
TEST_F(MigrationLibrary, ItsStringListsHoldTheExactTexts)
{
    // Only chosen items of each list are compared. Items left out, such as 4 and 6 to 8 of list
    // 32500, go unchecked here; the counts at the end bound three of the lists.
    const std::map<GS::ResID, std::map<std::int32_t, std::string>> lists = {
        {32500,
         {{1, "Halden Tools"},
          {2, "Migration"},
          {3, "Migrate Objects\xe2\x80\xa6^E3^ED^ES^EE^EL^EI^EW^ET^T"},
          {5, "-"},
          {9, "Migration Help^E3^ED^ES^EE^EL^EI^EW^ET^T"}}},
        {32510,
         {{1, "Halden Tools"},
          {2, "Migration"},
          {3, "Run the object migration tool"},
          {4, "Run the attribute migration tool"},
          {5, "-"},
          {6, "Manage object migration settings"},
          {7, "Manage attribute migration settings"},
          {8, "-"},
          {9, "Open the Halden Tools Migration Knowledge base"}}},
        {32520, {{4, "Migrate Attributes"}, {5, "Migrate Objects"}, {7, "Confirm parameter application"}}},
        {32521,
         {{1, "Default"},
          {4, "Configuration File"},
          {5, "migration"},
          {6, "Attribute Configuration"},
          {7, "Object Configuration"},
          {8, "Edit Configurations\xe2\x80\xa6"},
          {34, "Parameter Calculation"}}},
        {32522, {{3, "Migrating Objects"}, {4, "No relevant objects were found to be migrated"}}},
        {32526,
         {{1, "Halden Tools Migration"},
          {2, "Migration automatically replaces an object/attribute with another according to user specified "
              "rules"}}},
        {32527, {{2, "Duplicate \"$\""}, {3, "Edit \"$\"\xe2\x80\xa6"}}},
        {32529, {{2, "Copy same param"}, {7, "Apply calculated value"}}},
        {32530, {{1, "Fill all values"}, {5, "Fill bounded"}}},
        {32540, {{1, "https://www.haldentools.com/support/migration"}}},
    };
    for (const auto& [id, items] : lists) {
        // Tags every failure inside with the list id, since the item message alone does not say
        // which list failed.
        SCOPED_TRACE(id);
        for (const auto& [item, text] : items) {
            GS::UniString read;
            // A missing item fails here, and the next check then compares an empty text.
            EXPECT_TRUE(RSGetIndString(&read, id, item, module->getResources()));
            EXPECT_EQ(std::string(read.ToCStr()), text) << "item " << item;
        }
    }
    // Pins the lengths: 32500 and 32510 end at item 9, and 32526 holds only the name and the
    // description.
    EXPECT_EQ(RSGetStringCount(32500, module->getResources()), 9);
    EXPECT_EQ(RSGetStringCount(32510, module->getResources()), 9);
    EXPECT_EQ(RSGetStringCount(32526, module->getResources()), 2);
}

TEST_F(MigrationLibrary, ItsIdentityIsTheDevelopersWithItsOwnLocalId)
{
    // Looks up id 32500, the same number as the menu list, but under the identity resource type.
    const GS::ResourceEntry* identity = RSFindResource(GS::IdentityResourceType, 32500, module->getResources());
    ASSERT_NE(identity, nullptr);
    // Eight bytes make two 32-bit values, the developer id and then the local id. They are copied
    // out with memcpy because the data pointer gives no alignment guarantee.
    ASSERT_EQ(identity->size, 8u);
    std::uint32_t developer = 0;
    std::uint32_t local = 0;
    std::memcpy(&developer, identity->data, 4);
    std::memcpy(&local, identity->data + 4, 4);
    EXPECT_EQ(developer, 0x4F52564Eu);
    // The local id must be set, and it must differ from the other add-on's value named in the
    // failure message, so the two do not share an identity.
    EXPECT_NE(local, 0u);
    EXPECT_NE(local, 0x53484354u) << "not Shortcut's";
}

TEST_F(MigrationLibrary, TheMenuRunsInTheHost)
{
    // Every item except 7 must run without raising an alert and without opening a document.
    for (const std::int32_t item : {1, 2, 3, 4, 5, 6, 8}) {
        SCOPED_TRACE(item);
        host.chooseMenuItem(MigrationMenuList, item);
    }
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty());
    EXPECT_TRUE(Win::OpenedDocuments().empty());
    // Item 7, the help item by the menu texts above, opens one document: item 1 of string list
    // 32540.
    host.chooseMenuItem(MigrationMenuList, 7);
    EXPECT_EQ(Win::OpenedDocuments(), std::vector<std::string>{"https://www.haldentools.com/support/migration"});
}

TEST_F(MigrationLibrary, LoadingAndFreeingRepeatedlyGivesTheHostsMemoryBack)
{
    // Unloads the fixture's module and sets it to null first, so TearDown does not unload it again
    // and its memory stays out of the baseline.
    host.unload(module);
    module = nullptr;
    // The baseline is taken at this point, and each expectBalanced compares the host's memory
    // against it.
    MemoryLeakCheck memory;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::string error;
        API::AddonModule* loaded = host.load(MIGRATION_LIBRARY_PATH, &error);
        ASSERT_NE(loaded, nullptr) << error;
        ASSERT_TRUE(host.start(loaded));
        // Choosing item 1 before freeing brings the memory of a run into the balance, not only the
        // memory of loading and starting.
        host.chooseMenuItem(MigrationMenuList, 1);
        EXPECT_EQ(host.freeData(loaded), 0);
        host.unload(loaded);
        // Checking in every round, rather than once after the loop, catches growth from the first
        // round and names that round in the trace.
        memory.expectBalanced();
    }
}

}  // namespace

}  // namespace migrationtest
