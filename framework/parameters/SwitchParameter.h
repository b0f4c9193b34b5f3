#pragma once

#include "parameters/BooleanParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A switch parameter (host type 5), a boolean.
class SwitchParameter : public BooleanParameter {
public:
    using BooleanParameter::BooleanParameter;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<SwitchParameter>(*this); }
    /// Answers 5.
    std::uint32_t getType() const override { return 5; }
};

}  // namespace orvanta
