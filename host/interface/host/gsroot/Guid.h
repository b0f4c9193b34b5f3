#pragma once

// The host's 128-bit identifier.

#include <cstdint>
#include <string_view>

namespace GS {

/// Writes 16 bytes (first byte first) as the 36-character text form and a NUL
/// into text, which holds at least 37 characters.
void GuidBytesToText(const std::uint8_t (&bytes)[16], char* text);

/// Reads exactly the 36-character text form (either case) into bytes; answers
/// false, leaving bytes unchanged, for any other text.
bool GuidBytesFromText(std::string_view text, std::uint8_t (&bytes)[16]);

/// A 128-bit identifier held as two 64-bit halves; all zero is the null Guid.
/// Its text form is 36 upper-case hexadecimal digits in groups of 8-4-4-4-12,
/// high half first, e.g. 0123ABCD-4567-89EF-0123-456789ABCDEF.
class Guid {
public:
    /// Characters of the text form, without the terminating NUL.
    static constexpr int TextLength = 36;

    /// The null Guid.
    Guid() = default;
    /// A Guid with the given halves.
    Guid(std::uint64_t high, std::uint64_t low);

    /// Sets a new random value (version 4, never null).
    void Generate();
    /// Reads a text form (upper or lower case, optionally in braces, blanks
    /// around it ignored). Answers 0, or -50 for a null or malformed text,
    /// which leaves the value unchanged.
    std::int32_t ConvertFromString(const char* text);
    /// Writes the text form and a NUL into buffer (at least TextLength + 1
    /// bytes); answers buffer, or null for a null buffer.
    char* ConvertToString(char* buffer) const;
    /// Answers a 16-bit hash of the value.
    std::uint16_t GetHashValue() const;
    /// Answers whether all bits are zero.
    bool IsNull() const;
    /// Sets all bits to zero.
    void Clear();
    /// Answers a negative, zero or positive value as this Guid orders before,
    /// equal to or after other (high half first, as unsigned numbers).
    std::int32_t Compare(const Guid& other) const;

    /// The high half.
    std::uint64_t GetHigh() const { return high; }
    /// The low half.
    std::uint64_t GetLow() const { return low; }

    /// Answers whether both hold the same 128 bits.
    bool operator==(const Guid& other) const = default;

private:
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

}  // namespace GS
