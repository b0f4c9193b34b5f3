// "Manage Attribute Migration…" over Migration's own resources: the list of
// the chosen kind with its replacements, filter and search, switching and
// choosing replacements in place, the kind and filter kept in 'MGRP' at
// once, and what OK and Cancel leave in the stored database and the
// preference file.

#include "AttributeManager.h"

#include "AttributeConfigDatabase.h"
#include "AttributeConfiguration.h"
#include "AttributeMapping.h"
#include "AttributeMappingList.h"
#include "DialogScript.h"
#include "MigrationFixture.h"
#include "MigrationPrefs.h"

#include "attributes/AttributeLink.h"
#include "host/dg/FileDialog.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "interface/ItemReceiver.h"
#include "project/Project.h"
#include "project/Specification.h"
#include "standin/HostProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace migrationtest {

namespace attributemanager {
namespace {

using migration::AttributeConfigDatabase;
using migration::AttributeConfiguration;
using migration::MigrationPrefs;
using orvanta::Guid;

constexpr std::int16_t ManagerResource = 32510;
constexpr std::int16_t ListItem = 18;
constexpr std::int16_t SearchItem = 19;
constexpr std::int16_t PenMenuItem = 13;

// Pens 3 "Red", 4 "Blue", 5 "Green"; fills 2 "Brick", 6 "Tile"; a
// surface "Oak" and a composite "Wall".
class AttributeManagerTest : public MigrationInProcess {
protected:
    void SetUp() override
    {
        MigrationInProcess::SetUp();
        DG::Testing::Reset();
        auto& table = host.getProject().getAttributes();
        table.clear();
        table.put(1, 3, "Red");
        table.put(1, 4, "Blue");
        table.put(1, 5, "Green");
        table.put(4, 2, "Brick");
        table.put(4, 6, "Tile");
        table.put(5, 1, "Wall");
        table.put(6, 1, "Oak");
        orvanta::Host::get().reset();
    }
    void TearDown() override
    {
        EXPECT_EQ(DG::Testing::GetDiagnostics().Total(), 0);
        for (const std::string& line : DG::Testing::GetDiagnosticLog())
            ADD_FAILURE() << line;
        MigrationInProcess::TearDown();
    }

    static AttributeConfigDatabase& stored()
    {
        return *dynamic_cast<AttributeConfigDatabase*>(addon().getPackage(AttributeConfigDatabase::Code, 2));
    }
    static std::shared_ptr<AttributeConfiguration> storedDefault()
    {
        return std::dynamic_pointer_cast<AttributeConfiguration>(
            stored().getRecord(stored().getCurrentRecordGuid(), false));
    }
    static MigrationPrefs& prefs() { return *MigrationPrefs::ofProject(); }
    static std::unique_ptr<orvanta::Attribute> attribute(orvanta::attribute_id type, std::int16_t index)
    {
        return orvanta::Host::get().getSpecification()->getAttribute(orvanta::AttributeLink(index, type));
    }
    // Maps pen original to pen replacement in the stored current configuration.
    static void mapPen(std::int16_t original, std::int16_t replacement, bool use)
    {
        ASSERT_NE(storedDefault()->makeMapping(*attribute(1, original), *attribute(1, replacement), use), nullptr);
    }

    // One row as shown: original name, use icon, replacement name.
    struct Row {
        std::string original;
        std::int32_t icon = 0;
        std::string replacement;
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> rows(std::int16_t id)
    {
        std::vector<Row> shown;
        for (const DG::ListRow& row : DG::Testing::FindItem(id, ListItem)->list.rows)
            shown.push_back({row.cells[1].text, row.cells[2].icon.GetResourceId(), row.cells[4].text});
        return shown;
    }
    static std::vector<std::string> names(std::int16_t id)
    {
        std::vector<std::string> shown;
        for (const Row& row : rows(id))
            shown.push_back(row.original);
        return shown;
    }

    // Runs the manager as the menu does, the user acting as action says;
    // answers the reply it gave.
    std::int16_t manage(const DialogScript::Action& action)
    {
        DialogScript script;
        script.then(ManagerResource, action);
        orvanta::ItemReceiver receiver(0);
        EXPECT_TRUE(addon().publish(orvanta::Event(migration::AttributeManager::Key, &receiver)));
        EXPECT_TRUE(script.finished());
        return receiver.getValue();
    }
};

TEST_F(AttributeManagerTest, TheListShowsTheKindWithItsColumnsAndEditor)
{
    struct Case {
        const char* name;
        orvanta::attribute_id stored;
        std::int16_t checked;
        std::int16_t width;
        std::int16_t editor;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"pens", 1, 8, 50, 13, {"Red", "Blue", "Green"}}, {"composites", 5, 9, 100, 15, {"Wall"}},
        {"fills", 4, 10, 100, 14, {"Brick", "Tile"}},     {"surfaces", 6, 11, 100, 16, {"Oak"}},
        {"building materials", 17, 12, 100, 17, {}},      {"another kind shows as pens", 2, 8, 100, 13, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().attributeType = c.stored;
        manage([&](std::int16_t id) {
            const DG::ItemState* list = DG::Testing::FindItem(id, ListItem);
            ASSERT_EQ(list->list.tabs.size(), 5u);
            EXPECT_EQ(DG::Testing::GetCheckedRadio(id, 2), c.checked);
            const DG::ListTab& replacement = list->list.tabs[3];
            EXPECT_EQ(replacement.end - replacement.begin, c.width);
            EXPECT_EQ(replacement.dialItem, c.editor);
            EXPECT_EQ(list->list.tabs[0].end - list->list.tabs[0].begin, 50);
            EXPECT_EQ(list->list.tabs[2].end - list->list.tabs[2].begin, 30);
            EXPECT_TRUE(list->list.tabs[0].ownerDrawn);
            EXPECT_TRUE(list->list.tabs[3].ownerDrawn);
            ASSERT_EQ(list->list.header.size(), 5u);
            EXPECT_EQ(list->list.header[1].text, "Original");
            EXPECT_EQ(list->list.header[4].text, "Replacement");
            EXPECT_EQ(names(id), c.listed);
            DG::Testing::Click(id, 2);
        });
    }
}

// A click on a kind's radio stores it in 'MGRP' at once, and the list and
// its editor follow; so does the filter. Cancel keeps both.
TEST_F(AttributeManagerTest, KindAndFilterAreStoredAtOnce)
{
    struct Case {
        std::int16_t radio;
        orvanta::attribute_id type;
        std::uint16_t filter;
        std::int16_t width;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {11, 6, 0, 100, {"Oak"}}, {10, 4, 0, 100, {"Brick", "Tile"}},      {8, 1, 0, 50, {"Red", "Blue", "Green"}},
        {7, 1, 2, 50, {}},        {6, 1, 1, 50, {"Red", "Blue", "Green"}}, {5, 1, 0, 50, {"Red", "Blue", "Green"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        EXPECT_EQ(manage([&](std::int16_t id) {
                      DG::Testing::Check(id, c.radio);
                      EXPECT_EQ(prefs().attributeType, c.type);
                      EXPECT_EQ(prefs().attributeFilter, c.filter);
                      const DG::ListTab& tab = DG::Testing::FindItem(id, ListItem)->list.tabs[3];
                      EXPECT_EQ(tab.end - tab.begin, c.width);
                      EXPECT_EQ(names(id), c.listed);
                      DG::Testing::Click(id, 2);
                  }),
                  2);
        EXPECT_EQ(prefs().attributeType, c.type);
        EXPECT_EQ(prefs().attributeFilter, c.filter);
    }
}

// Red → Blue (active), Green → Green (itself, off), Blue unmapped.
TEST_F(AttributeManagerTest, FilterAndSearchNarrowTheList)
{
    mapPen(3, 4, true);
    mapPen(5, 5, false);
    struct Case {
        std::uint16_t filter;
        const char* search;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {0, "", {"Red", "Blue", "Green"}},
        {1, "", {"Blue", "Green"}},
        {2, "", {"Red"}},
        {0, "BLU", {"Red", "Blue"}},
        {0, "gre", {"Green"}},
        {2, "blue", {"Red"}},
        {1, "red", {}},
        {0, "x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.filter) + " " + c.search);
        prefs().attributeFilter = c.filter;
        manage([&](std::int16_t id) {
            DG::Testing::SetText(id, SearchItem, c.search);
            EXPECT_EQ(names(id), c.listed);
            DG::Testing::Click(id, 2);
        });
    }
    manage([&](std::int16_t id) {
        EXPECT_EQ(rows(id), (std::vector<Row>{{"Red", -3, "Blue"}, {"Blue", -4, ""}, {"Green", -4, "Green"}}));
        DG::Testing::Click(id, 2);
    });
}

// A pen's mapping is the first one naming its index or its name, as the
// migration run finds it: a stale index loses to an earlier name.
TEST_F(AttributeManagerTest, TheFirstMappingByIndexOrNameIsShown)
{
    mapPen(3, 5, true);
    migration::AttributeMappingList& list = *storedDefault()->getMap()->at(1);
    list.front().oldIndex = 9;
    list.front().oldName = "Blue";
    migration::AttributeMapping byIndex;
    byIndex.oldIndex = 4;
    byIndex.oldName = "Old blue";
    byIndex.newIndex = 3;
    byIndex.newName = "Red";
    list.push_back(byIndex);
    migration::AttributeMapping byName = byIndex;
    byName.oldIndex = 8;
    byName.oldName = "Green";
    byName.newIndex = 4;
    byName.newName = "Blue";
    byName.use = false;
    list.push_back(byName);
    manage([&](std::int16_t id) {
        EXPECT_EQ(rows(id), (std::vector<Row>{{"Red", -4, ""}, {"Blue", -3, "Green"}, {"Green", -4, "Blue"}}));
        DG::Testing::Click(id, 2);
    });
}

// A replacement that exists neither by index nor by name shows nothing and
// counts as none for the filter.
TEST_F(AttributeManagerTest, AMissingReplacementCountsAsNone)
{
    mapPen(3, 4, true);
    host.getProject().getAttributes().remove(1, 4);
    orvanta::Host::get().reset();
    prefs().attributeFilter = 1;
    manage([&](std::int16_t id) {
        EXPECT_EQ(rows(id), (std::vector<Row>{{"Red", -3, ""}, {"Green", -4, ""}}));
        DG::Testing::Click(id, 2);
    });
}

// Clicking the use column: an unmapped attribute becomes mapped to the first
// of its kind, switched on; clicking again switches it off, keeping the
// replacement. Clicks in other columns change nothing.
TEST_F(AttributeManagerTest, TheUseColumnSwitchesAndCreatesMappings)
{
    mapPen(3, 4, true);
    struct Step {
        std::int16_t row;
        std::int16_t column;
        std::vector<Row> shown;
    };
    const Step steps[] = {
        {2, 3, {{"Red", -3, "Blue"}, {"Blue", -3, "Red"}, {"Green", -4, ""}}},
        {2, 3, {{"Red", -3, "Blue"}, {"Blue", -4, "Red"}, {"Green", -4, ""}}},
        {1, 3, {{"Red", -4, "Blue"}, {"Blue", -4, "Red"}, {"Green", -4, ""}}},
        {3, 2, {{"Red", -4, "Blue"}, {"Blue", -4, "Red"}, {"Green", -4, ""}}},
        {3, 5, {{"Red", -4, "Blue"}, {"Blue", -4, "Red"}, {"Green", -4, ""}}},
    };
    EXPECT_EQ(manage([&](std::int16_t id) {
                  for (const Step& step : steps) {
                      SCOPED_TRACE(std::to_string(step.row) + "," + std::to_string(step.column));
                      DG::Testing::ClickListCell(id, ListItem, step.row, step.column);
                      EXPECT_EQ(rows(id), step.shown);
                  }
                  DG::Testing::Click(id, 2);
              }),
              2);
    // Cancel: the stored configuration keeps its one active mapping.
    const auto* mapping = storedDefault()->findMapping(*attribute(1, 3));
    ASSERT_NE(mapping, nullptr);
    EXPECT_TRUE(mapping->use);
    EXPECT_EQ(storedDefault()->findMapping(*attribute(1, 4)), nullptr);
}

// A choice in the replacement pop-up maps the selected row, switched on;
// without a selected row, or of an attribute the project lacks, it maps nothing.
TEST_F(AttributeManagerTest, AReplacementChosenInThePopupMakesAnActiveMapping)
{
    mapPen(3, 4, false);
    struct Case {
        std::int16_t row;
        std::int32_t chosen;
        std::vector<Row> shown;
    };
    const Case cases[] = {
        {0, 5, {{"Red", -4, "Blue"}, {"Blue", -4, ""}, {"Green", -4, ""}}},
        {2, 5, {{"Red", -4, "Blue"}, {"Blue", -3, "Green"}, {"Green", -4, ""}}},
        {1, 5, {{"Red", -3, "Green"}, {"Blue", -4, ""}, {"Green", -4, ""}}},
        {3, 9, {{"Red", -4, "Blue"}, {"Blue", -4, ""}, {"Green", -4, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        manage([&](std::int16_t id) {
            if (c.row > 0)
                DG::Testing::SelectListRows(id, ListItem, {c.row});
            DG::Testing::SetValue(id, PenMenuItem, c.chosen);
            EXPECT_EQ(rows(id), c.shown);
            DG::Testing::Click(id, 2);
        });
    }
}

// OK makes the shown configuration current, stores the working copy and
// writes the preference file; Cancel stores and writes nothing. The reply
// is the dialog's result.
TEST_F(AttributeManagerTest, OkStoresTheWorkingCopyAndCancelNothing)
{
    const Guid first = stored().getCurrentRecordGuid();
    const Guid second = stored().createRecord(Guid(), orvanta::String("Second"), Guid());
    struct Case {
        std::int16_t button;
        std::int16_t reply;
        bool stored;
    };
    for (const Case c : {Case{2, 2, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(c.button);
        std::filesystem::remove(preferencePath(root));
        stored().setCurrentRecord(first);
        const std::int16_t reply = manage([&](std::int16_t id) {
            DG::Testing::ChooseText(id, 4, "Second");
            DG::Testing::ClickListCell(id, ListItem, 3, 3);
            DG::Testing::Click(id, c.button);
        });
        EXPECT_EQ(reply, c.reply);
        EXPECT_EQ(stored().getCurrentRecordGuid(), c.stored ? second : first);
        auto configuration = std::dynamic_pointer_cast<AttributeConfiguration>(stored().getRecord(second, false));
        ASSERT_TRUE(configuration);
        const auto* mapping = configuration->findMapping(*attribute(1, 5));
        EXPECT_EQ(mapping != nullptr, c.stored);
        const std::string file = readFile(preferencePath(root));
        EXPECT_EQ(file.find("Green") != std::string::npos, c.stored) << file;
    }
}

// A configuration exported and imported again replaces the one of the same
// Guid in the working copy, edits made since included; OK stores it.
TEST_F(AttributeManagerTest, AnImportReplacesTheConfigurationOfTheSameGuid)
{
    const std::string path = root + "/pens.migration";
    DG::FileDialog::ClearScript();
    DG::FileDialog::ScriptChoice(path);
    DialogScript script;
    script.then(ManagerResource, [](std::int16_t id) {
        DG::Testing::ClickListCell(id, ListItem, 1, 3);
        DG::Testing::ChooseText(id, 4, "Export…");
        DG::Testing::Click(id, 2);
    });
    // "Export Options": all configurations.
    script.then(32514, [](std::int16_t id) { DG::Testing::Click(id, 1); });
    orvanta::ItemReceiver cancelled(0);
    addon().publish(orvanta::Event(migration::AttributeManager::Key, &cancelled));
    EXPECT_EQ(cancelled.getValue(), 2);
    ASSERT_NE(readFile(path).find("Red"), std::string::npos) << readFile(path);
    EXPECT_EQ(storedDefault()->findMapping(*attribute(1, 3)), nullptr);

    DG::FileDialog::ScriptChoice(path);
    script.then(ManagerResource, [](std::int16_t id) {
        DG::Testing::ClickListCell(id, ListItem, 2, 3);
        DG::Testing::ChooseText(id, 4, "Import…");
        EXPECT_EQ(rows(id), (std::vector<Row>{{"Red", -3, "Red"}, {"Blue", -4, ""}, {"Green", -4, ""}}));
        std::vector<std::string> entries;
        for (const DG::PopUpEntry& entry : DG::Testing::FindItem(id, 4)->entries)
            entries.push_back(entry.text);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "Default"), 1);
        DG::Testing::Click(id, 1);
    });
    orvanta::ItemReceiver accepted(0);
    addon().publish(orvanta::Event(migration::AttributeManager::Key, &accepted));
    EXPECT_EQ(accepted.getValue(), 1);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(stored().getRecords().size(), 1u);
    const auto* mapping = storedDefault()->findMapping(*attribute(1, 3));
    ASSERT_NE(mapping, nullptr);
    EXPECT_TRUE(mapping->use);
    EXPECT_EQ(storedDefault()->findMapping(*attribute(1, 4)), nullptr);
}

// Growing the dialog moves OK, Cancel and the search icon, and grows the
// list and the search text.
TEST_F(AttributeManagerTest, ResizingMovesAndGrowsTheItems)
{
    struct Moved {
        std::int16_t item;
        std::int16_t dx, dy, dw, dh;
    };
    const Moved moved[] = {
        {1, 40, 30, 0, 0}, {2, 40, 30, 0, 0}, {18, 0, 0, 40, 30}, {19, 0, 0, 40, 0}, {20, 40, 0, 0, 0}, {4, 0, 0, 0, 0},
    };
    manage([&](std::int16_t id) {
        std::vector<DG::Rect> before;
        for (const Moved& m : moved)
            before.push_back(DG::Testing::FindItem(id, m.item)->rect);
        ASSERT_TRUE(DG::Testing::Resize(id, 40, 30));
        for (std::size_t i = 0; i < std::size(moved); ++i) {
            SCOPED_TRACE(moved[i].item);
            const DG::Rect after = DG::Testing::FindItem(id, moved[i].item)->rect;
            EXPECT_EQ(after.left - before[i].left, moved[i].dx);
            EXPECT_EQ(after.top - before[i].top, moved[i].dy);
            EXPECT_EQ(after.GetWidth() - before[i].GetWidth(), moved[i].dw);
            EXPECT_EQ(after.GetHeight() - before[i].GetHeight(), moved[i].dh);
        }
        DG::Testing::Click(id, 2);
    });
}

}  // namespace
}  // namespace attributemanager

}  // namespace migrationtest
