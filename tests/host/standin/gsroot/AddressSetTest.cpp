#include "standin/gsroot/AddressSet.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace {

const void* at(std::uintptr_t address)
{
    return reinterpret_cast<const void*>(address);
}

// The kept count against the bitmaps and a plain set, on random inserts and
// erases (present and absent addresses, again and again) over slots in
// several regions and upper levels.
TEST(AddressSetTest, TheCountEqualsTheBitsOnRandomWork)
{
    struct Case {
        std::uintptr_t base;
        std::uintptr_t span;  // bytes the addresses are drawn from
    };
    const Case cases[] = {
        {0x10000, 512},                              // a few slots of one region
        {0x7f0000000000 - 0x8000, 0x10000},          // across two regions
        {0x100000000 - 0x400, 0x800},                // across two upper levels
        {0x555500000000, 0x1000000},                 // many regions
        {(std::uintptr_t{1} << 48) - 0x100, 0x100},  // the last slots of the table
    };
    std::mt19937_64 random(77);
    for (const Case& c : cases) {
        auto set = std::make_unique<GS::AddressSet>();
        std::set<std::uintptr_t> model;
        std::uniform_int_distribution<std::uintptr_t> slot(0, c.span / 8 - 1);
        std::uniform_int_distribution<int> action(0, 2);
        for (int step = 0; step < 4000; ++step) {
            const std::uintptr_t address = c.base + slot(random) * 8;
            if (action(random) < 2) {
                ASSERT_TRUE(set->insert(at(address)));
                model.insert(address);
            } else {
                ASSERT_EQ(set->erase(at(address)), model.erase(address) == 1);
            }
            if (step % 50 == 0) {
                ASSERT_EQ(set->size(), set->countBits()) << std::hex << c.base << " step " << std::dec << step;
                ASSERT_EQ(set->size(), static_cast<std::int64_t>(model.size()));
            }
        }
        EXPECT_EQ(set->size(), set->countBits());
        EXPECT_EQ(set->size(), static_cast<std::int64_t>(model.size()));
    }
}

TEST(AddressSetTest, RefusedAddressesAreNotCounted)
{
    auto set = std::make_unique<GS::AddressSet>();
    for (const std::uintptr_t address : {std::uintptr_t{0x10001}, std::uintptr_t{0x10004}, std::uintptr_t{1} << 48}) {
        EXPECT_FALSE(set->insert(at(address))) << std::hex << address;
        EXPECT_FALSE(set->erase(at(address))) << std::hex << address;
    }
    EXPECT_FALSE(set->erase(at(0x20000)));  // no region made for it
    EXPECT_EQ(set->size(), 0);
    EXPECT_EQ(set->countBits(), 0);
}

// Threads inserting and erasing the same addresses at once: each bit that
// changes is counted once.
TEST(AddressSetTest, TheCountEqualsTheBitsAfterThreadsRaceOnTheSameAddresses)
{
    auto set = std::make_unique<GS::AddressSet>();
    constexpr int threadCount = 4;
    constexpr std::uintptr_t base = 0x200000;
    constexpr int slots = 2048;
    std::vector<std::thread> threads;
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&set, index] {
            std::mt19937 random(static_cast<unsigned>(index));
            std::uniform_int_distribution<int> slot(0, slots - 1);
            for (int step = 0; step < 20000; ++step) {
                const void* address = at(base + static_cast<std::uintptr_t>(slot(random)) * 8);
                if (step % 3 == 2)
                    set->erase(address);
                else
                    set->insert(address);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(set->size(), set->countBits());
    std::int64_t present = 0;
    for (int index = 0; index < slots; ++index)
        present += set->contains(at(base + static_cast<std::uintptr_t>(index) * 8)) ? 1 : 0;
    EXPECT_EQ(set->size(), present);
}

// Threads recording blocks in regions nobody used yet, more than one chunk of
// them: each region is made once, and every address lands in it.
TEST(AddressSetTest, ThreadsMakingRegionsAtOnceLoseNoAddress)
{
    auto set = std::make_unique<GS::AddressSet>();
    constexpr int threadCount = 4;
    constexpr int regions = 700;
    constexpr std::uintptr_t base = 0x3f00000000;
    constexpr std::uintptr_t regionBytes = 0x10000;
    std::vector<std::thread> threads;
    for (int index = 0; index < threadCount; ++index) {
        threads.emplace_back([&set, index] {
            // All threads walk the same regions, each at its own slot, so they meet at every new one.
            for (int region = 0; region < regions; ++region)
                set->insert(at(base + static_cast<std::uintptr_t>(region) * regionBytes +
                               static_cast<std::uintptr_t>(index) * 8));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(set->size(), std::int64_t{regions} * threadCount);
    EXPECT_EQ(set->countBits(), set->size());
    for (int region = 0; region < regions; ++region) {
        for (int index = 0; index < threadCount; ++index)
            ASSERT_TRUE(set->contains(
                at(base + static_cast<std::uintptr_t>(region) * regionBytes + static_cast<std::uintptr_t>(index) * 8)))
                << region << " " << index;
    }
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(ORVANTA_ADDRESS_SANITIZER)
// The set's own levels stay off the heap: a leak checker that compares mallocs
// and frees around each call would otherwise take every new region for a leak.
TEST(AddressSetTest, RecordingBlocksInNewRegionsTakesNothingFromTheHeap)
{
    auto set = std::make_unique<GS::AddressSet>();
    const std::size_t before = mallinfo2().uordblks;
    for (std::uintptr_t region = 0; region < 2000; ++region)
        ASSERT_TRUE(set->insert(at(0x5a0000000000 + region * 0x10000)));
    EXPECT_EQ(mallinfo2().uordblks, before);
    EXPECT_EQ(set->size(), 2000);
}
#endif

}  // namespace
