/*
 * Default node behaviour: enabled by default, clear resets through resetValue, and ending or
 * empty-tag reads always succeed.
 */
#include "persistence/Shipping.h"

namespace orvanta {

Shipping::~Shipping() = default;

void Shipping::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

void Shipping::clear()
{
    resetValue();
}

bool Shipping::finishRead()
{
    return true;
}

bool Shipping::readEmpty()
{
    return true;
}

bool Shipping::isEnabled() const
{
    return enabled_;
}

}  // namespace orvanta
