/*
 * Edits the host's navigator tree: it moves items, makes folders (navigator items in the view map,
 * subsets in the layout map), finds or builds folder paths, and creates, retargets, updates and
 * erases views and layouts. Every change goes to the host as a request. place positions a node by
 * sending its new parent and the sibling it follows, and the creators call place after the host
 * has made the item. Walks are iterators that own their own Node, so each helper builds a fresh
 * one with walkAt rather than sharing one. The creators, updateView and erase keep the host's
 * result code in lastResult, and a failure answers end().
 */
#include "project/Navigator.h"

#include "attributes/DatabaseLink.h"
#include "runtime/Host.h"
#include "project/Detail.h"
#include "project/Document3D.h"
#include "project/Elevation.h"
#include "project/InteriorElevation.h"
#include "project/Layout.h"
#include "project/LayoutSubset.h"
#include "project/Model.h"
#include "project/NavigationFolder.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/Section.h"
#include "project/View.h"
#include "project/Worksheet.h"

namespace orvanta {

namespace {

// True only when the iterator holds a node that is itself valid, so an end iterator and one
// holding an emptied node both count as off the tree.
bool onNode(const Navigator::iterator& walk)
{
    return walk.hasNode() && walk.getNode().isValid();
}

// The iterator owns its own Node object, so later steps on it never move the caller's node.
Navigator::iterator walkAt(const Navigator::Node& node, std::int32_t mode = Navigator::WalkAll)
{
    return Navigator::iterator(std::make_unique<Navigator::Node>(node), mode);
}

// Folders are told apart by the dynamic type of the node's item, not by its map or its name.
bool isFolder(const Navigator::Node& node)
{
    return dynamic_cast<const NavigationFolder*>(node.getItem().get()) != nullptr;
}

// A copy of view re-targeted to drawing as a view of kind T; null when the
// drawing is not a T.
template <class T, class Made = DrawingView<T>>
std::unique_ptr<View> retargetAs(const View& view, Drawing& drawing, const Storey* storey = nullptr)
{
    // The cast checks the drawing's real class, so a drawing whose item type and class disagree
    // gives null instead of a mismatched view.
    if (dynamic_cast<T*>(&drawing) == nullptr)
        return nullptr;
    // The copy keeps the view's name and id, so it is the same entry aimed at another drawing;
    // storey is null except for plans.
    return std::make_unique<Made>(view, drawing, view.getName(), view.getId(), storey);
}

// A copy of view as a view of drawing's kind; null for a drawing that is not
// of the kind its item type names.
std::unique_ptr<View> retarget(const View& view, Drawing& drawing)
{
    // Dispatches on the drawing's navigator item type. For example, a drawing reporting 3 yields a
    // DrawingView<Section>, and types 5 and 6 both give Model views. Any other type gives null,
    // which createView treats as a failure.
    switch (drawing.getNavigatorItemType()) {
    case 2:
        // Plans use PlanView and carry the view's storey over; the other kinds use the default
        // DrawingView<T> with no storey.
        return retargetAs<Plan, PlanView>(view, drawing, view.getStorey());
    case 3:
        return retargetAs<Section>(view, drawing);
    case 4:
        return retargetAs<Detail>(view, drawing);
    case 5:
    case 6:
        return retargetAs<Model>(view, drawing);
    case 20:
        return retargetAs<Elevation>(view, drawing);
    case 21:
        return retargetAs<InteriorElevation>(view, drawing);
    case 22:
        return retargetAs<Worksheet>(view, drawing);
    case 23:
        return retargetAs<Document3D>(view, drawing);
    default:
        return nullptr;
    }
}

}  // namespace

// ---- Places -----------------------------------------------------------------------

Guid Navigator::placementParent(const iterator& mapRoot, const iterator& position, const iterator& parent) const
{
    mapRoot.isValid(true);
    // The parent is the position's own parent when a position is given, otherwise the explicit
    // parent. For example, placing after a view that sits in folder F answers F's guid whatever
    // parent says. When neither gives a node, the map root is used, so the item lands at the top
    // of the map.
    iterator above = onNode(position) ? position->up() : parent;
    if (!onNode(above))
        above = mapRoot;
    above.isValid(true);
    return (*above)->getGuid();
}

// Sends one SetNavigatorItemPosition request that puts node under placementParent's answer, right
// after the node in after when there is one.
bool Navigator::place(const iterator& mapRoot, const Node& node, const iterator& position, const iterator& parent)
{
    iterator after = position;
    if (!onNode(after)) {
        parent.isValid(true);
        // Last under the parent: its children read once, not stepped through.
        const NodeListPointer run = Node::children(*parent);
        // With no position, the node goes after the parent's last child. An empty or unread child
        // list leaves after at end(), so the request carries no previous guid.
        after = run != nullptr ? walkAt(run->back(), WalkSiblings) : end();
    }
    API::NavigatorPosition target;
    // placementParent gets after, not position, so when after is the parent's last child the
    // answer is that child's parent.
    target.parent = Host::toGuidRecord(placementParent(mapRoot, after, parent));
    const API::GuidRecord item = Host::toGuidRecord(node->getGuid());
    API::GuidRecord previous;
    if (onNode(after)) {
        previous = Host::toGuidRecord((*after)->getGuid());
        // target.previous points at a local that lives until the call returns; with no sibling it
        // is left untouched.
        target.previous = &previous;
    }
    // Only success is answered; this request does not set lastResult.
    return Host::call<Requests::SetNavigatorItemPosition>(&item, &target) == API::NoError;
}

// Places item within its own map, taking the map root from the item's map, and answers item itself
// whatever place answers.
Navigator::iterator Navigator::move(const iterator& item, const iterator& position, const iterator& parent)
{
    item.isValid(true);
    place(begin((*item)->getMap(), WalkSiblings), *item, position, parent);
    return item;
}

// ---- Folders ----------------------------------------------------------------------

Navigator::iterator Navigator::createFolder(const String& name, const iterator& position, const iterator& parent,
                                            std::int32_t map)
{
    // With no map given, the map comes from position first and then from parent. Only the view and
    // layout maps are handled below; any other map answers end().
    if (map == NavigationData::NoMap) {
        if (onNode(position))
            map = (*position)->getMap();
        else if (onNode(parent))
            map = (*parent)->getMap();
    }
    if (map == NavigationData::ViewMapNumber) {
        // In the view map a folder is a navigator item. Its record is exported, created by the
        // host, filled back, and then placed.
        NavigationFolder folder(name, map);
        API::NavigatorItem record;
        folder.exportRecord(record);
        const iterator root = begin(map, WalkSiblings);
        if (root == end())
            return end();
        parent.isValid(true);
        // parent's guid is read directly here, so parent must be on a node; an empty record
        // follows it in the array.
        const API::GuidRecord parents[2] = {Host::toGuidRecord((*parent)->getGuid()), API::GuidRecord()};
        API::NavigatorCreation creation;
        creation.parents = parents;
        lastResult = Host::call<Requests::CreateNavigatorItem>(&record, &creation);
        if (lastResult != API::NoError)
            return end();
        // The folder takes the host's answer, so its key names the new item that the final lookup
        // finds.
        folder.assignRecord(record);
        place(root, Node(folder), position, parent);
        return walkAt(getNode(folder.getKey()));
    }
    // In the layout map a folder is a subset. Its parent is fixed by placementParent before the
    // host call, because the create request needs it.
    if (map == NavigationData::LayoutMapNumber) {
        LayoutSubset subset(name);
        API::SubSet record;
        subset.getSubSet(record);
        const iterator root = begin(map, WalkSiblings);
        const Guid above = placementParent(root, position, parent);
        const API::GuidRecord aboveRecord = Host::toGuidRecord(above);
        lastResult = Host::call<Requests::CreateSubSet>(&record, &aboveRecord);
        if (lastResult != API::NoError)
            return end();
        subset.setSubSet(record);
        // The host does not answer the new subset: the last of its name.
        Node made;
        // Every child of the parent with a matching name is checked, and the last one wins. For
        // example, with two subsets named A under it, the later one in the host's order is taken.
        const Node holder = getNode(NavigationData::Key{above, map});
        if (holder.isValid())
            if (const NodeListPointer run = Node::children(holder))
                for (const Node& child : *run)
                    if (child->getName() == subset.getName())
                        made = child;
        // place gets a deep copy, so the node sent to the host owns its own item. A missing match
        // or a refused move answers end() even though the subset was already made.
        if (!made.isValid() || !place(root, made.deepCopy(), position, parent))
            return end();
        return walkAt(getNode(made->getKey()));
    }
    return end();
}

// Follows path one folder at a time from the top of the map, making missing levels when create is
// set.
Navigator::iterator Navigator::findFolder(const String& path, std::int32_t map, const String& separators, bool create)
{
    // The project map has no folders. An empty path names the map root itself, except in the
    // publisher map.
    if (map == NavigationData::NoMap || map == NavigationData::ProjectMapNumber)
        return end();
    if (path.isEmpty())
        return map == NavigationData::PublisherMapNumber ? end() : begin(map, WalkAll);
    std::vector<String> components;
    if (!splitPath(path, separators, components))
        return end();
    // No set root is a folder, and no folder is made among the sets.
    if (map == NavigationData::PublisherMapNumber)
        return end();
    // Each level's children are read once; above is the level's parent.
    Node above = *begin(map, WalkSiblings);
    // cursor starts at the first top-level child. With no children it is end(), and the loop
    // answers end() at once, even when create is set.
    NodeListPointer run = Node::children(above);
    iterator cursor = run != nullptr ? walkAt(run->front(), WalkSiblings) : end();
    bool walking = true;
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (cursor == end())
            return end();
        // While walking, the level's run is searched for a folder with the component's name. Only
        // folders match, so a view of that name is passed over.
        if (walking) {
            const Node* found = nullptr;
            for (const Node& node : *run) {
                if (isFolder(node) && node->getName() == components[index]) {
                    found = &node;
                    break;
                }
            }
            if (found != nullptr) {
                cursor = walkAt(*found, WalkSiblings);
                // When the last component is found, the answer is that folder's own position.
                if (index + 1 == components.size())
                    break;
                above = *found;
                // The found folder's children become the next level. A folder with none stops the
                // walking, and the next component is then made under that folder, which is still
                // held by cursor.
                run = Node::children(above);
                if (run != nullptr)
                    cursor = walkAt(run->front(), WalkSiblings);
                else
                    walking = false;
                continue;
            }
            // A miss stops the walking. cursor falls back to the level's parent, so the missing
            // folder is made under it, and each later component is made under the folder made just
            // before it.
            walking = false;
            cursor = walkAt(above, WalkSiblings);
        }
        if (!create)
            return end();
        // createFolder answers end() on failure, which the next pass or the final return hands on.
        cursor = createFolder(components[index], end(), cursor, NavigationData::NoMap);
    }
    return cursor;
}

// ---- Views and layouts ------------------------------------------------------------

Navigator::iterator Navigator::createView(std::unique_ptr<View>& view, const DatabaseLink& link,
                                          const iterator& position, const iterator& parent)
{
    // A view without settings is refused, because the create request passes a pointer to its
    // settings.
    if (view == nullptr || view->getSettings() == nullptr)
        return end();
    // For a link of any type but 0, the drawing must exist in the project. A view of another type
    // is replaced by a retargeted copy, which the caller's unique_ptr then owns.
    if (link.getType() != 0) {
        Project* project = Host::get().getProject();
        Drawing* drawing = project != nullptr ? project->findDrawing(link) : nullptr;
        if (drawing == nullptr)
            return end();
        if (view->getType() != drawing->getNavigatorItemType()) {
            std::unique_ptr<View> retargeted = retarget(*view, *drawing);
            if (retargeted == nullptr)
                return end();
            view = std::move(retargeted);
        }
    }
    API::NavigatorItem record;
    view->exportRecord(record);
    API::NavigatorCreation creation;
    creation.settings = &view->getSettings()->get();
    lastResult = Host::call<Requests::CreateNavigatorItem>(&record, &creation);
    // The view was made without its settings: written again without them.
    if (lastResult == API::ErrViewSettingsRefused)
        lastResult = Host::call<Requests::ChangeNavigatorItem>(&record, nullptr);
    if (lastResult != API::NoError)
        return end();
    // Once the host has filled the record, the view is placed in the view map. The answer is a
    // walk at a clone of it, not at a node read back from the host.
    view->assignRecord(record);
    place(begin(NavigationData::ViewMapNumber, WalkSiblings), Node(*view), position, parent);
    return walkAt(Node(*view));
}

// Makes a layout from target with master as its master. With no master given, the master of
// target's current layout is used, so target must then already name an existing layout.
Navigator::iterator Navigator::createLayout(LayoutTarget& target, Layout* master, const iterator& position,
                                            const iterator& parent)
{
    Project* project = Host::get().getProject();
    if (project == nullptr)
        return end();
    if (master == nullptr) {
        auto* layout = dynamic_cast<Layout*>(project->findDrawing(target.getDatabase()));
        if (layout == nullptr)
            return end();
        master = dynamic_cast<Layout*>(project->findDrawing(layout->getMasterDatabaseGuid()));
        if (master == nullptr)
            return end();
    }
    Layout* made = project->newLayout(target.getName(), master->getDatabaseLink(), target.getId());
    if (made == nullptr)
        return end();
    target.setDatabase(made->getDatabaseLink());
    const NodeListPointer shown = findNodes(target.getDatabase(), NavigationData::LayoutMapNumber);
    // The new layout must show as exactly one node in the layout map; none or several answer end()
    // though the layout was made.
    if (shown == nullptr || shown->size() != 1)
        return end();
    const Node& node = shown->front();
    // With no position or parent, the new layout stays where the host put it.
    if (onNode(position) || onNode(parent))
        place(begin(NavigationData::LayoutMapNumber, WalkSiblings), node, position, parent);
    // target takes the shown item's record, so its ids follow the host's item.
    if (const auto* item = dynamic_cast<const NavigationItem*>(node.getItem().get())) {
        API::NavigatorItem record;
        item->exportRecord(record);
        target.assignRecord(record);
    }
    return walkAt(node);
}

// A view without settings is not sent. In either case the answer is a walk at a clone of view.
Navigator::iterator Navigator::updateView(View& view)
{
    if (View::Container* settings = view.getSettings()) {
        API::NavigatorItem record;
        view.exportRecord(record);
        lastResult = Host::call<Requests::ChangeNavigatorItem>(&record, &settings->get());
        // A refused settings write is sent again without settings, as in createView. The view
        // takes the record back in both cases, whatever the second request answers.
        if (lastResult == API::NoError || lastResult == API::ErrViewSettingsRefused) {
            if (lastResult == API::ErrViewSettingsRefused)
                lastResult = Host::call<Requests::ChangeNavigatorItem>(&record, nullptr);
            view.assignRecord(record);
        }
    }
    return walkAt(Node(view));
}

Navigator::iterator Navigator::erase(const iterator& item)
{
    // A copy of item is stepped forward first, so the answer is the node that followed item before
    // the change. For views the host gets a ChangeNavigatorItem request with no settings, layouts
    // are deleted through the project, and other items send nothing.
    iterator next = item;
    next.isValid(true);
    ++next;
    item.isValid(true);
    NavigationData& data = **item;
    if (data.getMap() == NavigationData::ViewMapNumber) {
        if (const auto* view = dynamic_cast<const View*>(&data)) {
            API::NavigatorItem record;
            view->exportRecord(record);
            lastResult = Host::call<Requests::ChangeNavigatorItem>(&record, nullptr);
        }
    } else if (data.getMap() == NavigationData::LayoutMapNumber) {
        const auto* layout = dynamic_cast<const LayoutTarget*>(&data);
        Project* project = Host::get().getProject();
        if (layout != nullptr && project != nullptr)
            project->deleteLayout(layout->getDatabase().getGuid());
    }
    return next;
}

}  // namespace orvanta
