/*
 * Checks WildcardPattern, which matches a whole name case-sensitively against a pattern in which a
 * token, '*' by default, stands for any run of characters. The tests cover the match table, toText
 * giving the pattern back, another token, setPattern, and copies.
 */
#include "foundation/WildcardPattern.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct MatchCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(WildcardPatternTest, MatchTable)
{
    // An empty pattern matches any name. Text before the first token must begin the name and text
    // after the last must end it. Text between the first and last token must appear in what lies
    // between, so "a*b*c" rejects "aXc".
    const MatchCase cases[] = {
        {"", "", true},
        {"", "anything", true},
        {"abc", "abc", true},
        {"abc", "abcd", false},
        {"abc", "ab", false},
        {"abc", "ABC", false},
        {"lib*", "library", true},
        {"lib*", "lib", true},
        {"lib*", "li", false},
        {"lib*", "Library", false},
        {"*.xml", "a.xml", true},
        {"*.xml", ".xml", true},
        {"*.xml", "a.xm", false},
        {"*.xml", "a.xml.bak", false},
        {"*", "", true},
        {"*", "x", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "abc", true},
        {"a*b*c", "acb", false},
        {"a*b*c", "aXc", false},
        {"a*a", "a", true},  // prefix and suffix may overlap
        {"a*a", "aa", true},
        {"a*a", "ab", false},
        {"*mid*", "amidb", true},
        {"*mid*", "mid", true},
        {"*mid*", "mi", false},
        {"a*mid*z", "amidz", true},
        {"a*mid*z", "amiz", false},
        {"a*mid*z", "amz", false},
        {"**", "", true},
        {"a**b", "ab", true},
        {"a***b", "a*b", true},  // inner tokens are plain characters
        {"a***b", "axb", false},
        {"Türe*", "Türen", true},
        {"*ür", "Tür", true},
        {"*ür", "Tur", false},
    };
    for (const MatchCase& c : cases) {
        const WildcardPattern pattern{String(c.pattern)};
        EXPECT_EQ(pattern.matches(String(c.name)), c.matches) << '"' << c.pattern << "\" on \"" << c.name << '"';
    }
}

TEST(WildcardPatternTest, ToTextGivesThePatternAgain)
{
    // toText returns exactly the text the pattern was built from, tokens included.
    for (const char* text : {"a*c", "*.xml", "lib*", "*", "abc", "", "a*b*c", "*mid*"}) {
        const WildcardPattern pattern{String(text)};
        EXPECT_EQ(pattern.toText(), text) << text;
    }
}

TEST(WildcardPatternTest, OtherTokens)
{
    // With '%' as the token, '*' is an ordinary character that must match itself.
    const WildcardPattern pattern(String("a%c"), String("%"));
    EXPECT_TRUE(pattern.matches(String("abbc")));
    EXPECT_FALSE(pattern.matches(String("abd")));
    EXPECT_EQ(pattern.toText(), "a%c");
    const WildcardPattern star(String("a*c"), String("%"));
    EXPECT_TRUE(star.matches(String("a*c")));
    EXPECT_FALSE(star.matches(String("abc")));
}

TEST(WildcardPatternTest, SetPatternReplacesEveryPart)
{
    WildcardPattern pattern{String("abc*xyz")};
    // After setPattern no part of the previous pattern affects matching. A pattern without a token
    // needs an exact match, and an empty one matches anything.
    pattern.setPattern(String("*.txt"));
    EXPECT_TRUE(pattern.matches(String("notes.txt")));
    EXPECT_FALSE(pattern.matches(String("abcxyz")));
    pattern.setPattern(String("plain"));
    EXPECT_TRUE(pattern.matches(String("plain")));
    EXPECT_FALSE(pattern.matches(String("plain.txt")));
    pattern.setPattern(String());
    EXPECT_TRUE(pattern.matches(String("whatever")));
}

TEST(WildcardPatternTest, CopiesAreIndependent)
{
    // Copies keep matching the old pattern after the original changes, and self-assignment keeps
    // the pattern. Assigning over a pattern built with '%' takes the source's pattern text.
    WildcardPattern original{String("*.xml")};
    WildcardPattern copy(original);
    WildcardPattern assigned{String("x")};
    assigned = original;
    original.setPattern(String("abc"));
    EXPECT_TRUE(copy.matches(String("a.xml")));
    EXPECT_TRUE(assigned.matches(String("a.xml")));
    EXPECT_FALSE(original.matches(String("a.xml")));
    const WildcardPattern& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.toText(), "*.xml");

    WildcardPattern percent(String("a%"), String("%"));
    percent = copy;
    EXPECT_EQ(percent.toText(), "*.xml");
}

}  // namespace
}  // namespace orvanta
