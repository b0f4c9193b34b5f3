#pragma once

#include <cstdint>
#include <memory>

#include "foundation/DateTime.h"
#include "foundation/Guid.h"
#include "foundation/String.h"
#include "parameters/Setting.h"

namespace orvanta {

/// A value of IFC data as a Setting of one kind: boolean (3), time (4),
/// identifier (5), 32-bit integer (6), 64-bit integer (7), length (8),
/// real (9) or text (10), with the kinds' conversions between number, text
/// and date. Made empty (state 1); every setter leaves state 2.
class IFCSetting : public Setting {
public:
    /// An empty value of kind (one of the kinds above).
    explicit IFCSetting(std::int32_t kind);
    IFCSetting(const IFCSetting&) = default;
    IFCSetting& operator=(const IFCSetting&) = default;
    ~IFCSetting() override = default;

    /// Answers a copy.
    std::unique_ptr<Setting> clone() const override;
    /// Writes the value as a 64-bit number.
    std::int64_t& getInt64(std::int64_t& value) const override;
    /// Writes the date of a time value (the empty date for other kinds).
    DateTime& getDateTime(DateTime& value) const override;
    /// Writes the value as a 32-bit number (the low 32 bits of a 64-bit one).
    std::int32_t& getInt32(std::int32_t& value) const override;
    /// Writes whether the value is not 0.
    bool& getBool(bool& value) const override;
    /// Writes the value as a double.
    double& getReal(double& value) const override;
    /// Writes the value as text: "1"/"0" for booleans, decimal integers,
    /// reals in 6 digits, lengths in the host's length format, the Guid's
    /// text form (or the identifier's own text when it is no Guid, empty
    /// when there is none), dates as day/month/year.
    String& getText(String& value) const override;
    /// Answers the kind.
    std::int32_t getKind() const override { return kind; }

    /// Answers the value as a 64-bit number.
    std::int64_t getInt64() const;
    /// Answers whether the value is not 0 (a boolean's value).
    bool getBool() const;
    /// Answers the date of a time value (the empty date for other kinds).
    const DateTime& getDateTime() const { return date; }
    /// Answers the Guid of an identifier value (null for other kinds).
    const Guid& getGuid() const { return guid; }

    /// Sets the value from a 32-bit number (sign-extended).
    void setInt32(std::int32_t value) override;
    /// Sets the value from a 64-bit number.
    void setInt64(std::int64_t value) override;
    /// Sets the value from a double (integers truncate toward zero; a
    /// boolean is true above 1e-5 in magnitude).
    void setReal(double value) override;
    /// Sets the value from a boolean.
    void setBool(bool value) override;
    /// Sets the value from text (numbers parsed, 0 when not a number; a
    /// boolean from "true"/"false" or a number; an identifier from the Guid's
    /// text form, any other text kept as it is, such as an IFC GlobalId; a
    /// date from day/month/year or year-month-day).
    void setText(const String& text) override;
    /// Sets the value from a date.
    void setDateTime(const DateTime& value) override;
    /// Takes the value of source: directly from an IFCSetting of the same
    /// kind, else through its text; the kind stays.
    void assign(const Setting& source) override;
    /// Empties the value.
    void clear() override;
    /// Answers whether the value is empty (false, 0, empty text, null Guid,
    /// empty date).
    bool isEmpty() const override;
    /// Orders by kind, then by value.
    bool less(const IFCSetting& other) const;
    /// Answers whether kind and value are equal.
    bool equals(const IFCSetting& other) const;
    /// Answers whether other is an IFCSetting of equal kind and value.
    bool isEqual(const Setting& other) const override;
    /// Answers whether other is an IFCSetting that this one orders before.
    bool isLess(const Setting& other) const override;

    /// Answers whether kind is one of the kinds above.
    static bool isKnownKind(std::int32_t kind);

private:
    // Writes a number: integral in the integer kinds, value as a double in
    // the real kinds and as toString gives it in the text kind; other kinds
    // stay as they are.
    template <class Number>
    void writeNumber(Number value, std::int64_t integral);

    std::int32_t kind;
    std::int64_t integer = 0;  // booleans, both integer kinds
    double real = 0.0;         // lengths and reals
    String text;
    Guid guid;
    DateTime date;
};

/// Orders shared settings by kind and value, a null setting first.
struct IFCSettingLess {
    /// Answers whether first comes before second.
    bool operator()(const std::shared_ptr<const IFCSetting>& first,
                    const std::shared_ptr<const IFCSetting>& second) const;
};

}  // namespace orvanta
