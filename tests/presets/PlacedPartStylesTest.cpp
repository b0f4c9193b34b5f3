// A style definition applied to a part placed in the project: each governed
// row answers its status code, and the project's styles change with it.

#include "PlacedPartFixture.h"

#include "elements/ComponentElem.h"
#include "runtime/Host.h"
#include "project/Plan.h"

#include <algorithm>

namespace presettest {
namespace {

// The definition governs row 1 only; row 0 of every parameter belongs to another use.
const char* const definition = "<preset type=\"lineStyle\" menuName=\"styleMenu\">"
                               "<nameParameter name=\"styleName\"/><echoParameter name=\"styleEcho\"/>"
                               "<keyParameter name=\"styleKey\"/><statusParameter name=\"styleStatus\"/>"
                               "<settingList><setting field=\"pen\"><parameter name=\"linePen\"/></setting>"
                               "</settingList><indexRange row=\"1\" count=\"1\"/></preset>";

// The styles a row's key may name.
enum class Key { None, Thin, Wide, Gone, Fill, Missing };

// Each test has the line-style preset read from the definition and the project's style database
// ready, with Line Part and Fill Part registered to a style type.
class PlacedPartStyles : public PlacedPartFixture {
protected:
    void SetUp() override
    {
        PlacedPartFixture::SetUp();
        // Names unique across the database: saving must still keep a new style's name.
        std::unique_ptr<PresetRecord> prototype = std::make_unique<Style>(Style().number("pen", 0));
        PresetDatabase::registerPresetType(prototype, String("Line Part"), String(), 2);
        registerStyleType(Style("fillStyle"), "Fill Part");
        preset = readPreset(definition);
        // A missing style database stops SetUp, so no test runs with styles null.
        styles = dynamic_cast<PresetDatabase*>(addon().getProjectPackage('PSET'));
        ASSERT_NE(styles, nullptr);
    }

    // The project's styles afresh: Thin (current), Wide, Gone (deleted) and a fill style.
    void resetStyles()
    {
        styles->clear();
        addStyle(*styles, Style().number("pen", 3), "Thin", guids[Key::Thin]);
        addStyle(*styles, Style().number("pen", 7), "Wide", guids[Key::Wide]);
        // The last argument marks Gone as deleted, so lineStyles lists it with "*".
        addStyle(*styles, Style().number("pen", 9), "Gone", guids[Key::Gone], true);
        addStyle(*styles, Style("fillStyle"), "Fill", guids[Key::Fill]);
        // Missing gets a fresh Guid that no style has, standing for a key whose style is lost;
        // None has the null Guid, which keyText turns into an empty key.
        guids[Key::Missing].generate();
        guids[Key::None] = Guid();
        // Thin is made current, the style that status 4 falls back to.
        styles->setCurrentRecord(guids[Key::Thin]);
    }
    std::string keyText(Key key) { return key == Key::None ? "" : guids[key].toString().cStr(); }

    // Places the part with row 1 holding the style row, reads it back through the plan.
    std::unique_ptr<orvanta::Element> placeRow(const char* name, const char* echo, Key key, std::int16_t code,
                                               std::int16_t pen)
    {
        // Each parameter is a one-column array of two rows: row 0 holds "own", 5 or 1 for another
        // use, and row 1 is the row the definition governs. The menu starts with Thin and Wide.
        const API::HostElement& placed = placeLinePart(
            {storedTexts("styleName", {"own", name}, 1), storedTexts("styleEcho", {"own", echo}, 1),
             storedTexts("styleKey", {"own", keyText(key)}, 1), storedNumbers("styleStatus", {5, double(code)}, 1),
             storedNumbers("linePen", {1, double(pen)}, 1), storedTexts("styleMenu", {"Thin", "Wide"}, 1)});
        // The element is read back through the plan by the placed record's Guid, and the returned
        // element is owned by the unique_ptr.
        orvanta::Plan* plan = orvanta::Host::get().getPlan();
        return std::unique_ptr<orvanta::Element>(
            plan->getElement(orvanta::ElementLink(orvanta::Host::toGuid(placed.record.header.guid), plan)));
    }

    // The line styles by name, a deleted one marked "*", in name order.
    std::string lineStyles() const
    {
        // Only lineStyle records are listed, so Fill never appears; sorting makes the text
        // independent of database order.
        std::vector<std::string> names;
        for (const auto& entry : styles->getRecords()) {
            if (entry.second->getTypeName() == "lineStyle")
                names.push_back(std::string(entry.second->getName().cStr()) + (entry.second->isCut() ? "*" : ""));
        }
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : " ") + name;
        return text;
    }

    std::unique_ptr<orvanta::Preset> preset;
    PresetDatabase* styles = nullptr;
    std::map<Key, Guid> guids;
};

TEST_F(PlacedPartStyles, EachStatusCodeOfARow)
{
    struct Case {
        const char* what;
        const char* name;
        const char* echo;
        Key key;
        std::int16_t code;
        bool changed;
        const char* nameAfter;
        const char* keyNames;  // the style the key names afterwards; "" for an empty key
        std::int32_t codeAfter;
        std::int32_t pen;
        const char* stylesAfter;
    };
    const char* const unchanged = "Gone* Thin Wide";
    // Worked cases: code 0 with key Thin but the typed name "Wide" loads Wide and pen 7. Code 2
    // renaming Wide onto the live Thin renames it "Thin1". Code 2 renaming Wide onto the deleted
    // Gone renames the deleted one "Gone1", and Wide becomes "Gone". Code 8 empties name and key
    // and sets 9. Codes that load or save leave status 0.
    const Case cases[] = {
        {"0 loads the key's style", "Wide", "Wide", Key::Wide, 0, true, "Wide", "Wide", 0, 7, unchanged},
        {"0 with a typed name loads that style", "Wide", "Thin", Key::Thin, 0, true, "Wide", "Wide", 0, 7, unchanged},
        {"0 without a key stays", "Thin", "Thin", Key::None, 0, false, "Thin", "", 0, 5, unchanged},
        {"4 with a lost key loads the current style", "Old", "Old", Key::Missing, 4, true, "Thin", "Thin", 0, 3,
         unchanged},
        {"4 with a key of another type loads the current style", "Fill", "Fill", Key::Fill, 4, true, "Thin", "Thin", 0,
         3, unchanged},
        {"1 stays", "Wide", "", Key::None, 1, false, "Wide", "", 1, 5, unchanged},
        {"2 makes a named style keyed by its Guid", "Dotted", "", Key::None, 2, true, "Dotted", "Dotted", 0, 5,
         "Dotted Gone* Thin Wide"},
        {"2 without a name makes an untitled style", "", "", Key::None, 2, true, "Untitled", "Untitled", 0, 5,
         "Gone* Thin Untitled Wide"},
        {"2 renaming onto a live style numbers the name", "Thin", "Wide", Key::Wide, 2, true, "Thin1", "Thin1", 0, 5,
         "Gone* Thin Thin1"},
        {"2 renaming onto a deleted style numbers the deleted one", "Gone", "Wide", Key::Wide, 2, true, "Gone", "Gone",
         0, 5, "Gone Gone1* Thin"},
        {"2 restores a deleted style", "Gone", "Gone", Key::Gone, 2, true, "Gone", "Gone", 0, 5, "Gone Thin Wide"},
        {"2 keeps a new style's name that a live style bears", "Thin", "", Key::None, 2, true, "Thin", "Thin", 0, 5,
         "Gone* Thin Thin Wide"},
        {"2 keeps a new style's name that a deleted style bears", "Gone", "", Key::None, 2, true, "Gone", "Gone", 0, 5,
         "Gone Gone* Thin Wide"},
        {"8 clears the row for a pick", "Wide", "Wide", Key::Wide, 8, true, "", "", 9, 5, unchanged},
        {"9 with a name loads that style", "Wide", "", Key::None, 9, true, "Wide", "Wide", 0, 7, unchanged},
        {"9 without a name waits", "", "", Key::None, 9, false, "", "", 9, 5, unchanged},
        {"9 with a deleted style's name keys it and waits", "Gone", "", Key::None, 9, false, "Gone", "Gone", 9, 5,
         unchanged},
        {"another code stays", "Wide", "Wide", Key::Wide, 6, false, "Wide", "Wide", 6, 5, unchanged},
    };
    for (const Case& c : cases) {
        resetStyles();
        // The row's pen is 5, so a load shows up as 3 or 7, and a save shows as 5 in the style.
        std::unique_ptr<orvanta::Element> element = placeRow(c.name, c.echo, c.key, c.code, 5);
        auto placed = dynamic_cast<orvanta::ComponentElem*>(element.get());
        ASSERT_NE(placed, nullptr) << c.what;
        // apply reports whether the row, the menu or the database changed.
        EXPECT_EQ(preset->apply(*placed, *styles), c.changed) << c.what;

        const ParameterList& list = placed->getList();
        const auto text = [&list](const char* name, std::uint64_t row) {
            return std::string(orvanta::presetTextAt(*list.find(String(name)), row).cStr());
        };
        // A missing or non-integer value reads as -1.
        const auto number = [&list](const char* name, std::uint64_t row) {
            return orvanta::presetIntegerAt(*list.find(String(name)), row).value_or(-1);
        };
        EXPECT_EQ(text("styleName", 1), c.nameAfter) << c.what;
        EXPECT_EQ(number("styleStatus", 1), c.codeAfter) << c.what;
        EXPECT_EQ(number("linePen", 1), c.pen) << c.what;
        const Guid key(String(text("styleKey", 1).c_str()));
        // The row's key is looked up in the database, and the name of the style found, or an empty
        // name when none is found, is compared.
        const PresetDatabase::RecordPtr keyed = styles->getRecord(key, false);
        EXPECT_EQ(keyed ? std::string(keyed->getName().cStr()) : std::string(), c.keyNames) << c.what;
        EXPECT_EQ(lineStyles(), c.stylesAfter) << c.what;
        // After a save, the echo matches the new name and the keyed style is live and holds the
        // row's pen.
        if (c.code == 2) {
            ASSERT_TRUE(keyed) << c.what;
            EXPECT_EQ(text("styleEcho", 1), c.nameAfter) << c.what;
            EXPECT_FALSE(keyed->isCut()) << c.what;
            EXPECT_EQ(dynamic_cast<Style&>(*keyed).numberField("pen").value, 5) << c.what << ": the row was saved";
        }
        // Row 0 is not governed.
        EXPECT_EQ(text("styleName", 0), "own") << c.what;
        // Row 0 keeps its status 5 and pen 1 whatever the code was.
        EXPECT_EQ(number("styleStatus", 0), 5) << c.what;
        EXPECT_EQ(number("linePen", 0), 1) << c.what;
    }
}

TEST_F(PlacedPartStyles, WithoutAStyleOfTheTypeARowIsMarkedUnavailable)
{
    resetStyles();
    // A clone whose type no style has, so the fixture's preset keeps its line-style type.
    std::unique_ptr<orvanta::Preset> doors = preset->clone();
    doors->type = String("doorStyle");
    // Whatever the row's code, it ends at status 1 and the menu's first row is empty.
    for (std::int16_t code : {0, 4, 1}) {
        std::unique_ptr<orvanta::Element> element = placeRow("Wide", "Wide", Key::Wide, code, 5);
        auto& placed = dynamic_cast<orvanta::ComponentElem&>(*element);
        doors->apply(placed, *styles);
        const Parameter* status = placed.getList().find(String("styleStatus"));
        EXPECT_EQ(orvanta::presetIntegerAt(*status, 1).value_or(-1), 1) << code;
        EXPECT_TRUE(orvanta::presetTextAt(*placed.getList().find(String("styleMenu")), 0).isEmpty())
            << code << ": no style is offered";
    }
}

TEST_F(PlacedPartStyles, ThePlacedPartsMenuOffersTheLiveStylesOfTheType)
{
    resetStyles();
    Guid dashGuid;
    addStyle(*styles, Style().number("pen", 2), "Dash", dashGuid);
    // Status 1 leaves the row alone, yet apply reports a change because the menu is filled again.
    std::unique_ptr<orvanta::Element> element = placeRow("Wide", "Wide", Key::Wide, 1, 5);
    auto& placed = dynamic_cast<orvanta::ComponentElem&>(*element);
    EXPECT_TRUE(preset->apply(placed, *styles));
    const Parameter* menu = placed.getList().find(String("styleMenu"));
    std::vector<std::string> offered;
    for (std::uint64_t row = 0; row < menu->getRowCount(); ++row)
        offered.push_back(orvanta::presetTextAt(*menu, row).cStr());
    // The menu lists live line styles in name order: the deleted Gone and the fill style are left
    // out, and Dash, added last, comes first.
    EXPECT_EQ(offered, (std::vector<std::string>{"Dash", "Thin", "Wide"}));
    EXPECT_FALSE(preset->apply(placed, *styles)) << "a second application changes nothing";
}

}  // namespace
}  // namespace presettest
