/*
 * Checks how IO::Location normalises paths, takes apart and extends its last local name, and
 * renders file URLs, with a randomised test comparing ToPath against a simple name-by-name
 * reference.
 */
#include "host/io/Location.h"

#include "host/io/Name.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(LocationTest, PathsAreNormalised)
{
    struct Case {
        const char* text;
        const char* path;
    };
    // Doubled and trailing separators and "." vanish, ".." drops the name before it, and ".." at
    // the root stays at the root.
    const Case cases[] = {
        {"/a/b/", "/a/b"}, {"/a//b/./c", "/a/b/c"}, {"/a/b/../c", "/a/c"}, {"/..", "/"}, {"/", "/"},
    };
    for (const auto& c : cases) {
        std::string path;
        EXPECT_EQ(IO::Location(c.text).ToPath(&path), IO::Ok);
        EXPECT_EQ(path, c.path) << c.text;
    }
    EXPECT_TRUE(IO::Location("").IsEmpty());
    EXPECT_TRUE(IO::Location(static_cast<const char*>(nullptr)).IsEmpty());
    // A relative text is made absolute, so its native path starts with a separator.
    EXPECT_EQ(IO::Location("relative").GetNativePath().front(), '/') << "taken from the current folder";
}

// Normalising name by name, as an absolute path is first split.
std::string normalisedByNames(const std::string& text)
{
    std::vector<std::string> names;
    std::string name;
    // The appended '/' flushes the final name through the same branch as every inner separator, so
    // "/a" yields the names {a}.
    for (const char c : text + '/') {
        if (c != '/') {
            name += c;
            continue;
        }
        // A ".." with nothing to pop is dropped, which is how "/.." becomes "/".
        if (name == ".." && !names.empty())
            names.pop_back();
        else if (!name.empty() && name != "." && name != "..")
            names.push_back(name);
        name.clear();
    }
    std::string path;
    for (const std::string& each : names)
        path += '/' + each;
    // No names left means the root.
    return path.empty() ? "/" : path;
}

TEST(LocationTest, AbsolutePathsNormaliseAsNameByName)
{
    // Paths from pieces that make every case: repeated and trailing
    // separators, ".", "..", names that only start with dots.
    const char* const pieces[] = {"/", "/", "a", "bc", ".", "..", "...", ".a", "..b", "a.", "\\"};
    // A fixed seed makes every run check the same 5000 paths; the backslash piece is an ordinary
    // name character, since the reference splits only on '/'.
    std::mt19937 random(35);
    for (int round = 0; round < 5000; ++round) {
        std::string text = "/";
        const int count = static_cast<int>(random() % 10);
        for (int i = 0; i < count; ++i)
            text += pieces[random() % std::size(pieces)];
        std::string path;
        ASSERT_EQ(IO::Location(text).ToPath(&path), IO::Ok) << text;
        ASSERT_EQ(path, normalisedByNames(text)) << text;
    }
}

TEST(LocationTest, LocalNamesAreTakenAddedAndRemoved)
{
    IO::Location location("/data/file.txt");
    std::string name;
    EXPECT_EQ(location.GetLastLocalName(&name), IO::Ok);
    EXPECT_EQ(name, "file.txt");
    IO::Name hostName;
    EXPECT_EQ(location.GetLastLocalName(&hostName), IO::Ok);
    EXPECT_EQ(hostName, IO::Name("file.txt"));
    EXPECT_EQ(location.DeleteLastLocalName(), IO::Ok);
    EXPECT_EQ(location.GetNativePath(), "/data");
    // Empty, dot and dot-dot names and names holding a separator are all refused and leave the
    // location unchanged for the append that follows.
    for (const char* bad : {"", ".", "..", "a/b"})
        EXPECT_EQ(location.AppendToLocal(std::string(bad)), IO::ErrBadName) << bad;
    EXPECT_EQ(location.AppendToLocal(IO::Name("x y")), IO::Ok);
    EXPECT_EQ(location.GetNativePath(), "/data/x y");

    IO::Location root("/");
    // The root has no last name to take or delete, yet a name can still be appended to it.
    EXPECT_EQ(root.GetLastLocalName(&name), IO::ErrBadName);
    EXPECT_EQ(root.DeleteLastLocalName(), IO::ErrBadName);
    EXPECT_EQ(root.AppendToLocal(std::string("top")), IO::Ok);
    EXPECT_EQ(root.GetNativePath(), "/top");
    IO::Location empty;
    EXPECT_EQ(empty.GetLastLocalName(&name), IO::ErrEmptyLocation);
    EXPECT_EQ(empty.ToPath(&name), IO::ErrEmptyLocation);
}

TEST(LocationTest, UrlsEscapeReservedBytes)
{
    std::string url;
    EXPECT_EQ(IO::Location("/a b/c#d/\xC3\xA4.txt").ToURL(&url), IO::Ok);
    // Space, '#' and each byte of the two-byte UTF-8 letter are percent-escaped, while '/' and '.'
    // pass through.
    EXPECT_EQ(url, "file:///a%20b/c%23d/%C3%A4.txt");
    EXPECT_EQ(IO::Location().ToURL(&url), IO::ErrEmptyLocation);
}

}  // namespace
