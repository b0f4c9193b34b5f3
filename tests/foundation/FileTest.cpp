/*
 * Checks how DataFile and Directory derive names, extensions, paths and URLs from a location, how
 * they compare locations, and how they hand host results back from rename and permission changes.
 * Each test gets its own TemporaryFolder, and results are checked directly against the host's file
 * system.
 */
#include "foundation/File.h"

#include "foundation/DataFile.h"
#include "foundation/Directory.h"
#include "host/io/ErrorCodes.h"
#include "support/MemoryLeakCheck.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

using namespace orvanta;

namespace {

class FileTest : public MemoryLeakTest {
protected:
    TemporaryFolder folder;
};

TEST_F(FileTest, NamesAndExtensionsComeFromTheLastName)
{
    struct Case {
        std::string path;
        const char* name;
        const char* bare;
        const char* extension;
    };
    // getName(true) drops only the last extension, as archive.tar.gz shows; for Library.lcf/rfs
    // the name given is Library.lcf, while the extension comes from rfs, which has none.
    const Case cases[] = {
        {"report.txt", "report.txt", "report", "txt"},
        {"archive.tar.gz", "archive.tar.gz", "archive.tar", "gz"},
        {"plain", "plain", "plain", ""},
        {"Library.lcf/rfs", "Library.lcf", "Library", ""},  // the extension is the last name's own
    };
    for (const auto& c : cases) {
        const DataFile file(String(folder.path(c.path).c_str()));
        EXPECT_EQ(file.getName(), c.name) << c.path;
        EXPECT_EQ(file.getName(true), c.bare) << c.path;
        EXPECT_EQ(file.getExtension(), c.extension) << c.path;
    }
    // A default DataFile has empty name, path and URL.
    const DataFile empty;
    EXPECT_TRUE(empty.getName().isEmpty());
    EXPECT_TRUE(empty.getPath().isEmpty());
    EXPECT_TRUE(empty.getURL().isEmpty());
}

TEST_F(FileTest, AFoldersPathEndsWithTheSeparatorAndAFilesDoesNot)
{
    const Directory directory(String(folder.path().c_str()));
    const DataFile file(String(folder.write("a b.txt", "x").c_str()));
    const std::string separator(1, File::getSeparator());
    EXPECT_EQ(std::string(directory.getPath().cStr()), folder.path() + separator);
    EXPECT_EQ(std::string(file.getPath().cStr()), folder.path("a b.txt"));
    EXPECT_EQ(std::string(file.getURL().cStr()), "file://" + folder.path() + "/a%20b.txt");
    EXPECT_EQ(directory.getURL().cStr()[directory.getURL().getByteCount() - 1], '/');
    EXPECT_TRUE(directory.getExtraText().isEmpty());
    EXPECT_TRUE(file.getExtraText().isEmpty());
}

TEST_F(FileTest, EntriesCompareByLocation)
{
    const DataFile first(String(folder.path("x.txt").c_str()));
    // Locations are compared after . and .. are resolved, so the roundabout path equals x.txt;
    // neither file has to exist.
    const DataFile same(String((folder.path() + "/./sub/../x.txt").c_str()));
    const DataFile other(String(folder.path("y.txt").c_str()));
    EXPECT_TRUE(first == same);
    EXPECT_TRUE(first.isSamePath(same));
    EXPECT_TRUE(first != other);
    EXPECT_FALSE(first.isSamePath(other));
}

TEST_F(FileTest, RenameKeepsTheHostsResult)
{
    folder.write("old.txt", "content");
    folder.write("taken.txt", "");
    DataFile file(String(folder.path("old.txt").c_str()));
    // A failed rename leaves the host's error in getStatus: ErrAlreadyExists for a taken name,
    // ErrBadName for a name holding a separator. Success sets 0 and the content moves to the new
    // name.
    EXPECT_FALSE(file.rename("taken.txt"));
    EXPECT_EQ(file.getStatus(), IO::ErrAlreadyExists);
    EXPECT_FALSE(file.rename("a/b"));
    EXPECT_EQ(file.getStatus(), IO::ErrBadName);
    EXPECT_TRUE(file.rename("new.txt"));
    EXPECT_EQ(file.getStatus(), 0);
    EXPECT_EQ(folder.read("new.txt"), "content");
}

TEST_F(FileTest, SetPathRepointsTheEntry)
{
    folder.write("b.txt", "");
    DataFile file(String(folder.path("a.txt").c_str()));
    EXPECT_FALSE(file.exists());
    // After setPath, exists and getName answer for the new file.
    file.setPath(String(folder.path("b.txt").c_str()));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.getName(), "b.txt");
}

TEST_F(FileTest, GrantingUsersAccessNeverWidensPermissions)
{
    const std::string path = folder.write("private.xml", "secret");
    ::chmod(path.c_str(), 0600);
    const DataFile file(String(path.c_str()));
    // Granting access on the file, its folder and a missing path must leave mode 0600 unchanged,
    // and the missing path must not fail.
    file.grantUsersFullAccess();
    Directory(String(folder.path().c_str())).grantUsersFullAccess();
    DataFile(String(folder.path("missing").c_str())).grantUsersFullAccess();
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
