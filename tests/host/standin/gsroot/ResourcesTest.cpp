// String lists and other resources read from an add-on's resource module.

#include "host/gsroot/Resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds string-list bytes: the count, then the NUL-terminated items.
std::vector<unsigned char> stringList(std::uint32_t count, const std::vector<std::string>& items)
{
    // The count goes first as four bytes in host byte order, the layout the resource reader
    // expects.
    std::vector<unsigned char> bytes(sizeof count);
    std::memcpy(bytes.data(), &count, sizeof count);
    for (const std::string& item : items) {
        bytes.insert(bytes.end(), item.begin(), item.end());
        bytes.push_back(0);
    }
    return bytes;
}

// Drops the trailing NUL bytes from ToCStr's result, so it compares equal to the plain C strings
// in the cases.
std::string utf8(const GS::UniString& text)
{
    std::string bytes = text.ToCStr();
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes;
}

class Resources : public ::testing::Test {
protected:
    std::vector<unsigned char> list = stringList(3, {"One", "", "Dr\xC3\xA9i"});
    // Claims more items than it holds: the missing ones read as missing.
    std::vector<unsigned char> truncated = stringList(4, {"Only"});
    // 'DATA' 7 uses all three bytes and 'DATA' 8 none of them, so one entry exists but is empty.
    const unsigned char data[3] = {1, 2, 3};
    std::vector<GS::ResourceEntry> entries = {
        {GS::StringListResourceType, 100, list.data(), static_cast<std::uint32_t>(list.size())},
        {GS::StringListResourceType, 101, truncated.data(), static_cast<std::uint32_t>(truncated.size())},
        {'DATA', 7, data, 3},
        {'DATA', 8, data, 0},
    };
    // Declared after entries, so member initialisation order hands it a filled table.
    GS::ResourceModule module{entries.data(), static_cast<std::uint32_t>(entries.size())};
};

TEST_F(Resources, StringListItemsCountFromOne)
{
    struct Case {
        GS::ResID list;
        std::int32_t index;
        bool found;
        const char* text;
    };
    // Items count from 1, so 0, -1 and one past the count all miss. In list 101 only item 1 has
    // bytes. List 102 does not exist.
    for (const Case& c : {Case{100, 1, true, "One"}, Case{100, 2, true, ""}, Case{100, 3, true, "Dr\xC3\xA9i"},
                          Case{100, 0, false, ""}, Case{100, 4, false, ""}, Case{100, -1, false, ""},
                          Case{101, 1, true, "Only"}, Case{101, 2, false, ""}, Case{102, 1, false, ""}}) {
        // Starts as "stale" because every expected miss reads "", which shows that a miss still
        // clears the output.
        GS::UniString text("stale");
        EXPECT_EQ(RSGetIndString(&text, c.list, c.index, &module), c.found) << c.list << "/" << c.index;
        EXPECT_EQ(utf8(text), c.text) << c.list << "/" << c.index;
    }
    // A list that does not exist has a count of 0 rather than an error.
    EXPECT_EQ(RSGetStringCount(100, &module), 3);
    EXPECT_EQ(RSGetStringCount(102, &module), 0);
}

TEST_F(Resources, NullArgumentsAnswerMissing)
{
    GS::UniString text;
    // A null module or a null target answers false or nullptr instead of failing.
    EXPECT_FALSE(RSGetIndString(&text, 100, 1, nullptr));
    EXPECT_FALSE(RSGetIndString(nullptr, 100, 1, &module));
    EXPECT_EQ(RSLoadResource('DATA', 7, nullptr), nullptr);
}

TEST_F(Resources, OtherResourcesAreCopiedIntoANewHandle)
{
    // The bytes come back in a new handle of the resource's size, which the caller frees with
    // BMKillHandle.
    GSHandle handle = RSLoadResource('DATA', 7, &module);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(BMGetHandleSize(handle), 3);
    EXPECT_EQ(std::memcmp(*handle, data, 3), 0);
    BMKillHandle(&handle);
    // An empty resource loads as nullptr, although RSFindResource still finds its entry.
    EXPECT_EQ(RSLoadResource('DATA', 8, &module), nullptr) << "an empty resource";
    EXPECT_EQ(RSLoadResource('DATA', 9, &module), nullptr);
    EXPECT_NE(RSFindResource('DATA', 8, &module), nullptr);
}

TEST(SysResources, TheHostsModuleAnswersItsIconsByNumber)
{
    struct Case {
        std::int32_t number;
        GS::ResID id;
        bool found;
    } cases[] = {{GS::SysResModuleNumber, 1, true},
                 {GS::SysResModuleNumber, GS::LastSysIconId, true},
                 {GS::SysResModuleNumber, 0, false},
                 {GS::SysResModuleNumber, 22, false},
                 {0, 1, false},
                 {-3, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + "/" + std::to_string(c.id));
        const GSResModule module = RSGetModule(c.number);
        // Only SysResModuleNumber gives a module. For any other number the null module makes
        // RSFindResource find nothing.
        EXPECT_EQ(module != nullptr, c.number == GS::SysResModuleNumber);
        EXPECT_EQ(RSFindResource(GS::IconResourceType, c.id, module) != nullptr, c.found);
    }
    // Repeated lookups return the same module pointer.
    EXPECT_EQ(RSGetModule(GS::SysResModuleNumber), RSGetModule(GS::SysResModuleNumber));
}

}  // namespace
