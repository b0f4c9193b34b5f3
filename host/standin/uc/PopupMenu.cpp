/*
 * Implements the UC popup calls on top of the shared dialog model. Each call looks up a UCPopup
 * item by dialog and item id, passing its own name along with the lookup, and then edits either
 * the item itself or one of its entries. Item-level calls go through popUp and do nothing, or
 * return a default, when no item is found. Entry fields are reached through PopUpEntries::read and
 * write, which pick the field by a pointer to a PopUpEntry member.
 */
#include "host/uc/PopupMenu.h"

#include "standin/dg/PopUpEntries.h"

namespace {

using DG::ItemState;
using DG::PopUpEntries;
using DG::PopUpEntry;

// Every lookup in this file asks for this one item type.
constexpr DG::ItemType PopUpType = DG::ItemType::UCPopup;

// Null when findPopUp finds no item; the callers test for that before touching the state.
ItemState* popUp(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    return PopUpEntries::findPopUp(dialId, itemId, PopUpType, call);
}

}  // namespace

void UCPopupSetControlKind(std::int16_t dialId, std::int16_t itemId, std::int16_t kind)
{
    if (ItemState* item = popUp(dialId, itemId, "UCPopupSetControlKind"))
        item->controlKind = kind;
}

std::int16_t UCPopupGetItemCount(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = popUp(dialId, itemId, "UCPopupGetItemCount");
    // A missing popup counts as having no entries.
    return item == nullptr ? 0 : static_cast<std::int16_t>(item->entries.size());
}

void UCPopupAppendItem(std::int16_t dialId, std::int16_t itemId)
{
    // Appending is an insert at position -1 with the separator flag off.
    if (ItemState* item = popUp(dialId, itemId, "UCPopupAppendItem"))
        PopUpEntries::insert(*item, -1, false, "UCPopupAppendItem");
}

void UCPopupInsertItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    if (ItemState* item = popUp(dialId, itemId, "UCPopupInsertItem"))
        PopUpEntries::insert(*item, position, false, "UCPopupInsertItem");
}

void UCPopupInsertSeparator(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // A separator goes through the same insert as an ordinary entry, with the flag set.
    if (ItemState* item = popUp(dialId, itemId, "UCPopupInsertSeparator"))
        PopUpEntries::insert(*item, position, true, "UCPopupInsertSeparator");
}

void UCPopupDeleteItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    if (ItemState* item = popUp(dialId, itemId, "UCPopupDeleteItem"))
        PopUpEntries::remove(*item, position, "UCPopupDeleteItem");
}

std::int16_t UCPopupGetSelectedItem(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = popUp(dialId, itemId, "UCPopupGetSelectedItem");
    // 0 is returned when the popup is missing.
    return item == nullptr ? 0 : item->selected;
}

void UCPopupSelectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    if (ItemState* item = popUp(dialId, itemId, "UCPopupSelectItem"))
        PopUpEntries::select(*item, position, "UCPopupSelectItem");
}

GS::UniString UCPopupGetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // Entry text is stored as a C string, written through ToCStr and turned back into a
    // GS::UniString on read.
    return GS::UniString(
        PopUpEntries::read(dialId, itemId, PopUpType, position, "UCPopupGetItemText", &PopUpEntry::text).c_str());
}

void UCPopupSetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t position, const GS::UniString& text)
{
    PopUpEntries::write(dialId, itemId, PopUpType, position, "UCPopupSetItemText", &PopUpEntry::text,
                        text.ToCStr().c_str());
}

bool UCPopupGetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t position, DG::Icon* icon)
{
    const DG::Icon found =
        PopUpEntries::read(dialId, itemId, PopUpType, position, "UCPopupGetItemIcon", &PopUpEntry::icon);
    // An empty icon counts as no icon, so the output is left untouched and false is returned.
    if (found.IsEmpty())
        return false;
    if (icon != nullptr)
        *icon = found;
    return true;
}

void UCPopupSetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t position, const DG::Icon* icon)
{
    // Passing null stores an empty icon, which UCPopupGetItemIcon then reports as absent.
    PopUpEntries::write(dialId, itemId, PopUpType, position, "UCPopupSetItemIcon", &PopUpEntry::icon,
                        icon == nullptr ? DG::Icon() : *icon);
}

std::int64_t UCPopupGetItemData(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    return PopUpEntries::read(dialId, itemId, PopUpType, position, "UCPopupGetItemData", &PopUpEntry::userData);
}

void UCPopupSetItemData(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int64_t value)
{
    PopUpEntries::write(dialId, itemId, PopUpType, position, "UCPopupSetItemData", &PopUpEntry::userData, value);
}

std::int16_t UCPopupGetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    return PopUpEntries::read(dialId, itemId, PopUpType, position, "UCPopupGetItemStatus", &PopUpEntry::status);
}

void UCPopupSetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int16_t status)
{
    PopUpEntries::write(dialId, itemId, PopUpType, position, "UCPopupSetItemStatus", &PopUpEntry::status, status);
}

void UCPopupSetItemTextStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int16_t style)
{
    PopUpEntries::write(dialId, itemId, PopUpType, position, "UCPopupSetItemTextStyle", &PopUpEntry::style, style);
}

std::int16_t UCPopupGetItemTextStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    return PopUpEntries::read(dialId, itemId, PopUpType, position, "UCPopupGetItemTextStyle", &PopUpEntry::style);
}

void UCPopupCheckItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // Checking and unchecking differ only in the value written to the entry's checked flag.
    PopUpEntries::write(dialId, itemId, PopUpType, position, "UCPopupCheckItem", &PopUpEntry::checked, true);
}

void UCPopupUncheckItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    PopUpEntries::write(dialId, itemId, PopUpType, position, "UCPopupUncheckItem", &PopUpEntry::checked, false);
}

bool UCPopupIsItemChecked(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    return PopUpEntries::read(dialId, itemId, PopUpType, position, "UCPopupIsItemChecked", &PopUpEntry::checked);
}

void UCPopupSetButtonText(std::int16_t dialId, std::int16_t itemId, const GS::UniString& text)
{
    // Unlike the entry setters, the button text and icon belong to the popup item itself.
    if (ItemState* item = popUp(dialId, itemId, "UCPopupSetButtonText"))
        item->buttonText = text.ToCStr().c_str();
}

GS::UniString UCPopupGetButtonText(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = popUp(dialId, itemId, "UCPopupGetButtonText");
    return item == nullptr ? GS::UniString() : GS::UniString(item->buttonText.c_str());
}

void UCPopupSetButtonIcon(std::int16_t dialId, std::int16_t itemId, const DG::Icon* icon)
{
    // Null clears the button icon to an empty one.
    if (ItemState* item = popUp(dialId, itemId, "UCPopupSetButtonIcon"))
        item->buttonIcon = icon == nullptr ? DG::Icon() : *icon;
}

DG::Icon UCPopupGetButtonIcon(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = popUp(dialId, itemId, "UCPopupGetButtonIcon");
    // A missing popup yields an empty icon.
    return item == nullptr ? DG::Icon() : item->buttonIcon;
}
