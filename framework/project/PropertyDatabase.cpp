/*
 * Caches the project's property groups and definitions as one shared object per Guid. The caches
 * are filled lazily from the host's full lists, and changes go back to the host through create or
 * change requests. Lookups by name first run the matching load step, which runs at most once until
 * reset clears its flag. Lookups by Guid go through cachedOrNew and can add objects without any
 * list. Stores choose change or create by whether the written record already has a valid Guid,
 * then cache the result, and every host call leaves its result in lastError.
 */
#include "project/PropertyDatabase.h"

#include <iterator>

#include "host/api/PropertyRecords.h"
#include "elements/PropertyGroup.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "project/SharedCache.h"

namespace orvanta {

namespace {

// Puts a copy of a stored object into cache under its Guid, unless the cache
// holds that very object there already.
template <class Object>
void cacheStored(std::map<Guid, std::shared_ptr<Object>>& cache, const Guid& guid, const Object& stored)
{
    // operator[] inserts an empty pointer for a new Guid. A slot already holding the stored object
    // itself is kept, so its holders stay shared. Any other object under that Guid is replaced by
    // a fresh copy, and holders of the old object keep the old one.
    auto& cached = cache[guid];
    if (cached.get() != &stored) {
        cached = std::make_shared<Object>(stored);
    }
}

}  // namespace

PropertyDatabase::PropertyDatabase(Project* owner) : project(owner) {}

PropertyDatabase::~PropertyDatabase() = default;

// The lists are asked once between resets, also when the host refuses. An
// answer rebuilds the cache in the host's order around the objects already
// handed out; a failed or empty answer keeps the cache as it was.
void PropertyDatabase::loadDefinitions()
{
    if (definitionsLoaded) {
        return;
    }
    definitionsLoaded = true;
    API::PropertyDefinitionList list;
    lastError = Host::call<Requests::ListPropertyDefinitions>(&list);
    if (lastError != 0 || list.definitions.empty()) {
        return;
    }
    // The map orders by Guid. The host's order survives only in each definition's order number.
    std::map<Guid, std::shared_ptr<PropertyTemplate>> listed;
    std::int32_t order = 0;
    for (const auto& record : list.definitions) {
        const Guid guid = Host::toGuid(record.guid);
        std::shared_ptr<PropertyTemplate> definition;
        if (auto cached = definitions.find(guid); cached != definitions.end()) {
            definition = cached->second;
            // One that would read itself on its next use takes the record in
            // hand instead, so that the lookups by name see its name.
            if (!definition->isCurrent()) {
                definition->readHost(record);
            }
        } else if (record.definitionType == API::CustomDefinition) {
            definition = std::make_shared<PropertyTemplate>(record);
        } else {
            // A definition that is neither cached nor custom is skipped. It gets no order number
            // and drops out of the rebuilt cache.
            continue;
        }
        // Order numbers start at 1 and count only kept entries: for the list custom A, uncached
        // built-in B, custom C, A gets 1 and C gets 2.
        definition->setOrder(++order);
        // If the host lists a Guid twice, emplace keeps the first entry.
        listed.emplace(guid, std::move(definition));
    }
    definitions = std::move(listed);
}

void PropertyDatabase::loadGroups()
{
    if (groupsLoaded) {
        return;
    }
    groupsLoaded = true;
    API::PropertyGroupList list;
    lastError = Host::call<Requests::ListPropertyGroups>(&list);
    if (lastError != 0 || list.groups.empty()) {
        return;
    }
    std::map<Guid, std::shared_ptr<PropertyGroup>> listed;
    for (const auto& record : list.groups) {
        const Guid guid = Host::toGuid(record.guid);
        std::shared_ptr<PropertyGroup> group;
        if (auto cached = groups.find(guid); cached != groups.end()) {
            group = cached->second;
            if (!group->isCurrent()) {
                group->readHost(record);
            }
        } else {
            // Unlike definitions, every listed group is kept, whatever its kind, and groups get no
            // order number.
            group = std::make_shared<PropertyGroup>(record);
        }
        listed.emplace(guid, std::move(group));
    }
    groups = std::move(listed);
}

void PropertyDatabase::load()
{
    loadDefinitions();
    loadGroups();
}

std::shared_ptr<PropertyGroup> PropertyDatabase::getGroup(const Guid& guid)
{
    return cachedOrNew(groups, guid);
}

std::shared_ptr<PropertyGroup> PropertyDatabase::findGroup(const String& name)
{
    loadGroups();
    // The walk is in Guid order, so among groups of the same name the one with the lowest Guid
    // wins.
    for (const auto& [guid, group] : groups) {
        if (group->getName() == name) {
            return group;
        }
    }
    return nullptr;
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::getDefinition(const PropertyLink& link)
{
    return cachedOrNew(definitions, link);
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::findDefinition(const PropertyName& name)
{
    loadDefinitions();
    const String wantedName = name.toLower();
    const String wantedGroup = name.getGroupName().toLower();
    // An empty group part skips the group check in the loop, so a bare name matches the first
    // definition of that name in any group.
    if (!wantedGroup.isEmpty()) {
        // The groups' names come from the list rather than one request each.
        loadGroups();
    }
    for (const auto& [guid, definition] : definitions) {
        if (definition->getStoredName().toLower() == wantedName &&
            (wantedGroup.isEmpty() || definition->getGroupName().toLower() == wantedGroup)) {
            return definition;
        }
    }
    return nullptr;
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::findOrCreateDefinition(const std::shared_ptr<PropertyGroup>& group,
                                                                           const String& name, std::int32_t valueKind,
                                                                           std::int32_t collectionType,
                                                                           const Guid& item)
{
    if (!group || name.isEmpty()) {
        return nullptr;
    }
    // The group's current name forms the lookup, so a definition of the same name in another group
    // does not count.
    if (auto found = findDefinition(PropertyName(name, group->getName()))) {
        return found;
    }
    PropertyTemplate definition(group, name, valueKind, collectionType, item);
    // storeDefinition gives the local definition the host's Guid and caches a copy. getDefinition
    // then answers that cached copy, not the local object, which ends on return.
    return storeDefinition(definition) ? getDefinition(definition) : nullptr;
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::findOrCreateDefinition(const PropertyName& name,
                                                                           std::int32_t valueKind,
                                                                           std::int32_t collectionType,
                                                                           const Guid& item)
{
    auto group = findGroup(name.getGroupName());
    // With an empty group part, no group is created, and unless some group's name equals it the
    // answer is empty.
    if (!group && !name.getGroupName().isEmpty()) {
        // createGroup runs findGroup again; that costs no host request, since the group list is
        // already loaded.
        group = createGroup(name.getGroupName());
    }
    return group ? findOrCreateDefinition(group, name, valueKind, collectionType, item) : nullptr;
}

std::shared_ptr<PropertyGroup> PropertyDatabase::createGroup(const String& name)
{
    if (name.isEmpty()) {
        return nullptr;
    }
    if (auto found = findGroup(name)) {
        return found;
    }
    PropertyGroup group(name);
    // The local group is not in the cache, so getGroup answers the copy that storeGroup cached
    // under the host's Guid.
    return storeGroup(group) ? getGroup(group.getGuid()) : nullptr;
}

bool PropertyDatabase::storeDefinition(PropertyTemplate& definition)
{
    API::PropertyDefinition record;
    if (!definition.writeHost(record)) {
        return false;
    }
    lastError = Host::toGuid(record.guid).isValid() ? Host::call<Requests::ChangePropertyDefinition>(&record)
                                                    : Host::call<Requests::CreatePropertyDefinition>(&record);
    if (lastError != 0) {
        return false;
    }
    // The cast assigns only the Guid base of definition, which then serves as its own cache key.
    static_cast<Guid&>(definition) = Host::toGuid(record.guid);
    // When definition came from the cache it stays in place. Otherwise holders of the previously
    // cached object keep that object unchanged.
    cacheStored(definitions, definition, definition);
    return true;
}

bool PropertyDatabase::storeGroup(PropertyGroup& group)
{
    API::PropertyGroup record;
    if (!group.writeHost(record)) {
        return false;
    }
    lastError = Host::toGuid(record.guid).isValid() ? Host::call<Requests::ChangePropertyGroup>(&record)
                                                    : Host::call<Requests::CreatePropertyGroup>(&record);
    if (lastError != 0) {
        return false;
    }
    // The cache key is read back through getGuid after takeGuid sets it.
    group.takeGuid(Host::toGuid(record.guid));
    cacheStored(groups, group.getGuid(), group);
    return true;
}

bool PropertyDatabase::collectApplicable(const std::vector<Guid>& items, PropertyLinkList& links)
{
    loadDefinitions();
    // Counting against the size on entry lets a caller pass a non-empty list. The answer tells
    // only whether this call appended anything.
    const std::size_t before = links.size();
    for (const auto& [guid, definition] : definitions) {
        if (definition->isAvailableFor(items)) {
            links.push_back(PropertyLink(guid));
        }
    }
    return links.size() > before;
}

std::size_t PropertyDatabase::getDefinitionCount()
{
    loadDefinitions();
    return definitions.size();
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::getDefinitionAt(std::size_t index)
{
    if (index >= getDefinitionCount()) {
        return nullptr;
    }
    // std::next walks the map, so each call costs time linear in index, and a loop over every
    // index is quadratic.
    return std::next(definitions.begin(), static_cast<std::ptrdiff_t>(index))->second;
}

bool PropertyDatabase::refreshDefinition(std::shared_ptr<PropertyTemplate>& definition)
{
    if (!definition) {
        return false;
    }
    // A null Guid yields no cached object, so definition stays as it is yet the answer is still
    // true. A Guid not yet cached is swapped for a fresh bare object made for it.
    if (auto cached = getDefinition(*definition)) {
        definition = cached;
    }
    return true;
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::addDefinition(const API::PropertyDefinition& record)
{
    const Guid guid = Host::toGuid(record.guid);
    if (!guid.isValid()) {
        return nullptr;
    }
    // An existing entry wins, and its contents are not refreshed from record.
    auto& definition = definitions[guid];
    if (!definition) {
        definition = std::make_shared<PropertyTemplate>(record);
    }
    return definition;
}

void PropertyDatabase::reset()
{
    // Cleared so that an error from before the reset is not reported after it.
    lastError = 0;
    definitionsLoaded = false;
    groupsLoaded = false;
    PropertyTemplate::advanceCounters();
}

String PropertyDatabase::getTypeName() const
{
    return "PropertyDatabase";
}

}  // namespace orvanta
