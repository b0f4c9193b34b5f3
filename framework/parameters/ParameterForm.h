#pragma once

// The value form of a parameter: a single value or a grid of values (rows of
// columns, row order) of one cell type. The cell types are std::int16_t,
// std::int32_t, double and String; ParameterForm.cpp gives their host forms.

#include "parameters/Parameter.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// A parameter whose values are cells of type T.
template <class T>
class ParameterForm : public Parameter {
public:
    /// A single-valued parameter of name, host type and value.
    ParameterForm(const String& name, std::uint32_t hostType, const T& value) : Parameter(name, hostType), values{value} {}
    /// A parameter of a host record without values (unpack reads them).
    explicit ParameterForm(const API::LibraryParameter& record) : Parameter(record) {}

    /// Reads the single value or the grid of the record.
    bool unpack(const API::LibraryParameter& record) override;
    /// Writes the single value, or the grid into a new handle.
    bool pack(API::LibraryParameter& record) const override;
    /// Answers the number of rows.
    std::uint32_t getRowCount() const override
    {
        if (values.empty())
            return 0;
        return columns == 0 ? 1 : static_cast<std::uint32_t>(values.size() / columns);
    }
    /// Same kind, host type, name, columns and values.
    bool equals(const Parameter& other) const override;
    /// Takes other's values when it has the same cell type.
    bool assign(const Parameter& other, bool allowRowChange, bool allowColumnChange) override;

    /// Answers the first value (the cell type's zero without values).
    const T& getValue() const { return valueAt(0, 0); }
    /// Answers the value at row and column (the zero value outside the grid).
    const T& valueAt(std::uint32_t row, std::uint32_t column) const
    {
        static const T zero{};
        const std::size_t at = cellIndex(row, column);
        return at < values.size() ? values[at] : zero;
    }
    /// Sets the value at row and column; a grid grows by whole rows, a
    /// single value takes only (0, 0).
    void setValue(const T& value, std::uint32_t row = 0, std::uint32_t column = 0)
    {
        const std::size_t at = cellIndex(row, column);
        if (at == static_cast<std::size_t>(-1))
            return;
        if (at >= values.size())
            values.resize(columns == 0 ? 1 : (static_cast<std::size_t>(row) + 1) * columns);
        values[at] = value;
    }
    /// Answers every value in row order.
    const std::vector<T>& getValues() const { return values; }
    /// Makes the parameter a grid of columns (0: a single value) holding values.
    void setValues(std::vector<T> cells, std::uint32_t columnCount)
    {
        values = std::move(cells);
        columns = columnCount;
    }

protected:
    ParameterForm(const ParameterForm&) = default;
    ParameterForm& operator=(const ParameterForm&) = default;

private:
    std::size_t cellIndex(std::uint32_t row, std::uint32_t column) const
    {
        if (columns == 0)
            return row == 0 && column == 0 ? 0 : static_cast<std::size_t>(-1);
        if (column >= columns)
            return static_cast<std::size_t>(-1);
        return static_cast<std::size_t>(row) * columns + column;
    }

    std::vector<T> values;
};

extern template class ParameterForm<std::int16_t>;
extern template class ParameterForm<std::int32_t>;
extern template class ParameterForm<double>;
extern template class ParameterForm<String>;

}  // namespace orvanta
