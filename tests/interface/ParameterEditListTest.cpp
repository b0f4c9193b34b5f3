// The parameter edit list over the stand-in's attribute list (item 3 of the
// Parameters dialog, with a second attribute list possible on item 4 and a
// plain list box on item 5): row counts, the rows the host list shows,
// user edits written into the parameters before the edit event, menus,
// selection and iteration.

#include "DialogFixture.h"

#include "foundation/TracedException.h"
#include "host/vbal/AttributeList.h"
#include "host/vbal/AttributeListItems.h"
#include "interface/ListControl.h"
#include "interface/ParameterEditEvent.h"
#include "interface/ParameterEditList.h"
#include "parameters/AngleParameter.h"
#include "parameters/BooleanParameter.h"
#include "parameters/ColourParameter.h"
#include "parameters/Int32Setting.h"
#include "parameters/IntegerParameter.h"
#include "parameters/IntensityParameter.h"
#include "parameters/LengthParameter.h"
#include "parameters/LongParameter.h"
#include "parameters/MaterialParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/PenParameter.h"
#include "parameters/SeparatorParameter.h"
#include "parameters/StringParameter.h"
#include "parameters/StringSetting.h"
#include "parameters/SwitchParameter.h"
#include "parameters/TitleParameter.h"
#include "standin/vbal/Testing.h"

namespace dialogtest {
namespace {

using orvanta::ControlLink;
using orvanta::IntegerParameter;
using orvanta::Parameter;
using orvanta::ParameterEditList;
using orvanta::ParameterList;
using orvanta::String;

// The resource id of the Parameters dialog that hosts the lists under test.
constexpr std::int16_t ParametersDialog = 32007;
constexpr std::int16_t ParameterListItem = 3;
constexpr std::int16_t SecondListItem = 4;
constexpr std::int16_t PlainListItem = 5;

// A list of integer parameters named by names.
ParameterList integers(const std::vector<const char*>& names)
{
    // Every parameter starts at value 0, in the order of names.
    ParameterList list;
    for (const char* name : names)
        list.append(std::make_unique<IntegerParameter>(String(name), std::int16_t{0}));
    return list;
}

std::vector<std::string> parameterNames(const ParameterEditList& list)
{
    std::vector<std::string> names;
    // Rows that carry no parameter give an empty name, which is how padded rows show up in the
    // expectations.
    for (std::int16_t row = 0; row < list.getItemCount(); ++row)
        names.emplace_back(list.getParameterName(row).cStr());
    return names;
}

// The host list's rows as "kind name", members indented.
std::vector<std::string> hostRows(std::int16_t dialId, std::int16_t item = ParameterListItem)
{
    std::vector<std::string> rows;
    // Rows that belong to a group get a two-space indent, so the expected vectors show group
    // membership directly.
    for (const VBAL::APIAttributeListItem* row : VBAL::Testing::GetRows(dialId, item))
        rows.push_back(std::string(row->GetGroup() != nullptr ? "  " : "") + row->GetKindName() + " " +
                       row->GetName().ToCStr());
    return rows;
}

class ParameterEditListTest : public DialogTest {
protected:
    // Runs the Parameters dialog with a list on item 3 (and whatever more
    // builds), then test while it is open.
    template <class Test>
    void withList(Recorder* recorder, std::function<void(ProbeDialog&)> more, Test test)
    {
        // The list is created in make, when the dialog builds its controls, so it is bound to the
        // dialog's panel. The pointer is only used inside the driver, while the dialog is open.
        ParameterEditList* list = nullptr;
        ProbeDialog dialog(ParametersDialog);
        if (recorder != nullptr)
            dialog.subscribe(recorder);
        dialog.make = [&](ProbeDialog& self) {
            list = new ParameterEditList(ControlLink(ParameterListItem, &self), 0);
            if (more)
                more(self);
        };
        // After the test body the driver clicks item 2 to end the dialog. Any events raised inside
        // the body have therefore been delivered before withList returns.
        run(dialog, [&](std::int16_t id) {
            test(*list, id);
            DG::Testing::Click(id, 2);
        });
    }
    template <class Test>
    void withList(Test test)
    {
        withList(nullptr, nullptr, test);
    }
    // Fills list with parameters as the add-on's dialogs do.
    static void fill(ParameterEditList& list, ParameterList& parameters)
    {
        // Updates stay off while the rows are rebuilt, so the host list does one full refresh for
        // the whole fill; the titles test checks a count of 1 and that updates end up enabled.
        list.setUpdateEnabled(false);
        // Clearing to zero rows first makes the following setParameters with -1 place the
        // parameters from row 0.
        list.setItemCount(0, 1);
        list.setParameters(parameters, -1);
        list.redraw();
        list.setUpdateEnabled(true);
    }
};

TEST_F(ParameterEditListTest, RowCountsFollowInsertsErasesAndFills)
{
    struct Case {
        const char* name;
        std::int16_t rows;
        std::function<bool(ParameterEditList&)> change;
        bool answer;
        std::int16_t after;
    };
    // The spans clip to row 0 and to the end. insertRows(-1, n) appends, and a position past the
    // end pads up to it: 10 plus 2 gives 12. A span starting below 0 keeps only its part from row
    // 0 on: -2 with 3 covers -2..0, so one row is inserted. Totals above 32767 fail and change
    // nothing: 32767+1 and 1+32767 are both refused. eraseRows(-1, n) takes the last row.
    const std::vector<Case> cases = {
        {"insert 2 at -1", 3, [](ParameterEditList& l) { return l.insertRows(-1, 2); }, true, 5},
        {"insert 2 at 10 adds the rows up to it", 3, [](ParameterEditList& l) { return l.insertRows(10, 2); }, true,
         12},
        {"insert 2 at -3 inserts nothing", 3, [](ParameterEditList& l) { return l.insertRows(-3, 2); }, true, 3},
        {"insert 3 at -2 inserts one at 0", 3, [](ParameterEditList& l) { return l.insertRows(-2, 3); }, true, 4},
        {"insert up to 32767", 32766, [](ParameterEditList& l) { return l.insertRows(-1, 1); }, true, 32767},
        {"insert past 32767", 32767, [](ParameterEditList& l) { return l.insertRows(-1, 1); }, false, 32767},
        {"a far position widens past 32767", 32000, [](ParameterEditList& l) { return l.insertRows(32767, 1); }, false,
         32000},
        {"append 32767 to 1 row", 1, [](ParameterEditList& l) { return l.appendRows(32767); }, false, 1},
        {"erase 5 from -1 takes the last row", 4, [](ParameterEditList& l) { return l.eraseRows(-1, 5); }, true, 3},
        {"erase 3 from -2 takes row 0", 4, [](ParameterEditList& l) { return l.eraseRows(-2, 3); }, true, 3},
        {"erase past the end", 4, [](ParameterEditList& l) { return l.eraseRows(4, 1); }, true, 4},
        {"erase everything", 4, [](ParameterEditList& l) { return l.eraseRows(0, 40); }, true, 0},
        {"a negative row count", 4, [](ParameterEditList& l) { return l.setItemCount(-1, 1); }, false, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParameterEditList list(ControlLink(ParameterListItem), test.rows);
        EXPECT_EQ(test.change(list), test.answer);
        EXPECT_EQ(list.getItemCount(), test.after);
        // Every row keeps its place in the entries.
        EXPECT_NO_THROW(list.getParameterName(static_cast<std::int16_t>(test.after - 1)));
    }
}

TEST_F(ParameterEditListTest, ErasesKeepTheOtherRowsParameters)
{
    struct Case {
        std::int16_t first;
        std::int16_t count;
        std::vector<std::string> left;
    };
    // -1,5 removes only the last row (d), -2,3 clips to row 0 (a), and 1,2 removes b and c.
    for (const Case& test : {Case{-1, 5, {"a", "b", "c"}}, Case{-2, 3, {"b", "c", "d"}}, Case{1, 2, {"a", "d"}}}) {
        ParameterList parameters = integers({"a", "b", "c", "d"});
        ParameterEditList list(ControlLink(ParameterListItem), 0);
        list.setParameters(parameters, -1);
        list.eraseRows(test.first, test.count);
        EXPECT_EQ(parameterNames(list), test.left) << test.first << " " << test.count;
    }
}

TEST_F(ParameterEditListTest, SetParametersGrowsTheRowsFromFirst)
{
    ParameterList three = integers({"a", "b", "c"});
    ParameterList two = integers({"x", "y"});
    ParameterEditList list(ControlLink(ParameterListItem), 0);
    list.setParameters(three, -1);
    EXPECT_EQ(parameterNames(list), (std::vector<std::string>{"a", "b", "c"}));
    // A first row of 5 on 3 rows pads rows 3 and 4 with no parameter, which gives the empty names,
    // then places x and y at rows 5 and 6.
    list.setParameters(two, 5);
    EXPECT_EQ(parameterNames(list), (std::vector<std::string>{"a", "b", "c", "", "", "x", "y"}));
    // Starting at row 1 overwrites rows 1 and 2 in place; the row count stays 7.
    list.setParameters(two, 1);
    EXPECT_EQ(parameterNames(list), (std::vector<std::string>{"a", "x", "y", "", "", "x", "y"}));
    // A first row of -2 leaves the count as it was.
    list.setParameters(two, -2);
    EXPECT_EQ(list.getItemCount(), 7);
    EXPECT_TRUE(list.setItemCount(0, 1));
    // getSelected(0) gives the first selected row from row 0 on, and -1 when none is selected.
    EXPECT_EQ(list.getSelected(0), -1);
}

TEST_F(ParameterEditListTest, TitlesGroupTheFlaggedRowsAfterThem)
{
    ParameterList parameters;
    // Flag 1 marks a row as a member of the nearest title above it; flag 0 rows stand at top
    // level.
    auto add = [&](Parameter* parameter, std::int16_t flags) {
        parameter->setFlags(flags);
        parameters.append(std::unique_ptr<Parameter>(parameter));
    };
    add(new IntegerParameter(String("early"), std::int16_t{1}), 1);
    add(new orvanta::TitleParameter(String("T")), 0);
    add(new IntegerParameter(String("a"), std::int16_t{1}), 1);
    add(new IntegerParameter(String("b"), std::int16_t{2}), 1);
    add(new IntegerParameter(String("c"), std::int16_t{3}), 0);
    auto* titled = new orvanta::TitleParameter(String("U"));
    titled->setDescription(String("Second title"));
    add(titled, 0);
    add(new IntegerParameter(String("d"), std::int16_t{4}), 1);
    withList([&](ParameterEditList& list, std::int16_t id) {
        fill(list, parameters);
        // "early" has flag 1 but no title above it, so it stays at top level. "c" (flag 0) ends
        // group T. Title U shows its description "Second title" as the group's name.
        EXPECT_EQ(hostRows(id), (std::vector<std::string>{"int early", "group T", "  int a", "  int b", "int c",
                                                          "group Second title", "  int d"}));
        // Title rows carry no setting, and their text is the description when one is set.
        EXPECT_EQ(list.getSetting(1), nullptr);
        EXPECT_EQ(std::string(list.getText(5).cStr()), "Second title");
        const VBAL::APIAttributeList* host = VBAL::Testing::FindList(id, ParameterListItem);
        ASSERT_NE(host, nullptr);
        EXPECT_TRUE(host->IsUpdateEnabled());
        // Despite seven rows, fill caused a single full refresh because updates were off
        // throughout.
        EXPECT_EQ(host->GetFullRefreshCount(), 1);
        // A redraw without a change of the rows shows the values again only.
        dynamic_cast<IntegerParameter&>(*parameters[2]).setValue(9);
        list.redraw();
        EXPECT_EQ(VBAL::Testing::GetRows(id, ParameterListItem)[2]->DescribeValue(), "9");
        EXPECT_EQ(host->GetFullRefreshCount(), 2);
        // The dump shows the members under their titles.
        const std::string dump = DG::Testing::Dump(id);
        // The dump numbers rows from 1 and indents group members by two more spaces than top-level
        // rows.
        for (const char* line : {"attribute list 7 rows", "2   group \"T\"\n", "3     int \"a\" = 9\n",
                                 "5   int \"c\" = 3\n", "7     int \"d\" = 4\n"})
            EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    });
}

TEST_F(ParameterEditListTest, TypesWithoutAnItemStillCountAsRows)
{
    ParameterList parameters;
    parameters.append(std::make_unique<orvanta::AngleParameter>(String("angle"), 1.0));
    parameters.append(std::make_unique<orvanta::SwitchParameter>(String("switch"), true));
    parameters.append(std::make_unique<orvanta::ColourParameter>(String("colour"), std::int16_t{1}));
    parameters.append(std::make_unique<orvanta::IntensityParameter>(String("intensity"), 1.0));
    parameters.append(std::make_unique<orvanta::SeparatorParameter>(String("separator")));
    parameters.append(std::make_unique<orvanta::MaterialParameter>(String("material"), std::int16_t{1}));
    // A type code whose class is not the list's: a 32-bit integer.
    parameters.append(std::make_unique<orvanta::LongParameter>(String("long"), std::int32_t{1}));
    withList([&](ParameterEditList& list, std::int16_t id) {
        fill(list, parameters);
        // All seven parameters count as rows and keep their names, even though none of them
        // produced a host row.
        EXPECT_EQ(list.getItemCount(), 7);
        EXPECT_TRUE(hostRows(id).empty());
        EXPECT_EQ(parameterNames(list), (std::vector<std::string>{"angle", "switch", "colour", "intensity", "separator",
                                                                  "material", "long"}));
        // Such rows have no setting, cannot be selected, and find does not return them.
        EXPECT_EQ(list.getSetting(0), nullptr);
        EXPECT_FALSE(list.isSelected(0));
        EXPECT_EQ(list.find(String("angle"), 0), list.end());
    });
}

TEST_F(ParameterEditListTest, UserEditsAreStoredBeforeTheEditEvent)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Parameter>()> make;
        std::string entry;
        std::string stored;
    };
    // Integer entries are truncated toward zero and clamped to -32768..32767, so "40000" stores
    // 32767. A check entry of "on" stores "1".
    const std::vector<Case> cases = {
        {"an integer truncated", [] { return std::make_unique<IntegerParameter>(String("n"), std::int16_t{7}); }, "7.9",
         "7"},
        {"a negative integer truncated toward zero",
         [] { return std::make_unique<IntegerParameter>(String("n"), std::int16_t{7}); }, "-7.9", "-7"},
        {"an integer above the 16-bit range",
         [] { return std::make_unique<IntegerParameter>(String("n"), std::int16_t{7}); }, "40000", "32767"},
        {"an integer below the 16-bit range",
         [] { return std::make_unique<IntegerParameter>(String("n"), std::int16_t{7}); }, "-40000", "-32768"},
        {"a length", [] { return std::make_unique<orvanta::LengthParameter>(String("n"), 1.0); }, "2.5", "2.5"},
        {"a pen", [] { return std::make_unique<orvanta::PenParameter>(String("n"), std::int16_t{1}); }, "12", "12"},
        {"a check", [] { return std::make_unique<orvanta::BooleanParameter>(String("n"), false); }, "on", "1"},
        {"a text", [] { return std::make_unique<orvanta::StringParameter>(String("n"), String("old")); }, "new", "new"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ParameterList parameters;
        parameters.append(test.make());
        // Each edit records two item events on item 3, yet seenValues gets one entry, so only one
        // of them is a ParameterEditEvent.
        Recorder recorder({'ITEV'});
        std::vector<std::string> seenValues;
        recorder.onReceive = [&](const orvanta::Event& event) {
            if (const auto* edit = dynamic_cast<const orvanta::ParameterEditEvent*>(&event)) {
                EXPECT_EQ(edit->getParameter(), parameters[0].get());
                EXPECT_EQ(edit->getRow(), 0);
                // Reading the parameter inside the handler already gives the stored value, which
                // shows the write happens before the event.
                seenValues.emplace_back(edit->getParameter()->getText(0, 0).cStr());
            }
        };
        withList(&recorder, nullptr, [&](ParameterEditList& list, std::int16_t id) {
            fill(list, parameters);
            // Host row numbers are 1-based: row 1 is list row 0.
            ASSERT_TRUE(VBAL::Testing::EditRow(id, ParameterListItem, 1, test.entry));
        });
        EXPECT_EQ(std::string(parameters[0]->getText(0, 0).cStr()), test.stored);
        EXPECT_EQ(seenValues, std::vector<std::string>{test.stored});
        EXPECT_EQ(recorder.seen, (std::vector<std::string>{"ITEV 3 6", "ITEV 3 6"}));
    }
}

TEST_F(ParameterEditListTest, MenusChooseByTextOrByValue)
{
    // oneBased shifts the stored index by one, and allowsCustom keeps a free text field that
    // offers the entries as suggestions.
    auto menuOf = [](std::vector<const char*> texts, bool custom, bool oneBased) {
        auto menu = std::make_shared<ParameterEditList::ValueMenu>();
        for (const char* text : texts)
            menu->entries.push_back({std::make_shared<orvanta::StringSetting>(String(text)), orvanta::Image()});
        menu->allowsCustom = custom;
        menu->oneBased = oneBased;
        return menu;
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Parameter>()> make;
        std::shared_ptr<ParameterEditList::ValueMenu> menu;
        std::string kind;
        std::string shown;
        std::string entry;
        std::string stored;
    };
    auto integer = [](std::int16_t value) {
        return [value] { return std::make_unique<IntegerParameter>(String("n"), value); };
    };
    auto text = [](const char* value) {
        return [value] { return std::make_unique<orvanta::StringParameter>(String("n"), String(value)); };
    };
    // For integers the value is the choice index. With 0-based indexing, value 0 shows "Small" and
    // choosing "Large" stores 2; with one-based indexing, value 1 shows "Small" and "Large" stores
    // 3. Value 5 on a one-entry menu shows nothing chosen, "(0 of 1)", and picking "Small" stores
    // 0. Text parameters choose the entry with equal text and store the text.
    const std::vector<Case> cases = {
        {"value 0 shows the first choice", integer(0), menuOf({"Small", "Medium", "Large"}, false, false), "choice",
         "\"Small\" (1 of 3)", "Large", "2"},
        {"a one-based menu", integer(1), menuOf({"Small", "Medium", "Large"}, false, true), "choice",
         "\"Small\" (1 of 3)", "Large", "3"},
        {"a value past the choices leaves none chosen", integer(5), menuOf({"Small"}, false, false), "choice",
         "\"\" (0 of 1)", "Small", "0"},
        {"a text chooses its equal", text("Beta"), menuOf({"Alpha", "Beta"}, false, false), "choice",
         "\"Beta\" (2 of 2)", "Alpha", "Alpha"},
        {"custom texts keep a field with suggestions", text("mine"), menuOf({"Alpha", "Beta"}, true, false), "text",
         "\"mine\" suggests \"Alpha\" \"Beta\"", "other", "other"},
        {"a text without menu", text("mine"), nullptr, "text", "\"mine\"", "other", "other"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto parameter = test.make();
        withList([&](ParameterEditList& list, std::int16_t id) {
            list.insertParameter(parameter.get(), String(), orvanta::Image(), 0, 0, test.menu, -1);
            list.redraw();
            const auto rows = VBAL::Testing::GetRows(id, ParameterListItem);
            // insertParameter alone followed by redraw gives exactly one host row, whose kind
            // depends on the menu.
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0]->GetKindName(), test.kind);
            EXPECT_EQ(rows[0]->DescribeValue(), test.shown);
            ASSERT_TRUE(VBAL::Testing::EditRow(id, ParameterListItem, 1, test.entry));
        });
        EXPECT_EQ(std::string(parameter->getText(0, 0).cStr()), test.stored);
    }
}

TEST_F(ParameterEditListTest, AnArrayRowShowsAndEditsItsCell)
{
    auto parameter = std::make_unique<orvanta::StringParameter>(String("names"), String(), 0, 1, 0, true);
    parameter->setValues({String("first"), String("second")}, 1);
    Recorder recorder({'ITEV'});
    std::vector<std::int32_t> cells;
    recorder.onReceive = [&](const orvanta::Event& event) {
        if (const auto* edit = dynamic_cast<const orvanta::ParameterEditEvent*>(&event)) {
            cells.push_back(edit->getRow());
            cells.push_back(edit->getColumn());
        }
    };
    withList(&recorder, nullptr, [&](ParameterEditList& list, std::int16_t id) {
        // The cell arguments 1 and 0 select the parameter's value at index 1. The row shows
        // "Second name" in place of the parameter's name.
        list.insertParameter(parameter.get(), String("Second name"), orvanta::Image(), 1, 0, nullptr, 0);
        list.redraw();
        EXPECT_EQ(hostRows(id), std::vector<std::string>{"text Second name"});
        EXPECT_EQ(VBAL::Testing::GetRows(id, ParameterListItem)[0]->DescribeValue(), "\"second\"");
        ASSERT_TRUE(VBAL::Testing::EditRow(id, ParameterListItem, 1, "changed"));
    });
    // Only cell 1 changes, and the edit event reports that same cell as row 1, column 0.
    EXPECT_EQ(std::string(parameter->getText(0, 0).cStr()), "first");
    EXPECT_EQ(std::string(parameter->getText(1, 0).cStr()), "changed");
    EXPECT_EQ(cells, (std::vector<std::int32_t>{1, 0}));
}

TEST_F(ParameterEditListTest, SetSelectedSelectsTheRowAloneWhateverItsFlag)
{
    ParameterList parameters = integers({"a", "b", "c"});
    withList([&](ParameterEditList& list, std::int16_t) {
        fill(list, parameters);
        // Whatever the flag passed, the given row becomes the only selected one: getSelected(0)
        // reports row 1 here.
        list.setSelected(false, 1);
        EXPECT_EQ(list.getSelected(0), 1);
        list.setSelected(true, 2);
        std::vector<std::int16_t> selected;
        for (auto row = list.begin(2); row != list.end(); ++row)
            selected.push_back(row->getIndex());
        EXPECT_EQ(selected, std::vector<std::int16_t>{2});
        // Searching for "c" from -5 finds the selected row 2, while starting from -1 finds
        // nothing, and starting from row 1 misses "a" at row 0.
        EXPECT_TRUE(list.find(String("c"), -5)->isSelected());
        EXPECT_EQ(list.find(String("c"), -1), list.end());
        EXPECT_EQ(list.find(String("a"), 1), list.end());
    });
}

TEST_F(ParameterEditListTest, IteratorsAndNodesThrowAtTheEnd)
{
    ParameterList parameters = integers({"a"});
    withList([&](ParameterEditList& list, std::int16_t) {
        fill(list, parameters);
        auto row = list.begin(0);
        EXPECT_EQ(std::string(row->getText().cStr()), "a");
        // Starting past the last row gives end directly.
        EXPECT_EQ(list.begin(7), list.end());
        ParameterEditList::Node node = *row;
        // A node at the only row cannot move forward; it answers false once, and the next call
        // throws with the method's name as the message.
        EXPECT_FALSE(node.moveForward(0));
        try {
            node.moveForward(0);
            ADD_FAILURE() << "no exception";
        } catch (const orvanta::TracedException& exception) {
            EXPECT_EQ(std::string(exception.getMessage().cStr()), "ParameterEditList::Node::moveForward");
        }
        // Dereferencing end throws rather than yielding a node.
        EXPECT_THROW(*list.end(), orvanta::TracedException);
    });
}

TEST_F(ParameterEditListTest, SelectionEventsComeFromParameterListsOnly)
{
    // One 'LSTP' observer serves the panel with the first list's item id:
    // a second list's selection is reported under it; a list control's
    // list box on the same panel raises nothing for the parameter lists.
    ParameterList first = integers({"a", "b"});
    ParameterList second = integers({"x", "y"});
    ParameterEditList* other = nullptr;
    Recorder recorder({'ITEV'});
    withList(
        &recorder,
        [&](ProbeDialog& self) {
            // Both extra controls are made inside make, on the same panel as the list on item 3.
            other = new ParameterEditList(ControlLink(SecondListItem, &self), 0);
            new orvanta::ListControl(ControlLink(PlainListItem, &self), 2, 1, orvanta::ListControl::ColumnProperty());
        },
        [&](ParameterEditList& list, std::int16_t id) {
            fill(list, first);
            fill(*other, second);
            // The 1-based host rows 2 and 1 become selected list rows 1 and 0.
            ASSERT_TRUE(VBAL::Testing::SelectRow(id, ParameterListItem, 2));
            ASSERT_TRUE(VBAL::Testing::SelectRow(id, SecondListItem, 1));
            ASSERT_TRUE(DG::Testing::SelectListRows(id, PlainListItem, {1}));
            EXPECT_EQ(list.getSelected(0), 1);
            EXPECT_EQ(other->getSelected(0), 0);
        });
    // There is one event per selection, in order: the second list's selection is reported under
    // item 3, and the plain list box raises its own event on item 5.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"ITEV 3 6", "ITEV 3 6", "ITEV 5 6"}));
}

TEST_F(ParameterEditListTest, RowOperationsReachTheRowsHostItems)
{
    ParameterList parameters = integers({"a", "b"});
    parameters[1]->setDescription(String("Second"));
    withList([&](ParameterEditList& list, std::int16_t id) {
        fill(list, parameters);
        EXPECT_EQ(std::string(list.getText(0).cStr()), "a");
        // A description replaces the name as the row's text.
        EXPECT_EQ(std::string(list.getText(1).cStr()), "Second");
        list.setText(String("Renamed"), 0);
        list.setUserData(42, 0);
        EXPECT_EQ(list.getUserData(0), 42);
        // User data is kept per row; a row that does not exist answers 0.
        EXPECT_EQ(list.getUserData(5), 0);
        // Showing a value does not write the parameter.
        list.setSetting(orvanta::Int32Setting(5), 1);
        // The row shows an Int32Setting that reads back 5, while the parameter still reads "0".
        EXPECT_EQ(list.getSetting(1)->getKind(), orvanta::Int32Setting(0).getKind());
        std::int32_t shown = 0;
        EXPECT_EQ(list.getSetting(1)->getInt32(shown), 5);
        EXPECT_EQ(std::string(parameters[1]->getText(0, 0).cStr()), "0");
        // setText renamed host row 0, and row 1 shows its description.
        EXPECT_EQ(hostRows(id), (std::vector<std::string>{"int Renamed", "int Second"}));
        list.setEnabled(false, 0);
        // A disabled row refuses edits and a hidden row refuses selection. A row of -1 applies to
        // every row, and enabling them all again makes row 1 selectable.
        EXPECT_FALSE(VBAL::Testing::EditRow(id, ParameterListItem, 1, "3"));
        list.setVisible(false, 1);
        EXPECT_FALSE(VBAL::Testing::SelectRow(id, ParameterListItem, 2));
        list.setEnabled(true, 0);
        list.setEnabled(false, -1);
        EXPECT_FALSE(VBAL::Testing::SelectRow(id, ParameterListItem, 1));
        list.setEnabled(true, -1);
        EXPECT_TRUE(VBAL::Testing::SelectRow(id, ParameterListItem, 1));
        // Moving and growing act on the list's item.
        const DG::Rect before = DG::Testing::FindItem(id, ParameterListItem)->rect;
        // The first point grows and the second moves: the left edge shifts by 1 and the width
        // grows by 5.
        list.moveAndGrowBy(orvanta::ScreenPoint(5, 6, 0), orvanta::ScreenPoint(1, 2, 0));
        const DG::Rect after = DG::Testing::FindItem(id, ParameterListItem)->rect;
        EXPECT_EQ(after.left, before.left + 1);
        EXPECT_EQ(after.GetWidth(), before.GetWidth() + 5);
    });
}

TEST_F(ParameterEditListTest, AMenuChangesARowsKindAtTheNextRebuild)
{
    ParameterList parameters = integers({"size"});
    auto menu = std::make_shared<ParameterEditList::ValueMenu>();
    for (const char* text : {"Small", "Large"})
        menu->entries.push_back({std::make_shared<orvanta::StringSetting>(String(text)), orvanta::Image()});
    withList([&](ParameterEditList& list, std::int16_t id) {
        fill(list, parameters);
        // A menu set on an existing row does not change it on a plain redraw, which still shows
        // "int size". The row becomes a choice only once setItemCount rebuilds the rows.
        list.setMenu(menu, 0);
        list.redraw();
        EXPECT_EQ(hostRows(id), std::vector<std::string>{"int size"});
        list.setItemCount(2, 1);
        list.redraw();
        EXPECT_EQ(hostRows(id), std::vector<std::string>{"choice size"});
        EXPECT_EQ(list.getItemCount(), 2);
    });
}

TEST_F(ParameterEditListTest, AClonesRowsOutliveTheOriginal)
{
    // A clone shares the rows, the host list and the item observer; once the
    // original is gone an edit is still stored but raises no event of it.
    ParameterList parameters = integers({"a"});
    Recorder recorder({'ITEV'});
    std::unique_ptr<orvanta::DialogControl> copy;
    withList(&recorder, nullptr, [&](ParameterEditList& list, std::int16_t id) {
        fill(list, parameters);
        // The clone is kept outside the dialog so it is still alive after the original leaves the
        // panel.
        copy = list.clone();
        auto& clone = dynamic_cast<ParameterEditList&>(*copy);
        EXPECT_EQ(clone.getHostList(), list.getHostList());
        // Removing the original control from the panel leaves the clone holding the shared rows
        // and host list.
        list.getPanel()->removeControl(ParameterListItem);
        // The edit is still written into the parameter, and the clone still knows the row's
        // parameter.
        ASSERT_TRUE(VBAL::Testing::EditRow(id, ParameterListItem, 1, "5"));
        EXPECT_EQ(std::string(clone.getParameterName(0).cStr()), "a");
    });
    EXPECT_EQ(std::string(parameters[0]->getText(0, 0).cStr()), "5");
    // No parameter list owns the item any more: neither the selection nor the edit is raised.
    EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(ParameterEditListTest, AnOwnerMayRefillTheListInItsEditEvent)
{
    // The edited row's item is replaced while its edit is still being told.
    ParameterList parameters = integers({"a", "b"});
    ParameterEditList* shown = nullptr;
    Recorder recorder({'ITEV'});
    int edits = 0;
    // The handler rebuilds the whole list during the edit event, replacing the edited row's item
    // while it is still being reported.
    recorder.onReceive = [&](const orvanta::Event& event) {
        if (dynamic_cast<const orvanta::ParameterEditEvent*>(&event) == nullptr)
            return;
        ++edits;
        fill(*shown, parameters);
    };
    withList(&recorder, nullptr, [&](ParameterEditList& list, std::int16_t id) {
        shown = &list;
        fill(list, parameters);
        // The second edit acts on the rebuilt row and both edits reach the handler; the host row
        // and the parameter end with 13.
        ASSERT_TRUE(VBAL::Testing::EditRow(id, ParameterListItem, 2, "12"));
        ASSERT_TRUE(VBAL::Testing::EditRow(id, ParameterListItem, 2, "13"));
        EXPECT_EQ(VBAL::Testing::GetRows(id, ParameterListItem)[1]->DescribeValue(), "13");
    });
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(std::string(parameters[1]->getText(0, 0).cStr()), "13");
}

}  // namespace
}  // namespace dialogtest
