/*
 * These tests cover GS::Guid, a value of two 64-bit halves, and its text form. ConvertToString
 * writes upper-case groups with the high half first, and ConvertFromString returns zero on success
 * and keeps the old value on a malformed text. Generate gives distinct version-four values, and
 * Compare orders by the high half first, as unsigned numbers. The separate byte reader
 * GuidBytesFromText is checked against a character-by-character reference on random, partly
 * damaged texts.
 */
#include "host/gsroot/Guid.h"
#include "standin/gsroot/HexText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <set>
#include <utility>

namespace {

TEST(GSGuidTest, TextFormIsUpperCaseGroupsHighHalfFirst)
{
    // The high half fills the first sixteen digits as groups of 8, 4 and 4, and the low half the
    // last sixteen as 4 and 12. So 0x0123ABCD456789EF becomes 0123ABCD-4567-89EF.
    const GS::Guid guid(0x0123ABCD456789EFull, 0x0123456789ABCDEFull);
    char buffer[GS::Guid::TextLength + 1];
    // ConvertToString returns the buffer it filled, and it returns null when given no buffer.
    EXPECT_EQ(guid.ConvertToString(buffer), buffer);
    EXPECT_STREQ(buffer, "0123ABCD-4567-89EF-0123-456789ABCDEF");
    EXPECT_EQ(guid.ConvertToString(nullptr), nullptr);

    GS::Guid read;
    EXPECT_EQ(read.ConvertFromString(buffer), 0);
    EXPECT_EQ(read, guid);
    EXPECT_EQ(read.Compare(guid), 0);
}

TEST(GSGuidTest, MalformedTextsLeaveTheValue)
{
    const GS::Guid original(1, 2);
    // Each text fails a different check: empty text, braces with nothing in them, a dash in a
    // digit place, a dash moved, a letter that is not hexadecimal, and braces that do not match.
    // After each one the value must still equal 1, 2.
    for (const char* text : {"", "{}", "0123ABCD-4567-89EF-0123-456789ABCDE-", "0123ABCD45-67-89EF-0123-456789ABCDEF",
                             "0123ABCD-4567-89EF-0123-456789ABCDEZ", "{0123ABCD-4567-89EF-0123-456789ABCDEF)"}) {
        GS::Guid guid = original;
        EXPECT_NE(guid.ConvertFromString(text), 0) << text;
        EXPECT_EQ(guid, original) << text;
    }
    GS::Guid guid = original;
    EXPECT_NE(guid.ConvertFromString(nullptr), 0);
    EXPECT_EQ(guid, original);
}

TEST(GSGuidTest, GeneratedValuesAreVersionFourAndDistinct)
{
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
    for (int index = 0; index < 1000; ++index) {
        GS::Guid guid;
        guid.Generate();
        EXPECT_FALSE(guid.IsNull());
        // The version, 4, sits in bits 12 to 15 of the high half, and the top two bits of the low
        // half must read binary 10, which is 2.
        EXPECT_EQ((guid.GetHigh() >> 12) & 0xF, 4u);
        EXPECT_EQ(guid.GetLow() >> 62, 2u);
        // All 1000 generated pairs must be new to the set, so a single repeat fails the test.
        EXPECT_TRUE(seen.insert({guid.GetHigh(), guid.GetLow()}).second);
    }
}

TEST(GSGuidTest, CompareOrdersHighHalfFirstAsUnsigned)
{
    // A low half of all ones still sorts below a high half of 1, and a high half of all ones sorts
    // above it. This shows the halves are compared as unsigned numbers, with the high half first.
    EXPECT_LT(GS::Guid(0, ~0ull).Compare(GS::Guid(1, 0)), 0);
    EXPECT_GT(GS::Guid(~0ull, 0).Compare(GS::Guid(1, 0)), 0);
    EXPECT_LT(GS::Guid(5, 1).Compare(GS::Guid(5, 2)), 0);
    EXPECT_EQ(GS::Guid(5, 2).GetHashValue(), GS::Guid(5, 2).GetHashValue());
    GS::Guid cleared(5, 2);
    cleared.Clear();
    EXPECT_TRUE(cleared.IsNull());
}

TEST(GSGuidTest, ByteTextFormIsStrictAndMatchesTheGuid)
{
    const std::uint8_t bytes[16] = {0x01, 0x23, 0xAB, 0xCD, 0x45, 0x67, 0x89, 0xEF,
                                    0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    char text[GS::Guid::TextLength + 1];
    // The sixteen bytes print in order as upper-case pairs, with dashes after bytes 4, 6, 8 and
    // 10. That gives the same text as the Guid whose halves hold these bytes.
    GS::GuidBytesToText(bytes, text);
    EXPECT_STREQ(text, "0123ABCD-4567-89EF-0123-456789ABCDEF");

    std::uint8_t read[16] = {};
    EXPECT_TRUE(GS::GuidBytesFromText("0123abcd-4567-89ef-0123-456789abcdef", read));
    EXPECT_EQ(std::memcmp(read, bytes, sizeof bytes), 0);
    // Unlike the Guid's own reader, the byte form takes no braces or blanks.
    for (const char* bad : {"{0123ABCD-4567-89EF-0123-456789ABCDEF}", " 0123ABCD-4567-89EF-0123-456789ABCDEF",
                            "0123ABCD-4567-89EF-0123-456789ABCDEZ", "0123ABCD-4567-89EF-0123+456789ABCDEF"}) {
        // Seeding the first byte with 7 shows that a refused text writes nothing into the output.
        std::uint8_t kept[16] = {7};
        EXPECT_FALSE(GS::GuidBytesFromText(bad, kept)) << bad;
        EXPECT_EQ(kept[0], 7) << bad;
    }
}

// The byte form read one character at a time: dashes at 8, 13, 18 and 23, a hexadecimal
// digit everywhere else.
bool referenceBytesFromText(std::string_view text, std::uint8_t (&bytes)[16])
{
    // Only a 36-character text can hold 32 digits and 4 dashes.
    if (text.size() != 36)
        return false;
    std::uint8_t read[16] = {};
    int digit = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (position == 8 || position == 13 || position == 18 || position == 23) {
            if (text[position] != '-')
                return false;
            continue;
        }
        const int value = GS::HexDigitValue(text[position]);
        if (value < 0)
            return false;
        // Two digits make one byte, with the first as its high half: digits 0 and 1 both go to
        // byte 0, so "ab" gives 0xAB.
        read[digit / 2] = static_cast<std::uint8_t>(read[digit / 2] << 4 | value);
        ++digit;
    }
    // The output is written only after the whole text has passed, so a refusal leaves the caller's
    // bytes untouched. The test holds the real reader to the same rule.
    std::memcpy(bytes, read, sizeof read);
    return true;
}

TEST(GSGuidTest, ByteTextReadingAgreesWithCharacterByCharacterReading)
{
    std::mt19937 random(27);
    const std::string digits = "0123456789abcdefABCDEF";
    for (int round = 0; round < 20000; ++round) {
        // A well-formed text, then a few characters of it replaced by any byte, or its length changed.
        std::string text;
        for (int position = 0; position < 36; ++position) {
            const bool dash = position == 8 || position == 13 || position == 18 || position == 23;
            // Digits are drawn from both cases, because the reader must accept either.
            text += dash ? '-' : digits[random() % digits.size()];
        }
        const int changes = static_cast<int>(random() % 4);
        for (int change = 0; change < changes; ++change)
            text[random() % text.size()] = static_cast<char>(random() % 256);
        if (random() % 8 == 0)
            text.resize(34 + random() % 5, digits[random() % digits.size()]);

        std::uint8_t expected[16];
        std::uint8_t read[16];
        // Both buffers start with the same filler, so on a refusal the memcmp checks that neither
        // reader wrote anything.
        std::memset(expected, 0x5A, sizeof expected);
        std::memset(read, 0x5A, sizeof read);
        const bool expectedOk = referenceBytesFromText(text, expected);
        ASSERT_EQ(GS::GuidBytesFromText(text, read), expectedOk) << text;
        ASSERT_EQ(std::memcmp(read, expected, sizeof read), 0) << text;
    }
}

}  // namespace
