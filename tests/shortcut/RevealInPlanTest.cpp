// "Reveal in Plan" on projects built for each road a user can take: what the
// host shows afterwards (window, storey, selection, layers) and the exact
// notification.

#include "shortcut/ShortcutFixture.h"

#include "host/dg/Alert.h"
#include "host/gsroot/DebugOutput.h"

#include <algorithm>
#include <sstream>

namespace shortcuttest {

namespace {

const char* const PleaseNote = "Please note:";
const char* const NothingShown =
    "Please select at least one element that is part of the model and could be seen in the "
    "floor plan";
// The whole alert when every selected element is hidden by the renovation filter, with no note
// prefix.
const char* const AllHidden = "The selection can't be shown in the Floor Plan because its renovation status is hidden. "
                              "Pick a different renovation filter to make the selection visible";

// Each line starts with a newline and a dash so lines append straight after PleaseNote, e.g.
// PleaseNote + hiddenLine(1) + otherStoreyLine(1000).
std::string hiddenLine(int count)
{
    return "\n- " + std::to_string(count) +
           " of the selected elements can't be shown in the Floor Plan because their renovation "
           "status is hidden";
}

std::string otherStoreyLine(int count)
{
    return "\n- " + std::to_string(count) +
           " of the selected elements are on a different storey. The storey of the last selected "
           "element is displayed";
}

constexpr std::int16_t Demolished = 3;

// Whether the debug output shows an event of the given class and code taken
// by the add-on (its event log writes one line per event).
bool eventLogged(const std::string& output, const std::string& eventClass, const std::string& code)
{
    // Both parts must be on one line; "Type:" has no blank after the colon while "Source: " has
    // one.
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        if (line.find("Source: " + eventClass) != std::string::npos && line.find("Type:" + code) != std::string::npos)
            return true;
    return false;
}

// A renovation filter that hides demolished elements, made active.
void hideDemolished(API::HostProject& project)
{
    // Added to the project's filters and made current, so in these tests an element with
    // renovation status Demolished is reported as hidden.
    API::RenovationFilter filter;
    filter.guid = API::makeGuid(900);
    filter.name = "Hide Demolished";
    filter.showDemolished = false;
    project.renovationFilters.push_back(filter);
    project.getState().renovationFilter = filter.guid;
}

// Three walls on storey 2 and then one on storey 1 are selected in that order: the last picks
// storey 1 and is the only one selected in the plan, and the other three give otherStoreyLine(3).
TEST_F(Shortcut, LastSelectedElementDecidesTheStoreyAndTheOthersAreCounted)
{
    const API::GuidRecord upper1 = addWall(2);
    const API::GuidRecord upper2 = addWall(2);
    const API::GuidRecord upper3 = addWall(2);
    const API::GuidRecord lower = addWall(1);
    project().select(ModelDatabase, {}, {upper1, upper2, upper3, lower});
    showDatabase(ModelDatabase);
    std::size_t alertsBeforeTheSwitch = 0;
    // Records the alert count when the 'CHWD' request arrives, to prove that the note is shown
    // before the switch.
    host.during('CHWD', [&] { alertsBeforeTheSwitch = DG::AlertScript::GetRecords().size(); });
    GS::DebugOutput::Clear();

    reveal();

    EXPECT_TRUE(eventLogged(GS::DebugOutput::Peek(), "SCPR", "RIPE"))
        << "the menu publishes ('SCPR','RIPE') and the tool takes it";
    EXPECT_EQ(alertsBeforeTheSwitch, 1u) << "the note is shown in the starting window";
    EXPECT_EQ(DG::AlertScript::GetRecords().front().type, DG_INFORMATION);
    EXPECT_EQ(project().getCurrentWindow().typeCode, PlanDatabase);
    EXPECT_EQ(project().getCurrentStorey(), 1);
    EXPECT_EQ(project().getSelectedGuids(PlanDatabase), std::vector<API::GuidRecord>{lower});
    EXPECT_EQ(alertTexts(), std::vector<std::string>{PleaseNote + otherStoreyLine(3)});
    EXPECT_EQ(DG::AlertScript::GetRecords().front().title, "Notification");
    EXPECT_EQ(host.countRequests('DOOM'), 1u);
    EXPECT_EQ(host.getRequestLog().back().selector, static_cast<API::Selector>('DOOM'))
        << "the zoom request comes last";
}

// Both cases hide the last selected wall, on storey 2; the one before, on storey 1, is revealed in
// the first case and is hidden too in the second, which shows only AllHidden and stays in the
// model window with no 'DOOM' request.
TEST_F(Shortcut, ElementsHiddenByTheRenovationFilter)
{
    struct Case {
        const char* name;
        bool otherVisible;
        std::vector<std::string> alerts;
        std::int32_t windowAfter;
    };
    const Case cases[] = {
        {"last selected hidden, the one before revealed", true, {PleaseNote + hiddenLine(1)}, PlanDatabase},
        {"every selected element hidden", false, {AllHidden}, ModelDatabase},
    };
    for (const Case& road : cases) {
        SCOPED_TRACE(road.name);
        // TearDown and then SetUp gives each case a fresh fixture, since the first case changes
        // window, storey and selection.
        TearDown();
        SetUp();
        hideDemolished(project());
        std::vector<API::GuidRecord> selected;
        const API::GuidRecord before = addWall(1);
        if (!road.otherVisible)
            project().findElement(before)->record.header.renovationStatus = Demolished;
        selected.push_back(before);
        const API::GuidRecord last = addWall(2);
        project().findElement(last)->record.header.renovationStatus = Demolished;
        selected.push_back(last);
        project().select(ModelDatabase, {}, selected);
        showDatabase(ModelDatabase);

        reveal();

        EXPECT_EQ(alertTexts(), road.alerts);
        EXPECT_EQ(project().getCurrentWindow().typeCode, road.windowAfter);
        if (road.otherVisible) {
            EXPECT_EQ(project().getCurrentStorey(), 1);
            EXPECT_EQ(project().getSelectedGuids(PlanDatabase), std::vector<API::GuidRecord>{before});
        } else {
            EXPECT_EQ(project().getCurrentDatabase().typeCode, ModelDatabase)
                << "the starting drawing is current again";
            EXPECT_EQ(project().getCurrentStorey(), 0);
            EXPECT_TRUE(project().getSelectedGuids(PlanDatabase).empty());
            EXPECT_EQ(host.countRequests('DOOM'), 0u);
        }
    }
}

// The worksheet and its storey-less wall are made once; each case only clears alerts and request
// logs before selecting and revealing again.
TEST_F(Shortcut, NothingToRevealShowsItemFiveAndGoesBack)
{
    API::HostDatabase& worksheet = project().addDatabase(WorksheetDatabase, "Worksheet");
    const API::GuidRecord sheetGuid = worksheet.guid;
    const API::GuidRecord drawn = project().addElementTo(WorksheetDatabase, sheetGuid, WallType).record.header.guid;
    struct Case {
        const char* name;
        std::vector<API::GuidRecord> selection;
    };
    for (const Case& road : {Case{"only elements without a storey", {drawn}}, Case{"nothing selected", {}}}) {
        SCOPED_TRACE(road.name);
        DG::AlertScript::Clear();
        host.clearLogs();
        project().select(WorksheetDatabase, sheetGuid, road.selection);
        showDatabase(WorksheetDatabase, sheetGuid);

        reveal();

        EXPECT_EQ(alertTexts(), std::vector<std::string>{NothingShown});
        EXPECT_EQ(project().getCurrentDatabase().typeCode, WorksheetDatabase);
        EXPECT_EQ(project().getCurrentWindow().typeCode, WorksheetDatabase);
        EXPECT_EQ(project().getCurrentStorey(), 0);
        EXPECT_TRUE(project().getSelectedGuids(PlanDatabase).empty());
        // No 'CHWD' request is sent, and the worksheet window stays current.
        EXPECT_EQ(host.countRequests('CHWD'), 0u);
    }
}

TEST_F(Shortcut, AnElementOnAHiddenLayerIsSelectedAndItsLayerShown)
{
    // Flag bit 1 makes layer 7 the hidden layer; the wall on storey 2 is put on that layer.
    API::Attribute& layer = project().getAttributes().put(2, 7, "Hidden Layer");
    layer.header.flags = 1;
    const API::GuidRecord wall = addWall(2, 7);
    project().select(ModelDatabase, {}, {wall});
    showDatabase(ModelDatabase);

    reveal();

    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(project().getCurrentWindow().typeCode, PlanDatabase);
    EXPECT_EQ(project().getCurrentStorey(), 2);
    EXPECT_EQ(project().getSelectedGuids(PlanDatabase), std::vector<API::GuidRecord>{wall});
    EXPECT_EQ(project().getAttributes().find(2, 7)->header.flags & 1, 0) << "the layer stays visible";
}

// Only the elements taken into the floor plan have their layers shown; an
// element passed over keeps its hidden layer.
TEST_F(Shortcut, OnlyRevealedElementsHaveTheirLayersShown)
{
    struct Case {
        const char* name;
        bool demolished;
        std::int16_t storey;
        std::string note;
    };
    // Case one puts the passed-over wall on storey 2, case two on storey 1 but demolished; either
    // way the last selected wall, on storey 1 with layer 8, is revealed.
    const Case cases[] = {
        {"passed over for its storey", false, 2, PleaseNote + otherStoreyLine(1)},
        {"passed over for its renovation status", true, 1, PleaseNote + hiddenLine(1)},
    };
    for (const Case& road : cases) {
        SCOPED_TRACE(road.name);
        TearDown();
        SetUp();
        hideDemolished(project());
        project().getAttributes().put(2, 7, "Passed Over").header.flags = 1;
        project().getAttributes().put(2, 8, "Revealed").header.flags = 1;
        const API::GuidRecord passedOver = addWall(road.storey, 7);
        if (road.demolished)
            project().findElement(passedOver)->record.header.renovationStatus = Demolished;
        const API::GuidRecord revealed = addWall(1, 8);
        project().select(ModelDatabase, {}, {passedOver, revealed});
        showDatabase(ModelDatabase);

        reveal();

        EXPECT_EQ(alertTexts(), std::vector<std::string>{road.note});
        EXPECT_EQ(project().getCurrentWindow().typeCode, PlanDatabase);
        EXPECT_EQ(project().getCurrentStorey(), 1);
        EXPECT_EQ(project().getSelectedGuids(PlanDatabase), std::vector<API::GuidRecord>{revealed});
        EXPECT_EQ(project().getAttributes().find(2, 8)->header.flags & 1, 0);
        // Layer 7 keeps bit 1 because its wall was not taken into the plan.
        EXPECT_EQ(project().getAttributes().find(2, 7)->header.flags & 1, 1);
    }
}

// The section holds proxies of a storey-1 wall and column; the plan selection must be the two
// originals, not the proxies, in any order.
TEST_F(Shortcut, ASelectionInASectionIsRevealedThroughItsProxies)
{
    const API::GuidRecord wall = addWall(1);
    const API::GuidRecord column = project().addElement(ColumnType, 1).record.header.guid;
    API::HostDatabase& section = project().addDatabase(SectionDatabase, "Section A");
    const API::GuidRecord sectionGuid = section.guid;
    const API::GuidRecord wallProxy =
        project().addSectionElement(SectionDatabase, sectionGuid, wall).record.header.guid;
    const API::GuidRecord columnProxy =
        project().addSectionElement(SectionDatabase, sectionGuid, column).record.header.guid;
    project().select(SectionDatabase, sectionGuid, {wallProxy, columnProxy});
    showDatabase(SectionDatabase, sectionGuid);

    reveal();

    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(project().getCurrentWindow().typeCode, PlanDatabase);
    EXPECT_EQ(project().getCurrentStorey(), 1);
    const std::vector<API::GuidRecord> selected = project().getSelectedGuids(PlanDatabase);
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_NE(std::find(selected.begin(), selected.end(), wall), selected.end());
    EXPECT_NE(std::find(selected.begin(), selected.end(), column), selected.end());
}

TEST_F(Shortcut, RunFromTheFloorPlanItRevealsThePlansOwnSelection)
{
    const API::GuidRecord first = addWall(2);
    const API::GuidRecord second = addWall(2);
    project().select(PlanDatabase, {}, {first, second});
    showDatabase(PlanDatabase);

    reveal();

    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(project().getCurrentWindow().typeCode, PlanDatabase);
    EXPECT_EQ(project().getCurrentStorey(), 2);
    std::vector<API::GuidRecord> selected = project().getSelectedGuids(PlanDatabase);
    // Both lists are sorted because the order of the plan's selection is not part of what is
    // checked.
    std::sort(selected.begin(), selected.end());
    std::vector<API::GuidRecord> expected{first, second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected, expected);
}

// 1000 walls on storey 2 come first, then a demolished wall and the last wall, both on storey 1:
// the hidden line comes first, then otherStoreyLine(1000), whose count std::to_string writes as
// plain digits.
TEST_F(Shortcut, TheNoteListsHiddenBeforeOtherStoreysWithPlainCounts)
{
    hideDemolished(project());
    std::vector<API::GuidRecord> selected;
    for (int count = 0; count < 1000; ++count)
        selected.push_back(addWall(2));
    const API::GuidRecord demolished = addWall(1);
    project().findElement(demolished)->record.header.renovationStatus = Demolished;
    selected.push_back(demolished);
    const API::GuidRecord last = addWall(1);
    selected.push_back(last);
    project().select(ModelDatabase, {}, selected);
    showDatabase(ModelDatabase);

    reveal();

    EXPECT_EQ(alertTexts(), std::vector<std::string>{PleaseNote + hiddenLine(1) + otherStoreyLine(1000)});
    EXPECT_EQ(project().getCurrentWindow().typeCode, PlanDatabase);
    EXPECT_EQ(project().getCurrentStorey(), 1);
    EXPECT_EQ(project().getSelectedGuids(PlanDatabase), std::vector<API::GuidRecord>{last});
}

TEST_F(Shortcut, WithoutACurrentDrawingNothingHappens)
{
    const API::GuidRecord wall = addWall(2);
    project().select(ModelDatabase, {}, {wall});
    showDatabase(ModelDatabase);
    // Failing the 'GDAT' request leaves no current drawing; reveal still answers NoError, shows
    // nothing and sends none of the four requests checked below.
    host.injectFailure('GDAT', API::ErrGeneral);

    EXPECT_EQ(reveal(), API::NoError);

    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(project().getCurrentWindow().typeCode, ModelDatabase);
    EXPECT_EQ(project().getCurrentStorey(), 0);
    EXPECT_TRUE(project().getSelectedGuids(PlanDatabase).empty());
    for (const API::Selector selector : {'CDAT', 'CHWD', 'CSTO', 'DOOM'})
        EXPECT_EQ(host.countRequests(selector), 0u);
}

}  // namespace

}  // namespace shortcuttest
