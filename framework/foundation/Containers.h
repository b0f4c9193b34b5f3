#pragma once

// Owning containers of pointers: every held object is deleted through its
// virtual destructor when the container is cleared, erases it or dies. Null
// entries are allowed and skipped.

#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvanta {

namespace containers {

template <class>
inline constexpr bool alwaysFalse = false;

/// Answers a new heap copy of item: its clone() where it has one and that
/// clone is a T, else a copy made by T's copy constructor.
template <class T>
T* copyItem(const T* item)
{
    if (item == nullptr) {
        return nullptr;
    }
    if constexpr (requires { item->clone(); }) {
        auto copy = item->clone();
        auto* raw = [&] {
            if constexpr (std::is_pointer_v<decltype(copy)>) {
                return copy;
            } else {
                return copy.release();
            }
        }();
        using Raw = std::remove_pointer_t<decltype(raw)>;
        if constexpr (std::is_convertible_v<Raw*, T*>) {
            return raw;
        } else {
            std::unique_ptr<Raw> owned(raw);
            if (T* typed = dynamic_cast<T*>(raw)) {
                owned.release();
                return typed;
            }
            if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
                return new T(*item);
            } else {
                return nullptr;
            }
        }
    } else if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
        return new T(*item);
    } else {
        static_assert(alwaysFalse<T>, "items of a copied container need clone() or a copy constructor");
    }
}

/// The owning behaviour shared by Vector and List over a standard sequence
/// of pointers to T.
template <class Sequence, class T>
class OwningSequence : public Sequence {
public:
    using typename Sequence::const_iterator;
    using typename Sequence::iterator;

    /// The empty sequence.
    OwningSequence() = default;
    /// A sequence holding a copy of each of other's items.
    OwningSequence(const OwningSequence& other) : Sequence() { copyFrom(other); }
    /// Takes over other's items.
    OwningSequence(OwningSequence&& other) noexcept : Sequence(std::move(static_cast<Sequence&>(other))) {}
    /// Deletes every item.
    virtual ~OwningSequence() { deleteItems(); }

    /// Replaces the items by copies of other's.
    OwningSequence& operator=(const OwningSequence& other)
    {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    /// Replaces the items by other's, which it takes over.
    OwningSequence& operator=(OwningSequence&& other) noexcept
    {
        if (this != &other) {
            clear();
            Sequence::swap(other);
        }
        return *this;
    }

    /// Deletes every item and empties the sequence.
    void clear()
    {
        deleteItems();
        Sequence::clear();
    }
    /// Deletes the item at position and removes it; answers the next position.
    iterator erase(const_iterator position)
    {
        delete *position;
        return Sequence::erase(position);
    }
    /// Deletes the items in [first, last) and removes them.
    iterator erase(const_iterator first, const_iterator last)
    {
        for (auto item = first; item != last; ++item) {
            delete *item;
        }
        return Sequence::erase(first, last);
    }
    /// Deletes the last item and removes it.
    void pop_back()
    {
        delete Sequence::back();
        Sequence::pop_back();
    }
    /// Removes the item at position without deleting it and answers it; the
    /// caller owns it from then on.
    T* release(const_iterator position)
    {
        T* item = *position;
        Sequence::erase(position);
        return item;
    }

private:
    void deleteItems()
    {
        for (T* item : static_cast<Sequence&>(*this)) {
            delete item;
        }
    }
    void copyFrom(const OwningSequence& other)
    {
        for (const T* item : other) {
            std::unique_ptr<T> copy(copyItem(item));
            Sequence::push_back(copy.get());
            copy.release();
        }
    }
};

}  // namespace containers

/// A standard vector of pointers to T that owns its items.
template <class T>
class Vector : public containers::OwningSequence<std::vector<T*>, T> {
public:
    using Base = std::vector<T*>;
    using typename Base::size_type;

    /// Deletes every item and empties the vector, keeping its capacity.
    void clearItems() { this->clear(); }
    /// Deletes the item at index and removes it.
    void eraseAt(size_type index) { this->erase(Base::cbegin() + static_cast<std::ptrdiff_t>(index)); }
    /// Shrinks to count items, deleting those cut off, or grows with null entries.
    void resize(size_type count)
    {
        for (size_type index = count; index < Base::size(); ++index) {
            delete (*this)[index];
        }
        Base::resize(count);
    }
};

/// A standard list of pointers to T that owns its items (deleted first to last).
template <class T>
class List : public containers::OwningSequence<std::list<T*>, T> {
public:
    using Base = std::list<T*>;

    /// Deletes the first item and removes it.
    void pop_front()
    {
        delete this->front();
        Base::pop_front();
    }
};

/// A standard ordered map from K (ordered by operator<) to pointers to V that
/// owns its values (deleted in key order).
template <class K, class V>
class Map : public std::map<K, V*> {
public:
    using Base = std::map<K, V*>;
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::size_type;

    /// The empty map.
    Map() = default;
    /// A map with other's keys and a copy of each of its values.
    Map(const Map& other) : Base() { copyFrom(other); }
    /// Takes over other's values.
    Map(Map&& other) noexcept : Base(std::move(static_cast<Base&>(other))) {}
    /// Deletes every value.
    virtual ~Map() { deleteValues(); }

    /// Replaces the entries by other's keys and copies of its values.
    Map& operator=(const Map& other)
    {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    /// Replaces the entries by other's, which it takes over.
    Map& operator=(Map&& other) noexcept
    {
        if (this != &other) {
            clear();
            Base::swap(other);
        }
        return *this;
    }

    /// Deletes every value and empties the map.
    void clear()
    {
        deleteValues();
        Base::clear();
    }
    /// Deletes the value at position and removes the entry; answers the next position.
    iterator erase(const_iterator position)
    {
        delete position->second;
        return Base::erase(position);
    }
    /// Deletes the value at position and removes the entry; answers the next position.
    iterator erase(iterator position) { return erase(const_iterator(position)); }
    /// Deletes the values in [first, last) and removes the entries.
    iterator erase(const_iterator first, const_iterator last)
    {
        for (auto entry = first; entry != last; ++entry) {
            delete entry->second;
        }
        return Base::erase(first, last);
    }
    /// Deletes the value of key and removes the entry; answers 1 when there was one.
    size_type erase(const K& key)
    {
        auto entry = Base::find(key);
        if (entry == Base::end()) {
            return 0;
        }
        erase(const_iterator(entry));
        return 1;
    }
    /// Stores value under key, deleting the value that was there.
    void set(const K& key, V* value)
    {
        auto [entry, inserted] = Base::try_emplace(key, value);
        if (!inserted && entry->second != value) {
            delete entry->second;
            entry->second = value;
        }
    }
    /// Answers the value stored under key, or null when there is none.
    V* findValue(const K& key) const
    {
        auto entry = Base::find(key);
        return entry == Base::end() ? nullptr : entry->second;
    }
    /// Removes the entry of key without deleting its value and answers the
    /// value (null when absent); the caller owns it from then on.
    V* release(const K& key)
    {
        auto entry = Base::find(key);
        if (entry == Base::end()) {
            return nullptr;
        }
        V* value = entry->second;
        Base::erase(entry);
        return value;
    }

private:
    void deleteValues()
    {
        for (auto& entry : static_cast<Base&>(*this)) {
            delete entry.second;
        }
    }
    void copyFrom(const Map& other)
    {
        for (const auto& [key, value] : other) {
            std::unique_ptr<V> copy(containers::copyItem(static_cast<const V*>(value)));
            Base::emplace(key, copy.get());
            copy.release();
        }
    }
};

/// An owning map keyed by unsigned 32-bit numbers. Used as a run map, a key
/// is the character position where a run starts and the run reaches to the
/// next key (the last one to the end of the text); equal neighbours are
/// never merged.
template <class T>
class ApplicationMap : public Map<std::uint32_t, T> {
public:
    using OwningMap = Map<std::uint32_t, T>;
    using typename OwningMap::const_iterator;
    using typename OwningMap::iterator;

    /// A count meaning: to the end.
    static constexpr std::uint32_t ToEnd = 0xFFFFFFFFU;

    /// One run: its start, its length in characters and its value (owned by
    /// the map). The empty run is (0, 0, null).
    struct Run {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
        T* value = nullptr;
    };

    /// Keeps the first run's value as the only run, at 0; an empty map gets
    /// the value makeDefault answers (a new T, owned by the map from then on).
    template <class MakeDefault>
    void reset(MakeDefault makeDefault)
    {
        T* first = this->empty() ? makeDefault() : this->release(this->begin()->first);
        OwningMap::clear();
        this->set(0, first);
    }

    /// Answers the runs [first, last) that meet count characters from
    /// position: first is the last run starting at or before position (the
    /// first run when all start after it), last the first run starting at or
    /// after position + count. Empty for count 0.
    std::pair<const_iterator, const_iterator> findRange(std::uint32_t position, std::uint32_t count) const
    {
        if (count == 0)
            return {this->end(), this->end()};
        auto first = this->upper_bound(position);
        if (first != this->begin())
            --first;
        const std::uint64_t lastCharacter = std::uint64_t{position} + count - 1;
        auto last = lastCharacter >= ToEnd ? this->end() : this->upper_bound(static_cast<std::uint32_t>(lastCharacter));
        return {first, last};
    }

    /// Gives count characters from position (ToEnd: to the end) a copy of
    /// value in a text of textLength characters: the run the range starts in
    /// ends at position, and the one it ends in goes on after it with its
    /// value. A position at or past the end changes nothing, except that an
    /// empty text's first run takes value.
    void apply(const T& value, std::uint32_t position, std::uint32_t count, std::uint32_t textLength)
    {
        if (position >= textLength) {
            if (textLength == 0 && !this->empty())
                *this->begin()->second = value;
            return;
        }
        // The range's end is taken in 64 bits: a far position and count overflow 32.
        if (count == ToEnd || std::uint64_t{position} + count > textLength)
            count = textLength - position;
        auto [first, last] = findRange(position, count);
        if (first == last)
            return;
        const std::uint32_t end = position + count;
        std::unique_ptr<T> continuation;
        if (end < textLength && (last == this->end() || last->first > end))
            continuation.reset(containers::copyItem(static_cast<const T*>(std::prev(last)->second)));
        if (first->first < position)
            ++first;
        OwningMap::erase(first, last);
        if (continuation != nullptr)
            this->set(end, continuation.release());
        std::unique_ptr<T> copy(containers::copyItem(&value));
        this->set(position, copy.release());
    }

    /// Replaces the runs by copies of source's runs that meet count
    /// characters from position, moved to start at position (a run starting
    /// before it at 0).
    void copyRange(const ApplicationMap& source, std::uint32_t position, std::uint32_t count)
    {
        OwningMap::clear();
        auto [first, last] = source.findRange(position, count);
        for (auto run = first; run != last; ++run) {
            std::unique_ptr<T> copy(containers::copyItem(static_cast<const T*>(run->second)));
            this->set(run->first < position ? 0 : run->first - position, copy.release());
        }
    }

    /// Answers the run covering position in a text of textLength
    /// characters; the empty run at or past the end.
    Run getRunAt(std::uint32_t position, std::uint32_t textLength) const
    {
        if (position >= textLength)
            return {};
        std::uint32_t end = textLength;
        for (auto run = this->rbegin(); run != this->rend(); ++run) {
            if (run->first <= position)
                return Run{run->first, end - run->first, run->second};
            end = run->first;
        }
        return {};
    }

    /// Answers the index-th run in position order in a text of textLength
    /// characters; the empty run for an index at or past the count. A run
    /// left beyond the text has length 0.
    Run getRun(std::size_t index, std::uint32_t textLength) const
    {
        if (index >= this->size())
            return {};
        auto run = std::next(this->begin(), static_cast<std::ptrdiff_t>(index));
        auto next = std::next(run);
        const std::uint32_t end = next != this->end() ? next->first : textLength;
        return Run{run->first, end > run->first ? end - run->first : 0, run->second};
    }
};

}  // namespace orvanta
