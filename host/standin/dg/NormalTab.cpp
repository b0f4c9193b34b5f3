/*
 * Implements tab-control calls over the item state kept in DialogModel. Each call looks the item
 * up by dialog and item id, then reads or edits its entries (one per tab, numbered from 1), its
 * selected tab, its tab pages or its rect. Text calls and the icon getter accept only NormalTab
 * items, while selection, deletion, the icon setter and the size calls also accept SimpleTab.
 * Failed lookups give 0 or empty values or change nothing, and tab numbers out of range are
 * counted as bad arguments. Client and frame sizes differ by SideFrame on the width and
 * TabRowFrame on the height.
 */
#include "host/dg/NormalTab.h"

#include "standin/dg/DialogModel.h"

namespace {

using DG::DialogModel;
using DG::ItemState;
using DG::ItemType;

// Width taken by the side borders: a rect 100 wide has a client width of 96.
constexpr std::int16_t SideFrame = 4;
// Height taken by the tab row and border: a rect 100 high has a client height of 76.
constexpr std::int16_t TabRowFrame = 24;

ItemState* findTab(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    return DialogModel::get().findItem(dialId, itemId, {ItemType::NormalTab, ItemType::SimpleTab}, call);
}

ItemState* findNormalTab(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    return DialogModel::get().findItem(dialId, itemId, {ItemType::NormalTab}, call);
}

// The entry of tab (from 1), or null (counted).
DG::PopUpEntry* findEntry(ItemState* item, std::int16_t tab, const char* call)
{
    if (item == nullptr)
        return nullptr;
    // Tabs are numbered from 1: with 3 entries, only 1 to 3 are valid, and tab 3 maps to
    // entries[2].
    if (tab < 1 || tab > static_cast<std::int16_t>(item->entries.size())) {
        DialogModel::get().count(&DG::Diagnostics::badArguments, std::string(call) + ": no tab " + std::to_string(tab));
        return nullptr;
    }
    return &item->entries[static_cast<std::size_t>(tab - 1)];
}

void write(std::int16_t* out, std::int16_t value)
{
    if (out != nullptr)
        *out = value;
}

}  // namespace

namespace DG {

void TabControl::DeleteItem(std::int16_t tab)
{
    ItemState* item = findTab(GetPanelId(), GetId(), "TabControl::DeleteItem");
    if (findEntry(item, tab, "TabControl::DeleteItem") == nullptr)
        return;
    item->entries.erase(item->entries.begin() + (tab - 1));
    // tabPages can be shorter than entries, so it loses an element only when it reaches this tab.
    if (tab <= static_cast<std::int16_t>(item->tabPages.size()))
        item->tabPages.erase(item->tabPages.begin() + (tab - 1));
    // Clamps the selection to the new count: deleting tab 3 of 3 while it is selected leaves tab 2
    // selected, and deleting the only tab leaves 0.
    const auto count = static_cast<std::int16_t>(item->entries.size());
    if (item->selectedTab > count)
        item->selectedTab = count;
}

}  // namespace DG

std::int16_t DGTabControlGetSelectedItem(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = findTab(dialId, itemId, "DGTabControlGetSelectedItem");
    // Gives 0 both for a failed lookup and for a control with no tabs.
    return item == nullptr || item->entries.empty() ? 0 : item->selectedTab;
}

void DGTabControlSelectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t tab)
{
    ItemState* item = findTab(dialId, itemId, "DGTabControlSelectItem");
    // The selection changes only when the tab exists.
    if (findEntry(item, tab, "DGTabControlSelectItem") != nullptr)
        item->selectedTab = tab;
}

GS::UniString DGTabControlGetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t tab)
{
    const DG::PopUpEntry* entry =
        findEntry(findNormalTab(dialId, itemId, "DGTabControlGetItemText"), tab, "DGTabControlGetItemText");
    return entry == nullptr ? GS::UniString() : GS::UniString(entry->text.c_str());
}

void DGTabControlSetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t tab, const GS::UniString& text)
{
    if (DG::PopUpEntry* entry =
            findEntry(findNormalTab(dialId, itemId, "DGTabControlSetItemText"), tab, "DGTabControlSetItemText"))
        entry->text = text.ToCStr();
}

DG::Icon DGTabControlGetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t tab)
{
    const DG::PopUpEntry* entry =
        findEntry(findNormalTab(dialId, itemId, "DGTabControlGetItemIcon"), tab, "DGTabControlGetItemIcon");
    return entry == nullptr ? DG::Icon() : entry->icon;
}

void DGTabControlSetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t tab, const DG::Icon& icon)
{
    if (DG::PopUpEntry* entry =
            findEntry(findTab(dialId, itemId, "DGTabControlSetItemIcon"), tab, "DGTabControlSetItemIcon"))
        entry->icon = icon;
}

void DGTabControlGetClientSize(std::int16_t dialId, std::int16_t itemId, std::int16_t* width, std::int16_t* height)
{
    const ItemState* item = findTab(dialId, itemId, "DGTabControlGetClientSize");
    // With no item both outputs get 0; write skips null output pointers.
    write(width, item == nullptr ? 0 : static_cast<std::int16_t>(item->rect.GetWidth() - SideFrame));
    write(height, item == nullptr ? 0 : static_cast<std::int16_t>(item->rect.GetHeight() - TabRowFrame));
}

void DGTabControlSetClientSize(std::int16_t dialId, std::int16_t itemId, std::int16_t width, std::int16_t height)
{
    if (ItemState* item = findTab(dialId, itemId, "DGTabControlSetClientSize")) {
        // Left and top stay fixed: client 200 by 100 at left 10, top 5 gives right 214 and bottom
        // 129.
        item->rect.right = static_cast<std::int16_t>(item->rect.left + width + SideFrame);
        item->rect.bottom = static_cast<std::int16_t>(item->rect.top + height + TabRowFrame);
    }
}

void DGTabControlClientToFrame(std::int16_t dialId, std::int16_t itemId, std::int16_t* width, std::int16_t* height)
{
    // Unknown items leave the values untouched; each given value is converted in place, so
    // ClientToFrame followed by FrameToClient gives back the input.
    if (findTab(dialId, itemId, "DGTabControlClientToFrame") == nullptr)
        return;
    if (width != nullptr)
        *width = static_cast<std::int16_t>(*width + SideFrame);
    if (height != nullptr)
        *height = static_cast<std::int16_t>(*height + TabRowFrame);
}

void DGTabControlFrameToClient(std::int16_t dialId, std::int16_t itemId, std::int16_t* width, std::int16_t* height)
{
    if (findTab(dialId, itemId, "DGTabControlFrameToClient") == nullptr)
        return;
    if (width != nullptr)
        *width = static_cast<std::int16_t>(*width - SideFrame);
    if (height != nullptr)
        *height = static_cast<std::int16_t>(*height - TabRowFrame);
}
