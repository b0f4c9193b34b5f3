// The unique id of a library part: the Guids it carries.

#include "attributes/FamilyGuid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

// The three ids differ only in their last digit, so each case can tell which one became main and
// which the revision. Each text is 38 characters, and substr(1, 36) takes the 36 characters
// between the braces.
const char* const A = "{0A1B2C3D-0000-4000-8000-00000000000A}";
const char* const B = "{0A1B2C3D-0000-4000-8000-00000000000B}";
const char* const C = "{0A1B2C3D-0000-4000-8000-00000000000C}";

// Builds the Guid a case expects from one of the texts above, so it can be compared with what
// FamilyGuid parses.
Guid guid(const char* text)
{
    return Guid(String(text));
}

TEST(FamilyGuidTest, TheGuidsOfTheTextAreItsMainAndRevision)
{
    const std::string a = A;
    const std::string b = B;
    // Both ids without braces, joined by a dash, to show that a Guid is found without braces
    // around it.
    const std::string bare = a.substr(1, 36) + "-" + b.substr(1, 36);
    std::string lower = a + "-" + b;
    // Lowercasing every hex digit shows that the match ignores case and still yields the same
    // Guids as the uppercase text.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Per the rows, the first Guid found is main and the last is the revision. With three Guids,
    // the middle one (C) is counted but is neither. A single Guid leaves the revision null.
    struct Case {
        std::string text;
        std::size_t found;
        const char* main;  // null: the null Guid
        const char* revision;
    } cases[] = {
        {a + "-" + b, 2, A, B},
        {bare, 2, A, B},
        {lower, 2, A, B},
        {a, 1, A, nullptr},
        {a + "-" + C + "-" + b, 3, A, B},
        {"", 0, nullptr, nullptr},
        {"{0A1B2C3-0000-4000-8000-00000000000A}", 0, nullptr, nullptr},  // seven digits first
        {"not an id", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FamilyGuid id{String(c.text.c_str())};
        // The list starts with one entry, so the size check shows that extractGuids appends after
        // what is there.
        std::vector<String> guids{String("kept")};
        id.extractGuids(guids);
        EXPECT_EQ(guids.size(), c.found + 1) << "appended, never cleared";
        // hasText follows only whether the text is empty. "not an id" has text, even though no
        // Guid is found in it.
        EXPECT_EQ(id.hasText(), !c.text.empty());
        EXPECT_EQ(id.getMainGuid(), c.main != nullptr ? guid(c.main) : Guid());
        EXPECT_EQ(id.getRevisionGuid(), c.revision != nullptr ? guid(c.revision) : Guid());
    }
}

TEST(FamilyGuidTest, EachGuidIsTakenAsWrittenWithTheBracesItHas)
{
    const std::string a = A;
    const std::string bareA = a.substr(1, 36);
    const std::string b = B;
    const std::string bareB = b.substr(1, 36);
    // Each case lists the exact substrings extractGuids yields, in order. Characters around a Guid
    // are dropped, but a brace right next to it is kept, so "{A-B}" gives "{A" and "B}". Only one
    // brace on each side is taken. A thirteenth digit in the last group is left out.
    struct Case {
        std::string text;
        std::vector<std::string> guids;
    } cases[] = {
        {"x" + a + "y", {a}},
        {"{" + bareA + "-" + bareB + "}", {"{" + bareA, bareB + "}"}},
        {"{{" + bareA + "}}", {"{" + bareA + "}"}},
        {bareA + "F", {bareA}},  // a longer last group ends at twelve digits
        {"0" + bareA, {bareA}},  // nine digits first: the match starts one later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<String> found;
        FamilyGuid{String(c.text.c_str())}.extractGuids(found);
        std::vector<std::string> texts;
        for (const String& guid : found)
            texts.emplace_back(guid.cStr());
        EXPECT_EQ(texts, c.guids);
    }
}

// Built from a Guid rather than a text, the id still reports text. It carries that Guid as main
// and the null Guid as its revision.
TEST(FamilyGuidTest, MadeOfAGuidItCarriesThatGuidAlone)
{
    const FamilyGuid id(guid(A));
    EXPECT_TRUE(id.hasText());
    EXPECT_EQ(id.getMainGuid(), guid(A));
    EXPECT_EQ(id.getRevisionGuid(), Guid());
}

}  // namespace
}  // namespace orvanta
