#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

/// A map from names to values for the name indexes of imports, which look up and add a name
/// per record read: open slots in a power-of-two table, each holding part of its name's hash,
/// so that a name not taken is mostly answered from the slots alone, without a division or a
/// visit to a list node. The values lie side by side; a pointer to one holds until the next
/// obtain or erase.
template <class Value>
class NameTable {
public:
    /// Answers the value of name, or null.
    Value* find(std::string_view name)
    {
        const std::size_t slot = slotOf(name, hashOf(name));
        return slot == npos ? nullptr : &entries_[indexIn(slots_[slot])].value;
    }
    /// Answers the value of name, or null.
    const Value* find(std::string_view name) const
    {
        const std::size_t slot = slotOf(name, hashOf(name));
        return slot == npos ? nullptr : &entries_[indexIn(slots_[slot])].value;
    }
    /// Answers the value of name, made with Value() when name is new.
    Value& obtain(std::string_view name)
    {
        const std::size_t hash = hashOf(name);
        if (const std::size_t slot = slotOf(name, hash); slot != npos)
            return entries_[indexIn(slots_[slot])].value;
        // At most half the slots in use, removed ones included.
        if ((used_ + 1) * 2 > slots_.size())
            rebuild();
        entries_.push_back(Entry{std::string(name), Value(), hash});
        std::size_t slot = hash & (slots_.size() - 1);
        while (slots_[slot] > removedSlot)
            slot = (slot + 1) & (slots_.size() - 1);
        if (slots_[slot] == emptySlot)
            ++used_;
        slots_[slot] = slotFor(hash, entries_.size() - 1);
        return entries_.back().value;
    }
    /// Removes name and its value; nothing when name is absent.
    void erase(std::string_view name)
    {
        const std::size_t slot = slotOf(name, hashOf(name));
        if (slot == npos)
            return;
        const std::size_t index = indexIn(slots_[slot]);
        slots_[slot] = removedSlot;
        // The last entry fills the gap, so that the entries stay side by side.
        const std::size_t last = entries_.size() - 1;
        if (index != last) {
            Entry& moved = entries_[last];
            slots_[slotOfIndex(moved.hash, last)] = slotFor(moved.hash, index);
            entries_[index] = std::move(moved);
        }
        entries_.pop_back();
    }
    /// Answers the number of names.
    std::size_t size() const { return entries_.size(); }
    /// Removes every name.
    void clear()
    {
        entries_.clear();
        slots_.clear();
        used_ = 0;
    }

private:
    struct Entry {
        std::string name;
        Value value;
        std::size_t hash;
    };
    // A slot is empty, removed, or the high half of its name's hash over the entry's index + 2.
    static constexpr std::uint64_t emptySlot = 0;
    static constexpr std::uint64_t removedSlot = 1;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    static std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>()(name); }
    static std::uint64_t slotFor(std::size_t hash, std::size_t index)
    {
        return (static_cast<std::uint64_t>(hash) >> 32 << 32) | static_cast<std::uint64_t>(index + 2);
    }
    static std::size_t indexIn(std::uint64_t slot) { return static_cast<std::size_t>(slot & 0xFFFFFFFFu) - 2; }
    static bool hashMatches(std::uint64_t slot, std::size_t hash)
    {
        return (slot >> 32) == (static_cast<std::uint64_t>(hash) >> 32);
    }

    // The slot of name, or npos.
    std::size_t slotOf(std::string_view name, std::size_t hash) const
    {
        if (slots_.empty())
            return npos;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t held = slots_[slot];
            if (held == emptySlot)
                return npos;
            if (held != removedSlot && hashMatches(held, hash) && entries_[indexIn(held)].name == name)
                return slot;
        }
    }
    // The slot that holds entry index, whose name has hash.
    std::size_t slotOfIndex(std::size_t hash, std::size_t index) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = hash & mask;
        while (slots_[slot] <= removedSlot || indexIn(slots_[slot]) != index)
            slot = (slot + 1) & mask;
        return slot;
    }
    // Lays the entries out again in a table twice their number or more, without removed slots.
    void rebuild()
    {
        std::size_t size = 16;
        while (size < (entries_.size() + 1) * 4)
            size *= 2;
        slots_.assign(size, emptySlot);
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            std::size_t slot = entries_[index].hash & (size - 1);
            while (slots_[slot] != emptySlot)
                slot = (slot + 1) & (size - 1);
            slots_[slot] = slotFor(entries_[index].hash, index);
        }
        used_ = entries_.size();
    }

    std::vector<std::uint64_t> slots_;
    std::vector<Entry> entries_;
    // Slots not empty: those of entries and those removed.
    std::size_t used_ = 0;
};

}  // namespace orvanta
