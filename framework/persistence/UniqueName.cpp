#include "persistence/UniqueName.h"

#include <string>

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

bool allDigits(const std::string& text)
{
    return text.find_first_not_of("0123456789") == std::string::npos;
}

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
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
    for (const String* other : names) {
        std::string text(other->cStr());
        if (!base.empty() && text.rfind(base, 0) != 0)
            continue;
        if (text == name)
            clash = true;
        std::string remainder = padded(text.substr(base.size()), width);
        if (!allDigits(remainder))
            continue;
        auto number = remainder.empty() ? Parsed<std::uint64_t>{0, true} : parseUInt64(String(remainder.c_str()));
        if (number.valid && number.value > highest)
            highest = number.value;
    }
    if (!clash)
        return proposed;
    std::string unique = base + padded(std::to_string(highest + 1), width);
    return String(unique.c_str());
}

} // namespace orvanta
