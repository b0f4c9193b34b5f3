/*
 * Stores one DateTime and converts it to epoch seconds and to a blank-padded day/month/year text.
 * The text setter and getter go through parseDate and formatDate. Every setter marks the setting
 * modified (state 2), while clear returns it to the default state.
 */
#include "parameters/TimeSetting.h"

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

// One part of a date text, blank-padded; false when wider than width.
bool appendPadded(String& text, std::int32_t number, std::int32_t width)
{
    String part = toString(number);
    // padLeft fails when the number is wider than width, so year 12345 makes formatDate answer the
    // empty text.
    if (!part.padLeft(width, String(" ")))
        return false;
    text += part;
    return true;
}

// The leading decimal integer of a date part, when it lies in [low, high].
bool readPart(const String& part, std::int32_t low, std::int32_t high, std::int32_t& number)
{
    const Parsed<std::int32_t> parsed = parseInt(part);
    number = parsed.value;
    return parsed.valid && number >= low && number <= high;
}

}  // namespace

TimeSetting::TimeSetting(const DateTime& value) : ValueSetting(value) {}

void TimeSetting::assign(const Setting& other)
{
    // Self-assignment is skipped. Another TimeSetting is copied through setDateTime, so the state
    // becomes modified as with any other setter.
    if (&other == this)
        return;
    if (const auto* time = dynamic_cast<const TimeSetting*>(&other))
        setDateTime(time->value);
    else
        Setting::assign(other);
}

std::int64_t& TimeSetting::getInt64(std::int64_t& result) const
{
    result = value.toEpochSeconds();
    return result;
}

DateTime& TimeSetting::getDateTime(DateTime& result) const
{
    result = value;
    return result;
}

String& TimeSetting::getText(String& result) const
{
    result = formatDate(value);
    return result;
}

void TimeSetting::clear()
{
    value = DateTime();
    setState(DefaultState);
}

void TimeSetting::setDateTime(const DateTime& date)
{
    value = date;
    markModified();
}

void TimeSetting::setInt32(std::int32_t seconds)
{
    value.setFromEpochSeconds(seconds);
    markModified();
}

void TimeSetting::setText(const String& text)
{
    value = text.isEmpty() ? DateTime() : parseDate(text);
    markModified();
}

String TimeSetting::formatDate(const DateTime& date)
{
    String text;
    if (!appendPadded(text, date.getDay(), 2))
        return String();
    text += "/";
    if (!appendPadded(text, date.getMonth(), 2))
        return String();
    text += "/";
    if (!appendPadded(text, date.getYear(), 4))
        return String();
    return text;
}

DateTime TimeSetting::parseDate(const String& text)
{
    const std::int32_t firstSlash = text.find('/');
    // A slash at the front leaves no day, so it is rejected just like a text without a slash.
    if (firstSlash <= 0)
        return DateTime();
    const std::int32_t secondSlash = text.find('/', firstSlash + 1);
    if (secondSlash < 0)
        return DateTime();
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    // For "3/7/2020" the parts "3", "7" and "2020" give day 3, month 7 and year 2020. A two-digit
    // year such as "20" fails the 1900 bound.
    if (!readPart(text.substring(0, firstSlash), 1, 31, day) ||
        !readPart(text.substring(firstSlash + 1, secondSlash - firstSlash - 1), 1, 12, month) ||
        !readPart(text.substring(secondSlash + 1), 1900, 9999, year))
        return DateTime();
    return DateTime(year, month, day, 0, 0, 0);
}

DateTime TimeSetting::fromSeconds(std::int32_t seconds)
{
    DateTime date;
    date.setFromEpochSeconds(seconds);
    return date;
}

}  // namespace orvanta
