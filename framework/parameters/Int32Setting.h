#pragma once

#include "parameters/Setting.h"

namespace orvanta {

/// A signed 32-bit integer setting (kind 6). As a date it is seconds since
/// 1970; as text the host's integer format (code 8), read back with a
/// standard stream (0 when no number). Every setter ends in setInt32.
class Int32Setting : public virtual Setting {
public:
    /// 0, state 1.
    Int32Setting() = default;
    /// value, state 2.
    explicit Int32Setting(std::int32_t value);
    Int32Setting(const Int32Setting&) = default;
    ~Int32Setting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Takes another 32-bit integer's (or menu's index) value through
    /// setInt32; else the base rule.
    void assign(const Setting& other) override;
    /// Writes the value sign-extended.
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the value taken as seconds since 1970.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the value.
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes the value.
    double& getReal(double& value) const override;
    /// Writes the value in the host's integer format.
    String& getText(String& value) const override;
    /// Answers whether other is a 32-bit integer (or menu) of the same value.
    bool isEqual(const Setting& other) const override;
    /// Answers whether other is a 32-bit integer (or menu) of a larger value.
    bool isLess(const Setting& other) const override;
    /// Answers whether the value is 0.
    bool isEmpty() const override;
    /// Answers 6.
    std::int32_t getKind() const override;
    /// setInt32(0).
    void clear() override;
    /// setInt32 with the low 32 bits.
    void setInt64(std::int64_t value) override;
    /// setInt32 with the low 32 bits of the date's seconds since 1970.
    void setDateTime(const DateTime& value) override;
    /// The value; state 2.
    void setInt32(std::int32_t value) override;
    /// setInt32 with the value truncated toward zero (NaN 0, saturated).
    void setReal(double value) override;
    /// setInt32 with the decimal number read (0 when none).
    void setText(const String& value) override;

    /// Answers the value.
    virtual std::int32_t getValue() const { return value; }

private:
    std::int32_t value = 0;
};

}  // namespace orvanta
