#pragma once

// A named parameter of a library part or of an add-on command. The kinds add
// their values (see ParameterForm); a list of parameters owns them and copies
// them deeply through clone. Library-part parameters travel to and from the
// host as LibraryParameter records.

#include "foundation/String.h"

#include <cstdint>
#include <memory>

namespace API {
struct LibraryParameter;
}

namespace orvanta {

/// The base of the parameter kinds.
class Parameter {
public:
    /// A parameter of name, host type 0, index 0, flags 0, single-valued.
    explicit Parameter(const String& name, std::uint32_t hostType = 0) : name(name), hostType(hostType) {}
    /// The name, description, index, flags and column count of a host record
    /// (values are read by unpack).
    explicit Parameter(const API::LibraryParameter& record);
    virtual ~Parameter() = default;

    /// Answers a new parameter of the same kind, name and value.
    virtual std::unique_ptr<Parameter> clone() const = 0;
    /// Answers the host parameter type code written into host records.
    virtual std::uint32_t getHostType() const { return hostType; }
    /// Appends the values of a host record; false when the record's form
    /// cannot be read. The base reads nothing and answers true.
    virtual bool unpack(const API::LibraryParameter& record);
    /// Writes the values into a record whose array flag is set (a grid goes
    /// into a new handle the record's owner frees); false for an unknown
    /// array flag. The base writes nothing and answers true.
    virtual bool pack(API::LibraryParameter& record) const;
    /// Answers the number of rows (0 without values).
    virtual std::uint32_t getRowCount() const { return 0; }
    /// Answers whether other is of the same kind and host type with the same
    /// name, columns and values.
    virtual bool equals(const Parameter& other) const;
    /// Takes other's values when both have the same form and the grid fits
    /// (rows may differ with allowRowChange, columns with allowColumnChange);
    /// answers whether it did. The base takes nothing.
    virtual bool assign(const Parameter& other, bool allowRowChange, bool allowColumnChange);

    /// Zero-fills record, writes type, index, name, description (at most
    /// 127 characters), grid size and flags, then packs the values.
    bool toHostParameter(API::LibraryParameter& record) const;

    /// Answers the name.
    const String& getName() const { return name; }
    /// Answers the description.
    const String& getDescription() const { return description; }
    /// Sets the description.
    void setDescription(const String& value) { description = value; }
    /// Answers the host index.
    std::int16_t getIndex() const { return index; }
    /// Sets the host index.
    void setIndex(std::int16_t value) { index = value; }
    /// Answers the host flags.
    std::int16_t getFlags() const { return flags; }
    /// Sets the host flags.
    void setFlags(std::int16_t value) { flags = value; }
    /// Answers the number of columns of a grid, 0 for a single value.
    std::uint32_t getColumnCount() const { return columns; }

protected:
    Parameter(const Parameter&) = default;
    Parameter& operator=(const Parameter&) = default;

    /// Columns of a grid; 0 for a single value.
    std::uint32_t columns = 0;

private:
    String name;
    String description;
    std::uint32_t hostType = 0;
    std::int16_t index = 0;
    std::int16_t flags = 0;
};

/// A new parameter of the class of the record's type code (owned by the
/// caller): 1 and 8 to 11, 16 IntegerParameter (9 FinishParameter), 2
/// LengthParameter, 3 AngleParameter, 4 to 7 and 13 RealParameter, 12
/// StringParameter, 14 and 15 TitleParameter; null for any other code or a
/// record whose values cannot be read.
std::unique_ptr<Parameter> makeParameter(const API::LibraryParameter& record);

}  // namespace orvanta
