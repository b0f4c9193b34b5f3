// "Migration Settings" over Migration's own resources and databases: its
// title, the scope radios by the current selection, the configuration
// pop-up, what OK and Cancel store in 'MGRP', and "Edit Configurations…".

#include "MigrationOptionsDialog.h"

#include "DialogScript.h"
#include "MigrationFixture.h"
#include "MigrationTestSupport.h"

#include "runtime/Host.h"
#include "host/api/ElementRecords.h"
#include "host/dg/DialogHelp.h"
#include "host/dg/DialogResource.h"
#include "host/gsroot/Resources.h"
#include "interface/ItemMessage.h"
#include "standin/HostProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace migrationtest {

namespace optionsdialog {
namespace {

using migration::AttributeConfigDatabase;
using migration::MigrationOptionsDialog;
using migration::MigrationPrefs;
using migration::ObjectConfigDatabase;
using orvanta::Guid;
using orvanta::String;

// The resource of the Migration Settings dialog. By the resource test below, item 4 is the
// configuration pop-up and items 6 to 8 are the scope radios.
constexpr std::int16_t OptionsResource = 32511;
constexpr std::int16_t PopupItem = 4;
// Database 1 is the floor plan that selectInPlan makes current.
constexpr std::int16_t PlanDatabase = 1;

// Answers the manager's event like a manager closed with OK (1) or Cancel
// (2); before OK it runs change.
class ManagerStandIn : public orvanta::Subscriber {
public:
    // key is the single event returned from getKeys. answer is the item number sent back: 1 for
    // OK, 2 for Cancel.
    ManagerStandIn(orvanta::EventKey key, std::int16_t answer) : key(key), answer(answer) { setPriority(1); }
    void getKeys(std::vector<orvanta::EventKey>& keys) override { keys.push_back(key); }
    bool receive(const orvanta::Event& event) override
    {
        // Counts deliveries, so the tests can check that the dialog published the event exactly
        // once.
        ++calls;
        // change runs only before an OK answer, so a Cancel leaves the databases as they were.
        if (answer == 1 && change)
            change();
        // The answer goes back as an ItemMessage delivered on the event itself, and returning true
        // reports the event as handled.
        std::shared_ptr<orvanta::Message> message = std::make_shared<orvanta::ItemMessage>(answer);
        orvanta::deliverMessage(event, message);
        return true;
    }
    orvanta::EventKey key;
    std::int16_t answer;
    std::function<void()> change;
    int calls = 0;
};

class OptionsDialog : public MigrationInProcess {
protected:
    void SetUp() override
    {
        MigrationInProcess::SetUp();
        // Resets after the base SetUp, so TearDown's diagnostic total counts only this test's
        // dialogs.
        DG::Testing::Reset();
    }
    void TearDown() override
    {
        // Any dialog diagnostic recorded during the test fails it. This is checked before the base
        // TearDown unloads the add-on.
        EXPECT_EQ(DG::Testing::GetDiagnostics().Total(), 0);
        MigrationInProcess::TearDown();
    }

    template <class T>
    static T& database()
    {
        // Index 2 is the same one the edit test passes to addPackage, so the dialog and that test
        // read and replace the same package.
        return *dynamic_cast<T*>(addon().getPackage(T::Code, 2));
    }
    static MigrationPrefs& prefs()
    {
        // Preferences are held in the project's package, not in the add-on; the tests call reset()
        // on them between cases.
        return *dynamic_cast<MigrationPrefs*>(orvanta::Host::get().getProject()->getPackage(MigrationPrefs::Code));
    }
    // Selects a new object in the floor plan, the current database.
    void selectInPlan()
    {
        API::HostProject& project = host.getProject();
        // An ASSERT in a void helper only returns from the helper, and the calling test then goes
        // on.
        ASSERT_TRUE(project.setCurrentDatabase(PlanDatabase));
        // The new object's guid is the only element selected.
        project.select(PlanDatabase, {}, {project.addElement(API::ObjectType, 0).record.header.guid});
        // Drops host state cached before the selection, so the dialog sees the new selection.
        orvanta::Host::get().reset();
    }

    // What the open dialog shows.
    struct Shown {
        std::string title;
        bool selectionEnabled = false;
        std::int16_t checked = 0;
        std::vector<std::string> entries;
        std::string selected;
    };
    static Shown shown(std::int16_t id)
    {
        Shown seen;
        seen.title = DG::Testing::FindDialog(id)->title;
        // Item 6 is the Current Selection radio; being enabled shows that selection scope is
        // offered.
        seen.selectionEnabled = DG::Testing::FindItem(id, 6)->enabled;
        // Answers the checked radio of group 1: 6 for selection, 7 for the current view, 8 for the
        // entire project.
        seen.checked = DG::Testing::GetCheckedRadio(id, 1);
        const DG::ItemState* popup = DG::Testing::FindItem(id, PopupItem);
        for (const DG::PopUpEntry& entry : popup->entries)
            seen.entries.push_back(entry.separator ? "-" : entry.text);
        // selected is a 1-based index; 0 or below leaves the selected text empty.
        if (popup->selected > 0)
            seen.selected = popup->entries[static_cast<std::size_t>(popup->selected - 1)].text;
        return seen;
    }

    // Opens the dialog of T titled by the run's text, acting as script says.
    template <class T>
    std::int32_t open(std::int32_t titleItem, const DialogScript::Action& action)
    {
        DialogScript script;
        // The action runs when dialog 32511 opens, and finished() confirms that the script was
        // used up.
        script.then(OptionsResource, action);
        MigrationOptionsDialog<T> dialog;
        // titleItem picks a title from list 32520: 4 is "Migrate Attributes" and 5 is "Migrate
        // Objects".
        dialog.setDialogTitle(orvanta::Host::get().getResourceString(32520, titleItem));
        // Answers the item that closed the dialog, 1 for OK or 2 for Cancel, as the tests below
        // expect.
        const std::int32_t result = dialog.open(true);
        EXPECT_TRUE(script.finished());
        return result;
    }
};

TEST_F(OptionsDialog, TheTitleNamesTheRunAndTheScopeFollowsTheSelection)
{
    struct Case {
        bool attributes;
        bool selection;
        bool noDrawing;
        Shown expected;
    };
    // Later cases run on state left by earlier ones. In the fourth case, the injected failure
    // disables the selection radio even though an object is selected, so the dialog checks 7.
    const Case cases[] = {
        {false, false, false, {"Migrate Objects", false, 7, {"Edit Configurations…", "-", "Default"}, "Default"}},
        {true, false, false, {"Migrate Attributes", false, 7, {"Edit Configurations…", "-", "Default"}, "Default"}},
        {false, true, false, {"Migrate Objects", true, 6, {"Edit Configurations…", "-", "Default"}, "Default"}},
        {true, true, true, {"Migrate Attributes", false, 7, {"Edit Configurations…", "-", "Default"}, "Default"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.title + (c.selection ? " with a selection" : ""));
        if (c.selection)
            selectInPlan();
        if (c.noDrawing) {
            // Makes the host's 'GDAT' call answer -1. The reset drops cached host data so the
            // dialog meets the failure, and clearFailures at the end of the case removes it.
            host.injectFailure('GDAT', -1);
            orvanta::Host::get().reset();
        }
        Shown seen;
        // Records the dialog, then clicks Cancel, so every case expects open to answer 2.
        const auto look = [&](std::int16_t id) {
            seen = shown(id);
            DG::Testing::Click(id, 2);
        };
        EXPECT_EQ(c.attributes ? open<AttributeConfigDatabase>(4, look) : open<ObjectConfigDatabase>(5, look), 2);
        EXPECT_EQ(seen.title, c.expected.title);
        EXPECT_EQ(seen.selectionEnabled, c.expected.selectionEnabled);
        EXPECT_EQ(seen.checked, c.expected.checked);
        EXPECT_EQ(seen.entries, c.expected.entries);
        EXPECT_EQ(seen.selected, c.expected.selected);
        host.clearFailures();
    }
}

// The pop-up shows the remembered configuration, else the database's current one.
TEST_F(OptionsDialog, ThePopupShowsTheRememberedConfigurationElseTheCurrentOne)
{
    ObjectConfigDatabase& objects = database<ObjectConfigDatabase>();
    const Guid chairs = objects.createRecord(Guid(), String("Chairs"), Guid());
    const Guid beds = objects.createRecord(Guid(), String("beds"), Guid());
    const Guid current = objects.getCurrentRecordGuid();
    struct Case {
        std::optional<Guid> remembered;
        std::string selected;
    };
    // A remembered null Guid acts like nothing remembered and shows the current record, "Default".
    const Case cases[] = {{std::nullopt, "Default"}, {chairs, "Chairs"}, {beds, "beds"}, {Guid(), "Default"}};
    for (const Case& c : cases) {
        // The reset keeps one case's remembered configuration from carrying into the next.
        prefs().reset();
        if (c.remembered)
            prefs().setConfiguration('OCDB', *c.remembered);
        Shown seen;
        open<ObjectConfigDatabase>(5, [&](std::int16_t id) {
            seen = shown(id);
            DG::Testing::Click(id, 2);
        });
        // The entries sort without regard to case: "beds" comes before "Chairs", although byte
        // order would put 'C' first.
        EXPECT_EQ(seen.entries, (std::vector<std::string>{"Edit Configurations…", "-", "beds", "Chairs", "Default"}));
        EXPECT_EQ(seen.selected, c.selected);
    }
    // None of the four openings changed the database's current record.
    EXPECT_EQ(objects.getCurrentRecordGuid(), current);
}

// OK stores the checked scope and the shown configuration under the
// database's code; Cancel stores nothing.
TEST_F(OptionsDialog, OkStoresScopeAndConfigurationAndCancelStoresNothing)
{
    const Guid chairs = database<ObjectConfigDatabase>().createRecord(Guid(), String("Chairs"), Guid());
    const Guid pens = database<AttributeConfigDatabase>().createRecord(Guid(), String("Pens"), Guid());
    selectInPlan();
    struct Case {
        bool attributes;
        std::int16_t radio;  // 0: leave as shown
        const char* choose;
        bool ok;
        std::int32_t scope;
        Guid configuration;
    };
    // Read after Chairs is created: creating a record does not make it current, so this is still
    // Default.
    const Guid defaultObjects = database<ObjectConfigDatabase>().getCurrentRecordGuid();
    // The stored scope is the radio minus 6. The unchanged selection radio 6 stores 0, radio 8
    // stores 2 and radio 7 stores 1. Cancel leaves the reset values: EntireProject and a null
    // Guid.
    const Case cases[] = {
        {false, 0, nullptr, true, 0, defaultObjects},
        {false, 8, "Chairs", true, 2, chairs},
        {false, 7, "Chairs", false, MigrationPrefs::EntireProject, Guid()},
        {true, 7, "Pens", true, 1, pens},
    };
    for (const Case& c : cases) {
        prefs().reset();
        const auto act = [&](std::int16_t id) {
            if (c.radio != 0)
                DG::Testing::Check(id, c.radio);
            if (c.choose != nullptr)
                DG::Testing::ChooseText(id, PopupItem, c.choose);
            DG::Testing::Click(id, c.ok ? 1 : 2);
        };
        const std::int32_t result =
            c.attributes ? open<AttributeConfigDatabase>(4, act) : open<ObjectConfigDatabase>(5, act);
        EXPECT_EQ(result, c.ok ? 1 : 2);
        const std::uint32_t code = c.attributes ? 'ACDB' : 'OCDB';
        EXPECT_EQ(prefs().getScope(code), c.scope) << c.choose;
        EXPECT_EQ(prefs().getConfiguration(code), c.configuration) << c.choose;
        // The other database's configuration stays unset, since OK stores only under the dialog's
        // own code.
        EXPECT_FALSE(prefs().getConfiguration(c.attributes ? 'OCDB' : 'ACDB').isValid());
    }
}

// "Edit Configurations…" publishes the manager's event with a receiver; OK
// refills the pop-up and shows the current record, Cancel shows it again.
TEST_F(OptionsDialog, EditConfigurationsRunsTheManagerAndShowsItsCurrentConfiguration)
{
    struct Case {
        std::int16_t answer;
        std::vector<std::string> entries;
        std::string selected;
    };
    const Case cases[] = {
        {2, {"Edit Configurations…", "-", "Default"}, "Default"},
        {1, {"Edit Configurations…", "-", "Default", "Doors"}, "Doors"},
    };
    for (const Case& c : cases) {
        // Cancel leaves the pop-up unchanged. On OK, change puts Doors in the package as the
        // current record, so the refilled pop-up lists Doors and selects it.
        ManagerStandIn manager(migration::ObjectManager::Key, c.answer);
        manager.change = [] {
            // Edits a copy and puts it back with addPackage at index 2, so the dialog reads the
            // replaced package.
            ObjectConfigDatabase copy(database<ObjectConfigDatabase>());
            copy.setCurrentRecord(copy.createRecord(Guid(), String("Doors"), Guid()));
            addon().addPackage(copy, 2, false);
        };
        addon().subscribe(&manager);
        Shown seen;
        open<ObjectConfigDatabase>(5, [&](std::int16_t id) {
            // Entry 1, "Edit Configurations…", publishes the manager's event while the dialog is
            // open; shown reads the pop-up after that returns.
            DG::Testing::Choose(id, PopupItem, 1);
            seen = shown(id);
            DG::Testing::Click(id, 2);
        });
        // Unsubscribes before manager goes out of scope at the end of the loop body, so the add-on
        // keeps no pointer to it.
        addon().unsubscribe(&manager);
        EXPECT_EQ(manager.calls, 1);
        EXPECT_EQ(seen.entries, c.entries);
        EXPECT_EQ(seen.selected, c.selected);
    }
}

// The host counts pop-up entries in 16 bits: after "Edit Configurations…"
// and its separator the pop-up lists 32,765 configurations. With more (a
// preference file written so) it lists those first in name order and says
// so once, also when "Edit Configurations…" fills it again; OK stores the
// one chosen.
TEST_F(OptionsDialog, ThePopupListsWhatTheHostCanCountAndSaysWhenItStops)
{
    // 32765 is 32767, the largest signed 16-bit count, minus the two leading entries.
    const auto warning = [](std::size_t total) {
        return "Warning: Only 32765 of the " + std::to_string(total) +
               " configurations can be listed. Please delete the configurations you no longer need to list the others.";
    };
    struct Case {
        bool attributes;
        std::size_t configurations;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {false, 32765, {}},
        {false, 32766, {warning(32766)}},
        {false, 32767, {warning(32767)}},
        {true, 32767, {warning(32767)}},
    };
    // Grows configurations to wanted; answers the Guid and name of the last listed.
    const auto grow = [](auto& configurations, std::size_t wanted, std::size_t listed) {
        // Adds only the difference, because the records already there, Default among them, count
        // toward wanted.
        addBareConfigurations(configurations, wanted - configurations.getRecords().size());
        EXPECT_EQ(configurations.getRecords().size(), wanted);
        const auto sorted = configurations.getSortedRecords();
        // Picks the last entry that fits: with 32766 configurations, listed is 32765 and this is
        // sorted index 32764.
        const auto& entry = sorted->at(listed - 1);
        return std::make_pair(entry.first, std::string(entry.second->getName().cStr()));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configurations);
        const std::size_t listed = std::min<std::size_t>(c.configurations, 32765);
        // "Default", the current one, comes last by name: listed only while all are.
        const std::pair<Guid, std::string> lastListed =
            c.attributes ? grow(database<AttributeConfigDatabase>(), c.configurations, listed)
                         : grow(database<ObjectConfigDatabase>(), c.configurations, listed);
        const std::string& last = lastListed.second;
        ManagerStandIn manager(c.attributes ? migration::AttributeManager::Key : migration::ObjectManager::Key, 1);
        addon().subscribe(&manager);
        prefs().reset();
        DG::AlertScript::Clear();
        Shown seen;
        // Holds the entry count after "Edit Configurations…" refills the pop-up.
        std::size_t refilled = 0;
        const auto act = [&](std::int16_t id) {
            seen = shown(id);
            DG::Testing::Choose(id, PopupItem, 1);
            refilled = shown(id).entries.size();
            // Choosing the last listed name and clicking OK must store its Guid, which is checked
            // at the end.
            DG::Testing::ChooseText(id, PopupItem, last);
            DG::Testing::Click(id, 1);
        };
        EXPECT_EQ(c.attributes ? open<AttributeConfigDatabase>(4, act) : open<ObjectConfigDatabase>(5, act), 1);
        addon().unsubscribe(&manager);
        EXPECT_EQ(manager.calls, 1);
        EXPECT_EQ(seen.entries.size(), listed + 2);
        EXPECT_EQ(refilled, listed + 2);
        // In every case the last entry is also the selected one. At 32765 that is Default itself;
        // above 32765, Default is cut off and the selection falls on the last entry listed.
        EXPECT_EQ(seen.entries.back(), last);
        EXPECT_EQ(seen.selected, last);
        std::vector<std::string> alerts;
        for (const DG::AlertRecord& alert : DG::AlertScript::GetRecords())
            alerts.push_back(alert.title + ": " + alert.text);
        // The warning appears exactly once, although the pop-up was filled twice.
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(prefs().getConfiguration(c.attributes ? 'ACDB' : 'OCDB'), lastListed.first);
    }
}

// The dialogs of the run and of the export, as Migration's resources hold
// them: the items and their help texts.
TEST_F(OptionsDialog, TheDialogResourcesHoldTheirItemsAndHelpTexts)
{
    struct Dialog {
        std::int16_t id;
        std::string title;
        std::int16_t width;
        std::int16_t height;
        std::vector<std::string> texts;
        std::string anchor;
        std::vector<std::pair<std::int16_t, std::string>> help;
    };
    // Items appear in resource order; the pop-ups have empty texts.
    const Dialog dialogs[] = {
        {32511,
         "Migration Settings",
         350,
         180,
         {"OK", "Cancel", "Configuration:", "", "Scope:", "Current Selection", "Current View", "Entire Project"},
         "DLG_32511_Help",
         {{1, "Click to start migration"},
          {2, "Click to cancel migration"},
          {4, "Select the configuration to apply"},
          {6, "Migrate only selected elements"},
          {7, "Migrate all elements in the current view"},
          {8, "Migrate all elements in the project"}}},
        {32514,
         "Export Options",
         500,
         130,
         {"OK", "Cancel", "Export:", "All Configurations", "Selected Configuration:", ""},
         "DLG_32514_Help",
         {{1, "Click to export"},
          {2, "Click to cancel the export"},
          {4, "Select to export all configurations"},
          {5, "Select a configuration to export"}}},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.title);
        DG::DialogResource resource;
        ASSERT_TRUE(readDialogResource(d.id, resource));
        EXPECT_EQ(resource.title, d.title);
        EXPECT_EQ(resource.width, d.width);
        EXPECT_EQ(resource.height, d.height);
        std::vector<std::string> texts;
        for (const auto& item : resource.items)
            texts.push_back(item.text);
        EXPECT_EQ(texts, d.texts);

        DG::DialogHelp help;
        ASSERT_TRUE(readDialogHelp(d.id, help));
        EXPECT_EQ(help.anchor, d.anchor);
        std::vector<std::pair<std::int16_t, std::string>> items;
        for (const auto& item : help.items)
            items.emplace_back(item.item, item.text);
        EXPECT_EQ(items, d.help);
        // Help item 1's anchor is "Button_0", separate from the dialog's own anchor.
        EXPECT_EQ(help.Find(1)->anchor, "Button_0");
        // Item 3 is the static "Configuration:" or "Export:" text.
        EXPECT_EQ(help.Find(3), nullptr) << "static texts have no help";
        // Reads the raw help resource so that Read can be given a size one byte short.
        const GS::ResourceEntry* entry =
            RSFindResource(DG::DialogHelpResourceType, d.id, orvanta::Host::getResources());
        // Read must refuse the truncated resource rather than answer partial help.
        EXPECT_FALSE(help.Read(entry->data, entry->size - 1)) << "a truncated resource";
    }
}

}  // namespace
}  // namespace optionsdialog

}  // namespace migrationtest
