#pragma once

#include <cstdint>
#include <memory>

#include "foundation/String.h"
#include "parameters/Setting.h"

namespace API {
struct Variant;
struct SingleEnumerationVariant;
}  // namespace API

namespace orvanta {

/// One value of a property: a value setting, whose state carries the host's
/// status of the value (1 empty or default, 2 set), and an optional key
/// setting, the identifier of an allowed enumeration value.
class PropertyValue {
public:
    static constexpr std::int32_t EmptyState = Setting::DefaultState;
    static constexpr std::int32_t SetState = Setting::ModifiedState;

    /// An empty value: no value, no key.
    PropertyValue();
    /// A value holding a copy of value (none when of kind 0), without key.
    explicit PropertyValue(const Setting& value);
    /// A value holding copies of value and key (each none when of kind 0).
    PropertyValue(const Setting& value, const Setting& key);
    /// The value of a host variant (a void setting for a type the host does
    /// not define), without key, status written into its state.
    PropertyValue(const API::Variant& variant, std::int32_t status, std::int32_t measureType);
    /// The display value of a host enumeration variant with its key (none
    /// when the key is void or empty), status written into the value's state.
    PropertyValue(const API::SingleEnumerationVariant& variant, std::int32_t status, std::int32_t measureType);
    /// Copies both settings (a void one becomes none).
    PropertyValue(const PropertyValue& other);
    /// Copies both settings (a void one becomes none).
    PropertyValue& operator=(const PropertyValue& other);
    PropertyValue(PropertyValue&&) noexcept = default;
    PropertyValue& operator=(PropertyValue&&) noexcept = default;
    ~PropertyValue();

    /// Replaces value and key by those of a host variant as its constructor
    /// does; answers true.
    bool assign(const API::Variant& variant, std::int32_t status, std::int32_t measureType);
    /// Replaces value and key by those of a host enumeration variant as its
    /// constructor does; answers true.
    bool assign(const API::SingleEnumerationVariant& variant, std::int32_t status, std::int32_t measureType);

    /// Answers the value setting, or the shared void setting.
    const Setting& getValue() const;
    /// Answers the key setting, or the shared void setting.
    const Setting& getKey() const;
    /// Answers the value's text; empty without value.
    String getText() const;
    /// Answers the value's kind; 0 without value.
    std::int32_t getKind() const;
    /// Answers the value's state; 1 without value.
    std::int32_t getState() const;
    /// Stores a copy of value (none for kind 0).
    void setValue(const Setting& value);
    /// Stores a copy of key (none for kind 0).
    void setKey(const Setting& key);
    /// Writes state into the value's state; nothing without value.
    void setState(std::int32_t state);
    /// Turns the value into a setting of kind holding the old value; the
    /// value stays when kind is not one of 1 to 11.
    void convertTo(std::int32_t kind);
    /// Answers whether the value is usable: false without value, true in
    /// state 1; with requireKey its key must be a non-null identifier; else
    /// a value of a kind other than 0 in a state other than 0.
    bool hasValue(bool requireKey) const;
    /// Answers whether both have equal identifier keys (or neither has one)
    /// and equal values (or neither has one).
    bool isEqual(const PropertyValue& other) const;

    /// Writes the value into variant as of kind; answers the value's state,
    /// or 1 without value (variant untouched).
    std::int32_t writeVariant(API::Variant& variant, std::int32_t kind) const;
    /// Writes the key (when an identifier) and the value into variant as of
    /// kind; answers the value's state, or 0 without value (variant untouched).
    std::int32_t writeEnum(API::SingleEnumerationVariant& variant, std::int32_t kind) const;
    /// Resets variant, then writes setting into it by the property's kind:
    /// integers for 6 and 7, reals for 1, 2, 8, 9 and 11, text for 10, a
    /// bool for 3, a Guid for 5 (an identifier setting only); anything else
    /// leaves the variant of type 0.
    static void toVariant(const Setting& setting, API::Variant& variant, std::int32_t kind);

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
};

}  // namespace orvanta
