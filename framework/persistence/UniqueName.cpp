#include "persistence/UniqueName.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

namespace {

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// The value of a text of digits (none: 0), as the number parser reads it; false when it does
// not fit in 64 bits or holds anything but digits.
bool digitsValue(std::string_view digits, std::uint64_t& value)
{
    value = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9')
            return false;
        const auto place = static_cast<std::uint64_t>(digit - '0');
        if (value > (UINT64_MAX - place) / 10)
            return false;
        value = value * 10 + place;
    }
    return true;
}

} // namespace

String makeUniqueName(const String& proposed, const std::vector<const String*>& names,
                      bool& clash)
{
    std::string name(proposed.cStr());
    std::size_t lastLetter = name.find_last_not_of("0123456789");
    std::string base = lastLetter == std::string::npos ? std::string() : name.substr(0, lastLetter + 1);
    std::size_t width = lastLetter == std::string::npos ? 0 : name.size() - base.size();

    clash = false;
    std::uint64_t highest = 0;
    // Every name is looked at once, without copies: a database holds tens of thousands.
    for (const String* other : names) {
        const std::string_view text(other->cStr());
        if (!base.empty() && text.substr(0, base.size()) != base)
            continue;
        if (text == name)
            clash = true;
        // Leading zeros padded to the width change no value.
        std::uint64_t number = 0;
        if (digitsValue(text.substr(base.size()), number) && number > highest)
            highest = number;
    }
    if (!clash)
        return proposed;
    std::string unique = base + padded(std::to_string(highest + 1), width);
    return String(unique.c_str());
}

} // namespace orvanta
