#pragma once

// The stand-in host's IFC records: IFC properties in their six forms, IFC
// attributes and IFC classification references of elements, and the
// selectors that read and change them.

#include "host/api/RequestRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace API {

/// Primitive type codes of an IFC value: which field holds it.
constexpr std::int32_t IfcPrimitiveInteger = 0;
constexpr std::int32_t IfcPrimitiveReal = 1;
constexpr std::int32_t IfcPrimitiveBoolean = 2;
constexpr std::int32_t IfcPrimitiveLogical = 3;  // held as an integer
constexpr std::int32_t IfcPrimitiveString = 4;

/// Property type codes of an IFC property.
constexpr std::int32_t IfcSingleValue = 0;
constexpr std::int32_t IfcListValue = 1;
constexpr std::int32_t IfcBoundedValue = 2;
constexpr std::int32_t IfcEnumeratedValue = 3;
constexpr std::int32_t IfcTableValue = 4;
constexpr std::int32_t IfcCalendarDate = 5;

/// One IFC value with the name of its IFC type ("IfcLabel" ...).
struct IFCPropertyValue {
    std::int32_t primitiveType = IfcPrimitiveString;
    double realValue = 0.0;
    std::int64_t intValue = 0;
    bool boolValue = false;
    std::string stringValue;  // UTF-8
    std::string valueType;
};

/// What every IFC property carries.
struct IFCPropertyHead {
    std::int32_t propertyType = IfcSingleValue;
    std::string propertySetName;
    std::string propertyName;
    std::string propertyDescription;
    bool flag = false;
};

/// An IFC property; the value part that its type code names is used. A
/// calendar date is the single value with its date as "YYYY-MM-DD".
struct IFCProperty {
    IFCPropertyHead head;
    IFCPropertyValue singleValue;
    std::vector<IFCPropertyValue> listValues;
    IFCPropertyValue lowerBound;
    IFCPropertyValue upperBound;
    std::vector<IFCPropertyValue> enumerationValues;
    std::vector<IFCPropertyValue> chosenValues;
    std::vector<IFCPropertyValue> definingValues;
    std::vector<IFCPropertyValue> definedValues;
};

/// An IFC attribute: a named value held as text.
struct IFCAttribute {
    std::string name;
    std::string valueType;
    std::string value;
    bool hasValue = false;
    bool flag = false;
};

/// The classification a reference points into.
struct IFCClassification {
    std::string source;
    std::string edition;
    std::string name;
};

/// An IFC classification reference.
struct IFCClassificationReference {
    std::string name;
    std::string location;
    bool hasLocation = false;
    std::string itemReference;
    bool hasItemReference = false;
    std::string description;
    bool hasDescription = false;
    IFCClassification classification;
};

/// 'GIFP' (parameter1): the IFC properties of a placed element; with
/// storedOnly the properties the host only previews are left out.
struct IFCPropertyQuery {
    GuidRecord element;
    bool storedOnly = true;
    std::vector<IFCProperty> properties;  // answer
};

/// 'GIFA' (parameter1): the IFC attributes of a placed element.
struct IFCAttributeQuery {
    GuidRecord element;
    std::vector<IFCAttribute> attributes;  // answer
};

/// 'GIFR' (parameter1): the IFC classification references of a placed element.
struct IFCReferenceQuery {
    GuidRecord element;
    std::vector<IFCClassificationReference> references;  // answer
};

/// 'SIFP' (set, replacing the property of the same name and set) and 'RIFP'
/// (remove) (parameter1): one IFC property of a placed element.
struct IFCPropertyWrite {
    GuidRecord element;
    IFCProperty property;
};

/// 'SIFA' (parameter1): sets one IFC attribute of a placed element (replacing
/// the attribute of the same name).
struct IFCAttributeWrite {
    GuidRecord element;
    IFCAttribute attribute;
};

}  // namespace API
