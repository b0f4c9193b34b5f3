#pragma once

// A surface override of a host element record: a surface index and a flag
// byte saying whether it is in force. The flag travels in the upper half of
// the surface link's index word.

#include <cstdint>

namespace orvanta {

class Finish;

/// Reads and writes surface overrides.
class SurfaceOverride {
public:
    /// Answers a new surface of index with the flag in its link, owned by
    /// the caller; null when the override is not in force (flag 0).
    static Finish* finishOf(std::int32_t index, std::uint8_t flag);
    /// Answers a new surface of index with flag (0 or 1) in the upper half
    /// of its link's index word, owned by the caller.
    static Finish* finishWith(std::int32_t index, std::uint8_t flag);
    /// Answers the override flag a surface carries: 1 when the upper half
    /// of its index word is set (the attribute migration sets it), else 0.
    static std::uint8_t flagOf(const Finish& finish);
    /// Writes finish into an override: its 16-bit index, sign-extended, and
    /// whether the upper half of its index word is set.
    static void write(const Finish& finish, std::int32_t& index, std::uint8_t& flag);
};

}  // namespace orvanta
