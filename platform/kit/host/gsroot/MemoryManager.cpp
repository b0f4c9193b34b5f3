#include "host/gsroot/MemoryManager.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Every block starts with its size; 16 bytes keep malloc's alignment.
struct alignas(16) BlockHeader {
    std::int64_t size;
};
static_assert(sizeof(BlockHeader) == 16);

// The master pointer comes first so that the record's address is the handle.
struct HandleRecord {
    char* master;
};

// A set of block addresses: one bit per 8-byte slot, in bitmaps of 64 KB regions
// reached through a two-level table over the 48-bit address space. Looking an
// address up reads the table and the bit without a lock or a locked instruction,
// so that checking a block costs a few loads; adding and removing one is one
// atomic bit operation. Levels are made on first use (a compare-and-swap settles
// a race) from calloc, never from the manager itself, and are kept for the life
// of the process. Blocks are checked by looking them up here, never by reading at
// the address the caller gives: that memory may be foreign, too small, or freed.
class AddressSet {
public:
    AddressSet() = default;
    AddressSet(const AddressSet&) = delete;
    AddressSet& operator=(const AddressSet&) = delete;

    bool contains(const void* address) const
    {
        std::uint64_t bit = 0;
        const Word* word = const_cast<AddressSet*>(this)->wordOf(address, false, bit);
        return word != nullptr && (word->load(std::memory_order_acquire) & bit) != 0;
    }

    // False when the address cannot be recorded: not 8-byte aligned, beyond the
    // table, or no memory for a level.
    bool insert(const void* address)
    {
        std::uint64_t bit = 0;
        Word* word = wordOf(address, true, bit);
        if (word == nullptr) {
            return false;
        }
        word->fetch_or(bit, std::memory_order_acq_rel);
        return true;
    }

    // False when address is not in the set; of two threads removing one address,
    // exactly one succeeds.
    bool erase(const void* address)
    {
        std::uint64_t bit = 0;
        Word* word = wordOf(address, false, bit);
        return word != nullptr && (word->fetch_and(~bit, std::memory_order_acq_rel) & bit) != 0;
    }

    // The addresses in the set, counted bit by bit over the regions made so far.
    std::int64_t size() const
    {
        std::int64_t count = 0;
        for (const auto& upper : top_) {
            const Middle* middle = upper.load(std::memory_order_acquire);
            if (middle == nullptr) {
                continue;
            }
            for (const auto& lower : middle->regions) {
                const Region* region = lower.load(std::memory_order_acquire);
                if (region == nullptr) {
                    continue;
                }
                for (const Word& word : region->words) {
                    count += std::popcount(word.load(std::memory_order_relaxed));
                }
            }
        }
        return count;
    }

private:
    using Word = std::atomic<std::uint64_t>;
    static constexpr unsigned slotShift = 3;
    static constexpr unsigned regionShift = 16;
    static constexpr unsigned middleShift = 32;
    static constexpr unsigned addressBits = 48;

    struct Region {
        Word words[(std::size_t{1} << (regionShift - slotShift)) / 64];
    };
    struct Middle {
        std::atomic<Region*> regions[std::size_t{1} << (middleShift - regionShift)];
    };

    // The level in the slot, made when asked and missing; null when missing or
    // when memory for it runs out.
    template <class Level>
    static Level* levelIn(std::atomic<Level*>& slot, bool make)
    {
        Level* level = slot.load(std::memory_order_acquire);
        if (level != nullptr || !make) {
            return level;
        }
        void* memory = std::calloc(1, sizeof(Level));
        if (memory == nullptr) {
            return nullptr;
        }
        auto* fresh = new (memory) Level();
        if (slot.compare_exchange_strong(level, fresh, std::memory_order_acq_rel, std::memory_order_acquire)) {
            return fresh;
        }
        fresh->~Level();
        std::free(memory);
        return level;
    }

    // The word holding the address's bit (written to bit); null when the address
    // is not aligned, beyond the table, or, unless making is asked, has no region.
    Word* wordOf(const void* address, bool make, std::uint64_t& bit)
    {
        const auto value = reinterpret_cast<std::uintptr_t>(address);
        if ((value & ((std::uintptr_t{1} << slotShift) - 1)) != 0 || (value >> addressBits) != 0) {
            return nullptr;
        }
        Middle* middle = levelIn(top_[value >> middleShift], make);
        if (middle == nullptr) {
            return nullptr;
        }
        const std::uintptr_t regionIndex =
            (value >> regionShift) & ((std::uintptr_t{1} << (middleShift - regionShift)) - 1);
        Region* region = levelIn(middle->regions[regionIndex], make);
        if (region == nullptr) {
            return nullptr;
        }
        const std::uintptr_t slot = (value >> slotShift) & ((std::uintptr_t{1} << (regionShift - slotShift)) - 1);
        bit = std::uint64_t{1} << (slot % 64);
        return &region->words[slot / 64];
    }

    std::atomic<Middle*> top_[std::size_t{1} << (addressBits - middleShift)] = {};
};

struct LiveBlocks {
    AddressSet pointers;  // data addresses of pointer blocks
    AddressSet handles;   // handle records
};

// Never destroyed, so blocks freed by static destructors are still found.
LiveBlocks& liveBlocks()
{
    static LiveBlocks* blocks = new LiveBlocks();
    return *blocks;
}

bool isLive(AddressSet LiveBlocks::*set, const void* address)
{
    return (liveBlocks().*set).contains(address);
}

// Records a new block; false when the record itself cannot be made.
bool remember(AddressSet LiveBlocks::*set, const void* address)
{
    return (liveBlocks().*set).insert(address);
}

// Drops a block from the record; false when it was not a live block.
bool forget(AddressSet LiveBlocks::*set, const void* address)
{
    return (liveBlocks().*set).erase(address);
}

// The live blocks of one kind.
std::int64_t liveCount(AddressSet LiveBlocks::*set)
{
    return (liveBlocks().*set).size();
}

std::atomic<std::int64_t> failedAllocations{0};
// Fault injection: countdown to the failing allocation (0: off); with
// failForever every allocation from then on fails.
std::atomic<std::int32_t> failCountdown{0};
std::atomic<bool> failForever{false};
// Every call writes it: the initial-exec model reaches it without a call into the
// loader (the library is loaded with the program; two bytes fit the static TLS reserve).
#if defined(__GNUC__)
[[gnu::tls_model("initial-exec")]]
#endif
thread_local GSMemErr lastError = NoError;

bool allocationRefused()
{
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

BlockHeader* headerOf(const char* data)
{
    return reinterpret_cast<BlockHeader*>(const_cast<char*>(data) - sizeof(BlockHeader));
}

// Allocates a block with its header; null when refused or out of memory.
char* newBlock(GSSize size, bool clear)
{
    if (size < 0) {
        lastError = ErrParam;
        return nullptr;
    }
    if (allocationRefused()) {
        lastError = ErrMemoryFull;
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + static_cast<std::size_t>(size)));
    if (header == nullptr) {
        lastError = ErrMemoryFull;
        return nullptr;
    }
    header->size = size;
    char* data = reinterpret_cast<char*>(header + 1);
    if (clear && size > 0) {
        std::memset(data, 0, static_cast<std::size_t>(size));
    }
    return data;
}

void freeBlock(char* data)
{
    std::free(headerOf(data));
}

// Grows or shrinks a handle's block in place of its master pointer.
bool resizeHandleBlock(HandleRecord* record, GSSize size)
{
    if (allocationRefused()) {
        lastError = ErrMemoryFull;
        return false;
    }
    BlockHeader* header = record->master == nullptr ? nullptr : headerOf(record->master);
    auto* grown = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + static_cast<std::size_t>(size)));
    if (grown == nullptr) {
        lastError = ErrMemoryFull;
        return false;
    }
    grown->size = size;
    record->master = reinterpret_cast<char*>(grown + 1);
    return true;
}

// Answers the record of a live handle, null for anything else.
HandleRecord* recordOf(GSHandle handle)
{
    return isLive(&LiveBlocks::handles, handle) ? reinterpret_cast<HandleRecord*>(handle) : nullptr;
}

GSSize blockSize(const char* data)
{
    return data == nullptr ? 0 : headerOf(data)->size;
}

// Makes a new handle holding count bytes from bytes (may be null for count 0).
GSHandle newHandle(const char* bytes, GSSize count, bool clear)
{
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
    // The record and its block are one allocation as far as injection goes.
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + static_cast<std::size_t>(count)));
    if (header == nullptr || !remember(&LiveBlocks::handles, record)) {
        std::free(header);
        std::free(record);
        lastError = ErrMemoryFull;
        return nullptr;
    }
    header->size = count;
    record->master = reinterpret_cast<char*>(header + 1);
    if (bytes != nullptr && count > 0) {
        std::memcpy(record->master, bytes, static_cast<std::size_t>(count));
    } else if (clear && count > 0) {
        std::memset(record->master, 0, static_cast<std::size_t>(count));
    }
    return &record->master;
}

}  // namespace

GSPtr BMAllocatePtr(GSSize size, GSFlags flags, std::int32_t /*reserve*/)
{
    lastError = NoError;
    char* data = newBlock(size, (flags & ALLOCATE_CLEAR) != 0);
    if (data == nullptr) {
        return nullptr;
    }
    if (!remember(&LiveBlocks::pointers, data)) {
        freeBlock(data);
        lastError = ErrMemoryFull;
        return nullptr;
    }
    return data;
}

GSSize BMGetPtrSize(GSConstPtr pointer)
{
    lastError = NoError;
    if (pointer == nullptr) {
        return 0;
    }
    if (!isLive(&LiveBlocks::pointers, pointer)) {
        lastError = ErrBadBlock;
        return 0;
    }
    return blockSize(pointer);
}

void BMKillPtr(GSPtr* pointer)
{
    lastError = NoError;
    if (pointer == nullptr || *pointer == nullptr) {
        return;
    }
    if (!forget(&LiveBlocks::pointers, *pointer)) {
        lastError = ErrBadBlock;
        return;
    }
    freeBlock(*pointer);
    *pointer = nullptr;
}

GSHandle BMAllocateHandle(GSSize size, GSFlags flags, std::int32_t /*reserve*/)
{
    lastError = NoError;
    return newHandle(nullptr, size, (flags & ALLOCATE_CLEAR) != 0);
}

GSSize BMGetHandleSize(GSHandle handle)
{
    lastError = NoError;
    if (handle == nullptr) {
        return 0;
    }
    if (recordOf(handle) == nullptr) {
        lastError = ErrBadBlock;
        return 0;
    }
    return blockSize(*handle);
}

void BMKillHandle(GSHandle* handle)
{
    lastError = NoError;
    if (handle == nullptr || *handle == nullptr) {
        return;
    }
    if (!forget(&LiveBlocks::handles, *handle)) {
        lastError = ErrBadBlock;
        return;
    }
    auto* record = reinterpret_cast<HandleRecord*>(*handle);
    if (record->master != nullptr) {
        freeBlock(record->master);
    }
    std::free(record);
    *handle = nullptr;
}

void BMHandleToHandle(GSHandle source, GSHandle* destination)
{
    lastError = NoError;
    if (destination == nullptr) {
        lastError = ErrParam;
        return;
    }
    if (source != nullptr && recordOf(source) == nullptr) {
        lastError = ErrBadBlock;
        return;
    }
    const char* bytes = source == nullptr ? nullptr : *source;
    GSHandle copy = newHandle(bytes, blockSize(bytes), false);
    if (copy != nullptr) {
        *destination = copy;
    }
}

void BMPtrToHandle(GSConstPtr pointer, GSHandle* destination, GSSize count)
{
    lastError = NoError;
    if (destination == nullptr || (pointer == nullptr && count > 0)) {
        lastError = ErrParam;
        return;
    }
    GSHandle copy = newHandle(pointer, count, false);
    if (copy != nullptr) {
        *destination = copy;
    }
}

void BMHandleAndHandle(GSHandle source, GSHandle destination)
{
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
    if (count == 0) {
        return;
    }
    const GSSize oldSize = blockSize(target->master);
    // source may be destination itself: its bytes move with the reallocation.
    const bool same = source == destination;
    if (!resizeHandleBlock(target, oldSize + count)) {
        return;
    }
    const char* from = same ? target->master : *source;
    std::memmove(target->master + oldSize, from, static_cast<std::size_t>(count));
}

void BMPtrAndHandle(GSConstPtr pointer, GSHandle destination, GSSize count)
{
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
    std::memcpy(target->master + oldSize, pointer, static_cast<std::size_t>(count));
}

GSMemErr BMError()
{
    return lastError;
}

void BNCopyMemory(void* destination, const void* source, GSSize count)
{
    if (count > 0 && destination != nullptr && source != nullptr) {
        std::memmove(destination, source, static_cast<std::size_t>(count));
    }
}

void BNFillMemory(void* destination, GSSize count, unsigned char value)
{
    if (count > 0 && destination != nullptr) {
        std::memset(destination, value, static_cast<std::size_t>(count));
    }
}

namespace GS {

std::int64_t MemoryManager::GetLivePointerCount()
{
    return liveCount(&LiveBlocks::pointers);
}

std::int64_t MemoryManager::GetLiveHandleCount()
{
    return liveCount(&LiveBlocks::handles);
}

void MemoryManager::FailAllocation(std::int32_t nth)
{
    failForever.store(false);
    failCountdown.store(nth > 0 ? nth : 0);
}

void MemoryManager::FailAllocationsFrom(std::int32_t nth)
{
    failForever.store(nth > 0);
    failCountdown.store(nth > 0 ? nth : 0);
}

void MemoryManager::ResetFailures()
{
    failForever.store(false);
    failCountdown.store(0);
    failedAllocations.store(0);
}

std::int64_t MemoryManager::GetFailedAllocationCount()
{
    return failedAllocations.load();
}

}  // namespace GS
