/*
 * Records each drawing call as a line of text instead of drawing it, so the order of calls can be
 * checked afterwards. Every public method formats its arguments with the local text helpers and
 * hands the line to record. With a DrawContext, record appends the line to that surface's call
 * list; without one it goes to the context's own list, and on a null context it is dropped. The
 * colour and line-width setters also keep their value in fields.
 */
#include "host/graphix/NativeContext.h"

#include "host/dg/DrawContext.h"
#include "host/graphix/DisplayArc.h"
#include "host/graphix/NativeImage.h"
#include "host/gsroot/UniString.h"
#include "host/textengine/Font.h"

#include <cstdio>
#include <sstream>

namespace NewDisplay {

namespace {

// Each channel is cast to int before printing, in red, green, blue, alpha order, giving for
// example "255 0 0 255".
std::string text(const Color& color)
{
    std::ostringstream out;
    out << int(color.red) << ' ' << int(color.green) << ' ' << int(color.blue) << ' ' << int(color.alpha);
    return out.str();
}

std::string text(const Point& point)
{
    std::ostringstream out;
    out << point.x << ' ' << point.y;
    return out.str();
}

std::string text(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

NativeContext NativeContext::makeNull()
{
    NativeContext context;
    context.null = true;
    return context;
}

NativeContext::NativeContext(DG::DrawContext* surface) : surface(surface) {}

void NativeContext::record(const std::string& call)
{
    // A null context records nothing, but setters have already stored their value by the time they
    // reach here.
    if (null)
        return;
    // With a surface, lines go only to the surface's list, so the context's own list receives
    // nothing.
    if (surface != nullptr)
        surface->calls.push_back(call);
    else
        calls.push_back(call);
}

void NativeContext::SetForeColor(const Color& color)
{
    foreColor = color;
    record("fore " + text(color));
}

void NativeContext::SetBackColor(const Color& color)
{
    backColor = color;
    record("back " + text(color));
}

void NativeContext::SetFillPattern(const std::uint8_t (&pattern)[8])
{
    std::string call = "pattern";
    for (std::uint8_t row : pattern) {
        char hex[4];
        // Each row becomes a space and two lowercase hex digits, which with the terminator exactly
        // fill hex; rows 0xFF, 0x81, … give "pattern ff 81 …".
        std::snprintf(hex, sizeof hex, " %02x", row);
        call += hex;
    }
    record(call);
}

void NativeContext::SetLineWidth(double width)
{
    lineWidth = width;
    record("lineWidth " + text(width));
}

void NativeContext::BeginPolygon()
{
    record("begin");
}

void NativeContext::BeginPolygon(const LinearGradientEffect& effect)
{
    record("begin linear " + text(effect.fromColor) + " at " + text(effect.from) + " to " + text(effect.toColor) +
           " at " + text(effect.to));
}

void NativeContext::BeginPolygon(const RadialGradientEffect& effect)
{
    record("begin radial " + text(effect.innerColor) + " r " + text(effect.innerRadius) + " to " +
           text(effect.outerColor) + " r " + text(effect.outerRadius) + " at " + text(effect.centre));
}

void NativeContext::MoveTo(double x, double y)
{
    record("move " + text(Point{x, y}));
}

void NativeContext::LineTo(double x, double y)
{
    record("line " + text(Point{x, y}));
}

void NativeContext::EndPolygon()
{
    record("end");
}

void NativeContext::FrameRect(int left, int top, int right, int bottom)
{
    std::ostringstream out;
    out << "frame " << left << ' ' << top << ' ' << right << ' ' << bottom;
    record(out.str());
}

void NativeContext::FillRect(int left, int top, int right, int bottom, const Color& color)
{
    std::ostringstream out;
    out << "fill " << left << ' ' << top << ' ' << right << ' ' << bottom << ' ' << text(color);
    record(out.str());
}

void NativeContext::Clear()
{
    record("clear");
}

void NativeContext::ArcTo(const DisplayArc& arc)
{
    // A full circle records only its centre and radius; start angle and sweep take no part in its
    // line.
    if (arc.IsFullCircle())
        record("circle " + text(arc.GetCentre()) + ' ' + text(arc.GetRadius()));
    else
        record("arc " + text(arc.GetCentre()) + ' ' + text(arc.GetRadius()) + ' ' + text(arc.GetStartAngle()) + ' ' +
               text(arc.GetSweep()));
}

void NativeContext::DrawPlainText(const TE::Font&, const GS::UniString& characters, double x, double y, double angle)
{
    // The font takes no part in the line; the characters follow the position and angle, in double
    // quotes.
    record("text " + text(Point{x, y}) + ' ' + text(angle) + " \"" + characters.ToCStr() + '"');
}

void NativeContext::DrawImage(const NativeImage& image, double scaleX, double scaleY, double, double x, double y, bool,
                              double, std::int32_t, const void*)
{
    // Only the image size, position and scale are recorded; the other arguments are ignored.
    record("image " + std::to_string(image.GetWidth()) + ' ' + std::to_string(image.GetHeight()) + " at " +
           text(Point{x, y}) + " scale " + text(scaleX) + ' ' + text(scaleY));
}

Rect NativeContext::GetDirtyRect() const
{
    // Without a surface there is no dirty area, so a default Rect is returned; otherwise the
    // surface's integer bounds are widened to double.
    if (surface == nullptr)
        return {};
    return {double(surface->dirty.left), double(surface->dirty.top), double(surface->dirty.right),
            double(surface->dirty.bottom)};
}

}  // namespace NewDisplay
