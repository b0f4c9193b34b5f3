#pragma once

#include <cstdint>
#include <memory>

#include "foundation/String.h"
#include "parameters/Setting.h"

namespace orvanta {

/// A boolean setting (kind 3), made in the modified state.
class BooleanSetting : public Setting {
public:
    /// A setting holding value.
    explicit BooleanSetting(bool value) : value_(value) {}
    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override { return std::make_unique<BooleanSetting>(*this); }
    /// Writes 1 for true, 0 for false.
    void getInt32(std::int32_t& value) const override { value = value_ ? 1 : 0; }
    /// Writes 1.0 for true, 0.0 for false.
    void getReal(double& value) const override { value = value_ ? 1.0 : 0.0; }
    /// Writes "1" for true, "0" for false.
    void getText(String& value) const override { value = value_ ? "1" : "0"; }
    /// Answers 3.
    std::int32_t getKind() const override { return 3; }
    /// Answers the value.
    bool getBool() const { return value_; }

private:
    bool value_;
};

} // namespace orvanta
