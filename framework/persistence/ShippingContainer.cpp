/*
 * Containers default to having attributes and to writing every child without stopping.
 */
#include "persistence/ShippingContainer.h"

namespace orvanta {

bool ShippingContainer::hasAttributes() const
{
    return true;
}

bool ShippingContainer::stopWriting()
{
    return false;
}

}  // namespace orvanta
