#pragma once

// What the settings over a single value share: the copy, the kind, and
// equality, order and emptiness taken from the value itself.

#include "parameters/KindedSetting.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A setting of class Self (kind kind) holding one Value; another setting
/// compares with it only when it is a Self too.
template <typename Self, typename Value, std::int32_t kind>
class ValueSetting : public KindedSetting<Self, kind> {
public:
    /// Answers whether other is a Self of the same value.
    bool isEqual(const Setting& other) const override
    {
        const Value* same = valueOf(other);
        return same != nullptr && value == *same;
    }
    /// Answers whether other is a Self of a larger value.
    bool isLess(const Setting& other) const override
    {
        const Value* same = valueOf(other);
        return same != nullptr && value < *same;
    }
    /// Answers whether the value is empty: a text by its own test, any other
    /// value when it equals its type's default (0, false, the empty date).
    bool isEmpty() const override
    {
        if constexpr (requires { value.isEmpty(); })
            return value.isEmpty();
        else
            return value == Value();
    }

protected:
    /// The default value, state 1.
    ValueSetting() = default;
    /// value, state 2.
    explicit ValueSetting(const Value& value) : value(value) { this->markModified(); }
    ValueSetting(const ValueSetting&) = default;
    ~ValueSetting() override = default;

    /// Answers other's value when other is a Self, else null.
    static const Value* valueOf(const Setting& other)
    {
        const ValueSetting* same = dynamic_cast<const Self*>(&other);
        return same != nullptr ? &same->value : nullptr;
    }

    Value value{};
};

}  // namespace orvanta
