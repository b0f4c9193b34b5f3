/*
 * Converts a bound or owned DateTime to and from text in one of five formats. The format set with
 * setFormat chooses, through hasDate, hasTime and hasZone, which parts writeText emits and
 * readText expects. readText parses fixed-width fields in place and commits the value only once
 * every field has checked out, leaving in valid_ what finishRead later reports. resetValue puts in
 * the current time and clears the read flag, so wasRead tells whether readText ran since the last
 * reset.
 */
#include "persistence/XMLDateTime.h"

#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "foundation/String.h"

namespace orvanta {

namespace {

// Formats 0, 1 and 3 carry a date; formats 2 and 4 are time only.
bool hasDate(std::int32_t format)
{
    return format == 0 || format == 1 || format == 3;
}

// Every format except 1 (date only) carries a time.
bool hasTime(std::int32_t format)
{
    return format != 1;
}

// Only formats 3 and 4 write and read a zone.
bool hasZone(std::int32_t format)
{
    return format == 3 || format == 4;
}

// Appends the decimal text of value padded on the left with "0" to two characters.
void appendTwoDigits(std::string& text, int value)
{
    // Sixteen bytes hold the decimal text of any int, sign included, so to_chars cannot run out of
    // room.
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    // Fewer than two characters means a single digit: 7 becomes "07", while 12 or 123 are appended
    // unchanged.
    if (written.ptr - digits < 2)
        text += '0';
    text.append(digits, written.ptr);
}

// Reads the two-digit field at position; false unless both characters are decimal digits.
bool readField(std::string_view text, std::size_t position, int& field)
{
    // A field that would run past the end is refused, so a short text fails instead of being read
    // out of range.
    if (position + 2 > text.size())
        return false;
    for (std::size_t at = position; at < position + 2; ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
    }
    // For example, the characters '2' and '4' give 2 * 10 + 4 = 24.
    field = (text[position] - '0') * 10 + (text[position + 1] - '0');
    return true;
}

}  // namespace

// value_ points at member, so reads and writes go to the caller's object.
XMLDateTime::XMLDateTime(DateTime& member, const char* tag, bool attribute, const char* prefix)
    : XMLUnit(attribute), value_(&member), tag_(tag), prefix_(prefix)
{
}

// Only the address of ownValue_ is stored here, so it does not matter that ownValue_ is built
// after value_.
XMLDateTime::XMLDateTime(const char* tag, bool attribute, const char* prefix)
    : XMLUnit(attribute), value_(&ownValue_), ownValue_(true), tag_(tag), prefix_(prefix)
{
}

void XMLDateTime::setFormat(std::int32_t format)
{
    format_ = format;
}

DateTime* XMLDateTime::getValuePointer() const
{
    return value_;
}

std::int32_t XMLDateTime::getFormat() const
{
    return format_;
}

bool XMLDateTime::wasRead() const
{
    return wasRead_;
}

bool XMLDateTime::writeText(String& out)
{
    const DateTime& value = *value_;
    // Put together as bytes: a String per field would be allocated and copied each time.
    std::string text;
    // The year is split into century and year-in-century so that each part is zero-padded: 2024
    // writes "20" then "24", and year 5 writes "00" then "05".
    if (hasDate(format_)) {
        appendTwoDigits(text, value.getYear() / 100);
        appendTwoDigits(text, value.getYear() % 100);
        text += "-";
        appendTwoDigits(text, value.getMonth());
        text += "-";
        appendTwoDigits(text, value.getDay());
        // The "T" only joins a date to a time. Format 1 has no time, so its date stands alone.
        if (format_ != 1)
            text += "T";
    }
    if (hasTime(format_)) {
        appendTwoDigits(text, value.getHour());
        text += ":";
        appendTwoDigits(text, value.getMinute());
        text += ":";
        appendTwoDigits(text, value.getSecond());
    }
    if (hasZone(format_)) {
        // Only UTC itself is "Z": an offset under one hour keeps its sign and minutes.
        int hours = 0;
        int minutes = 0;
        // The sign is taken from getOffsetMinutes, and the hours go through std::abs, so the hour
        // digits carry no sign of their own.
        value.getUtcOffset(hours, minutes);
        if (value.getOffsetMinutes() == 0) {
            text += "Z";
        } else {
            text += value.getOffsetMinutes() < 0 ? "-" : "+";
            appendTwoDigits(text, std::abs(hours));
            text += ":";
            appendTwoDigits(text, minutes);
        }
    }
    out.assign(text.c_str(), static_cast<std::int32_t>(text.size()));
    return true;
}

bool XMLDateTime::readText(const String& text)
{
    // wasRead_ is set even when the text is refused. valid_ stays false until every field has
    // checked out, so finishRead reports the failure.
    wasRead_ = true;
    valid_ = false;
    // Read in place. Every one of the needed leading bytes must be a digit or a separator, so
    // counting bytes instead of characters refuses the same texts.
    const std::string_view bytes(text.cStr());
    // These are the lengths of the required part: 10 for YYYY-MM-DD, 8 for HH:MM:SS, and 19 for
    // date, "T" and time. Checking the length first keeps the separator indexes below (4, 7, 10
    // and start + 5) inside the text.
    const std::size_t needed = format_ == 1 ? 10 : (format_ == 2 || format_ == 4) ? 8 : 19;
    if (bytes.size() < needed)
        return false;

    int year = 0;
    int month = 0;
    int day = 0;
    // Formats 2 and 4 carry no date, so year, month and day stay 0.
    if (format_ != 2 && format_ != 4) {
        int century = 0;
        int yearInCentury = 0;
        if (!readField(bytes, 0, century) || !readField(bytes, 2, yearInCentury) || bytes[4] != '-' ||
            !readField(bytes, 5, month) || month < 1 || month > 12 || bytes[7] != '-' || !readField(bytes, 8, day) ||
            day < 1 || day > 31)
            return false;
        // For example, "2024" reads century 20 and year 24, giving 2024.
        year = century * 100 + yearInCentury;
    }

    int hour = 0;
    int minute = 0;
    int second = 0;
    int offset = 0;
    if (format_ != 1) {
        std::size_t start = 0;
        if (format_ != 2 && format_ != 4) {
            // Date-and-time formats need a "T" at index 10, and their time starts at 11. Time-only
            // formats start at 0.
            if (bytes[10] != 'T')
                return false;
            start = 11;
        }
        if (!readField(bytes, start, hour) || hour > 23 || bytes[start + 2] != ':' ||
            !readField(bytes, start + 3, minute) || minute > 59 || bytes[start + 5] != ':' ||
            !readField(bytes, start + 6, second) || second > 59)
            return false;
        // position now lies just past the seconds: 19 with a date, 8 without.
        std::size_t position = start + 8;
        if (hasZone(format_)) {
            // A dot after the seconds steps over itself and one more byte.
            if (position < bytes.size() && bytes[position] == '.')
                position += 2;
            // Any byte here other than 'z' or 'Z' starts an offset: '-' makes it negative and any
            // other byte positive. With no bytes left, the offset stays 0. For example, "+05:30"
            // reads 5 and 30, giving 330.
            if (position < bytes.size() && bytes[position] != 'z' && bytes[position] != 'Z') {
                int sign = bytes[position] == '-' ? -1 : 1;
                int hours = 0;
                int minutes = 0;
                if (!readField(bytes, position + 1, hours))
                    return false;
                // The minutes are read only when the text reaches past position + 4, so "+05"
                // alone gives 300.
                if (position + 4 < bytes.size() && !readField(bytes, position + 4, minutes))
                    return false;
                offset = sign * (hours * 60 + minutes);
            }
        } else {
            // Formats without a zone take their offset from getUtcOffsetMinutes.
            offset = getUtcOffsetMinutes();
        }
    }

    // The value is built and committed only after every check has passed, so a refused text leaves
    // the bound DateTime untouched.
    DateTime value(year, month, day, hour, minute, second);
    value.setOffsetMinutes(static_cast<std::int16_t>(offset));
    *value_ = value;
    valid_ = true;
    return true;
}

bool XMLDateTime::finishRead()
{
    // Answers the result of the last readText, or true after construction or resetValue.
    return valid_;
}

void XMLDateTime::resetValue()
{
    wasRead_ = false;
    valid_ = true;
    // An element that never receives text keeps the current time. Format 1 then drops the time and
    // format 2 drops the date.
    value_->setToNow();
    if (format_ == 1)
        value_->clearTime();
    else if (format_ == 2)
        value_->clearDate();
}

const char* XMLDateTime::getTag() const
{
    return tag_;
}

const char* XMLDateTime::getPrefix() const
{
    return prefix_;
}

}  // namespace orvanta
