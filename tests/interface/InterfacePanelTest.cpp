// The panel side of the dialogs: the registry, attaching controls, the
// panel observer's events (resize, hot key, drop), palettes, and closing
// every panel when the project goes away.

#include "DialogFixture.h"

#include "interface/ActionEvent.h"
#include "runtime/ProjectEvent.h"
#include "interface/ItemEvent.h"
#include "interface/Button.h"
#include "interface/ControlObserver.h"
#include "interface/DialogControl.h"
#include "interface/DropEvent.h"
#include "interface/ResizeEvent.h"

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::InterfacePanel;

// A panel without a host panel, open as a given dialog id when told.
class BarePanel : public InterfacePanel {
public:
    // The panel keeps dialog id 0 until openAs sets one, and the registry lookups by id depend on
    // that.
    BarePanel() : InterfacePanel(32001) {}
    void openAs(std::int16_t id) { setDialogId(id); }
    // No host panel backs this panel, so it exercises only the registry and the event routing.
    DG::Panel* getHostPanel() const override { return nullptr; }
};

// A control of item whose kind gives no observer.
class Silent : public orvanta::DialogControl {
public:
    // Constructing the control with a ControlLink to the panel registers it in that panel under
    // the item number.
    Silent(InterfacePanel* panel, std::int16_t item) : DialogControl(ControlLink(item, panel), 1, 1) {}
    std::unique_ptr<DialogControl> clone() const override { return nullptr; }
    std::unique_ptr<orvanta::Setting> getSetting(std::int16_t, std::int16_t) const override { return nullptr; }
    void setSetting(const orvanta::Setting&, std::int16_t, std::int16_t) override {}
    // createObserver counts each request and returns null, so no observer is ever attached for
    // this kind.
    std::uint32_t getKind() const override { return 'SLNT'; }
    std::unique_ptr<orvanta::ControlObserver> createObserver() override
    {
        ++observersAsked;
        return nullptr;
    }
    int observersAsked = 0;
};

TEST_F(DialogTest, TheRegistryFindsPanelsByDialogIdAndSerialButNeverDialogZero)
{
    BarePanel closed;
    BarePanel open;
    open.openAs(77);
    // closed has id 0, yet findPanel(0) still returns null: id 0 is never matched.
    EXPECT_EQ(InterfacePanel::findPanel(0), nullptr) << "unopened panels have id 0";
    EXPECT_EQ(InterfacePanel::findPanel(77), &open);
    EXPECT_EQ(InterfacePanel::findPanel(78), nullptr);
    // Serials follow construction order, so open, built right after closed, has the next one.
    EXPECT_EQ(InterfacePanel::findPanelBySerial(closed.getSerial()), &closed);
    EXPECT_EQ(open.getSerial(), closed.getSerial() + 1);
    {
        BarePanel gone;
        gone.openAs(79);
    }
    // The destructor removed the panel from the registry, so its id no longer resolves.
    EXPECT_EQ(InterfacePanel::findPanel(79), nullptr) << "a destroyed panel leaves the registry";

    auto* control = new Silent(&open, 5);
    EXPECT_EQ(open.findControl(5), control);
    // Removing an item that has no control does nothing and leaves the count at 1.
    open.removeControl(6);
    EXPECT_EQ(open.getControlCount(), 1u);
    open.removeControl(5);
    EXPECT_EQ(open.findControl(5), nullptr);

    std::vector<InterfacePanel*> subPanels;
    // With no sub-panels the call reports false.
    EXPECT_FALSE(open.getSubPanels(subPanels));
}

TEST_F(DialogTest, EventsOfPanelsWithoutAControlStillReachThePanelAndOnlyItemEventsCallTheHook)
{
    BarePanel panel;
    panel.openAs(77);
    Recorder recorder;
    // panel subscribes the recorder too but never broadcasts, so every recorded line comes from
    // counting.
    panel.subscribe(&recorder);
    struct Counting : BarePanel {
        void afterItemEvent() override { ++count; }
        int count = 0;
    } counting;
    counting.openAs(78);
    counting.subscribe(&recorder);
    // Each broadcast returns false because the recorder gives no reply. Only the item event runs
    // afterItemEvent, so count ends at 1.
    EXPECT_FALSE(counting.broadcastEvent(orvanta::ItemEvent(ControlLink(9, &counting), nullptr)));
    EXPECT_FALSE(counting.broadcastEvent(orvanta::ResizeEvent(ControlLink(0, &counting), nullptr)));
    EXPECT_FALSE(counting.broadcastEvent(orvanta::Event(orvanta::EventKey{'INTF', 'ACEV'})));
    EXPECT_EQ(counting.count, 1);
    // A plain event of an interface key is routed to no control, only to the panel.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"ITEV 9 6", "RSEV 0 13", "other"}));
}

TEST_F(DialogTest, AttachingTwiceAttachesOnlyNewItemsAndAControlWithoutObserverIsAskedEachTime)
{
    ProbeDialog dialog;
    Silent* first = nullptr;
    Silent* second = nullptr;
    // make runs while the dialog is built, so both controls exist before the first attach.
    dialog.make = [&](ProbeDialog& self) {
        first = new Silent(&self, 3);
        second = new Silent(&self, 16);
    };
    run(dialog, [&](std::int16_t id) {
        // Opening attaches each control once and asks each for an observer once.
        EXPECT_EQ(first->observersAsked, 1);
        EXPECT_EQ(second->observersAsked, 1) << "no observer kept for the kind: asked again";
        // Items 1 and 2 got default buttons; each item has the generic observer.
        EXPECT_EQ(Testing::GetItemObserverCount(id, 3), 1);
        // A Silent item has only the generic observer, while the default button at item 1 has one
        // more.
        EXPECT_EQ(Testing::GetItemObserverCount(id, 1), 2);
        // A second attach skips controls that are already attached, so neither is asked again.
        dialog.attachControls();
        EXPECT_EQ(first->observersAsked, 1) << "already attached";
        // A control made after opening has no host item until the next attach, which then gives it
        // both observers.
        auto* late = new orvanta::Button(ControlLink(15, &dialog));
        EXPECT_EQ(late->getHostItem(), nullptr);
        dialog.attachControls();
        EXPECT_NE(late->getHostItem(), nullptr);
        EXPECT_EQ(Testing::GetItemObserverCount(id, 15), 2);
        // Clicking item 2 closes the dialog, so run can return.
        Testing::Click(id, 2);
    });
}

TEST_F(DialogTest, ResizesHotKeysAndDropsBecomePanelEvents)
{
    // The recorder only takes events of the three given keys.
    Recorder recorder({'RSEV', 'DIVE', 'DEVT'});
    std::vector<std::int16_t> phases;
    std::vector<std::int16_t> changes;
    recorder.onReceive = [&](const orvanta::Event& event) {
        if (const auto* resize = dynamic_cast<const orvanta::ResizeEvent*>(&event)) {
            phases.push_back(resize->getRecord().phase);
            changes.push_back(resize->getRecord().horizontalChange);
        }
        // The subscriber sets effect 3 only for drag code 7; the expected effect shows that the
        // drop made by Testing::Drop carries that code.
        if (const auto* drop = dynamic_cast<const orvanta::DropEvent*>(&event))
            if (drop->getRecord()->dragCode == 7)
                drop->setEffect(3);
    };
    ProbeDialog dialog;
    dialog.subscribe(&recorder);
    bool processed = true;
    bool answered = false;
    std::int16_t effect = 0;
    bool handled = false;
    run(dialog, [&](std::int16_t id) {
        recorder.seen.clear();
        // An ASSERT inside the lambda leaves only the lambda, so the closing click would be
        // skipped if the resize failed.
        ASSERT_TRUE(Testing::Resize(id, 10, 0));
        const std::int16_t key = dialog.registerHotKey('K', DG::Command, DG::NoModifier, DG::NoModifier);
        // With no reply from any subscriber, the hot key counts as not processed. Setting reply to
        // 1 makes the next press answered, and the reset silences the recorder again before the
        // drop.
        processed = Testing::PressHotKey(id, 'K', DG::Command);
        recorder.reply = 1;
        answered = Testing::PressHotKey(id, 'K', DG::Command);
        recorder.reply.reset();
        EXPECT_NE(key, 0);
        dialog.enableDragAndDrop();
        Testing::Drop(id, 50, 60, &effect, &handled);
        Testing::Click(id, 2);
    });
    // One resize yields three events with phases 0, 1 and 2; the middle one carries the horizontal
    // change of 10.
    EXPECT_EQ(phases, (std::vector<std::int16_t>{0, 1, 2}));
    EXPECT_EQ(changes[1], 10);
    EXPECT_FALSE(processed) << "nobody answered the hot key";
    EXPECT_TRUE(answered);
    EXPECT_EQ(effect, 3) << "the subscriber's effect";
    EXPECT_TRUE(handled) << "the receiver keeps its preset 1";
}

TEST_F(DialogTest, APaletteStaysOpenAndClosesOnRequestWithoutHooks)
{
    struct Palette : orvanta::Dialog {
        Palette() : Dialog(PlainDialog, false, true, false) {}
        void accept(const orvanta::Event&) override { ++accepts; }
        void closed() override { ++closes; }
        int accepts = 0;
        int closes = 0;
    } palette;
    // open(true) returns 0 at once, and the palette stays open and visible; a second open just
    // shows it again.
    EXPECT_EQ(palette.open(true), 0);
    EXPECT_TRUE(palette.isOpen());
    EXPECT_TRUE(palette.isPaletteVisible());
    EXPECT_EQ(palette.open(true), 0) << "shown again";
    palette.hide();
    EXPECT_FALSE(palette.isPaletteVisible());
    // Broadcasting an action on a palette must leave the external call depth as it found it.
    const std::int32_t depth = addon().getExternalCallDepth();
    palette.broadcastEvent(orvanta::ActionEvent(ControlLink(9, &palette), nullptr, 0));
    EXPECT_EQ(addon().getExternalCallDepth(), depth) << "the bracket of a palette action is closed";
    // requestClose closes the palette without ever calling accept.
    palette.requestClose(true);
    EXPECT_FALSE(palette.isOpen());
    EXPECT_EQ(palette.accepts, 0);
}

TEST_F(DialogTest, ClosingTheProjectClosesTheOpenDialog)
{
    ProbeDialog dialog;
    std::int32_t result = run(dialog, [&](std::int16_t id) {
        // Publishing this project event closes the open dialog from outside; run then returns 2,
        // and the dialog's last recorded call is closed.
        addon().publishExternalEvent(orvanta::ProjectEvent(32), false);
        EXPECT_FALSE(Testing::IsDialogOpen(id));
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(dialog.calls.back(), "closed");
}

}  // namespace
}  // namespace dialogtest

namespace dialogtest {
namespace {

TEST_F(DialogTest, SizesAndPositionsScaleBetweenFrameUnitsAndClientUnits)
{
    // With scale factor 2 on a 1920 x 1080 monitor, client units are halved, so the monitor reads
    // 960 x 540.
    Testing::SetMonitorRect(DG::Rect{0, 0, 1920, 1080});
    Testing::SetDefaultScaleFactor(2.0);
    ProbeDialog dialog(PlainDialog);
    run(dialog, [&](std::int16_t id) {
        const orvanta::ScreenRect monitor = dialog.getMonitorRect();
        EXPECT_EQ(monitor.bottomRight.x, 960);
        EXPECT_EQ(monitor.bottomRight.y, 540);

        dialog.setMinSize(orvanta::ScreenPoint(100, 50, 0), 0);
        EXPECT_EQ(Testing::FindDialog(id)->minWidth, 100);
        // Space 1 is scaled by the factor, so a minimum width of 101 there is stored as a frame
        // width of 202. Space 0 stored its 100 directly.
        dialog.setMinSize(orvanta::ScreenPoint(101, 50, 1), 1);
        EXPECT_EQ(Testing::FindDialog(id)->minFrameWidth, 202);
        EXPECT_EQ(dialog.getMinSize(1).x, 101);
        EXPECT_EQ(dialog.getMinSize(0).x, 100);

        dialog.setSize(orvanta::ScreenPoint(300, 120, 0), 1);
        EXPECT_EQ(dialog.getSize(2).x, 300);
        EXPECT_EQ(Testing::FindDialog(id)->height, 120);

        dialog.setPosition(orvanta::ScreenPoint(40, 30, 0));
        EXPECT_EQ(dialog.getPosition(0).x, 40);
        EXPECT_EQ(dialog.getPosition(2).y, 30);
        // An unknown coordinate space yields 0 rather than failing.
        EXPECT_EQ(dialog.getPosition(6).x, 0) << "no such coordinate space";
        EXPECT_EQ(dialog.getScaleFactor(), 2.0);

        dialog.setTitle(orvanta::String("Renamed"));
        EXPECT_EQ(dialog.getTitle(), "Renamed");
        Testing::Click(id, 2);
    });
    // The default scale factor is restored so later tests start from 1.0.
    Testing::SetDefaultScaleFactor(1.0);
    // Once the dialog is closed, its title and position read empty and 0.
    EXPECT_EQ(dialog.getTitle(), "") << "closed";
    EXPECT_EQ(dialog.getPosition(0).x, 0);
}

}  // namespace
}  // namespace dialogtest
