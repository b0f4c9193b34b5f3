/*
 * Converts 128-bit identifiers, held as two 64-bit halves, to and from the dashed hexadecimal text
 * form, and makes random version-4 identifiers from one shared generator that is seeded once. Text
 * is written in uppercase and read in either case. Bytes are in big-endian order, with high
 * holding bytes 0 to 7 and low holding bytes 8 to 15.
 */
#include "host/gsroot/Guid.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <random>

namespace GS {

namespace {

// Positions of the dashes in the text form.
constexpr int DashPositions[] = {8, 13, 18, 23};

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
    // Seeded once, on first use, from two random_device draws combined into 64 bits.
    static std::mt19937_64 engine{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return engine;
}

}  // namespace

void GuidBytesToText(const std::uint8_t (&bytes)[16], char* text)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    int position = 0;
    for (int index = 0; index < 16; ++index) {
        // A dash goes in when the write position reaches 8, 13, 18 or 23, which is after bytes 4,
        // 6, 8 and 10; text needs room for 36 characters and a terminator.
        if (isDashPosition(position))
            text[position++] = '-';
        text[position++] = Digits[bytes[index] >> 4];
        text[position++] = Digits[bytes[index] & 0xF];
    }
    text[position] = '\0';
}

bool GuidBytesFromText(std::string_view text, std::uint8_t (&bytes)[16])
{
    // The length must match exactly, since blanks and braces are stripped by the caller, and each
    // dash must be in its place.
    if (text.size() != Guid::TextLength)
        return false;
    for (int dash : DashPositions) {
        if (text[static_cast<std::size_t>(dash)] != '-')
            return false;
    }
    // Keys are read by the ten thousand: a table per byte and fixed digit places, no search.
    static constexpr auto Values = [] {
        std::array<std::int8_t, 256> values{};
        values.fill(-1);
        for (int digit = 0; digit < 10; ++digit)
            values['0' + digit] = static_cast<std::int8_t>(digit);
        for (int digit = 0; digit < 6; ++digit) {
            values['a' + digit] = static_cast<std::int8_t>(10 + digit);
            values['A' + digit] = static_cast<std::int8_t>(10 + digit);
        }
        return values;
    }();
    // Text positions of the 32 digits, skipping the four dashes.
    static constexpr std::uint8_t DigitPositions[32] = {0,  1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 14, 15, 16, 17,
                                                        19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    std::uint8_t read[16];
    int malformed = 0;
    for (int index = 0; index < 16; ++index) {
        const int high = Values[static_cast<unsigned char>(text[DigitPositions[2 * index]])];
        const int low = Values[static_cast<unsigned char>(text[DigitPositions[2 * index + 1]])];
        // A refused character is -1: it leaves the sign bit set.
        malformed |= high | low;
        // Masking keeps a refused -1 from spilling into the byte; the accumulated flag decides the
        // result after the loop.
        read[index] = static_cast<std::uint8_t>((high & 0xF) << 4 | (low & 0xF));
    }
    // On failure, bytes is left as it was.
    if (malformed < 0)
        return false;
    std::copy(std::begin(read), std::end(read), std::begin(bytes));
    return true;
}

Guid::Guid(std::uint64_t high, std::uint64_t low) : high(high), low(low) {}

void Guid::Generate()
{
    std::uint64_t newHigh = generator()();
    std::uint64_t newLow = generator()();
    // The version nibble is bits 12 to 15 of high; the variant is the top two bits of low, forced
    // to binary 10.
    newHigh = (newHigh & ~0xF000ull) | 0x4000ull;                        // version 4
    newLow = (newLow & ~0xC000000000000000ull) | 0x8000000000000000ull;  // variant 1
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
    // Leading and trailing spaces, tabs and line breaks are ignored, and one pair of braces is
    // removed only when it encloses exactly a text of the full length.
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    if (end - begin == TextLength + 2 && *begin == '{' && end[-1] == '}') {
        ++begin;
        --end;
    }
    std::uint8_t bytes[16];
    // Any failure returns -50 and leaves the Guid unchanged.
    if (!GuidBytesFromText(std::string_view(begin, static_cast<std::size_t>(end - begin)), bytes))
        return BadText;
    high = 0;
    low = 0;
    for (int index = 0; index < 8; ++index) {
        // Bytes are shifted in most significant first, so text starting 00112233-4455-6677 gives
        // high 0x0011223344556677.
        high = (high << 8) | bytes[index];
        low = (low << 8) | bytes[8 + index];
    }
    return 0;
}

char* Guid::ConvertToString(char* buffer) const
{
    if (buffer == nullptr)
        return nullptr;
    std::uint8_t bytes[16];
    for (int index = 0; index < 8; ++index) {
        bytes[index] = static_cast<std::uint8_t>(high >> (56 - 8 * index));
        bytes[8 + index] = static_cast<std::uint8_t>(low >> (56 - 8 * index));
    }
    GuidBytesToText(bytes, buffer);
    return buffer;
}

std::uint16_t Guid::GetHashValue() const
{
    // Low is multiplied by a large odd constant to spread its bits and mixed with high, then the
    // upper halves are folded down so all 64 bits reach the 16-bit result.
    std::uint64_t mixed = high ^ (low * 0x9E3779B97F4A7C15ull);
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
    // Orders by high and then by low as unsigned numbers, which matches the order of the uppercase
    // text form.
    if (high != other.high)
        return high < other.high ? -1 : 1;
    if (low != other.low)
        return low < other.low ? -1 : 1;
    return 0;
}

}  // namespace GS
