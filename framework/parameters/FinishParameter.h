#pragma once

#include "parameters/IntegerParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Finish;
class Specification;

/// A surface material parameter (host type 9): a surface index.
class FinishParameter : public IntegerParameter {
public:
    using IntegerParameter::IntegerParameter;
    /// An IntegerParameter (see there) holding the surface's 16-bit index.
    FinishParameter(const String& name, const String& description, const Finish& finish, std::int16_t flags,
                    std::uint64_t rows, std::uint64_t columns, bool array);

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<FinishParameter>(*this); }
    /// Answers 9.
    std::uint32_t getType() const override { return 9; }
    /// Answers the surface that the first cell names in specification (null:
    /// the current project's); index 0 when there is no cell.
    Finish getFinish(Specification* specification = nullptr) const;
};

}  // namespace orvanta
