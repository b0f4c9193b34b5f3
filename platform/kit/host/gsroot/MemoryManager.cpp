#include "host/gsroot/MemoryManager.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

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

// A set of addresses without a node per entry: open addressing with linear
// probing, deletion by shifting back, grown at half load. Its table comes from
// malloc, never from the manager itself.
class AddressSet {
public:
    AddressSet() = default;
    AddressSet(const AddressSet&) = delete;
    AddressSet& operator=(const AddressSet&) = delete;
    ~AddressSet() { std::free(slots_); }

    bool contains(const void* address) const
    {
        if (count_ == 0) {
            return false;
        }
        for (std::size_t slot = home(address);; slot = (slot + 1) & mask_) {
            if (slots_[slot] == address) {
                return true;
            }
            if (slots_[slot] == nullptr) {
                return false;
            }
        }
    }

    // False when the table cannot grow.
    bool insert(const void* address)
    {
        if ((count_ + 1) * 2 > capacity_ && !grow()) {
            return false;
        }
        place(address);
        ++count_;
        return true;
    }

    std::size_t size() const { return count_; }

    // False when address is not in the set.
    bool erase(const void* address)
    {
        if (count_ == 0) {
            return false;
        }
        std::size_t slot = home(address);
        while (slots_[slot] != address) {
            if (slots_[slot] == nullptr) {
                return false;
            }
            slot = (slot + 1) & mask_;
        }
        // Shift later entries of the run back so that no probe stops early.
        std::size_t hole = slot;
        for (std::size_t next = (hole + 1) & mask_; slots_[next] != nullptr; next = (next + 1) & mask_) {
            const std::size_t wanted = home(slots_[next]);
            // Move it when its home does not lie cyclically in (hole, next].
            const bool between = hole <= next ? (hole < wanted && wanted <= next) : (hole < wanted || wanted <= next);
            if (!between) {
                slots_[hole] = slots_[next];
                hole = next;
            }
        }
        slots_[hole] = nullptr;
        --count_;
        return true;
    }

private:
    std::size_t home(const void* address) const
    {
        // Blocks are 16-byte aligned: mix the bits above.
        const auto bits = reinterpret_cast<std::uintptr_t>(address) >> 4;
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 20) & mask_;
    }

    void place(const void* address)
    {
        std::size_t slot = home(address);
        while (slots_[slot] != nullptr) {
            slot = (slot + 1) & mask_;
        }
        slots_[slot] = address;
    }

    bool grow()
    {
        const std::size_t capacity = capacity_ == 0 ? 64 : capacity_ * 2;
        auto* slots = static_cast<const void**>(std::calloc(capacity, sizeof(const void*)));
        if (slots == nullptr) {
            return false;
        }
        const void** old = slots_;
        const std::size_t oldCapacity = capacity_;
        slots_ = slots;
        capacity_ = capacity;
        mask_ = capacity - 1;
        for (std::size_t slot = 0; slot < oldCapacity; ++slot) {
            if (old[slot] != nullptr) {
                place(old[slot]);
            }
        }
        std::free(old);
        return true;
    }

    const void** slots_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

// A lock held for a few instructions: cheaper than a mutex when nobody waits.
class SpinLock {
public:
    void lock()
    {
        while (locked_.exchange(true, std::memory_order_acquire)) {
            while (locked_.load(std::memory_order_relaxed)) {
                std::this_thread::yield();
            }
        }
    }
    void unlock() { locked_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> locked_{false};
};

// The blocks handed out and not yet freed, in shards with a lock each so that
// threads seldom wait on one another. Blocks are checked by looking them up
// here, never by reading at the address the caller gives: that memory may be
// foreign, too small, or already freed.
struct alignas(64) Shard {
    SpinLock lock;
    AddressSet pointers;  // data addresses of pointer blocks
    AddressSet handles;   // handle records
};

constexpr std::size_t shardCount = 64;

struct LiveBlocks {
    Shard shards[shardCount];

    Shard& shardOf(const void* address)
    {
        const auto bits = reinterpret_cast<std::uintptr_t>(address) >> 4;
        return shards[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 58) % shardCount];
    }
};

// Never destroyed, so blocks freed by static destructors are still found.
LiveBlocks& liveBlocks()
{
    static LiveBlocks* blocks = new LiveBlocks();
    return *blocks;
}

bool isLive(AddressSet Shard::*set, const void* address)
{
    Shard& shard = liveBlocks().shardOf(address);
    const std::lock_guard<SpinLock> guard(shard.lock);
    return (shard.*set).contains(address);
}

// Records a new block; false when the record itself cannot be allocated.
bool remember(AddressSet Shard::*set, const void* address)
{
    Shard& shard = liveBlocks().shardOf(address);
    const std::lock_guard<SpinLock> guard(shard.lock);
    return (shard.*set).insert(address);
}

// Drops a block from the record; false when it was not a live block.
bool forget(AddressSet Shard::*set, const void* address)
{
    Shard& shard = liveBlocks().shardOf(address);
    const std::lock_guard<SpinLock> guard(shard.lock);
    return (shard.*set).erase(address);
}

// The live blocks of one kind: the sizes of the shards' sets, which change under their locks.
std::int64_t liveCount(AddressSet Shard::*set)
{
    std::int64_t count = 0;
    for (Shard& shard : liveBlocks().shards) {
        const std::lock_guard<SpinLock> guard(shard.lock);
        count += static_cast<std::int64_t>((shard.*set).size());
    }
    return count;
}

std::atomic<std::int64_t> failedAllocations{0};
// Fault injection: countdown to the failing allocation (0: off); with
// failForever every allocation from then on fails.
std::atomic<std::int32_t> failCountdown{0};
std::atomic<bool> failForever{false};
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
    return isLive(&Shard::handles, handle) ? reinterpret_cast<HandleRecord*>(handle) : nullptr;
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
    if (header == nullptr || !remember(&Shard::handles, record)) {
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
    if (!remember(&Shard::pointers, data)) {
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
    if (!isLive(&Shard::pointers, pointer)) {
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
    if (!forget(&Shard::pointers, *pointer)) {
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
    if (!forget(&Shard::handles, *handle)) {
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
    return liveCount(&Shard::pointers);
}

std::int64_t MemoryManager::GetLiveHandleCount()
{
    return liveCount(&Shard::handles);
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
