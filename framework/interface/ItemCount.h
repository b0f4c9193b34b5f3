#pragma once

#include <algorithm>
#include <cstdint>

namespace orvanta {

/// The most entries a control of the host's dialog library holds: the host
/// counts and places them in 16 bits.
inline constexpr std::int16_t MaxItemCount = INT16_MAX;

/// Answers whether a control of count entries can take added more without
/// passing MaxItemCount.
constexpr bool hasRoomFor(std::int32_t count, std::int32_t added)
{
    return added <= MaxItemCount - count;
}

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

/// Deletes count entries from from of a control of entries: remove gets the
/// count cut to its end and drops that many. Answers false, and does
/// nothing, for from before the start or after the end or a negative count;
/// true otherwise (remove is not called when nothing is left to delete).
template <class Control, class Remove>
bool deleteEntries(const Control& control, std::int16_t from, std::int16_t count, Remove remove)
{
    if (from < 0)
        return false;
    const std::int16_t cut = std::min<std::int16_t>(count, static_cast<std::int16_t>(control.getItemCount() - from));
    if (cut < 0)
        return false;
    if (cut > 0)
        remove(cut);
    return true;
}

}  // namespace orvanta
