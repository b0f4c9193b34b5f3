/*
 * Builds the pen and font objects that Dimension's templates hand out from 16-bit indices, and
 * reads indices back from attributes.
 */
#include "elements/Dimension.h"

#include "attributes/AttributeType.h"
#include "attributes/Font.h"
#include "attributes/Pen.h"

namespace orvanta {

Dimension::Dimension(const ElementLink& link) : Element(link) {}

Dimension::~Dimension() = default;

Pen* Dimension::penOf(std::int32_t index)
{
    // Qualified so it calls the namespace function rather than this member itself.
    return orvanta::penOf(index);
}

Font* Dimension::fontOf(std::int32_t index)
{
    return new Font(AttributeLink(static_cast<std::int16_t>(index), AttributeType::Font));
}

std::int16_t Dimension::indexOf(const Attribute& attribute)
{
    return static_cast<std::int16_t>(attribute.getIndex());
}

}  // namespace orvanta
