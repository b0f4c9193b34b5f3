#pragma once

#include "parameters/RealParameter.h"

namespace orvanta {

/// An angle parameter (degrees, as the host keeps them); host type 3.
class AngleParameter : public RealParameter {
public:
    /// A parameter of name and value.
    AngleParameter(const String& name, double value) : RealParameter(name, value, 3) {}
    /// A parameter of a host record without values.
    explicit AngleParameter(const API::LibraryParameter& record) : RealParameter(record) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::unique_ptr<Parameter>(new AngleParameter(*this)); }

protected:
    AngleParameter(const AngleParameter&) = default;
};

}  // namespace orvanta
