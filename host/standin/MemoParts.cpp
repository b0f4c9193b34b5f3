#include "standin/MemoParts.h"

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

// The end of the run of zero bytes that starts at from, eight at a time.
const char* zerosEnd(const char* from, const char* end)
{
    std::uint64_t word = 0;
    while (end - from >= static_cast<std::ptrdiff_t>(sizeof word)) {
        std::memcpy(&word, from, sizeof word);
        if (word != 0)
            break;
        from += sizeof word;
    }
    while (from != end && *from == '\0')
        ++from;
    return from;
}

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
    std::string made;
    putNumber(made, bytes.size());
    const char* const end = bytes.data() + bytes.size();
    const char* kept = bytes.data();
    const char* at = kept;
    for (;;) {
        const auto* zero = static_cast<const char*>(std::memchr(at, 0, static_cast<std::size_t>(end - at)));
        const char* zerosStop = zero == nullptr ? end : zerosEnd(zero, end);
        if (zero == nullptr || zerosStop == end || static_cast<std::size_t>(zerosStop - zero) >= ShortestFoldedRun) {
            // A run too short to fold at the end is kept with the bytes before it.
            const bool fold = zero != nullptr && static_cast<std::size_t>(zerosStop - zero) >= ShortestFoldedRun;
            const char* keptEnd = fold ? zero : end;
            putNumber(made, static_cast<std::size_t>(keptEnd - kept));
            made.append(kept, keptEnd);
            putNumber(made, static_cast<std::size_t>(zerosStop - keptEnd));
            if (zerosStop == end)
                break;
            kept = zerosStop;
        }
        at = zerosStop;
    }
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
