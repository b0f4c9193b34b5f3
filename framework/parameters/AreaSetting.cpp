/*
 * A real-valued area setting whose text is written and read in the host's number format code 3,
 * with no unit conversion either way.
 */
#include "parameters/AreaSetting.h"

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

constexpr NumberFormat TextFormat(3);

}  // namespace

AreaSetting::AreaSetting()
{
    markModified();
}

AreaSetting::AreaSetting(double value) : RealSetting(value) {}

std::unique_ptr<Setting> AreaSetting::clone() const
{
    return copyOf(*this);
}

String& AreaSetting::getText(String& result) const
{
    result = toString(getValue(), TextFormat);
    return result;
}

std::int32_t AreaSetting::getKind() const
{
    return AreaKind;
}

void AreaSetting::setText(const String& text)
{
    // Text is stored unconverted through setReal, so the setting is marked modified as with any
    // real.
    setReal(parseDouble(text, TextFormat).value);
}

}  // namespace orvanta
