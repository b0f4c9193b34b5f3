// Counting the whole UTF-8 characters of a text against decoding them one by one.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "foundation/String.h"
#include "host/gsroot/CharacterFunctions.h"
#include "support/GuardPage.h"
#include "support/RandomPieces.h"

namespace orvanta {
namespace {

// The bytes of the whole characters within limit, decoded one by one; characters (when given)
// gets their number.
std::int32_t referenceWholeBytes(const char* text, std::int32_t limit, std::int32_t* characters = nullptr)
{
    std::int32_t walked = 0;
    std::int32_t counted = 0;
    // Each step decodes with only the bytes left before limit, so a character cut by the limit,
    // like a malformed byte, answers zero or less and ends the walk; a limit of 0 gives 0.
    while (walked < limit) {
        char32_t codePoint = 0;
        const std::int32_t length = CHDecodeCharacter(text + walked, limit - walked, CC_UTF8, codePoint);
        if (length <= 0)
            break;
        walked += length;
        ++counted;
    }
    if (characters != nullptr)
        *characters = counted;
    return walked;
}

// Random texts of whole, broken and NUL pieces are cut at a random byte, and the library's counts,
// its constructor and assign must all agree with the decoding reference.
TEST(StringWholeBytes, CountMatchesDecodingEachCharacter)
{
    const std::vector<std::string> pieces = {"abcdefgh",           "a",    " ",    "\t",       "é",    "€",         "𝄞",
                                             std::string(1, '\0'), "\x80", "\xC3", "\xE2\x82", "\xFF", "0123456789"};
    std::mt19937 random(27);
    // Assigned again and again: its buffer is reused whenever the text fits.
    String reused;
    for (int round = 0; round < 20000; ++round) {
        std::string input = randomPieces(random, pieces, 10);
        // The limit runs from 0 to the full size inclusive and may fall inside a character.
        const auto limit =
            std::uniform_int_distribution<std::int32_t>(0, static_cast<std::int32_t>(input.size()))(random);
        ASSERT_EQ(countCompleteBytes(input.data(), limit, CC_UTF8), referenceWholeBytes(input.data(), limit)) << round;
        const std::string cut = input.substr(0, static_cast<std::size_t>(limit));
        // A limit of -1 makes the count stop at the NUL, so the reference gets strlen, which ends
        // early whenever the cut holds a NUL piece.
        ASSERT_EQ(countCompleteBytes(cut.c_str(), -1, CC_UTF8),
                  referenceWholeBytes(cut.c_str(), static_cast<std::int32_t>(std::strlen(cut.c_str()))))
            << round;
        // Building from a pointer and a byte limit keeps only the bytes of the whole characters
        // within it.
        const String text(input.data(), limit);
        ASSERT_EQ(std::string(text.cStr()),
                  input.substr(0, static_cast<std::size_t>(referenceWholeBytes(input.data(), limit))))
            << round;
        std::int32_t characters = 0;
        referenceWholeBytes(input.data(), limit, &characters);
        ASSERT_EQ(countCharacters(input.data(), limit), characters) << round;
        // Assigning into the reused String must give the same bytes and byte count as building a
        // new one.
        reused.assign(input.data(), limit);
        ASSERT_EQ(std::string(reused.cStr()), std::string(text.cStr())) << round;
        ASSERT_EQ(reused.getByteCount(), text.getByteCount()) << round;
    }
}

// The "" piece lets texts vary in how many pieces they have; every third round makes both sides
// equal, and == with a C string must answer as == with a String made from it.
TEST(StringWholeBytes, EqualityWithATextMatchesEqualityWithItsString)
{
    const std::vector<std::string> pieces = {"a", "b", "é", "€", "\x80", "\xC3", "", "ab"};
    std::mt19937 random(27);
    for (int round = 0; round < 20000; ++round) {
        std::string first;
        std::string second;
        for (std::string* text : {&first, &second}) {
            *text += randomPieces(random, pieces, 3);
        }
        if (round % 3 == 0)
            second = first;
        const String text(first.c_str());
        ASSERT_EQ(text == second.c_str(), text == String(second.c_str())) << first << " / " << second;
    }
}

// A String of raw bytes: filled, then appended to, so that its length is known while its bytes
// need not be whole characters (a malformed first byte makes it empty).
String rawString(const std::string& head, const std::string& tail)
{
    String text;
    // The fill repeats head's first byte head.size() times rather than copying head, so a
    // three-byte head becomes three copies of its lead byte; an empty head adds nothing.
    text.setLength(static_cast<std::int32_t>(head.size()), head.empty() ? 'x' : head[0]);
    text.append(tail.c_str());
    return text;
}

TEST(StringWholeBytes, EqualityOfTwoStringsMatchesTheHostComparison)
{
    const std::vector<std::string> pieces = {"a", "b", "é", "€", "\x80", "\xC3", "", "ab"};
    std::mt19937 random(27);
    for (int round = 0; round < 20000; ++round) {
        std::array<std::string, 4> parts;
        for (std::string& part : parts) {
            part += randomPieces(random, pieces, 2);
        }
        if (round % 3 == 0) {
            parts[2] = parts[0];
            parts[3] = parts[1];
        }
        // Each side made from a text or from raw bytes, in every pairing.
        const bool firstRaw = round % 4 < 2;
        // The round modulo 4 picks the pairing: 0 raw and raw, 1 raw and text, 2 text and raw, 3
        // text and text.
        const bool secondRaw = round % 2 == 0;
        const String first = firstRaw ? rawString(parts[0], parts[1]) : String((parts[0] + parts[1]).c_str());
        const String second = secondRaw ? rawString(parts[2], parts[3]) : String((parts[2] + parts[3]).c_str());
        // Empty sides go to the host comparison as "" and whole texts with -1; a case-sensitive
        // answer of zero counts as equal.
        const bool expected = CHCompareTexts(first.isEmpty() ? "" : first.cStr(), -1,
                                             second.isEmpty() ? "" : second.cStr(), -1, CaseSensitive, CC_UTF8) == 0;
        ASSERT_EQ(first == second, expected) << parts[0] << parts[1] << " / " << parts[2] << parts[3];
        ASSERT_EQ(first == second, first.compare(second) == 0);
    }
}

// Walks count characters of text with the host's measure of each, as offsets were found before.
std::int32_t referenceOffset(const char* text, std::int32_t count, bool strict)
{
    std::int32_t offset = 0;
    // The walk ends after count characters or at the NUL, whichever comes first; a measure that
    // fails answers -1 when strict, and otherwise the offset reached before it.
    for (std::int32_t walked = 0; walked < count && text[offset] != '\0'; ++walked) {
        const std::int32_t length = CHCharBytes(text + offset, CC_UTF8);
        if (length <= 0)
            return strict ? -1 : offset;
        offset += length;
    }
    return offset;
}

// getByteOffset in both modes, and the String's byte counts over all characters or over some, must
// match the per-character reference; up to 12 characters are asked of texts of at most 8 pieces.
TEST(StringWholeBytes, OffsetsMatchMeasuringEachCharacter)
{
    const std::vector<std::string> pieces = {"abc", "a", "é", "€", "𝄞", "\x80", "\xC3", "\xE2\x82", " "};
    std::mt19937 random(27);
    for (int round = 0; round < 20000; ++round) {
        std::string input = randomPieces(random, pieces, 8);
        const auto characters = std::uniform_int_distribution<std::int32_t>(0, 12)(random);
        for (bool strict : {false, true})
            ASSERT_EQ(getByteOffset(input.c_str(), characters, strict),
                      referenceOffset(input.c_str(), characters, strict))
                << round;
        const String text(input.c_str());
        // INT32_MAX walks to the NUL or to the first failing measure, whichever comes first.
        ASSERT_EQ(text.getByteCount(), referenceOffset(text.cStr(), INT32_MAX, false)) << round;
        ASSERT_EQ(text.getByteCount(characters), referenceOffset(text.cStr(), characters, false)) << round;
    }
}

// Each text and its NUL end right before an unreadable page while the budget is 4096 bytes, so the
// constructor, append and countCompleteBytes pass only if they stop at the NUL.
TEST(StringWholeBytes, ABudgetPastTheNulReadsNothingBeyondIt)
{
    for (const std::string text : {"", "abc", "0123456789abcdef0123456", "caf\xC3\xA9"}) {
        SCOPED_TRACE(text);
        // The text and its NUL end at the guard page.
        const BytesBeforeGuardPage guarded(std::string_view(text.c_str(), text.size() + 1));
        ASSERT_NE(guarded.data(), nullptr);
        EXPECT_EQ(std::string(String(guarded.data(), 4096).cStr()), text);
        String appended("x");
        appended.append(guarded.data(), 4096);
        EXPECT_EQ(std::string(appended.cStr()), "x" + text);
        EXPECT_EQ(countCompleteBytes(guarded.data(), 4096, CC_UTF8), static_cast<std::int32_t>(text.size()));
    }
}

}  // namespace
}  // namespace orvanta
