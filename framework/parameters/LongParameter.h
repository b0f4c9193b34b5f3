#pragma once

#include "parameters/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A parameter of signed 32-bit integers, for add-on command lists. It answers
/// type 1 like IntegerParameter but is another form: the two never equal or
/// assign each other.
class LongParameter : public ParameterForm<std::int32_t> {
public:
    using ParameterForm::ParameterForm;

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<LongParameter>(*this); }
    /// Answers 1.
    std::uint32_t getType() const override { return 1; }
};

}  // namespace orvanta
