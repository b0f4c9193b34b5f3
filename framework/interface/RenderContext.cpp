/*
 * Maps model points to item pixels and draws line, arc, text and polygon primitives into a host
 * native context. The mapping scales a point, flips y, rotates it in plan and adds the centre
 * pixel; toModel undoes these steps in reverse order, and fitBounds sets the scale and centre from
 * a box. Pen changes go through setPen, which reads the pen attribute only when the index differs
 * and lets stored colour and width overrides win. Each drawing step checks for a native context,
 * so without one the line, arc and polygon draws still record pen and line type but nothing is
 * drawn.
 */
#include "interface/RenderContext.h"

#include "attributes/AttributeLink.h"
#include "attributes/Pen.h"
#include "elements/PrimitiveArc.h"
#include "elements/PrimitiveLine.h"
#include "elements/PrimitivePolygon.h"
#include "elements/PrimitiveText.h"
#include "geometry/Cube.h"
#include "host/graphix/DisplayArc.h"
#include "host/graphix/NativeContext.h"
#include "host/textengine/Font.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta {

namespace {

// Sizes, widths and angle differences smaller than this count as zero.
constexpr double Tolerance = 1e-5;
constexpr double FullTurn = 2.0 * std::numbers::pi;
// Pen widths are millimetres; line widths are points.
constexpr double MillimetresPerPoint = 0.3527777777778;

double reducedAngle(double angle)
{
    // fmod keeps the sign of angle, so a negative remainder is shifted up by a full turn: -π/2
    // becomes 3π/2.
    double reduced = std::fmod(angle, FullTurn);
    if (reduced < 0.0)
        reduced += FullTurn;
    return reduced;
}

NewDisplay::Color colour8(const Colour& colour, std::uint8_t alpha)
{
    // The caller gives the alpha rather than taking it from colour, so each call chooses opaque or
    // the colour's own.
    return {colour.getRed8(), colour.getGreen8(), colour.getBlue8(), alpha};
}

NewDisplay::Point pointOf(const ScreenPoint& point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace

RenderContext::RenderContext() : RenderContext(nullptr) {}

RenderContext::RenderContext(std::unique_ptr<NewDisplay::NativeContext> native, const ScreenRect& target)
    : nativeContext(std::move(native)), rotation(0.0, Tolerance), target(target)
{
    // Only an empty target is replaced, and only when there is a native context to ask; the dirty
    // rectangle's edges are narrowed to 16-bit pixels.
    if (target == ScreenRect() && nativeContext != nullptr) {
        const NewDisplay::Rect dirty = nativeContext->GetDirtyRect();
        this->target =
            ScreenRect(ScreenPoint(static_cast<std::int16_t>(dirty.left), static_cast<std::int16_t>(dirty.top)),
                       ScreenPoint(static_cast<std::int16_t>(dirty.right), static_cast<std::int16_t>(dirty.bottom)));
    }
}

RenderContext::~RenderContext() = default;

void RenderContext::setDrawContext(DG::DrawContext* context)
{
    // The raw pointer is kept only for getDrawContext; drawing goes through the native context
    // built on it, which replaces and destroys the one held before.
    drawContext = context;
    setNativeContext(context != nullptr ? std::make_unique<NewDisplay::NativeContext>(context) : nullptr);
}

void RenderContext::setNativeContext(std::unique_ptr<NewDisplay::NativeContext> native)
{
    nativeContext = std::move(native);
}

void RenderContext::clear()
{
    if (nativeContext != nullptr)
        nativeContext->Clear();
}

void RenderContext::fillBackground(const Colour& colour)
{
    if (nativeContext != nullptr)
        nativeContext->FillRect(0, 0, target.getWidth(), target.getHeight(), colour8(colour, 255));
}

void RenderContext::setColour(const Colour& colour, bool store)
{
    if (nativeContext != nullptr)
        nativeContext->SetForeColor(colour8(colour, colour.getAlpha8()));
    // The override is kept even without a native context, so later setPen calls leave this colour
    // in place.
    if (store)
        colourOverride = colour;
}

void RenderContext::setLineWidth(double width, bool store)
{
    if (nativeContext != nullptr)
        nativeContext->SetLineWidth(width);
    // A stored width within Tolerance of 0 still lets pens set the width, because setPen tests the
    // magnitude.
    if (store)
        lineWidthOverride = width;
}

void RenderContext::setPen(std::int16_t index)
{
    // An unchanged index returns before anything is read; pen starts at 0, so a first setPen(0)
    // sets no colour or width.
    if (index == pen)
        return;
    if (nativeContext != nullptr) {
        const Pen attribute{AttributeLink(index, AttributeType::Pen)};
        if (!colourOverride)
            nativeContext->SetForeColor(colour8(attribute.getColour(), 255));
        if (std::fabs(lineWidthOverride) <= Tolerance)
            nativeContext->SetLineWidth(attribute.getWidth() * scale / MillimetresPerPoint);
    }
    // The index is recorded even without a native context, so a context taken later gets no pen
    // values until the index changes.
    pen = index;
}

void RenderContext::setRotation(double angle)
{
    rotation.setAngle(angle, Tolerance);
}

void RenderContext::fitBounds(const Cube& box)
{
    const bool cornersCoincide = target.topLeft.x == target.bottomRight.x && target.topLeft.y == target.bottomRight.y;
    if (box.getLargestSize() <= Tolerance || cornersCoincide)
        return;
    // The smaller ratio; an axis the box does not extend along sets no limit.
    double fitted = 0.0;
    bool found = false;
    for (const auto& [size, extent] : {std::pair{double(target.getWidth()), box.getSizeX()},
                                       std::pair{double(target.getHeight()), box.getSizeY()}}) {
        if (extent <= Tolerance)
            continue;
        // Example: a 200 by 100 target over a 50 by 10 box gives min(4, 10) = 4 pixels per unit;
        // for a box 50 wide and flat in y, only 4 is considered.
        fitted = found ? std::min(fitted, size / extent) : size / extent;
        found = true;
    }
    if (!found)
        return;
    scale = fitted;
    // The halves use integer division, rounding toward zero.
    centre.x = static_cast<std::int16_t>((target.topLeft.x + target.bottomRight.x) / 2);
    centre.y = static_cast<std::int16_t>((target.topLeft.y + target.bottomRight.y) / 2);
}

CadPoint RenderContext::toScreen(const CadPoint& point) const
{
    // Scale, then flip y, then rotate, then shift: with scale 2, no rotation and centre (100, 50),
    // model (3, 4) becomes (6, -8) and then (106, 42).
    CadPoint screen = point * scale;
    screen.y() = -screen.getY();
    rotation.rotate(screen);
    return screen + CadPoint(centre.x, centre.y, 0.0);
}

ScreenPoint RenderContext::toScreenPoint(const CadPoint& point) const
{
    const CadPoint screen = toScreen(point);
    return ScreenPoint(static_cast<std::int16_t>(screen.getX()), static_cast<std::int16_t>(screen.getY()));
}

CadPoint RenderContext::toModel(const ScreenPoint& point) const
{
    CadPoint model(point.x - centre.x, point.y - centre.y, 0.0);
    ZRotater back(rotation);
    back.invert();
    back.rotate(model);
    model.y() = -model.getY();
    return model / scale;
}

void RenderContext::drawLine(const PrimitiveLine& line, const CadPoint& offset)
{
    // Pen and line type are set before the null check, so they follow the primitive even when
    // nothing is drawn.
    setPen(static_cast<std::int16_t>(line.getPen()));
    setLineType(line.getLineType());
    if (nativeContext == nullptr)
        return;
    const NewDisplay::Point start = pointOf(toScreenPoint(line.getStart() + offset));
    const NewDisplay::Point end = pointOf(toScreenPoint(line.getEnd() + offset));
    nativeContext->MoveTo(start.x, start.y);
    nativeContext->LineTo(end.x, end.y);
}

void RenderContext::drawArc(const PrimitiveArc& arc, const CadPoint& offset)
{
    setPen(static_cast<std::int16_t>(arc.getPen()));
    setLineType(arc.getLineType());
    if (nativeContext == nullptr)
        return;
    const CadPoint centrePoint = toScreen(arc.getCentre() + offset);
    // The centre keeps its fractional pixels; only the start point is truncated.
    const NewDisplay::Point screenCentre{centrePoint.getX(), centrePoint.getY()};
    const double radius = arc.getRadius() * scale;
    const NewDisplay::Point start = pointOf(toScreenPoint(arc.getStartPoint() + offset));
    nativeContext->MoveTo(start.x, start.y);
    const double sweep = reducedAngle(arc.getSweepAngle());
    // A full turn can reduce to about 0 or to just under a full turn, so both ends count as a full
    // circle.
    if (sweep <= Tolerance || std::fabs(sweep - FullTurn) <= Tolerance) {
        nativeContext->ArcTo(NewDisplay::DisplayArc::CreateFullCircle(screenCentre, radius));
        return;
    }
    // The y flip turns the model arc from start to end counter-clockwise
    // into a screen arc that starts at minus the end angle.
    const double startAngle = reducedAngle(FullTurn - (arc.getStartAngle() + arc.getSweepAngle()));
    nativeContext->ArcTo(
        NewDisplay::DisplayArc::CreateCircularArc(screenCentre, radius, startAngle, arc.getSweepAngle()));
}

void RenderContext::drawText(const PrimitiveText& text, const CadPoint& offset)
{
    if (text.isEmpty() || nativeContext == nullptr)
        return;
    const NewDisplay::Point anchor = pointOf(toScreenPoint(text.getAnchor() + offset));
    // Text ignores the current pen: it uses a default font, the anchor pixel and the text's own
    // angle, with no plan rotation added.
    nativeContext->DrawPlainText(TE::Font(), text.toUniString(), anchor.x, anchor.y, text.getAngle());
}

void RenderContext::drawPolygon(const PrimitivePolygon& polygon, const CadPoint& offset)
{
    const std::int32_t count = polygon.getVertexCount();
    if (count == 0)
        return;
    setPen(static_cast<std::int16_t>(polygon.getPen()));
    setLineType(polygon.getLineType());
    if (nativeContext == nullptr)
        return;
    // Vertices are joined in index order from polygon[0] through polygon[count], between
    // BeginPolygon and EndPolygon.
    nativeContext->BeginPolygon();
    const NewDisplay::Point first = pointOf(toScreenPoint(polygon[0] + offset));
    nativeContext->MoveTo(first.x, first.y);
    for (std::int32_t index = 1; index <= count; ++index) {
        const NewDisplay::Point next = pointOf(toScreenPoint(polygon[index] + offset));
        nativeContext->LineTo(next.x, next.y);
    }
    nativeContext->EndPolygon();
}

}  // namespace orvanta
