/*
 * Keeps the element-or-attribute choice in one flag; finishing a read always succeeds.
 */
#include "persistence/XMLUnit.h"

namespace orvanta {

bool XMLUnit::isAttribute() const
{
    return attribute_;
}

void XMLUnit::setAttribute(bool attribute)
{
    attribute_ = attribute;
}

bool XMLUnit::finishRead()
{
    return true;
}

}  // namespace orvanta
