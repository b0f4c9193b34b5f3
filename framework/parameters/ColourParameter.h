#pragma once

#include "parameters/IntegerParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A colour parameter (host type 6).
class ColourParameter : public IntegerParameter {
public:
    using IntegerParameter::IntegerParameter;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<ColourParameter>(*this); }
    /// Answers 6.
    std::uint32_t getType() const override { return 6; }
};

}  // namespace orvanta
