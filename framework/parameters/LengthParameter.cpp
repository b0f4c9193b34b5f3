#include "parameters/LengthParameter.h"

#include "parameters/RealSetting.h"

namespace orvanta {

std::unique_ptr<Setting> LengthParameter::makeValueSetting(const double& value) const
{
    return std::make_unique<RealSetting>(value);
}

}  // namespace orvanta
