#pragma once

#include "parameters/RealParameter.h"

namespace orvanta {

/// A length parameter (metres); host type 2. The sizes "A", "B" and "ZZYZX"
/// of a library part are lengths.
class LengthParameter : public RealParameter {
public:
    /// A parameter of name and value.
    LengthParameter(const String& name, double value) : RealParameter(name, value, 2) {}
    /// A parameter of a host record without values.
    explicit LengthParameter(const API::LibraryParameter& record) : RealParameter(record) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::unique_ptr<Parameter>(new LengthParameter(*this)); }

protected:
    LengthParameter(const LengthParameter&) = default;
};

}  // namespace orvanta
