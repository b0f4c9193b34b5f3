#pragma once

// What tests and the scenario player do with the stand-in's tree views:
// read the items and act on them as a user would. A user action changes the
// tree as the real widget would, then tells the attached observers in the
// real order; it answers false, changing nothing, when a user could not do
// it (unknown or unreachable dialog, hidden or disabled item, no tree view,
// no such tree item).

#include "standin/dg/TreeViewState.h"
#include "standin/dg/Testing.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DG {

/// The test side of the stand-in's tree views.
class TreeViewTesting {
public:
    /// Answers the tree of a tree view item, or null.
    static const TreeViewState* FindTree(std::int16_t dialId, std::int16_t itemId);
    /// Answers the first item whose text is text, in tree order; -1 when none.
    static std::int32_t FindItemByText(std::int16_t dialId, std::int16_t itemId, const std::string& text);
    /// Answers a text picture of the tree: an item a line, indented by
    /// depth, with "+" or "-" for an expanded or collapsed item with
    /// children, "*" for a selected one, its icon and its user data.
    static std::string Dump(std::int16_t dialId, std::int16_t itemId);
    /// Lets the host hold at most capacity items (-1: no limit); inserts
    /// beyond it are refused.
    static void SetCapacity(std::int16_t dialId, std::int16_t itemId, std::int32_t capacity);

    /// Selects exactly items, in that order, as a user's selection with the
    /// keyboard; notifies once when the selection changed.
    static bool SelectItems(std::int16_t dialId, std::int16_t itemId, const std::vector<std::int32_t>& items);
    /// Clicks treeItem with modifiers (bits of KeyModifier): command toggles
    /// it, shift adds it, otherwise it becomes the only selected item; the
    /// selection change is notified first, then the item click, then the
    /// click with the item.
    static bool ClickItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int16_t modifiers = 0);
    /// Double-clicks treeItem: its click, then the double click.
    static bool DoubleClickItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem,
                                std::int16_t modifiers = 0);
    /// Opens (expand) or closes an item's expander with modifiers held: the
    /// item changes one level and the change is notified while the mouse
    /// record (DGGetMousePosition) reports the modifiers. Nothing happens
    /// for an item without children or one already in that state.
    static bool ExpandItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, bool expand,
                           std::int16_t modifiers = 0);
    /// What the observers of a tree answered during a drag (as for lists).
    using DragAnswers = Testing::ListDragAnswers;
    /// Drags the selected items onto target of the same tree (relative
    /// position 0 on it) and drops them there: starting, started, entered,
    /// moved, dropped, ended; the host passes no effect where effect is null.
    static bool DragItems(std::int16_t dialId, std::int16_t itemId, std::int32_t target, const std::int16_t* effect,
                          DragAnswers* answers);
};

}  // namespace DG
