/*
 * Keeps a pop-up's entry vector and its 1-based selection consistent as entries are inserted,
 * removed and selected. find turns a position into a vector slot and counts anything outside
 * 1..count as a bad argument for the named call. insert, remove and select build on find, then
 * adjust selected so it does not point past the end or at a separator while a choosable entry
 * exists. isChoosable is the check a simulated user choice relies on, and it reads the disabled
 * status bit differently for the two pop-up kinds.
 */
#include "standin/dg/PopUpEntries.h"

#include "standin/dg/DialogModel.h"

namespace DG {

namespace {

// insert caps the vector at INT16_MAX entries, so this cast keeps the value.
std::int16_t count(const ItemState& item)
{
    return static_cast<std::int16_t>(item.entries.size());
}

void badPosition(const ItemState& item, std::int32_t position, const char* call)
{
    // Counts one bad argument, with a message naming the call, the rejected position and the
    // pop-up id.
    DialogModel::get().count(&Diagnostics::badArguments, std::string(call) + ": no entry " + std::to_string(position) +
                                                             " in pop-up " + std::to_string(item.id));
}

// The first entry that is no separator, 0 none.
std::int16_t firstChoosable(const ItemState& item)
{
    // Scans from the top. For example, entries separator, "A", "B" answer 2, and an all-separator
    // or empty list answers 0.
    for (std::size_t i = 0; i < item.entries.size(); ++i)
        if (!item.entries[i].separator)
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

}  // namespace

PopUpEntry* PopUpEntries::find(ItemState& item, std::int32_t position, const char* call)
{
    // The position is 32-bit so select can pass an item value unchanged. 0, -1 and anything above
    // the count are counted as bad here.
    if (position < 1 || position > count(item)) {
        badPosition(item, position, call);
        return nullptr;
    }
    // Converts the 1-based position to a 0-based slot: position 1 is entries[0].
    return &item.entries[static_cast<std::size_t>(position - 1)];
}

bool PopUpEntries::insert(ItemState& item, std::int16_t position, bool separator, const char* call)
{
    // 0 (first) and -1 (last) are valid here, so only values below -1 are refused.
    if (position < -1) {
        badPosition(item, position, call);
        return false;
    }
    // The host counts and places entries in 16 bits: a full pop-up takes no more.
    if (item.entries.size() >= static_cast<std::size_t>(INT16_MAX)) {
        DialogModel::get().count(&Diagnostics::badArguments,
                                 std::string(call) + ": pop-up " + std::to_string(item.id) + " is full");
        return false;
    }
    // Clamps to the end. With 3 entries, -1 or 7 both give slot 3 (appended), while 1 gives slot
    // 1, so the new entry becomes the second one.
    const std::int16_t at = position == -1 || position > count(item) ? count(item) : position;
    PopUpEntry entry;
    entry.separator = separator;
    item.entries.insert(item.entries.begin() + at, entry);
    // The selected entry lives at slot selected-1 and moves down when the insert slot is at or
    // before it. For example, selected 2 with an insert at slot 1 becomes 3, still the same entry.
    if (item.selected > at)
        ++item.selected;
    // A pop-up with nothing selected picks its first choosable entry once one exists. Adding only
    // separators keeps the selection at 0.
    if (item.selected == 0)
        item.selected = firstChoosable(item);
    return true;
}

void PopUpEntries::remove(ItemState& item, std::int16_t position, const char* call)
{
    // -1 names the last entry. On an empty pop-up it becomes 0, which find then counts as bad.
    if (position == -1)
        position = count(item);
    if (find(item, position, call) == nullptr)
        return;
    item.entries.erase(item.entries.begin() + (position - 1));
    // Later entries shift up by one. If the selected entry itself was removed, selected keeps its
    // number and now names the entry that followed.
    if (item.selected > position)
        --item.selected;
    // Handles removing the selected last entry. For example, with 3 entries and selected 3,
    // removing 3 leaves selected 3 above count 2, so it becomes 2; an emptied pop-up gets 0.
    if (item.selected > count(item))
        item.selected = count(item);
    // The entry that moved into the selected place may be a separator. In that case the selection
    // falls back to the first choosable entry, or to 0.
    if (item.selected > 0 && item.entries[static_cast<std::size_t>(item.selected - 1)].separator)
        item.selected = firstChoosable(item);
}

void PopUpEntries::select(ItemState& item, std::int32_t position, const char* call)
{
    const PopUpEntry* entry = find(item, position, call);
    if (entry == nullptr)
        return;
    // A separator exists but cannot be selected, so it is counted as a bad position and the
    // selection is unchanged.
    if (entry->separator) {
        badPosition(item, position, call);
        return;
    }
    // Found, so within the 16-bit entry count.
    item.selected = static_cast<std::int16_t>(position);
}

bool PopUpEntries::isChoosable(const ItemState& item, std::int16_t position)
{
    // Out-of-range positions are simply not choosable; nothing is counted.
    if (position < 1 || position > count(item))
        return false;
    const PopUpEntry& entry = item.entries[static_cast<std::size_t>(position - 1)];
    // The disabled flag is bit 1 for a user-control pop-up and bit 2 for a library pop-up. For
    // example, status 2 disables a PopUp entry but not a UCPopup entry.
    const std::int16_t disabledBit = item.type == ItemType::UCPopup ? 1 : 2;
    return !entry.separator && (entry.status & disabledBit) == 0;
}

}  // namespace DG
