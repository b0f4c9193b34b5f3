/*
 * A map proxy is a list with no item factory that passes each finished child to its target map.
 */
#include "persistence/XMLMapProxy.h"

namespace orvanta {

bool XMLMapProxy::isArray() const
{
    return true;
}

ShippingPtr XMLMapProxy::makeItem()
{
    return nullptr;
}

bool XMLMapProxy::insert(Shipping& child)
{
    return target_->insert(child);
}

}  // namespace orvanta
