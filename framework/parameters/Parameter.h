#pragma once

// One parameter of a library part or of an add-on command: its name,
// description, host type code, flags, index and its single value or row-major
// grid of values. The value forms (ParameterForm) hold the values; titles and
// separators hold none. Parameters travel to and from the host as parameter
// records, command parameter records and value records.

#include "foundation/String.h"

#include <cstdint>
#include <memory>

namespace API {
struct LibraryParameter;
struct CommandParameter;
struct ParameterValue;
}  // namespace API

namespace orvanta {

class Setting;

/// The base of the parameter classes.
class Parameter {
public:
    /// The row or column that means none or every row or column.
    static constexpr std::uint64_t Every = 0xFFFFFFFFu;

    /// A parameter of the fields: columns becomes the count when it is above
    /// 1, else 1 when array is set, else 0 (a single value). No values.
    Parameter(const String& name, const String& description, std::int16_t flags, std::uint64_t columns,
              std::int16_t index, bool array);
    /// The fields of a host parameter record (the value forms add its values).
    explicit Parameter(const API::LibraryParameter& record);
    /// The name, index and flag of a host command parameter record; empty
    /// description, a single value (the value forms add it).
    explicit Parameter(const API::CommandParameter& record);
    Parameter(const Parameter& other) = default;
    Parameter& operator=(const Parameter& other) = default;
    virtual ~Parameter();

    /// Answers a new deep copy of the same class.
    virtual std::unique_ptr<Parameter> clone() const = 0;
    /// Answers the value at the cell as text; titles answer the empty text.
    /// Throws "out_of_range" for a cell outside the grid.
    virtual String getText(std::uint64_t row, std::uint64_t column) const;
    /// Answers a new Setting holding the cell (an array first grows to reach
    /// a row past its end); a cell that does not exist gives the kind's
    /// default. Titles and separators answer null.
    virtual std::unique_ptr<Setting> makeSetting(std::uint64_t row, std::uint64_t column);
    /// Answers the number of rows; titles and separators answer 1.
    virtual std::uint64_t getRowCount() const;
    /// Answers the column count: columns, or 1 when it is 0.
    virtual std::uint64_t getColumnCount() const;
    /// Answers the host parameter type code (1 to 16).
    virtual std::uint32_t getType() const = 0;
    /// Answers the value kind of command records: 1 text, 2 integer, 3 real.
    virtual std::int32_t getCommandKind() const;
    /// Turns a single value into an array of one row [value, default] or an
    /// array into its value at (0, 0); titles do nothing.
    virtual void setArray(bool on);
    /// Grows or shrinks an array to count rows (at least 1); false for a
    /// single value that would change, and for titles.
    virtual bool setRowCount(std::uint64_t count);
    /// Grows or shrinks to count columns (count 0 keeps the first column as a
    /// parameter with columns 0); false when shrinking a single value, and
    /// for titles.
    virtual bool setColumnCount(std::uint64_t count);
    /// Sets the cell from text (see the value forms); titles do nothing.
    virtual void setText(const String& text, std::uint64_t row, std::uint64_t column);
    /// Sets the cell from the setting, growing the grid to reach it; titles
    /// do nothing. Throws "out_of_range" for a row past a single value.
    virtual void setFromSetting(const Setting& setting, std::uint64_t row, std::uint64_t column);
    /// Takes other's shape and values when it has the same type code and form
    /// and the dimensions may change as allowed; answers whether it did.
    /// Titles answer whether the type codes match and copy nothing.
    virtual bool assign(const Parameter& other, bool allowRowChange, bool allowColumnChange);
    /// Sets every value to the default keeping the counts; a title empties
    /// its name and description.
    virtual void clear();
    /// Takes over the cells in which the part's defaults changed from
    /// oldDefault to newDefault; the others keep their values.
    virtual void applyChanges(const Parameter& newDefault, const Parameter& oldDefault);
    /// Answers whether other has the same type code, form, counts and values
    /// (reals compared exactly). Titles compare the type code only.
    virtual bool equals(const Parameter& other) const;
    /// Answers not equals.
    virtual bool differs(const Parameter& other) const;
    /// Zero-fills a host value record and writes name, index, the cell and
    /// its position (arrays count rows and columns from 1). Texts go into one
    /// UTF-16 buffer that every parameter shares: the next call overwrites
    /// it, so each record is sent before the next one is made. Throws
    /// "out_of_range" for a cell outside the grid.
    virtual void toHostValueRecord(API::ParameterValue& record, std::uint64_t row, std::uint64_t column);
    /// Zero-fills a host command record and writes kind, index, the name as a
    /// new host pointer, the flag and the first value; the caller disposes
    /// the name and text pointers. Answers writeCommandValue's answer.
    virtual bool toCommandParameter(API::CommandParameter& record) const;
    /// Zero-fills a host parameter record and writes every field and the
    /// values (pack, whose answer it is).
    virtual bool toHostParameter(API::LibraryParameter& record) const;
    /// Puts the first value into a command record; false for a kind it does
    /// not write. Titles answer true.
    virtual bool writeCommandValue(API::CommandParameter& record) const;
    /// Puts the cell named by the record (from 0) into a value record.
    /// Titles answer true.
    virtual bool writeHostValue(API::ParameterValue& record);
    /// Puts all values into a parameter record by its array flag (an array
    /// gets a new handle that the record's owner frees); false for an unknown
    /// array flag. Throws "bad_alloc". Titles answer true.
    virtual bool pack(API::LibraryParameter& record) const;
    /// Appends the value of a command record; false for an unknown kind.
    /// Titles answer true.
    virtual bool readCommandValue(const API::CommandParameter& record);
    /// Appends the values of a parameter record; false (nothing read) when a
    /// grid's dimensions do not fit its handle. Titles answer true.
    virtual bool unpack(const API::LibraryParameter& record);
    /// Appends count default rows to an array; false for a single value.
    virtual bool addRows(std::uint64_t count);
    /// Sets columns without touching the values.
    virtual void setDimension2(std::uint64_t count);

    /// Answers the position of a cell in the value sequence; an array grows
    /// by default rows to reach a row past its end. Throws "out_of_range"
    /// "Parameter::getValueIndex" for a column past the end, a row past a
    /// single value, and the row 4294967295 or one beyond the host's signed
    /// 32-bit dimension.
    std::uint64_t getValueIndex(std::uint64_t row, std::uint64_t column);
    /// Answers whether the cell exists, growing an array as getValueIndex does.
    bool hasValueAt(std::uint64_t row, std::uint64_t column);

    /// Answers the name.
    const String& getName() const { return name; }
    /// Sets the name.
    void setName(const String& value) { name = value; }
    /// Answers the description.
    const String& getDescription() const { return description; }
    /// Sets the description.
    void setDescription(const String& value) { description = value; }
    /// Answers the host flags.
    std::int16_t getFlags() const { return flags; }
    /// Sets the host flags.
    void setFlags(std::int16_t value) { flags = value; }
    /// Answers the host index.
    std::int16_t getIndex() const { return index; }
    /// Sets the host index.
    void setIndex(std::int16_t value) { index = value; }
    /// Answers whether the parameter is an array (columns not 0).
    bool isArray() const { return columns != 0; }

protected:
    /// Answers the position of a cell without growing; throws as getValueIndex.
    std::uint64_t findValueIndex(std::uint64_t row, std::uint64_t column) const;
    /// Throws "out_of_range" "Parameter::getValueIndex".
    [[noreturn]] static void throwOutOfRange();

    /// Second dimension; 0 for a single value.
    std::uint64_t columns = 0;

private:
    // Whether a row can be addressed at all (not the none value, inside the
    // host's signed 32-bit dimension).
    static bool isAddressableRow(std::uint64_t row);

    String name;
    String description;
    std::int16_t flags = 0;
    std::int16_t index = 0;
};

/// A new parameter of the class of the record's type code (1 to 16), owned by
/// the caller; null for any other code and for a grid that does not fit its
/// handle.
std::unique_ptr<Parameter> makeParameter(const API::LibraryParameter& record);
/// A new parameter of a command record: kind 1 a StringParameter, 2 a
/// LongParameter, 3 a RealParameter; null for any other kind.
std::unique_ptr<Parameter> makeCommandParameter(const API::CommandParameter& record);

}  // namespace orvanta
