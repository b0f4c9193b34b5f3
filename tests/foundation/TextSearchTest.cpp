/*
 * Checks the character-position search methods of String (find, findLast, the set searches,
 * findWord and split), plus case copies and character classification. Each check runs against a
 * table of text, needle, start and expected index. Positions count characters, not bytes, so
 * several rows hold two-byte UTF-8 sequences, and -1 means not found throughout. Each table is
 * walked by one loop that streams the row's inputs into the failure message, so a failing case
 * names itself.
 */
#include "foundation/String.h"

#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using orvanta::String;

namespace {

// Adds nothing to MemoryLeakTest; it only gives these tests a fixture name of their own.
class TextSearchTest : public MemoryLeakTest {};

// One row for find or findLast: the text, the needle, the start character, how many needle
// characters to use (-1 for all of it) and the expected character index or -1.
struct FindCase {
    const char* text;
    const char* needle;
    std::int32_t from;
    std::int32_t length;
    std::int32_t expected;
};

TEST_F(TextSearchTest, FindForwards)
{
    // A start past the end, or a start plus needle length past the text, gives -1, as does an
    // empty needle or text. In the character-position row the text holds three characters: a
    // two-byte one, 'b' and a two-byte one. Searching from character 1 therefore finds the match
    // at character 2, not at its byte offset 3.
    const FindCase cases[] = {
        {"abc", "b", 0, -1, 1},
        {"abc", "b", 5, -1, -1},  // from beyond the end
        {"abc", "bc", 1, -1, 1},
        {"abc", "bc", 2, -1, -1},  // from plus needle length beyond the length
        {"abcabc", "bc", 2, -1, 4},
        {"abc", "bx", 0, 1, 1},      // only the first character of the needle
        {"abc", "", 0, -1, -1},      // empty needle
        {"", "a", 0, -1, -1},        // empty text
        {"abc", "abcd", 0, -1, -1},  // needle longer than the text
        {"\xC3\xA4"
         "b\xC3\xA4",
         "\xC3\xA4", 1, -1, 2},            // character positions
        {"a\xC3\xA4", "\xC3", 0, -1, -1},  // a lone lead byte is no character
        {"abc", "b", -1, -1, 1},           // a negative start is the beginning
    };
    for (const FindCase& test : cases) {
        EXPECT_EQ(String(test.text).find(test.needle, test.from, test.length), test.expected)
            << test.text << " / " << test.needle << " from " << test.from;
    }
    EXPECT_EQ(String("abc").find(String("c")), 2);
    // The String and pointer overloads keep the same rules: an empty String, a null pointer or an
    // empty text gives -1.
    EXPECT_EQ(String("abc").find(String()), -1);
    EXPECT_EQ(String("abc").find(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(String().find("a"), -1);
    // Starting at 1 passes over the leading 'a', so the last one at 3 is found; a lone lead byte
    // given as a char matches nothing, as with the string needle above.
    EXPECT_EQ(String("abca").find('a', 1), 3);
    EXPECT_EQ(String("abc").find('\xC3'), -1);
}

TEST_F(TextSearchTest, FindAfterMalformedCharacterGivesUp)
{
    // operator[] gives a pointer into the bytes of character 1. A 0xFF byte there starts no valid
    // UTF-8 character, so getLength counts only the character before it.
    String text("abcd");
    *text[1] = '\xFF';
    EXPECT_EQ(text.getLength(), 1);
    // The search does not step over the bad byte to reach the 'c' still stored after it; it gives
    // -1.
    EXPECT_EQ(text.find("c", 2), -1);
}

TEST_F(TextSearchTest, FindBackwards)
{
    // For findLast, from is the last start position tried and -1 means the end. When from plus the
    // needle length passes the end, the search starts at length minus needle length, so "ab" from
    // 3 in "abab" matches at 2. With a length of 1 only 'b' of "bz" is sought, giving the last b
    // at 3.
    const FindCase cases[] = {
        {"aba", "a", -1, -1, 2},
        {"aba", "a", 1, -1, 0},
        {"aba", "ab", -1, -1, 0},
        {"abab", "ab", 3, -1, 2},  // from plus needle length beyond: starts at length - needle
        {"abab", "ab", 2, -1, 2},
        {"abab", "ab", 1, -1, 0},
        {"abc", "x", -1, -1, -1},
        {"ab", "abc", -1, -1, -1},  // shorter than the needle
        {"", "a", -1, -1, -1},
        {"\xC3\xA4"
         "x\xC3\xA4",
         "\xC3\xA4", -1, -1, 2},
        {"abcb", "bz", -1, 1, 3},
    };
    for (const FindCase& test : cases) {
        EXPECT_EQ(String(test.text).findLast(test.needle, test.from, test.length), test.expected)
            << test.text << " / " << test.needle << " from " << test.from;
    }
    EXPECT_EQ(String("abab").findLast(String("b")), 3);
}

// One row for both the "of" and the "not of" search. The FindLastOfAndNotOf table reuses firstOf
// and firstNotOf for the lastOf and lastNotOf results.
struct SetCase {
    const char* text;
    const char* set;
    std::int32_t from;
    std::int32_t firstOf;
    std::int32_t firstNotOf;
};

TEST_F(TextSearchTest, FindFirstOfAndNotOf)
{
    // The set is matched by whole characters. The two two-byte characters share their lead byte
    // but differ, so only character 1 belongs to the set in that row. A text made only of set
    // characters gives -1 from findFirstNotOf.
    const SetCase cases[] = {
        {"  x", " ", 0, 0, 2},
        {"  x", " ", 1, 1, 2},
        {"  x", " ", 3, -1, -1},  // from at the length
        {"abc", "cb", 0, 1, 0},
        {"abc", "", 0, -1, -1},  // empty set
        {"", " ", 0, -1, -1},    // empty text
        {"a\xC3\xA4"
         "b",
         "\xC3\xA4", 0, 1, 0},
        {"\xC3\xA4\xC3\xB6", "\xC3\xB6", 0, 1, 0},  // same lead byte, different character
        {"aaa", "a", 0, 0, -1},
    };
    // Every row runs through both the const char* and the String overload of the set, and both
    // must give the same results.
    for (const SetCase& test : cases) {
        const String text(test.text);
        EXPECT_EQ(text.findFirstOf(test.set, test.from), test.firstOf) << test.text << " / " << test.set;
        EXPECT_EQ(text.findFirstNotOf(test.set, test.from), test.firstNotOf) << test.text << " / " << test.set;
        EXPECT_EQ(text.findFirstOf(String(test.set), test.from), test.firstOf);
        EXPECT_EQ(text.findFirstNotOf(String(test.set), test.from), test.firstNotOf);
    }
}

TEST_F(TextSearchTest, FindLastOfAndNotOf)
{
    // Here from is the last position looked at, and -1 means the end. From 0 on "x  " only the x
    // is looked at, so lastOf is -1 and lastNotOf is 0.
    const SetCase cases[] = {
        // text, set, from, lastOf, lastNotOf
        {"x  ", " ", -1, 2, 0},
        {"x  ", " ", 1, 1, 0},
        {"x  ", " ", 0, -1, 0},
        {"x  ", " ", 3, -1, -1},  // from at the length
        {"abc", "", -1, -1, -1},
        {"", " ", -1, -1, -1},
        {"a\xC3\xA4"
         "b",
         "\xC3\xA4", -1, 1, 2},
        {"aaa", "a", -1, 2, -1},
    };
    for (const SetCase& test : cases) {
        const String text(test.text);
        EXPECT_EQ(text.findLastOf(test.set, test.from), test.firstOf) << test.text << " / " << test.set;
        EXPECT_EQ(text.findLastNotOf(test.set, test.from), test.firstNotOf) << test.text << " / " << test.set;
        EXPECT_EQ(text.findLastOf(String(test.set), test.from), test.firstOf);
        EXPECT_EQ(text.findLastNotOf(String(test.set), test.from), test.firstNotOf);
    }
}

TEST_F(TextSearchTest, FindWordSkipsPartsOfLongerWords)
{
    // A match counts only when the characters on both sides are not letters, digits or '_'. A
    // match inside a longer word is skipped and the search goes on, so "ab b" yields the b at 3.
    // Punctuation is a boundary, and a non-ASCII letter before the first b blocks it like an ASCII
    // one would.
    const struct {
        const char* text;
        const char* word;
        std::int32_t from;
        std::int32_t expected;
    } cases[] = {
        {"a_b b", "b", 0, 4},
        {"b", "b", 0, 0},
        {"ab b", "b", 0, 3},
        {"bb b", "b", 0, 3},  // followed by a letter
        {"b_ b", "b", 0, 3},  // followed by "_"
        {"x(b)", "b", 0, 2},  // punctuation around is fine
        {"b1 b", "b", 0, 3},
        {"b b", "b", 1, 2},
        {"abc", "b", 0, -1},
        {"\xC3\xA4"
         "b b",
         "b", 0, 3},  // a non-ASCII letter before
        {"len length", "len", 0, 0},
        {"length len", "len", 0, 7},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(String(test.text).findWord(test.word, test.from), test.expected) << test.text;
    }
    EXPECT_EQ(String("ab b").findWord(String("b")), 3);
    // An empty word gives -1, like an empty needle for find.
    EXPECT_EQ(String("abc").findWord(""), -1);
}

// Runs split and turns the pieces into std::string for comparison. pieces starts with a "stale"
// entry that no expected result contains, so split must clear the vector before it appends.
std::vector<std::string> splitToStd(const char* text, const char* separator, bool keepEmpty)
{
    std::vector<String> pieces{String("stale")};
    String(text).split(String(separator), pieces, keepEmpty);
    std::vector<std::string> result;
    for (const String& piece : pieces) {
        result.emplace_back(piece.cStr());
    }
    return result;
}

TEST_F(TextSearchTest, SplitCutsAtEverySeparator)
{
    using Pieces = std::vector<std::string>;
    // With keepEmpty false the empty piece between the two commas is dropped; with true it is
    // kept. An empty text gives no piece when empty pieces are dropped and one empty piece when
    // they are kept. Separators at both ends give an empty first and last piece. A multi-character
    // separator cuts as a whole, and an empty or absent separator leaves the text as one piece.
    EXPECT_EQ(splitToStd("a,,b", ",", false), (Pieces{"a", "b"}));
    EXPECT_EQ(splitToStd("a,,b", ",", true), (Pieces{"a", "", "b"}));
    EXPECT_EQ(splitToStd("", ",", false), Pieces{});
    EXPECT_EQ(splitToStd("", ",", true), (Pieces{""}));
    EXPECT_EQ(splitToStd(",a,", ",", true), (Pieces{"", "a", ""}));
    EXPECT_EQ(splitToStd("a::b::c", "::", false), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(splitToStd("abc", "", false), (Pieces{"abc"}));
    EXPECT_EQ(splitToStd("\xC3\xA4;\xC3\xB6", ";", false), (Pieces{"\xC3\xA4", "\xC3\xB6"}));
    EXPECT_EQ(splitToStd("a b", ",", false), (Pieces{"a b"}));
}

TEST_F(TextSearchTest, CaseCopies)
{
    // toUpper and toLower return new Strings. The two two-byte characters map to each other's case
    // while digits and punctuation stay. The last check covers a character whose other case has
    // another byte length: it stays as it is, while the x after it is still raised.
    const String text("Ab\xC3\xA4\xC3\x84z1!");
    EXPECT_STREQ(text.toUpper().cStr(), "AB\xC3\x84\xC3\x84Z1!");
    EXPECT_STREQ(text.toLower().cStr(), "ab\xC3\xA4\xC3\xA4z1!");
    EXPECT_STREQ(text.cStr(), "Ab\xC3\xA4\xC3\x84z1!");  // the original is unchanged
    EXPECT_TRUE(String().toUpper().isEmpty());
    // Characters whose other case takes more bytes stay where they are.
    EXPECT_STREQ(String("\xC4\xB1x").toUpper().cStr(), "\xC4\xB1X");
}

TEST_F(TextSearchTest, ClassifiesCharacters)
{
    // classifyCharacters gives 1 for letters only, 2 for digits only and 3 for a mix of both. It
    // gives 0 when any other character appears or nothing is read. maxBytes caps the bytes read,
    // with -1 meaning to the end. A character that does not end within the cap is not read, so "1"
    // plus a two-byte letter with a cap of 2 reads only the 1 and gives 2.
    const struct {
        const char* text;
        std::int32_t maxBytes;
        std::int32_t expected;
    } cases[] = {
        {"ab", -1, 1},
        {"12", -1, 2},
        {"a1", -1, 3},
        {"a-1", -1, 0},
        {"", -1, 0},
        {"ab", 0, 0},
        {"a-", 1, 1},
        {"\xC3\xA4"
         "b",
         -1, 1},
        {"1\xC3\xA4", 2, 2},  // the two-byte letter does not end within 2 bytes
        {"a b", -1, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(orvanta::classifyCharacters(test.text, test.maxBytes), test.expected) << test.text;
    }
    EXPECT_EQ(orvanta::classifyCharacters(nullptr, -1), 0);
}

TEST_F(TextSearchTest, CharacterClassTests)
{
    // isAlphanumeric holds only for a mix of letters and digits, like result 3 above, so plain
    // letters fail it. The arguments are a start character and a count. A start past the end, a
    // negative start or an empty String gives false.
    EXPECT_FALSE(String("abc").isAlphanumeric());
    EXPECT_TRUE(String("a1").isAlphanumeric());
    EXPECT_TRUE(String("abc").isAlphabetic());
    EXPECT_TRUE(String("x123").isNumeric(1));
    EXPECT_TRUE(String("12ab").isNumeric(0, 2));
    EXPECT_FALSE(String("12ab").isNumeric());
    EXPECT_FALSE(String("abc").isAlphabetic(5));   // nothing there
    EXPECT_FALSE(String("abc").isAlphabetic(-1));  // cannot be reached
    EXPECT_FALSE(String().isAlphabetic());
}

TEST_F(TextSearchTest, EqualCharacters)
{
    // The count is in characters, not bytes: one character of two texts that begin with the same
    // two-byte sequence compares equal, while two different two-byte sequences do not. A count
    // beyond both texts passes when they end together and fails when one is longer. A count of 0
    // compares nothing and gives true.
    EXPECT_TRUE(orvanta::equalCharacters("abc", "abd", 2));
    EXPECT_FALSE(orvanta::equalCharacters("abc", "abd", 3));
    EXPECT_TRUE(orvanta::equalCharacters("\xC3\xA4x", "\xC3\xA4y", 1));
    EXPECT_FALSE(orvanta::equalCharacters("\xC3\xA4", "\xC3\xB6", 1));
    EXPECT_TRUE(orvanta::equalCharacters("ab", "ab", 5));  // both end together
    EXPECT_FALSE(orvanta::equalCharacters("ab", "abc", 5));
    EXPECT_TRUE(orvanta::equalCharacters("a", "b", 0));
}

}  // namespace
