/*
 * Stores an angle in radians but shows and reads it as degrees in the host's number format code 4.
 * Text goes through the shared toString/parseDouble helpers, converting at the boundary.
 */
#include "parameters/AngleSetting.h"

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double RadiansPerDegree = 0.017453292519943295;
constexpr std::int16_t DegreeFormat = 4;

}  // namespace

AngleSetting::AngleSetting()
{
    // The default constructor marks the setting modified, as the value constructor's header
    // promises.
    markModified();
}

AngleSetting::AngleSetting(double value) : RealSetting(value) {}

std::unique_ptr<Setting> AngleSetting::clone() const
{
    return copyOf(*this);
}

String& AngleSetting::getText(String& result) const
{
    // Converts to degrees before formatting: a stored value of π gives the text for 180.
    result = toString(getValue() * DegreesPerRadian, NumberFormat(getTextFormat()));
    return result;
}

std::int32_t AngleSetting::getKind() const
{
    return AngleKind;
}

void AngleSetting::setText(const String& text)
{
    // Parsed degrees become radians: "90" stores about 1.5708. A failed parse stores whatever
    // value the parser reports.
    setReal(parseDouble(text, NumberFormat(getTextFormat())).value * RadiansPerDegree);
}

std::int16_t AngleSetting::getTextFormat() const
{
    return DegreeFormat;
}

}  // namespace orvanta
