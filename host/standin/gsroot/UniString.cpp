/*
 * Holds text as a std::u16string of UTF-16 units and converts to and from byte encodings through
 * CHDecodeCharacter and CHEncodeCharacter. Byte input goes through decode, which copies ASCII runs
 * directly in UTF-8 and turns each decoded code point into one or two units; output goes through
 * ToCStr, which joins surrogate pairs before encoding. Lengths, indexes and comparisons all count
 * UTF-16 units, not characters. ucslen and ucsncpy treat a zero unit as the end of a uchar_t
 * string and take a null source as empty.
 */
#include "host/gsroot/UniString.h"

#include <algorithm>
#include <cstring>

namespace GS {

namespace {

// Encodes one code point as UTF-16 and copies each 2-byte unit in host byte order, so a code point
// above U+FFFF gives two units; a zero-byte result appends nothing.
void appendCodePoint(std::u16string& units, char32_t codePoint)
{
    char encoded[4];
    const std::int32_t bytes = CHEncodeCharacter(codePoint, CC_UTF16, encoded);
    for (std::int32_t offset = 0; offset < bytes; offset += 2) {
        char16_t unit = 0;
        std::memcpy(&unit, encoded + offset, 2);
        units.push_back(unit);
    }
}

// Decodes bytes bytes of text (-1: up to the end mark of code) into units.
std::u16string decode(const char* text, std::int32_t bytes, GSCharCode code)
{
    std::u16string units;
    if (text == nullptr || bytes == 0) {
        return units;
    }
    std::int32_t offset = 0;
    while (bytes < 0 || offset < bytes) {
        // Most texts are plain ASCII: each byte is its own unit.
        if (code == CC_UTF8) {
            const std::int32_t start = offset;
            // Subtracting 1 maps bytes 0x01..0x7F to 0x00..0x7E, so one compare rejects both the
            // NUL end mark (0x00 becomes 0xFF) and every byte of 0x80 or above.
            while ((bytes < 0 || offset < bytes) && static_cast<unsigned char>(text[offset] - 1) < 0x7F)
                ++offset;
            units.append(text + start, text + offset);
            if (bytes >= 0 && offset >= bytes)
                break;
        }
        const std::int32_t available = bytes < 0 ? -1 : bytes - offset;
        char32_t codePoint = 0;
        const std::int32_t length = CHDecodeCharacter(text + offset, available, code, codePoint);
        if (length > 0) {
            if (code == CC_UTF16) {
                units.push_back(static_cast<char16_t>(codePoint));
            } else {
                appendCodePoint(units, codePoint);
            }
            offset += length;
            continue;
        }
        // The end mark, an incomplete last unit, or a malformed UTF-8 byte.
        if (code != CC_UTF8 || text[offset] == 0) {
            break;
        }
        units.push_back(u'\xFFFD');
        ++offset;
    }
    return units;
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

UniString::UniString(const char* text) : units(decode(text, -1, CC_UTF8)) {}

UniString::UniString(const char* text, std::int32_t bytes, GSCharCode code) : units(decode(text, bytes, code)) {}

UniString::UniString(const uchar_t* text)
{
    if (text != nullptr) {
        units.assign(text, ucslen(text));
    }
}

UniString::UniString(const uchar_t* text, USize count)
{
    if (text == nullptr) {
        return;
    }
    USize length = 0;
    // Stops at count units or at the first zero unit, whichever comes first.
    while (length < count && text[length] != 0) {
        ++length;
    }
    units.assign(text, length);
}

UniString& UniString::operator=(const char* text)
{
    units = decode(text, -1, CC_UTF8);
    return *this;
}

USize UniString::GetLength() const
{
    return static_cast<USize>(units.size());
}

bool UniString::IsEmpty() const
{
    return units.empty();
}

uchar_t UniString::operator[](UIndex index) const
{
    return units[index];
}

const uchar_t* UniString::ToUStr() const
{
    return units.c_str();
}

UniString UniString::GetSubstring(UIndex from, USize count) const
{
    UniString result;
    // A start past the end gives an empty string; substr clamps count to the units left.
    if (from < units.size()) {
        result.units = units.substr(from, count);
    }
    return result;
}

UniString& UniString::Append(const UniString& other)
{
    units += other.units;
    return *this;
}

UniString& UniString::operator+=(const UniString& other)
{
    return Append(other);
}

std::string UniString::ToCStr(UIndex from, USize range, GSCharCode code, std::int32_t /*flags*/) const
{
    std::string result;
    // end is clamped to the string: from 2 and range 10 on 5 units gives end 5, and a from past
    // the end makes the range empty.
    const std::size_t end = from >= units.size() ? from : from + std::min<std::size_t>(range, units.size() - from);
    if (code == CC_UTF16) {
        // UTF-16 keeps its units as they are, lone surrogates included.
        for (std::size_t index = from; index < end; ++index) {
            result.append(reinterpret_cast<const char*>(&units[index]), 2);
        }
        result.push_back('\0');  // with the NUL of the string, a zero unit
        return result;
    }
    for (std::size_t index = from; index < end; ++index) {
        char32_t codePoint = units[index];
        // A pair is joined only when both halves lie inside the range: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A lone surrogate is passed on unchanged.
        if (isHighSurrogate(units[index]) && index + 1 < end && isLowSurrogate(units[index + 1])) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[index + 1] - 0xDC00);
            ++index;
        }
        char encoded[4];
        const std::int32_t bytes = CHEncodeCharacter(codePoint, code, encoded);
        // A code point the target encoding cannot encode becomes a single '?'.
        if (bytes == 0) {
            result.push_back('?');
        } else {
            result.append(encoded, static_cast<std::size_t>(bytes));
        }
    }
    if (code == CC_UTF32) {
        result.append(3, '\0');  // with the NUL of the string, a zero unit
    }
    return result;
}

bool UniString::operator==(const UniString& other) const
{
    return units == other.units;
}

bool UniString::operator!=(const UniString& other) const
{
    return units != other.units;
}

uchar_t* ucsncpy(uchar_t* destination, const uchar_t* source, std::size_t count)
{
    std::size_t index = 0;
    if (source != nullptr) {
        for (; index < count && source[index] != 0; ++index) {
            destination[index] = source[index];
        }
    }
    for (; index < count; ++index) {
        destination[index] = 0;
    }
    return destination;
}

std::size_t ucslen(const uchar_t* text)
{
    std::size_t length = 0;
    if (text != nullptr) {
        while (text[length] != 0) {
            ++length;
        }
    }
    return length;
}

}  // namespace GS
