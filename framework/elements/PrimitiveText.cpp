/*
 * Holds a text's characters as its String base, its anchor as its CadPoint base and its rotation
 * in radians, with its pen, line type and source tag in its Primitive base. Only the anchor counts
 * for hit testing and bounds, and the 2D script writes a text2 statement at the anchor. The
 * host-record and element constructors never enable a 3D script.
 */
#include "elements/PrimitiveText.h"

#include "elements/PrimitiveTarget.h"
#include "elements/Text.h"
#include "host/api/PrimitiveRecords.h"
#include "elements/ScriptOutput.h"
#include "foundation/DataBufferOut.h"

namespace orvanta {

// The anchor at z 0 and the angle come from the record; the characters come from text.
PrimitiveText::PrimitiveText(const API::TextPrimitive& record, const String& text, std::int32_t lineType,
                             bool has2DScript)
    : String(text), CadPoint(record.anchor, 0.0), Primitive(record.head, lineType, has2DScript, false),
      angle(record.angle)
{
}

PrimitiveText::PrimitiveText(const Text& element, bool has2DScript)
    : String(element.getText().getText()), CadPoint(element.getLocation()), Primitive(element, has2DScript, false),
      angle(element.getAngle())
{
}

PrimitiveText::PrimitiveText(const String& text, const CadPoint& anchor, double angle, std::int16_t sourceTag,
                             std::int32_t pen, bool has2DScript, bool has3DScript)
    : String(text), CadPoint(anchor), Primitive(sourceTag, pen, DefaultLineType, has2DScript, has3DScript), angle(angle)
{
}

PrimitiveText::~PrimitiveText() = default;

bool PrimitiveText::hitTest(const CadPoint& point, double tolerance) const
{
    return isEqual2D(point, tolerance);
}

std::unique_ptr<Cube> PrimitiveText::getBounds() const
{
    // The text's extent is not measured, so the box has zero size at the anchor.
    return std::make_unique<Cube>(getAnchor(), getAnchor());
}

void PrimitiveText::move(const CadPoint& offset)
{
    CadPoint::operator+=(offset);
}

bool PrimitiveText::draw(PrimitiveTarget& target, const CadPoint& offset) const
{
    target.drawText(*this, offset);
    return true;
}

bool PrimitiveText::writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                  std::int16_t indent) const
{
    if (!has2DScript())
        return true;
    writeAttributes(out, context, indent, 0, true);
    writeScriptTabs(out, indent);
    out << "text2 ";
    writeScriptCoordinates(out, getAnchor(), offset, true);
    out << " \"";
    // The cast selects the String base, so the characters are written rather than the anchor.
    out << static_cast<const String&>(*this);
    out << "\"\n";
    return scriptResult(out);
}

}  // namespace orvanta
