#pragma once

#include "parameters/RealParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// An angle parameter (host type 3).
class AngleParameter : public RealParameter {
public:
    using RealParameter::RealParameter;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<AngleParameter>(*this); }
    /// Answers 3.
    std::uint32_t getType() const override { return 3; }
};

}  // namespace orvanta
