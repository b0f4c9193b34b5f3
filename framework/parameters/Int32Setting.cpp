#include "parameters/Int32Setting.h"

#include "foundation/Formatting.h"
#include "foundation/Narrowing.h"
#include "parameters/TimeSetting.h"

namespace orvanta {

namespace {

constexpr NumberFormat IntegerFormat(8);

}  // namespace

Int32Setting::Int32Setting(std::int32_t value) : value(value)
{
    markModified();
}

std::unique_ptr<Setting> Int32Setting::clone() const
{
    return copyOf(*this);
}

void Int32Setting::assign(const Setting& other)
{
    if (&other == this)
        return;
    if (const auto* integer = dynamic_cast<const Int32Setting*>(&other))
        setInt32(integer->value);
    else
        Setting::assign(other);
}

std::int64_t& Int32Setting::getInt64(std::int64_t& result) const
{
    result = value;
    return result;
}

DateTime& Int32Setting::getDateTime(DateTime& result) const
{
    result = TimeSetting::fromSeconds(value);
    return result;
}

std::int32_t& Int32Setting::getInt32(std::int32_t& result) const
{
    result = value;
    return result;
}

double& Int32Setting::getReal(double& result) const
{
    result = value;
    return result;
}

String& Int32Setting::getText(String& result) const
{
    result = toString(static_cast<long>(value), IntegerFormat);
    return result;
}

bool Int32Setting::isEqual(const Setting& other) const
{
    const auto* integer = dynamic_cast<const Int32Setting*>(&other);
    return integer != nullptr && value == integer->value;
}

bool Int32Setting::isLess(const Setting& other) const
{
    const auto* integer = dynamic_cast<const Int32Setting*>(&other);
    return integer != nullptr && value < integer->value;
}

bool Int32Setting::isEmpty() const
{
    return value == 0;
}

std::int32_t Int32Setting::getKind() const
{
    return Int32Kind;
}

void Int32Setting::clear()
{
    setInt32(0);
}

void Int32Setting::setInt64(std::int64_t number)
{
    setInt32(static_cast<std::int32_t>(number));
}

void Int32Setting::setDateTime(const DateTime& date)
{
    setInt32(static_cast<std::int32_t>(date.toEpochSeconds()));
}

void Int32Setting::setInt32(std::int32_t number)
{
    value = number;
    markModified();
}

void Int32Setting::setReal(double number)
{
    setInt32(truncateToInt32(number));
}

void Int32Setting::setText(const String& text)
{
    setInt32(parseInt(text).value);
}

}  // namespace orvanta
