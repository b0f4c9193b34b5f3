#include "parameters/Int64Setting.h"

#include "foundation/Formatting.h"
#include "foundation/Narrowing.h"
#include "parameters/TimeSetting.h"

namespace orvanta {

Int64Setting::Int64Setting(std::int64_t value) : value(value)
{
    markModified();
}

std::unique_ptr<Setting> Int64Setting::clone() const
{
    return copyOf(*this);
}

void Int64Setting::assign(const Setting& other)
{
    if (&other == this)
        return;
    if (const auto* integer = dynamic_cast<const Int64Setting*>(&other))
        setInt64(integer->value);
    else
        Setting::assign(other);
}

std::int64_t& Int64Setting::getInt64(std::int64_t& result) const
{
    result = value;
    return result;
}

DateTime& Int64Setting::getDateTime(DateTime& result) const
{
    result = TimeSetting::fromSeconds(static_cast<std::int32_t>(value));
    return result;
}

std::int32_t& Int64Setting::getInt32(std::int32_t& result) const
{
    result = static_cast<std::int32_t>(value);
    return result;
}

double& Int64Setting::getReal(double& result) const
{
    result = static_cast<double>(value);
    return result;
}

String& Int64Setting::getText(String& result) const
{
    result = toString(value);
    return result;
}

bool Int64Setting::isEqual(const Setting& other) const
{
    const auto* integer = dynamic_cast<const Int64Setting*>(&other);
    return integer != nullptr && value == integer->value;
}

bool Int64Setting::isLess(const Setting& other) const
{
    const auto* integer = dynamic_cast<const Int64Setting*>(&other);
    return integer != nullptr && value < integer->value;
}

bool Int64Setting::isEmpty() const
{
    return value == 0;
}

std::int32_t Int64Setting::getKind() const
{
    return Int64Kind;
}

void Int64Setting::clear()
{
    setInt32(0);
}

void Int64Setting::setInt64(std::int64_t number)
{
    value = number;
    markModified();
}

void Int64Setting::setDateTime(const DateTime& date)
{
    setInt64(date.toEpochSeconds());
}

void Int64Setting::setInt32(std::int32_t number)
{
    setInt64(number);
}

void Int64Setting::setReal(double number)
{
    setInt64(truncateToInteger<std::int64_t>(number));
}

void Int64Setting::setText(const String& text)
{
    setInt64(parseInt64(text).value);
}

}  // namespace orvanta
