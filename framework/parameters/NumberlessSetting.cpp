/*
 * Gives the settings that hold no number a numeric face. The numeric and date getters write 0 or
 * the empty date, and each numeric or date setter ignores its argument and calls the virtual
 * clear. Writing a number therefore resets such a setting rather than failing.
 */
#include "parameters/NumberlessSetting.h"

namespace orvanta {

std::int64_t& NumberlessSetting::getInt64(std::int64_t& value) const
{
    value = 0;
    return value;
}

DateTime& NumberlessSetting::getDateTime(DateTime& value) const
{
    value = DateTime();
    return value;
}

std::int32_t& NumberlessSetting::getInt32(std::int32_t& value) const
{
    value = 0;
    return value;
}

double& NumberlessSetting::getReal(double& value) const
{
    value = 0.0;
    return value;
}

void NumberlessSetting::setInt64(std::int64_t)
{
    // The argument is dropped, and clear is the override of the concrete class.
    clear();
}

void NumberlessSetting::setDateTime(const DateTime&)
{
    clear();
}

void NumberlessSetting::setInt32(std::int32_t)
{
    clear();
}

void NumberlessSetting::setReal(double)
{
    clear();
}

}  // namespace orvanta
