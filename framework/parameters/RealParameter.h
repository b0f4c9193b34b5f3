#pragma once

#include "parameters/ParameterForm.h"

namespace orvanta {

/// A parameter with real values: host type 4, and the other number types
/// without a class of their own (switch, colour, intensity, boolean).
class RealParameter : public ParameterForm<double> {
public:
    /// A parameter of name and value.
    RealParameter(const String& name, double value, std::uint32_t hostType = 4)
        : ParameterForm(name, hostType, value)
    {
    }
    /// A parameter of a host record without values.
    explicit RealParameter(const API::LibraryParameter& record) : ParameterForm(record) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::unique_ptr<Parameter>(new RealParameter(*this)); }

protected:
    RealParameter(const RealParameter&) = default;
};

}  // namespace orvanta
