/*
 * Gives the real setting its text form, its tolerance-based comparisons and its emptiness test,
 * plus text and date setters that replace the inherited value.
 */
#include "parameters/RealSetting.h"

#include <cmath>

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

constexpr double EqualTolerance = 1e-4;
constexpr double EmptyTolerance = 1e-5;
constexpr NumberFormat RealFormat(3);

}  // namespace

RealSetting::RealSetting(double value) : NumberSetting(value) {}

String& RealSetting::getText(String& result) const
{
    result = toString(value, RealFormat);
    return result;
}

bool RealSetting::isEqual(const Setting& other) const
{
    // When valueOf answers null, both comparisons answer false.
    const double* number = valueOf(other);
    return number != nullptr && std::fabs(value - *number) <= EqualTolerance;
}

bool RealSetting::isLess(const Setting& other) const
{
    const double* number = valueOf(other);
    // Example: value 1.0 against 1.00005 differs by 5e-5, which is within the tolerance, so
    // neither is less than the other and isEqual answers true.
    return number != nullptr && *number - value > EqualTolerance;
}

bool RealSetting::isEmpty() const
{
    return std::fabs(value) <= EmptyTolerance;
}

void RealSetting::setDateTime(const DateTime& date)
{
    value = static_cast<double>(date.toEpochSeconds());
}

void RealSetting::setText(const String& text)
{
    value = parseDouble(text).value;
}

}  // namespace orvanta
