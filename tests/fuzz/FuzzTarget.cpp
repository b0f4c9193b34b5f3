/*
 * Shared helpers for fuzz targets: a leak check that compares the host's live pointer and handle
 * counts around one read, a cursor that turns raw input into little-endian integers, byte runs and
 * length-prefixed fields, and builders that encode those same formats back into bytes or host
 * handles. FuzzInput only ever moves its position forward, and reads past the end give fewer or
 * zero-filled bytes instead of failing.
 */
#include "FuzzTarget.h"

#include "foundation/Memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

void expectNoHostMemoryLost(void (*read)(const std::uint8_t* data, std::size_t size), const std::uint8_t* data,
                            std::size_t size)
{
    // Blocks that stay allocated for the whole process must be made before these counts are taken,
    // or they show up as lost.
    const std::int64_t pointers = GS::MemoryManager::GetLivePointerCount();
    const std::int64_t handles = GS::MemoryManager::GetLiveHandleCount();
    read(data, size);
    const std::int64_t lostPointers = GS::MemoryManager::GetLivePointerCount() - pointers;
    const std::int64_t lostHandles = GS::MemoryManager::GetLiveHandleCount() - handles;
    if (lostPointers != 0 || lostHandles != 0) {
        std::fprintf(stderr, "host memory leaked: %lld pointers, %lld handles\n", static_cast<long long>(lostPointers),
                     static_cast<long long>(lostHandles));
        std::abort();
    }
}

std::uint32_t FuzzInput::takeUInt32()
{
    const std::string bytes = takeRecord(4);
    std::uint32_t value = 0;
    // Walking from index 3 down, bytes 01 02 03 04 give 0x04030201.
    for (int index = 3; index >= 0; --index)
        value = value << 8 | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(index)]);
    return value;
}

std::string FuzzInput::takeBytes(std::size_t count)
{
    // at never passes size, so size - at cannot underflow.
    const std::size_t taken = std::min(count, size - at);
    std::string bytes(reinterpret_cast<const char*>(data) + at, taken);
    at += taken;
    return bytes;
}

std::string FuzzInput::takeRecord(std::size_t count)
{
    std::string bytes = takeBytes(count);
    // Zero padding lets takeUInt32 always index four bytes.
    bytes.resize(count, '\0');
    return bytes;
}

std::string FuzzInput::takeField(bool& absent)
{
    const std::uint32_t length = takeUInt32();
    // Any other length, however large, is clipped by takeBytes to what remains.
    absent = length == 0xFFFFFFFFu;
    return absent ? std::string() : takeBytes(length);
}

GSHandle fuzzHandleOf(const std::string& bytes, bool absent)
{
    if (absent)
        return nullptr;
    const auto size = static_cast<std::int32_t>(bytes.size());
    GSHandle handle = orvanta::allocateHandle(size);
    if (size > 0)
        orvanta::copyMemory(*handle, bytes.data(), size);
    return handle;
}

std::string fuzzInt32(std::int32_t value)
{
    std::string bytes;
    for (int index = 0; index < 4; ++index)
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * index)) & 0xFF);
    return bytes;
}

std::string fuzzField(const std::string& bytes)
{
    // The size goes in as an int32, and takeField reads it back as a uint32.
    return fuzzInt32(static_cast<std::int32_t>(bytes.size())) + bytes;
}
