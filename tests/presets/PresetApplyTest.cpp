// Applying a style definition to the parameters of a placed part: each
// governed row by its status code, then the part's menu of styles.

#include "PresetFixture.h"
#include "presets/PresetList.h"

namespace presettest {
namespace {

// A definition of type whose part keeps its style name, echo, key and
// status, a pen with its flag, and the menu of offered styles; head goes
// before the parameters and tail after the settings.
std::string lineDefinition(const char* type = "lineStyle", const std::string& head = "", const std::string& tail = "")
{
    // The parameter names written here are the ones part() fills and the tests read back. With the
    // default arguments the type is lineStyle and there is no filter or range, so only row 0 of a
    // part is governed (see TheRangeSaysWhichRowsAreGoverned).
    return std::string("<preset type=\"") + type + "\" menuName=\"styleMenu\">" + head +
           "<nameParameter name=\"styleName\"/><echoParameter name=\"styleEcho\"/>"
           "<keyParameter name=\"styleKey\"/><statusParameter name=\"styleStatus\"/>"
           "<settingList><setting field=\"pen\"><parameter name=\"linePen\"/>"
           "<flags name=\"penFlag\"/></setting></settingList>" +
           tail + "</preset>";
}

// Every test starts from a fresh registry with a line type and a fill type, and four styles: Thin
// (pen 3, current), Wide (pen 7), Gone (pen 9, deleted) and Fill of the fill type. The cases below
// rely on these exact names and pens.
class PresetApplyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Closing the registry first drops any types a previous test left registered; TearDown
        // closes it again for the next test.
        PresetDatabase::closeRegistry();
        // The line type's prototype carries the pen field, starting at 0, that the definition's
        // setting exchanges with linePen.
        registerStyleType(Style().number("pen", 0), "Line Part");
        registerStyleType(Style("fillStyle"), "Fill Part");
        preset = readPreset(lineDefinition());
        thin = addStyle(database, Style().number("pen", 3), "Thin", thinGuid);
        wide = addStyle(database, Style().number("pen", 7), "Wide", wideGuid);
        // The trailing true adds Gone as a deleted style: it keeps its Guid but is never loaded
        // and is not offered in the menu.
        gone = addStyle(database, Style().number("pen", 9), "Gone", goneGuid, true);
        other = addStyle(database, Style("fillStyle"), "Fill", otherGuid);
        // Thin is made current because a row whose key finds no usable style falls back to the
        // current one, as the "missing key" cases show.
        database.setCurrentRecord(thinGuid);
    }
    void TearDown() override { PresetDatabase::closeRegistry(); }

    // A part whose single row holds name, echo, key text, status and pen 0.
    static Part part(const char* name, const char* echo, const std::string& key, std::int16_t status)
    {
        Part result;
        result.text("styleName", name).text("styleEcho", echo).text("styleKey", key.c_str());
        result.number("styleStatus", status).number("linePen", 0).number("penFlag", 0);
        // The menu starts with one empty entry, so a test can see whether applyTo rewrote it.
        result.menu("styleMenu", {""});
        return result;
    }
    // Keys are stored in the part as the Guid's text form, so the cases build them with this
    // helper.
    static std::string text(const Guid& guid) { return guid.toString().cStr(); }

    std::unique_ptr<orvanta::Preset> preset;
    PresetDatabase database;
    Guid thinGuid, wideGuid, goneGuid, otherGuid;
    std::shared_ptr<Style> thin, wide, gone, other;
};

// With status 0 a row loads a style and takes its name, echo, key and pen. A name that differs
// from the echo counts as typed and wins over the key: name "Wide" with echo "Thin" loads Wide,
// pen 7, even though the key is Thin's. A key that is missing or of another type falls back to the
// current Thin, pen 3. A row pointing at a deleted style is left as it was.
TEST_F(PresetApplyTest, RowsInStepLoadTheirStyle)
{
    const std::string missing = "6B5A3F10-2C4D-4E8F-9A1B-0C2D3E4F5A6B";
    struct Case {
        const char* what;
        const char* name;
        const char* echo;
        std::string key;
        const char* loaded;  // the style name written, null when the row is left alone
        std::int32_t pen;
    };
    const Case cases[] = {
        {"the key's style", "Wide", "Wide", text(wideGuid), "Wide", 7},
        {"a missing key: the current style", "Old", "Old", missing, "Thin", 3},
        {"a key of another type: the current style", "Fill", "Fill", text(otherGuid), "Thin", 3},
        {"a typed name: that style", "Wide", "Thin", text(thinGuid), "Wide", 7},
        {"a typed name of a deleted style", "Gone", "Thin", text(thinGuid), nullptr, 0},
        {"name and echo equal, no key", "Thin", "Thin", "", nullptr, 0},
        {"the key of a deleted style", "Gone", "Gone", text(goneGuid), nullptr, 0},
    };
    for (const Case& c : cases) {
        Part row = part(c.name, c.echo, c.key, 0);
        preset->applyTo(row.list, database);
        // A row left alone keeps its own name and key, and its pen stays at the 0 that part()
        // wrote.
        if (c.loaded == nullptr) {
            EXPECT_EQ(row.textAt("styleName"), c.name) << c.what;
            EXPECT_EQ(row.textAt("styleKey"), c.key) << c.what;
        } else {
            EXPECT_EQ(row.textAt("styleName"), c.loaded) << c.what;
            EXPECT_EQ(row.textAt("styleEcho"), c.loaded) << c.what;
            // After a load the key has been rewritten, so it must name the style whose name the
            // row now shows.
            const Guid key(String(row.textAt("styleKey").c_str()));
            EXPECT_EQ(database.getRecord(key, false)->getName(), c.loaded) << c.what;
        }
        EXPECT_EQ(row.numberAt("linePen"), c.pen) << c.what;
        // Loading never changes the status code: it is 0 before and after in every case.
        EXPECT_EQ(row.numberAt("styleStatus"), 0) << c.what;
    }
}

// The first application loads Wide into the row and fills the menu, so it answers true. The second
// finds name, key, pen and menu already matching and answers false.
TEST_F(PresetApplyTest, TheAnswerSaysWhetherThePartChanged)
{
    Part row = part("Wide", "Wide", text(wideGuid), 0);
    EXPECT_TRUE(preset->applyTo(row.list, database));
    EXPECT_FALSE(preset->applyTo(row.list, database)) << "a second application changes nothing";
    // The menu holds only live styles of the definition's type, so Gone (deleted) and Fill (fill
    // type) are left out.
    EXPECT_EQ(row.menuRows("styleMenu"), (std::vector<std::string>{"Thin", "Wide"}));
}

// An empty database holds no line style, so every code tried (0, 1 and 4) is replaced by status 1
// and the pen is not loaded.
TEST_F(PresetApplyTest, WithoutAStyleOfTheTypeRowsAreMarkedUnavailable)
{
    PresetDatabase empty;
    for (std::int16_t code : {0, 1, 4}) {
        Part row = part("Thin", "Thin", text(thinGuid), code);
        preset->applyTo(row.list, empty);
        EXPECT_EQ(row.numberAt("styleStatus"), 1) << code;
        EXPECT_EQ(row.numberAt("linePen"), 0) << code;
    }
}

// The part has no styleStatus parameter, so applyTo answers false and does not even rebuild the
// menu, which keeps "stale".
TEST_F(PresetApplyTest, WithoutAStatusParameterNothingIsTouched)
{
    Part row;
    row.text("styleName", "Wide").text("styleEcho", "").text("styleKey", "").menu("styleMenu", {"stale"});
    EXPECT_FALSE(preset->applyTo(row.list, database));
    EXPECT_EQ(row.menuRows("styleMenu"), std::vector<std::string>{"stale"});
}

// Status 2 stores the row into a style: a new one when there is no key, otherwise the keyed style
// renamed. A name already used by a live style gets a digit ("Thin" becomes "Thin1"). A deleted
// style holding the name gives it up ("Done" goes to the row's style, and the deleted one becomes
// "Done1"). A deleted style's own key brings it back as live.
TEST_F(PresetApplyTest, SavingARowMakesOrRenamesItsStyle)
{
    Guid doneGuid;
    // Done is a deleted style whose name the rename cases compete for.
    auto done = addStyle(database, Style().number("pen", 1), "Done", doneGuid, true);
    struct Case {
        const char* what;
        const char* name;
        std::string key;
        const char* saved;    // the style's name afterwards
        const char* deleted;  // the deleted style's name afterwards
    };
    const Case cases[] = {
        {"no key: a new style", "Dotted", "", "Dotted", "Done"},
        {"no key and no name: untitled", "", "", "Untitled", "Done"},
        {"renamed like a live style", "Thin", text(wideGuid), "Thin1", "Done"},
        {"renamed like a deleted style", "Done", text(wideGuid), "Done", "Done1"},
        {"a deleted style is restored", "Gone", text(goneGuid), "Gone", "Done"},
    };
    for (const Case& c : cases) {
        Part row = part(c.name, "", c.key, 2);
        // Pen 5 differs from every stored style, so the check on the saved record proves the row's
        // value was written.
        row.setNumber("linePen", 5);
        EXPECT_TRUE(preset->applyTo(row.list, database)) << c.what;
        // Once the row is stored its status goes back to 0.
        EXPECT_EQ(row.numberAt("styleStatus"), 0) << c.what;
        const Guid key(String(row.textAt("styleKey").c_str()));
        auto saved = std::dynamic_pointer_cast<Style>(database.getRecord(key, true));
        ASSERT_TRUE(saved) << c.what << ": the key names a live style";
        EXPECT_EQ(saved->getName(), c.saved) << c.what;
        EXPECT_EQ(row.textAt("styleName"), c.saved) << c.what;
        EXPECT_EQ(row.textAt("styleEcho"), c.saved) << c.what;
        EXPECT_EQ(saved->numberField("pen").value, 5) << c.what;
        EXPECT_EQ(saved->getTypeName(), "lineStyle") << c.what;
        EXPECT_EQ(done->getName(), c.deleted) << c.what;
        // Back to the starting names for the next case.
        wide->rename(String("Wide"));
        done->rename(String("Done"));
    }
}

// doorStyle is not a registered type, so storing with status 2 creates no record at all, not even
// one of the current type. The key stays empty and the status still returns to 0.
TEST_F(PresetApplyTest, SavingMakesNoStyleOfAnUnregisteredType)
{
    std::unique_ptr<orvanta::Preset> unknown = readPreset(lineDefinition("doorStyle"));
    ASSERT_EQ(unknown->getType(), "doorStyle");
    const std::size_t before = database.getRecords().size();
    Part row = part("Door", "", "", 2);
    unknown->applyTo(row.list, database);
    EXPECT_EQ(database.getRecords().size(), before) << "no style of the current type stands in";
    EXPECT_EQ(row.textAt("styleKey"), "");
    EXPECT_EQ(row.numberAt("styleStatus"), 0);
}

// selectByName acts on row 0 according to its status code. Code 8 empties the name and key and
// sets 9. With code 9, a live style's name loads it and sets 0. A deleted style's name writes only
// its key and keeps 9. An empty or unknown name changes nothing.
TEST_F(PresetApplyTest, PickingAStyleByItsName)
{
    struct Case {
        const char* what;
        const char* name;
        std::string key;
        std::int16_t code;
        bool changed;
        const char* nameAfter;
        std::string keyAfter;
        std::int32_t codeAfter;
    };
    const Case cases[] = {
        {"a pick clears the row", "Thin", text(wideGuid), 8, true, "", "", 9},
        {"no name yet", "", "", 9, false, "", "", 9},
        {"a live style's name loads it", "Wide", "", 9, true, "Wide", text(wideGuid), 0},
        {"a deleted style's name only writes the key", "Gone", "", 9, false, "Gone", text(goneGuid), 9},
        {"an unknown name", "Nothing", "", 9, false, "Nothing", "", 9},
    };
    for (const Case& c : cases) {
        // The current style is reset on every pass so that no case inherits a change made by the
        // one before it.
        database.setCurrentRecord(thinGuid);
        Part row = part(c.name, "echo", c.key, c.code);
        // An empty echo makes the name count as typed, so the pick goes by name rather than by
        // key.
        row.setText("styleEcho", "");
        EXPECT_EQ(preset->selectByName(row.list, 0, database), c.changed) << c.what;
        EXPECT_EQ(row.textAt("styleName"), c.nameAfter) << c.what;
        EXPECT_EQ(row.textAt("styleKey"), c.keyAfter) << c.what;
        EXPECT_EQ(row.numberAt("styleStatus"), c.codeAfter) << c.what;
    }
    // The style a picked row named becomes the current one.
    Part row = part("Wide", "Wide", text(wideGuid), 8);
    // The loop last set the current style to Thin, so a change to Wide here can only come from
    // this application.
    preset->applyTo(row.list, database);
    EXPECT_EQ(database.getCurrentRecordGuid(), wideGuid);
}

// A set flag keeps the field out of the exchange. When loading, Thin's pen 3 is not copied over
// the part's 11, and penFlag shows the flag. When storing, penFlag 1 sets the flag, so the record
// keeps 3. penFlag 2 has its lowest bit clear, so the flag is cleared and 12 is stored.
TEST_F(PresetApplyTest, AFlaggedFieldStaysOutOfTheExchange)
{
    thin->numberField("pen").setFlag(1);
    Part row = part("Thin", "Thin", text(thinGuid), 4);
    row.setNumber("linePen", 11);
    preset->applyTo(row.list, database);
    EXPECT_EQ(row.numberAt("linePen"), 11) << "loading keeps the part's value";
    EXPECT_EQ(row.numberAt("penFlag"), 1) << "the flags parameter follows the flag";

    // Storing: the flags parameter sets the flag; a set flag keeps the record's value.
    row.setNumber("linePen", 12);
    preset->storeRecord(*thin, row.list, 0, database);
    EXPECT_EQ(thin->numberField("pen").value, 3);
    row.setNumber("penFlag", 2);
    preset->storeRecord(*thin, row.list, 0, database);
    EXPECT_EQ(thin->numberField("pen").getFlag(), 0) << "only the lowest bit counts";
    EXPECT_EQ(thin->numberField("pen").value, 12);
}

// The range asks for rows 0 to 2 but the part has only two. Both rows are loaded (Thin pen 3, Wide
// pen 7 with Wide's key written), and the third row, which does not exist, is simply skipped.
TEST_F(PresetApplyTest, OnlyTheRowsThePartHasAreProcessed)
{
    std::unique_ptr<orvanta::Preset> ranged =
        readPreset(lineDefinition("lineStyle", "", "<indexRange row=\"0\" count=\"3\"/>"));
    Part rows;
    rows.text("styleName", {"Thin", "Wide"}).text("styleEcho", {"", ""}).text("styleKey", {"", ""});
    rows.number("styleStatus", {0, 0}).number("linePen", {0, 0}).number("penFlag", {0, 0});
    EXPECT_TRUE(ranged->applyTo(rows.list, database));
    EXPECT_EQ(rows.numberAt("linePen", 0), 3);
    EXPECT_EQ(rows.numberAt("linePen", 1), 7);
    EXPECT_EQ(rows.textAt("styleKey", 1), text(wideGuid));
}

// The range picks rows by start and count. Starting at 1 with count 2 governs rows 1 and 2 (Wide
// 7, Thin 3). Count 0 governs none. Starting at 2 with count 5 reaches only row 2, the last row
// the part has.
TEST_F(PresetApplyTest, TheRangeSaysWhichRowsAreGoverned)
{
    struct Case {
        const char* range;  // the definition's range element
        std::vector<std::int32_t> pens;
    };
    const Case cases[] = {
        {"", {3, 0, 0}},  // without a range: row 0 only
        {"<indexRange row=\"1\" count=\"2\"/>", {0, 7, 3}},
        {"<indexRange row=\"1\" count=\"0\"></indexRange>", {0, 0, 0}},
        {"<indexRange row=\"2\" count=\"5\"/>", {0, 0, 3}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<orvanta::Preset> ranged = readPreset(lineDefinition("lineStyle", "", c.range));
        Part rows;
        rows.text("styleName", {"Thin", "Wide", "Thin"}).text("styleEcho", {"", "", ""});
        rows.text("styleKey", {"", "", ""}).number("styleStatus", {0, 0, 0});
        rows.number("linePen", {0, 0, 0}).number("penFlag", {0, 0, 0});
        ranged->applyTo(rows.list, database);
        // Rows the range does not cover keep the pen 0 they started with.
        for (std::uint64_t row = 0; row < c.pens.size(); ++row)
            EXPECT_EQ(rows.numberAt("linePen", row), c.pens[row]) << c.range << " row " << row;
    }
}

// The filter takes the fill record named by fillKey and offers only the line styles listed in its
// "allowed" field. With no key, or with a key naming a style of another type, the menu offers
// every live line style.
TEST_F(PresetApplyTest, TheMenuOffersOnlyWhatTheKeyRecordsFieldHolds)
{
    // A "fillStyle" record lists the line styles it allows; the part names it by "fillKey".
    Guid allowGuid;
    // The Allow record's "allowed" field holds Wide's Guid, so the menu filtered through it offers
    // Wide alone.
    addStyle(database, Style("fillStyle").id("allowed", wideGuid), "Allow", allowGuid);
    const char* const filter =
        "<filter type=\"fillStyle\" keyFilterField=\"allowed\"><keyParameter name=\"fillKey\"/></filter>";
    std::unique_ptr<orvanta::Preset> filtered = readPreset(lineDefinition("lineStyle", filter));
    // A definition with a filter element in its head must produce a filter; otherwise the cases
    // below would not be testing the filter at all.
    ASSERT_NE(filtered->filter, nullptr);
    struct Case {
        std::string fillKey;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {text(allowGuid), {"Wide"}},
        {"", {"Thin", "Wide"}},              // no key record: every style
        {text(thinGuid), {"Thin", "Wide"}},  // a key record of another type
    };
    for (const Case& c : cases) {
        Part row = part("Thin", "Thin", text(thinGuid), 1);
        row.text("fillKey", c.fillKey.c_str());
        filtered->applyTo(row.list, database);
        EXPECT_EQ(row.menuRows("styleMenu"), c.offered) << c.fillKey;
    }
}

}  // namespace
}  // namespace presettest
