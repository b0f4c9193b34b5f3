/*
 * Implements the host's list box calls on the list part of a ListBox item's ItemState: rows with
 * one cell per tab field, tab field settings, and header items. Callers number rows, tab fields
 * and header items from 1, and the vectors hold them from 0. Every lookup goes through findList,
 * findRow, findCell or findHeader, which count a bad-argument diagnostic naming the call when a
 * number is out of range. Getters then answer 0 or an empty value, and setters change nothing. The
 * redraw calls change no state; they only check their arguments.
 */
#include "host/dg/ListBox.h"

#include "standin/dg/DialogModel.h"

#include <algorithm>

namespace {

using DG::DialogModel;
using DG::ItemState;
using DG::ListRow;

DialogModel& model()
{
    return DialogModel::get();
}

ItemState* findList(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    // Any item that is not a ListBox is counted against the call and answers null.
    return model().findItem(dialId, itemId, {DG::ItemType::ListBox}, call);
}

void countBad(const char* call, const std::string& what)
{
    // Each bad argument is logged as the calling function's name followed by the reason.
    model().count(&DG::Diagnostics::badArguments, std::string(call) + ": " + what);
}

// The row listItem (from 1) of a list, or null (counted).
ListRow* findRow(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, const char* call)
{
    ItemState* item = findList(dialId, itemId, call);
    if (item == nullptr)
        return nullptr;
    // Valid rows are 1 to the row count, so an empty list accepts no row at all.
    if (listItem < 1 || listItem > static_cast<std::int16_t>(item->list.rows.size())) {
        countBad(call, "no row " + std::to_string(listItem));
        return nullptr;
    }
    return &item->list.rows[static_cast<std::size_t>(listItem - 1)];
}

// The cell (listItem, tab) of a list, or null (counted).
DG::ListCell* findCell(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab,
                       const char* call)
{
    ListRow* row = findRow(dialId, itemId, listItem, call);
    if (row == nullptr)
        return nullptr;
    // A cell exists only for tab fields 1 to the row's cell count. DGListSetTabData and
    // DGListInsertItem keep that count equal to the number of tab fields.
    if (tab < 1 || tab > static_cast<std::int16_t>(row->cells.size())) {
        countBad(call, "no tab field " + std::to_string(tab));
        return nullptr;
    }
    return &row->cells[static_cast<std::size_t>(tab - 1)];
}

DG::ListHeaderItem* findHeader(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, const char* call)
{
    ItemState* item = findList(dialId, itemId, call);
    if (item == nullptr)
        return nullptr;
    // Header items are numbered from 1 like rows. Their count is set only by
    // DGListSetHeaderItemCount.
    if (headerItem < 1 || headerItem > static_cast<std::int16_t>(item->list.header.size())) {
        countBad(call, "no header item " + std::to_string(headerItem));
        return nullptr;
    }
    return &item->list.header[static_cast<std::size_t>(headerItem - 1)];
}

// Sets the selection of row listItem, or of every row for DG_LIST_ALLITEMS.
void setSelected(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, bool selected, const char* call)
{
    // DG_LIST_ALLITEMS is checked before any row lookup, so it works on an empty list and is never
    // counted as a missing row.
    if (listItem == DG_LIST_ALLITEMS) {
        if (ItemState* item = findList(dialId, itemId, call))
            for (ListRow& row : item->list.rows)
                row.selected = selected;
        return;
    }
    if (ListRow* row = findRow(dialId, itemId, listItem, call))
        row->selected = selected;
}

}  // namespace

namespace DG {

void ListBox::SetTabFieldOwnerDrawFlag(std::int16_t tab, bool ownerDrawn)
{
    // The list is found through this object's panel and item ids. Tab fields count from 1, as in
    // the plain calls.
    ItemState* item = findList(GetPanelId(), GetId(), "ListBox::SetTabFieldOwnerDrawFlag");
    if (item == nullptr)
        return;
    if (tab < 1 || tab > static_cast<std::int16_t>(item->list.tabs.size())) {
        countBad("ListBox::SetTabFieldOwnerDrawFlag", "no tab field " + std::to_string(tab));
        return;
    }
    item->list.tabs[static_cast<std::size_t>(tab - 1)].ownerDrawn = ownerDrawn;
}

}  // namespace DG

std::int16_t DGListGetItemCount(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = findList(dialId, itemId, "DGListGetItemCount");
    return item == nullptr ? 0 : static_cast<std::int16_t>(item->list.rows.size());
}

void DGListInsertItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    ItemState* item = findList(dialId, itemId, "DGListInsertItem");
    if (item == nullptr)
        return;
    auto& rows = item->list.rows;
    const auto count = static_cast<std::int16_t>(rows.size());
    // Valid positions are 1 to count + 1, or DG_LIST_BOTTOM. For example, with 3 rows, position 4
    // appends and 5 is counted and refused. A full list of 32767 rows, the most a 16-bit row
    // number can reach, refuses every insert.
    if (count >= 32767 || (position != DG_LIST_BOTTOM && (position < 1 || position > count + 1))) {
        countBad("DGListInsertItem", "no place " + std::to_string(position));
        return;
    }
    ListRow row;
    // A new row starts unselected, with one empty cell per current tab field, so findCell can
    // reach each of them.
    row.cells.resize(item->list.tabs.size());
    const auto at = position == DG_LIST_BOTTOM ? rows.end() : rows.begin() + (position - 1);
    rows.insert(at, row);
}

void DGListDeleteItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem)
{
    // DG_LIST_ALLITEMS empties the list but keeps its tab fields and header.
    if (listItem == DG_LIST_ALLITEMS) {
        if (ItemState* item = findList(dialId, itemId, "DGListDeleteItem"))
            item->list.rows.clear();
        return;
    }
    if (findRow(dialId, itemId, listItem, "DGListDeleteItem") != nullptr) {
        // findRow has already shown that the list and the row exist. This second lookup with no
        // call name only reaches the rows vector to erase from it.
        auto& rows = findList(dialId, itemId, nullptr)->list.rows;
        rows.erase(rows.begin() + (listItem - 1));
    }
}

std::int16_t DGListGetSelected(std::int16_t dialId, std::int16_t itemId, std::int16_t from)
{
    const ItemState* item = findList(dialId, itemId, "DGListGetSelected");
    if (item == nullptr)
        return 0;
    const auto& rows = item->list.rows;
    // The search starts at row from, treating anything below 1 as 1. It answers the 1-based number
    // of the first selected row at or after that point, or 0. With rows 2 and 5 selected, from 3
    // answers 5.
    for (std::size_t i = static_cast<std::size_t>(std::max<std::int16_t>(from, 1) - 1); i < rows.size(); ++i)
        if (rows[i].selected)
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

void DGListSelectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem)
{
    // Selecting does not clear other rows, so any number of rows can be selected at once.
    setSelected(dialId, itemId, listItem, true, "DGListSelectItem");
}

void DGListDeselectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem)
{
    // DG_LIST_ALLITEMS deselects every row, and on an empty list it does nothing without counting
    // a diagnostic.
    setSelected(dialId, itemId, listItem, false, "DGListDeselectItem");
}

GS::UniString DGListGetTabItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab)
{
    const DG::ListCell* cell = findCell(dialId, itemId, listItem, tab, "DGListGetTabItemText");
    return cell == nullptr ? GS::UniString() : GS::UniString(cell->text.c_str());
}

void DGListSetTabItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab,
                          const GS::UniString& text)
{
    // The cell keeps the text as the C string of the UniString and answers it back through the
    // same conversion.
    if (DG::ListCell* cell = findCell(dialId, itemId, listItem, tab, "DGListSetTabItemText"))
        cell->text = text.ToCStr();
}

DG::Icon DGListGetTabItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab)
{
    const DG::ListCell* cell = findCell(dialId, itemId, listItem, tab, "DGListGetTabItemIcon");
    return cell == nullptr ? DG::Icon() : cell->icon;
}

void DGListSetTabItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab,
                          const DG::Icon& icon)
{
    if (DG::ListCell* cell = findCell(dialId, itemId, listItem, tab, "DGListSetTabItemIcon"))
        cell->icon = icon;
}

void DGListGetItemColor(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::uint16_t* red,
                        std::uint16_t* green, std::uint16_t* blue)
{
    const ListRow* row = findRow(dialId, itemId, listItem, "DGListGetItemColor");
    // A missing row still writes through every non-null pointer, giving the components of a
    // default Colour16.
    const DG::Colour16 colour = row == nullptr ? DG::Colour16() : row->colour;
    if (red != nullptr)
        *red = colour.red;
    if (green != nullptr)
        *green = colour.green;
    if (blue != nullptr)
        *blue = colour.blue;
}

void DGListSetItemColor(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::uint16_t red,
                        std::uint16_t green, std::uint16_t blue)
{
    if (ListRow* row = findRow(dialId, itemId, listItem, "DGListSetItemColor"))
        row->colour = DG::Colour16{red, green, blue};
}

void DGListSetItemBackgroundColor(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::uint16_t red,
                                  std::uint16_t green, std::uint16_t blue)
{
    if (ListRow* row = findRow(dialId, itemId, listItem, "DGListSetItemBackgroundColor")) {
        // Setting the background also turns it on; no call here turns it back off.
        row->hasBackground = true;
        row->background = DG::Colour16{red, green, blue};
    }
}

std::int16_t DGListGetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem)
{
    const ListRow* row = findRow(dialId, itemId, listItem, "DGListGetItemStatus");
    return row == nullptr ? 0 : row->status;
}

void DGListSetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t status)
{
    // Status and style are stored as given, with no range check and no effect on selection.
    if (ListRow* row = findRow(dialId, itemId, listItem, "DGListSetItemStatus"))
        row->status = status;
}

void DGListSetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t style)
{
    if (ListRow* row = findRow(dialId, itemId, listItem, "DGListSetItemStyle"))
        row->style = style;
}

std::int64_t DGListGetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem)
{
    // User data belongs to the row, so it moves with the row when rows are inserted or deleted
    // above it.
    const ListRow* row = findRow(dialId, itemId, listItem, "DGListGetItemUserData");
    return row == nullptr ? 0 : row->userData;
}

void DGListSetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int64_t value)
{
    if (ListRow* row = findRow(dialId, itemId, listItem, "DGListSetItemUserData"))
        row->userData = value;
}

std::int16_t DGListGetScrollPosition(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = findList(dialId, itemId, "DGListGetScrollPosition");
    return item == nullptr ? 0 : item->list.scrollPosition;
}

void DGListSetScrollPosition(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    // Scroll positions are stored as given, with no check against the row count or the list's
    // size.
    if (ItemState* item = findList(dialId, itemId, "DGListSetScrollPosition"))
        item->list.scrollPosition = position;
}

std::int16_t DGListGetHScrollPosition(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = findList(dialId, itemId, "DGListGetHScrollPosition");
    return item == nullptr ? 0 : item->list.hScrollPosition;
}

void DGListSetHScrollPosition(std::int16_t dialId, std::int16_t itemId, std::int16_t position)
{
    if (ItemState* item = findList(dialId, itemId, "DGListSetHScrollPosition"))
        item->list.hScrollPosition = position;
}

void DGListSetTabData(std::int16_t dialId, std::int16_t itemId, std::int16_t count, const DGListTabData* data)
{
    ItemState* item = findList(dialId, itemId, "DGListSetTabData");
    if (item == nullptr)
        return;
    // A count below 1 or null data is counted and changes nothing. Otherwise data must hold count
    // entries, because one is read for each tab field.
    if (count < 1 || data == nullptr) {
        countBad("DGListSetTabData", "no tab data");
        return;
    }
    auto& tabs = item->list.tabs;
    // The owner-draw flags and the items shown stay with the tab fields that remain.
    tabs.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].begin = data[i].begPos;
        tabs[i].end = data[i].endPos;
        tabs[i].justification = data[i].justFlag;
        tabs[i].truncation = data[i].truncFlag;
        tabs[i].separator = data[i].hasSeparator;
        tabs[i].disabled = data[i].disabled;
    }
    // Every row is resized to the new number of tab fields. Shrinking drops the text and icons of
    // trailing cells, and growing adds empty cells.
    for (ListRow& row : item->list.rows)
        row.cells.resize(tabs.size());
}

void DGListSetDialItemOnTabField(std::int16_t dialId, std::int16_t itemId, std::int16_t tab, std::int16_t dialItem)
{
    ItemState* item = findList(dialId, itemId, "DGListSetDialItemOnTabField");
    if (item == nullptr)
        return;
    // Item 0 takes the shown item off the tab field. Any other item must already exist in the same
    // dialog; it is looked up with no call name, so a miss is counted only here.
    if (tab < 1 || tab > static_cast<std::int16_t>(item->list.tabs.size()) ||
        (dialItem != 0 && model().findItem(dialId, dialItem, nullptr) == nullptr)) {
        countBad("DGListSetDialItemOnTabField",
                 "no tab field " + std::to_string(tab) + " or item " + std::to_string(dialItem));
        return;
    }
    // The host shows the item over the cell and hides the one it replaces.
    std::int16_t& shown = item->list.tabs[static_cast<std::size_t>(tab - 1)].dialItem;
    // Replacing or clearing the shown item hides the previous one, and the new one is made
    // visible. Setting the same item again keeps it visible.
    if (shown != 0 && shown != dialItem)
        model().findItem(dialId, shown, nullptr)->visible = false;
    shown = dialItem;
    if (dialItem != 0)
        model().findItem(dialId, dialItem, nullptr)->visible = true;
}

std::int16_t DGListGetItemHeight(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = findList(dialId, itemId, "DGListGetItemHeight");
    // Row height is only read here; no call in this file sets it.
    return item == nullptr ? 0 : item->list.itemHeight;
}

void DGListRedrawItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem)
{
    // Only the row is checked; an unknown row is counted.
    findRow(dialId, itemId, listItem, "DGListRedrawItem");
}

void DGListRedrawTabItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab)
{
    findCell(dialId, itemId, listItem, tab, "DGListRedrawTabItem");
}

void DGListDisableDraw(std::int16_t dialId, std::int16_t itemId)
{
    // Disabling is counted, so each disable needs its own enable before drawing is back on.
    if (ItemState* item = findList(dialId, itemId, "DGListDisableDraw"))
        ++item->list.drawDisabled;
}

void DGListEnableDraw(std::int16_t dialId, std::int16_t itemId)
{
    // An extra enable leaves the count at zero rather than going negative.
    if (ItemState* item = findList(dialId, itemId, "DGListEnableDraw"))
        item->list.drawDisabled = std::max(0, item->list.drawDisabled - 1);
}

void DGListGetHeaderFlags(std::int16_t dialId, std::int16_t itemId, std::int16_t* flag1, std::int16_t* flag2,
                          std::int16_t* flag3)
{
    const ItemState* item = findList(dialId, itemId, "DGListGetHeaderFlags");
    // Each non-null pointer receives its flag, or 0 when the list is missing.
    std::int16_t* const out[3] = {flag1, flag2, flag3};
    for (int i = 0; i < 3; ++i)
        if (out[i] != nullptr)
            *out[i] = item == nullptr ? 0 : item->list.headerFlags[i];
}

void DGListSetHeaderFlags(std::int16_t dialId, std::int16_t itemId, std::int16_t flag1, std::int16_t flag2,
                          std::int16_t flag3)
{
    if (ItemState* item = findList(dialId, itemId, "DGListSetHeaderFlags")) {
        item->list.headerFlags[0] = flag1;
        item->list.headerFlags[1] = flag2;
        item->list.headerFlags[2] = flag3;
    }
}

std::int16_t DGListGetHeaderHeight(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = findList(dialId, itemId, "DGListGetHeaderHeight");
    return item == nullptr ? 0 : item->list.headerHeight;
}

std::int16_t DGListGetHeaderItemCount(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* item = findList(dialId, itemId, "DGListGetHeaderItemCount");
    return item == nullptr ? 0 : static_cast<std::int16_t>(item->list.header.size());
}

void DGListSetHeaderItemCount(std::int16_t dialId, std::int16_t itemId, std::int16_t count)
{
    ItemState* item = findList(dialId, itemId, "DGListSetHeaderItemCount");
    if (item == nullptr)
        return;
    // A negative count is counted and refused. Shrinking drops trailing header items with their
    // texts and sizes, and growing adds default items.
    if (count < 0) {
        countBad("DGListSetHeaderItemCount", "count " + std::to_string(count));
        return;
    }
    item->list.header.resize(static_cast<std::size_t>(count));
}

GS::UniString DGListGetHeaderItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem)
{
    const DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListGetHeaderItemText");
    return header == nullptr ? GS::UniString() : GS::UniString(header->text.c_str());
}

void DGListSetHeaderItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem,
                             const GS::UniString& text)
{
    if (DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListSetHeaderItemText"))
        header->text = text.ToCStr();
}

std::int16_t DGListGetHeaderItemSize(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem)
{
    const DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListGetHeaderItemSize");
    return header == nullptr ? 0 : header->size;
}

std::int16_t DGListSetHeaderItemSize(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem,
                                     std::int16_t size)
{
    // Answers the size actually stored, or 0 when the header item is missing.
    DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListSetHeaderItemSize");
    if (header == nullptr)
        return 0;
    // The size is never set below the minimum. For example, with a minimum of 40, asking for 25
    // stores and answers 40.
    header->size = std::max(size, header->minSize);
    return header->size;
}

void DGListSetHeaderItemMinSize(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int16_t size)
{
    // A new minimum does not change the current size; it only limits later DGListSetHeaderItemSize
    // calls.
    if (DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListSetHeaderItemMinSize"))
        header->minSize = size;
}

std::int32_t DGListGetHeaderItemArrowType(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem)
{
    const DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListGetHeaderItemArrowType");
    return header == nullptr ? 0 : header->arrowType;
}

void DGListSetHeaderItemArrowType(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int32_t type)
{
    // The arrow type is stored as given, with no check against any set of known types.
    if (DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListSetHeaderItemArrowType"))
        header->arrowType = type;
}

void DGListSetHeaderItemFont(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int16_t font)
{
    if (DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListSetHeaderItemFont"))
        header->font = font;
}

void DGListSetHeaderItemFlags(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int16_t flag1,
                              std::int16_t flag2)
{
    // Both flags are overwritten together, and neither is checked.
    if (DG::ListHeaderItem* header = findHeader(dialId, itemId, headerItem, "DGListSetHeaderItemFlags")) {
        header->flags1 = flag1;
        header->flags2 = flag2;
    }
}
