#pragma once

#include <algorithm>
#include <cstdint>

namespace orvanta {

/// Brings a control of entries to itemCount entries: appends the missing
/// ones at the end or deletes the surplus from the end.
template <class Control>
void changeItemCount(Control& control, std::int16_t itemCount)
{
    const std::int16_t current = control.getItemCount();
    if (itemCount > current)
        control.appendItems(static_cast<std::int16_t>(itemCount - current));
    else if (itemCount < current)
        control.deleteItems(itemCount, static_cast<std::int16_t>(current - itemCount));
}

/// Answers how many of count entries from from a control can delete (cut to
/// its end); -1 when it must refuse: from before the start or after the end,
/// or a negative count.
template <class Control>
std::int16_t deletableCount(const Control& control, std::int16_t from, std::int16_t count)
{
    if (from < 0)
        return -1;
    const std::int16_t cut = std::min<std::int16_t>(count, static_cast<std::int16_t>(control.getItemCount() - from));
    return cut < 0 ? static_cast<std::int16_t>(-1) : cut;
}

}  // namespace orvanta
