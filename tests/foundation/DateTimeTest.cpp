/*
 * Tests DateTime, a calendar date and time with microseconds and a UTC offset in minutes, held as
 * two packed words. They check the empty value, the bit layout and how oversized fields are cut,
 * and conversion to and from Unix epoch seconds. They also cover ordering and equality by instant,
 * adding days, splitting the offset, time and date records, clearing either half, and absolute
 * differences. Tests that depend on the local zone set TZ through ScopedTimeZone, whose destructor
 * puts the former setting back so no test changes the zone of the next. Dates outside the years
 * 1400 to 9999 or not on the calendar count as 0 seconds throughout.
 */
#include "foundation/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orvanta {
namespace {

// Sets the process's time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    // The old TZ is saved before setenv overwrites it; tzset then makes the C library reread TZ,
    // without which its time conversion functions keep using the zone they last read.
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Restores the exact former state: if TZ was not set before, it is removed again instead of
    // being given a value.
    ~ScopedTimeZone()
    {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at construction.
    std::optional<std::string> previous;
};

// POSIX zone rules, so the tests need no zone database.
constexpr const char* Utc = "UTC0";
// In POSIX rules the offset is hours west of UTC, so "-1" means one hour east; M3.5.0 is the last
// Sunday of March, and /3 moves the autumn change to 03:00 instead of the default 02:00.
constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";
// Offsets may carry minutes: 3:30 west is -210 minutes, and India's -5:30 is +330.
constexpr const char* Newfoundland = "NST3:30NDT,M3.2.0,M11.1.0";
constexpr const char* India = "IST-5:30";
// Fourteen hours east, +840 minutes, the largest offset used here; it pushes a UTC morning into
// the next local day.
constexpr const char* Kiribati = "LINT-14";

// Thursday 2020-07-02 13:45:10 and the given milliseconds.
GSTimeRecord sampleRecord(int millisecond)
{
    GSTimeRecord record;
    record.year = 2020;
    record.month = 7;
    record.dayOfWeek = 4;
    record.day = 2;
    record.hour = 13;
    record.minute = 45;
    record.second = 10;
    record.millisecond = static_cast<std::uint16_t>(millisecond);
    return record;
}

DateTime withOffset(DateTime value, int offsetMinutes)
{
    // Only the offset changes, not the fields, so the instant moves: 12:00 with offset 60 is the
    // same instant as 11:00 with offset 0.
    value.setOffsetMinutes(static_cast<std::int16_t>(offsetMinutes));
    return value;
}

TEST(DateTimeTest, EmptyValueHasMonthAndDayOneAndZeroSeconds)
{
    const DateTime empty;
    EXPECT_EQ(empty.getYear(), 0);
    EXPECT_EQ(empty.getMonth(), 1);
    EXPECT_EQ(empty.getDay(), 1);
    EXPECT_EQ(empty.getDayOfWeek(), 0);
    EXPECT_EQ(empty.getHour(), 0);
    EXPECT_EQ(empty.getMinute(), 0);
    EXPECT_EQ(empty.getSecond(), 0);
    EXPECT_EQ(empty.getMicroseconds(), 0);
    EXPECT_EQ(empty.getOffsetMinutes(), 0);
    // 0x408000 is month 1 at bit 15 (0x8000) plus day 1 at bit 22 (0x400000); the year stays 0,
    // outside 1400 to 9999, so the value is worth 0 seconds.
    EXPECT_EQ(empty.getDateWord(), 0x408000u);
    EXPECT_EQ(empty.getTimeWord(), 0u);
    EXPECT_EQ(empty.toEpochSeconds(), 0);
    // Every value without a usable date counts as 0 seconds.
    EXPECT_EQ(empty, DateTime(2020, 2, 30, 10, 0, 0));
    EXPECT_EQ(empty, DateTime(1399, 12, 31, 23, 0, 0));
}

TEST(DateTimeTest, FieldsArePackedIntoTwoWords)
{
    DateTime value(sampleRecord(0));
    value.setMicroseconds(999999);
    // Date word: year in bits 0 to 14, month 15 to 18, day of week 19 to 21, day 22 to 26, hour 27
    // to 31. Time word: minute 0 to 5, second 6 to 11, microseconds from bit 12, where 999999 fits
    // in 20 bits.
    EXPECT_EQ(value.getDateWord(), 2020u | 7u << 15 | 4u << 19 | 2u << 22 | 13u << 27);
    EXPECT_EQ(value.getTimeWord(), 45u | 10u << 6 | 999999u << 12);
}

TEST(DateTimeTest, FieldsAreCutToTheirBitWidths)
{
    // Each field gets one more than its width can hold added: 32768 for the 15-bit year, 16 for
    // month, 32 for day and hour, 64 for minute and second, so the cut leaves the plain values.
    const DateTime value(32768 + 2020, 16 + 7, 32 + 2, 32 + 13, 64 + 45, 64 + 10);
    EXPECT_EQ(value.getYear(), 2020);
    EXPECT_EQ(value.getMonth(), 7);
    EXPECT_EQ(value.getDay(), 2);
    EXPECT_EQ(value.getHour(), 13);
    EXPECT_EQ(value.getMinute(), 45);
    EXPECT_EQ(value.getSecond(), 10);
    EXPECT_EQ(value.getMicroseconds(), 0);
    EXPECT_EQ(value.getOffsetMinutes(), 0);
}

struct EpochCase {
    int year, month, day, hour, minute, second, offset;
    std::int64_t seconds;
};

TEST(DateTimeTest, ToEpochSecondsAcrossUtcOffsets)
{
    // Offsets are minutes east of UTC: 12:00 at +60 and 11:00 at 0 are both 1577876400, and four
    // local times from -720 to +840 all name 1593686107. The ends are 1400-01-01 00:00:00 and
    // 9999-12-31 23:59:59.
    const EpochCase cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 0},
        {1969, 12, 31, 23, 59, 59, 0, -1},
        {2020, 1, 1, 12, 0, 0, 60, 1577876400},
        {2020, 1, 1, 11, 0, 0, 0, 1577876400},
        {2020, 7, 2, 9, 5, 7, -90, 1593686107},
        {2020, 7, 2, 12, 35, 7, 120, 1593686107},
        {2020, 7, 3, 0, 35, 7, 840, 1593686107},
        {2020, 7, 1, 22, 35, 7, -720, 1593686107},
        {2020, 2, 29, 0, 0, 0, 0, 1582934400},
        {2000, 3, 1, 23, 0, 0, 0, 951951600},
        {1400, 1, 1, 0, 0, 0, 0, -17987443200},
        {9999, 12, 31, 23, 59, 59, 0, 253402300799},
        // Outside the years or not a date: 0.
        {1399, 12, 31, 23, 59, 59, 0, 0},
        {10000, 1, 1, 0, 0, 0, 0, 0},
        {2021, 2, 29, 0, 0, 0, 0, 0},
        {2020, 13, 1, 0, 0, 0, 0, 0},
        {2020, 4, 31, 0, 0, 0, 0, 0},
        {2020, 4, 0, 0, 0, 0, 0, 0},
    };
    for (const EpochCase& c : cases) {
        const DateTime value = withOffset(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), c.offset);
        EXPECT_EQ(value.toEpochSeconds(), c.seconds) << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                                     << c.minute << ":" << c.second << " offset " << c.offset;
    }
}

TEST(DateTimeTest, MicrosecondsCountInToEpochSecondsAndTruncateTowardZero)
{
    // 23:59:59.5 on the last day of 1969 is -0.5 seconds, which truncates to 0, not -1; 1.999999
    // seconds gives 1.
    DateTime before(1969, 12, 31, 23, 59, 59);
    before.setMicroseconds(500000);
    EXPECT_EQ(before.toEpochSeconds(), 0);
    DateTime after(1970, 1, 1, 0, 0, 1);
    after.setMicroseconds(999999);
    EXPECT_EQ(after.toEpochSeconds(), 1);
}

TEST(DateTimeTest, SameInstantWithDifferentOffsetsIsEqual)
{
    // 12:00 at +60 is 11:00 at 0, so every comparison treats them as one instant even though the
    // fields differ.
    const DateTime berlin = withOffset(DateTime(2020, 1, 1, 12, 0, 0), 60);
    const DateTime london(2020, 1, 1, 11, 0, 0);
    EXPECT_EQ(berlin, london);
    EXPECT_FALSE(berlin < london);
    EXPECT_FALSE(london < berlin);
    EXPECT_TRUE(berlin <= london);
    EXPECT_TRUE(berlin >= london);
}

TEST(DateTimeTest, OrderIsBySecondsThenMicroseconds)
{
    const DateTime early(2020, 1, 1, 11, 0, 0);
    const DateTime late(2020, 1, 1, 11, 0, 1);
    // One microsecond is enough to order two values whose seconds are equal.
    DateTime earlyPlus = early;
    earlyPlus.setMicroseconds(1);

    EXPECT_LT(early, late);
    EXPECT_GT(late, early);
    EXPECT_LT(early, earlyPlus);
    EXPECT_LT(earlyPlus, late);
    EXPECT_NE(early, earlyPlus);
    EXPECT_LE(early, early);
    EXPECT_GE(late, earlyPlus);
    // An east offset makes the same fields an earlier instant.
    EXPECT_LT(withOffset(late, 60), early);
}

struct AddDaysCase {
    int year, month, day, days;
    int expectedYear, expectedMonth, expectedDay;
};

TEST(DateTimeTest, AddDaysOverMonthAndYearEnds)
{
    // 1900 is not a leap year and 2000 is, so their February 28 steps to March 1 and to February
    // 29. Invalid dates, years outside 1400 to 9999 and results past either end leave the value as
    // it was; 3000000 days is more than 8000 years.
    const AddDaysCase cases[] = {
        {2020, 2, 28, 1, 2020, 2, 29},
        {2020, 3, 1, -1, 2020, 2, 29},
        {2021, 2, 28, 1, 2021, 3, 1},
        {2020, 1, 31, 1, 2020, 2, 1},
        {2020, 1, 31, 30, 2020, 3, 1},
        {2020, 4, 30, 1, 2020, 5, 1},
        {2020, 12, 31, 1, 2021, 1, 1},
        {2021, 1, 1, -1, 2020, 12, 31},
        {2021, 1, 1, -366, 2020, 1, 1},
        {1900, 2, 28, 1, 1900, 3, 1},
        {2000, 2, 28, 1, 2000, 2, 29},
        {2020, 6, 15, 0, 2020, 6, 15},
        {1400, 1, 2, -1, 1400, 1, 1},
        {9999, 12, 30, 1, 9999, 12, 31},
        // Left unchanged: invalid date, outside the years, result out of range.
        {2020, 2, 30, 1, 2020, 2, 30},
        {2020, 13, 1, 1, 2020, 13, 1},
        {1399, 12, 31, 1, 1399, 12, 31},
        {0, 1, 1, 1, 0, 1, 1},
        {9999, 12, 31, 1, 9999, 12, 31},
        {1400, 1, 1, -1, 1400, 1, 1},
        {2020, 1, 1, 3000000, 2020, 1, 1},
        {2020, 1, 1, -3000000, 2020, 1, 1},
    };
    for (const AddDaysCase& c : cases) {
        DateTime value(c.year, c.month, c.day, 0, 0, 0);
        value.addDays(c.days);
        EXPECT_EQ(value.getYear(), c.expectedYear) << c.year << "-" << c.month << "-" << c.day << " + " << c.days;
        EXPECT_EQ(value.getMonth(), c.expectedMonth) << c.year << "-" << c.month << "-" << c.day << " + " << c.days;
        EXPECT_EQ(value.getDay(), c.expectedDay) << c.year << "-" << c.month << "-" << c.day << " + " << c.days;
    }
}

TEST(DateTimeTest, AddDaysKeepsTimeOffsetAndDayOfWeek)
{
    GSTimeRecord record = sampleRecord(123);
    record.month = 2;
    record.dayOfWeek = 5;
    record.day = 28;
    DateTime value(record);
    value.setOffsetMinutes(-90);
    // February 28 of leap year 2020 plus two days is March 1; dayOfWeek keeps 5 instead of moving
    // on, and time, microseconds and offset are untouched.
    value.addDays(2);
    EXPECT_EQ(value.getMonth(), 3);
    EXPECT_EQ(value.getDay(), 1);
    EXPECT_EQ(value.getDayOfWeek(), 5);
    EXPECT_EQ(value.getHour(), 13);
    EXPECT_EQ(value.getMinute(), 45);
    EXPECT_EQ(value.getSecond(), 10);
    EXPECT_EQ(value.getMicroseconds(), 123000);
    EXPECT_EQ(value.getOffsetMinutes(), -90);
}

TEST(DateTimeTest, GetUtcOffsetSplitsTowardZero)
{
    const struct {
        int offset, hours, minutes;
    } cases[] = {{0, 0, 0},    {60, 1, 0},   {-90, -1, 30},  {90, 1, 30},
                 {-30, 0, 30}, {330, 5, 30}, {-210, -3, 30}, {840, 14, 0}};
    for (const auto& c : cases) {
        int hours = 99;
        int minutes = 99;
        withOffset(DateTime(), c.offset).getUtcOffset(hours, minutes);
        EXPECT_EQ(hours, c.hours) << c.offset;
        EXPECT_EQ(minutes, c.minutes) << c.offset;
    }
}

TEST(DateTimeTest, GetUtcOffsetMinutesFollowsTheZone)
{
    const struct {
        const char* zone;
        int offset;
    } cases[] = {{Utc, 0}, {India, 330}, {Kiribati, 840}, {"<-0330>3:30", -210}, {"<-12>12", -720}};
    for (const auto& c : cases) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(getUtcOffsetMinutes(), c.offset) << c.zone;
    }
}

TEST(DateTimeTest, SetFromEpochSecondsFillsLocalTimeOfThatInstant)
{
    const struct {
        const char* zone;
        std::int64_t seconds;
        int year, month, day, dayOfWeek, hour, minute, second, offset;
    } cases[] = {
        {Utc, 1593686107, 2020, 7, 2, 4, 10, 35, 7, 0},
        {CentralEurope, 1593686107, 2020, 7, 2, 4, 12, 35, 7, 120},
        {CentralEurope, 1577876400, 2020, 1, 1, 3, 12, 0, 0, 60},
        {NewYork, 1593686107, 2020, 7, 2, 4, 6, 35, 7, -240},
        {Newfoundland, 1577876400, 2020, 1, 1, 3, 7, 30, 0, -210},
        {India, 0, 1970, 1, 1, 4, 5, 30, 0, 330},
        {Utc, -1, 1969, 12, 31, 3, 23, 59, 59, 0},
        {Kiribati, 1593686107, 2020, 7, 3, 5, 0, 35, 7, 840},
    };
    for (const auto& c : cases) {
        ScopedTimeZone zone(c.zone);
        DateTime value;
        // The fields are filled in the process's local zone with that zone's offset at the
        // instant, so one zone gives 120 in July and 60 in January.
        ASSERT_TRUE(value.setFromEpochSeconds(c.seconds)) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getYear(), c.year) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getMonth(), c.month) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getDay(), c.day) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getDayOfWeek(), c.dayOfWeek) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getHour(), c.hour) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getMinute(), c.minute) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getSecond(), c.second) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getMicroseconds(), 0) << c.zone << " " << c.seconds;
        EXPECT_EQ(value.getOffsetMinutes(), c.offset) << c.zone << " " << c.seconds;
    }
}

TEST(DateTimeTest, SetFromEpochSecondsRoundTripsInEveryZone)
{
    // The two near-limit instants sit one day inside 1400-01-01 00:00:00 and 9999-12-31 23:59:59,
    // so local time in any zone here, at most 14 hours away, stays inside the years.
    const std::int64_t instants[] = {
        0,
        -1,
        1,
        1593686107,
        1577876400,
        1585443599,
        1585443600,  // the last second before and the first after a spring change in Europe
        1603587599,
        1603587600,  // around an autumn change in Europe
        1583650800,
        1604214000,  // around the changes in North America
        -17987443200 + 86400,
        253402300799 - 86400,
        -2208988800,
        4102444800,
    };
    // "<-12>12" adds a zone twelve hours west, so local dates here fall up to a day behind
    // Kiribati's.
    for (const char* name : {Utc, CentralEurope, NewYork, Newfoundland, India, Kiribati, "<-12>12"}) {
        ScopedTimeZone zone(name);
        for (const std::int64_t seconds : instants) {
            DateTime value;
            ASSERT_TRUE(value.setFromEpochSeconds(seconds)) << name << " " << seconds;
            EXPECT_EQ(value.toEpochSeconds(), seconds) << name << " " << seconds;
        }
    }
}

TEST(DateTimeTest, SetFromEpochSecondsRoundTripsWithTheZoneDatabase)
{
    // Old local mean times have offsets with seconds; the value still reads back.
    ScopedTimeZone zone("Europe/Amsterdam");
    for (const std::int64_t seconds : {-2208988800LL, -1000000000LL, 1593686107LL}) {
        DateTime value;
        ASSERT_TRUE(value.setFromEpochSeconds(seconds)) << seconds;
        EXPECT_EQ(value.toEpochSeconds(), seconds) << seconds;
    }
}

TEST(DateTimeTest, SetFromEpochSecondsOutsideTheYearsLeavesTheValue)
{
    ScopedTimeZone zone(Utc);
    const DateTime original(2020, 7, 2, 9, 5, 7);
    for (const std::int64_t seconds :
         {-17987443200LL - 1, 253402300799LL + 1, -9000000000000000000LL, 9000000000000000000LL}) {
        DateTime value = original;
        EXPECT_FALSE(value.setFromEpochSeconds(seconds)) << seconds;
        EXPECT_EQ(value.getYear(), 2020) << seconds;
        EXPECT_EQ(value.getHour(), 9) << seconds;
    }
    DateTime first;
    EXPECT_TRUE(first.setFromEpochSeconds(-17987443200LL));
    EXPECT_EQ(first.getYear(), 1400);
}

TEST(DateTimeTest, SetToNowMatchesTheClockInTheZone)
{
    for (const char* name : {Utc, India, NewYork}) {
        ScopedTimeZone zone(name);
        const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
        // DateTime(true) reads the current time; its seconds must fall between the two clock
        // readings taken around it.
        const DateTime now(true);
        // std::time may lag the precise clock DateTime reads by a tick.
        const std::int64_t after =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        EXPECT_GE(now.toEpochSeconds(), before) << name;
        EXPECT_LE(now.toEpochSeconds(), after) << name;
        // The stored offset equals the zone's current offset, and the day of week matches what
        // setFromEpochSeconds derives for the same second.
        EXPECT_EQ(now.getOffsetMinutes(), getUtcOffsetMinutes()) << name;
        DateTime check;
        ASSERT_TRUE(check.setFromEpochSeconds(now.toEpochSeconds()));
        EXPECT_EQ(now.getDayOfWeek(), check.getDayOfWeek()) << name;
    }
}

TEST(DateTimeTest, TimeRecordRoundTripWithTheCurrentOffset)
{
    ScopedTimeZone zone(India);
    const GSTimeRecord record = sampleRecord(123);

    // Built from a record, the value takes the current zone's offset, 330 minutes in India, and
    // the record's milliseconds as microseconds.
    DateTime value(record);
    EXPECT_EQ(value.getMicroseconds(), 123000);
    EXPECT_EQ(value.getOffsetMinutes(), 330);
    EXPECT_EQ(value.getDayOfWeek(), 4);

    const GSTimeRecord back = value.toTimeRecord();
    EXPECT_EQ(back.year, 2020);
    EXPECT_EQ(back.month, 7);
    EXPECT_EQ(back.dayOfWeek, 4);
    EXPECT_EQ(back.day, 2);
    EXPECT_EQ(back.hour, 13);
    EXPECT_EQ(back.minute, 45);
    EXPECT_EQ(back.second, 10);
    EXPECT_EQ(back.millisecond, 123);

    DateTime assigned;
    // Assigning a record gives the same value as constructing from it, offset included.
    assigned = record;
    EXPECT_EQ(assigned, value);
}

TEST(DateTimeTest, DateRecordGivesMidnightWithoutOffset)
{
    DateTime value = withOffset(DateTime(2019, 3, 4, 5, 6, 7), 60);
    value.setMicroseconds(8);
    // Assigning a DateRecord replaces the time with midnight and the offset with 0 as well, not
    // just the date.
    value = DateRecord{2020, 7, 2};
    EXPECT_EQ(value.getHour(), 0);
    EXPECT_EQ(value.getMinute(), 0);
    EXPECT_EQ(value.getSecond(), 0);
    EXPECT_EQ(value.getMicroseconds(), 0);
    EXPECT_EQ(value.getOffsetMinutes(), 0);
    const DateRecord date = value.getDate();
    EXPECT_EQ(date.year, 2020);
    EXPECT_EQ(date.month, 7);
    EXPECT_EQ(date.day, 2);
    EXPECT_EQ(DateTime(DateRecord{2020, 7, 2}), DateTime(2020, 7, 2, 0, 0, 0));
}

TEST(DateTimeTest, ClearTimeAndClearDate)
{
    const GSTimeRecord record = sampleRecord(5);

    DateTime time(record);
    // clearTime zeroes time, microseconds and offset but keeps the date and day of week.
    time.clearTime();
    EXPECT_EQ(time.getYear(), 2020);
    EXPECT_EQ(time.getMonth(), 7);
    EXPECT_EQ(time.getDay(), 2);
    EXPECT_EQ(time.getDayOfWeek(), 4);
    EXPECT_EQ(time.getHour(), 0);
    EXPECT_EQ(time.getMinute(), 0);
    EXPECT_EQ(time.getSecond(), 0);
    EXPECT_EQ(time.getMicroseconds(), 0);
    EXPECT_EQ(time.getOffsetMinutes(), 0);

    DateTime date(record);
    // clearDate sets year, month and day to 0, unlike the empty value's month and day of 1; the
    // day of week and time stay, and the value is worth 0 seconds.
    date.clearDate();
    EXPECT_EQ(date.getYear(), 0);
    EXPECT_EQ(date.getMonth(), 0);
    EXPECT_EQ(date.getDay(), 0);
    EXPECT_EQ(date.getDayOfWeek(), 4);
    EXPECT_EQ(date.getHour(), 13);
    EXPECT_EQ(date.getMinute(), 45);
    EXPECT_EQ(date.getMicroseconds(), 5000);
    EXPECT_EQ(date.toEpochSeconds(), 0);
}

TEST(DateTimeTest, DifferencesAreAbsolute)
{
    const DateTime a(2020, 1, 1, 0, 0, 0);
    const DateTime b(2020, 1, 3, 12, 0, 0);
    // From 2020-01-01 00:00 to 2020-01-03 12:00 is 2.5 days, 60 hours, 3600 minutes or 216000
    // seconds, whichever argument comes first.
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(a, b), 216000.0);
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(b, a), 216000.0);
    EXPECT_DOUBLE_EQ(DateTime::minutesBetween(b, a), 3600.0);
    EXPECT_DOUBLE_EQ(DateTime::hoursBetween(a, b), 60.0);
    EXPECT_DOUBLE_EQ(DateTime::daysBetween(a, b), 2.5);
    // The same fields at +60 are an hour earlier, so the offset alone makes a 3600-second
    // difference.
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(a, withOffset(a, 60)), 3600.0);
}

}  // namespace
}  // namespace orvanta
