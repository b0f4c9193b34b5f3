/*
 * Implements the pen attribute: the colour and width held in a copy of the host record, a preview
 * drawing and cyclic stepping through pen roles. Getters read through getHostRecord and setters
 * write through editHostRecord, so the record is fetched on first use and later edits change only
 * the held copy.
 */
#include "attributes/Pen.h"

#include "attributes/PreviewColours.h"
#include "foundation/ScreenPoint.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

// Width that initialiseNewRecord gives each new pen record; the rest of the record stays
// zero-filled.
constexpr double NewPenWidth = 0.1;
constexpr int MaxSwatchWidth = 10;

// Pixel rectangle; inset moves all four sides inward, so width can become zero or negative when
// the preview is small.
struct Box {
    int left;
    int top;
    int right;
    int bottom;

    Box inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    int width() const { return right - left; }
};

void fill(NewDisplay::NativeContext& context, const Box& box, const NewDisplay::Color& colour)
{
    context.FillRect(box.left, box.top, box.right, box.bottom, colour);
}

std::uint32_t truncatedByte(double channel)
{
    return static_cast<std::uint32_t>(std::clamp(std::isnan(channel) ? 0.0 : channel, 0.0, 1.0) * 255.0);
}

}  // namespace

Pen::Pen() : RecordAttribute(AttributeLink())
{
    // Made at once, so a default pen has width 0.1 without reading any Specification.
    record = makeNewRecord();
}

Pen::Pen(const AttributeLink& link) : RecordAttribute(link) {}

Pen::Pen(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link) {}

Pen::~Pen() = default;

void Pen::initialiseNewRecord(API::Attribute& fresh) const
{
    fresh.pen.width = NewPenWidth;
}

Colour Pen::getColour() const
{
    return Colour(getHostRecord().pen.rgb);
}

void Pen::setColour(const Colour& colour)
{
    editHostRecord().pen.rgb = colour.toRGB();
}

std::uint32_t Pen::getColourValue() const
{
    const API::ColourRecord& rgb = getHostRecord().pen.rgb;
    // Example: red 1.0, green 0.5, blue 0.0 packs to 0xFF7F00.
    return truncatedByte(rgb.red) << 16 | truncatedByte(rgb.green) << 8 | truncatedByte(rgb.blue);
}

void Pen::setColourValue(std::uint32_t value)
{
    // Each byte is divided by 255, e.g. 0x80 gives about 0.502; the min caps the result at 1.
    auto channel = [value](int shift) { return std::min(((value >> shift) & 0xFF) / 255.0, 1.0); };
    editHostRecord().pen.rgb = API::ColourRecord{channel(16), channel(8), channel(0)};
}

double Pen::getWidth() const
{
    return getHostRecord().pen.width;
}

void Pen::setWidth(double width)
{
    editHostRecord().pen.width = width;
}

void Pen::drawPreview(NewDisplay::NativeContext& context, const ScreenPoint& size) const
{
    if (context.IsNull())
        return;
    // A black frame 2 pixels in from each edge, then a white interior 1 pixel inside it.
    const Box frame{2, 2, size.x - 2, size.y - 2};
    fill(context, frame, NewDisplay::Color{0, 0, 0, 255});
    fill(context, frame.inset(1), NewDisplay::Color{255, 255, 255, 255});
    Box swatch = frame.inset(3);
    if (swatch.width() > MaxSwatchWidth)
        swatch.right = swatch.left + MaxSwatchWidth;
    Box line = frame.inset(3);
    // The line area starts 2 pixels right of the capped swatch and runs to the inner right edge.
    line.left = swatch.right + 2;
    // When the swatch has no width, only the frame is drawn.
    if (swatch.width() <= 0)
        return;
    const double scaled = getWidth() * 10.0 + 0.5;
    // Width times 10 plus 0.5 rounds, e.g. width 0.35 gives 4.0 and so 4 pixels. NaN gives 1, and
    // the ±1e6 clamp keeps the int conversion in range before the bar is clamped to 1..swatch
    // width.
    const int barWidth =
        std::clamp(std::isnan(scaled) ? 1 : static_cast<int>(std::clamp(scaled, -1e6, 1e6)), 1, swatch.width());
    // Centres the bar: a 10-pixel swatch with a 4-pixel bar moves its left edge by 3.
    swatch.left += (swatch.width() - barWidth) / 2;
    swatch.right = swatch.left + barWidth;
    const NewDisplay::Color colour = opaqueColour(getColour());
    fill(context, swatch, colour);
    fill(context, line, colour);
}

std::int32_t nextPenRole(std::int32_t role)
{
    // Any role at or above 17 wraps to 0.
    return role >= LastPenRole ? 0 : role + 1;
}

void nextPenRole(std::int32_t* role)
{
    *role = nextPenRole(*role);
}

std::int32_t previousPenRole(std::int32_t role)
{
    // Any role at or below 0 wraps to 17.
    return role <= 0 ? LastPenRole : role - 1;
}

void previousPenRole(std::int32_t* role)
{
    *role = previousPenRole(*role);
}

}  // namespace orvanta
