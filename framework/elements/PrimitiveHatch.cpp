/*
 * Turns a host hatch record into a polygon primitive with a fill index, a contour flag, a
 * background pen and gradient flags, and writes it to a 2D script. writeScript2D calls
 * writeHatchHead, which puts the vertex buffer and then the contour and fill attributes, and then
 * writes a poly statement that reads the buffer back. Subclasses reuse the head and write their
 * own statement. A gradient fill stores its defined name and a marker current fill in the
 * ScriptContext, so later hatches written with the same context skip what is already in force.
 */
#include "elements/PrimitiveHatch.h"

#include "host/api/PrimitiveRecords.h"
#include "attributes/AttributeLink.h"
#include "attributes/Fill.h"
#include "foundation/DataBufferOut.h"
#include "parameters/AttributeStatement.h"
#include "parameters/ScriptContext.h"
#include "elements/ScriptOutput.h"

namespace orvanta {

namespace {

// The values that stand for the two gradient fills in a context's current
// fill, so that the next ordinary fill statement is always due.
constexpr std::int32_t LinearGradientFill = 32767;
constexpr std::int32_t RadialGradientFill = 32766;

}  // namespace

// Only the low 16 bits of the fill index are kept; the record's fill pen goes to the polygon base
// as its fill pen.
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

bool PrimitiveHatch::writeFillAttributes(DataBufferOut& out, ScriptContext* context, const CadPoint&,
                                         std::int16_t indent) const
{
    if (context == nullptr || !isWritable())
        return true;
    if (!isGradient()) {
        writeAttributeStatement(Fill(AttributeLink(fillIndex, AttributeType::Fill)), out, *context, indent, 0, true,
                                true);
        return true;
    }
    const bool linear = isLinearGradient();
    const String name(linear ? "orvantaLinearGradient" : "orvantaRadialGradient");
    // Stored as the context's current fill after a set, so the next gradient hatch of the same
    // kind skips its own set statement.
    const std::int32_t fillValue = linear ? LinearGradientFill : RadialGradientFill;
    if ((linear ? context->getLinearGradientName() : context->getRadialGradientName()).isEmpty()) {
        writeScriptTabs(out, indent);
        out << (linear ? "define linear_gradient_fill " : "define radial_gradient_fill ") << name << "\n";
        if (linear)
            context->setLinearGradientName(name);
        else
            context->setRadialGradientName(name);
    }
    if (static_cast<std::int16_t>(context->getCurrent(AttributeType::Fill)) != fillValue) {
        writeScriptTabs(out, indent);
        out << "set fill " << name << "\n";
        context->setCurrent(AttributeType::Fill, fillValue, 0);
    }
    return true;
}

std::int16_t PrimitiveHatch::writeHatchHead(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                            std::int16_t indent) const
{
    // A zero count means the polygon is not writable; returning before the attributes leaves the
    // context's state untouched.
    const std::int16_t count = writeVertexBuffer(out, offset, indent, true);
    if (count == 0)
        return 0;
    writeContourAttributes(out, context, offset, indent);
    writeFillAttributes(out, context, offset, indent);
    return count;
}

bool PrimitiveHatch::writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                   std::int16_t indent) const
{
    const std::int16_t count = writeHatchHead(out, context, offset, indent);
    if (count == 0)
        return true;
    writePolyStatement(out, context, indent, count, hasFill(), getStatus(), getBackgroundPen());
    return scriptResult(out);
}

}  // namespace orvanta
