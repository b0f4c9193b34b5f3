// The stand-in host's answers to property and classification requests.

#include "host/api/HostRequests.h"
#include "standin/PropertyStore.h"
#include "host/api/RequestParameters.h"

#include <algorithm>

namespace API {

namespace {

// The property requests that answer sends to answerProperties. A selector added here also needs a
// case there, or it answers ErrNotSupported.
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
        return true;
    default:
        return false;
    }
}

// The classification requests. answer claims a request only if its selector is in this list or the
// property list.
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
        return true;
    default:
        return false;
    }
}

}  // namespace

// An own value stored for the definition's guid wins. Otherwise the definition's default is
// reported with isDefault set. A null values pointer stands for an element or type with nothing
// stored, which yields the default for every definition.
Property PropertyStore::makeProperty(const PropertyDefinition& definition, const ValueMap* values) const
{
    Property property;
    property.definition = definition;
    // The default-constructed iterator is used only when values is null, and the next check tests
    // values first, so that iterator is never compared or read.
    const auto own = values != nullptr ? values->find(definition.guid) : ValueMap::const_iterator();
    if (values != nullptr && own != values->end()) {
        property.value = own->second;
    } else {
        property.value = definition.defaultValue;
        property.isDefault = true;
    }
    return property;
}

// All properties are checked before any is written. If one guid is unknown or listed in
// unwritable, the request answers ErrBadParameters and leaves target unchanged.
ErrorCode PropertyStore::writeValues(ValueMap& target, const std::vector<Property>& properties)
{
    for (const auto& property : properties) {
        if (findDefinition(property.definition.guid) == nullptr || unwritable.count(property.definition.guid) != 0) {
            return ErrBadParameters;
        }
    }
    for (const auto& property : properties) {
        // A property marked default erases the stored value, so later reads fall back to the
        // definition's default through makeProperty.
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
    // The caller fills only the guid. On a match, the whole stored record is copied over the
    // caller's record.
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
    case Requests::ListPropertyDefinitions::selector:
        Requests::first<Requests::ListPropertyDefinitions>(parameter1)->definitions = definitions;
        return NoError;
    // Guids with no definition are skipped without an error, so properties can be shorter than
    // definitions. For example, asking for three guids of which one is unknown gives two
    // properties.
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
    // Answers every known definition. The query's own fields play no part.
    case Requests::GetDefaultDefinitions::selector: {
        auto* query = Requests::first<Requests::GetDefaultDefinitions>(parameter1);
        query->definitions = definitions;
        return NoError;
    }
    case Requests::GetDefaultProperties::selector: {
        auto* query = Requests::first<Requests::GetDefaultProperties>(parameter1);
        // Default values are keyed by the pair of type id and variation id.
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
    // operator[] creates an empty value map for an element not stored yet, and it does so before
    // writeValues validates anything.
    case Requests::SetElementProperties::selector: {
        auto* write = Requests::first<Requests::SetElementProperties>(parameter1);
        return writeValues(elementValues[write->element], write->properties);
    }
    case Requests::SetDefaultProperties::selector: {
        auto* write = Requests::first<Requests::SetDefaultProperties>(parameter1);
        return writeValues(defaultValues[{write->typeId, write->variationId}], write->properties);
    }
    // Erases by guid without looking the definitions up. Guids that are not stored are ignored, so
    // this case answers NoError.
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

// When placed is true this answers the element's own item list, and otherwise the list for the
// type and variation pair. Either list is created empty on first access, so the result is never
// null.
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
    // Both selectors read one parameter layout, and the selector only picks the element list or
    // the default list. An item whose guid is no longer among items is reported with a
    // default-constructed system guid.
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
    // Only an item known to the store can be added. An unknown one answers ErrNotFound and leaves
    // the list untouched.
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
            // Held items missing from items are never erased. For example, with [A] where A is in
            // system S, adding B of system S gives [B]. Adding A when it is already held erases it
            // and appends it again, which moves it to the end.
            auto heldItem = std::find_if(items.begin(), items.end(),
                                         [&held](const ClassificationItem& item) { return item.guid == held; });
            return heldItem != items.end() && heldItem->systemGuid == found->systemGuid;
        });
        list->push_back(change->item);
        return NoError;
    }
    // Only the first matching entry is erased. An item not in the list answers ErrNotFound.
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

// Answers false for a selector in neither list and leaves result unwritten, so the caller can hand
// the request on. For a claimed selector it logs the selector and always writes result, so result
// must not be null there. parameter2 is ignored.
bool PropertyStore::answer(Selector selector, void* parameter1, void*, ErrorCode* result)
{
    const bool properties = isPropertySelector(selector);
    if (!properties && !isClassificationSelector(selector)) {
        return false;
    }
    log.push_back(selector);
    // The injected failure is checked before the null test, so a test can force any error code
    // without building parameters. The log entry is still made.
    if (auto failure = failures.find(selector); failure != failures.end()) {
        *result = failure->second;
    } else if (parameter1 == nullptr) {
        *result = ErrBadParameters;
    } else {
        *result = properties ? answerProperties(selector, parameter1) : answerClassifications(selector, parameter1);
    }
    return true;
}

// Forwards to the store's answer with the same arguments, including its false for requests the
// store does not claim.
bool answerPropertyRequest(PropertyStore& store, Selector selector, void* parameter1, void* parameter2,
                           ErrorCode* result)
{
    return store.answer(selector, parameter1, parameter2, result);
}

}  // namespace API
