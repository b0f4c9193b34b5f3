#pragma once

#include "parameters/RealParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A length parameter (host type 2).
class LengthParameter : public RealParameter {
public:
    using RealParameter::RealParameter;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<LengthParameter>(*this); }
    /// Answers 2.
    std::uint32_t getType() const override { return 2; }

protected:
    /// A length parameter's cell is a length Setting.
    std::unique_ptr<Setting> makeValueSetting(const double& value) const override;
};

}  // namespace orvanta
