#pragma once

// The element type of a host element: its type code and its variation within
// the type, two bytes. A variation of 0 stands for any variation, so the
// equality below is a match rather than an identity and its order is not a
// strict weak order; maps and sets keyed by element types use ElementIdOrder
// instead (std::less is specialised to it), and findMatching gives the
// wildcard lookup over such a container.

#include <cstdint>
#include <functional>

namespace orvanta {

/// An element type: host element type code and variation (0: any).
struct element_id {
    /// Host element type code; 0 is no type (the null element type).
    std::uint8_t type = 0;
    /// Variation within the type; 0 is any or unspecified.
    std::uint8_t variation = 0;

    /// The null element type.
    constexpr element_id() = default;
    /// The type of a code and a variation (0: any).
    constexpr element_id(std::uint8_t type, std::uint8_t variation = 0) : type(type), variation(variation) {}

    /// Answers whether this is the null element type (type 0).
    constexpr bool isNull() const { return type == 0; }
    /// Answers whether the two types match: equal codes and, when both
    /// variations are non-zero, equal variations.
    constexpr bool operator==(const element_id& other) const
    {
        return type == other.type && (variation == 0 || other.variation == 0 || variation == other.variation);
    }
    /// The matching order: a smaller code, or with equal codes both variations
    /// non-zero and this one smaller. Not a strict weak order; containers use
    /// ElementIdOrder.
    constexpr bool operator<(const element_id& other) const
    {
        if (type != other.type)
            return type < other.type;
        return variation != 0 && other.variation != 0 && variation < other.variation;
    }
    /// The mirror of operator<.
    constexpr bool operator>(const element_id& other) const { return other < *this; }
};

/// The key order of containers of element types: (type, variation)
/// lexicographically, so the variations of one type lie together after the
/// type's wildcard (variation 0).
struct ElementIdOrder {
    /// Answers whether a orders before b.
    constexpr bool operator()(const element_id& a, const element_id& b) const
    {
        return a.type != b.type ? a.type < b.type : a.variation < b.variation;
    }
};

/// Answers the entry of an ordered map keyed by element types that matches
/// id (see element_id::operator==), or end: the entry of the exact key when
/// there is one, else the first entry of id's type that matches (for a
/// wildcard id, the first of its type; for a given variation, the type's
/// wildcard entry).
template <class Container>
auto findMatching(Container& container, const element_id& id) -> decltype(container.begin())
{
    auto exact = container.find(id);
    if (exact != container.end())
        return exact;
    for (auto entry = container.lower_bound(element_id(id.type, 0));
         entry != container.end() && entry->first.type == id.type; ++entry) {
        if (entry->first == id)
            return entry;
    }
    return container.end();
}

}  // namespace orvanta

/// Ordered containers of element types take the sound key order.
template <>
struct std::less<orvanta::element_id> : orvanta::ElementIdOrder {
};
