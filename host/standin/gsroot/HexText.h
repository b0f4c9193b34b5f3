#pragma once

// Bytes as hexadecimal text, the form the stand-in's files keep binary data in.

#include <cstddef>
#include <string>
#include <string_view>

namespace GS {

/// Answers the value of a hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(char character);

/// Answers size bytes as lower-case hexadecimal text, two digits per byte.
std::string HexOfBytes(const void* bytes, std::size_t size);

/// Reads hexadecimal text (either case, two digits per byte) into bytes.
/// Answers std::string_view::npos when all of text is read; otherwise
/// text.size() when the count of digits is odd, or the place of the first
/// character that is not a digit, and bytes is left unchanged.
std::size_t BytesOfHex(std::string_view text, std::string& bytes);

/// Answers the refusal of text for a failed BytesOfHex at place, e.g.
/// "'z' is not a hexadecimal digit" or "odd number of hexadecimal digits".
std::string HexRefusal(std::string_view text, std::size_t place);

}  // namespace GS
