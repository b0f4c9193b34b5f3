// Delimited text tables: reading through the 16384-byte buffer, splitting,
// typed fields and writing back.

#include "parameters/TextDatabase.h"

#include "foundation/DataFile.h"
#include "foundation/Memory.h"
#include "support/MemoryLeakCheck.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Fixture built on MemoryLeakTest whose helpers feed text through readFromPointer and turn records
// into vectors of std::string, so whole tables compare with gtest equality and print readably when
// a case fails.
class TextDatabaseTest : public MemoryLeakTest {
protected:
    // Reads text from a host pointer of its bytes.
    static void read(TextDatabase& database, const std::string& text, const char* delimiter,
                     const char* lineEnds = "\r\n", bool header = false)
    {
        // The block is sized to exactly the text's bytes and filled without a terminating zero
        // byte.
        GSPtr pointer = allocatePtr(static_cast<std::int32_t>(text.size()));
        std::memcpy(pointer, text.data(), text.size());
        // With header set, the first line read becomes the header rather than a record; the EXPECT
        // still lets a failed read go on to free the block.
        EXPECT_TRUE(database.readFromPointer(pointer, header, 0, String(delimiter), String(lineEnds)));
        // The caller inspects rows only after this disposal, so what the tests check no longer
        // depends on the block.
        disposePtr(pointer);
    }

    // cStr turns each field's text into std::string so fields compare by content.
    static std::vector<std::string> fieldsOf(const TextRecord& record)
    {
        std::vector<std::string> fields;
        for (const TextField* field : record)
            fields.emplace_back(field->text().cStr());
        return fields;
    }

    // Walks getRecords only, so a header read with header=true is not among the rows, as the
    // header test shows.
    static Rows rowsOf(const TextDatabase& database)
    {
        Rows rows;
        for (const TextRecord* record : database.getRecords())
            rows.push_back(fieldsOf(*record));
        return rows;
    }

    // A fresh database per call keeps records of earlier cases from piling up.
    static Rows readRows(const std::string& text, const char* delimiter, const char* lineEnds = "\r\n")
    {
        TextDatabase database;
        read(database, text, delimiter, lineEnds);
        return rowsOf(database);
    }
};

TEST_F(TextDatabaseTest, LinesSplitIntoFields)
{
    struct Case {
        const char* name;
        std::string text;
        const char* delimiter;
        Rows rows;
    } cases[] = {
        {"empty field", "a,b,,c", ",", {{"a", "b", "", "c"}}},
        {"no final line end", "a\r\nb\nc", ",", {{"a"}, {"b"}, {"c"}}},
        {"blank lines vanish", "\r\n\r\na,1\r\n\r\n\n\rb,2\r\n", ",", {{"a", "1"}, {"b", "2"}}},
        {"a final delimiter gives an empty last field", "a,b,", ",", {{"a", "b", ""}}},
        {"a tab anywhere chooses tabs", "a,b\r\nc\td", "", {{"a,b"}, {"c", "d"}}},
        {"no tab chooses commas", "a,b\r\nc;d", "", {{"a", "b"}, {"c;d"}}},
        {"a longer delimiter", "a::b::c", "::", {{"a", "b", "c"}}},
        {"multi-byte fields", "\xC3\xA4\xC3\xB6|\xE2\x82\xAC", "|", {{"\xC3\xA4\xC3\xB6", "\xE2\x82\xAC"}}},
        {"only line ends", "\r\n\r\n", ",", {}},
    };
    // The cases show that each character in lineEnds ends a line, so runs such as "\r\n\r\n" or
    // "\n\r" leave no empty records. A trailing delimiter gives an empty last field. An empty
    // delimiter becomes a tab when the text holds one and a comma otherwise.
    for (const Case& c : cases)
        EXPECT_EQ(readRows(c.text, c.delimiter), c.rows) << c.name;
}

TEST_F(TextDatabaseTest, ALineEndSetMayHoldMultiByteCharacters)
{
    // The line-end set is one two-byte UTF-8 character here, and neither of its bytes may remain
    // in the fields.
    EXPECT_EQ(readRows("a,b\xC2\xB6"
                       "c,d",
                       ",", "\xC2\xB6"),
              (Rows{{"a", "b"}, {"c", "d"}}));
}

TEST_F(TextDatabaseTest, TheHeaderIsTheFirstRecordReadAndNamesTheColumns)
{
    TextDatabase database;
    read(database, "Name,Width\r\nDoor,90\r\n", ",", "\r\n", true);
    ASSERT_NE(database.getHeader(), nullptr);
    EXPECT_EQ(fieldsOf(*database.getHeader()), (std::vector<std::string>{"Name", "Width"}));
    EXPECT_EQ(rowsOf(database), (Rows{{"Door", "90"}}));
    // The field count follows the header's two names.
    EXPECT_EQ(database.getFieldCount(), 2u);
    // The second argument makes the match case-sensitive: "width" finds column 1 ignoring case and
    // -1 when case must match.
    EXPECT_EQ(database.findField(String("width"), false), 1);
    EXPECT_EQ(database.findField(String("width"), true), -1);
    EXPECT_EQ(database.findField(String("Width"), true), 1);
    // A database with no header finds no column and answers -1.
    EXPECT_EQ(TextDatabase().findField(String("Name"), false), -1);
}

// Lines of ten-byte fields, numbered, that run well past two buffers.
std::string numberedLines(std::size_t bytes, std::vector<std::string>& firsts)
{
    std::string text;
    // Each line is "lineN,0123456789,abcdefghij\r\n", which is 29 bytes for line0. The loop stops
    // once the text reaches bytes, so it overshoots by less than one line. With 40000 that is more
    // than 2 × 16384 bytes. firsts records each line's first field so order and completeness can
    // be checked.
    for (int line = 0; text.size() < bytes; ++line) {
        const std::string first = "line" + std::to_string(line);
        firsts.push_back(first);
        text += first + ",0123456789,abcdefghij\r\n";
    }
    return text;
}

TEST_F(TextDatabaseTest, ASourceLargerThanTheBufferIsReadInChunksWithLinesKeptWhole)
{
    std::vector<std::string> firsts;
    const std::string text = numberedLines(40000, firsts);
    // Guards the premise: if the last byte of the first 16384-byte chunk were a line end, no line
    // would straddle the border.
    ASSERT_NE(text[TextDatabase::BufferSize - 1], '\n') << "a line must cross the first chunk border";
    const Rows rows = readRows(text, ",");
    // Equal counts and fields per index show no line was dropped, split or repeated at a chunk
    // border.
    ASSERT_EQ(rows.size(), firsts.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], (std::vector<std::string>{firsts[i], "0123456789", "abcdefghij"})) << i;
}

TEST_F(TextDatabaseTest, ACharacterAcrossAChunkBorderStaysWhole)
{
    const std::string euro = "\xE2\x82\xAC";
    // cut takes the values 1 and 2, the only places a three-byte character can be split.
    for (std::size_t cut = 1; cut < euro.size(); ++cut) {
        SCOPED_TRACE(cut);
        // The character's first cut bytes end the first chunk.
        const std::string filler(TextDatabase::BufferSize - cut - 6, 'x');
        const std::string text = "a," + filler + "\r\nb," + euro + "c\r\nend,1";
        ASSERT_EQ(text.substr(TextDatabase::BufferSize - cut, 3), euro);
        const Rows rows = readRows(text, ",");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1], (std::vector<std::string>{"b", euro + "c"}));
        EXPECT_EQ(rows[2], (std::vector<std::string>{"end", "1"}));
    }
}

TEST_F(TextDatabaseTest, ALineLongerThanTheBufferGrowsItAndIsReadWhole)
{
    // The field is 3 × 16384 + 100 = 49252 bytes, more than three buffers, so no single buffer of
    // the starting size can hold its line.
    const std::string longField(3 * TextDatabase::BufferSize + 100, 'L');
    const std::string text = "first,1\r\n" + longField + ",2\r\nlast,3\r\n";
    const Rows rows = readRows(text, ",");
    ASSERT_EQ(rows.size(), 3u);
    // The neighbouring lines are checked too, so growing the buffer must neither lose nor merge
    // the lines around the long one.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"first", "1"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{longField, "2"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"last", "3"}));
}

TEST_F(TextDatabaseTest, AnEmptyDelimiterIsChosenForEachBuffer)
{
    // The first buffer holds a tab, the rest none: they split at commas.
    std::vector<std::string> firsts;
    // The tab sits only in the first buffer. There the numbered lines stay whole as one field
    // each. Later buffers hold no tab, so their lines split at commas into three fields.
    const std::string text = "t\tu\r\n" + numberedLines(40000, firsts);
    const Rows rows = readRows(text, "");
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"t", "u"}));
    EXPECT_EQ(rows[1].size(), 1u) << "split at tabs in the first buffer";
    EXPECT_EQ(rows.back().size(), 3u) << "split at commas in the last buffer";
}

TEST_F(TextDatabaseTest, AppendLineKeepsTheLastField)
{
    TextDatabase database;
    database.appendLine(String("a,b"), String(","));
    database.appendLine(String("single"), String(","));
    database.appendLine(String("x,"), String(","));
    EXPECT_EQ(rowsOf(database), (Rows{{"a", "b"}, {"single"}, {"x", ""}}));
    // With an empty delimiter appendLine adds no record, so the count stays at 3.
    database.appendLine(String("no delimiter"), String());
    EXPECT_EQ(database.getRecordCount(), 3u) << "an empty delimiter splits nothing";
}

TEST_F(TextDatabaseTest, SplitTakesOnlyPiecesFollowedByTheDelimiter)
{
    TextRecord record(String("old"));
    // split discards the record's old "old" field and keeps only pieces that a delimiter follows,
    // so the trailing "rest" is dropped.
    EXPECT_TRUE(record.split(String("a,b,rest"), String(",")));
    EXPECT_EQ(fieldsOf(record), (std::vector<std::string>{"a", "b"}));
    // With no delimiter in the text, split returns false and still leaves the record cleared.
    EXPECT_FALSE(record.split(String("none"), String(",")));
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(std::string(record.join(String(",")).cStr()), "");
}

TEST_F(TextDatabaseTest, FieldsReadNumbersAsAStreamDoes)
{
    struct Case {
        const char* text;
        std::int32_t asInt;
        double asDouble;
        bool asBool;
    } cases[] = {
        {"12abc", 12, 12.0, false}, {"abc", 0, 0.0, false}, {"  -7", -7, -7.0, false},
        {"1", 1, 1.0, true},        {"0", 0, 0.0, false},   {"2.5", 2, 2.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextField field{String(c.text)};
        // Each variable starts at a sentinel so the cases show that every getter overwrites it,
        // even with 0 or false when the text holds no number.
        std::int32_t integer = 99;
        double real = 99.0;
        bool flag = true;
        // The cases read a leading number the way a stream does. Leading spaces are skipped,
        // "12abc" gives 12, and "2.5" gives 2 for the integer getters. Only "1" reads as true.
        std::int16_t small = 99;
        field.getInt(integer);
        field.getDouble(real);
        field.getBool(flag);
        field.getShort(small);
        EXPECT_EQ(integer, c.asInt);
        EXPECT_DOUBLE_EQ(real, c.asDouble);
        EXPECT_EQ(flag, c.asBool);
        EXPECT_EQ(small, c.asInt);
    }
    TextField field;
    EXPECT_TRUE(field.isEmpty());
    field.setDouble(3.14159265);
    // setDouble keeps six significant digits, so 3.14159265 becomes "3.14159".
    EXPECT_STREQ(field.text().cStr(), "3.14159");
    field.setBool(true);
    EXPECT_STREQ(field.text().cStr(), "1");
    field.setInt(-42);
    EXPECT_STREQ(field.text().cStr(), "-42");
    // clone hands back a new field that the unique_ptr owns, with the same text.
    std::unique_ptr<TextField> copy(field.clone());
    EXPECT_STREQ(copy->text().cStr(), "-42");
}

TEST_F(TextDatabaseTest, WritingGivesOneLineEndedByCrLfPerRecord)
{
    TextDatabase database;
    database.appendLine(String("a\tb"), String("\t"));
    database.appendLine(String("c\td"), String("\t"));
    String text("before|");
    // writeToString appends to the existing text: "before|" stays ahead of the records.
    EXPECT_TRUE(database.writeToString(text, String("\t")));
    EXPECT_STREQ(text.cStr(), "before|a\tb\r\nc\td\r\n");

    // Without a header the lines go after the handle's bytes.
    GSHandle handle = allocateHandle(2);
    std::memcpy(*handle, "<>", 2);
    // Records are joined with the delimiter passed here, not the tab they were split at. With no
    // header the lines go after the handle's existing bytes.
    database.writeToHandle(handle, String(","));
    EXPECT_EQ(std::string(*handle, static_cast<std::size_t>(getHandleSize(handle))), "<>a,b\r\nc,d\r\n");

    // A header's line replaces what the handle held.
    TextDatabase copy(database);
    copy.setHeader(new TextRecord(String("Name")));
    copy.writeToHandle(handle, String(","));
    EXPECT_EQ(std::string(*handle, static_cast<std::size_t>(getHandleSize(handle))), "Name\r\na,b\r\nc,d\r\n");
    disposeHandle(handle);
    // The header written first is not counted as a record.
    EXPECT_EQ(copy.getRecordCount(), 2u);
}

TEST_F(TextDatabaseTest, FilesAreWrittenAndReadBack)
{
    TemporaryFolder folder;
    // Writing an empty file first makes the path exist before DataFile opens it.
    const std::string path = folder.write("table.txt", "");
    TextDatabase database(new TextRecord(String("Part")));
    database.appendLine(String("Door;1"), String(";"));
    database.appendLine(String("Window;2"), String(";"));
    {
        DataFile file{IO::Location(path)};
        EXPECT_TRUE(database.writeToFile(file, String(";")));
    }
    EXPECT_EQ(folder.read("table.txt"), "Part\r\nDoor;1\r\nWindow;2\r\n");

    TextDatabase read;
    DataFile file{IO::Location(path)};
    EXPECT_TRUE(read.readFromFile(file, true, String(";"), String("\r\n")));
    // readFromFile leaves the file closed after a successful read.
    EXPECT_FALSE(file.isOpen());
    ASSERT_NE(read.getHeader(), nullptr);
    EXPECT_EQ(fieldsOf(*read.getHeader()), (std::vector<std::string>{"Part"}));
    EXPECT_EQ(rowsOf(read), (Rows{{"Door", "1"}, {"Window", "2"}}));

    // A read that fails after the first chunk keeps what that chunk gave.
    class FailingFile : public DataFile {
    public:
        using DataFile::DataFile;
        bool read(GSPtr pointer, std::int32_t& count) override
        {
            // The short-circuit means DataFile::read runs only on the first call; every later call
            // returns false without reading.
            return reads++ == 0 && DataFile::read(pointer, count);
        }
        int reads = 0;
    };
    std::vector<std::string> firsts;
    const std::string large = folder.write("large.txt", numberedLines(40000, firsts));
    FailingFile failing{IO::Location(large)};
    TextDatabase partly;
    // The read reports failure yet keeps the first chunk's records. 16384 bytes hold several
    // hundred of these roughly 30-byte lines, which is more than 100 but fewer than all.
    EXPECT_FALSE(partly.readFromFile(failing, false, String(","), String("\r\n")));
    // The file is closed after a failed read too.
    EXPECT_FALSE(failing.isOpen());
    EXPECT_GT(partly.getRecordCount(), 100u);
    EXPECT_LT(partly.getRecordCount(), firsts.size());

    DataFile missing{IO::Location(folder.path("missing.txt"))};
    // missing.txt was never created, so the test expects both reading it and writing it to fail.
    EXPECT_FALSE(read.readFromFile(missing, false, String(";"), String("\r\n")));
    EXPECT_FALSE(database.writeToFile(missing, String(";")));
}

}  // namespace
}  // namespace orvanta
