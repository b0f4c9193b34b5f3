/*
 * Carries a polygon outline with holes as its CadPolygon base and a pen, line type and source tag
 * as its Primitive base, plus a fill pen and a filled flag, and writes it to a 2D script in two
 * steps. writeVertexBuffer writes every contour's vertices and edges after "put" and counts the
 * entries. writePolyStatement then writes poly2_a or poly2_b with that count and a get() that
 * reads the buffer back. writeScriptEdge writes one edge as a straight or an arc entry. Hatch
 * subclasses reuse these steps with their own attributes and status.
 */
#include "elements/PrimitivePolygon.h"

#include "host/api/PrimitiveRecords.h"
#include "attributes/AttributeLink.h"
#include "attributes/Pen.h"
#include "foundation/DataBufferOut.h"
#include "geometry/PolyEdge.h"
#include "parameters/AttributeStatement.h"
#include "elements/ScriptOutput.h"

#include <cmath>

namespace orvanta {

namespace {

// Converts the edge's sweep from radians to the degrees written in the script.
constexpr double DegreesPerRadian = 57.29577951308232;

}  // namespace

std::int16_t writeScriptEdge(DataBufferOut& out, const PolyEdge& edge, const CadPoint& offset, std::int16_t indent,
                             bool trailingComma)
{
    writeScriptTabs(out, indent);
    std::int16_t entries = 1;
    const double sweep = edge.getArcAngle();
    // A sweep no larger in size than the script's number step is written as a straight edge: only
    // its end point, one entry.
    if (std::fabs(sweep) <= ScriptNumberStep) {
        writeScriptCoordinates(out, edge.getEnd(), offset, true);
        out << " 1";
    } else {
        // An arc takes two entries: a line with its centre, then a line with the sweep in degrees;
        // a quarter turn of 1.5708 radians is written as 90.
        writeScriptCoordinates(out, edge.getCentre(), offset, true);
        out << " 901,\n";
        writeScriptTabs(out, indent);
        out << "0, ";
        writeScriptNumber(out, sweep * DegreesPerRadian);
        out << ", 4001";
        entries = 2;
    }
    if (trailingComma)
        out << ",";
    out << "\n";
    return entries;
}

// Only the low 16 bits decide whether a fill pen was given: 0x10000 counts as none, so the
// record's pen is used.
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

bool PrimitivePolygon::isWritable() const
{
    // Writing requires a 2D script and a polygon that is valid at the script's number step; every
    // write step checks this and writes nothing otherwise.
    return has2DScript() && isValid(true, ScriptNumberStep);
}

std::int16_t PrimitivePolygon::writeVertexBuffer(DataBufferOut& out, const CadPoint& offset, std::int16_t indent,
                                                 bool withPut) const
{
    if (!isWritable())
        return 0;
    const std::int32_t holes = getHoleCount();
    // Any hole makes every contour end with a terminator line, even when the polygon itself is
    // open.
    const bool closed = holes > 0 || isClosed();
    if (withPut) {
        writeScriptTabs(out, indent);
        out << "put ";
    }
    // The first entry continues the "put " line; every later one is indented.
    std::int16_t lineIndent = 0;
    std::int16_t count = 0;
    for (std::int32_t c = 0; c <= holes; ++c) {
        const CadPolygon& contour = getContour(c);
        const std::int32_t vertices = contour.getVertexCount();
        if (vertices == 0)
            continue;  // never in a valid polygon; nothing to index
        // A closed contour takes one entry more than it has vertices.
        const std::int32_t entries = vertices + (contour.isClosed() ? 1 : 0);
        for (std::int32_t j = 0; j < entries; ++j) {
            if (j == 0) {
                writeScriptTabs(out, lineIndent);
                lineIndent = static_cast<std::int16_t>(indent + 1);
                writeScriptCoordinates(out, contour[0], offset, true);
                out << " 1,\n";
                ++count;
                continue;
            }
            // For j equal to the vertex count, j % vertices wraps to 0, so a closed contour's
            // extra entry is the edge back to its first vertex.
            const PolyEdge edge(contour[(j - 1) % vertices], contour[j % vertices]);
            // The last edge gets a comma only when a terminator line follows it.
            count = static_cast<std::int16_t>(
                count + writeScriptEdge(out, edge, offset, lineIndent, j + 1 < entries || closed));
        }
        if (!closed)
            continue;
        writeScriptTabs(out, lineIndent);
        // With holes, each contour ends by repeating its first vertex, with a comma after every
        // contour but the last; without holes, a single closing line ends the buffer.
        if (holes > 0) {
            writeScriptCoordinates(out, contour[0], offset, true);
            out << " -1";
            if (c < holes)
                out << ",";
        } else {
            out << "0, 0, 700";
        }
        out << "\n";
        ++count;
    }
    // Example: a closed square with no holes and straight edges gives 1 start entry, 4 edge
    // entries and 1 closing line, a count of 6.
    return count;
}

bool PrimitivePolygon::writeContourAttributes(DataBufferOut& out, ScriptContext* context, const CadPoint&,
                                              std::int16_t indent) const
{
    if (isWritable())
        writeAttributes(out, context, indent, 0, true);
    return true;
}

void PrimitivePolygon::writeInlinePen(DataBufferOut& out, ScriptContext* context, std::int16_t indent,
                                      std::int32_t slot, std::int32_t pen)
{
    // With a context the pen goes out as an inline attribute statement in the given slot; without
    // one, only its low 16 bits are written as a number.
    if (context != nullptr)
        writeAttributeStatement(Pen(AttributeLink(pen, AttributeType::Pen)), out, *context, indent, slot, false, false);
    else
        out << static_cast<std::int16_t>(pen);
}

void PrimitivePolygon::writeBufferReference(DataBufferOut& out, std::int16_t count)
{
    // Each entry holds three values, so a count of 6 reads back get(18).
    out << "get(" << static_cast<std::int32_t>(count) * 3 << ")\n";
}

void PrimitivePolygon::writePolyStatement(DataBufferOut& out, ScriptContext* context, std::int16_t indent,
                                          std::int16_t count, bool withFill, std::int32_t status,
                                          std::int32_t backgroundPen) const
{
    writeScriptTabs(out, indent);
    if (withFill) {
        out << "poly2_b " << count << ", " << status << ", ";
        writeInlinePen(out, context, indent, 2, getFillPen());
        out << ", ";
        writeInlinePen(out, context, indent, 3, backgroundPen);
    } else {
        out << "poly2_a " << count << ", 1, " << static_cast<std::int16_t>(getPen());
    }
    out << ", ";
    writeBufferReference(out, count);
}

bool PrimitivePolygon::writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                     std::int16_t indent) const
{
    if (!has2DScript())
        return true;
    const std::int16_t count = writeVertexBuffer(out, offset, indent, true);
    if (count == 0)
        return true;
    writeContourAttributes(out, context, offset, indent);
    // Status 3 draws the contour too, which needs a pen.
    const std::int32_t status = static_cast<std::int16_t>(getPen()) > 0 ? 3 : 2;
    // The fill pen doubles as the background pen.
    writePolyStatement(out, context, indent, count, isFilled(), status, getFillPen());
    return scriptResult(out);
}

}  // namespace orvanta
