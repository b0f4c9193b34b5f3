#include "persistence/XMLTypeProxy.h"

#include "foundation/Formatting.h"
#include "foundation/Guid.h"
#include "foundation/String.h"

#include <string_view>

namespace orvanta {

// Text

template <>
bool XMLTypeProxy<String>::writeText(String& out)
{
    out = *member_;
    return true;
}

template <>
bool XMLTypeProxy<String>::readText(const String& text)
{
    *member_ = text;
    return true;
}

// Flag: written as "1" or "0", read from "true", "false", "1" or "0" in any case.

template <>
bool XMLTypeProxy<bool>::writeText(String& out)
{
    out = *member_ ? "1" : "0";
    return true;
}

namespace {

// The flag a plain ASCII text names ("true", "false", "1", "0" in any case): 1 true, 0 false,
// -1 for any other ASCII text, -2 when the text is not plain ASCII.
int asciiFlag(const char* text)
{
    char lower[6] = {};
    std::size_t length = 0;
    for (; text[length] != '\0'; ++length) {
        const auto byte = static_cast<unsigned char>(text[length]);
        if (byte >= 0x80)
            return -2;
        if (length < sizeof lower - 1)
            lower[length] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
    }
    if (length >= sizeof lower)
        return -1;
    const std::string_view word(lower, length);
    if (word == "true" || word == "1")
        return 1;
    if (word == "false" || word == "0")
        return 0;
    return -1;
}

}  // namespace

template <>
bool XMLTypeProxy<bool>::readText(const String& text)
{
    // Plain ASCII needs no host case conversion; other texts take the general way.
    const int flag = asciiFlag(text.cStr());
    if (flag >= -1) {
        if (flag < 0)
            return false;
        *member_ = flag == 1;
        return true;
    }
    String lower = text.toLower();
    if (lower == "true" || lower == "1") {
        *member_ = true;
        return true;
    }
    if (lower == "false" || lower == "0") {
        *member_ = false;
        return true;
    }
    return false;
}

// Numbers: the signed and 64-bit readers store whatever the parser yields, as stored files
// expect; the unsigned 32-bit reader keeps the value on a text that is no number.

template <>
bool XMLTypeProxy<std::int16_t>::readText(const String& text)
{
    *member_ = static_cast<std::int16_t>(parseInt(text).value);
    return true;
}

template <>
bool XMLTypeProxy<std::int32_t>::readText(const String& text)
{
    *member_ = parseInt(text).value;
    return true;
}

template <>
bool XMLTypeProxy<std::uint32_t>::readText(const String& text)
{
    auto parsed = parseUnsigned(text);
    if (!parsed.valid)
        return false;
    *member_ = parsed.value;
    return true;
}

template <>
bool XMLTypeProxy<std::uint64_t>::readText(const String& text)
{
    *member_ = parseUInt64(text).value;
    return true;
}

template <>
bool XMLTypeProxy<double>::readText(const String& text)
{
    *member_ = parseDouble(text).value;
    return true;
}

// Identifier: the Guid's own text form.

template <>
bool XMLTypeProxy<Guid>::readText(const String& text)
{
    *member_ = Guid(text);
    return true;
}

}  // namespace orvanta
