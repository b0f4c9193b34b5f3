#pragma once

// The dialog library's tree view: the item objects, their observers and the
// calls on tree items by host tree item id. Item 0 is the invisible root
// (the parent of every top-level item), -1 means no item. Program calls
// never notify.

#include "host/dg/DialogItem.h"
#include "host/dg/Icon.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

/// Insert positions: first and last place under the parent (any other
/// position names the sibling after which the item goes; 0 is the last place).
constexpr std::int32_t DG_TVI_TOP = static_cast<std::int32_t>(0xFFFF0001);
constexpr std::int32_t DG_TVI_BOTTOM = static_cast<std::int32_t>(0xFFFF0002);
/// The invisible root and no item.
constexpr std::int32_t DG_TVI_ROOT = 0;
constexpr std::int32_t DG_TVI_NONE = -1;

/// Relations of DGTreeViewGetItem.
constexpr std::int16_t DG_TVG_NEXT = 1;
constexpr std::int16_t DG_TVG_PREVIOUS = 2;
constexpr std::int16_t DG_TVG_PARENT = 3;
constexpr std::int16_t DG_TVG_CHILD = 4;
/// The last visible item below the item (of the whole tree for item 0).
constexpr std::int16_t DG_TVG_LASTVISIBLE = 5;
constexpr std::int16_t DG_TVG_NEXTVISIBLE = 6;
constexpr std::int16_t DG_TVG_PREVVISIBLE = 7;

/// Item text styles of DGTreeViewSetItemStyle.
constexpr std::int16_t DG_TVIS_BOLD = 16;
constexpr std::int16_t DG_TVIS_ITALIC = 32;
constexpr std::int16_t DG_TVIS_UNDERLINE = 48;

namespace DG {

/// The notification that the set of selected tree items changed.
struct TreeViewSelectionEvent {
    Item source;
};

/// A notification about one tree item: the item-click notification, the
/// click with the item, the double click, and the expansion and collapse of
/// an item (one level) by the user.
struct TreeViewItemEvent {
    Item source;
    std::int32_t treeItem = DG_TVI_NONE;
};
using TreeViewItemClickEvent = TreeViewItemEvent;
using TreeViewClickEvent = TreeViewItemEvent;
using TreeViewDoubleClickEvent = TreeViewItemEvent;
using TreeViewExpandEvent = TreeViewItemEvent;

/// A drag-source notification: the effect the host gives (null: none).
struct TreeViewDragSourceEvent {
    Item source;
    const std::int16_t* effect = nullptr;
};

/// A drop-target notification: the effect the host gives (null: none), the
/// target position, the tree item the drop inserts at and the position
/// relative to it.
struct TreeViewDropTargetEvent {
    Item source;
    const std::int16_t* effect = nullptr;
    std::int16_t targetX = 0;
    std::int16_t targetY = 0;
    std::int32_t insertPosition = DG_TVI_NONE;
    std::int16_t relativePosition = 0;
};

/// The change record the program hands on for an expansion change: the
/// change type at offset 8 (3 expanded, 4 collapsed) and the tree item at 12.
struct TreeViewChangeEventArg {
    std::int64_t reserved = 0;
    std::int16_t changeType = 0;
    std::int16_t reserved2 = 0;
    std::int32_t treeItem = 0;
};
static_assert(sizeof(TreeViewChangeEventArg) == 16);

/// A tree view item.
class TreeView : public DialogItem {
public:
    TreeView(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::TreeView) {}
};

/// A tree view that lets the user select several items.
class MultiSelTreeView : public TreeView {
public:
    MultiSelTreeView(const Panel& panel, std::int16_t itemId) : TreeView(panel, itemId) {}
};

/// Told what the user does to a tree view.
class TreeViewObserver : public virtual ItemObserver {
public:
    /// The selected items changed.
    virtual void TreeViewSelectionChanged(const TreeViewSelectionEvent& /*event*/) {}
    /// An item was clicked.
    virtual void TreeViewItemClicked(const TreeViewItemClickEvent& /*event*/) {}
    /// The tree was clicked on an item (after the item click).
    virtual void TreeViewClicked(const TreeViewClickEvent& /*event*/) {}
    /// An item was double-clicked (after its click).
    virtual void TreeViewDoubleClicked(const TreeViewDoubleClickEvent& /*event*/) {}
    /// An item was expanded.
    virtual void TreeViewItemExpanded(const TreeViewExpandEvent& /*event*/) {}
    /// An item was collapsed.
    virtual void TreeViewItemCollapsed(const TreeViewExpandEvent& /*event*/) {}
};

/// Told when the user drags items out of a tree view.
class TreeViewDragSourceObserver : public virtual ItemObserver {
public:
    /// A drag may start: set *canStart.
    virtual void TreeViewDragStarting(const TreeViewDragSourceEvent& /*event*/, bool* /*canStart*/) {}
    /// The drag started: the effect and drag menu may be changed.
    virtual void TreeViewDragStarted(const TreeViewDragSourceEvent& /*event*/, std::int16_t* /*effect*/,
                                     bool* /*dragMenu*/)
    {
    }
    /// The drag ended with the final effect.
    virtual void TreeViewDragEnded(const TreeViewDragSourceEvent& /*event*/) {}
};

/// Told when the user drags something over a tree view and drops it.
class TreeViewDropTargetObserver : public virtual ItemObserver {
public:
    /// The drag entered: set the effect, default behaviour and drag menu.
    virtual void TreeViewDragEntered(const TreeViewDropTargetEvent& /*event*/, std::int16_t* /*effect*/,
                                     bool* /*defaultBehaviour*/, bool* /*dragMenu*/)
    {
    }
    /// The drag moved: set the effect and the feedback.
    virtual void TreeViewDragMoved(const TreeViewDropTargetEvent& /*event*/, std::int16_t* /*effect*/,
                                   std::int32_t* /*feedback*/)
    {
    }
    /// The drag left: set the effect.
    virtual void TreeViewDragLeft(const TreeViewDropTargetEvent& /*event*/, std::int16_t* /*effect*/) {}
    /// Something was dropped: set the effect.
    virtual void TreeViewDropped(const TreeViewDropTargetEvent& /*event*/, std::int16_t* /*effect*/) {}
};

}  // namespace DG

/// Inserts an empty, collapsed item under parent at position (DG_TVI_TOP,
/// DG_TVI_BOTTOM, or the sibling it follows); answers its id, -1 when the
/// parent or sibling does not exist or the host holds no more items.
std::int32_t DGTreeViewInsertItem(std::int16_t dialId, std::int16_t itemId, std::int32_t parent, std::int32_t position);
/// Deletes an item with everything below it (0: every item).
void DGTreeViewDeleteItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Answers the item in relation to treeItem (DG_TVG_...), -1 when none; the
/// parent of a top-level item is 0.
std::int32_t DGTreeViewGetItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int16_t relation);
/// Answers the number of items (the invisible root not counted).
std::int32_t DGTreeViewGetItemCount(std::int16_t dialId, std::int16_t itemId);
/// Answers the first selected item at or after treeItem in tree order
/// (parents before children), -1 when none.
std::int32_t DGTreeViewGetSelected(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Answers the number of selected items.
std::int32_t DGTreeViewGetSelCount(std::int16_t dialId, std::int16_t itemId);
/// Writes at most count selected items, in selection order, into items;
/// answers how many it wrote.
std::int32_t DGTreeViewGetSelItems(std::int16_t dialId, std::int16_t itemId, std::int32_t* items, std::int32_t count);
/// Selects an item (0: every item); a newly selected item joins the selection last.
void DGTreeViewSelectItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Deselects an item (0: every item).
void DGTreeViewDeselectItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Answers an item's text.
GS::UniString DGTreeViewGetItemText(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Sets an item's text.
void DGTreeViewSetItemText(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, const GS::UniString& text);
/// Sets an item's icon of a kind (0 the normal icon; the stand-in keeps that one).
void DGTreeViewSetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int16_t iconKind,
                           const DG::Icon& icon);
/// Answers an item's icon.
DG::Icon DGTreeViewGetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Gives an item's colour, 16 bits per channel.
void DGTreeViewGetItemColor(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::uint16_t* red,
                            std::uint16_t* green, std::uint16_t* blue);
/// Sets an item's colour.
void DGTreeViewSetItemColor(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::uint16_t red,
                            std::uint16_t green, std::uint16_t blue);
/// Answers an item's text style (DG_TVIS_...).
std::int16_t DGTreeViewGetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Sets an item's text style.
void DGTreeViewSetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int16_t style);
/// Answers whether an item is expanded.
bool DGTreeViewIsItemExpanded(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Expands an item one level.
void DGTreeViewExpandItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Collapses an item (its sub-items keep their own state).
void DGTreeViewCollapseItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Answers an item's user data.
std::int64_t DGTreeViewGetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Sets an item's user data.
void DGTreeViewSetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int64_t value);
/// Redraws an item (checked only).
void DGTreeViewRedrawItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem);
/// Suspends drawing while the tree is changed (calls are counted).
void DGTreeViewDisableDraw(std::int16_t dialId, std::int16_t itemId);
/// Resumes drawing.
void DGTreeViewEnableDraw(std::int16_t dialId, std::int16_t itemId);
