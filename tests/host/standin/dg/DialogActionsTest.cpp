// What each user action changes and tells, in order, on an open palette of
// the fixture dialog; and when a user cannot act at all.

#include "host/standin/dg/DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/ModalDialog.h"
#include "host/dg/Palette.h"
#include "host/dg/TabPage.h"

#include <functional>

namespace dgtest {
namespace {

using DG::Testing;

// A shown palette of the fixture dialog with a recorder on every item.
struct OpenPalette {
    // The palette member is declared before observed, so it is built first and the recorder can
    // attach to its items; both come from the fixture resource of fixtureModule().
    OpenPalette() : palette(fixtureModule(), FixtureDialog, fixtureModule()), observed(palette)
    {
        // Showing and starting event processing are both needed before Testing actions are
        // accepted, as the hidden palette test shows; take() then throws away whatever opening
        // recorded, so each case sees only the lines of its own action.
        palette.Show();
        palette.BeginEventProcessing();
        observed.recorder.take();
    }
    std::int16_t id() const { return palette.GetId(); }

    DG::Palette palette;
    ObservedPanel observed;
};

// One row of the table: act performs a user action and returns whether it was allowed, done is the
// expected return, told is the expected recorder output with lines joined by "; ", and check, when
// set, inspects the model afterwards.
struct ActionCase {
    const char* name;
    std::function<bool(std::int16_t dialId)> act;
    bool done;
    const char* told;
    std::function<void(std::int16_t dialId)> check = {};
};

class DialogActionsTest : public DialogTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(DialogActionsTest, ChangesTheModelAndTellsInOrder)
{
    const ActionCase& action = GetParam();
    OpenPalette open;
    // Characters in refused are refused by the recorder: in TypeWithRefusal the "!" of "x!y" is
    // reported as "char 4 ! refused" and never reaches the text, which goes from "abc" to "abcxy".
    open.observed.recorder.refused = "!";
    EXPECT_EQ(action.act(open.id()), action.done);
    // take() also empties the recorder; the dump of the dialog is printed only when the lines
    // differ.
    EXPECT_EQ(open.observed.recorder.take(), action.told) << Testing::Dump(open.id());
    // check defaults to an empty function, so cases without a model check skip it.
    if (action.check)
        action.check(open.id());
}

// These readers dereference FindItem's result, so they are only used with fixture item ids.
const auto text = [](std::int16_t dialId, std::int16_t item) { return Testing::FindItem(dialId, item)->text; };
const auto value = [](std::int16_t dialId, std::int16_t item) { return Testing::FindItem(dialId, item)->value; };
const auto selected = [](std::int16_t dialId, std::int16_t item) { return Testing::FindItem(dialId, item)->selected; };

// Lines are read in the order the recorder got them. In TypeNumberOverTheValue the count edit
// starts at 5: typing "4" makes it 4, told as "from 5", then "2" makes 42, told as "from 4".
// ValueIsClamped sets 500 and keeps 100, the edit's upper bound, and setting the current 5 tells
// only the focus. Resize takes 20 off the 300-high fixture, leaving 280; CheckCheckedRadio and
// every refused action tell nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Actions, DialogActionsTest,
    ::testing::Values(
        ActionCase{"ClickButton", [](auto d) { return Testing::Click(d, OkButton); }, true, "button 1"},
        ActionCase{"ClickText", [](auto d) { return Testing::Click(d, Label); }, true, "text click 3"},
        ActionCase{"DoubleClickText", [](auto d) { return Testing::DoubleClick(d, Label); }, true,
                   "text click 3; text double 3"},
        ActionCase{"TypeWithRefusal", [](auto d) { return Testing::TypeText(d, NameEdit, "x!y"); }, true,
                   "focus 4; char 4 x; edit 4; char 4 ! refused; char 4 y; edit 4",
                   [](auto d) { EXPECT_EQ(text(d, NameEdit), "abcxy"); }},
        ActionCase{"TypeNumberOverTheValue", [](auto d) { return Testing::TypeText(d, CountEdit, "42"); }, true,
                   "focus 5; char 5 4; int 5 from 5; char 5 2; int 5 from 4",
                   [](auto d) { EXPECT_EQ(value(d, CountEdit), 42); }},
        ActionCase{"FocusMovesBetweenEdits",
                   [](auto d) { return Testing::SetValue(d, CountEdit, 7) && Testing::SetText(d, NameEdit, "new"); },
                   true, "focus 5; int 5 from 5; unfocus 5; focus 4; edit 4",
                   [](auto d) { EXPECT_EQ(DGGetFocus(d), NameEdit); }},
        ActionCase{"ValueIsClamped", [](auto d) { return Testing::SetValue(d, CountEdit, 500); }, true,
                   "focus 5; int 5 from 5", [](auto d) { EXPECT_EQ(value(d, CountEdit), 100); }},
        ActionCase{"SameValueTellsNoChange", [](auto d) { return Testing::SetValue(d, CountEdit, 5); }, true,
                   "focus 5"},
        ActionCase{"ToggleCheckBox", [](auto d) { return Testing::Toggle(d, Option); }, true, "check 6 on",
                   [](auto d) { EXPECT_EQ(value(d, Option), 1); }},
        ActionCase{"ClickCheckBoxTwice", [](auto d) { return Testing::Click(d, Option) && Testing::Click(d, Option); },
                   true, "check 6 on; check 6 off"},
        ActionCase{"CheckRadio", [](auto d) { return Testing::Check(d, RadioB); }, true, "radio 8 from 7",
                   [](auto d) { EXPECT_EQ(Testing::GetCheckedRadio(d, 1), RadioB); }},
        ActionCase{"CheckCheckedRadio", [](auto d) { return Testing::Check(d, RadioA); }, true, ""},
        ActionCase{"ChoosePopUpEntry", [](auto d) { return Testing::Choose(d, Choice, 2); }, true, "popup 9 from 1",
                   [](auto d) { EXPECT_EQ(selected(d, Choice), 2); }},
        ActionCase{"ChoosePopUpText", [](auto d) { return Testing::ChooseText(d, Choice, "Blue"); }, true,
                   "popup 9 from 1", [](auto d) { EXPECT_EQ(selected(d, Choice), 4); }},
        ActionCase{"SeparatorCannotBeChosen", [](auto d) { return Testing::Choose(d, Choice, 3); }, false, ""},
        ActionCase{"DisabledEntryCannotBeChosen",
                   [](auto d) {
                       // Disabling the entry is a program call and tells no observer, so the
                       // refused choose leaves told empty.
                       DGPopUpSetItemStatus(d, Choice, 2, DG_IS_DISABLE);
                       return Testing::Choose(d, Choice, 2);
                   },
                   false, ""},
        ActionCase{"ChooseUserControlPopUp", [](auto d) { return Testing::Choose(d, UcChoice, 2); }, true,
                   "control 10 from 1"},
        ActionCase{"ToggleRollDown", [](auto d) { return Testing::Toggle(d, Section); }, true, "control 11 from 0",
                   [](auto d) { EXPECT_EQ(value(d, Section), 1); }},
        ActionCase{"ChooseInUserControl", [](auto d) { return Testing::SetValue(d, Chooser, 7); }, true,
                   "control 12 from 0"},
        ActionCase{"DoubleClickIcon", [](auto d) { return Testing::DoubleClick(d, Picture); }, true,
                   "image click 13; image double 13"},
        ActionCase{"ClickAndPaintUserItem", [](auto d) { return Testing::Click(d, Canvas) && Testing::Paint(d, Canvas); },
                   true, "user click 14; paint 14"},
        ActionCase{"HiddenItemCannotBeClicked", [](auto d) { return Testing::Click(d, Buried); }, false, ""},
        ActionCase{"DisabledItemCannotBeClicked",
                   [](auto d) {
                       // The program's disable is silent too; the click on the disabled button
                       // then returns false and tells nothing.
                       DGDisableItem(d, OkButton);
                       return Testing::Click(d, OkButton);
                   },
                   false, ""},
        ActionCase{"WrongKindCannotBeTyped", [](auto d) { return Testing::TypeText(d, OkButton, "x"); }, false, ""},
        ActionCase{"Resize", [](auto d) { return Testing::Resize(d, 10, -20); }, true,
                   "resize start; resized 10 -20; resize end",
                   [](auto d) { EXPECT_EQ(Testing::FindDialog(d)->height, 280); }},
        ActionCase{"CloseBoxAsksOnly", [](auto d) { return Testing::CloseBox(d); }, true, "close request cancel",
                   [](auto d) { EXPECT_TRUE(Testing::IsDialogOpen(d)); }}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, HotKeysAnswerOnlyWhenRegisteredAndEnabled)
{
    OpenPalette open;
    // The first key registered on the palette gets id 1, the number the recorder reports in "hot
    // key 1".
    const std::int16_t key = open.palette.RegisterHotKey('S', DG::Command, DG::Shift);
    EXPECT_EQ(key, 1);
    open.observed.recorder.processHotKeys = true;
    // The key was registered with Command and Shift, so Command alone does not match; of the three
    // presses only the second reaches the recorder, hence the single line at the end.
    EXPECT_FALSE(Testing::PressHotKey(open.id(), 'S', DG::Command)) << "other modifiers";
    EXPECT_TRUE(Testing::PressHotKey(open.id(), 'S', DG::Command | DG::Shift));
    open.palette.DisableHotKeys();
    EXPECT_FALSE(Testing::PressHotKey(open.id(), 'S', DG::Command | DG::Shift));
    EXPECT_EQ(open.observed.recorder.take(), "hot key 1");
}

TEST_F(DialogTest, ResizeKeepsTheMinimumAndTheGrowDirection)
{
    OpenPalette open;
    open.palette.SetMinClientSize(350, 100);
    open.palette.SetGrowType(DG::HGrow);
    // The fixture client is 400x300. Width 400 - 100 would be 300, below the 350 minimum, so the
    // change is cut to -50; with HGrow only the width may change, so the +50 height becomes 0 and
    // the height stays 300.
    EXPECT_TRUE(Testing::Resize(open.id(), -100, 50));
    EXPECT_EQ(open.observed.recorder.take(), "resize start; resized -50 0; resize end");
    EXPECT_EQ(open.palette.GetClientWidth(), 350);
    EXPECT_EQ(open.palette.GetClientHeight(), 300);
    open.palette.SetGrowType(DG::NoGrow);
    // With NoGrow no resize is accepted at all.
    EXPECT_FALSE(Testing::Resize(open.id(), 10, 10));
}

TEST_F(DialogTest, UsersReachOnlyOpenShownDialogsBelowNoModalOne)
{
    // Built but neither processing events nor shown: user actions need both, and the checks below
    // add them one at a time.
    DG::Palette hidden(fixtureModule(), FixtureDialog, fixtureModule());
    EXPECT_FALSE(Testing::Click(hidden.GetId(), OkButton)) << "not processing events";
    hidden.BeginEventProcessing();
    EXPECT_FALSE(Testing::Click(hidden.GetId(), OkButton)) << "not shown";
    hidden.Show();
    EXPECT_TRUE(Testing::Click(hidden.GetId(), OkButton));

    // While this modal dialog runs, the palette below it must not answer users.
    DG::ModalDialog modal(fixtureModule(), 101, fixtureModule());
    bool paletteReachable = true;
    // The driver's function runs while the modal dialog is open: it tries the palette, then clicks
    // the modal dialog's close box so that Invoke can return.
    DG::FunctionDriver driver([&](std::int16_t) {
        paletteReachable = Testing::Click(hidden.GetId(), OkButton);
        Testing::CloseBox(modal.GetId());
    });
    DG::ScopedModalDriver scope(driver);
    modal.Invoke();
    EXPECT_FALSE(paletteReachable);
    EXPECT_TRUE(Testing::Click(hidden.GetId(), OkButton)) << "the modal dialog has closed";
}

TEST_F(DialogTest, ObserversAreToldOnceAndLeaveWhenDestroyed)
{
    OpenPalette open;
    // Two item objects on the same button; GetItem later answers the one made last.
    DG::Button first(open.palette, OkButton);
    DG::Button second(open.palette, OkButton);
    {
        Recorder twice;
        // The count below is of distinct observers on the item, the panel's recorder and twice, so
        // three attaches through two objects still give 2, and one click tells twice a single
        // line.
        first.Attach(twice);
        second.Attach(twice);
        first.Attach(twice);
        EXPECT_EQ(Testing::GetItemObserverCount(open.id(), OkButton), 2);
        Testing::Click(open.id(), OkButton);
        EXPECT_EQ(twice.take(), "button 1");
        // Detaching through one object leaves twice attached through the other.
        second.Detach(twice);
        Testing::Click(open.id(), OkButton);
        EXPECT_EQ(twice.take(), "button 1") << "still attached through the first object";
    }
    // Once twice is destroyed at the end of the block, only the panel's recorder remains.
    EXPECT_EQ(Testing::GetItemObserverCount(open.id(), OkButton), 1) << "the destroyed recorder left";
    EXPECT_EQ(open.palette.GetItem(OkButton), &second) << "the latest object of the item";
    EXPECT_EQ(open.palette.GetItem(99), nullptr);
}

TEST_F(DialogTest, AnObserverThatThrowsIsCountedAndTheOthersAreStillTold)
{
    struct Thrower : DG::ButtonItemObserver {
        void ButtonClicked(const DG::ButtonClickEvent&) override { throw 42; }
    };
    OpenPalette open;
    DG::Button button(open.palette, OkButton);
    Thrower thrower;
    // Attached before after, so the exception comes first; it is counted in observerExceptions and
    // the later observer is still told.
    button.Attach(thrower);
    Recorder after;
    button.Attach(after);
    EXPECT_TRUE(Testing::Click(open.id(), OkButton));
    EXPECT_EQ(after.take(), "button 1");
    EXPECT_EQ(Testing::GetDiagnostics().observerExceptions, 1);
    // The nonzero diagnostics of this test are expected.
    expectDiagnostics = true;
}

TEST_F(DialogTest, APaletteClosesWhenItsProgramEndsItsEventsInsideTheRequest)
{
    OpenPalette open;
    // onLine runs for each recorded line; when the close request arrives, the palette ends its
    // event processing inside it, and the palette then closes, told as "closed cancel" after
    // "ended".
    open.observed.recorder.onLine = [&](const std::string& line) {
        if (line == "close request cancel") {
            open.palette.EndEventProcessing();
            open.observed.recorder.lines.push_back("ended");
        }
    };
    EXPECT_TRUE(Testing::CloseBox(open.id()));
    EXPECT_EQ(open.observed.recorder.take(), "close request cancel; ended; closed cancel");
    EXPECT_FALSE(Testing::IsDialogOpen(open.id()));
    // A closed palette no longer takes user actions.
    EXPECT_FALSE(Testing::Click(open.id(), OkButton));
}

TEST_F(DialogTest, DropsAnswerWithTheObserversEffect)
{
    struct Taker : DG::PanelObserver {
        std::vector<std::string> seen;
        void PanelDragEntered(const DG::PanelDropEvent&, std::int16_t*, bool*) override { seen.push_back("entered"); }
        void PanelDragOver(const DG::PanelDropEvent&, std::int16_t*, bool*) override { seen.push_back("over"); }
        // The observer answers the drop by writing the effect and handled flags through the
        // pointers, and Drop hands them back in the caller's variables.
        void PanelDropped(const DG::PanelDropEvent& event, std::int16_t* effect, bool* handled) override
        {
            seen.push_back("dropped at " + std::to_string(event.x) + "," + std::to_string(event.y));
            *effect = 2;
            *handled = true;
        }
    };
    OpenPalette open;
    Taker taker;
    open.palette.Attach(taker);
    std::int16_t effect = 0;
    bool handled = false;
    // Before EnableDragAndDrop the drop is refused and the observer sees nothing; seen later holds
    // only the three events of the second drop.
    EXPECT_FALSE(Testing::Drop(open.id(), 5, 6, &effect, &handled)) << "drag and drop not asked for";
    open.palette.EnableDragAndDrop();
    EXPECT_TRUE(Testing::Drop(open.id(), 5, 6, &effect, &handled));
    // A drop tells entered, over and dropped in that order, with the point given to Drop.
    EXPECT_EQ(taker.seen, (std::vector<std::string>{"entered", "over", "dropped at 5,6"}));
    EXPECT_EQ(effect, 2);
    EXPECT_TRUE(handled);
}

TEST_F(DialogTest, ATabPageIsAPanelOfItsOwnReachedThroughItsDialog)
{
    // The tab control is item 2 of resource 103; the page from resource 104 gets a panel id of its
    // own, with the palette as its parent.
    DG::Palette palette(fixtureModule(), 103, fixtureModule());
    DG::TabControl tabs(palette, 2);
    DG::TabPage page(tabs, 1, fixtureModule(), 104, fixtureModule());
    EXPECT_NE(page.GetId(), palette.GetId());
    EXPECT_EQ(page.GetParentId(), palette.GetId());
    EXPECT_EQ(page.GetWidth(), 90);
    page.SetFixPoint(3);
    EXPECT_EQ(page.GetFixPoint(), 3);
    ObservedPanel observed(page);
    // The page's items answer users only while the dialog holding it is shown and processing
    // events.
    EXPECT_FALSE(Testing::Toggle(page.GetId(), 1)) << "its dialog is not open";
    palette.Show();
    palette.BeginEventProcessing();
    EXPECT_TRUE(Testing::Toggle(page.GetId(), 1));
    EXPECT_EQ(observed.recorder.take(), "check 1 on");
    // The tab control item lists its pages by resource id.
    EXPECT_EQ(Testing::FindItem(palette.GetId(), 2)->tabPages, (std::vector<std::int16_t>{104}));
}

}  // namespace
}  // namespace dgtest
