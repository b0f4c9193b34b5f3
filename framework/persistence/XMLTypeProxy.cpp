#include "persistence/XMLTypeProxy.h"

#include "foundation/Formatting.h"
#include "foundation/Guid.h"
#include "foundation/String.h"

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

template <>
bool XMLTypeProxy<bool>::readText(const String& text)
{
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
