// Modal runs of a fixture dialog driven as a user would: how OK, Cancel and
// the close box end it, the accept veto, reopening, and the hooks' order.

#include "DialogFixture.h"

#include "interface/ActionEvent.h"
#include "foundation/TracedException.h"
#include "interface/Button.h"
#include "interface/EditText.h"
#include "interface/ItemEvent.h"

#include <fstream>
#include <iterator>

namespace dialogtest {
namespace {

using DG::Testing;

TEST_F(DialogTest, OkCancelAndTheCloseBoxEndARunWithItsResult)
{
    // Each case names the user action, the result that open must answer, and the hook that must
    // run between opened and closed.
    struct Case {
        const char* name;
        std::function<bool(std::int16_t)> act;
        std::int32_t result;
        const char* hook;
    };
    const Case cases[] = {
        {"OK", [](std::int16_t id) { return Testing::Click(id, 1); }, 1, "accept"},
        {"Cancel", [](std::int16_t id) { return Testing::Click(id, 2); }, 2, "cancel ACEV 2 0"},
        {"close box", [](std::int16_t id) { return Testing::CloseBox(id); }, 2, "cancel ACEV 2 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No controls of its own: the default buttons of items 1 and 2 close it.
        ProbeDialog dialog;
        bool acted = false;
        // run answers open's result, and the script records that the action was taken.
        EXPECT_EQ(run(dialog, [&](std::int16_t id) { acted = c.act(id); }), c.result);
        EXPECT_TRUE(acted);
        EXPECT_EQ(dialog.calls, (std::vector<std::string>{"initialise", "opened", c.hook, "closed"}));
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(dialog.getControlCount(), 0u) << "controls live for one opening";
    }
    // Reset in SetUp clears the records, so the three runs of this test are the only ones.
    EXPECT_EQ(Testing::GetRunRecords().size(), 3u);
}

TEST_F(DialogTest, AVetoedAcceptKeepsTheDialogAndItsControlsUntilTheNextOK)
{
    ProbeDialog dialog;
    dialog.make = [](ProbeDialog& self) { new orvanta::EditText(orvanta::ControlLink(4, &self)); };
    int accepts = 0;
    dialog.onAccept = [&](const orvanta::Event& event) {
        // Only the first accept is vetoed, by answering its event with ItemMessage 0.
        if (++accepts == 1) {
            std::shared_ptr<orvanta::Message> veto = std::make_shared<orvanta::ItemMessage>(0);
            orvanta::deliverMessage(event, veto);
        }
    };
    const std::int32_t result = run(dialog, [&](std::int16_t id) {
        ASSERT_TRUE(Testing::Click(id, 1));
        // After the veto the dialog is still open, and the control made for this opening is still
        // there.
        EXPECT_TRUE(Testing::IsDialogOpen(id)) << "vetoed";
        EXPECT_NE(dialog.findControl(4), nullptr);
        ASSERT_TRUE(Testing::Click(id, 1));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(accepts, 2);
}

TEST_F(DialogTest, ReopeningMakesNewControlsAndOpenWhileOpenAnswersZero)
{
    ProbeDialog dialog(PlainDialog);
    std::vector<orvanta::DialogControl*> made;
    dialog.make = [&](ProbeDialog& self) { made.push_back(new orvanta::Button(orvanta::ControlLink(1, &self))); };
    std::int32_t nested = -1;
    EXPECT_EQ(run(dialog,
                  [&](std::int16_t id) {
                      // Calling open on a dialog that is already open answers 0 at once, without a
                      // second initialise.
                      nested = dialog.open(true);
                      Testing::Click(id, 2);
                  }),
              2);
    EXPECT_EQ(nested, 0) << "already open";
    // The second opening calls make again, so a second button is made.
    EXPECT_EQ(run(dialog, [](std::int16_t id) { Testing::Click(id, 1); }), 1);
    EXPECT_EQ(made.size(), 2u);
    // The hooks of the two runs follow each other, and the refused open adds none.
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"initialise", "opened", "cancel ACEV 2 0", "closed", "initialise",
                                                      "opened", "accept", "closed"}));
}

TEST_F(DialogTest, TheOpenedBroadcastReachesEveryControlAndThePanelOnlyWhenNoneHandledIt)
{
    // The dialog runs twice: once with no control handling the opened broadcast, and once with the
    // edit text's subscriber claiming it.
    for (bool controlHandles : {false, true}) {
        SCOPED_TRACE(controlHandles ? "a control handles it" : "no control handles it");
        Recorder first;
        Recorder second;
        Recorder panel;
        second.answer = controlHandles;
        ProbeDialog dialog;
        dialog.subscribe(&panel);
        dialog.make = [&](ProbeDialog& self) {
            (new orvanta::Button(orvanta::ControlLink(15, &self)))->subscribe(&first);
            (new orvanta::EditText(orvanta::ControlLink(4, &self)))->subscribe(&second);
        };
        run(dialog, [](std::int16_t id) { Testing::Click(id, 2); });
        // Both controls' subscribers get the broadcast, DIVE with item 0 and method 1, whatever
        // the other one answered.
        EXPECT_EQ(first.seen, std::vector<std::string>{"DIVE 0 1"});
        EXPECT_EQ(second.seen, std::vector<std::string>{"DIVE 0 1"});
        const std::vector<std::string> panelSeen =
            controlHandles ? std::vector<std::string>{"ACEV 2 0"} : std::vector<std::string>{"DIVE 0 1", "ACEV 2 0"};
        EXPECT_EQ(panel.seen, panelSeen);
    }
}

TEST_F(DialogTest, ItemEventsReachTheOwningControlThenThePanelWhateverTheControlAnswered)
{
    Recorder button({'ACEV'});
    Recorder edit({'ITEV', 'KEEV'});
    Recorder panel({'ACEV', 'ITEV'});
    // The button's subscriber claims its clicks, yet the panel still sees them.
    button.answer = true;
    ProbeDialog dialog;
    dialog.subscribe(&panel);
    dialog.make = [&](ProbeDialog& self) {
        (new orvanta::Button(orvanta::ControlLink(15, &self)))->subscribe(&button);
        (new orvanta::EditText(orvanta::ControlLink(4, &self)))->subscribe(&edit);
    };
    bool handled = true;
    run(dialog, [&](std::int16_t id) {
        Testing::Click(id, 15);
        // Setting the text raises one item event with method 6, and no key event.
        Testing::SetText(id, 4, "new");
        // Item 0 with method 6 is a panel event: only the panel's subscribers.
        handled = dialog.broadcastEvent(orvanta::ItemEvent(orvanta::ControlLink(0, &dialog), nullptr));
        Testing::Click(id, 2);
    });
    // The panel's recorder answers false, so the broadcast reports the event as unhandled.
    EXPECT_FALSE(handled);
    EXPECT_EQ(button.seen, std::vector<std::string>{"ACEV 15 0"});
    EXPECT_EQ(edit.seen, std::vector<std::string>{"ITEV 4 6"});
    EXPECT_EQ(panel.seen, (std::vector<std::string>{"ACEV 15 0", "ITEV 4 6", "ITEV 0 6", "ACEV 2 0"}));
    // afterItemEvent runs once for each of the four item events, the broadcast one included.
    EXPECT_EQ(dialog.afterItemEvents, 4);
}

TEST_F(DialogTest, AKeyAnsweredWithZeroIsRefused)
{
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "accepted");
        Recorder keys({'KEEV'});
        // With reply 0, each key event is answered with ItemMessage 0.
        if (refuse)
            keys.reply = 0;
        ProbeDialog dialog;
        dialog.subscribe(&keys);
        // Keys are observed on the items of controls only.
        dialog.make = [](ProbeDialog& self) { new orvanta::EditText(orvanta::ControlLink(4, &self)); };
        std::string text;
        run(dialog, [&](std::int16_t id) {
            Testing::TypeText(id, 4, "ab");
            text = Testing::FindItem(id, 4)->text;
            Testing::Click(id, 2);
        });
        // Each typed character raises its own key event, method 10, whether it is refused or not.
        EXPECT_EQ(keys.seen, (std::vector<std::string>{"KEEV 4 10", "KEEV 4 10"}));
        // The item starts as "text", and refused characters are not added to it.
        EXPECT_EQ(text, refuse ? "text" : "textab");
    }
}

// A dialog whose hook of one name throws.
class ThrowingDialog : public ProbeDialog {
public:
    // hook names the one hook that throws. The others behave as in ProbeDialog.
    explicit ThrowingDialog(std::string hook) : hook(std::move(hook)) {}
    bool initialise() override
    {
        // The base call comes first, so the hook is recorded even when it then throws.
        ProbeDialog::initialise();
        fail("initialise");
        return true;
    }
    void opened() override
    {
        ProbeDialog::opened();
        fail("opened");
    }
    void accept(const orvanta::Event& event) override
    {
        ProbeDialog::accept(event);
        fail("accept");
    }
    void closed() override
    {
        ProbeDialog::closed();
        fail("closed");
    }

private:
    // Throws a TracedException only when name matches hook.
    void fail(const char* name)
    {
        if (hook == name)
            throw orvanta::TracedException(orvanta::String("hook"), orvanta::String(name));
    }
    std::string hook;
};

TEST_F(DialogTest, ExceptionsOfTheHooksAreReportedAndNeverReachTheHost)
{
    // A failed initialise leaves the dialog without controls: the close box ends it.
    const std::pair<const char*, std::int32_t> hooks[] = {
        {"initialise", 2}, {"opened", 1}, {"accept", 1}, {"closed", 1}};
    for (const auto& [hook, result] : hooks) {
        SCOPED_TRACE(hook);
        DG::AlertScript::Clear();
        ThrowingDialog dialog(hook);
        const bool viaCloseBox = result == 2;
        // After a failed initialise the script uses the close box, which answers 2. In the other
        // cases OK ends the run with 1, even when the accept or closed hook throws.
        EXPECT_EQ(run(dialog, [&](std::int16_t id) { viaCloseBox ? Testing::CloseBox(id) : Testing::Click(id, 1); }),
                  result);
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].type, DG_ERROR);
        EXPECT_EQ(Testing::GetDiagnostics().observerExceptions, 0);
        EXPECT_EQ(dialog.getControlCount(), 0u) << "detached after the closed hook";
    }
    ProbeDialog dialog;
    // The accept hook throws an exception of another type, here an int.
    dialog.onAccept = [](const orvanta::Event&) { throw 42; };
    EXPECT_EQ(run(dialog, [](std::int16_t id) { Testing::Click(id, 1); }), 1) << "not a traced exception";
    EXPECT_EQ(Testing::GetDiagnostics().observerExceptions, 0);
}

TEST_F(DialogTest, AThrowingSubscriberIsReportedAsBroadcastEventsFallThrough)
{
    Recorder panel({'ACEV'});
    // The panel throws from every action event it receives.
    panel.onReceive = [](const orvanta::Event&) { throw 7; };
    ProbeDialog dialog;
    dialog.subscribe(&panel);
    run(dialog, [](std::int16_t id) {
        Testing::Click(id, 15);
        // The throw ends the broadcast without closing the dialog.
        EXPECT_TRUE(Testing::IsDialogOpen(id));
        Testing::Click(id, 2);
    });
    // The Cancel click also reaches the throwing panel, so more than one alert may be recorded;
    // only the first is read.
    ASSERT_GE(alerts().size(), 1u);
    const std::string& text = alerts()[0].text;
    // The alert names a report file between its first two single quotes. The path is cut out and
    // the file is read whole.
    const auto open = text.find('\'');
    const auto close = text.find('\'', open + 1);
    ASSERT_NE(close, std::string::npos) << text;
    std::ifstream file(text.substr(open + 1, close - open - 1));
    const std::string report((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The thrown int is reported with type unknown and with the catch in the panel's
    // broadcastEvent that caught it.
    EXPECT_NE(report.find("Type: unknown"), std::string::npos) << report;
    EXPECT_NE(report.find("InterfacePanel::broadcastEvent (fall-through to last catch)"), std::string::npos);
}

}  // namespace
}  // namespace dialogtest
