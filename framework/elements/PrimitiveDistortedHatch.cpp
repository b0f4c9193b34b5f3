#include "elements/PrimitiveDistortedHatch.h"

#include "host/api/PrimitiveRecords.h"

#include <algorithm>

namespace orvanta {

PrimitiveDistortedHatch::PrimitiveDistortedHatch(const API::PolyPrimitive& record, const API::HatchRecord& hatch,
                                                 const CadPolygon& polygon, bool has2DScript, bool has3DScript)
    : PrimitiveHatch(record, hatch, polygon, has2DScript, has3DScript), distortionOrigin(hatch.distortionOrigin, 0.0)
{
    std::copy(std::begin(hatch.distortionValues), std::end(hatch.distortionValues), distortionValues.begin());
}

PrimitiveDistortedHatch::~PrimitiveDistortedHatch() = default;

}  // namespace orvanta
