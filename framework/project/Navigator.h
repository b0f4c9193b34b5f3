#pragma once

// The host's project navigator as one tree: the roots of its maps (project
// map, view map, layout book, publisher sets) side by side, each with its
// folders and items below it. Only the map roots are kept: every step from a
// node to a child, a parent or a sibling asks the host and makes a fresh item
// from its record. A node made from the host's run of an item's children
// shares that run, so that a walk steps to a sibling once the host confirms
// the parent, without reading the whole run again at every step.

#include "host/api/NavigatorRecords.h"
#include "foundation/ViewIterator.h"
#include "project/NavigationData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class DatabaseLink;
class Layout;
class LayoutTarget;
class Storey;
class View;

/// The project navigator. Made by the Project on first use and deleted when
/// the Project forgets its host data.
class Navigator {
public:
    class Node;
    /// An ordered list of nodes, each sharing its item.
    using NodeList = std::vector<Node>;
    /// A list handed out; null means no nodes.
    using NodeListPointer = std::shared_ptr<NodeList>;
    /// A walk over the tree: modes 0 (depth first over every map), 1 (next
    /// sibling only) and 4 (depth first within one map); any other mode ends
    /// at the first step.
    using iterator = ViewIterator<Node>;
    using const_iterator = ViewIterator<const Node>;

    /// The walking modes.
    static constexpr std::int32_t WalkAll = 0;
    static constexpr std::int32_t WalkSiblings = 1;
    static constexpr std::int32_t WalkMap = 4;

    /// An empty navigator: no map roots read, last result 0.
    Navigator();
    ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    /// Answers the host result of the last request that records it (0: success).
    std::int32_t getResult() const { return lastResult; }

    /// Answers the roots of maps 1, 2 and 4 and of the publisher sets ('GNSE',
    /// 'GNSN') for map number 0 (all) or one map; with firstOnly only the
    /// first root found. Maps the host lacks are left out.
    NodeListPointer collectMaps(std::int32_t map, bool firstOnly) const;
    /// Answers the kept map root of key's Guid (the map number is not looked
    /// at), reading the roots first when none are kept; else an end node.
    Node findMap(const NavigationData::Key& key) const;
    /// Answers the node of a host item record in map: the map root when the
    /// record carries a root's Guid, else the item of the record's type in
    /// that map; an end node for map 0 or a type the map has no item for.
    Node makeNode(const API::NavigatorItem& record, std::int32_t map) const;
    /// Answers the root node of a host set record of map 1, 2, 4 or 5; an end
    /// node for any other map.
    static Node makeMapNode(const API::NavigatorSet& record, std::int32_t map);
    /// Answers the item of key's Guid ('GNIT') made as an item of key's map,
    /// or the map root of that Guid; an end node when the host has none.
    Node getNode(const NavigationData::Key& key) const;

    /// Answers a walk in mode from the root of map (0: the first map that
    /// exists), or the end when there is no such root (map 3 has none).
    iterator begin(std::int32_t map, std::int32_t mode);
    /// As begin, const.
    const_iterator begin(std::int32_t map, std::int32_t mode) const;
    /// Answers the end of every walk.
    iterator end();
    /// As end, const.
    const_iterator end() const;

    /// Answers the item of map named name (with identifier id when not empty
    /// and of itemType when not 0): searched by type over the map when a type
    /// and a name are given without a path, else along path (split at any
    /// character of separators) with name as a last component. The end for
    /// map 0 or nothing found. Throws "out_of_range" "...::isValid" for a
    /// path search in a map the host lacks.
    iterator find(const String& name, std::int32_t map, std::int32_t itemType, const String& id, const String& path,
                  const String& separators);
    /// As find, but the walk that found the item, in its mode (4 or 1).
    const_iterator find(const String& name, std::int32_t map, std::int32_t itemType, const String& id,
                        const String& path, const String& separators) const;
    /// Answers the items of map that show the database of link ('SNVI'):
    /// for the floor plan on storey, or without one on each storey from the
    /// lowest index up. Each request's result becomes the last result. Null
    /// when the Project has no drawing for link or nothing was found.
    NodeListPointer findNodes(const DatabaseLink& link, std::int32_t map, const Storey* storey = nullptr);
    /// Answers a walk in mode 0 at the first layout-map item that shows the
    /// database of link, or the end.
    iterator find(const DatabaseLink& link);
    /// Answers copies of the nodes below from (from the end: of the map
    /// roots and below them), children only or, with recursive, depth first.
    /// Throws "out_of_range" "...::isValid" for a from without an item.
    NodeListPointer collect(const iterator& from, bool recursive) const;

    /// Answers the nodes makeNode makes of a handle of host item records in
    /// map, in order (only the first with firstOnly); end nodes are left out.
    /// The handle is disposed of. Null when there are none.
    NodeListPointer makeNodes(GSHandle& records, std::int32_t map, bool firstOnly) const;

    /// Splits path at any character of separators into components; stops at
    /// the first empty one. Answers whether there is a component.
    static bool splitPath(const String& path, const String& separators, std::vector<String>& components);

    // ---- Editing ----
    // Items go after position when it stands on a node (under its parent),
    // else last under parent (first when parent has no child). Walks answered
    // stand on the item in mode 0, or are the end when the host refused.

    /// Answers the Guid of the item an item placed at position goes under:
    /// position's parent, else parent, else mapRoot. Throws "out_of_range"
    /// "...::isValid" when mapRoot (or the parent taken) is at the end.
    Guid placementParent(const iterator& mapRoot, const iterator& position, const iterator& parent) const;
    /// Moves node's item to its place ('SNIP'); answers whether the host did.
    /// Throws "...::isValid" when position is at the end and parent too.
    bool place(const iterator& mapRoot, const Node& node, const iterator& position, const iterator& parent);
    /// Places item in its own map (the first root of that map) whatever the
    /// outcome; answers a copy of item. Throws "...::isValid" at the end.
    iterator move(const iterator& item, const iterator& position, const iterator& parent);
    /// Creates a folder named name in the view map ('NHNV') or a layout
    /// subset in the layout map ('CRSS') and places it; map 0 takes the map
    /// of position's, else parent's item. The end without a view map, for
    /// other maps, when the host refuses (its code the last result) or the
    /// new subset cannot be found again or placed. Throws "...::isValid" for
    /// a view-map folder with parent at the end.
    iterator createFolder(const String& name, const iterator& position, const iterator& parent, std::int32_t map);
    /// Answers the folder at path (split at any character of separators) in
    /// map: found ones in mode 1; with create the missing folders are made
    /// below the last one found. The map's root for an empty path; the end
    /// for maps 0, 1 and 5 and whatever cannot be found or made. Throws
    /// "...::isValid" when map has no root.
    iterator findFolder(const String& path, std::int32_t map, const String& separators, bool create);
    /// Creates view in the view map ('NHNV', with its settings; refused
    /// settings are followed by 'CHNV' without them) and places it. With a
    /// link that is not empty, a view of another item type than link's
    /// drawing is replaced by a copy re-targeted to that drawing. The end
    /// without a view or its settings, without link's drawing, or when the
    /// host refuses (its code the last result).
    iterator createView(std::unique_ptr<View>& view, const DatabaseLink& link, const iterator& position,
                        const iterator& parent);
    /// Creates a layout named as target on master (null: the master of
    /// target's layout), takes it into target and places the layout's item
    /// when position or parent stands on a node. The layout may be made and
    /// the end answered all the same: when no single item shows it.
    iterator createLayout(LayoutTarget& target, Layout* master, const iterator& position, const iterator& parent);
    /// Writes view with its settings ('CHNV'; refused settings: again
    /// without them) and takes the host's record; nothing without settings.
    /// Answers a walk on a copy of view.
    iterator updateView(View& view);
    /// Answers the walk after item (in item's mode) and removes item: a
    /// layout's database is deleted; a view is only written back ('CHNV'
    /// with its record alone), which leaves it in the host. Throws
    /// "...::isValid" at the end.
    iterator erase(const iterator& item);

private:
    const_iterator search(const String& name, std::int32_t map, std::int32_t itemType, const String& id,
                          const String& path, const String& separators) const;
    void collectRun(const NodeListPointer& run, bool recursive, NodeListPointer& list) const;

    mutable NodeListPointer maps;
    std::int32_t lastResult = 0;
};

/// A position in the navigator: an item (shared) and whether a move found no
/// further node. A node is valid when it has an item and is not at the end.
class Navigator::Node {
public:
    /// A node owning item; at the end when item is null.
    explicit Node(NavigationData* item = nullptr);
    /// A node on a copy of item.
    explicit Node(const NavigationData& item);
    /// A node sharing item; at the end when item is null.
    explicit Node(std::shared_ptr<NavigationData> item);
    /// Shares other's item.
    Node(const Node& other) = default;
    /// Shares other's item.
    Node& operator=(const Node& other) = default;
    ~Node();

    /// Answers whether it has an item and is not at the end.
    bool isValid() const { return item != nullptr && !atEnd; }
    /// Answers the names of the ancestors, topmost first (a map root's when
    /// not empty), joined by separator; empty for a map root. Throws as
    /// operator-> const for a node that is not valid.
    String getPath(const String& separator) const;

    /// Answers a node on a copy of the item, with the same end flag.
    Node deepCopy() const;
    /// Answers a new node sharing the item (caller owns).
    Node* newCopy() const { return new Node(*this); }
    /// Answers a new node on a copy of the item (caller owns).
    Node* newDeepCopy() const { return new Node(deepCopy()); }
    /// Drops the item and goes to the end.
    void reset();

    /// Equal when neither has an item, or both items' Guids are equal.
    bool operator==(const Node& other) const;

    /// Answers the item; "out_of_range" "Navigator::Node::operator*" when not valid.
    NavigationData& operator*();
    /// As operator*, "Navigator::Node::operator* const".
    const NavigationData& operator*() const;
    /// As operator*, "Navigator::Node::operator->".
    NavigationData* operator->();
    /// As operator*, "Navigator::Node::operator-> const".
    const NavigationData* operator->() const;
    /// Answers the shared item (may be null).
    const std::shared_ptr<NavigationData>& getItem() const { return item; }

    /// Answers the first child of node ('GNCI'), or an end node.
    static Node firstChild(const Node& node);
    /// Answers the parent of node ('GNPI'): the map root for a top-level item
    /// when the host gives it; an end node for a map root or on failure.
    static Node parent(const Node& node);
    /// Answers the next (forward) or previous sibling of node, or an end node.
    /// The parent is always asked for ('GNPI'); its children are read again
    /// ('GNCI') only when node was not made from a run of that parent's
    /// children, so that a walk reads each run once and stays linear.
    static Node sibling(const Node& node, bool forward);
    /// Answers node and its siblings in the host's order (for a map root:
    /// the map roots); null when there are none.
    static NodeListPointer siblings(const Node& node);
    /// Answers the children of node in the host's order (one 'GNCI'); null
    /// when there are none. Throws as operator-> const when not valid.
    static NodeListPointer children(const Node& node);

    /// Moves to the next node of mode; at the end it keeps its item. Throws
    /// "out_of_range" "Navigator::Node::moveForward" when not valid.
    bool moveForward(std::int32_t mode);
    /// Moves to the previous node of mode, as moveForward.
    bool moveBackward(std::int32_t mode);

    /// Answers a walk in mode 1 from the first child.
    iterator begin() const;
    /// Answers a walk in mode 1 from the parent.
    iterator up() const;
    /// Answers the end of every walk.
    iterator end() const;

    /// What walks compare: the item's Guid; walks on nodes are never ordered.
    class Identity {
    public:
        explicit Identity(const NavigationData* item) : item(item) {}
        /// Both without item, or both items with the same Guid.
        bool operator==(const Identity& other) const;
        /// Never: only the end orders before a node.
        bool operator<(const Identity&) const { return false; }

    private:
        const NavigationData* item;
    };
    /// For walks: at the end (or without item).
    bool isEnd() const { return !isValid(); }
    /// For walks: whether it has an item.
    bool hasControl() const { return item != nullptr; }
    /// For walks: what two nodes compare.
    Identity getIndex() const { return Identity(item.get()); }

    /// The records of an item's children as the host last answered them,
    /// kept by the nodes made from them (see sibling).
    class Run;

private:
    void take(const Node& next);
    // The first valid node made from run's records from index from on, in
    // steps of step (1 or -1), as items of map; an end node when none is.
    static Node firstInRun(const std::shared_ptr<const Run>& run, std::int32_t from, std::int32_t step,
                           std::int32_t map);

    std::shared_ptr<NavigationData> item;
    bool atEnd = false;
    // The run the node was made from and its place there; none for a node
    // made otherwise.
    std::shared_ptr<const Run> run;
    std::int32_t place = -1;
};

// Copying a walk copies its item, so that the copies never change each other.
template <>
ViewIterator<Navigator::Node>::ViewIterator(const ViewIterator& other);
template <>
ViewIterator<Navigator::Node>& ViewIterator<Navigator::Node>::operator=(const ViewIterator& other);
template <>
ViewIterator<const Navigator::Node>::ViewIterator(const ViewIterator& other);
template <>
ViewIterator<const Navigator::Node>& ViewIterator<const Navigator::Node>::operator=(const ViewIterator& other);

}  // namespace orvanta
