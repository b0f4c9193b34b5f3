/*
 * Builds a pen owned by the caller from a pen index, keeping only the low 16 bits.
 */
#include "elements/PlanRoles.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Pen.h"

namespace orvanta {

Pen* penOf(std::int32_t index)
{
    return new Pen(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Pen));
}

}  // namespace orvanta
