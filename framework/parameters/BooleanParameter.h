#pragma once

#include "parameters/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A parameter of booleans (host type 13) and the base of switches.
class BooleanParameter : public ParameterForm<bool> {
public:
    using ParameterForm::ParameterForm;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<BooleanParameter>(*this); }
    /// Answers 13.
    std::uint32_t getType() const override { return 13; }
};

}  // namespace orvanta
