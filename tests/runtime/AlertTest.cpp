// Alerts: kinds, default titles and buttons, and the button answered.

#include "support/InProcessFixture.h"

#include "host/dg/Alert.h"
#include "runtime/ConfirmAlert.h"
#include "runtime/CustomAlert.h"
#include "runtime/ErrorAlert.h"
#include "runtime/NotifyAlert.h"
#include "runtime/WarnAlert.h"

namespace envtest {

namespace {

using orvanta::String;

using Alerts = InProcess;

const DG::AlertRecord& lastAlert()
{
    // back() on an empty record list is undefined, so this is called only after an alert has been
    // shown.
    return DG::AlertScript::GetRecords().back();
}

TEST_F(Alerts, EachKindHasItsHostTypeAndDefaultTitle)
{
    struct Case {
        orvanta::Alert* alert;
        std::int16_t type;
        const char* title;
    };
    orvanta::NotifyAlert notify;
    orvanta::WarnAlert warn;
    orvanta::ErrorAlert error;
    orvanta::ConfirmAlert confirm;
    orvanta::ErrorAlert titled(String("Halden Tools Migration"));
    // ConfirmAlert shares the warning type -2 but has its own default title; a given title
    // replaces the default of its kind.
    for (const Case& c : {Case{&notify, -3, "Notification"}, Case{&warn, -2, "Warning"}, Case{&error, -1, "Error"},
                          Case{&confirm, -2, "Confirmation"}, Case{&titled, -1, "Halden Tools Migration"}}) {
        // With no answer queued, show answers 1, the first button.
        EXPECT_EQ(c.alert->show(String("Text")), 1);
        EXPECT_EQ(lastAlert().type, c.type);
        EXPECT_EQ(lastAlert().title, c.title);
        EXPECT_EQ(lastAlert().text, "Text");
        EXPECT_EQ(lastAlert().buttons[0], "OK");
        EXPECT_EQ(lastAlert().buttons[1], "");
    }
}

TEST_F(Alerts, ConfirmOffersOkAndCancelAndAnswersTheButton)
{
    orvanta::ConfirmAlert alert;
    DG::AlertScript::PushAnswer(2);
    // The pushed 2 is used up by this call, so the next confirm finds nothing queued and answers
    // 1.
    EXPECT_EQ(alert.confirm(String("Sure?")), 2);
    EXPECT_EQ(lastAlert().buttons[0], "OK");
    EXPECT_EQ(lastAlert().buttons[1], "Cancel");
    EXPECT_EQ(lastAlert().buttons[2], "");
    EXPECT_EQ(alert.confirm(String("Sure?"), String("Delete"), String("Keep")), 1);
    EXPECT_EQ(lastAlert().buttons[0], "Delete");
    EXPECT_EQ(lastAlert().buttons[1], "Keep");
}

TEST_F(Alerts, ACustomAlertKeepsItsTitleAndButtons)
{
    // An empty title stays empty instead of taking a default. show still offers only OK, because
    // the custom buttons are used only by ask.
    orvanta::CustomAlert alert(String(), String(), String("Skip"), String("Stop"));
    alert.show(String("Text"));
    EXPECT_EQ(lastAlert().type, -2);
    EXPECT_EQ(lastAlert().title, "");
    EXPECT_EQ(lastAlert().buttons[0], "OK");
    EXPECT_EQ(lastAlert().buttons[1], "");
    DG::AlertScript::PushAnswer(3);
    // ask adds the second text and offers OK followed by the two custom buttons, answering the
    // pushed 3.
    EXPECT_EQ(alert.ask(String("Text"), String("More")), 3);
    EXPECT_EQ(lastAlert().secondText, "More");
    EXPECT_EQ(lastAlert().buttons[0], "OK");
    EXPECT_EQ(lastAlert().buttons[1], "Skip");
    EXPECT_EQ(lastAlert().buttons[2], "Stop");
}

}  // namespace

}  // namespace envtest
