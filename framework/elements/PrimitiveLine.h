#pragma once

// A straight line of an element's drawing.

#include "elements/Primitive.h"
#include "geometry/Line.h"

namespace API {
struct LinePrimitive;
}  // namespace API

namespace orvanta {

class LineElement;

/// A line primitive: start and end are the Line base.
class PrimitiveLine : public Line, public Primitive {
public:
    /// The host's line record: its ends at z 0 and its line type.
    explicit PrimitiveLine(const API::LinePrimitive& record, bool has2DScript = true, bool has3DScript = false);
    /// A line element's start and end with its pen, line type and source tag.
    explicit PrimitiveLine(const LineElement& element, bool has2DScript = true, bool has3DScript = false);
    /// A line of the values.
    PrimitiveLine(const CadPoint& start, const CadPoint& end, std::int16_t sourceTag = 0, std::int32_t pen = DefaultPen,
                  std::int32_t lineType = DefaultLineType, bool has2DScript = true, bool has3DScript = false);

    /// Answers whether point lies on the segment within tolerance.
    bool hitTest(const CadPoint& point, double tolerance) const override;
    /// Answers the box spanned by start and end.
    std::unique_ptr<Cube> getBounds() const override;
    /// Moves start and end.
    void move(const CadPoint& offset) override;
    /// Draws the line into target.
    bool draw(PrimitiveTarget& target, const CadPoint& offset) const override;
    /// Writes "line2 " (see Primitive), its pen in slot 2 when it belongs to fill lines.
    bool writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                       std::int16_t indent) const override;
    /// Writes "lin_ " (see Primitive).
    bool writeScript3D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                       std::int16_t indent) const override;
};

}  // namespace orvanta
