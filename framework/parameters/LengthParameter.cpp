/*
 * Makes every cell setting of a length parameter a LengthSetting that holds the cell's real value.
 */
#include "parameters/LengthParameter.h"

#include "parameters/LengthSetting.h"

namespace orvanta {

std::unique_ptr<Setting> LengthParameter::makeValueSetting(const double& value) const
{
    return std::make_unique<LengthSetting>(value);
}

}  // namespace orvanta
