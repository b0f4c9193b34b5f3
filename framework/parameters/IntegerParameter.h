#pragma once

#include "parameters/ParameterForm.h"

#include <cstdint>

namespace orvanta {

/// A parameter with 16-bit integer values: host type 1, and the attribute
/// index types without a class of their own (line style, fill, pen, building
/// material).
class IntegerParameter : public ParameterForm<std::int16_t> {
public:
    /// A parameter of name and value.
    IntegerParameter(const String& name, std::int16_t value, std::uint32_t hostType = 1)
        : ParameterForm(name, hostType, value)
    {
    }
    /// A parameter of a host record without values.
    explicit IntegerParameter(const API::LibraryParameter& record) : ParameterForm(record) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::unique_ptr<Parameter>(new IntegerParameter(*this)); }

protected:
    IntegerParameter(const IntegerParameter&) = default;
};

}  // namespace orvanta
