#include "host/gsroot/MemoryManager.h"

#include "standin/gsroot/AddressSet.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace {

// Every block starts with its size and where it came from; 16 bytes keep malloc's alignment.
struct alignas(16) BlockHeader {
    std::int64_t size;
    std::uint32_t sizeClass;  // largeBlock for a block of its own from malloc
    std::uint32_t state;      // liveMark while handed out, freedMark once freed
};
static_assert(sizeof(BlockHeader) == 16);

constexpr std::uint32_t largeBlock = UINT32_MAX;
constexpr std::uint32_t liveMark = 0xB10CA11Eu;
constexpr std::uint32_t freedMark = 0xF7EEB10Cu;

// Pooling hides freed blocks from the address sanitizer: it sees every block then.
#if defined(__SANITIZE_ADDRESS__) || defined(ORVANTA_ADDRESS_SANITIZER)
constexpr bool poolSmallBlocks = false;
#else
constexpr bool poolSmallBlocks = true;
#endif

// Thread-local values every call reaches: the initial-exec model reaches them without a
// call into the loader (the library is loaded with the program).
#if defined(__GNUC__)
#define INITIAL_EXEC_TLS [[gnu::tls_model("initial-exec")]]
#else
#define INITIAL_EXEC_TLS
#endif

// Runs Owner::retireThread when the thread that first touched it ends.
template <class Owner>
struct ThreadRetirer {
    ThreadRetirer() = default;
    ThreadRetirer(const ThreadRetirer&) = delete;
    ThreadRetirer& operator=(const ThreadRetirer&) = delete;
    ~ThreadRetirer() { Owner::retireThread(); }
};

// Small blocks (header included, 32 to 512 bytes in steps of 16) are kept for reuse by size
// class instead of going back to malloc: reading and writing a document make and free a few
// short-lived objects per element. Each thread keeps its own lists without a lock and hands its surplus
// to a shared depot in batches, so a block freed on another thread than the one that made it
// serves that thread or, through the depot, any other, and no list grows without bound; a
// thread that ends gives back all it kept. The memory stays with the process.
class SmallBlocks {
public:
    static constexpr std::size_t step = 16;
    static constexpr std::size_t smallest = 32;
    static constexpr std::size_t largest = 512;
    static constexpr std::size_t classCount = (largest - smallest) / step + 1;

    // The class of a block of bytes (header included), or largeBlock beyond the pool.
    static std::uint32_t classOf(std::size_t bytes)
    {
        if (!poolSmallBlocks || bytes > largest)
            return largeBlock;
        return static_cast<std::uint32_t>((std::max(bytes, smallest) - smallest + step - 1) / step);
    }

    static std::size_t bytesOf(std::uint32_t sizeClass) { return smallest + sizeClass * step; }

    // A block of the class, its header not yet written; null when memory runs out.
    static char* take(std::uint32_t sizeClass)
    {
        ThreadLists* lists = threadLists;
        if (lists != nullptr) {
            FreeList& list = lists->lists[sizeClass];
            if (char* block = list.head) {
                list.head = linksOf(block)->next;
                --list.count;
                // Blocks freed long ago are cold: the next one is fetched while this is used.
                __builtin_prefetch(list.head, 1);
                return block;
            }
        }
        return refill(sizeClass);
    }

    // Keeps a block of the class for reuse.
    static void give(char* block, std::uint32_t sizeClass)
    {
        ThreadLists* lists = threadLists;
        if (lists == nullptr) {
            lists = listsOfThisThread();
            if (lists == nullptr) {
                linksOf(block)->next = nullptr;
                depot().putBatch(sizeClass, block, 1);
                return;
            }
        }
        FreeList& list = lists->lists[sizeClass];
        linksOf(block)->next = list.head;
        list.head = block;
        if (++list.count >= 2 * batchBlocks)
            spill(list, sizeClass);
    }

private:
    static constexpr std::uint32_t batchBlocks = 64;
    static constexpr std::size_t regionBytes = 64 * 1024;

    // A free block's links, in its payload (its header stays).
    struct Links {
        char* next;       // within a list or a batch
        char* nextBatch;  // the depot's next batch, on a batch's first block
    };
    static Links* linksOf(char* block) { return reinterpret_cast<Links*>(block + sizeof(BlockHeader)); }

    struct FreeList {
        char* head = nullptr;
        std::uint32_t count = 0;
    };

    struct ThreadLists {
        FreeList lists[classCount];
        char* carve = nullptr;  // the unused rest of the thread's region
        char* carveEnd = nullptr;
    };

    // What threads hand over: batches of blocks per class (a batch's count in its first
    // block's header) and the unused rests of regions of threads that ended.
    class Depot {
    public:
        void putBatch(std::uint32_t sizeClass, char* first, std::uint32_t count)
        {
            reinterpret_cast<BlockHeader*>(first)->size = count;
            const std::lock_guard<std::mutex> lock(guard_);
            linksOf(first)->nextBatch = batches_[sizeClass].load(std::memory_order_relaxed);
            batches_[sizeClass].store(first, std::memory_order_relaxed);
        }

        // A batch of the class and its count; null when there is none.
        char* takeBatch(std::uint32_t sizeClass, std::uint32_t& count)
        {
            // Looked at without the lock first: most misses find the depot empty.
            if (batches_[sizeClass].load(std::memory_order_relaxed) == nullptr)
                return nullptr;
            const std::lock_guard<std::mutex> lock(guard_);
            char* first = batches_[sizeClass].load(std::memory_order_relaxed);
            if (first == nullptr)
                return nullptr;
            batches_[sizeClass].store(linksOf(first)->nextBatch, std::memory_order_relaxed);
            count = static_cast<std::uint32_t>(reinterpret_cast<BlockHeader*>(first)->size);
            return first;
        }

        void putRest(char* begin, char* end)
        {
            const std::lock_guard<std::mutex> lock(guard_);
            rests_ = new (begin) Rest{rests_, end};
        }

        bool takeRest(char*& begin, char*& end)
        {
            const std::lock_guard<std::mutex> lock(guard_);
            if (rests_ == nullptr)
                return false;
            Rest* rest = rests_;
            rests_ = rest->next;
            begin = reinterpret_cast<char*>(rest);
            end = rest->end;
            return true;
        }

    private:
        struct Rest {
            Rest* next;
            char* end;
        };
        std::mutex guard_;
        std::atomic<char*> batches_[classCount] = {};
        Rest* rests_ = nullptr;
    };

    friend struct ThreadRetirer<SmallBlocks>;

    // Gives the thread's lists back when the thread ends.
    static void retireThread()
    {
        threadEnded = true;
        ThreadLists* lists = threadLists;
        threadLists = nullptr;
        if (lists == nullptr)
            return;
        for (std::uint32_t sizeClass = 0; sizeClass < classCount; ++sizeClass) {
            FreeList& list = lists->lists[sizeClass];
            if (list.head != nullptr)
                depot().putBatch(sizeClass, list.head, list.count);
        }
        if (lists->carveEnd - lists->carve >= static_cast<std::ptrdiff_t>(smallest))
            depot().putRest(lists->carve, lists->carveEnd);
        lists->~ThreadLists();
        std::free(lists);
    }

    // Never destroyed: blocks are given back until the very end.
    static Depot& depot()
    {
        static Depot* kept = new Depot();
        return *kept;
    }

    // The calling thread's lists, made on first use; null once the thread is ending or
    // when there is no memory for them.
    [[gnu::noinline, gnu::cold]] static ThreadLists* listsOfThisThread()
    {
        if (threadEnded)
            return nullptr;
        void* memory = std::calloc(1, sizeof(ThreadLists));
        if (memory == nullptr)
            return nullptr;
        // Touching the retirer has it destroyed, and so the lists given back, at thread end.
        static thread_local ThreadRetirer<SmallBlocks> retirer;
        (void)&retirer;
        threadLists = new (memory) ThreadLists();
        return threadLists;
    }

    // Moves one batch from a long list to the depot.
    [[gnu::noinline]] static void spill(FreeList& list, std::uint32_t sizeClass)
    {
        char* first = list.head;
        char* last = first;
        for (std::uint32_t index = 1; index < batchBlocks; ++index)
            last = linksOf(last)->next;
        list.head = linksOf(last)->next;
        linksOf(last)->next = nullptr;
        list.count -= batchBlocks;
        depot().putBatch(sizeClass, first, batchBlocks);
    }

    // A block when the thread's list is empty: from a batch of the depot, else carved
    // (with more for the list) from the thread's region.
    [[gnu::noinline]] static char* refill(std::uint32_t sizeClass)
    {
        ThreadLists* lists = threadLists != nullptr ? threadLists : listsOfThisThread();
        const std::size_t bytes = bytesOf(sizeClass);
        if (lists == nullptr)
            return static_cast<char*>(std::malloc(bytes));
        FreeList& list = lists->lists[sizeClass];
        std::uint32_t count = 0;
        if (char* first = depot().takeBatch(sizeClass, count)) {
            list.head = linksOf(first)->next;
            list.count = count - 1;
            return first;
        }
        if (lists->carveEnd - lists->carve < static_cast<std::ptrdiff_t>(bytes) && !newRegion(*lists))
            return nullptr;
        char* block = lists->carve;
        lists->carve += bytes;
        // A few more for the list, so that a thread making many blocks carves in runs.
        for (std::uint32_t index = 1;
             index < batchBlocks / 4 && lists->carveEnd - lists->carve >= static_cast<std::ptrdiff_t>(bytes); ++index) {
            char* more = lists->carve;
            lists->carve += bytes;
            linksOf(more)->next = list.head;
            list.head = more;
            ++list.count;
        }
        return block;
    }

    // Gives the thread a region to carve from: a rest another thread left, else a new one.
    // The rest of the old region goes to the depot's lists by the largest class it holds.
    static bool newRegion(ThreadLists& lists)
    {
        char* begin = nullptr;
        char* end = nullptr;
        if (!depot().takeRest(begin, end)) {
            begin = static_cast<char*>(std::malloc(regionBytes));
            if (begin == nullptr)
                return false;
            end = begin + regionBytes;
        }
        // The old rest is smaller than the block asked for: it joins the list of the largest
        // class it holds.
        const auto rest = static_cast<std::size_t>(lists.carveEnd - lists.carve);
        if (rest >= smallest) {
            const auto sizeClass = static_cast<std::uint32_t>((rest - smallest) / step);
            auto* header = reinterpret_cast<BlockHeader*>(lists.carve);
            header->sizeClass = sizeClass;
            header->state = freedMark;
            give(lists.carve, sizeClass);
        }
        lists.carve = begin;
        lists.carveEnd = end;
        return true;
    }

    INITIAL_EXEC_TLS
    static thread_local ThreadLists* threadLists;
    INITIAL_EXEC_TLS
    static thread_local bool threadEnded;
};

// Larger blocks (1 KB to 256 KB, header included) a thread frees wait in a few places of
// its own for the next request they fit: an element's parameter list and memo parts are
// made and freed one element after another, and a block handed back to malloc each time is
// split for the small requests in between, so that the next comes from fresh memory.
class SpareBlocks {
public:
    static constexpr std::size_t smallest = 1024;
    static constexpr std::size_t largest = 256 * 1024;
    static constexpr std::size_t placeCount = 4;

    // A kept block of at least bytes and at most twice as many; null when none is.
    static BlockHeader* take(std::size_t bytes)
    {
        Places* places = threadPlaces;
        if (places == nullptr || bytes < smallest || bytes > largest)
            return nullptr;
        for (std::size_t index = 0; index < places->count; ++index) {
            Place& place = places->places[index];
            if (place.bytes >= bytes && place.bytes / 2 <= bytes) {
                BlockHeader* header = place.header;
                place = places->places[--places->count];
                return header;
            }
        }
        return nullptr;
    }

    // Keeps a freed block of bytes (header included); false when it is to go back to malloc.
    static bool keep(BlockHeader* header, std::size_t bytes)
    {
        if (!poolSmallBlocks || bytes < smallest || bytes > largest)
            return false;
        Places* places = threadPlaces != nullptr ? threadPlaces : placesOfThisThread();
        if (places == nullptr)
            return false;
        if (places->count == placeCount) {
            // The first kept makes room.
            std::free(places->places[0].header);
            std::move(places->places + 1, places->places + placeCount, places->places);
            --places->count;
        }
        places->places[places->count++] = Place{header, bytes};
        return true;
    }

private:
    struct Place {
        BlockHeader* header;
        std::size_t bytes;
    };
    struct Places {
        Place places[placeCount];
        std::size_t count;
    };

    friend struct ThreadRetirer<SpareBlocks>;

    // Frees the thread's kept blocks when the thread ends.
    static void retireThread()
    {
        threadEnded = true;
        Places* places = threadPlaces;
        threadPlaces = nullptr;
        if (places == nullptr)
            return;
        for (std::size_t index = 0; index < places->count; ++index)
            std::free(places->places[index].header);
        std::free(places);
    }

    [[gnu::noinline, gnu::cold]] static Places* placesOfThisThread()
    {
        if (threadEnded)
            return nullptr;
        void* memory = std::calloc(1, sizeof(Places));
        if (memory == nullptr)
            return nullptr;
        static thread_local ThreadRetirer<SpareBlocks> retirer;
        (void)&retirer;
        threadPlaces = new (memory) Places();
        return threadPlaces;
    }

    INITIAL_EXEC_TLS
    static thread_local Places* threadPlaces;
    INITIAL_EXEC_TLS
    static thread_local bool threadEnded;
};

// All are plain values: nothing needs destroying.
INITIAL_EXEC_TLS
thread_local SmallBlocks::ThreadLists* SmallBlocks::threadLists = nullptr;
INITIAL_EXEC_TLS
thread_local bool SmallBlocks::threadEnded = false;
INITIAL_EXEC_TLS
thread_local SpareBlocks::Places* SpareBlocks::threadPlaces = nullptr;
INITIAL_EXEC_TLS
thread_local bool SpareBlocks::threadEnded = false;

// The master pointer comes first so that the record's address is the handle.
struct HandleRecord {
    char* master;
};

struct LiveBlocks {
    GS::AddressSet pointers;  // data addresses of pointer blocks
    GS::AddressSet handles;   // handle records
};

// Never destroyed, so blocks freed by static destructors are still found.
LiveBlocks& liveBlocks()
{
    static LiveBlocks* blocks = new LiveBlocks();
    return *blocks;
}

bool isLive(GS::AddressSet LiveBlocks::*set, const void* address)
{
    return (liveBlocks().*set).contains(address);
}

// Records a new block; false when the record itself cannot be made.
bool remember(GS::AddressSet LiveBlocks::*set, const void* address)
{
    return (liveBlocks().*set).insert(address);
}

// Drops a block from the record; false when it was not a live block.
bool forget(GS::AddressSet LiveBlocks::*set, const void* address)
{
    return (liveBlocks().*set).erase(address);
}

// The live blocks of one kind.
std::int64_t liveCount(GS::AddressSet LiveBlocks::*set)
{
    return (liveBlocks().*set).size();
}

std::atomic<std::int64_t> failedAllocations{0};
// Fault injection: countdown to the failing allocation (0: off); with
// failForever every allocation from then on fails.
std::atomic<std::int32_t> failCountdown{0};
std::atomic<bool> failForever{false};
// Every call writes it (two bytes fit the static TLS reserve).
INITIAL_EXEC_TLS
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

// A block of bytes (header included), from the small blocks when pooled and small enough,
// else from the thread's spare large blocks or malloc, with its header written but for the
// size; null when out of memory.
BlockHeader* takeBlock(std::size_t bytes, bool pooled)
{
    const std::uint32_t sizeClass = pooled ? SmallBlocks::classOf(bytes) : largeBlock;
    BlockHeader* header = nullptr;
    if (sizeClass != largeBlock)
        header = reinterpret_cast<BlockHeader*>(SmallBlocks::take(sizeClass));
    else if (header = SpareBlocks::take(bytes); header == nullptr)
        header = static_cast<BlockHeader*>(std::malloc(bytes));
    if (header != nullptr) {
        header->sizeClass = sizeClass;
        header->state = liveMark;
    }
    return header;
}

// Frees a block from takeBlock.
void giveBlock(BlockHeader* header)
{
    header->state = freedMark;
    if (header->sizeClass == largeBlock) {
        if (!SpareBlocks::keep(header, sizeof(BlockHeader) + static_cast<std::size_t>(header->size)))
            std::free(header);
    } else
        SmallBlocks::give(reinterpret_cast<char*>(header), header->sizeClass);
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
    // Pointer blocks mostly hold values kept for long (texts): malloc keeps blocks made one
    // after another close together, where reused small blocks would scatter them.
    BlockHeader* header = takeBlock(sizeof(BlockHeader) + static_cast<std::size_t>(size), false);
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
    giveBlock(headerOf(data));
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
    grown->sizeClass = largeBlock;
    grown->state = liveMark;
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
    BlockHeader* header = takeBlock(sizeof(BlockHeader) + static_cast<std::size_t>(count), false);
    if (header == nullptr || !remember(&LiveBlocks::handles, record)) {
        std::free(header);
        std::free(record);
        lastError = ErrMemoryFull;
        return nullptr;
    }
    // Handle blocks grow in place through realloc: they never come from the small blocks.
    header->size = count;
    header->sizeClass = largeBlock;
    header->state = liveMark;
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

void* MemoryManager::Allocate(std::size_t size)
{
    if (size > SIZE_MAX - sizeof(BlockHeader))
        return nullptr;
    BlockHeader* header = takeBlock(sizeof(BlockHeader) + size, true);
    if (header == nullptr)
        return nullptr;
    header->size = static_cast<std::int64_t>(size);
    return header + 1;
}

void MemoryManager::Free(void* block)
{
    if (block == nullptr)
        return;
    BlockHeader* header = headerOf(static_cast<char*>(block));
    if (header->state != liveMark) {
        std::fputs("GS::MemoryManager::Free: a block freed twice or not made by Allocate\n", stderr);
        std::abort();
    }
    giveBlock(header);
}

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
