#pragma once

#include "parameters/Parameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A title (host type 15): a heading without a value.
class TitleParameter : public Parameter {
public:
    using Parameter::Parameter;
    /// A parameter of name (empty description, flags and index 0).
    explicit TitleParameter(const String& name) : Parameter(name, String(), 0, 0, 0, false) {}

    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<TitleParameter>(*this); }
    /// Answers 15.
    std::uint32_t getType() const override { return 15; }
    /// Empties the name and the description.
    void clear() override
    {
        setName(String());
        setDescription(String());
    }
};

}  // namespace orvanta
