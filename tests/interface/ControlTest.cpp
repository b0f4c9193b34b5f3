// The controls of one item driven on the fixture dialog: geometry with its
// memory, the font-size mapping, binding, and the buttons and texts.

#include "DialogFixture.h"

#include "interface/Button.h"
#include "interface/EditText.h"
#include "interface/IntText.h"
#include "interface/MultilineEditText.h"
#include "interface/RadioControl.h"
#include "interface/StaticText.h"
#include "host/dg/ItemFunctions.h"
#include "parameters/Int32Setting.h"

#include <cmath>

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::ScreenPoint;
using orvanta::ScreenRect;

DG::Rect hostRect(std::int16_t id, std::int16_t item)
{
    return Testing::FindItem(id, item)->rect;
}

TEST_F(DialogTest, GeometryIsReadOnceAndFollowsEveryChangeMadeThroughTheControl)
{
    orvanta::Button* button = nullptr;
    orvanta::RadioControl* radio = nullptr;
    withControls(
        [&](ProbeDialog& self) {
            button = new orvanta::Button(ControlLink(15, &self));
            // The radio spans three items, indices 0 to 2. Index 0 keeps item 7, and the two
            // setItemId calls give indices 1 and 2 the items 8 and 9.
            radio = new orvanta::RadioControl(ControlLink(7, &self), 3, 1);
            radio->setItemId(8, 1);
            radio->setItemId(9, 2);
        },
        [&](std::int16_t id) {
            // Item 15 is at (10, 200), 80 x 20.
            EXPECT_FALSE(button->hasStoredPosition(0));
            // The first getRect reads the host geometry and stores it, so both stored flags are
            // set afterwards. The far corner is the position plus the size: (10 + 80, 200 + 20).
            EXPECT_EQ(button->getRect(0), ScreenRect(ScreenPoint(10, 200), ScreenPoint(90, 220)));
            EXPECT_TRUE(button->hasStoredPosition(0));
            EXPECT_TRUE(button->hasStoredSize(0));

            button->setPosition(ScreenPoint(10, 20));
            // setPosition keeps the stored 80 x 20 size, so the far corner becomes (90, 40), and
            // the move is passed on to the host item.
            EXPECT_EQ(button->getRect(0), ScreenRect(ScreenPoint(10, 20), ScreenPoint(90, 40)));
            EXPECT_EQ(hostRect(id, 15), (DG::Rect{10, 20, 90, 40}));
            // What the control set wins over what the host reports later.
            DGMoveItem(id, 15, 5, 5);
            // The host item now sits at (5, 5), but the stored x of 10 is what answers.
            EXPECT_EQ(button->getPosition(0).x, 10);

            button->setWidth(50);
            EXPECT_EQ(button->getSize(0).x, 50);
            // setWidth changes only the stored width, so the height of 20 read first stays.
            EXPECT_EQ(button->getHeight(0), 20);
            button->growBy(ScreenPoint(10, 5));
            // growBy adds to the stored size: 50 + 10 = 60 and 20 + 5 = 25.
            EXPECT_EQ(button->getSize(0).x, 60);
            EXPECT_EQ(button->getSize(0).y, 25);
            button->moveAndGrowBy(ScreenPoint(-10, -5), ScreenPoint(1, 2));
            // The first point changes the size and the second moves the position. (10, 20) + (1,
            // 2) gives (11, 22), and 60 x 25 less 10 x 5 leaves 50 x 20, so the far corner is (61,
            // 42).
            EXPECT_EQ(button->getRect(0), ScreenRect(ScreenPoint(11, 22), ScreenPoint(61, 42)));

            // Item 9 (index 2) is at (10, 150), 100 x 16; the others stay.
            radio->setRect(ScreenRect(ScreenPoint(20, 160), ScreenPoint(60, 176)), 2);
            // Index 2 addresses item 9 only. Host rects are given as left, top, right, bottom.
            EXPECT_EQ(hostRect(id, 9), (DG::Rect{20, 160, 60, 176}));
            EXPECT_EQ(hostRect(id, 7), (DG::Rect{10, 110, 110, 126}));
            // Nothing has read index 0 of the radio yet, so it has no stored position.
            EXPECT_FALSE(radio->hasStoredPosition(0));
            radio->moveBy(ScreenPoint(0, 4), 0);
            // moveBy on index 0 moves item 7 down by 4: top 110 becomes 114 and bottom 126 becomes
            // 130.
            EXPECT_EQ(hostRect(id, 7), (DG::Rect{10, 114, 110, 130}));
        });
}

TEST_F(DialogTest, TextStylesMapToTheFontSizeBitsAndBack)
{
    struct Case {
        double points;
        std::int32_t style;
        std::int16_t flags;
    };
    // Each row gives a size in points, a style and the flags the host item must get. Sizes 1 and 9
    // give bit 0x8; 10 and 11 give 0x4; 0.4, 12 and 18 give neither. The style bits are added on
    // top, so 9 points with style 0x10 gives 0x18.
    const Case toHost[] = {{0.4, 0, 0x0},    {1, 0, 0x8},  {9, 0x10, 0x18}, {10, 0, 0x4},
                           {11, 0x20, 0x24}, {12, 0, 0x0}, {18, 0x10, 0x10}};
    struct Back {
        std::int16_t flags;
        std::int32_t points;
        std::int32_t style;
    };
    // Read back, 0x4 answers 11 points and 0x8 answers 9. No size bit, or both size bits (0xC),
    // answers 12. Bits above 0xC come back as the style, so 0x34 gives 11 points with style 0x30.
    const Back fromHost[] = {{0x4, 11, 0}, {0x8, 9, 0}, {0x0, 12, 0}, {0xC, 12, 0}, {0x34, 11, 0x30}};
    orvanta::StaticText* text = nullptr;
    withControls([&](ProbeDialog& self) { text = new orvanta::StaticText(ControlLink(3, &self)); },
                 [&](std::int16_t id) {
                     for (const Case& c : toHost) {
                         SCOPED_TRACE(c.points);
                         // TextStyle takes its size as points times 0.3527777777778, the same unit
                         // that getSize answers in.
                         text->setTextStyle(orvanta::TextStyle(c.style, c.points * 0.3527777777778));
                         EXPECT_EQ(Testing::FindItem(id, 3)->fontFlags, c.flags);
                     }
                     for (const Back& c : fromHost) {
                         SCOPED_TRACE(c.flags);
                         DGSetItemFont(id, 3, c.flags);
                         const orvanta::TextStyle style = text->getTextStyle();
                         EXPECT_EQ(style.getSizeInPoints(), c.points);
                         EXPECT_EQ(style.getStyle(), c.style);
                     }
                     DGSetItemFont(id, 3, 0x4);
                     // 11 points times 0.3527777777778 is 3.8805555555558.
                     EXPECT_NEAR(text->getTextStyle().getSize(), 3.8805555555558, 1e-9);
                 });
}

TEST_F(DialogTest, ButtonsAndTextsReadAndWriteTheirItemOnlyForValidIndices)
{
    orvanta::Button* button = nullptr;
    orvanta::StaticText* label = nullptr;
    orvanta::IntText* number = nullptr;
    orvanta::MultilineEditText* lines = nullptr;
    withControls(
        [&](ProbeDialog& self) {
            button = new orvanta::Button(ControlLink(15, &self));
            label = new orvanta::StaticText(ControlLink(3, &self));
            number = new orvanta::IntText(ControlLink(5, &self));
            lines = new orvanta::MultilineEditText(ControlLink(17, &self));
        },
        [&](std::int16_t id) {
            // The first index picks the item and the second a part within it. Index 1 is out of
            // range for a one-item button, so the text is empty.
            EXPECT_EQ(button->getText(0, 0), "Other");
            EXPECT_EQ(button->getText(1, 0), "") << "index 1 of a one-item button";
            // Second index 1 is invalid, so the host text stays "Other".
            button->setText(orvanta::String("Renamed"), 0, 1);
            EXPECT_EQ(Testing::FindItem(id, 15)->text, "Other");
            button->setIcon(orvanta::Image(5));
            EXPECT_EQ(Testing::FindItem(id, 15)->image.GetResourceId(), 5);
            button->setIcon(orvanta::Image());
            EXPECT_EQ(Testing::FindItem(id, 15)->image.GetResourceId(), 5) << "the empty image changes nothing";
            EXPECT_EQ(button->getIcon(0, 0).getResourceId(), 5);
            // A button carries no setting, so getSetting answers null.
            EXPECT_EQ(button->getSetting(0, 0), nullptr);

            // The colour has four 16-bit parts, but the host item keeps only the first three.
            label->setTextColour(
                orvanta::Colour(std::uint16_t(65535), std::uint16_t(0), std::uint16_t(32768), std::uint16_t(65535)));
            EXPECT_TRUE(Testing::FindItem(id, 3)->hasTextColour);
            EXPECT_EQ(Testing::FindItem(id, 3)->textColour, (DG::Colour16{65535, 0, 32768}));
            // A static text's setting holds its item's text. Part 1 is out of range and answers
            // null.
            std::unique_ptr<orvanta::Setting> value = label->getSetting(0, 0);
            orvanta::String text;
            value->getText(text);
            EXPECT_EQ(text, "Label");
            EXPECT_EQ(label->getSetting(0, 1), nullptr);

            // The text is parsed into the host item's numeric value, and getItemText formats that
            // value back.
            number->setItemText(orvanta::String("42"));
            EXPECT_EQ(Testing::FindItem(id, 5)->value, 42);
            EXPECT_EQ(number->getItemText(), "42");
            // setSetting takes the integer from the Int32Setting, so getIntValue answers -3.
            number->setSetting(orvanta::Int32Setting(-3));
            EXPECT_EQ(number->getIntValue(), -3);

            // Text set on the host side is read back as it is, newline included.
            DGSetItemText(id, 17, GS::UniString("one\ntwo"));
            EXPECT_EQ(lines->getItemText(), "one\ntwo");
        });
}

TEST_F(DialogTest, ClicksOfTextsAndButtonsAreActionEventsSharingOneObserverPerKind)
{
    Recorder panel({'ACEV', 'ITEV'});
    ProbeDialog dialog;
    dialog.subscribe(&panel);
    // Two buttons, two static texts (one centred) and an int text are made. Item 2 gets no control
    // of its own.
    dialog.make = [](ProbeDialog& self) {
        new orvanta::Button(ControlLink(15, &self));
        new orvanta::Button(ControlLink(1, &self));
        new orvanta::StaticText(ControlLink(3, &self));
        new orvanta::StaticText(ControlLink(16, &self), orvanta::StaticText::Centre);
        new orvanta::IntText(ControlLink(5, &self));
    };
    run(dialog, [&](std::int16_t id) {
        // Each item: the observer of every item and its kind's.
        for (std::int16_t item : {1, 2, 3, 5, 15, 16})
            EXPECT_EQ(Testing::GetItemObserverCount(id, item), 2) << item;
        Testing::Click(id, 15);
        // A double click gives two events on item 3: method 0 first, then method 5, the
        // double-click code.
        Testing::DoubleClick(id, 3);
        Testing::Click(id, 16);
        // Changing the number's value raises an item event with method 6 rather than an action
        // event.
        Testing::SetValue(id, 5, 9);
        // Item 2 has no control, yet its click still reaches the panel and ends the run.
        Testing::Click(id, 2);
    });
    EXPECT_EQ(panel.seen,
              (std::vector<std::string>{"ACEV 15 0", "ACEV 3 0", "ACEV 3 5", "ACEV 16 0", "ITEV 5 6", "ACEV 2 0"}));
}

TEST_F(DialogTest, AControlJoinsItsPanelOnceWhenItGetsARealItemId)
{
    ProbeDialog dialog;
    // Built with no panel, so it stays outside every dialog until it is bound below.
    orvanta::EditText unboundLater(ControlLink(-1, nullptr));
    withControls(
        [&](ProbeDialog& self) {
            // Item id -1 is no real item, so the control does not join the panel yet.
            auto* late = new orvanta::EditText(ControlLink(-1, &self));
            EXPECT_EQ(self.getControlCount(), 0u);
            // Giving it real item 4 joins it to the panel and makes it findable by that id.
            late->setItemId(4);
            EXPECT_EQ(self.findControl(4), late);
            // bind leaves a control that is already bound on its item.
            late->bind(ControlLink(17, &self));
            EXPECT_EQ(late->getItemId(0), 4) << "already bound";
            late->setItemId(17);
            // Changing the id to 17 keeps the single entry rather than adding a second one.
            EXPECT_EQ(self.getControlCount(), 1u);
        },
        [](std::int16_t) {});
    // Without a panel, bind takes the panel and leaves the control unbound.
    unboundLater.bind(ControlLink(4, &dialog));
    EXPECT_EQ(unboundLater.getPanel(), &dialog);
    EXPECT_EQ(unboundLater.getItemId(0), -1);
    EXPECT_EQ(dialog.getControlCount(), 0u);
}

TEST(DialogControlStores, AControlOfNoItemsHasOneEntryInEachStore)
{
    // With zero items no index is valid, yet the position and size stores still keep one entry
    // each.
    orvanta::RadioControl empty(ControlLink(-1, nullptr), 0, 1);
    EXPECT_FALSE(empty.isValidIndex(0, 0));
    // Index 0 reaches that single entry. Index 1 lies beyond it, so that write is dropped.
    empty.storePosition(ScreenPoint(3, 4), 0);
    empty.storeSize(ScreenPoint(5, 6), 1);
    EXPECT_TRUE(empty.hasStoredPosition(0));
    EXPECT_EQ(empty.getStoredPosition(0).y, 4);
    EXPECT_FALSE(empty.hasStoredSize(1)) << "out of range is ignored";
    // Reading out of range, here at -1, answers a zero size.
    EXPECT_EQ(empty.getStoredSize(-1).x, 0);
}

}  // namespace
}  // namespace dialogtest
