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
