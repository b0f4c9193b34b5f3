#pragma once

#include "parameters/ParameterForm.h"

namespace orvanta {

/// A parameter with text values; host type 12.
class StringParameter : public ParameterForm<String> {
public:
    /// A parameter of name and value.
    StringParameter(const String& name, const String& value) : ParameterForm(name, 12, value) {}
    /// A parameter of a host record without values.
    explicit StringParameter(const API::LibraryParameter& record) : ParameterForm(record) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::unique_ptr<Parameter>(new StringParameter(*this)); }

protected:
    StringParameter(const StringParameter&) = default;
};

}  // namespace orvanta
