// The stand-in host's answers to property and classification requests.

#include "host/api/AttributeRecords.h"
#include "host/api/HostRequests.h"
#include "standin/HostProject.h"
#include "standin/PropertyStore.h"
#include "standin/api/RequestParameters.h"

#include <algorithm>

namespace API {

namespace {

// Returns a pointer into the vector, which a later push_back or insert on that vector can
// invalidate.
template <class Record>
Record* findByGuid(std::vector<Record>& records, const GuidRecord& guid)
{
    auto found =
        std::find_if(records.begin(), records.end(), [&guid](const Record& record) { return record.guid == guid; });
    return found != records.end() ? &*found : nullptr;
}

}  // namespace

GuidRecord PropertyStore::newGuid()
{
    // Counted rather than random, so that a saved project reads the same each time.
    for (;;) {
        // The counter only grows, and a guid already held by any group, definition, system or item
        // is skipped, so each returned guid is unused across all four lists.
        GuidRecord guid = makeGuid(++guidCounter);
        guid.bytes[0] = 0x50;
        if (findByGuid(groups, guid) == nullptr && findByGuid(definitions, guid) == nullptr &&
            findByGuid(systems, guid) == nullptr && findByGuid(items, guid) == nullptr)
            return guid;
    }
}

// Creates a group or renames one. Names must be unique across all groups; on create the new guid
// and the plain group type are written back into the caller's record, so it sees what was stored.
// A change updates only the name.
ErrorCode PropertyStore::writeGroup(Selector selector, PropertyGroup& record)
{
    if (record.name.empty())
        return ErrBadParameters;
    // Any selector other than create is handled as a change.
    const bool create = selector == Requests::CreatePropertyGroup::selector;
    PropertyGroup* held = create ? nullptr : findByGuid(groups, record.guid);
    if (!create && held == nullptr)
        return ErrNotFound;
    if (held != nullptr && held->groupType != PropertyGroup().groupType)
        return ErrBadParameters;  // built-in groups stay as they are
    // The held group itself is left out, so renaming a group to its own name succeeds; on create
    // held is null and every group is checked.
    const bool nameUsed = std::any_of(groups.begin(), groups.end(), [&record, held](const PropertyGroup& group) {
        return &group != held && group.name == record.name;
    });
    if (nameUsed)
        return ErrNameUsed;
    if (create) {
        record.guid = newGuid();
        record.groupType = PropertyGroup().groupType;
        groups.push_back(record);
    } else {
        held->name = record.name;
    }
    return NoError;
}

// Both create and change need a name, an existing group and a collection type from 1 to 4. Create
// stores the record under a new guid written back to the caller; change replaces the whole stored
// record, and only custom definitions may be changed.
ErrorCode PropertyStore::writeDefinition(Selector selector, PropertyDefinition& record)
{
    if (record.name.empty() || findByGuid(groups, record.groupGuid) == nullptr || record.collectionType < 1 ||
        record.collectionType > 4)
        return ErrBadParameters;
    if (selector == Requests::CreatePropertyDefinition::selector) {
        record.guid = newGuid();
        // A created definition is always custom, whatever type the caller gave.
        record.definitionType = CustomDefinition;
        definitions.push_back(record);
        return NoError;
    }
    PropertyDefinition* held = findByGuid(definitions, record.guid);
    if (held == nullptr)
        return ErrNotFound;
    if (held->definitionType != CustomDefinition)
        return ErrBadParameters;
    *held = record;
    return NoError;
}

// Uses the definition's value from the map when it has one, otherwise the definition's default
// value, flagged as isDefault.
Property PropertyStore::makeProperty(const PropertyDefinition& definition, const ValueMap* values) const
{
    Property property;
    property.definition = definition;
    // With no map the iterator is left default-constructed and never used, because values is
    // tested first.
    const auto own = values != nullptr ? values->find(definition.guid) : ValueMap::const_iterator();
    if (values != nullptr && own != values->end()) {
        property.value = own->second;
    } else {
        property.value = definition.defaultValue;
        property.isDefault = true;
    }
    return property;
}

// Every property is checked before any is written, so one unknown or unwritable definition leaves
// target unchanged.
ErrorCode PropertyStore::writeValues(ValueMap& target, const std::vector<Property>& properties)
{
    for (const auto& property : properties) {
        if (findDefinition(property.definition.guid) == nullptr || unwritable.count(property.definition.guid) != 0) {
            return ErrBadParameters;
        }
    }
    for (const auto& property : properties) {
        // A property marked as default removes its stored value, so it falls back to the
        // definition's default.
        if (property.isDefault) {
            target.erase(property.definition.guid);
        } else {
            target[property.definition.guid] = property.value;
        }
    }
    return NoError;
}

void PropertyStore::registerPropertyHandlers(StoreHandlers<PropertyStore>& handlers)
{
    // The record's guid selects the group, and the whole stored group is copied back into the
    // record.
    handlers.on<Requests::GetPropertyGroup>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::GetPropertyGroup>(parameter1);
        auto found = std::find_if(store.groups.begin(), store.groups.end(),
                                  [record](const PropertyGroup& group) { return group.guid == record->guid; });
        if (found == store.groups.end())
            return ErrNotFound;
        *record = *found;
        return NoError;
    });
    handlers.on<Requests::GetPropertyDefinition>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::GetPropertyDefinition>(parameter1);
        const PropertyDefinition* found = store.findDefinition(record->guid);
        if (found == nullptr)
            return ErrNotFound;
        *record = *found;
        return NoError;
    });
    handlers.on<Requests::ListPropertyGroups>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        // The caller receives a copy of all groups.
        Requests::first<Requests::ListPropertyGroups>(parameter1)->groups = store.groups;
        return NoError;
    });
    handlers.on<Requests::ListPropertyDefinitions>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* list = Requests::first<Requests::ListPropertyDefinitions>(parameter1);
        list->definitions.clear();
        // A null group guid lists every definition; otherwise only those of that group are listed.
        for (const auto& definition : store.definitions)
            if (isNull(list->groupGuid) || definition.groupGuid == list->groupGuid)
                list->definitions.push_back(definition);
        return NoError;
    });
    handlers.onEach<Requests::CreatePropertyGroup, Requests::ChangePropertyGroup>(
        [](Selector selector, PropertyStore& store, void* parameter1, void*) -> ErrorCode {
            return store.writeGroup(selector, *static_cast<PropertyGroup*>(parameter1));
        });
    handlers.onEach<Requests::CreatePropertyDefinition, Requests::ChangePropertyDefinition>(
        [](Selector selector, PropertyStore& store, void* parameter1, void*) -> ErrorCode {
            return store.writeDefinition(selector, *static_cast<PropertyDefinition*>(parameter1));
        });
    // Answers the asked definitions in order, skipping any that don't exist, so the answer may be
    // shorter than the question. An element with no stored values gets every definition's default.
    handlers.on<Requests::GetElementProperties>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* query = Requests::first<Requests::GetElementProperties>(parameter1);
        const auto values = store.elementValues.find(query->element);
        query->properties.clear();
        for (const auto& guid : query->definitions) {
            if (const PropertyDefinition* definition = store.findDefinition(guid)) {
                query->properties.push_back(
                    store.makeProperty(*definition, values != store.elementValues.end() ? &values->second : nullptr));
            }
        }
        return NoError;
    });
    handlers.on<Requests::GetDefaultDefinitions>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* query = Requests::first<Requests::GetDefaultDefinitions>(parameter1);
        // The default definitions are every definition the store holds.
        query->definitions = store.definitions;
        return NoError;
    });
    handlers.on<Requests::GetDefaultProperties>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* query = Requests::first<Requests::GetDefaultProperties>(parameter1);
        // Default values are keyed by element type and variation together.
        const auto values = store.defaultValues.find({query->typeId, query->variationId});
        query->properties.clear();
        for (const auto& asked : query->definitions) {
            if (const PropertyDefinition* definition = store.findDefinition(asked.guid)) {
                query->properties.push_back(
                    store.makeProperty(*definition, values != store.defaultValues.end() ? &values->second : nullptr));
            }
        }
        return NoError;
    });
    handlers.on<Requests::SetElementProperties>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* write = Requests::first<Requests::SetElementProperties>(parameter1);
        // operator[] creates an empty value map for an element that had none, even if the write is
        // then refused.
        return store.writeValues(store.elementValues[write->element], write->properties);
    });
    handlers.on<Requests::SetDefaultProperties>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* write = Requests::first<Requests::SetDefaultProperties>(parameter1);
        return store.writeValues(store.defaultValues[{write->typeId, write->variationId}], write->properties);
    });
    handlers.on<Requests::DeleteElementProperties>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* write = Requests::first<Requests::DeleteElementProperties>(parameter1);
        // Deleting the value of an unknown definition, or one never set, does nothing; the request
        // always succeeds.
        auto& values = store.elementValues[write->element];
        for (const auto& property : write->properties) {
            values.erase(property.definition.guid);
        }
        return NoError;
    });
}

std::vector<GuidRecord>* PropertyStore::itemListOf(const GuidRecord& element, std::int32_t typeId,
                                                   std::int32_t variationId, bool placed)
{
    // Placed elements keep their items by element guid, defaults by type and variation; operator[]
    // makes an empty list on first use.
    return placed ? &elementItems[element] : &defaultItems[{typeId, variationId}];
}

void PropertyStore::registerClassificationHandlers(StoreHandlers<PropertyStore>& handlers)
{
    // As with groups, the guid selects the item and the whole stored item is copied back.
    handlers.on<Requests::GetClassificationItem>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::GetClassificationItem>(parameter1);
        auto found = std::find_if(store.items.begin(), store.items.end(),
                                  [record](const ClassificationItem& item) { return item.guid == record->guid; });
        if (found == store.items.end())
            return ErrNotFound;
        *record = *found;
        return NoError;
    });
    handlers.on<Requests::GetClassificationSystem>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::GetClassificationSystem>(parameter1);
        auto found = std::find_if(store.systems.begin(), store.systems.end(),
                                  [record](const ClassificationSystem& system) { return system.guid == record->guid; });
        if (found == store.systems.end())
            return ErrNotFound;
        *record = *found;
        return NoError;
    });
    handlers.on<Requests::ListClassificationSystems>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        Requests::first<Requests::ListClassificationSystems>(parameter1)->systems = store.systems;
        return NoError;
    });
    handlers.on<Requests::CreateClassificationSystem>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        // System names may repeat; only an empty name is refused. The new guid is written back
        // into the caller's record.
        auto* record = Requests::first<Requests::CreateClassificationSystem>(parameter1);
        if (record->name.empty())
            return ErrBadParameters;
        record->guid = store.newGuid();
        store.systems.push_back(*record);
        return NoError;
    });
    handlers.on<Requests::ChangeClassificationSystem>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::ChangeClassificationSystem>(parameter1);
        ClassificationSystem* held = findByGuid(store.systems, record->guid);
        if (held == nullptr)
            return ErrNotFound;
        if (record->name.empty())
            return ErrBadParameters;
        *held = *record;
        return NoError;
    });
    // Root items are those of the owner system with no parent; children are the items whose parent
    // is the owner. Both answers follow the store's order, which createItem sets when it inserts
    // before a sibling.
    handlers.onEach<Requests::GetClassificationRootItems, Requests::GetClassificationChildren>(
        [](Selector selector, PropertyStore& store, void* parameter1, void*) -> ErrorCode {
            auto* list = static_cast<ClassificationItemList*>(parameter1);
            const bool roots = selector == Requests::GetClassificationRootItems::selector;
            // The owner must be a system for roots and an item for children; otherwise the answer
            // is ErrNotFound.
            if (roots ? findByGuid(store.systems, list->owner) == nullptr
                      : findByGuid(store.items, list->owner) == nullptr)
                return ErrNotFound;
            // The list is cleared first, so an answer never keeps items from an earlier use of the
            // record.
            list->items.clear();
            for (const auto& item : store.items)
                if (roots ? item.systemGuid == list->owner && isNull(item.parentGuid) : item.parentGuid == list->owner)
                    list->items.push_back(item);
            return NoError;
        });
    handlers.on<Requests::CreateClassificationItem>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        return store.createItem(*Requests::first<Requests::CreateClassificationItem>(parameter1));
    });
    handlers.on<Requests::ChangeClassificationItem>([](PropertyStore& store, void* parameter1, void*) -> ErrorCode {
        auto* record = Requests::first<Requests::ChangeClassificationItem>(parameter1);
        ClassificationItem* held = findByGuid(store.items, record->guid);
        if (held == nullptr)
            return ErrNotFound;
        if (record->id.empty())
            return ErrBadParameters;
        // Only the texts change: an item keeps its place in its system.
        held->id = record->id;
        held->name = record->name;
        held->description = record->description;
        *record = *held;
        return NoError;
    });
    // Answers one pair of system guid and item guid per held item, in the list's order; an item no
    // longer in the store gets a default GuidRecord as its system.
    handlers.onEach<Requests::GetElementClassifications, Requests::GetDefaultClassifications>(
        [](Selector selector, PropertyStore& store, void* parameter1, void*) -> ErrorCode {
            auto* query = static_cast<ElementClassificationQuery*>(parameter1);
            query->pairs.clear();
            for (const auto& item : *store.itemListOf(query->element, query->typeId, query->variationId,
                                                      selector == Requests::GetElementClassifications::selector)) {
                auto found = std::find_if(store.items.begin(), store.items.end(),
                                          [&item](const ClassificationItem& held) { return held.guid == item; });
                query->pairs.emplace_back(found != store.items.end() ? found->systemGuid : GuidRecord(), item);
            }
            return NoError;
        });
}

// An item needs an id and an existing system, and a non-null parent must be an item of the same
// system. A non-null before must name a sibling with the same system and parent, and the new item
// goes in front of it; otherwise it is appended. The new guid, system and parent are written back
// into the caller's item.
ErrorCode PropertyStore::createItem(ClassificationItemCreation& creation)
{
    const ClassificationItem* parent = findByGuid(items, creation.parentGuid);
    if (creation.item.id.empty() || findByGuid(systems, creation.systemGuid) == nullptr ||
        (!isNull(creation.parentGuid) && (parent == nullptr || parent->systemGuid != creation.systemGuid)))
        return ErrBadParameters;
    auto place = items.end();
    if (!isNull(creation.before)) {
        place = std::find_if(items.begin(), items.end(),
                             [&creation](const ClassificationItem& item) { return item.guid == creation.before; });
        if (place == items.end() || place->systemGuid != creation.systemGuid ||
            place->parentGuid != creation.parentGuid)
            return ErrBadParameters;
    }
    creation.item.guid = newGuid();
    creation.item.systemGuid = creation.systemGuid;
    creation.item.parentGuid = creation.parentGuid;
    items.insert(place, creation.item);
    return NoError;
}

// Answers an item's system or its parent, copied into parameter2. A missing second parameter is
// refused before a missing item is reported.
ErrorCode PropertyStore::answerItemRelation(Selector selector, void* parameter1, void* parameter2)
{
    const auto* asked = static_cast<const ClassificationItem*>(parameter1);
    const ClassificationItem* item = findByGuid(items, asked->guid);
    if (parameter2 == nullptr)
        return ErrBadParameters;
    if (item == nullptr)
        return ErrNotFound;
    if (selector == Requests::GetClassificationItemSystem::selector) {
        const ClassificationSystem* system = findByGuid(systems, item->systemGuid);
        // An item whose system is no longer held gives ErrNotFound.
        if (system == nullptr)
            return ErrNotFound;
        *Requests::second<Requests::GetClassificationItemSystem>(parameter2) = *system;
        return NoError;
    }
    // An item at the top of its system has no parent to answer.
    const ClassificationItem* parent = findByGuid(items, item->parentGuid);
    if (parent == nullptr)
        return ErrNotFound;
    *Requests::second<Requests::GetClassificationItemParent>(parameter2) = *parent;
    return NoError;
}

// The first function records each selector and returns the failure set for it, if any, else
// needsFirstParameter's answer. find is called again on every request rather than once, so the
// store that answers may change between requests.
void PropertyStore::registerHandlers(RequestHandlers& handlers, std::function<PropertyStore&()> find)
{
    // Every request is logged and may be failed on purpose; each takes its record first.
    StoreHandlers<PropertyStore> properties(
        handlers,
        [find](Selector selector, void* parameter1) {
            PropertyStore& answering = find();
            answering.log.push_back(selector);
            if (auto failure = answering.failures.find(selector); failure != answering.failures.end())
                return failure->second;
            return needsFirstParameter(selector, parameter1);
        },
        find);
    registerPropertyHandlers(properties);
    registerClassificationHandlers(properties);
    properties.onEach<Requests::AddElementClassification, Requests::AddDefaultClassification>(
        [](Selector selector, PropertyStore& store, void* parameter1, void*) -> ErrorCode {
            // The item must exist in the store. Any held item of the same system is removed before
            // the new one is appended, so adding an item already in the list moves it to the end.
            auto* change = static_cast<ElementClassificationChange*>(parameter1);
            auto found = std::find_if(store.items.begin(), store.items.end(),
                                      [change](const ClassificationItem& item) { return item.guid == change->item; });
            if (found == store.items.end())
                return ErrNotFound;
            auto* list = store.itemListOf(change->element, change->typeId, change->variationId,
                                          selector == Requests::AddElementClassification::selector);
            // The host keeps one item per system: a new item replaces the system's old one.
            std::erase_if(*list, [&store, found](const GuidRecord& held) {
                auto heldItem = std::find_if(store.items.begin(), store.items.end(),
                                             [&held](const ClassificationItem& item) { return item.guid == held; });
                return heldItem != store.items.end() && heldItem->systemGuid == found->systemGuid;
            });
            // With [A, B] where A is in system 1 and B in system 2, adding C of system 1 leaves
            // [B, C].
            list->push_back(change->item);
            return NoError;
        });
    properties.onEach<Requests::RemoveElementClassification, Requests::RemoveDefaultClassification>(
        [](Selector selector, PropertyStore& store, void* parameter1, void*) -> ErrorCode {
            // Removes only the first occurrence and does not check that the item still exists in
            // the store.
            auto* change = static_cast<ElementClassificationChange*>(parameter1);
            auto* list = store.itemListOf(change->element, change->typeId, change->variationId,
                                          selector == Requests::RemoveElementClassification::selector);
            auto found = std::find(list->begin(), list->end(), change->item);
            if (found == list->end())
                return ErrNotFound;
            list->erase(found);
            return NoError;
        });
    properties.onEach<Requests::GetClassificationItemSystem, Requests::GetClassificationItemParent>(
        [](Selector selector, PropertyStore& answering, void* parameter1, void* parameter2) {
            return answering.answerItemRelation(selector, parameter1, parameter2);
        });
}

}  // namespace API
