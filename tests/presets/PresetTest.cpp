// Style definitions as the library configuration holds them: their XML form
// read and written back, their copies, and the lookups the legacy style
// import and the style application use.

#include <gtest/gtest.h>

#include <string>

#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"
#include "foundation/TracedException.h"
#include "parameters/Int32Setting.h"
#include "presets/PresetDatabase.h"
#include "persistence/XMLReader.h"
#include "persistence/XMLWriter.h"
#include "presets/Preset.h"
#include "presets/OrvantaLibrary.h"
#include "presets/PresetList.h"

namespace orvanta {
namespace {

// Serialises root into a String through a DataBufferOut and an XMLWriter. The inner block destroys
// the writer and the stream before text is read, so anything they finish on destruction is already
// in text when it is returned.
std::string write(XMLShipping& root)
{
    String text;
    {
        DataBufferOut stream;
        stream.setTarget(text);
        XMLWriter writer(&stream);
        writer.write(root, false, true, true, true);
    }
    return text.cStr();
}

// Parses text into root and answers what the reader answers. It is false when root, or any element
// under it, refuses what it finds, as the table tests below show.
bool read(const std::string& text, XMLShipping& root)
{
    // The cast to std::int32_t cannot truncate, because every text in these tests is far shorter
    // than that range.
    DataBufferIn stream(text.data(), static_cast<std::int32_t>(text.size()), 99);
    XMLReader reader(&stream);
    return reader.read(root);
}

// One definition with every child, as a library configuration ships it.
const std::string fullPreset =
    "<preset type=\"lineStyle\" menuName=\"styleMenu\">\n"
    "\t<nameParameter name=\"styleName\">\n\t\t<row>0</row>\n\t\t<column>0</column>\n"
    "\t</nameParameter>\n"
    "\t<echoParameter name=\"styleEcho\">\n\t\t<row>0</row>\n\t\t<column>0</column>\n"
    "\t</echoParameter>\n"
    "\t<keyParameter name=\"styleKey\">\n\t\t<row>0</row>\n\t\t<column>0</column>\n"
    "\t</keyParameter>\n"
    "\t<statusParameter name=\"styleStatus\">\n\t\t<row>0</row>\n\t\t<column>0</column>\n"
    "\t</statusParameter>\n"
    "\t<settingList>\n"
    "\t\t<setting field=\"pen\">\n"
    "\t\t\t<parameter name=\"linePen\">\n\t\t\t\t<row>0</row>\n\t\t\t\t<column>0</column>\n"
    "\t\t\t</parameter>\n"
    "\t\t\t<flags name=\"penFlag\">\n\t\t\t\t<row>0</row>\n\t\t\t\t<column>0</column>\n"
    "\t\t\t</flags>\n"
    "\t\t\t<legacy name=\"oldPen\">\n\t\t\t\t<row>0</row>\n\t\t\t\t<column>2</column>\n"
    "\t\t\t</legacy>\n"
    "\t\t</setting>\n"
    "\t\t<setting field=\"weight\">\n"
    "\t\t\t<parameter name=\"lineWeight\">\n\t\t\t\t<row>1</row>\n\t\t\t\t<column>0</column>\n"
    "\t\t\t</parameter>\n"
    "\t\t</setting>\n"
    "\t</settingList>\n"
    "\t<indexRange row=\"2\" count=\"3\"/>\n"
    "\t<subtype>4</subtype>\n"
    "\t<subtype>4294967295</subtype>\n"
    "</preset>\n";

// The input already has the exact layout the writer produces, with tabs, newlines and explicit row
// and column children. So reading it and then writing it must give back the same characters.
TEST(Preset, ReadsEveryChildAndWritesItBackUnchanged)
{
    Preset preset;
    ASSERT_TRUE(read(fullPreset, preset));
    EXPECT_EQ(preset.getType(), "lineStyle");
    EXPECT_EQ(preset.getMenuName(), "styleMenu");
    EXPECT_EQ(preset.getKeyName(), "styleKey");
    EXPECT_EQ(preset.statusParameter.name, "styleStatus");
    ASSERT_EQ(preset.settingList.size(), 2u);
    EXPECT_EQ(preset.settingList[0]->flags.name, "penFlag");
    ASSERT_EQ(preset.settingList[0]->getLegacyCount(), 1u);
    EXPECT_EQ(preset.settingList[0]->getLegacyParameter(0).column, 2u);
    EXPECT_EQ(preset.settingList[1]->parameter.row, 1u);
    EXPECT_EQ(preset.indexRange.row, 2u);
    EXPECT_EQ(preset.indexRange.count, 3u);
    // 4294967295 is the largest std::uint32_t, so a variation at the top of the unsigned range is
    // read without overflow.
    EXPECT_EQ(preset.subtypes, (std::vector<std::uint32_t>{4, 4294967295u}));

    EXPECT_EQ(write(preset), fullPreset) << "a setting without flags writes none";
}

TEST(Preset, MissingChildrenKeepTheirDefaultsAndUnknownOnesAreSkipped)
{
    // The constructor's type and menu name are set first, so the read has something to overwrite
    // or clear.
    Preset preset(String("old"), String("menu"));
    preset.subtypes.push_back(7);
    // The unknown <future> element is skipped together with its child <x/>. The range element has
    // a row but no count.
    ASSERT_TRUE(read("<preset type=\"t\"><future><x/></future><indexRange row=\"1\"></indexRange></preset>", preset));
    EXPECT_EQ(preset.getType(), "t");
    EXPECT_EQ(preset.getMenuName(), "") << "reading clears the menu name";
    EXPECT_TRUE(preset.subtypes.empty()) << "and the variations";
    // A count element that is absent from a range that is present leaves the count at 0. Compare
    // the fresh definition below, which has no range element at all and keeps the default row 0
    // and count 1.
    EXPECT_EQ(preset.indexRange.count, 0u) << "a range read without a count governs no row";

    Preset fresh;
    ASSERT_TRUE(read("<preset type=\"t\" menuName=\"m\"/>", fresh));
    EXPECT_EQ(fresh.indexRange.row, 0u);
    EXPECT_EQ(fresh.indexRange.count, 1u) << "without a range element: the first row only";
}

// An empty subtypes list accepts every variation. Once the list has entries, only the listed
// values are accepted.
TEST(Preset, VariationsLimitWhereADefinitionHolds)
{
    Preset preset;
    EXPECT_TRUE(preset.acceptsVariation(0));
    EXPECT_TRUE(preset.acceptsVariation(12345));
    preset.subtypes = {3, 0x80000001u};
    EXPECT_TRUE(preset.acceptsVariation(3));
    // 0x80000001 has its top bit set, so it is matched as an unsigned value, not as a negative
    // one.
    EXPECT_TRUE(preset.acceptsVariation(0x80000001u));
    EXPECT_FALSE(preset.acceptsVariation(1));
}

// A definition whose setting "first" has the legacy names "shared" (column 1)
// and "both" (column 2), and whose setting "second" has the parameter "both"
// and the legacy name "shared" (column 5).
Preset lookupPreset()
{
    // The setting "third" reuses the parameter name "p1" of "first". This shows that a direct
    // match in an earlier setting hides a later one.
    Preset preset(String("style"));
    const char* const text = "<preset type=\"style\"><settingList>"
                             "<setting field=\"first\"><parameter name=\"p1\"/>"
                             "<legacy name=\"shared\"><column>1</column></legacy>"
                             "<legacy name=\"both\"><column>2</column></legacy></setting>"
                             "<setting field=\"second\"><parameter name=\"both\"/>"
                             "<legacy name=\"shared\"><column>5</column></legacy></setting>"
                             "<setting field=\"third\"><parameter name=\"p1\"/></setting>"
                             "</settingList></preset>";
    EXPECT_TRUE(read(text, preset));
    return preset;
}

// findSettingParameter walks the settings in order. A legacy match records the field and its
// legacy column and goes on searching. A direct match sets the field and stops, keeping any column
// already recorded. For "both": the legacy match in "first" gives column 2, then the direct match
// in "second" sets the field and keeps that 2.
TEST(Preset, SettingLookupsFollowTheSettingsInOrder)
{
    const Preset preset = lookupPreset();
    struct Case {
        const char* name;
        const char* field;
        std::uint64_t column;
    };
    const Case cases[] = {
        {"p1", "first", 0},       // a direct match ends the search
        {"both", "second", 2},    // a later direct match keeps the legacy column
        {"shared", "second", 5},  // only legacy names: the later one wins
        {"none", "", 0},
    };
    for (const Case& c : cases) {
        const PresetParameter found = preset.findSettingParameter(String(c.name));
        EXPECT_EQ(found.name, c.field) << c.name;
        EXPECT_EQ(found.column, c.column) << c.name;
    }
    // findFieldParameter looks up a setting by its field and answers that setting's parameter. An
    // unknown field gives a parameter whose isNamed() is false.
    EXPECT_EQ(preset.findFieldParameter(String("second")).name, "both");
    EXPECT_EQ(preset.findFieldParameter(String("third")).name, "p1");
    EXPECT_FALSE(preset.findFieldParameter(String("fourth")).isNamed());
}

// Keeps the legacy values it is given.
class StyleRecord : public PresetRecord {
public:
    StyleRecord() = default;
    StyleRecord(const StyleRecord&) = default;
    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<StyleRecord>(*this); }
    const char* getTag() const override { return "style"; }
    // Each call is logged as "name[index]=text", so the test can check which field and which index
    // a legacy value reached.
    void setLegacyValue(const String& name, const Setting& setting, std::int32_t index) override
    {
        String text;
        setting.getText(text);
        values.push_back(std::string(name.cStr()) + "[" + std::to_string(index) + "]=" + text.cStr());
    }
    std::vector<std::string> values;
};

// storeLegacyValue resolves the name with the same lookup as findSettingParameter, then adds the
// legacy column to the index. "shared" resolves to "second" with column 5, so index 3 becomes 8.
// "p1" matches directly with column 0, so it stays at index 0.
TEST(Preset, LegacyValuesGoToTheirFieldAtTheIndexPlusTheLegacyColumn)
{
    const Preset preset = lookupPreset();
    PresetDatabase database;
    StyleRecord record;
    EXPECT_TRUE(preset.handlesParameter(String("shared"), record, database));
    // handlesParameter answers true here for a name that exists only as a legacy name.
    EXPECT_FALSE(preset.handlesParameter(String("unknown"), record, database));

    EXPECT_TRUE(preset.storeLegacyValue(record, String("shared"), Int32Setting(7), 3, database));
    EXPECT_TRUE(preset.storeLegacyValue(record, String("p1"), Int32Setting(8), 0, database));
    EXPECT_FALSE(preset.storeLegacyValue(record, String("unknown"), Int32Setting(9), 0, database));
    // The unknown name returns false and logs nothing, so only two entries are expected.
    EXPECT_EQ(record.values, (std::vector<std::string>{"second[8]=7", "first[0]=8"}));
}

// settingList holds pointers. The copy must therefore own its own settings: changing the
// original's setting objects after clone() must not reach the copy.
TEST(Preset, CopiesAreDeepAndLegacyIndexesAreChecked)
{
    Preset original = lookupPreset();
    original.subtypes.push_back(2);
    std::unique_ptr<Preset> copy = original.clone();
    original.settingList[0]->addLegacyParameter(PresetParameter(String("later")));
    original.settingList[1]->field = String("changed");
    EXPECT_EQ(copy->settingList[0]->getLegacyCount(), 2u);
    EXPECT_EQ(copy->settingList[1]->field, "second");
    EXPECT_EQ(copy->subtypes, original.subtypes);
    Preset expected = lookupPreset();
    expected.subtypes.push_back(2);
    // The copy must serialise exactly like a freshly read definition with the same added subtype.
    EXPECT_EQ(write(*copy), write(expected));

    try {
        // "third" has no legacy names, so index 0 is already past the count. The exception carries
        // "out_of_range" as its type and the method name as its message.
        copy->settingList[2]->getLegacyParameter(0);
        FAIL() << "a setting without legacy names has no legacy parameter";
    } catch (const TracedException& error) {
        EXPECT_EQ(error.getType(), "out_of_range");
        EXPECT_EQ(error.getMessage(), "PresetSetting::getLegacyParameter");
    }
    // "first" has two legacy names, so index 2 is the first index out of range.
    EXPECT_THROW(copy->settingList[0]->getLegacyParameter(2), TracedException);
}

// The definition holds at most one filter. Its type and keyFilterField attributes both go in the
// start tag, and its key parameter is written with a defaulted column of 0.
TEST(Preset, AFilterIsWrittenWithBothNamesInItsStartTagAndCopiedDeeply)
{
    const std::string text = "<preset type=\"s\" menuName=\"m\">"
                             "<filter type=\"first\" keyFilterField=\"a\"/>"
                             "<filter type=\"fill\" keyFilterField=\"allowed\"><keyParameter name=\"fillKey\">"
                             "<row>2</row></keyParameter></filter></preset>";
    Preset preset;
    ASSERT_TRUE(read(text, preset));
    ASSERT_NE(preset.filter, nullptr);
    EXPECT_EQ(preset.filter->type, "fill") << "a second filter replaces the first";
    EXPECT_EQ(preset.filter->keyParameter.row, 2u);
    const std::string written = write(*preset.filter);
    EXPECT_EQ(written, "<filter type=\"fill\" keyFilterField=\"allowed\">\n"
                       "\t<keyParameter name=\"fillKey\">\n\t\t<row>2</row>\n\t\t<column>0</column>\n"
                       "\t</keyParameter>\n</filter>\n");
    // Only the start-tag line of the filter is searched for in the whole definition, because
    // nesting changes the indentation of the lines after it.
    EXPECT_NE(write(preset).find(written.substr(0, written.find('\n'))), std::string::npos);

    // clone() must copy the filter object itself. Renaming the original's filter afterwards leaves
    // the copy's filter type as "fill".
    std::unique_ptr<Preset> copy = preset.clone();
    preset.filter->type = String("changed");
    ASSERT_NE(copy->filter, nullptr);
    EXPECT_EQ(copy->filter->type, "fill");
    ASSERT_TRUE(read("<preset type=\"s\" menuName=\"m\"/>", preset));
    EXPECT_EQ(preset.filter, nullptr) << "reading a definition drops its filter";
}

// An empty-element tag is refused when an attribute its class needs is missing or empty. The same
// element written with an end tag is accepted with the attribute empty or absent. Examples: a
// range needs a count, a setting needs a non-empty field, a filter needs a type, a parameter needs
// a non-empty name.
TEST(Preset, AnEmptyElementTagNeedsWhatItsClassRequires)
{
    struct Case {
        const char* inside;  // the content of a definition of type "t" and menu "m"
        bool read;
    };
    const Case cases[] = {
        {"<indexRange row=\"1\" count=\"2\"/>", true},
        {"<indexRange row=\"1\"/>", false},
        {"<indexRange row=\"1\" count=\"0\"></indexRange>", true},
        {"<settingList><setting field=\"f\"/></settingList>", true},
        {"<settingList><setting field=\"\"/></settingList>", false},
        {"<settingList><setting field=\"\"></setting></settingList>", true},
        {"<settingList/>", true},
        {"<filter type=\"x\"/>", true},
        {"<filter keyFilterField=\"k\"/>", false},
        {"<nameParameter name=\"n\"/>", true},
        {"<nameParameter/>", false},
        {"<nameParameter name=\"\"></nameParameter>", true},
        {"<settingList><setting field=\"f\"><legacy/></setting></settingList>", false},
        {"<nameParameter name=\"n\"><row>x</row><column>-1</column></nameParameter>", true},  // numbers never fail
    };
    for (const Case& c : cases) {
        Preset preset;
        // Each case is wrapped in a definition that already has a type and a menu name, so only
        // the inner element decides the result.
        EXPECT_EQ(read(std::string("<preset type=\"t\" menuName=\"m\">") + c.inside + "</preset>", preset), c.read)
            << c.inside;
    }
    struct Whole {
        const char* text;
        bool read;
    };
    // A whole definition needs both type and menuName only in its empty-element form. With an end
    // tag, type alone is enough.
    const Whole definitions[] = {
        {"<preset type=\"t\" menuName=\"m\"/>", true},
        {"<preset type=\"t\"/>", false},
        {"<preset menuName=\"m\"/>", false},
        {"<preset type=\"t\"></preset>", true},
    };
    for (const Whole& c : definitions) {
        PresetList list;
        // Each definition is read inside a list, so a refused definition shows up as a failed list
        // read.
        EXPECT_EQ(read(std::string("<presetList>") + c.text + "</presetList>", list), c.read) << c.text;
    }

    Preset none;
    ASSERT_TRUE(read("<preset type=\"t\"><indexRange row=\"1\" count=\"0\"></indexRange></preset>", none));
    EXPECT_EQ(none.indexRange.count, 0u) << "a range with an end tag and count 0 governs no row";
}

// Elements other than <preset> inside the list are skipped. Each kept definition is written back
// with every child, each holding its default value.
TEST(PresetList, ReadsOneDefinitionPerPresetElementAndClearsOnReset)
{
    PresetList list;
    ASSERT_TRUE(read("<presetList><preset type=\"a\" menuName=\"m\"/><other/>"
                     "<preset type=\"b\" menuName=\"n\"/></presetList>",
                     list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getType(), "a");
    EXPECT_EQ(list[1]->getType(), "b");
    // A definition read from an empty-element tag, written back in full.
    const auto emptyPreset = [](const std::string& type, const std::string& menuName) {
        std::string text = "\t<preset type=\"" + type + "\" menuName=\"" + menuName + "\">\n";
        for (const std::string parameter : {"nameParameter", "echoParameter", "keyParameter", "statusParameter"})
            text += "\t\t<" + parameter + " name=\"\">\n\t\t\t<row>0</row>\n\t\t\t<column>0</column>\n\t\t</" +
                    parameter + ">\n";
        // The defaults are empty-named parameters at row 0 and column 0, an empty setting list,
        // and a range of row 0 with count 1.
        return text + "\t\t<settingList/>\n\t\t<indexRange row=\"0\" count=\"1\"/>\n\t</preset>\n";
    };
    EXPECT_EQ(write(list), "<presetList>\n" + emptyPreset("a", "m") + emptyPreset("b", "n") + "</presetList>\n");
    // The list held two definitions before this read, so an empty element must clear them rather
    // than add to them.
    ASSERT_TRUE(read("<presetList/>", list));
    EXPECT_TRUE(list.empty()) << "reading starts from an empty list";
}

// Each class has its own root tag when it is written on its own (presetParameter, presetSetting,
// presetSettingList). Inside a definition the same objects appear under the parent's child tags
// instead.
TEST(Preset, EachDefinitionClassReadsWhatItWritesUnderItsOwnTag)
{
    // Each text is what the writer makes of the object read from it.
    struct Case {
        const char* what;
        std::unique_ptr<XMLShipping> root;
        std::string text;
    };
    const std::string parameter = "\t<parameter name=\"linePen\">\n\t\t<row>1</row>\n\t\t<column>0</column>\n"
                                  "\t</parameter>\n";
    Case cases[] = {
        {"parameter", std::make_unique<PresetParameter>(),
         "<presetParameter name=\"pen\">\n\t<row>2</row>\n\t<column>3</column>\n</presetParameter>\n"},
        {"range", std::make_unique<IndexRange>(), "<indexRange row=\"1\" count=\"4\"/>\n"},
        {"filter", std::make_unique<PresetFilter>(),
         "<filter type=\"fill\" keyFilterField=\"allowed\">\n\t<keyParameter name=\"fillKey\">\n"
         "\t\t<row>2</row>\n\t\t<column>0</column>\n\t</keyParameter>\n</filter>\n"},
        {"setting with flags and legacy names", std::make_unique<PresetSetting>(),
         "<presetSetting field=\"pen\">\n" + parameter +
             "\t<flags name=\"penFlag\">\n\t\t<row>0</row>\n\t\t<column>0</column>\n\t</flags>\n"
             "\t<legacy name=\"oldPen\">\n\t\t<row>0</row>\n\t\t<column>2</column>\n\t</legacy>\n"
             "\t<legacy name=\"olderPen\">\n\t\t<row>0</row>\n\t\t<column>0</column>\n\t</legacy>\n"
             "</presetSetting>\n"},
        {"setting without flags", std::make_unique<PresetSetting>(),
         "<presetSetting field=\"pen\">\n" + parameter + "</presetSetting>\n"},
        {"setting list", std::make_unique<PresetSettingList>(),
         "<presetSettingList>\n\t<setting field=\"a\">\n\t\t<parameter name=\"p\">\n\t\t\t<row>0</row>\n"
         "\t\t\t<column>0</column>\n\t\t</parameter>\n\t</setting>\n\t<setting field=\"b\">\n"
         "\t\t<parameter name=\"q\">\n\t\t\t<row>0</row>\n\t\t\t<column>1</column>\n\t\t</parameter>\n"
         "\t</setting>\n</presetSettingList>\n"},
        {"empty setting list", std::make_unique<PresetSettingList>(), "<presetSettingList/>\n"},
    };
    // ASSERT stops at the first case whose read fails, so the write check never runs on an object
    // that was only partly read.
    for (Case& c : cases) {
        ASSERT_TRUE(read(c.text, *c.root)) << c.what;
        EXPECT_EQ(write(*c.root), c.text) << c.what;
    }

    // A definition with a filter writes it between the attributes and the parameters.
    Preset filtered;
    ASSERT_TRUE(read("<preset type=\"s\" menuName=\"m\"><filter type=\"f\" keyFilterField=\"k\">"
                     "<keyParameter name=\"fk\"/></filter></preset>",
                     filtered));
    const std::string written = write(filtered);
    // Everything before the first parameter must be the start tag followed by the filter. This
    // pins the filter between the attributes and the parameters.
    EXPECT_EQ(written.substr(0, written.find("\t<nameParameter")),
              "<preset type=\"s\" menuName=\"m\">\n\t<filter type=\"f\" keyFilterField=\"k\">\n"
              "\t\t<keyParameter name=\"fk\">\n\t\t\t<row>0</row>\n\t\t\t<column>0</column>\n"
              "\t\t</keyParameter>\n\t</filter>\n");
    // Reading that written text and writing it again must give the same text, so the filter's
    // position survives a round trip.
    Preset again;
    ASSERT_TRUE(read(written, again));
    EXPECT_EQ(write(again), written);
}

// Each refused case repeats a refusal from the table above: a missing menuName, an empty setting
// field, a range with no count, a filter with no type, and a parameter with no name. Each of these
// must make the whole library read false.
TEST(Preset, ARefusedDefinitionFailsTheWholeLibraryConfiguration)
{
    // Stored configurations rely on the format: one refusal fails the read.
    struct Case {
        const char* presets;
        bool read;
    };
    const Case cases[] = {
        {"<preset type=\"a\" menuName=\"m\"/>", true},
        {"<preset type=\"a\" menuName=\"m\"/><preset type=\"b\"/>", false},
        {"<preset type=\"a\" menuName=\"m\"><settingList><setting field=\"\"/></settingList></preset>", false},
        {"<preset type=\"a\" menuName=\"m\"><indexRange row=\"2\"/></preset>", false},
        {"<preset type=\"a\" menuName=\"m\"><filter keyFilterField=\"k\"/></preset>", false},
        {"<preset type=\"a\" menuName=\"m\"><statusParameter/></preset>", false},
    };
    for (const Case& c : cases) {
        OrvantaLibrary library;
        const std::string text = std::string("<orvantaLibrary><version>3</version><presetList>") + c.presets +
                                 "</presetList></orvantaLibrary>";
        EXPECT_EQ(read(text, library), c.read) << c.presets;
    }
}

// Indexes from getLegacyCount() upward throw, including ~0ull. So the bound check has no
// wraparound at the top of the range.
TEST(PresetSetting, LegacyParametersPastTheCountAreOutOfRange)
{
    PresetSetting none;
    PresetSetting two;
    two.addLegacyParameter(PresetParameter(String("old"), 0, 1));
    two.addLegacyParameter(PresetParameter(String("older"), 0, 2));
    struct Case {
        const PresetSetting* setting;
        std::uint64_t index;
        // A null name marks a case that must throw instead of returning a parameter.
        const char* name;  // null: out of range
    };
    const Case cases[] = {
        {&none, 0, nullptr}, {&two, 0, "old"}, {&two, 1, "older"}, {&two, 2, nullptr}, {&two, ~0ull, nullptr},
    };
    for (const Case& c : cases) {
        if (c.name != nullptr) {
            EXPECT_EQ(c.setting->getLegacyParameter(c.index).name, c.name) << c.index;
            continue;
        }
        try {
            c.setting->getLegacyParameter(c.index);
            ADD_FAILURE() << c.index << " is past the count " << c.setting->getLegacyCount();
        } catch (const TracedException& error) {
            EXPECT_EQ(error.getType(), "out_of_range") << c.index;
            EXPECT_EQ(error.getMessage(), "PresetSetting::getLegacyParameter") << c.index;
        }
    }
    EXPECT_EQ(none.getLegacyCount(), 0u);
    // The copy constructor copies the legacy names along with the setting.
    EXPECT_EQ(PresetSetting(two).getLegacyCount(), 2u) << "a copy keeps the legacy names";
    EXPECT_EQ(PresetSetting(none).getLegacyCount(), 0u);
}

}  // namespace
}  // namespace orvanta
