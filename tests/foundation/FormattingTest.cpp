/*
 * Pins down the text conversions: integers and four-character codes to text, doubles rounded to an
 * optional step and written with six significant digits, hex and two-decimal strings, and parsers
 * that return a Parsed record holding a value and a valid flag. The integer and floating parsers
 * read the way standard stream extraction does, clamping to the type's limit on overflow, while
 * parseHex is strict. Measure formatting asks the host for a length-unit code through the
 * ProjectUnits preference request, which the last fixture sets to a lambda and clears in TearDown.
 */
#include "foundation/Formatting.h"

#include "foundation/Guid.h"
#include "foundation/ProjectUnits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace orvanta {
namespace {

TEST(FormattingTest, IntegersAsDecimalText)
{
    // Every integer width prints as plain decimal, extremes included.
    EXPECT_EQ(toString(std::uint8_t{255}), "255");
    EXPECT_EQ(toString(std::uint8_t{0}), "0");
    EXPECT_EQ(toString(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(toString(std::uint16_t{65535}), "65535");
    EXPECT_EQ(toString(std::int32_t{16}), "16");
    EXPECT_EQ(toString(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(toString(std::uint32_t{4000000000u}), "4000000000");
    EXPECT_EQ(toString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(toString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

TEST(FormattingTest, IntAsShortTakesTheLowSixteenBitsSigned)
{
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {{5, "5"}, {-1, "-1"}, {70000, "4464"}, {0x8000, "-32768"}, {0xFFFF, "-1"}, {-65536, "0"}};
    // Only the low 16 bits count, read as signed: 70000 is 0x11170, whose low half 0x1170 is 4464,
    // and 0x8000 becomes -32768.
    for (const auto& c : cases)
        EXPECT_EQ(toString(c.value, asShort), c.text) << c.value;
}

TEST(FormattingTest, UnsignedAsFourCharacterCode)
{
    const struct {
        std::uint32_t value;
        const char* text;
    } cases[] = {
        {'HOST', "HOST"},
        {'MGRE', "MGRE"},
        {'ab12', "ab12"},
        {0x41004243, "ABC"},  // a zero byte adds nothing
        {0x41C34243, "ABC"},  // nor does a byte of 0x80 and above
        {0, ""},
    };
    // With true the value is read as four characters from the most significant byte down, and
    // bytes of zero or of 0x80 and above are left out; with false the same value prints as
    // decimal.
    for (const auto& c : cases)
        EXPECT_EQ(toString(c.value, true), c.text) << c.value;
    EXPECT_EQ(toString(std::uint32_t{'HOST'}, false), "1213158228");
}

TEST(FormattingTest, DoublesWithSixSignificantDigitsAndOptionalStep)
{
    const struct {
        double value, step;
        const char* text;
    } cases[] = {
        {2.4, 0.5, "2.5"},
        {2.4, 0.0, "2.4"},
        {2.25, 0.5, "2.5"},
        {-2.4, 0.5, "-2.5"},
        {0.1 * 3, 0.0, "0.3"},
        {1234567.0, 0.0, "1.23457e+06"},
        {0.5, 0.0, "0.5"},
        {1.0 / 3, 0.0, "0.333333"},
        {0.0001, 0.0, "0.0001"},
        {0.00001, 0.0, "1e-05"},
        {123456.0, 0.0, "123456"},
        {7.0, 0.0, "7"},
        {1234.5678, 0.01, "1234.57"},
        {17.0, 5.0, "15"},
    };
    // A nonzero step first rounds to its nearest multiple: 17 over 5 is 3.4, giving 15, and 2.25
    // over 0.5 is 4.5, which goes up to 5, giving 2.5. Then six significant digits are written,
    // with exponent form for 1234567 and 0.00001.
    for (const auto& c : cases)
        EXPECT_EQ(toString(c.value, c.step), c.text) << c.value << " step " << c.step;
}

TEST(FormattingTest, HexStrings)
{
    const struct {
        std::uint64_t value;
        std::int32_t bytes;
        const char* text;
    } cases[] = {
        {255, 2, "00FF"},
        {255, 0, "FF"},
        {0, 0, "00"},
        {0x1A2B, 0, "1A2B"},
        {0x100, 0, "0100"},
        {0xFFFF, 1, "FF"},
        {0xABCDEF, 7, "00000000ABCDEF"},
        {0x123456789ABCDEF0ull, 8, "123456789ABCDEF0"},
        {0x123456789ABCDEF0ull, 12, "123456789ABCDEF0"},
        {0x123456789ABCDEF0ull, 0, "123456789ABCDEF0"},
        {0x0023456789ABCDEFull, 0, "23456789ABCDEF"},
        {0xDEADBEEF, 4, "DEADBEEF"},
    };
    // bytes is a width in whole bytes of two digits each. With 0 the value takes as few whole
    // bytes as it needs, so 0x100 gives 0100 and 0 gives 00. A width of 1 on 0xFFFF gives FF, and
    // widths over 8 give the same 16 digits as 8.
    for (const auto& c : cases)
        EXPECT_EQ(toHexString(c.value, c.bytes), c.text) << c.value << " bytes " << c.bytes;
}

TEST(FormattingTest, CodeToStringStopsAtTheFirstNonCapital)
{
    const struct {
        std::uint32_t code;
        const char* text;
        bool valid;
    } cases[] = {
        {'HOST', "HOST", true}, {'AZAZ', "AZAZ", true}, {'AB1C', "AB", false},
        {'aBCD', "", false},    {0, "", false},         {'ABC@', "ABC", false},
    };
    // Characters are taken from the top byte while they are capitals A to Z; the text ends at the
    // first other byte, and valid holds only when all four were capitals.
    for (const auto& c : cases) {
        const CodeText result = codeToString(c.code);
        EXPECT_EQ(result.text, c.text) << c.code;
        EXPECT_EQ(result.valid, c.valid) << c.code;
    }
}

TEST(FormattingTest, HundredthsHaveExactlyTwoDecimals)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.03, "1.03"}, {12.345, "12.35"}, {9.999, "10.00"},  {0.5, "0.50"},    {1.0, "1.00"},
                 {0.0, "0.00"},  {24.1, "24.10"},   {100.0, "100.00"}, {-1.03, "-1.03"}, {-0.004, "0.00"}};
    // Always two decimals after rounding: 12.345 gives 12.35, and -0.004 gives 0.00 with no minus
    // sign.
    for (const auto& c : cases)
        EXPECT_EQ(toHundredthsString(c.value), c.text) << c.value;
}

// One parser input with the value and valid flag it must produce.
template <typename T>
struct ParseCase {
    const char* text;
    T value;
    bool valid;
};

TEST(FormattingTest, ParseIntReadsLikeAStandardStream)
{
    // Leading whitespace is skipped and reading stops at the first character that cannot continue
    // the number, so 12abc gives 12 and 0x10 gives 0, both valid. A sign must touch its digits,
    // and 2147483648 clamps to the maximum but is invalid.
    const ParseCase<std::int32_t> cases[] = {
        {" 42", 42, true},
        {"", 0, false},
        {"x", 0, false},
        {"12abc", 12, true},
        {"-7", -7, true},
        {"+5", 5, true},
        {"\t\n3", 3, true},
        {"2147483647", 2147483647, true},
        {"2147483648", 2147483647, false},
        {"- 1", 0, false},
        {"0x10", 0, true},
        {"   ", 0, false},
    };
    for (const auto& c : cases) {
        const Parsed<std::int32_t> result = parseInt(String(c.text));
        EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(result.valid, c.valid) << '"' << c.text << '"';
    }
}

TEST(FormattingTest, TryParseIntFillsTheRecordAndAnswersTheFlag)
{
    // tryParseInt fills the record and returns its flag; a failed parse resets value to 0.
    Parsed<std::int32_t> result;
    EXPECT_TRUE(tryParseInt(String("31 days"), result));
    EXPECT_EQ(result.value, 31);
    EXPECT_FALSE(tryParseInt(String("days"), result));
    EXPECT_EQ(result.value, 0);
    EXPECT_FALSE(result.valid);
}

TEST(FormattingTest, ParseWiderAndUnsignedIntegers)
{
    // One past each type's limit is invalid, and parseUInt64 accepts a trailing space after the
    // largest value.
    const Parsed<std::uint32_t> unsignedValue = parseUnsigned(String("4000000000"));
    EXPECT_TRUE(unsignedValue.valid);
    EXPECT_EQ(unsignedValue.value, 4000000000u);
    EXPECT_FALSE(parseUnsigned(String("4294967296")).valid);
    EXPECT_FALSE(parseUnsigned(String("")).valid);

    const Parsed<std::int64_t> wide = parseInt64(String("-9223372036854775808"));
    EXPECT_TRUE(wide.valid);
    EXPECT_EQ(wide.value, std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(parseInt64(String("9223372036854775808")).valid);

    const Parsed<std::uint64_t> widest = parseUInt64(String("18446744073709551615 "));
    EXPECT_TRUE(widest.valid);
    EXPECT_EQ(widest.value, std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(parseUInt64(String("z1")).valid);
}

// Runs one parser over every case, naming the input text when a check fails.
template <typename T>
void expectParses(Parsed<T> (*parse)(const String&), std::initializer_list<ParseCase<T>> cases)
{
    for (const auto& c : cases) {
        const Parsed<T> result = parse(String(c.text));
        EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(result.valid, c.valid) << '"' << c.text << '"';
    }
}

// As the standard stream: the nearest limit of the type, flagged invalid; a
// text that is no number still gives 0.
TEST(FormattingTest, NumbersPastTheRangeGiveTheTypesLimitAndAreInvalid)
{
    constexpr auto intMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto intMin = std::numeric_limits<std::int32_t>::min();
    // Leading space and trailing text do not hide an overflow, while x3000000000 holds no number
    // and stays 0.
    expectParses<std::int32_t>(parseInt, {
                                             {"2147483647", intMax, true},
                                             {"2147483648", intMax, false},
                                             {"3000000000", intMax, false},
                                             {"99999999999999999999999", intMax, false},
                                             {"-2147483648", intMin, true},
                                             {"-2147483649", intMin, false},
                                             {"-3000000000", intMin, false},
                                             {" +3000000000 px", intMax, false},
                                             {"x3000000000", 0, false},
                                         });
    // A minus sign on an unsigned parser does not wrap: -4294967296 gives the maximum, flagged
    // invalid.
    constexpr auto unsignedMax = std::numeric_limits<std::uint32_t>::max();
    expectParses<std::uint32_t>(parseUnsigned, {
                                                   {"4294967295", unsignedMax, true},
                                                   {"4294967296", unsignedMax, false},
                                                   {"99999999999999999999", unsignedMax, false},
                                                   {"-4294967296", unsignedMax, false},
                                                   {"-99999999999999999999", unsignedMax, false},
                                                   {"x", 0, false},
                                               });
    constexpr auto wideMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto wideMin = std::numeric_limits<std::int64_t>::min();
    expectParses<std::int64_t>(parseInt64, {
                                               {"9223372036854775807", wideMax, true},
                                               {"9223372036854775808", wideMax, false},
                                               {"-9223372036854775808", wideMin, true},
                                               {"-9223372036854775809", wideMin, false},
                                               {"99999999999999999999999", wideMax, false},
                                               {"-99999999999999999999999", wideMin, false},
                                               {"-", 0, false},
                                           });
    constexpr auto widestMax = std::numeric_limits<std::uint64_t>::max();
    expectParses<std::uint64_t>(parseUInt64, {
                                                 {"18446744073709551615", widestMax, true},
                                                 {"18446744073709551616", widestMax, false},
                                                 {"99999999999999999999999", widestMax, false},
                                                 {"-18446744073709551616", widestMax, false},
                                                 {"z1", 0, false},
                                             });
    // Doubles past the range clamp to plus or minus the largest finite double; e400 has no
    // mantissa and gives 0.
    constexpr auto realMax = std::numeric_limits<double>::max();
    expectParses<double>(parseDouble, {
                                          {"1.7976931348623157e308", realMax, true},
                                          {"1e400", realMax, false},
                                          {"-1e400", -realMax, false},
                                          {"1e99999", realMax, false},
                                          {"e400", 0.0, false},
                                      });
}

TEST(FormattingTest, ParseDoubleReadsLikeAStandardStream)
{
    // A bare decimal point is accepted, trailing units are ignored, and the text toString writes
    // for 1234567 reads back as 1234570.
    const ParseCase<double> cases[] = {
        {"1.5e3", 1500.0, true}, {"  .5", 0.5, true},      {"abc", 0.0, false},
        {"", 0.0, false},        {"-2.25mm", -2.25, true}, {"1.23457e+06", 1234570.0, true},
        {"7", 7.0, true},
    };
    for (const auto& c : cases) {
        const Parsed<double> result = parseDouble(String(c.text));
        EXPECT_DOUBLE_EQ(result.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(result.valid, c.valid) << '"' << c.text << '"';
    }
}

TEST(FormattingTest, ParseHexTakesUpperCaseDigitsOnly)
{
    // Only 0 to 9 and A to F are taken, with no sign, space or lower case. Leading zeros may run
    // past eight digits, but a ninth significant digit makes the parse invalid with value 0 rather
    // than a clamped limit.
    const ParseCase<std::uint32_t> cases[] = {
        {"1F", 31, true},
        {"1f", 0, false},
        {"", 0, false},
        {"0", 0, true},
        {"FFFFFFFF", 0xFFFFFFFFu, true},
        {"000000001F", 31, true},
        {"DEADBEEF", 0xDEADBEEFu, true},
        {"100000000", 0, false},  // beyond 32 bits
        {"G", 0, false},
        {" 1F", 0, false},
        {"1F ", 0, false},
        {"-1", 0, false},
    };
    for (const auto& c : cases) {
        const Parsed<std::uint32_t> result = parseHex(String(c.text));
        EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(result.valid, c.valid) << '"' << c.text << '"';
    }
}

TEST(FormattingTest, HostNumberFormats)
{
    // With NumberFormat 3, one third prints as 0.3333, and 2.5 and 90 keep no trailing zeros.
    EXPECT_EQ(toString(2.5, NumberFormat(3)), "2.5");
    EXPECT_EQ(toString(1.0 / 3, NumberFormat(3)), "0.3333");
    EXPECT_EQ(toString(90.0, NumberFormat(4)), "90");
    EXPECT_EQ(toString(42L, NumberFormat(8)), "42");

    // Parsing with a NumberFormat is strict: 1.25m fails with value 0, unlike the plain
    // parseDouble that read -2.25mm, and an empty String fails too.
    const Parsed<double> length = parseDouble(String("1.25"), NumberFormat(6));
    EXPECT_TRUE(length.valid);
    EXPECT_DOUBLE_EQ(length.value, 1.25);
    const Parsed<double> bad = parseDouble(String("1.25m"), NumberFormat(6));
    EXPECT_FALSE(bad.valid);
    EXPECT_EQ(bad.value, 0.0);
    EXPECT_FALSE(parseDouble(String(), NumberFormat(3)).valid);
}

TEST(FormattingTest, GuidAsText)
{
    // The GUID text comes back in upper case with its dashes as given.
    const Guid guid(String("0123ABCD-4567-89EF-0123-456789ABCDEF"));
    EXPECT_EQ(toString(guid), "0123ABCD-4567-89EF-0123-456789ABCDEF");
}

// Answers one length-unit code through the host's preference request.
class FormattingMeasureTest : public ::testing::Test {
protected:
    // Clears the hook after every test so a later test does not answer with a leftover code.
    void TearDown() override { ProjectUnits::setPreferenceRequest(nullptr); }

    // The lambda captures nothing, so the code it reports lives in the static lengthCode. For
    // request kind 0 it copies that code into the record, and for every kind it returns 0.
    static void useLengthCode(std::int32_t code)
    {
        lengthCode = code;
        ProjectUnits::setPreferenceRequest([](std::int32_t kind, void* record) -> std::int32_t {
            if (kind == 0)
                std::memcpy(record, &lengthCode, sizeof lengthCode);
            return 0;
        });
    }

    static inline std::int32_t lengthCode = 0;
};

TEST_F(FormattingMeasureTest, MetricUnitsWriteTheValueAsItIs)
{
    // With no request set the value is written unchanged; with code 3 it is only rounded to the
    // step.
    EXPECT_EQ(toMeasureString(1.0, false), "1");
    useLengthCode(3);
    EXPECT_EQ(toMeasureString(2.4, true, 0.5), "2.5");
}

TEST_F(FormattingMeasureTest, ImperialUnitsConvertAfterRounding)
{
    // The value is scaled after rounding: 2.4 becomes 2.5 by the 0.5 step, and 2.5 times the
    // 10.7639 that 1.0 yields is 26.90975, written as 26.9098. True as the second argument picks
    // the 35.3147 factor, and code 8 scales the same way.
    useLengthCode(4);
    EXPECT_EQ(toMeasureString(1.0, false), "10.7639");
    EXPECT_EQ(toMeasureString(1.0, true), "35.3147");
    EXPECT_EQ(toMeasureString(2.4, false, 0.5), "26.9098");
    useLengthCode(8);
    EXPECT_EQ(toMeasureString(2.0, true), "70.6293");
}

TEST_F(FormattingMeasureTest, AFailedQueryCountsAsMetric)
{
    // A request that fails leaves the value written unconverted.
    ProjectUnits::setPreferenceRequest([](std::int32_t, void*) -> std::int32_t { return -1; });
    EXPECT_EQ(toMeasureString(1.0, true), "1");
}

}  // namespace
}  // namespace orvanta
