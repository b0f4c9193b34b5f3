#include "elements/PrimitivePoint.h"

#include "host/api/PrimitiveRecords.h"

namespace orvanta {

PrimitivePoint::PrimitivePoint(const API::PointPrimitive& record, bool has2DScript, bool has3DScript)
    : CadPoint(record.location, 0.0), Primitive(record.head, DefaultLineType, has2DScript, has3DScript)
{
}

PrimitivePoint::PrimitivePoint(const CadPoint& point, std::int16_t sourceTag, std::int32_t pen, bool has2DScript,
                               bool has3DScript)
    : CadPoint(point), Primitive(sourceTag, pen, DefaultLineType, has2DScript, has3DScript)
{
}

bool PrimitivePoint::hitTest(const CadPoint& point, double tolerance) const
{
    return isEqual2D(point, tolerance);
}

std::unique_ptr<Cube> PrimitivePoint::getBounds() const
{
    return std::make_unique<Cube>(*this, *this);
}

void PrimitivePoint::move(const CadPoint& offset)
{
    CadPoint::operator+=(offset);
}

}  // namespace orvanta
