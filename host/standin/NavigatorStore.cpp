/*
 * Keeps the navigator's trees: one root each for the project map, view map and layout book, a list
 * of publisher sets, and items in a Guid-keyed map whose entries hold their child lists. A search
 * index keyed by map, item type, database type and database Guid or storey answers searches and
 * findProjectItem, and is rebuilt by reindex after changes that remove entries or change key
 * fields. The project map is not edited directly: it is rebuilt from the project's storeys and
 * databases, following a stored or default order of kinds and folders, whenever the project's
 * structure stamp moves. registerNavigatorHandlers maps the host requests onto the store and
 * refreshes the project map before item, parent, child and search requests. Answers go out as
 * NavigatorItem records, copied one by one or packed into host handles.
 */
#include "standin/NavigatorStore.h"

#include "standin/HostProject.h"
#include "host/api/HostRequests.h"
#include "standin/api/RequestParameters.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace API {

using json = nlohmann::json;

namespace {

// Maps 1, 2 and 4 have one root each in roots. Map 5 has no entry there; its sets live in
// publisherSets and are addressed by index.
constexpr std::int32_t ProjectMap = 1;
constexpr std::int32_t ViewMap = 2;
constexpr std::int32_t LayoutMap = 4;
constexpr std::int32_t PublisherMap = 5;

// The project map's kinds: the project file's name, the database type and
// the navigator item type of their items.
struct Kind {
    const char* name;
    std::int32_t databaseType;
    std::int32_t itemType;
};

// The table's order is the default order of the project map's top level (see defaultOrder), and
// the order in which findProjectItem tries kinds.
constexpr Kind Kinds[] = {
    {"floorPlan", FloorPlanDatabase, 2},  {"section", SectionDatabase, 3},
    {"detail", DetailDatabase, 4},        {"3d", Model3DDatabase, 6},
    {"elevation", ElevationDatabase, 20}, {"interiorElevation", InteriorElevationDatabase, 21},
    {"worksheet", WorksheetDatabase, 22}, {"document3D", Document3DDatabase, 23},
};

// A linear scan over the table. An unknown name gives null, which placeKinds turns into a "not a
// database kind" error.
const Kind* kindNamed(const std::string& name)
{
    for (const Kind& kind : Kinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

// Used when no order was set, e.g. ["floorPlan", "section", "detail", "3d", ...] with every kind
// at the top level and no folders.
json defaultOrder()
{
    json order = json::array();
    for (const Kind& kind : Kinds)
        order.push_back(kind.name);
    return order;
}

// A handle of the records of entries (written in place); null for none.
template <class Entries, class Record>
GSHandle recordHandle(const Entries& entries, Record recordOf)
{
    // An empty list gives a null handle. Callers treat empty plus null as success, and non-empty
    // plus null as an allocation failure.
    if (entries.empty())
        return nullptr;
    // One record per entry, e.g. 3 children take 3 * sizeof(NavigatorItem) bytes.
    const GSSize bytes = static_cast<GSSize>(entries.size() * sizeof(NavigatorItem));
    GSHandle handle = BMAllocateHandle(bytes, 0, 0);
    if (handle == nullptr)
        return nullptr;
    // The handle's memory is raw, so each record is constructed in place with placement new rather
    // than assigned.
    auto* records = reinterpret_cast<NavigatorItem*>(*handle);
    for (std::size_t index = 0; index < entries.size(); ++index)
        new (records + index) NavigatorItem(recordOf(entries[index]));
    return handle;
}

// Zero-fills the whole field, then copies at most size - 1 bytes, so the last byte always stays a
// terminator. For example, size 8 and a 10-byte text copies 7 bytes. size must be at least 1.
void copyUtf8(char* field, std::size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

// Only the three fixed roots exist at first. Publisher sets are added through addPublisherSet.
NavigatorStore::NavigatorStore()
{
    addRoot(ProjectMap, "Project Map");
    addRoot(ViewMap, "View Map");
    addRoot(LayoutMap, "Layout Book");
}

NavigatorStore::~NavigatorStore() = default;

// Every Guid the store hands out, for roots, sets and items alike, comes from this one counter, so
// no two collide within a store.
GuidRecord NavigatorStore::nextGuid()
{
    // A prefix of its own keeps the navigator's Guids apart from the project's.
    GuidRecord guid = makeGuid(++guidCounter);
    guid.bytes[0] = 0x4F;
    return guid;
}

// ---- Maps -----------------------------------------------------------------------

NavigatorRoot* NavigatorStore::findRoot(std::int32_t map)
{
    // Answers null for a map without a fixed root, including the publisher map.
    auto found = roots.find(map);
    return found == roots.end() ? nullptr : &found->second;
}

NavigatorRoot& NavigatorStore::addRoot(std::int32_t map, const std::string& name)
{
    // roots[map] creates an empty root when the map has none. A null rootGuid marks that fresh
    // root, so Guids are given only once and a repeated call only renames the root.
    NavigatorRoot& root = roots[map];
    if (isNull(root.rootGuid)) {
        root.map = map;
        root.setGuid = nextGuid();
        root.rootGuid = nextGuid();
    }
    root.name = name;
    return root;
}

// Erases each child's subtree, then the root itself. reindex follows because removeTree leaves the
// search index holding the removed Guids.
void NavigatorStore::removeRoot(std::int32_t map)
{
    NavigatorRoot* root = findRoot(map);
    if (root == nullptr)
        return;
    for (const GuidRecord& child : root->children)
        removeTree(child);
    roots.erase(map);
    reindex();
}

// Sets are appended, and their index in publisherSets is what getSet takes. The returned reference
// is valid only until the next set is added, since push_back may move the vector.
NavigatorRoot& NavigatorStore::addPublisherSet(const std::string& name)
{
    NavigatorRoot set;
    set.map = PublisherMap;
    set.name = name;
    set.setGuid = nextGuid();
    set.rootGuid = nextGuid();
    publisherSets.push_back(set);
    return publisherSets.back();
}

// A linear walk over the fixed roots, then over the publisher sets. An item's Guid or an unknown
// Guid answers null.
const NavigatorRoot* NavigatorStore::rootOf(const GuidRecord& guid) const
{
    for (const auto& [map, root] : roots)
        if (root.rootGuid == guid)
            return &root;
    for (const NavigatorRoot& set : publisherSets)
        if (set.rootGuid == guid)
            return &set;
    return nullptr;
}

// Shares the const lookup; the cast is sound because this object itself is not const.
NavigatorRoot* NavigatorStore::rootOf(const GuidRecord& guid)
{
    return const_cast<NavigatorRoot*>(static_cast<const NavigatorStore*>(this)->rootOf(guid));
}

// Roots are checked before items, so a root's Guid gives the root's list. Null means the Guid is
// neither a root nor an item.
std::vector<GuidRecord>* NavigatorStore::childListOf(const GuidRecord& parent)
{
    if (NavigatorRoot* root = rootOf(parent))
        return &root->children;
    NavigatorEntry* entry = findItem(parent);
    return entry != nullptr ? &entry->children : nullptr;
}

const std::vector<GuidRecord>* NavigatorStore::childListOf(const GuidRecord& parent) const
{
    // Reuses the non-const lookup, which only reads.
    return const_cast<NavigatorStore*>(this)->childListOf(parent);
}

// ---- Items ----------------------------------------------------------------------

NavigatorEntry& NavigatorStore::addItem(std::int32_t map, const GuidRecord& parent, std::int32_t itemType,
                                        const std::string& name)
{
    // A null parent stands for the map's root. An unknown map or an unknown parent throws
    // std::runtime_error.
    GuidRecord above = parent;
    if (isNull(above)) {
        NavigatorRoot* root = findRoot(map);
        if (root == nullptr)
            throw std::runtime_error("navigator: no root of map " + std::to_string(map));
        above = root->rootGuid;
    }
    std::vector<GuidRecord>* siblings = childListOf(above);
    if (siblings == nullptr)
        throw std::runtime_error("navigator: no parent " + guidText(parent));
    NavigatorEntry entry;
    entry.guid = nextGuid();
    entry.parent = above;
    entry.map = map;
    entry.itemType = itemType;
    entry.name = name;
    // Appending to the sibling list makes the order of adding the order of children.
    siblings->push_back(entry.guid);
    NavigatorEntry& added = items.emplace(entry.guid, std::move(entry)).first->second;
    // Indexed at once under its current key fields. A caller that changes those fields afterwards
    // must reindex.
    searchIndex[searchKeyOf(added)].push_back(added.guid);
    return added;
}

// addItem indexed the view with default database fields, so the reindex after setting them is what
// lets search find the view under its database and storey.
NavigatorEntry& NavigatorStore::addView(const GuidRecord& parent, std::int32_t itemType, const std::string& name,
                                        std::int32_t databaseType, const GuidRecord& databaseGuid, std::int16_t storey)
{
    NavigatorEntry& view = addItem(ViewMap, parent, itemType, name);
    view.databaseType = databaseType;
    view.databaseGuid = databaseGuid;
    view.storey = storey;
    // A view gets default stored settings so that getViewSettings answers it instead of ErrBadId.
    view.settings = StoredViewSettings();
    reindex();
    return view;
}

NavigatorEntry* NavigatorStore::findItem(const GuidRecord& guid)
{
    auto found = items.find(guid);
    return found == items.end() ? nullptr : &found->second;
}

const NavigatorEntry* NavigatorStore::findItem(const GuidRecord& guid) const
{
    auto found = items.find(guid);
    return found == items.end() ? nullptr : &found->second;
}

// For example, a floor plan item on storey 2 gets the key {map, type, FloorPlan, null Guid, 2},
// while a section gets {map, type, Section, its database Guid, 0}. A floor plan search therefore
// ignores the query's database Guid, and any other search ignores the storey.
NavigatorStore::SearchKey NavigatorStore::searchKeyOf(const NavigatorEntry& entry)
{
    // The floor plan's items are told apart by storey, the others by Guid.
    if (entry.databaseType == FloorPlanDatabase)
        return SearchKey{entry.map, entry.itemType, entry.databaseType, GuidRecord(), entry.storey};
    return SearchKey{entry.map, entry.itemType, entry.databaseType, entry.databaseGuid, 0};
}

// A full rebuild from items. It is needed because removeTree and addProjectItem never touch the
// index.
void NavigatorStore::reindex()
{
    searchIndex.clear();
    for (const auto& [guid, entry] : items)
        searchIndex[searchKeyOf(entry)].push_back(guid);
    // In the host's order within each key: by place in the tree is not
    // needed, the order of adding is (Guids count up).
}

// The child list is copied before the erase, which destroys the entry holding it. Only items are
// changed; the parent's child list and the search index are left for the caller to clear and
// reindex.
void NavigatorStore::removeTree(const GuidRecord& guid)
{
    auto found = items.find(guid);
    if (found == items.end())
        return;
    const std::vector<GuidRecord> children = found->second.children;
    items.erase(found);
    for (const GuidRecord& child : children)
        removeTree(child);
}

// The name goes through putTextField. The identifier is cut to its field by copyUtf8.
NavigatorItem NavigatorStore::recordOf(const NavigatorEntry& entry) const
{
    NavigatorItem record;
    putTextField(record.name, entry.name);
    copyUtf8(record.identifier, sizeof(record.identifier), entry.identifier);
    record.guid = entry.guid;
    record.database.typeCode = entry.databaseType;
    record.database.guid = entry.databaseGuid;
    record.storey = entry.storey;
    record.map = entry.map;
    record.itemType = entry.itemType;
    return record;
}

// ---- The project map ------------------------------------------------------------

void NavigatorStore::setProjectMapOrder(const json& order)
{
    // A null order falls back to defaultOrder. Clearing built forces the next refresh to rebuild
    // even when the structure stamp has not moved.
    if (order.is_null())
        projectMapOrder.reset();
    else
        projectMapOrder = std::make_unique<json>(order);
    built = false;
}

// The static null json keeps the returned reference valid when no order is set.
const json& NavigatorStore::getProjectMapOrder() const
{
    static const json none;
    return projectMapOrder != nullptr ? *projectMapOrder : none;
}

// Rebuilds only when the map was never built or the project's structure stamp changed. For
// example, built at stamp 7 and still 7 means no work.
void NavigatorStore::refreshProjectMap(const HostProject& project)
{
    if (built && builtStamp == project.getStructureStamp())
        return;
    buildProjectMap(project);
    builtStamp = project.getStructureStamp();
    built = true;
}

// The old project items are dropped and placed anew. projectKeys hands back the same Guid for the
// same key, so items keep their Guids across rebuilds.
void NavigatorStore::buildProjectMap(const HostProject& project)
{
    NavigatorRoot* root = findRoot(ProjectMap);
    if (root == nullptr)
        return;
    for (const GuidRecord& child : root->children)
        removeTree(child);
    root->children.clear();
    // The place text prefixes every error, e.g. "navigator.projectMap[3]: not a database kind".
    placeKinds(project, projectMapOrder != nullptr ? *projectMapOrder : defaultOrder(), root->rootGuid,
               "navigator.projectMap");
    reindex();
}

// parent must have a child list. The item is not indexed here; buildProjectMap reindexes once
// everything is placed.
NavigatorEntry& NavigatorStore::addProjectItem(const GuidRecord& parent, const std::string& key, std::int32_t itemType,
                                               const std::string& name)
{
    std::vector<GuidRecord>* siblings = childListOf(parent);
    NavigatorEntry entry;
    // An item keeps its Guid while its database stays.
    auto known = projectKeys.find(key);
    entry.guid = known != projectKeys.end() ? known->second : (projectKeys[key] = nextGuid());
    entry.parent = parent;
    entry.map = ProjectMap;
    entry.itemType = itemType;
    entry.name = name;
    siblings->push_back(entry.guid);
    // insert_or_assign replaces any entry already held under a reused Guid.
    return items.insert_or_assign(entry.guid, std::move(entry)).first->second;
}

// Recursive: each element of order is either a folder object {"folder": name, "items": [...]} or a
// kind name. Any other shape throws with its place.
void NavigatorStore::placeKinds(const HostProject& project, const json& order, const GuidRecord& parent,
                                const std::string& place)
{
    if (!order.is_array())
        throw std::runtime_error(place + ": not a list");
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string at = place + "[" + std::to_string(i) + "]";
        const json& entry = order[i];
        if (entry.is_object()) {
            if (!entry.contains("folder") || !entry["folder"].is_string())
                throw std::runtime_error(at + ".folder: not a text");
            const std::string name = entry["folder"].get<std::string>();
            // A folder's key is its place path, e.g. "folder:navigator.projectMap[2]", so it keeps
            // its Guid only while it stays at the same place in the order.
            NavigatorEntry& folder = addProjectItem(parent, "folder:" + at, HostFolderType, name);
            const GuidRecord folderGuid = folder.guid;
            // A folder without "items" becomes an empty folder.
            placeKinds(project, entry.contains("items") ? entry["items"] : json::array(), folderGuid, at + ".items");
            continue;
        }
        const Kind* kind = entry.is_string() ? kindNamed(entry.get<std::string>()) : nullptr;
        if (kind == nullptr)
            throw std::runtime_error(at + ": not a database kind");
        // The floor plan kind expands to one item per storey, named "index. name", e.g. storey 1
        // "Ground" gives "1. Ground" with the key "storey:1".
        if (kind->databaseType == FloorPlanDatabase) {
            for (const HostStorey& storey : project.getStoreys()) {
                NavigatorEntry& item = addProjectItem(parent, "storey:" + std::to_string(storey.index), kind->itemType,
                                                      std::to_string(storey.index) + ". " + storey.name);
                item.databaseType = FloorPlanDatabase;
                item.storey = storey.index;
            }
            continue;
        }
        // Every other kind gives one item per database of that type. The name falls back to the
        // title when empty, and the key is the type code and Guid text.
        for (const HostDatabase& database : project.getDatabases()) {
            if (database.typeCode != kind->databaseType)
                continue;
            NavigatorEntry& item =
                addProjectItem(parent, std::to_string(database.typeCode) + ":" + guidText(database.guid),
                               kind->itemType, database.name.empty() ? database.title : database.name);
            item.identifier = database.reference;
            item.databaseType = database.typeCode;
            item.databaseGuid = database.guid;
        }
    }
}

// Builds the search key each matching kind would have and answers the first Guid listed under it.
// The index must be current, i.e. after refreshProjectMap.
const NavigatorEntry* NavigatorStore::findProjectItem(std::int32_t databaseType, const GuidRecord& databaseGuid,
                                                      std::int16_t storey) const
{
    for (const Kind& kind : Kinds) {
        if (kind.databaseType != databaseType)
            continue;
        NavigatorEntry probe;
        probe.map = ProjectMap;
        probe.itemType = kind.itemType;
        probe.databaseType = databaseType;
        probe.databaseGuid = databaseGuid;
        probe.storey = storey;
        auto found = searchIndex.find(searchKeyOf(probe));
        if (found != searchIndex.end() && !found->second.empty())
            return findItem(found->second.front());
    }
    return nullptr;
}

// A section without "projectMap" leaves the current order as it is.
void NavigatorStore::load(const json& section)
{
    if (!section.is_object())
        throw std::runtime_error("navigator: not an object");
    if (section.contains("projectMap")) {
        const json& order = section["projectMap"];
        // Checked now, so that a bad file is refused when it is read.
        HostProject probe;
        NavigatorStore check;
        check.setProjectMapOrder(order);
        check.refreshProjectMap(probe);
        setProjectMapOrder(order);
    }
}

// Null when the default order is in use, so the section is left out of the file.
json NavigatorStore::save() const
{
    if (projectMapOrder == nullptr)
        return nullptr;
    return json{{"projectMap", *projectMapOrder}};
}

// ---- Requests -------------------------------------------------------------------

ErrorCode NavigatorStore::getSet(NavigatorSet& record, const std::int32_t* index) const
{
    // The publisher map needs an index into publisherSets; every other map is looked up by
    // record.map.
    const NavigatorRoot* root = nullptr;
    if (record.map == PublisherMap) {
        if (index == nullptr)
            return ErrBadParameters;
        // Valid indexes run from 0 to count - 1, e.g. 2 sets accept 0 and 1.
        if (*index < 0 || *index >= static_cast<std::int32_t>(publisherSets.size()))
            return ErrBadIndex;
        root = &publisherSets[static_cast<std::size_t>(*index)];
    } else {
        auto found = roots.find(record.map);
        if (found == roots.end())
            return ErrBadIndex;
        root = &found->second;
    }
    copyUtf8(record.name, sizeof(record.name), root->name);
    record.guid = root->setGuid;
    record.rootGuid = root->rootGuid;
    record.map = root->map;
    return NoError;
}

ErrorCode NavigatorStore::getItem(const GuidRecord& guid, NavigatorItem& record) const
{
    // A root answers as an item carrying only its name, Guid and map; every other field keeps its
    // default.
    if (const NavigatorRoot* root = rootOf(guid)) {
        record = NavigatorItem();
        putTextField(record.name, root->name);
        record.guid = root->rootGuid;
        record.map = root->map;
        return NoError;
    }
    const NavigatorEntry* entry = findItem(guid);
    if (entry == nullptr)
        return ErrNotFound;
    record = recordOf(*entry);
    return NoError;
}

ErrorCode NavigatorStore::getChildren(const NavigatorItem& query, GSHandle& records) const
{
    records = nullptr;
    const std::vector<GuidRecord>* children = childListOf(query.guid);
    if (children == nullptr)
        return ErrNotFound;
    // The query's map must match the parent's map. When the parent is not a root, findItem cannot
    // be null here, because childListOf has already found it among the items.
    const NavigatorRoot* root = rootOf(query.guid);
    const std::int32_t map = root != nullptr ? root->map : findItem(query.guid)->map;
    if (query.map != map)
        return ErrBadParameters;
    records = recordHandle(*children, [this](const GuidRecord& child) { return recordOf(items.at(child)); });
    // ErrGeneral only when there were children but the handle could not be allocated.
    return children->empty() || records != nullptr ? NoError : ErrGeneral;
}

ErrorCode NavigatorStore::getParent(const GuidRecord& guid, NavigatorItem& record) const
{
    const NavigatorEntry* entry = findItem(guid);
    if (entry == nullptr)
        return ErrNotFound;
    // Unless rootIsParent is set, an item lying directly under a root answers ErrNotFound rather
    // than the root.
    if (rootOf(entry->parent) != nullptr && !rootIsParent)
        return ErrNotFound;
    return getItem(entry->parent, record);
}

// The query is turned into a search key the same way as an entry, so its floor plan or Guid rule
// applies.
ErrorCode NavigatorStore::search(const NavigatorItem& query, GSHandle& records) const
{
    records = nullptr;
    NavigatorEntry probe;
    probe.map = query.map;
    probe.itemType = query.itemType;
    probe.databaseType = query.database.typeCode;
    probe.databaseGuid = query.database.guid;
    probe.storey = query.storey;
    auto found = searchIndex.find(searchKeyOf(probe));
    // No match answers NoError with a null handle.
    if (found == searchIndex.end())
        return NoError;
    records = recordHandle(found->second, [this](const GuidRecord& guid) { return recordOf(items.at(guid)); });
    return found->second.empty() || records != nullptr ? NoError : ErrGeneral;
}

ErrorCode NavigatorStore::getViewSettings(const NavigatorItem& view, ViewSettings& settings) const
{
    if (isNull(view.guid))
        return ErrBadParameters;
    const NavigatorEntry* entry = findItem(view.guid);
    if (entry == nullptr)
        return ErrNotFound;
    // Only entries that were given stored settings, such as views from addView, answer; any other
    // item gives ErrBadId.
    if (!entry->settings)
        return ErrBadId;
    const StoredViewSettings& stored = *entry->settings;
    std::memcpy(settings.transformation, stored.transformation, sizeof(settings.transformation));
    copyUtf8(settings.layerCombination, sizeof(settings.layerCombination), stored.layerCombination);
    settings.ownLayers = stored.ownLayers ? 1 : 0;
    settings.integerSetting = stored.integerSetting;
    settings.pair[0] = stored.pair[0];
    settings.pair[1] = stored.pair[1];
    // The layer status is copied as raw records. The copy is skipped when the allocation fails.
    if (!stored.layerStatus.empty()) {
        const GSSize bytes = static_cast<GSSize>(stored.layerStatus.size() * sizeof(LayerStatusItem));
        settings.layerStatus = BMAllocateHandle(bytes, 0, 0);
        if (settings.layerStatus != nullptr)
            std::memcpy(*settings.layerStatus, stored.layerStatus.data(), static_cast<std::size_t>(bytes));
    }
    // The host's own blocks, which the caller frees in the host's order.
    settings.listBlock = BMAllocatePtr(sizeof(ViewListBlock), ALLOCATE_CLEAR, 0);
    if (settings.listBlock != nullptr && stored.listEntries > 0) {
        auto* list = reinterpret_cast<ViewListBlock*>(settings.listBlock);
        list->entries = BMAllocatePtr(
            static_cast<GSSize>(stored.listEntries) * static_cast<GSSize>(sizeof(ViewListEntry)), ALLOCATE_CLEAR, 0);
        if (list->entries != nullptr) {
            auto* entries = reinterpret_cast<ViewListEntry*>(list->entries);
            // Each list entry gets its own cleared 32-byte block.
            for (std::int32_t index = 0; index < stored.listEntries; ++index)
                entries[index].data = BMAllocatePtr(32, ALLOCATE_CLEAR, 0);
        }
    }
    // Both blocks are fixed 64-byte cleared blocks.
    settings.secondBlock = BMAllocatePtr(64, ALLOCATE_CLEAR, 0);
    settings.thirdBlock = BMAllocatePtr(64, ALLOCATE_CLEAR, 0);
    return NoError;
}

void registerNavigatorHandlers(RequestHandlers& handlers, HostProject& project)
{
    // The getter reaches the project's current navigator on each request, rather than one fixed
    // store.
    StoreHandlers<NavigatorStore> navigator(handlers,
                                            [&project]() -> NavigatorStore& { return project.getNavigator(); });
    navigator.on<Requests::GetNavigatorSet>([](NavigatorStore& store, void* parameter1, void* parameter2) -> ErrorCode {
        auto* record = Requests::first<Requests::GetNavigatorSet>(parameter1);
        return record == nullptr ? ErrBadParameters
                                 : store.getSet(*record, Requests::second<Requests::GetNavigatorSet>(parameter2));
    });
    // A null count pointer answers ErrBadParameters, and nothing is written.
    navigator.on<Requests::CountPublisherSets>([](NavigatorStore& store, void* parameter1, void*) -> ErrorCode {
        auto* count = Requests::first<Requests::CountPublisherSets>(parameter1);
        if (count != nullptr)
            *count = static_cast<std::int32_t>(store.getPublisherSets().size());
        return count == nullptr ? ErrBadParameters : NoError;
    });
    // One handler serves both selectors, which share their parameter layout. The refresh first
    // makes the project map follow the project.
    navigator.onEach<Requests::GetNavigatorItem, Requests::GetNavigatorParent>(
        [&project](Selector selector, NavigatorStore& store, void* parameter1, void* parameter2) -> ErrorCode {
            const auto* guid = Requests::first<Requests::GetNavigatorItem>(parameter1);
            auto* record = Requests::second<Requests::GetNavigatorItem>(parameter2);
            if (guid == nullptr || record == nullptr)
                return ErrBadParameters;
            store.refreshProjectMap(project);
            return selector == Requests::GetNavigatorItem::selector ? store.getItem(*guid, *record)
                                                                    : store.getParent(*guid, *record);
        });
    // The same pattern: the refresh runs before the children or the search are answered, so both
    // see an up-to-date project map and index.
    navigator.onEach<Requests::GetNavigatorChildren, Requests::SearchNavigatorItems>(
        [&project](Selector selector, NavigatorStore& store, void* parameter1, void* parameter2) -> ErrorCode {
            const auto* query = Requests::first<Requests::GetNavigatorChildren>(parameter1);
            auto* records = Requests::second<Requests::GetNavigatorChildren>(parameter2);
            if (query == nullptr || records == nullptr)
                return ErrBadParameters;
            store.refreshProjectMap(project);
            return selector == Requests::GetNavigatorChildren::selector ? store.getChildren(*query, *records)
                                                                        : store.search(*query, *records);
        });
    navigator.on<Requests::GetViewSettings>([](NavigatorStore& store, void* parameter1, void* parameter2) -> ErrorCode {
        const auto* view = Requests::first<Requests::GetViewSettings>(parameter1);
        auto* settings = Requests::second<Requests::GetViewSettings>(parameter2);
        return view == nullptr || settings == nullptr ? ErrBadParameters : store.getViewSettings(*view, *settings);
    });
    navigator.on<Requests::GetSubSetDefaults>([](NavigatorStore&, void* parameter1, void*) -> ErrorCode {
        auto* subset = Requests::first<Requests::GetSubSetDefaults>(parameter1);
        // The subset is reset to its defaults before the two fields are set.
        if (subset != nullptr) {
            *subset = SubSet();
            // The host's default subset numbering: on, from 1.
            subset->reserved[0] = 1;
            subset->reserved[4] = 1;
        }
        return subset == nullptr ? ErrBadParameters : NoError;
    });
    // The parameter is a Guid in text form. Only view map items can be opened, and the opened view
    // is kept as that text.
    navigator.on<Requests::OpenView>([](NavigatorStore& store, void* parameter1, void*) -> ErrorCode {
        const auto* text = Requests::first<Requests::OpenView>(parameter1);
        GuidRecord guid;
        if (text == nullptr || !parseGuid(text->ToCStr(), &guid))
            return ErrBadParameters;
        const NavigatorEntry* view = store.findItem(guid);
        if (view == nullptr || view->map != ViewMap)
            return ErrNotFound;
        store.openedView = guidText(guid);
        return NoError;
    });
    navigator.on<Requests::SetNavigatorItemPosition>(
        [](NavigatorStore& store, void* parameter1, void* parameter2) -> ErrorCode {
            const auto* guid = Requests::first<Requests::SetNavigatorItemPosition>(parameter1);
            const auto* position = Requests::second<Requests::SetNavigatorItemPosition>(parameter2);
            return guid == nullptr || position == nullptr ? ErrBadParameters : store.moveItem(*guid, *position);
        });
    // Creating and changing items are given the project as well as the store.
    navigator.on<Requests::CreateNavigatorItem>([&project](NavigatorStore& store, void* parameter1,
                                                           void* parameter2) -> ErrorCode {
        auto* record = Requests::first<Requests::CreateNavigatorItem>(parameter1);
        return record == nullptr
                   ? ErrBadParameters
                   : store.createItem(project, *record, Requests::second<Requests::CreateNavigatorItem>(parameter2));
    });
    navigator.on<Requests::ChangeNavigatorItem>([&project](NavigatorStore& store, void* parameter1,
                                                           void* parameter2) -> ErrorCode {
        auto* record = Requests::first<Requests::ChangeNavigatorItem>(parameter1);
        return record == nullptr
                   ? ErrBadParameters
                   : store.changeItem(project, *record, Requests::second<Requests::ChangeNavigatorItem>(parameter2));
    });
    navigator.on<Requests::CreateSubSet>([](NavigatorStore& store, void* parameter1, void* parameter2) -> ErrorCode {
        const auto* subset = Requests::first<Requests::CreateSubSet>(parameter1);
        const auto* parent = Requests::second<Requests::CreateSubSet>(parameter2);
        return subset == nullptr || parent == nullptr ? ErrBadParameters : store.createSubSet(*subset, *parent);
    });
    navigator.on<Requests::Publish>([](NavigatorStore& store, void* parameter1, void* parameter2) -> ErrorCode {
        const auto* record = Requests::first<Requests::Publish>(parameter1);
        const auto* targets = Requests::second<Requests::Publish>(parameter2);
        return record == nullptr || targets == nullptr ? ErrBadParameters : store.publish(*record, *targets);
    });
}

}  // namespace API
