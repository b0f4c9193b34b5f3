#pragma once

// What drawing primitives draw themselves into: the drawing context of an
// owner-drawn item implements it, so that primitives need not know the
// dialog framework.

namespace orvanta {

class CadPoint;
class PrimitiveArc;
class PrimitiveLine;
class PrimitivePolygon;
class PrimitiveText;

/// A surface that draws primitives, each moved by an offset.
class PrimitiveTarget {
public:
    virtual ~PrimitiveTarget() = default;

    /// Draws a line.
    virtual void drawLine(const PrimitiveLine& line, const CadPoint& offset) = 0;
    /// Draws an arc or circle.
    virtual void drawArc(const PrimitiveArc& arc, const CadPoint& offset) = 0;
    /// Draws a text.
    virtual void drawText(const PrimitiveText& text, const CadPoint& offset) = 0;
    /// Draws a polygon's outline.
    virtual void drawPolygon(const PrimitivePolygon& polygon, const CadPoint& offset) = 0;
};

}  // namespace orvanta
