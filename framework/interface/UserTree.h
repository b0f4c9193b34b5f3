#pragma once

// A tree of shared records keyed by unique IDs over a Boost graph: vertices
// and out-edges in vectors, bidirectional, edges in a list. A node is a
// vertex named by its index (dense: removing a node renumbers those after
// it); an edge runs from a parent to a child, and children keep the order
// they were added in. The root has no record and no parent.

#include "foundation/TracedException.h"

#include <boost/graph/adjacency_list.hpp>

#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace orvanta {

/// Vertex property tags of user trees: the unique ID, the record and a visibility flag.
enum vertex_uniqueID_t { vertex_uniqueID };
enum vertex_record_t { vertex_record };
enum vertex_visibility_t { vertex_visibility };

}  // namespace orvanta

namespace boost {
template <>
struct property_kind<orvanta::vertex_uniqueID_t> {
    using type = vertex_property_tag;
};
template <>
struct property_kind<orvanta::vertex_record_t> {
    using type = vertex_property_tag;
};
template <>
struct property_kind<orvanta::vertex_visibility_t> {
    using type = vertex_property_tag;
};
}  // namespace boost

namespace orvanta {

/// The graph under a user tree of Record keyed by Key.
template <class Record, class Key>
using UserTreeGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::bidirectionalS,
                          boost::property<vertex_uniqueID_t, Key,
                                          boost::property<vertex_record_t, std::shared_ptr<Record>,
                                                          boost::property<vertex_visibility_t, bool>>>,
                          boost::no_property, boost::no_property, boost::listS>;

/// A tree of shared records.
template <class Record, class Key>
class UserTree : public UserTreeGraph<Record, Key> {
public:
    using Graph = UserTreeGraph<Record, Key>;
    /// A node index (-1: none).
    using Index = std::uint64_t;
    static constexpr Index NoNode = static_cast<Index>(-1);
    /// A shared record.
    using RecordPtr = std::shared_ptr<Record>;
    /// (unique ID, shared record) of one node.
    using Entry = std::pair<Key, RecordPtr>;

    /// A predicate over entries; a filter that keeps an entry answers true.
    class Filter {
    public:
        virtual ~Filter() = default;
        /// Answers whether entry passes (other: a second entry, empty by default).
        virtual bool accept(const Entry& entry, const Entry& other = Entry()) const = 0;
    };
    /// A shared filter.
    using FilterPtr = std::shared_ptr<Filter>;
    /// Filters that must all accept.
    using FilterList = std::list<FilterPtr>;

    /// A position in the tree: a node index with its entry.
    class iterator {
    public:
        /// A position of tree at index with entry.
        iterator(const UserTree* tree = nullptr, Index index = NoNode, Entry entry = Entry())
            : tree(tree), index(index), entry(std::move(entry))
        {
        }
        /// Equal when the indices are.
        bool operator==(const iterator& other) const { return index == other.index; }
        /// Answers the index.
        Index getIndex() const { return index; }

    private:
        const UserTree* tree;
        Index index;
        Entry entry;
    };

    UserTree() = default;

    /// The end for fewer than two nodes, else the first node after the root.
    virtual iterator begin() { return boost::num_vertices(*this) < 2 ? end() : iterator(this, 1); }
    virtual iterator begin() const { return boost::num_vertices(*this) < 2 ? end() : iterator(this, 1); }
    /// No tree, index -1.
    virtual iterator end() { return iterator(); }
    virtual iterator end() const { return iterator(); }
    /// Answers a copy of the node's unique ID and record; throws
    /// "out_of_range" "UserTree::getEntry" for an index outside the tree.
    virtual Entry getEntry(Index index) const
    {
        checkIndex(index, "UserTree::getEntry");
        return Entry(boost::get(vertex_uniqueID, *this, index), boost::get(vertex_record, *this, index));
    }

    /// Adds a node of id and record (not visible) under parent (-1: none),
    /// first growing the node set so that parent exists; answers its index.
    Index addNode(Index parent, const Key& id, const RecordPtr& record)
    {
        const Index made = boost::add_vertex(*this);
        boost::put(vertex_uniqueID, *this, made, id);
        boost::put(vertex_record, *this, made, record);
        boost::put(vertex_visibility, *this, made, false);
        if (parent != NoNode) {
            while (boost::num_vertices(*this) <= parent)
                boost::add_vertex(*this);
            boost::add_edge(parent, made, *this);
        }
        return made;
    }
    /// Answers the node's parent: -1 for the root and for a node without one.
    Index getParent(Index index) const
    {
        if (index == root || index >= boost::num_vertices(*this))
            return NoNode;
        const auto [first, last] = boost::in_edges(index, *this);
        return first == last ? NoNode : boost::source(*first, *this);
    }
    /// Appends index and its children (recursive: its whole subtree, depth
    /// first) to list; nothing for -1 or an index the list holds already.
    void collect(Index index, std::vector<Index>& list, bool recursive) const
    {
        const std::size_t count = boost::num_vertices(*this);
        if (index == NoNode || index >= count)
            return;
        std::vector<bool> listed(count, false);
        for (Index held : list)
            if (held < count)
                listed[held] = true;
        if (listed[index])
            return;
        if (!recursive) {
            list.push_back(index);
            listed[index] = true;
            for (Index child : childrenOf(index))
                if (!listed[child]) {
                    listed[child] = true;
                    list.push_back(child);
                }
            return;
        }
        // An explicit stack: library folders may nest deeper than recursion is kind to.
        std::vector<Index> stack{index};
        while (!stack.empty()) {
            const Index at = stack.back();
            stack.pop_back();
            if (listed[at])
                continue;
            listed[at] = true;
            list.push_back(at);
            const std::vector<Index> children = childrenOf(at);
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }
    /// Answers the entry of the first node whose record's link equals link;
    /// an empty entry when none.
    template <class Link>
    Entry find(const Link& link) const
    {
        for (Index index = 0; index < boost::num_vertices(*this); ++index) {
            const RecordPtr& record = boost::get(vertex_record, *this, index);
            if (record && record->link == link)
                return getEntry(index);
        }
        return Entry();
    }
    /// Answers the first node whose unique ID is id; -1 when none.
    Index indexOf(const Key& id) const
    {
        for (Index index = 0; index < boost::num_vertices(*this); ++index)
            if (boost::get(vertex_uniqueID, *this, index) == id)
                return index;
        return NoNode;
    }
    /// Removes the node and its edges; the nodes above it move down by one.
    void removeNode(Index index)
    {
        if (index >= boost::num_vertices(*this))
            return;
        boost::clear_vertex(index, *this);
        boost::remove_vertex(index, *this);
        if (root != NoNode && root > index)
            --root;
        else if (root == index)
            root = NoNode;
    }
    /// Answers the node's children in the order they were added.
    std::vector<Index> childrenOf(Index index) const
    {
        std::vector<Index> children;
        if (index >= boost::num_vertices(*this))
            return children;
        for (auto [edge, last] = boost::out_edges(index, *this); edge != last; ++edge)
            children.push_back(boost::target(*edge, *this));
        return children;
    }
    /// Answers the number of nodes.
    std::size_t getNodeCount() const { return boost::num_vertices(*this); }
    /// Answers the root's index (-1: none).
    Index getRoot() const { return root; }
    /// Makes index the root.
    void setRoot(Index index) { root = index; }

private:
    void checkIndex(Index index, const char* operation) const
    {
        if (index >= boost::num_vertices(*this))
            throw TracedException(String("out_of_range"), String(operation));
    }

    Index root = NoNode;
};

}  // namespace orvanta
