#include "standin/MemoParts.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace API {

namespace {

// Zero runs shorter than this stay with the bytes around them: folding them
// would save little and cut the bytes into many short stretches.
constexpr std::size_t ShortestFoldedRun = 8;

void putNumber(std::string& into, std::size_t number)
{
    while (number >= 0x80) {
        into.push_back(static_cast<char>((number & 0x7F) | 0x80));
        number >>= 7;
    }
    into.push_back(static_cast<char>(number));
}

std::size_t takeNumber(const std::string& from, std::size_t& at)
{
    std::size_t number = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto group = static_cast<unsigned char>(from[at++]);
        number |= static_cast<std::size_t>(group & 0x7F) << shift;
        if ((group & 0x80) == 0)
            return number;
    }
}

static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");

// The zero bytes of a word as bits, the first byte's lowest: each byte's top
// bit is set when the byte is zero (no carries cross bytes), then the eight
// top bits are gathered into one byte.
unsigned zeroBytesOf(std::uint64_t word)
{
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t zero = ~(((word & Low7) + Low7) | word | Low7);
    return static_cast<unsigned>(((zero >> 7) * 0x0102040810204080ULL) >> 56);
}

// Writes the stretches of bytes as they are packed: a word at a time, a word
// of zeros costing one test and a word of text one look at its zero bytes.
class Packer {
public:
    Packer(std::string& into, const char* bytes) : into(into), begin(bytes), kept(bytes) {}

    void pack(const char* end)
    {
        const char* at = begin;
        while (end - at >= 8) {
            const std::uint64_t word = wordAt(at);
            if (word != 0) {
                takeZeros(at, zeroBytesOf(word), 8);
                at += 8;
                continue;
            }
            if (runStart == nullptr)
                runStart = at;
            // Within a run, four words at a time.
            at += 8;
            while (end - at >= 32 && (wordAt(at) | wordAt(at + 8) | wordAt(at + 16) | wordAt(at + 24)) == 0)
                at += 32;
        }
        unsigned tail = 0;
        for (std::size_t i = 0; at + i != end; ++i)
            tail |= (at[i] == '\0' ? 1U : 0U) << i;
        takeZeros(at, tail, static_cast<unsigned>(end - at));
        if (runStart != nullptr)
            endRun(end);
        // A last run folded ends the bytes; else the bytes after it follow.
        if (kept != end)
            putStretch(end, 0);
    }

private:
    static std::uint64_t wordAt(const char* at)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        return word;
    }

    // Follows the runs of zero bytes among the count bytes at at (a set bit
    // of zeros per zero byte).
    void takeZeros(const char* at, unsigned zeros, unsigned count)
    {
        unsigned i = 0;
        while (i < count) {
            if (runStart != nullptr) {
                const auto inRun = static_cast<unsigned>(std::countr_one(zeros >> i));
                if (i + inRun >= count)
                    return;
                i += inRun;
                endRun(at + i);
                continue;
            }
            const unsigned rest = zeros >> i;
            if (rest == 0)
                return;
            i += static_cast<unsigned>(std::countr_zero(rest));
            runStart = at + i;
        }
    }

    // A run of zeros ends at stop: folded when long enough.
    void endRun(const char* stop)
    {
        if (static_cast<std::size_t>(stop - runStart) >= ShortestFoldedRun) {
            putStretch(runStart, static_cast<std::size_t>(stop - runStart));
            kept = stop;
        }
        runStart = nullptr;
    }

    // The bytes kept up to keptEnd, then zeros folded.
    void putStretch(const char* keptEnd, std::size_t zeros)
    {
        putNumber(into, static_cast<std::size_t>(keptEnd - kept));
        into.append(kept, keptEnd);
        putNumber(into, zeros);
    }

    std::string& into;
    const char* begin;
    // The first byte not yet written.
    const char* kept;
    // The start of the run of zeros being read, or null.
    const char* runStart = nullptr;
};

}  // namespace

PackedBytes::PackedBytes(std::string_view bytes)
{
    set(bytes);
}

void PackedBytes::set(std::string_view bytes)
{
    if (bytes.empty()) {
        packed = std::string();
        return;
    }
    // Packed aside in a buffer kept for the thread, so that each set makes
    // only the string it keeps.
    thread_local std::string made;
    made.clear();
    putNumber(made, bytes.size());
    Packer(made, bytes.data()).pack(bytes.data() + bytes.size());
    // A string of its own holds no spare room.
    packed = std::string(made.data(), made.size());
}

std::size_t PackedBytes::size() const
{
    std::size_t at = 0;
    return packed.empty() ? 0 : takeNumber(packed, at);
}

void PackedBytes::copyTo(char* into) const
{
    if (packed.empty())
        return;
    std::size_t at = 0;
    takeNumber(packed, at);
    while (at < packed.size()) {
        const std::size_t kept = takeNumber(packed, at);
        std::memcpy(into, packed.data() + at, kept);
        into += kept;
        at += kept;
        const std::size_t zeros = takeNumber(packed, at);
        std::memset(into, 0, zeros);
        into += zeros;
    }
}

std::string PackedBytes::bytes() const
{
    std::string made(size(), '\0');
    copyTo(made.data());
    return made;
}

}  // namespace API
