#include "parameters/RealSetting.h"

#include <cmath>

#include "foundation/Formatting.h"
#include "foundation/Narrowing.h"
#include "parameters/TimeSetting.h"

namespace orvanta {

namespace {

constexpr double EqualTolerance = 1e-4;
constexpr double EmptyTolerance = 1e-5;
constexpr NumberFormat RealFormat(3);

}  // namespace

RealSetting::RealSetting(double value) : value(value)
{
    markModified();
}

std::unique_ptr<Setting> RealSetting::clone() const
{
    return copyOf(*this);
}

void RealSetting::assign(const Setting& other)
{
    if (&other == this)
        return;
    if (const auto* real = dynamic_cast<const RealSetting*>(&other))
        setReal(real->value);
    else
        Setting::assign(other);
}

std::int64_t& RealSetting::getInt64(std::int64_t& result) const
{
    result = truncateToInteger<std::int64_t>(value);
    return result;
}

DateTime& RealSetting::getDateTime(DateTime& result) const
{
    result = TimeSetting::fromSeconds(truncateToInt32(value));
    return result;
}

std::int32_t& RealSetting::getInt32(std::int32_t& result) const
{
    result = truncateToInt32(value);
    return result;
}

double& RealSetting::getReal(double& result) const
{
    result = value;
    return result;
}

String& RealSetting::getText(String& result) const
{
    result = toString(value, RealFormat);
    return result;
}

bool RealSetting::isEqual(const Setting& other) const
{
    const auto* real = dynamic_cast<const RealSetting*>(&other);
    return real != nullptr && std::fabs(value - real->value) <= EqualTolerance;
}

bool RealSetting::isLess(const Setting& other) const
{
    const auto* real = dynamic_cast<const RealSetting*>(&other);
    return real != nullptr && real->value - value > EqualTolerance;
}

bool RealSetting::isEmpty() const
{
    return std::fabs(value) <= EmptyTolerance;
}

std::int32_t RealSetting::getKind() const
{
    return RealKind;
}

void RealSetting::clear()
{
    setReal(0.0);
}

void RealSetting::setInt64(std::int64_t number)
{
    setReal(static_cast<double>(number));
}

void RealSetting::setDateTime(const DateTime& date)
{
    value = static_cast<double>(date.toEpochSeconds());
}

void RealSetting::setInt32(std::int32_t number)
{
    setReal(number);
}

void RealSetting::setReal(double number)
{
    value = number;
    markModified();
}

void RealSetting::setText(const String& text)
{
    value = parseDouble(text).value;
}

}  // namespace orvanta
