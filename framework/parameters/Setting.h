#pragma once

#include <cstdint>
#include <memory>

#include "foundation/String.h"

namespace orvanta {

/// A typed value with a state: 1 default, 2 modified.
class Setting {
public:
    static constexpr std::int32_t DefaultState = 1;
    static constexpr std::int32_t ModifiedState = 2;

    virtual ~Setting() = default;
    /// Answers a new setting of the same kind, value and state.
    virtual std::unique_ptr<Setting> clone() const = 0;
    /// Writes the value as a signed 32-bit number into value.
    virtual void getInt32(std::int32_t& value) const = 0;
    /// Writes the value as a double into value.
    virtual void getReal(double& value) const = 0;
    /// Writes the value as text into value.
    virtual void getText(String& value) const = 0;
    /// Answers the kind code.
    virtual std::int32_t getKind() const = 0;
    /// Answers the state.
    std::int32_t getState() const { return state_; }

protected:
    explicit Setting(std::int32_t state = ModifiedState) : state_(state) {}
    Setting(const Setting&) = default;
    Setting& operator=(const Setting&) = default;

private:
    std::int32_t state_;
};

} // namespace orvanta
