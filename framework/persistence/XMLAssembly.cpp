/*
 * Default record behaviour: nothing to reset, stray text accepted, and every read finishes
 * successfully.
 */
#include "persistence/XMLAssembly.h"

namespace orvanta {

void XMLAssembly::resetValue() {}

bool XMLAssembly::readText(const String&)
{
    return true;
}

bool XMLAssembly::finishRead()
{
    return true;
}

}  // namespace orvanta
