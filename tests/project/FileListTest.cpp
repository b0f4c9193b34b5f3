// Lists of library folders: comparison, containment and the ancestor test.

#include "project/FileList.h"

#include "foundation/DataFile.h"
#include "foundation/Directory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace orvanta {
namespace {

// Entries ending in "/" are folders, the others files; none need exist.
FileList listOf(std::initializer_list<const char*> paths)
{
    // Entries with a trailing slash become a Directory with the slash cut off, so "/lib/a/"
    // becomes the location "/lib/a"; every other entry becomes a DataFile.
    FileList list;
    for (const char* path : paths) {
        const std::string text = path;
        if (text.back() == '/')
            list.append(std::make_unique<Directory>(IO::Location(text.substr(0, text.size() - 1))));
        else
            list.append(std::make_unique<DataFile>(IO::Location(text)));
    }
    return list;
}

// Two lists are equal when their sizes match and each left entry is found somewhere in the right
// list. For example, {a, a} against {a, b} is equal, because both entries a are found. {a, b}
// against {a, a} is not, because b is missing.
TEST(FileListTest, EqualityLooksForEachOwnEntryInTheOther)
{
    struct Case {
        FileList left;
        FileList right;
        bool equal;
    } cases[] = {
        {listOf({"/lib/a/", "/lib/b/"}), listOf({"/lib/b/", "/lib/a/"}), true},  // order does not matter
        {listOf({"/lib/a/", "/lib/a/"}), listOf({"/lib/a/", "/lib/b/"}), true},  // duplicates hide a difference
        {listOf({"/lib/a/", "/lib/b/"}), listOf({"/lib/a/", "/lib/a/"}), false},
        {listOf({"/lib/a/"}), listOf({"/lib/a/", "/lib/b/"}), false},
        {listOf({}), listOf({}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.left == c.right, c.equal);
}

// contains matches one entry exactly. hasFolderWithin is true when some folder entry is the path
// itself or lies below it, compared by whole path components. So "/lib" holds "/lib/a" while "/li"
// holds nothing, and a file entry never counts.
TEST(FileListTest, ContainmentAndFoldersWithinAFolder)
{
    const FileList list = listOf({"/lib/a/", "/lib/b/sub/", "/files/part.gsm"});
    struct Case {
        const char* path;
        bool folder;
        bool contains;
        bool holdsFolder;
    } cases[] = {
        {"/lib/a", true, true, true},
        {"/lib", true, false, true},
        {"/lib/b", true, false, true},
        {"/lib/a/deeper", true, false, false},
        {"/li", true, false, false},     // a name's prefix is no parent
        {"/files", true, false, false},  // holds only a file entry
        {"/files/part.gsm", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The probe's kind follows the case, so the same path text can be tested as a folder or as
        // a file.
        std::unique_ptr<File> file;
        if (c.folder)
            file = std::make_unique<Directory>(IO::Location(c.path));
        else
            file = std::make_unique<DataFile>(IO::Location(c.path));
        EXPECT_EQ(list.contains(*file), c.contains);
        EXPECT_EQ(list.hasFolderWithin(*file), c.holdsFolder);
    }
    // An empty list holds no folder, not even within the root.
    EXPECT_FALSE(FileList().hasFolderWithin(Directory(IO::Location("/"))));
}

}  // namespace
}  // namespace orvanta
