#pragma once

// A tree view that shows a library tree: a top item named after the project,
// below it the library folders (and, when asked, the library parts), each
// item carrying its own host tree item id as user data, mapped to the unique
// ID of the tree node it shows. Nodes that a filter refuses are hidden with
// everything below them. Drawing is switched on again after a refill on
// every path, also when the refill fails.

#include "interface/LibraryTree.h"
#include "interface/TreeViewControl.h"
#include "interface/UserDataFilteredControl.h"

#include <map>
#include <memory>
#include <vector>

namespace orvanta {

/// A tree view of a shared LibraryTree under record filters.
class LibraryTreeView : public TreeViewControl, public UserDataFilteredControl<LibraryTree> {
public:
    /// The add-on's icons of the project, a folder and a library part.
    static constexpr std::int32_t ProjectIcon = 32402;
    static constexpr std::int32_t FolderIcon = 32403;
    static constexpr std::int32_t PartIcon = 32404;

    /// A view of tree on link; parts are shown with showParts.
    LibraryTreeView(const ControlLink& link, std::shared_ptr<LibraryTree> tree, bool showParts);
    ~LibraryTreeView() override;

    /// Empties the control and shows the tree again under the filters.
    virtual void refill();
    /// Appends the entries of the node that the item at position shows and
    /// of its children (recursive: its whole subtree), those with a record.
    void collectRecords(std::vector<LibraryTree::Entry>& entries, const const_iterator& position, bool recursive);

private:
    void fill();

    std::map<std::int64_t, Guid> itemMap;
    std::shared_ptr<LibraryTree> tree;
    bool showParts;
};

}  // namespace orvanta
