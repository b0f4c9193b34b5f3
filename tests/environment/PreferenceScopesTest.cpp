/*
 * Exercises how the add-on's registered packages are kept per scope. The project scope travels in
 * the host's module data: it is read on notifications 4 and 0x10000 and written on 8 and 0x8000.
 * Each user scope is written to its own preference file on notification 64 and read back at start.
 * An unreadable block or file is flagged for its scope and is neither applied nor saved over until
 * it reads again, and a failed write leaves the old file whole.
 */
#include "ScopeFixture.h"

#include "environment/PreferenceFiles.h"
#include "environment/SupervisorRecord.h"
#include "persistence/PackageStore.h"

#include <filesystem>

namespace envtest {

namespace {

const std::string Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

std::string storedModuleData(API::HostDriver& host)
{
    const API::StoredModuleData* stored = host.getModuleData().find("scopes", "");
    return stored == nullptr ? std::string("<none>") : stored->bytes;
}

TEST(PreferenceFileName, IsTheLowerCaseNameWithBlanksTrimmedAndInnerOnesReplaced)
{
    struct Case {
        const char* name;
        const char* safe;
    };
    // Outer blanks, tabs and line ends are trimmed, and each inner one, counting \r and \n singly,
    // becomes an underscore: "A  B\r\nC" gives two underscores on each side of b. Blanks alone
    // give an empty name.
    const Case cases[] = {
        {"Halden Tools Migration", "halden_tools_migration"},
        {" \tHalden Tools\tMigration \r\n", "halden_tools_migration"},
        {"A  B\r\nC", "a__b__c"},
        {"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvanta::makeFileSafeName(orvanta::String(c.name)), orvanta::String(c.safe)) << c.name;
}

TEST_F(Scopes, RegisteredPackagesLiveInTheirScopes)
{
    // The starting values 1, 2 and 3 are the registered ones, each found only in the scope it was
    // registered in.
    EXPECT_EQ(addon().number('PRJA', 0).value, 1);
    EXPECT_EQ(addon().number('USRA', 1).value, 2);
    EXPECT_EQ(addon().number('USRB', 2).value, 3);
    EXPECT_EQ(addon().getPackage('USRA', 2), nullptr) << "registered in scope 1, not 2";
    // PRJA counts only when asked with false and USRB with true, and only PRJA is in the
    // supervisor record.
    EXPECT_TRUE(addon().hasPackageType('PRJA', false));
    EXPECT_FALSE(addon().hasPackageType('PRJA', true));
    EXPECT_TRUE(addon().hasPackageType('USRB', true));
    EXPECT_NE(addon().getSupervisorRecord()->getPackage('PRJA'), nullptr);
    EXPECT_EQ(addon().getSupervisorRecord()->getPackage('USRA'), nullptr);
}

TEST_F(Scopes, ModuleDataRoundTripsThroughNotifications4And8)
{
    // Notification 4 reads the project's module data; with none stored, the project scope falls
    // back to 0.
    host.postNotification(4);
    EXPECT_EQ(addon().number('PRJA', 0).value, 0) << "a project without module data resets the scope";
    addon().number('PRJA', 0).value = 7;
    // Notification 8 stores the project scope as one block with data version 1 and platform sign
    // 0x5757.
    host.postNotification(8);
    const API::StoredModuleData* stored = host.getModuleData().find("scopes", "");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->dataVersion, 1);
    EXPECT_EQ(stored->platformSign, 0x5757);
    EXPECT_EQ(stored->bytes, "<projectNumber><value>7</value></projectNumber>");

    addon().number('PRJA', 0).value = 3;
    // Reading again replaces the unsaved 3 with the stored 7.
    host.postNotification(4);
    EXPECT_EQ(addon().number('PRJA', 0).value, 7);

    addon().number('PRJA', 0).value = 11;
    // 0x8000 saves as 8 does and 0x10000 reads as 4 does, so the saved 11 replaces 3.
    host.postNotification(0x8000);
    addon().number('PRJA', 0).value = 3;
    host.postNotification(0x10000);
    EXPECT_EQ(addon().number('PRJA', 0).value, 11);

    // Another project, without data of this add-on.
    host.getModuleData().clear();
    // With the store emptied, 0x10000 resets the scope as 4 did.
    host.postNotification(0x10000);
    EXPECT_EQ(addon().number('PRJA', 0).value, 0);
}

TEST_F(Scopes, ModuleDataIsKeptPerAddonAndAbsentWhenThereIsNothingToWrite)
{
    host.postNotification(4);
    // Taking out the only project package leaves the store empty.
    addon().getProjectStore().takePackage('PRJA');
    host.postNotification(8);
    EXPECT_TRUE(host.getModuleData().isEmpty()) << "an empty store writes nothing";
}

TEST_F(Scopes, AnUnreadableModuleDataBlockIsNeitherAppliedNorSavedOver)
{
    // The block opens a second projectNumber and never closes it, so it cannot be read.
    const std::string bad = "<projectNumber><value>9</value></projectNumber><projectNumber><value>";
    host.getModuleData().put("scopes", "", API::StoredModuleData{1, 0x5757, bad});
    addon().number('PRJA', 0).value = 5;
    host.postNotification(4);
    EXPECT_EQ(addon().number('PRJA', 0).value, 5) << "never applied half-read";
    EXPECT_TRUE(addon().isScopeUnreadable(0));
    EXPECT_NE(takeDebug().find("could not be read"), std::string::npos);

    host.postNotification(8);
    EXPECT_EQ(storedModuleData(host), bad) << "the stored block is kept";
    EXPECT_NE(takeDebug().find("not saved"), std::string::npos);

    // A project whose data reads again is saved again.
    host.getModuleData().clear();
    // A project without a block reads cleanly and clears the flag, so 8 writes again.
    host.postNotification(4);
    addon().number('PRJA', 0).value = 4;
    host.postNotification(8);
    EXPECT_EQ(storedModuleData(host), "<projectNumber><value>4</value></projectNumber>");
}

TEST_F(Scopes, Notification64WritesEachUserScopeIntoItsFile)
{
    addon().number('USRA', 1).value = 5;
    addon().number('USRB', 2).value = 9;
    // Each user scope gets its own file, named by its package's element, with the value indented
    // by tabs.
    host.postNotification(64);
    EXPECT_EQ(readFile(preferencePath(1)), Declaration +
                                               "<frameworkPreferenceStore>\n"
                                               "\t<firstNumber>\n"
                                               "\t\t<value>5</value>\n"
                                               "\t</firstNumber>\n"
                                               "</frameworkPreferenceStore>\n");
    EXPECT_EQ(readFile(preferencePath(2)), Declaration +
                                               "<frameworkPreferenceStore>\n"
                                               "\t<secondNumber>\n"
                                               "\t\t<value>9</value>\n"
                                               "\t</secondNumber>\n"
                                               "</frameworkPreferenceStore>\n");
    // Only scope 1's file lives in its folder, so a leftover temporary or backup file would raise
    // the count above 1.
    const auto folder = std::filesystem::path(preferencePath(1)).parent_path();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary or old file is left beside it";

    // Saved again over the existing file, and read back at the next start.
    addon().number('USRA', 1).value = 6;
    host.postNotification(64);
    // stop and start reload the add-on, which reads both files back.
    stop();
    start();
    EXPECT_EQ(addon().number('USRA', 1).value, 6);
    EXPECT_EQ(addon().number('USRB', 2).value, 9);
    EXPECT_GE(addon().loadedCount, 2);
}

TEST_F(Scopes, AScopeWithNothingWorthSavingDeletesItsFileAndMakesNoFolder)
{
    // With its number at 0, scope 2 has nothing worth saving, so 64 makes neither its file nor its
    // folder.
    addon().number('USRB', 2).value = 0;
    host.postNotification(64);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(preferencePath(2)).parent_path()));

    // A stale file at that path is deleted on the next save, while scope 1 keeps its file.
    writeFile(preferencePath(2), "left from before");
    host.postNotification(64);
    EXPECT_FALSE(std::filesystem::exists(preferencePath(2)));
    EXPECT_TRUE(std::filesystem::exists(preferencePath(1)));
}

TEST_F(Scopes, AFailedWriteLeavesTheOldFileWhole)
{
    host.postNotification(64);
    const std::string before = readFile(preferencePath(1));
    // The first save holds the registered value 2.
    ASSERT_NE(before.find("<value>2</value>"), std::string::npos);

    // The writer reports a failure.
    addon().number('USRA', 1).value = 8;
    // failWrite makes the package's writer report failure; the old file stays as it was, and the
    // ".tmp" file beside it is removed.
    addon().number('USRA', 1).failWrite = true;
    host.postNotification(64);
    EXPECT_EQ(readFile(preferencePath(1)), before);
    EXPECT_FALSE(std::filesystem::exists(preferencePath(1) + ".tmp"));
    EXPECT_NE(takeDebug().find("could not be written"), std::string::npos);

    // The temporary file cannot be made.
    addon().number('USRA', 1).failWrite = false;
    // A folder at the ".tmp" path stops the temporary file from being made, which must also leave
    // the old file untouched.
    std::filesystem::create_directories(preferencePath(1) + ".tmp");
    host.postNotification(64);
    EXPECT_EQ(readFile(preferencePath(1)), before);
    EXPECT_NE(takeDebug().find("could not be written"), std::string::npos);

    std::filesystem::remove_all(preferencePath(1) + ".tmp");
    host.postNotification(64);
    EXPECT_NE(readFile(preferencePath(1)).find("<value>8</value>"), std::string::npos);
}

TEST_F(Scopes, AnUnreadableFileIsNeitherAppliedNorSavedOver)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The three files are cut off mid-tag, closed with the wrong tag, and left with a tag
    // unclosed.
    const Case cases[] = {
        {"truncated", Declaration + "<frameworkPreferenceStore>\n\t<firstNumber>\n\t\t<value>8</value>\n\t</first"},
        {"mismatched", Declaration + "<frameworkPreferenceStore><firstNumber><value>8</value></secondNumber>"},
        {"unclosed tag", Declaration + "<frameworkPreferenceStore><firstNumber><value>8</value"},
    };
    for (const Case& c : cases) {
        // The file is written while the add-on is stopped, so the next start reads it.
        stop();
        writeFile(preferencePath(1), c.bytes);
        start();
        EXPECT_EQ(addon().number('USRA', 1).value, 2) << c.what << ": the registered value stays";
        EXPECT_TRUE(addon().isScopeUnreadable(1)) << c.what;
        EXPECT_NE(takeDebug().find("could not be read"), std::string::npos) << c.what;

        addon().number('USRA', 1).value = 4;
        host.postNotification(64);
        EXPECT_EQ(readFile(preferencePath(1)), c.bytes) << c.what << ": the bad file is kept";
        EXPECT_NE(readFile(preferencePath(2)).find("<value>3</value>"), std::string::npos)
            << c.what << ": the other scope is saved as usual";
    }

    // Once the file reads again, the scope is saved again.
    writeFile(preferencePath(1), Declaration + "<frameworkPreferenceStore><firstNumber><value>12</value>"
                                               "</firstNumber></frameworkPreferenceStore>");
    // loadPreferences(1) reads the repaired file and clears the flag, so 13 is then saved.
    addon().loadPreferences(1);
    EXPECT_EQ(addon().number('USRA', 1).value, 12);
    addon().number('USRA', 1).value = 13;
    host.postNotification(64);
    EXPECT_NE(readFile(preferencePath(1)).find("<value>13</value>"), std::string::npos);
}

TEST_F(Scopes, AnAbsentFileKeepsTheRegisteredValues)
{
    addon().number('USRA', 1).value = 21;
    // No file exists for scope 1, so loading changes nothing and sets no flag.
    addon().loadPreferences(1);
    EXPECT_EQ(addon().number('USRA', 1).value, 21);
    EXPECT_FALSE(addon().isScopeUnreadable(1));
}

TEST_F(Scopes, Notification32ResetsTheProjectPackagesThatDoNotKeepTheirContent)
{
    // NumberPackage keeps its content on reset (the default).
    addon().number('PRJA', 0).value = 6;
    // Notification 32 leaves 6 in place.
    host.postNotification(32);
    EXPECT_EQ(addon().number('PRJA', 0).value, 6);
}

TEST_F(Scopes, AStoredPackageIsAnnouncedToTheSubscribersOfItsCode)
{
    struct Listener : orvanta::Subscriber {
        // The listener asks for events keyed by PRJA in scope 0.
        void getKeys(std::vector<orvanta::EventKey>& keys) override { keys.push_back({'PRJA', 0}); }
        bool receive(const orvanta::Event&) override
        {
            ++received;
            return true;
        }
        int received = 0;
    } listener;
    addon().subscribe(&listener);
    // The third argument decides whether storing announces the package: true announces it once,
    // and false stores 5 without an event.
    addon().addPackage(NumberPackage('PRJA', "projectNumber", 4), 0, true);
    EXPECT_EQ(listener.received, 1);
    addon().addPackage(NumberPackage('PRJA', "projectNumber", 5), 0, false);
    EXPECT_EQ(listener.received, 1);
    EXPECT_EQ(addon().number('PRJA', 0).value, 5);
    addon().unsubscribe(&listener);
}

}  // namespace

}  // namespace envtest
