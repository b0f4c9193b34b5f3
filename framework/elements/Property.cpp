/*
 * Pairs a shared PropertyTemplate from the property database with either the property's own value
 * list or the template's default; showsDefault decides which of the two the readers see. Each
 * mutator first takes the default over, copying it into own values through adoptDefault, so that
 * indices address the own list, and it sets modified on change. readHost and writeHost move the
 * definition, the values and the uses-default flag between a host record and this object.
 */
#include "elements/Property.h"

#include "host/api/PropertyRecords.h"
#include "elements/ClassificationMemo.h"
#include "elements/Element.h"
#include "elements/PropertyGroup.h"
#include "parameters/MakePropertySetting.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "project/PropertyDatabase.h"

namespace orvanta {

namespace {

std::shared_ptr<PropertyTemplate> definitionOf(const PropertyLink& link)
{
    // Without a property database the definition stays empty, and most queries then answer empty
    // values.
    PropertyDatabase* database = Host::get().getPropertyDatabase();
    return database != nullptr ? database->getDefinition(link) : nullptr;
}

}  // namespace

Property::Property(std::shared_ptr<PropertyTemplate> definition) : definition(std::move(definition)) {}

Property::Property(std::shared_ptr<PropertyTemplate> definition, const PropertyValue& value)
    : definition(std::move(definition))
{
    setValue(value, 0);
}

// Only this constructor starts out showing the default; the record constructor takes the flag from
// the record.
Property::Property(const PropertyLink& link) : definition(definitionOf(link)), useDefault(true) {}

Property::Property(const PropertyLink& link, const PropertyValue& value) : definition(definitionOf(link))
{
    setValue(value, 0);
}

Property::Property(const API::Property& record)
{
    readHost(record);
}

// The copy keeps other's modified flag, whereas assignment below always marks this one modified.
Property::Property(const Property& other)
    : values(other.values ? std::make_unique<PropertyValueList>(*other.values) : nullptr), definition(other.definition),
      useDefault(other.useDefault), modified(other.modified)
{
}

Property& Property::operator=(const Property& other)
{
    if (this != &other) {
        values = other.values ? std::make_unique<PropertyValueList>(*other.values) : nullptr;
        definition = other.definition;
        useDefault = other.useDefault;
        modified = true;
    }
    return *this;
}

Property::~Property() = default;

bool Property::showsDefault() const
{
    // A default given by expressions is never shown, even with useDefault set, so the own values
    // are read instead.
    return useDefault && !(definition && definition->hasExpression());
}

std::size_t Property::ownCount() const
{
    return values ? values->size() : 0;
}

const PropertyValue& Property::getValue(std::size_t index) const
{
    if (showsDefault()) {
        if (!definition) {
            throw TracedException("bad_access", "Property::getValue");
        }
        return definition->getDefaultValue(index);
    }
    // Own values are bounds-checked here, while the default's index is left to the template.
    if (index >= ownCount()) {
        throw TracedException("out_of_range", "Property::getValue");
    }
    return (*values)[index];
}

std::size_t Property::getValueCount() const
{
    if (showsDefault()) {
        return definition ? definition->getDefaultValueCount() : 0;
    }
    return ownCount();
}

PropertyLink Property::getLink() const
{
    return definition ? PropertyLink(*definition) : PropertyLink();
}

std::shared_ptr<PropertyGroup> Property::getGroup() const
{
    return definition ? definition->getGroup() : nullptr;
}

Guid Property::getGroupGuid() const
{
    auto group = getGroup();
    return group ? group->getGuid() : Guid();
}

PropertyName Property::getPropertyName() const
{
    return definition ? PropertyName(definition->getName(), definition->getGroupName()) : PropertyName();
}

String Property::getDescription() const
{
    return definition ? definition->getDescription() : String();
}

String Property::getGroupName() const
{
    return definition ? definition->getGroupName() : String();
}

bool Property::hasExpression() const
{
    return definition && definition->hasExpression();
}

bool Property::isEnumeration() const
{
    return definition && definition->isEnumeration();
}

bool Property::isMultiValue() const
{
    return definition && definition->isMultiValue();
}

bool Property::isEmpty(bool defaultIsSet) const
{
    if (showsDefault()) {
        return !defaultIsSet && isDefaultEmpty();
    }
    const std::size_t count = ownCount();
    // One value in EmptyState counts as empty, but two empty values do not.
    return count == 0 || (count == 1 && (*values)[0].getState() == PropertyValue::EmptyState);
}

bool Property::isDefaultEmpty() const
{
    return !definition || definition->getDefaultValueCount() == 0 ||
           definition->getDefaultValue(0).getState() == PropertyValue::EmptyState;
}

bool Property::equals(const Property& other) const
{
    // When this has no own values, the two are equal exactly when the other has none either,
    // whatever the flags say.
    if (getLink() != other.getLink()) {
        return false;
    }
    if (!values || values->empty()) {
        return !other.values || other.values->empty();
    }
    const bool empty = isEmpty(false);
    const bool otherEmpty = other.isEmpty(false);
    if (empty != otherEmpty) {
        return false;
    }
    if (empty) {
        return true;
    }
    return useDefault == other.useDefault && other.values && values->isEqual(*other.values);
}

bool Property::isApplicableTo(const Element& element) const
{
    // The element must also be a ClassificationMemo; getItemGuids is not const, hence the cast
    // below.
    const auto* classifications = dynamic_cast<const ClassificationMemo*>(&element);
    if (classifications == nullptr || !definition) {
        return false;
    }
    std::vector<Guid> items;
    if (!const_cast<ClassificationMemo*>(classifications)->getItemGuids(items)) {
        return false;
    }
    return definition->isAvailableFor(items);
}

void Property::takeOverDefault()
{
    if (useDefault) {
        // The flag is cleared before adoptDefault, which returns early while useDefault is still
        // true.
        useDefault = false;
        adoptDefault();
    }
}

bool Property::setValue(const PropertyValue& value, std::size_t index)
{
    if (!definition) {
        return false;
    }
    // The definition validates a copy, which it may adjust, and its second argument is true only
    // for index 0.
    PropertyValue validated(value);
    if (!definition->validateValue(validated, index == 0)) {
        return false;
    }
    // A single-value property showing one value refuses index 1 but accepts index 0.
    if (index >= getValueCount() && index != 0 && !definition->isMultiValue()) {
        return false;
    }
    // Take the default over first, so that the index runs over the own list
    // even when it is shorter than the default list shown so far.
    takeOverDefault();
    if (index >= ownCount()) {
        if (!values) {
            values = std::make_unique<PropertyValueList>();
        }
        // Growing pads with default-constructed values, so index 3 on a one-value list gives four
        // entries.
        values->resize(index + 1);
        modified = true;
    }
    const PropertyValue& held = (*values)[index];
    // The value is stored, and modified set, only when the value or its state differs.
    if (!held.isEqual(validated) || held.getState() != validated.getState()) {
        (*values)[index] = validated;
        modified = true;
    }
    return true;
}

bool Property::setValueCount(std::size_t count)
{
    if (!definition || (count > 1 && !definition->isMultiValue())) {
        return false;
    }
    // Count 0 on a property without own values succeeds without marking it modified.
    if (ownCount() == 0 && count == 0) {
        return true;
    }
    if (!values) {
        values = std::make_unique<PropertyValueList>();
    }
    values->resize(count);
    modified = true;
    // The resize comes before the takeover, so adoptDefault copies the default in only when the
    // resized list counts as empty.
    takeOverDefault();
    return true;
}

bool Property::removeValue(std::size_t index)
{
    if (index >= getValueCount()) {
        // An index past the shown count succeeds with no change.
        return true;
    }
    // As in setValue: the own list takes over the default before the index is used.
    takeOverDefault();
    // After the takeover the own list may be shorter than the shown one; then only modified is
    // set.
    if (index < ownCount()) {
        values->erase(values->begin() + static_cast<std::ptrdiff_t>(index));
    }
    modified = true;
    return true;
}

void Property::setUseDefault(bool flag)
{
    if (useDefault == flag) {
        return;
    }
    modified = true;
    useDefault = flag;
    if (!flag) {
        adoptDefault();
    }
}

void Property::setEmpty(bool flag)
{
    // This returns early only when the emptiness already matches and the default is not shown.
    if (isEmpty(false) == flag && !useDefault) {
        return;
    }
    modified = true;
    takeOverDefault();
    // Making a property with no values non-empty fills it from the default instead of changing
    // states.
    if (!flag && getValueCount() == 0) {
        adoptDefault();
        return;
    }
    if (!values) {
        return;
    }
    for (auto& value : *values) {
        value.setState(flag ? PropertyValue::EmptyState : PropertyValue::SetState);
        if (!flag && definition) {
            definition->normaliseValue(value);
        }
    }
}

bool Property::adoptDefault()
{
    if (!definition) {
        return false;
    }
    if (useDefault) {
        return true;
    }
    // Own values that are not empty are kept as they are and only marked set.
    modified = true;
    if (!values) {
        values = std::make_unique<PropertyValueList>();
    }
    if (isEmpty(false)) {
        values->clear();
        const std::size_t defaults = definition->getDefaultValueCount();
        // Sources are tried in order: the default values, then the first allowed value, then a
        // value made from the definition's value kind, and last a plain PropertyValue.
        for (std::size_t index = 0; index < defaults; ++index) {
            values->push_back(definition->getDefaultValue(index));
        }
        if (values->empty() && definition->getAllowedValueCount() > 0) {
            values->push_back(definition->getAllowedValue(0));
        }
        if (values->empty()) {
            const std::unique_ptr<Setting> none = MakePropertySetting().make(definition->getValueKind());
            values->push_back(none ? PropertyValue(*none) : PropertyValue());
        }
    }
    for (auto& value : *values) {
        value.setState(PropertyValue::SetState);
    }
    return true;
}

bool Property::refreshDefinition(PropertyDatabase* database)
{
    if (database == nullptr) {
        // Without a database argument the host's property database is used.
        database = Host::get().getPropertyDatabase();
    }
    if (database == nullptr) {
        return false;
    }
    // The lookup uses the current link; when no definition is found, the old one stays in place.
    auto current = database->getDefinition(getLink());
    if (!current) {
        return false;
    }
    definition = current;
    if (useDefault || isEmpty(false)) {
        return true;
    }
    bool passed = false;
    // The first accepted value is checked as first and later ones as not first, so for [a, b, c]
    // with a refused, b is checked as first.
    for (auto value = values->begin(); value != values->end();) {
        if (definition->validateValue(*value, !passed)) {
            passed = true;
            ++value;
        } else {
            value = values->erase(value);
        }
    }
    // With two or more values left, the first is checked again, on a copy, as not first, and
    // dropped if refused.
    if (values->size() >= 2) {
        PropertyValue first(values->front());
        if (!definition->validateValue(first, false)) {
            values->erase(values->begin());
        }
    }
    return true;
}

bool Property::readHost(const API::Property& record)
{
    auto found = definitionOf(PropertyLink(Host::toGuid(record.definition.guid)));
    // An unknown definition Guid leaves the property unchanged.
    if (!found) {
        return false;
    }
    // A shared definition not read since the last reset takes the record in
    // hand rather than asking the host for it again.
    if (!found->isCurrent()) {
        found->readHost(record.definition);
    }
    definition = found;
    // The own list is always replaced, and the flags come from the record, with modified cleared.
    values = std::make_unique<PropertyValueList>();
    definition->readValues(record.value, *values);
    useDefault = record.isDefault;
    modified = false;
    return true;
}

bool Property::writeHost(API::Property& record) const
{
    if (!definition || !values) {
        return false;
    }
    // isDefault is written even when the definition write fails, and the values are written only
    // after the definition write succeeds.
    record.isDefault = useDefault;
    return definition->writeHost(record.definition) && definition->writeValues(*values, record.value);
}

}  // namespace orvanta
