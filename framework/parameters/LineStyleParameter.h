#pragma once

#include "parameters/IntegerParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class LineStyle;
class Specification;

/// A line type parameter (host type 8): a line type index.
class LineStyleParameter : public IntegerParameter {
public:
    using IntegerParameter::IntegerParameter;
    /// An IntegerParameter (see there) holding the line type's 16-bit index.
    LineStyleParameter(const String& name, const String& description, const LineStyle& lineStyle, std::int16_t flags,
                       std::uint64_t rows, std::uint64_t columns, bool array);

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<LineStyleParameter>(*this); }
    /// Answers 8.
    std::uint32_t getType() const override { return 8; }
    /// Answers the line type that the first cell names in specification (null:
    /// the current project's); index 0 when there is no cell.
    LineStyle getLineStyle(Specification* specification = nullptr) const;
};

}  // namespace orvanta
