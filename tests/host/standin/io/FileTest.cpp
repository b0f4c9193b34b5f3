/*
 * Exercises the host IO layer on real files inside a TemporaryFolder. It covers IO::File's open
 * modes and status, IO::Folder creation, and IO::FileSystem rename, delete and special locations.
 * A File is made from a Location, or from a parent Folder and a name. Its GetStatus reflects the
 * disk at the time of the call, and it must be opened before reading or writing, then closed
 * before it can be opened again. CreateNew and Rename are each checked never to take a name that
 * is already in use, Rename with racing threads.
 */
#include "host/io/File.h"

#include "host/io/FileSystem.h"
#include "host/io/Folder.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(HostFileTest, ModesGuardReadingAndWriting)
{
    TemporaryFolder folder;
    IO::File file(IO::Location(folder.write("f.txt", "abc")));
    ASSERT_EQ(file.GetStatus(), IO::Ok);
    char bytes[8] = {};
    // Reading before Open fails, and a second Open on an open file fails too.
    EXPECT_EQ(file.ReadBin(bytes, 3), IO::ErrNotOpen);
    ASSERT_EQ(file.Open(IO::File::ReadMode), IO::Ok);
    EXPECT_EQ(file.Open(IO::File::ReadMode), IO::ErrAlreadyOpen);
    // ReadMode refuses both writing and truncation.
    EXPECT_EQ(file.WriteBin("x", 1), IO::ErrAccessDenied);
    EXPECT_EQ(file.SetDataLength(0), IO::ErrAccessDenied);
    std::uint64_t read = 0;
    // Asking for 8 bytes of a 3-byte file reads 3 and still returns Ok.
    EXPECT_EQ(file.ReadBin(bytes, 8, &read), IO::Ok);
    EXPECT_EQ(read, 3u) << "a short read at the end is no error";
    EXPECT_EQ(file.Close(), IO::Ok);
    EXPECT_EQ(file.Close(), IO::ErrNotOpen);

    // AppendMode writes after the existing bytes, so "abc" becomes "abcde". Reading is refused in
    // this mode.
    ASSERT_EQ(file.Open(IO::File::AppendMode), IO::Ok);
    EXPECT_EQ(file.WriteBin("de", 2), IO::Ok);
    EXPECT_EQ(file.ReadBin(bytes, 1), IO::ErrAccessDenied);
    file.Close();
    EXPECT_EQ(folder.read("f.txt"), "abcde");
}

TEST(HostFileTest, StatusFollowsTheFileOnDisk)
{
    TemporaryFolder folder;
    const IO::Folder parent{IO::Location(folder.path())};
    IO::File missing(parent, std::string("m.txt"));
    // Without Create a missing file reports ErrNotFound. With Create it is made empty.
    EXPECT_EQ(missing.GetStatus(), IO::ErrNotFound);
    IO::File made(parent, std::string("m.txt"), IO::File::Create);
    EXPECT_EQ(made.GetStatus(), IO::Ok);
    EXPECT_EQ(IO::FileSystem::Delete(made.GetLocation()), IO::Ok);
    EXPECT_EQ(made.GetStatus(), IO::ErrNotFound) << "a deleted file no longer exists";
    // A folder's path is ErrNotAFile, and a name containing a separator is ErrBadName even with
    // Create.
    EXPECT_EQ(IO::File(IO::Location(folder.path())).GetStatus(), IO::ErrNotAFile);
    EXPECT_EQ(IO::File(parent, std::string("a/b"), IO::File::Create).GetStatus(), IO::ErrBadName);
}

// CreateNew makes a file only where nothing bears the name, so that of two
// makers of one name exactly one has the file.
TEST(HostFileTest, CreateNewMakesOnlyAFileNoOneHas)
{
    TemporaryFolder folder;
    folder.write("taken.txt", "kept");
    folder.makeFolder("folder");
    const IO::Folder parent{IO::Location(folder.path())};
    struct Case {
        const char* name;
        IO::ErrCode status;
    };
    const Case cases[] = {
        {"new.txt", IO::Ok},
        {"new.txt", IO::ErrAlreadyExists},
        {"taken.txt", IO::ErrAlreadyExists},
        {"folder", IO::ErrAlreadyExists},
    };
    for (const Case& c : cases) {
        IO::File file(parent, std::string(c.name), IO::File::CreateNew);
        EXPECT_EQ(file.GetStatus(), c.status) << c.name;
    }
    // The new file is empty, and the file and folder that were already there are untouched.
    EXPECT_EQ(folder.read("new.txt"), "");
    EXPECT_EQ(folder.read("taken.txt"), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("folder")));
}

// Renames racing for one free name: one takes it, the others keep their
// files under their own names, whatever the timing.
TEST(HostFileSystemTest, RenamesRacingForOneNameNeverReplaceEachOther)
{
    constexpr int Racers = 4;
    TemporaryFolder folder;
    // Rounds stop at the first failure, so one fault does not repeat a hundred times.
    for (int round = 0; round < 100 && !::testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int racer = 0; racer < Racers; ++racer)
            folder.write("from" + std::to_string(racer), std::to_string(racer));
        // ready works as a spin barrier: each thread builds its location and then waits for all
        // the others, so the renames start together.
        std::atomic<int> ready{0};
        std::atomic<int> renamed{0};
        std::vector<std::thread> threads;
        for (int racer = 0; racer < Racers; ++racer) {
            threads.emplace_back([&, racer] {
                const IO::Location from(folder.path("from" + std::to_string(racer)));
                ++ready;
                while (ready.load() < Racers)
                    std::this_thread::yield();
                if (IO::FileSystem::Rename(from, std::string("to")) == IO::Ok)
                    ++renamed;
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        // Exactly one rename succeeds and three sources remain, so no rename replaced another's
        // file.
        EXPECT_EQ(renamed.load(), 1);
        int left = 0;
        for (int racer = 0; racer < Racers; ++racer)
            left += std::filesystem::exists(folder.path("from" + std::to_string(racer))) ? 1 : 0;
        EXPECT_EQ(left, Racers - 1);
        // Every entry, "to" included, is removed so the next round starts with the name free.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
    }
}

TEST(HostFolderTest, FoldersAreMadeOneLevelAtATime)
{
    TemporaryFolder folder;
    // Create makes only the last level: "x/y" fails with ErrNotFound while "x" is missing.
    EXPECT_EQ(IO::Folder(IO::Location(folder.path("x/y")), IO::Folder::Create).GetStatus(), IO::ErrNotFound);
    const IO::Folder x(IO::Location(folder.path("x")), IO::Folder::Create);
    EXPECT_EQ(x.GetStatus(), IO::Ok);
    const IO::Folder y(x, std::string("y"), IO::Folder::Create);
    EXPECT_EQ(y.GetStatus(), IO::Ok);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("x/y")));
    IO::FileTime time = 0;
    EXPECT_EQ(y.GetModificationTime(&time), IO::Ok);
    EXPECT_GT(time, 0);
}

TEST(HostFileSystemTest, RenameAndDelete)
{
    TemporaryFolder folder;
    folder.write("a.txt", "a");
    const IO::Location a(folder.path("a.txt"));
    EXPECT_EQ(IO::FileSystem::Rename(a, std::string("b.txt")), IO::Ok);
    EXPECT_EQ(folder.read("b.txt"), "a");
    // After the rename the old location is gone.
    EXPECT_EQ(IO::FileSystem::Rename(a, std::string("c.txt")), IO::ErrNotFound);
    EXPECT_EQ(IO::FileSystem::Delete(IO::Location(folder.path("b.txt"))), IO::Ok);
    EXPECT_EQ(IO::FileSystem::Delete(IO::Location(folder.path("b.txt"))), IO::ErrNotFound);
    // An empty Location has its own error, distinct from not found.
    EXPECT_EQ(IO::FileSystem::Delete(IO::Location()), IO::ErrEmptyLocation);
}

TEST(HostFileSystemTest, SpecialLocationsNeedARoot)
{
    TemporaryFolder folder;
    // With a host root set, UserPreferences resolves to "Preferences" under it. An unknown
    // selector is rejected.
    IO::FileSystem::SetHostRoot(folder.path());
    IO::Location location;
    EXPECT_EQ(IO::FileSystem::GetSpecialLocation(IO::FileSystem::UserPreferences, &location), IO::Ok);
    EXPECT_EQ(location.GetNativePath(), folder.path("Preferences"));
    EXPECT_EQ(IO::FileSystem::GetSpecialLocation(3, &location), IO::ErrBadParameter);
    // With the root cleared and the variable scoped to nullptr, the lookup answers ErrNoRoot.
    IO::FileSystem::SetHostRoot("");
    const ScopedVariable noRoot("ORVANTA_HOST_ROOT", nullptr);
    EXPECT_EQ(IO::FileSystem::GetSpecialLocation(IO::FileSystem::UserPreferences, &location), IO::ErrNoRoot);
}

}  // namespace
