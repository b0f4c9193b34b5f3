/*
 * Fixes at construction how many decimals an XMLLength writes, from its length unit and the
 * precision asked for.
 */
#include "persistence/XMLLength.h"

#include <cmath>

namespace orvanta {

std::uint16_t decimalsForUnit(std::int32_t unit, double precision)
{
    // places is the rounded exponent of precision relative to 0.0001: 0.0001 gives 0, 0.01 gives
    // 2, and 0.5 gives floor(log10(5000) + 0.5) = 4.
    double scaled = std::floor(std::log10(std::fabs(precision) * 10000.0) + 0.5);
    // A precision of 0 (or not a number) asks for no rounding: the unit's own decimals.
    auto places = std::isfinite(scaled) ? static_cast<int>(scaled) : 0;
    int most = 4;
    if (unit == 2 || unit == 5)
        most = 2;
    else if (unit == 3)
        most = 1;
    else if (unit == 4)
        most = 3;
    // For example, unit 0 at 0.01 gives 4 - 2 = 2 decimals, while unit 3 at 0.01 gives 1 - 2,
    // which is clamped to 0.
    int decimals = most - places;
    return static_cast<std::uint16_t>(decimals < 0 ? 0 : decimals);
}

XMLLength::XMLLength(double* member, std::int32_t unit, const char* tag, bool attribute, const char* prefix)
    : XMLLength(member, unit, 0.0001, tag, attribute, prefix)
{
}

XMLLength::XMLLength(double* member, std::int32_t unit, double precision, const char* tag, bool attribute,
                     const char* prefix)
    : XMLNumber(member, tag, attribute, prefix), decimals_(decimalsForUnit(unit, precision))
{
}

std::uint16_t XMLLength::getDecimals() const
{
    return decimals_;
}

}  // namespace orvanta
