// The drafting element classes: lines, polylines, splines, texts and
// pictures, made by the registry, with their geometry, their host records
// and their memo parts.

#include "support/InProcessFixture.h"

#include "attributes/ArrowStyle.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/ElementCreators.h"
#include "elements/ElementMemoStore.h"
#include "elements/ImageElement.h"
#include "elements/LineElement.h"
#include "elements/PolyLine.h"
#include "elements/Spline.h"
#include "elements/SplinePoint.h"
#include "elements/Text.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "geometry/CadPolygon.h"
#include "geometry/Cube.h"
#include "host/api/ElementRecords.h"
#include "host/gx/Image.h"
#include "runtime/Image.h"
#include "project/Drawing.h"
#include "project/ElementRegistry.h"
#include "project/Plan.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

namespace draftingtest {

using namespace orvanta;

namespace {

// Runs each test on the in-process host environment. The class adds nothing of its own.
class DraftingElementTest : public envtest::InProcess {};

// Returns a newly allocated open polygon of the given points. The caller takes it, as PolyLine
// does.
CadPolygon* polygonOf(std::initializer_list<CadPoint> points)
{
    // The vertex count is used as the polygon's first constructor argument.
    auto* polygon = new CadPolygon(static_cast<std::int32_t>(points.size()), 0, false);
    for (const CadPoint& point : points)
        polygon->push_back(new PolyPoint(point, 0.0, 0));
    return polygon;
}

// Counts the records of the given byte size in a memo handle. A null handle counts 0. For example,
// three coordinates give 3.
std::int32_t entries(GSHandle handle, std::int32_t size)
{
    return handle != nullptr ? getHandleSize(handle) / size : 0;
}

// The registry must map each drafting type id to its own class.
TEST_F(DraftingElementTest, TheRegistryMakesEachDraftingType)
{
    registerElementCreators();
    const struct {
        std::int32_t type;
        const std::type_info& made;
    } cases[] = {
        {API::LineType, typeid(LineElement)},     {API::PolylineType, typeid(PolyLine)},
        {API::SplineType, typeid(Spline)},        {API::TextType, typeid(Text)},
        {API::PictureType, typeid(ImageElement)},
    };
    for (const auto& c : cases) {
        API::Element record;
        record.header.typeId = c.type;
        ElementLink link;
        const std::unique_ptr<Element> element(ElementRegistry::makeElement(record, link));
        ASSERT_NE(element, nullptr) << c.type;
        EXPECT_EQ(testsupport::dynamicType(*element), c.made) << c.type;
    }
    // Each factory refuses the others' types.
    API::Element line;
    line.header.typeId = API::LineType;
    EXPECT_EQ(PolyLine::create(line, ElementLink()), nullptr);
    EXPECT_EQ(Text::create(line, ElementLink()), nullptr);
    EXPECT_EQ(Spline::create(line, ElementLink()), nullptr);
    EXPECT_EQ(ImageElement::create(line, ElementLink()), nullptr);
    line.header.typeId = API::TextType;
    EXPECT_EQ(LineElement::create(line, ElementLink()), nullptr);
}

// A default line is a line record at the origin with no memo.
TEST_F(DraftingElementTest, ANewLineLiesAtTheOriginWithoutMemo)
{
    LineElement line;
    EXPECT_EQ(line.getHostRecord().header.typeId, API::LineType);
    EXPECT_FALSE(line.getHostRecord().header.hasMemo);
    EXPECT_EQ(line.getLocation(), CadPoint());
    EXPECT_EQ(line.getEndPoint(), CadPoint());
    EXPECT_DOUBLE_EQ(line.getLength(), 0.0);

    // z is dropped from both ends. (1, 2) to (4, 6) is a 3-4-5 triangle, so the length is 5.
    line.setLocation(CadPoint(1, 2, 9));
    line.setEndPoint(CadPoint(4, 6, 9));
    EXPECT_EQ(line.getLocation(), CadPoint(1, 2, 0));
    EXPECT_DOUBLE_EQ(line.getLength(), 5.0);
    EXPECT_DOUBLE_EQ(line.getOutlinePerimeter(), 5.0);
    const std::unique_ptr<CadPolygon> outline = line.getOutline();
    ASSERT_EQ(outline->getVertexCount(), 2);
    EXPECT_EQ(static_cast<const CadPoint&>((*outline)[1]), CadPoint(4, 6, 0));
    // The mask starts at 7 to prove that a line clears it to 0 when it has no memo to write.
    std::uint64_t mask = 7;
    EXPECT_EQ(line.makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(line.makeHostElement()->line.end.y, 6.0);

    // A line answers an arrow style for role 1 but not for role 2.
    const std::unique_ptr<ArrowStyle> arrow(line.getArrowStyle(1));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(line.getArrowStyle(2), nullptr);
}

// A polyline built from a polygon writes that polygon's points straight into its memo and record.
TEST_F(DraftingElementTest, APolylineWritesTheGivenPolygonWithoutAskingTheHost)
{
    PolyLine polyline(polygonOf({CadPoint(0, 0, 0), CadPoint(2, 0, 0), CadPoint(2, 3, 0)}));
    EXPECT_TRUE(polyline.getHostRecord().header.hasMemo);
    // A polyline has an arrow record but no arrow style; pen 17 still reaches it.
    EXPECT_EQ(polyline.getArrowStyle(1), nullptr);
    std::uint64_t mask = 0;
    HostMemoPointer memo(polyline.makeHostMemo(mask));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, API::MemoPolygon);
    // The record counts the 3 coordinates as one sub-polygon.
    const std::unique_ptr<API::Element> record = polyline.makeHostElement();
    EXPECT_EQ(record->polyline.polygon.nCoords, 3);
    EXPECT_EQ(record->polyline.polygon.nSubPolys, 1);

    // Read back as the host would give it: an open contour of the same points.
    PolyLine read(*record, ElementLink());
    // The store takes the released memo. loadMemo receives the store through a pointer variable.
    ElementMemoStore store(memo.release());
    ElementMemoStore* slot = &store;
    read.loadMemo(API::MemoPolygon, slot);
    const std::unique_ptr<CadPolygon> outline = read.getOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getVertexCount(), 3);
    // The round trip keeps the contour open with the same three points.
    EXPECT_FALSE(outline->isClosed());
    EXPECT_EQ(static_cast<const CadPoint&>((*outline)[2]), CadPoint(2, 3, 0));

    // A polyline made from the record alone, with no memo loaded, has no outline.
    PolyLine unplaced(*record, ElementLink());
    EXPECT_EQ(unplaced.getOutline(), nullptr);
}

// The shape mixes spline points with a plain vertex in the middle, to show how each is written.
TEST_F(DraftingElementTest, SplineDirectionsAreWrittenUnlessOmitted)
{
    auto* shape = new CadPolygon(3, 0, false);
    shape->push_back(new SplinePoint(CadPoint(0, 0, 0), 1.0, 2.0, 0.5));
    shape->push_back(new PolyPoint(CadPoint(1, 0, 0), 0.0, 0));
    shape->push_back(new SplinePoint(CadPoint(2, 1, 0), 3.0, 4.0, 1.5));
    const struct {
        const char* name;
        bool omits;
        bool closed;
        std::int32_t coords;
        std::int32_t directions;
    } cases[] = {
        {"open with directions", false, false, 3, 3},
        {"open, directions omitted", true, false, 3, 0},
        {"closed repeats its first point", false, true, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Spline spline;
        spline.setOmitsDirections(c.omits);
        spline.setClosed(c.closed);
        // Each case gets its own copy of the shape, so the shape itself can be reused and deleted
        // at the end.
        auto* given = new CadPolygon(*shape);
        given->setClosed(c.closed);
        spline.adoptPolygon(given);
        std::uint64_t mask = 0;
        HostMemoPointer memo(spline.makeHostMemo(mask));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(mask, API::MemoPolygon);
        EXPECT_EQ(entries(memo->coords, sizeof(API_Coord)), c.coords);
        EXPECT_EQ(entries(memo->bezierDirs, sizeof(API::SplineDirection)), c.directions);
        EXPECT_EQ(spline.makeHostElement()->spline.polygon.nCoords, c.coords);
        if (c.directions > 0) {
            const auto* dirs = reinterpret_cast<const API::SplineDirection*>(*memo->bezierDirs);
            // dirs[0].lenNext equals the first point's 2.0, and dirs[2].angle equals the third
            // point's 1.5.
            EXPECT_EQ(dirs[0].lenNext, 2.0);
            EXPECT_EQ(dirs[1].lenNext, 0.0) << "a plain vertex writes zero directions";
            EXPECT_EQ(dirs[2].angle, 1.5);
        }

        // Read back: every vertex a spline point, zero directions without bezierDirs.
        Spline read(*spline.makeHostElement(), ElementLink());
        ElementMemoStore store(memo.release());
        ElementMemoStore* slot = &store;
        read.loadMemo(API::MemoPolygon, slot);
        const std::unique_ptr<CadPolygon> outline = read.getOutline();
        ASSERT_NE(outline, nullptr);
        ASSERT_EQ(outline->getVertexCount(), 3);
        const auto* last = dynamic_cast<const SplinePoint*>(&(*outline)[2]);
        ASSERT_NE(last, nullptr);
        // When directions were omitted, the read-back point's angle is 0.
        EXPECT_EQ(last->getDirections()->angle, c.omits ? 0.0 : 1.5);
        EXPECT_EQ(read.getLocation(), CadPoint(0, 0, 0));
        EXPECT_EQ(read.getEndPoint(), CadPoint(2, 1, 0));
    }
    // Only copies were handed to the splines, so the original shape is freed here.
    delete shape;
}

// A spline with no polygon is still marked as having a memo, yet it writes none and clears the
// mask from 5 to 0.
TEST_F(DraftingElementTest, ASplineWithoutShape)
{
    Spline spline;
    EXPECT_TRUE(spline.getHostRecord().header.hasMemo);
    EXPECT_EQ(spline.getOutline(), nullptr);
    EXPECT_EQ(spline.getLocation(), CadPoint());
    EXPECT_EQ(spline.getEndPoint(), CadPoint());
    std::uint64_t mask = 5;
    EXPECT_EQ(spline.makeHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

// Writing a text sets its line count, its style flag and its pen from the content.
TEST_F(DraftingElementTest, TextsAreWrittenWithTheirLineCountRunFlagAndStyle)
{
    TextStyle red(1, 2.5);
    red.setPen(Pen(AttributeLink(std::int16_t(5), AttributeType::Pen)));
    const struct {
        const char* name;
        const char* content;
        bool secondRun;
        bool hasMemo;
        std::uint8_t multiStyle;
        std::int32_t lines;
        std::int16_t pen;
    } cases[] = {
        {"one line", "abc", false, true, 0, 1, 5},
        {"CR breaks a line", "a\rb", false, true, 0, 2, 5},
        {"LF and a trailing break", "a\nb\nc\n", false, true, 0, 3, 5},
        {"two runs keep the record's style", "ab", true, true, 1, 1, 9},
        {"empty", "", false, false, 0, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Text text{String(c.content)};
        EXPECT_FALSE(text.getHostRecord().header.hasMemo);
        // The line count of 77 and pen of 9 are preset so each case proves the values were
        // rewritten.
        text.setLineCount(77);
        text.editHostRecord().text.pen = 9;
        StyledString content(String(c.content));
        // A single style run puts its pen, 5, into the record. A second run sets multiStyle to 1
        // and leaves the record's pen at 9.
        content.applyStyle(red, 0);
        if (c.secondRun)
            content.applyStyle(TextStyle(2, 3.0), 1);
        text.setText(content, false);
        const std::unique_ptr<API::Element> record = text.makeHostElement();
        EXPECT_EQ(record->header.hasMemo, c.hasMemo);
        EXPECT_EQ(record->text.multiStyle, c.multiStyle);
        EXPECT_EQ(record->text.lineCount, c.lines);
        EXPECT_EQ(record->text.pen, c.pen);
        std::uint64_t mask = 0;
        HostMemoPointer memo(text.makeHostMemo(mask));
        EXPECT_EQ(memo != nullptr, c.hasMemo);
        // Texts with content write the text memo part, and an empty text writes none.
        EXPECT_EQ(mask, c.hasMemo ? TextMemo::MemoMask : 0u);
    }
}

// A new text has one style run of size 12. getTextStyle answers for role 1 only.
TEST_F(DraftingElementTest, ANewTextIsStyledAtTheOriginAndAnswersItsStyleByRole)
{
    Text text(String("Hall"));
    EXPECT_EQ(text.getLocation(), CadPoint());
    text.setLocation(CadPoint(3, 4, 5));
    EXPECT_EQ(text.getLocation(), CadPoint(3, 4, 0));
    const StyledString& content = text.getText();
    ASSERT_EQ(content.getStyleRunCount(), 1);
    EXPECT_EQ(content.getStyleRun(0).value->getSizeInPoints(), 12);
    const std::unique_ptr<TextStyle> style(text.getTextStyle(1));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getSizeInPoints(), 12);
    EXPECT_EQ(text.getTextStyle(2), nullptr);

    TextStyle given(4, 1.0);
    given.setPen(Pen(AttributeLink(std::int16_t(6), AttributeType::Pen)));
    given.setSetting1(8);
    // Role 2 leaves the anchor as it was.
    text.setTextStyle(given, 2);
    EXPECT_EQ(text.getHostRecord().text.anchor, style->getSetting1());
    // Role 0 writes the style's pen, setting1 and size into the record as pen 6, anchor 8 and size
    // 1.
    text.setTextStyle(given, 0);
    EXPECT_EQ(text.getHostRecord().text.pen, 6);
    EXPECT_EQ(text.getHostRecord().text.anchor, 8);
    EXPECT_EQ(text.getHostRecord().text.size, 1.0);

    text.setWidth(2.0);
    text.setHeight(0.5);
    EXPECT_EQ(text.getExtentX(), 2.0);
    EXPECT_EQ(text.getHeight(), 0.5);
    // Without plan bounds the anchor point is the location.
    EXPECT_EQ(text.getAnchorPoint(), CadPoint(3, 4, 0));

    // The clone keeps the content "Hall".
    const std::unique_ptr<Element> copy(text.clone());
    EXPECT_EQ(dynamic_cast<Text&>(*copy).getText().getText(), String("Hall"));
}

// A placed text's anchor picks a point on its plan box. The box runs from (1, 2) to (3, 4).
TEST_F(DraftingElementTest, APlacedTextsAnchorIsTurnedOverOntoItsBounds)
{
    registerElementCreators();
    const struct {
        std::int32_t anchor;
        CadPoint point;
    } cases[] = {
        {0, CadPoint(1, 4, 0)}, {2, CadPoint(3, 4, 0)}, {4, CadPoint(2, 3, 0)},
        {6, CadPoint(1, 2, 0)}, {8, CadPoint(3, 2, 0)},
    };
    for (const auto& c : cases) {
        API::HostElement& placed = host.getProject().addElement(API::TextType);
        placed.record.text().anchor = c.anchor;
        placed.box = API_Box{1.0, 2.0, 3.0, 4.0};
        Drawing* plan = Host::get().getPlan();
        const std::unique_ptr<Element> element(
            plan->getElement(ElementLink(Host::toGuid(placed.record.header.guid), plan)));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(dynamic_cast<Text&>(*element).getAnchorPoint(), c.point) << c.anchor;
    }
}

// A picture's location is its box minimum. Moving it keeps the 3 by 1 size, so (5, 3) leads to a
// maximum of (8, 4).
TEST_F(DraftingElementTest, APictureElementsBoxAndPicture)
{
    API::Element record;
    record.header.typeId = API::PictureType;
    record.picture.box = API_Box{1.0, 1.0, 4.0, 2.0};
    ImageElement picture(record, ElementLink());
    EXPECT_EQ(picture.getLocation(), CadPoint(1, 1, 0));
    picture.setLocation(CadPoint(5, 3, 7));
    EXPECT_EQ(picture.getBox()->getMin(), CadPoint(5, 3, 0));
    EXPECT_EQ(picture.getBox()->getMax(), CadPoint(8, 4, 0));
    // The corners are given maximum first, and the stored box is ordered so that the minimum is
    // (2, 1) and the maximum is (6, 9).
    picture.setBox(Cube(CadPoint(6, 9, 0), CadPoint(2, 1, 0)));
    const API_Box& box = picture.getHostRecord().picture.box;
    EXPECT_EQ((std::vector<double>{box.xMin, box.yMin, box.xMax, box.yMax}), (std::vector<double>{2, 1, 6, 9}));

    // Unplaced: no picture, written with header byte 0 and no memo part.
    EXPECT_FALSE(picture.makeHostElement()->header.hasMemo);
    std::uint64_t mask = 1;
    // Without an image the memo is still made, but it is empty: mask 0 and no picture handle.
    HostMemoPointer empty(picture.makeHostMemo(mask));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(empty->pictHdl, nullptr);

    // A 4 by 4 PNG header serves as the image data. The picture handle is written with exactly its
    // size.
    const std::vector<unsigned char> png = GX::MakeImageHeader(FTM::PngType, 4, 4);
    picture.setImage(new Image(png));
    EXPECT_TRUE(picture.makeHostElement()->header.hasMemo);
    HostMemoPointer written(picture.makeHostMemo(mask));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(mask, API::MemoAll);
    EXPECT_EQ(getHandleSize(written->pictHdl), static_cast<std::int32_t>(png.size()));

    // resetToDefaults sets the kind to 4 and clears the memo flag.
    picture.resetToDefaults();
    EXPECT_EQ(picture.getHostRecord().picture.kind, 4);
    EXPECT_FALSE(picture.getHostRecord().header.hasMemo);
}

}  // namespace

}  // namespace draftingtest
