/*
 * Derives the 32-bit and real readings from getInt64 and routes 64-bit and real writes into
 * setInt32, so a subclass needs to supply only those two.
 */
#include "parameters/WholeNumberSetting.h"

#include "foundation/Narrowing.h"

namespace orvanta {

std::int32_t& WholeNumberSetting::getInt32(std::int32_t& value) const
{
    std::int64_t number = 0;
    // A value outside the 32-bit range keeps only its low bits, so 4294967301 (2^32 + 5) reads as
    // 5.
    value = static_cast<std::int32_t>(getInt64(number));
    return value;
}

double& WholeNumberSetting::getReal(double& value) const
{
    std::int64_t number = 0;
    value = static_cast<double>(getInt64(number));
    return value;
}

void WholeNumberSetting::setInt64(std::int64_t value)
{
    setInt32(static_cast<std::int32_t>(value));
}

void WholeNumberSetting::setReal(double value)
{
    setInt32(truncateToInt32(value));
}

}  // namespace orvanta
