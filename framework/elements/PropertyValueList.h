#pragma once

#include <cstdint>
#include <vector>

#include "elements/PropertyValue.h"

namespace API {
struct Variant;
struct SingleEnumerationVariant;
}  // namespace API

namespace orvanta {

/// The values of a property or of a definition's default or allowed values.
class PropertyValueList : public std::vector<PropertyValue> {
public:
    using std::vector<PropertyValue>::vector;

    /// Grows with empty values or shrinks to count.
    void resize(std::size_t count);
    /// Assigns value at index, growing with empty values first.
    void setAt(std::size_t index, const PropertyValue& value);
    /// Answers the value whose value setting equals setting, or null.
    const PropertyValue* find(const Setting& setting) const;
    /// Answers the value whose key is an identifier equal to key, or null.
    const PropertyValue* findByKey(const Setting& key) const;
    /// Converts every value to kind (nothing for kind 0).
    void convertAll(std::int32_t kind);

    /// Appends the value of one host variant.
    void append(const API::Variant& variant, std::int32_t state, std::int32_t measure);
    /// Appends the values of host variants; an empty text value when there is none.
    void append(const std::vector<API::Variant>& variants, std::int32_t state, std::int32_t measure);
    /// Appends the value of one host enumeration variant.
    void append(const API::SingleEnumerationVariant& variant, std::int32_t state, std::int32_t measure);
    /// Appends the values of host enumeration variants.
    void append(const std::vector<API::SingleEnumerationVariant>& variants, std::int32_t state,
                std::int32_t measure);

    /// Writes the first value; answers 2 written, 1 nothing to write, 0 failure.
    std::int32_t writeSingle(API::Variant& variant, std::int32_t valueKind) const;
    /// Writes every set value; answers 2, 1 or 0 as writeSingle.
    std::int32_t writeList(std::vector<API::Variant>& variants, std::int32_t valueKind) const;
    /// Writes the first value, whose key must be among allowed; answers 2, 1 or 0.
    std::int32_t writeEnumValue(API::SingleEnumerationVariant& variant, const PropertyValueList* allowed,
                                std::int32_t valueKind) const;
    /// Writes every set value whose key is among allowed; answers 2, 1 or 0.
    std::int32_t writeEnumValues(std::vector<API::SingleEnumerationVariant>& variants,
                                 const PropertyValueList* allowed, std::int32_t valueKind) const;
};

}  // namespace orvanta
