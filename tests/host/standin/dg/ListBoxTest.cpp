// The stand-in's list boxes: the program's calls by row and tab field (from
// 1, item 0 for every row), what they refuse, and the user's selection as
// the observers hear it.

#include "host/standin/dg/DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/ListBox.h"
#include "host/dg/Palette.h"

namespace dgtest {
namespace {

using DG::Testing;

// These are item numbers in dialog 105, which OpenList opens: List is the list box and Edit is an
// edit item that some tests put on a tab field.
constexpr std::int16_t List = 2;
constexpr std::int16_t Edit = 3;

// Counts selection-change notifications and records the row of each click. This lets the tests
// show that program calls stay silent while user actions are reported.
class SelectionCounter : public DG::ListBoxObserver {
public:
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent&) override { ++changes; }
    void ListBoxClicked(const DG::ListBoxClickEvent& event) override { clicks.push_back(event.row); }
    int changes = 0;
    std::vector<std::int16_t> clicks;
};

// Shows the palette, starts its event processing and attaches the counter to the list. The state()
// helper reads the list's recorded rows and tabs through Testing::FindItem.
struct OpenList {
    OpenList() : palette(fixtureModule(), 105, fixtureModule()), list(palette, List)
    {
        palette.Show();
        palette.BeginEventProcessing();
        list.Attach(counter);
    }
    std::int16_t id() const { return palette.GetId(); }
    const DG::ListBoxState& state() const { return Testing::FindItem(id(), List)->list; }

    DG::Palette palette;
    DG::MultiSelListBox list;
    SelectionCounter counter;
};

TEST_F(DialogTest, ListRowsAreInsertedSelectedAndDeletedFromOne)
{
    OpenList open;
    const std::int16_t id = open.id();
    for (int i = 0; i < 3; ++i)
        DGListInsertItem(id, List, DG_LIST_BOTTOM);
    DGListSetTabItemText(id, List, 3, 1, GS::UniString("third"));
    // Rows number from 1. Three rows are added and row 3 gets "third"; inserting at row 1 then
    // pushes the others down, so the text is found on row 4 of 4.
    DGListInsertItem(id, List, 1);
    EXPECT_EQ(DGListGetItemCount(id, List), 4);
    EXPECT_EQ(DGListGetTabItemText(id, List, 4, 1).ToCStr(), "third");
    DGListSelectItem(id, List, 2);
    DGListSelectItem(id, List, 4);
    // DGListGetSelected returns the first selected row at or after the given row, and 0 when there
    // is none. With rows 2 and 4 selected, a search from 1 gives 2 and a search from 3 gives 4.
    EXPECT_EQ(DGListGetSelected(id, List, 1), 2);
    EXPECT_EQ(DGListGetSelected(id, List, 3), 4);
    DGListDeselectItem(id, List, DG_LIST_ALLITEMS);
    EXPECT_EQ(DGListGetSelected(id, List, 1), 0);
    DGListDeleteItem(id, List, 1);
    EXPECT_EQ(DGListGetItemCount(id, List), 3);
    DGListDeleteItem(id, List, DG_LIST_ALLITEMS);
    EXPECT_EQ(DGListGetItemCount(id, List), 0);
    // Selecting, deselecting and deleting through program calls never reaches the observer.
    EXPECT_EQ(open.counter.changes, 0);
}

TEST_F(DialogTest, ListTabDataGivesEveryRowItsCellsAndItemsShowOnTabFields)
{
    OpenList open;
    const std::int16_t id = open.id();
    DGListInsertItem(id, List, DG_LIST_BOTTOM);
    const DGListTabData tabs[] = {{0, 40, 0, 0, false, false}, {44, 90, 0, 0, false, true}};
    DGListSetTabData(id, List, 2, tabs);
    // Setting the tab data gives the row that already exists one cell per tab.
    EXPECT_EQ(open.state().rows[0].cells.size(), 2u);
    // The second tab was given a true last flag, and state() shows it as disabled.
    EXPECT_TRUE(open.state().tabs[1].disabled);
    DGHideItem(id, Edit);
    // Putting Edit on tab field 2 shows it even though it was hidden. Passing item 0 takes it off
    // the field, and it is hidden again.
    DGListSetDialItemOnTabField(id, List, 2, Edit);
    EXPECT_TRUE(DGIsItemVisible(id, Edit));
    DGListSetDialItemOnTabField(id, List, 2, 0);
    EXPECT_FALSE(DGIsItemVisible(id, Edit));
    DGListDisableDraw(id, List);
    EXPECT_EQ(open.state().drawDisabled, 1);
    DGListEnableDraw(id, List);
    // The dump lists each tab's range and marks the disabled one.
    EXPECT_NE(Testing::Dump(id).find("tabs [0..40] [44..90 disabled]"), std::string::npos) << Testing::Dump(id);
}

TEST_F(DialogTest, ListCallsOnRowsOrFieldsItLacksAreCounted)
{
    OpenList open;
    const std::int16_t id = open.id();
    // On an empty list each of these three calls is refused and counted as a bad argument:
    // inserting at row 3, setting text on row 1, and placing an item on tab field 2 of a list with
    // no tabs.
    DGListInsertItem(id, List, 3);
    DGListSetTabItemText(id, List, 1, 1, GS::UniString("none"));
    DGListSetDialItemOnTabField(id, List, 2, Edit);
    EXPECT_EQ(Testing::GetDiagnostics().badArguments, 3);
    // Edit is not a list, so a list call on it counts as a wrong item type.
    DGListGetItemCount(id, Edit);
    EXPECT_EQ(Testing::GetDiagnostics().wrongItemTypes, 1);
    Testing::Reset();
}

TEST_F(DialogTest, AUserSelectionIsToldOnceAndClicksFollowIt)
{
    OpenList open;
    const std::int16_t id = open.id();
    for (int i = 0; i < 4; ++i)
        DGListInsertItem(id, List, DG_LIST_BOTTOM);
    // The second identical selection is not reported again, and row 5 does not exist. A Command
    // click on row 4 adds it, giving rows 1, 2 and 4; a plain click on row 3 replaces the
    // selection. That makes 1+0+0+1+1 = 3 changes, with clicks on rows 4 and 3.
    EXPECT_TRUE(Testing::SelectListRows(id, List, {1, 2}));
    EXPECT_TRUE(Testing::SelectListRows(id, List, {1, 2}));
    EXPECT_FALSE(Testing::SelectListRows(id, List, {5}));
    EXPECT_TRUE(Testing::ClickListCell(id, List, 4, 1, DG::Command));
    EXPECT_EQ(DGListGetSelected(id, List, 3), 4);
    EXPECT_EQ(DGListGetSelected(id, List, 1), 1);
    EXPECT_TRUE(Testing::ClickListCell(id, List, 3, 1));
    EXPECT_EQ(DGListGetSelected(id, List, 1), 3);
    EXPECT_EQ(open.counter.changes, 3);
    EXPECT_EQ(open.counter.clicks, (std::vector<std::int16_t>{4, 3}));
}

}  // namespace
}  // namespace dgtest
