#pragma once

#include "parameters/NumberSetting.h"

namespace orvanta {

class RealSetting;
extern template class NumberSetting<RealSetting, double, Setting::RealKind>;

/// A double setting (kind 9), the base of the angle, area, length and volume
/// kinds. Two real-family settings are equal within 1e-4; the value is empty
/// within 1e-5 of 0. Its text is the host's real number format (code 3);
/// reading a text or a date stores the number without changing the state.
/// Every other setter ends in setReal; as an integer or a date (seconds
/// since 1970) the value is truncated toward zero (NaN 0, saturated).
class RealSetting : public NumberSetting<RealSetting, double, Setting::RealKind> {
public:
    /// 0.0, state 1.
    RealSetting() = default;
    /// value, state 2.
    explicit RealSetting(double value);
    RealSetting(const RealSetting&) = default;
    ~RealSetting() override = default;

    /// Writes the value in the host's real number format.
    String& getText(String& value) const override;
    /// Answers whether other is of the real family and within 1e-4.
    bool isEqual(const Setting& other) const override;
    /// Answers whether other is of the real family and above this by more than 1e-4.
    bool isLess(const Setting& other) const override;
    /// Answers whether the magnitude is at most 1e-5.
    bool isEmpty() const override;
    /// The date's seconds since 1970; the state stays.
    void setDateTime(const DateTime& value) override;
    /// The number a standard stream reads (0 when none); the state stays.
    void setText(const String& value) override;

    /// Answers the value.
    double getValue() const { return value; }
};

}  // namespace orvanta
