/*
 * Holds the pen, line type, source tag and script flags every drawing primitive shares. They are
 * taken from a host primitive record, from an element's pen and line style, or from plain values.
 * Attributes are written as pen and line type statements; the base drawing and script writers do
 * nothing and report success.
 */
#include "elements/Primitive.h"

#include "host/api/PrimitiveRecords.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/Element.h"
#include "parameters/AttributeStatement.h"

#include <memory>

namespace orvanta {

Primitive::Primitive(const API::PrimitiveHead& head, std::int32_t lineType, bool has2DScript, bool has3DScript)
    : sourceTag(head.sourceTag), pen(head.pen), lineType(lineType), with2DScript(has2DScript), with3DScript(has3DScript)
{
}

namespace {

// The whole index record: a line keeps bits above the 16-bit index in its pen.
template <class Kind>
std::int32_t indexRecordOf(std::unique_ptr<Kind> attribute)
{
    // A null attribute gives 0; the unique_ptr deletes the attribute the element answered once its
    // record is read.
    return attribute ? attribute->getLink().getIndexRecord() : 0;
}

}  // namespace

Primitive::Primitive(const Element& element, bool has2DScript, bool has3DScript)
    : sourceTag(element.getDrawIndex()), pen(indexRecordOf(std::unique_ptr<Pen>(element.getPen(1)))),
      lineType(indexRecordOf(std::unique_ptr<LineStyle>(element.getLineStyle(1)))), with2DScript(has2DScript),
      with3DScript(has3DScript)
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

bool Primitive::writeScript2D(DataBufferOut&, ScriptContext*, const CadPoint&, std::int16_t) const
{
    return true;
}

bool Primitive::writeScript3D(DataBufferOut&, ScriptContext*, const CadPoint&, std::int16_t) const
{
    return true;
}

void Primitive::writeAttributes(DataBufferOut& out, ScriptContext* context, std::int16_t indent, std::int32_t penSlot,
                                bool withLineType) const
{
    // Without a script context nothing is written.
    if (context == nullptr)
        return;
    // The pen is written into penSlot; the line type follows only when withLineType is set, and
    // always with slot 0.
    writeAttributeStatement(Pen(AttributeLink(pen, AttributeType::Pen)), out, *context, indent, penSlot, true, true);
    if (withLineType)
        writeAttributeStatement(LineStyle(AttributeLink(lineType, AttributeType::LineStyle)), out, *context, indent, 0,
                                true, true);
}

}  // namespace orvanta
