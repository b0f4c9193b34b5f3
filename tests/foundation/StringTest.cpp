/*
 * Checks orvanta::String, a UTF-8 text in which lengths and positions count characters while byte
 * counts and budgets count bytes. Building or assigning from bytes takes whole characters only and
 * stops at the first malformed sequence. The tests also check the buffer: an empty String owns
 * none, clear keeps it, and it grows to fit. A refused allocation throws a TracedException of type
 * "bad_alloc" and leaves the text unchanged. The rest covers conversions to and from UniString,
 * UTF-16, other encodings, names and handles, plus the free character-counting functions.
 * MemoryManager's FailAllocation refuses a chosen allocation, and MemoryLeakCheck scopes report
 * leaks.
 */
#include "foundation/String.h"

#include "foundation/TracedException.h"
#include "host/gsroot/MemoryManager.h"
#include "host/io/Name.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

using orvanta::String;

namespace {

// Copies up to the NUL, so EXPECT_EQ compares the text and not the pointers.
std::string bytesOf(const String& text)
{
    return std::string(text.cStr());
}

class StringTest : public MemoryLeakTest {};

// The test name of a case: its name with every character but letters and digits as '_'.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    // googletest accepts only letters, digits and '_' in parameter names, and the names must be
    // unique across the cases.
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// length is a byte budget; -1 means no budget, so the text is read up to its NUL.
struct AssignCase {
    const char* name;
    const char* text;
    std::int32_t length;
    const char* expected;
};

// The byte budget takes whole characters only; malformed input ends the text.
const AssignCase AssignCases[] = {
    {"whole text", "abc", -1, "abc"},
    {"budget cuts", "abc", 2, "ab"},
    {"budget zero", "abc", 0, ""},
    {"budget beyond the NUL", "ab", 10, "ab"},
    {"two-byte character does not fit", "\xC3\xA4", 1, ""},
    {"two-byte character fits", "\xC3\xA4x", 2, "\xC3\xA4"},
    {"four-byte character cut", "a\xF0\x9F\x98\x80", 4, "a"},
    {"four-byte character whole", "a\xF0\x9F\x98\x80", 5, "a\xF0\x9F\x98\x80"},
    {"invalid lead byte ends",
     "ab\xFF"
     "cd",
     -1, "ab"},
    {"stray continuation byte ends",
     "ab\x80"
     "cd",
     -1, "ab"},
    {"missing continuation ends",
     "ab\xE2\x82"
     "cd",
     -1, "ab"},
    {"truncated at the NUL", "ab\xC3", -1, "ab"},
    {"null text", nullptr, -1, ""},
    {"null text with budget", nullptr, 5, ""},
};

class StringAssignTest : public ::testing::TestWithParam<AssignCase> {};

// Construction and assign must agree, and assign must drop the previous content even when the new
// text is empty or null.
TEST_P(StringAssignTest, TakesWholeCharactersWithinTheBudget)
{
    const AssignCase& test = GetParam();
    // The check is declared before the inner scope, so both Strings are destroyed before it counts
    // the live allocations.
    MemoryLeakCheck leaks;
    {
        String constructed(test.text, test.length);
        EXPECT_EQ(bytesOf(constructed), test.expected);
        String assigned("previous");
        assigned.assign(test.text, test.length);
        EXPECT_EQ(bytesOf(assigned), test.expected);
    }
}

// caseName turns, for example, "budget beyond the NUL" into "budget_beyond_the_NUL".
INSTANTIATE_TEST_SUITE_P(Cases, StringAssignTest, ::testing::ValuesIn(AssignCases), caseName<AssignCase>);

TEST_F(StringTest, EmptyStringHasNoBuffer)
{
    String empty;
    EXPECT_TRUE(empty.isEmpty());
    // Capacity 0 means no buffer, yet cStr still gives an empty C string.
    EXPECT_EQ(empty.getCapacity(), 0);
    EXPECT_EQ(empty.getLength(), 0);
    EXPECT_EQ(empty.getByteCount(), 0);
    EXPECT_STREQ(empty.cStr(), "");
}

TEST_F(StringTest, AssigningEmptyTextToStringWithoutBufferMakesNoBuffer)
{
    // None of the four empty forms may allocate, so the live pointer count must not move.
    const auto before = GS::MemoryManager::GetLivePointerCount();
    String text("");
    text.assign("", -1);
    text.append("");
    text += String();
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), before);
    EXPECT_EQ(text.getCapacity(), 0);
}

TEST_F(StringTest, ClearKeepsTheBuffer)
{
    String text("hello");
    const std::int32_t capacity = text.getCapacity();
    text.clear();
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(text.getCapacity(), capacity);
    text = "hi";
    EXPECT_EQ(text.getCapacity(), capacity);  // the buffer never shrinks
}

TEST_F(StringTest, FillConstructor)
{
    EXPECT_EQ(bytesOf(String(3, 'x')), "xxx");
    // A zero count must give the same bufferless state as the default constructor.
    EXPECT_TRUE(String(0, 'x').isEmpty());
    EXPECT_EQ(String(0, 'x').getCapacity(), 0);
}

// The second argument is a starting character and the third a byte budget. The source is 'a', a
// two-byte character, then 'b', so starting at character 1 means byte 1. A budget of 2 takes the
// two-byte character; a budget of 1 takes nothing. A start past the end gives an empty String.
TEST_F(StringTest, CopyFormTakesCountAsByteBudget)
{
    const String source("a\xC3\xA4"
                        "b");
    EXPECT_EQ(bytesOf(String(source, 1, 2)), "\xC3\xA4");
    EXPECT_EQ(bytesOf(String(source, 1, 1)), "");  // the two-byte character does not fit
    EXPECT_EQ(bytesOf(String(source, 1)), "\xC3\xA4"
                                          "b");
    EXPECT_EQ(bytesOf(String(source, 0, 0)), "");
    EXPECT_EQ(bytesOf(String(source, 9)), "");
    EXPECT_EQ(bytesOf(String(source)), bytesOf(source));
}

TEST_F(StringTest, CopyFormAfterMalformedCharacterIsEmpty)
{
    String source("ab");
    *source[1] = '\xFF';  // corrupt the text in place
    // With 0xFF stored at byte 1, character 2 cannot be reached, so the copy is empty; copying
    // from character 0 stops at the bad byte and keeps "a".
    EXPECT_TRUE(String(source, 2).isEmpty());
    EXPECT_EQ(bytesOf(String(source, 0)), "a");
}

TEST_F(StringTest, ConcatenationConstructorAndOperators)
{
    const String first("ab");
    const String second("cd");
    // The two-String constructor joins its arguments in order.
    EXPECT_EQ(bytesOf(String(first, second)), "abcd");
    EXPECT_EQ(bytesOf(first + second), "abcd");
    EXPECT_EQ(bytesOf(first + "x"), "abx");
    EXPECT_EQ(bytesOf("x" + first), "xab");
}

TEST_F(StringTest, SelfAssignmentChangesNothing)
{
    String text("abc");
    const char* buffer = text.cStr();
    const String& same = text;
    text = same;
    EXPECT_EQ(bytesOf(text), "abc");
    text.assign(text.cStr());
    EXPECT_EQ(bytesOf(text), "abc");
    // Neither self-assignment nor assigning its own cStr may move the buffer.
    EXPECT_EQ(text.cStr(), buffer);
}

TEST_F(StringTest, AssigningATailOfItsOwnBuffer)
{
    String text("abcdef");
    // The source points into the String's own buffer, so the tail must be read before it is
    // overwritten. In the append, the source must stay readable if the buffer grows: "cdef" plus
    // "def".
    text.assign(text.cStr() + 2);
    EXPECT_EQ(bytesOf(text), "cdef");
    text.append(text.cStr() + 1);
    EXPECT_EQ(bytesOf(text), "cdefdef");
}

TEST_F(StringTest, MoveLeavesSourceEmpty)
{
    String source("abc");
    // A move leaves its source empty, both through the constructor and through assignment.
    String moved(std::move(source));
    EXPECT_EQ(bytesOf(moved), "abc");
    EXPECT_TRUE(source.isEmpty());  // NOLINT(bugprone-use-after-move)
    String target("old");
    target = std::move(moved);
    EXPECT_EQ(bytesOf(target), "abc");
    EXPECT_TRUE(moved.isEmpty());  // NOLINT(bugprone-use-after-move)
}

TEST_F(StringTest, AppendForms)
{
    String text;
    text.append("ab");
    text += String("c");
    text += "d";
    text += 'e';
    // The byte budget of 1 takes only "f".
    text.append("fgh", 1);
    EXPECT_EQ(bytesOf(text), "abcdef");
}

TEST_F(StringTest, AppendingANonAsciiByteAddsNothing)
{
    String text("a");
    // A single char is appended only when it is ASCII: a lone multi-byte lead byte, a continuation
    // byte or a NUL adds nothing.
    text += '\xC3';
    text.append('\x80');
    text += '\0';
    EXPECT_EQ(bytesOf(text), "a");
}

TEST_F(StringTest, AppendGrowsToExactlyTheNeededSize)
{
    String text("ab");
    // Capacity counts text bytes without the NUL: "ab" has capacity 2.
    EXPECT_EQ(text.getCapacity(), 2);
    text += "cde";
    // Growing from 2 to 5 is also more than doubling, so this exact fit does not conflict with the
    // geometric growth tested below.
    EXPECT_EQ(text.getCapacity(), 5);
    text.reserve(20);
    text += "f";
    // An append that fits the reserved room keeps capacity 20.
    EXPECT_EQ(text.getCapacity(), 20);
    EXPECT_EQ(bytesOf(text), "abcdef");
}

TEST_F(StringTest, AppendingPieceByPieceGrowsTheBufferGeometrically)
{
    // Each growth at least doubles the room, so a long text is copied a bounded number of times.
    for (const std::string& piece : {std::string("a"), std::string("é12"), std::string(700, 'z')}) {
        String text;
        std::string expected;
        std::vector<std::int32_t> capacities;
        for (int count = 0; count < 3000; ++count) {
            text += piece.c_str();
            expected += piece;
            // Only changed capacities are recorded, so the vector lists the distinct growth steps.
            if (capacities.empty() || capacities.back() != text.getCapacity())
                capacities.push_back(text.getCapacity());
        }
        EXPECT_EQ(bytesOf(text), expected);
        EXPECT_EQ(text.getByteCount(), static_cast<std::int32_t>(expected.size()));
        // 3000 pieces in at most 14 growths, with the final room under twice the text plus 2,
        // bound both the number of copies and the slack.
        EXPECT_LE(capacities.size(), 14u) << piece.size();
        EXPECT_LT(text.getCapacity(), 2 * static_cast<std::int32_t>(expected.size()) + 2);
    }
}

TEST_F(StringTest, ReserveKeepsTextAndWritesNoNul)
{
    String text;
    // reserve(0) allocates nothing, and reserving less than the capacity keeps the capacity.
    text.reserve(0);
    EXPECT_EQ(text.getCapacity(), 0);
    text.reserve(4);
    EXPECT_EQ(text.getCapacity(), 4);
    EXPECT_TRUE(text.isEmpty());
    text = "abc";
    text.reserve(2);
    EXPECT_EQ(text.getCapacity(), 4);
    text.reserve(10);
    EXPECT_EQ(bytesOf(text), "abc");
}

TEST_F(StringTest, SetLengthFillsOrCutsAtAByte)
{
    String text("ab");
    text.setLength(4, 'x');
    EXPECT_EQ(bytesOf(text), "abxx");
    text = "a\xC3\xA4";
    text.setLength(2, 'x');  // cuts inside the two-byte character
    // Two bytes remain, yet getLength counts 1, because the lone first byte of the cut two-byte
    // character does not form a character.
    EXPECT_EQ(std::strlen(text.cStr()), 2u);
    EXPECT_EQ(text.getLength(), 1);
}

TEST_F(StringTest, ReverseKeepsMultiByteCharactersWhole)
{
    String text("a\xC3\xA4"
                "b\xF0\x9F\x98\x80");
    // Characters are reversed as units, so the bytes inside each multi-byte character keep their
    // order.
    text.reverse();
    EXPECT_EQ(bytesOf(text), "\xF0\x9F\x98\x80"
                             "b\xC3\xA4"
                             "a");
    String empty;
    empty.reverse();
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(StringTest, MeasuresCharactersAndBytes)
{
    const String text("a\xC3\xA4\xE2\x82\xAC"
                      "b");  // a, a-umlaut, euro sign, b
    // getLength(n) counts the characters that fit whole in n bytes: 3 bytes hold 'a' and the
    // two-byte character, while 2 bytes hold only 'a'. getByteCount(n) counts the bytes of the
    // first n characters and stops at the end, so 9 gives all 7 bytes.
    EXPECT_EQ(text.getLength(), 4);
    EXPECT_EQ(text.getLength(3), 2);
    EXPECT_EQ(text.getLength(2), 1);
    EXPECT_EQ(text.getByteCount(), 7);
    EXPECT_EQ(text.getByteCount(2), 3);
    EXPECT_EQ(text.getByteCount(9), 7);
}

TEST_F(StringTest, EmptyStringsAreEqualAndSortFirst)
{
    const String none;
    String emptyText("x");
    emptyText.clear();
    // A bufferless String and a cleared String with a buffer are equal, and both equal "" and a
    // null pointer.
    EXPECT_EQ(none.compare(emptyText), 0);
    EXPECT_TRUE(none == emptyText);
    EXPECT_TRUE(none < String("a"));
    EXPECT_TRUE(emptyText < String("a"));
    EXPECT_TRUE(String("a") > none);
    EXPECT_TRUE(none == "");
    EXPECT_TRUE(none == static_cast<const char*>(nullptr));
}

struct CompareCase {
    const char* first;
    const char* second;
    int sign;
};

TEST_F(StringTest, CompareIsCaseSensitiveCodePointOrder)
{
    // Order follows code points, with case mattering: 'B' sorts before 'a', 'z' before any
    // multi-byte character, and a three-byte character before a four-byte one.
    const CompareCase cases[] = {
        {"a", "b", -1}, {"b", "a", 1}, {"abc", "abc", 0},     {"ab", "abc", -1},
        {"B", "a", -1}, {"a", "A", 1}, {"z", "\xC3\xA4", -1}, {"\xE2\x82\xAC", "\xF0\x9F\x98\x80", -1},
    };
    for (const CompareCase& test : cases) {
        const std::int32_t result = String(test.first).compare(String(test.second));
        // (r > 0) - (r < 0) reduces a result of any magnitude to -1, 0 or 1.
        EXPECT_EQ((result > 0) - (result < 0), test.sign) << test.first << " vs " << test.second;
        EXPECT_EQ(String(test.first) == test.second, test.sign == 0);
        EXPECT_EQ(String(test.first) != String(test.second), test.sign != 0);
    }
}

TEST_F(StringTest, ComparingWithRawTextReadsItAsAString)
{
    // The raw text ends at its malformed byte, so it is read as "ab".
    EXPECT_TRUE(String("ab") == "ab\xFF"
                                "cd");  // the text ends at the malformed byte
    EXPECT_FALSE(String("ab") == "abc");
}

TEST_F(StringTest, OrdersMapKeys)
{
    // std::map orders keys with String's operator<, so iteration yields the empty key, then "a",
    // then "b", with values 0, 1, 2.
    std::map<String, int> keyed;
    keyed[String("b")] = 2;
    keyed[String("a")] = 1;
    keyed[String()] = 0;
    int expected = 0;
    for (const auto& [key, value] : keyed) {
        EXPECT_EQ(value, expected++);
    }
}

TEST_F(StringTest, IndexGivesCharacterAddresses)
{
    String text("a\xC3\xA4"
                "c");
    const String& constant = text;
    // operator[] returns the address of the first byte of the nth character. Character 2 is at
    // byte 3 because character 1 takes two bytes; character 3 is the NUL, and indices past the end
    // stop there. A bufferless String returns nullptr.
    EXPECT_EQ(constant[0], text.cStr());
    EXPECT_EQ(constant[1], text.cStr() + 1);
    EXPECT_EQ(constant[2], text.cStr() + 3);
    EXPECT_EQ(*constant[3], '\0');
    EXPECT_EQ(constant[99], text.cStr() + 4);
    *text[2] = 'x';
    EXPECT_EQ(bytesOf(text), "a\xC3\xA4x");
    String none;
    EXPECT_EQ(none[0], nullptr);
}

TEST_F(StringTest, IndexMinusOneThrowsOutOfRange)
{
    // Index -1 throws a TracedException of type "out_of_range", and the message tells the const
    // overload from the non-const one.
    String text("abc");
    const String& constant = text;
    try {
        (void)text[-1];
        FAIL() << "no exception";
    } catch (const orvanta::TracedException& exception) {
        EXPECT_EQ(bytesOf(exception.getType()), "out_of_range");
        EXPECT_EQ(bytesOf(exception.getMessage()), "String::operator[]");
    }
    try {
        (void)constant[-1];
        FAIL() << "no exception";
    } catch (const orvanta::TracedException& exception) {
        EXPECT_EQ(bytesOf(exception.getType()), "out_of_range");
        EXPECT_EQ(bytesOf(exception.getMessage()), "String::operator[] const");
    }
}

// position and count are in characters; position -1 appends, and count -1 means the rest of the
// text.
struct ReplaceCase {
    const char* name;
    const char* text;
    std::int32_t position;
    std::int32_t count;
    const char* replacement;
    const char* expected;
};

const ReplaceCase ReplaceCases[] = {
    {"at -1 appends", "ab", -1, 0, "x", "abx"},
    {"at -1 with count appends", "ab", -1, 5, "x", "abx"},
    {"past the end appends", "ab", 5, 1, "x", "abx"},
    {"at the end appends", "ab", 2, 1, "x", "abx"},
    {"count -1 replaces the rest", "ab", 1, -1, "x", "ax"},
    {"count beyond the end replaces the rest", "abc", 1, 10, "x", "ax"},
    {"in the middle", "abcd", 1, 2, "xyz", "axyzd"},
    {"count 0 inserts", "ab", 1, 0, "x", "axb"},
    {"at 0", "ab", 0, 1, "x", "xb"},
    {"multi-byte positions", "\xC3\xA4\xC3\xB6\xC3\xBC", 1, 1, "o", "\xC3\xA4o\xC3\xBC"},
    {"empty replacement removes", "abc", 1, 1, "", "ac"},
};

// Each case replaces count characters at position with replacement; the cases cover appending at
// -1, at or past the end, inserting with count 0, clipping an oversized count, multi-byte
// positions and removal.
class StringReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(StringReplaceTest, Replaces)
{
    const ReplaceCase& test = GetParam();
    // Declared before text, so text is destroyed first and its buffer is counted as freed.
    MemoryLeakCheck leaks;
    String text(test.text);
    text.replace(test.position, test.count, String(test.replacement));
    EXPECT_EQ(bytesOf(text), test.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringReplaceTest, ::testing::ValuesIn(ReplaceCases), caseName<ReplaceCase>);

TEST_F(StringTest, ReplaceTakesAPieceOfTheSource)
{
    String text("ab");
    // Inserting the piece of "wxyz" that starts at character 1 and spans 2 gives "xy", so "ab"
    // becomes "axyb". The second call replaces 'a' with the text's own tail from character 2,
    // "yb", giving "ybxyb".
    text.replace(1, 0, String("wxyz"), 1, 2);
    EXPECT_EQ(bytesOf(text), "axyb");
    text.replace(0, 1, text, 2);  // the source may be the String itself
    EXPECT_EQ(bytesOf(text), "ybxyb");
}

TEST_F(StringTest, EraseAndInsert)
{
    const struct {
        const char* text;
        std::int32_t position;
        std::int32_t count;
        const char* expected;
    } eraseCases[] = {
        {"ab", 0, 1, "b"},    {"abc", 1, -1, "a"}, {"abc", -1, 1, "abc"}, {"abc", 3, 1, "abc"},
        {"abc", 7, 1, "abc"}, {"abc", 1, 9, "a"},  {"abc", 0, 0, "abc"},
    };
    for (const auto& test : eraseCases) {
        String text(test.text);
        text.erase(test.position, test.count);
        EXPECT_EQ(bytesOf(text), test.expected) << test.text << " at " << test.position;
    }
    // Position -1 appends, and the three-argument form inserts the source from character 2: "ac",
    // then "abc", "abcd", "zabcd".
    String text("ac");
    text.insert(1, String("b"));
    text.insert(-1, String("d"));
    text.insert(0, String("xyz"), 2);
    EXPECT_EQ(bytesOf(text), "zabcd");
}

TEST_F(StringTest, SubstringClipsToTheEnd)
{
    // Position and count are in characters: (1, 2) takes the two-byte character and 'b'. A start
    // at or past the end, a start of -1 or a count of 0 gives an empty result.
    const String text("a\xC3\xA4"
                      "bc");
    EXPECT_EQ(bytesOf(text.substring(1, 2)), "\xC3\xA4"
                                             "b");
    EXPECT_EQ(bytesOf(text.substring(2)), "bc");
    EXPECT_EQ(bytesOf(text.substring(2, 99)), "bc");
    EXPECT_TRUE(text.substring(4).isEmpty());
    EXPECT_TRUE(text.substring(-1).isEmpty());
    EXPECT_TRUE(text.substring(1, 0).isEmpty());
    EXPECT_TRUE(String().substring(0).isEmpty());
}

TEST_F(StringTest, ConvertsToAndFromUniString)
{
    const char* utf8 = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    const GS::UniString host = String(utf8).toUniString();
    EXPECT_EQ(host.GetLength(), 5u);  // the emoji takes a surrogate pair
    EXPECT_EQ(bytesOf(String(host)), utf8);
    // The count here is in UTF-16 units: 2 units give 'a' and the two-byte character.
    EXPECT_EQ(bytesOf(String(host, 2)), "a\xC3\xA4");
    EXPECT_TRUE(String(host, 0).isEmpty());
    String assigned;
    assigned = host;
    EXPECT_EQ(bytesOf(assigned), utf8);
    GS::UniString cut;
    String(utf8).toUniString(cut, 4);  // a and a-umlaut fit, the euro sign does not
    EXPECT_EQ(cut.GetLength(), 2u);
}

TEST_F(StringTest, ConvertsFromUtf16AndOtherEncodings)
{
    // String(utf16, n) reads at most n units and stops at the zero unit, so 99 reads the whole
    // text.
    const GS::uchar_t utf16[] = {u'a', 0x00E4, 0x20AC, 0};
    EXPECT_EQ(bytesOf(String(utf16)), "a\xC3\xA4\xE2\x82\xAC");
    EXPECT_EQ(bytesOf(String(utf16, 2)), "a\xC3\xA4");
    EXPECT_EQ(bytesOf(String(utf16, 99)), "a\xC3\xA4\xE2\x82\xAC");
    EXPECT_TRUE(String(utf16, 0).isEmpty());
    EXPECT_TRUE(String(static_cast<const GS::uchar_t*>(nullptr)).isEmpty());
    // Windows-1252: a-umlaut and the euro sign.
    EXPECT_EQ(bytesOf(String("a\xE4\x80", -1, CC_WesternEuropean)), "a\xC3\xA4\xE2\x82\xAC");
    // With an explicit encoding the length is in bytes: 4 bytes are two UTF-16 units.
    EXPECT_EQ(bytesOf(String(reinterpret_cast<const char*>(utf16), 4, CC_UTF16)), "a\xC3\xA4");
    const char32_t utf32[] = {U'x', 0x1F600, 0};
    // Length -1 reads UTF-32 up to its zero unit.
    EXPECT_EQ(bytesOf(String(reinterpret_cast<const char*>(utf32), -1, CC_UTF32)), "x\xF0\x9F\x98\x80");
    String appended("a");
    appended.append("\xE4", 1, CC_WesternEuropean);
    EXPECT_EQ(bytesOf(appended), "a\xC3\xA4");
}

TEST_F(StringTest, ConvertsToAndFromNames)
{
    // A name converts to a String and back to an equal name.
    const IO::Name name("file\xC3\xA4.xml");
    const String text(name);
    EXPECT_EQ(bytesOf(text), "file\xC3\xA4.xml");
    IO::Name back;
    EXPECT_TRUE(text.toName(back) == name);
}

TEST_F(StringTest, CopyToWritesCharactersAndNul)
{
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    const String text("a\xC3\xA4"
                      "b");
    // copyTo(buffer, n) writes n characters and a NUL and returns buffer: 2 characters are 3
    // bytes. A null destination returns nullptr.
    EXPECT_EQ(text.copyTo(buffer, 2), buffer);
    EXPECT_STREQ(buffer, "a\xC3\xA4");
    text.copyTo(buffer);
    EXPECT_STREQ(buffer, "a\xC3\xA4"
                         "b");
    String().copyTo(buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(text.copyTo(nullptr), nullptr);
}

TEST_F(StringTest, CopyToUtf16KeepsWithinTheBuffer)
{
    // Filling with '#' shows exactly which units were written.
    GS::uchar_t buffer[8];
    const String text("abcdef");
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // The room is given in bytes: 8 bytes are 4 units.
    text.copyToUTF16(buffer, 8);  // 3 characters and the zero unit
    EXPECT_EQ(std::u16string(buffer), u"abc");
    EXPECT_EQ(buffer[4], u'#');
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // A 2-byte room holds only the zero unit, so no character is written.
    text.copyToUTF16(buffer, 2);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], u'#');
    // A room of -1 means no limit.
    text.copyToUTF16(buffer, -1);
    EXPECT_EQ(std::u16string(buffer), u"abcdef");
    // A null buffer is accepted and must not be written to.
    text.copyToUTF16(nullptr, 8);
}

TEST_F(StringTest, CopyToUtf16NeverSplitsOrOverrunsSurrogatePairs)
{
    GS::uchar_t buffer[6];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // Three emoji would be six units; the 8-byte room holds three units and the zero.
    String("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80").copyToUTF16(buffer, 8);
    // A second surrogate pair plus the zero unit would need units 2 to 4, past the 4-unit room, so
    // only one pair is written, whole.
    EXPECT_EQ(std::u16string(buffer), u"\U0001F600");
    EXPECT_EQ(buffer[4], u'#');
    EXPECT_EQ(buffer[5], u'#');
}

TEST_F(StringTest, HandleRoundTrip)
{
    GSHandle handle = nullptr;
    // The handle holds the bytes and the NUL: 3 bytes of text give size 4.
    String("a\xC3\xA4").toHandle(handle);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(BMGetHandleSize(handle), 4);
    EXPECT_STREQ(*handle, "a\xC3\xA4");
    String("xy").toHandle(handle);  // the old handle is disposed
    String back("old");
    // handleToString replaces the previous content "old".
    orvanta::handleToString(handle, back);
    EXPECT_EQ(bytesOf(back), "xy");
    BMKillHandle(&handle);
}

TEST_F(StringTest, HandleToStringStopsAtTheHandleEnd)
{
    GSHandle handle = BMAllocateHandle(3, 0, 0);
    std::memcpy(*handle, "abc", 3);  // no NUL: the handle's size ends the text
    String text("previous");
    // A null handle clears the text.
    orvanta::handleToString(handle, text);
    EXPECT_EQ(bytesOf(text), "abc");
    BMKillHandle(&handle);
    orvanta::handleToString(nullptr, text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(StringTest, CloneIsAPlainCopy)
{
    const String text("abc");
    // clone returns a new heap String with its own buffer, which the caller deletes.
    String* copy = text.clone();
    EXPECT_EQ(bytesOf(*copy), "abc");
    EXPECT_NE(copy->cStr(), text.cStr());
    delete copy;
}

TEST_F(StringTest, FailedAllocationLeavesTheStringUnchanged)
{
    String text("ab");
    // The next allocation is refused, and += throws the exception raised by orvanta::allocatePtr,
    // leaving "ab" as it was; replace then gets the same check.
    GS::MemoryManager::FailAllocation(1);
    try {
        text += "cdef";
        FAIL() << "no exception";
    } catch (const orvanta::TracedException& exception) {
        EXPECT_EQ(bytesOf(exception.getType()), "bad_alloc");
        EXPECT_EQ(bytesOf(exception.getMessage()), "orvanta::allocatePtr");
    }
    EXPECT_EQ(bytesOf(text), "ab");
    GS::MemoryManager::FailAllocation(1);
    EXPECT_THROW(text.replace(0, 1, String("wxyz")), orvanta::TracedException);
    EXPECT_EQ(bytesOf(text), "ab");
}

TEST_F(StringTest, FailedFirstBufferLeavesTheStringEmpty)
{
    String text;
    GS::MemoryManager::FailAllocation(1);
    // A refused first buffer leaves the String bufferless and empty.
    EXPECT_THROW(text = "abc", orvanta::TracedException);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(text.getCapacity(), 0);
}

// Every allocation of an operation is refused in turn: each run either
// succeeds or throws "bad_alloc" and leaks nothing; a single change leaves the
// text as it was (replaceAll changes step by step, through the virtual replace).
TEST_F(StringTest, RefusingEachAllocationInTurnLeaksNothing)
{
    const struct {
        const char* name;
        std::function<void(String&)> operation;
        bool keepsTextOnFailure;
    } operations[] = {
        {"replace", [](String& text) { text.replace(1, 1, String("xyz")); }, true},
        {"append", [](String& text) { text += String(" tail"); }, true},
        {"assign", [](String& text) { text = text.toUpper() + "!"; }, true},
        {"split",
         [](String& text) {
             std::vector<String> pieces;
             text.split(String("b"), pieces, true);
         },
         true},
        {"trim", [](String& text) { text.trim(String("a")); }, true},
        {"replaceAll", [](String& text) { text.replaceAll(String("b"), String("BB")); }, false},
    };
    for (const auto& test : operations) {
        // Eight refusals are more than any of these operations needs, so the later runs succeed.
        // Each run starts from a fresh "abcb" under its own leak check.
        for (std::int32_t nth = 1; nth <= 8; ++nth) {
            MemoryLeakCheck leaks;
            String text("abcb");
            GS::MemoryManager::FailAllocation(nth);
            try {
                test.operation(text);
            } catch (const orvanta::TracedException& exception) {
                EXPECT_STREQ(exception.getType().cStr(), "bad_alloc");
                if (test.keepsTextOnFailure) {
                    EXPECT_EQ(bytesOf(text), "abcb") << test.name << ", refusing allocation " << nth;
                }
            }
            // Clears a refusal that was never used, so it cannot hit the next run's allocations.
            GS::MemoryManager::ResetFailures();
        }
    }
}

struct TrimCase {
    const char* text;
    bool atStart;
    bool atEnd;
    const char* expected;
};

TEST_F(StringTest, TrimRemovesRunsAtTheChosenEnds)
{
    // The set is a list of characters: runs of them are removed only at the chosen ends, and the
    // inner blank in "a b" stays.
    const TrimCase cases[] = {
        {"  ab\t", true, true, "ab"}, {"  ab\t", true, false, "ab\t"},  {"  ab\t", false, true, "  ab"},
        {"   ", true, false, ""},     {"   ", false, true, ""},         {"", true, true, ""},
        {"a b", true, true, "a b"},   {"\r\nab\r\n", true, true, "ab"},
    };
    for (const TrimCase& test : cases) {
        String text(test.text);
        text.trim(String(" \t\r\n"), test.atStart, test.atEnd);
        EXPECT_EQ(bytesOf(text), test.expected) << '"' << test.text << '"';
    }
    String replaced("  ab ");
    // With a replacement, each trimmed character becomes "-" instead of being removed: two leading
    // blanks and one trailing blank give "--ab-".
    replaced.trim(String(" "), String("-"), true, true);
    EXPECT_EQ(bytesOf(replaced), "--ab-");
}

TEST_F(StringTest, ReplaceAllGoesOnBehindTheInsertedText)
{
    // The search resumes after the inserted text, so a replacement that contains the needle is not
    // replaced again: "aaa" becomes six 'a's. An empty needle changes nothing.
    const struct {
        const char* text;
        const char* needle;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"a$1b$1", "$1", "x$1", "ax$1bx$1"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abc", "", "x", "abc"},
        {"abc", "d", "x", "abc"},
        {"a.b.c", ".", "", "abc"},
        {"\xC3\xA4-\xC3\xA4", "\xC3\xA4", "ae", "ae-ae"},
    };
    for (const auto& test : cases) {
        String text(test.text);
        EXPECT_EQ(bytesOf(text.replaceAll(String(test.needle), String(test.replacement))), test.expected);
    }
}

TEST_F(StringTest, ReplaceAnyReplacesEachCharacterOfTheSet)
{
    String text("my add on");
    EXPECT_EQ(bytesOf(text.replaceAny(String(" "), String("_"))), "my_add_on");
    String again("a-b c");
    // Each character found in the set is replaced by the whole replacement: '-' and ' ' each
    // become " -".
    EXPECT_EQ(bytesOf(again.replaceAny(String(" -"), String(" -"))), "a -b -c");
}

TEST_F(StringTest, FindEnclosedFindsQuotedSpans)
{
    // position is both input and output: the search starts there, and on success position is the
    // first character inside the quotes and end is the closing quote. In "say 'hi'" the quote at 4
    // gives position 5 and end 7. With no further span position becomes -1, and with an unclosed
    // quote end becomes -1.
    const String text("say 'hi' and \"yo\"");
    std::int32_t position = 0;
    std::int32_t end = 0;
    EXPECT_TRUE(text.findEnclosed(position, end, String("'\"")));
    EXPECT_EQ(position, 5);
    EXPECT_EQ(end, 7);
    position = end + 1;
    EXPECT_TRUE(text.findEnclosed(position, end, String("'\"")));
    EXPECT_EQ(bytesOf(text.substring(position, end - position)), "yo");
    position = end + 1;
    EXPECT_FALSE(text.findEnclosed(position, end, String("'\"")));
    EXPECT_EQ(position, -1);
    position = 0;
    EXPECT_FALSE(String("an 'open").findEnclosed(position, end, String("'")));
    EXPECT_EQ(end, -1);
}

TEST_F(StringTest, PadsToAWidth)
{
    // The pad repeats to fill the width, aligned against the text: padding "x" on the left to 4
    // with "ab" gives "babx", and on the right gives "xaba". A width already reached returns true
    // unchanged, while a wider text or an empty pad returns false.
    const struct {
        const char* text;
        std::int32_t width;
        const char* pad;
        bool left;
        bool result;
        const char* expected;
    } cases[] = {
        {"7", 2, "0", true, true, "07"},   {"327", 2, "0", true, false, "327"},  {"x", 4, "ab", true, true, "babx"},
        {"ab", 2, "0", true, true, "ab"},  {"x", 3, "", true, false, "x"},       {"x", 4, "ab", false, true, "xaba"},
        {"x", 3, "0", false, true, "x00"}, {"abc", 2, "0", false, false, "abc"},
    };
    for (const auto& test : cases) {
        String text(test.text);
        const bool result =
            test.left ? text.padLeft(test.width, String(test.pad)) : text.padRight(test.width, String(test.pad));
        EXPECT_EQ(result, test.result) << test.text;
        EXPECT_EQ(bytesOf(text), test.expected) << test.text;
    }
}

TEST_F(StringTest, SetNumberWritesAsAStandardStream)
{
    String text;
    // Doubles are written with the stream's default precision of 6 significant digits, hence
    // "1.23457e+06".
    EXPECT_EQ(bytesOf(text.setNumber(1234567.0)), "1.23457e+06");
    EXPECT_EQ(bytesOf(text.setNumber(0.5)), "0.5");
    EXPECT_EQ(bytesOf(text.setNumber(std::int16_t{-12})), "-12");
    EXPECT_EQ(bytesOf(text.setNumber(std::uint16_t{65535})), "65535");
    EXPECT_EQ(bytesOf(text.setNumber(std::int32_t{-5})), "-5");
    EXPECT_EQ(bytesOf(text.setNumber(std::uint32_t{4000000000u})), "4000000000");
    EXPECT_EQ(bytesOf(text.setNumber(std::int64_t{-9000000000})), "-9000000000");
    EXPECT_EQ(bytesOf(text.setNumber(std::uint64_t{18000000000000000000u})), "18000000000000000000");
}

}  // namespace

namespace {

// limit is a byte budget; expected is how many of those bytes form whole characters in encoding.
struct CompleteBytesCase {
    const char* name;
    std::string bytes;
    std::int32_t limit;
    GSCharCode encoding;
    std::int32_t expected;
};

TEST(CharacterFunctionTest, CountCompleteBytes)
{
    // UTF-16 counting stops at the zero unit, so 6 bytes give 4. An odd limit of 3 rounds down to
    // one unit, 2 bytes. A UTF-32 limit of 6 holds one 4-byte unit.
    const CompleteBytesCase cases[] = {
        {"UTF-8 whole",
         "a\xC3\xA4"
         "b",
         -1, CC_UTF8, 4},
        {"UTF-8 limit inside a character",
         "a\xC3\xA4"
         "b",
         2, CC_UTF8, 1},
        {"UTF-8 limit 0", "abc", 0, CC_UTF8, 0},
        {"UTF-8 malformed ends",
         "ab\xFF"
         "c",
         -1, CC_UTF8, 2},
        {"UTF-8 missing continuation", "a\xE2\x82", 3, CC_UTF8, 1},
        {"UTF-16 units", std::string("a\0b\0\0\0", 6), -1, CC_UTF16, 4},
        {"UTF-16 odd limit", std::string("a\0b\0", 4), 3, CC_UTF16, 2},
        {"Western",
         "a\xE4"
         "b",
         2, CC_WesternEuropean, 2},
        {"UTF-32 within limit", std::string("a\0\0\0b\0\0\0", 8), 6, CC_UTF32, 4},
    };
    for (const CompleteBytesCase& test : cases) {
        EXPECT_EQ(orvanta::countCompleteBytes(test.bytes.data(), test.limit, test.encoding), test.expected)
            << test.name;
    }
    // A null text counts 0 bytes.
    EXPECT_EQ(orvanta::countCompleteBytes(nullptr, -1, CC_UTF8), 0);
}

TEST(CharacterFunctionTest, GetCharacterBytesFallsBackToWesternForMalformedUtf8)
{
    const struct {
        const char* name;
        const char* bytes;
        std::int32_t available;
        std::int32_t expected;
        GSCharCode encodingAfter;
    } cases[] = {
        {"ASCII", "a", 1, 1, CC_UTF8},
        {"two bytes", "\xC3\xA4", 2, 2, CC_UTF8},
        {"four bytes", "\xF0\x9F\x98\x80", -1, 4, CC_UTF8},
        {"NUL", "", 4, 0, CC_UTF8},
        {"nothing available", "a", 0, 0, CC_UTF8},
        {"invalid lead byte",
         "\xE4"
         "b",
         2, 1, CC_WesternEuropean},
        {"too few bytes available", "\xC3\xA4", 1, 1, CC_WesternEuropean},
        {"bad continuation",
         "\xC3"
         "b",
         2, 1, CC_WesternEuropean},
    };
    // getCharacterBytes returns the byte length of the first character and switches encoding to
    // Western when the UTF-8 is malformed or cut short, then counts one byte. A NUL or no
    // available bytes gives 0, and -1 means no limit.
    for (const auto& test : cases) {
        GSCharCode encoding = CC_UTF8;
        EXPECT_EQ(orvanta::getCharacterBytes(test.bytes, encoding, test.available), test.expected) << test.name;
        EXPECT_EQ(encoding, test.encodingAfter) << test.name;
    }
    GSCharCode utf16 = CC_UTF16;
    // In UTF-16 a unit needs 2 available bytes, and the zero unit counts as 0.
    EXPECT_EQ(orvanta::getCharacterBytes("a\0", utf16, 2), 2);
    EXPECT_EQ(orvanta::getCharacterBytes("a\0", utf16, 1), 0);
    EXPECT_EQ(orvanta::getCharacterBytes("\0\0", utf16, 2), 0);
    GSCharCode western = CC_WesternEuropean;
    EXPECT_EQ(orvanta::getCharacterBytes("\xE4", western, 1), 1);
}

TEST(CharacterFunctionTest, GetByteOffset)
{
    const char* text = "a\xC3\xA4"
                       "b";
    // getByteOffset finds the byte offset of the nth character and stops at the NUL, so index 9
    // gives 4.
    EXPECT_EQ(orvanta::getByteOffset(text, 0, true), 0);
    EXPECT_EQ(orvanta::getByteOffset(text, 2, true), 3);
    EXPECT_EQ(orvanta::getByteOffset(text, 3, true), 4);
    EXPECT_EQ(orvanta::getByteOffset(text, 9, true), 4) << "stops at the NUL";
    // When the third argument is true, a malformed byte before the index gives -1; when it is
    // false, the offset of that byte, 1, is returned.
    EXPECT_EQ(orvanta::getByteOffset("a\xFF"
                                     "b",
                                     2, true),
              -1);
    EXPECT_EQ(orvanta::getByteOffset("a\xFF"
                                     "b",
                                     2, false),
              1);
    // For a null text, index 0 is offset 0; a later index gives -1 when the third argument is true
    // and 0 when it is false.
    EXPECT_EQ(orvanta::getByteOffset(nullptr, 0, true), 0);
    EXPECT_EQ(orvanta::getByteOffset(nullptr, 1, true), -1);
    EXPECT_EQ(orvanta::getByteOffset(nullptr, 1, false), 0);
}

TEST(CharacterFunctionTest, CountCharacters)
{
    const char* text = "a\xC3\xA4\xE2\x82\xAC";
    // The budget counts bytes and takes whole characters only: 2 bytes hold 'a' only, and 5 bytes
    // still miss the three-byte character that needs bytes 3 to 5.
    EXPECT_EQ(orvanta::countCharacters(text, -1), 3);
    EXPECT_EQ(orvanta::countCharacters(text, 0), 0);
    EXPECT_EQ(orvanta::countCharacters(text, 2), 1);
    EXPECT_EQ(orvanta::countCharacters(text, 3), 2);
    EXPECT_EQ(orvanta::countCharacters(text, 5), 2);
    // Counting ends at the malformed byte, so only "ab" counts.
    EXPECT_EQ(orvanta::countCharacters("ab\xFF"
                                       "cd",
                                       -1),
              2);
    EXPECT_EQ(orvanta::countCharacters(nullptr, -1), 0);
    // A byte budget over a buffer without NUL reads nothing beyond it.
    const char unterminated[3] = {'x', 'y', 'z'};
    EXPECT_EQ(orvanta::countCharacters(unterminated, 3), 3);
}

}  // namespace

// A host record's text field ends at its NUL or, when it has none, at its end.
TEST(StringFieldTest, ReadsAFixedFieldUpToItsNulOrItsEnd)
{
    const GS::uchar_t fullWide[4] = {u'a', u'b', u'c', u'd'};
    const GS::uchar_t shortWide[4] = {u'a', u'b', 0, u'd'};
    const char fullNarrow[3] = {'x', 'y', 'z'};
    const char emptyNarrow[3] = {0, 'y', 'z'};
    // A NUL in the first slot gives an empty String, and a field with no NUL is read to its last
    // element.
    EXPECT_STREQ(orvanta::String::ofField(fullWide).cStr(), "abcd");
    EXPECT_STREQ(orvanta::String::ofField(shortWide).cStr(), "ab");
    EXPECT_STREQ(orvanta::String::ofField(fullNarrow).cStr(), "xyz");
    EXPECT_TRUE(orvanta::String::ofField(emptyNarrow).isEmpty());
}
