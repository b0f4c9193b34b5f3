#pragma once

#include "foundation/String.h"
#include "parameters/StringParameter.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A text parameter holding a list of values, one per row of a one-column
/// array (a menu of texts).
class StringArrayParameter : public StringParameter {
public:
    /// A parameter of name with rows (at least one, each empty).
    explicit StringArrayParameter(const String& name, std::uint64_t rows = 1)
        : StringParameter(name, String(), 0, 1, 0, true)
    {
        values.resize(rows == 0 ? 1 : rows);
    }
    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<StringArrayParameter>(*this); }
    /// Answers the text of row; empty past the end.
    String getValueText(std::uint64_t row) const { return row < values.size() ? values[row] : String(); }
    /// Sets the text of row, adding rows when row lies past the end.
    void setValueText(std::uint64_t row, const String& text) { setValue(text, row, 0); }
};

}  // namespace orvanta
