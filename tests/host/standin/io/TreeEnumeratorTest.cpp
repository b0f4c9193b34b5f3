/*
 * Checks IO::TreeEnumerator through a subclass that logs every callback as a line of text. Entries
 * are visited in name order, with folders bracketed by enter and leave events; a filter can hide
 * entries; and Stop ends the walk. Symbolic links are followed without looping until link
 * extensions are restricted, after which they arrive as other entries.
 */
#include "host/io/TreeEnumerator.h"

#include "host/io/Name.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class Lister : public IO::TreeEnumerator {
public:
    using IO::TreeEnumerator::TreeEnumerator;

    std::vector<std::string> events;
    // Name of the file after whose report the walk is stopped; empty by default.
    std::string stopAt;

protected:
    // Drops a file named "hidden" but keeps a folder of that name, so only the file case is
    // filtered.
    bool EntryFilter(const IO::Name& name, bool isFolder) override { return text(name) != "hidden" || isFolder; }
    bool FileFound(const IO::Name& name) override
    {
        events.push_back("file " + text(name) + " in " + parentName());
        // Stop is asked for after the file is logged, so the stopping file still appears in the
        // events.
        if (text(name) == stopAt)
            Stop();
        return true;
    }
    bool OtherEntryFound(const IO::Name& name) override
    {
        events.push_back("other " + text(name));
        return true;
    }
    void FolderEntered(const IO::Name& name) override { events.push_back("in " + text(name)); }
    void FolderLeft(const IO::Name& name) override { events.push_back("out " + text(name)); }

private:
    static std::string text(const IO::Name& name) { return std::string(name.ToString().ToCStr().c_str()); }
    std::string parentName() const
    {
        std::string name;
        // The returned status is ignored, so a parent without a last name would show as empty
        // text.
        GetParent().GetLocation().GetLastLocalName(&name);
        return name;
    }
};

TEST(TreeEnumeratorTest, WalksInNameOrderFiltersAndStops)
{
    TemporaryFolder folder;
    folder.makeFolder("root/b");
    folder.write("root/c.txt", "");
    folder.write("root/hidden", "");
    folder.write("root/b/a.txt", "");
    Lister lister{IO::Folder(IO::Location(folder.path("root")))};
    EXPECT_EQ(lister.Do(), IO::Ok);
    // Folder b sorts before c.txt, so its whole subtree is reported first, and the filtered hidden
    // file never appears.
    EXPECT_EQ(lister.events, (std::vector<std::string>{"in b", "file a.txt in b", "out b", "file c.txt in root"}));

    Lister stopping{IO::Folder(IO::Location(folder.path("root")))};
    stopping.stopAt = "a.txt";
    EXPECT_EQ(stopping.Do(), IO::Ok);
    // After stopping inside b, the walk still leaves b but reports nothing further, so c.txt is
    // missing.
    EXPECT_EQ(stopping.events, (std::vector<std::string>{"in b", "file a.txt in b", "out b"}));

    Lister missing{IO::Folder(IO::Location(folder.path("none")))};
    EXPECT_EQ(missing.Do(), IO::ErrNotFound);
}

TEST(TreeEnumeratorTest, LinksAreFollowedOnceThenReportedWhenRestricted)
{
    TemporaryFolder folder;
    folder.makeFolder("root/sub");
    folder.write("root/sub/f.txt", "");
    std::filesystem::create_directory_symlink(folder.path("root"), folder.path("root/sub/loop"));
    std::filesystem::create_symlink(folder.path("root/sub/f.txt"), folder.path("root/link.txt"));

    // Link restriction lasts for the process, so both halves live in this one test.
    ASSERT_FALSE(IO::AreLinkExtensionsRestricted());
    Lister following{IO::Folder(IO::Location(folder.path("root")))};
    EXPECT_EQ(following.Do(), IO::Ok);
    // The file link is reported as a file; loop points back at root and is entered but yields no
    // entries.
    EXPECT_EQ(following.events, (std::vector<std::string>{"file link.txt in root", "in sub", "file f.txt in sub",
                                                          "in loop", "out loop", "out sub"}))
        << "a link back up the tree is entered but not walked again";

    IO::RestrictLinkExtensions();
    Lister restricted{IO::Folder(IO::Location(folder.path("root")))};
    EXPECT_EQ(restricted.Do(), IO::Ok);
    // With restriction on, both links become other entries and loop is no longer entered.
    EXPECT_EQ(restricted.events,
              (std::vector<std::string>{"other link.txt", "in sub", "file f.txt in sub", "other loop", "out sub"}));
}

}  // namespace
