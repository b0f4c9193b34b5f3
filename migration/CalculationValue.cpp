/*
 * Implements the calculation value: each constructor sets one member and the kind, the conversions
 * read the member of that kind, and each operation decides by the kinds of both operands. Add,
 * subtract, multiply, divide, modulo and toText catch any exception and answer undefined or empty
 * instead, while power has no such guard. Two ints add and subtract in 64 bits cut to their low 32
 * bits, and every other numeric mix goes through toNumber as reals.
 */
#include "CalculationValue.h"

#include "foundation/Formatting.h"
#include "parameters/Setting.h"
#include "persistence/XMLDateTime.h"

#include <cmath>
#include <limits>

namespace orvanta {
namespace migration {

namespace {

// Divisors and remainders this close to 0 count as 0.
constexpr double Tolerance = 0.00001;

// The date-only format of XMLDateTime.
constexpr std::int32_t DateOnlyFormat = 1;

// Texts count as numeric, so a text operand takes part in arithmetic through its leading number,
// and text "5" plus int 2 gives the real 7.0.
bool isNumeric(CalculationValue::Kind kind)
{
    return kind == CalculationValue::textKind || kind == CalculationValue::intKind ||
           kind == CalculationValue::realKind;
}

// The low 32 bits of a sum or difference computed in 64 bits, so that no
// signed overflow happens.
std::int32_t low32(std::int64_t value)
{
    // For example, 2147483647 + 1 is 2147483648 in 64 bits, whose low 32 bits read back as
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// A real cut toward zero for a day shift; NaN gives 0 and values beyond the
// 32-bit range its nearest limit, since casting those would be undefined.
std::int32_t truncatedDays(double value)
{
    // For example, 3.9 gives 3, -3.9 gives -3, and 1e12 gives 2147483647.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace

CalculationValue::CalculationValue() = default;

CalculationValue::CalculationValue(const String& value) : text(value), kind(textKind)
{
    text.trim(String(" \t\r\n"), true, true);
}

CalculationValue::CalculationValue(const char* value) : CalculationValue(String(value)) {}

CalculationValue::CalculationValue(char value) : operatorChar(value), kind(operatorKind) {}

CalculationValue::CalculationValue(std::int32_t value) : intValue(value), kind(intKind) {}

CalculationValue::CalculationValue(double value) : realValue(value), kind(realKind) {}

CalculationValue::CalculationValue(bool value) : boolValue(value), kind(boolKind) {}

CalculationValue::CalculationValue(const Setting& setting)
{
    // Kind codes not listed reach the default case, so kind stays at its initializer,
    // undefinedKind, and every member stays empty.
    switch (setting.getKind()) {
    case 1:
    case 2:
    case 8:
    case 9:
    case 11:
        setting.getReal(realValue);
        kind = realKind;
        break;
    case 3:
        setting.getBool(boolValue);
        kind = boolKind;
        break;
    case 4:
        setting.getDateTime(dateTime);
        kind = dateTimeKind;
        break;
    case 5:
    case 10:
        setting.getText(text);
        kind = textKind;
        break;
    case 6:
    case 7:
        setting.getInt32(intValue);
        kind = intKind;
        break;
    default:
        break;
    }
}

char CalculationValue::getOperator() const
{
    return kind == operatorKind ? operatorChar : '\0';
}

bool CalculationValue::isOperator() const
{
    // An operator value holding NUL still answers NUL from getOperator but does not count as an
    // operator here.
    return kind == operatorKind && operatorChar != '\0';
}

double CalculationValue::toNumber() const
{
    switch (kind) {
    case textKind:
        return parseDouble(text).value;
    case intKind:
        return intValue;
    case realKind:
        return realValue;
    case boolKind:
        return boolValue ? 1.0 : 0.0;
    case dateTimeKind:
        // A date/time used as a number is whole seconds, so multiplying or dividing it works on
        // seconds, not days.
        return static_cast<double>(dateTime.toEpochSeconds());
    default:
        return 0.0;
    }
}

String CalculationValue::toText() const
{
    try {
        switch (kind) {
        case textKind:
            return text;
        case intKind:
            return toString(intValue);
        case realKind:
            return toString(realValue, 0.0);
        case boolKind:
            return String(boolValue ? "true" : "false");
        case operatorKind: {
            String single;
            single.append(operatorChar);
            return single;
        }
        case dateTimeKind: {
            // Written through XMLDateTime in the date-only format, so any time of day is left out
            // of the text.
            DateTime date = dateTime;
            XMLDateTime unit(date, "date");
            unit.setFormat(DateOnlyFormat);
            String written;
            unit.writeText(written);
            return written;
        }
        default:
            return String();
        }
    } catch (...) {
        return String();
    }
}

CalculationValue CalculationValue::add(const CalculationValue& other) const
{
    try {
        if (isUndefined() || other.isUndefined())
            return CalculationValue();
        if (isNumeric(kind)) {
            // A numeric left operand needs a numeric right one, so int 1 plus a bool or a
            // date/time answers undefined.
            if (!isNumeric(other.kind))
                return CalculationValue();
            if (kind == intKind && other.kind == intKind)
                return CalculationValue(low32(std::int64_t{intValue} + other.intValue));
            return CalculationValue(toNumber() + other.toNumber());
        }
        if (kind == boolKind)
            return other.kind == boolKind ? CalculationValue(boolValue || other.boolValue) : CalculationValue();
        // The right operand is read as a number of days; a bool, date/time or operator on the
        // right leaves days at 0 and answers the date unchanged, while a real -1.5 shifts it back
        // one day.
        if (kind == dateTimeKind) {
            std::int32_t days = 0;
            if (other.kind == textKind)
                days = parseInt(other.text).value;
            else if (other.kind == intKind)
                days = other.intValue;
            else if (other.kind == realKind)
                days = truncatedDays(other.realValue);
            CalculationValue shifted = *this;
            shifted.dateTime.addDays(days);
            return shifted;
        }
        // An operator value on the left reaches this point and gives undefined.
        return CalculationValue();
    } catch (...) {
        return CalculationValue();
    }
}

CalculationValue CalculationValue::subtract(const CalculationValue& other) const
{
    try {
        // Subtraction has no date/time or bool case, so a date/time minus an int of days answers
        // undefined, unlike add.
        if (!isNumeric(kind) || !isNumeric(other.kind))
            return CalculationValue();
        if (kind == intKind && other.kind == intKind)
            return CalculationValue(low32(std::int64_t{intValue} - other.intValue));
        return CalculationValue(toNumber() - other.toNumber());
    } catch (...) {
        return CalculationValue();
    }
}

CalculationValue CalculationValue::multiply(const CalculationValue& other) const
{
    try {
        if (isUndefined() || other.isUndefined())
            return CalculationValue();
        // No kind check beyond undefined is made: true times 3 gives 3.0, and an operator value
        // counts as 0.
        return CalculationValue(toNumber() * other.toNumber());
    } catch (...) {
        return CalculationValue();
    }
}

CalculationValue CalculationValue::divide(const CalculationValue& other) const
{
    try {
        double divisor = other.toNumber();
        // For example, 1 / 0.000005 answers undefined, while 1 / 0.00002 gives 50000.
        if (isUndefined() || other.isUndefined() || std::fabs(divisor) <= Tolerance)
            return CalculationValue();
        return CalculationValue(toNumber() / divisor);
    } catch (...) {
        return CalculationValue();
    }
}

CalculationValue CalculationValue::modulo(const CalculationValue& other) const
{
    try {
        double divisor = other.toNumber();
        if (isUndefined() || other.isUndefined() || std::fabs(divisor) <= Tolerance)
            return CalculationValue();
        double remainder = std::fmod(toNumber(), divisor);
        // In binary, fmod(1.0, 0.1) comes out just under 0.1; being within Tolerance of the
        // divisor's size, it is answered as 0, while fmod(7, 3) stays 1.
        if (std::fabs(remainder) <= Tolerance || std::fabs(std::fabs(remainder) - std::fabs(divisor)) <= Tolerance)
            remainder = 0.0;
        return CalculationValue(remainder);
    } catch (...) {
        return CalculationValue();
    }
}

CalculationValue CalculationValue::power(const CalculationValue& other) const
{
    if (isUndefined() || other.isUndefined())
        return CalculationValue();
    // A negative base with a fractional exponent, such as -8 to the power 0.5, gives NaN, which is
    // answered as a real value and not as undefined.
    return CalculationValue(std::pow(toNumber(), other.toNumber()));
}

}  // namespace migration
}  // namespace orvanta
