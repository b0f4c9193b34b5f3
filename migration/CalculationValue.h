#pragma once

// The one value type of parameter calculations: operands, operators of the
// postfix sequence and every result. The arithmetic works by the kinds of both
// operands; an impossible combination gives undefined, which carries through.

#include "foundation/DateTime.h"
#include "foundation/String.h"

#include <cstdint>

namespace orvanta {

class Setting;

namespace migration {

/// A value of a calculation: a kind and the member that belongs to it; the
/// other members hold their empty state.
class CalculationValue {
public:
    /// The kinds of value.
    enum Kind : std::int32_t {
        undefinedKind = -1,
        textKind = 0,
        intKind = 1,
        realKind = 2,
        boolKind = 3,
        operatorKind = 4,
        dateTimeKind = 5
    };

    /// The undefined value.
    CalculationValue();
    /// A text value: text with blanks, tabs and line ends removed at both ends.
    explicit CalculationValue(const String& text);
    /// A text value of a NUL-terminated UTF-8 text, as from a String.
    explicit CalculationValue(const char* text);
    /// An operator value.
    explicit CalculationValue(char operatorChar);
    /// An int value.
    explicit CalculationValue(std::int32_t value);
    /// A real value.
    explicit CalculationValue(double value);
    /// A bool value.
    explicit CalculationValue(bool value);
    /// The value of a Setting by its kind code: real (1, 2, 8, 9, 11), bool
    /// (3), date/time (4), untrimmed text (5, 10), int (6, 7); undefined for
    /// any other kind.
    explicit CalculationValue(const Setting& setting);

    /// Answers the kind.
    Kind getKind() const { return kind; }
    /// Answers whether the value is undefined.
    bool isUndefined() const { return kind == undefinedKind; }
    /// Answers the text member (empty unless a text value).
    const String& getText() const { return text; }
    /// Answers the int member (0 unless an int value).
    std::int32_t getInt() const { return intValue; }
    /// Answers the real member (0 unless a real value).
    double getReal() const { return realValue; }
    /// Answers the bool member (false unless a bool value).
    bool getBool() const { return boolValue; }
    /// Answers the date/time member (the empty value unless a date/time value).
    const DateTime& getDateTime() const { return dateTime; }
    /// Answers the operator character of an operator value, NUL otherwise.
    char getOperator() const;
    /// Answers whether this is an operator value with a character other than NUL.
    bool isOperator() const;

    /// Answers the value as a number: a text's leading number (0 without
    /// one), the int or real, 1 or 0 for a bool, a date/time's seconds since
    /// 1970-01-01 UTC; 0 for an operator or undefined.
    double toNumber() const;
    /// Answers the text form: the text, the decimal int, the real as %g with
    /// 6 significant digits, "true" or "false", the operator character, a
    /// date/time's date as YYYY-MM-DD; empty for undefined.
    String toText() const;

    /// Answers this plus other: the int sum (low 32 bits) of two ints, the
    /// real sum of other texts and numbers, the or of two bools, a date/time
    /// shifted by other as days; else undefined. Texts are never joined.
    CalculationValue add(const CalculationValue& other) const;
    /// Answers this minus other: the int difference (low 32 bits) of two
    /// ints, the real difference of other texts and numbers; else undefined.
    CalculationValue subtract(const CalculationValue& other) const;
    /// Answers the real product of both as numbers; undefined when either is.
    CalculationValue multiply(const CalculationValue& other) const;
    /// Answers the real quotient of both as numbers; undefined when either
    /// is, or when |other| is at most 0.00001.
    CalculationValue divide(const CalculationValue& other) const;
    /// Answers the real remainder (fmod) of both as numbers, 0 when within
    /// 0.00001 of 0 or of the divisor's size; undefined when either is, or
    /// when |other| is at most 0.00001.
    CalculationValue modulo(const CalculationValue& other) const;
    /// Answers this to the power other, as numbers; undefined when either is.
    CalculationValue power(const CalculationValue& other) const;

private:
    String text;
    std::int32_t intValue = 0;
    double realValue = 0.0;
    bool boolValue = false;
    char operatorChar = '\0';
    DateTime dateTime;
    Kind kind = undefinedKind;
};

}  // namespace migration
}  // namespace orvanta
