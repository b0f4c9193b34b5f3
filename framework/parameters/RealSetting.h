#pragma once

#include "parameters/Setting.h"

namespace orvanta {

/// A double setting (kind 9), the base of the angle, area, length and volume
/// kinds. Two real-family settings are equal within 1e-4; the value is empty
/// within 1e-5 of 0. Its text is the host's real number format (code 3);
/// reading a text stores the number without changing the state.
class RealSetting : public virtual Setting {
public:
    /// 0.0, state 1.
    RealSetting() = default;
    /// value, state 2.
    explicit RealSetting(double value);
    RealSetting(const RealSetting&) = default;
    ~RealSetting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Takes another real-family value through setReal (state 2); else the base rule.
    void assign(const Setting& other) override;
    /// Writes the value truncated toward zero (NaN 0, saturated beyond 64 bits).
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the value truncated to 32 bits as seconds since 1970.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the value truncated toward zero (NaN 0, saturated beyond 32 bits).
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes the value.
    double& getReal(double& value) const override;
    /// Writes the value in the host's real number format.
    String& getText(String& value) const override;
    /// Answers whether other is of the real family and within 1e-4.
    bool isEqual(const Setting& other) const override;
    /// Answers whether other is of the real family and above this by more than 1e-4.
    bool isLess(const Setting& other) const override;
    /// Answers whether the magnitude is at most 1e-5.
    bool isEmpty() const override;
    /// Answers 9.
    std::int32_t getKind() const override;
    /// setReal(0.0).
    void clear() override;
    /// setReal with the value as a double.
    void setInt64(std::int64_t value) override;
    /// The date's seconds since 1970; the state stays.
    void setDateTime(const DateTime& value) override;
    /// setReal with the value as a double.
    void setInt32(std::int32_t value) override;
    /// The value; state 2.
    void setReal(double value) override;
    /// The number a standard stream reads (0 when none); the state stays.
    void setText(const String& value) override;

    /// Answers the value.
    double getValue() const { return value; }

private:
    double value = 0.0;
};

}  // namespace orvanta
