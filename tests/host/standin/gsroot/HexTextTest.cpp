/*
 * HexOfBytes writes two lower-case digits for each byte. BytesOfHex reads digit pairs in either
 * case and returns npos, or the first bad position, and HexRefusal words the reason for that
 * position. HexDigitValue gives 0 to 15, or -1 for any other character.
 */
#include "standin/gsroot/HexText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HexTextTest, WritesLowerCaseDigitPairs)
{
    EXPECT_EQ(GS::HexOfBytes("", 0), "");
    EXPECT_EQ(GS::HexOfBytes("\x01\x00\xFF\xab", 4), "0100ffab");
}

TEST(HexTextTest, ReadsEveryPairOrNamesTheFirstBadPlace)
{
    struct Case {
        const char* text;
        std::size_t bad;
        std::string bytes;
        const char* refusal;
    };
    const Case cases[] = {
        {"", std::string::npos, "", ""},
        {"0100ffAB", std::string::npos, std::string("\x01\x00\xFF\xAB", 4), ""},
        {"1z", 1, "kept", "'z' is not a hexadecimal digit"},
        {"zz", 0, "kept", "'z' is not a hexadecimal digit"},
        {"00 1", 2, "kept", "' ' is not a hexadecimal digit"},
        {"00-1", 2, "kept", "'-' is not a hexadecimal digit"},
        {"abc", 3, "kept", "odd number of hexadecimal digits"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        // The output starts as "kept" so that refused texts can be seen to leave it alone. For
        // "abc" the bad position is 3, the length of the text, because its last digit has no
        // partner.
        std::string bytes = "kept";
        const std::size_t bad = GS::BytesOfHex(test.text, bytes);
        EXPECT_EQ(bad, test.bad);
        EXPECT_EQ(bytes, test.bytes);
        if (bad != std::string::npos) {
            EXPECT_EQ(GS::HexRefusal(test.text, bad), test.refusal);
        }
    }
}

TEST(HexTextTest, DigitValuesInEitherCase)
{
    EXPECT_EQ(GS::HexDigitValue('0'), 0);
    EXPECT_EQ(GS::HexDigitValue('9'), 9);
    EXPECT_EQ(GS::HexDigitValue('a'), 10);
    EXPECT_EQ(GS::HexDigitValue('F'), 15);
    EXPECT_EQ(GS::HexDigitValue('g'), -1);
    EXPECT_EQ(GS::HexDigitValue('/'), -1);
}

}  // namespace
