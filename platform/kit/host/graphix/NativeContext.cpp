/*
 * Writes each drawing call as one line of text into calls instead of drawing it, so a test can
 * compare the sequence of calls. The color and line-width setters also keep their value as state
 * on the context. A context made by makeNull keeps that state but logs no call. The helpers in the
 * anonymous namespace format colors as four integer channels (red green blue alpha), points as "x
 * y" and doubles with the stream's default formatting.
 */
#include "host/graphix/NativeContext.h"

#include <cstdio>
#include <sstream>

namespace NewDisplay {

namespace {

// Each channel goes through int so that it prints as a number, e.g. opaque red gives "255 0 0
// 255".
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

// Every logging method goes through here. A null context still updates foreColor, backColor and
// lineWidth in the setters, and only the text is dropped.
void NativeContext::record(const std::string& call)
{
    if (!null)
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

// Each of the 8 rows adds a space and two lowercase hex digits, e.g. rows ff, 00, ... give
// "pattern ff 00 ...". The buffer of 4 fits those three characters plus the terminator.
void NativeContext::SetFillPattern(const std::uint8_t (&pattern)[8])
{
    std::string call = "pattern";
    for (std::uint8_t row : pattern) {
        char hex[4];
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

// Both gradient kinds log their colors and geometry, so two polygons with different effects give
// different lines.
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

}  // namespace NewDisplay
