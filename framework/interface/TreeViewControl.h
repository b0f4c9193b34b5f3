#pragma once

// The control over one multi-selection tree view of a host dialog (kind
// 'TREE'). The host keeps the items; the control keeps only host tree item
// ids, and every item it makes lies below one top-level item, its root,
// inserted on the first walk. Nodes name items; iterators walk them depth
// first (mode 0), along siblings (1), through the selection in selection
// order (2) or through the visible items (3).
//
// Erasing an item with sub-items in mode 0 answers the item after its whole
// subtree, so the answer never names an item the host deleted with it.

#include "attributes/Colour.h"
#include "foundation/ViewIterator.h"
#include "interface/HostItemControl.h"
#include "interface/ValuelessControl.h"

#include <cstdint>
#include <memory>
#include <set>

namespace DG {
class MultiSelTreeView;
}

namespace orvanta {

class TreeViewControl;
extern template class HostItemControl<TreeViewControl, DG::MultiSelTreeView, ValuelessControl>;

/// A tree view of items with text, icon, colour, style and user data.
class TreeViewControl : public HostItemControl<TreeViewControl, DG::MultiSelTreeView, ValuelessControl> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'TREE';
    /// Host tree item ids with a meaning of their own.
    static constexpr std::int32_t HostRoot = 0;
    static constexpr std::int32_t NoItem = -1;

    class Node;
    class Observer;
    using iterator = ViewIterator<Node>;
    using const_iterator = ViewIterator<const Node>;

    /// A reference to one host tree item (-1: none).
    class Node {
    public:
        /// A Node of link's tree item; at the end when item is -1.
        Node(const ControlLink& link = ControlLink(), std::int32_t item = NoItem);

        /// Answers mode 1 on the first child; at the end when none.
        iterator firstChild();
        /// Answers mode 1 on the parent; at the end for a top-level item.
        iterator parent();
        /// Answers mode 1 at the end (equal to every end).
        iterator childEnd();
        /// Appends a child as the last one; answers mode 1 on it, at the end when refused.
        iterator appendChild();
        /// The const forms.
        const_iterator firstChild() const;
        const_iterator parent() const;
        const_iterator childEnd() const;

        /// Answers a new text setting of the item's text.
        std::unique_ptr<Setting> getValue() const;
        /// Answers the item's text.
        String getText() const;
        /// Answers the item's colour (opaque).
        Colour getColour() const;
        /// Answers the item's style (16 gives 1, 32 gives 2, 48 gives 4), 12 point, its colour.
        TextStyle getTextStyle() const;
        /// Answers whether the item is expanded.
        bool isExpanded() const;
        /// Answers whether the item is selected.
        bool isSelected() const;
        /// Answers whether the item's parent is the host's invisible root.
        bool isTopLevel() const;
        /// Answers the item's user data.
        std::int64_t getUserData() const;
        /// Redraws the item.
        void redraw();
        /// Sets the item's text from the setting's text.
        void setValue(const Setting& setting);
        /// Sets the item's text.
        void setText(const String& text);
        /// Sets the item's icon.
        void setIcon(const Image& image);
        /// Sets the item's colour.
        void setColour(const Colour& colour);
        /// Sets the item's style (1, 2, 4 as the host's 16, 32, 48) and colour.
        void setTextStyle(const TextStyle& style);
        /// Expands or collapses the item (one level).
        void setExpanded(bool expand);
        /// Selects or deselects the item.
        void select(bool on = true);
        /// Sets the item's user data.
        void setUserData(std::int64_t value);
        /// Steps to the next item of mode; false at the end, where the Node
        /// keeps its item. Throws "out_of_range"
        /// "TreeViewControl::Node::moveForward" when already at the end.
        bool moveForward(std::int32_t mode);
        /// Steps to the previous item of mode; throws "out_of_range"
        /// "TreeViewControl::Node::moveBackward" when there is none.
        bool moveBackward(std::int32_t mode);

        /// Answers whether the Node stands past the end of a walk.
        bool isEnd() const { return endFlag; }
        /// Answers the host tree item id.
        std::int32_t getIndex() const { return item; }
        /// Answers whether it names a control's item (a panel).
        bool hasControl() const { return link.getPanel() != nullptr; }
        /// Answers the link.
        const ControlLink& getLink() const { return link; }

    private:
        std::int32_t related(std::int32_t from, std::int16_t relation) const;
        std::int32_t nextSelected(bool forward) const;

        ControlLink link;
        std::int32_t item;
        bool endFlag;
    };

    /// A tree view of link; no root, no host item.
    explicit TreeViewControl(const ControlLink& link);
    /// A copy sharing the host item, with a copy of the root Node.
    TreeViewControl(const TreeViewControl& other);
    ~TreeViewControl() override;

    /// Expands or collapses a whole subtree on an option-click, then publishes.
    bool publish(const Event& event) override;
    /// A new tree view observer.
    std::unique_ptr<ControlObserver> createObserver() override;

    /// An iterator of mode on the first item of its walk (the root made when absent).
    virtual const_iterator begin(std::int32_t mode = 0) const;
    virtual iterator begin(std::int32_t mode = 0);
    /// The end.
    virtual const_iterator end() const;
    virtual iterator end();
    /// An iterator of mode on the last item of its walk; at the end when empty.
    virtual const_iterator rbegin(std::int32_t mode = 0) const;
    virtual iterator rbegin(std::int32_t mode = 0);
    /// An iterator of mode on item; at the end for -1.
    virtual const_iterator iteratorAt(std::int32_t item, std::int32_t mode = 0) const;
    virtual iterator iteratorAt(std::int32_t item, std::int32_t mode = 0);
    /// Selects every item.
    virtual void selectAll();
    /// Deselects every item.
    virtual void deselectAll();
    /// Expands the item (the root for the end) and everything below it.
    virtual void expandAll(const iterator& position);
    /// Collapses everything below the item (the root for the end), then the item.
    virtual void collapseAll(const iterator& position);
    /// Adds to items the items below from (the root for begin or end) that
    /// qualify: with selectedOnly alone the topmost selected ones;
    /// wholeSubtree lets a selected item stand for all below it; branches
    /// and leaves pick items with and without children.
    virtual void collectItems(std::set<iterator>& items, bool selectedOnly, bool wholeSubtree, bool branches,
                              bool leaves, const iterator& from);
    /// Answers the host's number of tree items (hides the control's own
    /// item count, which stays DialogControl::getItemCount).
    virtual std::int32_t getItemCount() const;

    /// Answers the root Node, made when absent; null when the host refuses it.
    Node* getRoot();
    /// Inserts an empty item before position (at the end: last under the
    /// root; at the root: first under it); answers it, the end when refused.
    iterator insert(const iterator& position);
    /// Deletes the item with its sub-items; answers the next item of the
    /// position's mode that survives the deletion.
    iterator erase(const iterator& position);
    /// Deletes the root item with everything below it.
    void deleteRoot();
    /// Switches the host's drawing of the tree on or off.
    void setDrawEnabled(bool enable);

private:
    iterator makeIterator(std::int32_t item, std::int32_t mode) const;
    bool isInside(std::int32_t item, std::int32_t ancestor) const;

    std::unique_ptr<Node> root;
};

}  // namespace orvanta
