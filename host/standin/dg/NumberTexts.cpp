/*
 * Converts between numbers and UniString text. Formatting maps a format code to a fixed number of
 * decimals or to six significant digits, prints with snprintf, then strips trailing zeros and
 * turns "-0" into "0"; longs with a zero-decimal code are printed exactly. Parsing ignores the
 * format, trims blanks and one leading '+', and accepts only a whole finite number.
 */
#include "host/dg/NumberTexts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Decimals of a format code; -1 means significant digits instead.
int decimalsOf(std::int16_t format)
{
    switch (format) {
    case 3:
        return 4;
    case 4:
        return 2;
    case 6:
        return 4;
    case 8:
        return 0;
    default:
        return -1;
    }
}

std::string dropTrailingZeros(std::string text)
{
    // Integers and exponent forms are left alone, so "100" keeps its zeros, while "2.500" becomes
    // "2.5" and "3.000" becomes "3".
    if (text.find('.') == std::string::npos || text.find('e') != std::string::npos)
        return text;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

bool isBlank(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

}  // namespace

GS::UniString DGDoubleToString(double value, std::int16_t format)
{
    if (!std::isfinite(value))
        return GS::UniString(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
    const int decimals = decimalsOf(format);
    char buffer[512];
    if (decimals < 0)
        std::snprintf(buffer, sizeof buffer, "%.6g", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    const std::string text = dropTrailingZeros(buffer);
    // A small negative such as -0.001 at 2 decimals prints "-0.00", trims to "-0" and is shown as
    // "0".
    return GS::UniString(text == "-0" ? "0" : text.c_str());
}

GS::UniString DGLongToString(long value, std::int16_t format)
{
    // std::to_string keeps every digit of a long that a double could not hold exactly.
    if (decimalsOf(format) == 0)
        return GS::UniString(std::to_string(value).c_str());
    return DGDoubleToString(static_cast<double>(value), format);
}

bool DGStringToDouble(const GS::UniString& text, std::int16_t /*format*/, double* value)
{
    if (value == nullptr)
        return false;
    const std::string bytes = text.ToCStr();
    const char* begin = bytes.c_str();
    const char* end = begin + std::char_traits<char>::length(begin);
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    double result = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, result);
    // Rejects trailing text such as "1.5x", out-of-range values and infinities.
    if (error != std::errc() || stop != end || !std::isfinite(result))
        return false;
    *value = result;
    return true;
}
