#include "geometry/VertexBlocks.h"

#include <mutex>
#include <new>
#include <type_traits>

namespace orvanta {

static_assert(VertexBlocks::blockSize % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

#if defined(ORVANTA_VERTEX_BLOCKS_FROM_HEAP)

void* VertexBlocks::take()
{
    return ::operator new(blockSize);
}

void VertexBlocks::give(void* block) noexcept
{
    ::operator delete(block);
}

#else

namespace {

// A free block. The first block of a run in the shared list also says where the next run
// starts and how many blocks its own run holds.
struct FreeBlock {
    FreeBlock* next;
    FreeBlock* nextRun;
    std::size_t count;
};

constexpr std::size_t blockBytes = VertexBlocks::blockSize;
static_assert(sizeof(FreeBlock) <= blockBytes);
// Blocks pass between a thread and the shared list a run at a time, so that the lock is
// taken once for that many blocks.
constexpr std::size_t runLength = 256;
// Slabs grow from this many blocks to the largest, so that a process that makes a few
// vertices keeps little.
constexpr std::size_t firstSlabBlocks = 256;
constexpr std::size_t largestSlabBlocks = 8192;

// The runs of free blocks that threads gave up, and what is left of the newest slab. Never
// destroyed, so that a vertex deleted late in the process's end still finds it.
struct SharedBlocks {
    std::mutex mutex;
    FreeBlock* runs = nullptr;
    char* rest = nullptr;
    char* restEnd = nullptr;
    // The newest slab; the first block of each holds the slab made before it.
    void* slabs = nullptr;
    std::size_t slabBlocks = firstSlabBlocks;
};
// Holds the shared blocks without ever destroying them, whatever the mutex's destructor.
union NeverDestroyed {
    SharedBlocks blocks;
    constexpr NeverDestroyed() : blocks() {}
    ~NeverDestroyed() {}
};
constinit NeverDestroyed sharedStore;
SharedBlocks& shared = sharedStore.blocks;

enum class ThreadState : unsigned char { unregistered, live, ended };

// A thread's free blocks: the ones it hands out first, up to a run, and one full run in
// reserve, so that a thread taking and giving about a run's border does not take the lock
// each time.
struct ThreadBlocks {
    FreeBlock* active = nullptr;
    std::size_t activeCount = 0;
    FreeBlock* spare = nullptr;
    ThreadState state = ThreadState::unregistered;
};
constinit thread_local ThreadBlocks local;

// Puts a run onto the shared list; the caller holds the lock.
void pushRun(FreeBlock* run, std::size_t count)
{
    run->count = count;
    run->nextRun = shared.runs;
    shared.runs = run;
}

// At a thread's end its free blocks go to the shared list; blocks it frees after that go
// there one by one.
struct ThreadEnd {
    ThreadEnd() = default;
    ThreadEnd(const ThreadEnd&) = delete;
    ThreadEnd& operator=(const ThreadEnd&) = delete;
    ~ThreadEnd()
    {
        ThreadBlocks& blocks = local;
        const std::lock_guard lock(shared.mutex);
        if (blocks.active != nullptr)
            pushRun(blocks.active, blocks.activeCount);
        if (blocks.spare != nullptr)
            pushRun(blocks.spare, runLength);
        blocks = ThreadBlocks{nullptr, 0, nullptr, ThreadState::ended};
    }
};

void registerThreadEnd(ThreadBlocks& blocks)
{
    thread_local ThreadEnd end;
    blocks.state = ThreadState::live;
}

// A run of new blocks from the newest slab, or from a new one; the caller holds the lock.
FreeBlock* carveRun(std::size_t& count)
{
    if (shared.rest == shared.restEnd) {
        char* slab = static_cast<char*>(::operator new(shared.slabBlocks* blockBytes));
        *reinterpret_cast<void**>(slab) = shared.slabs;
        shared.slabs = slab;
        shared.rest = slab + blockBytes;
        shared.restEnd = slab + shared.slabBlocks * blockBytes;
        if (shared.slabBlocks < largestSlabBlocks)
            shared.slabBlocks *= 2;
    }
    const std::size_t left = static_cast<std::size_t>(shared.restEnd - shared.rest) / blockBytes;
    count = left < runLength ? left : runLength;
    FreeBlock* run = nullptr;
    for (std::size_t k = count; k > 0; --k) {
        auto* block = reinterpret_cast<FreeBlock*>(shared.rest + (k - 1) * blockBytes);
        block->next = run;
        run = block;
    }
    shared.rest += count * blockBytes;
    return run;
}

// A run of free blocks from the shared list or a new slab, with its count.
FreeBlock* takeRun(std::size_t& count)
{
    const std::lock_guard lock(shared.mutex);
    if (FreeBlock* run = shared.runs) {
        shared.runs = run->nextRun;
        count = run->count;
        return run;
    }
    return carveRun(count);
}

void* takeSlowly(ThreadBlocks& blocks)
{
    if (blocks.state == ThreadState::ended) {
        // The thread's own lists are gone: one block from the shared list.
        std::size_t count = 0;
        FreeBlock* run = takeRun(count);
        if (count > 1) {
            const std::lock_guard lock(shared.mutex);
            pushRun(run->next, count - 1);
        }
        return run;
    }
    if (blocks.state == ThreadState::unregistered)
        registerThreadEnd(blocks);
    if (blocks.spare != nullptr) {
        blocks.active = blocks.spare;
        blocks.activeCount = runLength;
        blocks.spare = nullptr;
    } else {
        blocks.active = takeRun(blocks.activeCount);
    }
    FreeBlock* block = blocks.active;
    blocks.active = block->next;
    --blocks.activeCount;
    return block;
}

void giveSlowly(ThreadBlocks& blocks, FreeBlock* block) noexcept
{
    if (blocks.state == ThreadState::ended) {
        block->next = nullptr;
        const std::lock_guard lock(shared.mutex);
        pushRun(block, 1);
        return;
    }
    if (blocks.state == ThreadState::unregistered)
        registerThreadEnd(blocks);
    if (blocks.activeCount == runLength) {
        if (blocks.spare != nullptr) {
            const std::lock_guard lock(shared.mutex);
            pushRun(blocks.spare, runLength);
        }
        blocks.spare = blocks.active;
        blocks.active = nullptr;
        blocks.activeCount = 0;
    }
    block->next = blocks.active;
    blocks.active = block;
    ++blocks.activeCount;
}

}  // namespace

void* VertexBlocks::take()
{
    ThreadBlocks& blocks = local;
    if (FreeBlock* block = blocks.active) {
        blocks.active = block->next;
        --blocks.activeCount;
        return block;
    }
    return takeSlowly(blocks);
}

void VertexBlocks::give(void* block) noexcept
{
    if (block == nullptr)
        return;
    ThreadBlocks& blocks = local;
    auto* freed = static_cast<FreeBlock*>(block);
    if (blocks.state != ThreadState::live || blocks.activeCount == runLength) {
        giveSlowly(blocks, freed);
        return;
    }
    freed->next = blocks.active;
    blocks.active = freed;
    ++blocks.activeCount;
}

#endif

}  // namespace orvanta
