/*
 * Implements a real setting for lengths. Text is written and parsed with the same NumberFormat, so
 * a written value reads back through setReal, and the kind answered is LengthKind.
 */
#include "parameters/LengthSetting.h"

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

constexpr NumberFormat TextFormat(6);

}  // namespace

LengthSetting::LengthSetting()
{
    // Marking it modified here puts even a fresh 0.0 in the modified state.
    markModified();
}

LengthSetting::LengthSetting(double value) : RealSetting(value) {}

std::unique_ptr<Setting> LengthSetting::clone() const
{
    return copyOf(*this);
}

String& LengthSetting::getText(String& result) const
{
    result = toString(getValue(), TextFormat);
    return result;
}

std::int32_t LengthSetting::getKind() const
{
    return LengthKind;
}

void LengthSetting::setText(const String& text)
{
    setReal(parseDouble(text, TextFormat).value);
}

}  // namespace orvanta
