#include "elements/PrimitivePolygon.h"

#include "host/api/PrimitiveRecords.h"

namespace orvanta {

PrimitivePolygon::PrimitivePolygon(const API::PolyPrimitive& record, const CadPolygon& polygon, std::int32_t fillPen,
                                   bool has2DScript, bool has3DScript)
    : CadPolygon(polygon),
      Primitive(record.head, static_cast<std::uint16_t>(record.lineType), has2DScript, has3DScript),
      fillPen((fillPen & 0xFFFF) == 0 ? record.head.pen : fillPen), filled(record.filled != 0)
{
}

PrimitivePolygon::PrimitivePolygon(const API::PolyPrimitive& record, const CadPolygon& polygon, FillForm form,
                                   bool has2DScript, bool has3DScript)
    : CadPolygon(polygon),
      Primitive(record.head, static_cast<std::uint16_t>(record.lineType), has2DScript, has3DScript),
      fillPen(form == FillForm::FromRecord ? record.head.pen : 0),
      filled(form == FillForm::FromRecord && record.filled != 0)
{
}

PrimitivePolygon::PrimitivePolygon(const CadPolygon& polygon, std::int16_t sourceTag, std::int32_t pen,
                                   std::int32_t lineType, bool has2DScript, bool has3DScript)
    : CadPolygon(polygon), Primitive(sourceTag, pen, lineType, has2DScript, has3DScript)
{
}

PrimitivePolygon::~PrimitivePolygon() = default;

bool PrimitivePolygon::hitTest(const CadPoint& point, double tolerance) const
{
    return containsPoint(point, tolerance);
}

std::unique_ptr<Cube> PrimitivePolygon::getBounds() const
{
    return CadPolygon::getBounds();
}

void PrimitivePolygon::move(const CadPoint& offset)
{
    CadPolygon::operator+=(offset);
}

}  // namespace orvanta
