#pragma once

// The value form of a parameter: one value, or a grid of values kept in one
// sequence in row-major order (the cell (row, column) at column + row ×
// column count). The forms are std::int16_t, std::int32_t, double, bool and
// String; ParameterForm.cpp gives their conversions and host forms.

#include "parameters/Parameter.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// Answers whether a record's grid (array flag 2 with a handle) fits its
/// handle: first × second dimension values (a dimension below 1 counts as 1,
/// the product taken in 64 bits) within the handle's doubles, or for texts
/// within its UTF-16 units. Records without a grid answer true.
bool isGridReadable(const API::LibraryParameter& record);

/// A parameter whose values are of type T.
template <class T>
class ParameterForm : public Parameter {
public:
    /// The type of the values.
    using ValueType = T;

    /// A parameter of the fields without values (see Parameter).
    ParameterForm(const String& name, const String& description, std::int16_t flags, std::uint64_t columns,
                  std::int16_t index, bool array)
        : Parameter(name, description, flags, columns, index, array)
    {
    }
    /// A single-valued parameter of name and value (empty description, flags
    /// and index 0).
    ParameterForm(const String& name, const T& value) : Parameter(name, String(), 0, 0, 0, false), values{value} {}
    /// The fields and values of a host parameter record (see unpack).
    explicit ParameterForm(const API::LibraryParameter& record) : Parameter(record) { ParameterForm::unpack(record); }
    /// The fields and value of a host command parameter record.
    explicit ParameterForm(const API::CommandParameter& record) : Parameter(record)
    {
        ParameterForm::readCommandValue(record);
    }

    /// The cell as text: decimal for integers, six significant digits for
    /// reals, "1" or "0" for booleans. Throws "out_of_range" outside the grid.
    String getText(std::uint64_t row, std::uint64_t column) const override;
    std::unique_ptr<Setting> makeSetting(std::uint64_t row, std::uint64_t column) override;
    /// The number of values divided by the column count.
    std::uint64_t getRowCount() const override;
    void setArray(bool on) override;
    bool setRowCount(std::uint64_t count) override;
    bool setColumnCount(std::uint64_t count) override;
    /// Integers read the text as a number (0 when it is none; the 16-bit form
    /// keeps its low 16 bits), reals too (through setValue), booleans are
    /// false only for "0", texts take the text.
    void setText(const String& text, std::uint64_t row, std::uint64_t column) override;
    void setFromSetting(const Setting& setting, std::uint64_t row, std::uint64_t column) override;
    bool assign(const Parameter& other, bool allowRowChange, bool allowColumnChange) override;
    void clear() override;
    void applyChanges(const Parameter& newDefault, const Parameter& oldDefault) override;
    bool equals(const Parameter& other) const override;
    std::int32_t getCommandKind() const override;
    bool writeCommandValue(API::CommandParameter& record) const override;
    bool writeHostValue(API::ParameterValue& record) override;
    bool pack(API::LibraryParameter& record) const override;
    bool readCommandValue(const API::CommandParameter& record) override;
    bool unpack(const API::LibraryParameter& record) override;
    bool addRows(std::uint64_t count) override;

    /// Answers the value at the cell; an array grows to reach a row past its
    /// end. Throws "out_of_range" outside the grid.
    T getValue(std::uint64_t row = 0, std::uint64_t column = 0);
    /// Answers the value at the cell without growing; throws "out_of_range"
    /// outside the grid.
    T getValue(std::uint64_t row = 0, std::uint64_t column = 0) const;
    /// Stores value at the cell whatever it is (a NaN too).
    void storeValue(T value, std::uint64_t row = 0, std::uint64_t column = 0);
    /// Stores value at the cell; the real form ignores a NaN or infinite value.
    void setValue(const T& value, std::uint64_t row = 0, std::uint64_t column = 0);
    /// Gives every row count default values at its end; a single value
    /// becomes an array of one row.
    virtual void addColumns(std::uint64_t count);

    /// Answers every value in row order.
    const std::vector<T>& getValues() const { return values; }
    /// Replaces the values by cells with columnCount columns (0: a single value).
    void setValues(std::vector<T> cells, std::uint64_t columnCount)
    {
        values = std::move(cells);
        columns = columnCount;
    }

protected:
    /// The Setting of the form holding value.
    virtual std::unique_ptr<Setting> makeValueSetting(const T& value) const;

    std::vector<T> values;
};

extern template class ParameterForm<std::int16_t>;
extern template class ParameterForm<std::int32_t>;
extern template class ParameterForm<double>;
extern template class ParameterForm<bool>;
extern template class ParameterForm<String>;

}  // namespace orvanta
