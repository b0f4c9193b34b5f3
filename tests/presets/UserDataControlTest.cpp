// The user-data controls over a small database of named records: the list
// form on a list box and the pop-up form, filled, keyed and selected the
// same way.

#include "interface/DialogFixture.h"

#include "runtime/Host.h"
#include "interface/EditText.h"
#include "project/Project.h"
#include "persistence/UserDatabase.h"
#include "interface/UserDataListView.h"
#include "interface/UserDataMenu.h"
#include "interface/UserDataStatusFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace presettest {
namespace userdatacontrols {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::Guid;
using orvanta::String;

// The resource id of the probe dialog, and the item numbers that ControlLink and Testing::FindItem
// use to reach each control.
constexpr std::int16_t RecordsDialog = 32010;
constexpr std::int16_t EditItem = 3;
constexpr std::int16_t ListItem = 4;
constexpr std::int16_t PopupItem = 5;
constexpr std::int16_t StatusItem = 6;

class Note : public orvanta::UserDataRecord {
public:
    Note() = default;
    Note(const Note&) = default;
    std::unique_ptr<orvanta::UserDataRecord> clone() const override { return std::make_unique<Note>(*this); }
    const char* getTag() const override { return "note"; }
};

// Shipping is handed to shipInto under the tag "notes". Code is the value that getCode and project
// package lookups use.
class Notes : public orvanta::UserDatabase<Note, Notes> {
public:
    static constexpr std::uint32_t Code = 'NOTE';
    Notes() = default;
    Notes(const Notes&) = default;
    std::unique_ptr<orvanta::Package> clone() const override { return std::make_unique<Notes>(*this); }
    std::unique_ptr<orvanta::Package> cloneEmpty() const override { return std::make_unique<Notes>(); }
    std::uint32_t getCode() const override { return Code; }
    const char* getTag() const override { return "notes"; }
    void ship(orvanta::UserDatabaseCollection& collection, bool forImport, const FilterList& filters) override
    {
        shipInto(collection, forImport, filters, "notes", true);
    }
};

Guid guid(int n)
{
    // The number is appended after seven zeros, so the first group has eight digits only while n
    // stays below 10. The tests use 1 to 9.
    return Guid(String(("0000000" + std::to_string(n) + "-0000-0000-0000-000000000000").c_str()));
}

// A chooser with all three commands of the framework's record texts.
class CommandMenu : public orvanta::UserDataMenu<Notes> {
public:
    // All three leading items are turned on. In the tests they show as "All", "Current" and
    // "Deleted", with keys -1, -2 and -3.
    explicit CommandMenu(const ControlLink& link) : UserDataMenu(link)
    {
        for (std::int16_t position = 0; position < 3; ++position)
            setLeadingItem(position, true);
    }
    std::int16_t getStringsId() const override { return 32703; }
    std::int16_t getFirstItemIndex() const override { return 3; }
    std::int16_t getSecondItemIndex() const override { return 4; }
    std::int16_t getThirdItemIndex() const override { return 5; }
};

// The record dialog with a list view, a chooser and a status pop-up.
class RecordsTest : public dialogtest::DialogTest {
protected:
    // Records named by names, the n-th under guid(n + 1); cut ones marked.
    void addRecords(const std::vector<std::string>& names, const std::vector<bool>& cut = {})
    {
        // Record n gets guid(n + 1), so keys and Guids line up in the tests. cut may be shorter
        // than names, and missing entries leave the record uncut.
        for (std::size_t n = 0; n < names.size(); ++n) {
            database.createRecord(Guid(), String(names[n].c_str()), guid(static_cast<int>(n + 1)));
            if (n < cut.size() && cut[n])
                database.setCut(guid(static_cast<int>(n + 1)), true);
        }
    }

    // The controls are rebuilt in each dialog's make callback. Fixture members such as a filter or
    // keepSelected must therefore be set again inside every test body.
    template <class Test>
    void withControls(Test test)
    {
        dialogtest::ProbeDialog dialog(RecordsDialog);
        dialog.make = [&](dialogtest::ProbeDialog& self) {
            list = new orvanta::UserDataListView<Notes>(ControlLink(ListItem, &self), 2, 1);
            menu = new CommandMenu(ControlLink(PopupItem, &self));
            status = new orvanta::UserDataStatusMenu(ControlLink(StatusItem, &self));
            status->populate(0);
            editor = new orvanta::EditText(ControlLink(EditItem, &self));
            // Without withEditor the list is left with no name editor.
            if (!withEditor)
                list->setNameEditor(nullptr);
        };
        run(dialog, [&](std::int16_t id) {
            test(id);
            Testing::Click(id, 2);
        });
    }

    static std::vector<std::string> listNames(std::int16_t id)
    {
        std::vector<std::string> names;
        // Cell 1 is the name column. Rows with fewer than two cells show as "?" so that a short
        // row fails the comparison.
        for (const DG::ListRow& row : Testing::FindItem(id, ListItem)->list.rows)
            names.push_back(row.cells.size() > 1 ? row.cells[1].text : "?");
        return names;
    }
    static std::vector<std::string> menuTexts(std::int16_t id)
    {
        std::vector<std::string> texts;
        for (const DG::PopUpEntry& entry : Testing::FindItem(id, PopupItem)->entries)
            texts.push_back(entry.separator ? "-" : entry.text);
        return texts;
    }

    Notes database;
    orvanta::UserDataListView<Notes>* list = nullptr;
    CommandMenu* menu = nullptr;
    orvanta::UserDataStatusMenu* status = nullptr;
    orvanta::EditText* editor = nullptr;
    bool withEditor = false;
};

// Names equal in lower case keep their Guid order; keys are positions from 1.
TEST_F(RecordsTest, RecordsAreListedByLowerCasedNameWithTheirPositionsAsKeys)
{
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> listed;
    };
    // "A" and "a" are equal in lower case, so their order follows their Guids: guid(2) comes
    // before guid(3) in both of the first two cases.
    const Case cases[] = {
        {{"b", "A", "a"}, {"A", "a", "b"}},
        {{"b", "a", "A"}, {"a", "A", "b"}},
        {{"Chairs", "doors", "Beds"}, {"Beds", "Chairs", "doors"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        database.clear();
        addRecords(c.names);
        withControls([&](std::int16_t id) {
            // A fill with an invalid Guid and no fallback selects nothing, so it answers end().
            EXPECT_EQ(list->fill(database, Guid(), list->end()), list->end());
            EXPECT_EQ(listNames(id), c.listed);
            EXPECT_EQ(list->begin(2), list->end()) << "nothing selected";
            EXPECT_FALSE(list->getSelectedGuid(list->end()).isValid());
            std::int64_t key = 1;
            for (const DG::ListRow& row : Testing::FindItem(id, ListItem)->list.rows)
                EXPECT_EQ(row.userData, key++);

            menu->fill(database, Guid(), menu->end());
            std::vector<std::string> texts = {"All", "Current", "Deleted", "-"};
            texts.insert(texts.end(), c.listed.begin(), c.listed.end());
            EXPECT_EQ(menuTexts(id), texts);
            const auto& entries = Testing::FindItem(id, PopupItem)->entries;
            for (std::size_t n = 0; n < entries.size(); ++n)
                EXPECT_EQ(entries[n].userData, n < 3 ? -static_cast<std::int64_t>(n + 1) : n < 4 ? 0 : n + 1) << n;
            // The record at list key k sits at menu key k + 4. Both controls must map those keys
            // alike.
            for (std::int64_t row = 0; row < static_cast<std::int64_t>(c.listed.size()); ++row)
                EXPECT_EQ(menu->getKeys().at(row + 5), list->getKeys().at(row + 1));
        });
    }
}

// What a fill selects: the record asked for, else the fallback, else the last listed.
TEST_F(RecordsTest, AFillSelectsTheRecordTheFallbackOrTheLastListed)
{
    addRecords({"Beds", "Chairs", "Doors"});
    struct Case {
        Guid wanted;
        int fallbackRow;  // -1: none
        std::string selected;
    };
    // guid(9) is unknown and there is no fallback, so the last listed record, "Doors", is
    // selected. guid(8) with row 0 as fallback selects "Beds". An invalid Guid with no fallback
    // selects nothing.
    const Case cases[] = {
        {guid(2), -1, "Chairs"}, {guid(9), -1, "Doors"}, {guid(8), 0, "Beds"}, {Guid(), 0, "Beds"}, {Guid(), -1, ""},
    };
    for (const Case& c : cases) {
        withControls([&](std::int16_t id) {
            list->fill(database, Guid(), list->end());
            auto fallback = c.fallbackRow < 0 ? list->end() : list->begin(0);
            const auto selected = list->fill(database, c.wanted, fallback);
            std::vector<std::string> chosen;
            for (const DG::ListRow& row : Testing::FindItem(id, ListItem)->list.rows)
                if (row.selected)
                    chosen.push_back(row.cells[1].text);
            EXPECT_EQ(chosen, c.selected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.selected})
                << c.selected;
            EXPECT_EQ(selected == list->end(), c.selected.empty());
        });
    }
    // Both unknown Guids that were asked for now exist in the database as cut records, even when a
    // fallback was used.
    for (int missing : {8, 9}) {
        ASSERT_TRUE(database.getRecord(guid(missing), false)) << "the list view makes a placeholder";
        EXPECT_TRUE(database.getRecord(guid(missing), false)->isCut());
    }
}

TEST_F(RecordsTest, SelectRecordAndSelectKeyFindItemsByKey)
{
    addRecords({"Beds", "Chairs"});
    withControls([&](std::int16_t id) {
        menu->fill(database, guid(1), menu->end());
        struct Case {
            Guid guid;
            Guid fallback;
            std::int16_t position;  // selected entry from 1
        };
        const Case cases[] = {
            {guid(2), Guid(), 6}, {Guid(), guid(1), 5},  {guid(7), Guid(), 3},
            {Guid(), Guid(), 3},  {guid(1), guid(2), 5},
        };
        for (const Case& c : cases) {
            const auto item = menu->selectRecord(c.guid, c.fallback);
            EXPECT_EQ(Testing::FindItem(id, PopupItem)->selected, c.position);
            EXPECT_EQ(item->getIndex() + 1, c.position);
        }
        menu->selectKey(-3);
        EXPECT_EQ(menu->getSelectedGuid(menu->end()), Guid()) << "a command item has no record";
        menu->selectKey(5);
        EXPECT_EQ(menu->getSelectedGuid(menu->end()), guid(1));
        // A key that is missing answers end() and leaves the earlier selection, entry 5, in place.
        EXPECT_EQ(menu->selectKey(-4), menu->end());
        EXPECT_EQ(Testing::FindItem(id, PopupItem)->selected, 5) << "key -4 selects nothing";
        EXPECT_EQ(menu->selectKey(42), menu->end());

        list->fill(database, Guid(), list->end());
        EXPECT_EQ(list->selectRecord(guid(1), Guid())->getIndex(), 0);
        EXPECT_EQ(list->selectRecord(guid(2), Guid())->getIndex(), 1);
        EXPECT_FALSE(Testing::FindItem(id, ListItem)->list.rows[0].selected) << "one row selected at a time";
        // Unlike the menu, the list has no -3 item, so an unknown Guid selects nothing there and
        // guid(2) stays selected.
        EXPECT_EQ(list->selectRecord(guid(7), Guid()), list->end()) << "no row has key -3";
        EXPECT_EQ(list->getSelectedGuid(list->end()), guid(2));
    });
}

// The status filter reads the status pop-up at every fill; deleted records
// are drawn in the deleted style; keep-selected lists the record to select.
TEST_F(RecordsTest, TheStatusFilterKeepSelectedAndTheDeletedStyle)
{
    addRecords({"Beds", "Chairs", "Doors"}, {false, true, false});
    struct Case {
        std::int16_t status;
        std::int32_t keepSelected;
        Guid wanted;
        std::vector<std::string> listed;
    };
    // Status 0 lists every record, 1 only uncut ones, and 2 only cut ones. A keepSelected of 1
    // adds the wanted record even when the filter drops it: Chairs joins status 1, and Beds joins
    // status 2.
    const Case cases[] = {
        {0, 0, Guid(), {"Beds", "Chairs", "Doors"}},
        {1, 0, Guid(), {"Beds", "Doors"}},
        {2, 0, Guid(), {"Chairs"}},
        {1, 0, guid(2), {"Beds", "Doors"}},
        {1, 1, guid(2), {"Beds", "Chairs", "Doors"}},
        {2, 1, guid(1), {"Beds", "Chairs"}},
    };
    for (const Case& c : cases) {
        withControls([&](std::int16_t id) {
            // The filter holds the status pop-up and reads it at fill time. Selecting the status
            // after adding the filter but before filling is therefore enough.
            list->addFilter(std::make_shared<orvanta::UserDataStatusFilter<Notes>>(status));
            list->setKeepSelected(c.keepSelected);
            EXPECT_TRUE(list->hasFilters());
            status->select(c.status);
            list->fill(database, c.wanted, list->end());
            EXPECT_EQ(listNames(id), c.listed) << c.status << " " << c.keepSelected;
            for (const DG::ListRow& row : Testing::FindItem(id, ListItem)->list.rows)
                EXPECT_EQ(row.style != 0, row.cells[1].text == "Chairs") << row.cells[1].text;
            list->clearFilters();
            EXPECT_FALSE(list->hasFilters());
        });
    }
}

// The name editor takes the name column; the name column takes the free width.
TEST_F(RecordsTest, TheNameColumnIsProportionalAndTakesTheEditor)
{
    addRecords({"Beds"});
    withEditor = true;
    withControls([&](std::int16_t) {
        EXPECT_EQ(list->getNameColumn(), 1);
        // The name column takes almost all of the free width, so its weight is checked above 0.9
        // rather than at an exact value.
        EXPECT_GT(list->getColumnStyle(1).weight, 0.9);
        list->setNameEditor(editor);
        list->fill(database, guid(1), list->end());
        EXPECT_EQ(list->getKindControl(1, 0), editor);
    });
}

// A chooser that asks for a refresh before it fills itself from the project.
class RefreshedMenu : public orvanta::UserDataMenu<Notes> {
public:
    using UserDataMenu::UserDataMenu;
    orvanta::EventKey getRefreshEventKey() const override { return key; }
    orvanta::EventKey key;
};

// Counts the refresh events it is offered.
class RefreshCounter : public orvanta::Subscriber {
public:
    void getKeys(std::vector<orvanta::EventKey>& keys) override { keys.push_back(orvanta::EventKey{'TEST', 'RFSH'}); }
    bool receive(const orvanta::Event&) override
    {
        ++count;
        return true;
    }
    int count = 0;
};

// fillFromProject lists the project's database of the chooser's code and
// answers the record it selected.
TEST_F(RecordsTest, FillingFromTheProjectAnswersTheSelectedRecord)
{
    struct Case {
        const char* label;
        bool inProject;
        std::vector<bool> cut;
        Guid wanted;
        Guid answer;
        std::string selected;
    };
    // With no database of the chooser's code in the project, the wanted Guid comes back unchanged
    // and nothing is shown. An invalid or unlisted Guid falls back to the current record guid(2).
    // With both records cut, guid(1) comes back instead.
    const Case cases[] = {
        {"no database", false, {}, guid(5), guid(5), ""},
        {"wanted", true, {}, guid(1), guid(1), "Beds"},
        {"current", true, {}, Guid(), guid(2), "Chairs"},
        {"not listed", true, {}, guid(9), guid(2), "Chairs"},
        {"none current", true, {true, true}, Guid(), guid(1), "Beds"},
    };
    orvanta::Project& project = *orvanta::Host::get().getProject();
    RefreshCounter counter;
    // The counter is subscribed before any fill, so each refresh that fillFromProject publishes is
    // counted.
    addon().subscribe(&counter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        database.clear();
        addRecords({"Beds", "Chairs"}, c.cut);
        database.setCurrentRecord(guid(2));
        if (c.inProject)
            project.addPackage(database, false);
        Guid answer;
        std::string shown;
        dialogtest::ProbeDialog dialog(RecordsDialog);
        RefreshedMenu* chooser = nullptr;
        dialog.make = [&](dialogtest::ProbeDialog& self) {
            chooser = new RefreshedMenu(ControlLink(PopupItem, &self));
        };
        run(dialog, [&](std::int16_t id) {
            // The key is set only after the chooser exists and before it fills, so every fill
            // publishes to the counter.
            chooser->key = orvanta::EventKey{'TEST', 'RFSH'};
            answer = chooser->fillFromProject(c.wanted);
            const DG::ItemState* popup = Testing::FindItem(id, PopupItem);
            // selected counts entries from 1, and 0 means nothing selected, hence the - 1 and the
            // empty text.
            shown = popup->selected > 0 ? popup->entries[static_cast<std::size_t>(popup->selected - 1)].text : "";
            Testing::Click(id, 2);
        });
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(shown, c.selected);
    }
    addon().unsubscribe(&counter);
    // There are five cases, including the one whose project lacks the database. So a refresh is
    // published even when there is nothing to list.
    EXPECT_EQ(counter.count, 5) << "one refresh per fill";
}

}  // namespace
}  // namespace userdatacontrols
}  // namespace presettest
