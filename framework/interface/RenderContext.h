#pragma once

// The drawing object of an owner-drawn control: it maps model coordinates
// (x right, y up) to item pixels (x right, y down) by a scale, a centre pixel
// and a plan rotation, and draws primitives with their pens into the host's
// native context, which it holds only while the control's item is painted.

#include "attributes/Colour.h"
#include "elements/PrimitiveTarget.h"
#include "foundation/ScreenPoint.h"
#include "geometry/CadPoint.h"
#include "geometry/ZRotater.h"
#include "interface/PaintTarget.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace NewDisplay {
class NativeContext;
}

namespace orvanta {

class Cube;

/// What an owner-drawn control draws with.
class RenderContext : public PaintTarget, public PrimitiveTarget {
public:
    /// A context without a native context over an empty target.
    RenderContext();
    /// A context drawing into native (owned; may be null) over target; an
    /// empty target becomes the native context's dirty rectangle.
    explicit RenderContext(std::unique_ptr<NewDisplay::NativeContext> native, const ScreenRect& target = ScreenRect());
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;
    ~RenderContext() override;

    /// Takes a native context on the host's drawing surface; null drops the
    /// one held.
    void setDrawContext(DG::DrawContext* context) override;
    /// Answers the host drawing surface while painting, else null.
    DG::DrawContext* getDrawContext() const { return drawContext; }
    /// Takes the native context to draw into (owned); null releases it.
    void setNativeContext(std::unique_ptr<NewDisplay::NativeContext> native);
    /// Answers the native context, or null.
    NewDisplay::NativeContext* getNativeContext() const { return nativeContext.get(); }

    /// Clears the native context.
    void clear();
    /// Fills the target's size from (0, 0) with colour, opaque.
    void fillBackground(const Colour& colour);
    /// Sets the drawing colour; with store, pens no longer change it.
    void setColour(const Colour& colour, bool store);
    /// Sets the line width; with store, pens no longer change it.
    void setLineWidth(double width, bool store);
    /// Makes pen index current: its colour and width (times the scale, in
    /// points) unless overridden. Reads the pen only when the index changes
    /// and a native context is held.
    void setPen(std::int16_t index);
    /// Records the current line type; nothing is drawn differently.
    void setLineType(std::int32_t index) { lineType = index; }
    /// Fits the target to the box's extent: the scale is the smaller of the
    /// target's width and height over the box's (an axis without extent is
    /// left out), the centre the target's middle. Nothing for a box without
    /// extent or a target whose corners coincide.
    void fitBounds(const Cube& box);
    /// Answers the pixel point of a model point.
    CadPoint toScreen(const CadPoint& point) const;
    /// Answers toScreen with each coordinate truncated toward zero.
    ScreenPoint toScreenPoint(const CadPoint& point) const;
    /// Answers the model point of a pixel point (the inverse of toScreen).
    CadPoint toModel(const ScreenPoint& point) const;

    /// Draws a line with its pen.
    void drawLine(const PrimitiveLine& line, const CadPoint& offset) override;
    /// Draws an arc with its pen; a sweep of 0 or a full turn is a full circle.
    void drawArc(const PrimitiveArc& arc, const CadPoint& offset) override;
    /// Draws a text in the default font; nothing for an empty text.
    void drawText(const PrimitiveText& text, const CadPoint& offset) override;
    /// Draws a polygon's closed outline with its pen; nothing without vertices.
    void drawPolygon(const PrimitivePolygon& polygon, const CadPoint& offset) override;

    /// Answers the target rectangle.
    const ScreenRect& getTarget() const { return target; }
    /// Sets the target rectangle.
    void setTarget(const ScreenRect& rect) { target = rect; }
    /// Answers the pixel the model origin lands on.
    const ScreenPoint& getCentre() const { return centre; }
    /// Sets the pixel the model origin lands on.
    void setCentre(const ScreenPoint& point) { centre = point; }
    /// Answers the pixels per model unit.
    double getScale() const { return scale; }
    /// Sets the pixels per model unit.
    void setScale(double value) { scale = value; }
    /// Answers the plan rotation applied after scaling.
    double getRotation() const { return rotation.getAngle(); }
    /// Sets the plan rotation.
    void setRotation(double angle);
    /// Answers the current pen index.
    std::int16_t getPen() const { return pen; }
    /// Answers the current line type index.
    std::int32_t getLineType() const { return lineType; }

private:
    std::unique_ptr<NewDisplay::NativeContext> nativeContext;
    DG::DrawContext* drawContext = nullptr;
    ZRotater rotation;
    ScreenRect target;
    ScreenPoint centre;
    double scale = 1.0;
    std::int32_t lineType = 0;
    std::int16_t pen = 0;
    std::optional<Colour> colourOverride;
    double lineWidthOverride = 0.0;
};

}  // namespace orvanta
