/*
 * Marks list containers as arrays by always answering true to isArray.
 */
#include "persistence/ShippingArray.h"

namespace orvanta {

bool ShippingArray::isArray() const
{
    return true;
}

}  // namespace orvanta
