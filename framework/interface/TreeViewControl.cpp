/*
 * Wraps a host multi-selection tree view. Each Node holds the control link and a host item number
 * and forwards its reads and writes to the host tree-view functions. Iterators wrap Nodes with a
 * walk mode: 0 for depth-first pre-order, 1 for siblings, 2 for selection order and 3 for visible
 * order. The control keeps one root item of its own under the host root, created on first use by
 * begin, so iteration, insertion and collection all hang below it. publish expands or collapses a
 * whole subtree when a change arrives with only the option key held, then passes the event on.
 */
#include "interface/TreeViewControl.h"

#include "foundation/TracedException.h"
#include "host/dg/ItemFunctions.h"
#include "host/dg/Mouse.h"
#include "host/dg/TreeView.h"
#include "interface/InterfaceEvent.h"
#include "interface/ItemStyle.h"
#include "interface/ItemEvent.h"
#include "interface/TreeViewControlObserver.h"
#include "parameters/StringSetting.h"

#include <algorithm>
#include <vector>

namespace orvanta {

// Explicit instantiation of the host-item base for this control and the host multi-selection tree
// view.
template class HostItemControl<TreeViewControl, DG::MultiSelTreeView, ValuelessControl>;

namespace {

// Position codes passed as the after argument of DGTreeViewInsertItem: insert uses InsertFirst
// when there is no previous sibling, and appendChild uses InsertLast.
constexpr std::int32_t InsertFirst = static_cast<std::int32_t>(0xFFFF0001);
constexpr std::int32_t InsertLast = static_cast<std::int32_t>(0xFFFF0002);
// Relation codes that DGTreeViewGetItem takes to name which neighbour of an item to fetch.
constexpr std::int16_t NextSibling = 1;
constexpr std::int16_t PreviousSibling = 2;
constexpr std::int16_t Parent = 3;
constexpr std::int16_t FirstChild = 4;
constexpr std::int16_t LastVisible = 5;
constexpr std::int16_t NextVisible = 6;
constexpr std::int16_t PreviousVisible = 7;
// Compared with the mouse modifiers in publish.
constexpr std::int16_t OptionKeyAlone = 2;
// Compared with the changeType of the host's tree change record in publish.
constexpr std::int16_t ExpandedChange = 3;
constexpr std::int16_t CollapsedChange = 4;
// 12 point in millimetres.
constexpr double ItemTextSize = 4.2333333333336;

[[noreturn]] void throwOutOfRange(const char* operation)
{
    throw TracedException(String("out_of_range"), String(operation));
}

// The host's selection list in selection order.
std::vector<std::int32_t> selectionList(std::int16_t dialId, std::int16_t itemId)
{
    std::vector<std::int32_t> list;
    const std::int32_t count = DGTreeViewGetSelCount(dialId, itemId);
    // A count below 1 returns an empty list without asking for the items.
    if (count < 1)
        return list;
    list.resize(static_cast<std::size_t>(count));
    // Shrinks the list to the number of items the host actually wrote; a negative answer becomes
    // empty.
    list.resize(static_cast<std::size_t>(std::max(0, DGTreeViewGetSelItems(dialId, itemId, list.data(), count))));
    return list;
}

}  // namespace

// ---- Node ----

TreeViewControl::Node::Node(const ControlLink& link, std::int32_t item)
    : link(link), item(item), endFlag(item == NoItem)
{
}

std::int32_t TreeViewControl::Node::related(std::int32_t from, std::int16_t relation) const
{
    // Answers the neighbour of from named by relation, or NoItem when there is none.
    return DGTreeViewGetItem(link.getPanelId(), link.getItemId(), from, relation);
}

TreeViewControl::iterator TreeViewControl::Node::firstChild()
{
    return iterator(std::make_unique<Node>(link, related(item, FirstChild)), 1);
}

TreeViewControl::iterator TreeViewControl::Node::parent()
{
    std::int32_t above = related(item, Parent);
    // Top-level items report the host root as parent, which becomes NoItem so that their parent is
    // an end node.
    if (above == HostRoot)
        above = NoItem;
    return iterator(std::make_unique<Node>(link, above), 1);
}

TreeViewControl::iterator TreeViewControl::Node::childEnd()
{
    auto node = std::make_unique<Node>(link, related(item, FirstChild));
    // The node holds the first child's item but is flagged as ended, so it stands for the end of a
    // mode 1 walk over the children.
    node->endFlag = true;
    return iterator(std::move(node), 1);
}

TreeViewControl::iterator TreeViewControl::Node::appendChild()
{
    const std::int32_t made = DGTreeViewInsertItem(link.getPanelId(), link.getItemId(), item, InsertLast);
    return iterator(std::make_unique<Node>(link, made), 1);
}

TreeViewControl::const_iterator TreeViewControl::Node::firstChild() const
{
    // Reuses the non-const walk, which only queries the host.
    return const_cast<Node*>(this)->firstChild();
}

TreeViewControl::const_iterator TreeViewControl::Node::parent() const
{
    return const_cast<Node*>(this)->parent();
}

TreeViewControl::const_iterator TreeViewControl::Node::childEnd() const
{
    return const_cast<Node*>(this)->childEnd();
}

std::unique_ptr<Setting> TreeViewControl::Node::getValue() const
{
    return std::make_unique<StringSetting>(getText());
}

String TreeViewControl::Node::getText() const
{
    return String(DGTreeViewGetItemText(link.getPanelId(), link.getItemId(), item));
}

Colour TreeViewControl::Node::getColour() const
{
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    DGTreeViewGetItemColor(link.getPanelId(), link.getItemId(), item, &red, &green, &blue);
    // The alpha channel is always full.
    return Colour(red, green, blue, std::uint16_t{65535});
}

TextStyle TreeViewControl::Node::getTextStyle() const
{
    // The host keeps the item style and colour apart, so the style is built at the fixed text size
    // and the colour is read separately.
    TextStyle style(fromHostItemStyle(DGTreeViewGetItemStyle(link.getPanelId(), link.getItemId(), item)), ItemTextSize);
    style.setColour(getColour());
    return style;
}

bool TreeViewControl::Node::isExpanded() const
{
    return DGTreeViewIsItemExpanded(link.getPanelId(), link.getItemId(), item);
}

bool TreeViewControl::Node::isSelected() const
{
    // Selected when the host's selected answer searched from this item is the item itself.
    return DGTreeViewGetSelected(link.getPanelId(), link.getItemId(), item) == item;
}

bool TreeViewControl::Node::isTopLevel() const
{
    return related(item, Parent) == HostRoot;
}

std::int64_t TreeViewControl::Node::getUserData() const
{
    return DGTreeViewGetItemUserData(link.getPanelId(), link.getItemId(), item);
}

void TreeViewControl::Node::redraw()
{
    DGTreeViewRedrawItem(link.getPanelId(), link.getItemId(), item);
}

void TreeViewControl::Node::setValue(const Setting& setting)
{
    String text;
    setText(setting.getText(text));
}

void TreeViewControl::Node::setText(const String& text)
{
    DGTreeViewSetItemText(link.getPanelId(), link.getItemId(), item, text.toUniString());
}

void TreeViewControl::Node::setIcon(const Image& image)
{
    DGTreeViewSetItemIcon(link.getPanelId(), link.getItemId(), item, 0, image.toHostIcon());
}

void TreeViewControl::Node::setColour(const Colour& colour)
{
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    colour.toRGB16(red, green, blue);
    DGTreeViewSetItemColor(link.getPanelId(), link.getItemId(), item, red, green, blue);
}

void TreeViewControl::Node::setTextStyle(const TextStyle& style)
{
    DGTreeViewSetItemStyle(link.getPanelId(), link.getItemId(), item, toHostItemStyle(style.getStyle()));
    setColour(style.getColour());
}

void TreeViewControl::Node::setExpanded(bool expand)
{
    if (expand)
        DGTreeViewExpandItem(link.getPanelId(), link.getItemId(), item);
    else
        DGTreeViewCollapseItem(link.getPanelId(), link.getItemId(), item);
}

void TreeViewControl::Node::select(bool on)
{
    if (on)
        DGTreeViewSelectItem(link.getPanelId(), link.getItemId(), item);
    else
        DGTreeViewDeselectItem(link.getPanelId(), link.getItemId(), item);
}

void TreeViewControl::Node::setUserData(std::int64_t value)
{
    DGTreeViewSetItemUserData(link.getPanelId(), link.getItemId(), item, value);
}

// Answers the neighbour of this item in selection order. With the list [7, 3, 9], item 3 gives 9
// forward and 7 backward, and item 9 gives NoItem forward. When the list is empty or lacks the
// item, forward asks the host for the selected item from here; backward gives NoItem for an empty
// list, or the last item for an item not in the list.
std::int32_t TreeViewControl::Node::nextSelected(bool forward) const
{
    const auto list = selectionList(link.getPanelId(), link.getItemId());
    if (list.empty())
        return forward ? DGTreeViewGetSelected(link.getPanelId(), link.getItemId(), item) : NoItem;
    const auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end())
        return forward ? DGTreeViewGetSelected(link.getPanelId(), link.getItemId(), item) : list.back();
    if (forward)
        return at + 1 == list.end() ? NoItem : *(at + 1);
    return at == list.begin() ? NoItem : *(at - 1);
}

bool TreeViewControl::Node::moveForward(std::int32_t mode)
{
    // Stepping from an end node throws; reaching no next item below instead sets endFlag, keeps
    // the item and returns false.
    if (endFlag || item == NoItem)
        throwOutOfRange("TreeViewControl::Node::moveForward");
    std::int32_t next = item;
    switch (mode) {
    case 0: {
        // Pre-order: first child, else next sibling, else climb parents and try their next
        // siblings until the host root. If A has children B and C and a next sibling D, then from
        // C the walk finds no child or sibling, climbs to A and lands on D.
        next = related(item, FirstChild);
        for (std::int32_t from = item; next == NoItem;) {
            next = related(from, NextSibling);
            if (next != NoItem)
                break;
            from = related(from, Parent);
            if (from == HostRoot || from == NoItem)
                break;
        }
        break;
    }
    case 1:
        next = related(item, NextSibling);
        break;
    case 2:
        next = nextSelected(true);
        break;
    case 3:
        next = related(item, NextVisible);
        break;
    default:
        break;
    }
    if (next == NoItem) {
        endFlag = true;
        return false;
    }
    item = next;
    return true;
}

bool TreeViewControl::Node::moveBackward(std::int32_t mode)
{
    std::int32_t previous = item;
    switch (mode) {
    case 0:
        previous = related(item, PreviousSibling);
        // Reverse pre-order: the previous sibling's deepest last descendant, found by going to the
        // first child and then across to the last sibling at each level; with no previous sibling,
        // the parent.
        if (previous != NoItem) {
            for (std::int32_t child = related(previous, FirstChild); child != NoItem;
                 child = related(previous, FirstChild)) {
                previous = child;
                for (std::int32_t next = related(previous, NextSibling); next != NoItem;
                     next = related(previous, NextSibling))
                    previous = next;
            }
        } else {
            previous = related(item, Parent);
            if (previous == HostRoot)
                previous = NoItem;
        }
        break;
    case 1:
        previous = related(item, PreviousSibling);
        break;
    case 2:
        previous = nextSelected(false);
        break;
    case 3:
        // From an end node, mode 3 starts at the last visible item of the whole tree.
        previous = endFlag || item == NoItem ? related(HostRoot, LastVisible) : related(item, PreviousVisible);
        break;
    default:
        break;
    }
    // The item is stored before the check, so a failed step leaves the node on NoItem. A
    // successful step clears endFlag, which lets a walk step back from its end.
    item = previous;
    if (previous == NoItem)
        throwOutOfRange("TreeViewControl::Node::moveBackward");
    endFlag = false;
    return true;
}

// ---- TreeViewControl ----

TreeViewControl::TreeViewControl(const ControlLink& link) : HostItemControl(link, 1, 1) {}

TreeViewControl::TreeViewControl(const TreeViewControl& other)
    : HostItemControl(other), root(other.root ? std::make_unique<Node>(*other.root) : nullptr)
{
}

TreeViewControl::~TreeViewControl()
{
    root.reset();
    hostItem.reset();
}

bool TreeViewControl::publish(const Event& event)
{
    const auto* change = dynamic_cast<const InterfaceEvent*>(&event);
    DGMousePosData mouse;
    // Acts only on item changes while the mouse modifiers show the option key alone; a failed
    // mouse query skips this part.
    if (change != nullptr && change->getMethodCode() == ItemEvent::ChangedMethod &&
        DGGetMousePosition(getDialogId(), &mouse) && mouse.modifiers == OptionKeyAlone) {
        // Drawing stays off during the recursive expand or collapse, and then the item is redrawn
        // once.
        DGTreeViewDisableDraw(getDialogId(), getItemId(0));
        const auto* record = static_cast<const DG::TreeViewChangeEventArg*>(change->getData());
        if (record != nullptr && record->treeItem != HostRoot) {
            // Finds the changed item by a linear pre-order walk from the stored root, so items
            // outside it are not found.
            iterator found = begin(0);
            while (found != end() && found.getNode().getIndex() != record->treeItem)
                ++found;
            if (found != end()) {
                if (record->changeType == ExpandedChange)
                    expandAll(found);
                else if (record->changeType == CollapsedChange)
                    collapseAll(found);
            }
        }
        DGTreeViewEnableDraw(getDialogId(), getItemId(0));
        DGRedrawItem(getDialogId(), getItemId(0));
    }
    return Publisher::publish(event);
}

std::unique_ptr<ControlObserver> TreeViewControl::createObserver()
{
    return std::make_unique<Observer>();
}

TreeViewControl::iterator TreeViewControl::makeIterator(std::int32_t item, std::int32_t mode) const
{
    return iterator(std::make_unique<Node>(getLink(0), item), mode);
}

TreeViewControl::Node* TreeViewControl::getRoot()
{
    if (root == nullptr) {
        // The root is created lazily as an item under the host root at position 0; if this fails,
        // null is returned and a later call tries again.
        const std::int32_t made = DGTreeViewInsertItem(getDialogId(), getItemId(0), HostRoot, 0);
        if (made == NoItem)
            return nullptr;
        root = std::make_unique<Node>(getLink(0), made);
    }
    return root.get();
}

TreeViewControl::iterator TreeViewControl::begin(std::int32_t mode)
{
    Node* top = getRoot();
    if (top == nullptr)
        return end();
    const std::int32_t item = top->getIndex();
    // Modes 0 and 3 start at the root itself, mode 1 at the root's first child, and mode 2 at the
    // host's selected item searched from the root; any other mode gives a node on NoItem.
    switch (mode) {
    case 0:
    case 3:
        return makeIterator(item, mode);
    case 1:
        return makeIterator(DGTreeViewGetItem(getDialogId(), getItemId(0), item, FirstChild), mode);
    case 2:
        return makeIterator(DGTreeViewGetSelected(getDialogId(), getItemId(0), item), mode);
    default:
        return makeIterator(NoItem, mode);
    }
}

TreeViewControl::const_iterator TreeViewControl::begin(std::int32_t mode) const
{
    return const_cast<TreeViewControl*>(this)->begin(mode);
}

TreeViewControl::iterator TreeViewControl::end()
{
    return makeIterator(NoItem, 0);
}

TreeViewControl::const_iterator TreeViewControl::end() const
{
    return const_cast<TreeViewControl*>(this)->end();
}

TreeViewControl::iterator TreeViewControl::rbegin(std::int32_t mode)
{
    // Uses the base class count rather than the host tree count.
    if (DialogControl::getItemCount() < 1 || mode < 0 || mode > 3)
        return makeIterator(NoItem, mode);
    std::int32_t last = NoItem;
    switch (mode) {
    case 0:
    case 1:
        // The last of the walk: mode 0 the deepest last item below the root.
        for (iterator walk = begin(mode); walk != end(); ++walk)
            last = walk.getNode().getIndex();
        break;
    case 2: {
        // Called only so that the root item exists.
        begin(0);
        const auto list = selectionList(getDialogId(), getItemId(0));
        last = list.empty() ? NoItem : list.back();
        break;
    }
    default:
        begin(0);
        last = DGTreeViewGetItem(getDialogId(), getItemId(0), HostRoot, LastVisible);
        break;
    }
    return makeIterator(last, mode);
}

TreeViewControl::const_iterator TreeViewControl::rbegin(std::int32_t mode) const
{
    return const_cast<TreeViewControl*>(this)->rbegin(mode);
}

TreeViewControl::iterator TreeViewControl::iteratorAt(std::int32_t item, std::int32_t mode)
{
    return makeIterator(item, mode);
}

TreeViewControl::const_iterator TreeViewControl::iteratorAt(std::int32_t item, std::int32_t mode) const
{
    return makeIterator(item, mode);
}

void TreeViewControl::selectAll()
{
    DGTreeViewSelectItem(getDialogId(), getItemId(0), HostRoot);
}

void TreeViewControl::deselectAll()
{
    DGTreeViewDeselectItem(getDialogId(), getItemId(0), HostRoot);
}

void TreeViewControl::expandAll(const iterator& position)
{
    // An end position means the whole tree from the root; each parent is expanded before its
    // children.
    iterator at = position == end() ? begin(0) : position;
    if (at == end())
        return;
    at.isValid(true);
    Node& node = at.getNode();
    DGTreeViewExpandItem(getDialogId(), getItemId(0), node.getIndex());
    for (iterator child = node.firstChild(); child != node.childEnd(); ++child)
        expandAll(child);
}

void TreeViewControl::collapseAll(const iterator& position)
{
    iterator at = position == end() ? begin(0) : position;
    if (at == end())
        return;
    at.isValid(true);
    Node& node = at.getNode();
    // Children are collapsed before their parent.
    for (iterator child = node.firstChild(); child != node.childEnd(); ++child)
        collapseAll(child);
    DGTreeViewCollapseItem(getDialogId(), getItemId(0), node.getIndex());
}

void TreeViewControl::collectItems(std::set<iterator>& items, bool selectedOnly, bool wholeSubtree, bool branches,
                                   bool leaves, const iterator& from)
{
    const iterator top = begin(0);
    if (from == top || from == end()) {
        // Nothing is collected when the root has no children.
        if (begin(1) == end())
            return;
        // With wholeSubtree and a selected root, the selection filter is dropped for everything
        // below it.
        const bool rootStands = top != end() && wholeSubtree && top.getNode().isSelected();
        for (iterator child = begin(1); child != end(); ++child)
            collectItems(items, selectedOnly && !rootStands, wholeSubtree, branches, leaves, child);
        return;
    }
    from.isValid(true);
    const Node& node = from.getNode();
    // With only selectedOnly set, the topmost selected items are collected and not descended into.
    // For example, if A is selected and its child B is selected, only A is collected.
    const bool topOnly = selectedOnly && !wholeSubtree && !branches && !leaves;
    const bool hasChildren = node.firstChild() != node.childEnd();
    const bool selected = node.isSelected();
    const bool qualifies =
        (!selectedOnly || selected) && (topOnly || (leaves && !hasChildren) || (branches && hasChildren));
    if (qualifies) {
        items.insert(from);
        if (topOnly)
            return;
    }
    for (const_iterator child = node.firstChild(); child != node.childEnd(); ++child)
        collectItems(items, selectedOnly && !(selected && wholeSubtree), wholeSubtree, branches, leaves,
                     iteratorAt(child.getNode().getIndex(), 1));
}

std::int32_t TreeViewControl::getItemCount() const
{
    return DGTreeViewGetItemCount(getDialogId(), getItemId(0));
}

TreeViewControl::iterator TreeViewControl::insert(const iterator& position)
{
    position.isValid(false);
    // An end position appends a last child to the root.
    if (position == end()) {
        iterator top = begin(0);
        if (top == end())
            return top;
        return top.getNode().appendChild();
    }
    std::int32_t parent = NoItem;
    std::int32_t after = InsertFirst;
    const std::int32_t item = position.getNode().getIndex();
    // At the root, the new item becomes its first child; otherwise it is inserted just before
    // position, after its previous sibling or first when there is none.
    if (position == begin(0)) {
        parent = item;
    } else {
        parent = DGTreeViewGetItem(getDialogId(), getItemId(0), item, Parent);
        if (parent == HostRoot || parent == NoItem)
            makeIterator(NoItem, 0).isValid(true);
        const std::int32_t previous = DGTreeViewGetItem(getDialogId(), getItemId(0), item, PreviousSibling);
        if (previous != NoItem)
            after = previous;
    }
    const std::int32_t made = DGTreeViewInsertItem(getDialogId(), getItemId(0), parent, after);
    // A failed insert answers end.
    return made == NoItem ? end() : makeIterator(made, 0);
}

bool TreeViewControl::isInside(std::int32_t item, std::int32_t ancestor) const
{
    // An item counts as inside itself; the walk stops at the host root or NoItem.
    for (std::int32_t at = item; at != HostRoot && at != NoItem;
         at = DGTreeViewGetItem(getDialogId(), getItemId(0), at, Parent))
        if (at == ancestor)
            return true;
    return false;
}

TreeViewControl::iterator TreeViewControl::erase(const iterator& position)
{
    iterator next = position;
    next.isValid(true);
    const std::int32_t item = position.getNode().getIndex();
    // The host deletes the sub-items with the item: step until the answer
    // stands outside the deleted subtree.
    do
        next.getNode().moveForward(next.getMode());
    while (next != end() && isInside(next.getNode().getIndex(), item));
    position.isValid(true);
    // Dropping the stored root makes the next begin create a new one.
    if (root != nullptr && root->getIndex() == item)
        root.reset();
    DGTreeViewDeleteItem(getDialogId(), getItemId(0), item);
    return next;
}

void TreeViewControl::deleteRoot()
{
    if (root == nullptr)
        return;
    DGTreeViewDeleteItem(getDialogId(), getItemId(0), root->getIndex());
    // A later begin creates a new root item.
    root.reset();
}

void TreeViewControl::setDrawEnabled(bool enable)
{
    if (enable)
        DGTreeViewEnableDraw(getDialogId(), getItemId(0));
    else
        DGTreeViewDisableDraw(getDialogId(), getItemId(0));
}

}  // namespace orvanta
