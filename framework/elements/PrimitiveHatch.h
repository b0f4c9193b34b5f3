#pragma once

// A hatch of an element's drawing: a polygon with a fill or a gradient.

#include "elements/PrimitivePolygon.h"

namespace API {
struct HatchRecord;
}  // namespace API

namespace orvanta {

/// A hatch primitive.
class PrimitiveHatch : public PrimitivePolygon {
public:
    /// The host's record and polygon with the hatch's fill record: its fill
    /// pen, contour, fill index, background pen and gradient flags.
    PrimitiveHatch(const API::PolyPrimitive& record, const API::HatchRecord& hatch, const CadPolygon& polygon,
                   bool has2DScript = true, bool has3DScript = false);
    PrimitiveHatch(const PrimitiveHatch&) = default;
    ~PrimitiveHatch() override;

    /// Answers whether it has a fill: a fill index or a gradient.
    virtual bool hasFill() const { return fillIndex != 0 || gradient; }
    /// Answers whether its contour is drawn.
    virtual bool hasContour() const { return contour; }
    /// Answers whether the fill is a gradient.
    virtual bool isGradient() const { return gradient; }
    /// Answers whether the gradient is linear (else radial).
    virtual bool isLinearGradient() const { return linearGradient; }
    /// Answers the background pen when it has a fill, else the fill pen.
    virtual std::int32_t getBackgroundPen() const;
    /// Answers the fill index.
    virtual std::int16_t getFillIndex() const { return fillIndex; }
    /// Sets whether its contour is drawn.
    virtual void setContour(bool value) { contour = value; }
    /// Sets whether the fill is a gradient.
    virtual void setGradient(bool value) { gradient = value; }
    /// Sets whether the gradient is linear.
    virtual void setLinearGradient(bool value) { linearGradient = value; }
    /// Sets the background pen.
    virtual void setBackgroundPen(std::int16_t value) { backgroundPen = value; }
    /// Sets the fill index.
    virtual void setFillIndex(std::int16_t value) { fillIndex = value; }

    /// Writes the vertex buffer, the contour and fill attributes and
    /// "poly2_b " with status 2 × fill + contour, the fill and background
    /// pens (or "poly2_a " without a fill) taking the buffer back with
    /// "get(". An invalid polygon writes nothing.
    bool writeScript2D(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                       std::int16_t indent) const override;
    /// With a context, for a valid polygon with a 2D script: a gradient
    /// defines its gradient fill once per script and sets it when another
    /// fill came in between; any other fill writes its fill statement when
    /// it changed. Answers true.
    bool writeFillAttributes(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                             std::int16_t indent) const;

protected:
    /// Writes the vertex buffer and the contour and fill attributes; answers
    /// the buffer's entry count (0: nothing written).
    std::int16_t writeHatchHead(DataBufferOut& out, ScriptContext* context, const CadPoint& offset,
                                std::int16_t indent) const;
    /// Answers 2 with a fill plus 1 with a contour.
    std::int32_t getStatus() const { return (hasFill() ? 2 : 0) + (hasContour() ? 1 : 0); }

private:
    std::int16_t backgroundPen = 0;
    std::int16_t fillIndex = 0;
    bool contour = false;
    bool gradient = false;
    bool linearGradient = false;
};

}  // namespace orvanta
