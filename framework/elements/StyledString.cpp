#include "elements/StyledString.h"

#include <algorithm>
#include <iterator>

namespace orvanta {

StyledString::StyledString(const String& text) : text(text) {}

std::int32_t StyledString::getLength() const
{
    return text.getLength();
}

void StyledString::clear()
{
    text = String();
    styles.clear();
    rulers.clear();
}

// A run map keys each run by its start; a run reaches to the next key or the
// end of the text. Applying a value splits the runs at both ends of the range
// and merges neighbours that come to hold equal values.
template <class T>
void StyledString::apply(RunMap<T>& runs, const T& value, std::int32_t position, std::int32_t count)
{
    const std::int32_t length = getLength();
    const std::int32_t begin = std::clamp(position, 0, length);
    // The range's end is taken in 64 bits: a far position and count overflow 32.
    const auto end =
        count < 0 ? length
                  : static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{position} + count, begin, length));
    if (begin >= end)
        return;
    std::optional<T> after;
    auto covering = runs.upper_bound(end);
    if (covering != runs.begin())
        after = std::prev(covering)->second;
    runs.erase(runs.lower_bound(begin), runs.upper_bound(end));
    runs[begin] = value;
    if (end < length)
        runs[end] = after;
    std::optional<T> previous;
    for (auto entry = runs.begin(); entry != runs.end();) {
        if (entry->first >= length || (entry != runs.begin() && entry->second == previous) ||
            (entry == runs.begin() && !entry->second)) {
            entry = runs.erase(entry);
            continue;
        }
        previous = entry->second;
        ++entry;
    }
}

template <class T>
StyledString::Run<T> StyledString::runAt(const RunMap<T>& runs, std::int32_t index) const
{
    if (index < 0 || index >= static_cast<std::int32_t>(runs.size()))
        return {};
    auto entry = std::next(runs.begin(), index);
    auto next = std::next(entry);
    const std::int32_t end = next != runs.end() ? next->first : getLength();
    return Run<T>{entry->first, end - entry->first, entry->second ? &*entry->second : nullptr};
}

void StyledString::applyStyle(const TextStyle& style, std::int32_t position, std::int32_t count)
{
    apply(styles, style, position, count);
}

void StyledString::applyRuler(const TextRuler& ruler, std::int32_t position, std::int32_t count)
{
    apply(rulers, ruler, position, count);
}

std::int32_t StyledString::getStyleRunCount() const
{
    return static_cast<std::int32_t>(styles.size());
}

StyledString::StyleRun StyledString::getStyleRun(std::int32_t index) const
{
    return runAt(styles, index);
}

StyledString::StyleRun StyledString::getStyleRunAt(std::int32_t position) const
{
    auto covering = styles.upper_bound(position);
    if (covering == styles.begin() || position < 0 || position >= getLength())
        return {};
    return runAt(styles, static_cast<std::int32_t>(std::distance(styles.begin(), covering)) - 1);
}

std::int32_t StyledString::getRulerRunCount() const
{
    return static_cast<std::int32_t>(rulers.size());
}

StyledString::RulerRun StyledString::getRulerRun(std::int32_t index) const
{
    return runAt(rulers, index);
}

}  // namespace orvanta
