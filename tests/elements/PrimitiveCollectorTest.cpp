// The 2D primitive collector: what each host primitive code makes, the
// optional and hatch brackets, the filters, a callback without a collection,
// failures on the way, and an element's primitives drawn by the host.

#include "standin/HostProject.h"
#include "standin/PrimitiveStore.h"
#include "attributes/ElementLink.h"
#include "elements/PrimitiveArc.h"
#include "elements/PrimitiveCollector.h"
#include "elements/PrimitiveDistortedHatch.h"
#include "elements/PrimitiveLine.h"
#include "elements/PrimitivePoint.h"
#include "elements/PrimitiveText.h"
#include "elements/SampleElement.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "host/gsroot/MemoryManager.h"
#include "project/Project.h"
#include "support/InProcessFixture.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using orvanta::PrimitiveList;

namespace {

std::string number(double value)
{
    char text[32];
    // %g keeps six significant digits, for example π prints as 3.14159; comparing with 0.0 turns
    // −0 into 0, so "-0" never appears in the expected lines.
    std::snprintf(text, sizeof text, "%g", value == 0.0 ? 0.0 : value);
    return text;
}

// Only X and Y are printed, because 2D primitives are compared by their plan position.
std::string point(const orvanta::CadPoint& at)
{
    return number(at.getX()) + "," + number(at.getY());
}

std::string attributes(const orvanta::Primitive& primitive)
{
    return " pen=" + std::to_string(primitive.getPen()) + " type=" + std::to_string(primitive.getLineType()) +
           " tag=" + std::to_string(primitive.getSourceTag());
}

// The optional marker comes from isInFillLines and the hatch marker from isInHatch, so one
// primitive can show both.
std::string brackets(const orvanta::Primitive& primitive)
{
    return std::string(primitive.isInFillLines() ? " [optional]" : "") + (primitive.isInHatch() ? " [hatch]" : "");
}

// Each vertex prints as x,y, followed by ~angle when its arc angle is nonzero; the hole count is
// printed only when there is at least one hole, and the fill pen only when the polygon is filled.
std::string polygonText(const orvanta::PrimitivePolygon& polygon)
{
    std::string text = polygon.isClosed() ? " closed" : " open";
    for (std::int32_t i = 0; i < polygon.getVertexCount(); ++i) {
        text += ' ';
        text += point(polygon[i]);
        if (polygon[i].getArcAngle() != 0.0) {
            text += '~';
            text += number(polygon[i].getArcAngle());
        }
    }
    if (polygon.getHoleCount() > 0)
        text += " holes=" + std::to_string(polygon.getHoleCount());
    if (polygon.isFilled())
        text += " filled fillPen=" + std::to_string(polygon.getFillPen());
    return text;
}

/// One line per primitive: its kind, geometry, attributes and brackets.
std::string describe(const orvanta::Primitive& primitive)
{
    std::string text;
    // The first matching cast wins, and a hatch is also printed through polygonText as a polygon,
    // so this branch must stay ahead of the polygon branch.
    if (const auto* hatch = dynamic_cast<const orvanta::PrimitiveHatch*>(&primitive)) {
        text =
            dynamic_cast<const orvanta::PrimitiveDistortedHatch*>(&primitive) != nullptr ? "distorted hatch" : "hatch";
        text += polygonText(*hatch) + " fill=" + std::to_string(hatch->getFillIndex()) +
                " background=" + std::to_string(hatch->getBackgroundPen()) + (hatch->hasContour() ? " contour" : "");
    } else if (const auto* polygon = dynamic_cast<const orvanta::PrimitivePolygon*>(&primitive)) {
        text = "polygon" + polygonText(*polygon);
    } else if (const auto* label = dynamic_cast<const orvanta::PrimitiveText*>(&primitive)) {
        text = std::string("text \"") + label->cStr() + "\" at " + point(label->getAnchor()) +
               " angle=" + number(label->getAngle());
    } else if (const auto* arc = dynamic_cast<const orvanta::PrimitiveArc*>(&primitive)) {
        text = "arc centre=" + point(arc->getCentre()) + " radius=" + number(arc->getRadius()) +
               " start=" + number(arc->getStartAngle()) + " sweep=" + number(arc->getSweepAngle());
        // Ratio and axis are printed only for an elliptic or rotated arc, so the lines for
        // circular arcs stay short.
        if (arc->getRatio() != 1.0 || arc->getAxisAngle() != 0.0)
            text += " ratio=" + number(arc->getRatio()) + " axis=" + number(arc->getAxisAngle());
    } else if (const auto* line = dynamic_cast<const orvanta::PrimitiveLine*>(&primitive)) {
        text = "line " + point(line->getStart()) + " " + point(line->getEnd());
    } else if (const auto* at = dynamic_cast<const orvanta::PrimitivePoint*>(&primitive)) {
        text = "point " + point(*at);
    } else {
        // Any primitive type not listed above prints as "unknown", so a new type fails the
        // comparison visibly.
        text = "unknown";
    }
    return text + attributes(primitive) + brackets(primitive);
}

// Keeps the list's order, so every expectation also checks the order in which primitives were
// made.
std::vector<std::string> describe(const PrimitiveList& list)
{
    std::vector<std::string> lines;
    for (const auto& primitive : list)
        lines.push_back(describe(*primitive));
    return lines;
}

// A host pointer block holding bytes (null for none), freed with the object.
class Block {
public:
    // An empty string leaves the pointer null, which is how the callback is told that a block is
    // absent.
    explicit Block(const std::string& bytes)
    {
        if (bytes.empty())
            return;
        // Exactly the string's size is allocated; no terminator is added, so a text block must
        // carry its own NUL.
        pointer = BMAllocatePtr(static_cast<GSSize>(bytes.size()), 0, 0);
        std::memcpy(pointer, bytes.data(), bytes.size());
    }
    // Copying is deleted so that each block is freed exactly once.
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() { BMKillPtr(&pointer); }

    GSPtr pointer = nullptr;
};

/// Hands a stored primitive to the collector's callback as the host does.
std::int32_t feed(const API::StoredPrimitive& primitive)
{
    // The three blocks live until the callback returns, and are freed when feed leaves.
    const Block first(primitive.first);
    const Block second(primitive.second);
    const Block third(primitive.third);
    // Answers the callback's status: 0 when the primitive was taken, NoPrimitiveReceiver when no
    // collection is active.
    return orvanta::receivePrimitive(&primitive.record, first.pointer, second.pointer, third.pointer);
}

API::StoredPrimitive item(const std::string& text)
{
    return API::PrimitiveStore::primitiveFromJson(nlohmann::json::parse(text), "item");
}

std::int32_t feed(const std::string& text)
{
    return feed(item(text));
}

/// Collects the items in one collection; answers the primitives made.
std::vector<std::string> collect(std::initializer_list<const char*> items, bool includeOptional = false)
{
    // Begins a collection, feeds each item, ends the collection, and only then describes the list.
    PrimitiveList list;
    orvanta::beginPrimitiveCollection(list, includeOptional);
    for (const char* text : items)
        EXPECT_EQ(feed(text), 0) << text;
    orvanta::endPrimitiveCollection();
    return describe(list);
}

using Lines = std::vector<std::string>;

// A closed unit square in the filled polygon's memo layout (the host repeats
// the first point at the end; the polygon read starts at the second).
constexpr const char* Square = R"({"kind": "polygon", "contours": [[[0, 0], [1, 0], [1, 1], [0, 1]]], "pen": 4})";

class PrimitiveCollectorTest : public MemoryLeakTest {
protected:
    // Ends any collection a failed test left open, before the base class runs its leak check, so
    // the next test starts with no receiver.
    void TearDown() override
    {
        orvanta::endPrimitiveCollection();
        MemoryLeakTest::TearDown();
    }
};

}  // namespace

TEST_F(PrimitiveCollectorTest, EachCodeMakesItsPrimitive)
{
    // Each case names itself for failure messages, gives one JSON item and lists the lines the
    // collector must make from it; an empty list means the item makes nothing while the callback
    // still answers 0.
    struct Case {
        const char* what;
        const char* item;
        Lines made;
    };
    // Worked values: a reflected arc from 0 to 1 sweeps 1 − 2π = −5.28319; the arc [1, 2, π] on
    // (0,0)–(2,0) gives centre 1,0, radius 1, start π, sweep π; an arc of 0.000005 stays a line;
    // the filled polygon's arc lands on 4,0 because its read starts at the second point; one- and
    // two-point polylines without a real arc fall back to pen 1, type 1, tag 0 whatever the record
    // says.
    const Case cases[] = {
        {"a point", R"({"kind": "point", "at": [1, 2], "pen": 3, "sourceTag": -4})", {"point 1,2 pen=3 type=1 tag=-4"}},
        {"a line",
         R"({"kind": "line", "from": [0, 0], "to": [1, 1], "lineType": 7, "pen": 2})",
         {"line 0,0 1,1 pen=2 type=7 tag=0"}},
        {"an arc",
         R"({"kind": "arc", "centre": [1, 1], "radius": 2, "begin": 0.5, "end": 1.5})",
         {"arc centre=1,1 radius=2 start=0.5 sweep=1 pen=1 type=1 tag=0"}},
        {"an arc the other way",
         R"({"kind": "arc", "centre": [0, 0], "radius": 1, "begin": 0, "end": 1,
                                     "reflected": true})",
         {"arc centre=0,0 radius=1 start=0 sweep=-5.28319 pen=1 type=1 tag=0"}},
        {"an elliptic arc",
         R"({"kind": "arc", "centre": [0, 0], "radius": 1, "end": 1, "ratio": 0.5,
                                "axisAngle": 0.25})",
         {"arc centre=0,0 radius=1 start=0 sweep=1 ratio=0.5 axis=0.25 pen=1 type=1 tag=0"}},
        {"a UTF-8 text",
         R"({"kind": "text", "at": [3, 4], "angle": 1, "text": "Zoné"})",
         {"text \"Zoné\" at 3,4 angle=1 pen=1 type=1 tag=0"}},
        {"a UTF-16 text",
         R"({"kind": "text", "at": [3, 4], "text": "Zoné", "utf16": true})",
         {"text \"Zoné\" at 3,4 angle=0 pen=1 type=1 tag=0"}},
        {"a polyline of one point takes default attributes",
         R"({"kind": "polyline", "points": [[1, 2]], "pen": 5, "sourceTag": 3})",
         {"point 1,2 pen=1 type=1 tag=0"}},
        {"a polyline of two points takes default attributes",
         R"({"kind": "polyline", "points": [[0, 0], [2, 0]], "pen": 5, "lineType": 3})",
         {"line 0,0 2,0 pen=1 type=1 tag=0"}},
        {"a polyline of two points with a nearly straight arc",
         R"({"kind": "polyline", "points": [[0, 0], [2, 0]], "arcs": [[1, 2, 0.000005]], "pen": 5})",
         {"line 0,0 2,0 pen=1 type=1 tag=0"}},
        {"a polyline of two points with an arc takes the record's attributes",
         R"({"kind": "polyline", "points": [[0, 0], [2, 0]], "arcs": [[1, 2, 3.141592653589793]], "pen": 5,
             "lineType": 3, "sourceTag": 2})",
         {"arc centre=1,0 radius=1 start=3.14159 sweep=3.14159 pen=5 type=3 tag=2"}},
        {"a polyline of three points: the arc bends the edge that ends at its end point",
         R"({"kind": "polyline", "points": [[0, 0], [2, 0], [2, 2]], "arcs": [[2, 3, 0.5]], "pen": 5})",
         {"polygon closed 0,0 2,0 2,2~0.5 pen=5 type=1 tag=0"}},
        {"a polyline of three points with an arc of no edge",
         R"({"kind": "polyline", "points": [[0, 0], [2, 0], [2, 2]], "arcs": [[1, 3, 0.5]]})",
         {"polygon closed 0,0 2,0 2,2 pen=1 type=1 tag=0"}},
        {"a polyline without points", R"({"kind": "polyline", "points": []})", {}},
        {"a polyline whose count exceeds its points", R"({"kind": "polyline", "points": [[0, 0]], "nCoords": 3})", {}},
        {"a triangle",
         R"({"kind": "triangle", "corners": [[0, 0], [1, 0], [0, 1]], "filled": true, "pen": 6})",
         {"polygon closed 0,0 1,0 0,1 filled fillPen=6 pen=6 type=1 tag=0"}},
        {"a filled polygon", Square, {"polygon closed 1,0 1,1 0,1 0,0 pen=4 type=1 tag=0"}},
        {"a filled polygon with a hole and an arc",
         R"({"kind": "polygon", "contours": [[[0, 0], [4, 0], [4, 4]], [[1, 1], [2, 1], [2, 2]]],
             "arcs": [[1, 2, 0.5]], "filled": true, "pen": 2})",
         {"polygon closed 4,0~0.5 4,4 0,0 holes=1 filled fillPen=2 pen=2 type=1 tag=0"}},
        {"a filled polygon of two vertices is a line with the record's attributes",
         R"({"kind": "polygon", "contours": [[[0, 0], [3, 0]]], "pen": 7, "lineType": 2})",
         {"line 3,0 0,0 pen=7 type=2 tag=0"}},
        {"a filled polygon of one vertex", R"({"kind": "polygon", "contours": [[[5, 5]]]})", {}},
        {"a filled polygon without sub-polygon ends",
         R"({"kind": "polygon", "coords": [[0, 0], [1, 0]], "ends": []})",
         {}},
        {"a filled polygon whose counts overstate its blocks",
         R"({"kind": "polygon", "contours": [[[0, 0], [1, 0], [1, 1]]], "nSubPolys": 2})",
         {}},
        {"code 8", R"({"code": 8})", {}},
        {"code 9", R"({"code": 9})", {}},
        {"an unknown code", R"({"code": 99})", {}},
    };
    // Every case runs in a collection of its own without optional primitives, so no bracket state
    // passes from one case to the next.
    for (const Case& c : cases)
        EXPECT_EQ(collect({c.item}), c.made) << c.what;
}

// A text record that carries both blocks is used to show which one the collector reads.
TEST_F(PrimitiveCollectorTest, TheUTF16TextIsPreferredToTheUTF8One)
{
    API::StoredPrimitive text = item(R"({"kind": "text", "at": [0, 0], "text": "wide", "utf16": true})");
    // Seven bytes keep the terminating NUL, so the UTF-8 block holds a complete C string.
    text.first = std::string("narrow", 7);
    PrimitiveList list;
    orvanta::beginPrimitiveCollection(list, false);
    // With both blocks present the UTF-16 text "wide" is read, not the UTF-8 "narrow".
    EXPECT_EQ(feed(text), 0);
    // An empty second block becomes a null pointer in feed, so the collector falls back to the
    // UTF-8 text in the first block.
    text.second.clear();
    EXPECT_EQ(feed(text), 0);
    orvanta::endPrimitiveCollection();
    EXPECT_EQ(describe(list), (Lines{"text \"wide\" at 0,0 angle=0 pen=1 type=1 tag=0",
                                     "text \"narrow\" at 0,0 angle=0 pen=1 type=1 tag=0"}));
}

TEST_F(PrimitiveCollectorTest, TheOptionalBracketKeepsItsPrimitivesOnlyWhenAsked)
{
    // The same items are fed twice, once without optional primitives and once with them.
    const std::initializer_list<const char*> items = {
        R"({"kind": "point", "at": [1, 0]})",
        R"({"kind": "optionalBegin"})",
        R"({"kind": "point", "at": [2, 0]})",
        R"({"code": 8})",  // changes no state
        R"({"code": 9})",
        R"({"kind": "point", "at": [3, 0]})",
        R"({"kind": "optionalEnd"})",
        R"({"kind": "point", "at": [4, 0]})",
    };
    // Points 2 and 3 sit inside the bracket and are dropped; codes 8 and 9 between them do not
    // close the bracket, because point 3 is dropped as well.
    EXPECT_EQ(collect(items, false), (Lines{"point 1,0 pen=1 type=1 tag=0", "point 4,0 pen=1 type=1 tag=0"}));
    // When asked, the bracketed points are kept and marked [optional], while the points outside
    // the bracket stay unmarked.
    EXPECT_EQ(collect(items, true), (Lines{"point 1,0 pen=1 type=1 tag=0", "point 2,0 pen=1 type=1 tag=0 [optional]",
                                           "point 3,0 pen=1 type=1 tag=0 [optional]", "point 4,0 pen=1 type=1 tag=0"}));
}

TEST_F(PrimitiveCollectorTest, ClosedPolygonsInTheHatchBracketBecomeHatches)
{
    struct Case {
        const char* what;
        std::initializer_list<const char*> items;
        Lines made;
    };
    // In the first case the hatch shows fill 5, background 7 and a contour, but the fill pen of 6
    // does not appear in its line; a distorted fill without a background pen shows background=0; a
    // bracket without a fill record leaves the square a polygon that is still marked [hatch].
    const Case cases[] = {
        {"with a fill record: a hatch, and the same polygon after the bracket a polygon",
         {R"({"kind": "hatchBegin", "fill": {"fillIndex": 5, "fillPen": 6, "backgroundPen": 7, "contour": true}})",
          Square, R"({"kind": "hatchEnd"})", Square},
         {"hatch closed 1,0 1,1 0,1 0,0 fill=5 background=7 contour pen=4 type=1 tag=0 [hatch]",
          "polygon closed 1,0 1,1 0,1 0,0 pen=4 type=1 tag=0"}},
        {"a distorted fill",
         {R"({"kind": "hatchBegin", "fill": {"fillIndex": 2, "distortion": 1, "origin": [1, 2],
                                             "values": [1, 0, 0, 1, 0.5]}})",
          Square},
         {"distorted hatch closed 1,0 1,1 0,1 0,0 fill=2 background=0 pen=4 type=1 tag=0 [hatch]"}},
        {"without a fill record: a polygon inside the bracket",
         {R"({"kind": "hatchBegin"})", Square},
         {"polygon closed 1,0 1,1 0,1 0,0 pen=4 type=1 tag=0 [hatch]"}},
        {"other primitives are marked, not hatched",
         {R"({"kind": "hatchBegin", "fill": {"fillIndex": 5}})", R"({"kind": "line", "from": [0, 0], "to": [1, 0]})",
          R"({"kind": "triangle", "corners": [[0, 0], [1, 0], [0, 1]]})"},
         {"line 0,0 1,0 pen=1 type=1 tag=0 [hatch]", "polygon closed 0,0 1,0 0,1 pen=1 type=1 tag=0 [hatch]"}},
        {"a new bracket without fill forgets the previous fill record",
         {R"({"kind": "hatchBegin", "fill": {"fillIndex": 5}})", R"({"kind": "hatchBegin"})", Square},
         {"polygon closed 1,0 1,1 0,1 0,0 pen=4 type=1 tag=0 [hatch]"}},
    };
    // Each case runs in a new collection, so a fill record or an open bracket never carries over
    // into the next case.
    for (const Case& c : cases)
        EXPECT_EQ(collect(c.items), c.made) << c.what;

    // A distorted fill without a fill index is used to check that the distortion origin and all
    // five values reach the hatch.
    const API::StoredPrimitive begin =
        item(R"({"kind": "hatchBegin", "fill": {"distortion": 1, "origin": [1, 2], "values": [1, 2, 3, 4, 5]}})");
    PrimitiveList list;
    orvanta::beginPrimitiveCollection(list, false);
    // The callback's answers are not checked here; the assertions below check only the primitive
    // that was made.
    feed(begin);
    feed(Square);
    orvanta::endPrimitiveCollection();
    // The hatchBegin record makes no primitive of its own, so the square's hatch is the only
    // entry.
    ASSERT_EQ(list.size(), 1u);
    const auto* hatch = dynamic_cast<const orvanta::PrimitiveDistortedHatch*>(list.front().get());
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->getFillControl(), 8);
    EXPECT_EQ(point(hatch->getDistortionOrigin()), "1,2");
    EXPECT_EQ(hatch->getDistortionValues(), (std::array<double, 5>{1, 2, 3, 4, 5}));
}

TEST_F(PrimitiveCollectorTest, EachCollectionStartsOutsideTheBrackets)
{
    PrimitiveList first;
    orvanta::beginPrimitiveCollection(first, true);
    // Both brackets are opened and never closed before this collection ends.
    feed(R"({"kind": "optionalBegin"})");
    feed(R"({"kind": "hatchBegin", "fill": {"fillIndex": 5}})");
    orvanta::endPrimitiveCollection();

    // The next collection sees the square as a plain polygon, with neither marker, even though it
    // includes optional primitives.
    EXPECT_EQ(collect({Square}, true), (Lines{"polygon closed 1,0 1,1 0,1 0,0 pen=4 type=1 tag=0"}));
    // Bracket records add no primitive, so the first list stays empty.
    EXPECT_TRUE(first.empty());
}

TEST_F(PrimitiveCollectorTest, FiltersDropRecordsAndPrimitives)
{
    // A refused bracket record does not open the bracket.
    const auto notOptional = [](const API::PrimitiveRecord& record) {
        // Besides the optional begin, line records are refused before any primitive is made from
        // them.
        return record.head.kind != API::OptionalBracketBeginCode && record.head.kind != API::PrimitiveLineCode;
    };
    // The primitive filter runs on each primitive that is made and drops every arc.
    const auto noArcs = [](const orvanta::Primitive& primitive) {
        return dynamic_cast<const orvanta::PrimitiveArc*>(&primitive) == nullptr;
    };
    PrimitiveList list;
    orvanta::beginPrimitiveCollection(list, false, notOptional, noArcs);
    // Because the record filter refuses it, the bracket stays closed, and the next point is kept
    // unmarked even though optional primitives are excluded.
    feed(R"({"kind": "optionalBegin"})");
    feed(R"({"kind": "point", "at": [1, 0]})");
    // This line is dropped by the record filter, before any primitive exists.
    feed(R"({"kind": "line", "from": [0, 0], "to": [1, 0]})");
    feed(R"({"kind": "arc", "centre": [0, 0], "radius": 1, "end": 1})");
    feed(R"({"kind": "polyline", "points": [[0, 0], [2, 0]], "arcs": [[1, 2, 0.5]]})");  // an arc as well
    orvanta::endPrimitiveCollection();
    EXPECT_EQ(describe(list), (Lines{"point 1,0 pen=1 type=1 tag=0"}));
}

TEST_F(PrimitiveCollectorTest, WithoutACollectionTheCallbackRefuses)
{
    PrimitiveList list;
    // No collection has begun yet, so the callback refuses the point.
    EXPECT_EQ(feed(R"({"kind": "point", "at": [0, 0]})"), orvanta::NoPrimitiveReceiver);
    // The exact value of the refusal code is pinned here.
    EXPECT_EQ(orvanta::NoPrimitiveReceiver, static_cast<std::int32_t>(0x81060388));
    orvanta::beginPrimitiveCollection(list, false);
    EXPECT_EQ(feed(R"({"kind": "point", "at": [0, 0]})"), 0);
    orvanta::endPrimitiveCollection();
    // After the collection ends the callback refuses again, and the list keeps the one point it
    // collected.
    EXPECT_EQ(feed(R"({"kind": "point", "at": [1, 0]})"), orvanta::NoPrimitiveReceiver);
    EXPECT_EQ(list.size(), 1u);

    // A second collection replaces the first.
    PrimitiveList other;
    // The second begin replaces the first one, so the point goes to other, and list keeps only the
    // one point from earlier.
    orvanta::beginPrimitiveCollection(list, false);
    orvanta::beginPrimitiveCollection(other, false);
    feed(R"({"kind": "point", "at": [0, 0]})");
    // A single end follows the two begins.
    orvanta::endPrimitiveCollection();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(other.size(), 1u);
}

TEST_F(PrimitiveCollectorTest, AFailedHandleCopyLeavesTheCallbackAndFreesWhatItTook)
{
    // The square is parsed once; each pass builds fresh blocks from it before any failure is
    // armed.
    const API::StoredPrimitive square = item(Square);
    // The coordinates' copy, then the sub-polygon ends' copy.
    for (std::int32_t nth : {1, 2}) {
        SCOPED_TRACE(nth);
        // These allocations happen before FailAllocation is called, so they do not count toward
        // nth.
        const Block first(square.first);
        const Block second(square.second);
        PrimitiveList list;
        orvanta::beginPrimitiveCollection(list, false);
        // The nth allocation after this call fails: the first pass fails the copy of the
        // coordinates, the second the copy of the sub-polygon ends.
        GS::MemoryManager::FailAllocation(nth);
        try {
            orvanta::receivePrimitive(&square.record, first.pointer, second.pointer, nullptr);
            ADD_FAILURE() << "no exception";
        } catch (const orvanta::TracedException& failure) {
            EXPECT_STREQ(failure.getType().cStr(), "bad_alloc");
        }
        // Failures are reset before the collection ends, so later allocations in this test and in
        // TearDown succeed.
        GS::MemoryManager::ResetFailures();
        orvanta::endPrimitiveCollection();
        // A polygon whose copy failed adds nothing, and the leak check in TearDown confirms that
        // any partial copy was freed.
        EXPECT_TRUE(list.empty());
    }
}

// collectPrimitivesWith runs a drawing inside a collection and reports whether it succeeded.
TEST_F(PrimitiveCollectorTest, ACollectionAroundADrawingEndsInEveryCase)
{
    struct Case {
        const char* what;
        std::function<std::int32_t()> draw;
        bool succeeded;
        std::size_t made;
    };
    // A nonzero host code or a thrown exception both give false, but the point fed before either
    // one stays in the list.
    const Case cases[] = {
        {"the host draws", [] { return feed(R"({"kind": "point", "at": [0, 0]})"); }, true, 1},
        {"the host reports an error",
         [] {
             feed(R"({"kind": "point", "at": [0, 0]})");
             return static_cast<std::int32_t>(0x81060001);
         },
         false, 1},
        {"the drawing throws",
         []() -> std::int32_t {
             feed(R"({"kind": "point", "at": [0, 0]})");
             throw std::runtime_error("drawing failed");
         },
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrimitiveList list;
        // A throwing drawing still returns false here rather than propagating, because otherwise
        // this comparison could not run.
        EXPECT_EQ(orvanta::collectPrimitivesWith(list, false, c.draw), c.succeeded);
        EXPECT_EQ(list.size(), c.made);
        // After every case the collection has ended, so the callback refuses a new point.
        EXPECT_EQ(feed(R"({"kind": "point", "at": [0, 0]})"), orvanta::NoPrimitiveReceiver);
    }
}

// ---- An element's primitives drawn by the stand-in host ---------------------------

namespace {

class ElementPrimitivesTest : public envtest::InProcess {
protected:
    API::HostProject& project() { return host.getProject(); }

    // Builds a SampleElement from the host record, linked to the plan by its type id and guid.
    std::unique_ptr<elementtest::SampleElement> elementOf(const API::HostElement& placed)
    {
        // The record's type id is narrowed to 8 bits to form the element id.
        orvanta::ElementLink link(orvanta::element_id(static_cast<std::uint8_t>(placed.record.header.typeId)));
        link.setGuid(orvanta::Host::toGuid(placed.record.header.guid), orvanta::Host::get().getPlan());
        return std::make_unique<elementtest::SampleElement>(placed.record.full(), link);
    }
};

}  // namespace

TEST_F(ElementPrimitivesTest, AnElementCollectsWhatTheHostDrawsForIt)
{
    API::HostElement& wall = project().addElement(API::WallType);
    // Stored primitives are attached to the wall in this order: an optional line, then the square.
    project().getPrimitives().addToElement(wall.record.header.guid, item(R"({"kind": "optionalBegin"})"));
    project().getPrimitives().addToElement(wall.record.header.guid,
                                           item(R"({"kind": "line", "from": [0, 0], "to": [5, 0], "pen": 3})"));
    project().getPrimitives().addToElement(wall.record.header.guid, item(R"({"kind": "optionalEnd"})"));
    project().getPrimitives().addToElement(wall.record.header.guid, item(Square));
    std::unique_ptr<elementtest::SampleElement> element = elementOf(wall);

    // The host draws in the floor plan, whatever database is current.
    const API::GuidRecord section = project().addDatabase(API::SectionDatabase, "S-1").guid;
    ASSERT_TRUE(project().setCurrentDatabase(API::SectionDatabase, section));
    for (const bool includeOptional : {false, true}) {
        SCOPED_TRACE(includeOptional);
        PrimitiveList list;
        // Collecting through the element returns true while the host still knows the wall.
        EXPECT_TRUE(element->collectPrimitives(list, includeOptional));
        Lines expected{"polygon closed 1,0 1,1 0,1 0,0 pen=4 type=1 tag=0"};
        if (includeOptional)
            expected.insert(expected.begin(), "line 0,0 5,0 pen=3 type=1 tag=0 [optional]");
        EXPECT_EQ(describe(list), expected);
        // After collecting, the floor plan is the current database, not the section chosen above.
        EXPECT_EQ(project().getCurrentDatabase().typeCode, API::FloorPlanDatabase);
    }

    // An element the host does not know: false, and the collection is over.
    ASSERT_TRUE(project().removeElement(wall.record.header.guid));
    PrimitiveList list;
    EXPECT_FALSE(element->collectPrimitives(list, true));
    EXPECT_TRUE(list.empty());
    // Even after this failure no collection stays open, so the callback refuses.
    EXPECT_EQ(feed(R"({"kind": "point", "at": [0, 0]})"), orvanta::NoPrimitiveReceiver);
}
