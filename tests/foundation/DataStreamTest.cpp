/*
 * Tests DataBufferIn and DataBufferOut, the buffered text and byte streams, through their public
 * calls. Input tests build a source from a text, a raw pointer and length, a memory block, a host
 * pointer or a file written to the fixture's folder. They then read lines, delimited runs, tokens,
 * bytes or characters and check the text, the result code, the line and column counts and the
 * reported encoding. Output tests write into a text, a growing pointer, a memory block or a file,
 * and check what the target holds once the stream is flushed or its scope ends. Failure cases
 * cover missing targets, read-only files, room larger than the buffer and a failed allocation.
 */
#include "foundation/DataBufferIn.h"
#include "foundation/DataBufferOut.h"

#include "foundation/DataFile.h"
#include "foundation/Memory.h"
#include "foundation/MemoryBlock.h"
#include "foundation/String.h"
#include "foundation/TracedException.h"
#include "support/GuardPage.h"
#include "support/MemoryLeakCheck.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvanta;

namespace {

// Every test here uses this fixture; folder is where tests write the files a stream then reads or
// appends to, and folder.read returns what a file holds afterwards.
class DataStreamTest : public MemoryLeakTest {
protected:
    TemporaryFolder folder;
};

// TextIn lists OwnText as its first base so that text is constructed before the DataBufferIn base
// that is handed a reference to it; C++ initializes bases in declaration order, and the stream's
// source must exist for the whole life of the stream.
struct OwnText {
    String text;
};

// An input stream over its own copy of a text (a stream reads its source in place).
class TextIn : private OwnText, public DataBufferIn {
public:
    explicit TextIn(const char* text) : OwnText{String(text)}, DataBufferIn(OwnText::text) {}
};

// Reads every line of text; answers the lines and the result of each read.
std::vector<std::string> readLines(const std::string& text, bool keep = false)
{
    // source is declared before in, so it is destroyed only after the stream that reads it in
    // place.
    const String source(text.c_str());
    DataBufferIn in(source);
    std::vector<std::string> lines;
    // The loop ends either when the stream stops being good or when a read at the end yields
    // nothing; a last line without a line end, as in "one line", still yields text and is kept.
    while (in.isGood()) {
        String line;
        in.readLine(line, keep);
        // A text ending in a line end leaves one more read that meets the end with an empty
        // result; it is dropped, so "a\r\n\r\nb\n" gives a, an empty line and b, with no fourth
        // empty line.
        if (in.isAtEnd() && line.isEmpty())
            break;
        lines.push_back(line.cStr());
    }
    return lines;
}

TEST_F(DataStreamTest, LinesEndAtAnyRunOfCarriageReturnAndLineFeed)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A CR LF or an LF CR pair ends one line, but a repeated CR or LF ends a second, empty line:
    // "a\r\rb" gives a, "" and b, while "c\n\rd" gives c then d.
    const Case cases[] = {
        {"a\r\nb\rc\n\rd", {"a", "b", "c", "d"}}, {"a\r\rb", {"a", "", "b"}}, {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb\n", {"a", "", "b"}},         {"one line", {"one line"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readLines(c.text), c.lines) << "text: " << c.text;
}

TEST_F(DataStreamTest, ReadLineKeepsTheLineEndWhenAskedAndEndsWithEndOfData)
{
    // With keep set, the line end stays in the text exactly as found, one byte or two; the last
    // line "c" has none because the data ends.
    EXPECT_EQ(readLines("a\r\nb\rc", true), (std::vector<std::string>{"a\r\n", "b\r", "c"}));

    TextIn in("x\r\ny");
    String line;
    in.readLine(line);
    EXPECT_EQ(in.getState(), 0);
    line.clear();
    in.readLine(line);
    EXPECT_EQ(line, "y");
    EXPECT_TRUE(in.isAtEnd()) << "the last line ends with end of data";
    EXPECT_FALSE(in.hasFailed());
}

TEST_F(DataStreamTest, LinesAndColumnsAreCounted)
{
    TextIn in("ab\r\ncd\nef");
    String line;
    in.readLine(line);
    EXPECT_EQ(in.getLine(), 2);
    line.clear();
    // consume is false here, so the 'e' stays unread and the output gets "cd\n" with its line
    // feed: readUntil does not stop at line ends.
    in.readUntil('e', &line, false);
    EXPECT_EQ(line, "cd\n");
    EXPECT_EQ(in.getLine(), 3);
    EXPECT_EQ(in.getColumn(), 1) << "the line feed that began the line counts; the unconsumed delimiter does not";

    TextIn twice("a\r\rb");
    line.clear();
    // The first read takes "a" and its CR and gives the second CR back; the second read takes that
    // CR as an empty line, bringing the count from 2 to 3.
    twice.readLine(line);
    twice.readLine(line);
    EXPECT_EQ(twice.getLine(), 3) << "a carriage return given back is not counted twice";
}

TEST_F(DataStreamTest, ReadUntilStopsAtTheDelimiterAndConsumesOnlyWhenAsked)
{
    for (const bool consume : {true, false}) {
        TextIn in("abc<x");
        // A null output discards the text before the delimiter; consume decides whether the next
        // byte read is 'x' or the '<' itself.
        EXPECT_EQ(in.readUntil(String("<"), nullptr, consume), 1);
        std::uint8_t next = 0;
        in.readByte(next);
        EXPECT_EQ(next, consume ? 'x' : '<');
    }
    TextIn in("key=value");
    String key;
    EXPECT_EQ(in.readUntil('=', &key, true), 1);
    EXPECT_EQ(key, "key");
    String value("old:");
    // ';' never occurs, so the read runs to the end of data and appends "value" after the text
    // already held.
    EXPECT_EQ(in.readUntil(String(";"), &value, true), 2) << "end of data";
    EXPECT_EQ(value, "old:value") << "the output is appended to";
}

TEST_F(DataStreamTest, AnEmptySourceEndsAtOnce)
{
    const String empty;
    // Three ways to be empty: an empty text, a null pointer with a nonzero length of 5, and a
    // stream with no source; each ends on its first read.
    for (DataBufferIn* in : {new DataBufferIn(empty), new DataBufferIn(nullptr, 5, 99), new DataBufferIn()}) {
        String character;
        std::int32_t position = 0;
        EXPECT_EQ(in->readCharacter(character, position), 2);
        EXPECT_TRUE(in->isAtEnd());
        std::uint8_t byte = 7;
        in->readByte(byte);
        EXPECT_EQ(byte, 7) << "a byte read at the end leaves its output alone";
        delete in;
    }
}

TEST_F(DataStreamTest, TokenReadersParseUpToTheNextBlankWithoutConsumingIt)
{
    TextIn in("12 34");
    std::int32_t first = 0;
    std::int32_t second = 99;
    in >> first;
    EXPECT_EQ(first, 12);
    EXPECT_FALSE(in.hasFailed());
    in >> second;
    EXPECT_EQ(second, 0) << "the blank is not skipped: the token is empty";
    EXPECT_TRUE(in.hasFailed());

    TextIn numbers("2.5");
    double real = 0;
    numbers >> real;
    EXPECT_DOUBLE_EQ(real, 2.5);

    TextIn shortNumber("65537");
    std::int16_t narrow = 0;
    // 65537 is 65536 + 1, so cutting it to 16 bits leaves 1.
    shortNumber >> narrow;
    EXPECT_EQ(narrow, 1) << "the low 16 bits are kept";

    TextIn unsignedNumber("id:42\t");
    std::uint32_t code = 0;
    unsignedNumber >> code;
    EXPECT_EQ(code, 42u) << "characters before the number are skipped";

    TextIn word("abc");
    double notANumber = 5;
    // A token with no digits overwrites the 5 with 0 and fails the stream.
    word >> notANumber;
    EXPECT_EQ(notANumber, 0.0);
    EXPECT_TRUE(word.hasFailed());
}

TEST_F(DataStreamTest, BooleansAreDigitsUnlessWordsAreAsked)
{
    String text;
    {
        DataBufferOut out(text);
        out << true << " " << false;
    }
    EXPECT_EQ(text, "1 0");
    String words;
    {
        DataBufferOut out(words);
        out.setFormatFlags(CadIO::BoolAlpha);
        out << true;
    }
    EXPECT_EQ(words, "true");

    struct Case {
        const char* text;
        std::uint32_t flags;
        bool value;
        bool failed;
    };
    // Reading follows the same flag: digits only without BoolAlpha, words only with it; the other
    // form fails the stream and leaves false in the target whatever it held before.
    const Case cases[] = {
        {"1", 0, true, false},
        {"0", 0, false, false},
        {"true", 0, false, true},
        {"true", CadIO::BoolAlpha, true, false},
        {"false", CadIO::BoolAlpha, false, false},
        {"1", CadIO::BoolAlpha, false, true},
    };
    for (const auto& c : cases) {
        TextIn in(c.text);
        in.setFormatFlags(c.flags);
        bool value = !c.value;
        in >> value;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(in.hasFailed(), c.failed) << c.text;
    }
}

TEST_F(DataStreamTest, MalformedUtf8SwitchesTheStreamToTheWesternCodePage)
{
    // 0xE9 starts a three-byte UTF-8 sequence, but 'b' cannot continue it, so these bytes are not
    // valid UTF-8.
    const char bytes[] = {'a', static_cast<char>(0xE9), 'b'};
    DataBufferIn in(bytes, 3, 99);
    String text;
    in.readCharacters(text, 3);
    // The stream was built with 99 and now reports 11; the byte 0xE9 reaches the text as the two
    // UTF-8 bytes C3 A9.
    EXPECT_EQ(in.getEncoding(), 11);
    EXPECT_EQ(text, "a\xC3\xA9"
                    "b")
        << "0xE9 is read as Windows-1252";
}

TEST_F(DataStreamTest, ASwitchedEncodingAppliesToWhatIsReadAfterIt)
{
    // "é" as UTF-8 bytes, then the same two bytes once the stream reads Windows-1252.
    const char bytes[] = "\xC3\xA9\n\xC3\xA9";
    // The literal holds six bytes with its terminating NUL; the length 5 leaves that NUL out.
    DataBufferIn in(bytes, 5, 99);
    String first;
    ASSERT_EQ(in.readUntil('\n', &first, true), DataBufferIn::DelimiterMet);
    EXPECT_EQ(first, "\xC3\xA9");
    // setEncoding changes how the bytes after the position are decoded without moving the position
    // or resetting the line count.
    in.setEncoding(11);
    EXPECT_EQ(in.getEncoding(), 11);
    String second;
    in.readUntil('\n', &second, true);
    EXPECT_EQ(second, "\xC3\x83\xC2\xA9") << "each byte a character of its own";
    EXPECT_EQ(in.getLine(), 2) << "the line count goes on";
}

TEST_F(DataStreamTest, FilesWithByteOrderMarksAreReadInTheirEncoding)
{
    struct Case {
        std::string bytes;
        std::int32_t encoding;
        const char* text;
    };
    // The first file starts with the UTF-8 byte order mark EF BB BF and the third with the UTF-16
    // little-endian mark FF FE; detection keeps the mark out of the text, and the unmarked file
    // reports the same 99 as the UTF-8 one.
    const Case cases[] = {
        {"\xEF\xBB\xBFhello", 99, "hello"},
        {"hello", 99, "hello"},
        {std::string("\xFF\xFEh\0i\0", 6), 100, "hi"},
    };
    for (const auto& c : cases) {
        DataFile file(String(folder.write("marked.txt", c.bytes).c_str()), DataFile::ReadMode);
        DataBufferIn in(&file, DataBufferIn::DetectEncoding);
        EXPECT_EQ(in.getEncoding(), c.encoding);
        String text;
        // No file holds a line feed, so each read runs to the end of data and returns 2.
        EXPECT_EQ(in.readUntil(String("\n"), &text, true), 2);
        EXPECT_EQ(text, c.text);
    }
}

// A text whose last character is cut off after 1, 2 or 3 of its bytes, the
// bytes ending at a page the process may not read: whatever the encoding, the
// reader takes the whole characters before it and never looks past the end.
TEST_F(DataStreamTest, ACharacterCutOffAtTheEndIsNeverReadPast)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::int32_t encoding;
        std::string bytes;
        const char* text;
    };
    const Case cases[] = {
        {"UTF-16, 1 byte", CC_UTF16, "h\0\xFF"s, "h"},
        {"UTF-32, 1 byte", CC_UTF32, "h\0\0\0\xFF"s, "h"},
        {"UTF-32, 2 bytes", CC_UTF32, "h\0\0\0\xFF\xFF"s, "h"},
        {"UTF-32, 3 bytes", CC_UTF32, "h\0\0\0\xFF\xFF\xFF"s, "h"},
        {"UTF-32, 3 bytes of a NUL", CC_UTF32, "h\0\0\0\0\0\0"s, "h"},
        // Cut UTF-8 is read as the Western code page, byte by byte.
        {"UTF-8, 1 byte", CC_UTF8, "h\xF0"s, "h\xC3\xB0"},
        {"UTF-8, 2 bytes", CC_UTF8, "h\xF0\x9F"s, "h\xC3\xB0\xC5\xB8"},
        {"UTF-8, 3 bytes", CC_UTF8, "h\xF0\x9F\x98"s, "h\xC3\xB0\xC5\xB8\xCB\x9C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BytesBeforeGuardPage guarded(c.bytes);
        ASSERT_NE(guarded.data(), nullptr);
        DataBufferIn in(guarded.data(), static_cast<std::int32_t>(c.bytes.size()), c.encoding);
        String text;
        // The result is only required not to be DelimiterMet: no case holds a line feed.
        EXPECT_NE(in.readUntil(String("\n"), &text, true), DataBufferIn::DelimiterMet);
        EXPECT_EQ(std::string(text.cStr()), c.text);

        // The same cut unit measured alone: no character within the bytes left.
        const std::size_t whole = c.encoding == CC_UTF8 ? 1 : c.encoding == CC_UTF16 ? 2 : 4;
        // left counts the cut bytes after 'h'; for "UTF-32, 3 bytes" it is 7 - 4 = 3.
        const auto left = static_cast<std::int32_t>(c.bytes.size() - whole);
        auto code = static_cast<GSCharCode>(c.encoding);
        // The cut character is measured alone with left as its limit; the answer may never exceed
        // the bytes present, and for UTF-16 and UTF-32 a partial unit counts as no character at
        // all.
        const std::int32_t length = getCharacterBytes(guarded.data() + whole, code, left);
        EXPECT_LE(length, left);
        if (c.encoding != CC_UTF8) {
            EXPECT_EQ(length, 0);
        }
    }
}

TEST_F(DataStreamTest, LargeFilesAreReadAcrossBlocksWithoutSplittingCharacters)
{
    // Lines of multi-byte characters, long enough to span several 61440-byte blocks.
    std::string content;
    std::vector<std::string> expected;
    for (int i = 0; i < 9000; ++i) {
        // Each line mixes 2-, 3- and 4-byte UTF-8 characters, so block ends fall inside characters
        // of every length.
        std::string line = "Zeile " + std::to_string(i) + " \xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
        expected.push_back(line);
        content += line + "\r\n";
    }
    DataFile file(String(folder.write("large.txt", content).c_str()), DataFile::ReadMode);
    DataBufferIn in(&file);
    std::vector<std::string> lines;
    for (;;) {
        String line;
        in.readLine(line);
        // After the last CR LF one more read meets the end with an empty line, which ends the
        // loop.
        if (line.isEmpty() && in.isAtEnd())
            break;
        lines.push_back(line.cStr());
    }
    EXPECT_FALSE(in.hasFailed());
    EXPECT_EQ(lines, expected);
    // 9000 line ends, each CR LF counted once, take the count from 1 to 9001.
    EXPECT_EQ(in.getLine(), 9001);
}

TEST_F(DataStreamTest, ByteReadsCrossBlocksAndSkip)
{
    std::string content(150000, '\0');
    // Byte i holds i % 251, so every read can be checked against its offset.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i % 251);
    DataFile file(String(folder.write("bytes.bin", content).c_str()), DataFile::ReadMode);
    DataBufferIn in(&file);
    std::vector<char> head(70000);
    std::int32_t count = 70000;
    in.readBytes(head.data(), count);
    EXPECT_EQ(count, 70000);
    EXPECT_EQ(std::string(head.begin(), head.end()), content.substr(0, 70000));
    // 70000 read plus 10000 skipped puts the next byte at offset 80000, which holds 80000 % 251 =
    // 182.
    in.skip(10000);
    std::uint8_t byte = 0;
    in.readByte(byte);
    EXPECT_EQ(byte, static_cast<std::uint8_t>(80000 % 251));
    // Only 150000 - 80001 = 69999 bytes remain, so count comes back smaller than asked.
    count = 100000;
    in.readBytes(head.data(), count);
    EXPECT_EQ(count, 150000 - 80001) << "only what is left";
    EXPECT_TRUE(in.isAtEnd());
}

TEST_F(DataStreamTest, AFileStreamStartsAtTheFilesPosition)
{
    DataFile file(String(folder.write("tail.txt", "skip|rest").c_str()), DataFile::ReadMode);
    // Position 5 is just past "skip|"; the stream begins where the file stands, not at its start.
    file.setPosition(5);
    DataBufferIn in(&file);
    String text;
    in.readUntil(String("\n"), &text, true);
    EXPECT_EQ(text, "rest");
}

TEST_F(DataStreamTest, TextTargetsReceiveEveryCharacterOnceAcrossTheBufferBoundary)
{
    // One ASCII byte first, so that two-byte characters straddle the 61440-byte boundary.
    std::string expected = "x";
    for (int i = 0; i < 40000; ++i)
        expected += "\xC3\xA4";
    String text;
    {
        DataBufferOut out(text);
        out << "x";
        for (int i = 0; i < 40000; ++i)
            out.write("\xC3\xA4", 2);
    }
    EXPECT_EQ(std::string(text.cStr()), expected);
    // The String counts characters, not bytes: 1 + 40000 × 2 = 80001 bytes give a length of 40001,
    // so a split or doubled character would change one of the two checks.
    EXPECT_EQ(text.getLength(), 40001);
}

TEST_F(DataStreamTest, NumbersAreWrittenAsDecimalText)
{
    String text;
    {
        DataBufferOut out(text);
        out << std::int32_t(-12) << " " << std::uint32_t(4000000000u) << " " << std::int16_t(-3) << " "
            << std::uint16_t(65535) << " " << 3.14159265 << " " << 1e7;
    }
    // Doubles come out with six significant digits and exponent form for large values, as with
    // standard default stream formatting: 3.14159265 gives 3.14159 and 1e7 gives 1e+07.
    EXPECT_EQ(text, "-12 4000000000 -3 65535 3.14159 1e+07");
}

TEST_F(DataStreamTest, PointerTargetsGrowAndKeepTheirEarlierBytes)
{
    // The pointer starts null; the stream allocates and grows it as writes arrive, and the test
    // frees it after the stream is gone.
    GSPtr pointer = nullptr;
    std::string expected;
    {
        DataBufferOut out(pointer);
        for (int i = 0; i < 20000; ++i) {
            const std::string piece = std::to_string(i) + ",";
            expected += piece;
            out.write(piece.data(), static_cast<std::int32_t>(piece.size()));
        }
    }
    ASSERT_NE(pointer, nullptr);
    // The allocation ends up exactly as large as the bytes written.
    EXPECT_EQ(getPtrSize(pointer), static_cast<std::int32_t>(expected.size()));
    EXPECT_EQ(std::string(pointer, expected.size()), expected);
    disposePtr(pointer);
}

TEST_F(DataStreamTest, BlockTargetsAndBlockSourcesRoundTrip)
{
    MemoryBlock block;
    {
        DataBufferOut out(block);
        out << String("first") << " " << std::int32_t(7);
        out.flush();
        // "first", " " and "7" are 5 + 1 + 1 = 7 bytes; flush moves them into the block, and "
        // last" follows when out goes out of scope.
        EXPECT_EQ(block.getSize(), 7);
        out << " last";
    }
    DataBufferIn in(block);
    String word;
    std::int32_t number = 0;
    // The blank is consumed, so the number extraction starts at "7" and stops at the blank before
    // "last".
    in.readUntil(' ', &word, true);
    in >> number;
    EXPECT_EQ(word, "first");
    EXPECT_EQ(number, 7);

    GSPtr pointer = allocatePtr(3);
    copyMemory(pointer, "a b", 3);
    DataBufferIn fromPointer(HostPointer{pointer});
    String letter;
    fromPointer.readUntil(' ', &letter, true);
    EXPECT_EQ(letter, "a");
    disposePtr(pointer);
}

TEST_F(DataStreamTest, FileTargetsAreAppendedTo)
{
    // Opened without the read mode, the file is written after its existing contents.
    DataFile file(String(folder.write("log.txt", "old\n").c_str()));
    {
        DataBufferOut out(file);
        out << "new\n";
    }
    EXPECT_EQ(folder.read("log.txt"), "old\nnew\n");
}

TEST_F(DataStreamTest, AFailedFileWriteFailsTheStreamAndLaterOutputIsIgnored)
{
    // The file is opened only for reading, so the flush that writes "text" fails; "more", written
    // after the failure, never reaches the file.
    DataFile file(String(folder.write("readonly.txt", "").c_str()), DataFile::ReadMode);
    DataBufferOut out(file);
    out << "text";
    out.flush();
    EXPECT_TRUE(out.hasFailed());
    EXPECT_NE(out.getError(), 0);
    out << "more";
    out.flush();
    EXPECT_EQ(folder.read("readonly.txt"), "");
}

TEST_F(DataStreamTest, OutputWithoutTargetFails)
{
    DataBufferOut out;
    // Every target passed is null, so the bytes have nowhere to go and the flush fails.
    out.attach(nullptr, nullptr, nullptr, nullptr, true);
    out << "lost";
    out.flush();
    EXPECT_TRUE(out.hasFailed());
}

TEST_F(DataStreamTest, BytesPutInTheRoomCountOnceCommitted)
{
    MemoryBlock block;
    DataBufferOut out(block);
    out << "head:";
    std::int32_t free = 0;
    // room hands out a pointer into the held buffer; "head:" already uses 5 bytes, so free is
    // BufferSize - 5, and nothing written there counts until commit.
    char* room = out.room(3, free);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(free, DataBufferOut::BufferSize - 5);
    room[0] = 'a';
    room[1] = 'b';
    // Only 2 of the 3 bytes asked for are committed, so ";" lands right after "ab".
    out.commit(2);
    out << ";";
    // More than is free flushes the held bytes first; more than a buffer is refused.
    out.write(std::string(DataBufferOut::BufferSize - 10, 'x').data(), DataBufferOut::BufferSize - 10);
    // Held are 8 + (BufferSize - 10) = BufferSize - 2 bytes, leaving 2 free; asking for 20 flushes
    // them all to the block and frees the whole buffer.
    room = out.room(20, free);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(block.getSize(), DataBufferOut::BufferSize - 2);
    EXPECT_EQ(free, DataBufferOut::BufferSize);
    // BufferSize + 1 cannot fit even in an empty buffer, so room answers null with 0 free.
    EXPECT_EQ(out.room(DataBufferOut::BufferSize + 1, free), nullptr);
    EXPECT_EQ(free, 0);
    out.flush();
    EXPECT_EQ(std::string(block.getData(), 8), "head:ab;");

    DataBufferOut failed;
    failed.attach(nullptr, nullptr, nullptr, nullptr, true);
    failed << "lost";
    failed.flush();
    EXPECT_EQ(failed.room(1, free), nullptr);
    EXPECT_EQ(free, 0);
}

TEST_F(DataStreamTest, SetTargetFlushesToTheOldTargetFirst)
{
    String first;
    String second;
    DataBufferOut out(first);
    out << "one";
    // setTarget sends the held "one" to first before switching, so nothing written earlier reaches
    // second.
    out.setTarget(second);
    out << "two";
    out.flush();
    EXPECT_EQ(first, "one");
    EXPECT_EQ(second, "two");
}

TEST_F(DataStreamTest, MemoryExhaustionThrowsBadAlloc)
{
    String text;
    // With an allocation failure arranged through the memory manager, constructing the output
    // stream throws a TracedException whose type reads bad_alloc.
    GS::MemoryManager::FailAllocation(1);
    try {
        DataBufferOut out(text);
        ADD_FAILURE() << "no exception";
    } catch (const TracedException& exception) {
        EXPECT_STREQ(exception.getType().cStr(), "bad_alloc");
    }
}

}  // namespace
