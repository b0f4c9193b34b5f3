/*
 * Implements the dialog library's pop-up calls on the in-memory dialog model. Each call looks up
 * the item by dialog and item id, requires it to be a library pop-up, and hands its entry list to
 * PopUpEntries. A failed lookup is counted for the named call; getters then answer zero or an
 * empty value, and setters change nothing. Every per-entry getter and setter goes through one read
 * or write template, keyed by a pointer to the PopUpEntry field, so each call supplies only its
 * field and its call name. The draw calls keep no state here.
 */
#include "host/dg/PopUp.h"

#include "standin/dg/PopUpEntries.h"

namespace {

using DG::ItemState;
using DG::PopUpEntries;
using DG::PopUpEntry;

// The item type the calls ask for, so a user-control pop-up id passed to them is refused; only the
// count call also accepts that kind.
constexpr DG::ItemType PopUpType = DG::ItemType::PopUp;

}  // namespace

std::int16_t DGPopUpGetItemCount(std::int16_t dialId, std::int16_t itemId)
{
    // The host answers the count of a user-control pop-up here too.
    const ItemState* item =
        DG::DialogModel::get().findItem(dialId, itemId, {PopUpType, DG::ItemType::UCPopup}, "DGPopUpGetItemCount");
    // insert refuses to grow past INT16_MAX entries, so the size always fits the 16-bit result.
    return item == nullptr ? 0 : static_cast<std::int16_t>(item->entries.size());
}

void DGPopUpInsertItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // position is passed through unchanged. 0 puts the entry first, -1 or a position past the end
    // puts it last, and any other negative value is counted as bad.
    if (ItemState* item = PopUpEntries::findPopUp(dialId, itemId, PopUpType, "DGPopUpInsertItem"))
        PopUpEntries::insert(*item, position, false, "DGPopUpInsertItem");
}

// Same placement rules as inserting an entry; the separator can never become the selection.
void DGPopUpInsertSeparator(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    if (ItemState* item = PopUpEntries::findPopUp(dialId, itemId, PopUpType, "DGPopUpInsertSeparator"))
        PopUpEntries::insert(*item, position, true, "DGPopUpInsertSeparator");
}

void DGPopUpDeleteItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // -1 removes the last entry. The selection is moved by PopUpEntries::remove so it stays on a
    // valid, non-separator entry.
    if (ItemState* item = PopUpEntries::findPopUp(dialId, itemId, PopUpType, "DGPopUpDeleteItem"))
        PopUpEntries::remove(*item, position, "DGPopUpDeleteItem");
}

std::int16_t DGPopUpGetSelected(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = PopUpEntries::findPopUp(dialId, itemId, PopUpType, "DGPopUpGetSelected");
    // 0 stands for both "nothing selected" and "no such pop-up"; otherwise the result is a 1-based
    // position.
    return item == nullptr ? 0 : item->selected;
}

void DGPopUpSelectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // A separator or an out-of-range position is counted and leaves the selection as it was.
    if (ItemState* item = PopUpEntries::findPopUp(dialId, itemId, PopUpType, "DGPopUpSelectItem"))
        PopUpEntries::select(*item, position, "DGPopUpSelectItem");
}

GS::UniString DGPopUpGetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // Entry text is kept as a narrow string and turned back into a GS::UniString here. A missing
    // entry reads as empty text.
    return GS::UniString(
        PopUpEntries::read(dialId, itemId, PopUpType, position, "DGPopUpGetItemText", &PopUpEntry::text).c_str());
}

void DGPopUpSetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t position, const GS::UniString& text)
{
    // The text is stored through its C-string form. A bad position leaves every entry unchanged.
    PopUpEntries::write(dialId, itemId, PopUpType, position, "DGPopUpSetItemText", &PopUpEntry::text,
                        text.ToCStr().c_str());
}

DG::Icon DGPopUpGetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // A missing entry yields a default-constructed icon.
    return PopUpEntries::read(dialId, itemId, PopUpType, position, "DGPopUpGetItemIcon", &PopUpEntry::icon);
}

void DGPopUpSetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t position, const DG::Icon& icon)
{
    PopUpEntries::write(dialId, itemId, PopUpType, position, "DGPopUpSetItemIcon", &PopUpEntry::icon, icon);
}

DGUserData DGPopUpGetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // A missing entry yields a default user data value.
    return PopUpEntries::read(dialId, itemId, PopUpType, position, "DGPopUpGetItemUserData", &PopUpEntry::userData);
}

void DGPopUpSetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int16_t position, DGUserData value)
{
    PopUpEntries::write(dialId, itemId, PopUpType, position, "DGPopUpSetItemUserData", &PopUpEntry::userData, value);
}

std::int16_t DGPopUpGetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // A missing entry yields status 0, which reads as enabled.
    return PopUpEntries::read(dialId, itemId, PopUpType, position, "DGPopUpGetItemStatus", &PopUpEntry::status);
}

void DGPopUpSetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int16_t status)
{
    // For a library pop-up, bit 2 of the status is the disabled flag that
    // PopUpEntries::isChoosable and Testing::Choose test.
    PopUpEntries::write(dialId, itemId, PopUpType, position, "DGPopUpSetItemStatus", &PopUpEntry::status, status);
}

std::int16_t DGPopUpGetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    return PopUpEntries::read(dialId, itemId, PopUpType, position, "DGPopUpGetItemStyle", &PopUpEntry::style);
}

void DGPopUpSetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int16_t style)
{
    PopUpEntries::write(dialId, itemId, PopUpType, position, "DGPopUpSetItemStyle", &PopUpEntry::style, style);
}

void DGPopUpDisableDraw(std::int16_t dialId, std::int16_t itemId)
{
    // Only the lookup runs, so a bad id is still counted. Nothing is drawn in this model, so there
    // is no draw state to change.
    PopUpEntries::findPopUp(dialId, itemId, PopUpType, "DGPopUpDisableDraw");
}

void DGPopUpEnableDraw(std::int16_t dialId, std::int16_t itemId)
{
    // Like DGPopUpDisableDraw, this only validates the pop-up.
    PopUpEntries::findPopUp(dialId, itemId, PopUpType, "DGPopUpEnableDraw");
}
