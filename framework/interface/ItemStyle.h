#pragma once

// The host's item text style flags for the text style codes of the
// framework: 1, 2 and 4 are the host's 16, 32 and 48; anything else is 0.

#include <cstdint>

namespace orvanta {

/// Answers the host flag of a text style code.
inline std::int16_t toHostItemStyle(std::int32_t style)
{
    switch (static_cast<std::int16_t>(style)) {
    case 1:
        return 16;
    case 2:
        return 32;
    case 4:
        return 48;
    default:
        return 0;
    }
}

/// Answers the text style code of a host flag.
inline std::int32_t fromHostItemStyle(std::int16_t flag)
{
    switch (flag) {
    case 16:
        return 1;
    case 32:
        return 2;
    case 48:
        return 4;
    default:
        return 0;
    }
}

}  // namespace orvanta
