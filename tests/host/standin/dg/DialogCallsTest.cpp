// Program calls of the stand-in dialog library: they change the model and
// never tell an observer; calls it cannot honour answer a neutral value and
// are counted; pop-up entries of both kinds keep the host's numbering.

#include "host/standin/dg/DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/ModalDialog.h"
#include "host/dg/Palette.h"
#include "host/uc/AttributeControl.h"
#include "host/uc/PopupMenu.h"
#include "host/uc/RollDown.h"

#include <functional>

namespace dgtest {
namespace {

using DG::Testing;

// One program call and the model check that follows it; the call must leave the recorder empty.
struct SilentCase {
    const char* name;
    std::function<void(std::int16_t dialId)> call;
    std::function<void(std::int16_t dialId)> check;
};

class SilentCallTest : public DialogTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentCallTest, ChangesTheModelWithoutTelling)
{
    DG::Palette palette(fixtureModule(), FixtureDialog, fixtureModule());
    palette.Show();
    palette.BeginEventProcessing();
    // The recorder attaches after the palette is opened, so anything it holds comes from the call
    // alone.
    ObservedPanel observed(palette);
    GetParam().call(palette.GetId());
    EXPECT_EQ(observed.recorder.take(), "");
    GetParam().check(palette.GetId());
}

// A copy of the item's model state, for fields that no getter returns.
const auto item = [](std::int16_t dialId, std::int16_t id) { return *Testing::FindItem(dialId, id); };

// Each case writes through the public calls and reads back through getters, so the model and the
// getters must agree. A line break set as "\n" reads back from the multi-line getter as "\r\n",
// and a check box set to 5 keeps only 1.
INSTANTIATE_TEST_SUITE_P(
    Calls, SilentCallTest,
    ::testing::Values(
        SilentCase{"Text", [](auto d) { DGSetItemText(d, NameEdit, "Zoë"); },
                   [](auto d) { EXPECT_EQ(DGGetItemText(d, NameEdit), GS::UniString("Zoë")); }},
        SilentCase{"IntegerTextAndBounds",
                   [](auto d) {
                       // Text "42" sets the value to 42; lowering the maximum to 30 then clamps
                       // the value, and the text follows as "30".
                       DGSetItemText(d, CountEdit, "42");
                       DGSetItemMaxLong(d, CountEdit, 30);
                   },
                   [](auto d) {
                       EXPECT_EQ(DGGetItemValLong(d, CountEdit), 30);
                       EXPECT_EQ(DGGetItemText(d, CountEdit), GS::UniString("30"));
                   }},
        SilentCase{"MultiLineText", [](auto d) { DGSetItemText(d, NameEdit, "a\nb"); },
                   [](auto d) { EXPECT_EQ(DGGetItemMultiLineText(d, NameEdit, 1), GS::UniString("a\r\nb")); }},
        SilentCase{"CheckBoxKeepsZeroOrOne", [](auto d) { DGSetItemValLong(d, Option, 5); },
                   [](auto d) { EXPECT_EQ(DGGetItemValLong(d, Option), 1); }},
        SilentCase{"RadioUnchecksItsGroup", [](auto d) { DGSetItemValLong(d, RadioB, 1); },
                   [](auto d) {
                       // Checking RadioB unchecks RadioA, the other member of group 1.
                       EXPECT_EQ(DGGetCheckedRadio(d, 1), RadioB);
                       EXPECT_EQ(DGGetItemValLong(d, RadioA), 0);
                   }},
        SilentCase{"PopUpSelection", [](auto d) { DGPopUpSelectItem(d, Choice, 4); },
                   [](auto d) { EXPECT_EQ(DGPopUpGetSelected(d, Choice), 4); }},
        SilentCase{"PopUpValueSelectsTheEntry",
                   [](auto d) {
                       // For a pop-up the value is the 1-based selected entry: 4 selects "Blue" on
                       // the dialog pop-up and 2 selects "Fill" on the user-control pop-up.
                       DGSetItemValLong(d, Choice, 4);
                       DGSetItemValLong(d, UcChoice, 2);
                   },
                   [](auto d) {
                       EXPECT_EQ(DGPopUpGetSelected(d, Choice), 4);
                       EXPECT_EQ(DGGetItemValLong(d, Choice), 4);
                       EXPECT_EQ(UCPopupGetSelectedItem(d, UcChoice), 2);
                   }},
        SilentCase{"UserControlPopUpButton",
                   [](auto d) {
                       // Selecting and checking are separate states: entry 2 ends both selected
                       // and checked, while entry 1 stays unchecked.
                       UCPopupSelectItem(d, UcChoice, 2);
                       UCPopupCheckItem(d, UcChoice, 2);
                       UCPopupSetButtonText(d, UcChoice, "Fill");
                       // The icon is passed by pointer here and read back by value below.
                       const DG::Icon icon(fixtureModule(), 32402);
                       UCPopupSetButtonIcon(d, UcChoice, &icon);
                   },
                   [](auto d) {
                       EXPECT_EQ(UCPopupGetSelectedItem(d, UcChoice), 2);
                       EXPECT_TRUE(UCPopupIsItemChecked(d, UcChoice, 2));
                       EXPECT_FALSE(UCPopupIsItemChecked(d, UcChoice, 1));
                       EXPECT_EQ(item(d, UcChoice).buttonText, "Fill");
                       EXPECT_EQ(UCPopupGetButtonIcon(d, UcChoice).GetWidth(), 16);
                   }},
        SilentCase{"RollDown",
                   [](auto d) {
                       // Each roll-down setter has its getter; the icon compares equal to a fresh
                       // icon from the same resource.
                       DGSetItemValLong(d, Section, 1);
                       UCRollDownSetText(d, Section, "More");
                       UCRollDownSetStyle(d, Section, 6);
                       UCRollDownSetIconFieldWidth(d, Section, 24);
                       UCRollDownSetFont(d, Section, DG_IS_SMALL);
                       UCRollDownSetIcon(d, Section, DG::Icon(fixtureModule(), 32402));
                   },
                   [](auto d) {
                       EXPECT_EQ(DGGetItemValLong(d, Section), 1);
                       EXPECT_EQ(UCRollDownGetText(d, Section), GS::UniString("More"));
                       EXPECT_EQ(UCRollDownGetStyle(d, Section), 6);
                       EXPECT_EQ(UCRollDownGetIconFieldWidth(d, Section), 24);
                       EXPECT_EQ(UCRollDownGetFont(d, Section), DG_IS_SMALL);
                       EXPECT_EQ(UCRollDownGetIcon(d, Section), DG::Icon(fixtureModule(), 32402));
                   }},
        SilentCase{"AttributeChooser", [](auto d) { EXPECT_TRUE(UCSetAttributeControlType(d, Chooser, 15)); },
                   [](auto d) { EXPECT_EQ(UCGetAttributeControlType(d, Chooser), 15); }},
        SilentCase{"Geometry",
                   [](auto d) {
                       // The label starts at (10,10) sized 100x20. Moving by 5,6 and growing by
                       // 10,-5 gives (15,16) sized 110x15; growing by 1,1 more gives 111x16, so
                       // right is 15 + 111 = 126 and bottom is 16 + 16 = 32.
                       DGMoveGrowItem(d, Label, 5, 6, 10, -5);
                       DGGrowItem(d, Label, 1, 1);
                   },
                   [](auto d) {
                       std::int16_t left = 0, top = 0, right = 0, bottom = 0;
                       ASSERT_TRUE(DGGetItemRect(d, Label, &left, &top, &right, &bottom));
                       EXPECT_EQ((DG::Rect{left, top, right, bottom}), (DG::Rect{15, 16, 126, 32}));
                       std::int16_t onlyRight = 0;
                       // Null pointers are allowed for the sides the caller does not want.
                       ASSERT_TRUE(DGGetItemRect(d, Label, nullptr, nullptr, &onlyRight, nullptr));
                       EXPECT_EQ(onlyRight, 126) << "the sides asked for, the others left out";
                   }},
        SilentCase{"StateFontColoursImage",
                   [](auto d) {
                       // Hiding and disabling are program calls, so they too tell nothing.
                       DGDisableItem(d, Label);
                       DGHideItem(d, Label);
                       DGSetItemFont(d, Label, DG_IS_SMALL | DG_IS_BOLD);
                       DGSetItemTextColor(d, Label, 1, 2, 3);
                       // An empty icon clears the image, which then reads back as empty.
                       DGSetItemImage(d, Picture, DG::Icon());
                       DGSetFocus(d, NameEdit);
                   },
                   [](auto d) {
                       EXPECT_FALSE(DGIsItemEnabled(d, Label));
                       EXPECT_FALSE(DGIsItemVisible(d, Label));
                       // The getter returns the two font flags combined as one value.
                       EXPECT_EQ(DGGetItemFont(d, Label), 0x14);
                       EXPECT_EQ(item(d, Label).textColour, (DG::Colour16{1, 2, 3}));
                       EXPECT_TRUE(DGGetItemImage(d, Picture).IsEmpty());
                       EXPECT_EQ(DGGetFocus(d), NameEdit);
                   }}),
    [](const ::testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

// counter points to the one field of DG::Diagnostics that the call must raise.
struct CountedCase {
    const char* name;
    std::function<void(std::int16_t dialId)> call;
    std::int32_t DG::Diagnostics::*counter;
};

class CountedCallTest : public DialogTest, public ::testing::WithParamInterface<CountedCase> {};

TEST_P(CountedCallTest, AnswersNeutrallyAndCountsOnce)
{
    // The palette is not shown: these calls act on the model and need no open dialog.
    DG::Palette palette(fixtureModule(), FixtureDialog, fixtureModule());
    const DG::DialogState before = *Testing::FindDialog(palette.GetId());
    GetParam().call(palette.GetId());
    // The named counter is 1 and the total is 1, so the call was counted once and by no other
    // counter.
    EXPECT_EQ(Testing::GetDiagnostics().*GetParam().counter, 1) << Testing::Dump(palette.GetId());
    EXPECT_EQ(Testing::GetDiagnostics().Total(), 1);
    // The twin is a second palette from the same resource with a different id; its dump has that
    // id replaced by the palette's, so the comparison sees only state.
    EXPECT_EQ(Testing::Dump(palette.GetId()), [&] {
        // Nothing changed: the dump of an untouched twin reads the same.
        DG::Palette twin(fixtureModule(), FixtureDialog, fixtureModule());
        std::string dump = Testing::Dump(twin.GetId());
        // Only the first occurrence is replaced, the one in the header line "dialog <id>"; the
        // twin is destroyed when the lambda returns.
        return dump.replace(dump.find(std::to_string(twin.GetId())), std::to_string(twin.GetId()).size(),
                            std::to_string(palette.GetId()));
    }());
    EXPECT_EQ(Testing::FindDialog(palette.GetId())->title, before.title);
    // The counted diagnostic of each case is expected.
    expectDiagnostics = true;
}

// Id 999 is no dialog and 99 no item; item 0 counts as an unknown item too. Each refused call
// answers the neutral value of its return type: empty text, 0 or false.
INSTANTIATE_TEST_SUITE_P(
    Calls, CountedCallTest,
    ::testing::Values(
        CountedCase{"UnknownDialogText", [](auto) { EXPECT_TRUE(DGGetItemText(999, 1).IsEmpty()); },
                    &DG::Diagnostics::unknownDialogs},
        CountedCase{"UnknownDialogSet", [](auto) { DGSetItemValLong(999, 1, 1); }, &DG::Diagnostics::unknownDialogs},
        CountedCase{"UnknownItem", [](auto d) { DGSetItemText(d, 99, "x"); }, &DG::Diagnostics::unknownItems},
        CountedCase{"ItemZero", [](auto d) { EXPECT_FALSE(DGIsItemEnabled(d, 0)); }, &DG::Diagnostics::unknownItems},
        CountedCase{"UnknownItemRect",
                    [](auto d) { EXPECT_FALSE(DGGetItemRect(d, 99, nullptr, nullptr, nullptr, nullptr)); },
                    &DG::Diagnostics::unknownItems},
        CountedCase{"PopUpCallOnAButton", [](auto d) { EXPECT_EQ(DGPopUpGetSelected(d, OkButton), 0); },
                    &DG::Diagnostics::wrongItemTypes},
        CountedCase{"UserControlCallOnAPopUp", [](auto d) { EXPECT_EQ(UCPopupGetItemCount(d, Choice), 0); },
                    &DG::Diagnostics::wrongItemTypes},
        CountedCase{"ValueOfAText", [](auto d) { EXPECT_EQ(DGGetItemValLong(d, Label), 0); },
                    &DG::Diagnostics::wrongItemTypes},
        CountedCase{"RollDownCallOnAPopUp", [](auto d) { EXPECT_TRUE(UCRollDownGetText(d, Choice).IsEmpty()); },
                    &DG::Diagnostics::wrongItemTypes},
        CountedCase{"AttributeChooserOnAPopUp", [](auto d) { EXPECT_FALSE(UCSetAttributeControlType(d, Choice, 5)); },
                    &DG::Diagnostics::wrongItemTypes},
        CountedCase{"ItemObjectOfAnotherType",
                    [](auto) {
                        // A second palette, so the CheckBox object over a button is tried on a
                        // dialog other than d; the refusal is still counted in the one set of
                        // diagnostics read afterwards.
                        DG::Palette other(fixtureModule(), FixtureDialog, fixtureModule());
                        EXPECT_FALSE(DG::CheckBox(other, OkButton).IsValid());
                    },
                    &DG::Diagnostics::wrongItemTypes},
        CountedCase{"SelectASeparator", [](auto d) { DGPopUpSelectItem(d, Choice, 3); },
                    &DG::Diagnostics::badArguments},
        CountedCase{"EntryPastTheEnd", [](auto d) { EXPECT_TRUE(DGPopUpGetItemText(d, Choice, 5).IsEmpty()); },
                    &DG::Diagnostics::badArguments},
        CountedCase{"PopUpValueOnASeparator", [](auto d) { DGSetItemValLong(d, Choice, 3); },
                    &DG::Diagnostics::badArguments},
        CountedCase{"PopUpValuePastTheEnd", [](auto d) { DGSetItemValLong(d, UcChoice, 3); },
                    &DG::Diagnostics::badArguments},
        CountedCase{"PopUpValueZero", [](auto d) { DGSetItemValLong(d, Choice, 0); }, &DG::Diagnostics::badArguments},
        // 65538 must not wrap round to entry 2.
        CountedCase{"PopUpValueBeyondSixteenBits",
                    [](auto d) {
                        // The log line names the full value 65538, so the entry number was checked
                        // before any cut to 16 bits.
                        DGSetItemValLong(d, Choice, 65538);
                        EXPECT_EQ(Testing::GetDiagnosticLog().back(), "DGSetItemValLong: no entry 65538 in pop-up 9");
                    },
                    &DG::Diagnostics::badArguments},
        CountedCase{"IntegerEditGivenNoNumber", [](auto d) { DGSetItemText(d, CountEdit, "five"); },
                    &DG::Diagnostics::badArguments}),
    [](const ::testing::TestParamInfo<CountedCase>& info) { return std::string(info.param.name); });

// A pop-up of either kind seen through one set of calls.
struct PopUpCalls {
    // One function pointer for each operation, so both pop-up kinds run the same tests; every
    // position and entry number is 16-bit.
    const char* name;
    std::int16_t item;
    void (*append)(std::int16_t, std::int16_t);
    void (*insert)(std::int16_t, std::int16_t, std::int16_t);
    void (*separator)(std::int16_t, std::int16_t, std::int16_t);
    void (*remove)(std::int16_t, std::int16_t, std::int16_t);
    void (*select)(std::int16_t, std::int16_t, std::int16_t);
    std::int16_t (*selected)(std::int16_t, std::int16_t);
    void (*setText)(std::int16_t, std::int16_t, std::int16_t, const GS::UniString&);
};

class PopUpEntriesTest : public DialogTest, public ::testing::WithParamInterface<PopUpCalls> {
protected:
    // The entries as "text" or "-", the selected one marked with "*".
    std::string entries(std::int16_t dialId)
    {
        // Entries are numbered from 1, so index i is entry i + 1; a separator followed by a
        // selected "b" reads "- *b".
        std::string shown;
        const DG::ItemState& popUp = *Testing::FindItem(dialId, GetParam().item);
        for (std::size_t i = 0; i < popUp.entries.size(); ++i) {
            shown += i == 0 ? "" : " ";
            shown += static_cast<std::int16_t>(i + 1) == popUp.selected ? "*" : "";
            shown += popUp.entries[i].separator ? "-" : popUp.entries[i].text;
        }
        return shown;
    }
};

TEST_P(PopUpEntriesTest, InsertAfterDeleteAtAndKeepTheSelection)
{
    const PopUpCalls& calls = GetParam();
    DG::Palette palette(fixtureModule(), FixtureDialog, fixtureModule());
    const std::int16_t d = palette.GetId();
    const std::int16_t p = calls.item;
    // Entry 1 is deleted until the count reaches 0, so the test starts from an empty pop-up of
    // either kind.
    while (DGPopUpGetItemCount(d, p) > 0)
        calls.remove(d, p, 1);
    EXPECT_EQ(calls.selected(d, p), 0) << "empty";
    // -1 places the new entry after the last one, 0 before the first, and n after entry n.
    calls.separator(d, p, -1);
    EXPECT_EQ(calls.selected(d, p), 0) << "a separator is never selected";
    // The new entry becomes entry 2, after the separator; it is the first one that can be chosen,
    // so it becomes selected.
    calls.insert(d, p, -1);
    calls.setText(d, p, 2, "b");
    EXPECT_EQ(entries(d), "- *b") << "the first entry that can be chosen becomes selected";
    calls.insert(d, p, 0);
    calls.setText(d, p, 1, "a");
    EXPECT_EQ(entries(d), "a - *b") << "0 inserts first; the selection moves along";
    calls.insert(d, p, 1);
    calls.setText(d, p, 2, "a2");
    EXPECT_EQ(entries(d), "a a2 - *b") << "inserted after position 1";
    calls.select(d, p, 1);
    // Deleting the selected entry 1 moves a2 into position 1, and a2 becomes selected.
    calls.remove(d, p, 1);
    EXPECT_EQ(entries(d), "*a2 - b") << "the entry taking the deleted one's place is selected";
    // Entry 3 is b; after it and then a2 are deleted, only the separator remains.
    calls.remove(d, p, 3);
    calls.remove(d, p, 1);
    EXPECT_EQ(entries(d), "-") << "only a separator left: nothing selected";
    EXPECT_EQ(calls.selected(d, p), 0);
}

// The host counts and places entries in 16 bits: a pop-up holds at most
// INT16_MAX entries, and no position lies below -1. Each refusal is counted
// once and leaves the entries and the selection as they were.
TEST_P(PopUpEntriesTest, RefusesPositionsAndEntriesBeyondSixteenBits)
{
    const PopUpCalls& calls = GetParam();
    DG::Palette palette(fixtureModule(), FixtureDialog, fixtureModule());
    const std::int16_t d = palette.GetId();
    const std::int16_t p = calls.item;
    // full marks the cases that need the pop-up holding INT16_MAX entries first.
    struct Case {
        const char* label;
        bool full;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"insert after -2", false, [&] { calls.insert(d, p, -2); }},
        {"insert after the lowest position", false, [&] { calls.insert(d, p, INT16_MIN); }},
        {"separator after -3", false, [&] { calls.separator(d, p, -3); }},
        {"append to a full pop-up", true, [&] { calls.append(d, p); }},
        {"insert last into a full pop-up", true, [&] { calls.insert(d, p, -1); }},
        {"insert first into a full pop-up", true, [&] { calls.insert(d, p, 0); }},
        {"insert after the last entry of a full pop-up", true, [&] { calls.insert(d, p, INT16_MAX); }},
        {"separator into a full pop-up", true, [&] { calls.separator(d, p, -1); }},
    };
    // Diagnostics are not reset between cases, so each refusal raises the running count by one.
    std::int32_t refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The pop-up is filled once, at the first full case; the refused calls after it leave it
        // full.
        if (c.full)
            while (DGPopUpGetItemCount(d, p) < INT16_MAX)
                calls.append(d, p);
        // The entries and the selection before the call, compared after it.
        const std::vector<DG::PopUpEntry> entries = Testing::FindItem(d, p)->entries;
        const std::int16_t selected = calls.selected(d, p);
        c.call();
        EXPECT_EQ(Testing::GetDiagnostics().badArguments, ++refused);
        EXPECT_EQ(Testing::GetDiagnostics().Total(), refused);
        EXPECT_EQ(Testing::FindItem(d, p)->entries.size(), entries.size());
        EXPECT_EQ(DGPopUpGetItemCount(d, p), static_cast<std::int16_t>(entries.size()));
        EXPECT_EQ(calls.selected(d, p), selected);
    }
    EXPECT_EQ(DGPopUpGetItemCount(d, p), INT16_MAX);
    // The last case puts a separator into a full pop-up, so the last log line names
    // InsertSeparator and this pop-up's id.
    const std::string& said = Testing::GetDiagnosticLog().back();
    EXPECT_NE(said.find("InsertSeparator: pop-up " + std::to_string(p) + " is full"), std::string::npos) << said;
    expectDiagnostics = true;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopUpEntriesTest,
                         ::testing::Values(PopUpCalls{"DialogPopUp", Choice,
                                                      [](std::int16_t d, std::int16_t p) {
                                                          // Append for the dialog pop-up is an insert at
                                                          // DG_POPUP_BOTTOM.
                                                          DGPopUpInsertItem(d, p, DG_POPUP_BOTTOM);
                                                      },
                                                      DGPopUpInsertItem, DGPopUpInsertSeparator, DGPopUpDeleteItem,
                                                      DGPopUpSelectItem, DGPopUpGetSelected, DGPopUpSetItemText},
                                           PopUpCalls{"UserControlPopUp", UcChoice, UCPopupAppendItem,
                                                      UCPopupInsertItem, UCPopupInsertSeparator, UCPopupDeleteItem,
                                                      UCPopupSelectItem, UCPopupGetSelectedItem, UCPopupSetItemText}),
                         [](const ::testing::TestParamInfo<PopUpCalls>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, PopUpEntriesKeepIconsDataStatusAndStyle)
{
    DG::Palette palette(fixtureModule(), FixtureDialog, fixtureModule());
    const std::int16_t d = palette.GetId();
    const DG::Icon icon(fixtureModule(), 32402);
    DGPopUpSetItemIcon(d, Choice, 1, icon);
    // The user data needs more than 32 bits and reads back whole.
    DGPopUpSetItemUserData(d, Choice, 1, 0x123456789LL);
    DGPopUpSetItemStatus(d, Choice, 2, DG_IS_DISABLE);
    DGPopUpSetItemStyle(d, Choice, 4, DG_IS_BOLD);
    EXPECT_EQ(DGPopUpGetItemIcon(d, Choice, 1), icon);
    EXPECT_EQ(DGPopUpGetItemUserData(d, Choice, 1), 0x123456789LL);
    EXPECT_EQ(DGPopUpGetItemStatus(d, Choice, 2), DG_IS_DISABLE);
    EXPECT_EQ(DGPopUpGetItemStyle(d, Choice, 4), DG_IS_BOLD);

    DG::Icon none;
    // The user-control getter returns false while the entry has no icon and fills the out
    // parameter once it has one; setting nullptr removes the icon again.
    EXPECT_FALSE(UCPopupGetItemIcon(d, UcChoice, 1, &none)) << "no icon yet";
    UCPopupSetItemIcon(d, UcChoice, 1, &icon);
    EXPECT_TRUE(UCPopupGetItemIcon(d, UcChoice, 1, &none));
    EXPECT_EQ(none, icon);
    UCPopupSetItemIcon(d, UcChoice, 1, nullptr);
    EXPECT_FALSE(UCPopupGetItemIcon(d, UcChoice, 1, &none));
    // A disabled entry set by the program blocks the user's choose once the palette is open.
    UCPopupSetItemStatus(d, UcChoice, 2, UC_ITEM_DISABLED);
    palette.Show();
    palette.BeginEventProcessing();
    EXPECT_FALSE(Testing::Choose(d, UcChoice, 2)) << "disabled";
}

TEST_F(DialogTest, DumpShowsEveryItem)
{
    // The palette is never shown here, and its header reads "closed".
    DG::Palette palette(fixtureModule(), FixtureDialog, fixtureModule());
    const std::int16_t d = palette.GetId();
    DGSetItemValLong(d, Option, 1);
    UCPopupSetButtonText(d, UcChoice, "Pen");
    UCPopupCheckItem(d, UcChoice, 1);
    DGSetFocus(d, NameEdit);
    const std::string id = std::to_string(d);
    // Each item line gives id, kind, position and size, then the state of its kind: the count
    // edit's value and range, the radio group, the selected entry marked "*", a checked
    // user-control entry marked "[x]", and flags such as focus, checked or hidden.
    EXPECT_EQ(Testing::Dump(d),
              "dialog " + id +
                  " \"Fixture\" (resource 100, palette, closed) 400x300\n"
                  "  1 button (300,260 100x20) \"OK\"\n"
                  "  2 button (190,260 100x20) \"Cancel\"\n"
                  "  3 lefttext (10,10 100x20) \"Name:\"\n"
                  "  4 textedit (120,10 100x20) \"abc\" focus\n"
                  "  5 intedit (120,40 100x20) 5 [0..100]\n"
                  "  6 checkbox (10,70 100x20) \"Option\" checked\n"
                  "  7 radio (10,100 100x20) \"A\" group 1 checked\n"
                  "  8 radio (10,130 100x20) \"B\" group 1\n"
                  "  9 popup (120,100 100x20) selected 1 of 4: *\"Red\" | \"Green\" | - | \"Blue\"\n"
                  "  10 ucpopup (120,130 100x20) button \"Pen\" selected 1 of 2: *[x]\"Pen\" | \"Fill\"\n"
                  "  11 rolldown (10,160 100x20) \"Details\" closed\n"
                  "  12 usercontrol (120,160 100x20) value 0\n"
                  "  13 icon (10,190 100x20) \"\" icon 32402\n"
                  "  14 useritem (120,190 100x20) \"\"\n"
                  "  15 button (10,260 100x20) \"Hidden\" hidden\n");
    // An unknown id dumps as one line.
    EXPECT_EQ(Testing::Dump(999), "no dialog 999\n");
}

TEST_F(DialogTest, PanelSizesScaleBetweenClientUnitsAndFramePixels)
{
    // The scale factor is taken when the dialog is made: the dialog keeps 1.5 after the default
    // goes back to 1.0, and the default is reset at once so later tests see 1.0.
    DG::Testing::SetDefaultScaleFactor(1.5);
    DG::ModalDialog dialog(fixtureModule(), 101, fixtureModule());
    DG::Testing::SetDefaultScaleFactor(1.0);
    EXPECT_EQ(dialog.GetScaleFactor(), 1.5);
    // Client sizes are in client units and frame sizes in pixels: the 100-unit client width is 150
    // pixels, plus a border on each side.
    EXPECT_EQ(dialog.GetClientWidth(), 100);
    EXPECT_EQ(dialog.GetFrameWidth(), 150 + 2 * DG::Panel::FrameBorder);
    EXPECT_EQ(dialog.GetFrameHeight(), 75 + DG::Panel::FrameBorder + DG::Panel::TitleHeight);
    // In the other direction, the frame size minus borders and title bar, divided by 1.5, gives
    // the 200x100 client.
    dialog.SetFrameSize(316, 189);
    EXPECT_EQ(dialog.GetClientWidth(), 200);
    EXPECT_EQ(dialog.GetClientHeight(), 100);
    // Client position (100,50) is scaled to (150,75), and the frame begins one border further left
    // and one title bar higher.
    dialog.SetClientPosition(100, 50);
    std::int16_t x = 0, y = 0;
    dialog.GetFramePosition(&x, &y);
    EXPECT_EQ(x, 150 - DG::Panel::FrameBorder);
    EXPECT_EQ(y, 75 - DG::Panel::TitleHeight);
    dialog.SetTitle("Renamed");
    EXPECT_EQ(dialog.GetTitle(), GS::UniString("Renamed"));

    DG::Rect monitor;
    // The monitor rectangle defaults to 1920x1080; it is restored before the check, so a failure
    // cannot leave the test's rectangle for later tests.
    DGGetMonitorRect(&monitor.left, &monitor.top, &monitor.right, &monitor.bottom);
    EXPECT_EQ(monitor, (DG::Rect{0, 0, 1920, 1080}));
    DG::Testing::SetMonitorRect(DG::Rect{0, 0, 1280, 800});
    DGGetMonitorRect(&monitor.left, &monitor.top, &monitor.right, &monitor.bottom);
    DG::Testing::SetMonitorRect(DG::Rect{0, 0, 1920, 1080});
    EXPECT_EQ(monitor, (DG::Rect{0, 0, 1280, 800}));
}

TEST_F(DialogTest, ResourcesReadBackWhatWasWritten)
{
    // Writing and then reading back must give the same bytes.
    const DG::DialogResource written = fixtureDialog();
    const std::vector<unsigned char> bytes = written.Write();
    DG::DialogResource read;
    ASSERT_TRUE(read.Read(bytes.data(), bytes.size()));
    EXPECT_EQ(read.Write(), bytes);
    EXPECT_EQ(read.items.size(), 15u);
    // Index 8 is item 9, the colour pop-up, whose third entry is its separator.
    EXPECT_EQ(read.items[8].entries.size(), 4u);
    EXPECT_TRUE(read.items[8].entries[2].separator);
    // Any cut short of the full length, down to no bytes at all, must fail to read, and so must a
    // single extra trailing byte.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(DG::DialogResource().Read(bytes.data(), cut)) << "cut at " << cut;
    std::vector<unsigned char> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(DG::DialogResource().Read(longer.data(), longer.size())) << "trailing bytes";
    DG::ItemType type;
    // FindItemType maps the kind names used in Dump to item types and rejects unknown names.
    EXPECT_TRUE(DG::FindItemType("ucpopup", &type));
    EXPECT_EQ(type, DG::ItemType::UCPopup);
    EXPECT_FALSE(DG::FindItemType("combo", &type));
}

}  // namespace
}  // namespace dgtest
