/*
 * Fills and reads back the property and classification content that PropertyStore::answer serves.
 * Groups, definitions, systems and items are kept in vectors keyed by guid. Values and
 * classifications are kept per element or per pair of type and variation ids. failSelector and
 * refuseWrites shape how requests are answered, and the find and of-readers answer stored data
 * without adding entries.
 */
#include "api/PropertyStore.h"

#include <algorithm>

namespace API {

namespace {

// A record with the same guid is replaced in place and keeps its position; otherwise the record is
// appended.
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

// Keeps a list free of duplicates, so classifying an element twice with one item holds it once.
// Unlike 'AECL', other items of the same system are kept.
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

void PropertyStore::setElementValue(const GuidRecord& element, const GuidRecord& definition,
                                    const PropertyValue& value)
{
    elementValues[element][definition] = value;
}

void PropertyStore::setDefaultValue(std::int32_t typeId, std::int32_t variationId, const GuidRecord& definition,
                                    const PropertyValue& value)
{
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

// NoError clears an injected failure, so answer handles the selector normally again.
void PropertyStore::failSelector(Selector selector, ErrorCode error)
{
    if (error == NoError) {
        failures.erase(selector);
    } else {
        failures[selector] = error;
    }
}

// Later 'SPEV' and 'SDPV' writes that include this definition answer ErrBadParameters. Reads and
// 'DPEV' are not affected.
void PropertyStore::refuseWrites(const GuidRecord& definition)
{
    unwritable.insert(definition);
}

// Uses find rather than operator[], so reading never adds an empty map for an unknown element.
const PropertyValue* PropertyStore::findElementValue(const GuidRecord& element, const GuidRecord& definition) const
{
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

// Answers a copy, which is empty when the element was never classified.
std::vector<GuidRecord> PropertyStore::itemsOf(const GuidRecord& element) const
{
    auto found = elementItems.find(element);
    return found != elementItems.end() ? found->second : std::vector<GuidRecord>();
}

std::vector<GuidRecord> PropertyStore::defaultItemsOf(std::int32_t typeId, std::int32_t variationId) const
{
    auto found = defaultItems.find({typeId, variationId});
    return found != defaultItems.end() ? found->second : std::vector<GuidRecord>();
}

// Searches by guid in order. The answered pointer points into definitions, so it stays valid only
// until that vector grows.
const PropertyDefinition* PropertyStore::findDefinition(const GuidRecord& guid) const
{
    auto found = std::find_if(definitions.begin(), definitions.end(),
                              [&guid](const PropertyDefinition& definition) { return definition.guid == guid; });
    return found != definitions.end() ? &*found : nullptr;
}

}  // namespace API
