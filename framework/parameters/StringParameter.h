#pragma once

#include "parameters/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A parameter of texts (host type 12).
class StringParameter : public ParameterForm<String> {
public:
    using ParameterForm::ParameterForm;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<StringParameter>(*this); }
    /// Answers 12.
    std::uint32_t getType() const override { return 12; }
};

}  // namespace orvanta
