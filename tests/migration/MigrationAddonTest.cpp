// Migration's add-on object in the host: its tools, its packages and the
// preference file of scope 2, and its menu.

#include "AttributeConfigDatabase.h"
#include "AttributeManager.h"
#include "MigrateAttributes.h"
#include "MigrateObjects.h"
#include "MigrationMenu.h"
#include "MigrationPrefs.h"
#include "ObjectConfigDatabase.h"
#include "ObjectManager.h"
#include "ParameterMigrationDatabase.h"

#include "DialogScript.h"
#include "MigrationFixture.h"
#include "MigrationTestSupport.h"

#include "runtime/Event.h"
#include "runtime/Host.h"
#include "runtime/MenuEvent.h"
#include "host/gsroot/DebugOutput.h"
#include "host/windows/Shell.h"
#include "project/Project.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <typeinfo>
#include <vector>

namespace migrationtest {

namespace {

using migration::AttributeConfigDatabase;
using migration::MigrationPrefs;
using migration::ObjectConfigDatabase;
using migration::ParameterMigrationDatabase;

// The tool list's dynamic types must match the expected list slot by slot, with the menu first and
// the object manager last. Streaming the index names the slot of any mismatch. The test then
// checks that every tool has priority 0, along with the add-on's version, build and short name,
// and that keepsProjectVersion() answers true.
TEST_F(MigrationInProcess, SetUpMakesTheFiveToolsInTheirOrder)
{
    // Pointers are collected because std::type_info cannot be copied. Dereferencing them at the
    // comparison compares the types themselves, not the addresses.
    std::vector<const std::type_info*> types;
    for (const orvanta::Subscriber* tool : addon().getTools())
        types.push_back(&testsupport::dynamicType(*tool));
    const std::vector<const std::type_info*> expected{
        &typeid(migration::MigrationMenu), &typeid(migration::AttributeManager), &typeid(migration::MigrateAttributes),
        &typeid(migration::MigrateObjects), &typeid(migration::ObjectManager)};
    // Asserting equal sizes stops the test before the index loop could read past the end of
    // expected when the add-on makes more tools.
    ASSERT_EQ(types.size(), expected.size());
    for (std::size_t index = 0; index < types.size(); ++index)
        EXPECT_EQ(*types[index], *expected[index]) << index;
    for (const orvanta::Subscriber* tool : addon().getTools())
        EXPECT_EQ(tool->getPriority(), 0);
    EXPECT_STREQ(addon().getVersion().cStr(), "1.03");
    EXPECT_STREQ(addon().getBuild().cStr(), "16");
    EXPECT_TRUE(addon().keepsProjectVersion());
    EXPECT_STREQ(addon().getShortName().cStr(), "Migration");
}

// Records the order in which its items are deleted.
class DeletionRecorder : public orvanta::Subscriber {
public:
    // deleted is held by reference, so the caller's vector must outlive every recorder. The
    // destructor appends number, so the vector ends up listing the destructions in order.
    DeletionRecorder(std::vector<int>& deleted, int number) : deleted(deleted), number(number) {}
    ~DeletionRecorder() override { deleted.push_back(number); }

private:
    std::vector<int>& deleted;
    int number;
};

// The inner block ends the ToolList's lifetime, so its destructor is what deletes the raw pointers
// pushed into it.
TEST(MigrationToolList, DeletesItsToolsOnceEachInTheOrderTheyWereMade)
{
    std::vector<int> deleted;
    {
        migration::MigrationAddon::ToolList tools;
        for (int number = 1; number <= 5; ++number)
            tools.push_back(new DeletionRecorder(deleted, number));
    }
    // Comparing with exactly {1, 2, 3, 4, 5} fails on a deletion that is skipped, repeated or out
    // of order.
    EXPECT_EQ(deleted, (std::vector<int>{1, 2, 3, 4, 5}));
}

// With no scope-2 file, each configuration database holds one record named "Default", and that
// record is also current. The parameter migration database is empty, and the preferences code has
// no scope-2 package.
TEST_F(MigrationInProcess, WithoutPreferenceFileTheDatabasesHoldTheirDefaults)
{
    ASSERT_FALSE(std::filesystem::exists(preferencePath(root)));
    // One loop covers both codes. The pointer cast picks the attribute branch. Otherwise the
    // reference cast throws std::bad_cast if the package is neither type, so the test fails rather
    // than using a wrong object.
    for (const std::uint32_t code : {AttributeConfigDatabase::Code, ObjectConfigDatabase::Code}) {
        orvanta::Package* package = addon().getPackage(code, 2);
        ASSERT_NE(package, nullptr);
        std::string names;
        orvanta::Guid only;
        if (auto attributes = dynamic_cast<AttributeConfigDatabase*>(package)) {
            // The size is asserted as 1 before begin() is dereferenced, so the dereference never
            // reads an end iterator.
            ASSERT_EQ(attributes->getRecords().size(), 1u);
            names = attributes->begin()->second->getName().cStr();
            only = attributes->begin()->first;
            EXPECT_EQ(attributes->getCurrentRecordGuid(), only);
        } else {
            auto& objects = dynamic_cast<ObjectConfigDatabase&>(*package);
            ASSERT_EQ(objects.getRecords().size(), 1u);
            names = objects.begin()->second->getName().cStr();
            only = objects.begin()->first;
            EXPECT_EQ(objects.getCurrentRecordGuid(), only);
        }
        EXPECT_EQ(names, "Default");
    }
    auto migrations =
        dynamic_cast<ParameterMigrationDatabase*>(addon().getPackage(ParameterMigrationDatabase::Code, 2));
    ASSERT_NE(migrations, nullptr);
    EXPECT_TRUE(migrations->getRecords().empty());
    EXPECT_EQ(addon().getPackage(MigrationPrefs::Code, 2), nullptr) << "the preferences live in the project";
}

// The test saves a non-default current record and two migrations that share the name "A", then
// restarts and checks what was read back. Both "A" records surviving shows that records with the
// same name are not merged.
TEST_F(MigrationInProcess, InitialiseReadsTheScopeTwoFile)
{
    auto& objects = dynamic_cast<ObjectConfigDatabase&>(*addon().getPackage(ObjectConfigDatabase::Code, 2));
    const orvanta::Guid chairs = objects.createRecord(orvanta::Guid(), orvanta::String("Chairs"), orvanta::Guid());
    objects.setCurrentRecord(chairs);
    auto& migrations =
        dynamic_cast<ParameterMigrationDatabase&>(*addon().getPackage(ParameterMigrationDatabase::Code, 2));
    migrations.createRecord(orvanta::Guid(), orvanta::String("A"), orvanta::Guid());
    migrations.createRecord(orvanta::Guid(), orvanta::String("A"), orvanta::Guid());
    // The file must hold the object and migration databases but no migrationPrefs text, because
    // the preferences live in the project.
    addon().savePreferences(2);
    const std::string file = readFile(preferencePath(root));
    EXPECT_NE(file.find("<objectConfigDatabase>"), std::string::npos) << file;
    EXPECT_NE(file.find("<parameterMigrationDatabase>"), std::string::npos);
    EXPECT_EQ(file.find("migrationPrefs"), std::string::npos);

    // After restart() the packages are fetched again, so the checks see what was read from the
    // file and not the objects built before.
    restart();
    auto& read = dynamic_cast<ObjectConfigDatabase&>(*addon().getPackage(ObjectConfigDatabase::Code, 2));
    // Two records means the default record plus Chairs, and Chairs must still be the current one.
    EXPECT_EQ(read.getRecords().size(), 2u);
    EXPECT_EQ(read.getCurrentRecordGuid(), chairs);
    EXPECT_STREQ(read.getRecord(chairs, true)->getName().cStr(), "Chairs");
    auto& readMigrations =
        dynamic_cast<ParameterMigrationDatabase&>(*addon().getPackage(ParameterMigrationDatabase::Code, 2));
    ASSERT_EQ(readMigrations.getRecords().size(), 2u);
    for (const auto& entry : readMigrations)
        EXPECT_STREQ(entry.second->getName().cStr(), "A");
}

// A mapping list read without its "key" cannot be written: the save fails,
// says so, and the file keeps what it held.
TEST_F(MigrationInProcess, AConfigurationThatCannotBeWrittenLeavesTheFileAsItWas)
{
    // The first save writes a good file to compare with. Asserting that it is non-empty keeps the
    // later equality from passing on an empty read.
    addon().savePreferences(2);
    const std::string before = readFile(preferencePath(root));
    ASSERT_FALSE(before.empty());

    auto& attributes = dynamic_cast<AttributeConfigDatabase&>(*addon().getPackage(AttributeConfigDatabase::Code, 2));
    auto configuration = attributes.getRecord(attributes.getCurrentRecordGuid(), true);
    // The current attribute configuration is overwritten with one whose mapping has an oldIndex
    // but no key.
    ASSERT_TRUE(readXML("<attributeConfiguration><name>Keyless</name><attributeMap><attributeMapping><mapping>"
                        "<oldIndex>1</oldIndex></mapping></attributeMapping></attributeMap></attributeConfiguration>",
                        *configuration));
    // Clearing the debug output lets Take() see only the messages from the second save.
    GS::DebugOutput::Clear();
    addon().savePreferences(2);
    EXPECT_EQ(readFile(preferencePath(root)), before);
    EXPECT_NE(GS::DebugOutput::Take().find("could not be written; the previous file is kept"), std::string::npos);
}

// For each notification code, the test moves the project's preferences away from their defaults,
// posts the code, and expects scope 2, no valid configuration, attributeType 1, attributeFilter 0
// and parameterRolldown true.
TEST_F(MigrationInProcess, OpeningAProjectResetsThePreferences)
{
    for (const std::int32_t code : {4, 0x10000}) {
        SCOPED_TRACE(code);
        auto prefs = dynamic_cast<MigrationPrefs*>(orvanta::Host::get().getProject()->getPackage(MigrationPrefs::Code));
        ASSERT_NE(prefs, nullptr);
        prefs->setScope(ObjectConfigDatabase::Code, 0);
        prefs->setConfiguration(ObjectConfigDatabase::Code,
                                orvanta::Guid(orvanta::String("11111111-0000-0000-0000-000000000001")));
        prefs->attributeType = 17;
        prefs->attributeFilter = 2;
        prefs->parameterRolldown = false;

        host.postNotification(code);
        // The package is fetched again instead of reading through prefs, so the check holds
        // whether the reset edits the package in place or replaces it.
        auto reset = dynamic_cast<MigrationPrefs*>(orvanta::Host::get().getProject()->getPackage(MigrationPrefs::Code));
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(reset->getScope(ObjectConfigDatabase::Code), 2);
        EXPECT_FALSE(reset->getConfiguration(ObjectConfigDatabase::Code).isValid());
        EXPECT_EQ(reset->attributeType, 1);
        EXPECT_EQ(reset->attributeFilter, 0);
        EXPECT_TRUE(reset->parameterRolldown);
    }
}

// The preferences travel with the project as an empty element, beside the
// version of the add-on the project keeps.
TEST_F(MigrationInProcess, TheProjectKeepsThePreferencesAsAnEmptyElement)
{
    // Notification 4 first resets the preferences, as the test above shows. The scope is then set
    // to 1 before notification 8, and the stored element must still be empty, so the scope is not
    // written into the project.
    host.postNotification(4);
    auto prefs = dynamic_cast<MigrationPrefs*>(orvanta::Host::get().getProject()->getPackage(MigrationPrefs::Code));
    ASSERT_NE(prefs, nullptr);
    prefs->setScope(ObjectConfigDatabase::Code, 1);
    host.postNotification(8);
    const API::StoredModuleData* stored = host.getModuleData().find("migration", "");
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored->bytes.find("<migrationPrefs/>"), std::string::npos) << stored->bytes;
    EXPECT_NE(stored->bytes.find("1.03"), std::string::npos) << "the project keeps the add-on's version";
    EXPECT_EQ(stored->bytes.find("objectConfigDatabase"), std::string::npos) << "the databases stay in scope 2";
}

// Takes every Migration key and records what reached it.
class KeyRecorder : public orvanta::Subscriber {
public:
    // insert at end() appends these keys and keeps any keys the caller already placed in the
    // vector.
    void getKeys(std::vector<orvanta::EventKey>& keys) override
    {
        keys.insert(keys.end(), {migration::MigrateObjects::Key, migration::MigrateAttributes::Key,
                                 migration::ObjectManager::Key, migration::AttributeManager::Key});
    }
    // Every key is recorded whatever the answer is. The answer field lets a test choose whether
    // the recorder claims the event.
    bool receive(const orvanta::Event& event) override
    {
        received.push_back(event.getKey());
        return answer;
    }

    std::vector<orvanta::EventKey> received;
    bool answer = true;
};

// handle() must return publishes && (taken || managed). For example, item 5 with taken false gives
// true && (false || true), which is true, and its dialog is cancelled by a script. Item 1 with
// taken false gives false. Items 3, 6, 7, 8, 0 and -1 publish nothing, so the recorder must
// receive nothing for them.
TEST_F(MigrationInProcess, EachMenuItemPublishesTheKeyOfItsTool)
{
    migration::MigrationMenu& menu = dynamic_cast<migration::MigrationMenu&>(*addon().getTools().front());
    // managed: the tool itself takes the event when nothing before it does
    // (the attribute manager, whose dialog is cancelled here, and the object
    // manager, which opens no dialog without a loaded library).
    struct Case {
        std::int32_t item;
        bool publishes;
        orvanta::EventKey key;
        bool managed = false;
        std::int16_t dialog = 0;
    };
    const Case cases[] = {{1, true, migration::MigrateObjects::Key},
                          {2, true, migration::MigrateAttributes::Key},
                          {3, false, {}},
                          {4, true, migration::ObjectManager::Key, true},
                          {5, true, migration::AttributeManager::Key, true, migration::AttributeManager::ResourceId},
                          {6, false, {}},
                          {7, false, {}},
                          {8, false, {}},
                          {0, false, {}},
                          {-1, false, {}}};
    for (const bool taken : {true, false}) {
        KeyRecorder recorder;
        recorder.answer = taken;
        // Priority 1 sits above the tools' 0 checked in the first test, and the case comment
        // relies on that to have the recorder reached first.
        recorder.setPriority(1);
        addon().subscribe(&recorder);
        for (const Case& test : cases) {
            SCOPED_TRACE(test.item);
            recorder.received.clear();
            // A script is made only when a dialog is expected and the recorder declines the event.
            // Otherwise no dialog opens, and a queued cancel would be left over and fail
            // finished().
            std::optional<DialogScript> script;
            if (test.dialog != 0 && !taken)
                script.emplace().cancel(test.dialog);
            EXPECT_EQ(menu.handle(orvanta::MenuEvent(MigrationMenuList, test.item)),
                      test.publishes && (taken || test.managed));
            // With no script the check passes. With a script, its cancel must have run.
            EXPECT_TRUE(!script || script->finished());
            if (test.publishes) {
                ASSERT_EQ(recorder.received.size(), 1u);
                EXPECT_TRUE(recorder.received.front() == test.key);
            } else {
                EXPECT_TRUE(recorder.received.empty());
            }
        }
        // Unsubscribing before the recorder is destroyed at the end of the iteration keeps the
        // add-on from holding a pointer to it.
        addon().unsubscribe(&recorder);
    }
}

// Of the tools, only the attribute manager takes its event yet.
TEST_F(MigrationInProcess, OnlyTheManagersTakeTheirEvents)
{
    // With no recorder subscribed, items 1 and 2 answer false. Item 4 answers true without a
    // dialog. Item 5 answers true after its dialog is cancelled.
    migration::MigrationMenu& menu = dynamic_cast<migration::MigrationMenu&>(*addon().getTools().front());
    for (const std::int32_t item : {1, 2})
        EXPECT_FALSE(menu.handle(orvanta::MenuEvent(MigrationMenuList, item))) << item;
    // Without a loaded library the object manager answers without a dialog.
    EXPECT_TRUE(menu.handle(orvanta::MenuEvent(MigrationMenuList, 4)));
    DialogScript script;
    script.cancel(migration::AttributeManager::ResourceId);
    EXPECT_TRUE(menu.handle(orvanta::MenuEvent(MigrationMenuList, 5)));
    EXPECT_TRUE(script.finished());
}

// Events from lists 32501 and 32510 must publish nothing, open no document, and answer false. The
// same call with MigrationMenuList item 1 answers true, because the recorder's default answer of
// true claims the MigrateObjects key.
TEST_F(MigrationInProcess, AMenuEventOfAnotherListNeverReachesTheMenu)
{
    migration::MigrationMenu& menu = dynamic_cast<migration::MigrationMenu&>(*addon().getTools().front());
    KeyRecorder recorder;
    addon().subscribe(&recorder);
    EXPECT_FALSE(menu.receive(orvanta::MenuEvent(32501, 1)));
    EXPECT_FALSE(menu.receive(orvanta::MenuEvent(32510, 7)));
    EXPECT_TRUE(recorder.received.empty());
    EXPECT_TRUE(Win::OpenedDocuments().empty());
    EXPECT_TRUE(menu.receive(orvanta::MenuEvent(MigrationMenuList, 1)));
    addon().unsubscribe(&recorder);
}

// Comparing the whole vector requires exactly one document to be opened, the address from the
// resources, while the item still answers false.
TEST_F(MigrationInProcess, HelpOpensTheAddressKeptInTheResourcesAndAnswersFalse)
{
    migration::MigrationMenu& menu = dynamic_cast<migration::MigrationMenu&>(*addon().getTools().front());
    EXPECT_FALSE(menu.handle(orvanta::MenuEvent(MigrationMenuList, 7)));
    EXPECT_EQ(Win::OpenedDocuments(), std::vector<std::string>{"https://www.haldentools.com/support/migration"});
}

}  // namespace

}  // namespace migrationtest
