#pragma once

#include "parameters/Parameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A separator (host type 14): a line between parameters, without a value.
class SeparatorParameter : public Parameter {
public:
    using Parameter::Parameter;
    /// A parameter of name (empty description, flags and index 0).
    explicit SeparatorParameter(const String& name) : Parameter(name, String(), 0, 0, 0, false) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<SeparatorParameter>(*this); }
    /// Answers 14.
    std::uint32_t getType() const override { return 14; }
};

}  // namespace orvanta
