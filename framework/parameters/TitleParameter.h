#pragma once

#include "parameters/Parameter.h"

namespace orvanta {

/// A parameter without a value: a title (host type 15) or a separator (14).
class TitleParameter : public Parameter {
public:
    /// A title or separator of name.
    explicit TitleParameter(const String& name, std::uint32_t hostType = 15) : Parameter(name, hostType) {}
    /// A parameter of a host record.
    explicit TitleParameter(const API::LibraryParameter& record) : Parameter(record) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::unique_ptr<Parameter>(new TitleParameter(*this)); }

protected:
    TitleParameter(const TitleParameter&) = default;
};

}  // namespace orvanta
