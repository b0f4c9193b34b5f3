#pragma once

// The host's growable array of values, as the host's requests take lists
// (the Guids of 'PUBL'): filled in order, read by index.

#include <cstdint>
#include <utility>
#include <vector>

namespace GS {

/// An ordered array of values of T that grows as values are pushed.
template <class T>
class Array {
public:
    Array() = default;

    /// Appends value at the end.
    void Push(const T& value) { items.push_back(value); }
    /// Answers the number of values.
    std::uint32_t GetSize() const { return static_cast<std::uint32_t>(items.size()); }
    /// Answers whether there are no values.
    bool IsEmpty() const { return items.empty(); }
    /// Answers the value at index (below GetSize).
    const T& operator[](std::uint32_t index) const { return items[index]; }
    /// Answers the value at index (below GetSize) for changing.
    T& operator[](std::uint32_t index) { return items[index]; }
    /// Removes every value.
    void Clear() { items.clear(); }

    /// The values in order, for range loops.
    typename std::vector<T>::const_iterator begin() const { return items.begin(); }
    typename std::vector<T>::const_iterator end() const { return items.end(); }

private:
    std::vector<T> items;
};

}  // namespace GS
