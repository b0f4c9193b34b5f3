#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/String.h"
#include "parameters/StringParameter.h"

namespace orvanta {

/// A text parameter holding a list of values, one per row (a menu of texts).
class StringArrayParameter : public StringParameter {
public:
    /// A parameter of name with rows (at least one, each empty).
    explicit StringArrayParameter(const String& name, std::uint32_t rows = 1)
        : StringParameter(name, String()), rows_(rows == 0 ? 1 : rows)
    {
    }
    /// Answers a copy.
    std::unique_ptr<Parameter> clone() const override { return std::make_unique<StringArrayParameter>(*this); }
    /// Answers the number of rows.
    std::uint32_t getRowCount() const override { return static_cast<std::uint32_t>(rows_.size()); }
    /// Sets the number of rows (at least one); new rows are empty.
    void setRowCount(std::uint32_t rows) { rows_.resize(rows == 0 ? 1 : rows); }
    /// Answers the text of row; empty past the end.
    String getValueText(std::uint32_t row) const { return row < rows_.size() ? rows_[row] : String(); }
    /// Sets the text of row, adding rows when row lies past the end.
    void setValueText(std::uint32_t row, const String& text)
    {
        if (row >= rows_.size())
            rows_.resize(row + 1);
        rows_[row] = text;
    }

private:
    std::vector<String> rows_;
};

} // namespace orvanta
