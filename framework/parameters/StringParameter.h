#pragma once

#include "parameters/Parameter.h"

namespace orvanta {

/// A parameter with a text value.
class StringParameter : public Parameter {
public:
    /// A parameter of name and value.
    StringParameter(const String& name, const String& value) : Parameter(name), value(value) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<StringParameter>(*this); }
    /// Answers the value.
    const String& getValue() const { return value; }

private:
    String value;
};

}  // namespace orvanta
