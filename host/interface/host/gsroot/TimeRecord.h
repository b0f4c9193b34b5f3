#pragma once

// The host's broken-down time record and its conversion from a time value.

#include <cstdint>

/// A point in time: seconds since 1970-01-01 00:00:00 UTC.
using GSTime = std::int64_t;

/// A calendar date and time of day, as the host hands it out.
struct GSTimeRecord {
    std::uint16_t year = 0;
    std::uint16_t month = 0;      // 1-12
    std::uint16_t dayOfWeek = 0;  // 0 Sunday to 6 Saturday
    std::uint16_t day = 0;        // 1-31
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t millisecond = 0;
};

/// Conversion modes of TIGetTimeRecord.
constexpr std::int32_t TI_LOCAL_TIME = 0;    // the time value as local time
constexpr std::int32_t TI_UTC_TIME = 1;      // the time value as UTC
constexpr std::int32_t TI_CURRENT_TIME = 2;  // now, local, to the millisecond; the time value is ignored

/// Error codes of TIGetTimeRecord.
constexpr std::int32_t TI_NO_ERROR = 0;
constexpr std::int32_t TI_BAD_PARAMETER = -50;

/// Fills record with the calendar form of time in the given mode. Answers
/// TI_NO_ERROR, or TI_BAD_PARAMETER for a null record, an unknown mode or a
/// time whose year lies outside 1 to 65535; the record is then unchanged.
std::int32_t TIGetTimeRecord(GSTime time, GSTimeRecord* record, std::int32_t mode);
