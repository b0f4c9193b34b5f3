// The parameter panel on a tab page of a test dialog standing in for the
// object manager: the action of a parameter, the list with its search and
// filters, actions making new migrations, sources, methods, values, indices
// and calculations, values typed into the list, "Apply to others…" and the
// right-hand column moving with the manager.

#include "ParameterPanelFixture.h"

#include "CalculationSource.h"
#include "ParameterSource.h"
#include "ValueSource.h"

#include "interface/DialogControl.h"
#include "parameters/LengthParameter.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "standin/vbal/Testing.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace migrationtest {

namespace parameterpanel {
namespace {

using migration::ParameterMigration;
using migration::ParameterPanel;
using migration::Source;
using orvanta::Guid;
using orvanta::String;
using Action = ParameterMigration::Action;
using Method = Source::Method;

// The texts of the action menu's entries.
const char* const KeepDefault = "Keep Default Value";
const char* const CopySame = "Copy same param";
const char* const CopySelected = "Copy selected param";
const char* const ApplySources = "Apply selected sources";
const char* const ApplyValue = "Apply specified value";
const char* const ApplyCalculation = "Apply calculation";
// For the array parameter grid, the menu offers ApplySources and ApplyCalculated but neither
// CopySelected nor ApplyCalculation. The tests choose those two only for label.
const char* const ApplyCalculated = "Apply calculated value";

// The error alert of an invalid calculation.
const char* const UnknownWord = "The Parameter Calculation specifies an unknown property 'bogus'";

// Adds a migration named name with action to database; answers its Guid.
Guid addMigration(migration::ParameterMigrationDatabase& database, const char* name, Action action)
{
    // The record gets a new Guid and the given name but is attached to no pairing. Callers add the
    // answered Guid to a pairing's list themselves.
    const Guid guid = database.createRecord(Guid(), String(name), Guid());
    database.getRecord(guid, false)->setAction(action);
    return guid;
}

// A text parameter whose value is empty unless one is given.
std::unique_ptr<orvanta::Parameter> text(const char* name, const char* value = "")
{
    return std::make_unique<orvanta::StringParameter>(String(name), String(value));
}

class ParameterPanelTest : public PanelFixture {
protected:
    // The record of the parameter's migration in the pairing of original, or null.
    std::shared_ptr<ParameterMigration> migrationOf(const char* original, const char* name)
    {
        for (const Guid& guid : migrationsOf(original)) {
            auto record = database.getRecord(guid, false);
            if (record && record->getName() == String(name))
                return record;
        }
        return nullptr;
    }
    // Chooses the action entry of text for the selected parameter.
    static void chooseAction(std::int16_t page, const char* entry)
    {
        // The entry is matched by its text. A failure ends only this helper and names the entry.
        ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::ActionItem, entry)) << entry;
    }
    // Gives the selected array parameter copySources and adds sources by the
    // entries of the source menu.
    void withSources(std::int16_t page, const std::vector<const char*>& entries)
    {
        // The action is chosen first because the source menu shows only once the migration copies
        // sources.
        chooseAction(page, ApplySources);
        for (const char* entry : entries)
            ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::SourceItem, entry)) << entry;
    }
    // The texts of the sources of the selected parameter's migration.
    std::vector<std::string> sourceTexts()
    {
        std::vector<std::string> texts;
        // A parameter must be selected: the active settings are dereferenced without a check.
        for (const Source* source : panel().getActiveSettings()->migration->getSources())
            texts.emplace_back(source->getDescription(true).cStr());
        return texts;
    }
};

// getParameterAction decides in this order. First comes a migration in the pairing with exactly
// the parameter's name, case included, taking the first in list order. Next, a custom value of the
// same name and type gives applyValue. Next, the original part's parameter of the same name and
// type gives copyMatching. Anything else gives keepDefault. The Guid and record are filled only
// when a migration decides. The pairing is built per case with "Old Chair" as its original, so the
// original's parameters come from the library.
TEST_F(ParameterPanelTest, AParametersActionComesFromItsMigrationThenItsCustomValueThenTheOriginal)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<orvanta::Parameter>()> parameter;
        std::vector<std::pair<const char*, Action>> migrations;
        std::vector<std::function<std::unique_ptr<orvanta::Parameter>()>> customValues;
        Action expected;
        std::optional<std::size_t> expectedMigration;  // its position among migrations
    };
    const auto label = [] { return text("label"); };
    const auto matText = [] { return text("matText"); };
    const std::vector<Case> cases{
        {"a migration of the exact name wins over a custom value",
         label,
         {{"label", Action::applyCalculation}},
         {label},
         Action::applyCalculation,
         0},
        {"the first of two migrations of the name",
         matText,
         {{"matText", Action::copySources}, {"matText", Action::applyValue}},
         {},
         Action::copySources,
         0},
        {"a migration named in other case is not the parameter's",
         matText,
         {{"MATTEXT", Action::applyCalculation}},
         {},
         Action::copyMatching,
         std::nullopt},
        {"a custom value of the name and type", label, {}, {label}, Action::applyValue, std::nullopt},
        {"a custom value of another type",
         label,
         {},
         {[] { return std::make_unique<orvanta::RealParameter>(String("label"), 1.0); }},
         Action::keepDefault,
         std::nullopt},
        {"the original's parameter of the name and type", matText, {}, {}, Action::copyMatching, std::nullopt},
        {"the original's parameter of another type",
         [] { return std::make_unique<orvanta::RealParameter>(String("legs"), 4.0); },
         {},
         {},
         Action::keepDefault,
         std::nullopt},
        {"nothing of the name", [] { return text("frameWidth"); }, {}, {}, Action::keepDefault, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case has its own database and pairing, so Guids and custom values never leak
        // between cases.
        migration::ParameterMigrationDatabase records;
        migration::ObjectPairing pairing;
        pairing.setOriginalName(String("Old Chair"));
        std::vector<Guid> guids;
        for (const auto& [name, action] : test.migrations) {
            guids.push_back(addMigration(records, name, action));
            pairing.getParameterMigrations().push_back(guids.back());
        }
        // The custom value is built by the case's factory and handed over by reference.
        for (const auto& custom : test.customValues)
            pairing.setCustomParameter(*custom());
        Guid guid;
        std::shared_ptr<ParameterMigration> record;
        EXPECT_EQ(migration::getParameterAction(*test.parameter(), pairing, records, &guid, &record), test.expected);
        if (test.expectedMigration) {
            EXPECT_EQ(guid, guids[*test.expectedMigration]);
            EXPECT_EQ(record, records.getRecord(guid, false));
        } else {
            // With no deciding migration, the Guid stays invalid and the record null.
            EXPECT_FALSE(guid.isValid());
            EXPECT_EQ(record, nullptr);
        }
    }
}

// The list shows the replacement's parameters in library order: the three sizes, then the part's
// own. With no pairing, or a pairing whose replacement is not in the library, the list is empty.
// Then the filter boxes 2 to 6 and item 8 are disabled. The action pop-up and the Apply button
// stay hidden until a parameter is selected.
TEST_F(ParameterPanelTest, TheListShowsTheReplacementsParametersOnlyWithAPairingWhoseReplacementIsLoaded)
{
    struct Case {
        const char* name;
        const char* original;
        bool loaded;
        std::vector<std::string> listed;
    };
    const std::vector<std::string> newChair{"A", "B", "ZZYZX", "matText", "legs", "label", "grid", "frameWidth"};
    // Each case opens and closes its own host dialog.
    for (const Case& test : {Case{"a pairing", "Old Chair", true, newChair}, Case{"no pairing", nullptr, false, {}},
                             Case{"a replacement missing from the libraries", "Old Sofa", false, {}}}) {
        SCOPED_TRACE(test.name);
        withPanel(test.original, [&](std::int16_t page) {
            EXPECT_EQ(listedNames(), test.listed);
            // The list control's rows must match the panel's shown list one for one.
            EXPECT_EQ(VBAL::Testing::GetRows(page, ParameterPanel::ListItem).size(), test.listed.size());
            for (std::int16_t item : {2, 3, 4, 5, 6, 8})
                EXPECT_EQ(DG::Testing::FindItem(page, item)->enabled, test.loaded) << "item " << item;
            EXPECT_FALSE(shown(page, ParameterPanel::ActionItem)) << "nothing is selected";
            EXPECT_FALSE(shown(page, ParameterPanel::ApplyItem));
        });
    }
}

// A panel never placed on an open page takes these calls without effect and answers null for its
// lists and settings.
TEST_F(ParameterPanelTest, APanelWhosePageIsNotOpenShowsNothing)
{
    ParameterPanel closed;
    closed.loadPairing();
    closed.rebuildList();
    closed.refreshSelection();
    closed.moveControls(orvanta::ScreenPoint(10, 0));
    EXPECT_EQ(closed.getParameterList(), nullptr);
    EXPECT_EQ(closed.getShownList(), nullptr);
    EXPECT_EQ(closed.getActiveSettings(), nullptr);
}

// The search matches a part of the name or the description, ignoring case. "width" finds A through
// its description and frameWidth through its name. An empty search lists everything again.
TEST_F(ParameterPanelTest, TheSearchMatchesNamesAndDescriptionsInAnyCase)
{
    struct Case {
        const char* search;
        std::vector<std::string> listed;
    };
    withPanel("Old Chair", [&](std::int16_t page) {
        for (const Case& test :
             {Case{"width", {"A", "frameWidth"}}, Case{"WIDTH", {"A", "frameWidth"}}, Case{"Wid", {"A", "frameWidth"}},
              Case{"mat", {"matText"}}, Case{"GRID", {"grid"}}, Case{"nothing like it", {}},
              Case{"", {"A", "B", "ZZYZX", "matText", "legs", "label", "grid", "frameWidth"}}}) {
            // Setting the text updates the list immediately; no other event is sent.
            DG::Testing::SetText(page, ParameterPanel::SearchItem, test.search);
            EXPECT_EQ(listedNames(), test.listed) << test.search;
        }
    });
}

// Before the panel opens, label gets a copyParameter migration, grid a copySources migration and
// frameWidth a custom length value. The derived actions are then: copyMatching for the sizes and
// matText; keepDefault for legs, whose type differs from the original's; copyParameter for label;
// copySources for grid; applyValue for frameWidth. Boxes 2 to 6 each filter one group, and box 4
// covers both copy actions. With no box checked, every parameter is listed. Several boxes list the
// union, still in list order.
TEST_F(ParameterPanelTest, TheActionFiltersListTheParametersOfTheCheckedActions)
{
    pairing("Old Chair").getParameterMigrations().push_back(addMigration(database, "label", Action::copyParameter));
    struct Case {
        const char* name;
        std::vector<std::int16_t> checked;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases{
        {"none checked", {}, {"A", "B", "ZZYZX", "matText", "legs", "label", "grid", "frameWidth"}},
        {"keep default", {2}, {"legs"}},
        {"copy same", {3}, {"A", "B", "ZZYZX", "matText"}},
        {"copy a parameter or sources", {4}, {"label", "grid"}},
        {"a fixed value", {5}, {"frameWidth"}},
        {"a calculation", {6}, {}},
        {"two filters", {4, 5}, {"label", "grid", "frameWidth"}},
    };
    pairing("Old Chair").setCustomParameter(orvanta::LengthParameter(String("frameWidth"), 0.1));
    const Guid sources = addMigration(database, "grid", Action::copySources);
    pairing("Old Chair").getParameterMigrations().push_back(sources);
    withPanel("Old Chair", [&](std::int16_t page) {
        for (const Case& test : cases) {
            // Only boxes whose state differs from the case are toggled, so each case starts from
            // exactly its own set, whatever the previous case left.
            for (std::int16_t item = 2; item <= 6; ++item) {
                const bool wanted = std::find(test.checked.begin(), test.checked.end(), item) != test.checked.end();
                if (DG::Testing::FindItem(page, item)->value != (wanted ? 1 : 0))
                    DG::Testing::Toggle(page, item);
            }
            EXPECT_EQ(listedNames(), test.listed) << test.name;
        }
    });
}

// label starts at keepDefault because the original has no label and the pairing has no custom
// value. Every choice makes a record with a fresh Guid, even a choice back to keepDefault. The
// pairing lists only the newest record, and the older ones stay in the database. ApplyValue starts
// with one empty value source and ApplyCalculation with one empty calculation source. The other
// two actions start with none.
TEST_F(ParameterPanelTest, EveryChangeOfTheActionMakesANewMigrationAndKeepsTheOldOne)
{
    struct Step {
        const char* entry;
        Action action;
        std::vector<std::string> sources;
    };
    withPanel("Old Chair", [&](std::int16_t page) {
        selectParameter(page, "label");
        EXPECT_EQ(selectedText(page, ParameterPanel::ActionItem), KeepDefault);
        std::vector<Guid> made;
        for (const Step& step :
             {Step{ApplyValue, Action::applyValue, {"Value \"\""}},
              Step{ApplyCalculation, Action::applyCalculation, {"Calc \"\""}}, Step{CopySame, Action::copyMatching, {}},
              Step{KeepDefault, Action::keepDefault, {}}}) {
            SCOPED_TRACE(step.entry);
            chooseAction(page, step.entry);
            const auto& settings = *panel().getActiveSettings();
            ASSERT_NE(settings.migration, nullptr);
            EXPECT_EQ(settings.action, step.action);
            EXPECT_EQ(selectedText(page, ParameterPanel::ActionItem), step.entry);
            EXPECT_EQ(sourceTexts(), step.sources);
            EXPECT_EQ(std::find(made.begin(), made.end(), settings.migrationGuid), made.end()) << "a new Guid";
            made.push_back(settings.migrationGuid);
            EXPECT_EQ(migrationsOf("Old Chair"), std::vector<Guid>{settings.migrationGuid}) << "only the new one";
            // The fixture's database starts empty for each test, so its size counts exactly the
            // records made here.
            EXPECT_EQ(database.getRecords().size(), made.size()) << "the old ones stay in the database";
            EXPECT_EQ(settings.migration->getName(), String("label"));
        }
        EXPECT_EQ(selectedText(page, ParameterPanel::ActionItem), KeepDefault);
    });
}

// Copying a selected parameter opens the selection dialog. Cancelling it, or closing it with item
// 2 while OK is disabled for lack of a row, restores the previous action and leaves the migrations
// and records unchanged. The dialog lists the original's seven parameters: the three sizes,
// matText, legs, cells and note. Rows are numbered from 1, so note is row 7 and cells row 6.
TEST_F(ParameterPanelTest, CopyingASelectedParameterAsksForItAndCancellingRestoresTheAction)
{
    withPanel("Old Chair", [&](std::int16_t page) {
        selectParameter(page, "label");
        chooseAction(page, ApplyValue);
        const std::vector<Guid> before = migrationsOf("Old Chair");
        const std::size_t records = database.getRecords().size();

        // Queues a cancel for the next selection dialog, which the following choice opens.
        script->cancel(SelectionResource);
        chooseAction(page, CopySelected);
        EXPECT_EQ(selectedText(page, ParameterPanel::ActionItem), ApplyValue);
        EXPECT_EQ(migrationsOf("Old Chair"), before);
        EXPECT_EQ(database.getRecords().size(), records);
        EXPECT_FALSE(shown(page, ParameterPanel::CopyParameterItem));

        // OK without a row chosen counts as a cancel.
        script->then(SelectionResource, [](std::int16_t id) {
            EXPECT_FALSE(DG::Testing::FindItem(id, 1)->enabled) << "OK needs a row";
            DG::Testing::Click(id, 2);
        });
        chooseAction(page, CopySelected);
        EXPECT_EQ(selectedText(page, ParameterPanel::ActionItem), ApplyValue);

        script->then(SelectionResource, [](std::int16_t id) {
            EXPECT_EQ(VBAL::Testing::GetRows(id, 3).size(), 7u) << "the original's parameters";
            VBAL::Testing::SelectRow(id, 3, 7);  // "note"
            DG::Testing::Click(id, 1);
        });
        chooseAction(page, CopySelected);
        const auto& settings = *panel().getActiveSettings();
        EXPECT_EQ(settings.action, Action::copyParameter);
        EXPECT_EQ(sourceTexts(), std::vector<std::string>{"Parameter \"note\""});
        EXPECT_TRUE(shown(page, ParameterPanel::CopyParameterItem));
        // The pop-up shows a parameter's description, or its name when the description is empty. A
        // separator and the entry that reopens the selection follow.
        EXPECT_EQ(entryTexts(page, ParameterPanel::CopyParameterItem),
                  (std::vector<std::string>{"note", "-", "Select Parameter…"}))
            << "the name where the description is empty";
        EXPECT_FALSE(shown(page, ParameterPanel::CopyRowItem)) << "not an array";

        // Another parameter through the pop-up: an array, whose cell is asked for.
        script->then(SelectionResource, [](std::int16_t id) {
            VBAL::Testing::SelectRow(id, 3, 6);  // "cells"
            DG::Testing::Click(id, 1);
        });
        ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::CopyParameterItem, "Select Parameter…"));
        EXPECT_EQ(sourceTexts(), std::vector<std::string>{"Parameter \"cells\""});
        // Choosing cells, which has a description, shows "Cells" in the pop-up rather than the
        // name.
        EXPECT_EQ(selectedText(page, ParameterPanel::CopyParameterItem), "Cells");
        EXPECT_TRUE(shown(page, ParameterPanel::CopyRowItem));
        EXPECT_TRUE(shown(page, ParameterPanel::CopyColumnItem));
        // The row and column items write straight into the copied parameter's source: 2 and -1
        // arrive as its sourceFromRow and sourceFromColumn.
        DG::Testing::SetValue(page, ParameterPanel::CopyRowItem, 2);
        DG::Testing::SetValue(page, ParameterPanel::CopyColumnItem, -1);
        const Source& source = *settings.migration->getSources().front();
        EXPECT_EQ(source.sourceFromRow, 2);
        EXPECT_EQ(source.sourceFromColumn, -1);
    });
}

// The source pop-up holds "None", the add entries, a remove entry labelled with the selected
// source's text (entry 3, counted from 0) and the sources themselves. Each added source becomes
// the selected one. Remove takes the first source equal to the selected one, where equality is
// kind, text and method. So removing the last Value "" takes the first one.
TEST_F(ParameterPanelTest, SourcesAreAddedAndRemoveTakesTheFirstEqualOne)
{
    withPanel("Old Chair", [&](std::int16_t page) {
        selectParameter(page, "grid");
        EXPECT_EQ(entryTexts(page, ParameterPanel::ActionItem),
                  (std::vector<std::string>{KeepDefault, CopySame, ApplySources, ApplyValue, ApplyCalculated}));
        chooseAction(page, ApplySources);
        EXPECT_TRUE(shown(page, ParameterPanel::SourceItem));
        EXPECT_EQ(selectedText(page, ParameterPanel::SourceItem), "None");
        EXPECT_EQ(DG::Testing::FindItem(page, ParameterPanel::SourceItem)->entries[3].text, "Remove \"\"");

        script->then(SelectionResource, [](std::int16_t id) {
            VBAL::Testing::SelectRow(id, 3, 6);  // "cells"
            DG::Testing::Click(id, 1);
        });
        // Add Parameter… opens the selection dialog answered above with cells. Because cells is an
        // array, its source gets isArray set.
        for (const char* entry : {"Add Value", "Add Parameter…", "Add Calculation", "Add Value"})
            ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::SourceItem, entry)) << entry;
        EXPECT_EQ(sourceTexts(),
                  (std::vector<std::string>{"Value \"\"", "Parameter \"cells\"", "Calc \"\"", "Value \"\""}));
        // sources refers to the live list, so the checks below see each later removal.
        const auto& sources = panel().getActiveSettings()->migration->getSources();
        EXPECT_TRUE(dynamic_cast<const migration::ParameterSource&>(*sources[1]).isArray);
        EXPECT_EQ(selectedText(page, ParameterPanel::SourceItem), "Value \"\"") << "the last one";
        EXPECT_EQ(panel().getActiveSettings()->source, sources[3]);

        // The last source is selected; the first equal one goes.
        ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::SourceItem, "Remove \"\""));
        EXPECT_EQ(sourceTexts(), (std::vector<std::string>{"Parameter \"cells\"", "Calc \"\"", "Value \"\""}));

        // Choosing a source selects it.
        ASSERT_TRUE(DG::Testing::Choose(page, ParameterPanel::SourceItem, 6));
        EXPECT_EQ(panel().getActiveSettings()->source, sources[0]);
        EXPECT_EQ(DG::Testing::FindItem(page, ParameterPanel::SourceItem)->entries[3].text, "Remove \"cells\"");

        // Removing every source leaves nothing selected behind.
        for (const char* entry : {"Remove \"cells\"", "Remove \"\"", "Remove \"\""})
            ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::SourceItem, entry)) << entry;
        // Removing every source leaves the list empty, the selection cleared and the method and
        // value items hidden.
        EXPECT_TRUE(sources.empty());
        EXPECT_EQ(panel().getActiveSettings()->source, nullptr);
        EXPECT_EQ(selectedText(page, ParameterPanel::SourceItem), "None");
        EXPECT_FALSE(shown(page, ParameterPanel::MethodItem));
        EXPECT_FALSE(shown(page, ParameterPanel::ValueItem));
    });
}

// The source items show only for an array parameter whose migration copies sources. label with
// copySources shows none, and grid with applyValue shows the single value item instead. Each
// case's record is given a value source "v". The pairing's list is replaced by that record alone.
TEST_F(ParameterPanelTest, TheSourceListShowsOnlyForAnArrayCopyingSources)
{
    struct Case {
        const char* parameter;
        Action action;
        bool sources;
        bool single;
    };
    for (const Case& test :
         {Case{"grid", Action::copySources, true, false}, Case{"label", Action::copySources, false, false},
          Case{"grid", Action::applyValue, false, true}, Case{"label", Action::keepDefault, false, false}}) {
        SCOPED_TRACE(std::string(test.parameter) + " " + std::to_string(static_cast<int>(test.action)));
        const Guid guid = addMigration(database, test.parameter, test.action);
        database.getRecord(guid, false)->getSources().push_back(new migration::ValueSource(String("v")));
        pairing("Old Chair").getParameterMigrations().assign({guid});
        withPanel("Old Chair", [&](std::int16_t page) {
            selectParameter(page, test.parameter);
            EXPECT_EQ(shown(page, ParameterPanel::SourceLabelItem), test.sources);
            EXPECT_EQ(shown(page, ParameterPanel::SourceItem), test.sources);
            EXPECT_EQ(shown(page, ParameterPanel::ValueItem), test.sources) << "the selected source's value";
            EXPECT_EQ(shown(page, ParameterPanel::SingleItem), test.single);
            EXPECT_FALSE(shown(page, ParameterPanel::CopyParameterItem));
        });
    }
}

// Sources sit at positions 6 and 7 of the pop-up. A change to the first source's method or value
// is stored in it, and afterwards the last source is selected again. The index items then act on
// that last source, the array one. Each value, including 0 and negative ones, is stored as typed.
// The first source keeps its sourceFromRow of 1.
TEST_F(ParameterPanelTest, MethodValueAndIndexChangesGoIntoTheSelectedSource)
{
    withPanel("Old Chair", [&](std::int16_t page) {
        selectParameter(page, "grid");
        script->then(SelectionResource, [](std::int16_t id) {
            VBAL::Testing::SelectRow(id, 3, 6);  // "cells", an array
            DG::Testing::Click(id, 1);
        });
        withSources(page, {"Add Value", "Add Parameter…"});
        const auto& sources = panel().getActiveSettings()->migration->getSources();
        ASSERT_TRUE(DG::Testing::Choose(page, ParameterPanel::SourceItem, 6));
        ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::MethodItem, "Fill rows"));
        EXPECT_EQ(sources[0]->getMethod(), Method::row);
        EXPECT_EQ(panel().getActiveSettings()->source, sources[1]) << "the last source is selected again";

        ASSERT_TRUE(DG::Testing::Choose(page, ParameterPanel::SourceItem, 6));
        ASSERT_TRUE(DG::Testing::SetText(page, ParameterPanel::ValueItem, "red"));
        EXPECT_EQ(sources[0]->getText(), String("red"));
        EXPECT_EQ(entryTexts(page, ParameterPanel::SourceItem)[5], "Value \"red\"");
        EXPECT_EQ(panel().getActiveSettings()->source, sources[1]) << "the last source is selected again";

        // The array source, bounded, shows every index item.
        ASSERT_TRUE(DG::Testing::ChooseText(page, ParameterPanel::MethodItem, "Fill bounded"));
        EXPECT_EQ(sources[1]->getMethod(), Method::bounded);
        struct Field {
            std::int16_t item;
            std::int32_t value;
            // A pointer to an int32 field of Source, so one loop can check any index field of any
            // source.
            std::int32_t Source::*field;
        };
        for (const Field& field : {Field{ParameterPanel::FromRowItem, 2, &Source::sourceFromRow},
                                   Field{ParameterPanel::ToRowItem, 0, &Source::sourceToRow},
                                   Field{ParameterPanel::FromColumnItem, -1, &Source::sourceFromColumn},
                                   Field{ParameterPanel::ToColumnItem, 3, &Source::sourceToColumn},
                                   Field{ParameterPanel::TargetRowItem, 4, &Source::targetRow},
                                   Field{ParameterPanel::TargetColumnItem, -2, &Source::targetColumn}}) {
            ASSERT_TRUE(DG::Testing::SetValue(page, field.item, field.value)) << "item " << field.item;
            EXPECT_EQ(sources[1]->*field.field, field.value) << "item " << field.item;
        }
        ASSERT_TRUE(DG::Testing::Toggle(page, ParameterPanel::SwapItem));
        EXPECT_TRUE(sources[1]->isSwapIndex);
        EXPECT_EQ(sources[0]->sourceFromRow, 1) << "the other source keeps its own";
    });
}

// "Fill all values" shows none of items 26 to 40. For every other method, the value source shows
// only part of what the array source shows.
TEST_F(ParameterPanelTest, TheIndexItemsFollowTheMethodAndAnArraySource)
{
    // Items 26 to 40 shown for each method, for a source that reads an
    // array parameter and for a fixed value.
    struct Case {
        const char* method;
        std::vector<std::int16_t> arraySource;
        std::vector<std::int16_t> valueSource;
    };
    const std::vector<Case> cases{
        {"Fill all values", {}, {}},
        {"Fill single value", {26, 27, 28, 31, 32, 35, 36, 37, 38, 39}, {35, 36, 37, 38, 39}},
        {"Fill rows", {26, 27, 28, 29, 30, 35, 36, 37}, {35, 36, 37}},
        {"Fill columns", {26, 31, 32, 35, 38, 39}, {35, 38, 39}},
        {"Fill bounded", {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, {35, 36, 37, 38, 39}},
    };
    withPanel("Old Chair", [&](std::int16_t page) {
        selectParameter(page, "grid");
        script->then(SelectionResource, [](std::int16_t id) {
            VBAL::Testing::SelectRow(id, 3, 6);  // "cells", an array
            DG::Testing::Click(id, 1);
        });
        withSources(page, {"Add Value", "Add Parameter…"});
        for (const Case& test : cases) {
            // Position 6 is the value source, and position 7 the parameter source reading the
            // array cells.
            for (std::int16_t position : {6, 7}) {
                // These calls are not checked. A failed choice shows up in the ASSERT on the
                // selected method below.
                DG::Testing::Choose(page, ParameterPanel::SourceItem, position);
                DG::Testing::ChooseText(page, ParameterPanel::MethodItem, test.method);
                // A change of the method selects the last source again.
                DG::Testing::Choose(page, ParameterPanel::SourceItem, position);
                ASSERT_EQ(selectedText(page, ParameterPanel::MethodItem), test.method);
                // The expected items depend on which of the two sources is selected.
                const std::vector<std::int16_t>& expected = position == 7 ? test.arraySource : test.valueSource;
                std::vector<std::int16_t> visible;
                for (std::int16_t item = 26; item <= 40; ++item)
                    if (shown(page, item))
                        visible.push_back(item);
                EXPECT_EQ(visible, expected) << test.method << (position == 7 ? ", array source" : ", value");
            }
        }
    });
}

// A calculation naming an unknown word is not stored. The previous valid text stays, and one
// "Error" alert shows the message. This holds for a source's calculation on the array grid and for
// label's single calculation. Alert records are cleared per case so each case counts only its own.
TEST_F(ParameterPanelTest, AnInvalidCalculationIsNeverStoredAndItsAlertShows)
{
    struct Case {
        const char* name;
        bool single;  // typed into the single value rather than a source's calculation
        std::int16_t item;
    };
    for (const Case& test : {Case{"a source's calculation", false, ParameterPanel::CalculationItem},
                             Case{"a single calculation", true, ParameterPanel::SingleItem}}) {
        SCOPED_TRACE(test.name);
        DG::AlertScript::Clear();
        withPanel("Old Chair", [&](std::int16_t page) {
            if (test.single) {
                selectParameter(page, "label");
                chooseAction(page, ApplyCalculation);
                EXPECT_EQ(DG::Testing::FindItem(page, ParameterPanel::SingleLabelItem)->text, "Calc:");
            } else {
                selectParameter(page, "grid");
                withSources(page, {"Add Calculation"});
            }
            const auto& settings = *panel().getActiveSettings();
            // The newest source is the only one in either case: the one ApplyCalculation made or
            // the one just added.
            const Source& source = *settings.migration->getSources().back();
            ASSERT_TRUE(DG::Testing::SetText(page, test.item, "width * 2"));
            EXPECT_EQ(source.getText(), String("width * 2"));
            ASSERT_TRUE(DG::Testing::SetText(page, test.item, "bogus + 1"));
            EXPECT_EQ(source.getText(), String("width * 2")) << "never stored";
            ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
            EXPECT_EQ(DG::AlertScript::GetRecords()[0].title, "Error");
            EXPECT_EQ(DG::AlertScript::GetRecords()[0].text, UnknownWord);
        });
    }
}

// A fixed value is stored as typed, with no check and no alert, even when it reads like a
// calculation. Editing frameWidth's row in the list stores the text as the pairing's custom value.
// That changes the parameter's action from keepDefault to applyValue, since a custom value of the
// same name and type comes before the original.
TEST_F(ParameterPanelTest, AFixedValueIsTypedIntoTheSingleValueOrTheList)
{
    withPanel("Old Chair", [&](std::int16_t page) {
        selectParameter(page, "label");
        chooseAction(page, ApplyValue);
        EXPECT_TRUE(shown(page, ParameterPanel::SingleItem));
        EXPECT_EQ(DG::Testing::FindItem(page, ParameterPanel::SingleLabelItem)->text, "Value:");
        ASSERT_TRUE(DG::Testing::SetText(page, ParameterPanel::SingleItem, "bogus + 1"));
        EXPECT_EQ(panel().getActiveSettings()->singleSource->getText(), String("bogus + 1")) << "a value, no check";
        EXPECT_TRUE(DG::AlertScript::GetRecords().empty());

        // A value typed into the list becomes the pairing's custom value.
        selectParameter(page, "frameWidth");
        EXPECT_EQ(selectedText(page, ParameterPanel::ActionItem), KeepDefault);
        // frameWidth is the eighth listed name, and list rows are counted from 1.
        ASSERT_TRUE(VBAL::Testing::EditRow(page, ParameterPanel::ListItem, 8, "0.2"));
        const auto& custom = pairing("Old Chair").getCustomParameters();
        ASSERT_NE(custom, nullptr);
        ASSERT_NE(custom->find(String("frameWidth")), nullptr);
        EXPECT_EQ(custom->find(String("frameWidth"))->getText(0, 0), String("0.2"));
        EXPECT_EQ(selectedText(page, ParameterPanel::ActionItem), ApplyValue);
    });
}

// Apply asks with a three-button alert, and the pushed answer picks a button counted from 1: 1
// matching only, 2 cancel, 3 all objects. "Matching" replaces another pairing's migration of the
// name only when it has the same action, as the table's applyCalculation does. "All Objects" also
// replaces the lamp's applyValue migration. Cancel changes nothing. The pairing whose replacement
// is missing never takes it. Each case resets the three lists, since the pairings persist across
// cases.
TEST_F(ParameterPanelTest, ApplyToOthersGivesTheMigrationToMatchingOrAllPairings)
{
    // The chair's label gets a new calculation; the table's label had a
    // calculation of its own, the lamp's replacement has no label.
    struct Case {
        const char* name;
        std::int16_t answer;
        bool tableTakes;
        bool lampTakes;
    };
    for (const Case& test : {Case{"Matching cases only", 1, true, false}, Case{"All Objects", 3, true, true},
                             Case{"Cancel", 2, false, false}}) {
        SCOPED_TRACE(test.name);
        DG::AlertScript::Clear();
        const Guid table = addMigration(database, "label", Action::applyCalculation);
        pairing("Old Table").getParameterMigrations().assign({table});
        const Guid other = addMigration(database, "label", Action::applyValue);
        pairing("Old Lamp").getParameterMigrations().assign({other});
        pairing("Old Chair").getParameterMigrations().clear();
        withPanel("Old Chair", [&](std::int16_t page) {
            selectParameter(page, "label");
            chooseAction(page, ApplyCalculation);
            // The Guid of the migration that choosing ApplyCalculation just made, which the other
            // pairings are expected to take.
            const Guid chosen = panel().getActiveSettings()->migrationGuid;
            // The answer is queued before the click, so the alert the click raises picks it up.
            DG::AlertScript::PushAnswer(test.answer);
            ASSERT_TRUE(DG::Testing::Click(page, ParameterPanel::ApplyItem));
            ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
            const DG::AlertRecord& alert = DG::AlertScript::GetRecords()[0];
            EXPECT_EQ(alert.title, "Confirm parameter application");
            EXPECT_EQ(alert.text, "Do you want to apply this parameter migration to all objects with a parameter "
                                  "named \"label\", or only to cases previously matching this one?");
            EXPECT_EQ((std::vector<std::string>(alert.buttons, alert.buttons + 3)),
                      (std::vector<std::string>{"Matching cases only", "Cancel", "All Objects"}));
            EXPECT_EQ(migrationsOf("Old Chair"), std::vector<Guid>{chosen});
            EXPECT_EQ(migrationsOf("Old Table"), std::vector<Guid>{test.tableTakes ? chosen : table});
            // The lamp's migration has another action, which only "All Objects" replaces.
            EXPECT_EQ(migrationsOf("Old Lamp"), std::vector<Guid>{test.lampTakes ? chosen : other});
            EXPECT_TRUE(migrationsOf("Old Sofa").empty()) << "its replacement is missing";
        });
    }
}

// With every list cleared, "Matching" reaches no other pairing. "All Objects" adds the migration
// to the table, whose replacement has a label. It skips the lamp, whose replacement has none.
TEST_F(ParameterPanelTest, AllObjectsReachesPairingsWithoutAMigrationOfTheName)
{
    struct Case {
        const char* name;
        std::int16_t answer;
        std::size_t tableMigrations;
    };
    for (const Case& test : {Case{"Matching cases only", 1, 0}, Case{"All Objects", 3, 1}}) {
        SCOPED_TRACE(test.name);
        for (const char* original : {"Old Chair", "Old Table", "Old Lamp", "Old Sofa"})
            pairing(original).getParameterMigrations().clear();
        withPanel("Old Chair", [&](std::int16_t page) {
            selectParameter(page, "label");
            chooseAction(page, ApplyValue);
            const Guid chosen = panel().getActiveSettings()->migrationGuid;
            DG::AlertScript::PushAnswer(test.answer);
            DG::Testing::Click(page, ParameterPanel::ApplyItem);
            EXPECT_EQ(migrationsOf("Old Table").size(), test.tableMigrations);
            if (test.tableMigrations != 0) {
                EXPECT_EQ(migrationsOf("Old Table").front(), chosen);
            }
            EXPECT_TRUE(migrationsOf("Old Lamp").empty()) << "its replacement has no label";
        });
    }
}

// label here has only a custom value, so its action is applyValue with no migration Guid. Applying
// with either answer removes the table's label migration and adds no record in its place. The
// chair's list stays empty as well.
TEST_F(ParameterPanelTest, ApplyToOthersWithoutAMigrationOfItsOwnLeavesThePairingsTheirValues)
{
    // The chair's label has only a custom value; the table's label a
    // migration, which goes, and no empty migration takes its place.
    struct Case {
        const char* name;
        std::int16_t answer;
    };
    for (const Case& test : {Case{"Matching cases only", 1}, Case{"All Objects", 3}}) {
        SCOPED_TRACE(test.name);
        const Guid table = addMigration(database, "label", Action::applyValue);
        pairing("Old Table").getParameterMigrations().assign({table});
        pairing("Old Chair").getParameterMigrations().clear();
        pairing("Old Chair").setCustomParameter(*text("label", "seat"));
        withPanel("Old Chair", [&](std::int16_t page) {
            selectParameter(page, "label");
            EXPECT_EQ(panel().getActiveSettings()->action, Action::applyValue);
            EXPECT_FALSE(panel().getActiveSettings()->migrationGuid.isValid());
            DG::AlertScript::PushAnswer(test.answer);
            ASSERT_TRUE(DG::Testing::Click(page, ParameterPanel::ApplyItem));
            EXPECT_TRUE(migrationsOf("Old Chair").empty());
            EXPECT_TRUE(migrationsOf("Old Table").empty());
            EXPECT_TRUE(migrationsOf("Old Lamp").empty());
        });
    }
}

// The panel's parameter list is the replacement's parameters with the pairing applied. The custom
// value "seat" shows unless a keepDefault migration in the working copy brings back the
// replacement's own empty text.
TEST_F(ParameterPanelTest, TheListShowsTheReplacementWithThePairingAppliedThroughTheWorkingCopy)
{
    // The custom value of label shows unless a migration of the working copy,
    // which the add-on's stored parameter migrations lack, keeps its default.
    struct Case {
        const char* name;
        bool migration;
        std::string label;
    };
    for (const Case& test :
         {Case{"a custom value", false, "seat"}, Case{"a migration keeping the default", true, ""}}) {
        SCOPED_TRACE(test.name);
        pairing("Old Chair").getParameterMigrations().clear();
        pairing("Old Chair").setCustomParameter(*text("label", "seat"));
        if (test.migration)
            pairing("Old Chair")
                .getParameterMigrations()
                .push_back(addMigration(database, "label", Action::keepDefault));
        withPanel("Old Chair", [&](std::int16_t) {
            const orvanta::Parameter* label = panel().getParameterList()->find(String("label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(std::string(label->getText(0, 0).cStr()), test.label);
        });
    }
}

// Moving the manager by 40 shifts each item from FirstRightItem on by 40 and widens only the
// search field and the list by 40. No item moves vertically. The copy parameter pop-up sits
// exactly where the source pop-up does.
TEST_F(ParameterPanelTest, TheRightHandColumnMovesWithTheManager)
{
    withPanel("Old Chair", [&](std::int16_t page) {
        std::map<std::int16_t, DG::Rect> before;
        for (std::int16_t item = 1; item <= 43; ++item)
            before[item] = DG::Testing::FindItem(page, item)->rect;
        panel().moveControls(orvanta::ScreenPoint(40, 0));
        for (std::int16_t item = 1; item <= 43; ++item) {
            const DG::Rect& was = before[item];
            const DG::Rect& now = DG::Testing::FindItem(page, item)->rect;
            // Items before FirstRightItem stay put. Those from it on move with the right-hand
            // column.
            const std::int16_t moved = item >= ParameterPanel::FirstRightItem ? 40 : 0;
            const std::int16_t grown = item == ParameterPanel::SearchItem || item == ParameterPanel::ListItem ? 40 : 0;
            EXPECT_EQ(now.left, was.left + moved) << "item " << item;
            EXPECT_EQ(now.GetWidth(), was.GetWidth() + grown) << "item " << item;
            EXPECT_EQ(now.top, was.top) << "item " << item;
        }
        const DG::Rect& copy = DG::Testing::FindItem(page, ParameterPanel::CopyParameterItem)->rect;
        const DG::Rect& sources = DG::Testing::FindItem(page, ParameterPanel::SourceItem)->rect;
        EXPECT_EQ(copy.left, sources.left);
        EXPECT_EQ(copy.top, sources.top);
    });
}

}  // namespace
}  // namespace parameterpanel

}  // namespace migrationtest
