#pragma once

#include "attributes/AttributeLink.h"
#include "parameters/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A parameter of signed 16-bit integers: host type 1 and the base of the attribute index types.
class IntegerParameter : public ParameterForm<std::int16_t> {
public:
    using ParameterForm::ParameterForm;
    /// A parameter of name, description and flags (index 0) holding rows ×
    /// columns copies of value, or columns copies when rows is 0. It is an
    /// array when rows or columns is above 1 or array is set; its column
    /// count is then columns (at least 1), else 0.
    IntegerParameter(const String& name, const String& description, std::int16_t value, std::int16_t flags,
                     std::uint64_t rows, std::uint64_t columns, bool array);

    /// Answers a deep copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<IntegerParameter>(*this); }
    /// Answers 1.
    std::uint32_t getType() const override { return 1; }

protected:
    /// Answers the link of the attribute of type that the first cell (row 0,
    /// column 0) names in specification (null: the current project's); index
    /// 0 when there is no cell.
    AttributeLink getFirstCellLink(attribute_id type, Specification* specification) const;
};

}  // namespace orvanta
