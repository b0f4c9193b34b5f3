/*
 * Holds a straight segment as its Line base and a pen, line type and source tag as its Primitive
 * base. It offers hit testing, bounds, moving, drawing into a PrimitiveTarget, and writing 2D and
 * 3D script statements. A line built from a host record gets z 0 on both ends.
 */
#include "elements/PrimitiveLine.h"

#include "elements/LineElement.h"
#include "elements/PrimitiveTarget.h"
#include "host/api/PrimitiveRecords.h"
#include "elements/ScriptOutput.h"
#include "foundation/DataBufferOut.h"

namespace orvanta {

PrimitiveLine::PrimitiveLine(const API::LinePrimitive& record, bool has2DScript, bool has3DScript)
    : Line(CadPoint(record.begin, 0.0), CadPoint(record.end, 0.0)),
      Primitive(record.head, static_cast<std::uint16_t>(record.lineType), has2DScript, has3DScript)
{
}

PrimitiveLine::PrimitiveLine(const LineElement& element, bool has2DScript, bool has3DScript)
    : Line(element.getLocation(), element.getEndPoint()), Primitive(element, has2DScript, has3DScript)
{
}

PrimitiveLine::PrimitiveLine(const CadPoint& start, const CadPoint& end, std::int16_t sourceTag, std::int32_t pen,
                             std::int32_t lineType, bool has2DScript, bool has3DScript)
    : Line(start, end), Primitive(sourceTag, pen, lineType, has2DScript, has3DScript)
{
}

bool PrimitiveLine::hitTest(const CadPoint& point, double tolerance) const
{
    return contains2D(point, tolerance);
}

std::unique_ptr<Cube> PrimitiveLine::getBounds() const
{
    // Start and end need not be the lower and upper corners, so normalise() is applied to the box
    // before it is returned.
    auto bounds = std::make_unique<Cube>(getStart(), getEnd());
    bounds->normalise();
    return bounds;
}

void PrimitiveLine::move(const CadPoint& offset)
{
    Line::operator+=(offset);
}

bool PrimitiveLine::draw(PrimitiveTarget& target, const CadPoint& offset) const
{
    target.drawLine(*this, offset);
    return true;
}

bool PrimitiveLine::writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                  std::int16_t indent) const
{
    // Without a 2D script nothing is written and the call still answers true.
    if (!has2DScript())
        return true;
    writeAttributes(out, context, indent, isInFillLines() ? 2 : 0, true);
    writeScriptTabs(out, indent);
    out << "line2 ";
    // The start takes a trailing comma to separate it from the end, which has none.
    writeScriptCoordinates(out, getStart(), offset, true);
    out << " ";
    writeScriptCoordinates(out, getEnd(), offset, false);
    out << "\n";
    return scriptResult(out);
}

bool PrimitiveLine::writeScript3D(DataBufferOut& out, ScriptContext*, const CadPoint& offset, std::int16_t indent) const
{
    // No attributes are written here and the context is not used; the 3D statement carries only
    // the two ends.
    if (!has3DScript())
        return true;
    writeScriptTabs(out, indent);
    out << "lin_ ";
    writeScriptCoordinates3D(out, getStart(), offset, true);
    out << " ";
    writeScriptCoordinates3D(out, getEnd(), offset, false);
    out << "\n";
    return scriptResult(out);
}

}  // namespace orvanta
