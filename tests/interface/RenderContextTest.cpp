// The render context: model to pixel and back, fitting a box into the
// target, arcs of every sweep, lines, texts and polygons as native calls, and
// the pen with its colour and width overrides.

#include "interface/RenderContext.h"

#include "attributes/AttributeLink.h"
#include "attributes/Pen.h"
#include "elements/PrimitiveArc.h"
#include "elements/PrimitiveLine.h"
#include "elements/PrimitivePolygon.h"
#include "elements/PrimitiveText.h"
#include "geometry/CadArc.h"
#include "geometry/CadPolygon.h"
#include "geometry/Cube.h"
#include "geometry/PolyPoint.h"
#include "geometry/Vector3.h"
#include "host/dg/DrawContext.h"
#include "host/graphix/NativeContext.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using orvanta::CadPoint;
using orvanta::Colour;
using orvanta::Cube;
using orvanta::RenderContext;
using orvanta::ScreenPoint;
using orvanta::ScreenRect;

namespace {

constexpr double Pi = std::numbers::pi;

// Arguments are left, top, right and bottom, in that order.
ScreenRect rect(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom)
{
    return ScreenRect(ScreenPoint(left, top), ScreenPoint(right, bottom));
}

// A context recording into its own native context.
std::unique_ptr<RenderContext> recording(const ScreenRect& target)
{
    // A NativeContext built without a surface records each call as text, and calls() reads that
    // list back.
    return std::make_unique<RenderContext>(std::make_unique<NewDisplay::NativeContext>(), target);
}

const std::vector<std::string>& calls(const RenderContext& context)
{
    return context.getNativeContext()->getCalls();
}

}  // namespace

TEST(RenderContext, MapsModelToPixelsAndBack)
{
    struct Case {
        const char* name;
        double scale;
        ScreenPoint centre;
        double rotation;
        CadPoint model;
        CadPoint screen;
    };
    // Screen = centre + scale × (x, −y), then rotated. For example (1, 1) at scale 100 about (200,
    // 150) gives (300, 50). In the rotation case (1, 0) flips to (10, 0), and a quarter turn takes
    // it to (0, 10).
    const Case cases[] = {
        {"scale and centre, y down", 100.0, ScreenPoint(200, 150), 0.0, CadPoint(1, 1, 0), CadPoint(300, 50, 0)},
        {"origin lands on the centre", 7.0, ScreenPoint(30, 40), 0.0, CadPoint(0, 0, 0), CadPoint(30, 40, 0)},
        {"negative coordinates", 10.0, ScreenPoint(0, 0), 0.0, CadPoint(-2, 0.5, 0), CadPoint(-20, -5, 0)},
        {"rotation after the flip", 10.0, ScreenPoint(0, 0), Pi / 2, CadPoint(1, 0, 0), CadPoint(0, 10, 0)},
    };
    for (const Case& c : cases) {
        RenderContext context;
        context.setScale(c.scale);
        context.setCentre(c.centre);
        context.setRotation(c.rotation);
        const CadPoint screen = context.toScreen(c.model);
        EXPECT_NEAR(screen.getX(), c.screen.getX(), 1e-9) << c.name;
        EXPECT_NEAR(screen.getY(), c.screen.getY(), 1e-9) << c.name;
        // toModel takes whole pixels, which is why every case's screen point is integral.
        const CadPoint back = context.toModel(
            ScreenPoint(static_cast<std::int16_t>(c.screen.getX()), static_cast<std::int16_t>(c.screen.getY())));
        EXPECT_NEAR(back.getX(), c.model.getX(), 1e-9) << c.name;
        EXPECT_NEAR(back.getY(), c.model.getY(), 1e-9) << c.name;
    }
}

TEST(RenderContext, ScreenPointsAreTruncatedTowardZero)
{
    RenderContext context;
    context.setScale(10.0);
    // 0.27 × 10 = 2.7 becomes 2, and y = −2.7 becomes −2 rather than −3, so the cast truncates and
    // does not floor.
    EXPECT_EQ(context.toScreenPoint(CadPoint(0.27, 0.27, 0)).x, 2);
    EXPECT_EQ(context.toScreenPoint(CadPoint(0.27, 0.27, 0)).y, -2);
}

TEST(RenderContext, FitBoundsTakesTheSmallerRatioAboutTheTargetsMiddle)
{
    struct Case {
        const char* name;
        Cube box;
        ScreenRect target;
        double scale;
        ScreenPoint centre;
    };
    // scale = min(target width / box width, target height / box height), centred on the target's
    // middle. "Height limits": 400/4 = 100 and 100/2 = 50, so 50. In the integer-division case the
    // width is 99 and the height 51, so 51, and the centre is ((11 + 110) / 2, (20 + 71) / 2) =
    // (60, 45).
    const Case cases[] = {
        {"height limits", Cube(0, 0, 0, 4, 2, 0), rect(0, 0, 400, 100), 50.0, ScreenPoint(200, 50)},
        {"width limits", Cube(0, 0, 0, 8, 1, 0), rect(0, 0, 400, 100), 50.0, ScreenPoint(200, 50)},
        {"position of the box is not used", Cube(10, 10, 0, 14, 12, 0), rect(0, 0, 400, 100), 50.0,
         ScreenPoint(200, 50)},
        {"middle in integer division", Cube(0, 0, 0, 1, 1, 0), rect(11, 20, 110, 71), 51.0, ScreenPoint(60, 45)},
        {"no x extent: the y ratio", Cube(3, 0, 0, 3, 2, 0), rect(0, 0, 400, 100), 50.0, ScreenPoint(200, 50)},
        {"no y extent: the x ratio", Cube(0, 5, 0, 4, 5, 0), rect(0, 0, 400, 100), 100.0, ScreenPoint(200, 50)},
        {"a box of size 0 changes nothing", Cube(2, 2, 0, 2, 2, 0), rect(0, 0, 400, 100), 1.0, ScreenPoint(0, 0)},
        {"a target without size changes nothing", Cube(0, 0, 0, 4, 2, 0), rect(5, 5, 5, 5), 1.0, ScreenPoint(0, 0)},
    };
    // Scale 1 and centre (0, 0) are what a context holds before fitBounds, so the last two cases
    // show that nothing was changed.
    for (const Case& c : cases) {
        RenderContext context(nullptr, c.target);
        context.fitBounds(c.box);
        EXPECT_DOUBLE_EQ(context.getScale(), c.scale) << c.name;
        EXPECT_EQ(context.getCentre().x, c.centre.x) << c.name;
        EXPECT_EQ(context.getCentre().y, c.centre.y) << c.name;
    }
}

TEST(RenderContext, AnEmptyTargetBecomesTheSurfacesDirtyRectangle)
{
    DG::DrawContext surface;
    surface.dirty = DG::Rect{0, 0, 120, 80};
    // No target is given, so the context takes the surface's dirty rectangle.
    RenderContext context(std::make_unique<NewDisplay::NativeContext>(&surface));
    EXPECT_EQ(context.getTarget(), rect(0, 0, 120, 80));
    context.fillBackground(Colour(1.0, 1.0, 1.0, 0.5));
    context.clear();
    // The fill covers the whole target, and clear goes straight to the surface.
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"fill 0 0 120 80 255 255 255 255", "clear"}));
}

TEST(RenderContext, ArcsOfEverySweep)
{
    struct Case {
        const char* name;
        double start;
        double sweep;
        std::string drawn;
    };
    // The native arc starts at −(start + sweep), reduced into [0, 2π), and keeps the sweep
    // unreduced. Quarter: −π/2 becomes 4.71239. Negative: −(−π/2) = 1.5708. Past a full turn: −(π
    // + 5π/2) = −7π/2 becomes π/2. A sweep of 0 or ±2π draws a circle of radius 1 × scale = 10.
    const Case cases[] = {
        {"sweep 0 is a full circle", 0.0, 0.0, "circle 100 100 10"},
        {"a full turn is a full circle", 1.0, 2 * Pi, "circle 100 100 10"},
        {"minus a full turn is a full circle", 0.0, -2 * Pi, "circle 100 100 10"},
        {"a quarter starts at minus its end", 0.0, Pi / 2, "arc 100 100 10 4.71239 1.5708"},
        {"a negative sweep is passed unreduced", 0.0, -Pi / 2, "arc 100 100 10 1.5708 -1.5708"},
        {"past a full turn", Pi, 5 * Pi / 2, "arc 100 100 10 1.5708 7.85398"},
    };
    for (const Case& c : cases) {
        auto context = recording(rect(0, 0, 200, 200));
        context->setScale(10.0);
        context->setCentre(ScreenPoint(100, 100));
        const orvanta::PrimitiveArc arc(
            orvanta::CadArc(CadPoint(0, 0, 0), 1.0, c.sweep, c.start, orvanta::Vector3(0, 0, 1)), 0, 0);
        context->drawArc(arc, CadPoint());
        ASSERT_EQ(calls(*context).size(), 2u) << c.name;
        // Each arc begins with one move, whose coordinates are not checked, then one drawing call.
        EXPECT_EQ(calls(*context)[0].rfind("move ", 0), 0u) << c.name;
        EXPECT_EQ(calls(*context)[1], c.drawn) << c.name;
    }
}

TEST(RenderContext, LinesTextsAndPolygonsAsNativeCalls)
{
    using orvanta::PrimitiveLine;
    using orvanta::PrimitivePolygon;
    using orvanta::PrimitiveText;
    orvanta::CadPolygon triangle;
    for (const CadPoint& corner : {CadPoint(0, 0, 0), CadPoint(1, 0, 0), CadPoint(0, 1, 0)})
        triangle.addVertex(new orvanta::PolyPoint(corner, 0.0, 0));
    struct Case {
        const char* name;
        std::function<void(RenderContext&)> draw;
        std::vector<std::string> drawn;
    };
    // Added to every point before scaling: line end (1, 2) becomes (2, 3), which is (20, −30) with
    // y down.
    const CadPoint offset(1, 1, 0);
    const Case cases[] = {
        {"line with the offset",
         [&](RenderContext& c) { c.drawLine(PrimitiveLine(CadPoint(0, 0, 0), CadPoint(1, 2, 0), 0, 0), offset); },
         {"move 10 -10", "line 20 -30"}},
        {"text at its anchor with its angle",
         [&](RenderContext& c) { c.drawText(PrimitiveText("Door", CadPoint(1, 0, 0), 0.5, 0, 0), offset); },
         {"text 20 -10 0.5 \"Door\""}},
        {"empty text draws nothing",
         [&](RenderContext& c) { c.drawText(PrimitiveText("", CadPoint(1, 0, 0), 0.5, 0, 0), offset); },
         {}},
        {"polygon closes its outline",
         [&](RenderContext& c) { c.drawPolygon(PrimitivePolygon(triangle, 0, 0), CadPoint()); },
         {"begin", "move 0 0", "line 10 0", "line 0 -10", "line 0 0", "end"}},
        {"polygon without vertices draws nothing",
         [&](RenderContext& c) { c.drawPolygon(PrimitivePolygon(orvanta::CadPolygon(), 0, 0), CadPoint()); },
         {}},
    };
    for (const Case& c : cases) {
        auto context = recording(rect(0, 0, 100, 100));
        context->setScale(10.0);
        c.draw(*context);
        EXPECT_EQ(calls(*context), c.drawn) << c.name;
    }
}

TEST(RenderContext, WithoutANativeContextNothingIsDrawnButThePenIsRecorded)
{
    // With no native context every drawing call does nothing, yet the pen 7 and line type 3 of the
    // line are still kept.
    RenderContext context(nullptr, rect(0, 0, 10, 10));
    context.clear();
    context.fillBackground(Colour());
    context.drawLine(orvanta::PrimitiveLine(CadPoint(), CadPoint(1, 1, 0), 0, 7, 3), CadPoint());
    EXPECT_EQ(context.getPen(), 7);
    EXPECT_EQ(context.getLineType(), 3);
}

namespace {

class RenderContextPens : public envtest::InProcess {};

// The pixel width setPen is expected to set for pen index at this scale: the pen's width times
// scale, divided by a fixed factor.
double penWidthAt(std::int16_t index, double scale)
{
    return orvanta::Pen(orvanta::AttributeLink(index, orvanta::AttributeType::Pen)).getWidth() * scale /
           0.3527777777778;
}

// Builds the expected call text through a fresh NativeContext, so the comparison does not depend
// on how widths are formatted.
std::string lineWidthCall(double width)
{
    NewDisplay::NativeContext native;
    native.SetLineWidth(width);
    return native.getCalls().front();
}

}  // namespace

TEST_F(RenderContextPens, PensSetColourAndWidthUnlessOverridden)
{
    struct Case {
        const char* name;
        std::function<void(RenderContext&)> prepare;
        bool colour;
        bool width;
    };
    // setColour or setLineWidth with true stores an override that setPen then leaves alone. With
    // false the value is set but setPen overwrites it again.
    const Case cases[] = {
        {"no override: colour and width", [](RenderContext&) {}, true, true},
        {"colour stored: only the width", [](RenderContext& c) { c.setColour(Colour(1.0, 0.0, 0.0, 1.0), true); },
         false, true},
        {"width stored: only the colour", [](RenderContext& c) { c.setLineWidth(2.0, true); }, true, false},
        {"both stored: nothing",
         [](RenderContext& c) {
             c.setColour(Colour(1.0, 0.0, 0.0, 1.0), true);
             c.setLineWidth(2.0, true);
         },
         false, false},
        {"set without storing: both again",
         [](RenderContext& c) {
             c.setColour(Colour(1.0, 0.0, 0.0, 1.0), false);
             c.setLineWidth(2.0, false);
         },
         true, true},
    };
    for (const Case& c : cases) {
        auto context = recording(rect(0, 0, 100, 100));
        context->setScale(2.0);
        c.prepare(*context);
        // Only the calls that setPen makes are compared.
        context->getNativeContext()->clearCalls();
        context->setPen(3);
        std::vector<std::string> expected;
        if (c.colour)
            expected.push_back("fore 0 0 0 255");
        if (c.width)
            expected.push_back(lineWidthCall(penWidthAt(3, 2.0)));
        std::vector<std::string> drawn = calls(*context);
        // Only the presence of the colour call is checked: its values come from the host's pen, so
        // they are replaced before comparing.
        if (c.colour && !drawn.empty() && drawn.front().rfind("fore ", 0) == 0)
            drawn.front() = "fore 0 0 0 255";  // the pen's own colour is the host's
        EXPECT_EQ(drawn, expected) << c.name;
        EXPECT_EQ(context->getPen(), 3) << c.name;
        context->getNativeContext()->clearCalls();
        // Setting the pen already in use reads nothing and issues no native call.
        context->setPen(3);
        EXPECT_TRUE(calls(*context).empty()) << c.name << ": the same pen again is not read";
    }
}
