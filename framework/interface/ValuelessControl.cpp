/*
 * A dialog-control base for controls without a value: reading a setting always gives null, and
 * writing one is ignored.
 */
#include "interface/ValuelessControl.h"

namespace orvanta {

ValuelessControl::ValuelessControl(const ControlLink& link, std::int16_t itemCount, std::int16_t valueCount)
    : DialogControl(link, itemCount, valueCount)
{
}

ValuelessControl::~ValuelessControl() = default;

std::unique_ptr<Setting> ValuelessControl::getSetting(std::int16_t, std::int16_t) const
{
    // Callers must expect null here for any index and value index.
    return nullptr;
}

void ValuelessControl::setSetting(const Setting&, std::int16_t, std::int16_t) {}

}  // namespace orvanta
