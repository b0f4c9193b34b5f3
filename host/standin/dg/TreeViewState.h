#pragma once

// What the stand-in dialog library keeps of a tree view item: its tree items
// by host tree item id (0 the invisible root, the parent of every top-level
// item), the selection in the order it was made and the drawing state.

#include "host/dg/DialogState.h"
#include "host/dg/Icon.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace DG {

/// One item of a tree view.
struct TreeItemState {
    std::int32_t id = 0;
    /// The parent's id, 0 for a top-level item.
    std::int32_t parent = 0;
    /// The children's ids in their order.
    std::vector<std::int32_t> children;
    std::string text;
    Icon icon;
    Colour16 colour;
    /// Font style flags (DG_IS_BOLD, ...).
    std::int16_t style = 0;
    bool expanded = false;
    std::int64_t userData = 0;
};

/// What a tree view holds beside the common item fields.
struct TreeViewState {
    /// The items by id; item 0 is the invisible root.
    std::map<std::int32_t, TreeItemState> items = {{0, TreeItemState{}}};
    /// The selected items, in selection order.
    std::vector<std::int32_t> selection;
    /// The id the next inserted item gets.
    std::int32_t nextId = 1;
    /// Fault injection: the number of items the host will hold (-1: no
    /// limit); inserts beyond it are refused with -1.
    std::int32_t capacity = -1;
    /// Disable-draw calls not yet matched by an enable-draw call, and how
    /// many times each was called.
    std::int32_t drawDisabled = 0;
    std::int32_t disableDrawCalls = 0;
    std::int32_t enableDrawCalls = 0;
};

/// Answers the tree of a tree view item (made on first use), or null with a
/// diagnostic when the item is missing or no tree view (call names the caller;
/// null: nothing counted).
TreeViewState* findTreeView(std::int16_t dialId, std::int16_t itemId, const char* call);
/// Answers every item below treeItem in tree order (parents before children).
std::vector<std::int32_t> treeOrder(const TreeViewState& tree, std::int32_t treeItem = 0);
/// Answers whether an item can be seen: every item above it is expanded.
bool isTreeItemVisible(const TreeViewState& tree, std::int32_t treeItem);

}  // namespace DG
