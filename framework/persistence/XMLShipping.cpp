/*
 * Default answers for nodes: no prefix, setTag ignored, never an attribute.
 */
#include "persistence/XMLShipping.h"

namespace orvanta {

XMLShipping::~XMLShipping() = default;

const char* XMLShipping::getPrefix() const
{
    return nullptr;
}

void XMLShipping::setTag(const char*) {}

bool XMLShipping::isAttribute() const
{
    return false;
}

}  // namespace orvanta
