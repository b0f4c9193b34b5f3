// Render controls and user pictures on the fixture dialog: the mouse, wheel
// and drag answers, painting through the control's drawing context, repaint
// requests, and the user picture's scale, white and cleared states.

#include "DialogFixture.h"

#include "foundation/MemoryBlock.h"
#include "foundation/String.h"
#include "host/dg/DrawContext.h"
#include "host/dg/EventArgs.h"
#include "host/dg/UserItem.h"
#include "host/gx/Image.h"
#include "interface/ActionEvent.h"
#include "interface/DropEvent.h"
#include "interface/PaintEvent.h"
#include "interface/PaintSubscriber.h"
#include "interface/RenderContext.h"
#include "interface/RenderControl.h"
#include "interface/UserPicture.h"
#include "interface/WheelEvent.h"
#include "runtime/Image.h"
#include "standin/dg/UserItemTesting.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dialogtest {
namespace {

using DG::UserItemTesting;
using orvanta::ControlLink;
using orvanta::RenderControl;
using orvanta::UserPicture;

constexpr std::int16_t RenderDialog = 32090;
constexpr std::int16_t WidePicture = 3;    // 100 x 50
constexpr std::int16_t SquarePicture = 4;  // 100 x 100
// The item that every RenderControl in these tests is built on.
constexpr std::int16_t Canvas = 5;

// Runs the render dialog with the controls make builds; test runs while it is open.
void withRender(const std::function<void(ProbeDialog&)>& make, const std::function<void(std::int16_t)>& test)
{
    ProbeDialog dialog(RenderDialog);
    dialog.make = make;
    // The driver runs test, then clicks item 2. ScopedModalDriver installs it for the lifetime of
    // scope, so it is in place when open starts the modal run.
    DG::FunctionDriver driver([&](std::int16_t id) {
        test(id);
        DG::Testing::Click(id, 2);
    });
    DG::ScopedModalDriver scope(driver);
    dialog.open(true);
}

DG::UserItemMouse mouse(std::int16_t x, std::int16_t y, const char* keys)
{
    DG::UserItemMouse state;
    state.x = x;
    state.y = y;
    const std::string held = keys;
    // Each modifier and button is set when its word appears anywhere in keys; "shift left" sets
    // shift and leftButton only.
    state.command = held.find("command") != std::string::npos;
    state.option = held.find("option") != std::string::npos;
    state.shift = held.find("shift") != std::string::npos;
    state.leftButton = held.find("left") != std::string::npos;
    state.rightButton = held.find("right") != std::string::npos;
    state.wheelButton = held.find("wheel") != std::string::npos;
    return state;
}

orvanta::MemoryBlock png(std::int32_t width, std::int32_t height)
{
    // Only an image header of the given size, which is enough for the picture to read its width
    // and height.
    const std::vector<unsigned char> bytes = GX::MakeImageHeader(FTM::PngType, width, height);
    return orvanta::MemoryBlock(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

// Paints through the control's drawing context: fills it grey.
class Painter : public orvanta::PaintSubscriber {
public:
    // It paints through the render context of the control that raised the event, so it works only
    // while that context is attached to a surface.
    bool handle(const orvanta::PaintEvent& event) override
    {
        event.getControl()->getRenderContext()->fillBackground(orvanta::Colour(0.5, 0.5, 0.5, 1.0));
        ++paints;
        return answer;
    }
    int paints = 0;
    bool answer = true;
};

// Records what the wheel and drag events carry and answers as told.
class Probe : public orvanta::Subscriber {
public:
    // Asks for the wheel and drag events by these two key pairs.
    void getKeys(std::vector<orvanta::EventKey>& keys) override
    {
        keys.push_back(orvanta::EventKey{'INTF', 'WHEL'});
        keys.push_back(orvanta::EventKey{'INTF', 'DEVT'});
    }
    bool receive(const orvanta::Event& event) override
    {
        // One line per wheel event: phase, mouse offset, track values and modifiers.
        if (const auto* wheel = dynamic_cast<const orvanta::WheelEvent*>(&event)) {
            seen.push_back(
                "wheel " + std::to_string(wheel->getPhase()) + " at " + std::to_string(wheel->getMouseOffset().x) +
                "," + std::to_string(wheel->getMouseOffset().y) + " by " + std::to_string(wheel->getTrackValues().x) +
                "," + std::to_string(wheel->getTrackValues().y) + " keys " + std::to_string(wheel->getModifiers()));
        } else if (const auto* drop = dynamic_cast<const orvanta::DropEvent*>(&event)) {
            seen.push_back("drag " + std::to_string(drop->getRecord()->dragCode) + " at " +
                           std::to_string(drop->getPosition().x) + "," + std::to_string(drop->getPosition().y) +
                           " format " + std::to_string(drop->getRecord()->requestedFormat));
            // An effect of 0 leaves the event as it is.
            if (effect != 0)
                drop->setEffect(effect);
            if (dragMenu)
                drop->setDragMenu(true);
            // Only with a reply set does the event get a message back, and the drag-out tests use
            // that to allow the drag to start.
            if (reply) {
                std::shared_ptr<orvanta::Message> message = std::make_shared<orvanta::ItemMessage>(*reply);
                orvanta::deliverMessage(event, message);
            }
        }
        // Always reports the event as handled, whether or not it matched either type.
        return true;
    }
    std::vector<std::string> seen;
    std::int16_t effect = 0;
    bool dragMenu = false;
    std::optional<std::int16_t> reply;
};

TEST_F(DialogTest, TheLastMouseEventIsKeptWithItsKeysAndButtons)
{
    struct Case {
        const char* name;
        std::function<bool(std::int16_t)> act;
        std::string event;
        std::int16_t x;
        std::int16_t y;
        std::int32_t modifiers;
        std::int32_t buttons;
    };
    // Each case is one host action on Canvas, with the event it must raise and the position,
    // modifiers and buttons the control must then hold. Keys and buttons are checked as the
    // RenderControl flag values.
    const Case cases[] = {
        {"click with shift and the left button",
         [](std::int16_t d) { return UserItemTesting::Click(d, Canvas, mouse(12, 7, "shift left")); }, "ACEV 5 4", 12,
         7, RenderControl::ShiftKey, RenderControl::LeftButton},
        {"double click with command and the right button",
         [](std::int16_t d) { return UserItemTesting::DoubleClick(d, Canvas, mouse(3, 4, "command right")); },
         "ACEV 5 5", 3, 4, RenderControl::CommandKey, RenderControl::RightButton},
        {"mouse move with option and shift, wheel pressed",
         [](std::int16_t d) {
             return UserItemTesting::MoveMouse(d, Canvas, mouse(90, 60, "option shift wheel"), nullptr);
         },
         "MOES 5 8", 90, 60, RenderControl::OptionKey | RenderControl::ShiftKey, RenderControl::WheelButton},
    };
    for (const Case& c : cases) {
        RenderControl* control = nullptr;
        Recorder recorder({'ACEV', 'MOES'});
        withRender(
            [&](ProbeDialog& self) {
                control = new RenderControl(ControlLink(Canvas, &self));
                control->subscribe(&recorder);
            },
            [&](std::int16_t id) {
                ASSERT_TRUE(c.act(id)) << c.name;
                EXPECT_EQ(recorder.seen.back(), c.event) << c.name;
                EXPECT_EQ(control->getLastMousePosition().x, c.x) << c.name;
                EXPECT_EQ(control->getLastMousePosition().y, c.y) << c.name;
                EXPECT_EQ(control->getLastModifiers(), c.modifiers) << c.name;
                EXPECT_EQ(control->getLastButtons(), c.buttons) << c.name;
                // A clone reports the same kind as the control.
                EXPECT_EQ(control->clone()->getKind(), RenderControl::Kind) << c.name;
            });
    }
}

TEST_F(DialogTest, OnlyTheItemsOwnMouseEventsMoveTheLastMousePosition)
{
    RenderControl* control = nullptr;
    withRender([&](ProbeDialog& self) { control = new RenderControl(ControlLink(Canvas, &self)); },
               [&](std::int16_t id) {
                   ASSERT_TRUE(UserItemTesting::Click(id, Canvas, mouse(12, 7, "shift left")));
                   // Mouse data given with a panel-wide ActionEvent on item 0, not on Canvas.
                   DG::UserItemMouseEventArg other;
                   other.mouseX = 99;
                   other.modifiers = 2;
                   control->publish(orvanta::ActionEvent(1, ControlLink(0, control->getPanel()), &other, nullptr));
                   // The control ignores it, so the position and modifiers of the click stay.
                   EXPECT_EQ(control->getLastMousePosition().x, 12) << "a broadcast of the panel";
                   EXPECT_EQ(control->getLastModifiers(), RenderControl::ShiftKey);
               });
}

TEST_F(DialogTest, AMouseMoveTellsTheHostWhatTheSubscriberAnswered)
{
    struct Case {
        const char* name;
        std::optional<std::int16_t> reply;
        bool processed;
    };
    // Only a reply of 1 tells the host the move was processed. A reply of 0 and no reply at all
    // both leave it unprocessed.
    const Case cases[] = {{"answered 1", 1, true}, {"answered 0", 0, false}, {"no answer", std::nullopt, false}};
    for (const Case& c : cases) {
        Recorder recorder({'MOES'});
        recorder.reply = c.reply;
        withRender([&](ProbeDialog& self) { (new RenderControl(ControlLink(Canvas, &self)))->subscribe(&recorder); },
                   [&](std::int16_t id) {
                       // Set to the opposite of the expectation, so the check fails unless the
                       // host wrote to it.
                       bool processed = !c.processed;
                       ASSERT_TRUE(UserItemTesting::MoveMouse(id, Canvas, mouse(1, 1, ""), &processed)) << c.name;
                       EXPECT_EQ(processed, c.processed) << c.name;
                   });
    }
}

TEST_F(DialogTest, MouseMovesAndTheWheelReachOnlyItemsThatAskedForThem)
{
    withRender([](ProbeDialog& self) { new RenderControl(ControlLink(Canvas, &self)); },
               [](std::int16_t id) {
                   // Building the RenderControl turns these three messages on for its item.
                   for (const std::int32_t message : {8, 20, 18})
                       EXPECT_TRUE(DGIsMessageEnabled(id, Canvas, message)) << message;
                   EXPECT_TRUE(UserItemTesting::MoveMouse(id, Canvas, mouse(1, 1, ""), nullptr));
                   // SquarePicture has no RenderControl, so neither mouse moves nor the wheel
                   // reach it.
                   EXPECT_FALSE(UserItemTesting::MoveMouse(id, SquarePicture, mouse(1, 1, ""), nullptr))
                       << "no control asked for them";
                   EXPECT_FALSE(UserItemTesting::TurnWheel(id, SquarePicture, mouse(1, 1, ""), 0, 1));
               });
}

TEST_F(DialogTest, TheWheelRaisesThreePhasesWithTheTrackOnlyInTheMiddle)
{
    Probe probe;
    withRender([&](ProbeDialog& self) { (new RenderControl(ControlLink(Canvas, &self)))->subscribe(&probe); },
               [&](std::int16_t id) {
                   ASSERT_TRUE(UserItemTesting::TurnWheel(id, Canvas, mouse(5, 6, "command shift"), 0, -3));
               });
    // Three phases, 0, 1 and 2. Only the middle one carries the mouse offset (5, 6), the track (0,
    // −3) and the modifiers of command and shift, 5 here.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"wheel 0 at 0,0 by 0,0 keys 0", "wheel 1 at 5,6 by 0,-3 keys 5",
                                                    "wheel 2 at 0,0 by 0,0 keys 0"}));
}

TEST_F(DialogTest, DragsOutOfAndOntoARenderControlCarryTheSubscribersAnswers)
{
    struct Case {
        const char* name;
        std::optional<std::int16_t> reply;
        std::int16_t effect;
        bool dragMenu;
        std::vector<std::string> seen;
        bool canStart;
        std::int16_t enteredEffect;
    };
    // With a reply, the drag out raises three events and may start, with the drag menu and effect
    // 2 the probe set. Without one it stops after the first. The drag in raises the same three
    // events either way, and reports the effect the probe set, or 0.
    const Case cases[] = {
        {"a drag let start, with its menu and effect 2",
         1,
         2,
         true,
         {"drag 0 at 4,9 format 77", "drag 1 at 4,9 format 77", "drag 2 at 4,9 format 77", "drag 4 at 30,40 format 0",
          "drag 5 at 30,40 format 0", "drag 7 at 30,40 format 0"},
         true,
         2},
        {"no answer: the drag does not start, no effect",
         std::nullopt,
         0,
         false,
         {"drag 0 at 4,9 format 77", "drag 4 at 30,40 format 0", "drag 5 at 30,40 format 0",
          "drag 7 at 30,40 format 0"},
         false,
         0},
    };
    for (const Case& c : cases) {
        Probe probe;
        probe.reply = c.reply;
        probe.effect = c.effect;
        probe.dragMenu = c.dragMenu;
        UserItemTesting::DragOutAnswers out;
        // −1 cannot be an expected effect, so the check below shows whether the host wrote a
        // value.
        std::int16_t entered = -1;
        withRender([&](ProbeDialog& self) { (new RenderControl(ControlLink(Canvas, &self)))->subscribe(&probe); },
                   [&](std::int16_t id) {
                       ASSERT_TRUE(UserItemTesting::DragOut(id, Canvas, 4, 9, 77, &out)) << c.name;
                       ASSERT_TRUE(UserItemTesting::DragIn(id, Canvas, 30, 40, &entered)) << c.name;
                   });
        EXPECT_EQ(probe.seen, c.seen) << c.name;
        EXPECT_EQ(out.canStart, c.canStart) << c.name;
        EXPECT_EQ(out.dragMenu, c.dragMenu) << c.name;
        EXPECT_EQ(entered, c.enteredEffect) << c.name;
    }
}

TEST_F(DialogTest, APainterDrawsThroughTheControlsContextOnlyWhilePainting)
{
    Painter painter;
    RenderControl* control = nullptr;
    withRender(
        [&](ProbeDialog& self) {
            control = new RenderControl(ControlLink(Canvas, &self));
            control->subscribe(&painter);
        },
        [&](std::int16_t id) {
            DG::DrawContext surface;
            ASSERT_TRUE(UserItemTesting::Paint(id, Canvas, surface));
            EXPECT_EQ(painter.paints, 1);
            // The fill has a zero rectangle because the painter set no target on the context.
            EXPECT_EQ(surface.calls, std::vector<std::string>{"fill 0 0 0 0 128 128 128 255"})
                << "the painter set no target";
            // After painting, the context no longer holds a native context; it has one only during
            // a paint.
            EXPECT_EQ(control->getRenderContext()->getNativeContext(), nullptr);
            const std::unique_ptr<orvanta::DialogControl> copy = control->clone();
            // A clone shares the same RenderContext instead of getting its own.
            EXPECT_EQ(copy->getRenderContext(), control->getRenderContext()) << "copies share the context";

            // redraw, growBy and moveAndGrowBy must each ask the host for one repaint, three in
            // all.
            const std::int32_t before = UserItemTesting::GetRedrawCount(id, Canvas);
            control->redraw();
            control->growBy(orvanta::ScreenPoint(5, 5));
            control->moveAndGrowBy(orvanta::ScreenPoint(1, 1), orvanta::ScreenPoint(2, 2));
            EXPECT_EQ(UserItemTesting::GetRedrawCount(id, Canvas), before + 3);
        });
}

TEST_F(DialogTest, AUserPictureScalesToTheLimitingSideAndPaintsWhiteWithoutSize)
{
    struct Case {
        const char* name;
        std::int16_t item;
        std::int32_t width;
        std::int32_t height;
        std::vector<std::string> drawn;
    };
    // scale = min(item width / picture width, item height / picture height), on both axes. 200 ×
    // 200 in 100 × 50: min(0.5, 0.25) = 0.25. 400 × 100: min(0.25, 0.5) = 0.25. A side of 0 paints
    // a white background and clears instead.
    const Case cases[] = {
        {"100 x 50 item, 200 x 200 picture: the height limits",
         WidePicture,
         200,
         200,
         {"image 200 200 at 0 0 scale 0.25 0.25"}},
        {"100 x 50 item, 400 x 100 picture: the width limits",
         WidePicture,
         400,
         100,
         {"image 400 100 at 0 0 scale 0.25 0.25"}},
        {"100 x 100 item, 100 x 100 picture", SquarePicture, 100, 100, {"image 100 100 at 0 0 scale 1 1"}},
        {"a picture of width 0 paints white", SquarePicture, 0, 100, {"back 255 255 255 0", "clear"}},
        {"a picture of height 0 paints white", SquarePicture, 100, 0, {"back 255 255 255 0", "clear"}},
        {"a picture of no size paints white", WidePicture, 0, 0, {"back 255 255 255 0", "clear"}},
    };
    for (const Case& c : cases) {
        UserPicture* picture = nullptr;
        withRender([&](ProbeDialog& self) { picture = new UserPicture(ControlLink(c.item, &self)); },
                   [&](std::int16_t id) {
                       picture->setPictureData(png(c.width, c.height));
                       DG::DrawContext surface;
                       ASSERT_TRUE(UserItemTesting::Paint(id, c.item, surface)) << c.name;
                       EXPECT_EQ(surface.calls, c.drawn) << c.name;
                   });
    }
}

TEST_F(DialogTest, AUserPicturePaintsOnlyOnceDataWasSetAndWhiteWhenCleared)
{
    struct Case {
        const char* name;
        std::function<void(UserPicture&)> set;
        bool hasPicture;
        std::vector<std::string> drawn;
    };
    const std::vector<std::string> white{"back 255 255 255 0", "clear"};
    // A fresh picture has no data and paints nothing of its own. Every setter below marks a
    // picture as set and repaints once. Bytes that cannot be read, a null image and an empty name
    // all paint white. A 50 × 25 image in 100 × 100 gets min(2, 4) = 2.
    const Case cases[] = {
        {"fresh: nothing of its own", [](UserPicture&) {}, false, {}},
        {"cleared: white", [](UserPicture& p) { p.clearPicture(); }, true, white},
        {"no image: white", [](UserPicture& p) { p.setPicture(nullptr); }, true, white},
        {"an image's data",
         [](UserPicture& p) {
             orvanta::Image image(std::vector<unsigned char>(GX::MakeImageHeader(FTM::PngType, 50, 25)));
             p.setPicture(&image);
         },
         true,
         {"image 50 25 at 0 0 scale 2 2"}},
        {"bytes that are no picture: white",
         [](UserPicture& p) { p.setPictureData(orvanta::MemoryBlock("not a picture", 13)); }, true, white},
        {"an empty name: white", [](UserPicture& p) { p.setPictureByName(orvanta::String()); }, true, white},
    };
    for (const Case& c : cases) {
        UserPicture* picture = nullptr;
        withRender(
            [&](ProbeDialog& self) { picture = new UserPicture(ControlLink(SquarePicture, &self)); },
            [&](std::int16_t id) {
                const std::int32_t before = UserItemTesting::GetRedrawCount(id, SquarePicture);
                c.set(*picture);
                // hasPicture tells whether data was ever set, not whether it draws.
                EXPECT_EQ(picture->hasPicture(), c.hasPicture) << c.name;
                EXPECT_EQ(UserItemTesting::GetRedrawCount(id, SquarePicture) - before, c.hasPicture ? 1 : 0)
                    << c.name << ": setting data repaints";
                DG::DrawContext surface;
                ASSERT_TRUE(UserItemTesting::Paint(id, SquarePicture, surface)) << c.name;
                EXPECT_EQ(surface.calls, c.drawn) << c.name;
                const std::unique_ptr<orvanta::DialogControl> copy = picture->clone();
                // A clone holds picture data of the same size.
                EXPECT_EQ(static_cast<UserPicture&>(*copy).getPicture().getSize(), picture->getPicture().getSize())
                    << c.name;
            });
    }
}

TEST_F(DialogTest, APaintWithoutAHostContextDrawsNothing)
{
    UserPicture* picture = nullptr;
    withRender([&](ProbeDialog& self) { picture = new UserPicture(ControlLink(SquarePicture, &self)); },
               [&](std::int16_t id) {
                   picture->clearPicture();
                   // Testing::Paint gives no surface to draw on, and the paint must still succeed.
                   EXPECT_TRUE(DG::Testing::Paint(id, SquarePicture));
               });
}

}  // namespace
}  // namespace dialogtest
