/*
 * Fills a TreeViewControl from a shared LibraryTree. An explicit stack walks the tree from its
 * root, and each accepted child is pushed together with the view item it will be appended under.
 * Each created item stores its own index as user data, and itemMap maps that index to the node's
 * Guid. collectRecords uses the mapping to turn a view item back into tree entries. refill runs
 * the fill with drawing suspended and redraws once afterwards.
 */
#include "interface/LibraryTreeView.h"

#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "runtime/Image.h"
#include "project/Project.h"

namespace orvanta {

namespace {

constexpr std::int32_t RecordTexts = 32703;
constexpr std::int32_t UntitledText = 16;

// The top item's text: the project's name, else its file's name, else "Untitled".
String projectTitle()
{
    Project* project = Host::get().getProject();
    // Without a project the name stays empty and falls through to the resource text.
    String name = project != nullptr ? project->getProjectName() : String();
    if (name.isEmpty() && project != nullptr) {
        if (std::unique_ptr<DataFile> file = project->getProjectFile())
            name = file->getName();
    }
    if (name.isEmpty())
        name = Host::get().getResourceString(RecordTexts, UntitledText);
    return name;
}

// Switches the tree's drawing on again when the refill leaves, however it leaves.
class DrawingSuspension {
public:
    explicit DrawingSuspension(TreeViewControl& control) : control(control) { control.setDrawEnabled(false); }
    ~DrawingSuspension() { control.setDrawEnabled(true); }
    // Copying is deleted so that drawing is switched on exactly once for each suspension.
    DrawingSuspension(const DrawingSuspension&) = delete;
    DrawingSuspension& operator=(const DrawingSuspension&) = delete;

private:
    TreeViewControl& control;
};

}  // namespace

LibraryTreeView::LibraryTreeView(const ControlLink& link, std::shared_ptr<LibraryTree> tree, bool showParts)
    : TreeViewControl(link), tree(std::move(tree)), showParts(showParts)
{
}

LibraryTreeView::~LibraryTreeView()
{
    tree.reset();
    itemMap.clear();
    clearFilters();
}

void LibraryTreeView::refill()
{
    {
        DrawingSuspension suspension(*this);
        fill();
    }
    redraw();
}

void LibraryTreeView::fill()
{
    // Old items and their map entries go first, so an empty or rootless tree leaves an empty view.
    deleteRoot();
    itemMap.clear();
    if (tree == nullptr || tree->getRoot() == LibraryTree::NoNode)
        return;
    const LibraryTree::Index rootIndex = tree->getRoot();
    // Depth-first: siblings are popped, and so appended, in the reverse of childrenOf's order.
    std::vector<LibraryTree::Index> stack{rootIndex};
    // Maps each pushed node to the view item it must be appended under.
    std::map<LibraryTree::Index, iterator> parents;
    while (!stack.empty()) {
        const LibraryTree::Index index = stack.back();
        stack.pop_back();
        iterator current = end();
        if (index == rootIndex) {
            // The root is shown by the item that begin(0) answers, titled after the project.
            current = begin(0);
            Node& node = *current;
            node.setText(projectTitle());
            node.setIcon(Image(ProjectIcon));
            node.setUserData(node.getIndex());
            // The root's key is mapped too, so collectRecords can start from the top item.
            itemMap[node.getIndex()] = tree->getEntry(index).first;
        } else {
            const LibraryTree::Entry entry = tree->getEntry(index);
            // A skipped node's children are never pushed, so the node and everything below it
            // vanish together.
            if (entry.second == nullptr || (!entry.second->isFolder && !showParts))
                continue;
            const auto parent = parents.find(index);
            if (parent == parents.end())
                continue;
            current = (*parent->second).appendChild();
            Node& node = *current;
            const LibraryPart& record = *entry.second;
            // Folders show their whole name; parts show the name without its extension.
            node.setText(record.isFolder ? record.fileName : record.name);
            node.setIcon(Image(record.isFolder ? FolderIcon : PartIcon));
            node.setUserData(node.getIndex());
            itemMap[node.getIndex()] = entry.first;
        }
        for (LibraryTree::Index child : tree->childrenOf(index)) {
            const LibraryTree::Entry entry = tree->getEntry(child);
            // Children without a record are never pushed.
            if (entry.second != nullptr && accepts(entry)) {
                stack.push_back(child);
                parents.insert_or_assign(child, current);
            }
        }
    }
    // The top item is expanded so the libraries show at once.
    begin(0)->setExpanded(true);
}

void LibraryTreeView::collectRecords(std::vector<LibraryTree::Entry>& entries, const const_iterator& position,
                                     bool recursive)
{
    // An end position, or a view without a tree, adds nothing.
    if (position == end() || tree == nullptr)
        return;
    // The user data is the item's own view index set in fill; itemMap turns it into the node's
    // Guid.
    const std::int64_t item = position->getUserData();
    const auto found = itemMap.find(item);
    // Items that are not mapped, or are mapped to an invalid Guid, add nothing.
    if (found == itemMap.end() || !found->second.isValid())
        return;
    std::vector<LibraryTree::Index> indices;
    // The node is found by its Guid, and its indices are gathered, down to the whole subtree when
    // recursive.
    tree->collect(tree->indexOf(found->second), indices, recursive);
    for (LibraryTree::Index index : indices) {
        LibraryTree::Entry entry = tree->getEntry(index);
        if (entry.second != nullptr)
            entries.push_back(std::move(entry));
    }
}

}  // namespace orvanta
