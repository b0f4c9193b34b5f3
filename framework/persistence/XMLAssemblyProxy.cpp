/*
 * Marks the assembly proxy as a record, not a list.
 */
#include "persistence/XMLAssemblyProxy.h"

namespace orvanta {

bool XMLAssemblyProxy::isArray() const
{
    return false;
}

}  // namespace orvanta
