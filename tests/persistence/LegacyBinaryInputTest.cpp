/*
 * Tests LegacyBinaryIn, which reads numbers, bytes, booleans, 0-terminated texts and date texts
 * from a DataBufferIn in the byte order of a chosen platform. The state word starts as Good. A
 * read that runs out of bytes sets EndOfData and Failure together, keeps the bytes it got and
 * fills the rest with zeros. While Failure stands, later reads change nothing, until setSource
 * installs a new source and clears the state. Most cases go through Source and readOne, which
 * build a buffer over exactly the test's bytes.
 */
#include "persistence/LegacyBinaryIn.h"

#include "foundation/DataBufferIn.h"
#include "foundation/DataFile.h"
#include "foundation/DateTime.h"
#include "foundation/String.h"
#include "host/gsroot/ByteOrder.h"
#include "support/MemoryLeakCheck.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

using namespace orvanta;

namespace {

// The state expected after any read that ran out of data.
constexpr std::uint16_t endAndFailure = CadIO::EndOfData | CadIO::Failure;

using LegacyBinaryInTest = MemoryLeakTest;

// The bytes of a test case, read through a DataBufferIn over exactly them.
struct Source {
    // bytes is declared before in, so it is built first and the buffer points at this object's own
    // copy of the content.
    explicit Source(const std::string& content)
        : bytes(content), in(bytes.data(), static_cast<std::int32_t>(bytes.size()), 99)
    {
    }
    std::string bytes;
    DataBufferIn in;
};

// Reads one value of type Value from bytes; answers the value and the state.
template <typename Value>
std::pair<Value, std::uint16_t> readOne(const std::string& bytes, std::int32_t platform, Value initial = Value())
{
    // A fresh source and reader for each call, so one case's state cannot leak into the next.
    Source source(bytes);
    LegacyBinaryIn in(&source.in, platform);
    // initial shows whether a failed read wrote to the value at all.
    Value value = initial;
    in >> value;
    return {value, in.getState()};
}

// Builds a double from its exact bit pattern, so expected values compare bit-exactly.
double doubleOf(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr auto little = LegacyBinaryIn::LittleEndianPlatform;
constexpr auto big = LegacyBinaryIn::BigEndianPlatform;

TEST_F(LegacyBinaryInTest, NumbersAreReadInTheByteOrderOfTheWritingPlatform)
{
    struct IntegerCase {
        const char* kind;
        std::string bytes;
        std::int32_t platform;
        std::int64_t expected;
    };
    // Each case reads the same bytes under both orders. "\x01\x00\x00\x00" is 1 on little endian
    // and 0x01000000 = 16777216 on big endian. FE FF FF FF on big endian is 0xFEFFFFFF =
    // -16777217. The short 01 80 is 0x8001 = -32767 on little endian and 0x0180 = 384 on big
    // endian.
    const IntegerCase cases[] = {
        {"int", std::string("\x01\x00\x00\x00", 4), little, 1},
        {"int", std::string("\x01\x00\x00\x00", 4), big, 16777216},
        {"int", "\xFE\xFF\xFF\xFF", little, -2},
        {"int", "\xFE\xFF\xFF\xFF", big, -16777217},
        {"unsigned", "\xFE\xFF\xFF\xFF", little, 4294967294LL},
        {"unsigned", "\xFF\xFF\xFF\xFE", big, 4294967294LL},
        {"unsigned", std::string("\x00\x00\x00\x80", 4), little, 2147483648LL},
        {"short", "\x01\x80", little, -32767},
        {"short", "\x01\x80", big, 384},
        {"unsigned short", "\x01\x80", little, 32769},
        {"unsigned short", "\xFF\xFE", big, 65534},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " platform " + std::to_string(c.platform));
        std::int64_t value = 0;
        // Starts the state at a value no read produces, so a reader that never sets it cannot
        // pass.
        std::uint16_t state = 0xFFFF;
        const std::string kind = c.kind;
        if (kind == "int")
            std::tie(value, state) = readOne<std::int32_t>(c.bytes, c.platform);
        else if (kind == "unsigned")
            std::tie(value, state) = readOne<std::uint32_t>(c.bytes, c.platform);
        else if (kind == "short")
            std::tie(value, state) = readOne<std::int16_t>(c.bytes, c.platform);
        else
            std::tie(value, state) = readOne<std::uint16_t>(c.bytes, c.platform);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(state, CadIO::Good) << "a value that ends exactly at the end of the data is whole";
    }

    struct DoubleCase {
        std::string bytes;
        std::int32_t platform;
        double expected;
    };
    // 1.5 has the bits 0x3FF8000000000000, given once in each byte order.
    const DoubleCase doubles[] = {
        {std::string("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8), little, 1.5},
        {std::string("\x3F\xF8\x00\x00\x00\x00\x00\x00", 8), big, 1.5},
        {std::string("\x18\x2D\x44\x54\xFB\x21\x09\xC0", 8), little, doubleOf(0xC00921FB54442D18ULL)},
        {std::string("\xC0\x09\x21\xFB\x54\x44\x2D\x18", 8), big, doubleOf(0xC00921FB54442D18ULL)},
    };
    for (const auto& c : doubles) {
        const auto [value, state] = readOne<double>(c.bytes, c.platform);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(state, CadIO::Good);
    }
}

TEST_F(LegacyBinaryInTest, PlatformSignFollowsThePlatformWord)
{
    Source source("");
    // Without a platform argument the reader takes platform 2. The expected sign words are
    // compared as given.
    LegacyBinaryIn in(&source.in);
    EXPECT_EQ(in.getPlatform(), 2);
    EXPECT_EQ(in.getPlatformSign(), 0x6D6D);
    // Changing the platform changes the sign word that the byte-order conversions are keyed on.
    in.setPlatform(big);
    EXPECT_EQ(in.getPlatformSign(), 0x4D4D);
}

TEST_F(LegacyBinaryInTest, BytesBooleansAndTextsAreReadAsTheyAre)
{
    // 13 bytes: the char E9, a false byte, a true byte (2), "A\xE9B" ending in 0, an empty text,
    // then "tail" ending in 0.
    Source source(std::string("\xE9\x00\x02"
                              "A\xE9"
                              "B\x00\x00"
                              "tail\x00",
                              13));
    LegacyBinaryIn in(&source.in, big);
    char byte = 0;
    bool off = true;
    bool on = false;
    // Starts from "old" to show that a text read replaces the value rather than appending to it.
    String text("old");
    String empty("old");
    String tail;
    in >> byte >> off >> on >> text >> empty >> tail;
    EXPECT_EQ(static_cast<unsigned char>(byte), 0xE9);
    EXPECT_FALSE(off);
    EXPECT_TRUE(on) << "any byte but 0 is true";
    EXPECT_EQ(text, "AB") << "bytes from 0x80 up are dropped";
    EXPECT_EQ(empty, "");
    EXPECT_EQ(tail, "tail");
    EXPECT_EQ(in.getState(), CadIO::Good);
}

TEST_F(LegacyBinaryInTest, ValuesCutShortByTheEndOfTheDataFail)
{
    // Each source holds fewer bytes than its value needs.
    struct Case {
        const char* kind;
        std::string bytes;
        std::int32_t platform;
        double expected;
    };
    // Each case has fewer bytes than its type. The bytes present land in platform order and the
    // missing ones are zero: 01 02 03 gives 0x030201 on little endian and 0x01020300 on big
    // endian. An empty source gives 0, not the initial 77.
    const Case cases[] = {
        {"int", "", little, 0},
        {"int", std::string("\x01\x02\x03", 3), little, 0x030201},
        {"int", std::string("\x01\x02\x03", 3), big, 0x01020300},
        {"unsigned", "\x01", little, 1},
        {"short", "\x7F", big, 0x7F00},
        {"unsigned short", "", little, 0},
        {"double", std::string("\x00\x00\x00\x00\xF8", 5), big, doubleOf(0x00000000F8000000ULL)},
        {"double", std::string("\x00\x00\x00\x00\xF8", 5), little, doubleOf(0x000000F800000000ULL)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " of " + std::to_string(c.bytes.size()) + " bytes");
        double value = -1;
        std::uint16_t state = 0;
        const std::string kind = c.kind;
        if (kind == "int")
            std::tie(value, state) = readOne<std::int32_t>(c.bytes, c.platform, 77);
        else if (kind == "unsigned")
            std::tie(value, state) = readOne<std::uint32_t>(c.bytes, c.platform, 77);
        else if (kind == "short")
            std::tie(value, state) = readOne<std::int16_t>(c.bytes, c.platform, 77);
        else if (kind == "unsigned short")
            std::tie(value, state) = readOne<std::uint16_t>(c.bytes, c.platform, 77);
        else
            std::tie(value, state) = readOne<double>(c.bytes, c.platform, 77);
        EXPECT_EQ(value, c.expected) << "the bytes read, the rest 0";
        EXPECT_EQ(state, endAndFailure);
    }

    // Unlike numbers, a char or bool with no byte keeps its initial value, while a text cut off
    // before its 0 byte still takes the characters read.
    EXPECT_EQ(readOne<char>("", little, 'x'), std::make_pair('x', endAndFailure));
    EXPECT_EQ(readOne<bool>("", little, true), std::make_pair(true, endAndFailure));
    EXPECT_EQ(readOne<String>("AB", little), std::make_pair(String("AB"), endAndFailure))
        << "a text without its 0 byte";
}

TEST_F(LegacyBinaryInTest, ACutOffReadNeverTakesBytesBeyondTheSourceAndStaysFailed)
{
    // The source covers the first 6 bytes; the 0xEE bytes behind it must never be read.
    const std::string memory("\x01\x00\x00\x00\x05\x00\xEE\xEE\xEE\xEE\x00", 11);
    // The buffer is limited to 6 of the 11 bytes, so the 0xEE bytes are outside the source.
    DataBufferIn source(memory.data(), 6, 99);
    LegacyBinaryIn in(&source, little);
    std::int32_t first = 0;
    std::int32_t second = 0;
    in >> first >> second;
    EXPECT_EQ(first, 1);
    // The second int gets 05 00 and then two zero bytes, giving 5.
    EXPECT_EQ(second, 5);
    EXPECT_EQ(in.getState(), endAndFailure);

    // Later reads leave their values alone while the failure stands.
    std::int32_t number = 42;
    String text("kept");
    bool flag = true;
    in >> number >> text >> flag;
    EXPECT_EQ(number, 42);
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(flag);
    EXPECT_EQ(in.getState(), endAndFailure);

    // A new source starts afresh.
    const std::string next("\x09\x00\x00\x00", 4);
    DataBufferIn nextSource(next.data(), 4, 99);
    // setSource clears the failure and reads resume from the new buffer.
    in.setSource(&nextSource);
    EXPECT_EQ(in.getState(), CadIO::Good);
    in >> number;
    EXPECT_EQ(number, 9);
    EXPECT_EQ(in.getState(), CadIO::Good);
}

TEST_F(LegacyBinaryInTest, WithoutASourceEveryReadFailsAndChangesNothing)
{
    // With no source the state is Failure alone, without EndOfData.
    LegacyBinaryIn in(nullptr);
    EXPECT_EQ(in.getState(), CadIO::Failure);
    std::int32_t number = 3;
    std::uint32_t unsignedNumber = 4;
    std::int16_t shortNumber = 5;
    std::uint16_t unsignedShort = 6;
    double real = 7.5;
    char byte = 'c';
    bool flag = true;
    String text("text");
    DateTime date(2001, 2, 3, 4, 5, 6);
    const DateTime dateBefore = date;
    in >> number >> unsignedNumber >> shortNumber >> unsignedShort >> real >> byte >> flag >> text >> date;
    EXPECT_EQ(number, 3);
    EXPECT_EQ(unsignedNumber, 4u);
    EXPECT_EQ(shortNumber, 5);
    EXPECT_EQ(unsignedShort, 6);
    EXPECT_EQ(real, 7.5);
    EXPECT_EQ(byte, 'c');
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, "text");
    EXPECT_EQ(date.getDateWord(), dateBefore.getDateWord());
    EXPECT_EQ(date.getTimeWord(), dateBefore.getTimeWord());
    EXPECT_EQ(in.getState(), CadIO::Failure);
}

TEST_F(LegacyBinaryInTest, DateTextsAreConsumedAndTakenOnlyWhenValid)
{
    struct Case {
        std::string text;
        bool taken;
    };
    // Texts read as day/month/year/hour/minute/second. Accepted years reach 2100, 29/2 is accepted
    // for 2000 but not 1900, and out-of-range fields, a missing or extra field, trailing
    // characters, an empty field and an empty text are all rejected.
    const Case cases[] = {
        {"2/3/2004/5/6/7", true},   {"29/2/2000/23/59/59", true}, {"31/12/2100/0/0/0", true},
        {"29/2/1900/0/0/0", false}, {"0/3/2004/5/6/7", false},    {"2/13/2004/5/6/7", false},
        {"2/3/2101/5/6/7", false},  {"2/3/2004/24/6/7", false},   {"2/3/2004/5/60/7", false},
        {"2/3/2004/5/6/60", false}, {"2/3/2004/5/6", false},      {"2/3/2004/5/6/7/8", false},
        {"2/3/2004/5/6/7x", false}, {"2//2004/5/6/7", false},     {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each date text is followed by its 0 byte and a 0x2A marker. Reading the marker next
        // proves that the date read consumed exactly the text and its terminator.
        Source source(c.text + std::string("\0\x2A", 2));
        LegacyBinaryIn in(&source.in);
        DateTime date(1999, 9, 9, 9, 9, 9);
        const DateTime before = date;
        char next = 0;
        in >> date >> next;
        EXPECT_EQ(next, '\x2A') << "the whole text and its 0 byte are consumed";
        // A rejected date is not a stream failure: the state stays Good.
        EXPECT_EQ(in.getState(), CadIO::Good);
        if (c.taken) {
            EXPECT_NE(date.getDateWord(), before.getDateWord());
        } else {
            EXPECT_EQ(date.getDateWord(), before.getDateWord());
            EXPECT_EQ(date.getTimeWord(), before.getTimeWord());
        }
    }

    Source source(std::string("2/3/2004/5/6/7\0", 15));
    LegacyBinaryIn in(&source.in);
    DateTime date;
    in >> date;
    EXPECT_EQ(date.getDay(), 2);
    EXPECT_EQ(date.getMonth(), 3);
    EXPECT_EQ(date.getYear(), 2004);
    EXPECT_EQ(date.getHour(), 5);
    EXPECT_EQ(date.getMinute(), 6);
    EXPECT_EQ(date.getSecond(), 7);
    // A parsed date takes the local UTC offset.
    EXPECT_EQ(date.getOffsetMinutes(), getUtcOffsetMinutes());
}

TEST_F(LegacyBinaryInTest, ACutOffDateTextFailsAndLeavesTheValue)
{
    // No 0 byte follows, so the date text runs into the end of the data.
    Source source("2/3/2004/5/6/7");
    LegacyBinaryIn in(&source.in);
    DateTime date(1999, 9, 9, 9, 9, 9);
    const auto before = date.getDateWord();
    in >> date;
    EXPECT_EQ(in.getState(), endAndFailure);
    EXPECT_EQ(date.getDateWord(), before);
}

TEST_F(LegacyBinaryInTest, NumbersStraddlingAFileBlockReadWhole)
{
    TemporaryFolder folder;
    // A double that starts 3 bytes before the end of the first 61440-byte block.
    std::string bytes(61437, 'x');
    bytes += std::string("\x3F\xF8\x00\x00\x00\x00\x00\x00", 8);
    bytes += std::string("\x00\x00\x01\x00", 4);
    DataFile file(String(folder.write("styles.dat", bytes).c_str()), DataFile::ReadMode);
    // Reads from a real file, so the reads cross a block boundary of the file buffer rather than a
    // single memory buffer.
    DataBufferIn source(&file, DataBufferIn::DetectEncoding);
    LegacyBinaryIn in(&source, big);
    double real = 0;
    std::int32_t number = 0;
    // Skips through the buffer directly, not through the reader.
    source.skip(61437);
    in >> real >> number;
    EXPECT_EQ(real, 1.5);
    EXPECT_EQ(number, 256);
    EXPECT_EQ(in.getState(), CadIO::Good);
    std::int32_t beyond = 7;
    in >> beyond;
    // No bytes remain, so the int is zero-filled like any cut-off number and the state fails.
    EXPECT_EQ(beyond, 0);
    EXPECT_EQ(in.getState(), endAndFailure);
}

TEST_F(LegacyBinaryInTest, ByteOrderConversionsSwapOnlyForBigEndianData)
{
    std::int32_t number = 0x01020304;
    // The conversions swap in place only under GS_BIG_ENDIAN_SIGN. Any other sign, such as the
    // little-endian one or 0x5757, leaves the value alone.
    IVLong(GS_LITTLE_ENDIAN_SIGN, &number);
    EXPECT_EQ(number, 0x01020304);
    IVLong(GS_BIG_ENDIAN_SIGN, &number);
    EXPECT_EQ(number, 0x04030201);

    std::uint32_t unsignedNumber = 0xFF000001u;
    IVULong(GS_BIG_ENDIAN_SIGN, &unsignedNumber);
    EXPECT_EQ(unsignedNumber, 0x010000FFu);

    std::int16_t shortNumber = 0x0180;
    IVShort(GS_BIG_ENDIAN_SIGN, &shortNumber);
    EXPECT_EQ(shortNumber, static_cast<std::int16_t>(0x8001));

    std::uint16_t unsignedShort = 0x1234;
    IVUShort(0x5757, &unsignedShort);
    EXPECT_EQ(unsignedShort, 0x1234) << "only the big-endian sign swaps";
    IVUShort(GS_BIG_ENDIAN_SIGN, &unsignedShort);
    EXPECT_EQ(unsignedShort, 0x3412);

    double real = doubleOf(0x3FF8000000000000ULL);
    IVDouble(GS_BIG_ENDIAN_SIGN, &real);
    // A double's 8 bytes are reversed as a whole: 0x3FF8000000000000 becomes 0x000000000000F83F.
    EXPECT_EQ(real, doubleOf(0x000000000000F83FULL));

    // A null pointer must be accepted. The test passes as long as these calls do not crash.
    IVLong(GS_BIG_ENDIAN_SIGN, nullptr);
    IVDouble(GS_BIG_ENDIAN_SIGN, nullptr);
}

}  // namespace
