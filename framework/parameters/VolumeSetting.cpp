/*
 * Stores a volume as a RealSetting real and converts it to and from text with one number format,
 * so text read from input is stored through setReal like any other number.
 */
#include "parameters/VolumeSetting.h"

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

constexpr NumberFormat TextFormat(3);

}  // namespace

VolumeSetting::VolumeSetting()
{
    // Only the default constructor marks the setting modified here; the value constructor leaves
    // the state to RealSetting.
    markModified();
}

VolumeSetting::VolumeSetting(double value) : RealSetting(value) {}

std::unique_ptr<Setting> VolumeSetting::clone() const
{
    return copyOf(*this);
}

String& VolumeSetting::getText(String& result) const
{
    result = toString(getValue(), TextFormat);
    return result;
}

std::int32_t VolumeSetting::getKind() const
{
    return VolumeKind;
}

void VolumeSetting::setText(const String& text)
{
    setReal(parseDouble(text, TextFormat).value);
}

}  // namespace orvanta
