#pragma once

#include "parameters/RealParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A light intensity parameter (host type 7).
class IntensityParameter : public RealParameter {
public:
    using RealParameter::RealParameter;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<IntensityParameter>(*this); }
    /// Answers 7.
    std::uint32_t getType() const override { return 7; }
};

}  // namespace orvanta
