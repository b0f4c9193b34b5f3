#pragma once

// A named parameter value. The kinds add their values; a list of parameters
// owns them and copies them deeply through clone.

#include "foundation/String.h"

#include <memory>

namespace orvanta {

/// The base of the parameter kinds.
class Parameter {
public:
    /// A parameter of name.
    explicit Parameter(const String& name) : name(name) {}
    virtual ~Parameter() = default;

    /// Answers a new parameter of the same kind, name and value.
    virtual std::unique_ptr<Parameter> clone() const = 0;

    /// Answers the name.
    const String& getName() const { return name; }

protected:
    Parameter(const Parameter&) = default;
    Parameter& operator=(const Parameter&) = default;

private:
    String name;
};

}  // namespace orvanta
