#pragma once

#include "parameters/ValueSetting.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// What the number settings (Int32Setting, Int64Setting, RealSetting) share:
/// one value of type Number, read as any other number or as seconds since
/// 1970 by converting it, and written from any number or date by converting
/// that and calling the setter of Number's own kind (setInt32, setInt64 or
/// setReal), which stores it in state 2. A double becomes an integer
/// truncated toward zero (NaN 0, saturated); a wider integer its low bits.
/// Self is the class itself (for copies and comparisons), kind its kind.
template <typename Self, typename Number, std::int32_t kind>
class NumberSetting : public ValueSetting<Self, Number, kind> {
    using Base = ValueSetting<Self, Number, kind>;

public:
    /// Takes another setting of the class (or one derived from it) through
    /// the setter of Number's kind; else the base rule.
    void assign(const Setting& other) override;
    /// Writes the value converted.
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the value converted to 32 bits, taken as seconds since 1970.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the value converted.
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes the value converted.
    double& getReal(double& value) const override;
    /// Stores 0.
    void clear() override;
    /// Stores the value converted.
    void setInt64(std::int64_t value) override;
    /// Stores the date's seconds since 1970 converted.
    void setDateTime(const DateTime& value) override;
    /// Stores the value converted.
    void setInt32(std::int32_t value) override;
    /// Stores the value converted.
    void setReal(double value) override;

protected:
    /// 0, state 1.
    NumberSetting() = default;
    /// value, state 2.
    explicit NumberSetting(Number value) : Base(value) {}
    NumberSetting(const NumberSetting&) = default;
    ~NumberSetting() override = default;

    /// Stores number through the setter of Number's kind.
    void store(Number number);
    /// A number of Number's kind becomes the value (state 2); another is
    /// converted and stored.
    template <typename From>
    void take(From number);

    using Base::value;
    using Base::valueOf;
};

}  // namespace orvanta
