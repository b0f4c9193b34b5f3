#include "elements/Primitive.h"

#include "host/api/PrimitiveRecords.h"

namespace orvanta {

Primitive::Primitive(const API::PrimitiveHead& head, std::int32_t lineType, bool has2DScript, bool has3DScript)
    : sourceTag(head.sourceTag), pen(head.pen), lineType(lineType), with2DScript(has2DScript), with3DScript(has3DScript)
{
}

Primitive::Primitive(std::int16_t sourceTag, std::int32_t pen, std::int32_t lineType, bool has2DScript,
                     bool has3DScript)
    : sourceTag(sourceTag), pen(pen), lineType(lineType), with2DScript(has2DScript), with3DScript(has3DScript)
{
}

bool Primitive::draw(PrimitiveTarget&, const CadPoint&) const
{
    return true;
}

}  // namespace orvanta
