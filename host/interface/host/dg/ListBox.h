#pragma once

// The dialog library's list box: the item objects, their observers and the
// calls on rows (list items), tab fields and the header, numbered from 1.
// List item 0 stands for every row in the select, deselect and delete
// calls; DG_LIST_BOTTOM inserts after the last row. Program calls never
// notify.

#include "host/dg/DialogItem.h"
#include "host/dg/EventArgs.h"
#include "host/dg/Icon.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

/// The insert position after the last row.
constexpr std::int16_t DG_LIST_BOTTOM = -1;
/// List item 0: every row.
constexpr std::int16_t DG_LIST_ALLITEMS = 0;

/// One tab field as the program hands it over (positions in pixels).
struct DGListTabData {
    std::int16_t begPos = 0;
    std::int16_t endPos = 0;
    std::int16_t justFlag = 0;
    std::int16_t truncFlag = 0;
    bool hasSeparator = false;
    bool disabled = false;
};

namespace DG {

/// The notification that the set of selected rows changed.
struct ListBoxSelectionEvent {
    Item source;
};

/// A click on a list row: the row and tab field (from 1), the mouse offset
/// inside the list and the keys held (bits of KeyModifier).
struct ListBoxClickEvent {
    Item source;
    std::int16_t row = 0;
    std::int16_t column = 0;
    std::int16_t mouseX = 0;
    std::int16_t mouseY = 0;
    std::int16_t modifiers = 0;
};

/// A header notification: the header item (from 1), a second item (the
/// new position of a dragged item) and the size change of a resize.
struct ListBoxHeaderEvent {
    Item source;
    std::int16_t headerItem = 0;
    std::int16_t secondItem = 0;
    std::int16_t sizeChange = 0;
};

/// A drag-and-drop notification of a list: the effect the host gives
/// (null: none) and the drop target's positions.
struct ListBoxDragEvent {
    Item source;
    const std::int16_t* effect = nullptr;
    std::int16_t targetX = 0;
    std::int16_t targetY = 0;
    std::int16_t insertPosition = 0;
    std::int16_t relativePosition = 0;
};

/// A list box item.
class ListBox : public DialogItem {
public:
    ListBox(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::ListBox) {}
    /// Sets whether the cells of tab field tab (from 1) are drawn by the program.
    void SetTabFieldOwnerDrawFlag(std::int16_t tab, bool ownerDrawn);
};

/// A list box that lets the user select several rows.
class MultiSelListBox : public ListBox {
public:
    MultiSelListBox(const Panel& panel, std::int16_t itemId) : ListBox(panel, itemId) {}
};

/// Told what the user does to a list box; the header resize answers are
/// written back to the host.
class ListBoxObserver : public virtual ItemObserver {
public:
    /// The selected rows changed.
    virtual void ListBoxSelectionChanged(const ListBoxSelectionEvent& /*event*/) {}
    /// A row was clicked.
    virtual void ListBoxClicked(const ListBoxClickEvent& /*event*/) {}
    /// A row was double-clicked (after its click).
    virtual void ListBoxDoubleClicked(const ListBoxClickEvent& /*event*/) {}
    /// An owner-drawn cell needs painting.
    virtual void ListBoxTabFieldUpdate(const ListCellUpdateEvent& /*event*/) {}
    /// A header item was clicked.
    virtual void ListBoxHeaderItemClicked(const ListBoxHeaderEvent& /*event*/) {}
    /// A header item was dragged to another position.
    virtual void ListBoxHeaderItemDragged(const ListBoxHeaderEvent& /*event*/) {}
    /// A header item's resize starts; answer in *answer.
    virtual void ListBoxHeaderItemResizeEntered(const ListBoxHeaderEvent& /*event*/, std::int16_t* /*answer*/) {}
    /// A header item was resized.
    virtual void ListBoxHeaderItemResized(const ListBoxHeaderEvent& /*event*/, std::int16_t* /*answer*/) {}
    /// A header item's resize ends.
    virtual void ListBoxHeaderItemResizeExited(const ListBoxHeaderEvent& /*event*/, std::int16_t* /*answer*/) {}
};

/// Told when the user drags rows out of a list box.
class ListBoxDragSourceObserver : public virtual ItemObserver {
public:
    /// A drag may start: set *canStart.
    virtual void ListBoxDragStarting(const ListBoxDragEvent& /*event*/, bool* /*canStart*/) {}
    /// The drag started: the effect and drag menu may be changed.
    virtual void ListBoxDragStarted(const ListBoxDragEvent& /*event*/, std::int16_t* /*effect*/, bool* /*dragMenu*/) {}
    /// The drag ended with the final effect.
    virtual void ListBoxDragEnded(const ListBoxDragEvent& /*event*/) {}
};

/// Told when the user drags something over a list box and drops it.
class ListBoxDropTargetObserver : public virtual ItemObserver {
public:
    /// The drag entered: set the effect, default behaviour and drag menu.
    virtual void ListBoxDragEntered(const ListBoxDragEvent& /*event*/, std::int16_t* /*effect*/,
                                    bool* /*defaultBehaviour*/, bool* /*dragMenu*/)
    {
    }
    /// The drag moved: set the effect and the feedback.
    virtual void ListBoxDragMoved(const ListBoxDragEvent& /*event*/, std::int16_t* /*effect*/,
                                  std::int32_t* /*feedback*/)
    {
    }
    /// The drag left: set the effect.
    virtual void ListBoxDragLeft(const ListBoxDragEvent& /*event*/, std::int16_t* /*effect*/) {}
    /// Something was dropped: set the effect.
    virtual void ListBoxDropped(const ListBoxDragEvent& /*event*/, std::int16_t* /*effect*/) {}
};

}  // namespace DG

/// Answers the number of rows.
std::int16_t DGListGetItemCount(std::int16_t dialId, std::int16_t itemId);
/// Inserts an empty row so that it becomes row position (DG_LIST_BOTTOM: after the last).
void DGListInsertItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Deletes row listItem (DG_LIST_ALLITEMS: every row).
void DGListDeleteItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem);
/// Answers the first selected row at or after from, 0 when none.
std::int16_t DGListGetSelected(std::int16_t dialId, std::int16_t itemId, std::int16_t from);
/// Selects row listItem (DG_LIST_ALLITEMS: every row).
void DGListSelectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem);
/// Deselects row listItem (DG_LIST_ALLITEMS: every row).
void DGListDeselectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem);
/// Answers the text of a cell.
GS::UniString DGListGetTabItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab);
/// Sets the text of a cell.
void DGListSetTabItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab,
                          const GS::UniString& text);
/// Answers the icon of a cell.
DG::Icon DGListGetTabItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab);
/// Sets the icon of a cell.
void DGListSetTabItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab,
                          const DG::Icon& icon);
/// Answers a row's colour, 16 bits per channel.
void DGListGetItemColor(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::uint16_t* red,
                        std::uint16_t* green, std::uint16_t* blue);
/// Sets a row's colour.
void DGListSetItemColor(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::uint16_t red,
                        std::uint16_t green, std::uint16_t blue);
/// Sets a row's background colour.
void DGListSetItemBackgroundColor(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::uint16_t red,
                                  std::uint16_t green, std::uint16_t blue);
/// Answers a row's status.
std::int16_t DGListGetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem);
/// Sets a row's status.
void DGListSetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t status);
/// Sets a row's font style (DG_IS_BOLD, ...).
void DGListSetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t style);
/// Answers a row's user data.
std::int64_t DGListGetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem);
/// Sets a row's user data.
void DGListSetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int64_t value);
/// Answers the vertical scroll position (the top row, from 1).
std::int16_t DGListGetScrollPosition(std::int16_t dialId, std::int16_t itemId);
/// Sets it.
void DGListSetScrollPosition(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Answers the horizontal scroll position.
std::int16_t DGListGetHScrollPosition(std::int16_t dialId, std::int16_t itemId);
/// Sets it.
void DGListSetHScrollPosition(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the tab fields (count of them, from data); rows keep their first count cells.
void DGListSetTabData(std::int16_t dialId, std::int16_t itemId, std::int16_t count, const DGListTabData* data);
/// Shows dialog item dialItem (0: none) on tab field tab of the selected row.
void DGListSetDialItemOnTabField(std::int16_t dialId, std::int16_t itemId, std::int16_t tab, std::int16_t dialItem);
/// Answers the row height in pixels.
std::int16_t DGListGetItemHeight(std::int16_t dialId, std::int16_t itemId);
/// Redraws a row (checked and counted only).
void DGListRedrawItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem);
/// Redraws a cell (checked and counted only).
void DGListRedrawTabItem(std::int16_t dialId, std::int16_t itemId, std::int16_t listItem, std::int16_t tab);
/// Suspends drawing while the list is changed (calls are counted).
void DGListDisableDraw(std::int16_t dialId, std::int16_t itemId);
/// Resumes drawing.
void DGListEnableDraw(std::int16_t dialId, std::int16_t itemId);
/// Gives the header flags.
void DGListGetHeaderFlags(std::int16_t dialId, std::int16_t itemId, std::int16_t* flag1, std::int16_t* flag2,
                          std::int16_t* flag3);
/// Sets the header flags.
void DGListSetHeaderFlags(std::int16_t dialId, std::int16_t itemId, std::int16_t flag1, std::int16_t flag2,
                          std::int16_t flag3);
/// Answers the header height in pixels.
std::int16_t DGListGetHeaderHeight(std::int16_t dialId, std::int16_t itemId);
/// Answers the number of header items.
std::int16_t DGListGetHeaderItemCount(std::int16_t dialId, std::int16_t itemId);
/// Sets the number of header items.
void DGListSetHeaderItemCount(std::int16_t dialId, std::int16_t itemId, std::int16_t count);
/// Answers a header item's text.
GS::UniString DGListGetHeaderItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem);
/// Sets a header item's text.
void DGListSetHeaderItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem,
                             const GS::UniString& text);
/// Answers a header item's size.
std::int16_t DGListGetHeaderItemSize(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem);
/// Sets a header item's size (not below its minimum); answers the size taken.
std::int16_t DGListSetHeaderItemSize(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem,
                                     std::int16_t size);
/// Sets a header item's minimum size.
void DGListSetHeaderItemMinSize(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int16_t size);
/// Answers a header item's arrow type.
std::int32_t DGListGetHeaderItemArrowType(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem);
/// Sets a header item's arrow type.
void DGListSetHeaderItemArrowType(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int32_t type);
/// Sets a header item's font.
void DGListSetHeaderItemFont(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int16_t font);
/// Sets a header item's flags.
void DGListSetHeaderItemFlags(std::int16_t dialId, std::int16_t itemId, std::int16_t headerItem, std::int16_t flag1,
                              std::int16_t flag2);
