/*
 * Checks System's host-facing answers against a host root placed in a fresh temporary folder for
 * each test. The fixture sets that root after the base SetUp. In TearDown it clears the root,
 * resets the installed font families and puts the mouse back at 0, 0 before the base TearDown, so
 * what one test changes does not reach the next. Environment variables set through ScopedVariable
 * supply the host root name, the locale and the document launcher. Registry values live in a file
 * under the root, so reads within a test see that test's writes.
 */
#include "foundation/System.h"

#include "host/dg/Mouse.h"
#include "host/io/FileSystem.h"
#include "support/MemoryLeakCheck.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"
#include "host/textengine/FontFamily.h"
#include "host/windows/Shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace orvanta;

namespace {

// Sets an environment variable for the life of the object.
class SystemTest : public MemoryLeakTest {
protected:
    void SetUp() override
    {
        MemoryLeakTest::SetUp();
        IO::FileSystem::SetHostRoot(folder.path());
    }
    void TearDown() override
    {
        IO::FileSystem::SetHostRoot("");
        TE::TextEngine::ResetInstalledFamilies();
        DGSetMousePosition(0, 0);
        MemoryLeakTest::TearDown();
    }

    // Constructed before SetUp runs, so its path is ready to become the host root.
    TemporaryFolder folder;
};

// The test owns each Directory it gets; every one must exist, start with the root followed by "/",
// and differ from all the others once sorted. A number with no folder, 99 here, gives null.
TEST_F(SystemTest, SpecialFoldersLieUnderTheHostRoot)
{
    using Getter = Directory* (*)();
    const Getter getters[] = {&System::getPrimaryPreferenceFolder,
                              &System::getSecondaryPreferenceFolder,
                              &System::getReportFolder,
                              &System::getSpecialFolder4,
                              &System::getSpecialFolder6,
                              &System::getSpecialFolder9,
                              &System::getSpecialFolder12,
                              &System::getSpecialFolder17};
    std::vector<std::string> paths;
    for (const Getter getter : getters) {
        std::unique_ptr<Directory> directory(getter());
        ASSERT_NE(directory, nullptr);
        EXPECT_TRUE(directory->exists());
        const std::string path = directory->getPath().cStr();
        EXPECT_EQ(path.rfind(folder.path() + "/", 0), 0u) << path;
        paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(std::unique(paths.begin(), paths.end()), paths.end()) << "every number has its own folder";
    EXPECT_EQ(System::getSpecialFolder(99), nullptr);
}

// With the set root cleared and ORVANTA_HOST_ROOT unset there is no root, so folders come back
// null and registry writes fail; the variable alone is enough to bring folders back.
TEST_F(SystemTest, WithoutAHostRootThereAreNoSpecialFolders)
{
    IO::FileSystem::SetHostRoot("");
    ScopedVariable noRoot("ORVANTA_HOST_ROOT", nullptr);
    EXPECT_EQ(System::getPrimaryPreferenceFolder(), nullptr);
    EXPECT_FALSE(System::writeRegistry("Orvanta", "Migration", "Path", "x", true, 0));

    ScopedVariable root("ORVANTA_HOST_ROOT", folder.path().c_str());
    std::unique_ptr<Directory> reports(System::getReportFolder());
    EXPECT_NE(reports, nullptr) << "the environment names the root too";
}

// Two calls of get answer the same address; the year check only bounds the clock from below.
TEST_F(SystemTest, PlatformIdentity)
{
    EXPECT_EQ(System::getPlatform(), 2);
    EXPECT_EQ(System::getPlatformSign(), 0x5757);
    EXPECT_EQ(&System::get(), &System::get());
    const VersionRecord version = System::getPlatformVersion();
    EXPECT_EQ(version.name, "Windows");
    EXPECT_FALSE(version.build.isEmpty());
    EXPECT_GE(System::getCurrentTime().getDate().year, 2020);
}

// The locale's encoding suffix is dropped and its underscore becomes a hyphen.
TEST_F(SystemTest, TheLocaleNameBecomesTheVersionDetail)
{
    ScopedVariable all("LC_ALL", "de_CH.UTF-8");
    EXPECT_EQ(getWindowsVersion().detail, "de-CH");
}

// Keys 5 and 6 and a negative key map to 0, and no key reads as down.
TEST_F(SystemTest, KeysMapToWindowsVirtualKeys)
{
    const std::int32_t expected[] = {8, 32, 18, 17, 17, 0, 0};
    for (std::int32_t key = 0; key < 7; ++key)
        EXPECT_EQ(mapKeyCode(key), expected[key]) << key;
    EXPECT_EQ(mapKeyCode(-1), 0);
    EXPECT_EQ(System::isKeyDown(5), 0);
    EXPECT_EQ(System::isKeyDown(System::CtrlKey), 0) << "no key is down on this host";
}

TEST_F(SystemTest, MousePositionComesFromTheDialogLibrary)
{
    DGSetMousePosition(120, -7);
    const ScreenPoint point = System::getMousePosition();
    EXPECT_EQ(point.x, 120);
    EXPECT_EQ(point.y, -7);
}

TEST_F(SystemTest, WindowsAreNotFoundWithoutAScreen)
{
    EXPECT_EQ(findWindowByTitle("ARCHICAD"), nullptr);
    EXPECT_EQ(getClientScreenRect(nullptr), ScreenRect());
    EXPECT_EQ(getTabBarRect(nullptr), ScreenRect());
}

// A family flagged by the second constructor argument and a name starting with '@' are skipped,
// duplicates stay, and names are appended after what the vector already held.
TEST_F(SystemTest, FontFamiliesSkipSubstitutedAndVerticalNames)
{
    TE::TextEngine::SetInstalledFamilies({TE::FontFamily("Arial"), TE::FontFamily("@MS Gothic"),
                                          TE::FontFamily("Missing Font", true), TE::FontFamily("Arial")});
    std::vector<String> families{String("kept")};
    System::getFontFamilies(families);
    EXPECT_EQ(families, (std::vector<String>{String("kept"), String("Arial"), String("Arial")}));
}

// The result follows the command in ORVANTA_OPEN_COMMAND: one that succeeds gives true, one that
// fails or cannot be started gives false, and an empty document gives false even with a succeeding
// command.
TEST_F(SystemTest, OpenDocumentAnswersTheLaunchersResult)
{
    {
        ScopedVariable launcher("ORVANTA_OPEN_COMMAND", "true");
        EXPECT_TRUE(System::openDocument("https://example.com/help"));
        EXPECT_TRUE(System::openDocument("help.html", "--new-window"));
    }
    {
        ScopedVariable launcher("ORVANTA_OPEN_COMMAND", "false");
        EXPECT_FALSE(System::openDocument("help.html"));
    }
    {
        ScopedVariable launcher("ORVANTA_OPEN_COMMAND", "/nonexistent/launcher");
        EXPECT_FALSE(System::openDocument("help.html"));
    }
    ScopedVariable launcher("ORVANTA_OPEN_COMMAND", "true");
    EXPECT_FALSE(System::openDocument(String()));
}

// Without a launcher the stand-in starts nothing: it records the request and
// answers as a shell that opened it would.
TEST_F(SystemTest, OpenDocumentWithoutLauncherIsOnlyRecorded)
{
    ScopedVariable launcher("ORVANTA_OPEN_COMMAND", nullptr);
    Win::ClearOpenedDocuments();
    EXPECT_TRUE(System::openDocument("https://example.com/help"));
    EXPECT_TRUE(System::openDocument("help.html", "--new-window"));
    EXPECT_FALSE(System::openDocument(String()));
    EXPECT_EQ(Win::OpenedDocuments(), (std::vector<std::string>{"https://example.com/help", "help.html --new-window"}));
    Win::ClearOpenedDocuments();
    EXPECT_TRUE(Win::OpenedDocuments().empty());
}

// In the hive chosen by false, views 0 and 1 hold separate values and view 2 reads the same as
// view 0.
TEST_F(SystemTest, RegistryValuesRoundTripPerHiveAndView)
{
    EXPECT_TRUE(System::writeRegistry("Orvanta", "Migration", "Path", "C:\\Daten \xC3\xA4", true, 0));
    String value;
    EXPECT_TRUE(System::readRegistry("orvanta", "MIGRATION", "path", value, true, 1));
    EXPECT_EQ(value, "C:\\Daten \xC3\xA4") << "names ignore case; the user hive has one view";
    EXPECT_TRUE(std::filesystem::exists(folder.path("Registry/registry.json")));

    EXPECT_TRUE(System::writeRegistry("Orvanta", "Migration", "Path", "64", false, 0));
    EXPECT_TRUE(System::writeRegistry("Orvanta", "Migration", "Path", "32", false, 1));
    EXPECT_TRUE(System::readRegistry("Orvanta", "Migration", "Path", value, false, 2));
    EXPECT_EQ(value, "64") << "the default view is the 64-bit view";
    EXPECT_TRUE(System::readRegistry("Orvanta", "Migration", "Path", value, false, 1));
    EXPECT_EQ(value, "32");

    String untouched("same");
    // A missing value or a missing key answers false and leaves the output String unchanged.
    EXPECT_FALSE(System::readRegistry("Orvanta", "Migration", "Other", untouched, true, 0));
    EXPECT_FALSE(System::readRegistry("Orvanta", "Nothing", "Path", untouched, true, 0));
    EXPECT_EQ(untouched, "same");
}

// Writing succeeds at both sizes; only reading fails, and only for the 1024-byte value, while the
// 1023-byte value round-trips.
TEST_F(SystemTest, RegistryValuesLongerThan1024BytesAreNotRead)
{
    const String fits(1023, 'a');
    const String tooLong(1024, 'b');
    String value;
    EXPECT_TRUE(System::writeRegistry("Orvanta", "Limits", "Fits", fits, true, 0));
    EXPECT_TRUE(System::readRegistry("Orvanta", "Limits", "Fits", value, true, 0));
    EXPECT_EQ(value, fits);
    EXPECT_TRUE(System::writeRegistry("Orvanta", "Limits", "Long", tooLong, true, 0));
    EXPECT_FALSE(System::readRegistry("Orvanta", "Limits", "Long", value, true, 0)) << "1024 bytes and the NUL";
}

}  // namespace
