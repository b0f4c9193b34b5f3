// The Styles dialog run by the styles editor on a copy of the project's
// saved styles: scripted as a user would, with its file dialogs and alerts.

#include "PresetFixture.h"

#include "interface/DialogFixture.h"

#include "runtime/Event.h"
#include "runtime/Host.h"
#include "foundation/DataFile.h"
#include "host/dg/FileDialog.h"
#include "persistence/DeletedDatabase.h"
#include "persistence/UserDatabaseCollection.h"
#include "persistence/XMLWriter.h"
#include "foundation/DataBufferOut.h"
#include "presets/PresetDialog.h"
#include "presets/PresetEditor.h"
#include "presets/UserDataListDialog.h"
#include "project/Project.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace presettest {
namespace stylesdialog {
namespace {

using DG::Testing;

// The items of the Styles dialog.
enum Item : std::int16_t {
    // The item numbers of the dialog's controls, as the Testing calls address them.
    Ok = 1,
    Cancel = 2,
    New = 4,
    Delete = 5,
    Restore = 6,
    Import = 7,
    Export = 8,
    Status = 9,
    NameEdit = 11,
    TypeMenu = 12,
    List = 14
};

// The line type is listed first by key, the fill type first by name.
const Style lineStyle("lineStyle");
// Its tag is "zoneStyle" and its part name is "Fill Part". The menu sorts by name, so Fill Part
// comes first in it, but lineStyle's tag comes first by key, so the dialog opens on Line Part.
const Style fillStyle("zoneStyle");

class StylesDialog : public dialogtest::DialogTest {
protected:
    // Alerts and file dialog scripts are cleared so that answers queued by an earlier test are not
    // consumed here; then both types are registered afresh.
    void SetUp() override
    {
        DialogTest::SetUp();
        PresetDatabase::closeRegistry();
        DG::AlertScript::Clear();
        DG::FileDialog::ClearScript();
        registerType(lineStyle, "Line Part", "Line Styles");
        registerType(fillStyle, "Fill Part", "Fill Styles");
    }
    void TearDown() override
    {
        DG::FileDialog::ClearScript();
        PresetDatabase::closeRegistry();
        DialogTest::TearDown();
    }

    // Registers a type whose names are unique in the database.
    static void registerType(const Style& style, const char* part, const char* alias)
    {
        std::unique_ptr<PresetRecord> prototype = std::make_unique<Style>(style);
        // The prototype passes into the registry through the unique_ptr.
        PresetDatabase::registerPresetType(prototype, String(part), String(alias), 2);
    }
    // The project's styles.
    static PresetDatabase& stored()
    {
        // The project's styles are the package found under the database's code.
        auto database =
            dynamic_cast<PresetDatabase*>(orvanta::Host::get().getProject()->getPackage(PresetDatabase().getCode()));
        EXPECT_NE(database, nullptr);
        return *database;
    }
    // Adds a style to the project; answers its Guid.
    static Guid add(const Style& type, const char* name, bool cut = false)
    {
        Guid guid;
        addStyle(stored(), type, name, guid, cut);
        return guid;
    }
    // The names of the project's styles of a type.
    static std::vector<std::string> storedNames(const Style& type)
    {
        // The names follow the database's sorted order; only records of the given type's tag are
        // kept, and deleted ones are marked " (cut)".
        std::vector<std::string> names;
        const auto sorted = stored().getSortedRecords();
        for (const auto& entry : *sorted) {
            if (entry.second->getTypeName() == String(type.getTag()))
                names.push_back(std::string(entry.second->getName().cStr()) + (entry.second->isCut() ? " (cut)" : ""));
        }
        return names;
    }

    // Runs the editor with script as the user (the dialog is cancelled
    // afterwards unless the script closed it).
    static void edit(const std::function<void(std::int16_t)>& script)
    {
        // The driver runs the script as soon as the modal dialog opens. If the script leaves the
        // dialog open, the driver clicks Cancel, so every run ends.
        DG::FunctionDriver driver([&](std::int16_t id) {
            script(id);
            if (Testing::IsDialogOpen(id))
                Testing::Click(id, Cancel);
        });
        DG::ScopedModalDriver scope(driver);
        // Publishing the editor's event is what opens the Styles dialog, and the test expects the
        // publish to answer true.
        EXPECT_TRUE(orvanta::Host::getAddon()->publish(orvanta::Event(orvanta::PresetEditor::Key)));
    }

    // The rows of the list, a selected one marked with "*".
    static std::vector<std::string> rows(std::int16_t id)
    {
        // Each row contributes its first cell's text, or an empty string when the row has no
        // cells.
        std::vector<std::string> shown;
        for (const DG::ListRow& row : Testing::FindItem(id, List)->list.rows)
            shown.push_back((row.selected ? "*" : "") + (row.cells.empty() ? std::string() : row.cells[0].text));
        return shown;
    }
    static bool enabled(std::int16_t id, std::int16_t item) { return Testing::FindItem(id, item)->enabled; }
    // Selects the list's row of name.
    static void select(std::int16_t id, const std::string& name)
    {
        // SelectListRows counts rows from 1, hence row + 1. A missing name fails the test rather
        // than leaving the selection unchanged.
        const auto& list = Testing::FindItem(id, List)->list.rows;
        for (std::size_t row = 0; row < list.size(); ++row) {
            if (!list[row].cells.empty() && list[row].cells[0].text == name) {
                ASSERT_TRUE(Testing::SelectListRows(id, List, {static_cast<std::int16_t>(row + 1)}));
                return;
            }
        }
        FAIL() << "no row " << name;
    }
    static std::vector<std::string> alertTexts()
    {
        std::vector<std::string> texts;
        for (const DG::AlertRecord& alert : alerts())
            texts.push_back(alert.text);
        return texts;
    }

    // Writes a styles file of the records of database; answers its path.
    std::string writeStylesFile(PresetDatabase& database, const char* name)
    {
        // The records are shipped into a collection and written as XML into text. The inner block
        // ends the writer and stream before text is written to the folder.
        orvanta::String text;
        {
            orvanta::UserDatabaseCollection collection;
            database.ship(collection, false, PresetDatabase::FilterList());
            orvanta::DataBufferOut stream(text);
            orvanta::XMLWriter writer(&stream);
            EXPECT_TRUE(writer.write(collection, true, true, true, false));
        }
        return folder.write(name, text.cStr());
    }

    // Files written by the tests are kept in this temporary folder.
    TemporaryFolder folder;
};

// With no styles, the type menu lists Fill Part then Line Part, and entry 2, Line Part, is chosen
// because lineStyle comes first by key. The status menu starts on entry 2, Current. Export, Delete
// and Restore are all disabled, and the line type is current after the dialog closes.
TEST_F(StylesDialog, OpensTitledWithTheAddonOnTheFirstTypeByKey)
{
    edit([&](std::int16_t id) {
        const DG::DialogState* dialog = Testing::FindDialog(id);
        EXPECT_EQ(dialog->resourceId, 32604);
        EXPECT_EQ(dialog->title, "Unit Styles");
        EXPECT_EQ(dialog->minWidth, 468);
        EXPECT_EQ(dialog->minHeight, 363);
        std::vector<std::string> types;
        for (const DG::PopUpEntry& entry : Testing::FindItem(id, TypeMenu)->entries)
            types.push_back(entry.text);
        EXPECT_EQ(types, (std::vector<std::string>{"Fill Part", "Line Part"}));
        EXPECT_EQ(Testing::FindItem(id, TypeMenu)->selected, 2);
        EXPECT_EQ(Testing::FindItem(id, Status)->selected, 2) << "Current";
        EXPECT_TRUE(rows(id).empty());
        EXPECT_FALSE(enabled(id, Export)) << "no records to export";
        EXPECT_FALSE(enabled(id, Delete));
        EXPECT_FALSE(enabled(id, Restore));
    });
    EXPECT_EQ(PresetDatabase::getCurrentType(), "lineStyle");
}

// Closing the registry after adding Dashed leaves a style of no known type. The PresetDialog then
// shows an empty type menu (selection 0) and an empty list, yet Export stays enabled because the
// database still holds a record.
TEST_F(StylesDialog, WithoutRegisteredTypesListsNothing)
{
    add(lineStyle, "Dashed");
    PresetDatabase::closeRegistry();
    orvanta::PresetDialog dialog;
    run(dialog, [&](std::int16_t id) {
        EXPECT_TRUE(Testing::FindItem(id, TypeMenu)->entries.empty());
        EXPECT_EQ(Testing::FindItem(id, TypeMenu)->selected, 0);
        EXPECT_TRUE(rows(id).empty());
        EXPECT_TRUE(enabled(id, Export)) << "the styles are there, of no known type";
        Testing::Click(id, Cancel);
    });
}

// Growing the dialog by 40 by 30 widens and lengthens the list by exactly that much. Ok, the type
// menu and the status menu move right and down, while New moves right only.
TEST_F(StylesDialog, GrowingMovesTheButtonsAndGrowsTheList)
{
    edit([&](std::int16_t id) {
        const auto rectOf = [&](std::int16_t item) { return Testing::FindItem(id, item)->rect; };
        const DG::Rect list = rectOf(List), ok = rectOf(Ok), insert = rectOf(New), type = rectOf(TypeMenu),
                       status = rectOf(Status);
        ASSERT_TRUE(Testing::Resize(id, 40, 30));
        EXPECT_EQ(rectOf(List).right - list.right, 40);
        EXPECT_EQ(rectOf(List).bottom - list.bottom, 30);
        for (const auto& [item, before] : {std::pair{Ok, ok}, std::pair{TypeMenu, type}, std::pair{Status, status}}) {
            SCOPED_TRACE(item);
            EXPECT_EQ(rectOf(item).left - before.left, 40);
            EXPECT_EQ(rectOf(item).top - before.top, 30);
        }
        EXPECT_EQ(rectOf(New).left - insert.left, 40);
        EXPECT_EQ(rectOf(New).top, insert.top) << "the record buttons move across only";
    });
}

// Choosing a type in the menu both refilts the list and makes that type current, and the choice is
// still current after the dialog closes.
TEST_F(StylesDialog, ListsTheStylesOfTheChosenType)
{
    add(lineStyle, "Dashed");
    add(fillStyle, "Brick");
    edit([&](std::int16_t id) {
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Dashed"}));
        EXPECT_TRUE(enabled(id, Export));
        ASSERT_TRUE(Testing::ChooseText(id, TypeMenu, "Fill Part"));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Brick"}));
        EXPECT_EQ(PresetDatabase::getCurrentType(), "zoneStyle") << "new styles take the chosen type";
    });
    EXPECT_EQ(PresetDatabase::getCurrentType(), "zoneStyle") << "the last choice stays";
}

// With nothing selected, New makes an untitled style; because "Untitled" exists it becomes
// "Untitled1", is selected and gets the focus for its name. With Dashed selected, New copies it as
// "Dashed1". OK stores all four.
TEST_F(StylesDialog, NewCopiesTheSelectedStyleOrMakesAnUntitledOne)
{
    add(lineStyle, "Untitled");
    add(lineStyle, "Dashed");
    edit([&](std::int16_t id) {
        ASSERT_TRUE(Testing::Click(id, New));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Dashed", "Untitled", "*Untitled1"}));
        EXPECT_EQ(Testing::FindDialog(id)->focus, NameEdit);
        select(id, "Dashed");
        ASSERT_TRUE(Testing::Click(id, New));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Dashed", "*Dashed1", "Untitled", "Untitled1"}));
        Testing::Click(id, Ok);
    });
    EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Dashed", "Dashed1", "Untitled", "Untitled1"}));
}

// Delete moves Dashed out of the Current list and under Deleted, where Restore is enabled and
// Delete is not. Restoring empties the Deleted list, All shows both styles again, and after Dotted
// is deleted OK stores it as cut.
TEST_F(StylesDialog, DeletedStylesShowUnderTheirStatusAndComeBack)
{
    add(lineStyle, "Dashed");
    add(lineStyle, "Dotted");
    edit([&](std::int16_t id) {
        select(id, "Dashed");
        EXPECT_TRUE(enabled(id, Delete));
        EXPECT_FALSE(enabled(id, Restore));
        ASSERT_TRUE(Testing::Click(id, Delete));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"*Dotted"})) << "hidden under Current";
        ASSERT_TRUE(Testing::ChooseText(id, Status, "Deleted"));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Dashed"}));
        select(id, "Dashed");
        EXPECT_TRUE(enabled(id, Restore));
        EXPECT_FALSE(enabled(id, Delete));
        ASSERT_TRUE(Testing::Click(id, Restore));
        EXPECT_TRUE(rows(id).empty());
        ASSERT_TRUE(Testing::ChooseText(id, Status, "All"));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Dashed", "Dotted"}));
        select(id, "Dotted");
        ASSERT_TRUE(Testing::Click(id, Delete));
        Testing::Click(id, Ok);
    });
    EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Dashed", "Dotted (cut)"}));
}

// Each case starts from Dashed, Dotted and the deleted Old, renames Dashed to the typed text, and
// clicks OK. Surrounding whitespace is trimmed. A deleted style's name is taken over and the
// deleted style becomes "Old1". A live name raises the alert and leaves Dashed as it was. A name
// that is blank once trimmed is refused with no alert.
TEST_F(StylesDialog, RenamingTrimsAndTakesOverTheNamesOfDeletedStyles)
{
    struct Case {
        const char* what;
        const char* typed;
        std::vector<std::string> names;  // the stored names after OK
        std::vector<std::string> alerts;
    };
    const std::vector<Case> cases = {
        {"blanks, tabs and line breaks are trimmed", " \tLong dash\r\n", {"Dotted", "Long dash", "Old (cut)"}, {}},
        {"a deleted style gives its name up", "Old", {"Dotted", "Old", "Old1 (cut)"}, {}},
        {"a live name is refused",
         "Dotted",
         {"Dashed", "Dotted", "Old (cut)"},
         {"The name 'Dotted' has already been used - please choose a unique name"}},
        {"a blank name is refused silently", "  ", {"Dashed", "Dotted", "Old (cut)"}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The database and alerts are emptied so that each case starts from the same three styles.
        stored().clear();
        DG::AlertScript::Clear();
        add(lineStyle, "Dashed");
        add(lineStyle, "Dotted");
        add(lineStyle, "Old", true);
        edit([&](std::int16_t id) {
            select(id, "Dashed");
            ASSERT_TRUE(Testing::SetText(id, NameEdit, test.typed));
            Testing::Click(id, Ok);
        });
        EXPECT_EQ(storedNames(lineStyle), test.names);
        EXPECT_EQ(alertTexts(), test.alerts);
    }
}

// The file holds Dashed's Guid with a newer edit time and a new name, plus a style the project
// lacks. Import replaces Dashed and adds Wide, and the alert counts both. Its filter index 0 is
// the Styles File entry.
TEST_F(StylesDialog, ImportMergesStylesByGuid)
{
    const Guid dashed = add(lineStyle, "Dashed");
    // Older than the file's copy, which replaces it.
    stored().getRecord(dashed, false)->setEditTime(orvanta::DateTime());
    add(lineStyle, "Dotted");
    PresetDatabase file;
    auto renamed = std::make_shared<Style>(lineStyle);
    renamed->rename(String("Dashed from file"));
    renamed->touch();
    file.addRecord(PresetDatabase::Entry(dashed, renamed));
    Guid added;
    addStyle(file, lineStyle, "Wide", added);
    const std::string path = writeStylesFile(file, "styles.presets");

    // The scripted choice answers the next file dialog with this path and filter index 0.
    DG::FileDialog::ScriptChoice(path, 0);
    edit([&](std::int16_t id) {
        ASSERT_TRUE(Testing::Click(id, Import));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Dashed from file", "Dotted", "Wide"}));
        Testing::Click(id, Ok);
    });
    // The last file dialog shown is the import's: its title and its two filter entries are
    // checked.
    const DG::FileDialog::Record& asked = DG::FileDialog::GetLastRecord();
    EXPECT_EQ(asked.title, "Style Import");
    EXPECT_EQ(asked.filterTexts, (std::vector<std::string>{"Styles File (*.presets)", "Legacy Style File (*.dat)"}));
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"2 styles were imported from the selected file."}));
    EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Dashed from file", "Dotted", "Wide"}));
}

// The import reads into a copy of the styles shown: the count is of the styles the file brought.
TEST_F(StylesDialog, AFileWithoutNewStylesImportsSilently)
{
    // The empty file is written before the older copy of Dashed is added, so one file brings no
    // styles and the other brings only a copy older than the project's. Neither changes the list
    // or raises an alert. The script does not click OK, so edit cancels each run.
    const Guid dashed = add(lineStyle, "Dashed");
    PresetDatabase file;
    const std::string emptyFile = writeStylesFile(file, "empty.presets");
    auto older = std::make_shared<Style>(lineStyle);
    older->rename(String("Dashed before"));
    older->setEditTime(orvanta::DateTime());
    file.addRecord(PresetDatabase::Entry(dashed, older));
    const std::string olderFile = writeStylesFile(file, "older.presets");
    for (const std::string& path : {emptyFile, olderFile}) {
        SCOPED_TRACE(path);
        DG::FileDialog::ScriptChoice(path, 0);
        edit([&](std::int16_t id) {
            ASSERT_TRUE(Testing::Click(id, Import));
            EXPECT_EQ(rows(id), (std::vector<std::string>{"Dashed"}));
        });
        EXPECT_TRUE(alertTexts().empty());
    }
}

// Each file is chosen under the other format's filter: filter 0 is Styles File and filter 1 is
// Legacy Style File. Both are refused with the same read failure alert, and Dashed is all that is
// listed and stored.
TEST_F(StylesDialog, RefusedImportsKeepTheStyles)
{
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        std::int32_t filter;
    };
    PresetDatabase empty;
    const std::string readFailed =
        "The data file couldn't be read. Please check that the correct file has been selected selected and that it "
        "isn't open in another application";
    // The length argument keeps the embedded null bytes, which would end a plain C string.
    const std::vector<Case> cases = {
        {"a legacy file chosen under Styles File", "styles.dat",
         std::string("OrvantaPresetFile\0Win\0"
                     "6\0",
                     24),
         0},
        {"a styles file chosen under Legacy Style File", "other.presets", "<orvantaPresets/>", 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        DG::AlertScript::Clear();
        add(lineStyle, "Dashed");
        DG::FileDialog::ScriptChoice(folder.write(test.name, test.bytes), test.filter);
        edit([&](std::int16_t id) {
            ASSERT_TRUE(Testing::Click(id, Import));
            EXPECT_EQ(rows(id), (std::vector<std::string>{"Dashed"}));
            Testing::Click(id, Ok);
        });
        EXPECT_EQ(alertTexts(), (std::vector<std::string>{readFailed}));
        EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Dashed"}));
        // The project is emptied so that the next case adds its own Dashed.
        stored().clear();
    }
}

// The file is built in the legacy layout field by field and chosen under filter 1. It is imported
// while Fill Part is shown, so its line style does not appear until Line Part is chosen, and the
// shown fill type stays current. The alert counts one style.
TEST_F(StylesDialog, ImportsALegacyStyleFileUnderItsOwnType)
{
    std::string bytes;
    // Text fields are written with a terminating null byte.
    const auto text = [&](const std::string& value) { bytes += value + std::string(1, '\0'); };
    // Numbers are written as their four raw bytes, in the machine's own byte order.
    const auto number = [&](std::int32_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    // Flags take one byte, either 1 or 0.
    const auto flag = [&](bool value) { bytes += value ? '\1' : '\0'; };
    text("OrvantaPresetFile");
    text("Win");
    text("6");
    flag(true);
    number(1);  // top folders
    text("");
    text("second");
    number(1);  // folders below
    text("Line Styles");
    text("");
    number(0);  // folders below
    number(1);  // styles
    text("Legacy dash");
    text("6B5A3F10-2C4D-4E8F-9A1B-0C2D3E4F5A6B");
    number(1000000000);
    number(7);
    text("x");
    flag(false);
    flag(true);
    number(1);  // values
    text("orvaLinePen");
    number(0);
    number(5);
    number(0);  // arrays
    number(0);  // styles of the top folder
    DG::FileDialog::ScriptChoice(folder.write("old.dat", bytes), 1);
    edit([&](std::int16_t id) {
        ASSERT_TRUE(Testing::ChooseText(id, TypeMenu, "Fill Part"));
        ASSERT_TRUE(Testing::Click(id, Import));
        EXPECT_TRUE(rows(id).empty()) << "a line style";
        EXPECT_EQ(PresetDatabase::getCurrentType(), "zoneStyle") << "the shown type stays current";
        ASSERT_TRUE(Testing::ChooseText(id, TypeMenu, "Line Part"));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Legacy dash"}));
        Testing::Click(id, Ok);
    });
    EXPECT_EQ(alertTexts(), (std::vector<std::string>{"1 styles were imported from the selected file."}));
    EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Legacy dash"}));
}

// Export asks a Save dialog with the Styles File filter only. The project is then emptied and the
// file imported back: both styles return under their own types, and Brick is still deleted.
TEST_F(StylesDialog, ExportWritesAStylesFileThatReadsBack)
{
    add(lineStyle, "Dashed");
    add(fillStyle, "Brick", true);
    const std::string path = folder.path("out.presets");
    DG::FileDialog::ScriptChoice(path, 0);
    // The only click is Export; edit then cancels the dialog, so the export is not undone by
    // leaving with Cancel.
    edit([&](std::int16_t id) { ASSERT_TRUE(Testing::Click(id, Export)); });
    const DG::FileDialog::Record& asked = DG::FileDialog::GetLastRecord();
    EXPECT_EQ(asked.type, DG::FileDialog::Save);
    EXPECT_EQ(asked.title, "Style Export");
    EXPECT_EQ(asked.filterTexts, (std::vector<std::string>{"Styles File (*.presets)"}));

    stored().clear();
    DG::FileDialog::ScriptChoice(path, 0);
    edit([&](std::int16_t id) {
        ASSERT_TRUE(Testing::Click(id, Import));
        Testing::Click(id, Ok);
    });
    EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Dashed"}));
    EXPECT_EQ(storedNames(fillStyle), (std::vector<std::string>{"Brick (cut)"}));
}

// The stored module data is cleared before each run. After Cancel no style is stored and nothing
// naming "Untitled" is written. After OK the new Untitled style is stored and appears in the
// written data.
TEST_F(StylesDialog, OnlyOkStoresTheStylesAndWritesTheProject)
{
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        host.getModuleData().clear();
        edit([&](std::int16_t id) {
            ASSERT_TRUE(Testing::Click(id, New));
            Testing::Click(id, accept ? Ok : Cancel);
        });
        EXPECT_EQ(storedNames(lineStyle), accept ? std::vector<std::string>{"Untitled"} : std::vector<std::string>{});
        const API::StoredModuleData* written = host.getModuleData().find("unit", "");
        EXPECT_EQ(written != nullptr && written->bytes.find("Untitled") != std::string::npos, accept);
    }
}

// A record dialog over the styles that may keep the deleted database.
class KeepingDialog
    : public orvanta::UserDataListDialog<PresetDatabase, orvanta::UserDatabaseCollection, KeepingDialog> {
public:
    // It uses the same resource number as the Styles dialog, and keep decides whether the dialog
    // may purge deleted records.
    explicit KeepingDialog(bool keep) : UserDataListDialog(32604, String("Style"), keep) {}
    bool initialise() override
    {
        // The list item is the List the helpers read; it is set before the base initialise runs.
        setListItem(List);
        return UserDataListDialog::initialise();
    }
    std::int16_t getStringsId() const override { return 32707; }
    std::int16_t getFileTypeIndex() const override { return 4; }
    String getFileExtension() const override { return String("presets"); }
};

// These tests run the keeping dialog against the project's trace database of purged records.
class KeepingDeleted : public StylesDialog {
protected:
    // The project keeps the traces of purged records.
    static void registerTraces() { orvanta::Host::getAddon()->registerPackage(orvanta::DeletedDatabase(), 0); }
    // The project's traces; null when it keeps none.
    static orvanta::DeletedDatabase* traces()
    {
        return dynamic_cast<orvanta::DeletedDatabase*>(
            orvanta::Host::get().getProject()->getPackage(orvanta::DeletedDatabase::Code));
    }
    // The project's traces as "name code", a void one marked " (void)".
    static std::vector<std::string> traceList()
    {
        // Each trace shows its Guid, whether its database code is 'PSET', and whether it is void.
        std::vector<std::string> shown;
        if (orvanta::DeletedDatabase* database = traces()) {
            for (const auto& entry : *database)
                shown.push_back(std::string(entry.first.toString().cStr()) +
                                (entry.second->getDatabaseCode() == 'PSET' ? " PSET" : " other") +
                                (entry.second->isCut() ? " (void)" : ""));
        }
        return shown;
    }
    static std::string trace(const Guid& guid, bool isVoid = false)
    {
        return std::string(guid.toString().cStr()) + " PSET" + (isVoid ? " (void)" : "");
    }
    // Runs a keeping (or not) dialog with script as the user, cancelled
    // afterwards unless the script closed it.
    void runKeeping(bool keep, const std::function<void(std::int16_t)>& script)
    {
        // The dialog is run directly rather than through the editor event; if the script leaves it
        // open it is cancelled afterwards.
        KeepingDialog dialog(keep);
        run(dialog, [&](std::int16_t id) {
            script(id);
            if (Testing::IsDialogOpen(id))
                Testing::Click(id, Cancel);
        });
    }
    // Purges a new deleted style named name with the user's OK; answers its Guid.
    Guid purgeOne(const char* name)
    {
        // The style is added already deleted, selected under All, purged with Delete, and the
        // dialog closed with OK.
        const Guid guid = add(lineStyle, name, true);
        runKeeping(true, [&](std::int16_t id) {
            selectDeleted(id, {name});
            ASSERT_TRUE(Testing::Click(id, Delete));
            Testing::Click(id, Ok);
        });
        return guid;
    }
    // Shows the deleted styles and selects those of names.
    static void selectDeleted(std::int16_t id, const std::vector<std::string>& names)
    {
        // The size check fails when a name is missing, or shown in more than one row.
        ASSERT_TRUE(Testing::ChooseText(id, Status, "All"));
        std::vector<std::int16_t> picked;
        const auto& list = Testing::FindItem(id, List)->list.rows;
        for (std::size_t row = 0; row < list.size(); ++row) {
            for (const std::string& name : names) {
                if (!list[row].cells.empty() && list[row].cells[0].text == name)
                    picked.push_back(static_cast<std::int16_t>(row + 1));
            }
        }
        ASSERT_EQ(picked.size(), names.size());
        ASSERT_TRUE(Testing::SelectListRows(id, List, picked));
    }

    const std::string purgeWarning =
        "Permanently deleted records cannot be recovered\nAre you sure you want to continue ?";
};

// Under the Current and Deleted statuses the cases show that Delete on a deleted record needs both
// the keep option and a registered trace database, and that the Styles dialog never offers it.
// Restore stays enabled for deleted records and Delete for live ones throughout. No case clicks
// OK, so nothing is purged and no trace appears.
TEST_F(KeepingDeleted, DeleteIsOfferedForDeletedRecordsOnlyWhenTheProjectKeepsTheTraces)
{
    struct Case {
        const char* what;
        bool registered;
        bool keep;
        bool styles;  // the Styles dialog itself
        bool deleteEnabled;
    };
    const std::vector<Case> cases = {
        {"a dialog without the option", true, false, false, false},
        {"the option without traces in the project", false, true, false, false},
        {"the option with the project's traces", true, true, false, true},
        {"the Styles dialog never purges", true, false, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        PresetDatabase::closeRegistry();
        // Each case restarts and registers its type afresh, so whether traces are registered
        // differs from case to case.
        restart();
        registerType(lineStyle, "Line Part", "Line Styles");
        if (test.registered)
            registerTraces();
        add(lineStyle, "Old", true);
        add(lineStyle, "Live");
        const auto check = [&](std::int16_t id) {
            selectDeleted(id, {"Old"});
            EXPECT_EQ(enabled(id, Delete), test.deleteEnabled);
            // Restore stays enabled for the deleted Old in every case, whether or not purging is
            // offered.
            EXPECT_TRUE(enabled(id, Restore));
            selectDeleted(id, {"Live"});
            EXPECT_TRUE(enabled(id, Delete));
            EXPECT_FALSE(enabled(id, Restore));
            ASSERT_TRUE(Testing::SelectListRows(id, List, {}));
            EXPECT_FALSE(enabled(id, Delete)) << "nothing selected";
        };
        if (test.styles)
            edit(check);
        else
            runKeeping(test.keep, check);
        EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Live", "Old (cut)"}));
        EXPECT_TRUE(traceList().empty());
    }
}

// Delete on a selection of the deleted Old and the live Live marks Live deleted and asks once
// about purging Old. Answer 1 (OK) purges Old, removing it from the list and the store and leaving
// its trace. Answer 2 (Cancel) keeps Old as a deleted record and leaves no trace.
TEST_F(KeepingDeleted, PurgingAsksFirstAndLeavesATraceOnlyWhenConfirmed)
{
    struct Case {
        const char* what;
        std::int16_t answer;
        std::vector<std::string> shown;  // the list under "All" after Delete
        std::vector<std::string> names;  // the stored names after OK
        bool traced;
    };
    const std::vector<Case> cases = {
        {"OK purges", 1, {"Live (deleted)", "Spare"}, {"Live (cut)", "Spare"}, true},
        {"Cancel keeps the deleted record",
         2,
         {"Live (deleted)", "Old (deleted)", "Spare"},
         {"Live (cut)", "Old (cut)", "Spare"},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        PresetDatabase::closeRegistry();
        restart();
        registerType(lineStyle, "Line Part", "Line Styles");
        registerTraces();
        DG::AlertScript::Clear();
        const Guid old = add(lineStyle, "Old", true);
        add(lineStyle, "Live");
        add(lineStyle, "Spare");
        DG::AlertScript::PushAnswer(test.answer);
        runKeeping(true, [&](std::int16_t id) {
            selectDeleted(id, {"Old", "Live"});
            ASSERT_TRUE(Testing::Click(id, Delete));
            std::vector<std::string> shown;
            for (const DG::ListRow& row : Testing::FindItem(id, List)->list.rows)
                shown.push_back(row.cells[0].text + (row.style != 0 ? " (deleted)" : ""));
            EXPECT_EQ(shown, test.shown);
            Testing::Click(id, Ok);
        });
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].title, "Style");
        EXPECT_EQ(alerts()[0].text,
                  "Permanently deleted records cannot be recovered\nAre you sure you want to continue ?");
        EXPECT_EQ(alerts()[0].buttons[0], "OK");
        EXPECT_EQ(alerts()[0].buttons[1], "Cancel");
        EXPECT_EQ(storedNames(lineStyle), test.names);
        EXPECT_EQ(traceList(), test.traced ? std::vector<std::string>{trace(old)} : std::vector<std::string>{});
    }
}

// After a purge accepted with OK, the written module data holds the trace database. The traces are
// then cleared in memory, and posting notification 4 brings them back from what was written.
TEST_F(KeepingDeleted, TheTracesAreSavedWithTheProject)
{
    registerTraces();
    const Guid old = purgeOne("Old");
    const API::StoredModuleData* written = host.getModuleData().find("unit", "");
    ASSERT_NE(written, nullptr);
    EXPECT_NE(written->bytes.find("<deletedDatabase>"), std::string::npos);

    traces()->clear();
    host.postNotification(4);
    EXPECT_EQ(traceList(), (std::vector<std::string>{trace(old)})) << "read back with the project";
}

// The trace's database code in the written data is replaced by a malformed one before the project
// is read back. A debug message reports that the trace could not be read, and the traces and
// styles already in memory are kept.
TEST_F(KeepingDeleted, AMalformedTraceInTheProjectIsNotRead)
{
    registerTraces();
    const Guid old = purgeOne("Old");
    API::StoredModuleData data = *host.getModuleData().find("unit", "");
    const std::size_t code = data.bytes.find("code=\"PSET\"");
    ASSERT_NE(code, std::string::npos) << data.bytes;
    data.bytes.replace(code, 12, "code=\"PS\"");
    host.getModuleData().put("unit", "", data);
    // Reading the debug output here drains older messages, so the find below sees only what the
    // read back produced.
    takeDebug();
    host.postNotification(4);
    EXPECT_NE(takeDebug().find("could not be read"), std::string::npos);
    EXPECT_EQ(traceList(), (std::vector<std::string>{trace(old)})) << "what the project held is kept";
    EXPECT_EQ(storedNames(lineStyle), std::vector<std::string>{}) << "the styles as they were after OK";
}

// Old and Gone are purged with OK, leaving the All list empty. Importing a file that holds Old's
// Guid brings Old back under its file name and voids Old's trace, while Gone's trace stays as it
// was.
TEST_F(KeepingDeleted, ReimportingAPurgedRecordVoidsItsTrace)
{
    registerTraces();
    const Guid old = add(lineStyle, "Old", true);
    const Guid gone = add(lineStyle, "Gone", true);
    PresetDatabase file;
    auto back = std::make_shared<Style>(lineStyle);
    back->rename(String("Old"));
    file.addRecord(PresetDatabase::Entry(old, back));
    const std::string path = writeStylesFile(file, "old.presets");

    DG::AlertScript::PushAnswer(1);
    runKeeping(true, [&](std::int16_t id) {
        selectDeleted(id, {"Old", "Gone"});
        ASSERT_TRUE(Testing::Click(id, Delete));
        EXPECT_TRUE(rows(id).empty());
        DG::FileDialog::ScriptChoice(path, 0);
        ASSERT_TRUE(Testing::Click(id, Import));
        EXPECT_EQ(rows(id), (std::vector<std::string>{"Old"})) << "back, as the file holds it";
        Testing::Click(id, Ok);
    });
    EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Old"}));
    // The order of traces is not under test, so both lists are sorted before they are compared.
    std::vector<std::string> expected = {trace(old, true), trace(gone)};
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> actual = traceList();
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected) << "only the returned record's trace is void";
}

// The dialog purges and revives a trace in its own copies: Cancel keeps the
// project's styles and traces as they were, and writes nothing.
TEST_F(KeepingDeleted, CancelLeavesTheProjectUntouched)
{
    // A trace of Old is recorded and then voided directly, so the project starts with one void
    // trace.
    registerTraces();
    const Guid old = add(lineStyle, "Old", true);
    add(lineStyle, "Live");
    // The trace records Old's Guid under the 'PSET' code.
    traces()->recordPurged(old, 'PSET');
    // The predicate answers true for every Guid, so the trace just recorded is voided.
    traces()->voidReturned('PSET', [](const Guid&) { return true; });
    // The module data is cleared so that any write during the run would show.
    host.getModuleData().clear();
    // The purge question is answered with OK, but the dialog is then cancelled. The alert was
    // still shown once, yet the styles, the void trace and the empty module data are all as they
    // were before.
    DG::AlertScript::PushAnswer(1);
    runKeeping(true, [&](std::int16_t id) {
        selectDeleted(id, {"Old", "Live"});
        ASSERT_TRUE(Testing::Click(id, Delete));
        Testing::Click(id, Cancel);
    });
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_EQ(storedNames(lineStyle), (std::vector<std::string>{"Live", "Old (cut)"}));
    EXPECT_EQ(traceList(), (std::vector<std::string>{trace(old, true)}));
    EXPECT_EQ(host.getModuleData().find("unit", ""), nullptr) << "nothing written";
}

}  // namespace
}  // namespace stylesdialog
}  // namespace presettest
