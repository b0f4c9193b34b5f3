/*
 * Checks that a LockedEntry guard on a file or folder makes IO refuse changes with ErrAccessDenied
 * while reads still succeed. Each case builds a fresh temporary folder holding f.txt and d/g.txt,
 * locks one entry for that case's lifetime, runs one change, and then confirms that both files
 * keep their text and that no created or renamed entry appeared. A second test shows the lock
 * covers only the entry itself, so the folder holding a locked file still accepts creation, rename
 * and delete.
 */
#include "host/io/File.h"

#include "host/io/FileSystem.h"
#include "host/io/Folder.h"
#include "support/LockedEntry.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// Every change to a locked file, and every entry added, renamed or deleted in
// a locked folder, is refused; reading and the entries themselves stay.
TEST(HostLockedEntryTest, NothingLockedIsChanged)
{
    struct Case {
        const char* what;
        bool lockFolder;  // else the file "f.txt" is locked
        std::function<IO::ErrCode(const TemporaryFolder&)> act;
    };
    // Three cases open the locked file for writing in different modes; the rest act inside the
    // locked folder d, whose existing g.txt is the rename and delete target.
    const Case cases[] = {
        {"writing a locked file", false,
         [](const TemporaryFolder& folder) {
             return IO::File(IO::Location(folder.path("f.txt"))).Open(IO::File::WriteMode);
         }},
        {"appending to a locked file", false,
         [](const TemporaryFolder& folder) {
             return IO::File(IO::Location(folder.path("f.txt"))).Open(IO::File::AppendMode);
         }},
        {"reading and writing a locked file", false,
         [](const TemporaryFolder& folder) {
             return IO::File(IO::Location(folder.path("f.txt"))).Open(IO::File::ReadWriteMode);
         }},
        {"making a file in a locked folder", true,
         [](const TemporaryFolder& folder) {
             return IO::File(IO::Location(folder.path("d/new.txt")), IO::File::Create).GetStatus();
         }},
        {"making a new file in a locked folder", true,
         [](const TemporaryFolder& folder) {
             return IO::File(IO::Location(folder.path("d/new.txt")), IO::File::CreateNew).GetStatus();
         }},
        {"making a folder in a locked folder", true,
         [](const TemporaryFolder& folder) {
             return IO::Folder(IO::Location(folder.path("d/new")), IO::Folder::Create).GetStatus();
         }},
        {"renaming in a locked folder", true,
         [](const TemporaryFolder& folder) {
             return IO::FileSystem::Rename(IO::Location(folder.path("d/g.txt")), std::string("h.txt"));
         }},
        {"deleting in a locked folder", true,
         [](const TemporaryFolder& folder) { return IO::FileSystem::Delete(IO::Location(folder.path("d/g.txt"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        folder.write("f.txt", "file");
        folder.makeFolder("d");
        folder.write("d/g.txt", "inside");
        // The lock lives until the end of this loop pass, so the next case starts from a fresh,
        // unlocked folder.
        const LockedEntry lock(folder.path(c.lockFolder ? "d" : "f.txt"));
        EXPECT_TRUE(IO::FileSystem::IsLocked(IO::Location(folder.path(c.lockFolder ? "d" : "f.txt"))));
        EXPECT_EQ(c.act(folder), IO::ErrAccessDenied);
        EXPECT_EQ(folder.read("f.txt"), "file");
        EXPECT_EQ(folder.read("d/g.txt"), "inside");
        // Each of these paths is what one of the folder cases would have produced had it not been
        // refused.
        EXPECT_FALSE(std::filesystem::exists(folder.path("d/new.txt")));
        EXPECT_FALSE(std::filesystem::exists(folder.path("d/new")));
        EXPECT_FALSE(std::filesystem::exists(folder.path("d/h.txt")));

        // In the folder cases the read targets the file inside d, showing that a locked folder's
        // contents remain readable.
        IO::File reading(IO::Location(folder.path(c.lockFolder ? "d/g.txt" : "f.txt")));
        EXPECT_EQ(reading.Open(IO::File::ReadMode), IO::Ok) << "a locked entry is still read";
    }
}

// What is not locked is changed as before: a locked file in an open folder
// may still be renamed or deleted, as a folder's entries are the folder's.
TEST(HostLockedEntryTest, AnOpenFolderStillTakesChanges)
{
    TemporaryFolder folder;
    folder.write("f.txt", "file");
    const LockedEntry lock(folder.path("f.txt"));
    // Locking a file does not mark the folder that holds it as locked.
    EXPECT_FALSE(IO::FileSystem::IsLocked(IO::Location(folder.path())));
    EXPECT_EQ(IO::File(IO::Location(folder.path("new.txt")), IO::File::Create).GetStatus(), IO::Ok);
    EXPECT_EQ(IO::FileSystem::Rename(IO::Location(folder.path("f.txt")), std::string("g.txt")), IO::Ok);
    EXPECT_EQ(IO::FileSystem::Delete(IO::Location(folder.path("g.txt"))), IO::Ok);
    // A path that does not exist reports as not locked rather than failing.
    EXPECT_FALSE(IO::FileSystem::IsLocked(IO::Location(folder.path("missing"))));
}

}  // namespace
