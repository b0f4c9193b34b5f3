// Typed settings: what each kind makes of every setter, the comparisons
// between kinds, the factory, assignment between kinds and the date texts.

#include "interface/MenuSetting.h"
#include "parameters/AngleSetting.h"
#include "parameters/AreaSetting.h"
#include "parameters/BooleanPropertySetting.h"
#include "parameters/BooleanSetting.h"
#include "parameters/IDSetting.h"
#include "parameters/Int32Setting.h"
#include "parameters/Int64Setting.h"
#include "parameters/LengthSetting.h"
#include "parameters/MakeSetting.h"
#include "parameters/RealSetting.h"
#include "parameters/StringSetting.h"
#include "parameters/TimeSetting.h"
#include "parameters/VoidSetting.h"
#include "parameters/VolumeSetting.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace parametertest {

namespace {

using namespace orvanta;

using Factory = std::function<std::unique_ptr<Setting>()>;
using Action = std::function<void(Setting&)>;

// Returns a factory whose lambda holds copies of args. Each call builds a new Kind from the same
// arguments, so every test run starts from a fresh object.
template <class Kind, class... Args>
Factory kind(Args... args)
{
    return [=] { return std::unique_ptr<Setting>(std::make_unique<Kind>(args...)); };
}

// Each Action wraps one setter call run on a freshly made setting. none leaves the setting exactly
// as constructed.
Action none()
{
    return [](Setting&) {};
}
Action int32(std::int32_t value)
{
    return [=](Setting& setting) { setting.setInt32(value); };
}
Action int64(std::int64_t value)
{
    return [=](Setting& setting) { setting.setInt64(value); };
}
Action real(double value)
{
    return [=](Setting& setting) { setting.setReal(value); };
}
Action text(const char* value)
{
    return [=](Setting& setting) { setting.setText(String(value)); };
}
Action boolean(bool value)
{
    return [=](Setting& setting) { setting.setBool(value); };
}
// The date is given at midnight, so a TimeSetting reads whole days: 3 July 2020 reads as
// 1593734400.
Action date(int year, int month, int day)
{
    return [=](Setting& setting) { setting.setDateTime(DateTime(year, month, day, 0, 0, 0)); };
}
// clear gives state 2 for the Real, Boolean, Int32, String and Menu kinds. A cleared TimeSetting
// instead returns to state 1 and the default date, even when built from another date.
Action cleared()
{
    return [](Setting& setting) { setting.clear(); };
}

// Used both as a setter input and as an expected real. An expected NaN is checked with isnan,
// since NaN never compares equal.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The bounds that real-to-int32 readings saturate to: 1e12 reads as Int32Max and -1e12 as
// Int32Min.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// One row per kind and setter, giving the expected result of every getter after that setter.
struct ConversionCase {
    // Also the gtest instance name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    Factory make;
    Action set;
    // Expected both as the return of getInt64 and as its out parameter. Reals truncate toward
    // zero, so -2.7 gives -2.
    std::int64_t int64;
    // Expected getInt32. Reals saturate, so 1e12 gives Int32Max, but an Int64Setting keeps only
    // its low 32 bits. 9000000000 minus twice 4294967296 gives 410065408, and the int64 maximum
    // gives -1. A StringSetting holding -9000000000 saturates to Int32Min instead.
    std::int32_t int32;
    // Expected getReal. AngleSetting stores radians but reads and writes text in degrees: M_PI
    // shows as 180, and the text 90 reads as M_PI/2. Int32Setting saturation shows here too, with
    // 1e10 reading as Int32Max.
    double real;
    // Expected getText, whose digits differ by kind. RealSetting and LengthSetting round
    // 1.23456789 to 1.2346, AngleSetting shows 0.5 as 28.65, and StringSetting writes a third with
    // six digits. TimeSetting writes day/month/year padded with blanks.
    const char* text;
    // Expected getState. On RealSetting and VoidSetting, setText keeps the starting state 1, while
    // setReal, setInt32 or setBool gives 2. A new LengthSetting already reads 2.
    std::int32_t state;
    // Expected isEmpty, which can differ from the value. A real of 0.000001 keeps that value yet
    // reads empty, with text 0, while a NaN real is not empty.
    bool empty;
};

class SettingConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(SettingConversion, ReadsBackAsEveryType)
{
    const ConversionCase& row = GetParam();
    std::unique_ptr<Setting> setting = row.make();
    row.set(*setting);
    // The out values start as junk, so the following check shows that getInt64 wrote its out
    // parameter and did not just return the value.
    std::int64_t int64 = -99;
    std::int32_t int32 = -99;
    double number = -99.0;
    String words("junk");
    EXPECT_EQ(setting->getInt64(int64), row.int64);
    EXPECT_EQ(int64, row.int64);
    EXPECT_EQ(setting->getInt32(int32), row.int32);
    if (std::isnan(row.real))
        EXPECT_TRUE(std::isnan(setting->getReal(number)));
    else
        EXPECT_DOUBLE_EQ(setting->getReal(number), row.real);
    EXPECT_STREQ(setting->getText(words).cStr(), row.text);
    EXPECT_EQ(setting->getState(), row.state);
    EXPECT_EQ(setting->isEmpty(), row.empty);
    // getBool is expected to be true when the int32 reading is non-zero, or, for BooleanKind, when
    // the real reading is. For example, an int64 of 0x100000000 reads as int32 1 in a
    // BooleanSetting and so as true.
    bool flag = false;
    EXPECT_EQ(setting->getBool(flag),
              row.int32 != 0 || (setting->getKind() == Setting::BooleanKind && row.real != 0.0));
}

// clang-format off
const ConversionCase conversionCases[] = {
    // name                     make                                set                        int64         int32       real            text            state empty
    {"VoidNew",                 kind<VoidSetting>(),                none(),                    0,            0,          0.0,            "",             1, true},
    {"VoidSetBoolMarks",        kind<VoidSetting>(),                boolean(true),             0,            0,          0.0,            "",             2, true},
    {"VoidIgnoresText",         kind<VoidSetting>(),                text("12"),                0,            0,          0.0,            "",             1, true},
    {"RealNew",                 kind<RealSetting>(),                none(),                    0,            0,          0.0,            "0",            1, true},
    {"RealSetReal",             kind<RealSetting>(),                real(2.5),                 2,            2,          2.5,            "2.5",          2, false},
    {"RealTruncatesNegative",   kind<RealSetting>(),                real(-2.7),                -2,           -2,         -2.7,           "-2.7",         2, false},
    {"RealTextKeepsState",      kind<RealSetting>(),                text("2.5"),               2,            2,          2.5,            "2.5",          1, false},
    {"RealUnreadableText",      kind<RealSetting>(),                text("abc"),               0,            0,          0.0,            "0",            1, true},
    {"RealFromInteger",         kind<RealSetting>(),                int32(7),                  7,            7,          7.0,            "7",            2, false},
    {"RealFormatCode3",         kind<RealSetting>(),                real(1.23456789),          1,            1,          1.23456789,     "1.2346",       2, false},
    {"RealNearZeroIsEmpty",     kind<RealSetting>(),                real(0.000001),            0,            0,          0.000001,       "0",            2, true},
    {"RealNaNReadsZero",        kind<RealSetting>(),                real(NaN),                 0,            0,          NaN,            "nan",          2, false},
    {"RealSaturatesHigh",       kind<RealSetting>(),                real(1e12),                1000000000000,Int32Max,   1e12,           "1000000000000",2, false},
    {"RealSaturatesLow",        kind<RealSetting>(),                real(-1e12),               -1000000000000,Int32Min,  -1e12,          "-1000000000000",2, false},
    {"RealClearMarks",          kind<RealSetting>(),                cleared(),                 0,            0,          0.0,            "0",            2, true},
    {"LengthNewModified",       kind<LengthSetting>(),              none(),                    0,            0,          0.0,            "0",            2, true},
    {"LengthTextMarks",         kind<LengthSetting>(1.0),           text("2.5"),               2,            2,          2.5,            "2.5",          2, false},
    {"LengthFormatCode6",       kind<LengthSetting>(),              real(1.23456789),          1,            1,          1.23456789,     "1.2346",       2, false},
    {"LengthUnreadableText",    kind<LengthSetting>(1.0),           text("abc"),               0,            0,          0.0,            "0",            2, true},
    {"AreaText",                kind<AreaSetting>(),                text("3.25"),              3,            3,          3.25,           "3.25",         2, false},
    {"VolumeText",              kind<VolumeSetting>(),              text("-4.5"),              -4,           -4,         -4.5,           "-4.5",         2, false},
    {"AngleTextInDegrees",      kind<AngleSetting>(),               real(M_PI),                3,            3,          M_PI,           "180",          2, false},
    {"AngleFormatCode4",        kind<AngleSetting>(),               real(0.5),                 0,            0,          0.5,            "28.65",        2, false},
    {"AngleReadsDegrees",       kind<AngleSetting>(),               text("90"),                1,            1,          M_PI / 2,       "90",           2, false},
    {"BooleanNew",              kind<BooleanSetting>(),             none(),                    0,            0,          0.0,            "0",            1, true},
    {"BooleanTextAbc",          kind<BooleanSetting>(),             text("abc"),               1,            1,          1.0,            "1",            2, false},
    {"BooleanTextTiny",         kind<BooleanSetting>(true),         text("0.000001"),          0,            0,          0.0,            "0",            2, true},
    {"BooleanTextFALSE",        kind<BooleanSetting>(true),         text("FALSE"),             0,            0,          0.0,            "0",            2, true},
    {"BooleanTextTrue",         kind<BooleanSetting>(),             text("True"),              1,            1,          1.0,            "1",            2, false},
    {"BooleanTextEmpty",        kind<BooleanSetting>(true),         text(""),                  0,            0,          0.0,            "0",            2, true},
    {"BooleanTextNumber",       kind<BooleanSetting>(),             text("-2"),                1,            1,          1.0,            "1",            2, false},
    {"BooleanRealTiny",         kind<BooleanSetting>(true),         real(0.00001),             0,            0,          0.0,            "0",            2, true},
    {"BooleanRealNaNIsTrue",    kind<BooleanSetting>(),             real(NaN),                 1,            1,          1.0,            "1",            2, false},
    {"BooleanInteger",          kind<BooleanSetting>(),             int32(5),                  1,            1,          1.0,            "1",            2, false},
    {"BooleanInt64HighBitsOnly", kind<BooleanSetting>(),            int64(0x100000000),        1,            1,          1.0,            "1",            2, false},
    {"BooleanDate",             kind<BooleanSetting>(),             date(2020, 7, 3),          1,            1,          1.0,            "1",            2, false},
    {"BooleanClear",            kind<BooleanSetting>(true),         cleared(),                 0,            0,          0.0,            "0",            2, true},
    {"BooleanPropertyTexts",    kind<BooleanPropertySetting>(),     boolean(true),             1,            1,          1.0,            "True",         2, false},
    {"BooleanPropertyFalse",    kind<BooleanPropertySetting>(true), text("false"),             0,            0,          0.0,            "False",        2, true},
    {"TimeNew",                 kind<TimeSetting>(),                none(),                    0,            0,          0.0,            " 1/ 1/   0",   1, true},
    {"TimeText",                kind<TimeSetting>(),                text(" 3/ 7/2020"),        1593734400,   1593734400, 1593734400.0,   " 3/ 7/2020",   2, false},
    {"TimeTextUnpadded",        kind<TimeSetting>(),                text("3/7/2020"),          1593734400,   1593734400, 1593734400.0,   " 3/ 7/2020",   2, false},
    {"TimeEmptyText",           kind<TimeSetting>(),                text(""),                  0,            0,          0.0,            " 1/ 1/   0",   2, true},
    {"TimeBadText",             kind<TimeSetting>(),                text("1/13/2020"),         0,            0,          0.0,            " 1/ 1/   0",   2, true},
    {"TimeInt64LowBits",        kind<TimeSetting>(),                int64(0x100000000 + 86400), 86400,       86400,      86400.0,        " 2/ 1/1970",   2, false},
    {"TimeRealTruncates",       kind<TimeSetting>(),                real(86400.9),             86400,        86400,      86400.0,        " 2/ 1/1970",   2, false},
    {"TimeEpochIsEmpty",        kind<TimeSetting>(),                date(1970, 1, 1),          0,            0,          0.0,            " 1/ 1/1970",   2, true},
    {"TimeYear12000NoText",     kind<TimeSetting>(),                date(12000, 1, 1),         0,            0,          0.0,            "",             2, true},
    {"Time31FebruaryKept",      kind<TimeSetting>(),                text("31/2/2020"),         0,            0,          0.0,            "31/ 2/2020",   2, true},
    {"TimeClearDefault",        kind<TimeSetting>(DateTime(2020, 7, 3, 0, 0, 0)), cleared(),   0,            0,          0.0,            " 1/ 1/   0",   1, true},
    {"IDNumberClears",          kind<IDSetting>(Guid(String("12345678-1234-1234-1234-123456789ABC")), false), int32(5), 0, 0, 0.0, "00000000-0000-0000-0000-000000000000", 1, true},
    {"IDDateClears",            kind<IDSetting>(Guid(String("12345678-1234-1234-1234-123456789ABC")), false), date(2020, 1, 1), 0, 0, 0.0, "00000000-0000-0000-0000-000000000000", 1, true},
    {"IDText36KeepsState",      kind<IDSetting>(),                  text("12345678-1234-1234-1234-123456789abc"), 0, 0, 0.0, "12345678-1234-1234-1234-123456789ABC", 1, false},
    {"IDOtherLengthClears",     kind<IDSetting>(Guid(String("12345678-1234-1234-1234-123456789ABC")), false), text("abc"), 0, 0, 0.0, "00000000-0000-0000-0000-000000000000", 1, true},
    {"IDSetBoolMarks",          kind<IDSetting>(),                  boolean(true),             0,            0,          0.0,            "00000000-0000-0000-0000-000000000000", 2, true},
    {"Int32New",                kind<Int32Setting>(),               none(),                    0,            0,          0.0,            "0",            1, true},
    {"Int32Truncates",          kind<Int32Setting>(),               real(-3.9),                -3,           -3,         -3.0,           "-3",           2, false},
    {"Int32NaN",                kind<Int32Setting>(7),              real(NaN),                 0,            0,          0.0,            "0",            2, true},
    {"Int32SaturatesHigh",      kind<Int32Setting>(),               real(1e10),                Int32Max,     Int32Max,   Int32Max,       "2147483647",   2, false},
    {"Int32SaturatesLow",       kind<Int32Setting>(),               real(-1e10),               Int32Min,     Int32Min,   Int32Min,       "-2147483648",  2, false},
    {"Int32LeadingNumber",      kind<Int32Setting>(),               text("12abc"),             12,           12,         12.0,           "12",           2, false},
    {"Int32Unreadable",         kind<Int32Setting>(4),              text("abc"),               0,            0,          0.0,            "0",            2, true},
    {"Int32Low32Bits",          kind<Int32Setting>(),               int64(0x100000005),        5,            5,          5.0,            "5",            2, false},
    {"Int32Clear",              kind<Int32Setting>(4),              cleared(),                 0,            0,          0.0,            "0",            2, true},
    {"Int64SignExtends",        kind<Int64Setting>(),               int32(-1),                 -1,           -1,         -1.0,           "-1",           2, false},
    {"Int64Text",               kind<Int64Setting>(),               text("9000000000"),        9000000000,   410065408,  9e9,            "9000000000",   2, false},
    {"Int64Saturates",          kind<Int64Setting>(),               real(1e30),                std::numeric_limits<std::int64_t>::max(), -1, 9.2233720368547758e18, "9223372036854775807", 2, false},
    {"StringNew",               kind<StringSetting>(),              none(),                    0,            0,          0.0,            "",             1, true},
    {"StringReal6Digits",       kind<StringSetting>(),              real(1.0 / 3.0),           0,            0,          0.333333,       "0.333333",     2, false},
    {"StringInteger",           kind<StringSetting>(),              int64(-9000000000),        -9000000000,  std::numeric_limits<std::int32_t>::min(), -9e9,           "-9000000000",  2, false},
    {"StringNumberText",        kind<StringSetting>(),              text("12.5"),              12,           12,         12.5,           "12.5",         2, false},
    {"StringDate",              kind<StringSetting>(),              date(2020, 7, 3),          3,            3,          3.0,            " 3/ 7/2020",   2, false},
    {"StringBool",              kind<StringSetting>(),              boolean(true),             1,            1,          1.0,            "1",            2, false},
    {"StringClear",             kind<StringSetting>(String("x")),   cleared(),                 0,            0,          0.0,            "",             2, true},
    {"MenuIndexAndLabel",       kind<MenuSetting>(3, String("three")), none(),                 3,            3,          3.0,            "three",        2, false},
    {"MenuRealTruncates",       kind<MenuSetting>(3, String("three")), real(2.9),              2,            2,          2.0,            "three",        2, false},
    {"MenuText",                kind<MenuSetting>(3, String("three")), text("four"),           3,            3,          3.0,            "four",         2, false},
    {"MenuClear",               kind<MenuSetting>(3, String("three")), cleared(),              0,            0,          0.0,            "",             2, true},
    {"MenuNew",                 kind<MenuSetting>(),                none(),                    0,            0,          0.0,            "",             1, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, SettingConversion, ::testing::ValuesIn(conversionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In these cases time and numbers share seconds since 1970. 86400 is one day, 2 January 1970, and
// it comes back as 86400 through an Int32Setting. An Int64Setting of 86400 and a RealSetting of
// 86400.9, truncated, give the same date. A StringSetting parses its text as day/month/year.
TEST(SettingConversion, TimeAndNumbersShareSecondsSince1970)
{
    TimeSetting time;
    time.setInt32(86400);
    Int32Setting integer;
    integer.setDateTime(time.getValue());
    std::int32_t seconds = 0;
    EXPECT_EQ(integer.getInt32(seconds), 86400);
    DateTime back;
    EXPECT_TRUE(Int64Setting(86400).getDateTime(back) == time.getValue());
    EXPECT_TRUE(RealSetting(86400.9).getDateTime(back) == time.getValue());
    EXPECT_TRUE(StringSetting(String(" 3/ 7/2020")).getDateTime(back) == DateTime(2020, 7, 3, 0, 0, 0));
}

// A true BooleanSetting reads as today at midnight, and a false one as the default DateTime.
// Setting the default DateTime makes the flag false.
TEST(SettingConversion, BooleanDatesAreTodayOrEmpty)
{
    DateTime value;
    BooleanSetting(true).getDateTime(value);
    DateTime today(true);
    today.clearTime();
    EXPECT_TRUE(value == today);
    EXPECT_TRUE(BooleanSetting(false).getDateTime(value) == DateTime());
    BooleanSetting flag(true);
    flag.setDateTime(DateTime());
    EXPECT_FALSE(flag.getValue());
}

// setDateTime stores the date's seconds, 1593734400 for 3 July 2020, but leaves DefaultState.
// setReal, by contrast, moves the state to 2 in the conversion table.
TEST(SettingConversion, RealSetDateTimeKeepsState)
{
    RealSetting real;
    real.setDateTime(DateTime(2020, 7, 3, 0, 0, 0));
    EXPECT_EQ(real.getValue(), 1593734400.0);
    EXPECT_EQ(real.getState(), Setting::DefaultState);
}

// Two factories, so each comparison gets fresh objects. equal and less are the expected isEqual
// and isLess of first against second.
struct ComparisonCase {
    const char* name;
    Factory first;
    Factory second;
    bool equal;
    bool less;
};

class SettingComparison : public ::testing::TestWithParam<ComparisonCase> {};

// Only partner kinds compare. These are the real family (Real, Length, Area, Volume, Angle), the
// two boolean kinds, Int32 with Menu by index, Int64 with Int64, Menu with String by text, time
// with time, and identifier with identifier or text. The other pairs in the table, including two
// VoidSettings, give false for both.
TEST_P(SettingComparison, ComparesWithPartnersOnly)
{
    const ComparisonCase& row = GetParam();
    // The rows put the real tolerance between 0.00009 and 0.0002. 2.0 equals 2.00009, and 1.0 is
    // less than 1.0002 but not less than 1.00009.
    EXPECT_EQ(row.first()->isEqual(*row.second()), row.equal);
    // An identifier and a StringSetting can be equal, ignoring case, yet isLess between them is
    // false in the shown row. Two identifiers do order by Guid.
    EXPECT_EQ(row.first()->isLess(*row.second()), row.less);
}

// The two Guid texts differ only in their first digit, so GuidText orders first.
const String GuidText("12345678-1234-1234-1234-123456789ABC");
const String OtherGuidText("22345678-1234-1234-1234-123456789ABC");

// clang-format off
const ComparisonCase comparisonCases[] = {
    {"RealEqualsLength",          kind<RealSetting>(2.0),           kind<LengthSetting>(2.0),           true,  false},
    {"RealWithinTolerance",       kind<RealSetting>(2.0),           kind<AreaSetting>(2.00009),         true,  false},
    {"RealBeyondTolerance",       kind<RealSetting>(1.0),           kind<VolumeSetting>(1.0002),        false, true},
    {"RealNotLessWithin",         kind<AngleSetting>(1.0),          kind<RealSetting>(1.00009),         true,  false},
    {"RealNeverEqualsInteger",    kind<RealSetting>(2.0),           kind<Int32Setting>(2),              false, false},
    {"IntegerNeverEqualsReal",    kind<Int32Setting>(2),            kind<RealSetting>(2.0),             false, false},
    {"BooleanKinds",              kind<BooleanSetting>(true),       kind<BooleanPropertySetting>(true), true,  false},
    {"BooleanFalseFirst",         kind<BooleanSetting>(false),      kind<BooleanSetting>(true),         false, true},
    {"BooleanNotInteger",         kind<BooleanSetting>(true),       kind<Int32Setting>(1),              false, false},
    {"Int32AndMenu",              kind<Int32Setting>(3),            kind<MenuSetting>(3, String("x")),  true,  false},
    {"Int32Smaller",              kind<Int32Setting>(2),            kind<MenuSetting>(3, String("x")),  false, true},
    {"Int32NotInt64",             kind<Int32Setting>(3),            kind<Int64Setting>(3),              false, false},
    {"Int64Smaller",              kind<Int64Setting>(-5),           kind<Int64Setting>(3),              false, true},
    {"TextAndMenu",               kind<StringSetting>(String("x")), kind<MenuSetting>(5, String("x")),  true,  false},
    {"MenuAndText",               kind<MenuSetting>(5, String("a")),kind<StringSetting>(String("b")),   false, true},
    {"MenuNotInteger",            kind<MenuSetting>(5, String("5")),kind<Int32Setting>(5),              false, false},
    {"TextNotInteger",            kind<StringSetting>(String("5")), kind<Int32Setting>(5),              false, false},
    {"TimeEarlier",               kind<TimeSetting>(DateTime(2020, 1, 1, 0, 0, 0)), kind<TimeSetting>(DateTime(2020, 1, 2, 0, 0, 0)), false, true},
    {"TimeSame",                  kind<TimeSetting>(DateTime(2020, 1, 1, 0, 0, 0)), kind<TimeSetting>(DateTime(2020, 1, 1, 0, 0, 0)), true, false},
    {"IDSameGuid",                kind<IDSetting>(Guid(GuidText), false), kind<IDSetting>(Guid(GuidText), true), true, false},
    {"IDByTextIgnoringCase",      kind<IDSetting>(Guid(GuidText), false), kind<StringSetting>(GuidText.toLower()), true, false},
    {"IDOtherGuid",               kind<IDSetting>(Guid(GuidText), false), kind<IDSetting>(Guid(OtherGuidText), false), false, true},
    {"IDLessOnlyWithIdentifiers", kind<IDSetting>(Guid(GuidText), false), kind<StringSetting>(OtherGuidText), false, false},
    {"VoidNeverEqual",            kind<VoidSetting>(),              kind<VoidSetting>(),                false, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, SettingComparison, ::testing::ValuesIn(comparisonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Kind codes 1 to 11 each give a setting that reports that code. Codes 1, 2, 8 and 11 start at
// state 2 and the rest at 1. Every one is empty except code 4, and each clone keeps its code.
TEST(MakeSetting, MakesEveryKindCode)
{
    struct Row {
        std::int32_t kind;
        std::int32_t state;
    };
    const Row rows[] = {{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 1}, {10, 1}, {11, 2}};
    const MakeSetting factory;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        std::unique_ptr<Setting> setting = factory.make(row.kind);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->getKind(), row.kind);
        EXPECT_EQ(setting->getState(), row.state);
        // Code 4 starts at the current time, which is why it is the one non-empty setting.
        EXPECT_EQ(setting->isEmpty(), row.kind != 4);
        EXPECT_EQ(setting->clone()->getKind(), row.kind);
    }
    // Codes 8 and 11 must be the LengthSetting and VolumeSetting subclasses, not merely report
    // their codes.
    EXPECT_NE(dynamic_cast<LengthSetting*>(factory.make(8).get()), nullptr);
    EXPECT_NE(dynamic_cast<VolumeSetting*>(factory.make(11).get()), nullptr);
}

// Zero, 12, a negative and a large code all yield null rather than some default setting.
TEST(MakeSetting, NoSettingForOtherCodes)
{
    const MakeSetting factory;
    for (std::int32_t kind : {0, 12, -1, 1000})
        EXPECT_EQ(factory.make(kind), nullptr) << kind;
}

// The time that was made must fall between clock readings taken before and after, compared in
// whole seconds.
TEST(MakeSetting, TimeStartsNow)
{
    DateTime before(true);
    std::unique_ptr<Setting> setting = MakeSetting().make(4);
    DateTime value;
    setting->getDateTime(value);
    EXPECT_GE(value.toEpochSeconds(), before.toEpochSeconds());
    EXPECT_LE(value.toEpochSeconds(), DateTime(true).toEpochSeconds());
}

// clone keeps the dynamic class, the value and even a hand-set state such as 7. The
// BooleanPropertySetting copy still writes True.
TEST(SettingClone, KeepsClassValueAndState)
{
    BooleanPropertySetting property(true);
    property.setState(7);
    std::unique_ptr<Setting> copy = property.clone();
    String words;
    EXPECT_STREQ(copy->getText(words).cStr(), "True");
    EXPECT_EQ(copy->getState(), 7);
    MenuSetting menu(4, String("four"));
    std::unique_ptr<Setting> menuCopy = menu.clone();
    std::int32_t index = 0;
    EXPECT_EQ(menuCopy->getInt32(index), 4);
    EXPECT_STREQ(menuCopy->getText(words).cStr(), "four");
    EXPECT_NE(dynamic_cast<MenuSetting*>(menuCopy.get()), nullptr);
}

// target is assigned from source, and then its int32, text and state are checked.
struct AssignCase {
    const char* name;
    Factory target;
    Factory source;
    std::int32_t int32;
    const char* text;
    std::int32_t state;
};

class SettingAssign : public ::testing::TestWithParam<AssignCase> {};

TEST_P(SettingAssign, TakesPartnersByValueOthersByText)
{
    const AssignCase& row = GetParam();
    std::unique_ptr<Setting> target = row.target();
    std::unique_ptr<Setting> source = row.source();
    target->assign(*source);
    std::int32_t int32 = -99;
    String words;
    EXPECT_EQ(target->getInt32(int32), row.int32);
    EXPECT_STREQ(target->getText(words).cStr(), row.text);
    EXPECT_EQ(target->getState(), row.state);
}

// Sets the state after construction, so a source can carry a state its constructor would not give.
// With no further args, Kind is default-constructed.
template <class Kind, class... Args>
Factory withState(std::int32_t state, Args... args)
{
    return [=] {
        auto setting = std::make_unique<Kind>(args...);
        setting->setState(state);
        return std::unique_ptr<Setting>(std::move(setting));
    };
}

// clang-format off
const AssignCase assignCases[] = {
    {"RealFromLength",      kind<RealSetting>(),               withState<LengthSetting>(1, 2.5),      2,  "2.5",        2},
    {"LengthFromAngle",     kind<LengthSetting>(),             withState<AngleSetting>(1, 1.5),       1,  "1.5",        2},
    {"RealFromIntegerText", kind<RealSetting>(),               withState<Int32Setting>(5, 3),         3,  "3",          5},
    {"Int32FromMenu",       kind<Int32Setting>(),              withState<MenuSetting>(1, 4, String("four")), 4, "4",   2},
    {"Int32FromText",       kind<Int32Setting>(9),             withState<StringSetting>(1),           0,  "0",          1},
    {"Int64FromInt32",      kind<Int64Setting>(),              kind<Int32Setting>(5),                 5,  "5",          2},
    {"MenuFromInteger",     kind<MenuSetting>(),               kind<Int32Setting>(7),                 7,  "7",          2},
    {"MenuFromText",        kind<MenuSetting>(1, String("a")), withState<StringSetting>(1, String("b")), 1, "b",       1},
    {"TextFromReal",        kind<StringSetting>(),             kind<RealSetting>(2.5),                2,  "2.5",        2},
    {"TextFromMenu",        kind<StringSetting>(),             kind<MenuSetting>(4, String("four")),  0,  "four",       2},
    {"BooleanFromProperty", kind<BooleanSetting>(),            withState<BooleanPropertySetting>(1, true), 1, "1",     2},
    {"BooleanFromText",     kind<BooleanSetting>(),            withState<StringSetting>(1, String("yes")), 1, "1",     1},
    {"PropertyFromBoolean", kind<BooleanPropertySetting>(),    kind<BooleanSetting>(true),            1,  "True",       2},
    {"TimeFromInteger",     kind<TimeSetting>(),               kind<Int32Setting>(123),               0,  " 1/ 1/   0", 2},
    {"TimeFromTime",        kind<TimeSetting>(),               withState<TimeSetting>(1, DateTime(2020, 7, 3, 0, 0, 0)), 1593734400, " 3/ 7/2020", 2},
    {"VoidFromText",        kind<VoidSetting>(),               kind<StringSetting>(String("x")),      0,  "",           2},
    {"IDFromGuidText",      kind<IDSetting>(),                 kind<StringSetting>(GuidText),         0,  "12345678-1234-1234-1234-123456789ABC", 2},
    {"IDFromIdentifier",    kind<IDSetting>(),                 withState<IDSetting>(1, Guid(GuidText), false), 0, "12345678-1234-1234-1234-123456789ABC", 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, SettingAssign, ::testing::ValuesIn(assignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Assigning a setting to itself leaves its state and value alone: states 5 and 6, and the label
// two.
TEST(SettingAssign, SelfAssignmentChangesNothing)
{
    StringSetting text(String("x"));
    text.setState(5);
    text.assign(text);
    MenuSetting menu(2, String("two"));
    menu.setState(6);
    menu.assign(menu);
    EXPECT_EQ(text.getState(), 5);
    EXPECT_EQ(menu.getState(), 6);
    String label;
    EXPECT_STREQ(menu.getText(label).cStr(), "two");
}

// Assignment between identifiers copies the compact flag as well as the Guid.
TEST(SettingAssign, IdentifierKeepsCompactFlagAndGuid)
{
    IDSetting target;
    target.assign(IDSetting(Guid(GuidText), true));
    EXPECT_TRUE(target.isCompact());
    EXPECT_TRUE(target.getGuid() == Guid(GuidText));
}

// A rejected text gives year 0, month 1, day 1.
struct DateTextCase {
    const char* text;
    int year;
    int month;
    int day;
};

// Texts are day/month/year, padded with blanks or not at all. Characters after the year are
// ignored, and day 31 is kept in February. Month 13, day 0 or 32, a missing or non-numeric part, a
// year outside 1900 to 9999, and the empty text are all rejected.
TEST(TimeSettingDates, ParseDate)
{
    // clang-format off
    const DateTextCase rows[] = {
        {" 3/ 7/2020",  2020, 7,  3},
        {"3/7/2020",    2020, 7,  3},
        {"31/2/2020",   2020, 2,  31},
        {"1/12/9999",   9999, 12, 1},
        {"1/1/1900x",   1900, 1,  1},
        {"1/13/2020",   0,    1,  1},
        {"0/1/2020",    0,    1,  1},
        {"32/1/2020",   0,    1,  1},
        {"/1/2020",     0,    1,  1},
        {"1/1/1899",    0,    1,  1},
        {"1/1/10000",   0,    1,  1},
        {"1/1",         0,    1,  1},
        {"a/1/2020",    0,    1,  1},
        {"",            0,    1,  1},
    };
    // clang-format on
    for (const DateTextCase& row : rows) {
        SCOPED_TRACE(row.text);
        const DateTime date = TimeSetting::parseDate(String(row.text));
        EXPECT_EQ(date.getYear(), row.year);
        EXPECT_EQ(date.getMonth(), row.month);
        EXPECT_EQ(date.getDay(), row.day);
        // Every result, accepted or rejected, has hour 0 and offset 0.
        EXPECT_EQ(date.getHour(), 0);
        EXPECT_EQ(date.getOffsetMinutes(), 0);
    }
}

// Day and month are padded to two places and the year to four, with blanks. The default DateTime
// shows year 0 as three blanks and a 0, and year 12000 gives empty text.
TEST(TimeSettingDates, FormatDatePadsWithBlanks)
{
    EXPECT_STREQ(TimeSetting::formatDate(DateTime(2020, 7, 3, 0, 0, 0)).cStr(), " 3/ 7/2020");
    EXPECT_STREQ(TimeSetting::formatDate(DateTime(2020, 12, 31, 0, 0, 0)).cStr(), "31/12/2020");
    EXPECT_STREQ(TimeSetting::formatDate(DateTime()).cStr(), " 1/ 1/   0");
    EXPECT_STREQ(TimeSetting::formatDate(DateTime(12000, 1, 1, 0, 0, 0)).cStr(), "");
}

// setText keeps 31 February as day 31 of month 2, but the setting still reads as empty.
TEST(TimeSettingDates, ThirtyFirstFebruaryReadsEmpty)
{
    TimeSetting time;
    time.setText(String("31/2/2020"));
    EXPECT_EQ(time.getValue().getDay(), 31);
    EXPECT_EQ(time.getValue().getMonth(), 2);
    EXPECT_TRUE(time.isEmpty());
}

// Built from text with the compact flag, the setting is at DefaultState; built from a Guid, it is
// at ModifiedState. clear drops the compact flag and empties the setting, and setGuid marks it
// modified again.
TEST(IDSettingTexts, ReadsTextWithFlag)
{
    IDSetting identifier(GuidText, true);
    EXPECT_TRUE(identifier.isCompact());
    EXPECT_TRUE(identifier.getGuid() == Guid(GuidText));
    EXPECT_EQ(identifier.getState(), Setting::DefaultState);
    IDSetting fromGuid(Guid(GuidText), false);
    EXPECT_EQ(fromGuid.getState(), Setting::ModifiedState);
    fromGuid.clear();
    EXPECT_FALSE(fromGuid.isCompact());
    EXPECT_TRUE(fromGuid.isEmpty());
    fromGuid.setGuid(Guid(GuidText));
    EXPECT_EQ(fromGuid.getState(), Setting::ModifiedState);
}

// The stand-in host has no compact identifier form: 'AGIG' and 'IGAG' answer
// "function missing", which gives the empty text and the null Guid.
class IDSettingCompact : public envtest::InProcess {};

// getText of a compact identifier makes exactly one request. setText of a text not in the
// 36-character form makes one request of the other kind, and the setting stays compact, empty and
// at DefaultState.
TEST_F(IDSettingCompact, HostWithoutCompactFormGivesEmptyTextAndNullGuid)
{
    IDSetting identifier(Guid(GuidText), true);
    String words("junk");
    EXPECT_STREQ(identifier.getText(words).cStr(), "");
    EXPECT_EQ(host.countRequests('AGIG'), 1u);

    identifier.setText(String("0123456789abcdefghijkl"));
    EXPECT_EQ(host.countRequests('IGAG'), 1u);
    EXPECT_TRUE(identifier.isCompact());
    EXPECT_TRUE(identifier.isEmpty());
    EXPECT_EQ(identifier.getState(), Setting::DefaultState);
}

// A non-compact identifier writes its Guid's own upper-case text without any request to the host.
TEST_F(IDSettingCompact, StandardTextAsksNothing)
{
    IDSetting identifier(Guid(GuidText), false);
    String words;
    EXPECT_STREQ(identifier.getText(words).cStr(), GuidText.cStr());
    EXPECT_EQ(host.countRequests('AGIG'), 0u);
}

}  // namespace

}  // namespace parametertest
