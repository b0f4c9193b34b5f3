#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/DataFile.h"
#include "foundation/TemporaryFolder.h"
#include "persistence/PresetDatabase.h"

namespace orvanta {
namespace {

// One value handed to a record by the import.
struct Handed {
    std::string name;
    std::string text;
    std::int32_t index;
};

// A preset record that keeps what the import hands it.
class LineStyle : public PresetRecord {
public:
    LineStyle() = default;
    LineStyle(const LineStyle&) = default;

    std::unique_ptr<UserDataRecord> clone() const override { return std::make_unique<LineStyle>(*this); }
    const char* getTag() const override { return "lineStyle"; }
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
    explicit Bytes(bool bigEndian) : big_(bigEndian) {}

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

const char* const guidText = "6B5A3F10-2C4D-4E8F-9A1B-0C2D3E4F5A6B";

// Writes the fields of a style before its values, as version number has them.
void styleHeader(Bytes& out, const char* name, const char* guid, std::int32_t number)
{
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
    Bytes out(platform == "Mac");
    out.text("OrvantaPresetFile").text(platform).text(version);
    if (number > 4)
        out.flag(true);
    out.number(2);
    // Unnamed top folder with one subfolder.
    out.text("");
    if (number > 2)
        out.text("second");
    out.number(1);
    out.text("Line Styles");
    if (number > 2)
        out.text("");
    out.number(0).number(1);
    styleHeader(out, "Dashed", guidText, number);
    out.number(3);
    out.text("orvaLinePen").number(0).number(5);
    out.text("unknownValue").number(1).real(2.5);
    out.text("orvaLineType").number(2).text("dash");
    out.number(1);
    out.text("orvaViewPen").number(0).number(2).number(3);
    for (std::int32_t value = 10; value < 16; ++value)
        out.number(value);
    out.number(0); // records of the top folder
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
    void SetUp() override
    {
        PresetDatabase::closeRegistry();
        std::unique_ptr<PresetRecord> prototype = std::make_unique<LineStyle>();
        PresetDatabase::registerPresetType(prototype, String("Line Part"), String("Line Styles"), 1);
    }
    void TearDown() override { PresetDatabase::closeRegistry(); }

    bool import(const std::string& bytes)
    {
        DataFile file(String(folder.write("styles.dat", bytes).c_str()), DataFile::ReadMode);
        return database.importLegacyFile(file);
    }

    LineStyle* imported() const
    {
        return dynamic_cast<LineStyle*>(database.getRecord(Guid(String(guidText)), false).get());
    }

    TemporaryFolder folder;
    PresetDatabase database;
};

TEST_F(LegacyStyleFileTest, StylesTakeTheTypeOfTheirOutermostNamedFolder)
{
    ASSERT_TRUE(import(styleFile("Win", "6", 6)));
    ASSERT_EQ(database.getRecords().size(), 1u);
    LineStyle* style = imported();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getName(), "Dashed");

    std::vector<std::string> expected = {"linePen 5 0", "lineType dash 0"};
    for (std::int32_t index = 0; index < 6; ++index)
        expected.push_back("viewPen " + std::to_string(10 + index) + " " + std::to_string(index));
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
    const Case cases[] = {{"Win", "2", 2}, {"Mtl", "3", 3}, {"Win", "v:3", 3}, {"Mac", "4", 4},
                          {"Mac", "5", 5}, {"Win", "build:6", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.version);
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
    std::size_t position = bytes.rfind(marker) + marker.size();
    bytes[position] = '\x07';
    EXPECT_FALSE(import(bytes));
    EXPECT_NE(imported(), nullptr);
}

} // namespace
} // namespace orvanta
