#pragma once

// Numbers as text and text as numbers. The framework's own texts go through
// the standard string streams with their default settings (decimal; doubles
// with 6 significant digits); texts shown in the host's number formats go
// through the host's dialog library with a format code.

#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

class Guid;

/// A parsed value and whether the text held one.
template <typename T>
struct Parsed {
    T value = T();
    bool valid = false;
};

/// A host number-format code (3 real, area and volume; 4 angle in degrees;
/// 6 length; 8 integer), passed through to the host's conversions.
struct NumberFormat {
    explicit constexpr NumberFormat(std::int16_t code) : code(code) {}
    std::int16_t code;
};

/// Tag of toString(int, asShort).
struct AsShort {};
/// Selects toString(int, asShort): the low 16 bits as a signed value.
inline constexpr AsShort asShort{};

/// The text of a four-character code, and whether all four bytes were capitals.
struct CodeText {
    String text;
    bool valid = false;
};

/// Answers the decimal text of the byte as an unsigned value.
String toString(std::uint8_t value);
/// Answers the decimal text.
String toString(std::int16_t value);
/// Answers the decimal text.
String toString(std::uint16_t value);
/// Answers the decimal text.
String toString(std::int32_t value);
/// Answers the decimal text of the low 16 bits as a signed value.
String toString(std::int32_t value, AsShort);
/// Answers the decimal text; with asCode, the four bytes from the most
/// significant down as one-byte characters ('HOST' gives HOST), a byte of 0 or
/// of 0x80 and above adding nothing.
String toString(std::uint32_t value, bool asCode = false);
/// Answers the decimal text.
String toString(std::int64_t value);
/// Answers the decimal text.
String toString(std::uint64_t value);
/// Answers the value, first rounded to the nearest multiple of step when step
/// is not 0, with 6 significant digits in the shorter of fixed and exponent
/// form (1234567 gives 1.23457e+06, 0.5 gives 0.5).
String toString(double value, double step = 0.0);
/// Answers the value in the host's number format.
String toString(double value, NumberFormat format);
/// Answers the value in the host's number format.
String toString(long value, NumberFormat format);
/// Answers the Guid's text form.
String toString(const Guid& value);

/// Answers an area (or, with isVolume, a volume) in square (cubic) metres as
/// toString(value, step) does; when the project's working units are not
/// metric the rounded value is converted to square (cubic) feet first.
String toMeasureString(double value, bool isVolume, double step = 0.0);
/// Answers the hexadecimal digits (0-9, A-F) of value: the last 2 x bytes
/// digits for bytes 1 to 7, all 16 for 8 or more, and for 0 the digits without
/// leading "00" pairs, at least two (0 gives 00, 0x100 gives 0100).
String toHexString(std::uint64_t value, std::int32_t bytes);
/// Answers the bytes of a four-character code from the most significant down
/// as long as each is a capital letter A to Z; valid only when all four were.
CodeText codeToString(std::uint32_t code);
/// Answers the value rounded to hundredths with exactly two decimals (1.03
/// gives 1.03, 9.999 gives 10.00, 0.5 gives 0.50).
String toHundredthsString(double value);

/// Reads a 32-bit integer with a standard stream: leading white space is
/// skipped and what follows the number is ignored (12abc gives 12). The empty
/// text, or one that does not start with a number, is invalid with value 0; a
/// number past the type's range is invalid with the type's nearest limit.
Parsed<std::int32_t> parseInt(const String& text);
/// As parseInt, into result; answers result.valid.
bool tryParseInt(const String& text, Parsed<std::int32_t>& result);
/// As parseInt for a 32-bit unsigned integer.
Parsed<std::uint32_t> parseUnsigned(const String& text);
/// As parseInt for a 64-bit integer.
Parsed<std::int64_t> parseInt64(const String& text);
/// As parseInt for a 64-bit unsigned integer.
Parsed<std::uint64_t> parseUInt64(const String& text);
/// As parseInt for a double.
Parsed<double> parseDouble(const String& text);
/// Reads a number in the host's number format; invalid with value 0 when the
/// host cannot read it.
Parsed<double> parseDouble(const String& text, NumberFormat format);
/// Reads upper-case hexadecimal digits ("0123456789ABCDEF") as a 32-bit value.
/// Invalid for the empty text, any other character, or a value beyond 32 bits.
Parsed<std::uint32_t> parseHex(const String& text);

}  // namespace orvanta
