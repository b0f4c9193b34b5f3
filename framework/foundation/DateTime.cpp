/*
 * Packs a calendar date and time of day into two 32-bit words plus a UTC offset in minutes. It
 * converts that form to and from host time records, date records, the current clock and seconds
 * since 1970. Every field is read and written through getBits and setBits on fixed bit ranges, so
 * out-of-range values are cut to their low bits rather than rejected. Calendar arithmetic goes
 * through Boost date_time, and its exceptions are caught and turned into 0, false or an unchanged
 * value. Comparisons and differences go through toEpochSeconds, so values carrying different
 * offsets compare by instant.
 */
#include "foundation/DateTime.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include <cstdlib>
#include <ctime>
#include <exception>

namespace orvanta {

namespace {

namespace greg = boost::gregorian;
namespace ptime = boost::posix_time;

// Bit fields of the date word.
constexpr int YearShift = 0, YearBits = 15;
// The date word holds year in bits 0 to 14, month in 15 to 18, day of week in 19 to 21, day in 22
// to 26 and hour in 27 to 31, filling all 32 bits.
constexpr int MonthShift = 15, MonthBits = 4;
constexpr int DayOfWeekShift = 19, DayOfWeekBits = 3;
constexpr int DayShift = 22, DayBits = 5;
constexpr int HourShift = 27, HourBits = 5;
// Bit fields of the time word.
constexpr int MinuteShift = 0, MinuteBits = 6;
// The time word holds minute in bits 0 to 5, second in 6 to 11 and microseconds in 12 to 31; 20
// bits reach 1048575, enough for 999999.
constexpr int SecondShift = 6, SecondBits = 6;
constexpr int MicrosecondShift = 12, MicrosecondBits = 20;

// Year, month 1 and day 1.
constexpr std::uint32_t EmptyDateWord = 0x408000;

// The years within which addDays and setFromEpochSeconds do calendar arithmetic.
constexpr int FirstYear = 1400;
constexpr int LastYear = 9999;

int getBits(std::uint32_t word, int shift, int bits)
{
    // For example, word 0x408000 with shift 15 and 4 bits gives month 1.
    return static_cast<int>((word >> shift) & ((1u << bits) - 1u));
}

void setBits(std::uint32_t& word, int shift, int bits, int value)
{
    const std::uint32_t mask = ((1u << bits) - 1u) << shift;
    // The value is masked to the field width, so month 17 is stored as 1 and neighbouring fields
    // are never touched.
    word = (word & ~mask) | ((static_cast<std::uint32_t>(value) << shift) & mask);
}

const ptime::ptime& epoch()
{
    // Built once on first use and shared by every conversion.
    static const ptime::ptime start(greg::date(1970, 1, 1));
    return start;
}

// Minutes that local time is ahead of UTC at the instant seconds after the
// epoch; 0 when the machine cannot tell.
int offsetMinutesAt(std::int64_t seconds)
{
    const std::time_t instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r fills the broken-down local time for the instant; when it cannot, the offset is
    // taken as 0.
    if (localtime_r(&instant, &local) == nullptr)
        return 0;
    try {
        // A leap second of 60 is held at 59 before it is passed to the time_duration.
        const ptime::ptime localTime(
            greg::date(static_cast<unsigned short>(local.tm_year + 1900), static_cast<unsigned short>(local.tm_mon + 1),
                       static_cast<unsigned short>(local.tm_mday)),
            ptime::time_duration(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec));
        const ptime::ptime utcTime = epoch() + ptime::seconds(static_cast<long>(seconds));
        // For example, with local time two hours ahead of UTC the difference is 7200 seconds,
        // giving 120.
        return static_cast<int>((localTime - utcTime).total_seconds() / 60);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

int getUtcOffsetMinutes()
{
    return offsetMinutesAt(static_cast<std::int64_t>(std::time(nullptr)));
}

DateTime::DateTime(bool now) : dateWord(EmptyDateWord), timeWord(0), utcOffset(0)
{
    if (now)
        setToNow();
}

DateTime::DateTime(const GSTimeRecord& record) : DateTime()
{
    *this = record;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) : DateTime()
{
    setDateFields(year, month, day);
    setTimeFields(hour, minute, second, 0);
}

DateTime::DateTime(const DateRecord& date) : DateTime()
{
    *this = date;
}

DateTime& DateTime::operator=(const GSTimeRecord& record)
{
    // The offset stored is the machine's offset now, not the offset at the record's own instant.
    setDateFields(record.year, record.month, record.day);
    setDayOfWeek(record.dayOfWeek);
    setTimeFields(record.hour, record.minute, record.second, record.millisecond * 1000);
    utcOffset = static_cast<std::int16_t>(orvanta::getUtcOffsetMinutes());
    return *this;
}

DateTime& DateTime::operator=(const DateRecord& date)
{
    setDateFields(date.year, date.month, date.day);
    // A date record gives midnight with offset 0.
    setTimeFields(0, 0, 0, 0);
    utcOffset = 0;
    return *this;
}

DateRecord DateTime::getDate() const
{
    return DateRecord{static_cast<std::int16_t>(getYear()), static_cast<std::int16_t>(getMonth()),
                      static_cast<std::int16_t>(getDay())};
}

GSTimeRecord DateTime::toTimeRecord() const
{
    GSTimeRecord record;
    record.year = static_cast<std::uint16_t>(getYear());
    record.month = static_cast<std::uint16_t>(getMonth());
    record.dayOfWeek = static_cast<std::uint16_t>(getDayOfWeek());
    record.day = static_cast<std::uint16_t>(getDay());
    record.hour = static_cast<std::uint16_t>(getHour());
    record.minute = static_cast<std::uint16_t>(getMinute());
    record.second = static_cast<std::uint16_t>(getSecond());
    // Milliseconds are truncated, so 1999 microseconds give 1.
    record.millisecond = static_cast<std::uint16_t>(getMicroseconds() / 1000);
    return record;
}

void DateTime::getUtcOffset(int& hours, int& minutes) const
{
    // Hours truncate toward zero and minutes are positive; an offset of -330 gives hours -5 and
    // minutes 30.
    hours = utcOffset / 60;
    minutes = std::abs(static_cast<int>(utcOffset)) - std::abs(hours) * 60;
}

void DateTime::setToNow()
{
    const ptime::ptime now = ptime::microsec_clock::local_time();
    const greg::date date = now.date();
    const ptime::time_duration time = now.time_of_day();
    setDateFields(date.year(), date.month(), date.day());
    setDayOfWeek(date.day_of_week());
    setTimeFields(static_cast<int>(time.hours()), static_cast<int>(time.minutes()), static_cast<int>(time.seconds()),
                  static_cast<int>(time.total_microseconds() % 1000000));
    utcOffset = static_cast<std::int16_t>(orvanta::getUtcOffsetMinutes());
}

void DateTime::clearTime()
{
    // The hour lives in the date word, so it is cleared there; date and day of week are kept.
    setBits(dateWord, HourShift, HourBits, 0);
    timeWord = 0;
    utcOffset = 0;
}

void DateTime::clearDate()
{
    // The day of week and the hour are left as they were.
    setDateFields(0, 0, 0);
}

void DateTime::addDays(std::int32_t days)
{
    const int year = getYear();
    // Dates outside the supported years are left unchanged.
    if (year < FirstYear || year > LastYear)
        return;
    try {
        const greg::date start(static_cast<unsigned short>(year), static_cast<unsigned short>(getMonth()),
                               static_cast<unsigned short>(getDay()));
        // Checked on the day count so that the library never builds a date
        // outside its range.
        const long target = static_cast<long>(start.day_number()) + days;
        const long first = static_cast<long>(greg::date(FirstYear, 1, 1).day_number());
        const long last = static_cast<long>(greg::date(LastYear, 12, 31).day_number());
        if (target < first || target > last)
            return;
        // The day of week is not recomputed here.
        const greg::date result = start + greg::date_duration(days);
        setDateFields(result.year(), result.month(), result.day());
    } catch (const std::exception&) {
        // An invalid date stays as it is.
    }
}

std::int64_t DateTime::toEpochSeconds() const
{
    const int year = getYear();
    if (year < FirstYear || year > LastYear + 1)
        return 0;
    // Time of day in microseconds; 01:02:03.000004 gives 3723000004.
    const std::int64_t timeOfDay =
        getHour() * 3600000000LL + getMinute() * 60000000LL + getSecond() * 1000000LL + getMicroseconds();
    try {
        const greg::date date(static_cast<unsigned short>(year), static_cast<unsigned short>(getMonth()),
                              static_cast<unsigned short>(getDay()));
        // Subtracting the offset turns the local fields into UTC; 12:00 at +60 becomes 11:00.
        const ptime::ptime utc = ptime::ptime(date, ptime::microseconds(timeOfDay)) - ptime::minutes(utcOffset);
        // Integer division drops the microseconds and truncates toward zero, so -1.5 seconds gives
        // -1.
        return (utc - epoch()).total_microseconds() / 1000000;
    } catch (const std::exception&) {
        return 0;
    }
}

bool DateTime::setFromEpochSeconds(std::int64_t seconds)
{
    // Far beyond the years 1400 to 9999 either way; keeps the microsecond
    // arithmetic below from overflowing.
    constexpr std::int64_t Limit = 300000000000LL;
    if (seconds < -Limit || seconds > Limit)
        return false;
    try {
        // Uses the offset in force at that instant, not the current one.
        const int offset = offsetMinutesAt(seconds);
        // The fields are UTC plus the whole-minute offset, so that the value
        // converts back to the same seconds even where the zone's offset has
        // a seconds part (old local mean times).
        const ptime::ptime local = epoch() + ptime::seconds(static_cast<long>(seconds)) + ptime::minutes(offset);
        // is_special catches results that Boost holds as not-a-date-time or infinity.
        if (local.is_special())
            return false;
        const greg::date date = local.date();
        if (date.year() < FirstYear || date.year() > LastYear)
            return false;
        const ptime::time_duration time = local.time_of_day();
        setDateFields(date.year(), date.month(), date.day());
        setDayOfWeek(date.day_of_week());
        setTimeFields(static_cast<int>(time.hours()), static_cast<int>(time.minutes()),
                      static_cast<int>(time.seconds()), 0);
        utcOffset = static_cast<std::int16_t>(offset);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

double DateTime::secondsBetween(const DateTime& a, const DateTime& b)
{
    // The difference is absolute and ignores microseconds, so the order of a and b does not
    // matter.
    return std::abs(static_cast<double>(a.toEpochSeconds() - b.toEpochSeconds()));
}

double DateTime::minutesBetween(const DateTime& a, const DateTime& b)
{
    return secondsBetween(a, b) / 60.0;
}

double DateTime::hoursBetween(const DateTime& a, const DateTime& b)
{
    return secondsBetween(a, b) / 3600.0;
}

double DateTime::daysBetween(const DateTime& a, const DateTime& b)
{
    // For example, 36 hours apart gives 1.5 days.
    return secondsBetween(a, b) / 86400.0;
}

int DateTime::getYear() const
{
    return getBits(dateWord, YearShift, YearBits);
}
int DateTime::getMonth() const
{
    return getBits(dateWord, MonthShift, MonthBits);
}
int DateTime::getDayOfWeek() const
{
    return getBits(dateWord, DayOfWeekShift, DayOfWeekBits);
}
int DateTime::getDay() const
{
    return getBits(dateWord, DayShift, DayBits);
}
int DateTime::getHour() const
{
    return getBits(dateWord, HourShift, HourBits);
}
int DateTime::getMinute() const
{
    return getBits(timeWord, MinuteShift, MinuteBits);
}
int DateTime::getSecond() const
{
    return getBits(timeWord, SecondShift, SecondBits);
}
int DateTime::getMicroseconds() const
{
    return getBits(timeWord, MicrosecondShift, MicrosecondBits);
}

void DateTime::setMicroseconds(int microseconds)
{
    setBits(timeWord, MicrosecondShift, MicrosecondBits, microseconds);
}

bool DateTime::operator==(const DateTime& other) const
{
    // Equal instants match even when their fields differ; 12:00 at +60 equals 11:00 at offset 0.
    return getMicroseconds() == other.getMicroseconds() && toEpochSeconds() == other.toEpochSeconds();
}

bool DateTime::operator<(const DateTime& other) const
{
    const std::int64_t mine = toEpochSeconds();
    const std::int64_t theirs = other.toEpochSeconds();
    if (mine != theirs)
        return mine < theirs;
    // Ties in whole seconds are broken by microseconds.
    return getMicroseconds() < other.getMicroseconds();
}

void DateTime::setDateFields(int year, int month, int day)
{
    // The day of week is not derived from the date; callers set it separately.
    setBits(dateWord, YearShift, YearBits, year);
    setBits(dateWord, MonthShift, MonthBits, month);
    setBits(dateWord, DayShift, DayBits, day);
}

void DateTime::setTimeFields(int hour, int minute, int second, int microseconds)
{
    // The hour is stored in the date word, the other time fields in the time word.
    setBits(dateWord, HourShift, HourBits, hour);
    setBits(timeWord, MinuteShift, MinuteBits, minute);
    setBits(timeWord, SecondShift, SecondBits, second);
    setBits(timeWord, MicrosecondShift, MicrosecondBits, microseconds);
}

void DateTime::setDayOfWeek(int dayOfWeek)
{
    setBits(dateWord, DayOfWeekShift, DayOfWeekBits, dayOfWeek);
}

}  // namespace orvanta
