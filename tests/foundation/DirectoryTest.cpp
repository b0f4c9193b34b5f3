/*
 * Exercises Directory together with the FileWalker and FileNameFinder traversals over a small real
 * tree that the fixture writes into a temporary folder before each test. Tests reach that tree
 * through root(), which builds a fresh Directory on each call. Walk tests go through a Recorder
 * that turns every walker callback into one line of text, so order, skipping and stopping are
 * checked by comparing lists. Finder tests count the files a FileNameFinder is shown, to see how
 * far a search went.
 */
#include "foundation/Directory.h"

#include "foundation/DataFile.h"
#include "foundation/FileNameFinder.h"
#include "foundation/FileWalker.h"
#include "host/io/ErrorCodes.h"
#include "support/MemoryLeakCheck.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace orvanta;

namespace {

class DirectoryTest : public MemoryLeakTest {
protected:
    // root: a.txt, b.xml, sub/c.txt, sub/deep/d.migration, other/e.txt
    void SetUp() override
    {
        MemoryLeakTest::SetUp();
        // Making sub/deep in one call is relied on to create sub as well, since sub/c.txt is
        // written next without its own makeFolder.
        folder.makeFolder("sub/deep");
        folder.makeFolder("other");
        folder.write("a.txt", "a");
        folder.write("b.xml", "b");
        folder.write("sub/c.txt", "c");
        folder.write("sub/deep/d.migration", "d");
        folder.write("other/e.txt", "e");
    }

    Directory root() const { return Directory(String(folder.path().c_str())); }

    TemporaryFolder folder;
};

// Records every callback as one line.
class Recorder : public FileWalker {
public:
    // Logs the file, marked when exists() reports it gone, and asks the walker to stop once the
    // file named in stopAt is reached.
    void fileFound(DataFile& file) override
    {
        events.push_back(std::string("file ") + file.getName().cStr() + (file.exists() ? "" : " (missing)"));
        if (stopAt == file.getName())
            stop();
    }
    // Asked before each subfolder; the question is always logged, and answering false for the
    // folder named in skip keeps the walker out of it.
    bool enterFolder(Directory& folder) override
    {
        events.push_back(std::string("enter? ") + folder.getName().cStr());
        return !(skip == folder.getName());
    }
    void folderEntered(Directory& folder) override { events.push_back(std::string("in ") + folder.getName().cStr()); }
    void folderLeft(Directory& folder) override { events.push_back(std::string("out ") + folder.getName().cStr()); }

    // Callback log in call order, compared whole against expected lists.
    std::vector<std::string> events;
    String stopAt;
    String skip;
};

TEST_F(DirectoryTest, MissingFoldersAreFoundOrMadeAsAsked)
{
    // A Directory on a missing path reports ErrNotFound, while CreateWhenMissing makes the folder
    // on disk.
    const Directory missing(String(folder.path("new").c_str()));
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.getStatus(), IO::ErrNotFound);
    const Directory made(String(folder.path("new").c_str()), Directory::CreateWhenMissing);
    EXPECT_TRUE(made.exists());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("new")));
    // The parent-and-name constructor resolves sub under the root and reports only the last name.
    const Directory inside(root(), "sub");
    EXPECT_TRUE(inside.exists());
    EXPECT_EQ(inside.getName(), "sub");
    // A path to a regular file does not count as an existing folder, and a default Directory has
    // no location.
    const Directory onAFile(String(folder.path("a.txt").c_str()));
    EXPECT_FALSE(onAFile.exists());
    const Directory empty;
    EXPECT_FALSE(empty.exists());
    EXPECT_TRUE(empty.getLocation().IsEmpty());
}

TEST_F(DirectoryTest, CopiesAndSubfoldersAreNewHostFolders)
{
    // Copying, cloning and assigning all refer to the same folder; clone returns a new object the
    // caller owns.
    const Directory original = root();
    const Directory copy(original);
    EXPECT_TRUE(copy == original);
    std::unique_ptr<Directory> clone(original.clone());
    EXPECT_TRUE(clone->exists());
    Directory assigned;
    assigned = original;
    EXPECT_TRUE(assigned.isSamePath(original));
    assigned = Directory();
    EXPECT_FALSE(assigned.exists());

    // getSubfolder makes a missing subfolder on disk and returns an owned Directory, but returns
    // null for a file's name or an empty Directory.
    std::unique_ptr<Directory> made(original.getSubfolder("Orvanta"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("Orvanta")));
    EXPECT_EQ(std::unique_ptr<Directory>(original.getSubfolder("a.txt")), nullptr) << "a file is no folder";
    EXPECT_EQ(std::unique_ptr<Directory>(Directory().getSubfolder("x")), nullptr);
}

TEST_F(DirectoryTest, CreateFileDropsTrailingDotsAndRefusesNamesOfOnlyDots)
{
    struct Case {
        const char* name;
        const char* extension;
        const char* made;
    };
    // Trailing dots are dropped before the extension is added: report.. with txt gives report.txt,
    // and plain. with no extension gives plain.
    const Case cases[] = {{"report..", "txt", "report.txt"}, {"notes", "md", "notes.md"}, {"plain.", "", "plain"}};
    const Directory directory = root();
    for (const auto& c : cases) {
        std::int32_t status = -1;
        std::unique_ptr<DataFile> file(directory.createFile(c.name, DataFile::ReadWriteMode, status, c.extension));
        ASSERT_NE(file, nullptr) << c.name;
        EXPECT_EQ(status, 0);
        // The file is made on disk but left closed.
        EXPECT_FALSE(file->isOpen());
        EXPECT_EQ(file->getName(), c.made);
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path(c.made)));
    }
    // A name of only dots, or no name, gets no file and this exact status value.
    for (const char* name : {"...", ""}) {
        std::int32_t status = 0;
        EXPECT_EQ(directory.createFile(name, DataFile::ReadWriteMode, status, "txt"), nullptr);
        EXPECT_EQ(static_cast<std::uint32_t>(status), 0x81060067u);
    }
    std::int32_t status = 0;
    // In a missing folder createFile fails with a nonzero status.
    EXPECT_EQ(Directory(String(folder.path("none").c_str())).createFile("x", 3, status, "txt"), nullptr);
    EXPECT_NE(status, 0);
}

TEST_F(DirectoryTest, RemoveDeletesTheWholeFolder)
{
    // remove deletes sub with sub/deep inside it; a second remove fails and sets ErrNotFound.
    Directory sub(root(), "sub");
    EXPECT_TRUE(sub.remove());
    EXPECT_FALSE(sub.exists());
    EXPECT_FALSE(std::filesystem::exists(folder.path("sub")));
    EXPECT_FALSE(sub.remove());
    EXPECT_EQ(sub.getStatus(), IO::ErrNotFound);
}

TEST_F(DirectoryTest, ModificationTimeIsTodaysForANewFolder)
{
    const DateTime now(true);
    // Only the year is compared; a default Directory reports year 0.
    EXPECT_EQ(root().getModificationTime().getDate().year, now.getDate().year);
    EXPECT_EQ(Directory().getModificationTime().getDate().year, 0);
}

TEST_F(DirectoryTest, FindFileMatchesFullNamesAsAsked)
{
    struct Case {
        const char* pattern;
        bool matchFiles;
        bool recursive;
        bool found;
    };
    // Patterns match whole names, so a misses a.txt; c.txt lies in sub and needs recursion, and
    // with matchFiles false no file matches at all.
    const Case cases[] = {
        {"a.txt", true, false, true}, {"*.xml", true, false, true},      {"c.txt", true, false, false},
        {"c.txt", true, true, true},  {"*.migration", true, true, true}, {"*.txt", false, true, false},
        {"*.doc", true, true, false}, {"a", true, false, false},
    };
    const Directory directory = root();
    for (const auto& c : cases)
        EXPECT_EQ(directory.findFile(c.pattern, c.matchFiles, c.recursive), c.found) << c.pattern;
}

// Counts the files the finder is shown.
class CountingFinder : public FileNameFinder {
public:
    // Counts, then defers to the base so matching and stopping still work.
    void fileFound(DataFile& file) override
    {
        ++seen;
        FileNameFinder::fileFound(file);
    }
    int seen = 0;
};

TEST_F(DirectoryTest, FindingStopsAtTheFirstMatchOrWalksEverything)
{
    CountingFinder first;
    // The search ends at the first match, and a.txt comes first in name order.
    EXPECT_TRUE(first.find(root(), "*.txt", true, true));
    EXPECT_EQ(first.seen, 1) << "a.txt comes first";
    CountingFinder all;
    // With no file matching, find returns false after all five files are shown.
    EXPECT_FALSE(all.find(root(), "*.txt", false, true));
    EXPECT_EQ(all.seen, 5) << "without file matching the whole tree is walked";
}

TEST_F(DirectoryTest, AWalkVisitsEntriesInNameOrder)
{
    Recorder recorder;
    // Entries come in name order; each subfolder is offered with enter?, then entered, walked and
    // left before the next entry.
    EXPECT_TRUE(FileWalker::walk(recorder, root(), true, false));
    const std::vector<std::string> expected = {
        "file a.txt", "file b.xml", "enter? other", "in other", "file e.txt",       "out other", "enter? sub",
        "in sub",     "file c.txt", "enter? deep",  "in deep",  "file d.migration", "out deep",  "out sub",
    };
    EXPECT_EQ(recorder.events, expected);
}

TEST_F(DirectoryTest, AWalkWithoutRecursionOrWithASkippedFolderStaysOut)
{
    Recorder flat;
    // Without recursion enterFolder is still asked, but nothing is entered.
    EXPECT_TRUE(FileWalker::walk(flat, root(), false, false));
    EXPECT_EQ(flat.events, (std::vector<std::string>{"file a.txt", "file b.xml", "enter? other", "enter? sub"}));

    Recorder skipping;
    skipping.skip = "sub";
    FileWalker::walk(skipping, root(), true, false);
    EXPECT_EQ(std::count(skipping.events.begin(), skipping.events.end(), "file c.txt"), 0);
    EXPECT_EQ(std::count(skipping.events.begin(), skipping.events.end(), "file e.txt"), 1);
}

TEST_F(DirectoryTest, StopEndsTheWalkAndTheWalkerCanBeReused)
{
    Recorder recorder;
    // Stopping inside other still delivers its folderLeft and walk returns true, but sub is never
    // offered.
    recorder.stopAt = "e.txt";
    EXPECT_TRUE(FileWalker::walk(recorder, root(), true, false));
    EXPECT_TRUE(recorder.isStopped());
    EXPECT_EQ(recorder.events.back(), "out other") << "the folder entered is still left";
    EXPECT_EQ(std::count(recorder.events.begin(), recorder.events.end(), "enter? sub"), 0);

    recorder.events.clear();
    // A new walk clears the stopped state and gives all 14 events again.
    recorder.stopAt = String();
    EXPECT_TRUE(FileWalker::walk(recorder, root(), true, false));
    EXPECT_FALSE(recorder.isStopped());
    EXPECT_EQ(recorder.events.size(), 14u);
}

TEST_F(DirectoryTest, AWalkOfAMissingFolderFails)
{
    Recorder recorder;
    // A missing folder or a default Directory makes walk return false before any callback.
    EXPECT_FALSE(FileWalker::walk(recorder, Directory(String(folder.path("none").c_str())), true, false));
    EXPECT_FALSE(FileWalker::walk(recorder, Directory(), true, false));
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
