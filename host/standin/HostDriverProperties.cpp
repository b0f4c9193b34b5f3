// The stand-in host's answers to property and classification requests.

#include "host/api/AttributeRecords.h"
#include "host/api/HostRequests.h"
#include "standin/HostProject.h"
#include "standin/PropertyStore.h"
#include "standin/api/RequestParameters.h"

#include <algorithm>

namespace API {

namespace {

bool isPropertySelector(Selector selector)
{
    switch (selector) {
    case Requests::GetPropertyGroup::selector:
    case Requests::GetPropertyDefinition::selector:
    case Requests::ListPropertyGroups::selector:
    case Requests::ListPropertyDefinitions::selector:
    case Requests::GetElementProperties::selector:
    case Requests::GetDefaultDefinitions::selector:
    case Requests::GetDefaultProperties::selector:
    case Requests::SetElementProperties::selector:
    case Requests::SetDefaultProperties::selector:
    case Requests::DeleteElementProperties::selector:
    case Requests::CreatePropertyGroup::selector:
    case Requests::ChangePropertyGroup::selector:
    case Requests::CreatePropertyDefinition::selector:
    case Requests::ChangePropertyDefinition::selector:
        return true;
    default:
        return false;
    }
}

bool isClassificationSelector(Selector selector)
{
    switch (selector) {
    case Requests::GetClassificationItem::selector:
    case Requests::GetClassificationSystem::selector:
    case Requests::ListClassificationSystems::selector:
    case Requests::GetElementClassifications::selector:
    case Requests::GetDefaultClassifications::selector:
    case Requests::AddElementClassification::selector:
    case Requests::AddDefaultClassification::selector:
    case Requests::RemoveElementClassification::selector:
    case Requests::RemoveDefaultClassification::selector:
    case Requests::CreateClassificationSystem::selector:
    case Requests::ChangeClassificationSystem::selector:
    case Requests::GetClassificationRootItems::selector:
    case Requests::GetClassificationChildren::selector:
    case Requests::GetClassificationItemSystem::selector:
    case Requests::GetClassificationItemParent::selector:
    case Requests::CreateClassificationItem::selector:
    case Requests::ChangeClassificationItem::selector:
        return true;
    default:
        return false;
    }
}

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
        GuidRecord guid = makeGuid(++guidCounter);
        guid.bytes[0] = 0x50;
        if (findByGuid(groups, guid) == nullptr && findByGuid(definitions, guid) == nullptr &&
            findByGuid(systems, guid) == nullptr && findByGuid(items, guid) == nullptr)
            return guid;
    }
}

ErrorCode PropertyStore::writeGroup(Selector selector, PropertyGroup& record)
{
    if (record.name.empty())
        return ErrBadParameters;
    const bool create = selector == Requests::CreatePropertyGroup::selector;
    PropertyGroup* held = create ? nullptr : findByGuid(groups, record.guid);
    if (!create && held == nullptr)
        return ErrNotFound;
    if (held != nullptr && held->groupType != PropertyGroup().groupType)
        return ErrBadParameters;  // built-in groups stay as they are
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

ErrorCode PropertyStore::writeDefinition(Selector selector, PropertyDefinition& record)
{
    if (record.name.empty() || findByGuid(groups, record.groupGuid) == nullptr || record.collectionType < 1 ||
        record.collectionType > 4)
        return ErrBadParameters;
    if (selector == Requests::CreatePropertyDefinition::selector) {
        record.guid = newGuid();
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

Property PropertyStore::makeProperty(const PropertyDefinition& definition, const ValueMap* values) const
{
    Property property;
    property.definition = definition;
    const auto own = values != nullptr ? values->find(definition.guid) : ValueMap::const_iterator();
    if (values != nullptr && own != values->end()) {
        property.value = own->second;
    } else {
        property.value = definition.defaultValue;
        property.isDefault = true;
    }
    return property;
}

ErrorCode PropertyStore::writeValues(ValueMap& target, const std::vector<Property>& properties)
{
    for (const auto& property : properties) {
        if (findDefinition(property.definition.guid) == nullptr || unwritable.count(property.definition.guid) != 0) {
            return ErrBadParameters;
        }
    }
    for (const auto& property : properties) {
        if (property.isDefault) {
            target.erase(property.definition.guid);
        } else {
            target[property.definition.guid] = property.value;
        }
    }
    return NoError;
}

ErrorCode PropertyStore::answerProperties(Selector selector, void* parameter1)
{
    switch (selector) {
    case Requests::GetPropertyGroup::selector: {
        auto* record = Requests::first<Requests::GetPropertyGroup>(parameter1);
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [record](const PropertyGroup& group) { return group.guid == record->guid; });
        if (found == groups.end()) {
            return ErrNotFound;
        }
        *record = *found;
        return NoError;
    }
    case Requests::GetPropertyDefinition::selector: {
        auto* record = Requests::first<Requests::GetPropertyDefinition>(parameter1);
        const PropertyDefinition* found = findDefinition(record->guid);
        if (found == nullptr) {
            return ErrNotFound;
        }
        *record = *found;
        return NoError;
    }
    case Requests::ListPropertyGroups::selector:
        Requests::first<Requests::ListPropertyGroups>(parameter1)->groups = groups;
        return NoError;
    case Requests::ListPropertyDefinitions::selector: {
        auto* list = Requests::first<Requests::ListPropertyDefinitions>(parameter1);
        list->definitions.clear();
        for (const auto& definition : definitions)
            if (isNull(list->groupGuid) || definition.groupGuid == list->groupGuid)
                list->definitions.push_back(definition);
        return NoError;
    }
    case Requests::CreatePropertyGroup::selector:
    case Requests::ChangePropertyGroup::selector:
        return writeGroup(selector, *static_cast<PropertyGroup*>(parameter1));
    case Requests::CreatePropertyDefinition::selector:
    case Requests::ChangePropertyDefinition::selector:
        return writeDefinition(selector, *static_cast<PropertyDefinition*>(parameter1));
    case Requests::GetElementProperties::selector: {
        auto* query = Requests::first<Requests::GetElementProperties>(parameter1);
        const auto values = elementValues.find(query->element);
        query->properties.clear();
        for (const auto& guid : query->definitions) {
            if (const PropertyDefinition* definition = findDefinition(guid)) {
                query->properties.push_back(
                    makeProperty(*definition, values != elementValues.end() ? &values->second : nullptr));
            }
        }
        return NoError;
    }
    case Requests::GetDefaultDefinitions::selector: {
        auto* query = Requests::first<Requests::GetDefaultDefinitions>(parameter1);
        query->definitions = definitions;
        return NoError;
    }
    case Requests::GetDefaultProperties::selector: {
        auto* query = Requests::first<Requests::GetDefaultProperties>(parameter1);
        const auto values = defaultValues.find({query->typeId, query->variationId});
        query->properties.clear();
        for (const auto& asked : query->definitions) {
            if (const PropertyDefinition* definition = findDefinition(asked.guid)) {
                query->properties.push_back(
                    makeProperty(*definition, values != defaultValues.end() ? &values->second : nullptr));
            }
        }
        return NoError;
    }
    case Requests::SetElementProperties::selector: {
        auto* write = Requests::first<Requests::SetElementProperties>(parameter1);
        return writeValues(elementValues[write->element], write->properties);
    }
    case Requests::SetDefaultProperties::selector: {
        auto* write = Requests::first<Requests::SetDefaultProperties>(parameter1);
        return writeValues(defaultValues[{write->typeId, write->variationId}], write->properties);
    }
    case Requests::DeleteElementProperties::selector: {
        auto* write = Requests::first<Requests::DeleteElementProperties>(parameter1);
        auto& values = elementValues[write->element];
        for (const auto& property : write->properties) {
            values.erase(property.definition.guid);
        }
        return NoError;
    }
    default:
        return ErrNotSupported;
    }
}

std::vector<GuidRecord>* PropertyStore::itemListOf(const GuidRecord& element, std::int32_t typeId,
                                                   std::int32_t variationId, bool placed)
{
    return placed ? &elementItems[element] : &defaultItems[{typeId, variationId}];
}

ErrorCode PropertyStore::answerClassifications(Selector selector, void* parameter1)
{
    switch (selector) {
    case Requests::GetClassificationItem::selector: {
        auto* record = Requests::first<Requests::GetClassificationItem>(parameter1);
        auto found = std::find_if(items.begin(), items.end(),
                                  [record](const ClassificationItem& item) { return item.guid == record->guid; });
        if (found == items.end()) {
            return ErrNotFound;
        }
        *record = *found;
        return NoError;
    }
    case Requests::GetClassificationSystem::selector: {
        auto* record = Requests::first<Requests::GetClassificationSystem>(parameter1);
        auto found = std::find_if(systems.begin(), systems.end(),
                                  [record](const ClassificationSystem& system) { return system.guid == record->guid; });
        if (found == systems.end()) {
            return ErrNotFound;
        }
        *record = *found;
        return NoError;
    }
    case Requests::ListClassificationSystems::selector:
        Requests::first<Requests::ListClassificationSystems>(parameter1)->systems = systems;
        return NoError;
    case Requests::CreateClassificationSystem::selector: {
        auto* record = Requests::first<Requests::CreateClassificationSystem>(parameter1);
        if (record->name.empty())
            return ErrBadParameters;
        record->guid = newGuid();
        systems.push_back(*record);
        return NoError;
    }
    case Requests::ChangeClassificationSystem::selector: {
        auto* record = Requests::first<Requests::ChangeClassificationSystem>(parameter1);
        ClassificationSystem* held = findByGuid(systems, record->guid);
        if (held == nullptr)
            return ErrNotFound;
        if (record->name.empty())
            return ErrBadParameters;
        *held = *record;
        return NoError;
    }
    case Requests::GetClassificationRootItems::selector:
    case Requests::GetClassificationChildren::selector: {
        auto* list = static_cast<ClassificationItemList*>(parameter1);
        const bool roots = selector == Requests::GetClassificationRootItems::selector;
        if (roots ? findByGuid(systems, list->owner) == nullptr : findByGuid(items, list->owner) == nullptr)
            return ErrNotFound;
        list->items.clear();
        for (const auto& item : items)
            if (roots ? item.systemGuid == list->owner && isNull(item.parentGuid) : item.parentGuid == list->owner)
                list->items.push_back(item);
        return NoError;
    }
    case Requests::CreateClassificationItem::selector:
        return createItem(*Requests::first<Requests::CreateClassificationItem>(parameter1));
    case Requests::ChangeClassificationItem::selector: {
        auto* record = Requests::first<Requests::ChangeClassificationItem>(parameter1);
        ClassificationItem* held = findByGuid(items, record->guid);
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
    }
    case Requests::GetElementClassifications::selector:
    case Requests::GetDefaultClassifications::selector: {
        auto* query = static_cast<ElementClassificationQuery*>(parameter1);
        query->pairs.clear();
        for (const auto& item : *itemListOf(query->element, query->typeId, query->variationId,
                                            selector == Requests::GetElementClassifications::selector)) {
            auto found = std::find_if(items.begin(), items.end(),
                                      [&item](const ClassificationItem& held) { return held.guid == item; });
            query->pairs.emplace_back(found != items.end() ? found->systemGuid : GuidRecord(), item);
        }
        return NoError;
    }
    case Requests::AddElementClassification::selector:
    case Requests::AddDefaultClassification::selector: {
        auto* change = static_cast<ElementClassificationChange*>(parameter1);
        auto found = std::find_if(items.begin(), items.end(),
                                  [change](const ClassificationItem& item) { return item.guid == change->item; });
        if (found == items.end()) {
            return ErrNotFound;
        }
        auto* list = itemListOf(change->element, change->typeId, change->variationId,
                                selector == Requests::AddElementClassification::selector);
        // The host keeps one item per system: a new item replaces the system's old one.
        std::erase_if(*list, [this, found](const GuidRecord& held) {
            auto heldItem = std::find_if(items.begin(), items.end(),
                                         [&held](const ClassificationItem& item) { return item.guid == held; });
            return heldItem != items.end() && heldItem->systemGuid == found->systemGuid;
        });
        list->push_back(change->item);
        return NoError;
    }
    case Requests::RemoveElementClassification::selector:
    case Requests::RemoveDefaultClassification::selector: {
        auto* change = static_cast<ElementClassificationChange*>(parameter1);
        auto* list = itemListOf(change->element, change->typeId, change->variationId,
                                selector == Requests::RemoveElementClassification::selector);
        auto found = std::find(list->begin(), list->end(), change->item);
        if (found == list->end()) {
            return ErrNotFound;
        }
        list->erase(found);
        return NoError;
    }
    default:
        return ErrNotSupported;
    }
}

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

bool PropertyStore::answer(Selector selector, void* parameter1, void* parameter2, ErrorCode* result)
{
    const bool properties = isPropertySelector(selector);
    if (!properties && !isClassificationSelector(selector)) {
        return false;
    }
    log.push_back(selector);
    if (auto failure = failures.find(selector); failure != failures.end()) {
        *result = failure->second;
    } else if (parameter1 == nullptr) {
        *result = ErrBadParameters;
    } else if (selector == Requests::GetClassificationItemSystem::selector ||
               selector == Requests::GetClassificationItemParent::selector) {
        *result = answerItemRelation(selector, parameter1, parameter2);
    } else {
        *result = properties ? answerProperties(selector, parameter1) : answerClassifications(selector, parameter1);
    }
    return true;
}

bool answerPropertyRequest(PropertyStore& store, Selector selector, void* parameter1, void* parameter2,
                           ErrorCode* result)
{
    return store.answer(selector, parameter1, parameter2, result);
}

}  // namespace API
