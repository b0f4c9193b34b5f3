/*
 * Default XMLArray behaviour: no item factory, no stored value, any text accepted, and reads
 * always succeed.
 */
#include "persistence/XMLArray.h"

namespace orvanta {

ShippingPtr XMLArray::makeItem()
{
    return nullptr;
}

void XMLArray::resetValue() {}

bool XMLArray::readText(const String&)
{
    return true;
}

bool XMLArray::finishRead()
{
    return true;
}

}  // namespace orvanta
