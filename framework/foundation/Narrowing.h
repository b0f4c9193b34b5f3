#pragma once

// The one way a double becomes an integer: truncation toward zero, with the
// values that have no integer answer pinned down instead of left undefined.

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvanta {

/// Answers value truncated toward zero as a T. NaN gives 0; a value beyond
/// T's range gives T's nearest limit (infinities included).
template <typename T>
T truncateToInteger(double value)
{
    static_assert(std::numeric_limits<T>::is_integer);
    if (std::isnan(value))
        return T(0);
    // Compared as doubles: the limits of 64-bit types round up by one, so the
    // upper test is ">=" against the first value past the range.
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr double pastHighest = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (value <= lowest)
        return std::numeric_limits<T>::lowest();
    if (value >= pastHighest)
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

/// Answers value truncated toward zero into 32 bits; see truncateToInteger.
inline std::int32_t truncateToInt32(double value)
{
    return truncateToInteger<std::int32_t>(value);
}

}  // namespace orvanta
