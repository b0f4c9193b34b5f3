/*
 * Records answer false to isArray: their children are fixed and named.
 */
#include "persistence/ShippingAssembly.h"

namespace orvanta {

bool ShippingAssembly::isArray() const
{
    return false;
}

}  // namespace orvanta
