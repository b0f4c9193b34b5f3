/*
 * Marks the array proxy as a list and gives it no item factory.
 */
#include "persistence/XMLArrayProxy.h"

namespace orvanta {

bool XMLArrayProxy::isArray() const
{
    return true;
}

ShippingPtr XMLArrayProxy::makeItem()
{
    return nullptr;
}

}  // namespace orvanta
