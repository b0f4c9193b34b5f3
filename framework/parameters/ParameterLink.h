#pragma once

// Names the parameter cells that a parameter edit changes: a parameter by
// name (or by its host index when the name is empty), and a row and a column
// that may each be Parameter::Every.

#include "foundation/String.h"
#include "parameters/Parameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// The cells of one parameter.
class ParameterLink {
public:
    /// A link to name's cell (row, column); index names the parameter when
    /// the name is empty (0 names nothing).
    explicit ParameterLink(const String& name = String(), std::uint64_t row = Parameter::Every,
                           std::uint64_t column = Parameter::Every, std::int16_t index = 0)
        : name(name), row(row), column(column), index(index)
    {
    }
    ParameterLink(const ParameterLink& other) = default;
    ParameterLink& operator=(const ParameterLink& other) = default;
    virtual ~ParameterLink() = default;

    /// Answers a copy.
    virtual std::unique_ptr<ParameterLink> clone() const { return std::make_unique<ParameterLink>(*this); }

    /// The parameter's name; empty to name it by index.
    String name;
    /// The row, or Parameter::Every for every row.
    std::uint64_t row;
    /// The column, or Parameter::Every for every column.
    std::uint64_t column;
    /// The parameter's host index, used when the name is empty; 0 names nothing.
    std::int16_t index;
};

}  // namespace orvanta
