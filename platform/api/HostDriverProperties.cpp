// The stand-in host's answers to property and classification requests.

#include "api/PropertyStore.h"

#include <algorithm>

namespace API {

namespace {

// Together with isClassificationSelector, splits the selectors that answer serves between
// answerProperties and answerClassifications. A selector in neither list is left to other stores.
bool isPropertySelector(Selector selector)
{
    switch (selector) {
    case 'GPGR': case 'GPDF': case 'GPGL': case 'GPDL': case 'GPEV': case 'GDPD': case 'GDPV':
    case 'SPEV': case 'SDPV': case 'DPEV':
        return true;
    default:
        return false;
    }
}

bool isClassificationSelector(Selector selector)
{
    switch (selector) {
    case 'GCIT': case 'GCSY': case 'GCSL': case 'GECL': case 'GDCL': case 'AECL': case 'ADCL': case 'RECL':
    case 'RDCL':
        return true;
    default:
        return false;
    }
}

}  // namespace

// Takes the value stored for the definition's guid in values. When values is null or holds no such
// value, the definition's default is used and isDefault is set.
Property PropertyStore::makeProperty(const PropertyDefinition& definition, const ValueMap* values) const
{
    Property property;
    property.definition = definition;
    // The default iterator is never compared, because the test below checks values first.
    const auto own = values != nullptr ? values->find(definition.guid) : ValueMap::const_iterator();
    if (values != nullptr && own != values->end()) {
        property.value = own->second;
    } else {
        property.value = definition.defaultValue;
        property.isDefault = true;
    }
    return property;
}

// Works all or nothing: every property is checked first, so one unknown or write-refused
// definition answers ErrBadParameters before target changes. A property marked isDefault removes
// the stored value, so later reads fall back to the definition's default.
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
    // Looks the group up by the guid already in the record and overwrites the whole record with
    // it.
    case 'GPGR': {
        auto* record = static_cast<PropertyGroup*>(parameter1);
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [record](const PropertyGroup& group) { return group.guid == record->guid; });
        if (found == groups.end()) {
            return ErrNotFound;
        }
        *record = *found;
        return NoError;
    }
    case 'GPDF': {
        // Same lookup as 'GPGR', done over definitions through findDefinition.
        auto* record = static_cast<PropertyDefinition*>(parameter1);
        const PropertyDefinition* found = findDefinition(record->guid);
        if (found == nullptr) {
            return ErrNotFound;
        }
        *record = *found;
        return NoError;
    }
    case 'GPGL':
        static_cast<PropertyGroupList*>(parameter1)->groups = groups;
        return NoError;
    case 'GPDL':
        static_cast<PropertyDefinitionList*>(parameter1)->definitions = definitions;
        return NoError;
    case 'GPEV': {
        // Unknown definition guids are skipped, so properties can be shorter than definitions. An
        // element with no stored values gets every default.
        auto* query = static_cast<ElementPropertyQuery*>(parameter1);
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
    case 'GDPD': {
        auto* query = static_cast<DefaultDefinitionQuery*>(parameter1);
        // Every definition is answered, whatever type and variation the query names.
        query->definitions = definitions;
        return NoError;
    }
    case 'GDPV': {
        auto* query = static_cast<DefaultPropertyQuery*>(parameter1);
        // Defaults are kept per pair of type and variation ids.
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
    case 'SPEV': {
        auto* write = static_cast<PropertyWrite*>(parameter1);
        // operator[] adds an empty value map for an element that has none, before writeValues
        // checks the properties.
        return writeValues(elementValues[write->element], write->properties);
    }
    case 'SDPV': {
        auto* write = static_cast<PropertyWrite*>(parameter1);
        return writeValues(defaultValues[{write->typeId, write->variationId}], write->properties);
    }
    case 'DPEV': {
        // Removes the listed values so the element falls back to defaults. Definitions are not
        // checked here, and values that are absent are ignored.
        auto* write = static_cast<PropertyWrite*>(parameter1);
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

// Answers the element's own list when placed, else the default list of the type and variation.
// operator[] creates an empty list on first use, so the pointer is never null.
std::vector<GuidRecord>* PropertyStore::itemListOf(const GuidRecord& element, std::int32_t typeId,
                                                   std::int32_t variationId, bool placed)
{
    return placed ? &elementItems[element] : &defaultItems[{typeId, variationId}];
}

ErrorCode PropertyStore::answerClassifications(Selector selector, void* parameter1)
{
    switch (selector) {
    case 'GCIT': {
        auto* record = static_cast<ClassificationItem*>(parameter1);
        auto found = std::find_if(items.begin(), items.end(),
                                  [record](const ClassificationItem& item) { return item.guid == record->guid; });
        if (found == items.end()) {
            return ErrNotFound;
        }
        *record = *found;
        return NoError;
    }
    case 'GCSY': {
        auto* record = static_cast<ClassificationSystem*>(parameter1);
        auto found = std::find_if(systems.begin(), systems.end(), [record](const ClassificationSystem& system) {
            return system.guid == record->guid;
        });
        if (found == systems.end()) {
            return ErrNotFound;
        }
        *record = *found;
        return NoError;
    }
    case 'GCSL':
        static_cast<ClassificationSystemList*>(parameter1)->systems = systems;
        return NoError;
    case 'GECL':
    case 'GDCL': {
        auto* query = static_cast<ElementClassificationQuery*>(parameter1);
        query->pairs.clear();
        // Each pair holds the item's system guid and the item. An item that is not among items
        // gets a default-constructed GuidRecord as its system.
        for (const auto& item : *itemListOf(query->element, query->typeId, query->variationId, selector == 'GECL')) {
            auto found = std::find_if(items.begin(), items.end(),
                                      [&item](const ClassificationItem& held) { return held.guid == item; });
            query->pairs.emplace_back(found != items.end() ? found->systemGuid : GuidRecord(), item);
        }
        return NoError;
    }
    case 'AECL':
    case 'ADCL': {
        auto* change = static_cast<ElementClassificationChange*>(parameter1);
        // The added item must be known, because its system decides which held item it replaces.
        auto found = std::find_if(items.begin(), items.end(),
                                  [change](const ClassificationItem& item) { return item.guid == change->item; });
        if (found == items.end()) {
            return ErrNotFound;
        }
        // For 'AECL' the placed element's list is changed; for 'ADCL' the default list of the type
        // and variation is changed.
        auto* list = itemListOf(change->element, change->typeId, change->variationId, selector == 'AECL');
        // The host keeps one item per system: a new item replaces the system's old one.
        std::erase_if(*list, [this, found](const GuidRecord& held) {
            auto heldItem = std::find_if(items.begin(), items.end(),
                                         [&held](const ClassificationItem& item) { return item.guid == held; });
            return heldItem != items.end() && heldItem->systemGuid == found->systemGuid;
        });
        // Appended last, so adding an item that is already held moves it to the end.
        list->push_back(change->item);
        return NoError;
    }
    case 'RECL':
    case 'RDCL': {
        auto* change = static_cast<ElementClassificationChange*>(parameter1);
        auto* list = itemListOf(change->element, change->typeId, change->variationId, selector == 'RECL');
        // Only the first matching entry is removed.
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

// Every served selector is logged before it is answered, so calls that fail are logged too. A
// failure set by failSelector wins over the parameter check. result must not be null, and
// parameter2 is not used.
bool PropertyStore::answer(Selector selector, void* parameter1, void*, ErrorCode* result)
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
    } else {
        *result = properties ? answerProperties(selector, parameter1) : answerClassifications(selector, parameter1);
    }
    return true;
}

// Forwards to PropertyStore::answer, with the same meaning for true, false and *result.
bool answerPropertyRequest(PropertyStore& store, Selector selector, void* parameter1, void* parameter2,
                           ErrorCode* result)
{
    return store.answer(selector, parameter1, parameter2, result);
}

}  // namespace API
