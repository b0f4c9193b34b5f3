// The element preview: bounds and centring, the stable draw order, the
// element index's numbering, hit tests and links.

#include "interface/ElementPreview.h"

#include "elements/Element.h"
#include "elements/PrimitiveLine.h"
#include "elements/PrimitivePoint.h"
#include "foundation/Guid.h"
#include "foundation/String.h"
#include "host/api/ElementRecords.h"
#include "host/graphix/NativeContext.h"
#include "interface/RenderContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using orvanta::CadPoint;
using orvanta::Cube;
using orvanta::ElementPreview;
using orvanta::PrimitiveLine;

namespace {

using Key = ElementPreview::Key;

// Builds a shared line for the tests. The order key, pen and line type default to 0, so a caller
// that only cares about geometry leaves every sort field equal.
std::shared_ptr<PrimitiveLine> line(const CadPoint& start, const CadPoint& end, std::int16_t orderKey = 0,
                                    std::int32_t pen = 0, std::int32_t lineType = 0)
{
    return std::make_shared<PrimitiveLine>(start, end, orderKey, pen, lineType);
}

// An element whose collection yields the lines it was given, in order.
class Yielding : public orvanta::Element {
public:
    // The same primitive pointers are handed out on every collection and in vector order, so the
    // preview sees a fixed collection order.
    Yielding(const orvanta::ElementLink& link, std::vector<std::shared_ptr<orvanta::Primitive>> yields)
        : Element(link), yields(std::move(yields))
    {
    }
    // A clone copies the vector of pointers, so it shares the same primitives with its source.
    Element* clone() const override { return new Yielding(*this); }
    // The host-side hooks give null or a value-initialised record; the preview only uses the link
    // and the collection.
    std::unique_ptr<API::Element> makeHostElement() const override { return nullptr; }
    API::ElementMemo* makeHostMemo(std::uint64_t&) const override { return nullptr; }
    const API::Element& getHostRecord() const override { return record; }
    API::Element& editHostRecord() override { return record; }
    // The bool argument is ignored. The call appends to the end of receiver, keeping anything
    // already there, and always reports success.
    bool collectPrimitives(std::list<std::shared_ptr<orvanta::Primitive>>& receiver, bool) override
    {
        receiver.insert(receiver.end(), yields.begin(), yields.end());
        return true;
    }

    std::vector<std::shared_ptr<orvanta::Primitive>> yields;
    // Value-initialised host record, handed out by both getHostRecord and editHostRecord.
    API::Element record{};
};

// Parses the GUID text into an element link; the tests only compare GUIDs after the preview has
// stored them.
orvanta::ElementLink linkOf(const char* guid)
{
    return orvanta::ElementLink(orvanta::Guid(orvanta::String(guid)));
}

// Where the first primitive lies: a line's start, a point's location.
CadPoint firstPlace(const ElementPreview& preview)
{
    // front() needs at least one primitive; every caller adds some first.
    const orvanta::Primitive& first = *preview.getPrimitives().front();
    if (const auto* asLine = dynamic_cast<const PrimitiveLine*>(&first))
        return asLine->getStart();
    // Anything that is not a line must be a point, because the reference cast throws std::bad_cast
    // otherwise. The location comes back through PrimitivePoint's conversion to CadPoint.
    return dynamic_cast<const orvanta::PrimitivePoint&>(first);
}

}  // namespace

TEST(ElementPreview, WithoutPrimitivesThereAreNoBoundsAndNothingIsDrawn)
{
    ElementPreview preview;
    // With nothing added, computeBounds yields null, and getBounds and getExtent fall back to a
    // default cube and a zero point.
    EXPECT_EQ(preview.computeBounds(), nullptr);
    EXPECT_EQ(preview.getBounds(), Cube());
    EXPECT_EQ(preview.getExtent(), CadPoint());
    orvanta::RenderContext context(std::make_unique<NewDisplay::NativeContext>());
    // Drawing an empty preview issues no native calls at all, not even a move.
    preview.draw(context, CadPoint());
    EXPECT_TRUE(context.getNativeContext()->getCalls().empty());
}

TEST(ElementPreview, BoundsKeepTheirPlaceWhileThePrimitivesAreCentred)
{
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<orvanta::Primitive>> primitives;
        Cube bounds;
        CadPoint extent;
        CadPoint firstStart;
    };
    // Each case traces the centring. Bounds (2,2)-(4,6) have centre (3,4), so start (2,2) moves to
    // (-1,-2) and the reversed start (4,6) moves to (1,2). The union (-3,0)-(1,5) has centre
    // (-1,2.5), which takes (0,0) to (1,-2.5).
    const Case cases[] = {
        {"one line",
         {line(CadPoint(2, 2, 0), CadPoint(4, 6, 0))},
         Cube(2, 2, 0, 4, 6, 0),
         CadPoint(2, 4, 0),
         CadPoint(-1, -2, 0)},
        {"reversed corners are ordered",
         {line(CadPoint(4, 6, 0), CadPoint(2, 2, 0))},
         Cube(2, 2, 0, 4, 6, 0),
         CadPoint(2, 4, 0),
         CadPoint(1, 2, 0)},
        {"a union",
         {line(CadPoint(0, 0, 0), CadPoint(1, 1, 0)), line(CadPoint(-3, 2, 0), CadPoint(-1, 5, 0))},
         Cube(-3, 0, 0, 1, 5, 0),
         CadPoint(4, 5, 0),
         CadPoint(1, -2.5, 0)},
        {"centred already: nothing moves",
         {line(CadPoint(-1, -1, 0), CadPoint(1, 1, 0))},
         Cube(-1, -1, 0, 1, 1, 0),
         CadPoint(2, 2, 0),
         CadPoint(-1, -1, 0)},
        {"a point has bounds of size 0",
         {std::make_shared<orvanta::PrimitivePoint>(CadPoint(5, 5, 0))},
         Cube(5, 5, 0, 5, 5, 0),
         CadPoint(),
         CadPoint(0, 0, 0)},
    };
    for (const Case& c : cases) {
        ElementPreview preview;
        for (const auto& primitive : c.primitives)
            preview.addPrimitive(primitive, false);
        // getBounds reports where the primitives were before centring, while the primitives
        // themselves are shifted so the centre of the bounds lies at the origin.
        EXPECT_EQ(preview.getBounds(), c.bounds) << c.name;
        EXPECT_EQ(preview.getExtent(), c.extent) << c.name;
        EXPECT_EQ(firstPlace(preview), c.firstStart) << c.name;
        // A second bounds request must not shift the primitives again, so the first place is
        // checked to be unchanged.
        preview.getBounds();
        EXPECT_EQ(firstPlace(preview), c.firstStart) << c.name << ": computed once, moved once";
    }
}

TEST(ElementPreview, AnAddedPrimitiveDropsTheBounds)
{
    ElementPreview preview;
    preview.addPrimitive(line(CadPoint(0, 0, 0), CadPoint(2, 2, 0)), false);
    // This first extent request computes the bounds and centres the line to (-1,-1)-(1,1).
    EXPECT_EQ(preview.getExtent(), CadPoint(2, 2, 0));
    // Adding drops the cached bounds. The union of the centred first line and (0,0)-(5,3) is
    // (-1,-1)-(5,3), hence an extent of (6,4).
    preview.addPrimitive(line(CadPoint(0, 0, 0), CadPoint(5, 3, 0)), false);
    EXPECT_EQ(preview.getExtent(), CadPoint(6, 4, 0)) << "the first line was centred to (-1, -1)-(1, 1)";
    // A null primitive is ignored rather than stored.
    preview.addPrimitive(nullptr, false);
    EXPECT_EQ(preview.getPrimitives().size(), 2u);
}

TEST(ElementPreview, DrawsSortedStablyByOrderKeyPenAndLineType)
{
    struct Item {
        std::int16_t orderKey;
        std::int32_t pen;
        std::int32_t lineType;
        int name;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::vector<int> order;
    };
    // Primitives sort by order key, then pen, then line type, and ties keep insertion order. In
    // the signed case, item 3's key of -2 sorts first. Pen 0x0001FFFF precedes pen 3 because only
    // its low 16 bits, 0xFFFF, are compared, as a signed -1.
    const Case cases[] = {
        {"order keys, equal ones kept in collected order",
         {{3, 1, 1, 1}, {1, 1, 1, 2}, {3, 1, 1, 3}, {2, 1, 1, 4}},
         {2, 4, 1, 3}},
        {"then pens", {{1, 5, 1, 1}, {1, 2, 1, 2}, {0, 9, 1, 3}}, {3, 2, 1}},
        {"then line types", {{1, 1, 7, 1}, {1, 1, 2, 2}, {1, 1, 7, 3}}, {2, 1, 3}},
        {"signed 16-bit comparisons", {{1, 0x0001FFFF, 1, 1}, {1, 3, 1, 2}, {-2, 3, 1, 3}}, {3, 1, 2}},
    };
    for (const Case& c : cases) {
        ElementPreview preview;
        for (const Item& item : c.items) {
            auto made =
                line(CadPoint(item.name, 0, 0), CadPoint(item.name, 1, 0), item.orderKey, item.pen, item.lineType);
            // The element number is only a tag for reading the drawn order back from
            // getPrimitives, which draw leaves sorted.
            made->setElementNumber(item.name);
            preview.addPrimitive(made, false);
        }
        // A default render context is enough here, since only the resulting order of the
        // primitives is inspected.
        orvanta::RenderContext context;
        preview.draw(context, CadPoint());
        std::vector<int> order;
        for (const auto& primitive : preview.getPrimitives())
            order.push_back(primitive->getElementNumber());
        EXPECT_EQ(order, c.order) << c.name;
    }
}

TEST(ElementPreview, DrawsLinesThroughTheContextWithTheOffset)
{
    ElementPreview preview;
    preview.addPrimitive(line(CadPoint(2, 2, 0), CadPoint(4, 6, 0)), false);
    preview.addPrimitive(std::make_shared<orvanta::PrimitivePoint>(CadPoint(3, 4, 0), 0, 0), false);
    orvanta::RenderContext context(std::make_unique<NewDisplay::NativeContext>());
    context.setScale(10.0);
    preview.draw(context, CadPoint(1, 0, 0));
    EXPECT_EQ(context.getNativeContext()->getCalls(), (std::vector<std::string>{"move 0 20", "line 20 -20"}))
        << "the line centred, moved by the offset; the point draws nothing";
}

TEST(ElementPreview, TheIndexNumbersElementsAndTheirPrimitives)
{
    // Passing true gives the preview an element index; without one, no numbering happens.
    ElementPreview preview(true);
    // An empty index starts both counters at 1.
    EXPECT_EQ(preview.nextElementNumber(), 1);
    EXPECT_EQ(preview.nextPrimitiveNumber(1), 1);
    Yielding three(linkOf("{11111111-2222-3333-4444-555555555555}"),
                   {line(CadPoint(0, 0, 0), CadPoint(1, 0, 0)), line(CadPoint(0, 0, 0), CadPoint(0, 1, 0)),
                    line(CadPoint(0, 0, 0), CadPoint(1, 1, 0))});
    // Element number 0 asks the index to allocate one, so this element gets 1 and its link is
    // registered under it.
    EXPECT_EQ(preview.addElement(three, false, 0), 1);
    std::vector<Key> keys;
    for (const auto& primitive : preview.getPrimitives())
        keys.push_back(Key{primitive->getElementNumber(), primitive->getPrimitiveNumber()});
    // The three lines are collected in order but numbered 3, 2, 1, so the next primitive number
    // for element 1 is 4.
    EXPECT_EQ(keys, (std::vector<Key>{{1, 3}, {1, 2}, {1, 1}})) << "numbered from the last collected";
    EXPECT_EQ(preview.nextPrimitiveNumber(1), 4);
    EXPECT_EQ(preview.nextElementNumber(), 2);
    EXPECT_EQ(preview.getLink(1).getGuid(), three.getLink().getGuid());
    // An element number without an entry yields a default link rather than failing.
    EXPECT_EQ(preview.getLink(2), orvanta::ElementLink()) << "no entry: the default link";

    Yielding one(linkOf("{AAAAAAAA-2222-3333-4444-555555555555}"), {line(CadPoint(5, 5, 0), CadPoint(6, 6, 0))});
    // A non-zero number is kept as given, and the element counter moves past the highest number
    // used: 7 + 1 = 8.
    EXPECT_EQ(preview.addElement(one, false, 7), 7) << "a given number is kept";
    EXPECT_EQ(preview.nextElementNumber(), 8);
    // findPrimitive looks up by the element and primitive number pair; primitive 2 of element 7
    // was never added, so that lookup gives null.
    EXPECT_EQ(preview.findPrimitive(Key{7, 1}), preview.getPrimitives().back().get());
    EXPECT_EQ(preview.findPrimitive(Key{7, 2}), nullptr);
}

TEST(ElementPreview, AddedPrimitivesAreNumberedWhenAsked)
{
    struct Case {
        const char* name;
        bool withIndex;
        bool numbering;
        Key given;
        Key numbered;
        std::int32_t nextElement;
    };
    // With an index and numbering asked, a 0 element number gets the next free one and a 0
    // primitive number gets 1, while given numbers stay. The element counter moves past any
    // element number the index sees, even with numbering off. Without an index nothing changes and
    // both counters read 0.
    const Case cases[] = {
        {"unnumbered, numbering asked", true, true, {0, 0}, {1, 1}, 2},
        {"an element number is kept", true, true, {4, 0}, {4, 1}, 5},
        {"both numbers kept, the count follows", true, true, {4, 9}, {4, 9}, 5},
        {"no numbering: the count takes what it has", true, false, {3, 6}, {3, 6}, 4},
        {"without an index nothing is numbered", false, true, {0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        ElementPreview preview(c.withIndex);
        auto made = line(CadPoint(), CadPoint(1, 1, 0));
        made->setElementNumber(c.given.elementNumber);
        made->setPrimitiveNumber(c.given.primitiveNumber);
        preview.addPrimitive(made, c.numbering);
        EXPECT_EQ((Key{made->getElementNumber(), made->getPrimitiveNumber()}), c.numbered) << c.name;
        EXPECT_EQ(preview.nextElementNumber(), c.nextElement) << c.name;
        if (c.withIndex)
            EXPECT_EQ(preview.nextPrimitiveNumber(made->getElementNumber()), made->getPrimitiveNumber() + 1) << c.name;
        else
            EXPECT_EQ(preview.nextPrimitiveNumber(1), 0) << c.name;
    }
}

TEST(ElementPreview, HitTestAppendsTheKeysOfEveryPrimitiveAtThePoint)
{
    ElementPreview preview(true);
    preview.addPrimitive(line(CadPoint(-1, 0, 0), CadPoint(1, 0, 0)), true);
    preview.addPrimitive(line(CadPoint(0, -1, 0), CadPoint(0, 1, 0)), true);
    preview.addPrimitive(line(CadPoint(5, 5, 0), CadPoint(6, 6, 0)), true);
    // The vector starts with a sentinel key, to show that hitTest appends rather than replaces.
    std::vector<Key> keys{{9, 9}};
    // The return is the vector's size after appending, not the number of hits: 1 sentinel plus 2
    // crossing lines is 3, and the miss at (3,0) still returns 3.
    EXPECT_EQ(preview.hitTest(CadPoint(0, 0, 0), keys, 1e-6), 3u);
    // The line (5,5)-(6,6) lies outside the 1e-6 tolerance of the origin. The two hits were
    // numbered as elements 1 and 2, each with primitive 1, when they were added.
    EXPECT_EQ(keys, (std::vector<Key>{{9, 9}, {1, 1}, {2, 1}})) << "each unnumbered primitive is an element of its own";
    EXPECT_EQ(preview.hitTest(CadPoint(3, 0, 0), keys, 1e-6), 3u) << "nothing there";
}
