// Drawing primitives written as GDL statements: the number format, the 2D
// and 3D statements of points, lines, arcs, texts and bodies, the vertex
// buffers of polygons and hatches and their attribute statements.

#include "support/InProcessFixture.h"

#include "host/api/PrimitiveRecords.h"
#include "standin/HostProject.h"
#include "standin/Model3DStore.h"
#include "attributes/DatabaseLink.h"
#include "attributes/ElementLink.h"
#include "elements/Element3D.h"
#include "elements/SampleElement.h"
#include "elements/PrimitiveArc.h"
#include "elements/PrimitiveBody.h"
#include "elements/PrimitiveDistortedHatch.h"
#include "elements/PrimitiveLine.h"
#include "elements/PrimitivePoint.h"
#include "elements/PrimitiveText.h"
#include "runtime/Host.h"
#include "foundation/DataBufferOut.h"
#include "geometry/CadArc.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyPoint.h"
#include "parameters/ScriptContext.h"
#include "elements/ScriptOutput.h"
#include "project/Drawing.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace orvanta;

namespace {

constexpr double halfTurn = std::numbers::pi;

// The text write puts into a stream, and what it answered.
std::string scriptText(const std::function<bool(DataBufferOut&)>& write, bool* answer = nullptr)
{
    // The inner block destroys the stream before the text is read, so the text is taken only after
    // the stream is done with it.
    String text;
    {
        DataBufferOut out(text);
        const bool result = write(out);
        // The answer is optional: with a null pointer, only the written text comes back.
        if (answer != nullptr)
            *answer = result;
    }
    return text.cStr();
}

// The offset defaults to the origin. Each level of indent puts one tab in front of every
// statement, as the indented hotspot case expects.
std::string script2D(const Primitive& primitive, ScriptContext* context = nullptr, std::int16_t indent = 0,
                     const CadPoint& offset = CadPoint())
{
    return scriptText([&](DataBufferOut& out) { return primitive.writeScript2D(out, context, offset, indent); });
}

// The offset is always the origin here, so none of the 3D cases can show an offset.
std::string script3D(const Primitive& primitive, ScriptContext* context = nullptr, std::int16_t indent = 0)
{
    return scriptText([&](DataBufferOut& out) { return primitive.writeScript3D(out, context, CadPoint(), indent); });
}

// Each corner becomes a vertex at z 0 whose second argument is 0. A non-zero value there, such as
// the quarter turn in ArcEdgesTakeTwoEntries, makes the edge an arc, so these contours have
// straight edges only.
CadPolygon contourOf(const std::vector<std::pair<double, double>>& corners, bool closed = true)
{
    CadPolygon polygon(static_cast<std::int32_t>(corners.size()), 0, closed);
    for (const auto& [x, y] : corners)
        polygon.addVertex(new PolyPoint(CadPoint(x, y, 0.0), 0.0, 0));
    return polygon;
}

CadPolygon unitSquare()
{
    return contourOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// The pen is set through the record's head, but only the poly part is returned. The cases below
// still expect that pen, for example pen 4 for the hatch written with a context.
API::PolyPrimitive scriptPolyRecord(std::int32_t pen, bool filled)
{
    API::PrimitiveRecord record{};
    record.head.kind = API::PrimitivePolygonCode;
    record.head.pen = pen;
    record.poly.lineType = 1;
    record.poly.filled = filled ? 1 : 0;
    return record.poly;
}

// The fill pen 6 and background pen 7 are fixed, which is why every poly2_b statement of a hatch
// below ends in "6, 7".
API::HatchRecord hatchRecord(std::int32_t fillIndex, bool gradient, bool linear)
{
    API::HatchRecord hatch{};
    hatch.contour = 1;
    hatch.fillIndex = fillIndex;
    hatch.fillPen = 6;
    hatch.backgroundPen = 7;
    hatch.gradient = gradient ? 1 : 0;
    hatch.linearGradient = linear ? 1 : 0;
    return hatch;
}

// The buffer expected for unitSquare holds its four corners, the first corner again and one
// closing entry: 6 entries. That is why the polygon statements below begin with 6 and end with
// get(18).
const char* const squareBuffer = "put 0, 0, 1,\n"
                                 "\t1, 0, 1,\n"
                                 "\t1, 1, 1,\n"
                                 "\t0, 1, 1,\n"
                                 "\t0, 0, 1,\n"
                                 "\t0, 0, 700\n";

}  // namespace

// Values keep six significant digits, and values this small come out as 0. So 0.000001 and
// ±0.000004 are written as "0", never "-0". Yet 0.00004 survives as 4e-05, and 0.000015 rounds to
// 2e-05.
TEST(PrimitiveScriptTest, NumbersAreSnappedAndWrittenWithSixDigits)
{
    const std::pair<double, const char*> cases[] = {
        {1.234567, "1.23457"}, {0.000001, "0"}, {1234567.0, "1.23457e+06"}, {0.00004, "4e-05"},  {0.000004, "0"},
        {-0.000004, "0"},      {-2.5, "-2.5"},  {100000.0, "100000"},       {0.000015, "2e-05"}, {90.0, "90"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(scriptText([value = value](DataBufferOut& out) {
                      writeScriptNumber(out, value);
                      return true;
                  }),
                  text)
            << value;
}

TEST(PrimitiveScriptTest, PointsLinesArcsAndTextsWriteTheirStatements)
{
    // A ratio of 0.5 and an axis angle of 0.25 make the 2D statement framed. A rotation and an x
    // scaling are written before it, and "del 2" after it removes both. The quarter-turn sweep is
    // written as 0 to 90 degrees.
    API::PrimitiveRecord elliptic{};
    elliptic.arc.centre = API_Coord{1.0, 2.0};
    elliptic.arc.radius = 2.0;
    elliptic.arc.beginAngle = 0.0;
    elliptic.arc.endAngle = halfTurn / 2.0;
    elliptic.arc.ratio = 0.5;
    elliptic.arc.axisAngle = 0.25;
    const CadPoint origin;
    const Vector3 up(0, 0, 1);

    struct Case {
        const char* what;
        std::function<std::string()> write;
        const char* expected;
    };
    // The last two flags of the point and line constructors choose the 2D and 3D script, as the
    // empty cases show. In 2D the offset (2, 3, 4) moves (1, 1) to "3, 4", and z is dropped. A
    // sweep of -pi/2 from 0 comes out as -90 to 0.
    const Case cases[] = {
        {"a hotspot", [] { return script2D(PrimitivePoint(CadPoint(1.234567, 0.000001, 0)), nullptr, 1); },
         "\thotspot2 1.23457, 0\n"},
        {"a hotspot moved by the offset",
         [] { return script2D(PrimitivePoint(CadPoint(1, 1, 0)), nullptr, 0, CadPoint(2, 3, 4)); }, "hotspot2 3, 4\n"},
        {"a 3D hotspot", [] { return script3D(PrimitivePoint(CadPoint(1, 2, 3), 0, 1, false, true)); },
         "hotspot 1, 2, 3\n"},
        {"a line", [] { return script2D(PrimitiveLine(CadPoint(0, 0, 0), CadPoint(1.5, 2, 0))); },
         "line2 0, 0, 1.5, 2\n"},
        {"a 3D line",
         [] { return script3D(PrimitiveLine(CadPoint(0, 0, 0), CadPoint(1, 2, 3), 0, 1, 1, false, true)); },
         "lin_ 0, 0, 0, 1, 2, 3\n"},
        {"a full turn short of the tolerance is a circle",
         [&] { return script2D(PrimitiveArc(CadArc(origin, 1.0, 2.0 * halfTurn - 0.000001, 0.0, up))); },
         "circle2 0, 0, 1\n"},
        {"a negative sweep exchanges the angles",
         [&] { return script2D(PrimitiveArc(CadArc(origin, 1.0, -halfTurn / 2.0, 0.0, up))); },
         "arc2 0, 0, 1, -90, 0\n"},
        {"an elliptic arc is framed", [&] { return script2D(PrimitiveArc(elliptic.arc), nullptr, 1); },
         "\trot2 0.25\n\tmulx 0.5\n\tarc2 1, 2, 2, 0, 90\n\tdel 2\n"},
        {"a text is written unescaped",
         [] { return script2D(PrimitiveText(String("say \"hi\""), CadPoint(1, 2, 0), 0.5)); },
         "text2 1, 2, \"say \"hi\"\"\n"},
        {"without a 2D script nothing",
         [] { return script2D(PrimitiveLine(CadPoint(0, 0, 0), CadPoint(1, 1, 0), 0, 1, 1, false, false)); }, ""},
        {"without a 3D script nothing", [] { return script3D(PrimitivePoint(CadPoint(1, 2, 3))); }, ""},
        {"arcs and texts have no 3D statements",
         [&] { return script3D(PrimitiveArc(CadArc(origin, 1.0, 1.0, 0.0, up), 0, 1, 1, true, true)); }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.write(), c.expected) << c.what;
}

TEST(PrimitiveScriptTest, AContextAddsTheAttributeStatementsThatChanged)
{
    // The cases share this context and run in order, and each expectation depends on what the case
    // before it wrote. The line keeps pen 2 from the hotspot, so only its line type 4 is new. The
    // fill line changes both its pen (3) and its line type (2). Written again, it changes nothing.
    ScriptContext context(nullptr);
    PrimitiveLine fillLine(CadPoint(0, 0, 0), CadPoint(1, 0, 0), 0, 3, 2);
    // Because it is marked as a fill line, its pen goes to slot 2, and the last check expects that
    // slot to remain current.
    fillLine.setInFillLines(true);
    struct Case {
        const char* what;
        std::function<std::string()> write;
        const char* expected;
    };
    const Case cases[] = {
        {"a hotspot writes its pen only", [&] { return script2D(PrimitivePoint(CadPoint(), 0, 2), &context); },
         "pen 2\nhotspot2 0, 0\n"},
        {"a line adds its line type",
         [&] { return script2D(PrimitiveLine(CadPoint(), CadPoint(1, 0, 0), 0, 2, 4), &context); },
         "line_type 4\nline2 0, 0, 1, 0\n"},
        {"a fill line's pen goes to slot 2", [&] { return script2D(fillLine, &context); },
         "pen 3\nline_type 2\nline2 0, 0, 1, 0\n"},
        {"nothing changed", [&] { return script2D(fillLine, &context); }, "line2 0, 0, 1, 0\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.write(), c.expected) << c.what;
    EXPECT_EQ(context.getCurrentPenSlot(), 2);
}

TEST(PrimitiveScriptTest, AFailedStreamIsReported)
{
    // A point made with the default flags has a 2D script but no 3D script, so the last call below
    // writes nothing.
    const PrimitivePoint point(CadPoint(1, 2, 0));
    bool answer = true;
    scriptText(
        [&](DataBufferOut& out) {
            // The failure state is set before the write, so the false answer can come only from
            // the stream's state.
            out.addState(CadIO::Failure);
            return point.writeScript2D(out, nullptr, CadPoint(), 0);
        },
        &answer);
    EXPECT_FALSE(answer);
    scriptText([&](DataBufferOut& out) { return point.writeScript2D(out, nullptr, CadPoint(), 0); }, &answer);
    EXPECT_TRUE(answer);
    // An operation that writes nothing answers true whatever the stream.
    scriptText(
        [&](DataBufferOut& out) {
            out.addState(CadIO::Failure);
            return point.writeScript3D(out, nullptr, CadPoint(), 0);
        },
        &answer);
    EXPECT_TRUE(answer);
}

// The value returned is the number of buffer entries. The buffer's last entry ends without a
// comma. A closed contour repeats its first vertex and then adds one closing entry; an open
// polyline adds neither. With a hole, each contour is closed this way, so the count is 4 + 2
// twice, 12. A contour of two corners writes nothing and answers 0.
TEST(PrimitiveScriptTest, VertexBuffersEndEachContourByItsClosingEntry)
{
    CadPolygon withHole = contourOf({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    withHole.addHole(new CadPolygon(contourOf({{1, 1}, {1, 3}, {3, 3}, {3, 1}})));
    struct Case {
        const char* what;
        CadPolygon polygon;
        std::int16_t count;
        const char* expected;
    };
    const Case cases[] = {
        {"a closed square", unitSquare(), 6, squareBuffer},
        {"an open polyline", contourOf({{0, 0}, {1, 0}, {1, 1}}, false), 3,
         "put 0, 0, 1,\n"
         "\t1, 0, 1,\n"
         "\t1, 1, 1\n"},
        {"a hole", withHole, 12,
         "put 0, 0, 1,\n\t4, 0, 1,\n\t4, 4, 1,\n\t0, 4, 1,\n\t0, 0, 1,\n\t0, 0, -1,\n"
         "\t1, 1, 1,\n\t1, 3, 1,\n\t3, 3, 1,\n\t3, 1, 1,\n\t1, 1, 1,\n\t1, 1, -1\n"},
        {"too few vertices", contourOf({{0, 0}, {1, 0}}), 0, ""},
    };
    for (const Case& c : cases) {
        const PrimitivePolygon polygon(c.polygon);
        // Starting from -1 shows that the 0 of the short contour really comes from the call.
        std::int16_t count = -1;
        EXPECT_EQ(scriptText([&](DataBufferOut& out) {
                      count = polygon.writeVertexBuffer(out, CadPoint(), 0, true);
                      return true;
                  }),
                  c.expected)
            << c.what;
        EXPECT_EQ(count, c.count) << c.what;
    }
}

// An edge whose end vertex carries an angle takes two entries. For the quarter turn from (1, 0) to
// (0, 1), the first entry holds the arc's centre (0, 0) and the second holds 90 degrees. A
// straight edge writes only its end moved by the offset: (2, 0) + (1, 1) gives "3, 1". When the
// last argument is false, the entry ends without a trailing comma.
TEST(PrimitiveScriptTest, ArcEdgesTakeTwoEntries)
{
    const PolyEdge straight(CadPoint(0, 0, 0), PolyPoint(CadPoint(2, 0, 0), 0.0, 0));
    const PolyEdge quarter(CadPoint(1, 0, 0), PolyPoint(CadPoint(0, 1, 0), halfTurn / 2.0, 0));
    std::int16_t entries = 0;
    EXPECT_EQ(scriptText([&](DataBufferOut& out) {
                  entries = writeScriptEdge(out, quarter, CadPoint(), 1, true);
                  return true;
              }),
              "\t0, 0, 901,\n\t0, 90, 4001,\n");
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(scriptText([&](DataBufferOut& out) {
                  entries = writeScriptEdge(out, straight, CadPoint(1, 1, 0), 0, false);
                  return true;
              }),
              "3, 1, 1\n");
    EXPECT_EQ(entries, 1);
}

TEST(PrimitiveScriptTest, PolygonsAndHatchesWriteTheirPolyStatements)
{
    // Pen 1 with a filled record gives poly2_b with fill and contour, both in pen 1. The second
    // polygon has record pen 0 and its own fill pen 5, so it writes fill only, with pen 5 twice.
    PrimitivePolygon filledWithPen(scriptPolyRecord(1, true), unitSquare(), PrimitivePolygon::FillForm::FromRecord);
    PrimitivePolygon filledWithoutPen(scriptPolyRecord(0, true), unitSquare(), 5);
    const PrimitiveHatch hatch(scriptPolyRecord(4, true), hatchRecord(3, false, false), unitSquare());
    // A fill index of 0 without a gradient means no fill, so this hatch falls back to poly2_a with
    // its record pen 4.
    const PrimitiveHatch empty(scriptPolyRecord(4, true), hatchRecord(0, false, false), unitSquare());
    API::HatchRecord distortion = hatchRecord(3, false, false);
    distortion.distortion = 1;
    distortion.distortionOrigin = API_Coord{1.0, 2.0};
    // The five distortion values are 0.5, 1, 1.5, 2 and 2.5. The distorted statement lists them
    // four to a line after the origin (1, 2).
    for (int i = 0; i < 5; ++i)
        distortion.distortionValues[i] = 0.5 * (i + 1);
    const PrimitiveDistortedHatch distorted(scriptPolyRecord(4, true), distortion, unitSquare());
    const PrimitivePolygon unfilled(unitSquare());
    // Two corners are too few for a buffer, so this hatch writes no statement and no attributes.
    const PrimitiveHatch invalid(scriptPolyRecord(4, true), hatchRecord(3, false, false), contourOf({{0, 0}, {1, 0}}));
    ScriptContext context(nullptr);

    struct Case {
        const char* what;
        const Primitive& primitive;
        ScriptContext* context;
        std::string expected;
    };
    const std::string buffer = squareBuffer;
    // The two cases with a context run in order on the same context. Once the hatch has written
    // line type 1 and fill 3, the distorted hatch repeats only its pen.
    const Case cases[] = {
        {"unfilled", unfilled, nullptr, buffer + "poly2_a 6, 1, 1, get(18)\n"},
        {"filled with a pen: fill and contour", filledWithPen, nullptr, buffer + "poly2_b 6, 3, 1, 1, get(18)\n"},
        {"filled with pen 0: fill only", filledWithoutPen, nullptr, buffer + "poly2_b 6, 2, 5, 5, get(18)\n"},
        {"a hatch without a context", hatch, nullptr, buffer + "poly2_b 6, 3, 6, 7, get(18)\n"},
        {"a hatch without a fill", empty, nullptr, buffer + "poly2_a 6, 1, 4, get(18)\n"},
        {"a distorted hatch without a context", distorted, nullptr, buffer + "poly2_b 6, 3, 6, 7, get(18)\n"},
        {"a hatch with a context", hatch, &context,
         buffer + "pen 4\nline_type 1\nfill 3\npoly2_b 6, 3, 6, 7, get(18)\n"},
        {"a distorted hatch with a context", distorted, &context,
         buffer + "pen 4\npoly2_b{5} 6, 3, 1, 8,\n"
                  "\t6, 7,\n"
                  "\t1, 2,\n"
                  "\t0.5, 1, 1.5, 2,\n"
                  "\t2.5,\n"
                  "\tget(18)\n"},
        {"an invalid polygon writes nothing, not even attributes", invalid, &context, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(script2D(c.primitive, c.context), c.expected) << c.what;

    // Inline pens carry the statement's indent in front of them.
    ScriptContext fresh(nullptr);
    EXPECT_EQ(script2D(filledWithPen, &fresh, 1),
              "\tput 0, 0, 1,\n\t\t1, 0, 1,\n\t\t1, 1, 1,\n\t\t0, 1, 1,\n\t\t0, 0, 1,\n\t\t0, 0, 700\n"
              "\tpen 1\n\tline_type 1\n\tpoly2_b 6, 3, \t1, \t1, get(18)\n");
}

// The context remembers which gradient fills it has defined and which fill was set last. A
// gradient is defined only the first time it is used. Returning to it after a plain fill only sets
// it again. Repeating the same gradient writes no fill statement at all, and line type 1 is
// written only in the first step.
TEST(PrimitiveScriptTest, GradientFillsAreDefinedOncePerScript)
{
    const PrimitiveHatch linear(scriptPolyRecord(1, true), hatchRecord(0, true, true), unitSquare());
    const PrimitiveHatch radial(scriptPolyRecord(1, true), hatchRecord(0, true, false), unitSquare());
    const PrimitiveHatch plain(scriptPolyRecord(1, true), hatchRecord(3, false, false), unitSquare());
    ScriptContext context(nullptr);
    // The gradient hatches still write the fill pen 6 and the background pen 7 of hatchRecord.
    const std::string tail = "poly2_b 6, 3, 6, 7, get(18)\n";
    // The inline background pen is written last, so each contour writes its
    // pen again.
    const std::pair<const PrimitiveHatch*, std::string> steps[] = {
        {&linear, "pen 1\nline_type 1\ndefine linear_gradient_fill orvantaLinearGradient\n"
                  "set fill orvantaLinearGradient\n"},
        {&linear, "pen 1\n"},
        {&plain, "pen 1\nfill 3\n"},
        {&linear, "pen 1\nset fill orvantaLinearGradient\n"},
        {&radial, "pen 1\ndefine radial_gradient_fill orvantaRadialGradient\nset fill orvantaRadialGradient\n"},
        {&plain, "pen 1\nfill 3\n"},
    };
    int step = 0;
    for (const auto& [hatch, attributes] : steps)
        EXPECT_EQ(script2D(*hatch, &context), squareBuffer + attributes + tail) << "step " << step++;
    // After the radial gradient was defined, the context still holds the linear gradient's name.
    EXPECT_STREQ(context.getLinearGradientName().cStr(), "orvantaLinearGradient");
}

namespace {

// modelOf adds a wall to the host's project and stores the given bodies for it. It then links an
// element to that wall in the floor-plan drawing and wraps the link in an Element3D for
// PrimitiveBody to read.
class PrimitiveBodyTest : public envtest::InProcess {
protected:
    std::shared_ptr<Element3D> modelOf(std::vector<API::Body3D> bodies)
    {
        API::HostElement& wall = host.getProject().addElement(API::WallType);
        host.getProject().getModel3D().setBodies(wall.record.header.guid, std::move(bodies));
        Drawing* plan = Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
        ElementLink link(element_id(static_cast<std::uint8_t>(wall.record.header.typeId)));
        link.setGuid(Host::toGuid(wall.record.header.guid), plan);
        return std::make_shared<Element3D>(link, nullptr);
    }
};

// A unit square seen from both sides: two polygons with opposite normals.
API::Body3D twoSidedSquare()
{
    // Vertex and edge indices in the records start at 1. The second polygon lists the same edges
    // negated and in reverse order, so it runs the contour the other way, with the second,
    // opposite vector.
    API::Body3D body;
    body.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    body.vectors = {{0, 0, 1}, {0, 0, -1}};
    body.edges = {{0, 3, 1, 2}, {0, 3, 2, 3}, {0, 3, 3, 4}, {2, 3, 4, 1}};
    body.polygons = {{0, 0, 1, {1, 2, 3, 4}}, {0, 0, 2, {-4, -3, -2, -1}}};
    return body;
}

// A flat polygon of nine edges.
API::Body3D nineGon()
{
    API::Body3D body;
    for (int i = 0; i < 9; ++i) {
        // The nine vertices are spread evenly on the unit circle. The modulo closes the ring, so
        // for i = 8 the edge joins vertex 9 back to vertex 1.
        const double angle = 2.0 * halfTurn * i / 9.0;
        body.vertices.push_back({std::cos(angle), std::sin(angle), 0});
        body.edges.push_back({0, 1, i + 1, (i + 1) % 9 + 1});
    }
    body.vectors = {{0, 0, 1}};
    body.polygons = {{0, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    return body;
}

}  // namespace

// Although the record holds two vectors, only one vect statement is written, and the second pgon
// refers to it as -1.
TEST_F(PrimitiveBodyTest, OppositeNormalsShareOneVector)
{
    const PrimitiveBody body(modelOf({twoSidedSquare()}));
    EXPECT_EQ(script3D(body), "vert 0, 0, 0\nvert 1, 0, 0\nvert 1, 1, 0\nvert 0, 1, 0\n"
                              "edge 1, 2, 2, 1, 262144\nedge 2, 3, 2, 1, 262144\nedge 3, 4, 2, 1, 262144\n"
                              "edge 4, 1, 2, 1, 2\n"
                              "vect 0, 0, 1\n"
                              "pgon 4, 1, 262210, \n\t\t1, 2, 3, 4\n"
                              "pgon 4, -1, 262210, \n\t\t-4, -3, -2, -1\n"
                              "body 262176\n");
    // A context adds the edge pens in slot 1, once while they stay the same.
    ScriptContext context(nullptr);
    const std::string withPens = script3D(body, &context);
    // Only the text before the first edge is compared. The pen statement comes right after the
    // vertices, and it is written once.
    EXPECT_EQ(withPens.substr(0, withPens.find("edge")),
              "vert 0, 0, 0\nvert 1, 0, 0\nvert 1, 1, 0\nvert 0, 1, 0\npen 3\n");
    EXPECT_EQ(context.getCurrentPenSlot(), 1);
}

// Nine edge indices are written as 4, 4 and 1 per line. Each continuation line takes the
// statement's indent plus two tabs, which makes three tabs at indent 1.
TEST_F(PrimitiveBodyTest, EdgeIndicesGoFourToALine)
{
    const PrimitiveBody body(modelOf({nineGon()}));
    const std::string text = script3D(body, nullptr, 1);
    const std::size_t pgon = text.find("\tpgon ");
    ASSERT_NE(pgon, std::string::npos);
    EXPECT_EQ(text.substr(pgon),
              "\tpgon 9, 1, 262210, \n\t\t\t1, 2, 3, 4, \n\t\t\t5, 6, 7, 8, \n\t\t\t9\n\tbody 262176\n");
}

// A body is never hit, even at a point inside its square with tolerance 1. Its bounds come from
// the model, so the maximum x is the square's 1. It writes no 2D script. Without an element it has
// no bounds and writes no 3D script.
TEST_F(PrimitiveBodyTest, BodiesAreNeverHitAndBoundedByTheirModel)
{
    const PrimitiveBody body(modelOf({twoSidedSquare()}));
    EXPECT_FALSE(body.hitTest(CadPoint(0.5, 0.5, 0), 1.0));
    std::unique_ptr<Cube> bounds = body.getBounds();
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->getMax().getX(), 1.0);
    EXPECT_EQ(script2D(body), "");

    const PrimitiveBody none(nullptr);
    EXPECT_EQ(none.getBounds(), nullptr);
    EXPECT_EQ(script3D(none), "");
}

TEST_F(PrimitiveBodyTest, AnElementGivesItsLocationPensAndDrawingOrder)
{
    API::Element record{};
    // The element's draw index -3 becomes the point's source tag.
    record.header.drawIndex = -3;
    const elementtest::SampleElement element(record, ElementLink());
    const PrimitivePoint point(element);
    EXPECT_EQ(point.getSourceTag(), -3);
    // The sample class has no pen or line style of its own: index 0.
    EXPECT_EQ(point.getPen(), 0);
    EXPECT_EQ(point.getLineType(), 0);
    // The point takes its location from the element, which is the origin here.
    EXPECT_EQ(script2D(point), "hotspot2 0, 0\n");
}
