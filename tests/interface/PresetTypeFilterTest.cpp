// The type pop-up of the saved styles (item 11 of the fixture dialog, which
// holds four entries of its own until the filter fills it) and the records it
// lets through.

#include "DialogFixture.h"

#include "host/dg/PopUp.h"
#include "interface/PopupMenu.h"
#include "presets/PresetTypeFilter.h"
#include "presets/PresetDatabase.h"

#include <set>

namespace dialogtest {
namespace {

using DG::Testing;
using orvanta::ControlLink;
using orvanta::PresetDatabase;
using orvanta::PresetTypeFilter;
using orvanta::String;

// A style of the type named by its tag.
class TypedStyle : public orvanta::PresetRecord {
public:
    // Keeps only the pointer, so type must outlive the record; every caller here passes a string
    // literal.
    explicit TypedStyle(const char* type) : type(type) {}
    // A copy shares the same tag pointer.
    std::unique_ptr<orvanta::UserDataRecord> clone() const override { return std::make_unique<TypedStyle>(*this); }
    const char* getTag() const override { return type; }

private:
    const char* type;
};

// Each call makes a fresh GUID, so records of one type stay distinct entries and only the tag
// decides the filter.
PresetDatabase::Entry styleOf(const char* type)
{
    orvanta::Guid guid;
    guid.generate();
    return PresetDatabase::Entry(guid, std::make_shared<TypedStyle>(type));
}

class PresetTypeFilterTest : public DialogTest {
protected:
    // The registry is closed before each test and again after it, so types registered in one test
    // never reach another.
    void SetUp() override
    {
        DialogTest::SetUp();
        PresetDatabase::closeRegistry();
    }
    void TearDown() override
    {
        // Closed before DialogTest's own teardown, the reverse of the order in SetUp.
        PresetDatabase::closeRegistry();
        DialogTest::TearDown();
    }

    // Registers type key shown as name.
    static void registerType(const char* key, const char* name)
    {
        // The prototype's tag is the key the records of this type carry.
        std::unique_ptr<orvanta::PresetRecord> prototype = std::make_unique<TypedStyle>(key);
        ASSERT_TRUE(PresetDatabase::registerPresetType(prototype, String(name), String(), 0));
    }

    // Builds the filter on the pop-up (allowed: null for every type) and runs test on it.
    template <class Test>
    void withFilter(const std::set<String>* allowed, Test test)
    {
        orvanta::PopupMenu* menu = nullptr;
        std::unique_ptr<PresetTypeFilter> filter;
        ProbeDialog dialog;
        dialog.make = [&](ProbeDialog& self) {
            // Item 11 starts with its four entries of its own. The filter replaces them when it is
            // built.
            menu = new orvanta::PopupMenu(ControlLink(11, &self), 0, orvanta::PopupMenu::HostPopUp);
        };
        run(dialog, [&](std::int16_t id) {
            // Built inside the run, once the dialog is open and the menu is bound to its host
            // item.
            filter = std::make_unique<PresetTypeFilter>(menu, allowed);
            test(*filter, *menu, id);
            Testing::Click(id, 2);
        });
    }

    // Unlike the pop-up test, separators are not marked here; only entry texts are compared.
    static std::vector<std::string> texts(std::int16_t id)
    {
        std::vector<std::string> result;
        for (const DG::PopUpEntry& entry : Testing::FindItem(id, 11)->entries)
            result.push_back(entry.text);
        return result;
    }
};

// Which types' records pass while each entry is chosen.
struct FilterCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> types;  // key, shown name
    std::vector<const char*> allowed;                        // empty: no restriction
    // true passes &allowed to the filter, false passes null. With "c" as the only allowed type
    // this removes every registered one.
    bool restricted;
    std::vector<std::string> entries;
    std::string selected;              // "" when nothing is selected
    std::string currentType;           // the registry's current type afterwards
    std::vector<std::string> passing;  // the types whose records pass as built
};

TEST_F(PresetTypeFilterTest, ListsTheTypesByNameAndSelectsTheSmallestKey)
{
    // Entries follow the shown names, but the selected entry is the type with the smallest key.
    // Keys "b" = Alpha and "a" = Zulu list Alpha first and select Zulu. When names are equal,
    // records of both types pass.
    const std::vector<FilterCase> cases = {
        {"no type registered", {}, {}, false, {}, "", "", {}},
        {"the smallest key has the last name",
         {{"b", "Alpha"}, {"a", "Zulu"}},
         {},
         false,
         {"Alpha", "Zulu"},
         "Zulu",
         "a",
         {"a"}},
        {"equal names give equal entries",
         {{"a", "Same"}, {"b", "Same"}},
         {},
         false,
         {"Same", "Same"},
         "Same",
         "a",
         {"a", "b"}},
        {"allowed types narrow the list",
         {{"a", "Door"}, {"b", "Window"}},
         {"b"},
         true,
         {"Window"},
         "Window",
         "b",
         {"b"}},
        // Filtering away every type stops as if none were registered.
        {"allowed types remove them all", {{"a", "Door"}, {"b", "Window"}}, {"c"}, true, {}, "", "", {}},
    };
    for (const FilterCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case starts from an empty registry, so types do not pile up across cases.
        PresetDatabase::closeRegistry();
        for (const auto& [key, name] : test.types)
            registerType(key, name);
        // Recorded so that cases with no listed type can check that the registry's current type
        // was left alone.
        const std::string before = PresetDatabase::getCurrentType().cStr();
        std::set<String> allowed;
        for (const char* type : test.allowed)
            allowed.insert(String(type));
        withFilter(test.restricted ? &allowed : nullptr,
                   [&](PresetTypeFilter& filter, orvanta::PopupMenu& menu, std::int16_t id) {
                       EXPECT_EQ(texts(id), test.entries);
                       EXPECT_EQ(std::string(menu.getSelectedText().cStr()), test.selected);
                       if (test.selected.empty()) {
                           // An empty selection must also read as no index, not as index 0.
                           EXPECT_EQ(menu.getSelected(0), -1);
                       }
                       EXPECT_EQ(std::string(PresetDatabase::getCurrentType().cStr()),
                                 test.currentType.empty() ? before : test.currentType);
                       std::vector<std::string> passing;
                       // "c" is never registered, so it can pass only through a case's
                       // expectation, and none expects it.
                       for (const char* type : {"a", "b", "c"}) {
                           if (filter.accept(styleOf(type), PresetDatabase::Entry()))
                               passing.emplace_back(type);
                       }
                       EXPECT_EQ(passing, test.passing);
                       // A record of an unregistered type is always refused, and so is an empty
                       // entry.
                       EXPECT_FALSE(filter.accept(styleOf("unregistered"), PresetDatabase::Entry()));
                       EXPECT_FALSE(filter.accept(PresetDatabase::Entry(), PresetDatabase::Entry()));
                   });
    }
}

TEST_F(PresetTypeFilterTest, FollowsTheChosenEntryAtEveryTest)
{
    // The smallest key, "a" (Zulu), is selected when the filter is built.
    registerType("b", "Alpha");
    registerType("a", "Zulu");
    withFilter(nullptr, [&](PresetTypeFilter& filter, orvanta::PopupMenu&, std::int16_t id) {
        // After the user picks Alpha, accept follows the new choice without the filter being
        // rebuilt: "b" passes and "a" no longer does.
        ASSERT_TRUE(Testing::ChooseText(id, 11, "Alpha"));
        EXPECT_TRUE(filter.accept(styleOf("b"), PresetDatabase::Entry()));
        EXPECT_FALSE(filter.accept(styleOf("a"), PresetDatabase::Entry()));
    });
}

}  // namespace
}  // namespace dialogtest
