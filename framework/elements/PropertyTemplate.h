#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "elements/PropertyLink.h"
#include "elements/PropertyName.h"
#include "elements/PropertyValueList.h"
#include "foundation/String.h"

namespace API {
struct PropertyDefinition;
struct PropertyValue;
}  // namespace API

namespace orvanta {

class Element;
class PropertyGroup;

/// A property definition: group, name, collection type, value kind, default
/// and allowed values and the classification items it is available for. Read
/// from the host on first use and again after the definition counter moves.
class PropertyTemplate : public PropertyLink {
public:
    /// Collection types.
    static constexpr std::int32_t NoCollection = 0;
    static constexpr std::int32_t SingleValue = 1;
    static constexpr std::int32_t ValueList = 2;
    static constexpr std::int32_t SingleChoice = 3;
    static constexpr std::int32_t MultipleChoice = 4;

    /// A new definition in group (null Guid, editable, loaded), available
    /// for item when that is not null.
    PropertyTemplate(std::shared_ptr<PropertyGroup> group, const String& name, std::int32_t valueKind,
                     std::int32_t collectionType, const Guid& item = Guid());
    /// A new definition in the group the property database finds by the
    /// name's group name (none without a database or such group).
    PropertyTemplate(const PropertyName& name, std::int32_t valueKind, std::int32_t collectionType,
                     const Guid& item = Guid());
    /// The definition with the link's Guid; its fields come from the host on first use.
    explicit PropertyTemplate(const PropertyLink& link);
    /// The definition of a host record.
    explicit PropertyTemplate(const API::PropertyDefinition& record);
    /// Copies every field (deep-copying the lists, sharing the group); order becomes 0.
    PropertyTemplate(const PropertyTemplate& other);
    /// Copies every field as the copy constructor does.
    PropertyTemplate& operator=(const PropertyTemplate& other);
    ~PropertyTemplate() override;
    /// Answers a copy as a link.
    std::unique_ptr<PropertyLink> clone() const override { return std::make_unique<PropertyTemplate>(*this); }

    /// Answers the group, or empty.
    std::shared_ptr<PropertyGroup> getGroup();
    /// Answers the group's name; empty without a group.
    String getGroupName();
    /// Answers the name.
    String getName();
    /// Answers the name as held, without reading the host again.
    const String& getStoredName() const { return name; }
    /// Answers whether the definition was read since the last counter move
    /// (a getter would not read it again).
    bool isCurrent() const;
    /// Answers the description.
    String getDescription();
    /// Answers the collection type code.
    std::int32_t getCollectionType();
    /// Answers the value kind.
    std::int32_t getValueKind();
    /// Answers whether the collection type is 3 or 4.
    bool isEnumeration();
    /// Answers whether the collection type is 2 or 4.
    bool isMultiValue();
    /// Answers whether the setters may change the definition.
    bool isEditable();
    /// Answers the load order the property database gave; 0 elsewhere.
    std::int32_t getOrder() const { return order; }
    /// Sets the load order (the property database's).
    void setOrder(std::int32_t value) { order = value; }

    /// Answers the count of default values.
    std::size_t getDefaultValueCount();
    /// Answers the default value at index; throws TracedException
    /// ("out_of_range") for an index not below the count.
    const PropertyValue& getDefaultValue(std::size_t index);
    /// Answers the count of allowed values.
    std::size_t getAllowedValueCount();
    /// Answers the allowed value at index; throws TracedException ("out_of_range").
    const PropertyValue& getAllowedValue(std::size_t index);
    /// Answers a copy of the key of the allowed value whose value equals value, or null.
    std::unique_ptr<Setting> getAllowedKey(const Setting& value);
    /// Answers a copy of the value of the allowed value whose key equals key, or null.
    std::unique_ptr<Setting> getAllowedDisplay(const Setting& key);
    /// Answers whether key is allowed (always for a non-enumeration).
    bool isAllowedKey(const Setting& key);
    /// Answers whether value is allowed (always for a non-enumeration).
    bool isAllowedValue(const Setting& value);

    /// Answers whether the default is computed by at least one expression.
    bool hasExpression() const;
    /// Answers the count of expressions.
    std::size_t getExpressionCount() const;
    /// Answers the expression at index, or an empty text out of range.
    String getExpression(std::size_t index) const;
    /// Sizes the expressions to count (0 empties them).
    void setExpressionCount(std::size_t count);
    /// Sets the expression at index, growing the list; false for an index
    /// too large to grow to.
    bool setExpression(const String& expression, std::size_t index);
    /// Removes the expression at index when in range.
    void removeExpression(std::size_t index);

    /// Appends each availability item Guid that items lacks.
    void collectAvailability(std::vector<Guid>& items);
    /// Answers whether the availability names any of items.
    bool isAvailableFor(const std::vector<Guid>& items);
    /// Makes the definition available for item; false unless editable.
    bool addAvailability(const Guid& item);
    /// Makes the definition available for every item of every element that
    /// carries a classification; always true.
    bool addAvailabilityOfElements(const std::vector<Element*>& elements);
    /// Replaces the availability; false unless editable.
    bool setAvailability(const std::vector<Guid>& items);

    /// Renames the definition; false unless editable.
    bool setName(const String& name);
    /// Sets the description; false unless editable.
    bool setDescription(const String& description);
    /// Sets the group; false for an empty group or unless editable.
    bool setGroup(std::shared_ptr<PropertyGroup> group);
    /// Sets the group the property database gives for groupGuid.
    bool setGroup(const Guid& groupGuid);
    /// Sets the value kind, converting default and allowed values; false unless editable.
    bool setValueKind(std::int32_t valueKind);
    /// Makes the definition an enumeration or not, keeping single or multi-value.
    bool setEnumeration(bool enumeration);
    /// Makes the definition multi-value or not, keeping enumeration or not.
    bool setMultiValue(bool multiValue);
    /// Sizes the default values; false unless editable, without expressions
    /// and when the count changes.
    bool setDefaultValueCount(std::size_t count);
    /// Sets the default value at index.
    bool setDefaultValue(const PropertyValue& value, std::size_t index);
    /// Removes the default value at index.
    bool removeDefaultValue(std::size_t index);
    /// Sizes the allowed values of an enumeration.
    bool setAllowedValueCount(std::size_t count);
    /// Replaces the allowed value at index.
    bool setAllowedValue(const PropertyValue& value, std::size_t index);
    /// Removes the allowed value at index.
    bool removeAllowedValue(std::size_t index);
    /// Makes the definition editable unless the host says it is not.
    bool makeEditable();

    /// Checks value against the definition, replacing an enumeration value
    /// by the allowed value it names; answers whether it is acceptable.
    bool validateValue(PropertyValue& value, bool allowEmpty);
    /// Brings the state of value in line with the definition.
    void normaliseValue(PropertyValue& value);

    /// Takes every field from a host definition record; always true.
    bool readHost(const API::PropertyDefinition& record);
    /// Writes the definition into a host record; false for a definition
    /// without group or name, without collection type, or an enumeration
    /// without allowed values.
    bool writeHost(API::PropertyDefinition& record);
    /// Appends the values of a host value part to values.
    bool readValues(const API::PropertyValue& hostValue, PropertyValueList& values);
    /// Writes values into a host value part; false when a writer fails.
    bool writeValues(const PropertyValueList& values, API::PropertyValue& hostValue);

    /// Answers the definition change counter.
    static std::uint32_t getDefinitionCounter();
    /// Answers the group change counter.
    static std::uint32_t getGroupCounter();
    /// Moves both change counters on (the property database's reset).
    static void advanceCounters();

private:
    void refresh();
    // Makes wanted the collection type when it differs and the template is
    // editable; false when it cannot.
    bool takeCollectionType(std::int32_t wanted);
    void copyFrom(const PropertyTemplate& other);
    PropertyValue emptyValue() const;

    std::shared_ptr<PropertyGroup> group;
    String name;
    String description;
    std::unique_ptr<PropertyValueList> defaultValues;
    std::unique_ptr<PropertyValueList> allowedValues;
    std::unique_ptr<std::vector<Guid>> availability;
    std::unique_ptr<std::vector<String>> expressions;
    std::uint32_t seenCounter = 0;
    std::int32_t collectionType = NoCollection;
    std::int32_t valueKind = 0;
    std::int32_t order = 0;
    bool editable = true;
    bool hostEditable = false;
    bool loaded = false;
};

}  // namespace orvanta
