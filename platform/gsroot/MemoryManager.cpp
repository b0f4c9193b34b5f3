/*
 * Provides malloc-based pointer and handle blocks, each preceded by a 16-byte header that holds a
 * kind tag and the data size. A handle is the address of a separately allocated record whose first
 * field is the master pointer to its block, so dereferencing the handle yields the data, and
 * handle operations can resize the block behind that pointer. Every BM allocation call except
 * BMError first clears the thread-local last error and leaves a code there on failure. Live counts
 * track successful allocations and kills, and the MemoryManager setters arm a shared countdown
 * that makes a chosen allocation, or every allocation from it onward, fail.
 */
#include "gsroot/MemoryManager.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

// Every block starts with this header; 16 bytes keep malloc's alignment.
struct BlockHeader {
    // PointerMagic or HandleBlockMagic while the block is live; FreedMagic is written just before
    // it is freed.
    std::uint64_t magic;
    // The data size in bytes, excluding the header.
    std::int64_t size;
};
static_assert(sizeof(BlockHeader) == 16);

// The master pointer comes first so that the record's address is the handle.
struct HandleRecord {
    char* master;
    std::uint64_t magic;
};

constexpr std::uint64_t PointerMagic = 0x5054524F56414E54ull;
constexpr std::uint64_t HandleBlockMagic = 0x48424C4B4F56414Eull;
constexpr std::uint64_t HandleRecordMagic = 0x48524543524F5644ull;
constexpr std::uint64_t FreedMagic = 0xDEADDEADDEADDEADull;

std::atomic<std::int64_t> livePointers{0};
std::atomic<std::int64_t> liveHandles{0};
std::atomic<std::int64_t> failedAllocations{0};
// Fault injection: countdown to the failing allocation (0: off); with
// failForever every allocation from then on fails.
std::atomic<std::int32_t> failCountdown{0};
std::atomic<bool> failForever{false};
// Per thread, so one thread's call never overwrites the code another thread is about to read.
thread_local GSMemErr lastError = NoError;

// Example: after FailAllocation(3) the first call stores 2, the second stores 1, and the third
// sees 1 and refuses; the countdown then drops to 0, or stays at 1 when failForever is set so that
// every later call is refused too.
bool allocationRefused() {
    std::int32_t countdown = failCountdown.load();
    if (countdown <= 0) {
        return false;
    }
    if (countdown == 1) {
        if (!failForever.load()) {
            failCountdown.store(0);
        }
        ++failedAllocations;
        return true;
    }
    failCountdown.store(countdown - 1);
    return false;
}

// Steps back over the header; valid only for data pointers returned by newBlock or newHandle.
BlockHeader* headerOf(const char* data) {
    return reinterpret_cast<BlockHeader*>(const_cast<char*>(data) - sizeof(BlockHeader));
}

// Allocates a block with its header; null when refused or out of memory.
char* newBlock(GSSize size, std::uint64_t magic, bool clear) {
    // A negative size is rejected before the injection check, so it does not use up an armed
    // failure.
    if (size < 0) {
        lastError = ErrParam;
        return nullptr;
    }
    if (allocationRefused()) {
        lastError = ErrMemoryFull;
        return nullptr;
    }
    // Size 0 is allowed and gives a header-only block.
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + static_cast<std::size_t>(size)));
    if (header == nullptr) {
        lastError = ErrMemoryFull;
        return nullptr;
    }
    header->magic = magic;
    header->size = size;
    char* data = reinterpret_cast<char*>(header + 1);
    if (clear && size > 0) {
        std::memset(data, 0, static_cast<std::size_t>(size));
    }
    return data;
}

void freeBlock(char* data) {
    BlockHeader* header = headerOf(data);
    header->magic = FreedMagic;
    std::free(header);
}

// Grows or shrinks a handle's block in place of its master pointer.
bool resizeHandleBlock(HandleRecord* record, GSSize size) {
    // Resizing counts as an allocation for fault injection.
    if (allocationRefused()) {
        lastError = ErrMemoryFull;
        return false;
    }
    // A null master passes null to realloc, which then allocates like malloc; if realloc fails,
    // the old block and the master stay as they were.
    BlockHeader* header = record->master == nullptr ? nullptr : headerOf(record->master);
    auto* grown = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + static_cast<std::size_t>(size)));
    if (grown == nullptr) {
        lastError = ErrMemoryFull;
        return false;
    }
    // The header is rewritten every time because a freshly allocated header has no valid contents
    // yet.
    grown->magic = HandleBlockMagic;
    grown->size = size;
    record->master = reinterpret_cast<char*>(grown + 1);
    return true;
}

HandleRecord* recordOf(GSHandle handle) {
    auto* record = reinterpret_cast<HandleRecord*>(handle);
    // Returns null when the tag does not match, which callers report as ErrBadBlock; the handle
    // must still point at readable memory.
    return record->magic == HandleRecordMagic ? record : nullptr;
}

GSSize blockSize(const char* data) {
    return data == nullptr ? 0 : headerOf(data)->size;
}

// Makes a new handle holding count bytes from bytes (may be null for count 0).
GSHandle newHandle(const char* bytes, GSSize count, bool clear) {
    if (count < 0) {
        lastError = ErrParam;
        return nullptr;
    }
    if (allocationRefused()) {
        lastError = ErrMemoryFull;
        return nullptr;
    }
    auto* record = static_cast<HandleRecord*>(std::malloc(sizeof(HandleRecord)));
    if (record == nullptr) {
        lastError = ErrMemoryFull;
        return nullptr;
    }
    record->magic = HandleRecordMagic;
    // The record and its block are one allocation as far as injection goes.
    record->master = nullptr;
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + static_cast<std::size_t>(count)));
    if (header == nullptr) {
        // The record is freed on this partial failure, and liveHandles is not counted.
        std::free(record);
        lastError = ErrMemoryFull;
        return nullptr;
    }
    header->magic = HandleBlockMagic;
    header->size = count;
    record->master = reinterpret_cast<char*>(header + 1);
    // Copied bytes take precedence over clearing; with neither, the block's contents are left
    // unset.
    if (bytes != nullptr && count > 0) {
        std::memcpy(record->master, bytes, static_cast<std::size_t>(count));
    } else if (clear && count > 0) {
        std::memset(record->master, 0, static_cast<std::size_t>(count));
    }
    ++liveHandles;
    return &record->master;
}

}  // namespace

GSPtr BMAllocatePtr(GSSize size, GSFlags flags, std::int32_t /*reserve*/) {
    lastError = NoError;
    char* data = newBlock(size, PointerMagic, (flags & ALLOCATE_CLEAR) != 0);
    if (data != nullptr) {
        // Counted only on success, so the count matches the pointers BMKillPtr can still release.
        ++livePointers;
    }
    return data;
}

GSSize BMGetPtrSize(GSConstPtr pointer) {
    lastError = NoError;
    if (pointer == nullptr) {
        return 0;
    }
    const BlockHeader* header = headerOf(pointer);
    // A handle's block carries a different tag, so passing a handle's master pointer here gives
    // ErrBadBlock.
    if (header->magic != PointerMagic) {
        lastError = ErrBadBlock;
        return 0;
    }
    return header->size;
}

void BMKillPtr(GSPtr* pointer) {
    lastError = NoError;
    // A null or already cleared pointer is a no-op without an error, because a successful kill
    // nulls the caller's variable.
    if (pointer == nullptr || *pointer == nullptr) {
        return;
    }
    if (headerOf(*pointer)->magic != PointerMagic) {
        lastError = ErrBadBlock;
        return;
    }
    freeBlock(*pointer);
    *pointer = nullptr;
    --livePointers;
}

GSHandle BMAllocateHandle(GSSize size, GSFlags flags, std::int32_t /*reserve*/) {
    lastError = NoError;
    return newHandle(nullptr, size, (flags & ALLOCATE_CLEAR) != 0);
}

GSSize BMGetHandleSize(GSHandle handle) {
    lastError = NoError;
    if (handle == nullptr) {
        return 0;
    }
    if (recordOf(handle) == nullptr) {
        lastError = ErrBadBlock;
        return 0;
    }
    // *handle is the master pointer, whose header holds the size.
    return blockSize(*handle);
}

void BMKillHandle(GSHandle* handle) {
    lastError = NoError;
    if (handle == nullptr || *handle == nullptr) {
        return;
    }
    HandleRecord* record = recordOf(*handle);
    if (record == nullptr) {
        lastError = ErrBadBlock;
        return;
    }
    if (record->master != nullptr) {
        freeBlock(record->master);
    }
    record->magic = FreedMagic;
    std::free(record);
    *handle = nullptr;
    --liveHandles;
}

void BMHandleToHandle(GSHandle source, GSHandle* destination) {
    lastError = NoError;
    if (destination == nullptr) {
        lastError = ErrParam;
        return;
    }
    // A null source is allowed and produces a new empty handle, since blockSize of null is 0.
    if (source != nullptr && recordOf(source) == nullptr) {
        lastError = ErrBadBlock;
        return;
    }
    const char* bytes = source == nullptr ? nullptr : *source;
    GSHandle copy = newHandle(bytes, blockSize(bytes), false);
    // On failure *destination is left untouched, and newHandle has already set the error.
    if (copy != nullptr) {
        *destination = copy;
    }
}

void BMPtrToHandle(GSConstPtr pointer, GSHandle* destination, GSSize count) {
    lastError = NoError;
    // A null pointer with count 0 is allowed and gives an empty handle; a negative count is
    // reported by newHandle as ErrParam.
    if (destination == nullptr || (pointer == nullptr && count > 0)) {
        lastError = ErrParam;
        return;
    }
    GSHandle copy = newHandle(pointer, count, false);
    if (copy != nullptr) {
        *destination = copy;
    }
}

void BMHandleAndHandle(GSHandle source, GSHandle destination) {
    lastError = NoError;
    if (destination == nullptr) {
        lastError = ErrNilHandle;
        return;
    }
    HandleRecord* target = recordOf(destination);
    if (target == nullptr || (source != nullptr && recordOf(source) == nullptr)) {
        lastError = ErrBadBlock;
        return;
    }
    const GSSize count = source == nullptr ? 0 : blockSize(*source);
    // An empty or null source leaves the destination unchanged and resizes nothing.
    if (count == 0) {
        return;
    }
    const GSSize oldSize = blockSize(target->master);
    // source may be destination itself: its bytes move with the reallocation.
    const bool same = source == destination;
    if (!resizeHandleBlock(target, oldSize + count)) {
        return;
    }
    // Example: a handle holding "abc" appended to itself grows to 6 bytes, and its first three
    // bytes are copied from the moved block, giving "abcabc".
    const char* from = same ? target->master : *source;
    std::memmove(target->master + oldSize, from, static_cast<std::size_t>(count));
}

void BMPtrAndHandle(GSConstPtr pointer, GSHandle destination, GSSize count) {
    lastError = NoError;
    if (destination == nullptr) {
        lastError = ErrNilHandle;
        return;
    }
    if (count < 0 || (pointer == nullptr && count > 0)) {
        lastError = ErrParam;
        return;
    }
    HandleRecord* target = recordOf(destination);
    if (target == nullptr) {
        lastError = ErrBadBlock;
        return;
    }
    if (count == 0) {
        return;
    }
    const GSSize oldSize = blockSize(target->master);
    if (!resizeHandleBlock(target, oldSize + count)) {
        return;
    }
    // pointer must not point into the destination's own block, because the resize above may have
    // moved that block.
    std::memcpy(target->master + oldSize, pointer, static_cast<std::size_t>(count));
}

GSMemErr BMError() {
    return lastError;
}

// Copies nothing for count 0 or less or for a null argument; memmove allows the two ranges to
// overlap.
void BNCopyMemory(void* destination, const void* source, GSSize count) {
    if (count > 0 && destination != nullptr && source != nullptr) {
        std::memmove(destination, source, static_cast<std::size_t>(count));
    }
}

void BNFillMemory(void* destination, GSSize count, unsigned char value) {
    if (count > 0 && destination != nullptr) {
        std::memset(destination, value, static_cast<std::size_t>(count));
    }
}

namespace GS {

std::int64_t MemoryManager::GetLivePointerCount() {
    return livePointers.load();
}

std::int64_t MemoryManager::GetLiveHandleCount() {
    return liveHandles.load();
}

// Only the nth allocation from now on fails; nth 0 or less turns injection off.
void MemoryManager::FailAllocation(std::int32_t nth) {
    failForever.store(false);
    failCountdown.store(nth > 0 ? nth : 0);
}

// The nth allocation and every one after it fail until ResetFailures; nth 0 or less turns
// injection off.
void MemoryManager::FailAllocationsFrom(std::int32_t nth) {
    failForever.store(nth > 0);
    failCountdown.store(nth > 0 ? nth : 0);
}

void MemoryManager::ResetFailures() {
    failForever.store(false);
    failCountdown.store(0);
    // Unlike the two setters, this also zeroes the count of refused allocations.
    failedAllocations.store(0);
}

std::int64_t MemoryManager::GetFailedAllocationCount() {
    return failedAllocations.load();
}

}  // namespace GS
