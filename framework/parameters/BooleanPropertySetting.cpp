/*
 * A boolean setting that changes only its text to "True" or "False"; parsing and every other
 * conversion come from BooleanSetting.
 */
#include "parameters/BooleanPropertySetting.h"

namespace orvanta {

BooleanPropertySetting::BooleanPropertySetting(bool value) : BooleanSetting(value) {}

std::unique_ptr<Setting> BooleanPropertySetting::clone() const
{
    return copyOf(*this);
}

String& BooleanPropertySetting::getText(String& result) const
{
    result = getValue() ? "True" : "False";
    return result;
}

}  // namespace orvanta
