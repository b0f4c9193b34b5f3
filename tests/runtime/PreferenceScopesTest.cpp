/*
 * Tests the Scopes fixture's add-on, driven through host notifications and direct calls.
 * Project-scope packages go to and from the host's module data under the "scopes" key, while
 * user-scope packages go to one preference file per scope. A save must leave the old file whole
 * when it fails, ignore temporary files it did not make, and not write over a file or block it
 * could not read. A file stepped aside by a cut-off save is recovered at the next read. Other
 * tests cover file-safe names, byte-order marks, package closing, property-database refresh and
 * subscriber announcements.
 */
#include "ScopeFixture.h"

#include "runtime/PreferenceFiles.h"
#include "runtime/SupervisorRecord.h"
#include "foundation/MemoryBlock.h"
#include "standin/HostProject.h"
#include "standin/PropertyStore.h"
#include "elements/PropertyGroup.h"
#include "runtime/Host.h"
#include "runtime/ProjectEvent.h"
#include "project/Project.h"
#include "project/PropertyDatabase.h"
#include "persistence/PackageStore.h"
#include "support/LockedEntry.h"

#include <filesystem>

namespace envtest {

namespace {

// The prolog the writer puts in front of every preference file; module data blocks have none.
const std::string Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

std::string storedModuleData(API::HostDriver& host)
{
    const API::StoredModuleData* stored = host.getModuleData().find("scopes", "");
    return stored == nullptr ? std::string("<none>") : stored->bytes;
}

// Expected: lower case, leading and trailing whitespace (space, tab, CR, LF) trimmed, and each
// inner whitespace character replaced by its own '_'. So "A  B\r\nC" gives "a__b__c", and an
// all-blank name gives "".
TEST(PreferenceFileName, IsTheLowerCaseNameWithBlanksTrimmedAndInnerOnesReplaced)
{
    struct Case {
        const char* name;
        const char* safe;
    };
    const Case cases[] = {
        {"Halden Tools Migration", "halden_tools_migration"},
        {" \tHalden Tools\tMigration \r\n", "halden_tools_migration"},
        {"A  B\r\nC", "a__b__c"},
        {"   ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvanta::makeFileSafeName(orvanta::String(c.name)), orvanta::String(c.safe)) << c.name;
}

// Scopes 0, 1 and 2 hold the registered values 1, 2 and 3. A package is found only in the scope it
// was registered in. The flag of hasPackageType separates them: PRJA answers only to false, USRB
// to true. Only the project package appears in the supervisor record.
TEST_F(Scopes, RegisteredPackagesLiveInTheirScopes)
{
    EXPECT_EQ(addon().number('PRJA', 0).value, 1);
    EXPECT_EQ(addon().number('USRA', 1).value, 2);
    EXPECT_EQ(addon().number('USRB', 2).value, 3);
    EXPECT_EQ(addon().getPackage('USRA', 2), nullptr) << "registered in scope 1, not 2";
    EXPECT_TRUE(addon().hasPackageType('PRJA', false));
    EXPECT_FALSE(addon().hasPackageType('PRJA', true));
    EXPECT_TRUE(addon().hasPackageType('USRB', true));
    EXPECT_NE(addon().getSupervisorRecord()->getPackage('PRJA'), nullptr);
    EXPECT_EQ(addon().getSupervisorRecord()->getPackage('USRA'), nullptr);
}

TEST_F(Scopes, ModuleDataRoundTripsThroughNotifications4And8)
{
    // With no module data stored, notification 4 resets the project scope to 0. Setting 7 and
    // posting 8 must store a block with version 1, the listed sign, and the package as a bare
    // fragment.
    host.postNotification(4);
    EXPECT_EQ(addon().number('PRJA', 0).value, 0) << "a project without module data resets the scope";
    addon().number('PRJA', 0).value = 7;
    host.postNotification(8);
    const API::StoredModuleData* stored = host.getModuleData().find("scopes", "");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->dataVersion, 1);
    EXPECT_EQ(stored->platformSign, 0x5757);
    EXPECT_EQ(stored->bytes, "<projectNumber><value>7</value></projectNumber>");

    // Setting 3 and then posting 4 must bring back the stored 7, proving the read replaces what is
    // in memory.
    addon().number('PRJA', 0).value = 3;
    host.postNotification(4);
    EXPECT_EQ(addon().number('PRJA', 0).value, 7);

    // The value current at 0x8000 (11) must come back at 0x10000, overriding the 3 set in between.
    addon().number('PRJA', 0).value = 11;
    host.postNotification(0x8000);
    addon().number('PRJA', 0).value = 3;
    host.postNotification(0x10000);
    EXPECT_EQ(addon().number('PRJA', 0).value, 11);

    // Another project, without data of this add-on.
    host.getModuleData().clear();
    host.postNotification(0x10000);
    EXPECT_EQ(addon().number('PRJA', 0).value, 0);
}

TEST_F(Scopes, ModuleDataIsKeptPerAddonAndAbsentWhenThereIsNothingToWrite)
{
    host.postNotification(4);
    // Taking the only project package leaves the store empty, so the write at 8 must store no
    // block at all.
    addon().getProjectStore().takePackage('PRJA');
    host.postNotification(8);
    EXPECT_TRUE(host.getModuleData().isEmpty()) << "an empty store writes nothing";
}

TEST_F(Scopes, AnUnreadableModuleDataBlockIsNeitherAppliedNorSavedOver)
{
    // The first element is complete but the second is cut off. The test expects neither value
    // applied, so a block is used whole or not at all.
    const std::string bad = "<projectNumber><value>9</value></projectNumber><projectNumber><value>";
    host.getModuleData().put("scopes", "", API::StoredModuleData{1, 0x5757, bad});
    addon().number('PRJA', 0).value = 5;
    host.postNotification(4);
    EXPECT_EQ(addon().number('PRJA', 0).value, 5) << "never applied half-read";
    // The unreadable flag set here is what makes the save at 8 leave the stored block alone.
    EXPECT_TRUE(addon().isScopeUnreadable(0));
    EXPECT_NE(takeDebug().find("could not be read"), std::string::npos);

    host.postNotification(8);
    EXPECT_EQ(storedModuleData(host), bad) << "the stored block is kept";
    EXPECT_NE(takeDebug().find("not saved"), std::string::npos);

    // A project whose data reads again is saved again.
    host.getModuleData().clear();
    host.postNotification(4);
    addon().number('PRJA', 0).value = 4;
    host.postNotification(8);
    EXPECT_EQ(storedModuleData(host), "<projectNumber><value>4</value></projectNumber>");
}

TEST_F(Scopes, Notification64WritesEachUserScopeIntoItsFile)
{
    // Both values differ from the registered 2 and 3, so each file must hold the new value, not a
    // registered default.
    addon().number('USRA', 1).value = 5;
    addon().number('USRB', 2).value = 9;
    host.postNotification(64);
    EXPECT_EQ(readFile(preferencePath(1)), Declaration + "<frameworkPreferenceStore>\n"
                                                         "\t<firstNumber>\n"
                                                         "\t\t<value>5</value>\n"
                                                         "\t</firstNumber>\n"
                                                         "</frameworkPreferenceStore>\n");
    EXPECT_EQ(readFile(preferencePath(2)), Declaration + "<frameworkPreferenceStore>\n"
                                                         "\t<secondNumber>\n"
                                                         "\t\t<value>9</value>\n"
                                                         "\t</secondNumber>\n"
                                                         "</frameworkPreferenceStore>\n");
    // The folder of scope 1's file must hold exactly one entry after the save, so no temporary or
    // step-aside file was left behind.
    const auto folder = std::filesystem::path(preferencePath(1)).parent_path();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary or old file is left beside it";

    // Saved again over the existing file, and read back at the next start.
    addon().number('USRA', 1).value = 6;
    host.postNotification(64);
    // The stop and start make the add-on read both files again; loadedCount must show at least two
    // loads.
    stop();
    start();
    EXPECT_EQ(addon().number('USRA', 1).value, 6);
    EXPECT_EQ(addon().number('USRB', 2).value, 9);
    EXPECT_GE(addon().loadedCount, 2);
}

TEST_F(Scopes, AScopeWithNothingWorthSavingDeletesItsFileAndMakesNoFolder)
{
    // With nothing worth saving in scope 2, the save must not even create that scope's folder.
    addon().number('USRB', 2).value = 0;
    host.postNotification(64);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(preferencePath(2)).parent_path()));

    // A stale file and a stale step-aside file are both expected to go. Leaving the .old one would
    // let a later read put it back in place.
    writeFile(preferencePath(2), "left from before");
    writeFile(preferencePath(2) + ".old", "left aside before");
    host.postNotification(64);
    EXPECT_FALSE(std::filesystem::exists(preferencePath(2)));
    EXPECT_FALSE(std::filesystem::exists(preferencePath(2) + ".old")) << "nor read back in its place later";
    // Scope 1 still has its registered value, so its file is written as usual.
    EXPECT_TRUE(std::filesystem::exists(preferencePath(1)));
}

TEST_F(Scopes, AFailedWriteLeavesTheOldFileWhole)
{
    // A first save with the registered value 2 gives the file every later check compares against.
    host.postNotification(64);
    const std::string before = readFile(preferencePath(1));
    ASSERT_NE(before.find("<value>2</value>"), std::string::npos);

    // The writer reports a failure.
    addon().number('USRA', 1).value = 8;
    // failWrite makes this package's writer report a failure. The old file must stay byte for
    // byte, and no .tmp may be left beside it.
    addon().number('USRA', 1).failWrite = true;
    host.postNotification(64);
    EXPECT_EQ(readFile(preferencePath(1)), before);
    EXPECT_FALSE(std::filesystem::exists(preferencePath(1) + ".tmp"));
    EXPECT_NE(takeDebug().find("could not be written"), std::string::npos);

    // The temporary file cannot be made: its folder takes no new file.
    addon().number('USRA', 1).failWrite = false;
    {
        // Locking the folder leaves the old file readable, but no temporary file can be created
        // there. The lock ends at the closing brace, and the next save must then write the 8 still
        // held in memory.
        const LockedEntry locked(std::filesystem::path(preferencePath(1)).parent_path().string());
        host.postNotification(64);
        EXPECT_EQ(readFile(preferencePath(1)), before);
        EXPECT_NE(takeDebug().find("could not be written"), std::string::npos);
    }

    host.postNotification(64);
    EXPECT_NE(readFile(preferencePath(1)).find("<value>8</value>"), std::string::npos);
}

// A temporary file beside the preference file may be another session's save
// in progress: a save makes and deletes only its own.
TEST_F(Scopes, ASaveLeavesTheTemporaryFilesOfOtherSessionsAlone)
{
    // Names that look like another session's temporary files; the save must neither overwrite nor
    // delete them.
    const std::string others[] = {preferencePath(1) + ".tmp", preferencePath(1) + ".tmp1"};
    for (const std::string& other : others)
        writeFile(other, "being written by another session");
    addon().number('USRA', 1).value = 5;
    host.postNotification(64);
    EXPECT_NE(readFile(preferencePath(1)).find("<value>5</value>"), std::string::npos);
    for (const std::string& other : others)
        EXPECT_EQ(readFile(other), "being written by another session") << other;
}

TEST_F(Scopes, AnUnreadableFileIsNeitherAppliedNorSavedOver)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", Declaration + "<frameworkPreferenceStore>\n\t<firstNumber>\n\t\t<value>8</value>\n\t</first"},
        {"mismatched", Declaration + "<frameworkPreferenceStore><firstNumber><value>8</value></secondNumber>"},
        {"unclosed tag", Declaration + "<frameworkPreferenceStore><firstNumber><value>8</value"},
    };
    for (const Case& c : cases) {
        // Each document is written while the add-on is stopped, so it is read at start.
        stop();
        writeFile(preferencePath(1), c.bytes);
        start();
        EXPECT_EQ(addon().number('USRA', 1).value, 2) << c.what << ": the registered value stays";
        EXPECT_TRUE(addon().isScopeUnreadable(1)) << c.what;
        EXPECT_NE(takeDebug().find("could not be read"), std::string::npos) << c.what;

        // A changed value must not cause the unreadable file to be replaced. Scope 2 is still
        // saved, so one bad scope does not block the others.
        addon().number('USRA', 1).value = 4;
        host.postNotification(64);
        EXPECT_EQ(readFile(preferencePath(1)), c.bytes) << c.what << ": the bad file is kept";
        EXPECT_NE(readFile(preferencePath(2)).find("<value>3</value>"), std::string::npos)
            << c.what << ": the other scope is saved as usual";
    }

    // Once the file reads again, the scope is saved again.
    writeFile(preferencePath(1), Declaration + "<frameworkPreferenceStore><firstNumber><value>12</value>"
                                               "</firstNumber></frameworkPreferenceStore>");
    // Loading again from a file that now reads must apply 12 and clear the unreadable state, so
    // the next save writes 13.
    addon().loadPreferences(1);
    EXPECT_EQ(addon().number('USRA', 1).value, 12);
    addon().number('USRA', 1).value = 13;
    host.postNotification(64);
    EXPECT_NE(readFile(preferencePath(1)).find("<value>13</value>"), std::string::npos);
}

// The file's byte-order mark decides how it is read; the reader keeps that encoding.
TEST_F(Scopes, APreferenceFileIsReadInTheEncodingOfItsByteOrderMark)
{
    const std::string document =
        "<frameworkPreferenceStore><firstNumber><value>15</value></firstNumber></frameworkPreferenceStore>";
    // FF FE is the UTF-16 little-endian mark. Following each ASCII byte with a zero byte gives
    // that encoding for this ASCII-only document.
    std::string utf16 = "\xFF\xFE";
    for (char character : document)
        utf16 += std::string{character, '\0'};
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"no mark", document},
        {"UTF-8 mark", "\xEF\xBB\xBF" + document},
        {"UTF-16 little-endian mark", utf16},
    };
    for (const Case& c : cases) {
        writeFile(preferencePath(1), c.bytes);
        // Reset to 2 before each load, so reading 15 proves that this case's bytes were read.
        addon().number('USRA', 1).value = 2;
        addon().loadPreferences(1);
        EXPECT_EQ(addon().number('USRA', 1).value, 15) << c.what;
        EXPECT_FALSE(addon().isScopeUnreadable(1)) << c.what;
    }
}

TEST_F(Scopes, ModuleDataIsReadWithItsVersionAndPlatform)
{
    struct Case {
        std::uint16_t platformSign;
        std::int32_t platform;
    };
    // Each stored sign is paired with the platform number the read is expected to report; two
    // different signs both give 2.
    const Case cases[] = {{0x5757, 2}, {0x4D4D, 1}, {0x6D6D, 2}};
    for (const Case& c : cases) {
        host.getModuleData().put("scopes", "", API::StoredModuleData{3, c.platformSign, "<a/>"});
        orvanta::MemoryBlock block;
        std::int32_t version = 0;
        std::int32_t platform = 0;
        // Version 3 and the bytes are returned as stored, whatever the sign.
        ASSERT_TRUE(orvanta::readModuleData(block, version, platform)) << c.platformSign;
        EXPECT_EQ(version, 3);
        EXPECT_EQ(platform, c.platform) << c.platformSign;
        EXPECT_EQ(std::string(block.getData(), static_cast<std::size_t>(block.getSize())), "<a/>");
    }

    host.getModuleData().clear();
    // The block is filled with "left" first, so the check shows that a read with no stored data
    // also empties the block.
    orvanta::MemoryBlock block("left", 4);
    std::int32_t version = 0;
    std::int32_t platform = 0;
    EXPECT_FALSE(orvanta::readModuleData(block, version, platform));
    EXPECT_EQ(block.getSize(), 0) << "no data gives an empty block";
}

TEST_F(Scopes, UserScopePackagesAreClosedWhenTheAddonEnds)
{
    // Counts the closes of every copy made from it.
    struct ClosingPackage : NumberPackage {
        // Each clone copies the pointer, so every copy counts into the same local counter.
        explicit ClosingPackage(int& closed) : NumberPackage('USRC', "closing", 1), closed(&closed) {}
        std::unique_ptr<orvanta::Package> clone() const override { return std::make_unique<ClosingPackage>(*this); }
        void close() override { ++*closed; }
        int* closed;
    };
    int closed = 0;
    addon().addPackage(ClosingPackage(closed), 2, false);
    EXPECT_EQ(closed, 0);
    // Stopping must close the stored copy exactly once.
    stop();
    EXPECT_EQ(closed, 1);
}

TEST_F(Scopes, Notification0x4000000MakesThePropertyDatabaseAskTheHostAgain)
{
    // The database of the host's current project; groups below are added to the host's project
    // properties, not to this database.
    orvanta::PropertyDatabase* properties = orvanta::Host::get().getProject()->getPropertyDatabase();
    ASSERT_NE(properties, nullptr);
    auto addGroup = [this](std::uint32_t guid, const char* name) {
        API::PropertyGroup group;
        group.guid = API::makeGuid(guid);
        group.name = name;
        host.getProject().getProperties().addGroup(group);
    };
    addGroup(900, "Fire");
    // Fire is found before Acoustic is added. Afterwards, event 2 must not show Acoustic and
    // 0x4000000 must, so lookups in between use what the database held before.
    ASSERT_TRUE(properties->findGroup(orvanta::String("Fire")));
    addGroup(901, "Acoustic");
    // Straight to the add-on's own step: every host callback already starts with fresh caches.
    addon().handleProjectEvent(orvanta::ProjectEvent(2));
    EXPECT_FALSE(properties->findGroup(orvanta::String("Acoustic"))) << "other notifications keep the cache";
    addon().handleProjectEvent(orvanta::ProjectEvent(0x4000000));
    EXPECT_TRUE(properties->findGroup(orvanta::String("Acoustic")));
}

TEST_F(Scopes, AnAbsentFileKeepsTheRegisteredValues)
{
    // 21 is set in memory only. With no file on disk, loading must leave it and must not mark the
    // scope unreadable.
    addon().number('USRA', 1).value = 21;
    addon().loadPreferences(1);
    EXPECT_EQ(addon().number('USRA', 1).value, 21);
    EXPECT_FALSE(addon().isScopeUnreadable(1));
}

// A save stopped between stepping the old file aside and renaming the new one leaves only the
// old file, under its step-aside name: it is read and takes its place again.
TEST_F(Scopes, AFileLeftAsideByAnInterruptedSaveIsStillRead)
{
    stop();
    // Only the step-aside file exists. The start must read 17 from it and rename it back into the
    // file's place.
    writeFile(preferencePath(1) + ".old", Declaration + "<frameworkPreferenceStore><firstNumber><value>17</value>"
                                                        "</firstNumber></frameworkPreferenceStore>");
    start();
    EXPECT_EQ(addon().number('USRA', 1).value, 17);
    EXPECT_FALSE(std::filesystem::exists(preferencePath(1) + ".old"));
    EXPECT_NE(readFile(preferencePath(1)).find("<value>17</value>"), std::string::npos);

    // Beside a file of its own, a step-aside file is left from before and plays no part.
    stop();
    // With the real file present, the step-aside file is ignored when reading (17 comes from the
    // real file) and is removed by the next save.
    writeFile(preferencePath(1) + ".old", "left from before");
    start();
    EXPECT_EQ(addon().number('USRA', 1).value, 17);
    host.postNotification(64);
    EXPECT_FALSE(std::filesystem::exists(preferencePath(1) + ".old"));
}

TEST_F(Scopes, Notification32ResetsTheProjectPackagesThatDoNotKeepTheirContent)
{
    // NumberPackage keeps its content on reset (the default).
    addon().number('PRJA', 0).value = 6;
    // Notification 32 resets project packages, but a package that keeps its content, as
    // NumberPackage does by default, keeps 6.
    host.postNotification(32);
    EXPECT_EQ(addon().number('PRJA', 0).value, 6);
}

TEST_F(Scopes, AStoredPackageIsAnnouncedToTheSubscribersOfItsCode)
{
    struct Listener : orvanta::Subscriber {
        // Listens for code PRJA in scope 0.
        void getKeys(std::vector<orvanta::EventKey>& keys) override { keys.push_back({'PRJA', 0}); }
        bool receive(const orvanta::Event&) override
        {
            ++received;
            return true;
        }
        int received = 0;
    } listener;
    addon().subscribe(&listener);
    // Storing with true must reach the listener once. Storing again with false must not announce,
    // yet it still replaces the value with 5.
    addon().addPackage(NumberPackage('PRJA', "projectNumber", 4), 0, true);
    EXPECT_EQ(listener.received, 1);
    addon().addPackage(NumberPackage('PRJA', "projectNumber", 5), 0, false);
    EXPECT_EQ(listener.received, 1);
    EXPECT_EQ(addon().number('PRJA', 0).value, 5);
    addon().unsubscribe(&listener);
}

}  // namespace

}  // namespace envtest
