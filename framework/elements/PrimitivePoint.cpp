/*
 * Holds a hotspot location as its CadPoint base and its pen and source tag as its Primitive base,
 * always with the default line type. It hit-tests by equality in plan, bounds itself with a
 * zero-size box, and writes a hotspot2 statement in 2D and a hotspot statement in 3D.
 */
#include "elements/PrimitivePoint.h"

#include "host/api/PrimitiveRecords.h"
#include "elements/ScriptOutput.h"
#include "foundation/DataBufferOut.h"
#include "elements/Element.h"

namespace orvanta {

// The host record gives the plan location, placed at z 0.
PrimitivePoint::PrimitivePoint(const API::PointPrimitive& record, bool has2DScript, bool has3DScript)
    : CadPoint(record.location, 0.0), Primitive(record.head, DefaultLineType, has2DScript, has3DScript)
{
}

PrimitivePoint::PrimitivePoint(const Element& element, bool has2DScript, bool has3DScript)
    : CadPoint(element.getLocation()), Primitive(element, has2DScript, has3DScript)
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
    // Both corners are the same point, so the box has zero size.
    return std::make_unique<Cube>(*this, *this);
}

void PrimitivePoint::move(const CadPoint& offset)
{
    CadPoint::operator+=(offset);
}

bool PrimitivePoint::writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                   std::int16_t indent) const
{
    if (!has2DScript())
        return true;
    // Attributes are written before the statement, in slot 0.
    writeAttributes(out, context, indent, 0, false);
    writeScriptTabs(out, indent);
    out << "hotspot2 ";
    writeScriptCoordinates(out, *this, offset, false);
    out << "\n";
    return scriptResult(out);
}

bool PrimitivePoint::writeScript3D(DataBufferOut& out, ScriptContext*, const CadPoint& offset,
                                   std::int16_t indent) const
{
    // The 3D hotspot writes no attributes and ignores the context.
    if (!has3DScript())
        return true;
    writeScriptTabs(out, indent);
    out << "hotspot ";
    writeScriptCoordinates3D(out, *this, offset, false);
    out << "\n";
    return scriptResult(out);
}

}  // namespace orvanta
