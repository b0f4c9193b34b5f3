#pragma once

// The host's native drawing context for attribute previews, list cells and
// user items. This stand-in draws nothing: it records every call as a line of
// text so that tests can check a preview call by call.

#include <cstdint>
#include <string>
#include <vector>

namespace DG {
struct DrawContext;
}

namespace GS {
class UniString;
}

namespace TE {
class Font;
}

namespace NewDisplay {

class DisplayArc;
class NativeImage;

/// A colour of 8-bit channels.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

/// A point of the context's pixel space.
struct Point {
    double x = 0.0;
    double y = 0.0;
};

/// A rectangle of the context's pixel space.
struct Rect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

/// A fill effect that runs from one colour at one point to another colour at
/// another point.
struct LinearGradientEffect {
    Color fromColor;
    Point from;
    Color toColor;
    Point to;
};

/// A fill effect that runs from an inner colour at an inner radius around a
/// centre to an outer colour at an outer radius.
struct RadialGradientEffect {
    Color innerColor;
    Color outerColor;
    Point centre;
    double innerRadius = 0.0;
    double outerRadius = 0.0;
};

/// A drawing context that records its calls. Each recorded line starts with
/// the call's word: "fore r g b a", "back r g b a", "pattern" and eight
/// two-digit hex rows, "lineWidth w", "begin", "begin linear" (from colour,
/// "at" x y, "to" colour, "at" x y), "begin radial" (inner colour, "r" radius,
/// "to" outer colour, "r" radius, "at" x y), "move x y", "line x y", "end",
/// "frame l t r b", "fill l t r b r g b a", "clear", "arc cx cy r start
/// sweep", "circle cx cy r", "text x y angle "characters"", "image w h at x
/// y scale sx sy".
class NativeContext {
public:
    /// A recording context.
    NativeContext() = default;
    /// A context on a host drawing surface: its calls are recorded in the
    /// surface (read only when a call is recorded), its dirty rectangle is
    /// the surface's.
    explicit NativeContext(DG::DrawContext* surface);
    /// The null context: answers IsNull and records nothing.
    static NativeContext makeNull();

    /// Answers whether this is the null context (nothing may be drawn).
    bool IsNull() const { return null; }

    /// Sets the foreground colour (lines, frames, pattern bits set).
    void SetForeColor(const Color& color);
    /// Sets the background colour (pattern bits clear).
    void SetBackColor(const Color& color);
    /// Sets the 8 x 8 fill pattern of polygons begun without an effect.
    void SetFillPattern(const std::uint8_t (&pattern)[8]);
    /// Sets the width of lines and frames.
    void SetLineWidth(double width);
    /// Begins a polygon filled with the fill pattern in the current colours.
    void BeginPolygon();
    /// Begins a polygon filled with a linear gradient.
    void BeginPolygon(const LinearGradientEffect& effect);
    /// Begins a polygon filled with a radial gradient.
    void BeginPolygon(const RadialGradientEffect& effect);
    /// Moves the pen of the polygon being built.
    void MoveTo(double x, double y);
    /// Adds an edge to the polygon being built.
    void LineTo(double x, double y);
    /// Ends and fills the polygon.
    void EndPolygon();
    /// Frames a rectangle in the foreground colour.
    void FrameRect(int left, int top, int right, int bottom);
    /// Fills a rectangle in a colour.
    void FillRect(int left, int top, int right, int bottom, const Color& color);
    /// Clears the whole surface to the background colour.
    void Clear();
    /// Draws an arc or circle in the foreground colour.
    void ArcTo(const DisplayArc& arc);
    /// Draws a text in font with its anchor at (x, y), turned by angle (radians).
    void DrawPlainText(const TE::Font& font, const GS::UniString& text, double x, double y, double angle);
    /// Draws image with its top-left corner at (x, y), scaled by (scaleX,
    /// scaleY) and turned by rotation; the further arguments choose
    /// transparency, opacity, filtering and a blit effect (may be null).
    void DrawImage(const NativeImage& image, double scaleX, double scaleY, double rotation, double x, double y,
                   bool transparent, double opacity, std::int32_t filtering, const void* blitEffect);
    /// Answers the rectangle being painted: the surface's, else empty.
    Rect GetDirtyRect() const;

    /// Answers the calls recorded in the context itself (not those recorded
    /// in a surface), oldest first.
    const std::vector<std::string>& getCalls() const { return calls; }
    /// Forgets the recorded calls.
    void clearCalls() { calls.clear(); }
    /// Answers the current foreground colour.
    const Color& getForeColor() const { return foreColor; }
    /// Answers the current background colour.
    const Color& getBackColor() const { return backColor; }
    /// Answers the current line width.
    double getLineWidth() const { return lineWidth; }

private:
    void record(const std::string& call);

    bool null = false;
    DG::DrawContext* surface = nullptr;
    Color foreColor;
    Color backColor{255, 255, 255, 255};
    double lineWidth = 1.0;
    std::vector<std::string> calls;
};

}  // namespace NewDisplay
