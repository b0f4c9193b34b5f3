/*
 * Turns the host's navigator records into tree nodes and answers walks, searches and collections
 * over them. makeItem picks an item class from a record's type and map, and makeNode and makeNodes
 * wrap those items into nodes, returning the kept map root instead when a record carries a root's
 * Guid. The roots come from collectMaps, are kept in the mutable maps list on first use by
 * findMap, and are never refreshed while that list has nodes. Path and name searches step through
 * begin walks, findNodes asks the host once per drawing or per storey, and collect copies nodes so
 * that callers share no items with walks.
 */
#include "project/Navigator.h"

#include "attributes/DatabaseLink.h"
#include "attributes/Storey.h"
#include "runtime/Host.h"
#include "foundation/DataBufferIn.h"
#include "foundation/Memory.h"
#include "project/Detail.h"
#include "project/Document3D.h"
#include "project/Elevation.h"
#include "project/InteriorElevation.h"
#include "project/LayoutSubset.h"
#include "project/Model.h"
#include "project/NavigationFolder.h"
#include "project/NavigationMap.h"
#include "project/Plan.h"
#include "project/Project.h"
#include "project/ProjectTarget.h"
#include "project/Section.h"
#include "project/View.h"
#include "project/Worksheet.h"

#include <cstring>

namespace orvanta {

namespace {

// makeNodes divides a handle's byte size by this, so trailing bytes short of a full record are
// never read.
constexpr std::int32_t RecordBytes = static_cast<std::int32_t>(sizeof(API::NavigatorItem));
// The maps asked for by number, in the order of their roots; 3 has no root class.
constexpr std::int32_t NumberedMaps[] = {1, 2, 3, 4};

using Maker = NavigationData* (*)(const API::NavigatorItem&);

// Gives the drawing table a plain function pointer per item class; the caller owns the item made.
template <class Item>
NavigationData* make(const API::NavigatorItem& record)
{
    return new Item(record);
}

// The project-map target and view-map view of a drawing item type.
struct DrawingItem {
    std::int32_t itemType;
    Maker target;
    Maker view;
};

// Types 5 and 6 both make Model items; a type missing here has no item in the project or view map.
constexpr DrawingItem DrawingItems[] = {
    {2, make<PlanTarget>, make<PlanView>},
    {3, make<DrawingTarget<Section>>, make<DrawingView<Section>>},
    {4, make<DrawingTarget<Detail>>, make<DrawingView<Detail>>},
    {5, make<DrawingTarget<Model>>, make<DrawingView<Model>>},
    {6, make<DrawingTarget<Model>>, make<DrawingView<Model>>},
    {20, make<DrawingTarget<Elevation>>, make<DrawingView<Elevation>>},
    {21, make<DrawingTarget<InteriorElevation>>, make<DrawingView<InteriorElevation>>},
    {22, make<DrawingTarget<Worksheet>>, make<DrawingView<Worksheet>>},
    {23, make<DrawingTarget<Document3D>>, make<DrawingView<Document3D>>},
};

// The item of a record in map by its type; null when the map has none.
NavigationData* makeItem(const API::NavigatorItem& record, std::int32_t map)
{
    const std::int32_t type = record.itemType;
    // Folder-like types decide before the map does.
    switch (type) {
    // Folder-like types are handled before the map is checked: in the publisher map they become
    // PublisherFolder, elsewhere NavigationFolder of that map.
    case 0:
    case 1:
    case NavigationFolder::FolderType:
        if (map == NavigationData::PublisherMapNumber)
            return new PublisherFolder(record);
        return new NavigationFolder(record, map);
    case 16:
        return new LayoutBook(record, map);
    case 17:
        return new MasterBook(record, map);
    case LayoutSubset::SubsetType:
        return new LayoutSubset(record);
    default:
        break;
    }
    // Every remaining type in the publisher map is a target, whatever its value.
    if (map == NavigationData::PublisherMapNumber)
        return new PublisherTarget(record);
    // The layout map accepts only layouts (14) and master layouts (15); any other type there gives
    // null.
    if (map == NavigationData::LayoutMapNumber) {
        if (type == LayoutTarget::LayoutType)
            return new LayoutTarget(record);
        if (type == 15)
            return new MasterLayout(record);
        return nullptr;
    }
    // For example, type 3 in the project map makes DrawingTarget<Section> and in the view map
    // DrawingView<Section>; map 3 or an unlisted type falls through to null.
    if (map == NavigationData::ProjectMapNumber || map == NavigationData::ViewMapNumber)
        for (const DrawingItem& item : DrawingItems)
            if (item.itemType == type)
                return map == NavigationData::ProjectMapNumber ? item.target(record) : item.view(record);
    return nullptr;
}

// The list is made on the first append, so a result with no nodes stays null, as NodeListPointer
// callers expect.
void append(Navigator::NodeListPointer& list, const Navigator::Node& node)
{
    if (list == nullptr)
        list = std::make_shared<Navigator::NodeList>();
    list->push_back(node);
}

}  // namespace

Navigator::Navigator() = default;

Navigator::~Navigator() = default;

// ---- Map roots --------------------------------------------------------------------

Navigator::NodeListPointer Navigator::collectMaps(std::int32_t map, bool firstOnly) const
{
    NodeListPointer list;
    // For map 2 only number 2 is asked. Map 3 gets a record but makeMapNode answers an invalid
    // node for it, so it is never appended.
    for (const std::int32_t number : NumberedMaps) {
        if (map != NavigationData::NoMap && map != number)
            continue;
        API::NavigatorSet record;
        record.map = number;
        if (Host::call<Requests::GetNavigatorSet>(&record, nullptr) != API::NoError)
            continue;
        const Node node = makeMapNode(record, number);
        if (node.isValid()) {
            append(list, node);
            if (firstOnly)
                return list;
        }
    }
    // Publisher sets are read only for map 0 or the publisher map, one request per index after the
    // host gives their count.
    if (map != NavigationData::NoMap && map != NavigationData::PublisherMapNumber)
        return list;
    std::int32_t count = 0;
    if (Host::call<Requests::CountPublisherSets>(&count) != API::NoError)
        return list;
    for (std::int32_t index = 0; index < count; ++index) {
        API::NavigatorSet record;
        record.map = NavigationData::PublisherMapNumber;
        if (Host::call<Requests::GetNavigatorSet>(&record, &index) != API::NoError)
            continue;
        append(list, Node(new PublisherMap(record)));
        if (firstOnly)
            return list;
    }
    return list;
}

Navigator::Node Navigator::makeMapNode(const API::NavigatorSet& record, std::int32_t map)
{
    switch (map) {
    case NavigationData::ProjectMapNumber:
        return Node(new ProjectMap(record));
    case NavigationData::ViewMapNumber:
        return Node(new ViewMap(record));
    case NavigationData::LayoutMapNumber:
        return Node(new LayoutMap(record));
    case NavigationData::PublisherMapNumber:
        return Node(new PublisherMap(record));
    default:
        return Node();
    }
}

Navigator::Node Navigator::findMap(const NavigationData::Key& key) const
{
    // When the host has no maps the list stays null or empty, so the roots are asked for again on
    // every call. Only the Guid is compared.
    if (maps == nullptr || maps->empty())
        maps = collectMaps(NavigationData::NoMap, false);
    if (maps != nullptr)
        for (const Node& root : *maps)
            if (root.getItem() != nullptr && root.getItem()->getGuid() == key.guid)
                return root;
    return Node();
}

// ---- Items ------------------------------------------------------------------------

Navigator::Node Navigator::makeNode(const API::NavigatorItem& record, std::int32_t map) const
{
    if (map == NavigationData::NoMap)
        return Node();
    // A record for a map root answers the kept root rather than a second item for it.
    Node root = findMap(NavigationData::Key{Host::toGuid(record.guid), map});
    if (root.isValid())
        return root;
    return Node(makeItem(record, map));
}

Navigator::NodeListPointer Navigator::makeNodes(GSHandle& records, std::int32_t map, bool firstOnly) const
{
    NodeListPointer list;
    if (records == nullptr)
        return list;
    // For example, a handle of three and a half records gives a count of 3.
    const std::int32_t count = getHandleSize(records) / RecordBytes;
    for (std::int32_t index = 0; index < count; ++index) {
        API::NavigatorItem record;
        std::memcpy(static_cast<void*>(&record), *records + static_cast<std::ptrdiff_t>(index) * RecordBytes,
                    sizeof(record));
        const Node node = makeNode(record, map);
        if (!node.isValid())
            continue;
        append(list, node);
        if (firstOnly)
            break;
    }
    // The handle is disposed of on every path past the null check, including the firstOnly break,
    // so callers must not use records afterwards.
    disposeHandle(records);
    return list;
}

Navigator::Node Navigator::getNode(const NavigationData::Key& key) const
{
    // The kept roots are checked first, since a root's Guid may not be answered as an item by the
    // 'GNIT' request.
    Node root = findMap(key);
    if (root.isValid())
        return root;
    const API::GuidRecord guid = Host::toGuidRecord(key.guid);
    API::NavigatorItem record;
    if (Host::call<Requests::GetNavigatorItem>(&guid, &record) != API::NoError)
        return Node();
    return makeNode(record, key.map);
}

// ---- Walks ------------------------------------------------------------------------

Navigator::iterator Navigator::begin(std::int32_t map, std::int32_t mode)
{
    // firstOnly makes map 0 pick the first root that exists; an empty or null list means the map
    // has no root.
    const NodeListPointer roots = collectMaps(map, true);
    if (roots == nullptr || roots->size() != 1)
        return end();
    return iterator(std::make_unique<Node>(roots->front()), mode);
}

Navigator::const_iterator Navigator::begin(std::int32_t map, std::int32_t mode) const
{
    const NodeListPointer roots = collectMaps(map, true);
    if (roots == nullptr || roots->size() != 1)
        return end();
    return const_iterator(std::make_unique<Node>(roots->front()), mode);
}

Navigator::iterator Navigator::end()
{
    return iterator(nullptr, WalkAll);
}

Navigator::const_iterator Navigator::end() const
{
    return const_iterator(nullptr, WalkAll);
}

Navigator::iterator Navigator::find(const String& name, std::int32_t map, std::int32_t itemType, const String& id,
                                    const String& path, const String& separators)
{
    const const_iterator found = search(name, map, itemType, id, path, separators);
    if (found == end())
        return end();
    // The const search's walk is rebuilt on the same node in mode 0, so its own mode (4 or 1) is
    // not kept.
    return iterator(std::make_unique<Node>(found.getNode()), WalkAll);
}

Navigator::const_iterator Navigator::find(const String& name, std::int32_t map, std::int32_t itemType, const String& id,
                                          const String& path, const String& separators) const
{
    return search(name, map, itemType, id, path, separators);
}

Navigator::const_iterator Navigator::search(const String& name, std::int32_t map, std::int32_t itemType,
                                            const String& id, const String& path, const String& separators) const
{
    if (map == NavigationData::NoMap)
        return end();
    // Whether node carries the identifier and the type asked for.
    const auto qualifies = [&](const Node& node) {
        // An empty id or a type of 0 matches any item.
        return (id.isEmpty() || node->getId() == id) && (itemType == 0 || node->getType() == itemType);
    };
    // With a type and a name but no path, the first match in a depth-first walk of the whole map
    // wins, at any depth.
    if (itemType != 0 && !name.isEmpty() && path.isEmpty()) {
        for (const_iterator walk = begin(map, WalkMap); walk != end(); ++walk)
            if ((*walk)->getName() == name && qualifies(*walk))
                return walk;
        return end();
    }
    // For example, path "A/B", separators "/" and name "C" give components A, B and C, matched one
    // level at a time.
    std::vector<String> components;
    splitPath(path, separators, components);
    if (!name.isEmpty())
        components.push_back(name);
    if (components.empty())
        return end();
    const_iterator walk = begin(map, WalkSiblings);
    // In the publisher map the first component is matched among the set roots themselves; in other
    // maps it is matched among the root's children.
    if (map != NavigationData::PublisherMapNumber)
        walk = walk->begin();
    for (std::size_t index = 0; index < components.size(); ++index) {
        // Only the last component must also match id and type; earlier ones match by name alone.
        const bool last = index + 1 == components.size();
        for (; walk != end(); ++walk)
            if ((*walk)->getName() == components[index] && (!last || qualifies(*walk)))
                break;
        // On the last component the walk is answered as it stands, which is the end when no
        // sibling matched.
        if (last)
            break;
        if (walk == end())
            return end();
        walk = walk->begin();
    }
    return walk;
}

bool Navigator::splitPath(const String& path, const String& separators, std::vector<String>& components)
{
    DataBufferIn reader(path);
    for (;;) {
        String piece;
        // An empty piece stops the split, so "A//B" gives only A and a leading separator gives
        // nothing.
        const std::int32_t read = reader.readUntil(separators, &piece, true);
        if (piece.isEmpty())
            break;
        components.push_back(piece);
        if (read != DataBufferIn::DelimiterMet)
            break;
    }
    return !components.empty();
}

// ---- Searches ---------------------------------------------------------------------

Navigator::NodeListPointer Navigator::findNodes(const DatabaseLink& link, std::int32_t map, const Storey* storey)
{
    NodeListPointer list;
    Project* project = Host::get().getProject();
    Drawing* drawing = project != nullptr ? project->findDrawing(link) : nullptr;
    if (drawing == nullptr)
        return list;
    API::NavigatorItem query;
    query.itemType = drawing->getNavigatorItemType();
    query.map = map;
    query.database.typeCode = drawing->getWindowType();
    std::int32_t first = 0;
    std::int32_t last = 0;
    // Floor plans are searched storey by storey with no Guid; any other drawing is searched once
    // by its Guid, first and last both 0.
    const bool floorPlan = query.database.typeCode == DatabaseLink::FloorPlan;
    if (!floorPlan) {
        query.database.guid = Host::toGuidRecord(drawing->getGuid());
    } else if (storey != nullptr) {
        first = last = storey->getIndex();
    } else {
        // For example, storeys -1 to 2 give four requests, with storey -1, 0, 1 and 2.
        first = project->getPlan()->getFirstStoreyIndex();
        last = project->getPlan()->getLastStoreyIndex();
    }
    for (std::int32_t index = first; index <= last; ++index) {
        if (floorPlan)
            query.storey = static_cast<std::int16_t>(index);
        GSHandle records = nullptr;
        // Each request overwrites lastResult, so only the last storey's outcome remains; a failed
        // storey is skipped after its handle is freed.
        lastResult = Host::call<Requests::SearchNavigatorItems>(&query, &records);
        if (lastResult != API::NoError) {
            disposeHandle(records);
            continue;
        }
        // makeNodes disposes of the handle; the found nodes are appended in storey order.
        if (NodeListPointer found = makeNodes(records, map, false))
            for (const Node& node : *found)
                append(list, node);
    }
    return list;
}

Navigator::iterator Navigator::find(const DatabaseLink& link)
{
    // Searches the layout map over every storey and answers the first node found.
    const NodeListPointer found = findNodes(link, NavigationData::LayoutMapNumber);
    if (found == nullptr || found->empty())
        return end();
    return iterator(std::make_unique<Node>(found->front()), WalkAll);
}

Navigator::NodeListPointer Navigator::collect(const iterator& from, bool recursive) const
{
    NodeListPointer list;
    // An end iterator from collects the map roots and, with recursive, everything below them.
    if (from == iterator(nullptr, WalkAll)) {
        collectRun(collectMaps(NavigationData::NoMap, false), recursive, list);
    } else {
        // Checks from before its children are read; a from without an item throws here.
        from.isValid(true);
        collectRun(Node::children(from.getNode()), recursive, list);
    }
    return list;
}

void Navigator::collectRun(const NodeListPointer& run, bool recursive, NodeListPointer& list) const
{
    // Each run is read at once: stepping from sibling to sibling would read
    // the whole run again at every step.
    if (run == nullptr)
        return;
    for (const Node& node : *run) {
        // Each node is deep-copied, so the list shares no items with walks or with the host's
        // runs.
        append(list, node.deepCopy());
        // Descendants follow their node before its next sibling, which gives depth-first order.
        if (recursive)
            collectRun(Node::children(node), recursive, list);
    }
}

}  // namespace orvanta
