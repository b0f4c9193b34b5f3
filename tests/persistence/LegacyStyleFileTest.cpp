/*
 * Tests PresetDatabase::importLegacyFile on style files built byte by byte. A file holds a
 * signature, platform and version text, then nested folders of styles, and each style has single
 * values and arrays of values. The import gives each style the registered type of its outermost
 * named folder and hands every value to the record through setLegacyValue, which LineStyle records
 * for checking. Platform and version choose the byte order and header layout that Bytes,
 * styleHeader and styleFile write. The tests cover refused, cut-off and too-deeply-nested files,
 * dropped styles, cancellation, and mapping untranslated names through the add-on library's preset
 * definitions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "presets/OrvantaLibrary.h"
#include "foundation/DataFile.h"
#include "presets/LegacyStyleFile.h"
#include "presets/PresetDatabase.h"
#include "presets/Preset.h"
#include "presets/PresetList.h"
#include "presets/PresetParameter.h"
#include "presets/PresetSetting.h"
#include "support/InProcessFixture.h"
#include "support/TemporaryFolder.h"

namespace orvanta {
namespace {

// One value handed to a record by the import.
struct Handed {
    // The name, text and element index of one setLegacyValue call.
    std::string name;
    std::string text;
    std::int32_t index;
};

// A preset record that keeps what the import hands it.
class LineStyle : public PresetRecord {
public:
    // The type that SetUp registers for folder "Line Styles". Its tag "lineStyle" is the name that
    // the library definitions in the add-on tests are looked up by.
    LineStyle() = default;
    LineStyle(const LineStyle&) = default;

    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<LineStyle>(*this); }
    const char* getTag() const override { return "lineStyle"; }
    // Keeps every value in call order, as text, so tests can compare what the import handed.
    void setLegacyValue(const String& name, const Setting& setting, std::int32_t index) override
    {
        String text;
        setting.getText(text);
        handed.push_back({name.cStr(), text.cStr(), index});
    }

    std::vector<Handed> handed;
};

// Writes the bytes of a style file in the byte order of its platform.
class Bytes {
public:
    // Writes each value in the order of the file's platform.
    explicit Bytes(bool bigEndian) : big_(bigEndian) {}

    // Texts are written with a 0 terminator, the form LegacyBinaryIn reads them in.
    Bytes& text(const std::string& value)
    {
        data += value;
        data += '\0';
        return *this;
    }
    Bytes& number(std::int32_t value) { return raw(&value, sizeof value); }
    Bytes& real(double value) { return raw(&value, sizeof value); }
    Bytes& flag(bool value)
    {
        data += value ? '\1' : '\0';
        return *this;
    }

    std::string data;

private:
    // Big-endian output reverses the bytes of the host's representation of the value.
    Bytes& raw(const void* value, std::size_t size)
    {
        std::string bytes(static_cast<const char*>(value), size);
        if (big_)
            bytes.assign(bytes.rbegin(), bytes.rend());
        data += bytes;
        return *this;
    }

    bool big_;
};

// The Guid of the style that most tests look up.
const char* const guidText = "6B5A3F10-2C4D-4E8F-9A1B-0C2D3E4F5A6B";

// Writes the fields of a style before its values, as version number has them.
void styleHeader(Bytes& out, const char* name, const char* guid, std::int32_t number)
{
    // Version 2 and earlier write a date text after the name and Guid. Later versions write two
    // numbers and a text instead. Version 4 adds one flag and version 6 another.
    out.text(name).text(guid);
    if (number <= 2)
        out.text("1/2/2003/4/5/6");
    else
        out.number(1000000000).number(7).text("x");
    if (number >= 4)
        out.flag(false);
    if (number >= 6)
        out.flag(true);
}

// A file of version with an unnamed top folder holding folder "Line Styles" with one style,
// and a top folder "Doors" (no registered type) with one style.
std::string styleFile(const std::string& platform, const std::string& version, std::int32_t number)
{
    // Only "Mac" is written big endian. Every other platform text, "Mtl" included, is little
    // endian.
    Bytes out(platform == "Mac");
    out.text("OrvantaPresetFile").text(platform).text(version);
    if (number > 4)
        out.flag(true);
    // Two top folders.
    out.number(2);
    // Unnamed top folder with one subfolder.
    out.text("");
    if (number > 2)
        out.text("second");
    // A folder is laid out as name, a second text from version 3 on, its subfolder count, its
    // subfolders, its style count and its styles.
    out.number(1);
    out.text("Line Styles");
    if (number > 2)
        out.text("");
    // No subfolders and one style.
    out.number(0).number(1);
    styleHeader(out, "Dashed", guidText, number);
    // Three single values, each written as name, kind and value: kind 0 with a number, 1 with a
    // double, 2 with a text.
    out.number(3);
    out.text("orvaLinePen").number(0).number(5);
    out.text("unknownValue").number(1).real(2.5);
    out.text("orvaLineType").number(2).text("dash");
    // One array, written as name, kind, 2 x 3 dimensions and 6 values.
    out.number(1);
    out.text("orvaViewPen").number(0).number(2).number(3);
    for (std::int32_t value = 10; value < 16; ++value)
        out.number(value);
    out.number(0);  // records of the top folder
    // Top folder "Doors": a style whose type is not registered.
    out.text("Doors");
    if (number > 2)
        out.text("");
    out.number(0).number(1);
    styleHeader(out, "Wide", "7B5A3F10-2C4D-4E8F-9A1B-0C2D3E4F5A6B", number);
    out.number(1).text("orvaLinePen").number(0).number(1);
    out.number(0);
    return out.data;
}

class LegacyStyleFileTest : public ::testing::Test {
protected:
    // Closing the registry first leaves LineStyle as the only registered type, whatever earlier
    // tests registered.
    void SetUp() override
    {
        PresetDatabase::closeRegistry();
        std::unique_ptr<PresetRecord> prototype = std::make_unique<LineStyle>();
        PresetDatabase::registerPresetType(prototype, String("Line Part"), String("Line Styles"), 1);
    }
    void TearDown() override { PresetDatabase::closeRegistry(); }

    // Writes the bytes to styles.dat in the temporary folder and imports them into the fixture's
    // database.
    bool import(const std::string& bytes)
    {
        DataFile file(String(folder.write("styles.dat", bytes).c_str()), DataFile::ReadMode);
        return database.importLegacyFile(file);
    }

    LineStyle* imported() const
    {
        // Null when no record has guidText or the record is not a LineStyle.
        return dynamic_cast<LineStyle*>(database.getRecord(Guid(String(guidText)), false).get());
    }

    TemporaryFolder folder;
    PresetDatabase database;
};

TEST_F(LegacyStyleFileTest, StylesTakeTheTypeOfTheirOutermostNamedFolder)
{
    ASSERT_TRUE(import(styleFile("Win", "6", 6)));
    // The "Doors" style is not kept because its folder has no registered type.
    ASSERT_EQ(database.getRecords().size(), 1u);
    LineStyle* style = imported();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getName(), "Dashed");

    // Translated names reach the record's own settings as single values.
    std::vector<std::string> expected = {"linePen 5 0", "lineType dash 0"};
    for (std::int32_t index = 0; index < 6; ++index)
        expected.push_back("viewPen " + std::to_string(10 + index) + " 0");
    std::vector<std::string> handed;
    for (const Handed& value : style->handed)
        handed.push_back(value.name + " " + value.text + " " + std::to_string(value.index));
    EXPECT_EQ(handed, expected);
}

TEST_F(LegacyStyleFileTest, EveryVersionAndByteOrderReadsTheSameStyles)
{
    struct Case {
        const char* platform;
        const char* version;
        std::int32_t number;
    };
    // "v:3" and "build:6" show that a prefix ending in a colon may come before the version number.
    // The expected results do not depend on the version or byte order.
    const Case cases[] = {{"Win", "2", 2}, {"Mtl", "3", 3}, {"Win", "v:3", 3},
                          {"Mac", "4", 4}, {"Mac", "5", 5}, {"Win", "build:6", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.version);
        // Clears the result of the previous case, since the fixture's database is shared by the
        // loop.
        database.clear();
        ASSERT_TRUE(import(styleFile(c.platform, c.version, c.number)));
        ASSERT_NE(imported(), nullptr);
        EXPECT_EQ(imported()->handed.size(), 8u);
        EXPECT_EQ(imported()->handed.front().text, "5");
    }
}

TEST_F(LegacyStyleFileTest, FilesThatAreNotStyleFilesImportNothing)
{
    std::string good = styleFile("Win", "6", 6);
    std::string badSignature = good;
    badSignature[0] = 'X';
    // A wrong signature, an unknown platform, a version with nothing after the colon and a version
    // that is not a number are all refused.
    const std::string cases[] = {
        badSignature,
        styleFile("Lin", "6", 6),
        styleFile("Win", "v:", 6),
        styleFile("Win", "six", 6),
    };
    for (const std::string& bytes : cases) {
        EXPECT_FALSE(import(bytes));
        EXPECT_TRUE(database.getRecords().empty());
    }
}

TEST_F(LegacyStyleFileTest, ACutOffFileImportsNothing)
{
    std::string good = styleFile("Win", "6", 6);
    // Every cut-off prefix of a good file is refused and leaves no records, not even styles that
    // were read whole before the cut.
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(import(good.substr(0, length)));
        ASSERT_TRUE(database.getRecords().empty());
    }
}

TEST_F(LegacyStyleFileTest, AnUnknownKindStopsTheImportAndKeepsEarlierStyles)
{
    std::string bytes = styleFile("Win", "6", 6);
    // The kind of the Doors style's only value.
    std::string marker = std::string("orvaLinePen") + '\0';
    // The kind byte follows the name's 0 terminator. It is found from the back so the Doors
    // style's value is hit, not the Dashed one's.
    std::size_t position = bytes.rfind(marker) + marker.size();
    bytes[position] = '\x07';
    // Unlike a cut-off file, an unknown kind fails the import while keeping the style read before
    // it.
    EXPECT_FALSE(import(bytes));
    EXPECT_NE(imported(), nullptr);
}

TEST_F(LegacyStyleFileTest, AStyleWithoutAGuidIsDropped)
{
    Bytes out(false);
    out.text("OrvantaPresetFile").text("Win").text("6").flag(false).number(1);
    // One top folder "Line Styles" with no subfolders and two styles.
    out.text("Line Styles").text("").number(0).number(2);
    styleHeader(out, "Keyless", "not a guid", 6);
    out.number(1).text("orvaLinePen").number(0).number(5).number(0);
    styleHeader(out, "Dashed", guidText, 6);
    out.number(0).number(0);
    // A style whose Guid does not parse is skipped and the import still succeeds.
    EXPECT_TRUE(import(out.data));
    ASSERT_EQ(database.getRecords().size(), 1u);
    EXPECT_EQ(imported()->getName(), "Dashed");
}

// Writes a folder holding a chain of depth folders, one in the other; the innermost holds
// the style of guid.
void nestedFolders(Bytes& out, std::int32_t depth, const char* guid)
{
    // Each level writes its name, an empty second text and a subfolder count of 1, except the
    // innermost level, which writes 0.
    for (std::int32_t level = 0; level < depth; ++level) {
        out.text(level == 0 ? "Line Styles" : "Inner").text("");
        out.number(level + 1 < depth ? 1 : 0);
    }
    out.number(1);
    styleHeader(out, "Deep", guid, 6);
    out.number(1).text("orvaLinePen").number(0).number(5).number(0);
    // Closes every outer level with a style count of 0. The innermost level's style count was
    // written above.
    for (std::int32_t level = 1; level < depth; ++level)
        out.number(0);
}

TEST_F(LegacyStyleFileTest, FoldersNestedPastTheLimitAreRefusedAndNothingIsImported)
{
    const char* const otherGuid = "7B5A3F10-2C4D-4E8F-9A1B-0C2D3E4F5A6B";
    struct Case {
        const char* name;
        std::int32_t depth;
        bool imports;
    };
    // Depth 1 and MaxFolderDepth import. Any depth past the limit is refused.
    const Case cases[] = {
        {"one folder", 1, true},
        {"nested to the limit", LegacyStyleFile::MaxFolderDepth, true},
        {"nested one past the limit", LegacyStyleFile::MaxFolderDepth + 1, false},
        {"nested 100000 deep", 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound top folder first: its style is not kept when a later one is refused.
        Bytes out(false);
        // Two top folders: a depth-1 folder holding otherGuid, then the folder chain under test.
        out.text("OrvantaPresetFile").text("Win").text("6").flag(false).number(2);
        nestedFolders(out, 1, otherGuid);
        nestedFolders(out, c.depth, guidText);
        database.clear();
        EXPECT_EQ(import(out.data), c.imports);
        // A refused nesting fails the whole import, so even otherGuid's style from the first
        // folder is not kept.
        EXPECT_EQ(database.getRecords().size(), c.imports ? 2u : 0u);
        EXPECT_EQ(imported() != nullptr, c.imports);
    }
}

// A definition of lineStyle whose settings map the given (field, parameter, legacy name,
// legacy column) rows.
struct Mapping {
    const char* field;
    const char* parameter;
    const char* legacy;
    std::uint64_t column;
};

// The preset is named "lineStyle", matching LineStyle's tag. A row with a legacy name adds a
// legacy parameter carrying its column, and a row without one is matched by its parameter name
// alone.
std::unique_ptr<Preset> definition(const std::vector<Mapping>& mappings)
{
    auto preset = std::make_unique<Preset>(String("lineStyle"));
    for (const Mapping& mapping : mappings) {
        auto setting = std::make_unique<PresetSetting>();
        setting->field = String(mapping.field);
        setting->parameter.name = String(mapping.parameter);
        if (mapping.legacy != nullptr)
            setting->addLegacyParameter(PresetParameter(String(mapping.legacy), 0, mapping.column));
        preset->settingList.push_back(std::move(setting));
    }
    return preset;
}

// The import inside a running add-on, whose library configuration holds style definitions.
class LegacyImportInAddon : public envtest::InProcess {
protected:
    // InProcess is set up before the registry is reset and torn down after it is closed.
    void SetUp() override
    {
        InProcess::SetUp();
        PresetDatabase::closeRegistry();
        std::unique_ptr<PresetRecord> prototype = std::make_unique<LineStyle>();
        PresetDatabase::registerPresetType(prototype, String("Line Part"), String("Line Styles"), 1);
    }
    void TearDown() override
    {
        PresetDatabase::closeRegistry();
        InProcess::TearDown();
    }

    // Imports into a fresh database and answers the values handed to the guidText style as "name
    // text index" strings, or none when that style is missing.
    std::vector<std::string> import(const std::string& bytes)
    {
        DataFile file(String(folder.write("styles.dat", bytes).c_str()), DataFile::ReadMode);
        PresetDatabase database;
        EXPECT_TRUE(database.importLegacyFile(file));
        std::vector<std::string> handed;
        auto style = dynamic_cast<LineStyle*>(database.getRecord(Guid(String(guidText)), false).get());
        if (style != nullptr) {
            for (const Handed& value : style->handed)
                handed.push_back(value.name + " " + value.text + " " + std::to_string(value.index));
        }
        return handed;
    }

    TemporaryFolder folder;
};

// A version 6 file of one style in folder "Line Styles": single values "alpha" (1) and
// "beta" (2), then an array "gamma" of 2 x 1 values (3, 4).
std::string untranslatedFile()
{
    // None of these names is translated by the import itself, so they can only reach the record
    // through library definitions.
    Bytes out(false);
    out.text("OrvantaPresetFile").text("Win").text("6").flag(false).number(1);
    out.text("Line Styles").text("").number(0).number(1);
    styleHeader(out, "Dashed", guidText, 6);
    out.number(2).text("alpha").number(0).number(1).text("beta").number(0).number(2);
    out.number(1).text("gamma").number(0).number(2).number(1).number(3).number(4);
    return out.data;
}

TEST_F(LegacyImportInAddon, UntranslatedValuesGoThroughTheLibrarysDefinitions)
{
    PresetList& presets = addon().getLibrary().getPresets();
    struct Case {
        const char* what;
        std::vector<std::vector<Mapping>> definitions;
        std::vector<std::string> handed;
    };
    // Legacy columns shift element indices, so gamma's two values at column 10 get indices 10 and
    // 11. In the third case alpha is first found in the second definition, which then also serves
    // beta instead of the first definition. In the last case alpha finds nothing and is dropped,
    // and beta still looks again and finds b1.
    const Case cases[] = {
        {"no definition: values are dropped", {}, {}},
        {"legacy columns are added to the element index",
         {{{"a", "pa", "alpha", 0}, {"b", "pb", "beta", 4}, {"g", "pg", "gamma", 10}}},
         {"a 1 0", "b 2 4", "g 3 10", "g 4 11"}},
        {"the first definition found serves the group's later values",
         {{{"b1", "beta", nullptr, 0}}, {{"a2", "alpha", nullptr, 0}, {"b2", "beta", nullptr, 0}}},
         {"a2 1 0", "b2 2 0"}},
        {"until one is found each value asks again", {{{"b1", "beta", nullptr, 0}}}, {"b1 2 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the library's presets so each case sees only its own definitions.
        presets.resetValue();
        for (const auto& mappings : c.definitions)
            presets.push_back(definition(mappings));
        EXPECT_EQ(import(untranslatedFile()), c.handed);
    }
}

TEST_F(LegacyImportInAddon, CancellingInTheProgressWindowStopsTheImport)
{
    // Makes the host's 'CANC' call answer ErrCancelled, so the import is cancelled before any
    // style is kept.
    host.injectFailure('CANC', API::ErrCancelled);
    DataFile file(String(folder.write("styles.dat", untranslatedFile()).c_str()), DataFile::ReadMode);
    PresetDatabase database;
    EXPECT_FALSE(database.importLegacyFile(file));
    EXPECT_TRUE(database.getRecords().empty());
    EXPECT_FALSE(host.getProgress().open) << "the progress window is closed";

    // Cancelled after the first of two top folders: its style stays.
    host.clearFailures();
    // Arms the cancellation only once the host sees the 'IPRV' call, so it takes effect partway
    // through the import.
    host.during('IPRV', [this] { host.injectFailure('CANC', API::ErrCancelled); });
    DataFile twoFolders(String(folder.write("two.dat", styleFile("Win", "6", 6)).c_str()), DataFile::ReadMode);
    EXPECT_FALSE(database.importLegacyFile(twoFolders));
    // The style from the first folder that finished importing is kept, even though the import
    // fails.
    EXPECT_EQ(database.getRecords().size(), 1u);
}

TEST_F(LegacyImportInAddon, TheProgressWindowTakesTheAddonsTexts)
{
    import(untranslatedFile());
    EXPECT_EQ(host.getProgress().title, "Style Migration");
    EXPECT_EQ(host.getProgress().phaseText, "Importing Legacy Styles...");
}

}  // namespace
}  // namespace orvanta
