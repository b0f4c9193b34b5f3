/*
 * Converts between bytes and hexadecimal text, and describes the first place where a text failed
 * to convert.
 */
#include "standin/gsroot/HexText.h"

#include <utility>

namespace GS {

int HexDigitValue(char character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

std::string HexOfBytes(const void* bytes, std::size_t size)
{
    // Lowercase, two digits per byte with the high nibble first; zero bytes give an empty string.
    static constexpr char Digits[] = "0123456789abcdef";
    const auto* byte = static_cast<const unsigned char*>(bytes);
    std::string text;
    text.reserve(2 * size);
    for (std::size_t index = 0; index < size; ++index) {
        text += Digits[byte[index] >> 4];
        text += Digits[byte[index] & 0xF];
    }
    return text;
}

std::size_t BytesOfHex(std::string_view text, std::string& bytes)
{
    // Returns npos on success after replacing bytes; otherwise it returns the index of the first
    // non-hex character, or the text's size for an odd length, and leaves bytes untouched.
    if (text.size() % 2 != 0)
        return text.size();
    std::string read;
    read.reserve(text.size() / 2);
    for (std::size_t index = 0; index < text.size(); index += 2) {
        const int high = HexDigitValue(text[index]);
        if (high < 0)
            return index;
        const int low = HexDigitValue(text[index + 1]);
        if (low < 0)
            return index + 1;
        read += static_cast<char>(high * 16 + low);
    }
    bytes = std::move(read);
    return std::string_view::npos;
}

std::string HexRefusal(std::string_view text, std::size_t place)
{
    // A place at or past the end is BytesOfHex's odd-length answer; for "0g" the place is 1 and
    // the message names 'g'.
    if (place >= text.size())
        return "odd number of hexadecimal digits";
    return std::string("'") + text[place] + "' is not a hexadecimal digit";
}

}  // namespace GS
