// The stand-in navigator's changes: items moved, view-map folders and views
// created and written, layout subsets created, publisher sets published, and
// the layout map following the layout databases.

#include "standin/AttributeTable.h"
#include "standin/HostProject.h"
#include "standin/NavigatorStore.h"

#include <algorithm>
#include <cstring>

namespace API {

namespace {

// Map numbers as the roots use them. Items of publisher sets carry map 5, and publish accepts only
// items with that map.
constexpr std::int32_t ProjectMap = 1;
constexpr std::int32_t ViewMap = 2;
constexpr std::int32_t LayoutMap = 4;
constexpr std::int32_t PublisherMap = 5;
// The item types 14 and 15 are what addLayoutItem gives layouts and master layouts. Types 16 and
// 18 are the only item parents createSubSet accepts.
constexpr std::int32_t LayoutItemType = 14;
constexpr std::int32_t MasterLayoutItemType = 15;
constexpr std::int32_t LayoutBookType = 16;
constexpr std::int32_t SubsetType = 18;
// The attribute type searched for when own layer settings name a layer combination.
constexpr std::uint8_t LayerCombinationType = 8;

// The item types of saved views.
constexpr std::int32_t ViewTypes[] = {2, 3, 4, 5, 6, 20, 21, 22, 23};

// Types 0, HostFolderType and 24 count as folders. createItem accepts them as new view-map items
// and as parents, and publish refuses them as targets.
bool isFolderType(std::int32_t itemType)
{
    return itemType == 0 || itemType == NavigatorStore::HostFolderType || itemType == 24;
}

bool isViewType(std::int32_t itemType)
{
    return std::find(std::begin(ViewTypes), std::end(ViewTypes), itemType) != std::end(ViewTypes);
}

// The identifier may fill its whole array with no terminator, so strnlen keeps the read inside the
// array.
std::string identifierOf(const NavigatorItem& record)
{
    return std::string(record.identifier, strnlen(record.identifier, sizeof(record.identifier)));
}

}  // namespace

// ---- Bookkeeping ----------------------------------------------------------------

void NavigatorStore::indexItem(const NavigatorEntry& entry)
{
    // An item joins the bucket of its search key, and a bucket can hold several Guids. Its key
    // fields must not change while it is indexed, or unindexItem would look in the wrong bucket.
    searchIndex[searchKeyOf(entry)].push_back(entry.guid);
}

void NavigatorStore::unindexItem(const NavigatorEntry& entry)
{
    // Must see the same key indexItem saw, so callers unindex before changing key fields. Emptied
    // buckets are erased, so the index never keeps empty vectors.
    auto found = searchIndex.find(searchKeyOf(entry));
    if (found == searchIndex.end())
        return;
    std::vector<GuidRecord>& guids = found->second;
    guids.erase(std::remove(guids.begin(), guids.end(), entry.guid), guids.end());
    if (guids.empty())
        searchIndex.erase(found);
}

NavigatorEntry& NavigatorStore::insertItem(NavigatorEntry entry, std::vector<GuidRecord>& siblings)
{
    // Any Guid the caller set is replaced. The new item goes last among its siblings, and the
    // reference stays valid because std::map nodes do not move when others are inserted.
    entry.guid = nextGuid();
    siblings.push_back(entry.guid);
    NavigatorEntry& added = items.emplace(entry.guid, std::move(entry)).first->second;
    indexItem(added);
    return added;
}

void NavigatorStore::detach(const NavigatorEntry& entry)
{
    // Only unlinks the item from its parent's child list. The item, its children and its index
    // entry stay, and a parent without a list leaves nothing to do.
    if (std::vector<GuidRecord>* siblings = childListOf(entry.parent))
        siblings->erase(std::remove(siblings->begin(), siblings->end(), entry.guid), siblings->end());
}

std::int32_t NavigatorStore::mapOf(const GuidRecord& guid) const
{
    // Roots are checked first, so a root's Guid answers its map. An unknown Guid answers 0, which
    // equals none of the map constants, so callers comparing maps refuse it.
    if (const NavigatorRoot* root = rootOf(guid))
        return root->map;
    const NavigatorEntry* entry = findItem(guid);
    return entry != nullptr ? entry->map : 0;
}

bool NavigatorStore::refusesSettings(const HostProject& project, const ViewSettings& settings)
{
    // Own layer settings must name a layer combination the project has.
    if (settings.ownLayers == 0 || settings.layerCombination[0] == '\0')
        return false;
    AttributeHeader header{};
    header.typeID = LayerCombinationType;
    // A name longer than the header's field keeps its first sizeof(name) - 1 bytes. The header is
    // zeroed, so the copy stays terminated.
    const std::size_t length =
        std::min(strnlen(settings.layerCombination, sizeof(settings.layerCombination)), sizeof(header.name) - 1);
    std::memcpy(header.name, settings.layerCombination, length);
    return project.getAttributes().search(header) != NoError;
}

StoredViewSettings NavigatorStore::storedSettings(const ViewSettings& settings)
{
    // Copies everything into storage the store owns, so the caller may free its blocks afterwards.
    // listEntries keeps its default.
    StoredViewSettings stored;
    std::memcpy(stored.transformation, settings.transformation, sizeof(stored.transformation));
    stored.layerCombination =
        std::string(settings.layerCombination, strnlen(settings.layerCombination, sizeof(settings.layerCombination)));
    stored.ownLayers = settings.ownLayers != 0;
    if (settings.layerStatus != nullptr) {
        // The item count is the handle's byte size divided by the item size. A handle holding
        // three items' bytes gives 3, and trailing bytes short of a whole item are dropped.
        const auto count = static_cast<std::size_t>(BMGetHandleSize(settings.layerStatus)) / sizeof(LayerStatusItem);
        const auto* status = reinterpret_cast<const LayerStatusItem*>(*settings.layerStatus);
        stored.layerStatus.assign(status, status + count);
    }
    stored.integerSetting = settings.integerSetting;
    stored.pair[0] = settings.pair[0];
    stored.pair[1] = settings.pair[1];
    return stored;
}

// ---- Requests -------------------------------------------------------------------

ErrorCode NavigatorStore::moveItem(const GuidRecord& guid, const NavigatorPosition& position)
{
    NavigatorEntry* entry = findItem(guid);
    std::vector<GuidRecord>* target = childListOf(position.parent);
    // Both the item and the new parent, root or item, must exist, and the new parent must lie in
    // the item's own map.
    if (entry == nullptr || target == nullptr)
        return ErrNotFound;
    // The project map follows the project's own order.
    if (entry->map == ProjectMap || mapOf(position.parent) != entry->map)
        return ErrBadParameters;
    // Walks up from the new parent and stops at the root, which is not an item. Meeting the moved
    // item means it would go below itself.
    for (const NavigatorEntry* above = findItem(position.parent); above != nullptr; above = findItem(above->parent))
        if (above->guid == guid)
            return ErrBadParameters;
    if (position.previous != nullptr) {
        // Placing an item after itself is a no-op under its own parent and refused elsewhere.
        if (*position.previous == guid)
            return entry->parent == position.parent ? NoError : ErrBadParameters;
        if (std::find(target->begin(), target->end(), *position.previous) == target->end())
            return ErrBadParameters;
    }
    // Detaching first keeps the insertion point right within one parent. With children [A, B, C],
    // moving A after B gives [B, C] and then [B, A, C].
    detach(*entry);
    auto place = target->begin();
    // Without a previous item the item goes first.
    if (position.previous != nullptr)
        place = std::find(target->begin(), target->end(), *position.previous) + 1;
    target->insert(place, guid);
    entry->parent = position.parent;
    return NoError;
}

ErrorCode NavigatorStore::createItem(const HostProject& project, NavigatorItem& record,
                                     const NavigatorCreation* creation)
{
    const bool view = isViewType(record.itemType);
    if (record.map != ViewMap || (!view && !isFolderType(record.itemType)))
        return ErrBadParameters;
    const NavigatorRoot* root = findRoot(ViewMap);
    if (root == nullptr)
        return ErrNotFound;
    // The first of creation's parents is used when given, else the view map's root.
    const GuidRecord parent =
        creation != nullptr && creation->parents != nullptr ? creation->parents[0] : root->rootGuid;
    std::vector<GuidRecord>* siblings = childListOf(parent);
    if (siblings == nullptr)
        return ErrNotFound;
    const NavigatorEntry* above = findItem(parent);
    // The parent must be the view map's root or a folder of it. Views cannot hold items.
    if (mapOf(parent) != ViewMap || (above != nullptr && !isFolderType(above->itemType)))
        return ErrBadParameters;
    if (view && project.findDatabase(record.database.typeCode, record.database.guid) == nullptr)
        return ErrBadParameters;
    NavigatorEntry entry;
    entry.parent = parent;
    entry.map = ViewMap;
    entry.itemType = record.itemType;
    entry.name = textOfField(record.name);
    entry.identifier = identifierOf(record);
    // A refusal does not stop creation: the view is still added and the record filled, and only
    // the answer carries the refusal.
    ErrorCode result = NoError;
    if (view) {
        entry.databaseType = record.database.typeCode;
        entry.databaseGuid = record.database.guid;
        entry.storey = record.storey;
        // Every new view gets default settings, so asking for a view's settings works even when
        // none were given. Folders get none.
        entry.settings = StoredViewSettings();
        const ViewSettings* settings = creation != nullptr ? creation->settings : nullptr;
        // Refused settings leave the new view with the host's own.
        if (settings != nullptr && refusesSettings(project, *settings))
            result = ErrViewSettingsRefused;
        else if (settings != nullptr)
            entry.settings = storedSettings(*settings);
    }
    // The record is overwritten with the stored item, including its new Guid.
    record = recordOf(insertItem(std::move(entry), *siblings));
    return result;
}

ErrorCode NavigatorStore::changeItem(const HostProject& project, NavigatorItem& record, const ViewSettings* settings)
{
    NavigatorEntry* entry = findItem(record.guid);
    if (entry == nullptr)
        return ErrNotFound;
    const bool view = entry->map == ViewMap && isViewType(entry->itemType);
    // The record may not change the item's map or type, and settings are taken only for view-map
    // views. All checks come before any change, so a failing request leaves the item untouched.
    if (entry->map == ProjectMap || record.map != entry->map || record.itemType != entry->itemType ||
        (settings != nullptr && !view))
        return ErrBadParameters;
    if (settings != nullptr && refusesSettings(project, *settings))
        return ErrViewSettingsRefused;
    if (view && project.findDatabase(record.database.typeCode, record.database.guid) == nullptr)
        return ErrBadParameters;
    // The database fields are part of the search key, so the item leaves the index before they
    // change and rejoins afterwards.
    unindexItem(*entry);
    entry->name = textOfField(record.name);
    entry->identifier = identifierOf(record);
    if (view) {
        entry->databaseType = record.database.typeCode;
        entry->databaseGuid = record.database.guid;
        entry->storey = record.storey;
    }
    indexItem(*entry);
    // Without settings the stored ones stay.
    if (settings != nullptr)
        entry->settings = storedSettings(*settings);
    record = recordOf(*entry);
    return NoError;
}

ErrorCode NavigatorStore::createSubSet(const SubSet& subset, const GuidRecord& parent)
{
    std::vector<GuidRecord>* siblings = childListOf(parent);
    if (siblings == nullptr)
        return ErrNotFound;
    const NavigatorEntry* above = findItem(parent);
    // A subset goes below the layout map's root, a layout book or another subset, last among its
    // siblings and without a database.
    if (mapOf(parent) != LayoutMap ||
        (above != nullptr && above->itemType != LayoutBookType && above->itemType != SubsetType))
        return ErrBadParameters;
    NavigatorEntry entry;
    entry.parent = parent;
    entry.map = LayoutMap;
    entry.itemType = SubsetType;
    entry.name = textOfField(subset.name);
    insertItem(std::move(entry), *siblings);
    return NoError;
}

ErrorCode NavigatorStore::publish(const PublishRecord& record, const GS::Array<GuidRecord>& targets)
{
    const auto set = std::find_if(publisherSets.begin(), publisherSets.end(),
                                  [&](const NavigatorRoot& root) { return root.rootGuid == record.set; });
    if (set == publisherSets.end())
        return ErrNotFound;
    Publication publication;
    publication.set = record.set;
    // With no folder given the path stays empty.
    if (record.folder != nullptr)
        publication.folder = record.folder->GetNativePath();
    for (const GuidRecord& guid : targets) {
        const NavigatorEntry* target = findItem(guid);
        if (target == nullptr || target->map != PublisherMap || isFolderType(target->itemType))
            return ErrBadParameters;
        // Climbs until a Guid that is not an item, which is a root. With target T under folder F
        // under set root R, top goes from F to R and stops, and R must be the requested set.
        GuidRecord top = target->parent;
        for (const NavigatorEntry* above = findItem(top); above != nullptr; above = findItem(above->parent))
            top = above->parent;
        if (!(top == record.set))
            return ErrBadParameters;
        publication.targets.push_back(guid);
    }
    // Any bad target fails the whole request before anything is recorded. An empty target list
    // still records a publication.
    publications.push_back(std::move(publication));
    return NoError;
}

// ---- The layout map -------------------------------------------------------------

void NavigatorStore::addLayoutItem(std::int32_t databaseType, const GuidRecord& databaseGuid, const std::string& name)
{
    NavigatorRoot* root = findRoot(LayoutMap);
    // Without a layout map nothing is added and nothing reports it.
    if (root == nullptr)
        return;
    NavigatorEntry entry;
    entry.parent = root->rootGuid;
    entry.map = LayoutMap;
    // A master layout database gets type 15, and every other database type gets 14.
    entry.itemType = databaseType == MasterLayoutDatabase ? MasterLayoutItemType : LayoutItemType;
    entry.name = name;
    entry.databaseType = databaseType;
    entry.databaseGuid = databaseGuid;
    insertItem(std::move(entry), root->children);
}

void NavigatorStore::removeDatabaseItems(std::int32_t databaseType, const GuidRecord& databaseGuid)
{
    std::vector<SearchKey> keys;
    // Each key has storey 0, so it matches only items indexed with storey 0.
    for (const std::int32_t itemType : {LayoutItemType, MasterLayoutItemType})
        keys.emplace_back(LayoutMap, itemType, databaseType, databaseGuid, 0);
    for (const std::int32_t itemType : ViewTypes)
        keys.emplace_back(ViewMap, itemType, databaseType, databaseGuid, 0);
    for (const SearchKey& key : keys) {
        auto found = searchIndex.find(key);
        if (found == searchIndex.end())
            continue;
        // The bucket is copied because unindexItem edits it and may erase it during the loop.
        const std::vector<GuidRecord> shown = found->second;
        for (const GuidRecord& guid : shown) {
            const NavigatorEntry* entry = findItem(guid);
            // A Guid may already be gone when it sat below an item removed earlier.
            if (entry == nullptr)
                continue;
            // Only the top item is unlinked from a parent. The child lists below vanish with their
            // items.
            detach(*entry);
            // Unindexed one by one: the rest of the index stays as it is.
            std::vector<GuidRecord> below{guid};
            // Removes the subtree with a stack: the children are pushed before their parent is
            // erased.
            while (!below.empty()) {
                const GuidRecord next = below.back();
                below.pop_back();
                auto item = items.find(next);
                if (item == items.end())
                    continue;
                unindexItem(item->second);
                below.insert(below.end(), item->second.children.begin(), item->second.children.end());
                items.erase(item);
            }
        }
    }
}

}  // namespace API
