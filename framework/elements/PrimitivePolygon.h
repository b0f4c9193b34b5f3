#pragma once

// A polyline, triangle or filled polygon of an element's drawing.

#include "elements/Primitive.h"
#include "geometry/CadPolygon.h"

namespace API {
struct PolyPrimitive;
}  // namespace API

namespace orvanta {

class PolyEdge;

/// Writes one edge of a vertex buffer behind indent tabs: a straight edge
/// as its end point and status 1, an arc edge as its centre with status
/// 901, then on the next line 0, its sweep in degrees and status 4001; then
/// "," with trailingComma and a line feed. Answers the entries written (1
/// or 2).
std::int16_t writeScriptEdge(DataBufferOut& out, const PolyEdge& edge, const CadPoint& offset, std::int16_t indent,
                             bool trailingComma);

/// A polygon primitive: outline, holes and closed flag are the CadPolygon
/// base (a copy of the polygon it is made from).
class PrimitivePolygon : public CadPolygon, public Primitive {
public:
    /// How a polygon made from a host record takes its fill.
    enum class FillForm {
        /// Not filled, fill pen 0.
        Unfilled,
        /// Filled when the record says so, with the record's pen.
        FromRecord,
    };

    /// The host's record and polygon, filled when the record says so, with
    /// fillPen (the record's pen when fillPen's low 16 bits are 0).
    PrimitivePolygon(const API::PolyPrimitive& record, const CadPolygon& polygon, std::int32_t fillPen,
                     bool has2DScript = true, bool has3DScript = false);
    /// The host's record and polygon, its fill as form says.
    PrimitivePolygon(const API::PolyPrimitive& record, const CadPolygon& polygon, FillForm form,
                     bool has2DScript = true, bool has3DScript = false);
    /// A polygon of the values: not filled, fill pen 0.
    explicit PrimitivePolygon(const CadPolygon& polygon, std::int16_t sourceTag = 0, std::int32_t pen = DefaultPen,
                              std::int32_t lineType = DefaultLineType, bool has2DScript = true,
                              bool has3DScript = false);
    PrimitivePolygon(const PrimitivePolygon&) = default;
    ~PrimitivePolygon() override;

    /// Answers whether point lies inside or on the polygon within tolerance.
    bool hitTest(const CadPoint& point, double tolerance) const override;
    /// Answers the polygon's bounds.
    std::unique_ptr<Cube> getBounds() const override;
    /// Moves the outline and the holes.
    void move(const CadPoint& offset) override;
    /// Writes the vertex buffer, its contour attributes and "poly2_b " (filled:
    /// status 3 with a pen, else 2, and the fill pen twice) or "poly2_a "
    /// taking the buffer back with "get(". An invalid polygon writes nothing.
    bool writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                       std::int16_t indent) const override;

    /// Answers whether the polygon is filled.
    virtual bool isFilled() const { return filled; }
    /// Answers the 32-bit pen index record of the fill.
    virtual std::int32_t getFillPen() const { return fillPen; }
    /// Sets whether the polygon is filled.
    virtual void setFilled(bool value) { filled = value; }
    /// Sets the fill's pen.
    virtual void setFillPen(std::int32_t value) { fillPen = value; }

    /// Writes the vertices of the outline and then of every hole into the
    /// script's value buffer (with withPut behind a "put " statement): each
    /// contour's first vertex with status 1, then its edges, and when the
    /// polygon is closed a closing entry (the first vertex and -1 between
    /// contours with holes, else 0, 0, 700). Answers the number of entries;
    /// 0, writing nothing, without a 2D script or for an invalid polygon.
    std::int16_t writeVertexBuffer(DataBufferOut& out, const CadPoint& offset, std::int16_t indent, bool withPut) const;
    /// With a context, for a valid polygon with a 2D script: the pen (slot
    /// 0) and line type statements when they changed. Answers true.
    bool writeContourAttributes(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                std::int16_t indent) const;

protected:
    /// Answers whether the polygon has a 2D script and is valid.
    bool isWritable() const;
    /// Writes pen as an inline value: with a context as it decides for slot
    /// (behind indent tabs, or nothing), else its index.
    static void writeInlinePen(DataBufferOut& out, ScriptContext* context, std::int16_t indent, std::int32_t slot,
                               std::int32_t pen);
    /// Writes "get(" with the buffer's value count, ")" and a line feed.
    static void writeBufferReference(DataBufferOut& out, std::int16_t count);
    /// Writes the statement taking back count buffer entries: withFill
    /// "poly2_b " with status, the fill pen and backgroundPen inline, else
    /// "poly2_a " with the pen's index.
    void writePolyStatement(DataBufferOut& out, ScriptContext* context, std::int16_t indent, std::int16_t count,
                            bool withFill, std::int32_t status, std::int32_t backgroundPen) const;

private:
    std::int32_t fillPen = 0;
    bool filled = false;
};

}  // namespace orvanta
