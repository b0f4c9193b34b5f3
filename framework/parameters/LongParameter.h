#pragma once

#include "parameters/ParameterForm.h"

#include <cstdint>

namespace orvanta {

/// A parameter with signed 32-bit values (add-on commands); host type 1.
class LongParameter : public ParameterForm<std::int32_t> {
public:
    /// A parameter of name and value.
    LongParameter(const String& name, std::int32_t value) : ParameterForm(name, 1, value) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::unique_ptr<Parameter>(new LongParameter(*this)); }

protected:
    LongParameter(const LongParameter&) = default;
};

}  // namespace orvanta
