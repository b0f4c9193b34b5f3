#pragma once

#include <cstdint>

namespace orvanta {

/// The key of an event: a pair of four-character codes (class, code). The
/// zero key stands for no key.
struct EventKey {
    std::uint32_t eventClass = 0;
    std::uint32_t code = 0;

    /// Answers whether both codes are equal.
    bool operator==(const EventKey& other) const { return eventClass == other.eventClass && code == other.code; }
    /// Orders by the class code, then by the code, both as unsigned numbers.
    bool operator<(const EventKey& other) const
    {
        return eventClass != other.eventClass ? eventClass < other.eventClass : code < other.code;
    }
};

}  // namespace orvanta
