#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/String.h"
#include "parameters/Setting.h"

namespace orvanta {

/// A text setting (kind 10), made in the modified state.
class StringSetting : public Setting {
public:
    /// A setting holding value.
    explicit StringSetting(const String& value) : value_(value) {}
    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override { return std::make_unique<StringSetting>(*this); }
    /// Writes the value converted to a 32-bit number.
    void getInt32(std::int32_t& value) const override { value = static_cast<std::int32_t>(std::strtol(value_.cStr(), nullptr, 10)); }
    /// Writes the value converted to a double.
    void getReal(double& value) const override { value = std::strtod(value_.cStr(), nullptr); }
    /// Writes the value as text.
    void getText(String& value) const override { value = value_; }
    /// Answers 10.
    std::int32_t getKind() const override { return 10; }
    /// Answers the value.
    const String& getValue() const { return value_; }

private:
    String value_;
};

} // namespace orvanta
