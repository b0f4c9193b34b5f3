#pragma once

#include "parameters/Setting.h"

namespace orvanta {

/// A signed 64-bit integer setting (kind 7); its text is plain decimal
/// digits. Every setter ends in setInt64.
class Int64Setting : public virtual Setting {
public:
    /// 0, state 1.
    Int64Setting() = default;
    /// value, state 2.
    explicit Int64Setting(std::int64_t value);
    Int64Setting(const Int64Setting&) = default;
    ~Int64Setting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Takes another 64-bit integer's value through setInt64; else the base rule.
    void assign(const Setting& other) override;
    /// Writes the value.
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the low 32 bits taken as seconds since 1970.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the low 32 bits.
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes the value as a double.
    double& getReal(double& value) const override;
    /// Writes the decimal digits.
    String& getText(String& value) const override;
    /// Answers whether other is a 64-bit integer of the same value.
    bool isEqual(const Setting& other) const override;
    /// Answers whether other is a 64-bit integer of a larger value.
    bool isLess(const Setting& other) const override;
    /// Answers whether the value is 0.
    bool isEmpty() const override;
    /// Answers 7.
    std::int32_t getKind() const override;
    /// 0, state 2.
    void clear() override;
    /// The value; state 2.
    void setInt64(std::int64_t value) override;
    /// The date's seconds since 1970.
    void setDateTime(const DateTime& value) override;
    /// The value sign-extended.
    void setInt32(std::int32_t value) override;
    /// The value truncated toward zero (NaN 0, saturated beyond 64 bits).
    void setReal(double value) override;
    /// The 64-bit decimal number read (0 when none).
    void setText(const String& value) override;

    /// Answers the value.
    std::int64_t getValue() const { return value; }

private:
    std::int64_t value = 0;
};

}  // namespace orvanta
