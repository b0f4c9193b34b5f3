/*
 * Writes a hatch whose fill pattern carries a distortion: an origin on the plane and five values
 * copied from the host's hatch record at construction. The vertex buffer and the contour and fill
 * attributes come from the shared hatch head. Only the final poly statement differs, gaining the
 * fill control, the origin and the five values.
 */
#include "elements/PrimitiveDistortedHatch.h"

#include "host/api/PrimitiveRecords.h"
#include "foundation/DataBufferOut.h"
#include "elements/ScriptOutput.h"

#include <algorithm>

namespace orvanta {

PrimitiveDistortedHatch::PrimitiveDistortedHatch(const API::PolyPrimitive& record, const API::HatchRecord& hatch,
                                                 const CadPolygon& polygon, bool has2DScript, bool has3DScript)
    : PrimitiveHatch(record, hatch, polygon, has2DScript, has3DScript), distortionOrigin(hatch.distortionOrigin, 0.0)
{
    std::copy(std::begin(hatch.distortionValues), std::end(hatch.distortionValues), distortionValues.begin());
}

PrimitiveDistortedHatch::~PrimitiveDistortedHatch() = default;

bool PrimitiveDistortedHatch::writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                            std::int16_t indent) const
{
    const std::int16_t count = writeHatchHead(out, context, offset, indent);
    if (count == 0)
        return true;
    // Without a fill or without a context the plain hatch statement is written instead, so the
    // distortion does not reach the script.
    if (!hasFill() || context == nullptr) {
        writePolyStatement(out, context, indent, count, hasFill(), getStatus(), getBackgroundPen());
        return scriptResult(out);
    }
    const auto inner = static_cast<std::int16_t>(indent + 1);
    writeScriptTabs(out, indent);
    out << "poly2_b{5} " << count << ", " << getStatus() << ", 1, " << fillControl << ",\n";
    writeScriptTabs(out, inner);
    writeInlinePen(out, context, indent, 2, getFillPen());
    out << ", ";
    writeInlinePen(out, context, indent, 3, getBackgroundPen());
    out << ",\n";
    writeScriptTabs(out, inner);
    writeScriptCoordinates(out, distortionOrigin, offset, false);
    out << ",\n";
    writeScriptTabs(out, inner);
    // The first four values share one line, separated by commas; the fifth follows on a line of
    // its own.
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0)
            out << ", ";
        writeScriptNumber(out, distortionValues[i]);
    }
    out << ",\n";
    writeScriptTabs(out, inner);
    writeScriptNumber(out, distortionValues[4]);
    out << ",\n";
    writeScriptTabs(out, inner);
    writeBufferReference(out, count);
    return scriptResult(out);
}

}  // namespace orvanta
