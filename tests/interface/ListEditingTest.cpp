// Cells of the fixture's list (item 5 of the Lists dialog) edited in place
// by the text edit (item 3) and the integer edit (item 4) before it, the
// list observer's events and the item and resize subscribers.

#include "DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/ListBox.h"
#include "interface/ActionEvent.h"
#include "interface/ListCellUpdateEvent.h"
#include "foundation/TracedException.h"
#include "interface/DialogEvent.h"
#include "interface/EditText.h"
#include "interface/IntText.h"
#include "interface/ItemEvent.h"
#include "interface/ItemSubscriber.h"
#include "interface/ListControl.h"
#include "interface/ListHeaderResizeEvent.h"
#include "interface/ResizeEvent.h"
#include "interface/ResizeSubscriber.h"
#include "parameters/LengthSetting.h"
#include "parameters/StringSetting.h"

#include <stdexcept>

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::EditText;
using orvanta::FieldProxy;
using orvanta::IntText;
using orvanta::ListControl;
using orvanta::String;

// Item ids in the Lists dialog. The two editors come before the list item 5, and LateEditor 6
// comes after it.
constexpr std::int16_t TextEditor = 3;
constexpr std::int16_t IntEditor = 4;
constexpr std::int16_t EditedListItem = 5;
constexpr std::int16_t LateEditor = 6;

// Filled by the make callback, so the pointers are only set while the dialog is open.
struct Controls {
    ListControl* list = nullptr;
    EditText* text = nullptr;
    IntText* number = nullptr;
    EditText* late = nullptr;
};

class ListEditingTest : public DialogTest {
protected:
    // Runs the Lists dialog with a 10-row, 2-column list whose column 1 is
    // edited by the text edit; panel (when not null) is subscribed to it.
    template <class Test>
    void withEditors(Test test, Recorder* panel = nullptr)
    {
        Controls controls;
        ProbeDialog dialog(ListsDialog);
        // The panel subscribes before the dialog is built, so it sees every event from the start.
        if (panel != nullptr)
            dialog.subscribe(panel);
        dialog.make = [&](ProbeDialog& self) {
            controls.text = new EditText(ControlLink(TextEditor, &self));
            controls.number = new IntText(ControlLink(IntEditor, &self));
            controls.list = new ListControl(ControlLink(EditedListItem, &self), 10, 2, ListControl::ColumnProperty());
            controls.late = new EditText(ControlLink(LateEditor, &self));
            // The columns are applied before any cell text is set.
            controls.list->applyColumnProperties();
            for (std::int16_t row = 0; row < 10; ++row)
                controls.list->setCellText(String(("cell " + std::to_string(row)).c_str()), row, 1);
            // Column 1 is edited through the text edit. The attachment must succeed, or every test
            // in this fixture would be working on a column without an editor.
            EXPECT_TRUE(controls.list->setColumnProperties(controls.text, ListControl::ColumnProperty(), 1));
        };
        run(dialog, [&](std::int16_t id) {
            test(controls, id);
            Testing::Click(id, 2);
        });
    }
    // The host-side state of the list box, used to check what actually reached the dialog manager.
    static const DG::ListBoxState& host(std::int16_t id) { return Testing::FindItem(id, EditedListItem)->list; }
    static std::string cell(std::int16_t id, std::size_t row, std::size_t column)
    {
        return host(id).rows.at(row).cells.at(column).text;
    }
    // Host rows are numbered from one, so the click goes to row + 1.
    static bool selectRow(std::int16_t id, std::int16_t row)
    {
        return Testing::ClickListCell(id, EditedListItem, static_cast<std::int16_t>(row + 1), 1);
    }
};

TEST_F(ListEditingTest, AnEditIsWrittenBackWhenAnotherRowIsSelected)
{
    withEditors([&](Controls& controls, std::int16_t id) {
        // Selecting row 2 attaches the text edit to column 1 (dialItem 3), while column 0 has no
        // editor (dialItem 0).
        ASSERT_TRUE(selectRow(id, 2));
        EXPECT_EQ(controls.list->getEditedRow(), 2);
        EXPECT_EQ(host(id).tabs[1].dialItem, TextEditor);
        EXPECT_EQ(host(id).tabs[0].dialItem, 0);
        EXPECT_TRUE(Testing::SetText(id, TextEditor, "edited"));
        // Moving to another row commits the typed text both into the cell and into the column's
        // store as a string setting.
        ASSERT_TRUE(selectRow(id, 5));
        EXPECT_EQ(cell(id, 2, 1), "edited");
        EXPECT_EQ(controls.list->getSetting(2, 1)->getKind(), orvanta::StringSetting().getKind());
        String stored;
        controls.list->getProxy(1)->getSetting(2)->getText(stored);
        EXPECT_EQ(stored, String("edited"));
        // Back and forth without a change writes nothing.
        DGListSetTabItemText(id, EditedListItem, 3, 2, GS::UniString("host"));
        ASSERT_TRUE(selectRow(id, 2));
        ASSERT_TRUE(selectRow(id, 5));
        EXPECT_EQ(cell(id, 2, 1), "host");
    });
}

TEST_F(ListEditingTest, WriteBackAndFieldEditingAreSwitchedPerColumn)
{
    withEditors([&](Controls& controls, std::int16_t id) {
        // With write-back off for column 1, the typed text is dropped when the row is left.
        controls.list->setWriteBack(false, 1);
        ASSERT_TRUE(selectRow(id, 2));
        Testing::SetText(id, TextEditor, "lost");
        ASSERT_TRUE(selectRow(id, 5));
        EXPECT_EQ(cell(id, 2, 1), "cell 2");

        // With field editing off, selecting a row still loads the stored setting into the text
        // edit, but the edit is not attached to the column's tab.
        controls.list->setFieldEditing(false, 1);
        EXPECT_FALSE(controls.list->isFieldEditing(1));
        controls.list->setSetting(orvanta::StringSetting(String("loaded")), 3, 1);
        ASSERT_TRUE(selectRow(id, 3));
        EXPECT_EQ(DGGetItemText(id, TextEditor).ToCStr(), "loaded");
        EXPECT_EQ(host(id).tabs[1].dialItem, 0);
    });
}

TEST_F(ListEditingTest, TheStoredValueChoosesTheEditorWithRealValuesFallingBackToKind9)
{
    withEditors([&](Controls& controls, std::int16_t) {
        ListControl& list = *controls.list;
        // The number editor is registered for kind 9 in column 0. Row 4 has no stored value yet,
        // so it has no editor.
        EXPECT_TRUE(list.setFieldControl(controls.number, 0, 9));
        EXPECT_EQ(list.getFieldControl(0, 4), nullptr);
        // A length setting is a real value; with no editor registered for its own kind it falls
        // back to the kind-9 editor.
        list.getProxy(0)->setSetting(std::make_unique<orvanta::LengthSetting>(2.5), 4);
        EXPECT_EQ(list.getFieldControl(0, 4), controls.number);
        // Column 1's column-wide editor answers for any row and any kind.
        EXPECT_EQ(list.getFieldControl(1, 4), controls.text);
        EXPECT_EQ(list.getKindControl(1, 0), controls.text);
        // An editor after the list, or of a column the list lacks, is refused.
        EXPECT_FALSE(list.setFieldControl(controls.late, 0, 0));
        EXPECT_FALSE(list.setFieldControl(controls.text, 2, 0));
        // Column 0 has only the kind-9 editor, so row 1 with no stored value has none.
        EXPECT_EQ(list.getFieldControl(0, 1), nullptr);
        // Column 2 does not exist in a 2-column list, so asking for its proxy throws.
        EXPECT_THROW(list.getProxy(2), orvanta::TracedException);
    });
}

TEST_F(ListEditingTest, CellValuesComeFromTheCellTheStoreOrTheEditor)
{
    withEditors([&](Controls& controls, std::int16_t id) {
        ListControl& list = *controls.list;
        // Column 0's cell text is read back as a setting.
        list.setCellText(String("plain"), 1, 0);
        String text;
        list.getSetting(1, 0)->getText(text);
        EXPECT_EQ(text, String("plain"));
        // The cell text is converted once and kept for the row.
        EXPECT_EQ(list.getProxy(1)->getSetting(6), nullptr);
        list.getSetting(6, 1)->getText(text);
        EXPECT_EQ(text, String("cell 6"));
        ASSERT_NE(list.getProxy(1)->getSetting(6), nullptr);
        // Row 10 is past the 10 rows (0 to 9), so no setting is returned.
        EXPECT_EQ(list.getSetting(10, 1), nullptr);

        ASSERT_TRUE(selectRow(id, 6));
        Testing::SetText(id, TextEditor, "typed");
        // Clearing while the row is being edited also empties the cell and the editor. An empty
        // setting is left in the store rather than a null one.
        list.clearSetting(6, 1);
        EXPECT_EQ(cell(id, 6, 1), "");
        EXPECT_EQ(DGGetItemText(id, TextEditor).ToCStr(), "");
        ASSERT_NE(list.getProxy(1)->getSetting(6), nullptr);
        EXPECT_TRUE(list.getProxy(1)->getSetting(6)->isEmpty());
    });
}

TEST_F(ListEditingTest, LeavingARowWithoutAnEditKeepsItsCellText)
{
    withEditors([&](Controls&, std::int16_t id) {
        ASSERT_TRUE(selectRow(id, 1));
        // Selecting a row loads its cell text into the text edit.
        EXPECT_EQ(DGGetItemText(id, TextEditor).ToCStr(), "cell 1");
        ASSERT_TRUE(selectRow(id, 2));
        EXPECT_EQ(cell(id, 1, 1), "cell 1");
    });
}

TEST_F(ListEditingTest, ThePanelOpenedBroadcastHidesTheEditors)
{
    withEditors([&](Controls& controls, std::int16_t id) {
        ASSERT_TRUE(selectRow(id, 1));
        EXPECT_TRUE(Testing::FindItem(id, TextEditor)->visible);
        // Publishing a DialogEvent with code 1 ends editing: there is no edited row and the
        // editors are hidden.
        controls.list->publish(
            orvanta::DialogEvent(1, ControlLink(EditedListItem, controls.list->getPanel()), nullptr, nullptr));
        EXPECT_EQ(controls.list->getEditedRow(), -1);
        EXPECT_FALSE(Testing::FindItem(id, TextEditor)->visible);
    });
}

TEST_F(ListEditingTest, ErasingTheEditedRowMovesTheEditorsToTheRowAfter)
{
    withEditors([&](Controls& controls, std::int16_t id) {
        ASSERT_TRUE(selectRow(id, 3));
        Testing::SetText(id, TextEditor, "kept");
        // Erasing rows 2 and 3 while row 3 is edited shifts the old row 4 into row 2, where the
        // editor now sits.
        EXPECT_TRUE(controls.list->eraseRows(2, 2));
        // The commit happened before the erase; row 4 is now row 2.
        EXPECT_EQ(controls.list->getEditedRow(), 2);
        EXPECT_EQ(cell(id, 2, 1), "cell 4");
        // Erasing rows 0 to 7 ends editing altogether.
        EXPECT_TRUE(controls.list->eraseRows(0, 8));
        EXPECT_EQ(controls.list->getEditedRow(), -1);
    });
}

TEST_F(ListEditingTest, FieldProxiesGrowOnDemandAndRefuseNegativeRows)
{
    FieldProxy proxy;
    // Inserting 3 rows into an empty proxy gives 3 slots. Reading row 1000 grows it to 1001 slots
    // and returns null.
    proxy.insertRows(0, 3);
    EXPECT_EQ(proxy.getSetting(1000), nullptr);
    EXPECT_EQ(proxy.getSlotCount(), 1001u);
    // Negative rows throw on both reading and writing.
    EXPECT_THROW(proxy.getSetting(-1), orvanta::TracedException);
    EXPECT_THROW(proxy.setSetting(nullptr, -1), orvanta::TracedException);
    proxy.setSetting(std::make_unique<orvanta::StringSetting>(String("a")), 2);
    // The copy is taken before the erase and keeps its own setting at row 2.
    const FieldProxy copy(proxy);
    // A negative start cuts the run, so -1 with 2 erases only row 0. The setting at 2 moves to 1,
    // and the slots drop from 1001 to 1000.
    proxy.eraseRows(-1, 2);
    EXPECT_EQ(proxy.getSlotCount(), 1000u);
    EXPECT_NE(proxy.getSetting(1), nullptr);
    EXPECT_NE(const_cast<FieldProxy&>(copy).getSetting(2), nullptr);
}

// ---- the observer ----------------------------------------------------------------

TEST_F(ListEditingTest, ClicksBecomeActionEventsWithTheirModifiers)
{
    struct Case {
        std::int16_t modifiers;
        std::int16_t code;
    };
    // Each modifier combination maps to its own code in the mouse event data: none gives 0, Shift
    // 4, Command with Shift 1, and Option 2.
    for (const Case& test :
         {Case{DG::NoModifier, 0}, Case{DG::Shift, 4}, Case{DG::Command | DG::Shift, 1}, Case{DG::Option, 2}}) {
        SCOPED_TRACE(test.modifiers);
        Recorder panel({'ACEV'});
        std::vector<std::int16_t> codes;
        panel.onReceive = [&](const orvanta::Event& event) {
            const auto* action = dynamic_cast<const orvanta::ActionEvent*>(&event);
            // Only events that carry list mouse data are recorded. The last event seen has none,
            // so codes holds two entries.
            if (action != nullptr && action->getData() != nullptr)
                codes.push_back(static_cast<const DG::ListBoxItemMouseEventArg*>(action->getData())->modifiers);
        };
        withEditors(
            [&](Controls& controls, std::int16_t id) {
                ASSERT_TRUE(Testing::DoubleClickListCell(id, EditedListItem, 3, 2, test.modifiers));
                // The list records its click point: header 20 plus 2 rows of 16 plus 1 gives y 53
                // for host row 3.
                EXPECT_EQ(controls.list->getClickPoint().y, 20 + 2 * 16 + 1);
            },
            &panel);
        EXPECT_EQ(panel.seen, (std::vector<std::string>{"ACEV 5 4", "ACEV 5 5", "ACEV 2 0"}));
        EXPECT_EQ(codes, (std::vector<std::int16_t>{test.code, test.code}));
    }
}

class CountingItems : public orvanta::ItemSubscriber {
public:
    bool handle(const orvanta::ItemEvent& event) override
    {
        // Only events from the list item are counted, and returning false leaves each event
        // unhandled.
        if (event.getItemId() == EditedListItem)
            ++count;
        return false;
    }
    int count = 0;
};

TEST_F(ListEditingTest, EachSelectionChangeIsOneItemEvent)
{
    CountingItems items;
    ProbeDialog dialog(ListsDialog);
    dialog.subscribe(&items);
    dialog.make = [](ProbeDialog& self) {
        new ListControl(ControlLink(EditedListItem, &self), 4, 1, ListControl::ColumnProperty());
    };
    run(dialog, [&](std::int16_t id) {
        // Selecting the same rows a second time changes nothing and raises no event. Clicking row
        // 2 changes the selection and raises the second event. Row 5 does not exist in a 4-row
        // list, so that selection fails and raises nothing, for 2 events in all.
        EXPECT_TRUE(Testing::SelectListRows(id, EditedListItem, {1, 3}));
        EXPECT_TRUE(Testing::SelectListRows(id, EditedListItem, {1, 3}));
        EXPECT_TRUE(Testing::ClickListCell(id, EditedListItem, 2, 1));
        EXPECT_FALSE(Testing::SelectListRows(id, EditedListItem, {5}));
        Testing::Click(id, 2);
    });
    EXPECT_EQ(items.count, 2);
}

TEST_F(ListEditingTest, HeaderResizesRaiseThreeEventsAnsweringZero)
{
    Recorder panel({'LHRE', 'LHCE', 'LHDE'});
    std::vector<std::int16_t> phases;
    std::vector<std::int16_t> readBack;
    panel.onReceive = [&](const orvanta::Event& event) {
        if (const auto* resize = dynamic_cast<const orvanta::ListHeaderResizeEvent*>(&event)) {
            phases.push_back(resize->getRecord()->phase);
            readBack.push_back(resize->getPhase());
        }
    };
    // The recorder answers true, yet each of the three resize phases still returns 0 to the host.
    panel.answer = true;
    withEditors(
        [&](Controls& controls, std::int16_t id) {
            controls.list->setHeaderItemCount(2);
            controls.list->setHeaderItemSize(50, 0);
            std::vector<std::int16_t> answers;
            // Dragging header 1 by 12 pixels widens column 0 from 50 to 62 and raises one event
            // for each of the phases 0, 1 and 2.
            ASSERT_TRUE(Testing::ResizeListHeader(id, EditedListItem, 1, 12, &answers));
            EXPECT_EQ(answers, (std::vector<std::int16_t>{0, 0, 0}));
            EXPECT_EQ(controls.list->getHeaderItemSize(0), 62);
            // A header click and a header drag each raise one event of their own kind after the
            // three resize events.
            EXPECT_TRUE(Testing::ClickListHeader(id, EditedListItem, 2));
            EXPECT_TRUE(Testing::DragListHeader(id, EditedListItem, 1, 2));
        },
        &panel);
    EXPECT_EQ(phases, (std::vector<std::int16_t>{0, 1, 2}));
    // Kept as the event reads it: "resize entered" reads back as phase 2.
    EXPECT_EQ(readBack, (std::vector<std::int16_t>{2, 1, 2}));
    EXPECT_EQ(panel.seen, (std::vector<std::string>{"LHRE 5 25", "LHRE 5 25", "LHRE 5 25", "LHCE 5 23", "LHDE 5 24"}));
}

TEST_F(ListEditingTest, OwnerDrawnCellsArePaintedThroughCellUpdateEvents)
{
    Recorder panel({'LCUE'});
    std::vector<std::pair<std::int16_t, std::int16_t>> cells;
    panel.onReceive = [&](const orvanta::Event& event) {
        if (const auto* update = dynamic_cast<const orvanta::ListCellUpdateEvent*>(&event))
            cells.emplace_back(update->getRow(), update->getColumn());
    };
    withEditors(
        [&](Controls& controls, std::int16_t id) {
            // Before the column is owner-drawn, the paint request is not taken and no event is
            // raised.
            EXPECT_FALSE(Testing::PaintListCell(id, EditedListItem, 2, 1));
            controls.list->setOwnerDrawn(true, 0);
            // The one-based host cell (2, 1) reaches the subscriber as row 1, column 0.
            EXPECT_TRUE(Testing::PaintListCell(id, EditedListItem, 2, 1));
        },
        &panel);
    EXPECT_EQ(panel.seen, (std::vector<std::string>{"LCUE 5 16"}));
    EXPECT_EQ(cells, (std::vector<std::pair<std::int16_t, std::int16_t>>{{1, 0}}));
}

TEST_F(ListEditingTest, DragsWithoutSubscribersGetTheDefaultAnswers)
{
    withEditors([&](Controls&, std::int16_t id) {
        DG::Testing::ListDragAnswers answers;
        // With no subscribers, each drag stage gets a fixed default answer.
        ASSERT_TRUE(Testing::DragListRows(id, EditedListItem, 4, nullptr, &answers));
        EXPECT_TRUE(answers.canStart);
        EXPECT_EQ(answers.startedEffect, 7);
        EXPECT_TRUE(answers.defaultBehaviour);
        EXPECT_EQ(answers.enteredEffect, 7);
        EXPECT_EQ(answers.movedEffect, 2);
        EXPECT_EQ(answers.feedback, 0);
        EXPECT_EQ(answers.droppedEffect, 7);
        const std::int16_t copy = 1;
        // Passing a copy effect of 1 changes only the moved answer, which becomes 1.
        ASSERT_TRUE(Testing::DragListRows(id, EditedListItem, 4, &copy, &answers));
        EXPECT_EQ(answers.movedEffect, 1);
    });
}

class MovingThree : public orvanta::ResizeSubscriber {
public:
    // Records the dialog's move/grow depth while the handler runs, then moves items 3, 4 and 6 one
    // pixel. Throws afterwards when fail is set.
    bool handle(const orvanta::ResizeEvent& event) override
    {
        const std::int16_t dialId = event.getLink().getPanelId();
        depths.push_back(DG::Testing::FindDialog(dialId)->moveGrowDepth);
        for (std::int16_t item : {3, 4, 6})
            DGMoveItem(dialId, item, 1, 0);
        if (fail)
            throw std::runtime_error("handler failed");
        return true;
    }
    std::vector<std::int32_t> depths;
    bool fail = false;
};

// receive wraps handle in exactly one move/grow batch. The depth is 1 inside the handler and back
// to 0 afterwards, even when the handler throws.
TEST_F(ListEditingTest, AResizeHandlersMovesFormOneBatchOnEveryPath)
{
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        MovingThree handler;
        handler.fail = fail;
        withEditors([&](Controls& controls, std::int16_t id) {
            orvanta::InterfacePanel* panel = controls.list->getPanel();
            const orvanta::ResizeEvent event(ControlLink(0, panel), nullptr);
            if (fail)
                EXPECT_THROW(handler.receive(event), std::runtime_error);
            else
                EXPECT_TRUE(handler.receive(event));
            EXPECT_EQ(Testing::FindDialog(id)->moveGrowDepth, 0);
            EXPECT_EQ(Testing::FindDialog(id)->moveGrowBatches, 1);
            // An item event is not a resize event, so receive returns false without calling
            // handle.
            EXPECT_FALSE(handler.receive(orvanta::ItemEvent(ControlLink(0, panel), nullptr)));
        });
        // Only the first receive reached handle, so exactly one depth was recorded.
        EXPECT_EQ(handler.depths, (std::vector<std::int32_t>{1}));
    }
}

}  // namespace
}  // namespace dialogtest
