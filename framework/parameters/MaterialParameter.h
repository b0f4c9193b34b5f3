#pragma once

#include "parameters/IntegerParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A building material parameter (host type 16): a building material index.
class MaterialParameter : public IntegerParameter {
public:
    using IntegerParameter::IntegerParameter;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<MaterialParameter>(*this); }
    /// Answers 16.
    std::uint32_t getType() const override { return 16; }
};

}  // namespace orvanta
