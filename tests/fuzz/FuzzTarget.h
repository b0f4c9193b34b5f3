#pragma once

// What a fuzz target defines besides libFuzzer's LLVMFuzzerTestOneInput, and
// what every target shares.

#include "host/gsroot/MemoryManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Answers inputs that push on the reader's limits (deep nesting, huge
/// counts, long runs); the standalone driver runs them after the seeds. Each
/// target defines it; long inputs stay short enough to run in well under a
/// second each.
std::vector<std::string> fuzzStressInputs();

/// Runs read over the input and aborts, saying what was left, when it leaves
/// blocks of host memory (pointers or handles) allocated: any input must give
/// back all it took.
void expectNoHostMemoryLost(void (*read)(const std::uint8_t* data, std::size_t size), const std::uint8_t* data,
                            std::size_t size);

/// Answers the four little-endian bytes of value, as FuzzInput reads them.
std::string fuzzInt32(std::int32_t value);
/// Answers bytes as a field FuzzInput::takeField reads.
std::string fuzzField(const std::string& bytes);
/// Answers the bytes of count values of a trivially copyable record.
template <class T>
std::string fuzzBytesOf(const T* values, std::size_t count)
{
    return std::string(reinterpret_cast<const char*>(values), count * sizeof(T));
}

/// Answers a new host handle holding bytes (caller owns); null when absent.
GSHandle fuzzHandleOf(const std::string& bytes, bool absent);

/// Reads a fuzz input as a sequence of fields; past its end every field reads
/// as zero bytes, so any input gives a complete record.
class FuzzInput {
public:
    /// Reads data, size bytes (kept by the caller).
    FuzzInput(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    /// Answers the next four bytes as a little-endian value.
    std::uint32_t takeUInt32();
    /// Answers the next four bytes as a little-endian signed value.
    std::int32_t takeInt32() { return static_cast<std::int32_t>(takeUInt32()); }
    /// Answers the next count bytes (fewer at the end).
    std::string takeBytes(std::size_t count);
    /// Answers the next count bytes, zero-filled to count at the end.
    std::string takeRecord(std::size_t count);
    /// Answers a field: a four-byte length, then that many bytes (fewer at
    /// the end); absent is set for the length 0xFFFFFFFF, a missing field.
    std::string takeField(bool& absent);

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};
