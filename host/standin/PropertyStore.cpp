/*
 * Keeps property groups, definitions and values, classification systems and items, and which items
 * classify which elements, and converts all of it to and from the project file's "properties"
 * section. Groups, definitions, systems and items are vectors kept in arrival order, and a record
 * whose guid is already held replaces the old one where it stands. Values and item lists sit in
 * maps keyed by element guid or by the (typeId, variationId) pair of a type's default element.
 * load reads the whole section into plain lists, checks every guid and reference, builds a
 * separate store and moves its members in only at the end. save flattens the maps back into the
 * same list shape.
 */
#include "standin/PropertyStore.h"

#include "standin/RecordJson.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace API {

namespace {

// Linear search by guid. A match is overwritten in place, so a replaced record keeps the position
// it first had; otherwise the record goes last.
template <class Record>
void addOrReplace(std::vector<Record>& records, const Record& record)
{
    auto found = std::find_if(records.begin(), records.end(),
                              [&record](const Record& held) { return held.guid == record.guid; });
    if (found != records.end()) {
        *found = record;
    } else {
        records.push_back(record);
    }
}

// Skips an item the list already holds. Classifying an element twice with the same item leaves one
// entry, at its first position.
void addOnce(std::vector<GuidRecord>& list, const GuidRecord& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

}  // namespace

void PropertyStore::addGroup(const PropertyGroup& group)
{
    addOrReplace(groups, group);
}

void PropertyStore::addDefinition(const PropertyDefinition& definition)
{
    addOrReplace(definitions, definition);
}

void PropertyStore::setElementValue(const GuidRecord& element, const GuidRecord& definition, const PropertyValue& value)
{
    // operator[] creates the element's map on first use. A second call for the same element and
    // definition overwrites the value.
    elementValues[element][definition] = value;
}

void PropertyStore::setDefaultValue(std::int32_t typeId, std::int32_t variationId, const GuidRecord& definition,
                                    const PropertyValue& value)
{
    // The key is the pair, so typeId 5 with variation 0 and typeId 5 with variation 1 keep
    // separate defaults.
    defaultValues[{typeId, variationId}][definition] = value;
}

void PropertyStore::addSystem(const ClassificationSystem& system)
{
    addOrReplace(systems, system);
}

void PropertyStore::addItem(const ClassificationItem& item)
{
    addOrReplace(items, item);
}

void PropertyStore::classify(const GuidRecord& element, const GuidRecord& item)
{
    addOnce(elementItems[element], item);
}

void PropertyStore::classifyDefault(std::int32_t typeId, std::int32_t variationId, const GuidRecord& item)
{
    addOnce(defaultItems[{typeId, variationId}], item);
}

void PropertyStore::failSelector(Selector selector, ErrorCode error)
{
    // NoError erases the entry instead of storing it, so the map holds only failing selectors.
    if (error == NoError) {
        failures.erase(selector);
    } else {
        failures[selector] = error;
    }
}

void PropertyStore::refuseWrites(const GuidRecord& definition)
{
    // A set, so refusing the same definition twice changes nothing.
    unwritable.insert(definition);
}

const PropertyValue* PropertyStore::findElementValue(const GuidRecord& element, const GuidRecord& definition) const
{
    // Two-level lookup. Null when either the element or the definition has no entry; otherwise a
    // pointer into the stored map.
    auto values = elementValues.find(element);
    if (values == elementValues.end()) {
        return nullptr;
    }
    auto value = values->second.find(definition);
    return value != values->second.end() ? &value->second : nullptr;
}

const PropertyValue* PropertyStore::findDefaultValue(std::int32_t typeId, std::int32_t variationId,
                                                     const GuidRecord& definition) const
{
    auto values = defaultValues.find({typeId, variationId});
    if (values == defaultValues.end()) {
        return nullptr;
    }
    auto value = values->second.find(definition);
    return value != values->second.end() ? &value->second : nullptr;
}

std::vector<GuidRecord> PropertyStore::itemsOf(const GuidRecord& element) const
{
    auto found = elementItems.find(element);
    // Answers a copy, or an empty list for an element that was never classified.
    return found != elementItems.end() ? found->second : std::vector<GuidRecord>();
}

std::vector<GuidRecord> PropertyStore::defaultItemsOf(std::int32_t typeId, std::int32_t variationId) const
{
    auto found = defaultItems.find({typeId, variationId});
    return found != defaultItems.end() ? found->second : std::vector<GuidRecord>();
}

const PropertyDefinition* PropertyStore::findDefinition(const GuidRecord& guid) const
{
    // Linear search over the definitions in arrival order.
    auto found = std::find_if(definitions.begin(), definitions.end(),
                              [&guid](const PropertyDefinition& definition) { return definition.guid == guid; });
    return found != definitions.end() ? &*found : nullptr;
}

}  // namespace API

// ---- The "properties" section of the project file ----

namespace API {

namespace {

using nlohmann::json;

// Each call ties a member to a JSON key. The same bind functions serve recordFromJson and
// recordToJson, so renaming a key changes both reading and writing of the file.
void bindVariant(RecordBinder& b, Variant& variant)
{
    b.field("type", variant.type);
    b.field("integer", variant.intValue);
    b.field("real", variant.doubleValue);
    b.field("boolean", variant.boolValue);
    b.field("text", variant.text);
    b.field("guid", variant.guidValue);
}

void bindEnumVariant(RecordBinder& b, SingleEnumerationVariant& variant)
{
    b.record("key", variant.key, bindVariant);
    b.record("display", variant.display, bindVariant);
}

void bindValue(RecordBinder& b, PropertyValue& value)
{
    b.field("status", value.status);
    b.record("single", value.single, bindVariant);
    b.records("list", value.list, bindVariant);
    b.record("enumSingle", value.enumSingle, bindEnumVariant);
    b.records("enumList", value.enumList, bindEnumVariant);
}

void bindGroup(RecordBinder& b, PropertyGroup& group)
{
    b.field("guid", group.guid);
    b.field("groupType", group.groupType);
    b.field("name", group.name);
}

// The file's keys differ from some member names ("group", "default", "enumValues"), and project
// files depend on these keys.
void bindDefinition(RecordBinder& b, PropertyDefinition& definition)
{
    b.field("guid", definition.guid);
    b.field("group", definition.groupGuid);
    b.field("name", definition.name);
    b.field("description", definition.description);
    b.field("collectionType", definition.collectionType);
    b.field("valueType", definition.valueType);
    b.field("measureType", definition.measureType);
    b.field("editable", definition.editable);
    b.field("expressionDefault", definition.expressionDefault);
    b.values("expressions", definition.expressions);
    b.record("default", definition.defaultValue, bindValue);
    b.records("enumValues", definition.possibleEnumValues, bindEnumVariant);
    b.values("availability", definition.availability);
}

void bindDate(RecordBinder& b, EditionDate& date)
{
    b.field("year", date.year);
    b.field("month", date.month);
    b.field("day", date.day);
}

void bindSystem(RecordBinder& b, ClassificationSystem& system)
{
    b.field("guid", system.guid);
    b.field("name", system.name);
    b.field("description", system.description);
    b.field("source", system.source);
    b.field("editionVersion", system.editionVersion);
    b.record("editionDate", system.editionDate, bindDate);
}

void bindItem(RecordBinder& b, ClassificationItem& item)
{
    b.field("guid", item.guid);
    b.field("system", item.systemGuid);
    b.field("parent", item.parentGuid);
    b.field("id", item.id);
    b.field("name", item.name);
    b.field("description", item.description);
}

// Refuses an item whose system is not listed, whose parent is not an item of
// its system, or whose parents lead back to itself (the host's items form a
// tree under each system).
void refuseLooseItems(const std::vector<ClassificationSystem>& systems, const std::vector<ClassificationItem>& items)
{
    // Guid index for the parent walk. load refuses duplicate guids before this runs, so emplace
    // never drops an item here.
    std::map<GuidRecord, const ClassificationItem*> byGuid;
    for (const auto& item : items)
        byGuid.emplace(item.guid, &item);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string place = "properties.items[" + std::to_string(i) + "]";
        const ClassificationItem& item = items[i];
        if (std::none_of(systems.begin(), systems.end(),
                         [&item](const ClassificationSystem& system) { return system.guid == item.systemGuid; }))
            refuseJson(place + ".system", "no such classification system");
        const ClassificationItem* parent = &item;
        // depth counts the steps up the chain. A chain without a cycle reaches a null parent in
        // fewer than items.size() steps. Example with two items, A whose parent is B and B whose
        // parent is A: the walk finds B at depth 0, A at depth 1 and B at depth 2, and 2 equals
        // the size, so A is refused. An item naming itself as parent is caught at depth 1 of a
        // one-item list.
        for (std::size_t depth = 0; !isNull(parent->parentGuid); ++depth) {
            const auto found = byGuid.find(parent->parentGuid);
            // The parent must exist and must belong to the same system as the item that started
            // the walk.
            if (found == byGuid.end() || found->second->systemGuid != item.systemGuid)
                refuseJson(place + ".parent", "no such item in the item's system");
            if (depth == items.size())
                refuseJson(place + ".parent", "the parents lead back to the item");
            parent = found->second;
        }
    }
}

// A value of a definition, for a placed element or for a type's default element.
struct ValueEntry {
    // Element entries use element, and default entries use typeId and variationId. The fields the
    // other kind does not use stay null or zero.
    GuidRecord element;
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
    GuidRecord definition;
    PropertyValue value;
};

// Writes no type keys, and bindDefaultValue writes no element key, so each list in the file
// carries only the keys of its own kind.
void bindElementValue(RecordBinder& b, ValueEntry& entry)
{
    b.field("element", entry.element);
    b.field("definition", entry.definition);
    b.record("value", entry.value, bindValue);
}

void bindDefaultValue(RecordBinder& b, ValueEntry& entry)
{
    b.field("typeId", entry.typeId);
    b.field("variationId", entry.variationId);
    b.field("definition", entry.definition);
    b.record("value", entry.value, bindValue);
}

// The items of a placed element, or of a type's default element.
struct ItemsEntry {
    GuidRecord element;
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
    std::vector<GuidRecord> items;
};

void bindElementItems(RecordBinder& b, ItemsEntry& entry)
{
    b.field("element", entry.element);
    b.values("items", entry.items);
}

void bindDefaultItems(RecordBinder& b, ItemsEntry& entry)
{
    b.field("typeId", entry.typeId);
    b.field("variationId", entry.variationId);
    b.values("items", entry.items);
}

// Everything of the store as plain lists, the section's shape.
struct Section {
    std::vector<PropertyGroup> groups;
    std::vector<PropertyDefinition> definitions;
    std::vector<ValueEntry> elementValues;
    std::vector<ValueEntry> defaultValues;
    std::vector<ClassificationSystem> systems;
    std::vector<ClassificationItem> items;
    std::vector<ItemsEntry> elementItems;
    std::vector<ItemsEntry> defaultItems;
};

void bindSection(RecordBinder& b, Section& section)
{
    b.records("groups", section.groups, bindGroup);
    b.records("definitions", section.definitions, bindDefinition);
    b.records("elementValues", section.elementValues, bindElementValue);
    b.records("defaultValues", section.defaultValues, bindDefaultValue);
    b.records("systems", section.systems, bindSystem);
    b.records("items", section.items, bindItem);
    b.records("elementItems", section.elementItems, bindElementItems);
    b.records("defaultItems", section.defaultItems, bindDefaultItems);
}

// Refuses the null guid and any repeated guid, naming the later copy. Example: guids [X, Y, X]
// give "place[2].guid: listed twice".
template <typename Record>
void refuseDuplicates(const std::vector<Record>& records, const std::string& place)
{
    std::set<GuidRecord> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].guid == GuidRecord())
            refuseJson(place + "[" + std::to_string(i) + "].guid", "the null Guid names nothing");
        if (!seen.insert(records[i].guid).second)
            refuseJson(place + "[" + std::to_string(i) + "].guid", "listed twice");
    }
}

}  // namespace

void PropertyStore::load(const json& in)
{
    const Section section = RecordBinder::recordFromJson<Section>(in, "properties", bindSection);
    refuseDuplicates(section.groups, "properties.groups");
    refuseDuplicates(section.definitions, "properties.definitions");
    refuseDuplicates(section.systems, "properties.systems");
    refuseDuplicates(section.items, "properties.items");
    // The checks below throw before any member of this store is touched, which is how a failed
    // load leaves the content as it was.
    PropertyStore loaded;
    loaded.groups = section.groups;
    loaded.definitions = section.definitions;
    // A value must name a definition from the same section. The element guid itself is not checked
    // against any element.
    for (std::size_t i = 0; i < section.elementValues.size(); ++i) {
        const ValueEntry& entry = section.elementValues[i];
        if (loaded.findDefinition(entry.definition) == nullptr)
            refuseJson("properties.elementValues[" + std::to_string(i) + "].definition", "no such definition");
        loaded.setElementValue(entry.element, entry.definition, entry.value);
    }
    for (std::size_t i = 0; i < section.defaultValues.size(); ++i) {
        const ValueEntry& entry = section.defaultValues[i];
        if (loaded.findDefinition(entry.definition) == nullptr)
            refuseJson("properties.defaultValues[" + std::to_string(i) + "].definition", "no such definition");
        loaded.setDefaultValue(entry.typeId, entry.variationId, entry.definition, entry.value);
    }
    // The items are checked and copied before the assignment lists are read, because known
    // searches loaded.items.
    refuseLooseItems(section.systems, section.items);
    loaded.systems = section.systems;
    loaded.items = section.items;
    const auto known = [&loaded](const GuidRecord& item) {
        return std::any_of(loaded.items.begin(), loaded.items.end(),
                           [&item](const ClassificationItem& held) { return held.guid == item; });
    };
    // One loop serves both lists. Comparing the pointer picks both the error place and whether
    // classify or classifyDefault stores the item.
    for (const auto* list : {&section.elementItems, &section.defaultItems}) {
        const std::string place = list == &section.elementItems ? "properties.elementItems" : "properties.defaultItems";
        for (std::size_t i = 0; i < list->size(); ++i) {
            const ItemsEntry& entry = (*list)[i];
            for (std::size_t j = 0; j < entry.items.size(); ++j) {
                if (!known(entry.items[j]))
                    refuseJson(place + "[" + std::to_string(i) + "].items[" + std::to_string(j) + "]",
                               "no such classification item");
                // classify and classifyDefault skip repeats, so an item listed twice in one entry
                // is kept once.
                if (list == &section.elementItems)
                    loaded.classify(entry.element, entry.items[j]);
                else
                    loaded.classifyDefault(entry.typeId, entry.variationId, entry.items[j]);
            }
        }
    }
    // Member by member: the injected failures and the request log stay.
    groups = std::move(loaded.groups);
    definitions = std::move(loaded.definitions);
    elementValues = std::move(loaded.elementValues);
    defaultValues = std::move(loaded.defaultValues);
    systems = std::move(loaded.systems);
    items = std::move(loaded.items);
    elementItems = std::move(loaded.elementItems);
    defaultItems = std::move(loaded.defaultItems);
}

json PropertyStore::save() const
{
    Section section;
    section.groups = groups;
    section.definitions = definitions;
    // Map iteration writes entries in key order (element guid, then definition guid), not in the
    // order the values were set.
    for (const auto& [element, values] : elementValues)
        for (const auto& [definition, value] : values)
            section.elementValues.push_back(ValueEntry{element, 0, 0, definition, value});
    for (const auto& [type, values] : defaultValues)
        for (const auto& [definition, value] : values)
            section.defaultValues.push_back(ValueEntry{GuidRecord(), type.first, type.second, definition, value});
    section.systems = systems;
    section.items = items;
    // Empty item lists are left out of the file.
    for (const auto& [element, list] : elementItems)
        if (!list.empty())
            section.elementItems.push_back(ItemsEntry{element, 0, 0, list});
    for (const auto& [type, list] : defaultItems)
        if (!list.empty())
            section.defaultItems.push_back(ItemsEntry{GuidRecord(), type.first, type.second, list});
    json out = RecordBinder::recordToJson(section, bindSection);
    // An object with no members becomes null, which tells the caller to leave the section out.
    return out.empty() ? json(nullptr) : out;
}

}  // namespace API
