// Modal runs: how a driver closes a dialog, what happens when it does not,
// close requests queued while a notification is delivered, alerts shown
// over a running dialog, and dialogs opened inside a run.

#include "host/standin/dg/DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/ModalDialog.h"

#include <functional>

namespace dgtest {
namespace {

using DG::Testing;

// A modal fixture dialog whose OK and Cancel buttons post close requests,
// as the framework's dialogs do.
struct RunningDialog {
    // dialog is declared before observed, so it exists when ObservedPanel reads its items and
    // attaches the recorder.
    RunningDialog() : dialog(fixtureModule(), FixtureDialog, fixtureModule()), observed(dialog)
    {
        // The callback posts a request rather than closing: "button 1" turns into Accept, "button
        // 2" into Cancel, and any other line does nothing.
        observed.recorder.onLine = [this](const std::string& line) {
            if (line == "button 1")
                dialog.PostCloseRequest(DG::Accept);
            else if (line == "button 2")
                dialog.PostCloseRequest(DG::Cancel);
        };
    }
    std::int16_t id() const { return dialog.GetId(); }

    DG::ModalDialog dialog;
    ObservedPanel observed;
};

// name becomes the test's suffix; allowClose seeds the recorder's veto; drive runs inside the
// modal driver; accepted is the expected Invoke result; failed is the expected run record flag;
// told holds the expected joined lines.
struct RunCase {
    const char* name;
    bool allowClose;
    std::function<void(RunningDialog& running)> drive;
    bool accepted;
    bool failed;
    const char* told;
};

class DialogRunTest : public DialogTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(DialogRunTest, EndsAsTheDriverLeavesIt)
{
    const RunCase& run = GetParam();
    RunningDialog running;
    running.observed.recorder.allowClose = run.allowClose;
    DG::FunctionDriver driver([&](std::int16_t dialId) {
        EXPECT_EQ(dialId, running.id());
        EXPECT_EQ(Testing::GetTopDialog(), dialId);
        run.drive(running);
    });
    DG::ScopedModalDriver scope(driver);
    // After Invoke returns, the dialog must be closed with no dialog left open, whatever the
    // driver did.
    EXPECT_EQ(running.dialog.Invoke(), run.accepted);
    EXPECT_EQ(running.observed.recorder.take(), run.told);
    EXPECT_FALSE(Testing::IsDialogOpen(running.id()));
    EXPECT_TRUE(Testing::GetOpenDialogs().empty());
    ASSERT_EQ(Testing::GetRunRecords().size(), 1u);
    EXPECT_EQ(Testing::GetRunRecords()[0].failed, run.failed);
    EXPECT_EQ(Testing::GetDiagnostics().failedRuns, run.failed ? 1 : 0);
    // A failed run is counted as a diagnostic, so TearDown is told to tolerate diagnostics only in
    // the failing cases.
    expectDiagnostics = run.failed;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DialogRunTest,
    ::testing::Values(RunCase{"Ok", true, [](RunningDialog& r) { Testing::Click(r.id(), OkButton); }, true, false,
                              "opened; button 1; close request ok; closed ok"},
                      RunCase{"Cancel", true, [](RunningDialog& r) { Testing::Click(r.id(), CancelButton); }, false,
                              false, "opened; button 2; close request cancel; closed cancel"},
                      RunCase{"CloseBox", true, [](RunningDialog& r) { Testing::CloseBox(r.id()); }, false, false,
                              "opened; close request cancel; closed cancel"},
                      RunCase{"VetoedThenCancelled", false,
                              [](RunningDialog& r) {
                                  // With allowClose false, the recorder vetoes the Accept request
                                  // posted by the OK click, so the dialog stays open until the
                                  // veto is lifted and the close box's cancel request closes it.
                                  Testing::Click(r.id(), OkButton);
                                  EXPECT_TRUE(Testing::IsDialogOpen(r.id())) << "the veto keeps it open";
                                  r.observed.recorder.allowClose = true;
                                  Testing::CloseBox(r.id());
                              },
                              false, false, "opened; button 1; close request ok; close request cancel; closed cancel"},
                      RunCase{"DriverLeavesItOpen", true, [](RunningDialog&) {}, false, true,
                              "opened; close request cancel; closed cancel"},
                      RunCase{"DriverLeavesItOpenAndTheCancelIsVetoed", false, [](RunningDialog&) {}, false, true,
                              "opened; close request cancel; closed cancel"},
                      RunCase{"DriverChangesAnItemAndLeavesItOpen", true,
                              [](RunningDialog& r) { Testing::SetText(r.id(), NameEdit, "x"); }, false, true,
                              "opened; focus 4; edit 4; close request cancel; closed cancel"}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Invoke without a ScopedModalDriver returns false at once, leaving a single run record whose
// reason names the missing driver and one counted failed run.
TEST_F(DialogTest, WithoutADriverTheRunFailsAtOnce)
{
    RunningDialog running;
    EXPECT_FALSE(running.dialog.Invoke());
    ASSERT_EQ(Testing::GetRunRecords().size(), 1u);
    EXPECT_EQ(Testing::GetRunRecords()[0].reason, "no modal driver");
    EXPECT_EQ(Testing::GetDiagnostics().failedRuns, 1);
    expectDiagnostics = true;
}

TEST_F(DialogTest, CloseRequestsWaitUntilTheNotificationReturns)
{
    RunningDialog running;
    bool openAfterPosting = false;
    std::int32_t observersAfterPosting = 0;
    // This handler replaces the one RunningDialog installed, so only its own post closes the
    // dialog.
    running.observed.recorder.onLine = [&](const std::string& line) {
        if (line != "button 1")
            return;
        running.dialog.PostCloseRequest(DG::Accept);
        // Both values are read while still inside the ButtonClicked notification: the dialog is
        // still open and the OK button keeps its one observer, showing that the posted request
        // waits.
        openAfterPosting = Testing::IsDialogOpen(running.id());
        observersAfterPosting = Testing::GetItemObserverCount(running.id(), OkButton);
        // "posted" is pushed straight into lines, bypassing write and onLine, so its position
        // before "close request ok" shows the request was handled only after this handler
        // returned.
        running.observed.recorder.lines.push_back("posted");
    };
    DG::FunctionDriver driver([&](std::int16_t dialId) { Testing::Click(dialId, OkButton); });
    DG::ScopedModalDriver scope(driver);
    EXPECT_TRUE(running.dialog.Invoke());
    EXPECT_TRUE(openAfterPosting);
    EXPECT_EQ(observersAfterPosting, 1);
    EXPECT_EQ(running.observed.recorder.take(), "opened; button 1; posted; close request ok; closed ok");
}

// Built without ObservedPanel so that the test owns the Button and can destroy it from inside the
// closed notification.
TEST_F(DialogTest, ItemsDeletedWhenTheDialogClosesLeaveSafely)
{
    DG::ModalDialog dialog(fixtureModule(), FixtureDialog, fixtureModule());
    auto button = std::make_unique<DG::Button>(dialog, OkButton);
    Recorder recorder;
    button->Attach(recorder);
    dialog.Attach(recorder);
    recorder.onLine = [&](const std::string& line) {
        if (line == "button 1")
            dialog.PostCloseRequest(DG::Accept);
        if (line == "closed ok")
            button.reset();
    };
    DG::FunctionDriver driver([&](std::int16_t dialId) { Testing::Click(dialId, OkButton); });
    DG::ScopedModalDriver scope(driver);
    EXPECT_TRUE(dialog.Invoke());
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(Testing::GetItemObserverCount(dialog.GetId(), OkButton), 0);
}

TEST_F(DialogTest, AbortClosesWithoutARequest)
{
    RunningDialog running;
    // Abort ends the run from inside the driver; the expected lines hold no close request, the
    // result is false, and the run is not marked failed.
    DG::FunctionDriver driver([&](std::int16_t) { running.dialog.Abort(); });
    DG::ScopedModalDriver scope(driver);
    EXPECT_FALSE(running.dialog.Invoke());
    EXPECT_EQ(running.observed.recorder.take(), "opened; closed cancel");
    EXPECT_FALSE(Testing::GetRunRecords()[0].failed);
}

TEST_F(DialogTest, AlertsOverARunningDialogGoToTheDriver)
{
    RunningDialog running;
    std::vector<std::int16_t> answers;
    running.observed.recorder.onLine = [&](const std::string& line) {
        // Both alerts are raised from inside the Label's click notification, while the dialog is
        // running.
        if (line == "text click 3") {
            answers.push_back(DGAlert(DG_ERROR, "Error", "first", "", "OK", "Retry", ""));
            answers.push_back(DGAlert(DG_ERROR, "Error", "second", "", "OK", "", ""));
        }
    };
    // The scripted answer 3 is queued before the run and is used only for the alert that the
    // driver declines with 0.
    DG::AlertScript::PushAnswer(3);
    const DG::AlertRecord* shown = nullptr;
    std::int16_t topWhileShown = 0;
    DG::FunctionDriver driver(
        [&](std::int16_t dialId) {
            Testing::Click(dialId, Label);
            Testing::CloseBox(dialId);
        },
        [&](const DG::AlertRecord& alert) -> std::int16_t {
            // Captured while an alert is up: an alert is shown and the running dialog stays on
            // top, in contrast to the check after the run, when no alert remains shown.
            shown = Testing::GetShownAlert();
            topWhileShown = Testing::GetTopDialog();
            // The first is answered here, the second is left to the alert script.
            return alert.text == "first" ? 2 : 0;
        });
    DG::ScopedModalDriver scope(driver);
    running.dialog.Invoke();
    EXPECT_EQ(answers, (std::vector<std::int16_t>{2, 3}));
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(topWhileShown, running.id());
    EXPECT_EQ(Testing::GetShownAlert(), nullptr);
    // Both alerts leave a record in the alert script, whether the driver or the script answered
    // them.
    EXPECT_EQ(DG::AlertScript::GetRecords().size(), 2u);
}

TEST_F(DialogTest, ADialogOpenedInsideARunIsDrivenNestedAndStacksOnTop)
{
    RunningDialog outer;
    DG::ModalDialog inner(fixtureModule(), 101, fixtureModule());
    std::vector<std::int16_t> stackInside;
    bool outerReachableInside = true;
    outer.observed.recorder.onLine = [&](const std::string& line) {
        // Clicking the outer dialog's Label opens inner with a nested Invoke, so the driver is
        // re-entered for inner before the outer driver's next Click runs.
        if (line == "text click 3")
            inner.Invoke();
        if (line == "button 1")
            outer.dialog.PostCloseRequest(DG::Accept);
    };
    std::vector<std::int16_t> driven;
    DG::FunctionDriver driver([&](std::int16_t dialId) {
        // Recording before the branch gives the order outer, then inner, that the test expects.
        driven.push_back(dialId);
        if (dialId == inner.GetId()) {
            stackInside = Testing::GetOpenDialogs();
            // While inner is on top, the outer dialog's items cannot be clicked, so Click answers
            // false.
            outerReachableInside = Testing::Click(outer.id(), OkButton);
            Testing::CloseBox(dialId);
            return;
        }
        // Reached only for the outer dialog: the Label click runs the whole nested inner run, and
        // when it returns, the OK click accepts the outer dialog.
        Testing::Click(dialId, Label);
        Testing::Click(dialId, OkButton);
    });
    DG::ScopedModalDriver scope(driver);
    EXPECT_TRUE(outer.dialog.Invoke());
    EXPECT_EQ(driven, (std::vector<std::int16_t>{outer.id(), inner.GetId()}));
    EXPECT_EQ(stackInside, (std::vector<std::int16_t>{outer.id(), inner.GetId()}));
    EXPECT_FALSE(outerReachableInside);
}

TEST_F(DialogTest, InvokeOnARunningDialogAnswersFalseAtOnce)
{
    RunningDialog running;
    bool second = true;
    DG::FunctionDriver driver([&](std::int16_t dialId) {
        // The nested Invoke on the already running dialog returns false without adding a run
        // record, and the close box then ends the outer run.
        second = running.dialog.Invoke();
        Testing::CloseBox(dialId);
    });
    DG::ScopedModalDriver scope(driver);
    running.dialog.Invoke();
    EXPECT_FALSE(second);
    EXPECT_EQ(Testing::GetRunRecords().size(), 1u);
}

TEST_F(DialogTest, ADialogWithoutItsResourceIsCountedAndNeverRuns)
{
    // Id 999 is absent from the module and 102 holds unreadable bytes; both leave the dialog with
    // id 0, each counts as a missing resource, and Invoke on such a dialog returns false.
    DG::ModalDialog missing(fixtureModule(), 999, fixtureModule());
    DG::ModalDialog unreadable(fixtureModule(), 102, fixtureModule());
    EXPECT_EQ(missing.GetId(), 0);
    EXPECT_EQ(unreadable.GetId(), 0);
    EXPECT_FALSE(missing.Invoke());
    EXPECT_EQ(Testing::GetDiagnostics().missingResources, 2);
    expectDiagnostics = true;
}

}  // namespace
}  // namespace dgtest
