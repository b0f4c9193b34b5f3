#pragma once

#include <cstdint>
#include <memory>

#include "parameters/Setting.h"

namespace orvanta {

/// Makes settings by kind code.
class MakeSetting {
public:
    virtual ~MakeSetting() = default;

    /// Answers a new setting of the kind code 1 to 11 with the kind's default
    /// value (the date/time kind at the current local time), in state 1 (the
    /// angle, area, length and volume kinds in state 2); none for any other
    /// code or when memory runs out.
    virtual std::unique_ptr<Setting> make(std::int32_t kind) const;
};

}  // namespace orvanta
