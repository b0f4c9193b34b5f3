// The configuration pop-up of the migration managers, owned by a fixture
// dialog over a working copy of Migration's object configurations: its
// commands, the name request, Delete, Export through "Export Options" and
// Import.

#include "ConfigurationMenu.h"

#include "DialogScript.h"
#include "ExportOptionsDialog.h"
#include "MigrationFixture.h"
#include "MigrationTestSupport.h"
#include "AttributeConfigDatabase.h"
#include "ObjectConfigDatabase.h"

#include "host/dg/Alert.h"
#include "host/dg/FileDialog.h"
#include "interface/Dialog.h"
#include "elements/ComponentLink.h"
#include "support/LockedEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace migrationtest {

namespace configurationmenu {
namespace {

using migration::ObjectConfigDatabase;
using orvanta::Guid;
using orvanta::String;

// FixtureResource is the dialog run opens and scripts, ExportOptionsResource is the dialog the
// export tests answer, and PopupItem is the fixture dialog's item holding the menu.
constexpr std::int16_t FixtureResource = 32511;
constexpr std::int16_t ExportOptionsResource = 32514;
constexpr std::int16_t PopupItem = 4;
// The positions of the commands, from 1.
constexpr std::int16_t NewCommand = 1;
// The commands come before a separator and then the configuration names, as the first test's
// expected entries show.
constexpr std::int16_t DuplicateCommand = 2;
constexpr std::int16_t EditCommand = 3;
constexpr std::int16_t DeleteCommand = 4;
constexpr std::int16_t ImportCommand = 5;
constexpr std::int16_t ExportCommand = 6;

// Fixed Guids let records be set current, looked up, and imported over by key.
const Guid chairsGuid(String("11111111-0000-0000-0000-000000000001"));
const Guid doorsGuid(String("22222222-0000-0000-0000-000000000002"));

// The object manager's pop-up: an export asks "Export Options".
class ObjectMenu : public migration::ConfigurationMenu<ObjectConfigDatabase> {
public:
    using ConfigurationMenu::ConfigurationMenu;
    // Runs the Export Options dialog over the menu's database and fills filters from the choice.
    // The cancelled-options case shows that a false result stops the export before any file
    // dialog.
    bool chooseExportFilters(FilterList& filters) override
    {
        return migration::chooseConfigurationsToExport(getDatabase(), filters);
    }
};

// A dialog owning a Menu over a working copy of Database, importing as a
// manager does.
template <class Database, class Menu>
class OwnerDialog : public orvanta::Dialog {
public:
    // Keeps only a reference to the working copy, which must outlive the dialog; in the tests it
    // is a fixture member.
    explicit OwnerDialog(Database& copy) : Dialog(FixtureResource, true, true, false), copy(copy) {}

    class Importer : public orvanta::ItemSubscriber {
    public:
        // The menu is subscribed to this handler. When the selected entry carries the import key,
        // it runs the import and records its result, which the import tests compare case by case.
        bool handle(const orvanta::ItemEvent& event) override
        {
            auto* dialog = dynamic_cast<OwnerDialog*>(event.getPanel());
            // A negative index is skipped before getUserData is asked for that entry.
            const std::int16_t index = dialog->menu->getSelected(0);
            if (index >= 0 && dialog->menu->getUserData(index) == Menu::ImportKey)
                dialog->imported.push_back(dialog->menu->importConfigurations());
            // Returns false for every event, import or not.
            return false;
        }
    };

    bool initialise() override
    {
        // The menu is made only when the dialog initialises, so it exists only while open runs.
        // That is why tests read dialog->menu from inside their script.
        menu = new Menu(orvanta::ControlLink(PopupItem, this), &copy);
        menu->subscribe(&importer);
        // Selects the copy's current record, so the commands name it from the first showing.
        menu->select(copy.getCurrentRecordGuid(), menu->end());
        return true;
    }

    Database& copy;
    Menu* menu = nullptr;
    Importer importer;
    // One entry per import handled by this dialog. run makes a new dialog each time, so a case
    // expects a single element.
    std::vector<bool> imported;
};
using ManagerDialog = OwnerDialog<ObjectConfigDatabase, ObjectMenu>;

class ConfigurationMenuTest : public MigrationInProcess {
protected:
    // Clears the host test state, scripted file answers and alert records, so nothing carries over
    // from another test.
    void SetUp() override
    {
        MigrationInProcess::SetUp();
        DG::Testing::Reset();
        DG::FileDialog::ClearScript();
        DG::AlertScript::Clear();
    }
    // Every test must end with no host diagnostics and with every scripted file answer used. A
    // case that never opens a file dialog must therefore not script one.
    void TearDown() override
    {
        EXPECT_EQ(DG::Testing::GetDiagnostics().Total(), 0);
        EXPECT_EQ(DG::FileDialog::GetScriptedAnswerCount(), 0u);
        MigrationInProcess::TearDown();
    }

    // The working copy holds "Default" and the configurations of names.
    void addConfigurations(const std::vector<std::pair<Guid, std::string>>& records)
    {
        // Records go in under the given Guids without changing the current record, so "Default"
        // stays current unless a test sets another.
        for (const auto& [guid, name] : records)
            copy.createRecord(Guid(), String(name.c_str()), guid);
    }

    // What the pop-up shows.
    static std::vector<std::string> entries(std::int16_t id)
    {
        std::vector<std::string> texts;
        for (const DG::PopUpEntry& entry : DG::Testing::FindItem(id, PopupItem)->entries)
            texts.push_back(entry.separator ? "-" : entry.text);
        return texts;
    }
    static std::string selected(std::int16_t id)
    {
        const DG::ItemState* popup = DG::Testing::FindItem(id, PopupItem);
        // selected counts from 1; 0 or less means nothing is selected and gives an empty string.
        return popup->selected > 0 ? popup->entries[static_cast<std::size_t>(popup->selected - 1)].text : "";
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        // Held: a range over a temporary's contents outlives the temporary.
        const auto sorted = copy.getSortedRecords();
        for (const auto& entry : *sorted)
            result.push_back(entry.second->getName().cStr());
        return result;
    }
    static std::vector<std::string> alertTexts()
    {
        std::vector<std::string> texts;
        for (const DG::AlertRecord& alert : DG::AlertScript::GetRecords())
            texts.push_back(alert.text);
        return texts;
    }

    // Opens the fixture dialog; script acts in it and the dialogs it opens.
    void run(DialogScript& script, const std::function<void(std::int16_t)>& act)
    {
        // The fixture step runs act while the dialog is open, then clicks item 2 to close it. The
        // dialog is kept in a member, so its imported results can be read after open returns.
        script.then(FixtureResource, [&](std::int16_t id) {
            act(id);
            DG::Testing::Click(id, 2);
        });
        dialog = std::make_unique<ManagerDialog>(copy);
        dialog->open(true);
        // finished confirms every scripted step, including nested dialogs, was reached.
        EXPECT_TRUE(script.finished());
    }

    // Paths are built under root, the base fixture's folder.
    std::string file(const std::string& name) const { return root + "/" + name; }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it or exports over it.
    static void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    ObjectConfigDatabase copy;
    std::unique_ptr<ManagerDialog> dialog;
};

TEST_F(ConfigurationMenuTest, TheCommandsNameTheCurrentConfiguration)
{
    addConfigurations({{chairsGuid, "Chairs"}});
    DialogScript script;
    std::vector<std::string> shown;
    std::vector<std::string> afterChoice;
    Guid current;
    run(script, [&](std::int16_t id) {
        shown = entries(id);
        // Choosing "Chairs" among the names rebuilds the command labels to name it, and getCurrent
        // then returns its Guid.
        DG::Testing::ChooseText(id, PopupItem, "Chairs");
        afterChoice = entries(id);
        current = dialog->menu->getCurrent();
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"New Configuration…", "Duplicate \"Default\"", "Edit \"Default\"…",
                                               "Delete \"Default\"", "Import…", "Export…", "-", "Chairs", "Default"}));
    EXPECT_EQ(afterChoice,
              (std::vector<std::string>{"New Configuration…", "Duplicate \"Chairs\"", "Edit \"Chairs\"…",
                                        "Delete \"Chairs\"", "Import…", "Export…", "-", "Chairs", "Default"}));
    EXPECT_EQ(current, chairsGuid);
}

// New, Duplicate and Edit ask for a unique name; a clash keeps the request
// open; Edit accepts the record's own name; Cancel changes nothing.
TEST_F(ConfigurationMenuTest, NewDuplicateAndEditAskForAUniqueName)
{
    const std::string clash = "The name 'Chairs' has already been used - please choose a unique name";
    struct Case {
        const char* label;
        std::int16_t command;
        // Each typed name is entered and accepted in turn. A clash raises an alert and leaves the
        // request open for the next name.
        std::vector<std::string> typed;  // empty: cancel
        std::vector<std::string> names;
        std::string selected;
        std::vector<std::string> alerts;
    };
    // In "duplicate as is", the request starts with "Chairs": accepting it clashes with an alert,
    // and "Chairs 2" is then taken. In "edit own name", keeping "Chairs" is no clash, while "edit
    // clash" refuses "Default" before "Seats".
    const Case cases[] = {
        {"new", NewCommand, {"Beds"}, {"Beds", "Chairs", "Default"}, "Beds", {}},
        {"new clash", NewCommand, {"Chairs", "Beds"}, {"Beds", "Chairs", "Default"}, "Beds", {clash}},
        {"duplicate as is",
         DuplicateCommand,
         {"Chairs", "Chairs 2"},
         {"Chairs", "Chairs 2", "Default"},
         "Chairs 2",
         {clash}},
        {"edit own name", EditCommand, {"Chairs"}, {"Chairs", "Default"}, "Chairs", {}},
        {"edit", EditCommand, {"Seats"}, {"Default", "Seats"}, "Seats", {}},
        {"edit clash",
         EditCommand,
         {"Default", "Seats"},
         {"Default", "Seats"},
         "Seats",
         {"The name 'Default' has already been used - please choose a unique name"}},
        {"cancel", NewCommand, {}, {"Chairs", "Default"}, "Chairs", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from "Default" plus "Chairs", with "Chairs" current and no alerts left
        // from the case before.
        copy.clear();
        copy.ensureDefaultRecord();
        addConfigurations({{chairsGuid, "Chairs"}});
        copy.setCurrentRecord(chairsGuid);
        DG::AlertScript::Clear();
        DialogScript script;
        std::string initial;
        // In the name request, item 4 is the name field and item 3 the prompt; item 1 accepts and
        // item 2 cancels.
        script.then(DialogScript::NameRequestResource, [&](std::int16_t id) {
            initial = DG::Testing::FindItem(id, 4)->text;
            EXPECT_EQ(DG::Testing::FindDialog(id)->title, "Configuration Name");
            EXPECT_EQ(DG::Testing::FindItem(id, 3)->text, "Enter a new(unique) confguration name:");
            for (const std::string& name : c.typed) {
                DG::Testing::SetText(id, 4, name);
                DG::Testing::Click(id, 1);
            }
            if (c.typed.empty())
                DG::Testing::Click(id, 2);
        });
        std::string shown;
        std::string duplicateText;
        run(script, [&](std::int16_t id) {
            DG::Testing::Choose(id, PopupItem, c.command);
            shown = selected(id);
            // Entry 1 is the Duplicate command, so its label shows which configuration the command
            // left current.
            duplicateText = entries(id)[1];
        });
        EXPECT_EQ(initial, "Chairs");
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(shown, c.selected);
        EXPECT_EQ(duplicateText, "Duplicate \"" + c.selected + "\"");
        EXPECT_EQ(alertTexts(), c.alerts);
    }
}

// A duplicate holds a copy of the original's pairings, not the same ones.
TEST_F(ConfigurationMenuTest, ADuplicateOwnsItsPairings)
{
    addConfigurations({{chairsGuid, "Chairs"}});
    copy.setCurrentRecord(chairsGuid);
    copy.getRecord(chairsGuid, false)->makePairing(String("Chair A"), orvanta::ComponentLink());
    DialogScript script;
    // The name request is scripted to answer "Seats".
    script.enterNames({"Seats"});
    // The menu is the dialog's control: read it while the dialog is open.
    Guid seatsGuid;
    run(script, [&](std::int16_t id) {
        DG::Testing::Choose(id, PopupItem, DuplicateCommand);
        seatsGuid = dialog->menu->getCurrent();
    });
    ASSERT_NE(seatsGuid, chairsGuid);
    auto seats = copy.getRecord(seatsGuid, false);
    auto chairs = copy.getRecord(chairsGuid, false);
    EXPECT_EQ(seats->getName(), "Seats");
    ASSERT_NE(seats->findPairing(String("Chair A")), nullptr) << "the content is copied";
    // The two records hold different pairing lists. Removing the pairing from the duplicate leaves
    // the original's, so the duplicate owns its own copy.
    EXPECT_NE(seats->getPairings(), chairs->getPairings());
    seats->removePairing(String("Chair A"));
    EXPECT_NE(chairs->findPairing(String("Chair A")), nullptr) << "the original keeps its pairing";
    EXPECT_EQ(names(), (std::vector<std::string>{"Chairs", "Default", "Seats"}));
}

TEST_F(ConfigurationMenuTest, DeleteRemovesTheCurrentConfigurationButNeverTheLast)
{
    struct Case {
        std::vector<std::pair<Guid, std::string>> extra;
        std::vector<std::string> names;
        std::string selected;
        std::vector<std::string> alerts;
    };
    // Alone, "Default" cannot be deleted, and an Error alert says so. With three records,
    // "Default" is still current, because addConfigurations doesn't change it, so Delete removes
    // it and "Doors" is shown afterwards.
    const Case cases[] = {
        {{}, {"Default"}, "Default", {"The default Configuration cannot be deleted, only renamed."}},
        {{{chairsGuid, "Chairs"}, {doorsGuid, "Doors"}}, {"Chairs", "Doors"}, "Doors", {}},
    };
    for (const Case& c : cases) {
        copy.clear();
        copy.ensureDefaultRecord();
        addConfigurations(c.extra);
        DG::AlertScript::Clear();
        DialogScript script;
        std::string shown;
        run(script, [&](std::int16_t id) {
            DG::Testing::Choose(id, PopupItem, DeleteCommand);
            shown = selected(id);
        });
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(shown, c.selected);
        EXPECT_EQ(alertTexts(), c.alerts);
        if (!c.alerts.empty()) {
            EXPECT_EQ(DG::AlertScript::GetRecords().front().title, "Error");
        }
    }
}

// Export writes one "migrationDatabase" of the configurations chosen in
// "Export Options", never the parameter migrations; cancelling either
// dialog writes nothing.
TEST_F(ConfigurationMenuTest, ExportWritesTheChosenConfigurations)
{
    addConfigurations({{chairsGuid, "Chairs"}, {doorsGuid, "Doors"}});
    struct Case {
        const char* label;
        bool selectedOnly;
        const char* choose;
        bool cancelOptions;
        bool cancelFile;
        const char* target;
        std::vector<std::string> written;  // the names in the file
        std::vector<std::string> alerts;
    };
    // "the one shown first" ticks selected-only without choosing, so the first configuration the
    // pop-up lists, "Chairs", is written.
    const Case cases[] = {
        {"all", false, nullptr, false, false, "all.migration", {"Chairs", "Default", "Doors"}, {}},
        {"selected", true, "Doors", false, false, "one.migration", {"Doors"}, {}},
        {"the one shown first", true, nullptr, false, false, "shown.migration", {"Chairs"}, {}},
        {"options cancelled", false, nullptr, true, false, "none.migration", {}, {}},
        {"file cancelled", false, nullptr, false, true, "none.migration", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DG::AlertScript::Clear();
        const std::string path = file(c.target);
        DialogScript script;
        bool menuWasEnabled = true;
        // Radio group 1 starts on item 4, and the pop-up at item 6 is disabled until the checkbox
        // at item 5 is checked. Item 1 accepts and item 2 cancels.
        script.then(ExportOptionsResource, [&](std::int16_t id) {
            EXPECT_EQ(DG::Testing::GetCheckedRadio(id, 1), 4);
            menuWasEnabled = DG::Testing::FindItem(id, 6)->enabled;
            if (c.selectedOnly) {
                DG::Testing::Check(id, 5);
                EXPECT_TRUE(DG::Testing::FindItem(id, 6)->enabled);
                if (c.choose != nullptr)
                    DG::Testing::ChooseText(id, 6, c.choose);
            }
            DG::Testing::Click(id, c.cancelOptions ? 2 : 1);
        });
        // A file answer is scripted only when the options are accepted, since TearDown fails on an
        // unused answer.
        if (!c.cancelOptions) {
            if (c.cancelFile)
                DG::FileDialog::ScriptCancel();
            else
                DG::FileDialog::ScriptChoice(path);
        }
        run(script, [&](std::int16_t id) { DG::Testing::Choose(id, PopupItem, ExportCommand); });
        EXPECT_FALSE(menuWasEnabled);
        EXPECT_EQ(alertTexts(), c.alerts);
        if (!c.cancelOptions) {
            EXPECT_EQ(DG::FileDialog::GetLastRecord().title, "Object Configuration Export");
        }
        // An empty written list means no file may appear at the path.
        if (c.written.empty()) {
            EXPECT_FALSE(std::filesystem::exists(path));
            continue;
        }
        const std::string text = readFile(path);
        EXPECT_EQ(text.rfind("<?xml", 0), 0u);
        // Exactly one migrationDatabase element, so the export is not split per configuration.
        std::size_t count = 0;
        for (std::size_t at = text.find("<migrationDatabase>"); at != std::string::npos;
             at = text.find("<migrationDatabase>", at + 1))
            ++count;
        EXPECT_EQ(count, 1u);
        EXPECT_EQ(text.find("parameterMigration"), std::string::npos);
        // Each of the three names must appear exactly when the case lists it, so extra
        // configurations fail as much as missing ones.
        for (const char* name : {"Chairs", "Default", "Doors"}) {
            const bool expected = std::find(c.written.begin(), c.written.end(), name) != c.written.end();
            EXPECT_EQ(text.find(std::string("<name>") + name + "</name>") != std::string::npos, expected) << name;
        }
    }
}

// Limits the files this process writes to a few bytes while it lives, so
// that a write fails part way as on a full disk.
class FileSizeLimit {
public:
    // Saves the current limits and ignores SIGXFSZ, so that a write past the limit fails with an
    // error instead of ending the test process. Only then is the soft limit lowered.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // Restores the saved limit before the previous handler, so no write passes the lowered
        // limit while SIGXFSZ is handled by default again.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // Not copyable, so the saved limits are restored just once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// An export over an earlier one replaces it only once written whole: a write
// failing part way keeps the earlier file byte for byte and is reported.
// Neither leaves a temporary file nor touches files named like one.
TEST_F(ConfigurationMenuTest, ExportReplacesAnEarlierFileOnlyWhenWritten)
{
    const std::string WriteFailed = "The data file couldn't be written. Please check that the selected export "
                                    "location is unlocked and has sufficient free space";
    addConfigurations({{chairsGuid, "Chairs"}});
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, std::string>> beside;  // other files in the folder
        bool failWrite;
        bool folderAtTemporary;
        bool replaced;
    };
    const Case cases[] = {
        {"replaces the earlier export", {}, false, false, true},
        {"files named like its temporaries are kept",
         {{"earlier.migration.tmp", "the user's tmp"}, {"earlier.migration.old", "the user's old"}},
         false,
         false,
         true},
        {"a write failing part way", {}, true, false, false},
        {"a temporary that cannot be made", {}, false, true, false},
    };
    // The earlier export at the target, whose bytes must survive any export that fails.
    const std::string Earlier = "<?xml version=\"1.0\"?>\n<migrationDatabase>earlier</migrationDatabase>\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DG::AlertScript::Clear();
        const std::string folder = file("exports");
        // Each case starts in a fresh folder holding the earlier export and any files beside it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string target = folder + "/earlier.migration";
        writeText(target, Earlier);
        for (const auto& [name, text] : c.beside)
            writeText(folder + "/" + name, text);
        // A directory where target + ".tmp" would go, for the case whose temporary cannot be made.
        if (c.folderAtTemporary)
            std::filesystem::create_directories(target + ".tmp");
        // Taken after all setup, so a passing case must leave exactly these names, the ".tmp"
        // directory included where it was made.
        std::set<std::string> before;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            before.insert(entry.path().filename().string());

        DialogScript script;
        script.then(ExportOptionsResource, [&](std::int16_t id) { DG::Testing::Click(id, 1); });
        DG::FileDialog::ScriptChoice(target);
        {
            // The 16-byte limit is held only around run, so the writes above and the reads below
            // are not limited. The export's text is longer than 16 bytes, so its write stops part
            // way.
            std::unique_ptr<FileSizeLimit> limit = c.failWrite ? std::make_unique<FileSizeLimit>(16) : nullptr;
            run(script, [&](std::int16_t id) { DG::Testing::Choose(id, PopupItem, ExportCommand); });
        }

        // A replaced file draws no alert; a kept one draws exactly WriteFailed.
        EXPECT_EQ(alertTexts(), c.replaced ? std::vector<std::string>{} : std::vector<std::string>{WriteFailed});
        const std::string text = readFile(target);
        if (c.replaced) {
            EXPECT_EQ(text.rfind("<?xml", 0), 0u);
            EXPECT_NE(text.find("<name>Chairs</name>"), std::string::npos);
        } else {
            EXPECT_EQ(text, Earlier);
        }
        std::set<std::string> after;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            after.insert(entry.path().filename().string());
        EXPECT_EQ(after, before) << "no temporary file left";
        // Files the user placed beside the export keep their content.
        for (const auto& [name, text] : c.beside)
            EXPECT_EQ(readFile(folder + "/" + name), text);
    }
}

// An export whose file cannot be made or replaced says so as a failed write
// does, and leaves nothing; only a cancelled file dialog stays silent. A
// locked earlier export keeps its content and its lock.
TEST_F(ConfigurationMenuTest, AnExportThatCannotMakeItsFileIsReported)
{
    const std::string WriteFailed = "The data file couldn't be written. Please check that the selected export "
                                    "location is unlocked and has sufficient free space";
    const std::string Earlier = "<?xml version=\"1.0\"?>\n<migrationDatabase>earlier</migrationDatabase>\n";
    std::filesystem::create_directories(file("locked"));
    writeText(file("earlier.migration"), Earlier);
    // Both locks are made before the cases and last until after the final checks.
    const LockedEntry lockedFolder(file("locked"));
    const LockedEntry lockedFile(file("earlier.migration"));
    struct Case {
        const char* label;
        std::string target;  // empty: the file dialog is cancelled
        bool reported;
    };
    // Each target but the cancelled one fails to be written: the folder is missing, the folder is
    // locked, /proc takes no new regular files, or the earlier file is locked.
    const Case cases[] = {
        {"file dialog cancelled", "", false},
        {"in a folder that does not exist", file("missing/x.migration"), true},
        {"a new file in a locked folder", file("locked/x.migration"), true},
        {"under /proc", "/proc/orvanta-export.migration", true},
        {"over a locked earlier export", file("earlier.migration"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DG::AlertScript::Clear();
        DialogScript script;
        script.then(ExportOptionsResource, [&](std::int16_t id) { DG::Testing::Click(id, 1); });
        if (c.target.empty())
            DG::FileDialog::ScriptCancel();
        else
            DG::FileDialog::ScriptChoice(c.target);
        run(script, [&](std::int16_t id) { DG::Testing::Choose(id, PopupItem, ExportCommand); });
        EXPECT_EQ(alertTexts(), c.reported ? std::vector<std::string>{WriteFailed} : std::vector<std::string>{});
        if (c.reported) {
            EXPECT_EQ(DG::AlertScript::GetRecords().front().title, "Error");
        }
    }
    // The failed cases leave nothing behind: no folder made for the missing path, nothing in the
    // locked folder, no file under /proc.
    EXPECT_FALSE(std::filesystem::exists(file("missing")));
    EXPECT_TRUE(std::filesystem::is_empty(file("locked")));
    EXPECT_FALSE(std::filesystem::exists("/proc/orvanta-export.migration"));
    EXPECT_EQ(readFile(file("earlier.migration")), Earlier);
    // The earlier export keeps the permissions LockedEntry recorded, less every write bit, so its
    // lock is still in place.
    EXPECT_EQ(std::filesystem::status(file("earlier.migration")).permissions(),
              lockedFile.before() & ~(std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                      std::filesystem::perms::others_write));
}

// The template's own export asks no options: every configuration is written.
TEST_F(ConfigurationMenuTest, WithoutExportOptionsEveryConfigurationIsExported)
{
    // Default-constructed, so "Default" is exported along with "Pens".
    migration::AttributeConfigDatabase attributes;
    attributes.createRecord(Guid(), String("Pens"), chairsGuid);
    DG::FileDialog::ScriptChoice(file("attributes.migration"));
    DialogScript script;
    // This test scripts its own fixture step instead of using run, because run always builds a
    // ManagerDialog over the object copy.
    script.then(FixtureResource, [&](std::int16_t id) {
        DG::Testing::Choose(id, PopupItem, ExportCommand);
        DG::Testing::Click(id, 2);
    });
    OwnerDialog<migration::AttributeConfigDatabase, migration::ConfigurationMenu<migration::AttributeConfigDatabase>>
        owner(attributes);
    owner.open(true);
    EXPECT_TRUE(script.finished());
    // opened lists every scripted dialog that was opened. Finding only the fixture shows that no
    // Export Options was asked.
    EXPECT_EQ(script.opened, std::vector<std::int16_t>{FixtureResource}) << "no Export Options";
    EXPECT_EQ(DG::FileDialog::GetLastRecord().title, "Attribute Configuration Export");
    const std::string text = readFile(file("attributes.migration"));
    EXPECT_NE(text.find("<migrationDatabase>\n\t<attributeConfigDatabase>"), std::string::npos) << text;
    EXPECT_NE(text.find("<name>Pens</name>"), std::string::npos);
    EXPECT_NE(text.find("<name>Default</name>"), std::string::npos);
}

// Import merges the file's configurations, stamped now, into the working
// copy: a Guid already there is replaced. A file without configurations, an
// unreadable file or a cancelled dialog change nothing.
TEST_F(ConfigurationMenuTest, ImportMergesAConfigurationFileIntoTheWorkingCopy)
{
    addConfigurations({{chairsGuid, "Chairs"}});
    copy.setCurrentRecord(chairsGuid);
    {
        // Made with true, so the file holds only "Seats", under the Chairs Guid, and "Doors". Its
        // edit time is set to editTime() so the last check can see a newer stamp from the import.
        ObjectConfigDatabase exported(true);
        exported.createRecord(Guid(), String("Seats"), chairsGuid);
        exported.createRecord(Guid(), String("Doors"), doorsGuid);
        exported.getRecord(chairsGuid, false)->setEditTime(editTime());
        exported.setCurrentRecord(doorsGuid);
        orvanta::UserDatabaseCollection collection;
        exported.shipRecords(collection, false, {});
        writeText(file("doors.migration"), writeFile(collection));
    }
    // A migrationDatabase with no database inside, and a file whose elements are never closed.
    writeText(file("empty.migration"), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<migrationDatabase/>\n");
    writeText(file("broken.migration"), "<migrationDatabase><objectConfigDatabase>");
    struct Case {
        const char* label;
        const char* source;  // null: cancel
        std::vector<std::string> names;
        std::vector<std::string> alerts;
        bool imported;
    };
    // The cases run in order with the merge last, so the first three see the copy unchanged.
    const Case cases[] = {
        {"cancelled", nullptr, {"Chairs", "Default"}, {}, false},
        {"no database", "empty.migration", {"Chairs", "Default"}, {}, false},
        {"unreadable",
         "broken.migration",
         {"Chairs", "Default"},
         {"The data file couldn't be read. Please check that the correct file has been selected selected and that "
          "it isn't open in another application"},
         false},
        {"merged", "doors.migration", {"Default", "Doors", "Seats"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DG::AlertScript::Clear();
        if (c.source != nullptr)
            DG::FileDialog::ScriptChoice(file(c.source));
        else
            DG::FileDialog::ScriptCancel();
        DialogScript script;
        std::string shown;
        run(script, [&](std::int16_t id) {
            DG::Testing::Choose(id, PopupItem, ImportCommand);
            shown = selected(id);
        });
        EXPECT_EQ(DG::FileDialog::GetLastRecord().title, "Object Configuration Import");
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(alertTexts(), c.alerts);
        // Each run makes a new dialog, so imported holds only this case's result.
        EXPECT_EQ(dialog->imported, std::vector<bool>{c.imported});
        // The Chairs Guid stays current through every case. After the merge that Guid carries the
        // name "Seats", so that is what is shown.
        EXPECT_EQ(shown, "Chairs" == c.names.front() ? "Chairs" : "Seats") << "the shown configuration stays";
    }
    // Only the merge touched this record, so a time after editTime() shows the import stamped it
    // when read.
    EXPECT_TRUE(editTime() < copy.getRecord(chairsGuid, false)->getEditTime()) << "stamped when imported";
}

// The menu lists its six commands, a separator and at most 32,760
// configurations (the host counts entries in 16 bits). At that many, New and
// Duplicate say no more can be added and ask no name, while Edit renames;
// past it (a preference file written so) the list stops at 32,760 and says
// so once, however often the menu is rebuilt.
TEST_F(ConfigurationMenuTest, NearTheLimitTheMenuListsWhatItCanAndAddsNoMore)
{
    const std::string full = "Error: No more configurations can be added: there are 32760, and no more than 32760 "
                             "can be listed. Please delete the configurations you no longer need first.";
    const std::string stopped = "Warning: Only 32760 of the 32761 configurations can be listed. Please delete the "
                                "configurations you no longer need to list the others.";
    struct Case {
        const char* label;
        std::size_t configurations;
        std::int16_t command;
        std::vector<std::string> typed;  // empty: no name request
        std::size_t after;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"one below, new", 32759, NewCommand, {"Beds"}, 32760, {}},
        {"full, new", 32760, NewCommand, {}, 32760, {full}},
        {"full, duplicate", 32760, DuplicateCommand, {}, 32760, {full}},
        {"full, edit", 32760, EditCommand, {"Seats"}, 32760, {}},
        {"past, edit", 32761, EditCommand, {"Renamed"}, 32761, {stopped}},
        {"past, delete", 32761, DeleteCommand, {}, 32760, {stopped}},
    };
    // Six commands and a separator precede the names, capped at INT16_MAX. For example, 32760 + 7
    // = 32767 fits, while 32761 + 7 = 32768 is cut to 32767, leaving one configuration unlisted.
    const auto shown = [](std::size_t configurations) { return std::min<std::size_t>(configurations + 7, INT16_MAX); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The copy is never cleared, so each case tops it up from the previous case's result. The
        // cases are ordered so the count never has to shrink: "past, delete" finds the 32761 that
        // "past, edit" left and adds 0. This keeps the size_t subtraction from wrapping.
        addBareConfigurations(copy, c.configurations - copy.getRecords().size());
        ASSERT_EQ(copy.getRecords().size(), c.configurations);
        DG::AlertScript::Clear();
        DialogScript script;
        if (!c.typed.empty())
            script.enterNames(c.typed);
        std::size_t opened = 0;
        std::size_t rebuilt = 0;
        run(script, [&](std::int16_t id) {
            opened = entries(id).size();
            DG::Testing::Choose(id, PopupItem, c.command);
            rebuilt = entries(id).size();
        });
        // A name request adds a second opened dialog. New and Duplicate at the limit alert without
        // asking.
        EXPECT_EQ(script.opened.size(), c.typed.empty() ? 1u : 2u) << "a name asked for";
        EXPECT_EQ(copy.getRecords().size(), c.after);
        EXPECT_EQ(opened, shown(c.configurations));
        EXPECT_EQ(rebuilt, shown(c.after));
        std::vector<std::string> alerts;
        for (const DG::AlertRecord& alert : DG::AlertScript::GetRecords())
            alerts.push_back(alert.title + ": " + alert.text);
        EXPECT_EQ(alerts, c.alerts);
    }
}

// An import that would take the configurations past what the menu lists
// (32,760) says so and imports nothing; one that stays within it, or only
// replaces configurations of the same Guids, is merged.
TEST_F(ConfigurationMenuTest, AnImportPastTheLimitImportsNothing)
{
    const auto exportFile = [&](const std::string& name, const std::vector<std::pair<Guid, std::string>>& records) {
        // Made with true, so each file holds only the listed records and no "Default".
        ObjectConfigDatabase exported(true);
        for (const auto& [guid, configuration] : records)
            exported.createRecord(Guid(), String(configuration.c_str()), guid);
        orvanta::UserDatabaseCollection collection;
        exported.shipRecords(collection, false, {});
        writeText(file(name), writeFile(collection));
    };
    exportFile("two.migration", {{chairsGuid, "Chairs"}, {doorsGuid, "Doors"}});
    exportFile("chairs.migration", {{chairsGuid, "Chairs"}});
    exportFile("seats.migration", {{chairsGuid, "Seats"}});
    const std::string refused = "The configurations couldn't be imported: with them there would be 32761 "
                                "configurations, and no more than 32760 can be listed. Please delete the "
                                "configurations you no longer need or import fewer.";
    // With "Default" the copy starts at 32759 configurations.
    addBareConfigurations(copy, 32758);
    struct Case {
        const char* label;
        const char* source;
        std::size_t after;
        std::vector<std::string> alerts;
        bool imported;
    };
    // Worked in order: two.migration would bring two new Guids, making 32761, so it is refused.
    // chairs.migration adds one, making 32760. seats.migration only replaces that Guid, staying at
    // 32760. two.migration again has only Doors as new, 32761, and is refused.
    const Case cases[] = {
        {"past the limit", "two.migration", 32759, {refused}, false},
        {"up to the limit", "chairs.migration", 32760, {}, true},
        {"replacing at the limit", "seats.migration", 32760, {}, true},
        {"one new past the limit", "two.migration", 32760, {refused}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DG::AlertScript::Clear();
        DG::FileDialog::ScriptChoice(file(c.source));
        DialogScript script;
        std::size_t shown = 0;
        run(script, [&](std::int16_t id) {
            DG::Testing::Choose(id, PopupItem, ImportCommand);
            shown = entries(id).size();
        });
        EXPECT_EQ(copy.getRecords().size(), c.after);
        EXPECT_EQ(shown, std::min<std::size_t>(c.after + 7, INT16_MAX));
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(dialog->imported, std::vector<bool>{c.imported});
        // Doors comes only from two.migration, which is refused both times.
        EXPECT_FALSE(copy.getRecord(doorsGuid, false)) << "nothing of a refused file";
    }
    // The last accepted import, seats.migration, replaced the record under the Chairs Guid.
    EXPECT_EQ(copy.getRecord(chairsGuid, false)->getName(), "Seats");
}

}  // namespace
}  // namespace configurationmenu

}  // namespace migrationtest
