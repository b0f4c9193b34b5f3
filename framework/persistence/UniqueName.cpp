#include "persistence/UniqueName.h"

#include <algorithm>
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

// The length of name less its trailing digits; 0 for a name of digits only.
std::size_t baseLength(std::string_view name)
{
    std::size_t length = name.size();
    while (length > 0 && name[length - 1] >= '0' && name[length - 1] <= '9')
        --length;
    return length;
}

}  // namespace

String makeUniqueName(const String& proposed, const std::vector<const String*>& names, bool& clash)
{
    std::string name(proposed.cStr());
    std::string base = name.substr(0, baseLength(name));
    // A name of digits only is not padded.
    std::size_t width = base.empty() ? 0 : name.size() - base.size();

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

void NameNumbers::add(std::string_view name)
{
    const std::size_t length = baseLength(name);
    std::uint64_t number = 0;
    if (!digitsValue(name.substr(length), number))
        return;
    std::vector<std::uint64_t>& added = numbers_.obtain(name.substr(0, length)).added;
    added.push_back(number);
    std::push_heap(added.begin(), added.end());
}

void NameNumbers::remove(std::string_view name)
{
    const std::size_t length = baseLength(name);
    std::uint64_t number = 0;
    if (!digitsValue(name.substr(length), number))
        return;
    Heaps* base = numbers_.find(name.substr(0, length));
    if (base == nullptr)
        return;
    Heaps& heaps = *base;
    heaps.removed.push_back(number);
    std::push_heap(heaps.removed.begin(), heaps.removed.end());
    // What is taken back was added, so a top taken back is the top added as well.
    while (!heaps.removed.empty() && !heaps.added.empty() && heaps.removed.front() == heaps.added.front()) {
        std::pop_heap(heaps.added.begin(), heaps.added.end());
        heaps.added.pop_back();
        std::pop_heap(heaps.removed.begin(), heaps.removed.end());
        heaps.removed.pop_back();
    }
    if (heaps.added.empty())
        numbers_.erase(name.substr(0, length));
}

String NameNumbers::numbered(std::string_view proposed) const
{
    const std::string base(proposed.substr(0, baseLength(proposed)));
    const std::size_t width = base.empty() ? 0 : proposed.size() - base.size();
    // Numbers too long for 64 bits are not counted, so a base may have none.
    const Heaps* numbers = numbers_.find(base);
    const std::uint64_t highest = numbers == nullptr ? 0 : numbers->added.front();
    std::string unique = base + padded(std::to_string(highest + 1), width);
    return String(unique.c_str());
}

}  // namespace orvanta
