/*
 * Tests GS::UniString, which stores UTF-16 units decoded from byte text in a chosen GSCharCode,
 * together with the CH character functions and IO::Name. Text comes in through constructors that
 * take bytes, a length (-1 reads up to the end mark) and a code. It goes out through ToCStr in any
 * code, or through ToUStr as UTF-16. A reference decoder built on CHDecodeCharacter checks, over
 * random inputs, that decoding a whole string gives the same result as decoding it one character
 * at a time. The remaining tests cover ranges, case conversion, character classes and extensions
 * of file names.
 */
#include "host/gsroot/UniString.h"

#include "host/gsroot/CharacterFunctions.h"
#include "host/io/Name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>

namespace {

std::string utf8Of(const GS::UniString& text)
{
    // Start 0 and count MaxUSize cover the whole text, with no extra end bytes.
    return text.ToCStr(0, GS::MaxUSize, CC_UTF8, 0);
}

TEST(UniStringTest, DecodesUtf8)
{
    // A character above U+FFFF takes two UTF-16 units, so four characters give five units.
    const GS::UniString text("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
    ASSERT_EQ(text.GetLength(), 5u);
    EXPECT_EQ(text[0], u'a');
    EXPECT_EQ(text[1], 0x00E4);
    EXPECT_EQ(text[2], 0x20AC);
    EXPECT_EQ(text[3], 0xD83D);
    EXPECT_EQ(text[4], 0xDE00);
    EXPECT_EQ(utf8Of(text), "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(UniStringTest, MalformedUtf8BecomesReplacementCharacters)
{
    // The literal is split so that the hex escape cannot take in the "b". The bad byte becomes a
    // single U+FFFD.
    const GS::UniString text("a\xFF"
                             "b",
                             -1, CC_UTF8);
    ASSERT_EQ(text.GetLength(), 3u);
    EXPECT_EQ(text[1], 0xFFFD);
    // A length of 1 reads only "a", and a null pointer gives an empty string.
    EXPECT_EQ(GS::UniString("ab", 1, CC_UTF8).GetLength(), 1u);
    EXPECT_TRUE(GS::UniString(static_cast<const char*>(nullptr)).IsEmpty());
}

// UTF-8 decoded a character at a time, as the plain reading does.
std::u16string decodedByCharacter(const std::string& bytes, std::int32_t length)
{
    std::u16string units;
    std::int32_t offset = 0;
    // A negative length reads until a zero byte. Otherwise reading stops after length bytes.
    while (length < 0 || offset < length) {
        char32_t codePoint = 0;
        const std::int32_t used =
            CHDecodeCharacter(bytes.data() + offset, length < 0 ? -1 : length - offset, CC_UTF8, codePoint);
        if (used > 0) {
            // Worked example: for 0x1F600, minus 0x10000 is 0xF600. Shifting right by 10 gives
            // 0x3D, so the high unit is 0xD83D. The low 10 bits are 0x200, so the low unit is
            // 0xDE00, as in DecodesUtf8.
            if (codePoint > 0xFFFF) {
                units.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
                units.push_back(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
            } else {
                units.push_back(static_cast<char16_t>(codePoint));
            }
            offset += used;
            continue;
        }
        // A zero byte that will not decode ends the text, even inside the counted bytes.
        if (bytes[static_cast<std::size_t>(offset)] == 0)
            break;
        // Any other undecodable byte becomes one U+FFFD, and decoding goes on from the next byte.
        units.push_back(u'\xFFFD');
        ++offset;
    }
    return units;
}

// Runs of ASCII between characters of every length, malformed bytes, end
// marks inside the counted bytes and counts that cut a character.
TEST(UniStringTest, Utf8DecodesAsCharacterByCharacter)
{
    const std::string pieces[] = {"a",    "Zz 0~", "\x7F",     "\xC3\xA4",           "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                  "\xFF", "\xC3",  "\xE2\x82", std::string(1, '\0'), "\x80"};
    // A fixed seed makes each trial repeatable, and the trial number is printed on failure.
    std::mt19937 random(35);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string bytes;
        const int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i)
            bytes += pieces[random() % std::size(pieces)];
        // The length ranges from 0 to the full size, so it can cut a multi-byte character
        // anywhere.
        const auto length = static_cast<std::int32_t>(random() % (bytes.size() + 1));
        // The added zero keeps both -1 readings inside the buffer. It also lies outside every
        // counted length.
        bytes.push_back('\0');
        const GS::UniString counted(bytes.data(), length, CC_UTF8);
        const std::u16string expectedCounted = decodedByCharacter(bytes, length);
        ASSERT_EQ(std::u16string(counted.ToUStr(), counted.GetLength()), expectedCounted) << trial;
        const GS::UniString marked(bytes.data());
        ASSERT_EQ(std::u16string(marked.ToUStr(), marked.GetLength()), decodedByCharacter(bytes, -1)) << trial;
    }
}

// One encoding under test, with its name for failure messages and the same three characters in its
// bytes.
struct EncodingCase {
    const char* name;
    GSCharCode code;
    std::string bytes;  // without the end mark
};

// a, a-umlaut, euro sign in each code.
const EncodingCase EncodingCases[] = {
    {"UTF-8", CC_UTF8, std::string("a\xC3\xA4\xE2\x82\xAC")},
    {"UTF-16", CC_UTF16, std::string("a\0\xE4\0\xAC\x20", 6)},
    {"UTF-32", CC_UTF32, std::string("a\0\0\0\xE4\0\0\0\xAC\x20\0\0", 12)},
    {"Windows-1252", CC_WesternEuropean, std::string("a\xE4\x80")},
};

TEST(UniStringTest, ConvertsEachEncodingBothWays)
{
    for (const EncodingCase& test : EncodingCases) {
        const GS::UniString decoded(test.bytes.data(), static_cast<std::int32_t>(test.bytes.size()), test.code);
        EXPECT_EQ(utf8Of(decoded), "a\xC3\xA4\xE2\x82\xAC") << test.name;
        const std::string encoded = decoded.ToCStr(0, GS::MaxUSize, test.code, 0);
        // Only the prefix is compared, since ToCStr appends the code's end mark to the bytes.
        EXPECT_EQ(encoded.substr(0, test.bytes.size()), test.bytes) << test.name;
        // The encoded text ends with a zero unit of its code, so -1 finds its end.
        const GS::UniString again(encoded.c_str(), -1, test.code);
        EXPECT_TRUE(again == decoded) << test.name;
    }
}

TEST(UniStringTest, UnknownCodesReadAsWesternAndUnmappableBecomeQuestionMarks)
{
    // An unrecognised code number is read as Western European, so this one byte decodes as it
    // would in that code.
    EXPECT_EQ(utf8Of(GS::UniString("\xE4", -1, static_cast<GSCharCode>(1250))), "\xC3\xA4");
    // A character with no Western byte comes out as '?', while the euro sign maps to its single
    // byte.
    EXPECT_EQ(GS::UniString("\xE2\x82\xAC\xE4\xB8\xAD").ToCStr(0, GS::MaxUSize, CC_WesternEuropean, 0), "\x80?");
}

TEST(UniStringTest, Utf32CharactersOutsideTheBasicPlane)
{
    const char32_t units[] = {0x1F600, 0};
    // A single UTF-32 unit above U+FFFF is stored as a surrogate pair, so the length is 2.
    const GS::UniString text(reinterpret_cast<const char*>(units), -1, CC_UTF32);
    EXPECT_EQ(text.GetLength(), 2u);
    EXPECT_EQ(utf8Of(text), "\xF0\x9F\x98\x80");
}

TEST(UniStringTest, RangesAndSubstrings)
{
    const GS::UniString text("abcdef");
    // ToCStr takes a start and a count of units. A count past the end is clipped, and a start past
    // the end gives "". GetSubstring clips the same way.
    EXPECT_EQ(text.ToCStr(2, 3, CC_UTF8, 0), "cde");
    EXPECT_EQ(text.ToCStr(4, GS::MaxUSize, CC_UTF8, 0), "ef");
    EXPECT_EQ(text.ToCStr(9, 2, CC_UTF8, 0), "");
    EXPECT_EQ(utf8Of(text.GetSubstring(1, 2)), "bc");
    EXPECT_EQ(utf8Of(text.GetSubstring(4, 99)), "ef");
    EXPECT_TRUE(text.GetSubstring(7, 1).IsEmpty());
}

TEST(UniStringTest, Utf16ConstructionAndAppend)
{
    const GS::uchar_t units[] = {u'x', u'y', u'z', 0};
    EXPECT_EQ(GS::UniString(units).GetLength(), 3u);
    EXPECT_EQ(GS::UniString(units, 2).GetLength(), 2u);
    // A count past the source's zero unit stops there, so 99 still gives length 3.
    EXPECT_EQ(GS::UniString(units, 99).GetLength(), 3u);
    GS::UniString text(units);
    text += GS::UniString("!");
    EXPECT_EQ(utf8Of(text), "xyz!");
    GS::UniString assigned;
    // Assigning a char pointer decodes it as UTF-8, so two bytes make one unit.
    assigned = "\xC3\xA4";
    EXPECT_EQ(assigned.GetLength(), 1u);
    EXPECT_TRUE(assigned != text);
    EXPECT_EQ(std::u16string(text.ToUStr()), u"xyz!");
}

TEST(UniStringTest, UcsncpyPadsWithZeros)
{
    GS::uchar_t target[6];
    std::fill(std::begin(target), std::end(target), u'#');
    // The source's two units are copied, then zeros fill up to 4 units, and target[4] is left
    // alone.
    GS::ucsncpy(target, u"ab", 4);
    EXPECT_EQ(target[0], u'a');
    EXPECT_EQ(target[2], 0);
    EXPECT_EQ(target[3], 0);
    EXPECT_EQ(target[4], u'#');
    // A source longer than the count is cut to exactly 3 units.
    GS::ucsncpy(target, u"abcdef", 3);
    EXPECT_EQ(target[2], u'c');
    EXPECT_EQ(target[3], 0);  // left from before: no terminator is added
    EXPECT_EQ(GS::ucslen(u"abc"), 3u);
    EXPECT_EQ(GS::ucslen(nullptr), 0u);
}

// --- Character functions -----------------------------------------------

TEST(CharacterFunctionsTest, CharacterBytes)
{
    // Byte length of the first character. A malformed lead, a lone continuation byte, a lead
    // followed by a non-continuation byte and the end mark all give 0. In UTF-16 and UTF-32 a zero
    // unit also counts as the end mark.
    const struct {
        const char* text;
        GSCharCode code;
        std::int32_t bytes;
    } cases[] = {
        {"a", CC_UTF8, 1},
        {"\xC3\xA4", CC_UTF8, 2},
        {"\xE2\x82\xAC", CC_UTF8, 3},
        {"\xF0\x9F\x98\x80", CC_UTF8, 4},
        {"", CC_UTF8, 0},
        {"\xFF", CC_UTF8, 0},
        {"\x80", CC_UTF8, 0},
        {"\xC3"
         "a",
         CC_UTF8, 0},
        {"\xE4", CC_WesternEuropean, 1},
        {"a\0", CC_UTF16, 2},
        {"\0\0", CC_UTF16, 0},
        {"a\0\0\0", CC_UTF32, 4},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CHCharBytes(test.text, test.code), test.bytes) << test.text << " in " << test.code;
    }
    EXPECT_EQ(CHCharBytes(nullptr), 0);
}

TEST(CharacterFunctionsTest, CompareTexts)
{
    // Case-sensitive order follows code points, so "B" sorts before "a" and "z" before any
    // non-ASCII character.
    EXPECT_LT(CHCompareTexts("a", -1, "b", -1, CaseSensitive, CC_UTF8), 0);
    EXPECT_GT(CHCompareTexts("a", -1, "B", -1, CaseSensitive, CC_UTF8), 0);
    // The lengths limit the comparison to "ab" on each side.
    EXPECT_EQ(CHCompareTexts("abc", 2, "abd", 2, CaseSensitive, CC_UTF8), 0);
    EXPECT_LT(CHCompareTexts("ab", -1, "abc", -1, CaseSensitive, CC_UTF8), 0);
    EXPECT_LT(CHCompareTexts("z", -1, "\xC3\xA4", -1, CaseSensitive, CC_UTF8), 0);
    // Case-insensitive comparison also folds non-ASCII letters, and then "a" sorts before "B".
    EXPECT_EQ(CHCompareTexts("ABC\xC3\x84", -1, "abc\xC3\xA4", -1, CaseInsensitive, CC_UTF8), 0);
    EXPECT_LT(CHCompareTexts("a", -1, "B", -1, CaseInsensitive, CC_UTF8), 0);
    // A null text compares equal to an empty one.
    EXPECT_EQ(CHCompareTexts(nullptr, -1, "", -1, CaseSensitive, CC_UTF8), 0);
}

TEST(CharacterFunctionsTest, CaseConversionKeepsPositions)
{
    // Each letter keeps its byte length when its case changes, so positions in the buffer stay
    // valid.
    char text[] = "ab\xC3\xA4\xC3\xB6Z1";
    CHtoUpper(text);
    EXPECT_STREQ(text, "AB\xC3\x84\xC3\x96Z1");
    // The third byte starts a two-byte character, which is left unchanged because its second byte
    // lies outside the count.
    CHtoLower(text, 3);  // only the first three bytes
    EXPECT_STREQ(text, "ab\xC3\x84\xC3\x96Z1");
    CHtoLower(text);
    EXPECT_STREQ(text, "ab\xC3\xA4\xC3\xB6z1");
    char western[] = "\xE4x";
    // In the Western code each single byte is converted.
    CHtoUpper(western, -1, CC_WesternEuropean);
    EXPECT_STREQ(western, "\xC4X");
    CHtoUpper(nullptr);
}

TEST(CharacterFunctionsTest, CharacterClasses)
{
    EXPECT_TRUE(CHisAlpha("a"));
    EXPECT_TRUE(CHisAlpha("\xC3\xA4"));
    EXPECT_FALSE(CHisAlpha("1"));
    EXPECT_TRUE(CHisDigit("7"));
    EXPECT_FALSE(CHisDigit("x"));
    EXPECT_TRUE(CHisAlnum("x"));
    EXPECT_TRUE(CHisAlnum("0"));
    EXPECT_FALSE(CHisAlnum("_"));
    EXPECT_FALSE(CHisAlnum("-"));
    EXPECT_FALSE(CHisAlnum(""));
    EXPECT_FALSE(CHisAlpha("\xFF"));
}

TEST(CharacterFunctionsTest, EncodesAndDecodesCharacters)
{
    char out[4];
    EXPECT_EQ(CHEncodeCharacter(0x20AC, CC_UTF8, out), 3);
    EXPECT_EQ(std::memcmp(out, "\xE2\x82\xAC", 3), 0);
    // The UTF-8 form of U+FFFD is also 3 bytes, so the count alone does not tell the two apart.
    EXPECT_EQ(CHEncodeCharacter(0xD800, CC_UTF8, out), 3);  // a lone surrogate is U+FFFD
    EXPECT_EQ(std::memcmp(out, "\xEF\xBF\xBD", 3), 0);
    // UTF-16 needs a surrogate pair here, so 4 bytes. A character with no Western byte encodes to
    // 0 bytes.
    EXPECT_EQ(CHEncodeCharacter(0x1F600, CC_UTF16, out), 4);
    EXPECT_EQ(CHEncodeCharacter(0x4E2D, CC_WesternEuropean, out), 0);
    char32_t codePoint = 0;
    EXPECT_EQ(CHDecodeCharacter("\xC3\xA4", -1, CC_UTF8, codePoint), 2);
    EXPECT_EQ(codePoint, 0xE4u);
    EXPECT_EQ(CHDecodeCharacter("\xC3\xA4", 1, CC_UTF8, codePoint), 0) << "not all bytes available";
    // In the Western code byte 0x80 decodes to the euro sign, which is not U+0080.
    EXPECT_EQ(CHDecodeCharacter("\x80", -1, CC_WesternEuropean, codePoint), 1);
    EXPECT_EQ(codePoint, 0x20ACu);
}

// --- File-system names --------------------------------------------------

TEST(NameTest, ExtensionsAndText)
{
    // The extension is what follows the last dot, and DeleteExtension removes that dot along with
    // it. A name whose only dot is at the start has no extension.
    IO::Name name("report.final.txt");
    EXPECT_TRUE(name.HasExtension());
    EXPECT_EQ(utf8Of(name.GetExtension()), "txt");
    name.DeleteExtension();
    EXPECT_EQ(utf8Of(name.ToString()), "report.final");
    name.AppendExtension(GS::UniString("xml"));
    EXPECT_EQ(utf8Of(name.ToString()), "report.final.xml");
    EXPECT_FALSE(IO::Name(".hidden").HasExtension());
    EXPECT_FALSE(IO::Name("plain").HasExtension());
    EXPECT_TRUE(IO::Name().IsEmpty());
    EXPECT_TRUE(IO::Name("a") == IO::Name(GS::UniString("a")));
    EXPECT_TRUE(IO::Name("a") != IO::Name("b"));
}

}  // namespace
