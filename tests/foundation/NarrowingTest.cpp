// The one conversion of doubles to integers: truncation toward zero, NaN as 0
// and saturation at the limits of the target type.

#include "foundation/Narrowing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace foundationtest {

namespace {

using orvanta::truncateToInt32;
using orvanta::truncateToInteger;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(Narrowing, To32Bits)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    // The rows sit either side of each limit: 2147483647.9 truncates to Max, while 2147483648.0
    // and beyond saturate rather than wrap, and on the negative side -2147483648.9 truncates to
    // Min just as the larger values clamp there.
    struct Row {
        double value;
        std::int32_t expected;
    };
    // clang-format off
    const Row rows[] = {
        {0.0, 0}, {2.9, 2}, {-2.9, -2}, {-0.5, 0},
        {NaN, 0}, {-NaN, 0},
        {2147483647.9, Max}, {2147483648.0, Max}, {1e12, Max}, {Infinity, Max},
        {-2147483648.9, Min}, {-2147483649.0, Min}, {-1e12, Min}, {-Infinity, Min},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(truncateToInt32(row.value), row.expected) << row.value;
}

TEST(Narrowing, OtherWidths)
{
    EXPECT_EQ(truncateToInteger<std::int64_t>(1e30), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(truncateToInteger<std::int64_t>(-1e30), std::numeric_limits<std::int64_t>::min());
    // This literal is not representable as a double and rounds to 2^53 = 9007199254740992, which
    // fits int64 exactly.
    EXPECT_EQ(truncateToInteger<std::int64_t>(9007199254740993.0), 9007199254740992);
    // The same saturation holds at other widths: int16 clamps at 32767, and a negative value
    // clamps to 0 for uint16.
    EXPECT_EQ(truncateToInteger<std::int16_t>(40000.7), 32767);
    EXPECT_EQ(truncateToInteger<std::uint16_t>(-3.5), 0);
    EXPECT_EQ(truncateToInteger<std::int64_t>(NaN), 0);
}

}  // namespace

}  // namespace foundationtest
