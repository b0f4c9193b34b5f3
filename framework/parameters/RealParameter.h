#pragma once

#include "parameters/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A parameter of reals (host type 4) and the base of the length, angle and intensity types.
class RealParameter : public ParameterForm<double> {
public:
    using ParameterForm::ParameterForm;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<RealParameter>(*this); }
    /// Answers 4.
    std::uint32_t getType() const override { return 4; }
};

}  // namespace orvanta
