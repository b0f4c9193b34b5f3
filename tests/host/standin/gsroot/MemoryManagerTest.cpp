/*
 * These tests cover the manager behind the BM calls. Pointers and handles carry their size and are
 * counted while alive, refusals set BMError, and blocks the manager did not make or has already
 * freed are rejected. The object memory of Allocate and Free is checked for alignment, for keeping
 * live blocks apart, and for reuse across threads. Failure injection makes chosen allocations
 * fail, and the fixture's leak check needs every block made in a test to be killed before the test
 * ends.
 */
#include "host/gsroot/MemoryManager.h"

#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <barrier>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace {

// Tests built on this fixture fall under its leak check, so each one kills all it makes.
class MemoryManagerTest : public MemoryLeakTest {};

TEST_F(MemoryManagerTest, PointersCarryTheirSizeAndAreCounted)
{
    // Counts are compared with the value read first rather than with zero.
    const auto before = GS::MemoryManager::GetLivePointerCount();
    GSPtr pointer = BMAllocatePtr(10, ALLOCATE_CLEAR, 0);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(BMError(), NoError);
    EXPECT_EQ(BMGetPtrSize(pointer), 10);
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), before + 1);
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(pointer[index], 0);
    }
    // A size of zero still gives a real block of size 0, and that block must be killed like any
    // other.
    GSPtr empty = BMAllocatePtr(0, 0, 0);
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(BMGetPtrSize(empty), 0);
    BMKillPtr(&empty);
    BMKillPtr(&pointer);
    EXPECT_EQ(pointer, nullptr);
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), before);
    // Killing through a null pointer does nothing and leaves BMError at NoError.
    BMKillPtr(&pointer);  // null: nothing
    EXPECT_EQ(BMError(), NoError);
    EXPECT_EQ(BMGetPtrSize(nullptr), 0);
}

TEST_F(MemoryManagerTest, NegativeSizesAreRefused)
{
    // A negative size is refused with ErrParam, and for pointers and handles alike the call
    // returns null.
    EXPECT_EQ(BMAllocatePtr(-1, 0, 0), nullptr);
    EXPECT_EQ(BMError(), ErrParam);
    EXPECT_EQ(BMAllocateHandle(-1, 0, 0), nullptr);
    EXPECT_EQ(BMError(), ErrParam);
}

TEST_F(MemoryManagerTest, HandlesCarryTheirSizeAndAreCounted)
{
    const auto before = GS::MemoryManager::GetLiveHandleCount();
    GSHandle handle = BMAllocateHandle(3, ALLOCATE_CLEAR, 0);
    ASSERT_NE(handle, nullptr);
    ASSERT_NE(*handle, nullptr);
    EXPECT_EQ(BMGetHandleSize(handle), 3);
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), before + 1);
    std::memcpy(*handle, "abc", 3);

    GSHandle copy = nullptr;
    // A new handle with the same three bytes is made into copy.
    BMHandleToHandle(handle, &copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::memcmp(*copy, "abc", 3), 0);

    // The bytes of handle are appended to copy: 3 plus 3 gives 6 bytes, "abcabc", and the two
    // bytes from the pointer then make 8.
    BMHandleAndHandle(handle, copy);
    EXPECT_EQ(BMGetHandleSize(copy), 6);
    EXPECT_EQ(std::memcmp(*copy, "abcabc", 6), 0);
    BMPtrAndHandle("xy", copy, 2);
    EXPECT_EQ(std::memcmp(*copy, "abcabcxy", 8), 0);

    GSHandle fromPointer = nullptr;
    BMPtrToHandle("hello", &fromPointer, 5);
    EXPECT_EQ(BMGetHandleSize(fromPointer), 5);
    EXPECT_EQ(std::memcmp(*fromPointer, "hello", 5), 0);

    BMKillHandle(&fromPointer);
    BMKillHandle(&copy);
    BMKillHandle(&handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(GS::MemoryManager::GetLiveHandleCount(), before);
}

TEST_F(MemoryManagerTest, AppendingAHandleToItselfDoublesIt)
{
    GSHandle handle = BMAllocateHandle(2, 0, 0);
    std::memcpy(*handle, "ab", 2);
    // The 2 source bytes must be read before the handle grows, so appending the handle to itself
    // gives "abab", 4 bytes long.
    BMHandleAndHandle(handle, handle);
    EXPECT_EQ(BMGetHandleSize(handle), 4);
    EXPECT_EQ(std::memcmp(*handle, "abab", 4), 0);
    BMKillHandle(&handle);
}

TEST_F(MemoryManagerTest, NullArgumentsSetErrors)
{
    GSHandle handle = BMAllocateHandle(1, 0, 0);
    // A null target handle gives ErrNilHandle, while a null source pointer or a null out-parameter
    // gives ErrParam.
    BMHandleAndHandle(handle, nullptr);
    EXPECT_EQ(BMError(), ErrNilHandle);
    BMPtrAndHandle(nullptr, handle, 3);
    EXPECT_EQ(BMError(), ErrParam);
    BMPtrToHandle(nullptr, &handle, 3);
    EXPECT_EQ(BMError(), ErrParam);
    BMHandleToHandle(handle, nullptr);
    EXPECT_EQ(BMError(), ErrParam);
    EXPECT_EQ(BMGetHandleSize(handle), 1) << "failed calls leave the handle";
    BMKillHandle(&handle);
}

TEST_F(MemoryManagerTest, ForeignBlocksAreRefused)
{
    alignas(16) char foreign[64] = {};
    GSPtr pointer = foreign + 32;
    EXPECT_EQ(BMGetPtrSize(pointer), 0);
    EXPECT_EQ(BMError(), ErrBadBlock);
    BMKillPtr(&pointer);
    EXPECT_EQ(BMError(), ErrBadBlock);
    // A refused kill leaves the caller's variable as it was, unlike a successful one, which nulls
    // it.
    EXPECT_EQ(pointer, foreign + 32);
    GSHandle handle = reinterpret_cast<GSHandle>(foreign + 16);
    EXPECT_EQ(BMGetHandleSize(handle), 0);
    EXPECT_EQ(BMError(), ErrBadBlock);
    BMKillHandle(&handle);
    EXPECT_EQ(BMError(), ErrBadBlock);
    // A pointer is no handle block and the other way round.
    GSHandle real = BMAllocateHandle(4, 0, 0);
    // The master pointer inside a real handle is not taken as a pointer block.
    EXPECT_EQ(BMGetPtrSize(*real), 0);
    EXPECT_EQ(BMError(), ErrBadBlock);
    BMKillHandle(&real);
}

TEST_F(MemoryManagerTest, ForeignBlocksAreRefusedWithoutReadingAroundThem)
{
    // Exact-size heap blocks: the manager may not look outside what it was given.
    auto* bytes = new char[4]();
    GSPtr pointer = bytes;
    EXPECT_EQ(BMGetPtrSize(pointer), 0);
    EXPECT_EQ(BMError(), ErrBadBlock);
    BMKillPtr(&pointer);
    EXPECT_EQ(BMError(), ErrBadBlock);
    EXPECT_EQ(pointer, bytes);
    // This has the shape of a handle, a heap pointer to bytes, but the manager never made it.
    auto* master = new char*(bytes);
    GSHandle handle = master;
    EXPECT_EQ(BMGetHandleSize(handle), 0);
    EXPECT_EQ(BMError(), ErrBadBlock);
    BMKillHandle(&handle);
    EXPECT_EQ(BMError(), ErrBadBlock);
    GSHandle target = BMAllocateHandle(1, 0, 0);
    // Both append calls refuse the foreign source with ErrBadBlock and leave the target at its
    // single byte.
    BMHandleAndHandle(handle, target);
    EXPECT_EQ(BMError(), ErrBadBlock);
    BMPtrAndHandle("x", handle, 1);
    EXPECT_EQ(BMError(), ErrBadBlock);
    EXPECT_EQ(BMGetHandleSize(target), 1);
    BMKillHandle(&target);
    delete master;
    delete[] bytes;
}

TEST_F(MemoryManagerTest, BlocksFreedThroughACopyAreRefusedAfterwards)
{
    GSPtr pointer = BMAllocatePtr(8, 0, 0);
    // The copy keeps the address after the kill through pointer nulls that variable. It must then
    // be refused with ErrBadBlock, not freed a second time.
    GSPtr stale = pointer;
    BMKillPtr(&pointer);
    EXPECT_EQ(BMGetPtrSize(stale), 0);
    EXPECT_EQ(BMError(), ErrBadBlock);
    BMKillPtr(&stale);
    EXPECT_EQ(BMError(), ErrBadBlock);
    GSHandle handle = BMAllocateHandle(8, 0, 0);
    GSHandle staleHandle = handle;
    BMKillHandle(&handle);
    EXPECT_EQ(BMGetHandleSize(staleHandle), 0);
    EXPECT_EQ(BMError(), ErrBadBlock);
    BMKillHandle(&staleHandle);
    EXPECT_EQ(BMError(), ErrBadBlock);
}

TEST_F(MemoryManagerTest, LiveBlocksAgreeWithAPlainRecordOnRandomWork)
{
    // Blocks made and freed at random, and addresses inside, just before and just after
    // live and freed blocks: only the live blocks are accepted, each exactly once.
    std::mt19937 random(4242);
    // Actions 0 to 4 make a block, 5 to 7 free one, and 8 to 9 probe an address. A block is also
    // made whenever nothing is live, so there is always something to free.
    std::uniform_int_distribution<int> action(0, 9);
    std::uniform_int_distribution<int> size(0, 300);
    std::vector<GSPtr> live;
    std::set<GSConstPtr> liveSet;
    std::vector<GSConstPtr> probes;
    const auto before = GS::MemoryManager::GetLivePointerCount();
    for (int step = 0; step < 20000; ++step) {
        const int what = action(random);
        if (what < 5 || live.empty()) {
            GSPtr pointer = BMAllocatePtr(size(random), 0, 0);
            ASSERT_NE(pointer, nullptr);
            live.push_back(pointer);
            liveSet.insert(pointer);
            // Each new block adds probes just before it and inside it. Each probe must be refused
            // unless it falls on the start of a live block, which the liveSet comparison allows
            // for.
            for (const int offset : {-16, -8, -1, 1, 8, 16, 64})
                probes.push_back(pointer + offset);
        } else if (what < 8) {
            std::uniform_int_distribution<std::size_t> any(0, live.size() - 1);
            const std::size_t index = any(random);
            GSPtr pointer = live[index];
            liveSet.erase(pointer);
            live[index] = live.back();
            live.pop_back();
            // The freed address becomes a probe, which must now be refused unless a later
            // allocation reuses it and puts it back into liveSet.
            probes.push_back(pointer);
            BMKillPtr(&pointer);
            ASSERT_EQ(BMError(), NoError);
            ASSERT_EQ(pointer, nullptr);
        } else if (!probes.empty()) {
            std::uniform_int_distribution<std::size_t> any(0, probes.size() - 1);
            const GSConstPtr probe = probes[any(random)];
            BMGetPtrSize(probe);
            // BMGetPtrSize must succeed for exactly the addresses in liveSet.
            ASSERT_EQ(BMError() == NoError, liveSet.count(probe) == 1) << "step " << step;
        }
        if (step % 250 == 0) {
            ASSERT_EQ(GS::MemoryManager::GetLivePointerCount() - before, static_cast<std::int64_t>(live.size()));
        }
    }
    // The blocks still live are killed so that the fixture's leak check sees none left.
    for (GSPtr pointer : live)
        BMKillPtr(&pointer);
}

TEST_F(MemoryManagerTest, BlocksMadeInOneThreadAreFreedInAnother)
{
    // Each thread frees what its neighbour made, and every block is freed exactly once.
    constexpr int threadCount = 4;
    constexpr int blocksEach = 5000;
    std::vector<std::vector<GSPtr>> made(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // In the first phase each thread fills only its own vector. The joins before the second
        // phase ensure every block is made before any is freed.
        threads.emplace_back([&made, t] {
            for (int i = 0; i < blocksEach; ++i)
                made[static_cast<std::size_t>(t)].push_back(BMAllocatePtr(16 + i % 64, 0, 0));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
    std::mutex errorsGuard;
    int errors = 0;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            int mine = 0;
            // Thread t frees what thread t+1 made, wrapping round, so with four threads thread 3
            // frees what thread 0 made.
            for (GSPtr pointer : made[static_cast<std::size_t>((t + 1) % threadCount)]) {
                GSPtr copy = pointer;
                BMKillPtr(&pointer);
                mine += BMError() != NoError ? 1 : 0;
                // The second kill goes through a copy and must give ErrBadBlock, so each block is
                // freed once and refused after that.
                BMKillPtr(&copy);
                mine += BMError() != ErrBadBlock ? 1 : 0;
            }
            // The shared total is added to under the lock, once for each thread.
            const std::lock_guard<std::mutex> guard(errorsGuard);
            errors += mine;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(errors, 0);
}

// The pool is off under the address sanitizer, which must see every block: only the
// checks that hold for plain malloc run then.
#if defined(__SANITIZE_ADDRESS__) || defined(ORVANTA_ADDRESS_SANITIZER)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

// Fills a block with a byte naming it, so that two blocks sharing memory show.
void mark(void* block, std::size_t size, unsigned char byte)
{
    std::memset(block, byte, size);
}

bool marked(const void* block, std::size_t size, unsigned char byte)
{
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (std::size_t index = 0; index < size; ++index) {
        if (bytes[index] != byte)
            return false;
    }
    return true;
}

TEST_F(MemoryManagerTest, ObjectMemoryKeepsLiveBlocksApartOnRandomWork)
{
    // Blocks of random sizes across the small classes and beyond, made and freed at random:
    // each stays aligned, holds what was written into it, and is reused only once freed.
    std::mt19937 random(2727);
    // One action in three frees a block while any are live, and the rest make one, so the live set
    // grows over the run.
    std::uniform_int_distribution<std::size_t> size(0, 700);
    std::uniform_int_distribution<int> action(0, 2);
    struct Live {
        void* block;
        std::size_t size;
        unsigned char byte;
    };
    std::vector<Live> live;
    std::set<void*> freed;
    int reused = 0;
    for (int step = 0; step < 20000; ++step) {
        if (action(random) != 0 || live.empty()) {
            const std::size_t bytes = size(random);
            // Each block is marked with its step number, kept to eight bits.
            const Live made{GS::MemoryManager::Allocate(bytes), bytes, static_cast<unsigned char>(step)};
            ASSERT_NE(made.block, nullptr);
            // Every block, even one of size zero, must be aligned for max_align_t.
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(made.block) % alignof(std::max_align_t), 0u);
            live.push_back(made);
            // An address found in freed counts as one reuse and leaves the set, so the same
            // address is counted again only after it is freed again.
            reused += freed.erase(made.block) != 0 ? 1 : 0;
            mark(made.block, made.size, made.byte);
        } else {
            std::uniform_int_distribution<std::size_t> any(0, live.size() - 1);
            const std::size_t index = any(random);
            const Live gone = live[index];
            // The mark must be whole before the block is freed, which shows that no other live
            // block overlapped it.
            ASSERT_TRUE(marked(gone.block, gone.size, gone.byte)) << "step " << step;
            live[index] = live.back();
            live.pop_back();
            GS::MemoryManager::Free(gone.block);
            freed.insert(gone.block);
        }
    }
    for (const Live& block : live) {
        EXPECT_TRUE(marked(block.block, block.size, block.byte));
        GS::MemoryManager::Free(block.block);
    }
    if (pooled) {
        // More than 1000 reuses are expected only when the pool is on, since plain malloc makes no
        // such promise.
        EXPECT_GT(reused, 1000) << "freed small blocks are made again";
    }
    // Free must accept a null pointer.
    GS::MemoryManager::Free(nullptr);
}

TEST_F(MemoryManagerTest, LargeBlocksKeepLiveBlocksApartOnRandomWork)
{
    // Handles and pointers from a few hundred bytes to past the sizes a thread keeps for
    // reuse, made, grown and freed at random: each holds what was written into it, and
    // a freed block comes back only for a request it holds.
    std::mt19937 random(3535);
    // Some sizes come in close pairs, and up to two extra bytes are added to each request, so
    // requests fall on both sides of each size.
    const GSSize sizes[] = {0, 500, 1000, 1008, 1024, 4000, 15360, 40000, 262128, 262144, 300000};
    std::uniform_int_distribution<std::size_t> anySize(0, std::size(sizes) - 1);
    // Action 0 makes a pointer, 1 a cleared handle and 2 a plain handle. Action 3 appends to the
    // newest block if it is a handle, and 4 and 5 free a block, as does 3 when the newest is a
    // pointer.
    std::uniform_int_distribution<int> action(0, 5);
    struct Live {
        GSHandle handle;
        GSPtr pointer;
        GSSize size;
        unsigned char byte;
    };
    // A handle's bytes are read through the handle each time rather than stored, because appending
    // to it may change them.
    const auto bytesOf = [](const Live& block) { return block.handle != nullptr ? *block.handle : block.pointer; };
    std::vector<Live> live;
    int reused = 0;
    std::set<const void*> freed;
    for (int step = 0; step < 3000; ++step) {
        const int what = action(random);
        if (what < 3 || live.empty()) {
            const GSSize size = sizes[anySize(random)] + static_cast<GSSize>(random() % 3);
            Live made{nullptr, nullptr, size, static_cast<unsigned char>(step)};
            if (what == 0)
                made.pointer = BMAllocatePtr(size, 0, 0);
            else
                made.handle = BMAllocateHandle(size, what == 1 ? ALLOCATE_CLEAR : 0, 0);
            ASSERT_EQ(BMError(), NoError);
            if (what == 1) {
                // A cleared handle must hold only zeros even when its memory was used before.
                ASSERT_TRUE(marked(*made.handle, static_cast<std::size_t>(size), 0)) << "step " << step;
            }
            reused += freed.erase(bytesOf(made)) != 0 ? 1 : 0;
            mark(bytesOf(made), static_cast<std::size_t>(size), made.byte);
            live.push_back(made);
        } else if (what == 3 && live.back().handle != nullptr) {
            // Grown or shrunk by appending to it.
            Live& block = live.back();
            // The growth is a quarter of one of the sizes, from 0 to 75000 bytes. It is filled
            // with the block's own byte, so the whole block stays marked.
            const GSSize more = sizes[anySize(random)] / 4;
            const std::vector<char> extra(static_cast<std::size_t>(more), static_cast<char>(block.byte));
            BMPtrAndHandle(extra.data(), block.handle, more);
            ASSERT_EQ(BMError(), NoError);
            block.size += more;
            ASSERT_EQ(BMGetHandleSize(block.handle), block.size);
        } else {
            std::uniform_int_distribution<std::size_t> any(0, live.size() - 1);
            const std::size_t index = any(random);
            Live gone = live[index];
            ASSERT_TRUE(marked(bytesOf(gone), static_cast<std::size_t>(gone.size), gone.byte)) << "step " << step;
            live[index] = live.back();
            live.pop_back();
            // The address is recorded before the kill nulls the handle or pointer.
            freed.insert(bytesOf(gone));
            if (gone.handle != nullptr)
                BMKillHandle(&gone.handle);
            else
                BMKillPtr(&gone.pointer);
            ASSERT_EQ(BMError(), NoError);
        }
    }
    for (Live& block : live) {
        EXPECT_TRUE(marked(bytesOf(block), static_cast<std::size_t>(block.size), block.byte));
        if (block.handle != nullptr)
            BMKillHandle(&block.handle);
        else
            BMKillPtr(&block.pointer);
    }
    if (pooled) {
        EXPECT_GT(reused, 100) << "freed large blocks are made again";
    }
}

TEST_F(MemoryManagerTest, LargeBlocksFreedOnThreadsThatEndAreGivenBack)
{
    // Threads free large blocks they or others made and end; the blocks they kept go back
    // with them (the leak check of the fixture and the sanitizers see what stays).
    std::vector<GSHandle> made;
    // These are 64 handles, from 2048 bytes up to 34304 bytes.
    for (int i = 0; i < 64; ++i)
        made.push_back(BMAllocateHandle(2048 + 512 * i, 0, 0));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&made, t] {
            // Thread t takes t, t+4, t+8 and so on, so each of the 64 handles is killed by exactly
            // one thread, and each element of made is written by one thread only.
            for (int i = t; i < 64; i += 4) {
                BMKillHandle(&made[static_cast<std::size_t>(i)]);
                // Making and freeing a block of the same size leaves a freed large block with this
                // thread when it ends.
                GSHandle again = BMAllocateHandle(2048 + 512 * i, ALLOCATE_CLEAR, 0);
                BMKillHandle(&again);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Every kill nulled its handle, so no entry of made is left set.
    for (GSHandle handle : made)
        EXPECT_EQ(handle, nullptr);
}

TEST_F(MemoryManagerTest, ObjectMemoryMadeOnOneThreadAndFreedOnAnotherIsReused)
{
    // One thread makes, another frees, round after round, both alive throughout: the freed
    // blocks come back to the maker instead of the memory growing with every round.
    constexpr std::size_t count = 20000;
    constexpr int rounds = 4;
    std::vector<std::vector<void*>> made(rounds, std::vector<void*>(count));
    // Two threads meet at the barrier twice a round, once after making and once after freeing. So
    // the freer reads a round only after it is fully made, and the maker starts the next round
    // only after it is all freed.
    std::barrier roundDone(2);
    bool intact = true;
    std::thread maker([&] {
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t index = 0; index < count; ++index) {
                // Sizes cycle through 24, 64 and 104 bytes, and only the first 24 bytes are
                // marked, as that is the smallest.
                made[round][index] = GS::MemoryManager::Allocate(24 + index % 3 * 40);
                mark(made[round][index], 24, static_cast<unsigned char>(round));
            }
            roundDone.arrive_and_wait();  // made
            roundDone.arrive_and_wait();  // freed
        }
    });
    std::thread freer([&] {
        for (int round = 0; round < rounds; ++round) {
            roundDone.arrive_and_wait();
            for (void* block : made[round]) {
                // intact is written only by the freer and read after both joins.
                intact = intact && marked(block, 24, static_cast<unsigned char>(round));
                GS::MemoryManager::Free(block);
            }
            roundDone.arrive_and_wait();
        }
    });
    maker.join();
    freer.join();
    EXPECT_TRUE(intact);
    // The addresses of round 0 seed the set, and each later block at an address already seen
    // counts as reused. With the pool on, more than 54000 of the 60000 later blocks must be
    // reused.
    std::set<void*> seen(made[0].begin(), made[0].end());
    std::size_t reused = 0;
    for (int round = 1; round < rounds; ++round) {
        for (void* block : made[round])
            reused += seen.insert(block).second ? 0 : 1;
    }
    if (pooled) {
        EXPECT_GT(reused, count * (rounds - 1) * 9 / 10);
    }
}

// Makes and frees object memory when destroyed, as an object of a thread's end may.
struct FreesAtThreadEnd {
    // This points to the test's flag, which the destructor sets.
    bool* done;
    ~FreesAtThreadEnd()
    {
        // This runs while the thread is being torn down, after its own blocks have gone back.
        void* block = GS::MemoryManager::Allocate(40);
        mark(block, 40, 1);
        *done = marked(block, 40, 1);
        GS::MemoryManager::Free(block);
    }
};

TEST_F(MemoryManagerTest, ObjectMemoryServesObjectsDestroyedAfterTheThreadGaveItsBlocksBack)
{
    bool done = false;
    std::thread([&done] {
        // Made before the thread's first block, so destroyed after its blocks went back.
        thread_local FreesAtThreadEnd last{&done};
        GS::MemoryManager::Free(GS::MemoryManager::Allocate(40));
    }).join();
    EXPECT_TRUE(done);
}

// EXPECT_DEATH runs the block in a child process and passes when that process ends with output
// matching message.
TEST_F(MemoryManagerTest, ObjectMemoryFreedTwiceEndsTheProgram)
{
#if defined(__SANITIZE_ADDRESS__) || defined(ORVANTA_ADDRESS_SANITIZER)
    // The address sanitizer sees every block and stops at the second free's first read.
    constexpr const char* message = "freed twice|heap-use-after-free";
#else
    constexpr const char* message = "freed twice";
#endif
    EXPECT_DEATH(
        {
            void* block = GS::MemoryManager::Allocate(40);
            GS::MemoryManager::Free(block);
            GS::MemoryManager::Free(block);
        },
        message);
}

// This describes one injection case, given by which allocation to fail and which allocation should
// then come back null.
struct InjectionCase {
    const char* name;
    std::int32_t nth;
    std::int32_t expectedNull;  // index of the allocation that fails, -1 for none
};

TEST_F(MemoryManagerTest, FailsTheNthAllocationOnce)
{
    // nth counts from the next allocation, so 1 fails index 0 and 3 fails index 2. 0 turns
    // injection off, and 9 lies beyond the five made.
    const InjectionCase cases[] = {{"next", 1, 0}, {"third", 3, 2}, {"off", 0, -1}, {"beyond", 9, -1}};
    for (const InjectionCase& test : cases) {
        // Resetting before each case keeps an injection left from the last case from carrying
        // over.
        GS::MemoryManager::ResetFailures();
        GS::MemoryManager::FailAllocation(test.nth);
        GSPtr pointers[5] = {};
        for (int index = 0; index < 5; ++index) {
            pointers[index] = BMAllocatePtr(1, 0, 0);
            EXPECT_EQ(pointers[index] == nullptr, index == test.expectedNull) << test.name << " #" << index;
            EXPECT_EQ(BMError(), index == test.expectedNull ? ErrMemoryFull : NoError);
        }
        // A failed allocation is counted once, and no others follow it.
        EXPECT_EQ(GS::MemoryManager::GetFailedAllocationCount(), test.expectedNull >= 0 ? 1 : 0);
        for (GSPtr& pointer : pointers) {
            BMKillPtr(&pointer);
        }
    }
}

TEST_F(MemoryManagerTest, FailsEveryAllocationFromTheNthOn)
{
    // Counting from 2, the first allocation succeeds and the next two, a pointer and a handle,
    // both fail, giving a count of 2. The reset then makes allocation work again.
    GS::MemoryManager::FailAllocationsFrom(2);
    GSPtr first = BMAllocatePtr(1, 0, 0);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(BMAllocatePtr(1, 0, 0), nullptr);
    EXPECT_EQ(BMAllocateHandle(1, 0, 0), nullptr);
    EXPECT_EQ(GS::MemoryManager::GetFailedAllocationCount(), 2);
    GS::MemoryManager::ResetFailures();
    GSPtr after = BMAllocatePtr(1, 0, 0);
    EXPECT_NE(after, nullptr);
    BMKillPtr(&after);
    BMKillPtr(&first);
}

TEST_F(MemoryManagerTest, EveryCallThatMakesOrGrowsABlockCanFail)
{
    GSHandle handle = BMAllocateHandle(2, 0, 0);
    std::memcpy(*handle, "ab", 2);
    GSHandle copy = nullptr;

    // Injection is set again before each call because it fails only one allocation. Each call
    // fails without setting its out-parameter and without changing the existing handle.
    GS::MemoryManager::FailAllocation(1);
    BMHandleToHandle(handle, &copy);
    EXPECT_EQ(BMError(), ErrMemoryFull);
    EXPECT_EQ(copy, nullptr);

    GS::MemoryManager::FailAllocation(1);
    BMPtrToHandle("x", &copy, 1);
    EXPECT_EQ(BMError(), ErrMemoryFull);
    EXPECT_EQ(copy, nullptr);

    GS::MemoryManager::FailAllocation(1);
    // The growth is refused, so the handle keeps its 2 bytes rather than growing to 4.
    BMHandleAndHandle(handle, handle);
    EXPECT_EQ(BMError(), ErrMemoryFull);
    EXPECT_EQ(BMGetHandleSize(handle), 2) << "a refused growth keeps the block";

    GS::MemoryManager::FailAllocation(1);
    BMPtrAndHandle("x", handle, 1);
    EXPECT_EQ(BMError(), ErrMemoryFull);
    EXPECT_EQ(std::memcmp(*handle, "ab", 2), 0);

    BMKillHandle(&handle);
}

TEST_F(MemoryManagerTest, CopyAndFillMemory)
{
    char bytes[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    // The source and target overlap, and the copy gives "aabcdf" as memmove would. A forward copy
    // byte by byte would give "aaaaaf".
    BNCopyMemory(bytes + 1, bytes, 4);  // overlapping ranges
    EXPECT_EQ(std::memcmp(bytes, "aabcdf", 6), 0);
    BNFillMemory(bytes, 2, 'z');
    EXPECT_EQ(std::memcmp(bytes, "zzbcdf", 6), 0);
    // Zero lengths with null addresses must be accepted.
    BNCopyMemory(nullptr, bytes, 0);
    BNFillMemory(nullptr, 0, 0);
}

// The check is made and deleted by hand here, outside the fixture. Its deltas count the blocks
// made since it was built, 1 while they live and 0 after the kills.
TEST(MemoryLeakCheckTest, SeesOutstandingBlocks)
{
    MemoryLeakCheck* check = new MemoryLeakCheck();
    GSPtr pointer = BMAllocatePtr(1, 0, 0);
    GSHandle handle = BMAllocateHandle(1, 0, 0);
    EXPECT_EQ(check->getPointerDelta(), 1);
    EXPECT_EQ(check->getHandleDelta(), 1);
    BMKillPtr(&pointer);
    BMKillHandle(&handle);
    EXPECT_EQ(check->getPointerDelta(), 0);
    EXPECT_EQ(check->getHandleDelta(), 0);
    delete check;
}

}  // namespace
