// Drawing primitives made from line, circle and text elements: the fields
// they take from the element, the statements they write, and where a
// primitive made from a full circle is hit and how far it reaches.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "attributes/ElementLink.h"
#include "elements/Circle.h"
#include "elements/ElementCreators.h"
#include "elements/LineElement.h"
#include "elements/PrimitiveArc.h"
#include "elements/PrimitiveLine.h"
#include "elements/PrimitivePoint.h"
#include "elements/PrimitiveText.h"
#include "elements/Text.h"
#include "runtime/Host.h"
#include "foundation/DataBufferOut.h"
#include "geometry/Cube.h"
#include "host/api/ElementRecords.h"
#include "parameters/ScriptContext.h"
#include "project/Drawing.h"
#include "project/Plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace primitivefromelementtest {

using namespace orvanta;

namespace {

// A quarter turn in radians; the scripts print it as 90 degrees.
constexpr double quarterTurn = std::numbers::pi / 2.0;

class PrimitiveFromElementTest : public envtest::InProcess {};

// Writes the primitive's 2D script with a zero offset into a String; the DataBufferOut is
// destroyed in its own scope before the text is read.
std::string script2D(const Primitive& primitive, ScriptContext* context)
{
    String text;
    {
        DataBufferOut out(text);
        primitive.writeScript2D(out, context, CadPoint(), 0);
    }
    return text.cStr();
}

// The draw index becomes the primitive's source tag.
API::Element lineRecord(std::int16_t drawIndex)
{
    API::Element record;
    record.header.typeId = API::LineType;
    record.header.drawIndex = drawIndex;
    // Bits above the 16-bit pen index travel with the pen word.
    record.line.pen = 0x30005;
    // Line style 4 appears as the line type and as "line_type 4" in the script.
    record.line.lineStyle = 4;
    record.line.begin = API_Coord{1.0, 2.0};
    record.line.end = API_Coord{4.0, 6.0};
    return record;
}

// A circle centred at 1,1 with radius 2 and ratio 1; equal start and end angles make a full
// circle.
API::Element circleRecord(double start, double end, bool clockwise, std::int16_t drawIndex)
{
    API::Element record;
    record.header.typeId = 21;
    record.header.drawIndex = drawIndex;
    record.circle.pen = 6;
    record.circle.lineStyle = 3;
    record.circle.centre = API_Coord{1.0, 1.0};
    record.circle.radius = 2.0;
    record.circle.ratio = 1.0;
    record.circle.startAngle = start;
    record.circle.endAngle = end;
    record.circle.clockwise = clockwise ? 1 : 0;
    return record;
}

// The draw index defaults to 0, which the cases expect as the source tag.
Circle circleOf(double start, double end, bool clockwise, std::int16_t drawIndex = 0)
{
    return Circle(circleRecord(start, end, clockwise, drawIndex), ElementLink());
}

}  // namespace

TEST_F(PrimitiveFromElementTest, PrimitivesTakeTheElementsGeometryAttributesAndDrawIndex)
{
    // Creators must be registered before the plan can build a Text from the placed record.
    registerElementCreators();
    // A placed text whose content is read from its memo on first use.
    API::HostElement& placed = host.getProject().addElement(API::TextType);
    placed.record.header.drawIndex = 2;
    placed.record.text().pen1 = 7;
    placed.record.text().location = API_Coord{3.0, 4.0};
    placed.record.text().recordValue = 0.5;
    // Thirteen bytes keep the trailing NUL; the carriage return between the two lines must reach
    // the script unchanged.
    placed.memo["textContent"].set(std::string("first\rsecond", 13));
    Drawing* plan = Host::get().getPlan();
    const std::unique_ptr<Element> placedText(
        plan->getElement(ElementLink(Host::toGuid(placed.record.header.guid), plan)));
    ASSERT_NE(placedText, nullptr);
    const Text& text = dynamic_cast<const Text&>(*placedText);

    const LineElement line(lineRecord(3), ElementLink());
    const Circle ccw = circleOf(0.0, quarterTurn, false);
    // Runs clockwise over the same quarter as ccw, with a negative draw index.
    const Circle cw = circleOf(0.0, quarterTurn, true, -5);
    const Circle full = circleOf(0.5, 0.5, false);

    struct Case {
        const char* what;
        std::function<std::shared_ptr<Primitive>()> make;
        std::int16_t sourceTag;
        std::int32_t pen;
        std::int32_t lineType;
        const char* script;
        const char* withContext;
    };
    // getPen keeps 0x30005 while the script writes "pen 5", its low 16 bits; the clockwise quarter
    // is written from its end, −270 to 0 degrees; a null context writes only geometry, while a
    // fresh one first writes the pen and then the line type, which a text has none of.
    const Case cases[] = {
        {"a line from its start to its end", [&] { return std::make_shared<PrimitiveLine>(line); }, 3, 0x30005, 4,
         "line2 1, 2, 4, 6\n", "pen 5\nline_type 4\nline2 1, 2, 4, 6\n"},
        {"a counter-clockwise arc", [&] { return std::make_shared<PrimitiveArc>(ccw); }, 0, 6, 3,
         "arc2 1, 1, 2, 0, 90\n", "pen 6\nline_type 3\narc2 1, 1, 2, 0, 90\n"},
        {"a clockwise arc, drawn from its end, and a negative draw index",
         [&] { return std::make_shared<PrimitiveArc>(cw); }, -5, 6, 3, "arc2 1, 1, 2, -270, 0\n",
         "pen 6\nline_type 3\narc2 1, 1, 2, -270, 0\n"},
        {"a full circle", [&] { return std::make_shared<PrimitiveArc>(full); }, 0, 6, 3, "circle2 1, 1, 2\n",
         "pen 6\nline_type 3\ncircle2 1, 1, 2\n"},
        {"a text with its lines unchanged; it has no line type", [&] { return std::make_shared<PrimitiveText>(text); },
         2, 7, 0, "text2 3, 4, \"first\rsecond\"\n", "pen 7\ntext2 3, 4, \"first\rsecond\"\n"},
        {"a point at a circle's centre", [&] { return std::make_shared<PrimitivePoint>(cw); }, -5, 6, 3,
         "hotspot2 1, 1\n", "pen 6\nhotspot2 1, 1\n"},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Primitive> primitive = c.make();
        EXPECT_EQ(primitive->getSourceTag(), c.sourceTag) << c.what;
        EXPECT_EQ(primitive->getPen(), c.pen) << c.what;
        EXPECT_EQ(primitive->getLineType(), c.lineType) << c.what;
        EXPECT_TRUE(primitive->has2DScript()) << c.what;
        EXPECT_FALSE(primitive->has3DScript()) << c.what;
        // A primitive made from an element lies in neither the optional nor the hatch bracket.
        EXPECT_FALSE(primitive->isInFillLines() || primitive->isInHatch()) << c.what;
        EXPECT_EQ(script2D(*primitive, nullptr), c.script) << c.what;
        // A fresh context, so that every attribute counts as changed.
        ScriptContext context(nullptr);
        EXPECT_EQ(script2D(*primitive, &context), c.withContext) << c.what;
    }

    const PrimitiveArc arc(cw);
    // A clockwise arc from 0 to 90 degrees sweeps −3π/2, the −270 degrees its script shows.
    EXPECT_DOUBLE_EQ(arc.getSweepAngle(), -3.0 * quarterTurn);
    EXPECT_DOUBLE_EQ(arc.getRatio(), 1.0);
    EXPECT_DOUBLE_EQ(arc.getAxisAngle(), 0.0);
    const PrimitiveText anchored(text);
    // The text angle comes from the record's recordValue of 0.5.
    EXPECT_DOUBLE_EQ(anchored.getAngle(), 0.5);
    // The anchor is the text's location, with Z set to 0.
    EXPECT_EQ(anchored.getAnchor(), CadPoint(3, 4, 0));
}

// The bounds, hits and misses are checked for whole circles and for a quarter arc.
TEST_F(PrimitiveFromElementTest, AFullCircleIsHitAndBoundedAllRound)
{
    const struct {
        const char* what;
        Circle circle;
        CadPoint min;
        CadPoint max;
        CadPoint onIt;
        CadPoint offIt;
    } cases[] = {
        {"a full circle", circleOf(0.5, 0.5, false), CadPoint(-1, -1, 0), CadPoint(3, 3, 0), CadPoint(1, -1, 0),
         CadPoint(1, 1, 0)},
        {"a full circle running clockwise", circleOf(2.0, 2.0, true), CadPoint(-1, -1, 0), CadPoint(3, 3, 0),
         CadPoint(-1, 1, 0), CadPoint(2, 2, 0)},
        {"a quarter", circleOf(0.0, quarterTurn, false), CadPoint(1, 1, 0), CadPoint(3, 3, 0), CadPoint(1, 3, 0),
         CadPoint(-1, 1, 0)},
    };
    for (const auto& c : cases) {
        const PrimitiveArc arc(c.circle);
        const std::unique_ptr<Cube> bounds = arc.getBounds();
        ASSERT_NE(bounds, nullptr) << c.what;
        EXPECT_TRUE(bounds->getMin().isEqual(c.min, 1e-9)) << c.what;
        EXPECT_TRUE(bounds->getMax().isEqual(c.max, 1e-9)) << c.what;
        EXPECT_TRUE(arc.hitTest(c.onIt, 1e-5)) << c.what;
        EXPECT_FALSE(arc.hitTest(c.offIt, 1e-5)) << c.what;
    }

    // A line is hit along its length and bounded by its ends whichever way it runs.
    API::Element record = lineRecord(0);
    // The ends are swapped, so the line runs from 4,6 to 1,2.
    record.line.begin = API_Coord{4.0, 6.0};
    record.line.end = API_Coord{1.0, 2.0};
    const PrimitiveLine line{LineElement(record, ElementLink())};
    // 2.5,4 is the midpoint of the two ends; 2.5,5 lies one unit above it.
    EXPECT_TRUE(line.hitTest(CadPoint(2.5, 4, 0), 1e-5));
    EXPECT_FALSE(line.hitTest(CadPoint(2.5, 5, 0), 1e-5));
    const std::unique_ptr<Cube> bounds = line.getBounds();
    // Min and max come out per axis, so they do not depend on which end the line starts from.
    EXPECT_EQ(bounds->getMin(), CadPoint(1, 2, 0));
    EXPECT_EQ(bounds->getMax(), CadPoint(4, 6, 0));
}

}  // namespace primitivefromelementtest
