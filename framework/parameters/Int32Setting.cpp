/*
 * Converts an Int32Setting to and from text. Writing uses the file's integer NumberFormat, and
 * reading parses an integer and stores it through setInt32.
 */
#include "parameters/Int32Setting.h"

#include "foundation/Formatting.h"

namespace orvanta {

namespace {

constexpr NumberFormat IntegerFormat(8);

}  // namespace

Int32Setting::Int32Setting(std::int32_t value) : NumberSetting(value) {}

String& Int32Setting::getText(String& result) const
{
    // The value is widened to long to match the formatting call that takes a NumberFormat.
    result = toString(static_cast<long>(value), IntegerFormat);
    return result;
}

void Int32Setting::setText(const String& text)
{
    setInt32(parseInt(text).value);
}

}  // namespace orvanta
