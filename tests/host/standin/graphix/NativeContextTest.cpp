// The stand-in drawing context: every call recorded as one line of text in
// the form the preview tests compare, the current colours and line width
// kept, and the null context recording nothing.

#include "host/graphix/NativeContext.h"

#include "host/dg/DrawContext.h"
#include "host/graphix/DisplayArc.h"
#include "host/graphix/NativeImage.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gx/Image.h"
#include "host/textengine/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using NewDisplay::Color;
using NewDisplay::NativeContext;

// Each case runs twice, first on a fresh recording context and then on a null one. Every call must
// leave exactly one line on the first and no line on the second, so a call that records two lines,
// or records on the null context, fails its case.
TEST(NativeContext, RecordsEachCallAsOneLine)
{
    // The name shown in the trace, the single call to make, and the only line that call may
    // record.
    struct Case {
        const char* what;
        std::function<void(NativeContext&)> draw;
        std::string line;
    };
    // The lambda captures this array by reference, which holds because the lambdas run only inside
    // the loop below while the array is still in scope. Each byte prints in order as two
    // lower-case hexadecimal digits, so 0xAA prints as "aa".
    const std::uint8_t pattern[8] = {0x00, 0x01, 0x0F, 0x10, 0x7F, 0x80, 0xAA, 0xFF};
    const Case cases[] = {
        {"foreground",
         [](NativeContext& c) {
             c.SetForeColor(Color{1, 2, 3, 4});
         },
         "fore 1 2 3 4"},
        {"background",
         [](NativeContext& c) {
             c.SetBackColor(Color{255, 0, 128, 255});
         },
         "back 255 0 128 255"},
        {"pattern as two hex digits a row", [&](NativeContext& c) { c.SetFillPattern(pattern); },
         "pattern 00 01 0f 10 7f 80 aa ff"},
        {"line width", [](NativeContext& c) { c.SetLineWidth(0.25); }, "lineWidth 0.25"},
        {"plain polygon", [](NativeContext& c) { c.BeginPolygon(); }, "begin"},
        {"linear gradient",
         [](NativeContext& c) {
             // The effect lists the start colour and point, then the end colour and point, and the
             // line prints them in that order joined by "at" and "to".
             c.BeginPolygon(NewDisplay::LinearGradientEffect{Color{0, 0, 0, 255}, {0, 0}, Color{9, 9, 9, 9}, {60, 30}});
         },
         "begin linear 0 0 0 255 at 0 0 to 9 9 9 9 at 60 30"},
        {"radial gradient",
         [](NativeContext& c) {
             // The recorded order differs from the order the fields are set here: inner colour and
             // radius, then outer colour and radius, then the centre last. The centre 30.5 shows
             // that fractions are kept.
             NewDisplay::RadialGradientEffect effect;
             effect.innerColor = Color{1, 1, 1, 1};
             effect.outerColor = Color{2, 2, 2, 2};
             effect.centre = {30.5, 15};
             effect.innerRadius = 7;
             effect.outerRadius = 15;
             c.BeginPolygon(effect);
         },
         "begin radial 1 1 1 1 r 7 to 2 2 2 2 r 15 at 30.5 15"},
        {"move", [](NativeContext& c) { c.MoveTo(-1, 2.5); }, "move -1 2.5"},
        {"line", [](NativeContext& c) { c.LineTo(3, 4); }, "line 3 4"},
        {"end", [](NativeContext& c) { c.EndPolygon(); }, "end"},
        {"frame", [](NativeContext& c) { c.FrameRect(1, 2, 30, 40); }, "frame 1 2 30 40"},
        {"fill",
         [](NativeContext& c) {
             c.FillRect(0, -1, 5, 6, Color{7, 8, 9, 10});
         },
         "fill 0 -1 5 6 7 8 9 10"},
        {"clear", [](NativeContext& c) { c.Clear(); }, "clear"},
        {"arc",
         [](NativeContext& c) {
             // The arc records its centre, radius and both angles as passed, including the
             // negative -0.5, while a full circle below records as "circle" with no angles at all.
             c.ArcTo(NewDisplay::DisplayArc::CreateCircularArc({10, 20}, 5, 1.5, -0.5));
         },
         "arc 10 20 5 1.5 -0.5"},
        {"full circle",
         [](NativeContext& c) {
             c.ArcTo(NewDisplay::DisplayArc::CreateFullCircle({10, 20}, 5));
         },
         "circle 10 20 5"},
        {"text", [](NativeContext& c) { c.DrawPlainText(TE::Font(), "Door 1", 3, 4, 0.25); },
         "text 3 4 0.25 \"Door 1\""},
        {"image",
         [](NativeContext& c) {
             // Only a PNG header is built, and the 64 by 32 in the expected line comes from
             // decoding it. The position 1 2 and the scale 0.5 0.5 come from the DrawImage
             // arguments.
             const std::vector<unsigned char> png = GX::MakeImageHeader(FTM::PngType, 64, 32);
             GSHandle handle = BMAllocateHandle(static_cast<GSSize>(png.size()), 0, 0);
             std::copy(png.begin(), png.end(), *handle);
             const GX::Image image(handle, FTM::UnknownType);
             BMKillHandle(&handle);
             c.DrawImage(NewDisplay::NativeImage(image, 1.0, false), 0.5, 0.5, 0, 1, 2, false, 1.0, 1, nullptr);
         },
         "image 64 32 at 1 2 scale 0.5 0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context for every case keeps the expected list down to that case's single line.
        NativeContext context;
        c.draw(context);
        EXPECT_EQ(context.getCalls(), std::vector<std::string>{c.line});

        // The ASSERT stops this case before drawing if makeNull did not give a null context, since
        // the empty check after it would prove nothing then.
        NativeContext none = NativeContext::makeNull();
        ASSERT_TRUE(none.IsNull());
        c.draw(none);
        EXPECT_TRUE(none.getCalls().empty());
    }
}

TEST(NativeContext, KeepsTheCurrentStateInOrder)
{
    NativeContext context;
    EXPECT_FALSE(context.IsNull());
    EXPECT_EQ(context.getBackColor().red, 255);  // white until set
    EXPECT_EQ(context.getForeColor().red, 0);
    // The line width starts at 1.0 and the foreground red at 0, while the background starts white.
    EXPECT_DOUBLE_EQ(context.getLineWidth(), 1.0);

    context.SetForeColor(Color{10, 20, 30, 255});
    context.SetBackColor(Color{0, 0, 0, 128});
    context.SetLineWidth(2.0);
    // Both foreground calls are recorded in order, but the getter returns only the latest value.
    // Line width 2.0 is recorded as "lineWidth 2", with no fraction.
    context.SetForeColor(Color{40, 50, 60, 255});
    EXPECT_EQ(context.getForeColor().green, 50);
    EXPECT_EQ(context.getBackColor().alpha, 128);
    EXPECT_DOUBLE_EQ(context.getLineWidth(), 2.0);
    EXPECT_EQ(context.getCalls(),
              (std::vector<std::string>{"fore 10 20 30 255", "back 0 0 0 128", "lineWidth 2", "fore 40 50 60 255"}));
    // This empties only the record of calls, while the colours and width stay as they were set.
    context.clearCalls();
    EXPECT_TRUE(context.getCalls().empty());
    EXPECT_EQ(context.getForeColor().blue, 60);  // forgetting the calls keeps the state
}

}  // namespace

TEST(NativeContext, AContextOnASurfaceRecordsThereAndPaintsItsRectangle)
{
    DG::DrawContext surface;
    surface.dirty = DG::Rect{0, 0, 100, 50};
    {
        NativeContext first(&surface);
        first.Clear();
        // The own list of first stays empty because its line went to the surface.
        EXPECT_TRUE(first.getCalls().empty());
        // The dirty rectangle is read from the surface's dirty field: 0 0 100 50 gives right 100
        // and bottom 50.
        const NewDisplay::Rect dirty = first.GetDirtyRect();
        EXPECT_DOUBLE_EQ(dirty.right, 100.0);
        EXPECT_DOUBLE_EQ(dirty.bottom, 50.0);
    }
    NativeContext second(&surface);
    second.LineTo(1, 2);
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"clear", "line 1 2"}));
    // A default-constructed context has no surface, so its dirty rectangle is all zero.
    EXPECT_DOUBLE_EQ(NativeContext().GetDirtyRect().right, 0.0) << "no surface: an empty rectangle";
}

// The decoded size is multiplied by the factor. 640 by 480 at factor 2 gives 1280 by 960, a zero
// width stays zero at any factor, and bytes that are no picture give 0 by 0.
TEST(NativeImage, TakesItsSizeFromTheDecodedImageTimesTheFactor)
{
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        double factor;
        std::int32_t width;
        std::int32_t height;
    };
    const Case cases[] = {
        {"PNG header", GX::MakeImageHeader(FTM::PngType, 640, 480), 1.0, 640, 480},
        {"PNG header, factor 2", GX::MakeImageHeader(FTM::PngType, 640, 480), 2.0, 1280, 960},
        {"PNG of no width", GX::MakeImageHeader(FTM::PngType, 0, 480), 1.0, 0, 480},
        {"not a picture", {'a', 'b', 'c'}, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // GX::Image is built from a managed handle, so the bytes are copied into one first. The
        // handle is killed once the image is made, which keeps the fixture-free test from holding
        // blocks.
        GSHandle handle = BMAllocateHandle(static_cast<GSSize>(c.bytes.size()), 0, 0);
        std::copy(c.bytes.begin(), c.bytes.end(), *handle);
        const GX::Image image(handle, FTM::UnknownType);
        BMKillHandle(&handle);
        const NewDisplay::NativeImage native(image, c.factor, false);
        EXPECT_EQ(native.GetWidth(), c.width);
        EXPECT_EQ(native.GetHeight(), c.height);
    }
}
