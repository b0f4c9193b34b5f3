// The user-item side of the stand-in dialog library: what each action tells
// a user item's observers, the notifications the program must turn on, the
// surface a paint records into, and the actions a user could not do.

#include "host/standin/dg/DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/Palette.h"
#include "host/dg/UserItem.h"
#include "host/graphix/NativeContext.h"
#include "standin/dg/UserItemTesting.h"

#include <functional>
#include <string>
#include <vector>

namespace dgtest {
namespace {

using DG::UserItemTesting;

// Writes a line per notification of a user item and answers as told.
class UserItemProbe : public DG::UserItemObserver,
                      public DG::UserItemDragSourceObserver,
                      public DG::UserItemDropTargetObserver {
public:
    // Each handler appends one line, so a test can compare the exact order of notifications.
    void UserItemClicked(const DG::UserItemClickEvent& event) override { write("click", event.mouse); }
    void UserItemDoubleClicked(const DG::UserItemDoubleClickEvent& event) override { write("double", event.mouse); }
    void UserItemMouseMoved(const DG::UserItemMouseMoveEvent& event, bool* processed) override
    {
        // Writes the line and hands back answer through processed; a later test reads it back
        // through MoveMouse.
        write("move", event.mouse);
        *processed = answer;
    }
    void UserItemUpdate(const DG::UserItemUpdateEvent& event) override
    {
        lines.push_back("paint");
        // Clears through the event's context, which shows up on a painted surface as its single
        // "clear" call.
        NewDisplay::NativeContext(event.context).Clear();
    }
    void ItemWheelTrackEntered(const DG::ItemWheelEvent&) override { lines.push_back("wheel in"); }
    void ItemWheelTracked(const DG::ItemWheelTrackEvent& event) override
    {
        lines.push_back("wheel " + std::to_string(event.GetXTrackValue()) + "," +
                        std::to_string(event.GetYTrackValue()));
    }
    void ItemWheelTrackExited(const DG::ItemWheelEvent&) override { lines.push_back("wheel out"); }
    void UserItemDragStarting(const DG::UserItemDragEvent& event, bool* canStart) override
    {
        // When answer is false the drag is refused here, and nothing after "starting" is reported.
        lines.push_back("starting " + std::to_string(event.requestedFormat));
        *canStart = answer;
    }
    void UserItemDragStarted(const DG::UserItemDragEvent&, bool* dragMenu) override
    {
        lines.push_back("started");
        *dragMenu = true;
    }
    void UserItemDragEnded(const DG::UserItemDragEvent&) override { lines.push_back("ended"); }
    void UserItemDragEntered(const DG::UserItemDragEvent& event, std::int16_t* effect) override
    {
        lines.push_back("entered " + std::to_string(event.x) + "," + std::to_string(event.y));
        *effect = answer ? 3 : 0;
    }
    void UserItemDragMoved(const DG::UserItemDragEvent&) override { lines.push_back("moved"); }
    void UserItemDropped(const DG::UserItemDragEvent&) override { lines.push_back("dropped"); }

    // Formats a line such as "click 3,4 shift left". The modifier words appear only when those
    // flags are set.
    void write(const char* what, const DG::UserItemMouse& mouse)
    {
        lines.push_back(std::string(what) + " " + std::to_string(mouse.x) + "," + std::to_string(mouse.y) +
                        (mouse.shift ? " shift" : "") + (mouse.leftButton ? " left" : ""));
    }

    std::vector<std::string> lines;
    // Defaults to true, so unless a test says otherwise the probe accepts moves, drag starts and
    // drops.
    bool answer = true;
};

struct OpenCanvas {
    // Opens the fixture dialog as a palette, starts event processing and attaches the probe to its
    // Canvas user item.
    OpenCanvas() : palette(fixtureModule(), FixtureDialog, fixtureModule()), canvas(palette, Canvas)
    {
        palette.Show();
        palette.BeginEventProcessing();
        canvas.Attach(probe);
    }
    std::int16_t id() const { return palette.GetId(); }

    DG::Palette palette;
    DG::UserItem canvas;
    UserItemProbe probe;
};

// Shift and the left button are always set, so every mouse line in the expected tables ends in "
// shift left".
DG::UserItemMouse at(std::int16_t x, std::int16_t y)
{
    DG::UserItemMouse mouse;
    mouse.x = x;
    mouse.y = y;
    mouse.shift = true;
    mouse.leftButton = true;
    return mouse;
}

TEST_F(DialogTest, UserItemActionsTellTheirObserversInOrder)
{
    struct Case {
        const char* name;
        std::function<bool(std::int16_t)> act;
        bool answer;
        std::vector<std::string> told;
    };
    // A double click reports a click first and then the double click. A wheel turn is bracketed by
    // entering and leaving, and a refused drag stops after "starting".
    const Case cases[] = {
        {"click",
         [](std::int16_t d) { return UserItemTesting::Click(d, Canvas, at(3, 4)); },
         true,
         {"click 3,4 shift left"}},
        {"double click",
         [](std::int16_t d) { return UserItemTesting::DoubleClick(d, Canvas, at(3, 4)); },
         true,
         {"click 3,4 shift left", "double 3,4 shift left"}},
        {"mouse move",
         [](std::int16_t d) { return UserItemTesting::MoveMouse(d, Canvas, at(1, 2), nullptr); },
         true,
         {"move 1,2 shift left"}},
        {"wheel",
         [](std::int16_t d) { return UserItemTesting::TurnWheel(d, Canvas, at(1, 2), 2, -1); },
         true,
         {"wheel in", "wheel 2,-1", "wheel out"}},
        {"drag out, let start",
         [](std::int16_t d) { return UserItemTesting::DragOut(d, Canvas, 1, 1, 9, nullptr); },
         true,
         {"starting 9", "started", "ended"}},
        {"drag out, refused",
         [](std::int16_t d) { return UserItemTesting::DragOut(d, Canvas, 1, 1, 9, nullptr); },
         false,
         {"starting 9"}},
        {"drag in",
         [](std::int16_t d) { return UserItemTesting::DragIn(d, Canvas, 6, 7, nullptr); },
         true,
         {"entered 6,7", "moved", "dropped"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new palette and probe, so no lines carry over from one case to the
        // next.
        OpenCanvas open;
        // Moves and wheel turns are refused unless these messages are turned on, as the
        // next-to-last test shows, so both are enabled for every case.
        DGEnableMessage(open.id(), Canvas, 8, 0);
        DGEnableMessage(open.id(), Canvas, 20, 0);
        // The answer is set before acting, because the probe's handlers read it while the action
        // is running.
        open.probe.answer = c.answer;
        EXPECT_TRUE(c.act(open.id())) << c.name;
        EXPECT_EQ(open.probe.lines, c.told) << c.name;
    }
}

TEST_F(DialogTest, UserItemAnswersComeBackToTheCaller)
{
    OpenCanvas open;
    DGEnableMessage(open.id(), Canvas, 8, 0);
    bool processed = false;
    // The probe's default answer of true comes back in processed.
    EXPECT_TRUE(UserItemTesting::MoveMouse(open.id(), Canvas, at(0, 0), &processed));
    EXPECT_TRUE(processed);
    UserItemTesting::DragOutAnswers out;
    // Both answers the probe gave during the drag out come back to the caller in out.
    EXPECT_TRUE(UserItemTesting::DragOut(open.id(), Canvas, 0, 0, 1, &out));
    EXPECT_TRUE(out.canStart);
    EXPECT_TRUE(out.dragMenu);
    std::int16_t effect = 0;
    EXPECT_TRUE(UserItemTesting::DragIn(open.id(), Canvas, 0, 0, &effect));
    EXPECT_EQ(effect, 3);

    DG::DrawContext surface;
    // Painting records the calls made on the surface, and its dirty rectangle covers the canvas's
    // whole client area from 0,0.
    EXPECT_TRUE(UserItemTesting::Paint(open.id(), Canvas, surface));
    EXPECT_EQ(surface.calls, std::vector<std::string>{"clear"});
    EXPECT_EQ(surface.dirty, (DG::Rect{0, 0, open.canvas.GetClientRect().right, open.canvas.GetClientRect().bottom}));
    EXPECT_GT(surface.dirty.right, 0);

    // The redraw count starts at 0 and goes up by one with each DGUserRedrawItem.
    EXPECT_EQ(UserItemTesting::GetRedrawCount(open.id(), Canvas), 0);
    DGUserRedrawItem(open.id(), Canvas, true, false);
    EXPECT_EQ(UserItemTesting::GetRedrawCount(open.id(), Canvas), 1);
}

TEST_F(DialogTest, UserItemActionsAUserCouldNotDoChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(std::int16_t)> prepare;
        std::int16_t item;
    };
    // The cases are Canvas without notifications, Canvas hidden, Canvas disabled, and the OK
    // button, which is not a user item.
    const Case cases[] = {
        {"notifications not turned on", [](std::int16_t) {}, Canvas},
        {"hidden item", [](std::int16_t d) { DGHideItem(d, Canvas); }, Canvas},
        {"disabled item", [](std::int16_t d) { DGDisableItem(d, Canvas); }, Canvas},
        {"not a user item", [](std::int16_t) {}, OkButton},
    };
    for (const Case& c : cases) {
        OpenCanvas open;
        c.prepare(open.id());
        // The case is recognised by its name. Only the first case leaves notifications off.
        const bool turnedOn = std::string(c.name) != "notifications not turned on";
        // Messages are turned on only for Canvas, since OkButton is not a user item.
        if (turnedOn && c.item == Canvas) {
            DGEnableMessage(open.id(), Canvas, 8, 0);
            DGEnableMessage(open.id(), Canvas, 20, 0);
        }
        EXPECT_FALSE(UserItemTesting::MoveMouse(open.id(), c.item, at(0, 0), nullptr)) << c.name;
        EXPECT_FALSE(UserItemTesting::TurnWheel(open.id(), c.item, at(0, 0), 0, 1)) << c.name;
        // In the case without notifications, only mouse moves and wheel turns are checked.
        if (turnedOn) {
            EXPECT_FALSE(UserItemTesting::Click(open.id(), c.item, at(0, 0))) << c.name;
            EXPECT_FALSE(UserItemTesting::DragOut(open.id(), c.item, 0, 0, 0, nullptr)) << c.name;
            EXPECT_FALSE(UserItemTesting::DragIn(open.id(), c.item, 0, 0, nullptr)) << c.name;
        }
        // No refused action may reach the probe at all.
        EXPECT_TRUE(open.probe.lines.empty()) << c.name;
    }
    // No dialog is open with id 30000, so the click is refused.
    EXPECT_FALSE(UserItemTesting::Click(30000, Canvas, at(0, 0))) << "no such dialog";
}

}  // namespace
}  // namespace dgtest
