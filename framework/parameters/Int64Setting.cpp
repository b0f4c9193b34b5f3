/*
 * Converts an Int64Setting to and from text: the value is written as plain decimal digits, and
 * parsed digits are stored back through setInt64.
 */
#include "parameters/Int64Setting.h"

#include "foundation/Formatting.h"

namespace orvanta {

Int64Setting::Int64Setting(std::int64_t value) : NumberSetting(value) {}

String& Int64Setting::getText(String& result) const
{
    result = toString(value);
    return result;
}

void Int64Setting::setText(const String& text)
{
    setInt64(parseInt64(text).value);
}

}  // namespace orvanta
