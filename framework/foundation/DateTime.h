#pragma once

// The framework's point in time: a local calendar date and time of day to the
// microsecond, packed into two 32-bit words, plus the offset of that local
// time from UTC in minutes.

#include "host/gsroot/TimeRecord.h"

#include <cstdint>

namespace orvanta {

/// A calendar date: year, month (1-12) and day (1-31).
struct DateRecord {
    std::int16_t year = 0;
    std::int16_t month = 0;
    std::int16_t day = 0;
};

/// A local date and time of day with its UTC offset.
///
/// Calendar arithmetic accepts the years 1400 to 9999; other values (the empty
/// value among them) count as 0 seconds in comparisons and are not shifted by
/// addDays. No operation throws.
class DateTime {
public:
    /// The current local time when now is set, else the empty value (year 0,
    /// month 1, day 1, everything else 0).
    explicit DateTime(bool now = false);
    /// The fields of a host time record (microseconds = milliseconds x 1000),
    /// with the machine's current UTC offset.
    explicit DateTime(const GSTimeRecord& record);
    /// Those fields, each cut to its bit width; microseconds and offset 0.
    DateTime(int year, int month, int day, int hour, int minute, int second);
    /// The date of the record; time of day, microseconds and offset 0.
    explicit DateTime(const DateRecord& date);

    /// Takes the fields of a host time record; see the constructor.
    DateTime& operator=(const GSTimeRecord& record);
    /// Takes the date of the record; time of day, microseconds and offset 0.
    DateTime& operator=(const DateRecord& date);

    /// Answers year, month and day.
    DateRecord getDate() const;
    /// Answers a host time record; milliseconds = microseconds / 1000.
    GSTimeRecord toTimeRecord() const;
    /// Splits the UTC offset: hours = offset / 60 (toward zero),
    /// minutes = |offset| - |hours| x 60.
    void getUtcOffset(int& hours, int& minutes) const;

    /// Becomes the current local time from the microsecond clock, day of week
    /// included, with the current UTC offset.
    void setToNow();
    /// Sets hour, minute, second, microseconds and offset to 0; keeps the date
    /// and the day of week.
    void clearTime();
    /// Sets year, month and day to 0; keeps the day of week and the time.
    void clearDate();
    /// Moves the date by days (negative: back). A value outside the years
    /// 1400 to 9999, an invalid date or a result outside that range leaves
    /// the value unchanged. Time of day, day of week and offset are kept.
    void addDays(std::int32_t days);
    /// Answers the seconds from 1970-01-01 00:00:00 UTC to this instant
    /// (truncated toward zero); 0 for a year outside 1400 to 10000 or an
    /// invalid date.
    std::int64_t toEpochSeconds() const;
    /// Becomes the local date and time of the instant seconds after
    /// 1970-01-01 00:00:00 UTC, day of week included, microseconds 0, with the
    /// UTC offset in force at that instant, so that toEpochSeconds answers
    /// seconds again. Answers false, leaving the value unchanged, when that
    /// local date lies outside the years 1400 to 9999.
    bool setFromEpochSeconds(std::int64_t seconds);

    /// Answers |toEpochSeconds(a) - toEpochSeconds(b)| in seconds.
    static double secondsBetween(const DateTime& a, const DateTime& b);
    /// The same in minutes.
    static double minutesBetween(const DateTime& a, const DateTime& b);
    /// The same in hours.
    static double hoursBetween(const DateTime& a, const DateTime& b);
    /// The same in days.
    static double daysBetween(const DateTime& a, const DateTime& b);

    /// The year (15 bits).
    int getYear() const;
    /// The month (1-12 in a valid value).
    int getMonth() const;
    /// The day of week as the time source gave it (0 Sunday to 6 Saturday).
    int getDayOfWeek() const;
    /// The day of the month.
    int getDay() const;
    /// The hour.
    int getHour() const;
    /// The minute.
    int getMinute() const;
    /// The second.
    int getSecond() const;
    /// The microseconds within the second.
    int getMicroseconds() const;
    /// The minutes that the local time is ahead of UTC.
    int getOffsetMinutes() const { return utcOffset; }
    /// Sets the minutes that the local time is ahead of UTC; the fields stay.
    void setOffsetMinutes(std::int16_t minutes) { utcOffset = minutes; }
    /// The packed date word: year (bits 0-14), month (15-18), day of week
    /// (19-21), day (22-26), hour (27-31).
    std::uint32_t getDateWord() const { return dateWord; }
    /// The packed time word: minute (bits 0-5), second (6-11), microseconds (12-31).
    std::uint32_t getTimeWord() const { return timeWord; }
    /// Sets the microseconds within the second (cut to 20 bits).
    void setMicroseconds(int microseconds);

    /// Equal when the microseconds and toEpochSeconds are equal (the same
    /// instant recorded with different offsets is equal).
    bool operator==(const DateTime& other) const;
    /// Not equal.
    bool operator!=(const DateTime& other) const { return !(*this == other); }
    /// Earlier toEpochSeconds; when equal, fewer microseconds.
    bool operator<(const DateTime& other) const;
    /// operator< or operator==.
    bool operator<=(const DateTime& other) const { return *this < other || *this == other; }
    /// Neither operator< nor operator==.
    bool operator>(const DateTime& other) const { return !(*this <= other); }
    /// Not operator<.
    bool operator>=(const DateTime& other) const { return !(*this < other); }

private:
    void setDateFields(int year, int month, int day);
    void setTimeFields(int hour, int minute, int second, int microseconds);
    void setDayOfWeek(int dayOfWeek);

    std::uint32_t dateWord;
    std::uint32_t timeWord;
    std::int16_t utcOffset;
};

/// Answers the machine's current offset of local time from UTC in whole minutes.
int getUtcOffsetMinutes();

}  // namespace orvanta
