#pragma once

// What the settings share whose number is one whole number (a date as its
// seconds since 1970, a boolean as 1 or 0): the 32-bit and real readings are
// the 64-bit one narrowed or widened, and a 64-bit or real number is set
// through the 32-bit setter unless the setting has rules of its own (a
// boolean does).

#include "parameters/Setting.h"

#include <cstdint>

namespace orvanta {

/// A setting whose number is the whole number getInt64 writes.
class WholeNumberSetting : public virtual Setting {
public:
    /// Writes the low 32 bits of getInt64.
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes getInt64 as a double.
    double& getReal(double& value) const override;
    /// setInt32 with the low 32 bits.
    void setInt64(std::int64_t value) override;
    /// setInt32 with the value truncated to 32 bits.
    void setReal(double value) override;

protected:
    WholeNumberSetting() = default;
    WholeNumberSetting(const WholeNumberSetting&) = default;
    ~WholeNumberSetting() override = default;
};

}  // namespace orvanta
