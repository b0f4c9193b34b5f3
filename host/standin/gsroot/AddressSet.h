#pragma once

// The memory manager's record of live blocks, apart so that its counts can be
// checked against its bitmaps.

#include <atomic>
#include <mutex>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace GS {

// A set of block addresses: one bit per 8-byte slot, in bitmaps of 64 KB regions
// reached through a two-level table over the 48-bit address space. Looking an
// address up reads the table and the bit without a lock or a locked instruction,
// so that checking a block costs a few loads; adding and removing one is one
// atomic bit operation and a count. Levels are made on first use (a
// lock settles a race) from pages mapped for the set, never from malloc or the
// manager itself, and are kept for the life of the set (the manager's sets live
// as long as the process). Keeping them off the heap keeps each allocation's
// mallocs and frees balanced, which a leak checker that counts them per call
// (libFuzzer's) would otherwise take for a leak at every new region. Blocks are checked by looking them up here, never by reading at the
// address the caller gives: that memory may be foreign, too small, or freed.
class AddressSet {
public:
    AddressSet() = default;
    AddressSet(const AddressSet&) = delete;
    AddressSet& operator=(const AddressSet&) = delete;
    ~AddressSet()
    {
        for (auto& upper : top_) {
            if (Middle* middle = upper.load(std::memory_order_acquire))
                unmap(middle, sizeof(Middle));
        }
        while (chunk_ != nullptr) {
            Chunk* next = chunk_->next;
            unmap(chunk_, chunkBytes);
            chunk_ = next;
        }
    }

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
        if ((word->fetch_or(bit, std::memory_order_acq_rel) & bit) == 0) {
            count_.fetch_add(1, std::memory_order_relaxed);
        }
        return true;
    }

    // False when address is not in the set; of two threads removing one address,
    // exactly one succeeds.
    bool erase(const void* address)
    {
        std::uint64_t bit = 0;
        Word* word = wordOf(address, false, bit);
        if (word == nullptr || (word->fetch_and(~bit, std::memory_order_acq_rel) & bit) == 0) {
            return false;
        }
        count_.fetch_sub(1, std::memory_order_relaxed);
        return true;
    }

    // The addresses in the set, kept as each insert or erase changes a bit.
    std::int64_t size() const { return count_.load(std::memory_order_relaxed); }

    // The addresses in the set, counted bit by bit over the regions made so far:
    // the slow check of size().
    std::int64_t countBits() const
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

    // Regions are carved from chunks of this size; a chunk's first region holds its link.
    static constexpr std::size_t chunkBytes = std::size_t{256} * sizeof(Region);
    struct Chunk {
        Chunk* next;
    };

    static void* map(std::size_t bytes)
    {
        void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return memory == MAP_FAILED ? nullptr : memory;
    }

    static void unmap(void* memory, std::size_t bytes) { ::munmap(memory, bytes); }

    // Fresh mapped pages read as zero: a level needs no clearing. Called under the lock.
    void* newLevel(Middle*) { return map(sizeof(Middle)); }
    void* newLevel(Region*)
    {
        if (carve_ == carveEnd_) {
            auto* chunk = static_cast<Chunk*>(map(chunkBytes));
            if (chunk == nullptr)
                return nullptr;
            chunk->next = chunk_;
            chunk_ = chunk;
            carve_ = reinterpret_cast<char*>(chunk) + sizeof(Region);
            carveEnd_ = reinterpret_cast<char*>(chunk) + chunkBytes;
        }
        void* region = carve_;
        carve_ += sizeof(Region);
        return region;
    }

    // The level in the slot, made when asked and missing; null when missing or
    // when memory for it runs out.
    template <class Level>
    Level* levelIn(std::atomic<Level*>& slot, bool make)
    {
        Level* level = slot.load(std::memory_order_acquire);
        if (level != nullptr || !make)
            return level;
        const std::lock_guard<std::mutex> lock(making_);
        level = slot.load(std::memory_order_acquire);
        if (level != nullptr)
            return level;
        void* memory = newLevel(static_cast<Level*>(nullptr));
        if (memory == nullptr)
            return nullptr;
        level = new (memory) Level();
        slot.store(level, std::memory_order_release);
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
    std::atomic<std::int64_t> count_{0};
    std::mutex making_;
    Chunk* chunk_ = nullptr;  // the newest chunk, linking to the older ones
    char* carve_ = nullptr;
    char* carveEnd_ = nullptr;
};

}  // namespace GS
