/*
 * Implements the fill attribute's constructors and its painting. drawPattern picks a brush from
 * the record's fill kind, fills the rectangle as a closed polygon and then frames it. drawPreview
 * calls drawPattern with fixed colours.
 */
#include "attributes/Fill.h"

#include "attributes/PreviewColours.h"
#include "foundation/ScreenPoint.h"

namespace orvanta {

Fill::Fill() : RecordAttribute(AttributeLink())
{
    record = makeNewRecord();
}

Fill::Fill(const AttributeLink& link) : RecordAttribute(link) {}

Fill::Fill(const String& name) : RecordAttribute(AttributeLink())
{
    findByName(name);
}

Fill::Fill(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link) {}

Fill::~Fill() = default;

std::int32_t Fill::getFillKind() const
{
    return getHostRecord().fill.subType;
}

void Fill::drawPattern(NewDisplay::NativeContext& context, int left, int top, int right, int bottom,
                       const Colour& foreground, const Colour& background, const Colour& frame) const
{
    if (context.IsNull())
        return;
    const API::FillRecord& fill = getHostRecord().fill;
    switch (fill.subType) {
    case LinearGradient:
        // The linear gradient runs from the foreground at the top-left corner to the background at
        // the bottom-right corner.
        context.BeginPolygon(NewDisplay::LinearGradientEffect{displayColour(foreground),
                                                              {double(left), double(top)},
                                                              displayColour(background),
                                                              {double(right), double(bottom)}});
        break;
    case RadialGradient: {
        const int height = bottom - top;
        NewDisplay::RadialGradientEffect effect;
        effect.innerColor = displayColour(foreground);
        effect.outerColor = displayColour(background);
        effect.centre = {(left + right) * 0.5, (top + bottom) * 0.5};
        // Both radii come from the height alone, using integer division: a height of 40 gives 10
        // and 20, and a height of 7 gives 1 and 3.
        effect.innerRadius = height / 4;
        effect.outerRadius = height / 2;
        context.BeginPolygon(effect);
        break;
    }
    default:
        // Every other kind paints the record's bit pattern, foreground on background.
        context.SetBackColor(opaqueColour(background));
        context.SetForeColor(opaqueColour(foreground));
        context.SetFillPattern(fill.bitPattern);
        context.BeginPolygon();
        break;
    }
    // The outline is traced after the brush is chosen, so every kind fills the same closed
    // rectangle.
    context.MoveTo(left, top);
    context.LineTo(right, top);
    context.LineTo(right, bottom);
    context.LineTo(left, bottom);
    context.LineTo(left, top);
    context.EndPolygon();
    // Set after EndPolygon, so the frame colour replaces the foreground only for the outline drawn
    // on top.
    context.SetForeColor(opaqueColour(frame));
    context.FrameRect(left, top, right, bottom);
}

void Fill::drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const
{
    const Colour black(0.0, 0.0, 0.0, 1.0);
    drawPattern(context, 0, 0, size.x, size.y, black, Colour(1.0, 1.0, 1.0, 1.0), black);
}

}  // namespace orvanta
