#pragma once

#include "parameters/IntegerParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Fill;
class Specification;

/// A fill parameter (host type 10): a fill index.
class FillParameter : public IntegerParameter {
public:
    using IntegerParameter::IntegerParameter;
    /// An IntegerParameter (see there) holding the fill's 16-bit index.
    FillParameter(const String& name, const String& description, const Fill& fill, std::int16_t flags,
                  std::uint64_t rows, std::uint64_t columns, bool array);

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<FillParameter>(*this); }
    /// Answers 10.
    std::uint32_t getType() const override { return 10; }
    /// Answers the fill that the first cell names in specification (null:
    /// the current project's); index 0 when there is no cell.
    Fill getFill(Specification* specification = nullptr) const;
};

}  // namespace orvanta
