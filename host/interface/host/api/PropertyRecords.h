#pragma once

// The stand-in host's property records and the selectors that read and write
// property groups, definitions and element property values.

#include "host/api/AddonInterface.h"
#include "host/api/RequestRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace API {

/// Value type codes of a variant.
constexpr std::int32_t VariantUndefined = 0;
constexpr std::int32_t VariantInteger = 1;
constexpr std::int32_t VariantReal = 2;
constexpr std::int32_t VariantString = 3;
constexpr std::int32_t VariantBoolean = 4;
constexpr std::int32_t VariantGuid = 5;

/// Measure codes of a definition.
constexpr std::int32_t MeasureDefault = 1;
constexpr std::int32_t MeasureLength = 2;
constexpr std::int32_t MeasureArea = 3;
constexpr std::int32_t MeasureVolume = 4;
constexpr std::int32_t MeasureAngle = 5;

/// One typed value.
struct Variant {
    std::int32_t type = VariantUndefined;
    std::int64_t intValue = 0;
    double doubleValue = 0.0;
    bool boolValue = false;
    std::string text;  // UTF-8
    GuidRecord guidValue;
};

/// An enumeration value: its identifier (a Guid variant) and its display value.
struct SingleEnumerationVariant {
    Variant key;
    Variant display;
};

/// The value part of a property, by the definition's collection type.
struct PropertyValue {
    std::int32_t status = 0;  // 1 empty/default, 2 set
    Variant single;
    std::vector<Variant> list;
    SingleEnumerationVariant enumSingle;
    std::vector<SingleEnumerationVariant> enumList;
};

/// A property group ('GPGR': guid in, the rest out). 'CPGR' creates one (the
/// host fills in the new Guid), 'MPGR' changes the group with the Guid.
struct PropertyGroup {
    GuidRecord guid;
    std::int32_t groupType = 2;  // 2 custom
    std::string name;
};

/// Definition kinds: built in, built in and computed, made by users.
constexpr std::int32_t StaticBuiltInDefinition = 0;
constexpr std::int32_t DynamicBuiltInDefinition = 1;
constexpr std::int32_t CustomDefinition = 2;

/// A property definition ('GPDF': guid in, the rest out). 'CPDF' creates one
/// (the host fills in the new Guid), 'MPDF' changes the one with the Guid.
struct PropertyDefinition {
    std::int32_t definitionType = CustomDefinition;
    GuidRecord guid;
    GuidRecord groupGuid;
    std::string name;
    std::string description;
    std::int32_t collectionType = 0;  // 1 single, 2 list, 3 one of enum, 4 several of enum
    std::int32_t valueType = VariantUndefined;
    std::int32_t measureType = MeasureDefault;
    bool editable = true;
    bool expressionDefault = false;
    std::vector<std::string> expressions;
    PropertyValue defaultValue;
    std::vector<SingleEnumerationVariant> possibleEnumValues;
    std::vector<GuidRecord> availability;
};

/// One property of an element.
struct Property {
    PropertyDefinition definition;
    PropertyValue value;
    bool isDefault = false;
};

/// 'GPGL' (parameter1): every property group of the project.
struct PropertyGroupList {
    std::vector<PropertyGroup> groups;  // answer
};

/// 'GPDL' (parameter1): the property definitions of a group, or of every
/// group for the null Guid.
struct PropertyDefinitionList {
    GuidRecord groupGuid;
    std::vector<PropertyDefinition> definitions;  // answer
};

/// 'GPEV' (parameter1): the values of a placed element for some definitions.
struct ElementPropertyQuery {
    GuidRecord element;
    std::vector<GuidRecord> definitions;
    std::vector<Property> properties;  // answer
};

/// 'GDPD' (parameter1): the definitions of the default element of a type.
struct DefaultDefinitionQuery {
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
    std::int32_t filter = 0;
    std::vector<PropertyDefinition> definitions;  // answer
};

/// 'GDPV' (parameter1): the values of the default element for definitions.
struct DefaultPropertyQuery {
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
    std::vector<PropertyDefinition> definitions;
    std::vector<Property> properties;  // answer
};

/// 'SPEV' (placed element, by element) and 'SDPV' (defaults, by type and
/// variation) (parameter1): properties to write. 'DPEV' (placed element)
/// drops the element's own values of the listed definitions (only each
/// property's definition Guid is read), so that they show the default again.
struct PropertyWrite {
    GuidRecord element;
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
    std::vector<Property> properties;
};

/// A classification item ('GCIT': guid in). Its system and parent are the
/// stand-in's own bookkeeping, filled in when it answers: add-ons ask 'GCIY'
/// and 'GCIP' for them. 'MCIT' changes id, name and description of the item
/// with the Guid.
struct ClassificationItem {
    GuidRecord guid;
    GuidRecord systemGuid;
    std::string id;
    std::string name;
    std::string description{};
    GuidRecord parentGuid{};
};

/// The date of a classification system's edition.
struct EditionDate {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;

    bool operator==(const EditionDate& other) const = default;
};

/// A classification system ('GCSY': guid in). 'CCSY' creates one (the host
/// fills in the new Guid), 'MCSY' changes the one with the Guid.
struct ClassificationSystem {
    GuidRecord guid;
    std::string name;
    std::string description{};
    std::string source{};
    std::string editionVersion{};
    EditionDate editionDate{};
};

/// 'GCRI' (owner: a system) and 'GCCH' (owner: an item) (parameter1): the
/// root items of a system or the children of an item, in the host's order.
struct ClassificationItemList {
    GuidRecord owner;
    std::vector<ClassificationItem> items;  // answer
};

/// 'CCIT' (parameter1): a new item of a system under a parent (null: at the
/// top), placed before the sibling named by "before" (null: last); the host
/// fills in the item's new Guid.
struct ClassificationItemCreation {
    ClassificationItem item;
    GuidRecord systemGuid;
    GuidRecord parentGuid;
    GuidRecord before;
};

/// 'GCSL' (parameter1): every classification system, in the host's order.
struct ClassificationSystemList {
    std::vector<ClassificationSystem> systems;  // answer
};

/// 'GECL' (placed element) and 'GDCL' (default element) (parameter1): the items
/// of an element as (system, item) Guid pairs.
struct ElementClassificationQuery {
    GuidRecord element;
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
    std::vector<std::pair<GuidRecord, GuidRecord>> pairs;  // answer
};

/// 'AECL'/'RECL' (placed element) and 'ADCL'/'RDCL' (default element)
/// (parameter1): add or remove one item.
struct ElementClassificationChange {
    GuidRecord element;
    std::int32_t typeId = 0;
    std::int32_t variationId = 0;
    GuidRecord item;
};

}  // namespace API
