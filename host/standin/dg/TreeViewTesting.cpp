/*
 * Drives tree views from tests. The read helpers look trees up without counting diagnostics and
 * walk them in tree order. User actions first require reachableTree, then change the same
 * TreeViewState the host calls use, then notify the item's observers through the dialog model.
 * Notifications from mouse actions run while HeldModifiers makes the mouse record report the
 * modifier keys. ClickItem builds the new selection first, so observers hear of selection changes
 * before click events; DoubleClickItem reuses ClickItem before sending the double click, and
 * DragItems takes the observers through one whole drag, storing their replies in DragAnswers.
 */
#include "standin/dg/TreeViewTesting.h"

#include "standin/dg/DialogModel.h"
#include "host/dg/Mouse.h"
#include "host/dg/TreeView.h"

#include <algorithm>
#include <sstream>

namespace DG {

namespace {

DialogModel& model()
{
    return DialogModel::get();
}

// The tree a user can act on: the dialog reachable, the item shown and enabled.
TreeViewState* reachableTree(std::int16_t dialId, std::int16_t itemId)
{
    // An unreachable dialog, a hidden or disabled item, or an item of another type rules out any
    // user action. The type is checked here because this lookup passes neither a type list nor a
    // call name.
    if (!model().isReachable(dialId))
        return nullptr;
    const ItemState* item = model().findItem(dialId, itemId, nullptr);
    if (item == nullptr || !item->visible || !item->enabled || item->type != ItemType::TreeView)
        return nullptr;
    return findTreeView(dialId, itemId, nullptr);
}

bool hasItem(const TreeViewState& tree, std::int32_t treeItem)
{
    // The root is invisible, so a user can never click, select, expand or drop on it.
    return treeItem != DG_TVI_ROOT && tree.items.count(treeItem) != 0;
}

void notifySelection(std::int16_t dialId, std::int16_t itemId)
{
    // The selection event carries only the tree view's dialog and item ids, no list of tree items.
    const TreeViewSelectionEvent event{Item{dialId, itemId}};
    model().notifyItem<TreeViewObserver>(dialId, itemId,
                                         [&](TreeViewObserver& observer) { observer.TreeViewSelectionChanged(event); });
}

// Holds the modifier keys for the mouse record while it lives.
class HeldModifiers {
public:
    // Sets the modifiers on construction and resets them to 0 on destruction, not to any earlier
    // value.
    explicit HeldModifiers(std::int16_t modifiers) { DGSetMouseModifiers(modifiers); }
    ~HeldModifiers() { DGSetMouseModifiers(0); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;
};

}  // namespace

const TreeViewState* TreeViewTesting::FindTree(std::int16_t dialId, std::int16_t itemId)
{
    // Goes through findTreeView, so a tree view the host never touched gets its empty tree created
    // here.
    return findTreeView(dialId, itemId, nullptr);
}

std::int32_t TreeViewTesting::FindItemByText(std::int16_t dialId, std::int16_t itemId, const std::string& text)
{
    const TreeViewState* tree = FindTree(dialId, itemId);
    if (tree == nullptr)
        return DG_TVI_NONE;
    // The first match in tree order wins, so a parent comes before a child or a later sibling with
    // the same text.
    for (std::int32_t id : treeOrder(*tree))
        if (tree->items.at(id).text == text)
            return id;
    return DG_TVI_NONE;
}

std::string TreeViewTesting::Dump(std::int16_t dialId, std::int16_t itemId)
{
    const TreeViewState* tree = FindTree(dialId, itemId);
    if (tree == nullptr)
        return "no tree view\n";
    std::ostringstream out;
    for (std::int32_t id : treeOrder(*tree)) {
        const TreeItemState& item = tree->items.at(id);
        // Depth is the number of ancestors below the root, so top-level items get no indent and
        // each level adds two spaces.
        int depth = 0;
        for (std::int32_t parent = item.parent; parent != DG_TVI_ROOT; parent = tree->items.at(parent).parent)
            ++depth;
        const bool selected = std::find(tree->selection.begin(), tree->selection.end(), id) != tree->selection.end();
        // Each line holds the indent, a marker (blank without children, "-" when expanded, "+"
        // when collapsed), "*" when selected, the quoted text, the icon's description and the user
        // data.
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ')
            << (item.children.empty() ? " "
                : item.expanded       ? "-"
                                      : "+")
            << (selected ? "*" : " ") << "\"" << item.text << "\" " << item.icon.Describe() << " data " << item.userData
            << "\n";
    }
    return out.str();
}

void TreeViewTesting::SetCapacity(std::int16_t dialId, std::int16_t itemId, std::int32_t capacity)
{
    if (TreeViewState* tree = findTreeView(dialId, itemId, "TreeViewTesting::SetCapacity"))
        tree->capacity = capacity;
}

bool TreeViewTesting::SelectItems(std::int16_t dialId, std::int16_t itemId, const std::vector<std::int32_t>& items)
{
    TreeViewState* tree = reachableTree(dialId, itemId);
    // Every id is checked before anything changes, so a single unknown id leaves the selection
    // untouched and the call answers false.
    if (tree == nullptr ||
        !std::all_of(items.begin(), items.end(), [tree](std::int32_t id) { return hasItem(*tree, id); }))
        return false;
    std::vector<std::int32_t> selection;
    // Duplicates are dropped and the first occurrence kept: [4,2,4] becomes [4,2].
    for (std::int32_t id : items)
        if (std::find(selection.begin(), selection.end(), id) == selection.end())
            selection.push_back(id);
    // An unchanged selection answers true without sending a notification.
    if (selection == tree->selection)
        return true;
    tree->selection = selection;
    notifySelection(dialId, itemId);
    return true;
}

bool TreeViewTesting::ClickItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, std::int16_t modifiers)
{
    TreeViewState* tree = reachableTree(dialId, itemId);
    if (tree == nullptr || !hasItem(*tree, treeItem))
        return false;
    std::vector<std::int32_t> selection = tree->selection;
    const bool held = std::find(selection.begin(), selection.end(), treeItem) != selection.end();
    // Command toggles, shift only adds (no range is filled in) and a plain click replaces. With
    // selection [2,5], command on 5 gives [2], shift on 7 gives [2,5,7] and a plain click on 7
    // gives [7].
    if ((modifiers & Command) != 0) {
        if (held)
            std::erase(selection, treeItem);
        else
            selection.push_back(treeItem);
    } else if ((modifiers & Shift) != 0) {
        if (!held)
            selection.push_back(treeItem);
    } else {
        selection = {treeItem};
    }
    // Modifiers are held from here so every notification below sees them. The selection
    // notification is skipped when the click changed nothing, but the two click notifications are
    // always sent.
    const HeldModifiers keys(modifiers);
    if (selection != tree->selection) {
        tree->selection = selection;
        notifySelection(dialId, itemId);
    }
    const TreeViewItemClickEvent itemClick{Item{dialId, itemId}, treeItem};
    model().notifyItem<TreeViewObserver>(dialId, itemId,
                                         [&](TreeViewObserver& observer) { observer.TreeViewItemClicked(itemClick); });
    const TreeViewClickEvent click{Item{dialId, itemId}, treeItem};
    model().notifyItem<TreeViewObserver>(dialId, itemId,
                                         [&](TreeViewObserver& observer) { observer.TreeViewClicked(click); });
    return true;
}

bool TreeViewTesting::DoubleClickItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem,
                                      std::int16_t modifiers)
{
    if (!ClickItem(dialId, itemId, treeItem, modifiers))
        return false;
    // ClickItem's modifiers were reset when it returned, so they are held again for the double
    // click.
    const HeldModifiers keys(modifiers);
    const TreeViewDoubleClickEvent event{Item{dialId, itemId}, treeItem};
    model().notifyItem<TreeViewObserver>(dialId, itemId,
                                         [&](TreeViewObserver& observer) { observer.TreeViewDoubleClicked(event); });
    return true;
}

bool TreeViewTesting::ExpandItem(std::int16_t dialId, std::int16_t itemId, std::int32_t treeItem, bool expand,
                                 std::int16_t modifiers)
{
    TreeViewState* tree = reachableTree(dialId, itemId);
    // Only a visible item's expander can be clicked, so an item under a collapsed ancestor answers
    // false.
    if (tree == nullptr || !hasItem(*tree, treeItem) || !isTreeItemVisible(*tree, treeItem))
        return false;
    TreeItemState& item = tree->items.at(treeItem);
    // An item with no children, or one already in the requested state, answers true without
    // notifying. Only this item changes; its descendants keep their own state.
    if (item.children.empty() || item.expanded == expand)
        return true;
    item.expanded = expand;
    const HeldModifiers keys(modifiers);
    const TreeViewExpandEvent event{Item{dialId, itemId}, treeItem};
    model().notifyItem<TreeViewObserver>(dialId, itemId, [&](TreeViewObserver& observer) {
        if (expand)
            observer.TreeViewItemExpanded(event);
        else
            observer.TreeViewItemCollapsed(event);
    });
    return true;
}

bool TreeViewTesting::DragItems(std::int16_t dialId, std::int16_t itemId, std::int32_t target,
                                const std::int16_t* effect, DragAnswers* answers)
{
    TreeViewState* tree = reachableTree(dialId, itemId);
    // Nothing can be dragged without a selection, and answers must be given to receive the
    // observers' replies.
    if (tree == nullptr || !hasItem(*tree, target) || tree->selection.empty() || answers == nullptr)
        return false;
    const TreeViewDragSourceEvent source{Item{dialId, itemId}, effect};
    // canStart starts true and any observer may clear it; a refused drag answers true after
    // sending only the starting notification.
    answers->canStart = true;
    model().notifyItem<TreeViewDragSourceObserver>(dialId, itemId, [&](TreeViewDragSourceObserver& observer) {
        observer.TreeViewDragStarting(source, &answers->canStart);
    });
    if (!answers->canStart)
        return true;
    // startedEffect is preset to the requested effect, or 0 when none is passed, before observers
    // may change it; movedEffect is preset the same way below.
    answers->startedEffect = effect != nullptr ? *effect : 0;
    model().notifyItem<TreeViewDragSourceObserver>(dialId, itemId, [&](TreeViewDragSourceObserver& observer) {
        observer.TreeViewDragStarted(source, &answers->startedEffect, &answers->dragMenu);
    });
    const TreeViewDropTargetEvent drop{Item{dialId, itemId}, effect, 1, 1, target, 0};
    answers->defaultBehaviour = true;
    model().notifyItem<TreeViewDropTargetObserver>(dialId, itemId, [&](TreeViewDropTargetObserver& observer) {
        observer.TreeViewDragEntered(drop, &answers->enteredEffect, &answers->defaultBehaviour, &answers->dragMenu);
    });
    answers->movedEffect = effect != nullptr ? *effect : 0;
    model().notifyItem<TreeViewDropTargetObserver>(dialId, itemId, [&](TreeViewDropTargetObserver& observer) {
        observer.TreeViewDragMoved(drop, &answers->movedEffect, &answers->feedback);
    });
    model().notifyItem<TreeViewDropTargetObserver>(dialId, itemId, [&](TreeViewDropTargetObserver& observer) {
        observer.TreeViewDropped(drop, &answers->droppedEffect);
    });
    // The ended event points at the effect the drop observers answered, so the source sees the
    // outcome of the drop.
    const TreeViewDragSourceEvent ended{Item{dialId, itemId}, &answers->droppedEffect};
    model().notifyItem<TreeViewDragSourceObserver>(
        dialId, itemId, [&](TreeViewDragSourceObserver& observer) { observer.TreeViewDragEnded(ended); });
    return true;
}

}  // namespace DG
