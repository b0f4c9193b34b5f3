/*
 * Implements the host tree view calls on an in-memory model. Each tree view item keeps a
 * TreeViewState whose items map holds every tree item by id: the root has id 0 and is the parent
 * of the top-level items, and each item lists its children in display order. Calls first resolve
 * the tree and tree item through findTreeView and findTreeItem; on failure these count a
 * bad-arguments diagnostic, and the call then does nothing or returns a neutral value. Traversals
 * walk the children lists in pre-order using explicit stacks: treeOrder covers all items, and
 * visibleOrder descends only into expanded ones. The selection is a separate id list, kept in
 * selection order and pruned when items are deleted.
 */
#include "host/dg/TreeView.h"

#include "standin/dg/DialogModel.h"
#include "standin/dg/TreeViewState.h"

#include <algorithm>

namespace {

using DG::DialogModel;
using DG::TreeItemState;
using DG::TreeViewState;

DialogModel& model()
{
    return DialogModel::get();
}

// Records a bad-arguments diagnostic whose text is the calling entry point's name, a colon and the
// detail, e.g. "DGTreeViewGetItem: no relation 9".
void countBad(const char* call, const std::string& what)
{
    model().count(&DG::Diagnostics::badArguments, std::string(call) + ": " + what);
}

// The tree item of a tree view, or null (counted).
TreeItemState* findTreeItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, const char* call,
                            bool rootAllowed = false)
{
    // The tree view lookup counts its own diagnostic, so a missing tree view returns here without
    // adding a second one.
    TreeViewState* tree = DG::findTreeView(dialId, itemId, call);
    if (tree == nullptr)
        return nullptr;
    const auto found = tree->items.find(treeItem);
    // The root is present in every tree's map, so it is refused here unless rootAllowed is set;
    // calls that act on a real item's text, icon, colour, style, expansion or user data pass
    // false.
    if (found == tree->items.end() || (treeItem == DG_TVI_ROOT && !rootAllowed)) {
        countBad(call, "no tree item " + std::to_string(treeItem));
        return nullptr;
    }
    // The pointer refers into a std::map node, which stays valid while other keys are inserted or
    // erased.
    return &found->second;
}

// Answers the id step places from item among its parent's children, or DG_TVI_NONE past either
// end. For children [4,7,9] and item 7, step 1 gives 9 and step -1 gives 4; item 9 with step 1
// gives none. Callers keep the root out, as it appears in no children list.
std::int32_t sibling(const TreeViewState& tree, const TreeItemState& item, int step)
{
    const std::vector<std::int32_t>& siblings = tree.items.at(item.parent).children;
    const auto at = std::find(siblings.begin(), siblings.end(), item.id) - siblings.begin();
    const auto other = at + step;
    if (other < 0 || other >= static_cast<std::ptrdiff_t>(siblings.size()))
        return DG_TVI_NONE;
    return siblings[static_cast<std::size_t>(other)];
}

// Appends the ids below treeItem in pre-order, leaving out treeItem itself. Children are pushed in
// reverse so the first child pops first: with root children [1,2] and item 1 holding [3], the
// stack is [2,1], then [2,3] after popping 1, giving order [1,3,2].
void collect(const TreeViewState& tree, std::int32_t treeItem, std::vector<std::int32_t>& order)
{
    // An explicit stack: trees may be deeper than the call stack is kind to.
    std::vector<std::int32_t> stack(tree.items.at(treeItem).children.rbegin(), tree.items.at(treeItem).children.rend());
    while (!stack.empty()) {
        const std::int32_t id = stack.back();
        stack.pop_back();
        order.push_back(id);
        const std::vector<std::int32_t>& children = tree.items.at(id).children;
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

// Works like collect but descends only into expanded items, giving the rows a user would see below
// "below" in display order. The children of below itself are always listed whatever its expansion,
// so callers check that. With root children [1,2] and item 1 collapsed over [3], the result is
// [1,2].
std::vector<std::int32_t> visibleOrder(const TreeViewState& tree, std::int32_t below)
{
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> stack(tree.items.at(below).children.rbegin(), tree.items.at(below).children.rend());
    while (!stack.empty()) {
        const std::int32_t id = stack.back();
        stack.pop_back();
        order.push_back(id);
        const TreeItemState& item = tree.items.at(id);
        if (item.expanded)
            stack.insert(stack.end(), item.children.rbegin(), item.children.rend());
    }
    return order;
}

// Adds treeItem to the selection or removes it, without notifying anyone. DG_TVI_ROOT stands for
// every item in tree order, so selecting the root selects all and deselecting it empties the
// selection. An unknown item is counted by findTreeItem and leaves targets empty.
void setSelected(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, bool selected, const char* call)
{
    TreeViewState* tree = DG::findTreeView(dialId, itemId, call);
    if (tree == nullptr)
        return;
    std::vector<std::int32_t> targets;
    if (treeItem == DG_TVI_ROOT)
        targets = DG::treeOrder(*tree);
    else if (findTreeItem(dialId, itemId, treeItem, call) != nullptr)
        targets.push_back(treeItem);
    for (std::int32_t id : targets) {
        // The held check keeps duplicates out of the selection: selecting an already selected item
        // leaves it at its original place in selection order.
        const bool held = std::find(tree->selection.begin(), tree->selection.end(), id) != tree->selection.end();
        if (selected && !held)
            tree->selection.push_back(id);
        else if (!selected && held)
            std::erase(tree->selection, id);
    }
}

}  // namespace

namespace DG {

TreeViewState* findTreeView(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    // Only an item of type TreeView passes. Its tree state is created lazily, so the first lookup
    // of a new tree view yields a tree holding only the root.
    ItemState* item = model().findItem(dialId, itemId, {ItemType::TreeView}, call);
    if (item == nullptr)
        return nullptr;
    if (item->tree == nullptr)
        item->tree = std::make_shared<TreeViewState>();
    return item->tree.get();
}

std::vector<std::int32_t> treeOrder(const TreeViewState& tree, std::int32_t treeItem)
{
    std::vector<std::int32_t> order;
    // An unknown start item yields an empty list rather than an exception from at().
    if (tree.items.count(treeItem) != 0)
        collect(tree, treeItem, order);
    return order;
}

bool isTreeItemVisible(const TreeViewState& tree, std::int32_t treeItem)
{
    const auto found = tree.items.find(treeItem);
    if (found == tree.items.end() || treeItem == DG_TVI_ROOT)
        return false;
    // Walks parent links up to the root. A top-level item has the root as parent and so is always
    // visible, while one collapsed ancestor at any level hides the item.
    for (std::int32_t parent = found->second.parent; parent != DG_TVI_ROOT; parent = tree.items.at(parent).parent)
        if (!tree.items.at(parent).expanded)
            return false;
    return true;
}

}  // namespace DG

// Inserts a new empty, collapsed item under parent (the root included) and answers its id, or
// DG_TVI_NONE. position is DG_TVI_TOP for first place, DG_TVI_BOTTOM or 0 for last, and otherwise
// the id of the sibling the new item follows: with children [4,7] and position 4 the result is
// [4,new,7].
std::int32_t DGTreeViewInsertItem(std::int16_t dialId, std::int16_t itemId, std::int32_t parent, std::int32_t position)
{
    TreeItemState* above = findTreeItem(dialId, itemId, parent, "DGTreeViewInsertItem", true);
    if (above == nullptr)
        return DG_TVI_NONE;
    // findTreeItem has just found this tree, so it is dereferenced without a check and looked up
    // with no call name, so nothing is counted twice.
    TreeViewState& tree = *DG::findTreeView(dialId, itemId, nullptr);
    // items.size() - 1 leaves out the root. With capacity 2 and two items held, 2 >= 2 refuses the
    // insert, and no diagnostic is counted.
    if (tree.capacity >= 0 && static_cast<std::int32_t>(tree.items.size()) - 1 >= tree.capacity)
        return DG_TVI_NONE;
    std::vector<std::int32_t>& children = above->children;
    auto at = children.end();
    if (position == DG_TVI_TOP) {
        at = children.begin();
    } else if (position != DG_TVI_BOTTOM && position != 0) {
        const auto after = std::find(children.begin(), children.end(), position);
        if (after == children.end()) {
            countBad("DGTreeViewInsertItem",
                     "no item " + std::to_string(position) + " under " + std::to_string(parent));
            return DG_TVI_NONE;
        }
        at = after + 1;
    }
    TreeItemState made;
    // Ids come from a counter that only grows, so a deleted item's id is never handed out again.
    made.id = tree.nextId++;
    made.parent = parent;
    children.insert(at, made.id);
    tree.items[made.id] = made;
    return made.id;
}

// Removes treeItem and its whole subtree and drops them from the selection. For the root only its
// descendants go, leaving an empty tree with the root still in place.
void DGTreeViewDeleteItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewDeleteItem", true);
    if (item == nullptr)
        return;
    TreeViewState& tree = *DG::findTreeView(dialId, itemId, nullptr);
    // The subtree ids are collected before anything is erased; e.g. item 3 with children [4,5]
    // gives gone = [4,5,3].
    std::vector<std::int32_t> gone = DG::treeOrder(tree, treeItem);
    if (treeItem != DG_TVI_ROOT) {
        gone.push_back(treeItem);
        // item points into the map, so its parent is read and treeItem is unlinked here, before
        // the loop erases treeItem's own node.
        std::erase(tree.items.at(item->parent).children, treeItem);
    } else {
        item->children.clear();
    }
    for (std::int32_t id : gone) {
        tree.items.erase(id);
        std::erase(tree.selection, id);
    }
}

// Answers the item related to treeItem by relation, or DG_TVI_NONE. The sibling and parent
// relations give none for the root, and a top-level item's parent is the root id.
std::int32_t DGTreeViewGetItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int16_t relation)
{
    const TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewGetItem", true);
    if (item == nullptr)
        return DG_TVI_NONE;
    const TreeViewState& tree = *DG::findTreeView(dialId, itemId, nullptr);
    const bool root = treeItem == DG_TVI_ROOT;
    switch (relation) {
    case DG_TVG_NEXT:
        return root ? DG_TVI_NONE : sibling(tree, *item, 1);
    case DG_TVG_PREVIOUS:
        return root ? DG_TVI_NONE : sibling(tree, *item, -1);
    case DG_TVG_PARENT:
        return root ? DG_TVI_NONE : item->parent;
    case DG_TVG_CHILD:
        return item->children.empty() ? DG_TVI_NONE : item->children.front();
    // Answers the last row visible below treeItem, i.e. the deepest last descendant reachable
    // through expanded items; a collapsed non-root item has no visible rows. Example: root
    // children [1,2] with 2 expanded over [5,6] gives 6.
    case DG_TVG_LASTVISIBLE: {
        if (!root && !item->expanded)
            return DG_TVI_NONE;
        const std::vector<std::int32_t> order = visibleOrder(tree, treeItem);
        return order.empty() ? DG_TVI_NONE : order.back();
    }
    case DG_TVG_NEXTVISIBLE:
    // Steps through the visible rows of the whole tree: with rows [1,3,2], item 3 has next 2 and
    // previous 1. A hidden item has no visible neighbours.
    case DG_TVG_PREVVISIBLE: {
        if (root || !DG::isTreeItemVisible(tree, treeItem))
            return DG_TVI_NONE;
        const std::vector<std::int32_t> order = visibleOrder(tree, DG_TVI_ROOT);
        const auto at = std::find(order.begin(), order.end(), treeItem) - order.begin();
        const auto other = at + (relation == DG_TVG_NEXTVISIBLE ? 1 : -1);
        if (other < 0 || other >= static_cast<std::ptrdiff_t>(order.size()))
            return DG_TVI_NONE;
        return order[static_cast<std::size_t>(other)];
    }
    default:
        countBad("DGTreeViewGetItem", "no relation " + std::to_string(relation));
        return DG_TVI_NONE;
    }
}

std::int32_t DGTreeViewGetItemCount(std::int16_t dialId, std::int16_t itemId)
{
    const TreeViewState* tree = DG::findTreeView(dialId, itemId, "DGTreeViewGetItemCount");
    // Subtracting one leaves out the root; a missing tree view reads as zero items.
    return tree == nullptr ? 0 : static_cast<std::int32_t>(tree->items.size()) - 1;
}

// Answers the first selected item in tree order, starting from treeItem itself (inclusive); the
// root searches the whole tree. Tree order decides, not selection order: with selection [5,2] and
// 2 before 5 in the tree, the root answers 2.
std::int32_t DGTreeViewGetSelected(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    if (findTreeItem(dialId, itemId, treeItem, "DGTreeViewGetSelected", true) == nullptr)
        return DG_TVI_NONE;
    const TreeViewState& tree = *DG::findTreeView(dialId, itemId, nullptr);
    const std::vector<std::int32_t> order = DG::treeOrder(tree);
    auto from = treeItem == DG_TVI_ROOT ? order.begin() : std::find(order.begin(), order.end(), treeItem);
    for (; from != order.end(); ++from)
        if (std::find(tree.selection.begin(), tree.selection.end(), *from) != tree.selection.end())
            return *from;
    return DG_TVI_NONE;
}

std::int32_t DGTreeViewGetSelCount(std::int16_t dialId, std::int16_t itemId)
{
    const TreeViewState* tree = DG::findTreeView(dialId, itemId, "DGTreeViewGetSelCount");
    return tree == nullptr ? 0 : static_cast<std::int32_t>(tree->selection.size());
}

// Copies at most count selected ids into items, in selection order, and answers how many were
// written; count 0 writes nothing and answers 0.
std::int32_t DGTreeViewGetSelItems(std::int16_t dialId, std::int16_t itemId, std::int32_t* items, std::int32_t count)
{
    const TreeViewState* tree = DG::findTreeView(dialId, itemId, "DGTreeViewGetSelItems");
    if (tree == nullptr)
        return 0;
    if (items == nullptr || count < 0) {
        countBad("DGTreeViewGetSelItems", "no buffer");
        return 0;
    }
    const auto written = std::min<std::size_t>(static_cast<std::size_t>(count), tree->selection.size());
    std::copy_n(tree->selection.begin(), written, items);
    return static_cast<std::int32_t>(written);
}

void DGTreeViewSelectItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    setSelected(dialId, itemId, treeItem, true, "DGTreeViewSelectItem");
}

void DGTreeViewDeselectItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    setSelected(dialId, itemId, treeItem, false, "DGTreeViewDeselectItem");
}

GS::UniString DGTreeViewGetItemText(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    // Text is stored as the UniString's C string and converted back on read.
    const TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewGetItemText");
    return item == nullptr ? GS::UniString() : GS::UniString(item->text.c_str());
}

void DGTreeViewSetItemText(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, const GS::UniString& text)
{
    if (TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewSetItemText"))
        item->text = text.ToCStr();
}

void DGTreeViewSetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int16_t iconKind,
                           const DG::Icon& icon)
{
    TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewSetItemIcon");
    if (item == nullptr)
        return;
    // Only icon kind 0 is accepted; any other kind is counted and leaves the icon unchanged.
    if (iconKind != 0) {
        countBad("DGTreeViewSetItemIcon", "no icon kind " + std::to_string(iconKind));
        return;
    }
    item->icon = icon;
}

DG::Icon DGTreeViewGetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    const TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewGetItemIcon");
    return item == nullptr ? DG::Icon() : item->icon;
}

void DGTreeViewGetItemColor(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::uint16_t* red,
                            std::uint16_t* green, std::uint16_t* blue)
{
    // Each output pointer is optional, and an unknown item writes a default Colour16.
    const TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewGetItemColor");
    const DG::Colour16 colour = item == nullptr ? DG::Colour16() : item->colour;
    if (red != nullptr)
        *red = colour.red;
    if (green != nullptr)
        *green = colour.green;
    if (blue != nullptr)
        *blue = colour.blue;
}

void DGTreeViewSetItemColor(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::uint16_t red,
                            std::uint16_t green, std::uint16_t blue)
{
    if (TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewSetItemColor"))
        item->colour = DG::Colour16{red, green, blue};
}

std::int16_t DGTreeViewGetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    const TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewGetItemStyle");
    return item == nullptr ? 0 : item->style;
}

void DGTreeViewSetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int16_t style)
{
    if (TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewSetItemStyle"))
        item->style = style;
}

bool DGTreeViewIsItemExpanded(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    const TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewIsItemExpanded");
    return item != nullptr && item->expanded;
}

void DGTreeViewExpandItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    if (TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewExpandItem"))
        item->expanded = true;
}

void DGTreeViewCollapseItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    if (TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewCollapseItem"))
        item->expanded = false;
}

std::int64_t DGTreeViewGetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    const TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewGetItemUserData");
    return item == nullptr ? 0 : item->userData;
}

void DGTreeViewSetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int64_t value)
{
    if (TreeItemState* item = findTreeItem(dialId, itemId, treeItem, "DGTreeViewSetItemUserData"))
        item->userData = value;
}

void DGTreeViewRedrawItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem)
{
    // Nothing is drawn; the call only checks treeItem, counting a diagnostic when it is unknown or
    // the root.
    findTreeItem(dialId, itemId, treeItem, "DGTreeViewRedrawItem");
}

void DGTreeViewDisableDraw(std::int16_t dialId, std::int16_t itemId)
{
    // Disable and enable calls nest: drawDisabled counts the disables not yet matched, while the
    // two call counters record every call.
    if (TreeViewState* tree = DG::findTreeView(dialId, itemId, "DGTreeViewDisableDraw")) {
        ++tree->drawDisabled;
        ++tree->disableDrawCalls;
    }
}

void DGTreeViewEnableDraw(std::int16_t dialId, std::int16_t itemId)
{
    if (TreeViewState* tree = DG::findTreeView(dialId, itemId, "DGTreeViewEnableDraw")) {
        ++tree->enableDrawCalls;
        // An unmatched enable leaves the nesting count at zero rather than letting it go negative.
        tree->drawDisabled = std::max(0, tree->drawDisabled - 1);
    }
}
