#pragma once

#include "parameters/NumberSetting.h"

namespace orvanta {

class Int64Setting;
extern template class NumberSetting<Int64Setting, std::int64_t, Setting::Int64Kind>;

/// A signed 64-bit integer setting (kind 7); its text is plain decimal
/// digits. Every setter ends in setInt64; a double is truncated toward zero
/// (NaN 0, saturated). As a 32-bit integer or a date (seconds since 1970)
/// it gives its low 32 bits.
class Int64Setting : public NumberSetting<Int64Setting, std::int64_t, Setting::Int64Kind> {
public:
    /// 0, state 1.
    Int64Setting() = default;
    /// value, state 2.
    explicit Int64Setting(std::int64_t value);
    Int64Setting(const Int64Setting&) = default;
    ~Int64Setting() override = default;

    /// Writes the decimal digits.
    String& getText(String& value) const override;
    /// The 64-bit decimal number read (0 when none).
    void setText(const String& value) override;

    /// Answers the value.
    std::int64_t getValue() const { return value; }
};

}  // namespace orvanta
