#pragma once

#include "parameters/IntegerParameter.h"

namespace orvanta {

/// A surface material (finish) parameter; host type 9.
class FinishParameter : public IntegerParameter {
public:
    /// A parameter of name and surface index.
    FinishParameter(const String& name, std::int16_t value) : IntegerParameter(name, value, 9) {}
    /// A parameter of a host record without values.
    explicit FinishParameter(const API::LibraryParameter& record) : IntegerParameter(record) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::unique_ptr<Parameter>(new FinishParameter(*this)); }

protected:
    FinishParameter(const FinishParameter&) = default;
};

}  // namespace orvanta
