#pragma once

#include "parameters/Parameter.h"

#include <cstdint>

namespace orvanta {

/// A parameter with a signed 32-bit value.
class LongParameter : public Parameter {
public:
    /// A parameter of name and value.
    LongParameter(const String& name, std::int32_t value) : Parameter(name), value(value) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<LongParameter>(*this); }
    /// Answers the value.
    std::int32_t getValue() const { return value; }

private:
    std::int32_t value;
};

}  // namespace orvanta
