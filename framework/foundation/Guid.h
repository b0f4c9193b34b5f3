#pragma once

// The framework's 128-bit identifier over the host's Guid.

#include "foundation/String.h"
#include "host/gsroot/Guid.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace orvanta {

/// A 128-bit identifier laid out as the host's Guid; all zero is the null
/// Guid. Generation, text form and hash are the host's.
class Guid {
public:
    /// Bytes a buffer for toText needs.
    static constexpr int TextBufferBytes = 256;

    /// The null Guid.
    Guid() = default;
    /// The host's value.
    explicit Guid(const GS::Guid& value) : value(value) {}
    /// Zero, then the host's reading of the text form; a text that is no Guid
    /// leaves the null Guid.
    explicit Guid(const String& text);

    /// The host's reading of the text form, without zeroing first: a text
    /// that is no Guid leaves the value as it was.
    Guid& operator=(const String& text);

    /// Sets a new value from the host's generator.
    void generate();
    /// Sets all bits to zero.
    void clear();
    /// Answers whether the Guid is not null.
    bool isValid() const;
    /// Answers the host's 16-bit hash.
    std::uint16_t getHashValue() const;
    /// Writes the text form and a NUL into buffer (at least 37 bytes) and answers it.
    char* toText(char* buffer) const;
    /// Assigns the text form to out and answers out.
    String& toString(String& out) const;
    /// Answers the text form.
    String toString() const;

    /// The host's value.
    const GS::Guid& toHost() const { return value; }

    /// Answers whether all 128 bits are equal.
    bool operator==(const Guid& other) const { return value == other.value; }
    /// The host's Guid order; the order of Guid-keyed maps.
    std::strong_ordering operator<=>(const Guid& other) const { return value.Compare(other.value) <=> 0; }

private:
    GS::Guid value;
};

}  // namespace orvanta

/// Hashed containers key Guids by both halves (the host's 16-bit hash
/// crowds large sets into few buckets).
template <>
struct std::hash<orvanta::Guid> {
    /// Answers the hash of both halves.
    std::size_t operator()(const orvanta::Guid& guid) const noexcept
    {
        const GS::Guid& value = guid.toHost();
        return std::hash<std::uint64_t>()(value.GetHigh() ^ (value.GetLow() * 0x9E3779B97F4A7C15ull));
    }
};
