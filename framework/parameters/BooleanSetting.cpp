/*
 * Holds one boolean in which every write ends in setBool, so the value and the modified mark
 * always change together. Numbers count as false only within 1e-5 of zero, and text accepts the
 * words true or false in any case before trying a number.
 */
#include "parameters/BooleanSetting.h"

#include <cmath>

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

constexpr double FalseTolerance = 1e-5;

}  // namespace

BooleanSetting::BooleanSetting(bool value) : ValueSetting(value) {}

void BooleanSetting::assign(const Setting& other)
{
    // Assigning a setting to itself returns at once and leaves the modified mark unchanged.
    if (&other == this)
        return;
    if (const auto* boolean = dynamic_cast<const BooleanSetting*>(&other))
        setBool(boolean->value);
    else
        Setting::assign(other);
}

std::int64_t& BooleanSetting::getInt64(std::int64_t& result) const
{
    result = value ? 1 : 0;
    return result;
}

DateTime& BooleanSetting::getDateTime(DateTime& result) const
{
    result = DateTime(value);
    // Only a true value has its time part cleared; false keeps DateTime(false) unchanged.
    if (value)
        result.clearTime();
    return result;
}

bool& BooleanSetting::getBool(bool& result) const
{
    result = value;
    return result;
}

String& BooleanSetting::getText(String& result) const
{
    result = value ? "1" : "0";
    return result;
}

void BooleanSetting::clear()
{
    setBool(false);
}

void BooleanSetting::setInt64(std::int64_t number)
{
    setBool(number != 0);
}

void BooleanSetting::setDateTime(const DateTime& date)
{
    setBool(date != DateTime());
}

void BooleanSetting::setInt32(std::int32_t number)
{
    setBool(number != 0);
}

void BooleanSetting::setBool(bool flag)
{
    value = flag;
    markModified();
}

void BooleanSetting::setReal(double number)
{
    // NaN fails every comparison, so it is tested separately to count as true.
    setBool(std::isnan(number) || std::fabs(number) > FalseTolerance);
}

void BooleanSetting::setText(const String& text)
{
    if (text.isEmpty()) {
        setBool(false);
        return;
    }
    const String lower = text.toLower();
    // Case is ignored: "TRUE" is true and "False" is false.
    if (lower == "false" || lower == "true") {
        setBool(lower == "true");
        return;
    }
    const Parsed<double> number = parseDouble(text);
    // "0.000001" gives false, and "abc" gives true because an unparseable text counts as true.
    setBool(!number.valid || std::fabs(number.value) > FalseTolerance);
}

}  // namespace orvanta
