// Nested styles: a style whose identifier field names another style (kept in
// the database or embedded in the record) is followed with the definition the
// add-on's library holds for that style's type.

#include "PresetFixture.h"

#include "presets/OrvantaLibrary.h"
#include "parameters/Int32Setting.h"
#include "presets/PresetList.h"
#include "support/InProcessFixture.h"

#include <cstring>

namespace presettest {
namespace {

// A line style keeps a pen and names its fill style by "fillKey"; a fill
// style keeps a colour, read from legacy files as "oldColour".
const char* const library = "<presetList>"
                            "<preset type=\"lineStyle\" menuName=\"lineMenu\">"
                            "<nameParameter name=\"lineName\"/><echoParameter name=\"lineEcho\"/>"
                            "<keyParameter name=\"lineKey\"/><statusParameter name=\"lineStatus\"/>"
                            "<settingList><setting field=\"pen\"><parameter name=\"linePen\"/></setting>"
                            "<setting field=\"fill\"><parameter name=\"fillKey\"/></setting></settingList></preset>"
                            "<preset type=\"fillStyle\" menuName=\"fillMenu\">"
                            "<nameParameter name=\"fillName\"/><echoParameter name=\"fillEcho\"/>"
                            "<keyParameter name=\"fillKey\"/><statusParameter name=\"fillStatus\"/>"
                            "<settingList><setting field=\"colour\"><parameter name=\"fillColour\"/>"
                            "<legacy name=\"oldColour\"><column>2</column></legacy></setting></settingList></preset>"
                            "</presetList>";

// Each test gets a registry with the line and fill types, the add-on library loaded from library,
// and a database holding one fill style named Red with colour 4.
class PresetNesting : public envtest::InProcess {
protected:
    void SetUp() override
    {
        InProcess::SetUp();
        // Closing the registry both here and in TearDown keeps type registrations from carrying
        // over between tests.
        PresetDatabase::closeRegistry();
        // The prototypes use the same field names as the library's settings: pen and fill for line
        // styles, colour for fill styles.
        registerStyleType(Style().number("pen", 0).id("fill", Guid()), "Line Part");
        registerStyleType(Style("fillStyle").number("colour", 0), "Fill Part");
        orvanta::PresetList& presets = addon().getLibrary().getPresets();
        orvanta::DataBufferIn stream(library, static_cast<std::int32_t>(std::strlen(library)), 99);
        orvanta::XMLReader reader(&stream);
        ASSERT_TRUE(reader.read(presets));
        ASSERT_EQ(presets.size(), 2u);
        // By the order of the XML, the first definition is the lineStyle one.
        line = presets[0].get();
        fill = addStyle(database, Style("fillStyle").number("colour", 4), "Red", fillGuid);
    }
    void TearDown() override
    {
        PresetDatabase::closeRegistry();
        InProcess::TearDown();
    }

    // A part placing a line style of key, code code, with the rows of a fill style.
    static Part part(const Guid& key, std::int16_t code)
    {
        Part result;
        result.text("lineName", "").text("lineEcho", "").text("lineKey", key.toString().cStr());
        result.number("lineStatus", code).number("linePen", 0);
        // fillStatus starts at 3 so the loading test can see it become 0, and the fill's name and
        // key start empty so loading is what sets them.
        result.text("fillName", "").text("fillEcho", "").text("fillKey", "").number("fillStatus", 3);
        result.number("fillColour", 0);
        return result;
    }

    const orvanta::Preset* line = nullptr;
    PresetDatabase database;
    Guid fillGuid;
    std::shared_ptr<Style> fill;
};

TEST_F(PresetNesting, LoadingALineStyleLoadsTheFillStyleItNames)
{
    struct Case {
        const char* what;
        bool kept;  // the fill is the database's style, else an embedded one
        std::string fillName;
        std::string fillKey;
        std::int32_t colour;
    };
    // Both cases embed an Inner record with colour 6 and differ only in the Guid; in the kept case
    // a non-empty Guid wins, so the row gets Red, its key and colour 4 rather than the embedded
    // values.
    const Case cases[] = {
        {"a fill kept in the database", true, "Red", fillGuid.toString().cStr(), 4},
        {"an embedded fill", false, "Inner", "", 6},
    };
    for (const Case& c : cases) {
        // A fresh inner record is made on each pass, since id takes ownership of it.
        auto inner = std::make_unique<Style>("fillStyle");
        inner->number("colour", 6).rename(String("Inner"));
        Guid lineGuid;
        // Each case adds its own line style under a new Guid, so the cases share no line records.
        addStyle(database, Style().number("pen", 2).id("fill", c.kept ? fillGuid : Guid(), std::move(inner)), c.what,
                 lineGuid);
        // lineKey carries the new line style's Guid, which is how applyTo finds it in database.
        Part row = part(lineGuid, 0);
        EXPECT_TRUE(line->applyTo(row.list, database)) << c.what;
        EXPECT_EQ(row.numberAt("linePen"), 2) << c.what;
        EXPECT_EQ(row.textAt("fillName"), c.fillName) << c.what;
        EXPECT_EQ(row.textAt("fillKey"), c.fillKey) << c.what;
        EXPECT_EQ(row.numberAt("fillStatus"), 0) << c.what;
        EXPECT_EQ(row.numberAt("fillColour"), c.colour) << c.what;
    }
}

TEST_F(PresetNesting, AFlaggedIdentifierFieldIsNotFollowed)
{
    Guid lineGuid;
    auto style = addStyle(database, Style().number("pen", 2).id("fill", fillGuid), "Flagged", lineGuid);
    // The flag is set on the stored record after adding, because addStyle copies the Style it is
    // given.
    style->idField("fill").setFlag(1);
    Part row = part(lineGuid, 0);
    line->applyTo(row.list, database);
    EXPECT_EQ(row.numberAt("linePen"), 2);
    // The fill rows keep the empty name and colour 0 that part wrote, which shows the fill style
    // was not loaded.
    EXPECT_EQ(row.textAt("fillName"), "");
    EXPECT_EQ(row.numberAt("fillColour"), 0);
}

TEST_F(PresetNesting, AStyleThatNamesItselfIsFollowedOnce)
{
    // A line style whose fill names the line style itself, with a library
    // definition that would follow it again.
    orvanta::PresetList& presets = addon().getLibrary().getPresets();
    // The extra definition uses fillKey, the parameter the line's fill field writes, as its key
    // parameter, so following the nested style can lead back to a line definition.
    std::unique_ptr<orvanta::Preset> loop = line->clone();
    loop->keyParameter.name = String("fillKey");
    presets.push_back(std::move(loop));
    Guid lineGuid;
    // The Guid is known only after addStyle, so the self-reference is set on the stored record
    // afterwards.
    auto style = addStyle(database, Style().number("pen", 5).id("fill", Guid()), "Loop", lineGuid);
    style->idField("fill").setGuid(lineGuid);
    Part row = part(lineGuid, 0);
    // applyTo returning at all, with the pen loaded, shows the loop is cut off; the
    // handlesParameter call checks the same for a name that no definition knows.
    EXPECT_TRUE(line->applyTo(row.list, database));
    EXPECT_EQ(row.numberAt("linePen"), 5);
    EXPECT_FALSE(line->handlesParameter(String("unknown"), *style, database));
}

TEST_F(PresetNesting, SavingStoresIntoAnEmbeddedFillButNotIntoAKeptOne)
{
    auto inner = std::make_unique<Style>("fillStyle");
    inner->number("colour", 6);
    Guid embeddedGuid, keptGuid;
    auto embedded =
        addStyle(database, Style().number("pen", 2).id("fill", Guid(), std::move(inner)), "Embedded", embeddedGuid);
    auto kept = addStyle(database, Style().number("pen", 2).id("fill", fillGuid), "Kept", keptGuid);
    for (const Guid& guid : {embeddedGuid, keptGuid}) {
        // The saving test passes code 2 where the loading tests pass 0.
        Part row = part(guid, 2);
        row.setText("lineName", guid == embeddedGuid ? "Embedded" : "Kept");
        // Both rows carry colour 8 for the fill, so only where the value ends up differs between
        // them.
        row.setNumber("fillColour", 8);
        // A loaded part shows the kept fill's key; the embedded fill has none.
        row.setText("fillKey", guid == keptGuid ? fillGuid.toString().cStr() : "");
        line->applyTo(row.list, database);
    }
    // The embedded record inside the saved line takes the new colour 8.
    EXPECT_EQ(embedded->inner("fill")->numberField("colour").value, 8);
    EXPECT_EQ(fill->numberField("colour").value, 4) << "a style the database keeps is saved on its own";
    // Saving the kept line leaves its reference to fillGuid unchanged.
    EXPECT_EQ(kept->idField("fill").getGuid(), fillGuid);
}

TEST_F(PresetNesting, LegacyValuesReachTheFillThroughTheLineStyle)
{
    Guid lineGuid;
    auto style = addStyle(database, Style().number("pen", 2).id("fill", fillGuid), "Line", lineGuid);
    // oldColour is known only through the fill style the line names, whose library definition
    // lists it as a legacy name; oldPen appears in neither definition.
    EXPECT_TRUE(line->handlesParameter(String("oldColour"), *style, database));
    EXPECT_TRUE(line->handlesParameter(String("linePen"), *style, database));
    EXPECT_FALSE(line->handlesParameter(String("oldPen"), *style, database));

    // Index 1 plus the legacy column 2 gives the 3 the fill records, and the value 9 lands in the
    // database's fill record, not in the line style.
    EXPECT_TRUE(line->storeLegacyValue(*style, String("oldColour"), orvanta::Int32Setting(9), 1, database));
    EXPECT_EQ(fill->numberField("colour").value, 9);
    EXPECT_EQ(fill->lastIndex, 3) << "the legacy column is added to the index";
    // oldPen has no legacy entry, so nothing is stored and false is returned.
    EXPECT_FALSE(line->storeLegacyValue(*style, String("oldPen"), orvanta::Int32Setting(9), 0, database));

    // The search answers the line definition rather than the fill one, because the value is
    // reached through the line style.
    EXPECT_EQ(addon().getLibrary().findPresetFor(String("oldColour"), *style, database), line)
        << "the legacy import finds the line definition for the nested value";
}

}  // namespace
}  // namespace presettest
