#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/String.h"
#include "parameters/Setting.h"

namespace orvanta {

/// A double setting (kind 9), made in the modified state.
class RealSetting : public Setting {
public:
    /// A setting holding value.
    explicit RealSetting(const double& value) : value_(value) {}
    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override { return std::make_unique<RealSetting>(*this); }
    /// Writes the value converted to a 32-bit number.
    void getInt32(std::int32_t& value) const override { value = static_cast<std::int32_t>(value_); }
    /// Writes the value converted to a double.
    void getReal(double& value) const override { value = value_; }
    /// Writes the value as text.
    void getText(String& value) const override { value = String(std::to_string(value_).c_str()); }
    /// Answers 9.
    std::int32_t getKind() const override { return 9; }
    /// Answers the value.
    const double& getValue() const { return value_; }

private:
    double value_;
};

} // namespace orvanta
