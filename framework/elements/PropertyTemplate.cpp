/*
 * Holds a property definition that mirrors a host definition, identified by the Guid the template
 * is, and lets it be edited locally. Getters and setters first call refresh. When advanceCounters
 * has moved the shared definition counter past the one the template last saw, refresh reads the
 * definition from the host again through readHost. writeHost builds a host record back and refuses
 * incomplete definitions. Setters succeed only while editable is set. Default values, allowed
 * values, availability and expressions are optional owned lists that are copied deeply; a missing
 * list means none.
 */
#include "elements/PropertyTemplate.h"

#include <algorithm>
#include <limits>

#include "host/api/PropertyRecords.h"
#include "elements/ClassificationMemo.h"
#include "elements/Element.h"
#include "elements/PropertyGroup.h"
#include "runtime/Host.h"
#include "parameters/StringSetting.h"
#include "parameters/VoidSetting.h"
#include "foundation/TracedException.h"
#include "project/PropertyDatabase.h"

namespace orvanta {

namespace {

// Shared by every template. advanceCounters increments both counters, and any template whose
// seenCounter then differs reads the host again on its next refresh.
std::uint32_t groupCounter = 0;
std::uint32_t definitionCounter = 0;

// Can answer null, so each caller checks the result before use.
PropertyDatabase* database()
{
    return Host::get().getPropertyDatabase();
}

template <class T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& source)
{
    // Copies the pointee so that two templates never share a list; a null source stays null.
    return source ? std::make_unique<T>(*source) : nullptr;
}

bool isMultiValueType(std::int32_t type)
{
    return type == PropertyTemplate::ValueList || type == PropertyTemplate::MultipleChoice;
}

bool isEnumerationType(std::int32_t type)
{
    return type == PropertyTemplate::SingleChoice || type == PropertyTemplate::MultipleChoice;
}

}  // namespace

PropertyTemplate::PropertyTemplate(std::shared_ptr<PropertyGroup> group, const String& name, std::int32_t valueKind,
                                   std::int32_t collectionType, const Guid& item)
    : group(std::move(group)), name(name), seenCounter(definitionCounter), collectionType(collectionType),
      valueKind(valueKind), loaded(true)
{
    if (item.isValid()) {
        addAvailability(item);
    }
}

PropertyTemplate::PropertyTemplate(const PropertyName& name, std::int32_t valueKind, std::int32_t collectionType,
                                   const Guid& item)
    : PropertyTemplate(nullptr, name, valueKind, collectionType, item)
{
    PropertyDatabase* properties = database();
    // The group is looked up by name and stays null when the name has no group part or no database
    // is available.
    if (!name.getGroupName().isEmpty() && properties != nullptr) {
        group = properties->findGroup(name.getGroupName());
    }
}

PropertyTemplate::PropertyTemplate(const PropertyLink& link) : PropertyLink(link) {}

PropertyTemplate::PropertyTemplate(const API::PropertyDefinition& record)
{
    readHost(record);
}

PropertyTemplate::PropertyTemplate(const PropertyTemplate& other) : PropertyLink(other)
{
    copyFrom(other);
}

PropertyTemplate& PropertyTemplate::operator=(const PropertyTemplate& other)
{
    if (this != &other) {
        PropertyLink::operator=(other);
        copyFrom(other);
    }
    return *this;
}

PropertyTemplate::~PropertyTemplate() = default;

void PropertyTemplate::copyFrom(const PropertyTemplate& other)
{
    group = other.group;
    name = other.name;
    description = other.description;
    defaultValues = copyOf(other.defaultValues);
    allowedValues = copyOf(other.allowedValues);
    availability = copyOf(other.availability);
    expressions = copyOf(other.expressions);
    seenCounter = other.seenCounter;
    collectionType = other.collectionType;
    valueKind = other.valueKind;
    // A copy does not take the other's order; it starts at 0.
    order = 0;
    editable = other.editable;
    hostEditable = other.hostEditable;
    loaded = other.loaded;
}

// ---- Reading ----------------------------------------------------------------

std::shared_ptr<PropertyGroup> PropertyTemplate::getGroup()
{
    refresh();
    return group;
}

String PropertyTemplate::getGroupName()
{
    refresh();
    return group ? group->getName() : String();
}

String PropertyTemplate::getName()
{
    refresh();
    return name;
}

String PropertyTemplate::getDescription()
{
    refresh();
    return description;
}

std::int32_t PropertyTemplate::getCollectionType()
{
    refresh();
    return collectionType;
}

std::int32_t PropertyTemplate::getValueKind()
{
    refresh();
    return valueKind;
}

bool PropertyTemplate::isEnumeration()
{
    return isEnumerationType(getCollectionType());
}

bool PropertyTemplate::isMultiValue()
{
    return isMultiValueType(getCollectionType());
}

bool PropertyTemplate::isEditable()
{
    refresh();
    return editable;
}

std::size_t PropertyTemplate::getDefaultValueCount()
{
    refresh();
    return defaultValues ? defaultValues->size() : 0;
}

const PropertyValue& PropertyTemplate::getDefaultValue(std::size_t index)
{
    // getDefaultValueCount refreshes first, and an index past the end, including any index when
    // there are no defaults, throws.
    if (index >= getDefaultValueCount()) {
        throw TracedException("out_of_range", "PropertyTemplate::getDefaultValue");
    }
    return (*defaultValues)[index];
}

std::size_t PropertyTemplate::getAllowedValueCount()
{
    refresh();
    return allowedValues ? allowedValues->size() : 0;
}

const PropertyValue& PropertyTemplate::getAllowedValue(std::size_t index)
{
    if (index >= getAllowedValueCount()) {
        throw TracedException("out_of_range", "PropertyTemplate::getAllowedValue");
    }
    return (*allowedValues)[index];
}

std::unique_ptr<Setting> PropertyTemplate::getAllowedKey(const Setting& value)
{
    refresh();
    if (!allowedValues) {
        return nullptr;
    }
    // Maps a display value to its key. The key is cloned so the caller owns it, and the result is
    // null when there is no list or no match.
    const auto found = allowedValues->find(value);
    return found != allowedValues->end() ? found->getKey().clone() : nullptr;
}

std::unique_ptr<Setting> PropertyTemplate::getAllowedDisplay(const Setting& key)
{
    refresh();
    if (!allowedValues) {
        return nullptr;
    }
    const auto found = allowedValues->findByKey(key);
    return found != allowedValues->end() ? found->getValue().clone() : nullptr;
}

bool PropertyTemplate::isAllowedKey(const Setting& key)
{
    // Templates that are not enumerations accept any key.
    if (!isEnumeration()) {
        return true;
    }
    return allowedValues && allowedValues->findByKey(key) != allowedValues->end();
}

bool PropertyTemplate::isAllowedValue(const Setting& value)
{
    if (!isEnumeration()) {
        return true;
    }
    return allowedValues && allowedValues->find(value) != allowedValues->end();
}

// ---- Expressions --------------------------------------------------------------

bool PropertyTemplate::hasExpression() const
{
    return expressions && !expressions->empty();
}

std::size_t PropertyTemplate::getExpressionCount() const
{
    return expressions ? expressions->size() : 0;
}

String PropertyTemplate::getExpression(std::size_t index) const
{
    // An index past the end gives the empty text rather than failing.
    return index < getExpressionCount() ? (*expressions)[index] : String();
}

void PropertyTemplate::setExpressionCount(std::size_t count)
{
    if (count == 0) {
        // The emptied list is kept rather than dropped. hasExpression then answers false, but
        // setDefaultValue and setDefaultValueCount still refuse, and writeHost still writes an
        // expression default.
        if (expressions) {
            expressions->clear();
        }
        return;
    }
    if (!expressions) {
        expressions = std::make_unique<std::vector<String>>();
    }
    expressions->resize(count);
}

bool PropertyTemplate::setExpression(const String& expression, std::size_t index)
{
    // An index of all ones (a "not found" position) must not grow the list.
    if (index >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    if (!expressions) {
        expressions = std::make_unique<std::vector<String>>();
    }
    if (index >= expressions->size()) {
        // New entries are empty texts; index 3 on an empty list gives four entries, the first
        // three empty.
        expressions->resize(index + 1);
    }
    (*expressions)[index] = expression;
    return true;
}

void PropertyTemplate::removeExpression(std::size_t index)
{
    // An index past the end is ignored.
    if (index < getExpressionCount()) {
        expressions->erase(expressions->begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// ---- Availability ---------------------------------------------------------------

void PropertyTemplate::collectAvailability(std::vector<Guid>& items)
{
    refresh();
    if (!availability) {
        return;
    }
    for (const Guid& item : *availability) {
        // Merges without duplicates and keeps the order of items as they arrive.
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }
}

bool PropertyTemplate::isAvailableFor(const std::vector<Guid>& items)
{
    refresh();
    if (!availability) {
        // Without an availability list the template is available for nothing.
        return false;
    }
    return std::any_of(items.begin(), items.end(), [this](const Guid& item) {
        return std::find(availability->begin(), availability->end(), item) != availability->end();
    });
}

bool PropertyTemplate::addAvailability(const Guid& item)
{
    refresh();
    if (!editable) {
        return false;
    }
    if (!availability) {
        availability = std::make_unique<std::vector<Guid>>();
    }
    // A duplicate is ignored but still answers true.
    if (std::find(availability->begin(), availability->end(), item) == availability->end()) {
        availability->push_back(item);
    }
    return true;
}

bool PropertyTemplate::addAvailabilityOfElements(const std::vector<Element*>& elements)
{
    for (Element* element : elements) {
        // Elements that are not ClassificationMemo are skipped. The call answers true even when
        // addAvailability refused every item.
        auto* classifications = dynamic_cast<ClassificationMemo*>(element);
        if (classifications == nullptr) {
            continue;
        }
        std::vector<Guid> items;
        classifications->getItemGuids(items);
        for (const Guid& item : items) {
            addAvailability(item);
        }
    }
    return true;
}

bool PropertyTemplate::setAvailability(const std::vector<Guid>& items)
{
    refresh();
    if (!editable) {
        return false;
    }
    // Passing the template's own list leaves it untouched; any other list replaces it with a copy.
    if (!availability || &items != availability.get()) {
        availability = std::make_unique<std::vector<Guid>>(items);
    }
    return true;
}

// ---- Setters --------------------------------------------------------------------

bool PropertyTemplate::setName(const String& newName)
{
    refresh();
    if (!editable) {
        return false;
    }
    name = newName;
    return true;
}

bool PropertyTemplate::setDescription(const String& newDescription)
{
    refresh();
    if (!editable) {
        return false;
    }
    description = newDescription;
    return true;
}

bool PropertyTemplate::setGroup(std::shared_ptr<PropertyGroup> newGroup)
{
    refresh();
    // A null group is refused, as is any change while the template is not editable.
    if (!newGroup || !editable) {
        return false;
    }
    group = std::move(newGroup);
    return true;
}

bool PropertyTemplate::setGroup(const Guid& groupGuid)
{
    PropertyDatabase* properties = database();
    // Fails when there is no database, or when getGroup answers null, which setGroup refuses.
    return properties != nullptr && setGroup(properties->getGroup(groupGuid));
}

bool PropertyTemplate::setValueKind(std::int32_t kind)
{
    refresh();
    if (!editable) {
        return false;
    }
    valueKind = kind;
    if (defaultValues) {
        // Existing default and allowed values are converted to the new kind, so they keep matching
        // valueKind.
        defaultValues->convertAll(kind);
    }
    if (allowedValues) {
        allowedValues->convertAll(kind);
    }
    return true;
}

bool PropertyTemplate::setEnumeration(bool enumeration)
{
    const bool multi = isMultiValueType(collectionType);
    refresh();
    // Keeps the current multi-value choice and swaps only the enumeration flag; with a list type,
    // true gives MultipleChoice and false gives ValueList.
    return takeCollectionType(enumeration ? (multi ? MultipleChoice : SingleChoice)
                                          : (multi ? ValueList : SingleValue));
}

bool PropertyTemplate::takeCollectionType(std::int32_t wanted)
{
    // An unchanged type succeeds even when the template is not editable.
    if (collectionType == wanted) {
        return true;
    }
    if (!editable) {
        return false;
    }
    collectionType = wanted;
    return true;
}

bool PropertyTemplate::setMultiValue(bool multiValue)
{
    const bool enumeration = isEnumerationType(collectionType);
    refresh();
    return takeCollectionType(multiValue ? (enumeration ? MultipleChoice : ValueList)
                                         : (enumeration ? SingleChoice : SingleValue));
}

bool PropertyTemplate::setDefaultValueCount(std::size_t count)
{
    refresh();
    // Refused while expressions exist or when the count is unchanged. A single-value type is then
    // limited to one default, so asking for 3 on SingleValue stores 1.
    if (!editable || expressions || count == getDefaultValueCount()) {
        return false;
    }
    if (!isMultiValueType(collectionType) && count > 1) {
        count = 1;
    }
    if (count == 0) {
        // A count of 0 drops the list, and writeHost then marks the default as not set.
        defaultValues.reset();
        return true;
    }
    if (!defaultValues) {
        defaultValues = std::make_unique<PropertyValueList>();
    }
    defaultValues->resize(count);
    return true;
}

bool PropertyTemplate::setDefaultValue(const PropertyValue& value, std::size_t index)
{
    refresh();
    // Only multi-value types take an index above 0. The value must hold a value for the collection
    // type, with enumeration types checked as enumerations.
    if (!editable || expressions || !value.hasValue(isEnumerationType(collectionType)) ||
        (index != 0 && !isMultiValueType(collectionType))) {
        return false;
    }
    if (!defaultValues) {
        defaultValues = std::make_unique<PropertyValueList>();
    }
    defaultValues->setAt(index, value);
    return true;
}

bool PropertyTemplate::removeDefaultValue(std::size_t index)
{
    refresh();
    if (!editable || index >= getDefaultValueCount()) {
        return false;
    }
    defaultValues->erase(defaultValues->begin() + static_cast<std::ptrdiff_t>(index));
    // An emptied list is dropped, so it reads as having no defaults.
    if (defaultValues->empty()) {
        defaultValues.reset();
    }
    return true;
}

bool PropertyTemplate::setAllowedValueCount(std::size_t count)
{
    refresh();
    // Only enumeration types hold allowed values, and an unchanged count answers false.
    if (!editable || !isEnumerationType(collectionType) || count == getAllowedValueCount()) {
        return false;
    }
    if (!allowedValues) {
        allowedValues = std::make_unique<PropertyValueList>();
    }
    allowedValues->resize(count);
    return true;
}

bool PropertyTemplate::setAllowedValue(const PropertyValue& value, std::size_t index)
{
    refresh();
    // The entry must already exist, so setAllowedValueCount has to come first.
    if (!editable || !isEnumerationType(collectionType) || !value.hasValue(true) || index >= getAllowedValueCount()) {
        return false;
    }
    (*allowedValues)[index] = value;
    return true;
}

bool PropertyTemplate::removeAllowedValue(std::size_t index)
{
    refresh();
    if (!editable || index >= getAllowedValueCount()) {
        return false;
    }
    allowedValues->erase(allowedValues->begin() + static_cast<std::ptrdiff_t>(index));
    if (allowedValues->empty()) {
        allowedValues.reset();
    }
    return true;
}

bool PropertyTemplate::makeEditable()
{
    refresh();
    // readHost sets editable from the same host flag, so a host-editable definition is already
    // editable and this answers false.
    if (hostEditable) {
        return false;
    }
    editable = true;
    return true;
}

// ---- Values -----------------------------------------------------------------------

bool PropertyTemplate::validateValue(PropertyValue& value, bool allowEmpty)
{
    refresh();
    // An empty value passes only when allowEmpty is set; otherwise it is checked like any other
    // value.
    if (allowEmpty && value.getState() == PropertyValue::EmptyState) {
        return true;
    }
    if (isEnumerationType(collectionType)) {
        if (!allowedValues || allowedValues->empty()) {
            return false;
        }
        // Identifier keys (kind 5) are matched first. A match replaces the whole value, its
        // display included, with the allowed entry.
        if (value.getKey().getKind() == 5) {
            if (const auto byKey = allowedValues->findByKey(value.getKey()); byKey != allowedValues->end()) {
                value = *byKey;
                return true;
            }
        }
        // Without a key match the entry is matched by its display value.
        const auto byValue = allowedValues->find(value.getValue());
        if (byValue == allowedValues->end()) {
            return false;
        }
        value = *byValue;
        return value.hasValue(true);
    }
    // Values that are not enumerations carry no key.
    value.setKey(VoidSetting());
    return value.hasValue(false);
}

void PropertyTemplate::normaliseValue(PropertyValue& value)
{
    refresh();
    const bool enumeration = isEnumerationType(collectionType);
    // A value of kind 0, or any value of an enumeration without allowed values, becomes empty.
    if (value.getValue().getKind() == 0 || (enumeration && (!allowedValues || allowedValues->empty()))) {
        value.setState(PropertyValue::EmptyState);
        return;
    }
    if (value.getState() == PropertyValue::EmptyState) {
        value.setState(PropertyValue::SetState);
        if (enumeration) {
            // An empty enumeration value that is being set takes the first allowed entry.
            value = allowedValues->front();
        }
    }
}

PropertyValue PropertyTemplate::emptyValue() const
{
    // Empty text converted to the template's kind.
    PropertyValue value{StringSetting(String())};
    value.convertTo(valueKind);
    return value;
}

// ---- Host records -------------------------------------------------------------------

bool PropertyTemplate::readHost(const API::PropertyDefinition& record)
{
    // Marks the template current first. readValues below calls refresh, which then returns without
    // a second host read.
    seenCounter = definitionCounter;
    loaded = true;
    static_cast<Guid&>(*this) = Host::toGuid(record.guid);
    // A group the database cannot give (no database, or the host does not
    // list it) reads itself from the host on first use; it keeps the record's
    // Guid either way, so that writing the definition back keeps its group.
    PropertyDatabase* properties = database();
    const Guid groupGuid = Host::toGuid(record.groupGuid);
    group = properties != nullptr ? properties->getGroup(groupGuid) : nullptr;
    if (!group && groupGuid.isValid()) {
        group = std::make_shared<PropertyGroup>(groupGuid);
    }
    name = String(record.name.c_str());
    description = String(record.description.c_str());
    collectionType = record.collectionType;
    // The value kind is derived from the host's value type and measure type together.
    valueKind = PropertyValue::valueKindOf(record.valueType, record.measureType);
    editable = record.editable;
    // Kept apart from editable, which makeEditable can change, so writeHost and makeEditable still
    // know the host's own flag.
    hostEditable = record.editable;

    defaultValues.reset();
    expressions.reset();
    // An expression default takes precedence. Values are read only when the host marks the default
    // as set (status 2), and collectionType must already be assigned because readValues switches
    // on it.
    if (record.expressionDefault) {
        expressions = std::make_unique<std::vector<String>>();
        for (const auto& text : record.expressions) {
            expressions->push_back(String(text.c_str()));
        }
    } else if (record.defaultValue.status == 2) {
        defaultValues = std::make_unique<PropertyValueList>();
        readValues(record.defaultValue, *defaultValues);
    }

    allowedValues.reset();
    // Allowed values are kept only for enumeration types.
    if (isEnumerationType(collectionType) && !record.possibleEnumValues.empty()) {
        allowedValues = std::make_unique<PropertyValueList>();
        allowedValues->append(record.possibleEnumValues, PropertyValue::SetState, record.measureType);
    }

    availability.reset();
    if (!record.availability.empty()) {
        availability = std::make_unique<std::vector<Guid>>();
        for (const auto& item : record.availability) {
            availability->push_back(Host::toGuid(item));
        }
    }
    return true;
}

bool PropertyTemplate::writeHost(API::PropertyDefinition& record)
{
    refresh();
    const bool enumeration = isEnumerationType(collectionType);
    // Refuses a definition without a group, name or collection type, and an enumeration without
    // allowed values. Because of this check, allowedValues is non-null in the enumeration branches
    // below.
    if (!group || name.isEmpty() || collectionType == NoCollection ||
        (enumeration && (!allowedValues || allowedValues->empty()))) {
        return false;
    }
    // Resets the record so that nothing from its earlier contents reaches the host.
    record = API::PropertyDefinition();
    record.guid = Host::toGuidRecord(*this);
    record.groupGuid = Host::toGuidRecord(group->getGuid());
    record.name = name.cStr();
    record.description = description.cStr();
    record.collectionType = collectionType;
    record.valueType = PropertyValue::hostValueType(valueKind);
    record.measureType = PropertyValue::hostMeasure(valueKind);
    record.editable = hostEditable || editable;

    if (expressions) {
        record.expressionDefault = true;
        // An expression default is written with the default value marked not set (status 1).
        record.defaultValue.status = 1;
        for (const auto& text : *expressions) {
            record.expressions.push_back(text.cStr());
        }
    } else {
        PropertyValueList defaults = defaultValues ? *defaultValues : PropertyValueList();
        if (collectionType == SingleChoice) {
            // SingleChoice keeps only defaults whose key is allowed. If none remain, the first
            // allowed entry is used, so the host always gets a choice.
            std::erase_if(defaults, [this](const PropertyValue& value) {
                return allowedValues->findByKey(value.getKey()) == allowedValues->end();
            });
            if (defaults.empty()) {
                defaults.push_back(allowedValues->front());
            }
        } else if (collectionType == SingleValue && defaults.empty()) {
            // SingleValue without defaults writes the empty value of the template's kind.
            defaults.push_back(emptyValue());
        }
        if (!writeValues(defaults, record.defaultValue)) {
            return false;
        }
        // Status 2 only when the template itself has defaults, even though a fallback value was
        // written above.
        record.defaultValue.status = defaultValues ? 2 : 1;
    }

    if (enumeration) {
        for (const auto& value : *allowedValues) {
            API::SingleEnumerationVariant variant;
            value.writeEnum(variant, valueKind);
            record.possibleEnumValues.push_back(variant);
        }
    }
    if (availability) {
        for (const Guid& item : *availability) {
            record.availability.push_back(Host::toGuidRecord(item));
        }
    }
    return true;
}

bool PropertyTemplate::readValues(const API::PropertyValue& hostValue, PropertyValueList& values)
{
    refresh();
    const std::int32_t state = hostValue.status;
    // The measure is derived from valueKind and passed with the host's status to each read value.
    const std::int32_t measure = PropertyValue::makingMeasure(valueKind);
    switch (collectionType) {
    case SingleValue:
        values.append(hostValue.single, state, measure);
        return true;
    case ValueList:
        values.append(hostValue.list, state, measure);
        return true;
    case SingleChoice:
        values.append(hostValue.enumSingle, state, measure);
        return true;
    case MultipleChoice:
        values.append(hostValue.enumList, state, measure);
        return true;
    // Any other collection type, NoCollection included, reads nothing and answers false.
    default:
        return false;
    }
}

bool PropertyTemplate::writeValues(const PropertyValueList& values, API::PropertyValue& hostValue)
{
    std::int32_t status = 0;
    switch (collectionType) {
    case SingleValue:
        status = values.writeSingle(hostValue.single, valueKind);
        // When the value is not set, the value type is still written, so the host record carries
        // the template's kind.
        if (status != PropertyValue::SetState) {
            hostValue.single.type = PropertyValue::hostValueType(valueKind);
        }
        break;
    case ValueList:
        hostValue.list.clear();
        status = values.writeList(hostValue.list, valueKind);
        break;
    case SingleChoice:
        status = values.writeEnumValue(hostValue.enumSingle, valueKind, allowedValues.get());
        if (status != PropertyValue::SetState) {
            hostValue.enumSingle.display.type = PropertyValue::hostValueType(valueKind);
            // A choice key that is not set is still typed as a Guid variant.
            hostValue.enumSingle.key.type = API::VariantGuid;
        }
        break;
    case MultipleChoice:
        hostValue.enumList.clear();
        status = values.writeEnumValues(hostValue.enumList, valueKind, allowedValues.get());
        break;
    default:
        return false;
    }
    // The writers answer 2 when they wrote a set value; a set value they
    // could not write (a choice that is not allowed) fails the write rather
    // than reaching the host as an empty one.
    const bool holdsSetValue = std::any_of(values.begin(), values.end(), [](const PropertyValue& value) {
        return value.getState() == PropertyValue::SetState;
    });
    if (status != PropertyValue::SetState && holdsSetValue) {
        return false;
    }
    // Any status other than set is sent to the host as empty.
    hostValue.status = status == PropertyValue::SetState ? PropertyValue::SetState : PropertyValue::EmptyState;
    return true;
}

// ---- Counters and refresh -------------------------------------------------------------

std::uint32_t PropertyTemplate::getDefinitionCounter()
{
    return definitionCounter;
}

std::uint32_t PropertyTemplate::getGroupCounter()
{
    return groupCounter;
}

void PropertyTemplate::advanceCounters()
{
    // Advancing the counters makes every template read the host again on its next refresh.
    ++groupCounter;
    ++definitionCounter;
}

bool PropertyTemplate::isCurrent() const
{
    return loaded && seenCounter == definitionCounter;
}

void PropertyTemplate::refresh()
{
    if (isCurrent()) {
        return;
    }
    // Marks the template current before reading, so refresh calls made during readHost return at
    // once. A template without a valid Guid keeps its local fields.
    seenCounter = definitionCounter;
    loaded = true;
    if (!isValid()) {
        return;
    }
    API::PropertyDefinition record;
    record.guid = Host::toGuidRecord(*this);
    // A failed read keeps the Guid, so that a later write updates the host's
    // definition rather than making a second one.
    if (Host::call<Requests::GetPropertyDefinition>(&record) == 0) {
        readHost(record);
    }
}

}  // namespace orvanta
