#pragma once

#include "parameters/ValueSetting.h"
#include "parameters/WholeNumberSetting.h"

namespace orvanta {

/// A date and time setting (kind 4). As a number it is its seconds since
/// 1970-01-01 UTC; as text its day/month/year. Empty when it equals the empty
/// date (1 January 1970 00:00 UTC counts too).
class TimeSetting : public ValueSetting<TimeSetting, DateTime, Setting::TimeKind>, public WholeNumberSetting {
public:
    /// The empty date, state 1.
    TimeSetting() = default;
    /// value, state 2.
    explicit TimeSetting(const DateTime& value);
    TimeSetting(const TimeSetting&) = default;
    ~TimeSetting() override = default;

    /// Takes another date/time's value (state 2); else the base rule.
    void assign(const Setting& other) override;
    /// Writes the seconds since 1970 (0 for years outside 1400 to 10000).
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the value.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes formatDate of the value.
    String& getText(String& value) const override;
    /// The empty date, state 1.
    void clear() override;
    /// The value; state 2.
    void setDateTime(const DateTime& value) override;
    /// The seconds since 1970; state 2.
    void setInt32(std::int32_t value) override;
    /// The empty date for an empty text, else parseDate; state 2.
    void setText(const String& value) override;

    /// Answers the value.
    const DateTime& getValue() const { return value; }

    /// Answers day, month and year, blank-padded to 2, 2 and 4 characters and
    /// joined by "/" (3 July 2020 gives " 3/ 7/2020"); empty when one of them
    /// is wider.
    static String formatDate(const DateTime& date);
    /// Answers the date at 00:00 of a day/month/year text (day 1 to 31, month
    /// 1 to 12, year 1900 to 9999, each a leading decimal integer; the day is
    /// not checked against the month); the empty date when any of it fails.
    static DateTime parseDate(const String& text);
    /// Answers the date of seconds since 1970 with the current UTC offset;
    /// the empty date when that date lies outside the years 1400 to 9999.
    static DateTime fromSeconds(std::int32_t seconds);
};

}  // namespace orvanta
