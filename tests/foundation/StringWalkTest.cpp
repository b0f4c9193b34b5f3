// The String's remembered positions and lengths against straightforward
// references on random texts: indexing against a walk from the start,
// replaceAll against replacing hit by hit and against std::u32string.
#include "foundation/String.h"

#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using orvanta::String;

namespace {

// Adds nothing to MemoryLeakTest, so every test below runs inside that fixture's SetUp and
// TearDown.
class StringWalkTest : public MemoryLeakTest {};

// Characters of one to four bytes.
const char* const pieces[] = {"a", "b", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", " "};

// Draws a character count from 0 to maxCharacters inclusive and appends that many whole pieces, so
// the text may be empty and its byte size lies between the count and four times it; with
// maxCharacters 3 the longest text is 12 bytes.
std::string randomText(std::mt19937& random, std::size_t maxCharacters)
{
    std::uniform_int_distribution<std::size_t> length(0, maxCharacters);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::string text;
    for (std::size_t count = length(random); count > 0; --count) {
        text += pieces[piece(random)];
    }
    return text;
}

// Reference decoder, used only on texts built from whole pieces: the lead byte alone picks the
// length, and 0x7F >> length keeps its payload bits (0x1F for two bytes, 0x07 for four) before
// each following byte adds six more bits.
std::u32string decoded(const std::string& text)
{
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        }
        points += point;
        at += length;
    }
    return points;
}

// Inverse of decoded, choosing the length by the code point's range; 0x800, the first three-byte
// point, gives the bytes 0xE0, 0xA0, 0x80.
std::string encoded(const std::u32string& points)
{
    std::string text;
    for (char32_t point : points) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return text;
}

// Replacing hit by hit, going on behind each replacement.
void replaceHitByHit(String& text, const String& needle, const String& replacement)
{
    // An empty needle leaves the text as it is, so the ReplaceAll test expects replaceAll to
    // change nothing for it too.
    const std::int32_t needleCount = needle.getLength();
    if (needleCount == 0) {
        return;
    }
    const std::int32_t replacementCount = replacement.getLength();
    // The next search starts just behind the inserted replacement, counted in characters, so text
    // inside a replacement is never searched: "aa" with needle "a" and replacement "aa" becomes
    // "aaa" at 0, then "aaaa" at 2, then nothing is found from 4.
    for (std::int32_t found = text.find(needle, 0); found >= 0; found = text.find(needle, found + replacementCount)) {
        text.replace(found, needleCount, replacement);
    }
}

// Third reference, on code points: copies the gap before each hit, then the replacement, and
// resumes after the hit, so hits never overlap; "abab" with needle "b" and replacement "xy" gives
// "axyaxy". The needle must be nonempty, since find of an empty needle succeeds at every position
// and the loop would not end.
std::u32string replacedPoints(std::u32string text, const std::u32string& needle, const std::u32string& replacement)
{
    std::u32string result;
    std::size_t from = 0;
    for (std::size_t found = text.find(needle); found != std::u32string::npos; found = text.find(needle, from)) {
        result.append(text, from, found - from);
        result += replacement;
        from = found + needle.size();
    }
    result.append(text, from, std::u32string::npos);
    return result;
}

// Every offset answered by indexing must equal an independent getByteOffset walk from the start in
// non-strict mode, for indexes up to three past the end.
TEST_F(StringWalkTest, IndexingAnswersTheOffsetOfAWalkFromTheStart)
{
    std::mt19937 random(26);
    for (int round = 0; round < 300; ++round) {
        String text(randomText(random, 40).c_str());
        if (round % 3 == 0 && text.getByteCount() > 2) {
            // A malformed byte written in place ends the walk there.
            *text[text.getLength() / 2] = '\xFF';
        }
        const String& constant = text;
        if (constant[0] == nullptr) {
            continue;  // no buffer: nothing to walk
        }
        // The three extra indexes reach past the end; the random jumps are drawn from 0 to this
        // bound inclusive, so after the upward walk they also go backwards.
        const std::int32_t length = text.getLength() + 3;
        std::uniform_int_distribution<std::int32_t> index(0, length);
        std::vector<std::int32_t> order;
        for (std::int32_t i = 0; i < length; ++i) {
            order.push_back(i);  // upwards, the walk the offset is kept for
        }
        for (int jump = 0; jump < 20; ++jump) {
            order.push_back(index(random));  // and anywhere
        }
        for (std::int32_t i : order) {
            const std::int32_t expected = orvanta::getByteOffset(text.cStr(), i, false);
            ASSERT_EQ(constant[i] - text.cStr(), expected) << "round " << round << " index " << i;
        }
    }
}

// Each change must drop any remembered position: after erase the same 'x' moves from index 2 to 1,
// inserting one four-byte character puts it back at 2, and after clear an index past the end
// points at the terminating NUL.
TEST_F(StringWalkTest, IndexingFollowsChangesToTheText)
{
    String text("a\xC3\xA4"
                "bc");
    EXPECT_EQ(*text[3], 'c');
    text.assign("\xE2\x82\xAC\xE2\x82\xAC"
                "x");
    EXPECT_EQ(*text[2], 'x');
    text.erase(0, 1);
    EXPECT_EQ(*text[1], 'x');
    text.insert(0, String("\xF0\x9F\x98\x80"));
    EXPECT_EQ(*text[2], 'x');
    text.reverse();
    EXPECT_EQ(*text[0], 'x');
    text.clear();
    EXPECT_EQ(*text[2], '\0');
    text += "pq";
    EXPECT_EQ(*text[1], 'q');
    String moved(std::move(text));
    EXPECT_EQ(*moved[1], 'q');
    moved = String("\xC3\xA4z");
    EXPECT_EQ(*moved[1], 'z');
}

// Mirrors every change in a std::string and compares the bytes after each step; operations 5 to 7
// all append, so appending is three times as likely as any other case.
TEST_F(StringWalkTest, AppendingKeepsTheBytesAcrossEveryChange)
{
    std::mt19937 random(27);
    std::uniform_int_distribution<int> operation(0, 7);
    String text;
    std::string expected;
    for (int step = 0; step < 2000; ++step) {
        const std::string piece = randomText(random, 3);
        switch (operation(random)) {
        case 0:
            text.clear();
            expected.clear();
            break;
        // setLength gets a byte count here and leaves exactly that many bytes; half of 7 bytes
        // keeps 3.
        case 1:
            // A cut may fall inside a character: its first bytes stay.
            text.setLength(static_cast<std::int32_t>(expected.size() / 2), 'y');
            expected.resize(expected.size() / 2);
            break;
        case 4:
            text.setLength(static_cast<std::int32_t>(expected.size() + 2), 'y');
            expected += "yy";
            break;
        case 2:
            // A NUL written at index 0 must make the String read as empty afterwards.
            if (!expected.empty()) {
                *text[0] = '\0';  // cut through the writable address
                expected.clear();
            }
            break;
        case 3:
            text = String(piece.c_str());
            expected = piece;
            break;
        default:
            text += piece.c_str();
            expected += piece;
            break;
        }
        ASSERT_EQ(std::string(text.cStr()), expected) << "step " << step;
    }
}

// Runs replaceAll and the hit-by-hit reference on twin copies and requires the same bytes and the
// same capacity; rounds without a malformed byte are also checked against plain code point
// replacement.
TEST_F(StringWalkTest, ReplaceAllGivesWhatReplacingHitByHitGives)
{
    std::mt19937 random(28);
    for (int round = 0; round < 400; ++round) {
        const std::string source = randomText(random, 30);
        const std::string needle = randomText(random, 2);
        const std::string replacement = randomText(random, 3);
        String fast(source.c_str());
        String reference(source.c_str());
        // Both copies are spoiled at the same index, so the two paths start from identical bytes.
        if (round % 4 == 0 && source.size() > 4) {
            // Past a malformed byte nothing matches, and a replacement drops it and the rest.
            *fast[fast.getLength() / 2 + 1] = '\xFF';
            *reference[reference.getLength() / 2 + 1] = '\xFF';
        }
        fast.replaceAll(String(needle.c_str()), String(replacement.c_str()));
        replaceHitByHit(reference, String(needle.c_str()), String(replacement.c_str()));
        ASSERT_EQ(std::string(fast.cStr()), std::string(reference.cStr()))
            << "round " << round << " needle '" << needle << "' replacement '" << replacement << "'";
        ASSERT_EQ(fast.getCapacity(), reference.getCapacity()) << "round " << round;
        // The code point reference runs only where the bytes are whole and the needle nonempty,
        // the two conditions decoded and replacedPoints need.
        if (round % 4 != 0 && !needle.empty()) {
            EXPECT_EQ(std::string(fast.cStr()),
                      encoded(replacedPoints(decoded(source), decoded(needle), decoded(replacement))));
        }
    }
}

// 33334 of the 100000 characters take two bytes; each becomes two ASCII bytes, so the byte size
// stays 133334 while the character count rises to 133334.
TEST_F(StringWalkTest, ReplaceAllOfOneCharacterOverALongText)
{
    std::string source;
    for (int i = 0; i < 100000; ++i) {
        source += i % 3 == 0 ? "\xC3\xA4" : "a";
    }
    String text(source.c_str());
    text.replaceAll(String("\xC3\xA4"), String("ae"));
    std::string expected;
    for (int i = 0; i < 100000; ++i) {
        expected += i % 3 == 0 ? "ae" : "a";
    }
    EXPECT_EQ(std::string(text.cStr()), expected);
}

}  // namespace
