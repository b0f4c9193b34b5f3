/*
 * Converts a property value between its text form and, for numeric and boolean kinds, a number.
 * Both constructors normalise the text from the number, so equal numbers always give equal text.
 * The setters rebuild the whole object through a constructor and keep the state stored in the
 * Setting base. sameSetting compares numeric kinds by number and all other kinds by text.
 */
#include "elements/PropertySetting.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvanta {

namespace {

// Boolean kind 3 gives "1" or "0". Integer kinds 6 and 7 are rounded, so 2.5 becomes "3". Other
// kinds use 17 significant digits, so the text reads back to the same double; 0.1 gives
// "0.10000000000000001".
String numberText(std::int32_t kind, double number)
{
    char buffer[64];
    if (kind == 3) {
        return String(number != 0.0 ? "1" : "0");
    }
    if (kind == 6 || kind == 7) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(std::llround(number)));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.17g", number);
    }
    return String(buffer);
}

double parseNumber(std::int32_t kind, const String& text)
{
    // Only "1", "true" and "True" count as true, so "yes" gives 0.
    if (kind == 3) {
        return (text == "1" || text == "true" || text == "True") ? 1.0 : 0.0;
    }
    // Text that is not a number gives 0, so "abc" becomes 0.
    return std::strtod(text.cStr(), nullptr);
}

}  // namespace

PropertySetting::PropertySetting(std::int32_t kind, const String& text) : kind_(kind)
{
    // Numeric kinds keep the normalised text, so "1.50" is stored as "1.5". Kind 0 keeps empty
    // text, so isEmpty answers true for it.
    if (isNumericKind(kind)) {
        number_ = parseNumber(kind, text);
        text_ = numberText(kind, number_);
    } else if (kind != 0) {
        text_ = text;
    }
}

PropertySetting::PropertySetting(std::int32_t kind, double number)
    : kind_(kind), text_(numberText(kind, number)), number_(kind == 3 ? (number != 0.0 ? 1.0 : 0.0) : number)
{
}

std::unique_ptr<Setting> PropertySetting::clone() const
{
    return std::make_unique<PropertySetting>(*this);
}

std::int64_t& PropertySetting::getInt64(std::int64_t& value) const
{
    std::int32_t number = 0;
    // Goes through getInt32, so the 64-bit result is whatever the 32-bit reading gives.
    value = getInt32(number);
    return value;
}

DateTime& PropertySetting::getDateTime(DateTime& value) const
{
    value = DateTime();
    return value;
}

std::int32_t& PropertySetting::getInt32(std::int32_t& value) const
{
    // Non-numeric kinds read a leading decimal integer from the text; for example "42abc" gives 42
    // and "abc" gives 0.
    value = isNumericKind(kind_) ? static_cast<std::int32_t>(std::lround(number_))
                                 : static_cast<std::int32_t>(std::strtol(text_.cStr(), nullptr, 10));
    return value;
}

double& PropertySetting::getReal(double& value) const
{
    value = isNumericKind(kind_) ? number_ : std::strtod(text_.cStr(), nullptr);
    return value;
}

String& PropertySetting::getText(String& value) const
{
    value = text_;
    return value;
}

bool PropertySetting::isEqual(const Setting& other) const
{
    return sameSetting(*this, other);
}

bool PropertySetting::isLess(const Setting&) const
{
    return false;
}

bool PropertySetting::isEmpty() const
{
    return text_.isEmpty();
}

void PropertySetting::clear()
{
    // Rebuilds from empty text. Non-numeric kinds become empty, and numeric kinds parse the empty
    // text as 0.
    setText(String());
}

void PropertySetting::setInt64(std::int64_t value)
{
    setReal(static_cast<double>(value));
}

void PropertySetting::setDateTime(const DateTime&) {}

void PropertySetting::setInt32(std::int32_t value)
{
    setReal(value);
}

void PropertySetting::setReal(double value)
{
    // The assignment replaces the base part with that of a fresh setting, so the state is saved
    // before it and restored after it.
    const std::int32_t state = getState();
    *this = PropertySetting(kind_, value);
    setState(state);
}

void PropertySetting::setText(const String& value)
{
    const std::int32_t state = getState();
    *this = PropertySetting(kind_, value);
    setState(state);
}

bool PropertySetting::isNumericKind(std::int32_t kind)
{
    switch (kind) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 11:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<Setting> makePropertySetting(std::int32_t kind, const String& text)
{
    return std::make_unique<PropertySetting>(kind, text);
}

bool sameSetting(const Setting& first, const Setting& second)
{
    if (first.getKind() != second.getKind()) {
        return false;
    }
    // Numeric kinds compare by number, so texts such as "1" and "1.0" count as the same value.
    if (PropertySetting::isNumericKind(first.getKind())) {
        double a = 0.0;
        double b = 0.0;
        first.getReal(a);
        second.getReal(b);
        return a == b;
    }
    String a;
    String b;
    first.getText(a);
    second.getText(b);
    return a == b;
}

}  // namespace orvanta
