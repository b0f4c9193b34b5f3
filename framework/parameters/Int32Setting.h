#pragma once

#include "parameters/NumberSetting.h"

namespace orvanta {

class Int32Setting;
extern template class NumberSetting<Int32Setting, std::int32_t, Setting::Int32Kind>;

/// A signed 32-bit integer setting (kind 6). As a date it is seconds since
/// 1970; as text the host's integer format (code 8), read back with a
/// standard stream (0 when no number). Every setter ends in setInt32; a
/// 64-bit number keeps its low 32 bits, a double is truncated toward zero
/// (NaN 0, saturated). Another 32-bit integer (or a menu's index) is taken
/// and compared by value.
class Int32Setting : public NumberSetting<Int32Setting, std::int32_t, Setting::Int32Kind> {
public:
    /// 0, state 1.
    Int32Setting() = default;
    /// value, state 2.
    explicit Int32Setting(std::int32_t value);
    Int32Setting(const Int32Setting&) = default;
    ~Int32Setting() override = default;

    /// Writes the value in the host's integer format.
    String& getText(String& value) const override;
    /// setInt32 with the decimal number read (0 when none).
    void setText(const String& value) override;

    /// Answers the value.
    virtual std::int32_t getValue() const { return value; }
};

}  // namespace orvanta
