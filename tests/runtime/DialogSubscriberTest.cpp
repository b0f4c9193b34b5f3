// The subscriber kinds of dialog events: which events each one takes, and
// the drawing context a painted control holds exactly while it is painted.

#include "host/dg/DialogTypes.h"
#include "interface/ActionEvent.h"
#include "interface/ActionSubscriber.h"
#include "interface/FocusEvent.h"
#include "interface/ListCellUpdateEvent.h"
#include "interface/ListCellUpdateSubscriber.h"
#include "interface/PaintEvent.h"
#include "interface/PaintSubscriber.h"
#include "runtime/Publisher.h"
#include "interface/DialogControl.h"
#include "interface/InterfacePanel.h"
#include "interface/RenderContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using orvanta::ControlLink;
using orvanta::EventKey;

// A stand-in for a host object that is only passed around, never looked into.
int contextBytes = 0;
// The pointer is never dereferenced; the tests only compare it to see that it passed through
// unchanged.
DG::DrawContext* const hostContext = reinterpret_cast<DG::DrawContext*>(&contextBytes);

// Records each context set on it, so a test can see when the context is given and when it is taken
// back; calls counts both.
class Target : public orvanta::RenderContext {
public:
    void setDrawContext(DG::DrawContext* given) override
    {
        // The base runs first, so its own state follows each change too.
        RenderContext::setDrawContext(given);
        context = given;
        ++calls;
    }
    DG::DrawContext* context = nullptr;
    int calls = 0;
};

// The control of item 5, drawing with its target when it has one.
class PaintedControl : public orvanta::DialogControl {
public:
    explicit PaintedControl(orvanta::InterfacePanel* panel) : DialogControl(ControlLink(5, panel), 1, 1) {}
    std::unique_ptr<orvanta::DialogControl> clone() const override { return nullptr; }
    std::unique_ptr<orvanta::Setting> getSetting(std::int16_t, std::int16_t) const override { return nullptr; }
    void setSetting(const orvanta::Setting&, std::int16_t, std::int16_t) override {}
    std::uint32_t getKind() const override { return 'RNDR'; }
    // withTarget lets a test take the drawing object away without replacing the control.
    orvanta::RenderContext* getRenderContext() override { return withTarget ? &target : nullptr; }

    Target target;
    bool withTarget = true;
};

// A panel open as host dialog 32600 whose item 5 has a control.
class Panel : public orvanta::InterfacePanel {
public:
    // setDialogId ties the panel to 32600, the dialog id that the paint events in these tests
    // carry.
    Panel() : InterfacePanel(32600), control(new PaintedControl(this)) { setDialogId(32600); }
    DG::Panel* getHostPanel() const override { return nullptr; }

    PaintedControl* control;
};

class Actions : public orvanta::ActionSubscriber {
public:
    bool handle(const orvanta::ActionEvent& event) override
    {
        // Records the item, so tests can tell which event reached the handler.
        lastItem = event.getItemId();
        return answer;
    }
    bool answer = true;
    std::int16_t lastItem = 0;
};

class Cells : public orvanta::ListCellUpdateSubscriber {
public:
    bool handle(const orvanta::ListCellUpdateEvent& event) override
    {
        // These values come out one less than the host update's row and column, so 2 and 4 read as
        // 1 and 3.
        row = event.getRow();
        column = event.getColumn();
        return answer;
    }
    bool answer = true;
    std::int16_t row = 0;
    std::int16_t column = 0;
};

class Painter : public orvanta::PaintSubscriber {
public:
    explicit Painter(Target* target = nullptr) : target(target) {}
    bool handle(const orvanta::PaintEvent& event) override
    {
        // Captures the target's context while the handler runs, the only time it should be set.
        seen = target != nullptr ? target->context : nullptr;
        EXPECT_EQ(event.getDrawContext(), hostContext);
        // A throwing handler checks that the context is taken back on the exception path too.
        if (fail)
            throw std::runtime_error("paint failed");
        return answer;
    }
    Target* target;
    bool answer = true;
    bool fail = false;
    DG::DrawContext* seen = nullptr;
};

TEST(ActionSubscriber, TakesOnlyActionEventsAndAnswersWhatItsHandlerSays)
{
    Actions actions;
    std::vector<EventKey> keys;
    actions.getKeys(keys);
    // A single key, so a publisher offers this subscriber action events only.
    EXPECT_EQ(keys, (std::vector<EventKey>{{'INTF', 'ACEV'}}));
    EXPECT_TRUE(actions.receive(orvanta::ActionEvent(ControlLink(4), nullptr, 1)));
    EXPECT_EQ(actions.lastItem, 4);
    actions.answer = false;
    EXPECT_FALSE(actions.receive(orvanta::ActionEvent(ControlLink(6), nullptr, 1)));
    EXPECT_EQ(actions.lastItem, 6);
    actions.answer = true;
    // A bare Event with the right key and a focus event are both refused and leave lastItem at 6,
    // so handle runs only for real ActionEvents.
    EXPECT_FALSE(actions.receive(orvanta::Event(EventKey{'INTF', 'ACEV'})));
    EXPECT_FALSE(actions.receive(orvanta::FocusEvent(ControlLink(8), nullptr)));
    EXPECT_EQ(actions.lastItem, 6);
}

TEST(ListCellUpdateSubscriber, TakesListCellUpdatesOfItsCode)
{
    Cells cells;
    std::vector<EventKey> keys;
    cells.getKeys(keys);
    EXPECT_EQ(keys, (std::vector<EventKey>{{'INTF', 'LCUE'}}));
    DG::ListCellUpdateEvent update;
    update.source = DG::Item{32600, 3};
    update.row = 2;
    update.column = 4;
    update.context = hostContext;
    const orvanta::ListCellUpdateEvent event(ControlLink(3), nullptr, 12, update);
    // The event holds the address of the host update rather than a copy of it.
    EXPECT_EQ(event.getData(), &update);
    EXPECT_EQ(event.getDrawContext(), hostContext);
    EXPECT_TRUE(cells.receive(event));
    EXPECT_EQ(cells.row, 1) << "rows counted from 0";
    EXPECT_EQ(cells.column, 3) << "columns counted from 0";
    cells.answer = false;
    EXPECT_FALSE(cells.receive(event));
    cells.answer = true;
    // Of its code but not a list-cell update, or of another code: not handled.
    EXPECT_FALSE(cells.receive(orvanta::Event(EventKey{'INTF', 'LCUE'})));
    EXPECT_FALSE(cells.receive(orvanta::ActionEvent(ControlLink(3), nullptr, 1)));
}

class PaintSubscriberTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry is made before the panel and deleted only after the panel is reset, so it
        // outlives the panel.
        orvanta::InterfacePanel::createRegistry();
        panel = std::make_unique<Panel>();
    }
    void TearDown() override
    {
        panel.reset();
        orvanta::InterfacePanel::deleteRegistry();
    }

    // A paint event of item on the panel.
    bool paint(Painter& painter, std::int16_t item)
    {
        DG::UserItemUpdateEvent update;
        update.source = DG::Item{32600, item};
        update.context = hostContext;
        // Only the host item goes into the link, so item 5 reaches the panel's control and any
        // other item finds none.
        return painter.receive(orvanta::PaintEvent(ControlLink(update.source), nullptr, 13, update));
    }

    std::unique_ptr<Panel> panel;
};

TEST_F(PaintSubscriberTest, TheControlsDrawingObjectHoldsTheContextOnlyDuringTheHandler)
{
    Painter painter(&panel->control->target);
    std::vector<EventKey> keys;
    painter.getKeys(keys);
    EXPECT_EQ(keys, (std::vector<EventKey>{{'INTF', 'PAEV'}}));

    EXPECT_TRUE(paint(painter, 5));
    // The handler saw the host context. Afterwards the target holds null again, and its two calls
    // are the set and the reset.
    EXPECT_EQ(painter.seen, hostContext);
    EXPECT_EQ(panel->control->target.context, nullptr);
    EXPECT_EQ(panel->control->target.calls, 2);

    painter.answer = false;
    EXPECT_FALSE(paint(painter, 5)) << "the handler's answer";
    EXPECT_EQ(panel->control->target.context, nullptr);

    painter.fail = true;
    // The handler's exception passes through receive to the caller.
    EXPECT_THROW(paint(painter, 5), std::runtime_error);
    EXPECT_EQ(panel->control->target.context, nullptr) << "taken back when the handler throws";
}

TEST_F(PaintSubscriberTest, WithoutAControlNothingIsPainted)
{
    Painter painter(&panel->control->target);
    // Item 6 has no control, so the handler never runs and the answer is false.
    EXPECT_FALSE(paint(painter, 6)) << "the item has no control";
    EXPECT_EQ(painter.seen, nullptr);
    // A paint subscriber refuses an action event even when it names the control's item.
    EXPECT_FALSE(painter.receive(orvanta::ActionEvent(ControlLink(5, panel.get()), nullptr, 1)));

    // A control without a drawing object is painted without a context.
    panel->control->withTarget = false;
    EXPECT_TRUE(paint(painter, 5));
    // No drawing object means nothing is set or reset, yet the handler still runs and answers
    // true.
    EXPECT_EQ(panel->control->target.calls, 0);
}

TEST_F(PaintSubscriberTest, DialogEventsReachTheirSubscribersThroughAPublisher)
{
    orvanta::Publisher publisher;
    Actions actions;
    Painter painter;
    publisher.subscribe(&actions);
    publisher.subscribe(&painter);
    DG::UserItemUpdateEvent update{DG::Item{32600, 5}, hostContext};
    // Each event goes only to the subscriber keyed for it: the paint to painter and the action to
    // actions.
    EXPECT_TRUE(publisher.publish(orvanta::PaintEvent(ControlLink(update.source), nullptr, 13, update)));
    EXPECT_TRUE(publisher.publish(orvanta::ActionEvent(ControlLink(5, panel.get()), nullptr, 1)));
    EXPECT_EQ(actions.lastItem, 5);
    DG::ListCellUpdateEvent cell;
    // No subscriber takes list-cell updates, so publish answers false.
    EXPECT_FALSE(publisher.publish(orvanta::ListCellUpdateEvent(ControlLink(5, panel.get()), nullptr, 12, cell)));
}

}  // namespace
