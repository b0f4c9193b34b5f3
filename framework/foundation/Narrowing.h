#pragma once

// The one conversion of a double to a 32-bit integer: truncation toward zero,
// NaN giving 0 and values beyond the 32-bit range saturating, so that no
// narrowing is undefined.

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvanta {

/// Answers value truncated toward zero; NaN gives 0, values beyond the range
/// give its nearer limit.
inline std::int32_t truncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

/// Answers the low 16 bits of a 32-bit integer as a signed 16-bit integer
/// (40000 gives -25536), the host's narrowing of parameter values.
inline std::int16_t lowInt16(std::int32_t value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu));
}

}  // namespace orvanta
