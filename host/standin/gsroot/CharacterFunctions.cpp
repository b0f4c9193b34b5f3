/*
 * Decodes, encodes, compares and case-maps characters in UTF-8, UTF-16, UTF-32 or a single-byte
 * Windows-1252 code, chosen by a GSCharCode. Every operation goes through decodeCharacter, which
 * returns a character's byte length with 0 meaning end of text or malformed, and
 * CHEncodeCharacter, which returns the bytes written with 0 meaning unencodable. A negative byte
 * count means the text runs to its terminating zero. Case and letter tests use the UTF-8 C
 * locale's tables when the system has them and otherwise fall back to ASCII and Latin-1 ranges.
 */
#include "host/gsroot/CharacterFunctions.h"

#include <clocale>
#include <cstring>
#include <cwctype>
#include <locale.h>

namespace {

// Length announced by a UTF-8 lead byte; 0 for a byte that cannot lead.
std::int32_t leadLength(unsigned char lead)
{
    // The top bits choose the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
    // 4; continuation bytes 10xxxxxx and bytes from 0xF8 up return 0.
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// The character tables of the UTF-8 C locale; null when the system lacks it.
locale_t unicodeLocale()
{
    // Made once on the first call and never freed; every later call reuses the same handle, or the
    // same null.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

char32_t toUpperCodePoint(char32_t codePoint)
{
    if (locale_t locale = unicodeLocale()) {
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(codePoint), locale));
    }
    // Latin-1 fallback: lowercase letters sit 0x20 above their capitals, so 0xE9 becomes 0xC9;
    // 0xF7 is excluded as a non-letter, and 0xFF lies outside the range and is left unchanged.
    if ((codePoint >= U'a' && codePoint <= U'z') || (codePoint >= 0xE0 && codePoint <= 0xFE && codePoint != 0xF7)) {
        return codePoint - 0x20;
    }
    return codePoint;
}

char32_t toLowerCodePoint(char32_t codePoint)
{
    if (locale_t locale = unicodeLocale()) {
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(codePoint), locale));
    }
    // Mirror of the upper-case fallback, with 0xD7 excluded in the same way.
    if ((codePoint >= U'A' && codePoint <= U'Z') || (codePoint >= 0xC0 && codePoint <= 0xDE && codePoint != 0xD7)) {
        return codePoint + 0x20;
    }
    return codePoint;
}

bool isLetterCodePoint(char32_t codePoint)
{
    if (locale_t locale = unicodeLocale()) {
        return iswalpha_l(static_cast<wint_t>(codePoint), locale) != 0;
    }
    return (codePoint >= U'a' && codePoint <= U'z') || (codePoint >= U'A' && codePoint <= U'Z') ||
           (codePoint >= 0xC0 && codePoint <= 0x24F && codePoint != 0xD7 && codePoint != 0xF7);
}

bool isDigitCodePoint(char32_t codePoint)
{
    return codePoint >= U'0' && codePoint <= U'9';
}

// Windows-1252 bytes 0x80..0x9F; the rest maps to the same code point.
constexpr char32_t Windows1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                          0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::int32_t decodeUTF8(const char* text, std::int32_t available, char32_t& codePoint)
{
    // A zero count or a zero lead byte means the text is over; a negative count means no limit is
    // known.
    if (available == 0 || *text == 0) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::int32_t length = leadLength(lead);
    // A bad lead byte, or a counted text too short for the whole sequence, yields 0 and leaves
    // codePoint unchanged.
    if (length == 0 || (available > 0 && available < length)) {
        return 0;
    }
    static constexpr unsigned char LeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The lead byte is masked by length, then six bits are shifted in per continuation byte: C3 A9
    // gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t value = lead & LeadMask[length];
    for (std::int32_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[index]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (next & 0x3F);
    }
    codePoint = value;
    return length;
}

std::int32_t encodeUTF8(char32_t codePoint, char* out)
{
    // Surrogates and values past U+10FFFF are written as U+FFFD; out must have room for four
    // bytes.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = 0xFFFD;
    }
    if (codePoint < 0x80) {
        out[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        // U+20AC takes three bytes: 0xE0 | 0x2 = E2, 0x80 | 0x02 = 82, 0x80 | 0x2C = AC.
        out[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (codePoint >> 18));
    out[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (codePoint & 0x3F));
    return 4;
}

// Decodes the character at text in code; 0 bytes at its end or when malformed.
std::int32_t decodeCharacter(const char* text, std::int32_t available, GSCharCode code, char32_t& codePoint)
{
    if (text == nullptr) {
        return 0;
    }
    switch (code) {
    case CC_UTF8:
        return decodeUTF8(text, available, codePoint);
    case CC_UTF16: {
        // One 16-bit unit is read in machine byte order, and half of a surrogate pair is returned
        // as it stands; a zero unit ends the text.
        if (available >= 0 && available < 2) {
            return 0;
        }
        char16_t unit = 0;
        std::memcpy(&unit, text, 2);
        codePoint = unit;
        return unit == 0 ? 0 : 2;
    }
    case CC_UTF32: {
        if (available >= 0 && available < 4) {
            return 0;
        }
        std::memcpy(&codePoint, text, 4);
        return codePoint == 0 ? 0 : 4;
    }
    default: {
        if (available == 0) {
            return 0;
        }
        auto byte = static_cast<unsigned char>(*text);
        // Bytes 0x80 to 0x9F go through the table, so 0x80 becomes U+20AC; every other byte is its
        // own code point.
        codePoint = byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : byte;
        return byte == 0 ? 0 : 1;
    }
    }
}

// Rewrites the characters of text through map where the result keeps its byte length.
template <class Map>
void mapCharacters(char* text, std::int32_t bytes, GSCharCode code, Map map)
{
    if (text == nullptr) {
        return;
    }
    std::int32_t offset = 0;
    // With a negative count, the loop ends only at the terminator or at a malformed character.
    while (bytes < 0 || offset < bytes) {
        char32_t codePoint = 0;
        const std::int32_t length = decodeCharacter(text + offset, bytes < 0 ? -1 : bytes - offset, code, codePoint);
        if (length <= 0) {
            return;
        }
        const char32_t mapped = map(codePoint);
        if (mapped != codePoint) {
            char encoded[4];
            // A character is replaced only when its mapped form encodes to the same byte length,
            // so offsets and the buffer size never change; otherwise, including when it cannot be
            // encoded (0 bytes), the original stays.
            if (CHEncodeCharacter(mapped, code, encoded) == length) {
                std::memcpy(text + offset, encoded, static_cast<std::size_t>(length));
            }
        }
        offset += length;
    }
}

}  // namespace

std::int32_t CHDecodeCharacter(const char* text, std::int32_t available, GSCharCode code, char32_t& codePoint)
{
    return decodeCharacter(text, available, code, codePoint);
}

std::int32_t CHEncodeCharacter(char32_t codePoint, GSCharCode code, char* out)
{
    switch (code) {
    case CC_UTF8:
        return encodeUTF8(codePoint, out);
    case CC_UTF16: {
        char16_t units[2];
        std::int32_t count = 1;
        // Code points above U+FFFF split into a surrogate pair: U+1F600 minus 0x10000 is 0xF600,
        // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (codePoint >= 0x10000 && codePoint <= 0x10FFFF) {
            const char32_t value = codePoint - 0x10000;
            units[0] = static_cast<char16_t>(0xD800 + (value >> 10));
            units[1] = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
            count = 2;
        } else {
            // Values past U+10FFFF become U+FFFD; all other values, surrogates included, are
            // written as one unit.
            units[0] = static_cast<char16_t>(codePoint > 0x10FFFF ? 0xFFFD : codePoint);
        }
        std::memcpy(out, units, static_cast<std::size_t>(count) * 2);
        return count * 2;
    }
    case CC_UTF32:
        std::memcpy(out, &codePoint, 4);
        return 4;
    default: {
        // Code points below 0x80 and from 0xA0 to 0xFF are their own byte; bytes 0x80 to 0x9F are
        // reached only through the table search below.
        if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint < 0x100)) {
            out[0] = static_cast<char>(codePoint);
            return 1;
        }
        for (std::int32_t index = 0; index < 32; ++index) {
            // Undefined table slots hold U+FFFD, so skipping it keeps U+FFFD from encoding to one
            // of those bytes.
            if (Windows1252High[index] == codePoint && codePoint != 0xFFFD) {
                out[0] = static_cast<char>(0x80 + index);
                return 1;
            }
        }
        // Nothing is written, and the 0 tells mapCharacters to keep the original character.
        return 0;
    }
    }
}

std::int32_t CHCharBytes(const char* text, GSCharCode code)
{
    if (text == nullptr) {
        return 0;
    }
    char32_t codePoint = 0;
    // Length of the first character, read without a bound.
    return decodeCharacter(text, -1, code, codePoint);
}

std::int32_t CHCompareTexts(const char* first, std::int32_t firstLength, const char* second, std::int32_t secondLength,
                            CHCaseType caseType, GSCharCode code)
{
    // Null texts compare as empty, and a negative length means the text is measured up to its
    // terminator.
    const char* left = first == nullptr ? "" : first;
    const char* right = second == nullptr ? "" : second;
    const std::size_t leftBytes = firstLength < 0 ? std::strlen(left) : static_cast<std::size_t>(firstLength);
    const std::size_t rightBytes = secondLength < 0 ? std::strlen(right) : static_cast<std::size_t>(secondLength);
    if (caseType == CaseSensitive && code == CC_UTF8) {
        // UTF-8 byte order is code-point order.
        const int result = std::memcmp(left, right, leftBytes < rightBytes ? leftBytes : rightBytes);
        if (result != 0) {
            return result < 0 ? -1 : 1;
        }
        // When one text is a prefix of the other, the shorter one sorts first.
        return leftBytes == rightBytes ? 0 : (leftBytes < rightBytes ? -1 : 1);
    }
    std::size_t leftOffset = 0;
    std::size_t rightOffset = 0;
    while (leftOffset < leftBytes && rightOffset < rightBytes) {
        char32_t leftPoint = 0;
        char32_t rightPoint = 0;
        std::int32_t leftLength =
            decodeCharacter(left + leftOffset, static_cast<std::int32_t>(leftBytes - leftOffset), code, leftPoint);
        std::int32_t rightLength =
            decodeCharacter(right + rightOffset, static_cast<std::int32_t>(rightBytes - rightOffset), code, rightPoint);
        // An undecodable byte compares as itself.
        if (leftLength <= 0) {
            // This also covers a zero byte inside a counted text: it decodes to 0 and so compares
            // as the value 0 with length 1.
            leftPoint = static_cast<unsigned char>(left[leftOffset]);
            leftLength = 1;
        }
        if (rightLength <= 0) {
            rightPoint = static_cast<unsigned char>(right[rightOffset]);
            rightLength = 1;
        }
        // Both sides are lowered, so "abc" against "ABD" stops at c < d and returns -1.
        if (caseType != CaseSensitive) {
            leftPoint = toLowerCodePoint(leftPoint);
            rightPoint = toLowerCodePoint(rightPoint);
        }
        if (leftPoint != rightPoint) {
            return leftPoint < rightPoint ? -1 : 1;
        }
        leftOffset += static_cast<std::size_t>(leftLength);
        rightOffset += static_cast<std::size_t>(rightLength);
    }
    const bool leftDone = leftOffset >= leftBytes;
    const bool rightDone = rightOffset >= rightBytes;
    // The text that still has characters left sorts after the other; if both are done they are
    // equal.
    return leftDone == rightDone ? 0 : (leftDone ? -1 : 1);
}

void CHtoUpper(char* text, std::int32_t bytes, GSCharCode code)
{
    mapCharacters(text, bytes, code, toUpperCodePoint);
}

void CHtoLower(char* text, std::int32_t bytes, GSCharCode code)
{
    mapCharacters(text, bytes, code, toLowerCodePoint);
}

bool CHisAlpha(const char* text, GSCharCode code)
{
    char32_t codePoint = 0;
    // Only the first character is tested, and an empty or malformed text is never a letter; the
    // same holds for the digit and alphanumeric tests.
    return text != nullptr && decodeCharacter(text, -1, code, codePoint) > 0 && isLetterCodePoint(codePoint);
}

bool CHisDigit(const char* text, GSCharCode code)
{
    char32_t codePoint = 0;
    return text != nullptr && decodeCharacter(text, -1, code, codePoint) > 0 && isDigitCodePoint(codePoint);
}

bool CHisAlnum(const char* text, GSCharCode code)
{
    char32_t codePoint = 0;
    return text != nullptr && decodeCharacter(text, -1, code, codePoint) > 0 &&
           (isLetterCodePoint(codePoint) || isDigitCodePoint(codePoint));
}
