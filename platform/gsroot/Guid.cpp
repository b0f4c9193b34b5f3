/*
 * Keeps a 128-bit identifier as two 64-bit halves and converts it to and from a dashed hexadecimal
 * text form, with dashes at offsets 8, 13, 18 and 23. Generate fills both halves from one shared
 * 64-bit Mersenne Twister and then forces the version and variant bits. ConvertFromString trims
 * blanks, accepts optional surrounding braces and checks every character before it writes either
 * half, so bad text leaves the value unchanged. ConvertToString writes the same layout back in
 * uppercase, and Compare orders values by high and then by low, both unsigned.
 */
#include "gsroot/Guid.h"

#include <cstring>
#include <random>

namespace GS {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";
// Positions of the dashes in the text form.
constexpr int DashPositions[] = {8, 13, 18, 23};

// Returns the digit's value, or -1 for any other character, which ConvertFromString rejects as bad
// text.
int hexValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return -1;
}

bool isDashPosition(int position)
{
    for (int dash : DashPositions) {
        if (dash == position)
            return true;
    }
    return false;
}

bool isBlank(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

std::mt19937_64& generator()
{
    // Seeded only once, on the first call, from two random_device draws; a function-local static
    // is initialised once even when threads race.
    static std::mt19937_64 engine{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return engine;
}

}  // namespace

Guid::Guid(std::uint64_t high, std::uint64_t low) : high(high), low(low) {}

void Guid::Generate()
{
    std::uint64_t newHigh = generator()();
    std::uint64_t newLow = generator()();
    // Bits 12 to 15 of high become 0100, so the thirteenth hex digit of the text is always 4.
    newHigh = (newHigh & ~0xF000ull) | 0x4000ull;                            // version 4
    // The top two bits of low become 10, so the seventeenth hex digit is always 8, 9, A or B.
    newLow = (newLow & ~0xC000000000000000ull) | 0x8000000000000000ull;      // variant 1
    high = newHigh;
    low = newLow;
}

std::int32_t Guid::ConvertFromString(const char* text)
{
    constexpr std::int32_t BadText = -50;
    if (text == nullptr)
        return BadText;
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    // Braces are removed only as a matching pair around exactly TextLength characters; a lone
    // brace then fails the length check.
    if (end - begin == TextLength + 2 && *begin == '{' && end[-1] == '}') {
        ++begin;
        --end;
    }
    if (end - begin != TextLength)
        return BadText;

    std::uint64_t halves[2] = {0, 0};
    int digit = 0;
    for (int position = 0; position < TextLength; ++position) {
        const char character = begin[position];
        if (isDashPosition(position)) {
            if (character != '-')
                return BadText;
            continue;
        }
        const int value = hexValue(character);
        if (value < 0)
            return BadText;
        // Digits 0 to 15 fill halves[0] and digits 16 to 31 fill halves[1]; shifting left first
        // makes the earliest digit the most significant nibble.
        halves[digit / 16] = (halves[digit / 16] << 4) | static_cast<std::uint64_t>(value);
        ++digit;
    }
    high = halves[0];
    low = halves[1];
    return 0;
}

char* Guid::ConvertToString(char* buffer) const
{
    if (buffer == nullptr)
        return nullptr;
    int digit = 0;
    for (int position = 0; position < TextLength; ++position) {
        if (isDashPosition(position)) {
            buffer[position] = '-';
            continue;
        }
        const std::uint64_t half = digit < 16 ? high : low;
        // Digit 0 uses shift 60 (the top nibble of high), digit 15 uses shift 0, and digit 16
        // starts again at 60 in low.
        const int shift = 60 - 4 * (digit % 16);
        buffer[position] = HexDigits[(half >> shift) & 0xF];
        ++digit;
    }
    // The buffer must therefore hold TextLength + 1 characters.
    buffer[TextLength] = '\0';
    return buffer;
}

std::uint16_t Guid::GetHashValue() const
{
    std::uint64_t mixed = high ^ (low * 0x9E3779B97F4A7C15ull);
    // These two shifts fold the upper bits down so that all 64 bits affect the 16-bit result.
    mixed ^= mixed >> 32;
    mixed ^= mixed >> 16;
    return static_cast<std::uint16_t>(mixed);
}

bool Guid::IsNull() const
{
    return high == 0 && low == 0;
}

void Guid::Clear()
{
    high = 0;
    low = 0;
}

std::int32_t Guid::Compare(const Guid& other) const
{
    if (high != other.high)
        return high < other.high ? -1 : 1;
    if (low != other.low)
        return low < other.low ? -1 : 1;
    return 0;
}

}  // namespace GS
