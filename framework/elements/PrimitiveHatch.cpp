#include "elements/PrimitiveHatch.h"

#include "host/api/PrimitiveRecords.h"

namespace orvanta {

PrimitiveHatch::PrimitiveHatch(const API::PolyPrimitive& record, const API::HatchRecord& hatch,
                               const CadPolygon& polygon, bool has2DScript, bool has3DScript)
    : PrimitivePolygon(record, polygon, hatch.fillPen, has2DScript, has3DScript), backgroundPen(hatch.backgroundPen),
      fillIndex(static_cast<std::int16_t>(hatch.fillIndex & 0xFFFF)), contour(hatch.contour != 0),
      gradient(hatch.gradient != 0), linearGradient(hatch.linearGradient != 0)
{
}

PrimitiveHatch::~PrimitiveHatch() = default;

std::int32_t PrimitiveHatch::getBackgroundPen() const
{
    return hasFill() ? backgroundPen : getFillPen();
}

}  // namespace orvanta
