#pragma once

#include <cstdint>
#include <vector>

#include "elements/PropertyValue.h"

namespace API {
struct Variant;
struct SingleEnumerationVariant;
}  // namespace API

namespace orvanta {

/// The ordered values of a property or of a definition's default or allowed
/// values; copying the list copies every value.
class PropertyValueList : public std::vector<PropertyValue> {
public:
    using std::vector<PropertyValue>::vector;

    /// Appends the value of one host variant.
    void append(const API::Variant& variant, std::int32_t status, std::int32_t measureType);
    /// Appends the values of host variants in order; a list still empty
    /// afterwards gets one empty text in state 1.
    void append(const std::vector<API::Variant>& variants, std::int32_t status, std::int32_t measureType);
    /// Appends the value of one host enumeration variant.
    void append(const API::SingleEnumerationVariant& variant, std::int32_t status, std::int32_t measureType);
    /// Appends the values of host enumeration variants in order.
    void append(const std::vector<API::SingleEnumerationVariant>& variants, std::int32_t status,
                std::int32_t measureType);

    /// Grows with values holding neither value nor key, or shrinks to count.
    void resize(std::size_t count);
    /// Assigns value at index, growing with empty values first.
    void setAt(std::size_t index, const PropertyValue& value);
    /// Converts every value to kind (nothing for kind 0).
    void convertAll(std::int32_t kind);

    /// Answers the first value with an identifier key that key equals; end() when none.
    const_iterator findByKey(const Setting& key) const;
    /// Answers the first value with an identifier key that key equals; end() when none.
    iterator findByKey(const Setting& key);
    /// Answers the first value that setting equals; end() when none.
    const_iterator find(const Setting& setting) const;
    /// Answers the first value that setting equals; end() when none.
    iterator find(const Setting& setting);
    /// Answers the first entry whose value value's value equals or, when
    /// value has an identifier key, whose key that key equals; end() when none.
    const_iterator findMatch(const PropertyValue& value) const;
    /// Answers the first entry with an identifier key that value's key
    /// equals, provided its value equals value's value; end() otherwise.
    const_iterator findAllowed(const PropertyValue& value) const;
    /// Answers whether both hold as many values and findMatch in other finds
    /// each of these (order ignored, a repeated value counted once).
    bool isEqual(const PropertyValueList& other) const;

    /// Writes the first value into variant; answers its writeVariant result,
    /// or 1 for an empty list.
    std::int32_t writeSingle(API::Variant& variant, std::int32_t kind) const;
    /// Appends each set value (state 2) not written before to variants;
    /// answers 2 when variants holds any afterwards, else 1.
    std::int32_t writeList(std::vector<API::Variant>& variants, std::int32_t kind) const;
    /// Writes the first value, which needs an identifier key and, unless in
    /// state 1, must be found in allowed; answers its writeEnum result, else 1.
    std::int32_t writeEnumValue(API::SingleEnumerationVariant& variant, std::int32_t kind,
                                const PropertyValueList* allowed) const;
    /// Appends each set value (state 2) not written before to variants;
    /// answers 2 when variants holds any afterwards, else 1 (also for an
    /// empty list or no allowed list).
    std::int32_t writeEnumValues(std::vector<API::SingleEnumerationVariant>& variants, std::int32_t kind,
                                 const PropertyValueList* allowed) const;
};

}  // namespace orvanta
