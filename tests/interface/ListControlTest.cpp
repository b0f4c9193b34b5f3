// The list control over the fixture's list box (item 5 of the Lists dialog,
// 400 pixels wide at x 10, header 20 and rows 16 pixels high): column
// layout, rows and selection, hit tests, header and row calls.

#include "DialogFixture.h"

#include "attributes/TextStyle.h"
#include "host/dg/ListBox.h"
#include "foundation/TracedException.h"
#include "interface/ListControl.h"

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::ListControl;
using orvanta::ScreenPoint;
using orvanta::String;

constexpr std::int16_t ListItem = 5;

class ListControlTest : public DialogTest {
protected:
    // Runs the Lists dialog with a list of rows and columns, then test while it is open.
    template <class Test>
    void withList(std::int16_t rows, std::int16_t columns, Test test)
    {
        ListControl* list = nullptr;
        // The list exists only after make has run, so test receives it once the dialog is open.
        ProbeDialog dialog(ListsDialog);
        dialog.make = [&](ProbeDialog& self) {
            list = new ListControl(ControlLink(ListItem, &self), rows, columns, ListControl::ColumnProperty());
        };
        run(dialog, [&](std::int16_t id) {
            test(*list, id);
            Testing::Click(id, 2);
        });
    }
    // The host-side state of the list box, used to check what actually reached the dialog manager.
    static const DG::ListBoxState& host(std::int16_t id) { return Testing::FindItem(id, ListItem)->list; }
    static std::vector<std::int16_t> selectedRows(ListControl& list)
    {
        std::vector<std::int16_t> rows;
        // begin(2) walks only the selected rows, as the erase test relies on.
        for (auto row = list.begin(2); row != list.end(); ++row)
            rows.push_back(row->getIndex());
        return rows;
    }
};

TEST_F(ListControlTest, ColumnPropertiesWithoutSizeShareTheFreeWidth)
{
    // A zero width marks a proportional column. Its weight reads 1.0 even though 0.0 was passed.
    EXPECT_DOUBLE_EQ(ListControl::ColumnProperty(0, 0.0, 1, 2).weight, 1.0);
    const ListControl::ColumnProperty fixed(50, 0.0, 1, 2);
    EXPECT_TRUE(fixed.isFixed());
    EXPECT_EQ(fixed.width, 50);
}

// Each begin is the previous begin plus its width plus a 4-pixel gap, for example 0 + 50 + 4 = 54
// and 54 + 118 + 4 = 176. Proportional columns share what is left after the fixed ones: with
// weights 1 and 3 they get 68 and 206. A fixed column as wide as the list leaves a negative width
// (-21) for the proportional one.
TEST_F(ListControlTest, ColumnLayoutsReachTheHostOnlyAfterTheColumnsChanged)
{
    struct Case {
        const char* name;
        std::vector<ListControl::ColumnProperty> columns;
        std::vector<std::int16_t> widths;
        std::vector<std::int16_t> begins;
    };
    const std::vector<Case> cases = {
        {"the 400-pixel example",
         {{50, 0.0}, {0, 0.5}, {30, 0.0}, {50, 0.0}, {0, 0.5}},
         {50, 118, 30, 50, 118},
         {0, 54, 176, 210, 264}},
        {"a fixed column as wide as the list", {{400, 0.0}, {0, 1.0}}, {400, -21}, {0, 404}},
        {"proportional columns share what the fixed ones leave",
         {{100, 0.0}, {0, 1.0}, {0, 3.0}},
         {100, 68, 206},
         {0, 104, 176}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        withList(2, static_cast<std::int16_t>(test.columns.size()), [&](ListControl& list, std::int16_t id) {
            // Applying first puts a layout on the host, so the later changes can be seen to stay
            // pending until the redraw.
            list.applyColumnProperties();
            for (std::size_t i = 0; i < test.columns.size(); ++i)
                list.setColumnProperties(test.columns[i], static_cast<std::int16_t>(i));
            // Changed columns wait for the next redraw.
            EXPECT_TRUE(list.areColumnsDirty());
            // The host's tabs still hold the previous layout at this point.
            EXPECT_NE(host(id).tabs[1].end, test.begins[1] + test.widths[1]);
            // The redraw pushes the pending layout to the host and clears the dirty flag. Drawing
            // must be back on afterwards.
            list.redraw(-1, -1);
            EXPECT_FALSE(list.areColumnsDirty());
            ASSERT_EQ(host(id).tabs.size(), test.columns.size());
            for (std::size_t i = 0; i < test.columns.size(); ++i) {
                EXPECT_EQ(list.getColumnStyle(static_cast<std::int16_t>(i)).width, test.widths[i]) << i;
                EXPECT_EQ(host(id).tabs[i].begin, test.begins[i]) << i;
                EXPECT_EQ(host(id).tabs[i].end, test.begins[i] + test.widths[i]) << i;
            }
            EXPECT_EQ(host(id).drawDisabled, 0);
        });
    }
}

// With columns 50, 118, 30, 50 and 118, local x 0 to 50 is column 0. x 52 falls in the 4-pixel gap
// and gives 0xFFFF, and x 54 starts column 1. Non-local x is shifted by the list's x of 10, so 62
// maps to 52 and 64 maps to 54. x 500 is past every column.
TEST_F(ListControlTest, HitTestsFindColumnsByEdgeAndRowsByBorder)
{
    withList(3, 5, [&](ListControl& list, std::int16_t) {
        const std::vector<ListControl::ColumnProperty> columns = {{50, 0.0}, {0, 0.5}, {30, 0.0}, {50, 0.0}, {0, 0.5}};
        for (std::size_t i = 0; i < columns.size(); ++i)
            list.setColumnProperties(columns[i], static_cast<std::int16_t>(i));
        list.applyColumnProperties();
        struct Case {
            std::int16_t x;
            bool local;
            std::uint16_t column;
        };
        for (const Case& test : {Case{0, true, 0}, Case{50, true, 0}, Case{52, true, 0xFFFF}, Case{54, true, 1},
                                 Case{62, false, 0xFFFF}, Case{64, false, 1}, Case{500, true, 0xFFFF}})
            EXPECT_EQ(list.getColumnAt(ScreenPoint(test.x, 0), test.local), test.column) << test.x;
        struct RowCase {
            std::int16_t y;
            std::uint16_t row;
        };
        // The header takes y 0 to 19. Row 0 covers 20 to 36 and row 1 starts at 37. Row 2 ends at
        // 68, and 69 is past the last of the three rows.
        for (const RowCase& test :
             {RowCase{10, 0xFFFF}, RowCase{20, 0}, RowCase{36, 0}, RowCase{37, 1}, RowCase{68, 2}, RowCase{69, 0xFFFF}})
            EXPECT_EQ(list.getRowAt(ScreenPoint(0, test.y), true), test.row) << test.y;
        // A non-local point is first moved into list coordinates; here screen y 76 lands on row 0.
        EXPECT_EQ(list.getRowAt(ScreenPoint(0, 76), false), 0);
    });
}

// -1 appends. A position past the end pads up to it: 10 with 2 on 5 rows gives 12. A negative
// position cuts the run: -3 with 5 inserts 2 rows at the front, and -3 with 2 inserts none. A zero
// count also inserts nothing but still answers true.
TEST_F(ListControlTest, RowInsertsClampTheirRun)
{
    struct Case {
        std::int16_t position;
        std::int16_t count;
        bool answer;
        std::int16_t rows;
    };
    for (const Case& test : {Case{-1, 2, true, 7}, Case{10, 2, true, 12}, Case{-3, 5, true, 7}, Case{-3, 2, true, 5},
                             Case{2, 0, true, 5}, Case{0, 1, true, 6}}) {
        SCOPED_TRACE(std::to_string(test.position) + "," + std::to_string(test.count));
        withList(5, 1, [&](ListControl& list, std::int16_t id) {
            for (std::int16_t row = 0; row < 5; ++row)
                list.setCellText(String(std::to_string(row).c_str()), row, 0);
            EXPECT_EQ(list.insertRows(test.position, test.count), test.answer);
            EXPECT_EQ(list.getItemCount(), test.rows);
            EXPECT_EQ(host(id).rows.size(), static_cast<std::size_t>(test.rows));
        });
    }
    withList(5, 1, [&](ListControl& list, std::int16_t id) {
        for (std::int16_t row = 0; row < 5; ++row)
            list.setCellText(String(std::to_string(row).c_str()), row, 0);
        list.insertRows(-3, 5);
        // Inserting -3 with 5 added two blank rows at the front, so the old row 0 moved to row 2.
        EXPECT_EQ(host(id).rows[2].cells[0].text, "0");
        // On 7 rows ("", "", "0", "1", ...), inserting at 3 puts a blank row there and pushes "1"
        // down to row 4.
        list.insertRows(3, 1);
        EXPECT_EQ(host(id).rows[3].cells[0].text, "");
        EXPECT_EQ(host(id).rows[4].cells[0].text, "1");
    });
}

// The limit is 32767 rows, the largest int16. From 32760 rows, position 32767 pads 7 rows and adds
// 1, which makes 32768. -1 with 8 also makes 32768. Position 32762 with 5 pads 2 and adds 5,
// reaching exactly 32767, after which even one appended row is refused.
TEST_F(ListControlTest, NoInsertTakesTheListPast32767Rows)
{
    withList(32760, 1, [&](ListControl& list, std::int16_t id) {
        // A position past the end widens the run to 8 rows: one too many.
        EXPECT_FALSE(list.insertRows(32767, 1));
        EXPECT_FALSE(list.insertRows(-1, 8));
        EXPECT_EQ(list.getItemCount(), 32760);
        EXPECT_TRUE(list.insertRows(32762, 5));
        EXPECT_EQ(list.getItemCount(), 32767);
        EXPECT_FALSE(list.appendRows(1));
        EXPECT_EQ(host(id).rows.size(), 32767u);
    });
}

// With rows 1, 3 and 6 selected out of 10: erasing rows 2 and 3 drops the selection on 3 and moves
// 6 to 4. A negative start cuts the run, so -2 with 4 erases rows 0 and 1, and again leaves {1,
// 4}. A start past the end erases nothing but still answers true. A run past the end is cut at the
// last row.
TEST_F(ListControlTest, ErasesKeepTheSelectionOnTheRowsThatStay)
{
    struct Case {
        const char* name;
        std::int16_t start;
        std::int16_t count;
        std::int16_t rows;
        std::vector<std::int16_t> selected;
    };
    const std::vector<Case> cases = {
        {"rows 2 and 3", 2, 2, 8, {1, 4}},        {"the last row", -1, 1, 9, {1, 3, 6}},
        {"past the end", 10, 1, 10, {1, 3, 6}},   {"a negative start", -2, 4, 8, {1, 4}},
        {"a run past the end", 5, 20, 5, {1, 3}}, {"every row", 0, 10, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        withList(10, 1, [&](ListControl& list, std::int16_t id) {
            for (std::int16_t row : {1, 3, 6})
                list.select(true, row);
            EXPECT_TRUE(list.eraseRows(test.start, test.count));
            EXPECT_EQ(list.getItemCount(), test.rows);
            EXPECT_EQ(host(id).rows.size(), static_cast<std::size_t>(test.rows));
            EXPECT_EQ(selectedRows(list), test.selected);
            EXPECT_EQ(host(id).drawDisabled, 0);
        });
    }
}

TEST_F(ListControlTest, IteratorsWalkEveryRowOrTheSelectedOnes)
{
    withList(4, 1, [&](ListControl& list, std::int16_t) {
        // With nothing selected, begin(2) is already end(). Out-of-range arguments such as 7 and
        // -1 give end() as well.
        EXPECT_TRUE(list.begin(2) == list.end());
        EXPECT_TRUE(list.begin(7) == list.end());
        EXPECT_TRUE(list.begin(-1) == list.end());
        list.select(true, 1);
        list.select(true, 2);
        EXPECT_EQ(list.rbegin(2)->getIndex(), 2);
        EXPECT_EQ(list.begin(3)->getIndex(), 0);
        std::int16_t count = 0;
        for (auto row = list.begin(0); row != list.end(); ++row)
            ++count;
        EXPECT_EQ(count, 4);
        // A node at -1 is past the end: moving it throws, while its reads answer false and 0
        // instead of throwing.
        ListControl::Node past(&list, -1);
        EXPECT_THROW(past.moveForward(0), orvanta::TracedException);
        EXPECT_FALSE(past.isSelected());
        EXPECT_EQ(past.getUserData(), 0);
    });
}

TEST_F(ListControlTest, RowAndHeaderCallsAddressTheHostFromOne)
{
    withList(5, 2, [&](ListControl& list, std::int16_t id) {
        list.applyColumnProperties();
        // The host row with index 3 gets the status directly; no offset appears in the host's
        // vector.
        list.setItemStatus(7, 3);
        EXPECT_EQ(host(id).rows[3].status, 7);
        EXPECT_EQ(list.getItemStatus(3), 7);
        // User data keeps all 64 bits of a value wider than 32 bits. A row past the end (5 of 5
        // rows) reads 0.
        list.setUserData(0x123456789, 4);
        EXPECT_EQ(list.getUserData(4), 0x123456789);
        EXPECT_EQ(list.getUserData(5), 0);
        list.setItemColour(orvanta::Colour(1.0, 0.0, 0.0, 1.0), 0);
        // Each colour channel is scaled from 0.0–1.0 to 0–65535.
        EXPECT_EQ(host(id).rows[0].colour, (DG::Colour16{65535, 0, 0}));
        // Row 9 does not exist in a 5-row list, yet its colour reads back fully opaque.
        EXPECT_EQ(list.getItemColour(9).getAlpha8(), 255);
        list.setTextStyle(orvanta::TextStyle(2, 3.0), 1);
        EXPECT_EQ(host(id).rows[1].style, 32);
        list.setHeaderItemCount(2);
        list.setHeaderItemText(String("Name"), 0);
        // Index 2 is past the header count of 2, so this text is not stored and reads back empty.
        list.setHeaderItemText(String("None"), 2);
        EXPECT_EQ(host(id).header[0].text, "Name");
        EXPECT_EQ(list.getHeaderItemText(0), String("Name"));
        EXPECT_EQ(list.getHeaderItemText(2), String());
        list.setHeaderItemMinSize(30, 1);
        // A size below the minimum of 30 is raised to 30, and the applied size is returned.
        EXPECT_EQ(list.setHeaderItemSize(10, 1), 30);
        EXPECT_EQ(list.setHeaderItemSize(10, 5), 2);
        list.setOwnerDrawn(true, 1);
        EXPECT_TRUE(host(id).tabs[1].ownerDrawn);
        // Column 2 does not exist in a 2-column list, so both the setter and the style read throw.
        EXPECT_THROW(list.setColumnProperties(ListControl::ColumnProperty(), 2), orvanta::TracedException);
        EXPECT_THROW(list.getColumnStyle(-1), orvanta::TracedException);
    });
}

TEST_F(ListControlTest, CopiesAndFewerColumnsKeepTheirLayout)
{
    withList(3, 3, [&](ListControl& list, std::int16_t) {
        list.setColumnProperties(ListControl::ColumnProperty(40, 0.0), 0);
        // setItemCount changes rows and columns together: 4 rows and 2 columns.
        EXPECT_TRUE(list.setItemCount(4, 2));
        EXPECT_EQ(list.getValueCount(), 2);
        EXPECT_EQ(list.getItemCount(), 4);
        // The clone keeps the row and column counts and the 40-pixel width of column 0.
        const std::unique_ptr<orvanta::DialogControl> copy = list.clone();
        auto& copied = dynamic_cast<ListControl&>(*copy);
        EXPECT_EQ(copied.getItemCount(), 4);
        EXPECT_EQ(copied.getValueCount(), 2);
        EXPECT_EQ(copied.getColumnStyle(0).width, 40);
    });
}

}  // namespace
}  // namespace dialogtest
