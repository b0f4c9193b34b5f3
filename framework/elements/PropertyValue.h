#pragma once

#include <cstdint>
#include <memory>

#include "parameters/Setting.h"

namespace API {
struct Variant;
struct SingleEnumerationVariant;
}  // namespace API

namespace orvanta {

/// One value of a property: a value setting, an optional key setting (the
/// identifier of an enumeration value) and a state (1 empty or default, 2 set).
class PropertyValue {
public:
    static constexpr std::int32_t EmptyState = 1;
    static constexpr std::int32_t SetState = 2;

    /// An empty value: no value, no key, state 1.
    PropertyValue();
    /// A value holding copies of value and key (none when null or of kind 0).
    explicit PropertyValue(const Setting& value, const Setting* key = nullptr, std::int32_t state = SetState);
    /// Copies both settings.
    PropertyValue(const PropertyValue& other);
    /// Copies both settings.
    PropertyValue& operator=(const PropertyValue& other);
    PropertyValue(PropertyValue&&) noexcept = default;
    PropertyValue& operator=(PropertyValue&&) noexcept = default;
    ~PropertyValue();

    /// Answers the value setting, or the shared empty setting of kind 0.
    const Setting& getValue() const;
    /// Answers the key setting, or the shared empty setting of kind 0.
    const Setting& getKey() const;
    /// Answers the state; 1 without a value.
    std::int32_t getState() const;
    /// Sets the state.
    void setState(std::int32_t state) { state_ = state; }
    /// Stores a copy of value (none for kind 0).
    void setValue(const Setting& value);
    /// Stores a copy of key (none for kind 0).
    void setKey(const Setting& key);
    /// Answers whether the value is usable: in state 1 or holding a value;
    /// with testKey, its key must also be a non-empty identifier.
    bool hasValue(bool testKey) const;
    /// Turns the value into a setting of kind (nothing for kind 0).
    void convertTo(std::int32_t kind);
    /// Compares value, key and state.
    bool operator==(const PropertyValue& other) const;

    /// Answers a value made from a host variant, with state and measure code.
    static PropertyValue fromVariant(const API::Variant& variant, std::int32_t state, std::int32_t measure);
    /// Answers a value made from a host enumeration variant.
    static PropertyValue fromEnumVariant(const API::SingleEnumerationVariant& variant, std::int32_t state,
                                         std::int32_t measure);
    /// Writes the value as a host variant of the type of valueKind; false when
    /// it holds no value.
    bool toVariant(API::Variant& variant, std::int32_t valueKind) const;
    /// Writes key and value as a host enumeration variant; false without a
    /// value or an identifier key.
    bool toEnumVariant(API::SingleEnumerationVariant& variant, std::int32_t valueKind) const;
    /// Answers the host value type code of a value kind.
    static std::int32_t hostValueType(std::int32_t valueKind);
    /// Answers the host measure code written for a value kind.
    static std::int32_t hostMeasure(std::int32_t valueKind);
    /// Answers the measure passed when values of a value kind are made.
    static std::int32_t makingMeasure(std::int32_t valueKind);
    /// Answers the value kind of a host value type and measure.
    static std::int32_t valueKindOf(std::int32_t valueType, std::int32_t measure);

private:
    std::unique_ptr<Setting> value_;
    std::unique_ptr<Setting> key_;
    std::int32_t state_ = EmptyState;
};

}  // namespace orvanta
