/*
 * Turns numbers into text and text back into numbers. Number texts come from String::setNumber
 * through numberText, with doubles first rounded by roundToStep. The host-format forms pass the
 * format code straight to the host's DG conversions. Integer parsing tries parsePlainDigits and
 * falls back to a standard stream, which also reads every double. parseHex looks characters up in
 * the same HexDigits table that toHexString writes with, so both use upper case only.
 */
#include "foundation/Formatting.h"

#include "host/dg/NumberTexts.h"
#include "foundation/Guid.h"
#include "foundation/ProjectUnits.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

namespace orvanta {

namespace {

// A character's offset in this table is its digit value; parseHex relies on that offset, so
// lower-case digits are not accepted.
constexpr char HexDigits[] = "0123456789ABCDEF";
constexpr double SquareFeetPerSquareMetre = 10.763910416709724;
constexpr double CubicFeetPerCubicMetre = 35.31466672148859;

template <typename T>
String numberText(T value)
{
    String text;
    text.setNumber(value);
    return text;
}

// Reads text when it is nothing but a short run of decimal digits (after a "-" for a signed
// type): a stream reads such a text alike in every locale. False for anything else.
template <typename T>
bool parsePlainDigits(const char* text, T& value)
{
    // Only a signed type takes a leading minus here; for an unsigned type the '-' fails the digit
    // check below and the text goes to the stream.
    const bool negative = std::is_signed_v<T> && *text == '-';
    const char* digits = negative ? text + 1 : text;
    const std::size_t count = std::strlen(digits);
    // At most digits10 digits keeps magnitude * 10 + digit in range: for int32 that is 9 digits,
    // so a 10-digit text such as 2147483647 is left to the stream.
    if (count == 0 || count > static_cast<std::size_t>(std::numeric_limits<T>::digits10))
        return false;
    T magnitude = 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (digits[index] < '0' || digits[index] > '9')
            return false;
        magnitude = static_cast<T>(magnitude * 10 + (digits[index] - '0'));
    }
    // value is written only on success, so a false answer leaves the caller's value as it was.
    value = negative ? static_cast<T>(-magnitude) : magnitude;
    return true;
}

template <typename T>
Parsed<T> streamParse(const String& text)
{
    Parsed<T> result;
    if (text.isEmpty())
        return result;
    if constexpr (std::is_integral_v<T>) {
        if (parsePlainDigits(text.cStr(), result.value)) {
            result.valid = true;
            return result;
        }
    }
    std::istringstream stream(text.cStr());
    T value = T();
    stream >> value;
    result.valid = !stream.fail() && !stream.bad();
    // A number past the type's range leaves the type's limit, a text that is
    // no number 0: both are what the parsing rules give.
    result.value = value;
    return result;
}

double roundToStep(double value, double step)
{
    // Rounds half up to a whole count of steps: 2.37 with step 0.05 is 47.4 steps, floor(47.9)
    // gives 47, so 2.35; -2.5 with step 1 gives -2.
    return step != 0.0 ? std::floor(value / step + 0.5) * step : value;
}

}  // namespace

String toString(std::uint8_t value)
{
    return numberText(static_cast<std::uint16_t>(value));
}

String toString(std::int16_t value)
{
    return numberText(value);
}

String toString(std::uint16_t value)
{
    return numberText(value);
}

String toString(std::int32_t value)
{
    return numberText(value);
}

String toString(std::int32_t value, AsShort)
{
    // Masks to the low 16 bits, then reads them as signed: 65535 gives -1, and 70000 (0x11170)
    // gives 4464.
    return numberText(static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)));
}

String toString(std::uint32_t value, bool asCode)
{
    if (!asCode)
        return numberText(value);
    String text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((value >> shift) & 0xFF);
    return text;
}

String toString(std::int64_t value)
{
    return numberText(value);
}

String toString(std::uint64_t value)
{
    return numberText(value);
}

String toString(double value, double step)
{
    return numberText(roundToStep(value, step));
}

String toString(double value, NumberFormat format)
{
    return String(DGDoubleToString(value, format.code));
}

String toString(long value, NumberFormat format)
{
    return String(DGLongToString(value, format.code));
}

String toString(const Guid& value)
{
    return value.toString();
}

String toMeasureString(double value, bool isVolume, double step)
{
    // Rounding is done in metres, before any conversion: 1.234 with step 0.01 becomes 1.23 and, in
    // square feet, about 13.2396, which is not itself a multiple of the step.
    double rounded = roundToStep(value, step);
    if (!ProjectUnits::isMetric())
        rounded *= isVolume ? CubicFeetPerCubicMetre : SquareFeetPerSquareMetre;
    return numberText(rounded);
}

String toHexString(std::uint64_t value, std::int32_t bytes)
{
    char digits[17];
    for (int index = 0; index < 16; ++index)
        digits[index] = HexDigits[(value >> (60 - 4 * index)) & 0xF];
    digits[16] = '\0';

    int start = 0;
    // bytes 1 to 7 keep the last 2 x bytes digits and drop higher ones, so 0x12345 with bytes 2
    // gives 2345; any other value, negative included, keeps start 0 and all 16 digits.
    if (bytes >= 1 && bytes <= 7) {
        start = 16 - 2 * bytes;
    } else if (bytes == 0) {
        // Stopping at 14 keeps at least one pair; 0x12345 with bytes 0 stops at index 10, whose
        // pair is 01, giving 012345.
        while (start < 14 && digits[start] == '0' && digits[start + 1] == '0')
            start += 2;
    }
    return String(digits + start);
}

CodeText codeToString(std::uint32_t code)
{
    CodeText result;
    result.valid = true;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char character = static_cast<char>((code >> shift) & 0xFF);
        // The loop stops at the first byte that is not A to Z; text keeps the capitals read before
        // it, so bytes A, B, 1, C give AB with valid false.
        if (character < 'A' || character > 'Z') {
            result.valid = false;
            break;
        }
        result.text += character;
    }
    return result;
}

String toHundredthsString(double value)
{
    // Rounds once to a whole number of hundredths before splitting: -1.234 gives -123, so whole 1
    // and fraction 23, written -1.23; -0.004 gives 0, written 0.00 without a sign.
    const double hundredths = std::floor(value * 100.0 + 0.5);
    const bool negative = hundredths < 0.0;
    const double magnitude = std::fabs(hundredths);
    const double whole = std::floor(magnitude / 100.0);
    const int fraction = static_cast<int>(magnitude - whole * 100.0);

    std::ostringstream stream;
    stream.setf(std::ios::fixed);
    stream.precision(0);
    if (negative)
        stream << '-';
    stream << whole << '.' << fraction / 10 << fraction % 10;
    return String(stream.str().c_str());
}

Parsed<std::int32_t> parseInt(const String& text)
{
    return streamParse<std::int32_t>(text);
}

bool tryParseInt(const String& text, Parsed<std::int32_t>& result)
{
    result = parseInt(text);
    return result.valid;
}

Parsed<std::uint32_t> parseUnsigned(const String& text)
{
    return streamParse<std::uint32_t>(text);
}

Parsed<std::int64_t> parseInt64(const String& text)
{
    return streamParse<std::int64_t>(text);
}

Parsed<std::uint64_t> parseUInt64(const String& text)
{
    return streamParse<std::uint64_t>(text);
}

Parsed<double> parseDouble(const String& text)
{
    return streamParse<double>(text);
}

Parsed<double> parseDouble(const String& text, NumberFormat format)
{
    Parsed<double> result;
    double value = 0.0;
    if (DGStringToDouble(text.toUniString(), format.code, &value)) {
        result.value = value;
        result.valid = true;
    }
    return result;
}

Parsed<std::uint32_t> parseHex(const String& text)
{
    Parsed<std::uint32_t> result;
    if (text.isEmpty())
        return result;
    std::uint32_t value = 0;
    for (const char* character = text.cStr(); *character != '\0'; ++character) {
        const char* digit = std::char_traits<char>::find(HexDigits, 16, *character);
        // More than 32 bits would wrap into a wrong value.
        if (digit == nullptr || value > (std::numeric_limits<std::uint32_t>::max() >> 4))
            return result;
        // Eight significant digits fit; with a ninth, the value read so far is already above
        // 0x0FFFFFFF and the check above refuses it, while leading zeros as in 0000000000FF never
        // reach the bound.
        value = value * 16 + static_cast<std::uint32_t>(digit - HexDigits);
    }
    result.value = value;
    result.valid = true;
    return result;
}

}  // namespace orvanta
