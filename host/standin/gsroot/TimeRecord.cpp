/*
 * Splits seconds since the epoch, or the clock's current time, into calendar fields in local time
 * or UTC and fills the caller's GSTimeRecord, returning TI_NO_ERROR or TI_BAD_PARAMETER.
 */
#include "host/gsroot/TimeRecord.h"

#include <chrono>
#include <ctime>

std::int32_t TIGetTimeRecord(GSTime time, GSTimeRecord* record, std::int32_t mode)
{
    if (record == nullptr)
        return TI_BAD_PARAMETER;

    std::int32_t millisecond = 0;
    // In current-time mode the time argument is ignored and the clock is read to the millisecond;
    // the other modes report millisecond 0.
    if (mode == TI_CURRENT_TIME) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
        time = ms / 1000;
        millisecond = static_cast<std::int32_t>(ms % 1000);
        // % truncates toward zero, so times before the epoch need a borrow: -1500 ms gives -1 s
        // and -500 ms, corrected to -2 s and 500 ms.
        if (millisecond < 0) {
            millisecond += 1000;
            --time;
        }
    } else if (mode != TI_LOCAL_TIME && mode != TI_UTC_TIME) {
        return TI_BAD_PARAMETER;
    }

    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm parts{};
    // Only TI_UTC_TIME selects gmtime_r, so current-time mode is shown in local time.
    const bool converted =
        mode == TI_UTC_TIME ? gmtime_r(&seconds, &parts) != nullptr : localtime_r(&seconds, &parts) != nullptr;
    const long year = static_cast<long>(parts.tm_year) + 1900;
    // Years outside 1..65535 cannot be held in the 16-bit field.
    if (!converted || year < 1 || year > 65535)
        return TI_BAD_PARAMETER;

    record->year = static_cast<std::uint16_t>(year);
    record->month = static_cast<std::uint16_t>(parts.tm_mon + 1);
    record->dayOfWeek = static_cast<std::uint16_t>(parts.tm_wday);
    record->day = static_cast<std::uint16_t>(parts.tm_mday);
    record->hour = static_cast<std::uint16_t>(parts.tm_hour);
    record->minute = static_cast<std::uint16_t>(parts.tm_min);
    // A leap second is shown as the last second of its minute.
    record->second = static_cast<std::uint16_t>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
    record->millisecond = static_cast<std::uint16_t>(millisecond);
    return TI_NO_ERROR;
}
