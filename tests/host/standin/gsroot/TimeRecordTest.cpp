/*
 * Checks TIGetTimeRecord, which turns a seconds count into calendar fields in UTC, in the
 * machine's local time, or for the current moment. It must reject a null record, an unknown form
 * or an out-of-range instant, and leave the record untouched when it does.
 */
#include "host/gsroot/TimeRecord.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(TimeRecordTest, UtcForm)
{
    GSTimeRecord utc;
    ASSERT_EQ(TIGetTimeRecord(1593686107, &utc, TI_UTC_TIME), TI_NO_ERROR);
    EXPECT_EQ(utc.year, 2020);
    EXPECT_EQ(utc.month, 7);
    EXPECT_EQ(utc.day, 2);
    EXPECT_EQ(utc.dayOfWeek, 4);
    EXPECT_EQ(utc.hour, 10);
    EXPECT_EQ(utc.minute, 35);
    EXPECT_EQ(utc.second, 7);
    EXPECT_EQ(utc.millisecond, 0);

    // A negative value counts back from the epoch: -1 is the second before it, so second reads 59.
    ASSERT_EQ(TIGetTimeRecord(-1, &utc, TI_UTC_TIME), TI_NO_ERROR);
    EXPECT_EQ(utc.year, 1969);
    EXPECT_EQ(utc.dayOfWeek, 3);
    EXPECT_EQ(utc.second, 59);
}

TEST(TimeRecordTest, LocalFormIsTheMachinesLocalTime)
{
    const std::time_t instant = 1593686107;
    std::tm expected{};
    // The expected fields come from localtime_r, so the test holds in any time zone. dayOfWeek
    // follows tm_wday, which counts from 0.
    localtime_r(&instant, &expected);
    GSTimeRecord local;
    ASSERT_EQ(TIGetTimeRecord(instant, &local, TI_LOCAL_TIME), TI_NO_ERROR);
    EXPECT_EQ(local.year, expected.tm_year + 1900);
    EXPECT_EQ(local.month, expected.tm_mon + 1);
    EXPECT_EQ(local.day, expected.tm_mday);
    EXPECT_EQ(local.dayOfWeek, expected.tm_wday);
    EXPECT_EQ(local.hour, expected.tm_hour);
    EXPECT_EQ(local.minute, expected.tm_min);
}

TEST(TimeRecordTest, CurrentTimeIgnoresTheTimeValue)
{
    const std::time_t before = std::time(nullptr);
    GSTimeRecord now;
    // With TI_CURRENT_TIME the value 0 is ignored and the clock is read, down to the millisecond.
    ASSERT_EQ(TIGetTimeRecord(0, &now, TI_CURRENT_TIME), TI_NO_ERROR);
    std::tm expected{};
    localtime_r(&before, &expected);
    EXPECT_EQ(now.year, expected.tm_year + 1900);
    EXPECT_LT(now.millisecond, 1000);
}

TEST(TimeRecordTest, BadArgumentsLeaveTheRecord)
{
    EXPECT_EQ(TIGetTimeRecord(0, nullptr, TI_LOCAL_TIME), TI_BAD_PARAMETER);
    GSTimeRecord record;
    record.year = 1234;
    EXPECT_EQ(TIGetTimeRecord(0, &record, 7), TI_BAD_PARAMETER);
    // An instant too far back to convert is rejected like the other bad arguments, and year keeps
    // 1234 through all three failures.
    EXPECT_EQ(TIGetTimeRecord(-100000000000000LL, &record, TI_UTC_TIME), TI_BAD_PARAMETER);
    EXPECT_EQ(record.year, 1234);
}

}  // namespace
