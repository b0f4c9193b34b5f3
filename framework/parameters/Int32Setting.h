#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/String.h"
#include "parameters/Setting.h"

namespace orvanta {

/// A signed 32-bit number setting (kind 6), made in the modified state.
class Int32Setting : public Setting {
public:
    /// A setting holding value.
    explicit Int32Setting(const std::int32_t& value) : value_(value) {}
    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override { return std::make_unique<Int32Setting>(*this); }
    /// Writes the value converted to a 32-bit number.
    void getInt32(std::int32_t& value) const override { value = value_; }
    /// Writes the value converted to a double.
    void getReal(double& value) const override { value = static_cast<double>(value_); }
    /// Writes the value as text.
    void getText(String& value) const override { value = String(std::to_string(value_).c_str()); }
    /// Answers 6.
    std::int32_t getKind() const override { return 6; }
    /// Answers the value.
    const std::int32_t& getValue() const { return value_; }

private:
    std::int32_t value_;
};

} // namespace orvanta
