// Memo parts kept packed: every byte string reads back exactly as set, equal
// bytes are kept alike, and the mostly zero parameter records shrink.

#include "standin/ElementParameters.h"
#include "standin/MemoParts.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using API::PackedBytes;

std::string zeros(std::size_t count)
{
    return std::string(count, '\0');
}

// Checks every way the bytes come back.
void expectReadBack(const std::string& bytes)
{
    const PackedBytes packed(bytes);
    EXPECT_EQ(packed.bytes(), bytes);
    EXPECT_EQ(packed.size(), bytes.size());
    EXPECT_EQ(packed.empty(), bytes.empty());
    // copyTo writes every byte, zeros included, and no further.
    std::string into(bytes.size() + 2, '\x55');
    packed.copyTo(into.data() + 1);
    EXPECT_EQ(into, "\x55" + bytes + "\x55");
}

TEST(PackedBytes, EveryKindOfByteStringReadsBackExactly)
{
    const std::string some = "abc\x01\xFF";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"one zero", zeros(1)},
        {"one byte", "x"},
        {"all zero, short", zeros(7)},
        {"all zero, at the fold", zeros(8)},
        {"all zero, long", zeros(100000)},
        {"no zeros", std::string(300, '\x7F')},
        {"a run of 7 inside", some + zeros(7) + some},
        {"a run of 8 inside", some + zeros(8) + some},
        {"a run of 9 inside", some + zeros(9) + some},
        {"a long run first", zeros(1600) + some},
        {"a long run last", some + zeros(1600)},
        {"a short run last", some + zeros(3)},
        {"a short run first", zeros(3) + some},
        {"runs on both sides", zeros(20) + some + zeros(20)},
        // Sizes whose numbers take one, two and three groups of seven bits.
        {"127 kept", std::string(127, 'k') + zeros(127)},
        {"128 kept", std::string(128, 'k') + zeros(128)},
        {"16384 kept", std::string(16384, 'k') + zeros(16384) + "k"},
        {"short runs only", std::string("a\0b\0\0c\0\0\0d", 10)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        expectReadBack(test.bytes);
    }
}

// Random strings of kept bytes and zero runs of every length around the
// fold: the bytes read back, and two values are equal exactly when their
// bytes are (so memos compare as their bytes do).
TEST(PackedBytes, RandomBytesReadBackAndCompareAsTheirBytes)
{
    std::mt19937 random(1600);
    std::uniform_int_distribution<int> pieces(0, 12);
    std::uniform_int_distribution<int> runLength(0, 24);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::string> made;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        for (int piece = pieces(random); piece > 0; --piece) {
            const int which = kind(random);
            const auto length = static_cast<std::size_t>(which == 0 ? runLength(random) * 100 : runLength(random));
            if (which <= 2)
                bytes += zeros(length);
            else
                for (std::size_t i = 0; i < length; ++i)
                    bytes.push_back(static_cast<char>(byte(random)));
        }
        SCOPED_TRACE(round);
        expectReadBack(bytes);
        made.push_back(std::move(bytes));
    }
    for (std::size_t i = 0; i + 1 < made.size(); ++i) {
        EXPECT_EQ(PackedBytes(made[i]) == PackedBytes(made[i + 1]), made[i] == made[i + 1]) << i;
        // The same bytes set over other ones pack as they do alone.
        PackedBytes over(made[i + 1]);
        over.set(made[i]);
        EXPECT_EQ(over, PackedBytes(made[i])) << i;
    }
}

// The packing a byte at a time: the size, then per stretch the count of
// bytes kept, those bytes and the count of zeros folded after them; only
// runs of eight zeros or more are folded.
std::string packedByteAtATime(const std::string& bytes)
{
    const auto put = [](std::string& into, std::size_t number) {
        for (; number >= 0x80; number >>= 7)
            into.push_back(static_cast<char>((number & 0x7F) | 0x80));
        into.push_back(static_cast<char>(number));
    };
    std::string packed;
    if (bytes.empty())
        return packed;
    put(packed, bytes.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] != '\0') {
            ++i;
            continue;
        }
        std::size_t stop = i;
        while (stop < bytes.size() && bytes[stop] == '\0')
            ++stop;
        if (stop - i >= 8) {
            put(packed, i - kept);
            packed.append(bytes, kept, i - kept);
            put(packed, stop - i);
            kept = stop;
        }
        i = stop;
    }
    if (kept != bytes.size()) {
        put(packed, bytes.size() - kept);
        packed.append(bytes, kept);
        put(packed, 0);
    }
    return packed;
}

// Random strings of every start alignment, with zero runs of every length
// near the fold and around words, and texts of two-byte units: the packing
// a word at a time keeps exactly the bytes the packing a byte at a time does.
TEST(PackedBytes, PackingMatchesPackingByteAtATime)
{
    std::mt19937 random(8);
    std::uniform_int_distribution<int> pieces(0, 10);
    std::uniform_int_distribution<int> runLength(0, 20);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int piece = pieces(random); piece > 0; --piece) {
            const auto length = static_cast<std::size_t>(runLength(random));
            switch (kind(random)) {
            case 0:
                bytes += zeros(length);
                break;
            case 1:
                bytes += zeros(length * 16);
                break;
            case 2:
                for (std::size_t i = 0; i < length; ++i)
                    bytes.push_back(static_cast<char>(byte(random)));
                break;
            default:
                // A text of two-byte units: a zero after every byte.
                for (std::size_t i = 0; i < length; ++i) {
                    bytes.push_back(static_cast<char>(byte(random)));
                    bytes.push_back('\0');
                }
                break;
            }
        }
        // Every alignment of the same bytes within a word.
        const std::string prefix(static_cast<std::size_t>(round % 8), 'p');
        const std::string all = round % 16 < 8 ? prefix + bytes : bytes + prefix;
        const PackedBytes packed(all);
        ASSERT_EQ(packed.packedForm(), packedByteAtATime(all)) << round;
        ASSERT_EQ(packed.bytes(), all) << round;
    }
}

TEST(PackedBytes, SettingAgainReplacesTheBytes)
{
    PackedBytes packed(zeros(4000) + "tail");
    packed.set("abc");
    EXPECT_EQ(packed.bytes(), "abc");
    EXPECT_EQ(packed, PackedBytes("abc"));
    packed.set("");
    EXPECT_TRUE(packed.empty());
    EXPECT_EQ(packed, PackedBytes());
}

// The records a library part's parameters become are 1,600 bytes each,
// nearly all zero: kept packed they take a small share of that.
TEST(PackedBytes, ParameterRecordsShrink)
{
    API::StoredParameter length;
    length.type = API::ParLengthType;
    length.name = "A";
    length.numbers = {0.6};
    API::StoredParameter text;
    text.type = API::ParTextType;
    text.name = "finish";
    text.texts = {"Oak"};
    const std::string records = API::parameterRecords({length, text}).records;
    ASSERT_EQ(records.size(), 2 * sizeof(API::LibraryParameter));
    const PackedBytes packed(records);
    EXPECT_LT(packed.packedSize(), records.size() / 10);
    EXPECT_EQ(packed.bytes(), records);
}

}  // namespace
