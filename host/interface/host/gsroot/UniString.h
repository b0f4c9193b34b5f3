#pragma once

// The host's text type: a sequence of UTF-16 code units.

#include "host/gsroot/CharacterFunctions.h"

#include <cstdint>
#include <string>

namespace GS {

/// One UTF-16 code unit.
using uchar_t = char16_t;
using UIndex = std::uint32_t;
using USize = std::uint32_t;

/// "Up to the end" for positions and counts.
constexpr USize MaxUSize = 0xFFFFFFFFu;

/// The host's UTF-16 text.
class UniString {
public:
    /// The empty text.
    UniString() = default;
    /// Decodes a NUL-terminated UTF-8 text; null gives the empty text.
    UniString(const char* text);
    /// Decodes text in code: bytes bytes, or up to the NUL (a zero unit for
    /// UTF-16 and UTF-32) when bytes is -1. Malformed UTF-8 decodes to U+FFFD.
    UniString(const char* text, std::int32_t bytes, GSCharCode code);
    /// Takes a NUL-terminated UTF-16 text; null gives the empty text.
    UniString(const uchar_t* text);
    /// Takes count UTF-16 units (stops earlier at a zero unit).
    UniString(const uchar_t* text, USize count);

    /// Replaces the content by a NUL-terminated UTF-8 text.
    UniString& operator=(const char* text);

    /// Answers the length in UTF-16 units.
    USize GetLength() const;
    /// Answers whether the text has no unit.
    bool IsEmpty() const;
    /// Answers the unit at index (no check).
    uchar_t operator[](UIndex index) const;
    /// Answers the NUL-terminated UTF-16 units.
    const uchar_t* ToUStr() const;
    /// Answers count units from from (both clipped to the text).
    UniString GetSubstring(UIndex from, USize count) const;
    /// Appends another text.
    UniString& Append(const UniString& other);
    /// Appends another text.
    UniString& operator+=(const UniString& other);

    /// Encodes range units from from (MaxUSize: to the end) in code; the result
    /// ends with a NUL unit of that code. Characters that code cannot hold
    /// become "?". flags is reserved and must be 0.
    std::string ToCStr(UIndex from = 0, USize range = MaxUSize, GSCharCode code = CC_UTF8,
                       std::int32_t flags = 0) const;

    /// Answers whether both hold the same units.
    bool operator==(const UniString& other) const;
    /// Answers whether the units differ.
    bool operator!=(const UniString& other) const;

private:
    std::u16string units;
};

/// Copies at most count units from source to destination, stopping after a
/// zero unit; fills the rest of count with zero units. Answers destination.
uchar_t* ucsncpy(uchar_t* destination, const uchar_t* source, std::size_t count);
/// Answers the number of units before the zero unit; 0 for null.
std::size_t ucslen(const uchar_t* text);

}  // namespace GS
