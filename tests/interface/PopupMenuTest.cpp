// Pop-up menus over both host items (the dialog library's pop-up, item 11,
// and the user-control pop-up, item 12, each holding "Red", "Green", "Blue",
// "Green"), their iterators and their value, the MenuSetting.

#include "DialogFixture.h"

#include "host/dg/ItemFunctions.h"
#include "host/dg/PopUp.h"
#include "interface/MenuSetting.h"
#include "interface/PopupMenu.h"
#include "parameters/Int32Setting.h"
#include "parameters/StringSetting.h"
#include "host/uc/PopupMenu.h"

#include <functional>

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::PopupMenu;
using orvanta::String;

// One parameter row for the suite: the host item the menu is built on, the menu type the
// constructor gets by default, and the status value that item's host entry holds once the entry is
// disabled.
struct Variant {
    const char* name;
    std::int16_t item;
    std::int32_t menuType;
    // Differs per item: the suite expects 2 on item 11 and 1 on item 12.
    std::int16_t disabledStatus;
};

// Every TEST_P below runs once per Variant, so each expectation must hold for both pop-up items.
class PopupMenuTest : public DialogTest, public ::testing::WithParamInterface<Variant> {
protected:
    // Runs the fixture dialog with a menu of wantedCount entries on the
    // variant's item, then test while it is open.
    template <class Test>
    void withMenu(std::int16_t wantedCount, Test test, std::int32_t menuType = -2)
    {
        // GetParam returns the Variant of the current instantiation.
        const Variant& variant = GetParam();
        PopupMenu* menu = nullptr;
        ProbeDialog dialog;
        // The menu is built in make, while the dialog builds its controls, so it is bound to the
        // host item before run calls the test; menu is captured by reference and is set by the
        // time test reads it.
        dialog.make = [&](ProbeDialog& self) {
            // A menuType of -2 means the caller gave none, and the variant's own menu type is
            // used.
            menu = new PopupMenu(ControlLink(variant.item, &self), wantedCount,
                                 menuType == -2 ? variant.menuType : menuType);
        };
        // Item 2 is clicked only after the test body, so every check sees the dialog still open.
        run(dialog, [&](std::int16_t id) {
            test(*menu, id);
            Testing::Click(id, 2);
        });
    }

    // Separators become "-" so that tests can tell them from inserted entries, which have no text
    // and stay "".
    static std::vector<std::string> texts(std::int16_t id)
    {
        std::vector<std::string> result;
        for (const DG::PopUpEntry& entry : Testing::FindItem(id, GetParam().item)->entries)
            result.push_back(entry.separator ? "-" : entry.text);
        return result;
    }
    // position is 1-based, as the host counts. Menu index i is host position i + 1, so entry(id,
    // 2) is the menu's entry 1. vector::at throws std::out_of_range past the end, and position 0
    // wraps to a huge index that throws too.
    static const DG::PopUpEntry& entry(std::int16_t id, std::size_t position)
    {
        return Testing::FindItem(id, GetParam().item)->entries.at(position - 1);
    }
    // The host's 1-based position: a menu selection of index 3 reads back as 4.
    static std::int16_t selected(std::int16_t id) { return Testing::FindItem(id, GetParam().item)->selected; }
};

TEST_P(PopupMenuTest, AWantedCountAddsOrDeletesHostEntries)
{
    // 0 keeps the item's own four entries, 2 deletes down to two, and 6 adds two.
    for (std::int16_t wanted : {0, 2, 6}) {
        SCOPED_TRACE(wanted);
        withMenu(wanted, [&](PopupMenu& menu, std::int16_t id) {
            // For example, wanted 0 gives 4, and wanted 6 gives 6.
            const std::size_t expected = wanted == 0 ? 4 : static_cast<std::size_t>(wanted);
            EXPECT_EQ(static_cast<std::size_t>(menu.getItemCount()), expected);
            EXPECT_EQ(texts(id).size(), expected);
        });
    }
}

TEST_P(PopupMenuTest, InsertDeleteSeparatorsAndAppendKeepTheCountWithTheHost)
{
    withMenu(0, [&](PopupMenu& menu, std::int16_t id) {
        // Inserting one entry after index 0 puts an entry with no text at index 1, between "Red"
        // and the first "Green".
        EXPECT_TRUE(menu.insertItems(0, 1));
        EXPECT_EQ(texts(id), (std::vector<std::string>{"Red", "", "Green", "Blue", "Green"}));
        // A negative count is refused.
        EXPECT_FALSE(menu.insertItems(0, -1));
        // Removes that entry again, back to the four entries.
        EXPECT_TRUE(menu.deleteItems(1, 1));
        // -1 appends. getItemCount(), which is 5 at this point, is past the end and also appends.
        // 0 inserts after "Red", giving the seven entries checked below.
        EXPECT_TRUE(menu.insertSeparator(-1));
        EXPECT_TRUE(menu.insertSeparator(menu.getItemCount()));
        EXPECT_TRUE(menu.insertSeparator(0));
        EXPECT_EQ(texts(id), (std::vector<std::string>{"Red", "-", "Green", "Blue", "Green", "-", "-"}));
        EXPECT_EQ(menu.getItemCount(), 7);
        // Appended at menu index 7, host position 8, with user data 77.
        EXPECT_TRUE(menu.appendItem(String("Cyan"), 0, 77));
        EXPECT_EQ(menu.getText(7, 0), "Cyan");
        EXPECT_EQ(menu.getUserData(7), 77);
        EXPECT_EQ(entry(id, 8).userData, 77);
        // An index past the end reads user data 0.
        EXPECT_EQ(menu.getUserData(8), 0) << "past the end";
        // A count larger than the entries after index 1 is cut at the end, so only "Red" stays.
        EXPECT_TRUE(menu.deleteItems(1, 100));
        EXPECT_EQ(texts(id), std::vector<std::string>{"Red"});
        // With only index 0 left, a start of 3 is refused.
        EXPECT_FALSE(menu.deleteItems(3, 1)) << "past the end";
        // setItemCount can grow as well as shrink: one entry becomes three.
        EXPECT_TRUE(menu.setItemCount(3, 0));
        EXPECT_EQ(texts(id).size(), 3u);
    });
}

// Inserting after no entry (-1, past the end, a negative index) appends,
// never handing the host a position it cannot take.
TEST_P(PopupMenuTest, InsertingAfterNoEntryAppends)
{
    withMenu(0, [&](PopupMenu& menu, std::int16_t id) {
        std::vector<std::string> expected = texts(id);
        for (const std::int16_t after : {std::int16_t{-1}, std::int16_t{4}, std::int16_t{100}, std::int16_t{INT16_MAX},
                                         std::int16_t{-2}, std::int16_t{-5}, std::int16_t{INT16_MIN}}) {
            SCOPED_TRACE(after);
            // Index 4 is already past the end of the original four entries (0 to 3). Each later
            // value lies further out, or below -1.
            EXPECT_TRUE(menu.insertItems(after, 1));
            EXPECT_TRUE(menu.insertSeparator(after));
            // Each round must add exactly one empty entry and one separator at the end.
            expected.insert(expected.end(), {"", "-"});
            EXPECT_EQ(texts(id), expected);
            EXPECT_EQ(static_cast<std::size_t>(menu.getItemCount()), expected.size());
        }
    });
}

// The host counts entries in 16 bits: a menu holds at most INT16_MAX, an
// insertion past that is refused whole without asking the host, and the
// full menu still selects and deletes.
TEST_P(PopupMenuTest, AFullMenuRefusesMoreEntriesAndStaysUsable)
{
    // 4 entries plus INT16_MAX - 3 comes to INT16_MAX + 1, so the whole request is refused and
    // neither the menu nor the host changes.
    withMenu(0, [&](PopupMenu& menu, std::int16_t id) {
        EXPECT_FALSE(menu.appendItems(INT16_MAX - 3)) << "one too many";
        EXPECT_EQ(menu.getItemCount(), 4);
        EXPECT_EQ(texts(id).size(), 4u);
        // 4 + INT16_MAX - 5 = INT16_MAX - 1. The appendItem that follows makes exactly INT16_MAX.
        ASSERT_TRUE(menu.appendItems(INT16_MAX - 5));
        ASSERT_TRUE(menu.appendItem(String("Last"), 0, 7));
        // Each way of adding an entry is wrapped as a callable, so all four meet the same checks
        // on the full menu.
        struct Case {
            const char* label;
            std::function<bool()> insert;
        };
        const Case cases[] = {
            {"append", [&] { return menu.appendItems(1); }},
            {"an entry of text", [&] { return menu.appendItem(String("More")); }},
            {"insert first", [&] { return menu.insertItems(0, 1); }},
            {"a separator", [&] { return menu.insertSeparator(-1); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            EXPECT_FALSE(c.insert());
            EXPECT_EQ(menu.getItemCount(), INT16_MAX);
            EXPECT_EQ(texts(id).size(), static_cast<std::size_t>(INT16_MAX));
        }
        // Menu index INT16_MAX - 1 is the last entry, which the host reports at its 1-based
        // position INT16_MAX.
        menu.select(true, INT16_MAX - 1);
        EXPECT_EQ(selected(id), INT16_MAX);
        EXPECT_EQ(menu.getSelectedText(), "Last");
        EXPECT_EQ(menu.getUserData(INT16_MAX - 1), 7);
        // Removing the first entry frees one slot, so the separator that was refused above is now
        // accepted.
        EXPECT_TRUE(menu.deleteItems(0, 1));
        EXPECT_TRUE(menu.insertSeparator(-1)) << "room again";
        EXPECT_EQ(texts(id).back(), "-");
    });
}

TEST_P(PopupMenuTest, SelectingByTextTakesTheLaterDuplicate)
{
    withMenu(0, [&](PopupMenu& menu, std::int16_t id) {
        // "Green" is at indices 1 and 3. Selecting by text picks index 3, host position 4.
        menu.setSetting(orvanta::StringSetting(String("Green")));
        EXPECT_EQ(selected(id), 4);
        EXPECT_EQ(menu.getSelected(0), 3);
        // An Int32Setting selects by index.
        menu.setSetting(orvanta::Int32Setting(1));
        EXPECT_EQ(menu.getSelected(0), 1);
        menu.setSetting(orvanta::StringSetting(String("Mauve")));
        // Neither the unknown text nor index 7 (past the four entries) changes the selection left
        // at index 1.
        menu.setSetting(orvanta::Int32Setting(7));
        EXPECT_EQ(menu.getSelected(0), 1) << "unknown texts and indices leave the selection";
        // getSelected(from) gives -1 when the selection (1 here) lies below from (2).
        EXPECT_EQ(menu.getSelected(2), -1) << "selected index below from";
        // findText also reports the later duplicate, and -1 when no entry matches.
        EXPECT_EQ(menu.findText(String("Green")), 3);
        EXPECT_EQ(menu.findText(String("Mauve")), -1);

        // The text is unknown, so the fallback index is used; 10 is cut to 3, the last entry.
        EXPECT_EQ(menu.selectText(String("Mauve"), 10), "Green") << "the fallback cut to the last entry";
        EXPECT_EQ(menu.getSelected(0), 3);
        // A text that is found wins over the fallback index 2.
        EXPECT_EQ(menu.selectText(String("Red"), 2), "Red");
        EXPECT_EQ(menu.getSelectedText(), "Red");

        // The value comes back as one setting that carries both the selected index and its text.
        std::unique_ptr<orvanta::Setting> value = menu.getSetting(5, 5);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getKind(), 6);
        std::int32_t index = -1;
        value->getInt32(index);
        String text;
        value->getText(text);
        EXPECT_EQ(index, 0);
        EXPECT_EQ(text, "Red");
    });
}

TEST_P(PopupMenuTest, EntryStatusAndStyleUseTheEntrysHostPosition)
{
    withMenu(0, [&](PopupMenu& menu, std::int16_t id) {
        // Menu index 1 is host position 2, so entry(id, 2) must change and entry(id, 1) must not.
        menu.setEnabled(false, 1);
        EXPECT_EQ(entry(id, 2).status, GetParam().disabledStatus);
        EXPECT_EQ(entry(id, 1).status, 0);
        menu.setEnabled(true, 1);
        EXPECT_EQ(entry(id, 2).status, 0);
        menu.setEnabled(false, 9);  // no such entry: nothing

        // Each pair is the style value passed and the flags that host entry 3 (menu index 2) must
        // then hold. Styles 8 and 3 leave no flags.
        const std::pair<std::int32_t, std::int16_t> styles[] = {{1, 16}, {2, 32}, {4, 48}, {8, 0}, {3, 0}};
        for (const auto& [style, flags] : styles) {
            menu.setTextStyle(orvanta::TextStyle(style, 3.0), 2);
            EXPECT_EQ(entry(id, 3).style, flags) << style;
        }
        // Index -1 acts on the whole host item rather than on one entry.
        menu.setEnabled(false, -1);
        EXPECT_FALSE(Testing::FindItem(id, GetParam().item)->enabled) << "index -1 is the whole item";
    });
}

TEST_P(PopupMenuTest, IteratorsVisitEveryEntryOrTheSelectedOne)
{
    withMenu(0, [&](PopupMenu& menu, std::int16_t) {
        // Selects index 3, the second "Green", for the mode-2 iterators below.
        menu.select(true, 3);
        std::vector<std::int16_t> all;
        // Mode 0 visits every index in order.
        for (auto it = menu.begin(0); it != menu.end(); ++it)
            all.push_back(it->getIndex());
        EXPECT_EQ(all, (std::vector<std::int16_t>{0, 1, 2, 3}));
        std::vector<std::int16_t> chosen;
        // Mode 2 visits only the selected entry.
        for (auto it = menu.begin(2); it != menu.end(); ++it)
            chosen.push_back(it->getIndex());
        EXPECT_EQ(chosen, std::vector<std::int16_t>{3});
        EXPECT_EQ(menu.rbegin(2)->getIndex(), 3);
        // rbegin(0) starts at the last entry, index 3, whose text is "Green".
        EXPECT_EQ(menu.rbegin(0)->getText(), "Green");
        // An iterator begun in mode 1 reports mode 0.
        EXPECT_EQ(menu.begin(1).getMode(), 0);
        EXPECT_EQ(menu.begin(7), menu.end()) << "an unknown mode is an empty range";

        const PopupMenu::const_iterator first = static_cast<const PopupMenu&>(menu).begin(0);
        // Iterators are ordered with the end below every valid position, so a valid one is never
        // less than end, whether or not end is first converted to a const_iterator.
        EXPECT_FALSE(first < PopupMenu::const_iterator(menu.end())) << "a valid one is not below the end";
        EXPECT_FALSE(first < menu.end());
        EXPECT_TRUE(PopupMenu::const_iterator(menu.end()) < first);

        // A Node at index 4, one past the four entries, counts as the end.
        PopupMenu::Node past(&menu, 4);
        EXPECT_TRUE(past.isEnd());
        // Moving forward from the end throws instead of wrapping.
        EXPECT_THROW(past.moveForward(0), orvanta::TracedException);
        try {
            *menu.end();
            ADD_FAILURE() << "an end iterator has no Node";
        } catch (const orvanta::TracedException& exception) {
            EXPECT_EQ(exception.getType(), "out_of_range");
            EXPECT_NE(std::string(exception.getMessage().cStr()).find("::isValid"), std::string::npos);
        }
    });
}

TEST_P(PopupMenuTest, AChoiceOfTheUserIsAnItemEventOfTheMenu)
{
    // Records only events of this key.
    Recorder recorder({'ITEV'});
    ProbeDialog dialog;
    PopupMenu* menu = nullptr;
    dialog.make = [&](ProbeDialog& self) {
        menu = new PopupMenu(ControlLink(GetParam().item, &self), 0, GetParam().menuType);
        menu->subscribe(&recorder);
    };
    std::int16_t chosen = -1;
    run(dialog, [&](std::int16_t id) {
        // Choose takes host position 3, which the menu reads as index 2.
        ASSERT_TRUE(Testing::Choose(id, GetParam().item, 3));
        chosen = menu->getSelected(0);
        Testing::Click(id, 2);
    });
    // One event is recorded, and it carries the variant's item number.
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"ITEV " + std::to_string(GetParam().item) + " 6"});
    EXPECT_EQ(chosen, 2);
}

// The third argument names each instantiation by Variant::name, so test names end in DG or UC.
INSTANTIATE_TEST_SUITE_P(BothHostItems, PopupMenuTest,
                         ::testing::Values(Variant{"DG", 11, -1, 2}, Variant{"UC", 12, 0, 1}),
                         [](const ::testing::TestParamInfo<Variant>& info) { return info.param.name; });

// Runs only on item 12, the user-control pop-up, whose button mirrors the selection.
class UserControlPopupTest : public DialogTest {};

TEST_F(UserControlPopupTest, TheMenuTypeDecidesWhatTheButtonShows)
{
    struct Case {
        std::int32_t menuType;
        const char* buttonText;
        std::int32_t buttonIcon;
    };
    // Menu types 0 and 2 put the selected entry's text on the button, and 1 and 5 leave it empty.
    // Types 0 and 1 show the entry's icon 5, and types 2 and 5 show none (-1).
    const Case cases[] = {{0, "Green", 5}, {1, "", 5}, {2, "Green", -1}, {5, "", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuType);
        PopupMenu* menu = nullptr;
        ProbeDialog dialog;
        dialog.make = [&](ProbeDialog& self) { menu = new PopupMenu(ControlLink(12, &self), 0, c.menuType); };
        run(dialog, [&](std::int16_t id) {
            // The icon goes on entry 1, which is then selected, so the button takes "Green" and
            // icon 5.
            menu->setIcon(orvanta::Image(5), 1);
            menu->select(true, 1);
            const DG::ItemState* item = Testing::FindItem(id, 12);
            EXPECT_EQ(item->controlKind, c.menuType);
            EXPECT_EQ(item->buttonText, c.buttonText);
            EXPECT_EQ(item->buttonIcon.GetResourceId(), c.buttonIcon);
            // entries is indexed from 0 here, unlike the 1-based entry helper: the selected entry
            // 1 carries the check mark.
            EXPECT_TRUE(item->entries[1].checked);
            EXPECT_FALSE(item->entries[0].checked);
            EXPECT_EQ(menu->getKind(), PopupMenu::UserControlKind);
            Testing::Click(id, 2);
        });
    }
}

TEST_F(UserControlPopupTest, TheSelectionIsCachedUntilTheUserChooses)
{
    PopupMenu* menu = nullptr;
    ProbeDialog dialog;
    dialog.make = [&](ProbeDialog& self) { menu = new PopupMenu(ControlLink(12, &self), 0, 0); };
    run(dialog, [&](std::int16_t id) {
        menu->select(true, 2);
        // Changes the host's selection directly, past the menu, to host position 1.
        UCPopupSelectItem(id, 12, 1);
        // The menu still answers 2 from what it cached at select.
        EXPECT_EQ(menu->getSelected(0), 2) << "the cache, not the host";
        EXPECT_FALSE(menu->isSelected(2)) << "isSelected asks the host";
        // A user choice of host position 4 updates the cache to index 3, moves the check mark and
        // sets the button text.
        Testing::Choose(id, 12, 4);
        EXPECT_EQ(menu->getSelected(0), 3);
        EXPECT_TRUE(Testing::FindItem(id, 12)->entries[3].checked) << "the choice carries the check mark";
        EXPECT_EQ(Testing::FindItem(id, 12)->buttonText, "Green");
        Testing::Click(id, 2);
    });
}

TEST(MenuSetting, IsAnIndexAndATextOverOneState)
{
    // Built from index 2 and text "Blue".
    orvanta::MenuSetting setting(2, String("Blue"));
    EXPECT_EQ(setting.getKind(), 6);
    // The index still reads 2 after setReal(2.9).
    setting.setReal(2.9);
    std::int32_t index = 0;
    setting.getInt32(index);
    EXPECT_EQ(index, 2);
    // It compares equal to a text setting of its text, but not to an Int32Setting of its index.
    EXPECT_TRUE(setting.isEqual(orvanta::StringSetting(String("Blue"))));
    EXPECT_FALSE(setting.isEqual(orvanta::Int32Setting(2)));
    // clear resets the index to 0 and empties the setting. Its state becomes ModifiedState, while
    // a freshly built MenuSetting reports DefaultState.
    setting.clear();
    setting.getInt32(index);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(setting.isEmpty());
    EXPECT_EQ(setting.getState(), orvanta::Setting::ModifiedState);
    EXPECT_EQ(orvanta::MenuSetting().getState(), orvanta::Setting::DefaultState);

    orvanta::MenuSetting copy;
    // assign takes the index from a plain Int32Setting, and a clone keeps it.
    copy.assign(orvanta::Int32Setting(4));
    copy.getInt32(index);
    EXPECT_EQ(index, 4);
    std::unique_ptr<orvanta::Setting> clone = copy.clone();
    clone->getInt32(index);
    EXPECT_EQ(index, 4);
}

}  // namespace
}  // namespace dialogtest
