/*
 * Checks the text form of single values as the persistence layer reads and writes them.
 * XMLTypeProxy wraps a pointer to a plain value and a tag, and each test drives its writeText and
 * readText directly, without a document around it. XMLDateTime, HostType, XMLLength and
 * PlatformSignature are checked the same way, and the signature is also checked through the
 * fixture's writeXML and readXML. Where a read should fail, most cases start the target at a
 * sentinel such as 5 or 99, or at a fixed sample, so that comparing afterwards shows the failed
 * read changed nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/Guid.h"
#include "foundation/String.h"
#include "persistence/HostType.h"
#include "persistence/PersistenceFixtures.h"
#include "persistence/PlatformSignature.h"
#include "persistence/XMLDateTime.h"
#include "persistence/XMLLength.h"
#include "persistence/XMLTypeProxy.h"
#include "support/RandomPieces.h"

namespace orvanta {
namespace {

// Wraps a local copy of the value in a proxy under a throwaway tag and returns what writeText
// produced. Every type used here is expected to write successfully.
template <typename T>
std::string textOf(T value)
{
    XMLTypeProxy<T> proxy(&value, "v");
    String out;
    EXPECT_TRUE(proxy.writeText(out));
    return out.cStr();
}

TEST(XMLTypeProxyTest, WritesValuesInTheirTextForm)
{
    // Flags write as 1 and 0. Doubles write with six significant digits, so 1/3 is shortened and
    // 1234567 switches to exponent form. Integers of every width keep all their digits, down to
    // the 32-bit minimum and up to the 64-bit maximum. The proxy writes "<" unescaped.
    EXPECT_EQ(textOf(true), "1");
    EXPECT_EQ(textOf(false), "0");
    EXPECT_EQ(textOf(0.1), "0.1");
    EXPECT_EQ(textOf(1.0 / 3.0), "0.333333");
    EXPECT_EQ(textOf(1234567.0), "1.23457e+06");
    EXPECT_EQ(textOf(std::int16_t(-12)), "-12");
    EXPECT_EQ(textOf(std::int32_t(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(textOf(std::uint32_t(4000000000u)), "4000000000");
    EXPECT_EQ(textOf(std::uint64_t(18446744073709551615ull)), "18446744073709551615");
    EXPECT_EQ(textOf(String("a<b")), "a<b");
}

TEST(XMLTypeProxyTest, ReadsFlagsInAnyCase)
{
    // text is the input, read is readText's expected result, and value is the flag afterwards.
    // Each round starts the flag at true, so a refused text shows up as true.
    struct Case {
        const char* text;
        bool read;
        bool value;
    };
    // Only 1, 0, true and false are accepted, in any mix of case. The texts yes, 2 and " 1" are
    // refused even though yes and 2 might read as true elsewhere.
    const Case cases[] = {
        {"1", true, true},      {"true", true, true},   {"TRUE", true, true}, {"tRuE", true, true}, {"0", true, false},
        {"false", true, false}, {"False", true, false}, {"yes", false, true}, {"2", false, true},   {" 1", false, true},
    };
    for (const Case& c : cases) {
        bool value = true;
        XMLTypeProxy<bool> proxy(&value, "flag");
        EXPECT_EQ(proxy.readText(String(c.text)), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// Plain ASCII flags are read without the host's case conversion: the same answers as
// lower-casing the text first, on random texts of letters of the words, others and non-ASCII.
TEST(XMLTypeProxyTest, FlagsReadAsTheirLowerCase)
{
    const std::vector<std::string> pieces = {"t", "R", "u",        "E",        "f",        "A",
                                             "l", "S", "1",        "0",        "TRUE",     "false",
                                             " ", "x", "\xC3\xA9", "\xC3\x9C", "\xC3\x9F", "\xE2\x80\xA0"};
    // A fixed seed, so a failing input turns up again on the next run.
    std::mt19937 random(27);
    for (int round = 0; round < 20000; ++round) {
        std::string input = randomPieces(random, pieces, 6);
        const String text(input.c_str());
        const String lower = text.toLower();
        // The reference answer lower-cases with the host's String conversion and then compares
        // against the four accepted words exactly.
        const bool expectedRead = lower == "true" || lower == "1" || lower == "false" || lower == "0";
        // The start value alternates from round to round, so a refused text is seen to keep either
        // flag value untouched.
        bool value = round % 2 == 0;
        // The parsed flag when the text is accepted, otherwise the untouched start value.
        const bool expectedValue = expectedRead ? lower == "true" || lower == "1" : value;
        XMLTypeProxy<bool> proxy(&value, "flag");
        ASSERT_EQ(proxy.readText(text), expectedRead) << input;
        ASSERT_EQ(value, expectedValue) << input;
    }
}

TEST(XMLTypeProxyTest, ReadsNumbers)
{
    double number = 5;
    XMLTypeProxy<double> doubleProxy(&number, "d");
    // The six-digit text written for 1234567 reads back as 1234570, so one write and read of a
    // double can lose precision.
    EXPECT_TRUE(doubleProxy.readText(String("1.23457e+06")));
    EXPECT_DOUBLE_EQ(number, 1234570.0);

    std::int32_t integer = 5;
    XMLTypeProxy<std::int32_t> intProxy(&integer, "i");
    // Integer reads take the leading digits and ignore what follows: "12abc" gives 12 and still
    // reports success.
    EXPECT_TRUE(intProxy.readText(String("12abc")));
    EXPECT_EQ(integer, 12);
    // Stored files rely on a text that is no number reading as 0.
    EXPECT_TRUE(intProxy.readText(String("x")));
    EXPECT_EQ(integer, 0);

    std::int16_t shortValue = 0;
    XMLTypeProxy<std::int16_t> shortProxy(&shortValue, "s");
    // 65537 is 0x10001. The 16-bit field keeps the low 16 bits, so 1 is stored and the read still
    // reports success.
    EXPECT_TRUE(shortProxy.readText(String("65537")));
    EXPECT_EQ(shortValue, 1);

    std::uint64_t big = 0;
    XMLTypeProxy<std::uint64_t> bigProxy(&big, "u");
    // The 64-bit unsigned maximum reads back exactly.
    EXPECT_TRUE(bigProxy.readText(String("18446744073709551615")));
    EXPECT_EQ(big, 18446744073709551615ull);
}

// A number past the field's range stores the type's limit, as the parse
// gives it; the 16-bit field keeps the low bits of the 32-bit limit.
TEST(XMLTypeProxyTest, NumbersPastTheRangeStoreTheLimit)
{
    constexpr auto intMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto intMin = std::numeric_limits<std::int32_t>::min();
    // Each pair is an input text and the value stored. Every read here is expected to succeed,
    // whether the text is in range, clamped or not a number at all.
    const std::pair<const char*, std::int32_t> integers[] = {
        {"2147483647", intMax},
        {"2147483648", intMax},
        {"3000000000", intMax},
        {"-2147483648", intMin},
        {"-2147483649", intMin},
        {"-3000000000", intMin},
        {"x", 0},
    };
    for (const auto& [text, expected] : integers) {
        std::int32_t value = 5;
        EXPECT_TRUE(XMLTypeProxy<std::int32_t>(&value, "i").readText(String(text))) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // 3000000000 clamps to the 32-bit maximum 0x7FFFFFFF, whose low 16 bits 0xFFFF read as -1.
    // -3000000000 clamps to the minimum 0x80000000, whose low 16 bits are 0.
    const std::pair<const char*, std::int16_t> shorts[] = {
        {"32767", 32767},
        {"3000000000", -1},
        {"-3000000000", 0},
        {"x", 0},
    };
    for (const auto& [text, expected] : shorts) {
        std::int16_t value = 5;
        EXPECT_TRUE(XMLTypeProxy<std::int16_t>(&value, "s").readText(String(text))) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // For the 64-bit unsigned field, a negative text past the range also stores the maximum, not
    // 0.
    const std::pair<const char*, std::uint64_t> widest[] = {
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", std::numeric_limits<std::uint64_t>::max()},
        {"-18446744073709551616", std::numeric_limits<std::uint64_t>::max()},
        {"x", 0},
    };
    for (const auto& [text, expected] : widest) {
        std::uint64_t value = 5;
        EXPECT_TRUE(XMLTypeProxy<std::uint64_t>(&value, "u").readText(String(text))) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // Doubles past the range store the largest finite value of their sign rather than an infinity.
    const std::pair<const char*, double> reals[] = {
        {"1e308", 1e308},
        {"1e400", std::numeric_limits<double>::max()},
        {"-1e400", -std::numeric_limits<double>::max()},
        {"x", 0.0},
    };
    for (const auto& [text, expected] : reals) {
        double value = 5;
        EXPECT_TRUE(XMLTypeProxy<double>(&value, "d").readText(String(text))) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(XMLTypeProxyTest, UnsignedRoundTripsAboveTheSignedRangeAndRefusesText)
{
    // Unlike the signed fields, the 32-bit unsigned proxy refuses empty, non-numeric and
    // out-of-range text and leaves the 99 it started with. Values above the signed 32-bit maximum
    // must still read exactly.
    struct Case {
        const char* text;
        bool read;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"4000000000", true, 4000000000u},
        {"2147483648", true, 2147483648u},
        {"4294967295", true, 4294967295u},
        {"17", true, 17u},
        {"abc", false, 99u},
        {"", false, 99u},
        {"4294967296", false, 99u},
    };
    for (const Case& c : cases) {
        std::uint32_t value = 99;
        XMLTypeProxy<std::uint32_t> proxy(&value, "u");
        EXPECT_EQ(proxy.readText(String(c.text)), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(XMLTypeProxyTest, GuidRoundTripsAndResetsToNull)
{
    Guid written;
    written.generate();
    Guid read;
    XMLTypeProxy<Guid> writer(&written, "g");
    XMLTypeProxy<Guid> reader(&read, "g");
    String text;
    ASSERT_TRUE(writer.writeText(text));
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(read, written);
    // resetValue acts on the Guid the proxy points to, so the Guid named read stops being valid.
    reader.resetValue();
    EXPECT_FALSE(read.isValid());
}

// A fixed moment whose six fields are all different, with only the zone offset varying, so each
// format's output shows which fields it carries.
DateTime sample(int offsetMinutes)
{
    DateTime value(2020, 7, 2, 9, 5, 7);
    value.setOffsetMinutes(static_cast<std::int16_t>(offsetMinutes));
    return value;
}

TEST(XMLDateTimeTest, WritesEachFormatAndZone)
{
    struct Case {
        int format;
        int offset;
        const char* text;
    };
    // Going by the texts, format 0 writes date and time without a zone, 1 only the date, 2 only
    // the time, 3 date, time and zone, and 4 time and zone. Offset 0 writes Z. Other offsets write
    // a sign, hours and minutes: -210 minutes gives -03:30, and -30 keeps its minus sign as -00:30
    // though the hour part is zero.
    const Case cases[] = {
        {0, 120, "2020-07-02T09:05:07"},
        {1, 120, "2020-07-02"},
        {2, 120, "09:05:07"},
        {3, 120, "2020-07-02T09:05:07+02:00"},
        {3, 0, "2020-07-02T09:05:07Z"},
        {3, -210, "2020-07-02T09:05:07-03:30"},
        {3, -30, "2020-07-02T09:05:07-00:30"},
        {3, 30, "2020-07-02T09:05:07+00:30"},
        {3, 345, "2020-07-02T09:05:07+05:45"},
        {4, -60, "09:05:07-01:00"},
    };
    for (const Case& c : cases) {
        DateTime value = sample(c.offset);
        XMLDateTime unit(value, "t");
        unit.setFormat(c.format);
        String out;
        EXPECT_TRUE(unit.writeText(out));
        EXPECT_STREQ(out.cStr(), c.text) << c.format << " " << c.offset;
    }
}

TEST(XMLDateTimeTest, ReadsEachFormatAndZone)
{
    struct Case {
        int format;
        const char* text;
        int year, month, day, hour, minute, second;
        int offset;  // 9999: the machine's current offset
    };
    // In format 3 the zone may be Z in either case, hours alone (+05 gives 300 minutes) or absent,
    // which reads as offset 0, and a fractional second is dropped. The formats with no zone take
    // the machine's offset, except the date-only format 1, which reads with offset 0. The
    // time-only format leaves year, month and day at 0.
    const Case cases[] = {
        {3, "2020-07-02T09:05:07+02:00", 2020, 7, 2, 9, 5, 7, 120},
        {3, "2020-07-02T09:05:07Z", 2020, 7, 2, 9, 5, 7, 0},
        {3, "2020-07-02T09:05:07z", 2020, 7, 2, 9, 5, 7, 0},
        {3, "2020-07-02T09:05:07.5Z", 2020, 7, 2, 9, 5, 7, 0},
        {3, "2020-07-02T09:05:07", 2020, 7, 2, 9, 5, 7, 0},
        {3, "2020-07-02T09:05:07-03:30", 2020, 7, 2, 9, 5, 7, -210},
        {3, "2020-07-02T09:05:07-00:30", 2020, 7, 2, 9, 5, 7, -30},
        {3, "2020-07-02T09:05:07+05", 2020, 7, 2, 9, 5, 7, 300},
        {0, "2020-07-02T09:05:07", 2020, 7, 2, 9, 5, 7, 9999},
        {1, "2020-07-02", 2020, 7, 2, 0, 0, 0, 0},
        {2, "23:59:59", 0, 0, 0, 23, 59, 59, 9999},
        {4, "09:05:07-01:00", 0, 0, 0, 9, 5, 7, -60},
        // What follows the fields may be any text.
        {1, "2020-07-02\xC3\xA9", 2020, 7, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DateTime value;
        XMLDateTime unit(value, "t");
        unit.setFormat(c.format);
        ASSERT_TRUE(unit.readText(String(c.text))) << c.text;
        // After each accepted text, finishRead must succeed and wasRead must be true.
        EXPECT_TRUE(unit.finishRead());
        EXPECT_TRUE(unit.wasRead());
        EXPECT_EQ(value.getYear(), c.year) << c.text;
        EXPECT_EQ(value.getMonth(), c.month) << c.text;
        EXPECT_EQ(value.getDay(), c.day) << c.text;
        EXPECT_EQ(value.getHour(), c.hour) << c.text;
        EXPECT_EQ(value.getMinute(), c.minute) << c.text;
        EXPECT_EQ(value.getSecond(), c.second) << c.text;
        EXPECT_EQ(value.getOffsetMinutes(), c.offset == 9999 ? getUtcOffsetMinutes() : c.offset) << c.text;
    }
}

TEST(XMLDateTimeTest, MalformedTextFailsAndKeepsTheValue)
{
    struct Case {
        int format;
        const char* text;
    };
    // Each text breaks one rule of its format: a month or day out of range, another separator,
    // missing zero padding, hour 24 or minute 60, a blank in place of T, missing seconds, a bad
    // zone or a letter in place of a digit.
    const Case cases[] = {
        {1, "2020-13-02"},
        {1, "2020-07-32"},
        {1, "2020-00-02"},
        {1, "2020/07/02"},
        {1, "2020-7-2"},
        {0, "2020-07-02T24:00:00"},
        {0, "2020-07-02 09:05:07"},
        {0, "2020-07-02T09:60:00"},
        {2, "9:05:07"},
        {3, "2020-07-02T09:05"},
        {3, "2020-07-02T09:05:07+x"},
        {4, "12:00:0a"},
        // Long enough in bytes, too short in characters, or a digit given as a two-byte one.
        {1, "2020-07-\xC3\xA9"},
        {2, "09:05:0\xC3\xA9"},
        {0, "2020-07-02T09:05:0\xC3\xA9"},
    };
    for (const Case& c : cases) {
        // Each round starts from the same sample with a one-hour offset, so equality afterwards
        // shows that the failed read changed no field, the offset included.
        DateTime value = sample(60);
        XMLDateTime unit(value, "t");
        unit.setFormat(c.format);
        EXPECT_FALSE(unit.readText(String(c.text))) << c.text;
        EXPECT_FALSE(unit.finishRead()) << c.text;
        EXPECT_TRUE(value == sample(60)) << c.text;
        EXPECT_EQ(value.getOffsetMinutes(), 60);
    }
}

TEST(XMLDateTimeTest, ResetClearsThePartsTheFormatLacks)
{
    DateTime value = sample(0);
    XMLDateTime unit(value, "t");
    unit.setFormat(1);
    // After a failed read, resetValue clears what the date format lacks: hour and minute become 0.
    // The year only has to stay at or above 2020, so the date part is not zeroed. finishRead still
    // succeeds, but wasRead stays false.
    ASSERT_FALSE(unit.readText(String("bad")));
    unit.resetValue();
    EXPECT_TRUE(unit.finishRead());
    EXPECT_FALSE(unit.wasRead());
    EXPECT_EQ(value.getHour(), 0);
    EXPECT_EQ(value.getMinute(), 0);
    EXPECT_GE(value.getYear(), 2020);

    // With the time-only format, the reset clears the date instead and leaves year 0.
    unit.setFormat(2);
    unit.resetValue();
    EXPECT_EQ(value.getYear(), 0);
}

TEST(HostTypeTest, TextsOfTheKinds)
{
    struct Case {
        std::int32_t kind;
        const char* text;
    };
    // Kinds 0 to 3 each write one fixed name and read back from that same name. Each read starts
    // from kind 1, so a read of kind 1's own name proves nothing on its own.
    const Case cases[] = {{0, "All"}, {1, "ArchiCAD"}, {2, "Vectorworks"}, {3, "Revit"}};
    for (const Case& c : cases) {
        HostType host(c.kind);
        String out;
        EXPECT_TRUE(host.writeText(out));
        EXPECT_STREQ(out.cStr(), c.text);

        HostType read(1);
        EXPECT_TRUE(read.readText(String(c.text)));
        EXPECT_EQ(read.getKind(), c.kind);
        EXPECT_TRUE(read.wasRead());
    }
    // Kind 7 has no name, so writing fails and leaves the output empty.
    HostType unknown(7);
    String out;
    EXPECT_FALSE(unknown.writeText(out));
    EXPECT_TRUE(out.isEmpty());
}

TEST(HostTypeTest, OtherNamesFailAndKeepTheKind)
{
    // Names must match exactly: a different case or a leading blank fails and keeps kind 2, yet
    // wasRead turns true even though the read failed.
    for (const char* text : {"revit", "ARCHICAD", "Rhino", " Revit"}) {
        HostType host(2);
        EXPECT_FALSE(host.readText(String(text))) << text;
        EXPECT_EQ(host.getKind(), 2);
        EXPECT_TRUE(host.wasRead());
    }
    // resetValue returns to kind 1 and the tag "host", dropping the tag given to the constructor.
    // The last line shows that two values with different tags still compare equal.
    HostType host(2, "product");
    EXPECT_STREQ(host.getTag(), "product");
    host.resetValue();
    EXPECT_EQ(host.getKind(), 1);
    EXPECT_STREQ(host.getTag(), "host");
    EXPECT_TRUE(HostType(3) == HostType(3, "other"));
}

TEST(PlatformSignatureTest, RunningHostIsOneEmptyElementTag)
{
    // A signature writes host and version as attributes of one empty element. getText joins the
    // host's name and the version with a blank.
    PlatformSignature signature(HostType(1), 24);
    EXPECT_EQ(testing::writeXML(signature, false, false, false, false),
              "<signature host=\"ArchiCAD\" version=\"24\"/>");
    EXPECT_STREQ(signature.getText().cStr(), "ArchiCAD 24");

    PlatformSignature read;
    ASSERT_TRUE(testing::readXML("<signature host=\"ArchiCAD\" version=\"24\"/>", read));
    EXPECT_TRUE(read.matches(signature));
    EXPECT_EQ(read.getHost().getKind(), 1);
    EXPECT_EQ(read.getVersion(), 24);
}

TEST(PlatformSignatureTest, ZeroSignatureHasNoAttributes)
{
    // Kind 0 with version 0 writes no attributes at all. Reading an element without attributes
    // sets both back to 0, over the 2 and 5 the target started with.
    PlatformSignature zero(HostType(0), 0, "platform");
    EXPECT_EQ(testing::writeXML(zero, false, false, false, false), "<platform/>");
    PlatformSignature read(HostType(2), 5, "platform");
    ASSERT_TRUE(testing::readXML("<platform/>", read));
    EXPECT_EQ(read.getHost().getKind(), 0);
    EXPECT_EQ(read.getVersion(), 0);
}

TEST(PlatformSignatureTest, OrdersByKindThenVersion)
{
    // Signatures order by host kind first, so kind 1 version 24 comes before kind 2 version 1, and
    // then by version. Two equal signatures are not less than each other.
    EXPECT_TRUE(PlatformSignature(HostType(1), 24) < PlatformSignature(HostType(2), 1));
    EXPECT_TRUE(PlatformSignature(HostType(1), 23) < PlatformSignature(HostType(1), 24));
    EXPECT_FALSE(PlatformSignature(HostType(1), 24) < PlatformSignature(HostType(1), 24));
    // clone copies the tag along with the kind and the version.
    auto copy = PlatformSignature(HostType(3), 9, "s").clone();
    EXPECT_TRUE(copy->matches(PlatformSignature(HostType(3), 9)));
    EXPECT_STREQ(copy->getTag(), "s");
}

TEST(XMLLengthTest, DecimalsFollowUnitAndPrecision)
{
    struct Case {
        std::int32_t unit;
        double precision;
        std::uint16_t decimals;
    };
    // The decimal count depends on both the unit code and the precision. At 0.0001, units 0 and 1
    // give 4 but unit 3 gives 1. At 0.01, units 1 and 4 give two fewer than at 0.0001, and unit 3
    // gives 0. A precision of 0 gives unit 1 the same 4 it gets at 0.0001.
    const Case cases[] = {
        {0, 0.0001, 4}, {1, 0.0001, 4}, {2, 0.0001, 2}, {3, 0.0001, 1}, {4, 0.0001, 3},
        {5, 0.0001, 2}, {1, 0.01, 2},   {3, 0.01, 0},   {4, 0.01, 1},   {1, 0.0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimalsForUnit(c.unit, c.precision), c.decimals) << c.unit << " " << c.precision;

    double length = 1.5;
    // With unit code 4, the value 1.5 writes with three decimals, the same count decimalsForUnit
    // gives that unit at 0.0001. Reading takes the number as written.
    XMLLength unit(&length, 4, "length");
    String out;
    EXPECT_TRUE(unit.writeText(out));
    EXPECT_STREQ(out.cStr(), "1.500");
    EXPECT_TRUE(unit.readText(String("2.25")));
    EXPECT_DOUBLE_EQ(length, 2.25);
}

}  // namespace
}  // namespace orvanta
