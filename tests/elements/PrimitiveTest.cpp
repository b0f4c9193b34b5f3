// The drawing primitive classes: what they take from the host's records and
// from values, where they are hit and how far they reach.

#include "host/api/PrimitiveRecords.h"
#include "elements/PrimitiveArc.h"
#include "elements/PrimitiveDistortedHatch.h"
#include "elements/PrimitiveLine.h"
#include "elements/PrimitivePoint.h"
#include "elements/PrimitiveTarget.h"
#include "elements/PrimitiveText.h"
#include "geometry/CadArc.h"
#include "geometry/PolyPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

using namespace orvanta;

namespace {

// The corners run from the origin around to (0, size). The edges are straight because each
// vertex's second argument is 0.
CadPolygon square(double size)
{
    CadPolygon polygon(4, 0, true);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}})
        polygon.addVertex(new PolyPoint(CadPoint(x, y, 0.0), 0.0, 0));
    return polygon;
}

// The source tag 9 is set through the record's head, and the polygon tests expect to read it back.
API::PolyPrimitive polyRecord(std::int32_t pen, std::int16_t lineType, bool filled)
{
    API::PrimitiveRecord record{};
    record.head.kind = API::PrimitivePolygonCode;
    record.head.pen = pen;
    record.head.sourceTag = 9;
    record.poly.lineType = lineType;
    record.poly.filled = filled ? 1 : 0;
    return record.poly;
}

// Rounding to six decimals hides float residue such as the arc's cosine of a quarter turn. Adding
// 0.0 turns -0 into 0, so %g never prints "-0". A primitive without bounds gives "none".
std::string boundsOf(const Primitive& primitive)
{
    std::unique_ptr<Cube> bounds = primitive.getBounds();
    if (!bounds)
        return "none";
    const auto text = [](const CadPoint& p) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%g,%g", std::round(p.getX() * 1e6) / 1e6 + 0.0,
                      std::round(p.getY() * 1e6) / 1e6 + 0.0);
        return std::string(buffer);
    };
    return text(bounds->getMin()) + " " + text(bounds->getMax());
}

// Records what primitives draw into it, with the offset.
class RecordingTarget : public PrimitiveTarget {
public:
    void drawLine(const PrimitiveLine& line, const CadPoint& offset) override { note("line", line.getStart(), offset); }
    void drawArc(const PrimitiveArc& arc, const CadPoint& offset) override { note("arc", arc.getCentre(), offset); }
    void drawText(const PrimitiveText& text, const CadPoint& offset) override
    {
        note("text", text.getAnchor(), offset);
    }
    void drawPolygon(const PrimitivePolygon& polygon, const CadPoint& offset) override
    {
        note("polygon", polygon[0], offset);
    }

    std::string seen;

private:
    void note(const char* what, const CadPoint& at, const CadPoint& offset)
    {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%s %g,%g+%g,%g", what, at.getX(), at.getY(), offset.getX(),
                      offset.getY());
        seen += buffer;
    }
};

}  // namespace

// Each case moves its primitive by (1, 2) before measuring it, so the unit line from the origin
// spans 1,2 to 2,2. The offset given to draw reaches the target unchanged, as "+3,4", instead of
// being added to the geometry. A point, polygon or hatch still answers true while drawing nothing.
TEST(PrimitiveTest, PrimitivesMoveAndDrawTheirGeometry)
{
    API::HatchRecord fill{};
    fill.fillIndex = 1;
    struct Case {
        const char* what;
        std::shared_ptr<Primitive> primitive;
        const char* bounds;  // after a move by (1, 2)
        const char* drawn;   // with the offset (3, 4)
    };
    const Case cases[] = {
        {"a point draws nothing", std::make_shared<PrimitivePoint>(CadPoint(1, 1, 0)), "2,3 2,3", ""},
        {"a line", std::make_shared<PrimitiveLine>(CadPoint(0, 0, 0), CadPoint(1, 0, 0)), "1,2 2,2", "line 1,2+3,4"},
        {"an arc",
         std::make_shared<PrimitiveArc>(CadArc(CadPoint(0, 0, 0), 1.0, std::numbers::pi / 2.0, 0.0, Vector3(0, 0, 1))),
         "1,2 2,3", "arc 1,2+3,4"},
        {"a text", std::make_shared<PrimitiveText>(String("A"), CadPoint(0, 0, 0), 0.0), "1,2 1,2", "text 1,2+3,4"},
        {"a polygon draws nothing", std::make_shared<PrimitivePolygon>(square(1)), "1,2 2,3", ""},
        {"a hatch draws nothing", std::make_shared<PrimitiveHatch>(polyRecord(1, 1, true), fill, square(1)), "1,2 2,3",
         ""},
    };
    for (const Case& c : cases) {
        c.primitive->move(CadPoint(1, 2, 0));
        EXPECT_EQ(boundsOf(*c.primitive), c.bounds) << c.what;
        RecordingTarget target;
        EXPECT_TRUE(c.primitive->draw(target, CadPoint(3, 4, 0))) << c.what;
        EXPECT_EQ(target.seen, c.drawn) << c.what;
    }
}

// Primitives made from values take pen 1, line type 1 and source tag 0. They have a 2D script but
// no 3D script. An arc is circular with axis angle 0, and a polygon is unfilled with fill pen 0.
TEST(PrimitiveTest, PrimitivesMadeFromValuesTakeTheDefaults)
{
    const PrimitivePoint point(CadPoint(1, 2, 0));
    const PrimitiveLine line(CadPoint(0, 0, 0), CadPoint(1, 0, 0));
    const PrimitiveArc arc(CadArc(CadPoint(0, 0, 0), 1.0, 1.0, 0.0, Vector3(0, 0, 1)));
    const PrimitiveText text(String("A"), CadPoint(0, 0, 0), 0.5);
    const PrimitivePolygon polygon(square(1));
    for (const Primitive* primitive : {static_cast<const Primitive*>(&point), static_cast<const Primitive*>(&line),
                                       static_cast<const Primitive*>(&arc), static_cast<const Primitive*>(&text),
                                       static_cast<const Primitive*>(&polygon)}) {
        EXPECT_EQ(primitive->getPen(), 1);
        EXPECT_EQ(primitive->getLineType(), 1);
        EXPECT_EQ(primitive->getSourceTag(), 0);
        EXPECT_TRUE(primitive->has2DScript());
        EXPECT_FALSE(primitive->has3DScript());
        EXPECT_FALSE(primitive->isInFillLines());
        EXPECT_FALSE(primitive->isInHatch());
    }
    EXPECT_EQ(arc.getRatio(), 1.0);
    EXPECT_EQ(arc.getAxisAngle(), 0.0);
    EXPECT_FALSE(polygon.isFilled());
    EXPECT_EQ(polygon.getFillPen(), 0);
}

TEST(PrimitiveTest, RecordsGiveAttributesAndGeometry)
{
    API::PrimitiveRecord record{};
    record.head.pen = 0x00050007;  // the whole index record is kept
    record.head.sourceTag = -3;
    // Read as unsigned, 0xFFFE is 65534, not -2.
    record.arc.lineType = static_cast<std::int16_t>(0xFFFE);  // read as unsigned
    record.arc.centre = API_Coord{1.0, 2.0};
    record.arc.radius = 2.0;
    record.arc.beginAngle = 5.0;
    // The start stays 5, and the sweep reaches 1 + 2 pi, which is about 2.283 radians.
    record.arc.endAngle = 1.0;  // past a full turn: the sweep goes on from 5 to 1 + 2 pi
    record.arc.ratio = 0.5;
    record.arc.axisAngle = 0.25;
    const PrimitiveArc arc(record.arc);
    EXPECT_EQ(arc.getPen(), 0x00050007);
    EXPECT_EQ(arc.getSourceTag(), -3);
    EXPECT_EQ(arc.getLineType(), 0xFFFE);
    EXPECT_NEAR(arc.getSweepAngle(), 1.0 + 2.0 * std::numbers::pi - 5.0, 1e-12);
    EXPECT_EQ(arc.getStartAngle(), 5.0);
    EXPECT_EQ(arc.getRatio(), 0.5);
    EXPECT_EQ(arc.getAxisAngle(), 0.25);

    // The same record is filled in again, this time for the text, and the text keeps its non-ASCII
    // letter as given.
    record.text.anchor = API_Coord{3.0, 4.0};
    record.text.angle = 0.75;
    const PrimitiveText text(record.text, String("Zoné"));
    EXPECT_STREQ(text.cStr(), "Zoné");
    EXPECT_EQ(text.getAnchor().getX(), 3.0);
    EXPECT_EQ(text.getAngle(), 0.75);
    EXPECT_FALSE(text.has3DScript());
}

TEST(PrimitiveTest, PolygonsTakeTheirFillFromTheRecord)
{
    struct Case {
        const char* what;
        bool filled;
        PrimitivePolygon::FillForm form;
        bool expectFilled;
        std::int32_t fillPen;
    };
    // The FromRecord form follows the record's filled flag, and the record pen 4 stays as the fill
    // pen even when the record is unfilled. The Unfilled form ignores the flag and gives fill pen
    // 0.
    const Case cases[] = {
        {"a filled record", true, PrimitivePolygon::FillForm::FromRecord, true, 4},
        {"an unfilled record keeps the pen for a later fill", false, PrimitivePolygon::FillForm::FromRecord, false, 4},
        {"unfilled whatever the record says", true, PrimitivePolygon::FillForm::Unfilled, false, 0},
    };
    for (const Case& c : cases) {
        const PrimitivePolygon polygon(polyRecord(4, 2, c.filled), square(1), c.form);
        EXPECT_EQ(polygon.isFilled(), c.expectFilled) << c.what;
        EXPECT_EQ(polygon.getFillPen(), c.fillPen) << c.what;
        EXPECT_EQ(polygon.getLineType(), 2) << c.what;
        EXPECT_EQ(polygon.getSourceTag(), 9) << c.what;
        EXPECT_EQ(polygon.getVertexCount(), 4) << c.what;
    }
    // A fill pen of its own, unless its pen number is 0.
    EXPECT_EQ(PrimitivePolygon(polyRecord(4, 1, true), square(1), 0x00010006).getFillPen(), 0x00010006);
    // 0x00010000 has 0 in its low 16 bits, so the record pen 4 is used instead.
    EXPECT_EQ(PrimitivePolygon(polyRecord(4, 1, true), square(1), 0x00010000).getFillPen(), 4);
}

TEST(PrimitiveTest, HatchesAnswerTheirBackgroundPenOnlyWithAFill)
{
    struct Case {
        const char* what;
        std::int32_t fillIndex;
        bool gradient;
        bool hasFill;
        std::int32_t backgroundPen;
    };
    // A hatch has a fill when its fill index or its gradient flag is set. Only then is the
    // background pen 7 answered; otherwise the fill pen 6 is answered. 0x10000 has no bits in the
    // low 16, so it counts as no fill index.
    const Case cases[] = {
        {"a fill index", 3, false, true, 7},
        {"a gradient", 0, true, true, 7},
        {"neither: the fill pen", 0, false, false, 6},
        {"a fill index beyond 16 bits counts by its low bits", 0x10000, false, false, 6},
    };
    for (const Case& c : cases) {
        API::HatchRecord fill{};
        fill.fillIndex = c.fillIndex;
        fill.fillPen = 6;
        fill.backgroundPen = 7;
        fill.gradient = c.gradient ? 1 : 0;
        fill.linearGradient = 1;
        fill.contour = 1;
        const PrimitiveHatch hatch(polyRecord(4, 1, true), fill, square(2));
        EXPECT_EQ(hatch.hasFill(), c.hasFill) << c.what;
        EXPECT_EQ(hatch.getBackgroundPen(), c.backgroundPen) << c.what;
        EXPECT_EQ(hatch.getFillPen(), 6) << c.what;
        EXPECT_TRUE(hatch.hasContour()) << c.what;
        EXPECT_EQ(hatch.isLinearGradient(), true) << c.what;
    }

    API::HatchRecord distorted{};
    distorted.distortion = 1;
    distorted.distortionOrigin = API_Coord{1.0, 2.0};
    for (int i = 0; i < 5; ++i)
        distorted.distortionValues[i] = i + 1.0;
    // With distortion set, the fill control is 8, and the origin and all five values are kept.
    const PrimitiveDistortedHatch hatch(polyRecord(4, 1, true), distorted, square(2));
    EXPECT_EQ(hatch.getFillControl(), 8);
    EXPECT_EQ(hatch.getDistortionOrigin().getY(), 2.0);
    EXPECT_EQ(hatch.getDistortionValues()[4], 5.0);
}

TEST(PrimitiveTest, HitsAndBounds)
{
    const PrimitivePoint point(CadPoint(1, 2, 0));
    const PrimitiveLine line(CadPoint(0, 0, 0), CadPoint(4, 2, 0));
    // A quarter circle of radius 2 about the origin, from +x to +y.
    const PrimitiveArc arc(CadArc(CadPoint(0, 0, 0), 2.0, std::numbers::pi / 2.0, 0.0, Vector3(0, 0, 1)));
    const PrimitiveText text(String("A"), CadPoint(5, 5, 0), 0.0);
    const PrimitivePolygon polygon(square(2));
    struct Case {
        const char* what;
        const Primitive& primitive;
        CadPoint at;
        bool hit;
    };
    // The tolerance is 1e-5, so 1e-6 above the point still hits and 0.1 beside it misses. (6, 3)
    // lies on the line's extension beyond (4, 2). (√2, √2) is at radius 2 inside the quarter turn,
    // while (-2, 0) lies on the circle outside the sweep. Points inside the polygon and on its
    // edge both hit.
    const Case cases[] = {
        {"the point itself", point, CadPoint(1, 2.000001, 0), true},
        {"beside the point", point, CadPoint(1.1, 2, 0), false},
        {"on the line", line, CadPoint(2, 1, 0), true},
        {"past the line's end", line, CadPoint(6, 3, 0), false},
        {"on the arc", arc, CadPoint(std::sqrt(2.0), std::sqrt(2.0), 0), true},
        {"at the arc's start", arc, CadPoint(2, 0, 0), true},
        {"on the circle outside the arc", arc, CadPoint(-2, 0, 0), false},
        {"the arc's centre", arc, CadPoint(0, 0, 0), false},
        {"the text's anchor", text, CadPoint(5, 5, 0), true},
        {"inside the polygon", polygon, CadPoint(1, 1, 0), true},
        {"on the polygon's edge", polygon, CadPoint(2, 1, 0), true},
        {"outside the polygon", polygon, CadPoint(3, 1, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.primitive.hitTest(c.at, 1e-5), c.hit) << c.what;

    EXPECT_EQ(boundsOf(point), "1,2 1,2");
    // Corners given in any order come out as the minimum and maximum, so (4, 0) to (0, 2) gives
    // 0,0 to 4,2.
    EXPECT_EQ(boundsOf(PrimitiveLine(CadPoint(4, 0, 0), CadPoint(0, 2, 0))), "0,0 4,2");
    EXPECT_EQ(boundsOf(arc), "0,0 2,2");
    // A text's bounds are its anchor alone.
    EXPECT_EQ(boundsOf(text), "5,5 5,5");
    EXPECT_EQ(boundsOf(polygon), "0,0 2,2");
}
