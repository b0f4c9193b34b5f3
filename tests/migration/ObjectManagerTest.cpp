// "Manage Object Migration…" over Migration's own resources and a library
// folder on disk: the layout and least sizes with the parameter roll-down,
// the part list and the pairing shown for its selection, pairings reset and
// edited through the scripted settings dialog, import, and what OK and
// Cancel leave in the stored databases and the preference file.

#include "ObjectManager.h"
#include "ObjectManagerDialog.h"

#include "DialogScript.h"
#include "MigrationFixture.h"
#include "MigrationPrefs.h"
#include "MigrationTestSupport.h"
#include "ObjectConfigDatabase.h"
#include "ObjectConfiguration.h"
#include "ObjectPairing.h"
#include "ParameterMigration.h"
#include "ParameterMigrationDatabase.h"
#include "ParameterPanelFixture.h"

#include "runtime/Event.h"
#include "runtime/Host.h"
#include "host/dg/Alert.h"
#include "host/dg/FileDialog.h"
#include "interface/InterfacePanel.h"
#include "interface/ItemReceiver.h"
#include "interface/LibraryPart.h"
#include "interface/LibraryTree.h"
#include "parameters/Parameter.h"
#include "parameters/ParameterList.h"
#include "persistence/UserDatabaseCollection.h"
#include "elements/ComponentLink.h"
#include "standin/AttributeTable.h"
#include "standin/HostProject.h"
#include "standin/LibraryStore.h"
#include "standin/SettingsDialogScript.h"
#include "standin/dg/Testing.h"
#include "standin/dg/TreeViewTesting.h"
#include "standin/dg/UserItemTesting.h"
#include "standin/vbal/Testing.h"
#include "support/LibraryFolders.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace migrationtest {

namespace objectmanager {
namespace {

using API::SettingsDialogAnswer;
using API::SettingsDialogScript;
using migration::MigrationPrefs;
using migration::ObjectConfigDatabase;
using migration::ObjectConfiguration;
using migration::ObjectManagerDialog;
using orvanta::String;
using Item = ObjectManagerDialog::Item;

// The manager's dialog resource ID, under which manage queues the scripted action.
constexpr std::int16_t ManagerResource = ObjectManagerDialog::ResourceId;

// Builds a stored length parameter with one numeric value, passing the name for both of the first
// two text fields.
API::StoredParameter length(const std::string& name, double value)
{
    return storedParameter(API::ParLengthType, name, name, {}, {value});
}

// The same for a text parameter whose one value is the given text.
API::StoredParameter text(const std::string& name, const std::string& value)
{
    return storedParameter(API::ParTextType, name, name, {value});
}

// A library folder "Lib" (the embedded library) with chairs, doors (one a
// folder deeper), a window and one part of every other type, and a stored
// configuration "Default" pairing the old chair with the new one.
class ObjectManagerTest : public MigrationInProcess {
protected:
    // Test dialog state and queued settings answers are cleared before the library is built, so
    // nothing from an earlier test answers here. The three chairs get their parameters through
    // chair, and each other part gets its kind. Lib is loaded before the Old Chair to New Chair
    // pairing is made in the current stored configuration, so the link built by name and type 4 is
    // made against a loaded library.
    void SetUp() override
    {
        MigrationInProcess::SetUp();
        DG::Testing::Reset();
        SettingsDialogScript::clear();
        librarytest::LibraryFolders folders(project().getLibrary(), disk.path());
        chair("Lib/Chairs/Old Chair.gsm", 0.45, "Oak");
        chair("Lib/Chairs/New Chair.gsm", 0.48, "Beech");
        chair("Lib/Chairs/Other Chair.gsm", 0.5, "Pine");
        folders.part("Lib/Doors/Door 90.gsm", 1, API::LibDoorKind);
        folders.part("Lib/Doors/Wide/Door 120.gsm", 1, API::LibDoorKind);
        folders.part("Lib/Windows/Window W.gsm", 1, API::LibWindowKind);
        folders.part("Lib/Misc/Lamp.gsm", 1, API::LibLampKind);
        folders.part("Lib/Misc/Label.gsm", 1, API::LibLabelKind);
        folders.part("Lib/Misc/Skylight.gsm", 1, API::LibSkylightKind);
        folders.part("Lib/Misc/Stamp.gsm", 1, API::LibZoneStampKind);
        folders.load({"Lib"}, 0);
        shown()->makePairing(String("Old Chair"), orvanta::ComponentLink(String("New Chair"), 4));
    }
    void TearDown() override
    {
        // Any diagnostic raised by the test dialogs fails the test, and each logged line is
        // reported as its own failure. The queued settings answers are cleared so that none
        // carries into the next test.
        EXPECT_EQ(DG::Testing::GetDiagnostics().Total(), 0);
        for (const std::string& line : DG::Testing::GetDiagnosticLog())
            ADD_FAILURE() << line;
        SettingsDialogScript::clear();
        MigrationInProcess::TearDown();
    }

    API::HostProject& project() { return host.getProject(); }

    // Each chair gets the same lengths A, B and ZZYZX and differs only in seatHeight and finish,
    // the two values the edit cases change.
    void chair(const std::string& path, double seat, const std::string& finish)
    {
        librarytest::LibraryFolders folders(project().getLibrary(), disk.path());
        const std::int32_t index = folders.part(path);
        project().getLibrary().findPart(index)->parameters = {length("A", 0.5), length("B", 0.6), length("ZZYZX", 0.9),
                                                              length("seatHeight", seat), text("finish", finish)};
    }

    // The configuration database the add-on holds under its code and 2. OK writes the dialog's
    // working copy back here, and Cancel leaves it as it was.
    static ObjectConfigDatabase& stored()
    {
        return *dynamic_cast<ObjectConfigDatabase*>(addon().getPackage(ObjectConfigDatabase::Code, 2));
    }
    static migration::ParameterMigrationDatabase& storedMigrations()
    {
        return *dynamic_cast<migration::ParameterMigrationDatabase*>(
            addon().getPackage(migration::ParameterMigrationDatabase::Code, 2));
    }
    // The stored database's current record: the configuration that SetUp pairs and that the
    // manager shows when it opens.
    static std::shared_ptr<ObjectConfiguration> shown()
    {
        return std::dynamic_pointer_cast<ObjectConfiguration>(
            stored().getRecord(stored().getCurrentRecordGuid(), false));
    }
    static MigrationPrefs& prefs() { return *MigrationPrefs::ofProject(); }
    static ObjectManagerDialog& dialog(std::int16_t id)
    {
        return *dynamic_cast<ObjectManagerDialog*>(orvanta::InterfacePanel::findPanel(id));
    }

    // Runs the manager as the menu does, the user acting as action says;
    // answers the reply it gave.
    std::int16_t manage(const DialogScript::Action& action)
    {
        // The action runs when the manager's dialog opens, and publishing the key event runs the
        // manager as the menu would. finished checks that every queued action ran. The receiver
        // holds the reply, which is the clicked button: 1 for OK, 2 for Cancel.
        script.then(ManagerResource, action);
        orvanta::ItemReceiver receiver(0);
        EXPECT_TRUE(addon().publish(orvanta::Event(migration::ObjectManager::Key, &receiver)));
        EXPECT_TRUE(script.finished());
        return receiver.getValue();
    }

    // Selects the tree item named name; with subFolders the parts below it at any depth are listed.
    static void showFolder(std::int16_t id, const std::string& name, bool subFolders = false)
    {
        // Toggle flips the check box, so it is clicked only when its state differs from the one
        // asked for.
        if (subFolders != (DG::Testing::FindItem(id, Item::SubFoldersItem)->value != 0)) {
            ASSERT_TRUE(DG::Testing::Toggle(id, Item::SubFoldersItem));
        }
        // A positive item means the name was found; FindItemByText answers -1 for a missing one,
        // as the filter tests show.
        const std::int32_t item = DG::TreeViewTesting::FindItemByText(id, Item::TreeItem, name);
        ASSERT_GT(item, 0) << name;
        ASSERT_TRUE(DG::TreeViewTesting::SelectItems(id, Item::TreeItem, {item}));
    }
    // Answers the listed parts' names in row order.
    static std::vector<std::string> names(std::int16_t id)
    {
        std::vector<std::string> listed;
        for (const DG::ListRow& row : DG::Testing::FindItem(id, Item::PartListItem)->list.rows)
            listed.push_back(row.cells[1].text);
        return listed;
    }
    // Selects the rows of the parts named so.
    static void selectParts(std::int16_t id, const std::vector<std::string>& wanted)
    {
        const std::vector<std::string> listed = names(id);
        std::vector<std::int16_t> rows;
        for (const std::string& name : wanted) {
            const auto found = std::find(listed.begin(), listed.end(), name);
            ASSERT_NE(found, listed.end()) << name;
            // List rows count from 1, so a part's row is its position in names plus one.
            rows.push_back(static_cast<std::int16_t>(found - listed.begin() + 1));
        }
        ASSERT_TRUE(DG::Testing::SelectListRows(id, Item::PartListItem, rows));
    }
    static std::string itemText(std::int16_t id, std::int16_t item) { return DG::Testing::FindItem(id, item)->text; }

    // disk holds the library folders built in SetUp, and script holds the actions to run, by
    // resource ID, when dialogs open.
    TemporaryFolder disk;
    DialogScript script;
};

// The resource's own rectangles come back at 600 x 800 with the roll-down open. At 800 x 900 with
// it closed, only the items that move or grow are listed. The right column moves 100 right (item 6
// goes from 310 to 410), and OK and Cancel move 200 right and 100 down. The lists grow from 270 to
// 600 high, 100 of that from the added height.
TEST_F(ObjectManagerTest, TheLayoutAt600By800WithTheRolldownOpenIsTheResourcesOwn)
{
    struct Rect {
        std::int16_t item, x, y, width, height;
        bool operator==(const Rect&) const = default;
    };
    // The resource's rectangles, and the same dialog at 800 x 900 with the roll-down closed.
    const std::vector<Rect> resource = {
        {1, 510, 760, 70, 20},    {2, 430, 760, 70, 20},   {4, 100, 20, 190, 20},    {5, 20, 45, 270, 270},
        {6, 310, 20, 70, 20},     {7, 390, 20, 20, 20},    {8, 412, 20, 20, 20},     {9, 434, 20, 20, 20},
        {10, 456, 21, 124, 18},   {11, 310, 45, 270, 270}, {12, 20, 325, 130, 20},   {13, 160, 325, 130, 20},
        {14, 20, 355, 130, 100},  {15, 20, 465, 130, 20},  {16, 160, 355, 130, 130}, {17, 299, 325, 2, 160},
        {18, 310, 325, 130, 20},  {19, 450, 325, 130, 20}, {20, 310, 355, 130, 100}, {21, 310, 465, 130, 20},
        {22, 450, 355, 130, 130}, {23, 20, 495, 560, 22},  {24, 20, 520, 560, 220},  {25, 20, 745, 560, 2}};
    const std::vector<Rect> grown = {{1, 710, 860, 70, 20},   {2, 630, 860, 70, 20},   {4, 100, 20, 290, 20},
                                     {5, 20, 45, 370, 600},   {6, 410, 20, 70, 20},    {10, 556, 21, 224, 18},
                                     {11, 410, 45, 370, 600}, {12, 20, 655, 130, 20},  {15, 20, 795, 130, 20},
                                     {17, 399, 655, 2, 160},  {21, 410, 795, 130, 20}, {22, 550, 685, 130, 130},
                                     {23, 20, 825, 760, 22},  {25, 20, 845, 760, 2}};
    struct Case {
        const char* name;
        bool open;
        std::int16_t width, height;
        const std::vector<Rect>* expected;
    };
    const Case cases[] = {{"open at 600 x 800", true, 600, 800, &resource},
                          {"closed at 800 x 900", false, 800, 900, &grown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preference holds true while the roll-down is closed, the opposite of its check box.
        prefs().parameterRolldown = !c.open;
        manage([&](std::int16_t id) {
            ObjectManagerDialog& manager = dialog(id);
            // The least size is lowered to 600 x 600 first: with the roll-down open the dialog
            // asks for 820 high and would not take 800.
            manager.setMinSize(orvanta::ScreenPoint(600, 600), 0);
            manager.setSize(orvanta::ScreenPoint(c.width, c.height), 0);
            // layOut is called directly, so the rectangles follow the new size without a resize
            // from the host.
            manager.layOut();
            for (const Rect& wanted : *c.expected) {
                const DG::Rect& rect = DG::Testing::FindItem(id, wanted.item)->rect;
                EXPECT_EQ((Rect{wanted.item, static_cast<std::int16_t>(rect.left), static_cast<std::int16_t>(rect.top),
                                static_cast<std::int16_t>(rect.right - rect.left),
                                static_cast<std::int16_t>(rect.bottom - rect.top)}),
                          wanted)
                    << "item " << wanted.item;
            }
            // Clicking item 2 cancels, which ends the dialog so that manage can return.
            DG::Testing::Click(id, 2);
        });
    }
}

// Opening with the roll-down closed gives a least and actual height of 600 and a hidden tab.
// Opening the roll-down raises both heights to 820 and shows the panel. Closing it lowers only the
// least height, so the dialog stays 820 high. The third toggle opens it again, and the Cancel that
// follows keeps that preference.
TEST_F(ObjectManagerTest, TheRolldownSetsTheLeastSizeAndIsKeptInThePreferences)
{
    struct State {
        bool rolldownPref;
        std::int32_t value;
        bool panelShown;
        std::int16_t minHeight, height;
        bool operator==(const State&) const = default;
    };
    // Every state also checks that the least width stays 600 whatever the roll-down does.
    const auto state = [](std::int16_t id) {
        const DG::DialogState& dialogState = *DG::Testing::FindDialog(id);
        EXPECT_EQ(dialogState.minWidth, 600);
        return State{prefs().parameterRolldown, DG::Testing::FindItem(id, Item::RolldownItem)->value,
                     DG::Testing::FindItem(id, Item::TabItem)->visible, dialogState.minHeight, dialogState.height};
    };
    std::vector<State> seen;
    EXPECT_EQ(manage([&](std::int16_t id) {
                  seen.push_back(state(id));
                  DG::Testing::Toggle(id, Item::RolldownItem);
                  seen.push_back(state(id));
                  // The layout followed the new height without a resize from the host.
                  EXPECT_EQ(DG::Testing::FindItem(id, Item::OkItem)->rect.top, 780);
                  DG::Testing::Toggle(id, Item::RolldownItem);
                  seen.push_back(state(id));
                  DG::Testing::Toggle(id, Item::RolldownItem);
                  DG::Testing::Click(id, 2);
              }),
              2);
    EXPECT_EQ(seen,
              (std::vector<State>{{true, 0, false, 600, 600}, {false, 1, true, 820, 820}, {true, 0, false, 600, 820}}));
    // The next opening starts open, as the project's preferences say.
    manage([&](std::int16_t id) {
        EXPECT_EQ(state(id), (State{false, 1, true, 820, 820}));
        DG::Testing::Click(id, 2);
    });
}

// With nothing selected in the tree, the list is empty. Doors alone lists only Door 90, since Door
// 120 lies in its subfolder Wide. With subfolders both appear, in an order not checked here. Lib
// with subfolders lists all ten parts, and the chairs, made with no kind given, appear as
// "Object".
TEST_F(ObjectManagerTest, ThePartListShowsTypeNamesAndFollowsTheFolderSelection)
{
    manage([&](std::int16_t id) {
        EXPECT_TRUE(names(id).empty()) << "nothing selected in the tree";
        showFolder(id, "Doors");
        EXPECT_EQ(names(id), (std::vector<std::string>{"Door 90"}));
        showFolder(id, "Doors", true);
        const std::vector<std::string> doors = names(id);
        EXPECT_EQ(std::set<std::string>(doors.begin(), doors.end()), (std::set<std::string>{"Door 90", "Door 120"}));
        showFolder(id, "Lib", true);
        std::map<std::string, std::string> types;
        for (const DG::ListRow& row : DG::Testing::FindItem(id, Item::PartListItem)->list.rows)
            types[row.cells[1].text] = row.cells[0].text;
        EXPECT_EQ(types, (std::map<std::string, std::string>{{"Old Chair", "Object"},
                                                             {"New Chair", "Object"},
                                                             {"Other Chair", "Object"},
                                                             {"Door 90", "Door"},
                                                             {"Door 120", "Door"},
                                                             {"Window W", "Window"},
                                                             {"Lamp", "Lamp"},
                                                             {"Label", "Label"},
                                                             {"Skylight", "Skylight"},
                                                             {"Stamp", "Zone Stamp"}}));
        // The list has exactly three columns, whose headers name the cells that names and the
        // tests below read.
        const DG::ListBoxState& list = DG::Testing::FindItem(id, Item::PartListItem)->list;
        ASSERT_EQ(list.header.size(), 3u);
        EXPECT_EQ(list.header[0].text, "Type");
        EXPECT_EQ(list.header[1].text, "Original");
        EXPECT_EQ(list.header[2].text, "Replacement");
        DG::Testing::Click(id, 2);
    });
}

// A paired part shows its replacement in the fields and in the list's third column, offers Edit
// Settings… and allows Reset. An unpaired part offers Select Object… with Reset off. With no row
// selected, both buttons are off and the button text is not checked.
TEST_F(ObjectManagerTest, TheSelectedPartsPairingIsShownBelowTheLists)
{
    struct Case {
        const char* part;
        std::string original;
        std::string replacement;
        std::string button;
        bool editEnabled;
        bool resetEnabled;
        std::string column;
    };
    const Case cases[] = {
        {"Old Chair", "Old Chair", "New Chair", "Edit Settings…", true, true, "New Chair"},
        {"New Chair", "New Chair", "", "Select Object…", true, false, ""},
        {nullptr, "", "", "", false, false, ""},
    };
    manage([&](std::int16_t id) {
        showFolder(id, "Chairs");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.part != nullptr ? c.part : "nothing selected");
            if (c.part != nullptr)
                selectParts(id, {c.part});
            else
                DG::Testing::SelectListRows(id, Item::PartListItem, {});
            EXPECT_EQ(itemText(id, Item::OriginalNameItem), c.original);
            EXPECT_EQ(itemText(id, Item::ReplacementNameItem), c.replacement);
            // The button text is checked only where a part is selected.
            if (!c.button.empty()) {
                EXPECT_EQ(itemText(id, Item::EditItem), c.button);
            }
            EXPECT_EQ(DG::Testing::FindItem(id, Item::EditItem)->enabled, c.editEnabled);
            EXPECT_EQ(DG::Testing::FindItem(id, Item::ResetItem)->enabled, c.resetEnabled);
            if (c.part != nullptr) {
                const std::vector<std::string> listed = names(id);
                const auto row = std::find(listed.begin(), listed.end(), c.part) - listed.begin();
                EXPECT_EQ(DG::Testing::FindItem(id, Item::PartListItem)->list.rows[row].cells[2].text, c.column);
            }
        }
        DG::Testing::Click(id, 2);
    });
}

TEST_F(ObjectManagerTest, ResetPairingClearsEverySelectedRowWithoutAQuestion)
{
    // Door 90 is paired in the stored configuration too, so two of the three rows selected below
    // are paired and Window W is not.
    shown()->makePairing(String("Door 90"), orvanta::ComponentLink(String("Door 120"), 3));
    manage([&](std::int16_t id) {
        showFolder(id, "Lib", true);
        selectParts(id, {"Old Chair", "Door 90", "Window W"});
        EXPECT_TRUE(DG::Testing::FindItem(id, Item::ResetItem)->enabled);
        // Reset asks nothing and clears every selected pairing in the dialog's working
        // configuration. With none left among the selection, Reset turns off and no row shows a
        // replacement.
        ASSERT_TRUE(DG::Testing::Click(id, Item::ResetItem));
        EXPECT_EQ(DG::Testing::GetShownAlert(), nullptr);
        ObjectManagerDialog& manager = dialog(id);
        // getConfiguration().second is the dialog's working configuration, the one Reset and Edit
        // change before OK stores it.
        const auto configuration = manager.getConfiguration().second;
        EXPECT_EQ(configuration->findPairing(String("Old Chair")), nullptr);
        EXPECT_EQ(configuration->findPairing(String("Door 90")), nullptr);
        EXPECT_FALSE(DG::Testing::FindItem(id, Item::ResetItem)->enabled);
        for (const DG::ListRow& row : DG::Testing::FindItem(id, Item::PartListItem)->list.rows)
            EXPECT_EQ(row.cells[2].text, "") << row.cells[1].text;
        DG::Testing::Click(id, 2);
    });
    EXPECT_NE(shown()->findPairing(String("Old Chair")), nullptr) << "Cancel keeps the stored pairings";
}

TEST_F(ObjectManagerTest, EditPairingTakesTheSettingsDialogsChoice)
{
    using Values = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        const char* part;
        bool paired;
        SettingsDialogAnswer answer;
        std::size_t dialogs;
        std::string replacement;
        Values custom;
    };
    const Case cases[] = {
        {"a self-pairing keeps exactly the changed value", "New Chair", false,
         SettingsDialogAnswer{SettingsDialogAnswer::Action::Accept, "", {{"seatHeight", "0.6"}}, 0}, 1, "New Chair",
         Values{{"seatHeight", "0.6"}}},
        {"another part chosen becomes the replacement", "Old Chair", true,
         SettingsDialogAnswer{SettingsDialogAnswer::Action::Accept, "Other Chair", {{"finish", "Teak"}}, 0}, 1,
         "Other Chair", Values{{"finish", "Teak"}}},
        {"no change leaves no custom value", "Old Chair", true,
         SettingsDialogAnswer{SettingsDialogAnswer::Action::Accept, "", {}, 0}, 1, "New Chair", Values{}},
        // The host does not report a cancel: the defaults it leaves are the part itself.
        {"a cancel leaves a self-pairing without custom values", "Window W", false, SettingsDialogAnswer{}, 1,
         "Window W", Values{}},
        // A default zone without a category has no stamp: the host refuses the pick.
        {"defaults naming no part pair nothing", "Stamp", false,
         SettingsDialogAnswer{SettingsDialogAnswer::Action::Accept, "Stamp", {}, 0}, 1, "", Values{}},
        {"a failed request changes nothing", "Window W", false,
         SettingsDialogAnswer{SettingsDialogAnswer::Action::Fail, "", {}, -1}, 1, "", Values{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is cleared for each case, so an unused answer from one case cannot answer the
        // next.
        SettingsDialogScript::clear();
        SettingsDialogScript::push(c.answer);
        manage([&](std::int16_t id) {
            showFolder(id, "Lib", true);
            selectParts(id, {c.part});
            ASSERT_TRUE(DG::Testing::Click(id, Item::EditItem));
            EXPECT_EQ(SettingsDialogScript::getRuns().size(), c.dialogs);
            // The pairing is read from the dialog's working configuration, since the Cancel below
            // keeps it out of the stored one.
            const migration::ObjectPairing* pairing = dialog(id).getConfiguration().second->findPairing(String(c.part));
            if (c.replacement.empty()) {
                EXPECT_EQ(pairing, nullptr);
            } else {
                ASSERT_NE(pairing, nullptr);
                EXPECT_EQ(pairing->getMappedName(), String(c.replacement.c_str()));
                Values custom;
                // A pairing without a custom list gives an empty map, the same as a list without
                // entries.
                if (const auto& list = pairing->getCustomParameters())
                    for (std::size_t index = 0; index < list->size(); ++index)
                        custom[list->at(index)->getName().cStr()] = list->at(index)->getText(0, 0).cStr();
                EXPECT_EQ(custom, c.custom);
                // Once the part is paired, the button reads Edit Settings… rather than Select
                // Object….
                EXPECT_EQ(itemText(id, Item::EditItem), "Edit Settings…");
            }
            DG::Testing::Click(id, 2);
        });
    }
}

// A zone stamp is picked through the default zone's category: the category "Living" names Stamp,
// and the default zone is set to it. A picked stamp becomes the replacement and is written into
// the category. A cancel pairs Stamp with itself. A picked chair pairs nothing and leaves the
// category's stamp as Stamp.
TEST_F(ObjectManagerTest, AZoneStampIsPairedThroughTheCategoryOfTheDefaultZone)
{
    librarytest::LibraryFolders(project().getLibrary(), disk.path())
        .part("Lib/Misc/New Stamp.gsm", 1, API::LibZoneStampKind);
    const std::int32_t living = project().getAttributes().addZoneCategory("Living", "L", "Stamp", API::ColourRecord{});
    struct Case {
        const char* name;
        SettingsDialogAnswer answer;
        std::string replacement;
        std::string categoryStamp;
    };
    const Case cases[] = {
        {"the picked stamp becomes the replacement",
         SettingsDialogAnswer{SettingsDialogAnswer::Action::Accept, "New Stamp", {}, 0}, "New Stamp", "New Stamp"},
        {"a cancel pairs the stamp with itself", SettingsDialogAnswer{}, "Stamp", "Stamp"},
        {"a picked part that is no stamp pairs nothing",
         SettingsDialogAnswer{SettingsDialogAnswer::Action::Accept, "New Chair", {}, 0}, "", "Stamp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The category's stamp and the default zone's category are set again before each case,
        // since a pick in the case before changes the stamp.
        API::putTextField(project().getAttributes().edit(9, living)->zoneCategory.stampName, "Stamp");
        project().getDefaultElement(API::ZoneType).zone.categoryIndex = static_cast<std::uint16_t>(living);
        SettingsDialogScript::clear();
        SettingsDialogScript::push(c.answer);
        manage([&](std::int16_t id) {
            showFolder(id, "Misc");
            selectParts(id, {"Stamp"});
            ASSERT_TRUE(DG::Testing::Click(id, Item::EditItem));
            EXPECT_EQ(SettingsDialogScript::getRuns().size(), 1u);
            migration::ObjectPairing* pairing = dialog(id).getConfiguration().second->findPairing(String("Stamp"));
            if (c.replacement.empty()) {
                EXPECT_EQ(pairing, nullptr);
                EXPECT_EQ(itemText(id, Item::EditItem), "Select Object…");
            } else {
                ASSERT_NE(pairing, nullptr);
                EXPECT_EQ(pairing->getMappedName(), String(c.replacement.c_str()));
                ASSERT_NE(pairing->getReplacement(), nullptr);
                // The resolved replacement is a zone stamp part, checked through its kind.
                EXPECT_EQ(pairing->getReplacement()->getKind(), API::LibZoneStampKind);
                EXPECT_EQ(itemText(id, Item::ReplacementNameItem), c.replacement);
            }
            DG::Testing::Click(id, 2);
        });
        // The category keeps the picked stamp after the manager's Cancel, although no pairing is
        // stored.
        EXPECT_EQ(API::textOfField(project().getAttributes().find(9, living)->zoneCategory.stampName), c.categoryStamp);
        EXPECT_EQ(shown()->findPairing(String("Stamp")), nullptr) << "Cancel stores no pairing";
    }
}

// Edit prepares the replacement as the default object. Though the settings dialog and then the
// manager are cancelled, the default object part stays New Chair, Old Chair's replacement.
TEST_F(ObjectManagerTest, EditPairingStoresThePreparedElementAsTheDefaultAlsoOnCancel)
{
    SettingsDialogScript::push(SettingsDialogAnswer{SettingsDialogAnswer::Action::Cancel, "", {}, 0});
    manage([&](std::int16_t id) {
        showFolder(id, "Chairs");
        selectParts(id, {"Old Chair"});
        DG::Testing::Click(id, Item::EditItem);
        DG::Testing::Click(id, 2);
    });
    // New Chair's index is found through a link built from its name and type 4.
    const std::int32_t newChair = orvanta::ComponentLink(String("New Chair"), 4).getIndex();
    EXPECT_EQ(project().getDefaultElement(API::ObjectType).object.libraryPartIndex, newChair);
}

TEST_F(ObjectManagerTest, AReplacementMissingFromTheLibrariesIsNotEdited)
{
    // The pairing is made for Door 90 and then given a mapped name and an ID that no part carries.
    migration::ObjectPairing& missing =
        shown()->makePairing(String("Door 90"), orvanta::ComponentLink(String("Door 90"), 3));
    missing.setMappedName(String("Gone Door"));
    missing.setMappedObjectGuid(String("{00000000-0000-0000-0000-000000000000}"));
    // Resolved once per pairing object: the copy in the dialog looks again.
    project().getLibrary().findPart(orvanta::ComponentLink(String("Door 90"), 3).getIndex())->documentName = "Gone";
    manage([&](std::int16_t id) {
        showFolder(id, "Doors");
        selectParts(id, {"Door 90"});
        // The list still shows the stored mapped name, yet Edit opens no settings dialog for a
        // replacement that cannot be found.
        EXPECT_EQ(itemText(id, Item::ReplacementNameItem), "Gone Door");
        DG::Testing::Click(id, Item::EditItem);
        EXPECT_TRUE(SettingsDialogScript::getRuns().empty());
        DG::Testing::Click(id, 2);
    });
}

// Cancel runs first, while Old Chair is still paired, and OK runs second. Each run removes the
// preference file, resets Old Chair and adds a migration record to the dialog's working migration
// database. OK stores the reset pairing and the record and writes the file. Cancel leaves both
// stored databases and the disk untouched.
TEST_F(ObjectManagerTest, OkStoresBothWorkingCopiesAndSavesCancelKeepsThem)
{
    struct Case {
        const char* name;
        std::int16_t button;
        bool stored;
    };
    const Case cases[] = {{"Cancel", 2, false}, {"OK", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(preferencePath(root));
        // The count is taken before each run, and the OK case adds exactly one record to it.
        const std::size_t migrations = storedMigrations().getRecords().size();
        EXPECT_EQ(manage([&](std::int16_t id) {
                      showFolder(id, "Lib", true);
                      selectParts(id, {"Old Chair"});
                      DG::Testing::Click(id, Item::ResetItem);
                      ObjectManagerDialog& manager = dialog(id);
                      orvanta::Guid wanted;
                      wanted.generate();
                      manager.getParameterDatabase()->createRecord(orvanta::Guid(), String("seatHeight"), wanted);
                      DG::Testing::Click(id, c.button);
                  }),
                  c.button);
        EXPECT_EQ(shown()->findPairing(String("Old Chair")) == nullptr, c.stored);
        EXPECT_EQ(storedMigrations().getRecords().size(), migrations + (c.stored ? 1 : 0));
        EXPECT_EQ(std::filesystem::exists(preferencePath(root)), c.stored);
    }
}

// The current configuration is exported to a file, the manager is cancelled, and the file is
// checked for New Chair. Old Chair's pairing is then reset and the same file imported. The import
// replaces the working configuration of the same Guid and shows New Chair again, and OK leaves one
// stored configuration that pairs Old Chair.
TEST_F(ObjectManagerTest, AnImportReplacesTheConfigurationOfTheSameGuid)
{
    const std::string path = root + "/objects.migration";
    DG::FileDialog::ClearScript();
    DG::FileDialog::ScriptChoice(path);
    // The further dialog that opens under 32514 during the export is answered with its first
    // button.
    script.then(32514, [](std::int16_t id) { DG::Testing::Click(id, 1); });
    manage([&](std::int16_t id) {
        DG::Testing::ChooseText(id, Item::ConfigurationItem, "Export…");
        DG::Testing::Click(id, 2);
    });
    ASSERT_NE(readFile(path).find("New Chair"), std::string::npos) << readFile(path);

    DG::FileDialog::ScriptChoice(path);
    EXPECT_EQ(manage([&](std::int16_t id) {
                  showFolder(id, "Chairs");
                  selectParts(id, {"Old Chair"});
                  DG::Testing::Click(id, Item::ResetItem);
                  EXPECT_EQ(itemText(id, Item::ReplacementNameItem), "");
                  DG::Testing::ChooseText(id, Item::ConfigurationItem, "Import…");
                  EXPECT_EQ(itemText(id, Item::ReplacementNameItem), "New Chair") << "the imported one is shown";
                  DG::Testing::Click(id, 1);
              }),
              1);
    EXPECT_EQ(stored().getRecords().size(), 1u);
    EXPECT_NE(shown()->findPairing(String("Old Chair")), nullptr);
}

// Over stored configurations near what its pop-up lists (32,760): past it
// the manager still opens and says the list stops; an import that would
// pass it says so and imports nothing, so that OK saves a preference file
// without any of the file's configurations.
TEST_F(ObjectManagerTest, NearThePopupsLimitTheManagerOpensAndRefusesAnImportPastIt)
{
    // The export file holds two configurations from a separate database, shipped into a collection
    // and written in file form.
    const std::string path = root + "/more.migration";
    {
        ObjectConfigDatabase exported(true);
        exported.createRecord(orvanta::Guid(), String("Imported 1"), orvanta::Guid());
        exported.createRecord(orvanta::Guid(), String("Imported 2"), orvanta::Guid());
        orvanta::UserDatabaseCollection collection;
        exported.shipRecords(collection, false, {});
        std::ofstream(path) << writeFile(collection);
    }
    struct Case {
        const char* label;
        std::size_t stored;
        bool import;
        std::string alert;
    };
    // 32759 stored plus 2 imported would make 32761, one past the 32760 that can be listed, so the
    // import is refused. With 32761 stored, the manager opens with a warning instead.
    const Case cases[] = {
        {"an import past the limit", 32759, true,
         "Error: The configurations couldn't be imported: with them there would be 32761 configurations, and no "
         "more than 32760 can be listed. Please delete the configurations you no longer need or import fewer."},
        {"more than the pop-up lists", 32761, false,
         "Warning: Only 32760 of the 32761 configurations can be listed. Please delete the configurations you no "
         "longer need to list the others."},
    };
    DG::FileDialog::ClearScript();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Bare configurations top the stored count up to the case's number. The second case adds
        // two to the first case's 32759, which the refused import left unchanged.
        addBareConfigurations(stored(), c.stored - stored().getRecords().size());
        std::filesystem::remove(preferencePath(root));
        // The alert log is cleared so that each case sees only its own alert.
        DG::AlertScript::Clear();
        if (c.import)
            DG::FileDialog::ScriptChoice(path);
        std::size_t entries = 0;
        EXPECT_EQ(manage([&](std::int16_t id) {
                      if (c.import)
                          DG::Testing::ChooseText(id, Item::ConfigurationItem, "Import…");
                      entries = DG::Testing::FindItem(id, Item::ConfigurationItem)->entries.size();
                      DG::Testing::Click(id, 1);
                  }),
                  1);
        // The pop-up lists 7 entries besides the configurations, capped at INT16_MAX. 32759 + 7
        // gives 32766 entries, while 32761 + 7 = 32768 is cut to 32767, which holds 32760
        // configurations.
        EXPECT_EQ(entries, std::min<std::size_t>(c.stored + 7, INT16_MAX));
        std::vector<std::string> alerts;
        for (const DG::AlertRecord& alert : DG::AlertScript::GetRecords())
            alerts.push_back(alert.title + ": " + alert.text);
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
        EXPECT_EQ(stored().getRecords().size(), c.stored);
        // OK writes the preference file with exactly the stored configurations, counted by their
        // opening tags, and none of the imported ones.
        const std::string saved = readFile(preferencePath(root));
        std::size_t configurations = 0;
        for (std::size_t at = saved.find("<objectConfiguration "); at != std::string::npos;
             at = saved.find("<objectConfiguration ", at + 1))
            ++configurations;
        EXPECT_EQ(configurations, c.stored);
        EXPECT_EQ(saved.find("Imported"), std::string::npos);
    }
}

// The previews paint white under the selected part; the replacement's is
// prepared with its pairing and stays the type's default settings.
TEST_F(ObjectManagerTest, PaintingTheReplacementPreviewMakesItTheTypesDefault)
{
    // The default object part starts as Old Chair and changes only when the replacement preview is
    // painted for a paired part. Painting with nothing selected, painting the original's preview,
    // or painting an unpaired part's replacement preview leaves it as it is. Painting Old Chair's
    // replacement preview makes New Chair the default.
    struct Case {
        const char* name;
        const char* part;
        std::int16_t item;
        const char* defaultPart;
    };
    const Case cases[] = {
        {"no part selected", nullptr, Item::ReplacementPreviewItem, "Old Chair"},
        {"the original's preview", "New Chair", Item::OriginalPreviewItem, "Old Chair"},
        {"a part without pairing", "New Chair", Item::ReplacementPreviewItem, "Old Chair"},
        {"the replacement's preview", "Old Chair", Item::ReplacementPreviewItem, "New Chair"},
    };
    // A part's index, found through a link built from its name and type 4.
    const auto index = [](const char* name) { return orvanta::ComponentLink(String(name), 4).getIndex(); };
    project().getDefaultElement(API::ObjectType).object.libraryPartIndex = index("Old Chair");
    manage([&](std::int16_t id) {
        showFolder(id, "Chairs");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.part != nullptr)
                selectParts(id, {c.part});
            DG::DrawContext surface;
            ASSERT_TRUE(DG::UserItemTesting::Paint(id, c.item, surface));
            ASSERT_FALSE(surface.calls.empty());
            // The last draw call carries all four colour components at 255.
            EXPECT_NE(surface.calls.back().find("255 255 255 255"), std::string::npos) << surface.calls.back();
            EXPECT_EQ(project().getDefaultElement(API::ObjectType).object.libraryPartIndex, index(c.defaultPart));
        }
        DG::Testing::Click(id, 2);
    });
    EXPECT_EQ(project().getDefaultElement(API::ObjectType).object.libraryPartIndex, index("New Chair"))
        << "kept after Cancel";
}

// With no library loaded and no embedded library, publishing still succeeds, but it answers 2 and
// no dialog opens.
TEST_F(ObjectManagerTest, NoLoadedLibraryOpensNoDialog)
{
    project().getLibrary().getLibraries().clear();
    project().getLibrary().setEmbeddedIndex(-1);
    orvanta::ItemReceiver receiver(0);
    EXPECT_TRUE(addon().publish(orvanta::Event(migration::ObjectManager::Key, &receiver)));
    EXPECT_EQ(receiver.getValue(), 2);
    EXPECT_TRUE(script.opened.empty());
}

// ---- The object filter ----

class ObjectFilterTest : public ObjectManagerTest {
protected:
    // The tree is built once over the library from ObjectManagerTest's SetUp, and the filter tests
    // look parts and folders up in it by name.
    void SetUp() override
    {
        ObjectManagerTest::SetUp();
        tree = orvanta::LibraryTree::build(false, true, false);
        ASSERT_NE(tree, nullptr);
    }
    std::shared_ptr<orvanta::LibraryPart> part(const std::string& name) const
    {
        // A name that no node holds gives an invalid Guid, and part then answers null without a
        // search.
        return guidOf(name).isValid() ? ObjectManagerDialog::findPart(*tree, guidOf(name)) : nullptr;
    }
    orvanta::Guid guidOf(const std::string& name) const
    {
        // Every node is walked and the first entry whose record has the name wins; entries without
        // a record are passed over.
        for (orvanta::LibraryTree::Index index = 0; index < tree->getNodeCount(); ++index) {
            const orvanta::LibraryTree::Entry entry = tree->getEntry(index);
            if (entry.second && std::string(entry.second->name.cStr()) == name)
                return entry.first;
        }
        return orvanta::Guid();
    }
    void place(std::int32_t type, const std::string& name, const std::string& id)
    {
        // Adds a placed element of the given type to the project, with the ID given, and links it
        // to the part by name; the link's type is 0 here.
        API::HostElement& element = project().addElement(type, 0);
        element.elementId = id;
        element.record.opening().libraryPartIndex = orvanta::ComponentLink(String(name.c_str()), 0).getIndex();
    }

    std::shared_ptr<orvanta::LibraryTree> tree;
};

// The search text narrows whether or not the filter is on, matched as a substring ignoring case
// ("oor 1" keeps only Door 120). Type and placedOnly count only while the filter is on. Type 0
// keeps every type, and placed-only with no placed parts keeps none. A null part is refused in
// every case.
TEST_F(ObjectFilterTest, TheFilterNarrowsBySearchTextAlwaysAndByTypeAndPlacementWhileOn)
{
    struct Case {
        const char* name;
        bool on;
        bool placedOnly;
        const char* search;
        std::int32_t type;
        std::vector<std::string> placed;
        std::set<std::string> accepted;
    };
    const std::vector<std::string> all = {"Old Chair", "New Chair", "Other Chair", "Door 90",  "Door 120",
                                          "Window W",  "Lamp",      "Label",       "Skylight", "Stamp"};
    const std::set<std::string> every(all.begin(), all.end());
    const Case cases[] = {
        {"off: everything", false, false, "", 0, {}, every},
        {"a search text anywhere in the name", false, false, "chair", 0, {}, {"Old Chair", "New Chair", "Other Chair"}},
        {"the search text also narrows while off", false, false, "oor 1", 3, {}, {"Door 120"}},
        {"the type applies only while on", false, false, "", 3, {}, every},
        {"on with a type", true, false, "", 3, {}, {"Door 90", "Door 120"}},
        {"on with all types", true, false, "", 0, {}, every},
        {"type and search together", true, false, "120", 3, {}, {"Door 120"}},
        {"placed parts only", true, true, "", 0, {"Door 90", "Window W"}, {"Door 90", "Window W"}},
        {"placed parts only with none placed", true, true, "", 0, {}, {}},
        {"placed only is ignored while off", false, true, "", 0, {}, every},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectManagerDialog::ObjectFilter filter;
        filter.on = c.on;
        filter.placedOnly = c.placedOnly;
        filter.searchText = String(c.search);
        filter.type = c.type;
        // placedParts holds the links of the parts treated as placed.
        for (const std::string& name : c.placed)
            filter.placedParts.insert(part(name)->link);
        std::set<std::string> accepted;
        for (const std::string& name : all)
            if (filter.accepts(part(name)))
                accepted.insert(name);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_FALSE(filter.accepts(nullptr));
    }
}

// A folder passes while any part below it, at any depth, passes the part filter: with doors, Lib,
// Doors and Wide show (Wide for Door 120) and Chairs does not. findRecordIndex agrees with the
// tree's own indexOf and answers -1 for a Guid the tree lacks. Such a Guid is refused while the
// filter is on and passed while it is off.
TEST_F(ObjectFilterTest, AFolderPassesTheTreeFilterThroughAnyPartBelowIt)
{
    struct Case {
        const char* name;
        bool on;
        std::int32_t type;
        std::set<std::string> shown;
    };
    const std::vector<std::string> records = {"Lib",     "Chairs", "Doors",    "Wide",
                                              "Windows", "Misc",   "Door 120", "Old Chair"};
    const Case cases[] = {
        {"off: every record", false, 3, {records.begin(), records.end()}},
        {"doors: the folders holding a door at some depth", true, 3, {"Lib", "Doors", "Wide", "Door 120"}},
        {"windows", true, 2, {"Lib", "Windows"}},
        {"zone stamps", true, 6, {"Lib", "Misc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto filter = std::make_shared<ObjectManagerDialog::ObjectFilter>();
        filter->on = c.on;
        filter->type = c.type;
        const ObjectManagerDialog::TreeFilter treeFilter(filter, tree);
        std::set<std::string> shown;
        for (const std::string& name : records) {
            ASSERT_TRUE(guidOf(name).isValid()) << name;
            EXPECT_EQ(treeFilter.findRecordIndex(guidOf(name)), static_cast<std::int64_t>(tree->indexOf(guidOf(name))));
            if (treeFilter.accept({guidOf(name), nullptr}))
                shown.insert(name);
        }
        EXPECT_EQ(shown, c.shown);
        orvanta::Guid unknown;
        unknown.generate();
        EXPECT_EQ(treeFilter.findRecordIndex(unknown), -1);
        EXPECT_EQ(treeFilter.accepts(unknown), !c.on) << "a Guid naming no record is refused while on";
    }
    // Even with the filter on, a TreeFilter with no tree passes any Guid.
    auto off = std::make_shared<ObjectManagerDialog::ObjectFilter>();
    off->on = true;
    EXPECT_TRUE(ObjectManagerDialog::TreeFilter(off, nullptr).accepts(guidOf("Chairs"))) << "no tree";
}

// The type pop-up offers All Types and four types. A type selects its entry (0 to 1, 3 to 3, 4 to
// 4, 2 to 5, 6 to 6), and any other type (5, 9, 13) selects All Types. The origins pop-up holds
// only All Origins and a separator.
TEST_F(ObjectFilterTest, TheDialogOffersFourTypesAndShowsTheChosenOne)
{
    struct Case {
        std::int32_t type;
        std::int16_t selected;
    };
    const Case cases[] = {{0, 1}, {3, 3}, {4, 4}, {2, 5}, {6, 6}, {5, 1}, {9, 1}, {13, 1}};
    manage([&](std::int16_t id) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.type);
            dialog(id).getObjectFilter()->type = c.type;
            // The filter dialog opens when the check box is turned on, and its Cancel leaves the
            // check cleared and the filter off.
            script.then(ObjectManagerDialog::ObjectFilterDialog::ResourceId, [&](std::int16_t filterId) {
                std::vector<std::string> texts;
                for (const DG::PopUpEntry& entry : DG::Testing::FindItem(filterId, 4)->entries)
                    texts.push_back(entry.separator ? "-" : entry.text);
                EXPECT_EQ(texts,
                          (std::vector<std::string>{"All Types", "-", "Door", "Object", "Window", "Zone Stamp"}));
                EXPECT_EQ(DG::Testing::FindItem(filterId, 4)->selected, c.selected);
                std::vector<std::string> origins;
                for (const DG::PopUpEntry& entry : DG::Testing::FindItem(filterId, 6)->entries)
                    origins.push_back(entry.separator ? "-" : entry.text);
                EXPECT_EQ(origins, (std::vector<std::string>{"All Origins", "-"}));
                DG::Testing::Click(filterId, 2);
            });
            ASSERT_TRUE(DG::Testing::Toggle(id, Item::FilterItem));
            EXPECT_EQ(DG::Testing::FindItem(id, Item::FilterItem)->value, 0) << "Cancel clears the check";
            EXPECT_FALSE(dialog(id).getObjectFilter()->on);
        }
        DG::Testing::Click(id, 2);
    });
}

// Door 90 is placed before the filter is first turned on with Door and placed-only chosen. The
// tree then loses Chairs and Wide, and the list shows only Door 90. Door 120 is placed next, and
// the filter is turned off and on again. The dialog shows the earlier choices, and the placed
// parts, collected the first time, stay at one.
TEST_F(ObjectFilterTest, ThePlacedPartsAreCollectedOnceAndNarrowTreeAndList)
{
    place(API::DoorType, "Door 90", "D-1");
    const auto chooseDoorsPlaced = [&](std::int16_t filterId) {
        DG::Testing::ChooseText(filterId, 4, "Door");
        DG::Testing::Toggle(filterId, 7);
        DG::Testing::Click(filterId, 1);
    };
    manage([&](std::int16_t id) {
        showFolder(id, "Lib", true);
        script.then(ObjectManagerDialog::ObjectFilterDialog::ResourceId, chooseDoorsPlaced);
        ASSERT_TRUE(DG::Testing::Toggle(id, Item::FilterItem));
        ObjectManagerDialog& manager = dialog(id);
        EXPECT_TRUE(manager.getObjectFilter()->on);
        EXPECT_EQ(manager.getObjectFilter()->placedParts.size(), 1u);
        EXPECT_EQ(DG::TreeViewTesting::FindItemByText(id, Item::TreeItem, "Chairs"), -1);
        EXPECT_GT(DG::TreeViewTesting::FindItemByText(id, Item::TreeItem, "Doors"), 0);
        EXPECT_EQ(DG::TreeViewTesting::FindItemByText(id, Item::TreeItem, "Wide"), -1) << "Door 120 is not placed";
        // Lib is selected again before the list is read under the filter.
        showFolder(id, "Lib", true);
        EXPECT_EQ(names(id), (std::vector<std::string>{"Door 90"}));

        // Off and on again: the dialog shows the earlier choice; the parts are not collected again.
        place(API::DoorType, "Door 120", "D-2");
        // This toggle turns the filter off without a dialog; the script's next action is queued
        // only after it.
        ASSERT_TRUE(DG::Testing::Toggle(id, Item::FilterItem));
        script.then(ObjectManagerDialog::ObjectFilterDialog::ResourceId, [](std::int16_t filterId) {
            EXPECT_EQ(DG::Testing::FindItem(filterId, 4)->selected, 3);
            EXPECT_EQ(DG::Testing::FindItem(filterId, 7)->value, 1);
            DG::Testing::Click(filterId, 1);
        });
        ASSERT_TRUE(DG::Testing::Toggle(id, Item::FilterItem));
        EXPECT_EQ(manager.getObjectFilter()->placedParts.size(), 1u);
        DG::Testing::Click(id, 2);
    });
}

// The search is matched ignoring case: CHAIR and chair list the same three chairs in the same
// order.
TEST_F(ObjectFilterTest, ASearchInCapitalsListsWhatTheLowerCaseSearchLists)
{
    manage([&](std::int16_t id) {
        showFolder(id, "Lib", true);
        DG::Testing::SetText(id, Item::SearchItem, "CHAIR");
        const std::vector<std::string> capitals = names(id);
        DG::Testing::SetText(id, Item::SearchItem, "chair");
        EXPECT_EQ(names(id), capitals);
        EXPECT_EQ(std::set<std::string>(capitals.begin(), capitals.end()),
                  (std::set<std::string>{"Old Chair", "New Chair", "Other Chair"}));
        DG::Testing::Click(id, 2);
    });
}

// The tree filter walks the records below a folder for every record asked;
// measured over every record of a generated library, as one tree refill
// asks them, with a search text that no part holds (the longest walks).
TEST_F(ObjectFilterTest, TheTreeFilterOverAGeneratedLibraryOfThousandsOfParts)
{
    TemporaryFolder big;
    librarytest::LibraryFolders folders(project().getLibrary(), big.path());
    folders.part("Embedded/Chair.gsm");
    folders.generate("Generated", 3000);
    folders.load({"Embedded", "Generated"}, 0);
    // The framework looks the loaded libraries up again, as on the next host call.
    orvanta::Host::get().reset();
    const std::shared_ptr<orvanta::LibraryTree> generated = orvanta::LibraryTree::build(false, true, false);
    ASSERT_NE(generated, nullptr);
    auto filter = std::make_shared<ObjectManagerDialog::ObjectFilter>();
    filter->on = true;
    filter->searchText = String("no such part");
    const ObjectManagerDialog::TreeFilter treeFilter(filter, generated);
    const auto start = std::chrono::steady_clock::now();
    std::size_t shown = 0;
    for (orvanta::LibraryTree::Index index = 1; index < generated->getNodeCount(); ++index)
        shown += treeFilter.accept(generated->getEntry(index)) ? 1 : 0;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(shown, 0u);
    std::cout << "[ measure  ] tree filter over " << generated->getNodeCount()
              << " records of 3000 parts: " << elapsed.count() / 1000.0 << " ms" << std::endl;
    RecordProperty("treeFilterMicroseconds", static_cast<int>(elapsed.count()));
}

}  // namespace
}  // namespace objectmanager

}  // namespace migrationtest
