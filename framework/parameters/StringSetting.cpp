/*
 * Keeps the value as text: the numeric and date getters parse it into the asked type, and each
 * setter formats its number or date as text and passes it to setText, the one place that marks the
 * state modified.
 */
#include "parameters/StringSetting.h"

#include "foundation/Formatting.h"
#include "parameters/TimeSetting.h"

namespace orvanta {

StringSetting::StringSetting(const String& value) : ValueSetting(value) {}

std::int64_t& StringSetting::getInt64(std::int64_t& result) const
{
    // Only the value field of the parse result is read.
    result = parseInt64(value).value;
    return result;
}

DateTime& StringSetting::getDateTime(DateTime& result) const
{
    // Uses TimeSetting's date text, the same helper that setDateTime formats with.
    result = TimeSetting::parseDate(value);
    return result;
}

std::int32_t& StringSetting::getInt32(std::int32_t& result) const
{
    result = parseInt(value).value;
    return result;
}

double& StringSetting::getReal(double& result) const
{
    result = parseDouble(value).value;
    return result;
}

String& StringSetting::getText(String& result) const
{
    result = value;
    return result;
}

void StringSetting::clear()
{
    // Going through setText means clearing marks the state 2 instead of returning it to 1.
    setText(String());
}

void StringSetting::setInt64(std::int64_t number)
{
    setText(toString(number));
}

void StringSetting::setDateTime(const DateTime& date)
{
    setText(TimeSetting::formatDate(date));
}

void StringSetting::setInt32(std::int32_t number)
{
    setText(toString(number));
}

void StringSetting::setReal(double number)
{
    setText(toString(number));
}

void StringSetting::setText(const String& text)
{
    value = text;
    markModified();
}

}  // namespace orvanta
