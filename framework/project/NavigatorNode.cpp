/*
 * Implements Node, a position in the host's navigator tree that holds one item, together with the
 * deep-copying iterator copies. Neighbours are read from the host on demand. firstChild and
 * sibling keep the raw child records in a shared Run, and each node made from a run remembers the
 * run and its place, so later sibling steps index the run instead of asking the host again. Each
 * run links to the run that held its parent, which lets parent() restore the parent's place.
 * moveForward and moveBackward build depth-first walks out of firstChild, sibling and parent,
 * while map roots step through the list of maps instead.
 */
#include "project/Navigator.h"

#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"
#include "project/NavigationMap.h"
#include "project/Project.h"

#include <cstddef>
#include <cstring>

namespace orvanta {

namespace {

// Dereferencing or stepping an invalid node throws a TracedException tagged out_of_range with the
// operation's name.
[[noreturn]] void throwOutOfRange(const char* operation)
{
    throw TracedException(String("out_of_range"), String(operation));
}

// Every lookup goes through the current project's navigator. With no project, the neighbour
// functions answer empty nodes or null lists.
Navigator* currentNavigator()
{
    Project* project = Host::get().getProject();
    return project != nullptr ? project->getNavigator() : nullptr;
}

bool isMapRoot(const Navigator::Node& node)
{
    return dynamic_cast<const NavigationMap*>(node.getItem().get()) != nullptr;
}

// Asks the host for the records of the children of the item (or map root) of
// guid in map; null when it fails or there are none. The caller disposes.
GSHandle readChildren(const Guid& guid, std::int32_t map)
{
    API::NavigatorItem query;
    query.guid = Host::toGuidRecord(guid);
    query.map = map;
    GSHandle records = nullptr;
    if (Host::call<Requests::GetNavigatorChildren>(&query, &records) != API::NoError)
        disposeHandle(records);
    return records;
}

// The children of the item (or map root) of guid, made as items of map.
Navigator::NodeListPointer childrenOf(const Guid& guid, std::int32_t map, bool firstOnly)
{
    Navigator* navigator = currentNavigator();
    if (navigator == nullptr)
        return nullptr;
    GSHandle records = readChildren(guid, map);
    // makeNodes turns the records into nodes of map; every caller in this file passes false for
    // firstOnly.
    return navigator->makeNodes(records, map, firstOnly);
}

}  // namespace

// A run keeps its own copy of the records: the host's handle is disposed of
// as soon as it is read, as every other answer is.
class Navigator::Node::Run {
public:
    // The record count is the handle size divided by the record size, so a handle holding 3
    // records plus stray bytes gives 3. The handle is released here, so the Run owns it from the
    // moment it is passed in.
    Run(GSHandle handle, const Guid& parent, std::shared_ptr<const Run> above, std::int32_t parentPlace)
        : parent(parent), above(std::move(above)), parentPlace(parentPlace)
    {
        if (handle != nullptr) {
            records.resize(static_cast<std::size_t>(getHandleSize(handle)) / sizeof(API::NavigatorItem));
            std::memcpy(static_cast<void*>(records.data()), *handle, records.size() * sizeof(API::NavigatorItem));
        }
        disposeHandle(handle);
    }

    std::int32_t size() const { return static_cast<std::int32_t>(records.size()); }
    const API::NavigatorItem& operator[](std::int32_t index) const { return records[static_cast<std::size_t>(index)]; }

    /// The item whose children these are.
    const Guid parent;
    /// The run that holds the parent (at parentPlace), when a walk read it.
    const std::shared_ptr<const Run> above;
    // The parent's index within above, as passed in by whoever read the run; sibling's fresh reads
    // pass -1.
    const std::int32_t parentPlace;

private:
    std::vector<API::NavigatorItem> records;
};

// Takes ownership of the raw pointer, and a null item makes an end node.
Navigator::Node::Node(NavigationData* item) : item(item), atEnd(item == nullptr) {}

// Clones item, so the node never shares the caller's object.
Navigator::Node::Node(const NavigationData& item) : item(item.clone()) {}

Navigator::Node::Node(std::shared_ptr<NavigationData> item) : item(std::move(item)), atEnd(this->item == nullptr) {}

Navigator::Node::~Node() = default;

// Clones the item but shares the run, so the copy keeps its place for sibling steps.
Navigator::Node Navigator::Node::deepCopy() const
{
    Node copy(item != nullptr ? item->clone() : nullptr);
    copy.atEnd = atEnd;
    copy.run = run;
    copy.place = place;
    return copy;
}

void Navigator::Node::reset()
{
    item.reset();
    atEnd = true;
    run.reset();
    place = -1;
}

// Nodes compare by getIndex, while Identity compares item guids instead: two null items are equal,
// and one null item is unequal to any other.
bool Navigator::Node::operator==(const Node& other) const
{
    return getIndex() == other.getIndex();
}

bool Navigator::Node::Identity::operator==(const Identity& other) const
{
    if (item == nullptr || other.item == nullptr)
        return item == nullptr && other.item == nullptr;
    return item->getGuid() == other.item->getGuid();
}

NavigationData& Navigator::Node::operator*()
{
    if (!isValid())
        throwOutOfRange("Navigator::Node::operator*");
    return *item;
}

const NavigationData& Navigator::Node::operator*() const
{
    if (!isValid())
        throwOutOfRange("Navigator::Node::operator* const");
    return *item;
}

NavigationData* Navigator::Node::operator->()
{
    if (!isValid())
        throwOutOfRange("Navigator::Node::operator->");
    return item.get();
}

const NavigationData* Navigator::Node::operator->() const
{
    if (!isValid())
        throwOutOfRange("Navigator::Node::operator-> const");
    return item.get();
}

// ---- Neighbours -------------------------------------------------------------------

Navigator::Node Navigator::Node::firstChild(const Node& node)
{
    // operator-> throws for an invalid node before any host request is made.
    const NavigationData* data = node.operator->();
    Navigator* navigator = currentNavigator();
    if (navigator == nullptr)
        return Node();
    // The whole run comes with the first child, for the sibling steps after it.
    const std::int32_t map = data->getMap();
    // The new run records node's own run and place as its above, so the child can later climb back
    // to node at its place. firstInRun skips records that makeNode cannot turn into a valid node.
    const auto children =
        std::make_shared<const Run>(readChildren(data->getGuid(), map), data->getGuid(), node.run, node.place);
    return firstInRun(children, 0, 1, map);
}

Navigator::NodeListPointer Navigator::Node::children(const Node& node)
{
    const NavigationData* data = node.operator->();
    return childrenOf(data->getGuid(), data->getMap(), false);
}

// Map roots have no parent. For any other node the host is asked, and the answer is built as a new
// node.
Navigator::Node Navigator::Node::parent(const Node& node)
{
    if (node.getItem() != nullptr && isMapRoot(node))
        return Node();
    const NavigationData* data = node.operator->();
    Navigator* navigator = currentNavigator();
    if (navigator == nullptr)
        return Node();
    const API::GuidRecord guid = Host::toGuidRecord(data->getGuid());
    API::NavigatorItem record;
    if (Host::call<Requests::GetNavigatorParent>(&guid, &record) != API::NoError)
        return Node();
    Node above = navigator->makeNode(record, data->getMap());
    // The parent keeps its place in the run a walk read it from.
    if (above.isValid() && node.run != nullptr && node.run->above != nullptr &&
        Host::toGuid(record.guid) == node.run->parent) {
        above.run = node.run->above;
        above.place = node.run->parentPlace;
    }
    return above;
}

// A map root's siblings are all the maps. For any other node, the parent's full child list is read
// again from the host, and node itself is part of it.
Navigator::NodeListPointer Navigator::Node::siblings(const Node& node)
{
    if (node.getItem() != nullptr && isMapRoot(node)) {
        Navigator* navigator = currentNavigator();
        return navigator != nullptr ? navigator->collectMaps(NavigationData::NoMap, false) : nullptr;
    }
    const Node above = parent(node);
    if (!above.isValid())
        return nullptr;
    return childrenOf(above->getGuid(), node->getMap(), false);
}

Navigator::Node Navigator::Node::sibling(const Node& node, bool forward)
{
    if (node.getItem() != nullptr && isMapRoot(node)) {
        const NodeListPointer roots = siblings(node);
        if (roots == nullptr)
            return Node();
        // The root is found in the list by getIndex equality, and its neighbour at the next or
        // previous index is answered; for example, the first root stepping backward gets an empty
        // node.
        for (std::size_t index = 0; index < roots->size(); ++index) {
            if (!((*roots)[index] == node))
                continue;
            if (forward)
                return index + 1 < roots->size() ? (*roots)[index + 1] : Node();
            return index > 0 ? (*roots)[index - 1] : Node();
        }
        return Node();
    }
    // As siblings, but only the neighbour is made into an item. The parent
    // is asked for at every step; a node made from a run of that parent's
    // children steps within it instead of reading the run again.
    const Node above = parent(node);
    Navigator* navigator = currentNavigator();
    if (!above.isValid() || navigator == nullptr)
        return Node();
    const std::int32_t step = forward ? 1 : -1;
    // A run already read for this parent is reused. For example, forward from place 4 the search
    // starts at 5 and skips records that makeNode cannot turn into nodes.
    if (node.run != nullptr && node.run->parent == above->getGuid())
        return firstInRun(node.run, node.place + step, step, node->getMap());
    const std::int32_t map = node->getMap();
    // Otherwise the run is read fresh with no link above it, node's index is found by guid, and
    // the search starts beside that index. A node missing from the run answers empty.
    const auto run = std::make_shared<const Run>(readChildren(above->getGuid(), map), above->getGuid(), nullptr, -1);
    const API::GuidRecord own = Host::toGuidRecord(node->getGuid());
    for (std::int32_t index = 0; index < run->size(); ++index) {
        if ((*run)[index].guid == own && navigator->makeNode((*run)[index], map).isValid())
            return firstInRun(run, index + step, step, map);
    }
    return Node();
}

Navigator::Node Navigator::Node::firstInRun(const std::shared_ptr<const Run>& run, std::int32_t from, std::int32_t step,
                                            std::int32_t map)
{
    Navigator* navigator = currentNavigator();
    if (navigator == nullptr)
        return Node();
    // Steps from from by step only while inside the run, so a start of -1 or of the run's size
    // answers an empty node at once.
    for (std::int32_t index = from; index >= 0 && index < run->size(); index += step) {
        Node node = navigator->makeNode((*run)[index], map);
        if (node.isValid()) {
            node.run = run;
            node.place = index;
            return node;
        }
    }
    return Node();
}

// ---- Moves ------------------------------------------------------------------------

void Navigator::Node::take(const Node& next)
{
    // An invalid next only sets atEnd; the old item, run and place are kept.
    if (next.isValid()) {
        item = next.item;
        atEnd = false;
        run = next.run;
        place = next.place;
    } else {
        atEnd = true;
    }
}

bool Navigator::Node::moveForward(std::int32_t mode)
{
    if (!isValid())
        throwOutOfRange("Navigator::Node::moveForward");
    Node next;
    // WalkAll and WalkMap go depth-first: to the first child, else to the next sibling, else to
    // the next sibling of the nearest ancestor that has one.
    if (mode == WalkAll || mode == WalkMap) {
        next = firstChild(*this);
        if (!next.isValid())
            next = sibling(*this, true);
        // Up to the nearest ancestor with a next sibling.
        Node cursor = *this;
        while (!next.isValid() && cursor.isValid()) {
            // The climb ends at a found sibling or when parent gives an invalid node past the top;
            // in that case the reset leaves cursor invalid and the loop stops.
            const Node above = parent(cursor.deepCopy());
            cursor.reset();
            if (above.isValid()) {
                next = sibling(above.deepCopy(), true);
                if (!next.isValid())
                    cursor = above;
            }
        }
        // WalkMap stops at the edge of the item's map, so a next node in another map is dropped
        // and the walk ends.
        if (mode == WalkMap && next.isValid() && next->getMap() != item->getMap())
            next = Node();
    } else if (mode == WalkSiblings) {
        // Any other mode leaves next empty, so the node moves to its end. Both moves always answer
        // true.
        next = sibling(*this, true);
    }
    take(next);
    return true;
}

bool Navigator::Node::moveBackward(std::int32_t mode)
{
    if (!isValid())
        throwOutOfRange("Navigator::Node::moveBackward");
    Node previous;
    if (mode == WalkAll || mode == WalkMap) {
        // Going back in depth-first order gives the deepest last descendant of the previous
        // sibling, or the parent when there is none. For example, stepping back from B in A(a1,
        // a2), B answers a2.
        previous = sibling(*this, false);
        if (previous.isValid()) {
            // Down to the deepest last descendant.
            for (Node child = firstChild(previous); child.isValid(); child = firstChild(previous)) {
                const NodeListPointer run = siblings(child);
                previous = run != nullptr ? run->back() : child;
            }
        } else {
            previous = parent(*this);
        }
        if (mode == WalkMap && previous.isValid() && previous->getMap() != item->getMap())
            previous = Node();
    } else if (mode == WalkSiblings) {
        previous = sibling(*this, false);
    }
    take(previous);
    return true;
}

// ---- Paths and walks --------------------------------------------------------------

String Navigator::Node::getPath(const String& separator) const
{
    // Builds the path from the parent upward, prepending each name, so the node's own name is left
    // out. For example, a view in folder F inside folder E gives E/F with separator /. The climb
    // stops at a map root with an empty name, while a named root becomes the first component.
    if (item != nullptr && isMapRoot(*this))
        return String();
    String text;
    for (Node cursor = parent(*this); cursor.isValid(); cursor = parent(cursor.deepCopy())) {
        const String name = cursor->getName();
        if (isMapRoot(cursor) && name.isEmpty())
            break;
        if (text.isEmpty()) {
            text = name;
        } else {
            String joined = name;
            joined += separator;
            joined += text;
            text = joined;
        }
    }
    return text;
}

Navigator::iterator Navigator::Node::begin() const
{
    // Walks the node's children as siblings, starting from the first child.
    return iterator(std::make_unique<Node>(firstChild(*this)), WalkSiblings);
}

Navigator::iterator Navigator::Node::up() const
{
    return iterator(std::make_unique<Node>(parent(*this)), WalkSiblings);
}

Navigator::iterator Navigator::Node::end() const
{
    // The end iterator holds no node at all.
    return iterator(nullptr, WalkAll);
}

// ---- Walk copies ------------------------------------------------------------------

template <>
ViewIterator<Navigator::Node>::ViewIterator(const ViewIterator& other)
    : node(other.node ? other.node->newDeepCopy() : nullptr), mode(other.mode)
{
}

// Iterator copies and assignments deep-copy their node, so stepping one copy never moves another.
// Self-assignment is skipped.
template <>
ViewIterator<Navigator::Node>& ViewIterator<Navigator::Node>::operator=(const ViewIterator& other)
{
    if (this != &other) {
        node.reset(other.node ? other.node->newDeepCopy() : nullptr);
        mode = other.mode;
    }
    return *this;
}

template <>
ViewIterator<const Navigator::Node>::ViewIterator(const ViewIterator& other)
    : node(other.node ? other.node->newDeepCopy() : nullptr), mode(other.mode)
{
}

// The same deep copy, for iterators over const nodes.
template <>
ViewIterator<const Navigator::Node>& ViewIterator<const Navigator::Node>::operator=(const ViewIterator& other)
{
    if (this != &other) {
        node.reset(other.node ? other.node->newDeepCopy() : nullptr);
        mode = other.mode;
    }
    return *this;
}

}  // namespace orvanta
