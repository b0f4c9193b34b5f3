#pragma once

// What the settings share that hold no number or date (the void and the
// identifier settings): as a number they read 0 and as a date the empty
// date, and setting a number or date clears them.

#include "parameters/Setting.h"

#include <cstdint>

namespace orvanta {

/// A setting without a number or date form.
class NumberlessSetting : public virtual Setting {
public:
    /// Writes 0.
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the empty date.
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes 0.
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes 0.0.
    double& getReal(double& value) const override;
    /// Clears the setting.
    void setInt64(std::int64_t value) override;
    /// Clears the setting.
    void setDateTime(const DateTime& value) override;
    /// Clears the setting.
    void setInt32(std::int32_t value) override;
    /// Clears the setting.
    void setReal(double value) override;

protected:
    NumberlessSetting() = default;
    NumberlessSetting(const NumberlessSetting&) = default;
    ~NumberlessSetting() override = default;
};

}  // namespace orvanta
