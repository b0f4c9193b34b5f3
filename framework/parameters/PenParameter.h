#pragma once

#include "parameters/IntegerParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Pen;
class Specification;

/// A pen parameter (host type 11): a pen index.
class PenParameter : public IntegerParameter {
public:
    using IntegerParameter::IntegerParameter;
    /// An IntegerParameter (see there) holding the pen's 16-bit index.
    PenParameter(const String& name, const String& description, const Pen& pen, std::int16_t flags, std::uint64_t rows,
                 std::uint64_t columns, bool array);

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<PenParameter>(*this); }
    /// Answers 11.
    std::uint32_t getType() const override { return 11; }
    /// Answers the pen that the first cell names in specification (null:
    /// the current project's); index 0 when there is no cell.
    Pen getPen(Specification* specification = nullptr) const;
};

}  // namespace orvanta
