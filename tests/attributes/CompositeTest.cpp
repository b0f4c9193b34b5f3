// Composites: the construction memo read from and written to the host's
// definition memo (and what it refuses), the negated index of the Pattern
// view, copies and assignment, and the preview of skins as bands.

#include "elements/Composite.h"

#include "attributes/KindFixture.h"
#include "elements/AttributeMemoStore.h"
#include "foundation/ScreenPoint.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using kindtest::Calls;
using orvanta::AttributeMemoStore;
using orvanta::Composite;
using orvanta::ConstructionMemo;
using orvanta::ScreenPoint;

namespace {

// Builds memo stores of any shape and reads the line pens back, for tests of loading and round
// trips.
class CompositeTest : public kindtest::Kinds {
protected:
    /// A memo store holding skins and lines of the given counts.
    static std::unique_ptr<AttributeMemoStore> storeOf(std::size_t skins, std::size_t lines)
    {
        // Skin i is built from i + 1 and thickness 0.1 * (i + 1), giving 0.1, 0.2, 0.3; line i is
        // built from i + 1.
        auto store = std::make_unique<AttributeMemoStore>();
        std::vector<API::CompositeSkinItem> skinItems;
        for (std::size_t i = 0; i < skins; ++i)
            skinItems.push_back(skin(static_cast<std::int16_t>(i + 1), 0.1 * double(i + 1)));
        std::vector<API::CompositeLineItem> lineItems;
        for (std::size_t i = 0; i < lines; ++i)
            lineItems.push_back(line(static_cast<std::int16_t>(i + 1)));
        // A handle is made only for a non-empty list, so a count of 0 leaves that slot empty.
        if (!skinItems.empty())
            BMPtrToHandle(reinterpret_cast<GSConstPtr>(skinItems.data()), store->cwall_compItemsSlot(),
                          GSSize(skinItems.size() * sizeof(API::CompositeSkinItem)));
        if (!lineItems.empty())
            BMPtrToHandle(reinterpret_cast<GSConstPtr>(lineItems.data()), store->cwall_compLItemsSlot(),
                          GSSize(lineItems.size() * sizeof(API::CompositeLineItem)));
        return store;
    }
    // Collects the line pen of each edge in edge order.
    static std::vector<std::int16_t> linePens(ConstructionMemo& memo)
    {
        std::vector<std::int16_t> pens;
        for (std::int32_t i = 0; i < memo.getEdgeCount(); ++i)
            pens.push_back(memo.getEdge(i)->getItem().linePen);
        return pens;
    }
};

}  // namespace

TEST_F(CompositeTest, TheHostMemoRoundTrips)
{
    // Touching the Specification before the leak check starts keeps its setup out of the balance.
    specification();
    const MemoryLeakCheck leaks;
    Composite wall(link(kindtest::WallComposite, kindtest::AttributeType::Composite));
    // The wall composite holds three skins of total thickness 0.4 and four lines.
    ASSERT_EQ(wall.getCoreCount(), 3);
    EXPECT_EQ(wall.getEdgeCount(), 4);
    EXPECT_DOUBLE_EQ(wall.getCore(1)->getThickness(), 0.2);
    EXPECT_EQ(wall.getCore(1)->getMaterial().getName(), "Insulation");
    EXPECT_EQ(wall.getCore(0)->getCutFill().getName(), "Solid");
    // One past the last skin or line yields null.
    EXPECT_EQ(wall.getCore(3), nullptr);
    EXPECT_EQ(wall.getEdge(4), nullptr);
    EXPECT_DOUBLE_EQ(wall.getTotalThickness(), 0.4);

    // The deleter frees the memo's handles and then the memo struct itself.
    std::unique_ptr<API::AttributeDefMemo, void (*)(API::AttributeDefMemo*)> memo(wall.makeHostMemo(),
                                                                                  [](API::AttributeDefMemo* m) {
                                                                                      API::disposeAttributeDefMemo(m);
                                                                                      delete m;
                                                                                  });
    ASSERT_NE(memo, nullptr);
    // Handle sizes are the item counts times the item sizes the test expects, 16 bytes per skin
    // and 36 per line.
    EXPECT_EQ(BMGetHandleSize(memo->cwall_compItems), 3 * 16);
    ASSERT_EQ(BMGetHandleSize(memo->cwall_compLItems), 4 * 36);
    EXPECT_EQ(reinterpret_cast<API::CompositeLineItem*>(*memo->cwall_compLItems)[3].linePen, 4);

    // The memo is released into the store, so the deleter above no longer frees it.
    AttributeMemoStore store(memo.release());
    Composite copy;
    ASSERT_TRUE(copy.loadFrom(store));
    EXPECT_EQ(linePens(copy), (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(copy.getCore(2)->getThickness(), 0.1);
    EXPECT_EQ(copy.getCore(2)->getFlags(), 0);

    // Stored through the Specification, the host keeps the changed skins.
    wall.getCore(0)->setThickness(0.15);
    // Storing writes the changed skins back: the host's memo for composite 1 now holds 0.15 as its
    // first thickness.
    ASSERT_TRUE(specification().storeAttribute(wall));
    const API::AttributeDefMemo* stored = attributes().findMemo(kindtest::AttributeType::Composite, 1);
    EXPECT_DOUBLE_EQ(reinterpret_cast<API::CompositeSkinItem*>(*stored->cwall_compItems)[0].thickness, 0.15);
}

TEST_F(CompositeTest, MalformedMemosAreRefused)
{
    struct Case {
        const char* what;
        std::size_t skins;
        std::size_t lines;
        bool loads;
        std::int32_t coreCount;
        std::int32_t edgeCount;  // the lines left of a memo that held three before
    };
    specification();
    const MemoryLeakCheck leaks;
    // A memo loads only with at least one skin and exactly one more line than skins: 3 and 4 here,
    // or 2 and 3 in storeOf(2, 3) below.
    const Case cases[] = {
        {"three skins, four lines", 3, 4, true, 3, 4},
        {"two skins, two lines", 2, 2, false, 0, 0},
        {"two skins, four lines", 2, 4, false, 0, 0},
        {"no skins: the lines stay as they were", 0, 1, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Composite composite;
        ASSERT_TRUE(composite.loadFrom(*storeOf(2, 3)));
        // A refused load leaves no skins and, when the memo had skins, no lines either; with no
        // skins the three old lines stay.
        const bool loaded = composite.loadFrom(*storeOf(c.skins, c.lines));
        EXPECT_EQ(loaded, c.loads);
        EXPECT_EQ(composite.isPartValid(), c.loads);
        // Counts read the lists as they are without loading again (no Specification).
        EXPECT_EQ(composite.getCoreCount(), c.coreCount);
        EXPECT_EQ(composite.getEdgeCount(), c.edgeCount);
        // After a refused load makeHostMemo gives null.
        std::unique_ptr<API::AttributeDefMemo> memo(composite.makeHostMemo());
        EXPECT_EQ(memo != nullptr, c.loads);
        // Frees the handles; the unique_ptr then deletes the memo struct.
        API::disposeAttributeDefMemo(memo.get());
    }

    // A host memo that cannot be read leaves the composite without skins.
    attributes().setReadable(kindtest::AttributeType::Composite, kindtest::WallComposite, false);
    // The unreadable memo leaves the linked composite with no skins, no host memo, and invalid.
    Composite unreadable(link(kindtest::WallComposite, kindtest::AttributeType::Composite));
    EXPECT_EQ(unreadable.getCoreCount(), 0);
    EXPECT_EQ(unreadable.getCore(0), nullptr);
    EXPECT_EQ(unreadable.makeHostMemo(), nullptr);
    EXPECT_FALSE(unreadable.isValid());
}

TEST_F(CompositeTest, ThePatternViewNegatesTheIndex)
{
    attributes().put(kindtest::AttributeType::Composite, 12, "Twelve");
    Composite composite(link(12, kindtest::AttributeType::Composite));
    const orvanta::Pattern& pattern = composite;
    const orvanta::Attribute& attribute = composite;
    // Seen as a Pattern or as an Attribute, the index is -12, while the link still holds 12.
    EXPECT_EQ(static_cast<std::int16_t>(pattern.getIndex()), -12);
    EXPECT_EQ(static_cast<std::int16_t>(attribute.getIndex()), -12);
    EXPECT_EQ(pattern.getLink().getIndex(), 12);
    EXPECT_EQ(pattern.getName(), "Twelve");
    EXPECT_TRUE(pattern.isValid());
}

TEST_F(CompositeTest, CopiesAndAssignmentCarryTheMemo)
{
    Composite wall(link(kindtest::WallComposite, kindtest::AttributeType::Composite));
    ASSERT_EQ(wall.getCoreCount(), 3);

    const Composite copy(wall);
    std::unique_ptr<orvanta::Attribute> clone(wall.clone());
    Composite assigned;
    // assigned already holds one skin and two lines, so the assignment must replace a loaded memo.
    ASSERT_TRUE(assigned.loadFrom(*storeOf(1, 2)));
    assigned = wall;
    for (const Composite* other :
         {&copy, dynamic_cast<const Composite*>(clone.get()), const_cast<const Composite*>(&assigned)}) {
        ASSERT_NE(other, nullptr);
        auto& memo = const_cast<Composite&>(*other);
        EXPECT_TRUE(memo.isLoaded());
        EXPECT_EQ(memo.getCoreCount(), 3);
        // Different addresses show that each copy owns its own Core objects.
        EXPECT_NE(memo.getCore(0), wall.getCore(0));  // items copied, not shared
        EXPECT_EQ(memo.getName(), "Wall");
    }

    // Replacing a skin: in range the memo takes it over, out of range the caller keeps it.
    auto* skin = new ConstructionMemo::Core(API::CompositeSkinItem{2, 0, 0, 0, 0.3});
    // Index 2 is within the three skins, so the wall now owns skin and the test must not delete
    // it.
    EXPECT_TRUE(wall.setCore(skin, 2));
    EXPECT_EQ(wall.getCore(2), skin);
    std::unique_ptr<ConstructionMemo::Core> kept(new ConstructionMemo::Core());
    // Index 3 is out of range, so false comes back and ownership stays with kept.
    EXPECT_FALSE(wall.setCore(kept.get(), 3));
}

TEST_F(CompositeTest, PreviewDrawsSkinsAsBands)
{
    // NativeContext records each drawing call as a string.
    NewDisplay::NativeContext context;
    Composite(link(kindtest::WallComposite, kindtest::AttributeType::Composite))
        .drawPreview(context, ScreenPoint(100, 20));
    std::vector<std::string> frames;
    std::vector<std::string> backgrounds;
    // rfind at position 0 tests for a prefix, keeping only frame and background calls.
    for (const std::string& call : context.getCalls()) {
        if (call.rfind("frame", 0) == 0)
            frames.push_back(call);
        if (call.rfind("back", 0) == 0)
            backgrounds.push_back(call);
    }
    EXPECT_EQ(context.getCalls().front(), "lineWidth 0.25");
    // The 100 px width is shared by thickness: 0.1, 0.2 and 0.1 of 0.4 give 25, 50 and 25 px, so
    // the bands run 0-25, 25-75 and 75-100.
    EXPECT_EQ(frames, (std::vector<std::string>{"frame 0 0 25 20", "frame 25 0 75 20", "frame 75 0 100 20"}));
    // Brick has no background pen (white), insulation pen 5 (blue).
    EXPECT_EQ(backgrounds,
              (std::vector<std::string>{"back 255 255 255 255", "back 0 0 255 255", "back 255 255 255 255"}));

    // No total thickness, no bands: nothing is drawn at all.
    attributes().addComposite("Membrane", {skin(kindtest::BrickMaterial, 0.0)}, {line(1), line(2)});
    NewDisplay::NativeContext empty;
    // Membrane, at index 2, has a single skin of thickness 0.
    Composite(link(2, kindtest::AttributeType::Composite)).drawPreview(empty, ScreenPoint(100, 20));
    EXPECT_TRUE(empty.getCalls().empty());
    // A null context records no calls.
    NewDisplay::NativeContext none = NewDisplay::NativeContext::makeNull();
    Composite(link(kindtest::WallComposite, kindtest::AttributeType::Composite))
        .drawPreview(none, ScreenPoint(100, 20));
    EXPECT_TRUE(none.getCalls().empty());
}

TEST_F(CompositeTest, BandsOfSkinsChangedSinceTheTotalStayInRange)
{
    struct Case {
        const char* what;
        double firstSkin;
        std::vector<std::string> frames;
    };
    // A first skin of 400 against the stored total 0.4 is 100000 px, clamped to 32767, where the
    // later bands also start and end; a NaN first skin takes no width, so the others give 50 and
    // 25 px of the 0.4 total.
    const Case cases[] = {
        {"as stored", 0.1, {"frame 0 0 25 20", "frame 25 0 75 20", "frame 75 0 100 20"}},
        {"far thicker than the total",
         400.0,
         {"frame 0 0 32767 20", "frame 32767 0 32767 20", "frame 32767 0 32767 20"}},
        {"a thickness that is no number", std::nan(""), {"frame 0 0 0 20", "frame 0 0 50 20", "frame 50 0 75 20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly read wall so that changes do not carry over.
        Composite wall(link(kindtest::WallComposite, kindtest::AttributeType::Composite));
        ASSERT_EQ(wall.getCoreCount(), 3);
        wall.getCore(0)->setThickness(c.firstSkin);  // the record's total stays 0.4
        NewDisplay::NativeContext context;
        wall.drawPreview(context, ScreenPoint(100, 20));
        std::vector<std::string> frames;
        for (const std::string& call : context.getCalls()) {
            if (call.rfind("frame", 0) == 0)
                frames.push_back(call);
        }
        EXPECT_EQ(frames, c.frames);
    }
}
