// The stand-in's attribute list: the rows it shows (groups followed by their
// members), items and observers that leave when destroyed, and the user's
// selection and edits with what they refuse.

#include "host/standin/dg/DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/ListBox.h"
#include "host/dg/Palette.h"
#include "host/vbal/AttributeList.h"
#include "host/vbal/AttributeListItems.h"
#include "standin/vbal/Testing.h"

#include <memory>

namespace dgtest {
namespace {

using VBAL::Testing;

// Item ids on the fixture palette: List is the list box that holds the attribute list, and Edit is
// an item of another type.
constexpr std::int16_t List = 2;
constexpr std::int16_t Edit = 3;

// Records the value changes and list box selection changes it hears.
class ChangeRecorder : public VBAL::APIAttributeListRealItemObserver,
                       public VBAL::APIAttributeListTextItemObserver,
                       public VBAL::APIAttributeListCheckItemObserver,
                       public VBAL::APIAttributeListPenItemObserver,
                       public DG::ListBoxObserver {
public:
    // Each value callback logs its kind, the source item's name and DescribeValue, so tests
    // compare whole lines.
    void RealItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override { note("real", event); }
    void TextItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override { note("text", event); }
    void SelectionItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override { note("choice", event); }
    void CheckItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override { note("check", event); }
    void PenItemChanged(const VBAL::APIAttributeListItemChangeEvent& event) override { note("pen", event); }
    // Selection lines carry no detail, so tests count them or filter them out.
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent&) override { lines.emplace_back("selection"); }

    std::vector<std::string> lines;

private:
    void note(const char* kind, const VBAL::APIAttributeListItemChangeEvent& event)
    {
        // Reads the source item at notification time, which needs the item to still exist when the
        // event is delivered.
        lines.push_back(std::string(kind) + " " + event.GetSource()->GetName().ToCStr() + " = " +
                        event.GetSource()->DescribeValue());
    }
};

// An open palette with an attribute list over its list box and one row of each kind:
// 1 int, 2 group, 3 its text member, 4 its check member, 5 pen, 6 choice.
struct OpenAttributeList {
    // Members are built in declaration order, so the palette exists before the list box and
    // attribute list refer to it; the number row's -10 and 10 are the bounds an edit is clamped
    // to.
    OpenAttributeList()
        : palette(fixtureModule(), 105, fixtureModule()), listBox(palette, List),
          list(palette, List, 16, 64, GS::UniString(), GS::UniString(), 1, true, true),
          number("Number", DG::Icon(), -10.0, 10.0, 1.0, true, true, false, GS::UniString()),
          group("Group", DG::Icon()), text("Text", DG::Icon(), "old", true, true, true, true, false),
          check("Check", DG::Icon(), false, GS::UniString(), true, false),
          pen("Pen", DG::Icon(), nullptr, 0, 3, true, false), choice("Choice", DG::Icon(), true, false)
    {
        palette.Show();
        palette.BeginEventProcessing();
        // Choice gets two options, so choosing Green reports it as 2 of 2.
        choice.AddItem("Red", DG::Icon());
        choice.AddItem("Green", DG::Icon());
        // Text and check join the group rather than the list, and appear as indented rows 3 and 4
        // after it.
        group.AddItem(&text);
        group.AddItem(&check);
        // Only these four go to the list directly; with the group's members counted, their order
        // gives rows 1, 2, 5 and 6.
        for (VBAL::APIAttributeListItem* item :
             std::initializer_list<VBAL::APIAttributeListItem*>{&number, &group, &pen, &choice})
            list.AddListItem(item);
        // The recorder hears every item except the group, plus the list box's selection changes.
        number.Attach(recorder);
        text.Attach(recorder);
        check.Attach(recorder);
        pen.Attach(recorder);
        choice.Attach(recorder);
        listBox.Attach(recorder);
    }
    std::int16_t id() const { return palette.GetId(); }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> names;
        // Members of a group get two leading spaces, so the expected vectors show nesting.
        for (const VBAL::APIAttributeListItem* row : Testing::GetRows(id(), List))
            names.push_back(std::string(row->GetGroup() != nullptr ? "  " : "") + row->GetName().ToCStr());
        return names;
    }

    DG::Palette palette;
    DG::ListBox listBox;
    VBAL::APIAttributeList list;
    // Declared before the items, so the items are destroyed first and the recorder outlives every
    // item attached to it.
    ChangeRecorder recorder;
    VBAL::APIAttributeListIntItem number;
    VBAL::APIAttributeListGroupItem group;
    VBAL::APIAttributeListTextItem text;
    VBAL::APIAttributeListCheckItem check;
    VBAL::APIAttributeListPenItem pen;
    VBAL::APIAttributeListSelectionItem choice;
};

TEST_F(DialogTest, AttributeListRowsShowGroupsFollowedByTheirMembers)
{
    OpenAttributeList open;
    EXPECT_EQ(open.rows(), (std::vector<std::string>{"Number", "Group", "  Text", "  Check", "Pen", "Choice"}));
    // A member added to another group leaves the first; a destroyed item leaves its group.
    VBAL::APIAttributeListGroupItem other("Other", DG::Icon());
    // Adding check to another group moves it out of Group.
    other.AddItem(&open.check);
    open.list.AddListItem(&other);
    {
        VBAL::APIAttributeListRealItem passing("Passing", DG::Icon(), 0.0, 1.0, 0.0, true, true, false,
                                               GS::UniString());
        other.AddItem(&passing);
        // Eight rows: the original six, Other, and Other's members Check and Passing.
        EXPECT_EQ(open.rows().size(), 8u);
    }
    // Passing's destruction removed its row, and Check now follows Other.
    EXPECT_EQ(open.rows(),
              (std::vector<std::string>{"Number", "Group", "  Text", "Pen", "Choice", "Other", "  Check"}));
    open.list.ClearList(false);
    EXPECT_TRUE(open.rows().empty());
    // Clearing the list removes its rows but not text's membership in its group.
    EXPECT_EQ(open.text.GetGroup(), &open.group);
    const std::string dump = DG::Testing::Dump(open.id());
    EXPECT_NE(dump.find("attribute list 0 rows"), std::string::npos) << dump;
}

TEST_F(DialogTest, AttributeListObserversAndItemsLeaveEachOtherWhenDestroyed)
{
    OpenAttributeList open;
    {
        // This recorder is destroyed while still attached to number, before the edit below changes
        // number.
        ChangeRecorder passing;
        open.number.Attach(passing);
    }
    auto extra = std::make_unique<VBAL::APIAttributeListRealItem>("Extra", DG::Icon(), 0.0, 1.0, 0.0, true, true, false,
                                                                  GS::UniString());
    extra->Attach(open.recorder);
    open.list.AddListItem(extra.get());
    // The extra row is destroyed after being attached and listed, leaving row 1 as the first of
    // six.
    extra.reset();
    EXPECT_TRUE(Testing::EditRow(open.id(), List, 1, "2"));
    // The edit selects row 1 before changing it, so the selection line comes first, and only the
    // live recorder logs anything.
    EXPECT_EQ(open.recorder.lines, (std::vector<std::string>{"selection", "real Number = 2"}));
}

TEST_F(DialogTest, AttributeListEditsTakeWhatTheRowCanHold)
{
    struct Case {
        const char* name;
        std::int16_t row;
        std::string entry;
        bool taken;
        std::string heard;
    };
    // Row numbers follow the layout built in OpenAttributeList. An accepted edit that leaves the
    // value unchanged reports nothing, and an out-of-bounds number is clamped to 10. A pen value
    // past 16 bits, an unknown choice, a group row and rows 0 and 7 are all refused.
    const std::vector<Case> cases = {
        {"a number", 1, "2.5", true, "real Number = 2.5"},
        {"a number beyond the bounds is kept within them", 1, "40000", true, "real Number = 10"},
        {"no number", 1, "many", false, ""},
        {"the value it has", 1, "1", true, ""},
        {"a group row", 2, "x", false, ""},
        {"a member text", 3, "new", true, "text Text = \"new\""},
        {"a member check", 4, "on", true, "check Check = on"},
        {"no check", 4, "maybe", false, ""},
        {"a pen", 5, "7", true, "pen Pen = 7"},
        {"a pen past 16 bits", 5, "70000", false, ""},
        {"a choice by its text", 6, "Green", true, "choice Choice = \"Green\" (2 of 2)"},
        {"a choice it does not have", 6, "Blue", false, ""},
        {"row 0", 0, "1", false, ""},
        {"past the last row", 7, "1", false, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh list per case keeps each case's log separate.
        OpenAttributeList open;
        EXPECT_EQ(Testing::EditRow(open.id(), List, test.row, test.entry), test.taken);
        std::vector<std::string> heard;
        // Selection lines are dropped, since an edit may also select its row.
        for (const std::string& line : open.recorder.lines)
            if (line != "selection")
                heard.push_back(line);
        EXPECT_EQ(heard, test.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{test.heard});
    }
}

TEST_F(DialogTest, AttributeListRowsOutOfReachRefuseTheUser)
{
    struct Case {
        const char* name;
        std::function<void(OpenAttributeList&)> change;
        std::int16_t row;
    };
    // Each change puts the row out of the user's reach: the row itself disabled or hidden, its
    // group disabled, the whole list disabled, or the list box hidden.
    const std::vector<Case> cases = {
        {"a disabled row", [](OpenAttributeList& o) { o.number.SetStatus(false); }, 1},
        {"a hidden row", [](OpenAttributeList& o) { o.number.SetVisibility(false); }, 1},
        {"a member of a disabled group", [](OpenAttributeList& o) { o.group.SetStatus(false); }, 3},
        {"a disabled list", [](OpenAttributeList& o) { o.list.SetStatus(false); }, 1},
        {"a hidden list box", [](OpenAttributeList& o) { DGHideItem(o.id(), List); }, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        OpenAttributeList open;
        test.change(open);
        EXPECT_FALSE(Testing::SelectRow(open.id(), List, test.row));
        EXPECT_FALSE(Testing::EditRow(open.id(), List, test.row, "1"));
        // A refusal logs nothing, not even a selection line.
        EXPECT_TRUE(open.recorder.lines.empty());
    }
}

TEST_F(DialogTest, AttributeListSelectionIsToldToTheListBoxOncePerChange)
{
    OpenAttributeList open;
    EXPECT_TRUE(Testing::SelectRow(open.id(), List, 1));
    // Selecting the row that is already selected is accepted but sends no second selection notice.
    EXPECT_TRUE(Testing::SelectRow(open.id(), List, 1));
    EXPECT_TRUE(Testing::SelectRow(open.id(), List, 3));
    EXPECT_EQ(open.recorder.lines, (std::vector<std::string>{"selection", "selection"}));
    // The user's selection of row 3 replaced the selection of row 1.
    EXPECT_FALSE(open.number.IsSelected());
    EXPECT_TRUE(open.text.IsSelected());
    // The program may add to the selection or select a row alone.
    open.pen.Select(true);
    EXPECT_TRUE(open.text.IsSelected());
    open.choice.Select(false);
    EXPECT_FALSE(open.text.IsSelected());
    EXPECT_FALSE(open.pen.IsSelected());
    EXPECT_TRUE(open.choice.IsSelected());
}

TEST_F(DialogTest, AttributeListOverAnItemThatIsNoListBoxIsUnbound)
{
    // Set before building an attribute list over Edit, which records one wrong-item-type
    // diagnostic.
    expectDiagnostics = true;
    OpenAttributeList open;
    VBAL::APIAttributeList wrong(open.palette, Edit, 16, 64, GS::UniString(), GS::UniString(), 1, true, true);
    EXPECT_FALSE(wrong.IsValid());
    EXPECT_EQ(DG::Testing::GetDiagnostics().wrongItemTypes, 1);
    // The invalid list is not registered under the Edit item.
    EXPECT_EQ(Testing::FindList(open.id(), Edit), nullptr);
}

TEST_F(DialogTest, AttributeListItemDestroyedByItsObserverEndsTheNotification)
{
    OpenAttributeList open;
    auto doomed = std::make_unique<VBAL::APIAttributeListRealItem>("Doomed", DG::Icon(), 0.0, 9.0, 0.0, true, true,
                                                                   false, GS::UniString());
    // Resets the owning pointer from inside the change callback, destroying the item in the middle
    // of its notification.
    struct Destroyer : VBAL::APIAttributeListRealItemObserver {
        void RealItemChanged(const VBAL::APIAttributeListItemChangeEvent&) override { item->reset(); }
        std::unique_ptr<VBAL::APIAttributeListRealItem>* item = nullptr;
    } destroyer;
    destroyer.item = &doomed;
    doomed->Attach(destroyer);
    // The recorder is attached after the destroyer and logs no value line, because the item is
    // gone before its turn comes.
    doomed->Attach(open.recorder);
    open.list.AddListItem(doomed.get());
    // Row 7 is the added item, after the six rows from OpenAttributeList.
    EXPECT_TRUE(Testing::EditRow(open.id(), List, 7, "3"));
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(open.recorder.lines, std::vector<std::string>{"selection"});
    // The destroyed item's row is gone again.
    EXPECT_EQ(open.rows().size(), 6u);
}

}  // namespace
}  // namespace dgtest
