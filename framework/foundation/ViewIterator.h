#pragma once

// The iterator over a control's item references (Nodes): it owns a heap copy
// of its Node and an iteration mode whose meaning is the Node's. A Node
// offers isEnd, getIndex, moveForward(mode) and moveBackward(mode).

#include "foundation/String.h"
#include "foundation/TracedException.h"

#include <boost/core/demangle.hpp>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace orvanta {

/// An iterator over the Nodes of one control.
template <class Node>
class ViewIterator {
public:
    using NodeType = std::remove_const_t<Node>;

    /// An iterator owning node (may be null) in mode.
    ViewIterator(std::unique_ptr<NodeType> node, std::int32_t mode) : node(std::move(node)), mode(mode) {}
    /// A heap copy of other's Node and its mode.
    ViewIterator(const ViewIterator& other)
        : node(other.node ? std::make_unique<NodeType>(*other.node) : nullptr), mode(other.mode)
    {
    }
    /// A const iterator from a plain one of the same Node (one way only: a
    /// two-way conversion makes C++20's reversed == ambiguous).
    template <class Other, class = std::enable_if_t<std::is_same_v<const Other, Node> && !std::is_same_v<Other, Node>>>
    ViewIterator(const ViewIterator<Other>& other)
        : node(other.hasNode() ? std::make_unique<NodeType>(other.getNode()) : nullptr), mode(other.getMode())
    {
    }
    /// Takes a heap copy of other's Node and its mode.
    ViewIterator& operator=(const ViewIterator& other)
    {
        if (this != &other) {
            node = other.node ? std::make_unique<NodeType>(*other.node) : nullptr;
            mode = other.mode;
        }
        return *this;
    }
    virtual ~ViewIterator() = default;

    /// Both at the end, or both on items of equal index.
    virtual bool operator==(const ViewIterator& other) const
    {
        const bool atEnd = isAtEnd();
        const bool otherAtEnd = other.isAtEnd();
        if (atEnd || otherAtEnd)
            return atEnd && otherAtEnd;
        return node->getIndex() == other.node->getIndex();
    }
    /// The negation of ==.
    virtual bool operator!=(const ViewIterator& other) const { return !(*this == other); }
    /// False when other is at the end; true when only this is; else by index.
    virtual bool operator<(const ViewIterator& other) const
    {
        if (other.isAtEnd())
            return false;
        if (isAtEnd())
            return true;
        return node->getIndex() < other.node->getIndex();
    }

    /// Answers the current Node; throws "out_of_range" "<type>::isValid"
    /// when the iterator stands on no item.
    Node& operator*() const
    {
        isValid(true);
        return *node;
    }
    /// Answers the current Node, checked as operator*.
    Node* operator->() const { return &**this; }
    /// Moves to the next Node of the mode.
    ViewIterator& operator++()
    {
        isValid(true);
        node->moveForward(mode);
        return *this;
    }
    /// Moves to the previous Node of the mode.
    ViewIterator& operator--()
    {
        isValid(true);
        node->moveBackward(mode);
        return *this;
    }
    /// Throws "out_of_range" "<type>::isValid" without a Node, without a
    /// control, or, with requireItem, at the end; answers true otherwise.
    bool isValid(bool requireItem) const
    {
        if (!node || !node->hasControl() || (requireItem && node->isEnd()))
            throw TracedException(String("out_of_range"),
                                  String((boost::core::demangle(typeid(*this).name()) + "::isValid").c_str()));
        return true;
    }

    /// Answers whether it holds a Node.
    bool hasNode() const { return node != nullptr; }
    /// Answers the Node unchecked (it must have one).
    Node& getNode() const { return *node; }
    /// Answers the mode.
    std::int32_t getMode() const { return mode; }

private:
    bool isAtEnd() const { return !node || node->isEnd(); }

    std::unique_ptr<NodeType> node;
    std::int32_t mode;
};

/// Answers the mode an iterator keeps: modes 1 and 3 iterate as 0 and are kept as 0.
inline std::int32_t storedIterationMode(std::int32_t mode)
{
    return mode == 1 || mode == 3 ? 0 : mode;
}

/// Answers where an iteration of mode over count items starts (-1: empty):
/// modes 0, 1 and 3 the first (reverse: the last) item, mode 2 the first
/// selected item (firstSelected) or, in reverse, the last one for which
/// isSelected holds; any other mode is empty.
template <class IsSelected>
std::int16_t iterationStart(std::int16_t count, std::int32_t mode, bool reverse, std::int16_t firstSelected,
                            IsSelected isSelected)
{
    if (count <= 0)
        return -1;
    switch (mode) {
    case 0:
    case 1:
    case 3:
        return reverse ? static_cast<std::int16_t>(count - 1) : 0;
    case 2:
        if (!reverse)
            return firstSelected;
        for (std::int16_t index = static_cast<std::int16_t>(count - 1); index >= 0; --index)
            if (isSelected(index))
                return index;
        return -1;
    default:
        return -1;
    }
}

}  // namespace orvanta
