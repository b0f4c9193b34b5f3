#pragma once

#include "parameters/Parameter.h"

namespace orvanta {

/// A parameter with a real value.
class RealParameter : public Parameter {
public:
    /// A parameter of name and value.
    RealParameter(const String& name, double value) : Parameter(name), value(value) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<RealParameter>(*this); }
    /// Answers the value.
    double getValue() const { return value; }

private:
    double value;
};

}  // namespace orvanta
