#pragma once

// A table of values by Guid held in one array: a lookup reads the slot of its
// Guid and rarely the next ones, where a node-based map reads a bucket, then
// a node elsewhere. The project looks up an element by its Guid for nearly
// every request, over tens of thousands of elements.

#include "host/api/RequestRecords.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace API {

/// Values by Guid; the null Guid is never a key. Open addressing with
/// linear probing, at most half full; erasing moves later slots of the same
/// probe back, so that no slot is left marked.
template <typename Value>
class GuidTable {
public:
    /// Answers the value of guid, or null.
    Value* find(const GuidRecord& guid)
    {
        const std::size_t at = slotOf(guid);
        return at == slots.size() ? nullptr : &slots[at].value;
    }
    const Value* find(const GuidRecord& guid) const { return const_cast<GuidTable*>(this)->find(guid); }

    /// Sets the value of guid (not null), adding it when missing.
    void assign(const GuidRecord& guid, const Value& value)
    {
        if ((count + 1) * 2 > slots.size())
            grow();
        std::size_t at = home(guid);
        while (!isEmpty(slots[at].key) && !(slots[at].key == guid))
            at = (at + 1) & mask();
        if (isEmpty(slots[at].key))
            ++count;
        slots[at].key = guid;
        slots[at].value = value;
    }

    /// Removes guid; false when it is not held.
    bool erase(const GuidRecord& guid)
    {
        std::size_t hole = slotOf(guid);
        if (hole == slots.size())
            return false;
        // Each later slot of the run moves into the hole unless its home lies
        // after the hole (cyclically), where a lookup would no longer reach it.
        for (std::size_t at = (hole + 1) & mask(); !isEmpty(slots[at].key); at = (at + 1) & mask()) {
            const std::size_t wanted = home(slots[at].key);
            if (((at - wanted) & mask()) >= ((at - hole) & mask())) {
                slots[hole] = slots[at];
                hole = at;
            }
        }
        slots[hole] = Slot();
        --count;
        return true;
    }

    std::size_t size() const { return count; }

private:
    struct Slot {
        GuidRecord key;
        Value value{};
    };

    static bool isEmpty(const GuidRecord& guid) { return guid == GuidRecord(); }

    // The slot of guid, or slots.size() when it is not held.
    std::size_t slotOf(const GuidRecord& guid) const
    {
        if (slots.empty() || isEmpty(guid))
            return slots.size();
        for (std::size_t at = home(guid);; at = (at + 1) & mask()) {
            if (slots[at].key == guid)
                return at;
            if (isEmpty(slots[at].key))
                return slots.size();
        }
    }

    std::size_t mask() const { return slots.size() - 1; }

    // Guids counted up differ in a few bytes only: both halves are mixed and
    // the slot taken from the top bits of the product.
    std::size_t home(const GuidRecord& guid) const
    {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::memcpy(&high, guid.bytes, sizeof high);
        std::memcpy(&low, guid.bytes + sizeof high, sizeof low);
        std::uint64_t mixed = high ^ std::rotl(low * 0x9E3779B97F4A7C15ULL, 29);
        mixed ^= mixed >> 32;
        mixed *= 0xD6E8FEB86659FD93ULL;
        return static_cast<std::size_t>(mixed >> shift);
    }

    void grow()
    {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? 64 : slots.size() * 2));
        shift = 64 - static_cast<unsigned>(std::countr_zero(slots.size()));
        count = 0;
        for (Slot& slot : old)
            if (!isEmpty(slot.key))
                assign(slot.key, slot.value);
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
    unsigned shift = 64;
};

}  // namespace API
