#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace orvanta {

/// The same as dynamic_cast<Target*>(source) between the roles of a shipping node, remembered
/// per dynamic type and per subobject the pointer is to: within one complete type the result
/// lies at a fixed distance from the object's start, so only the first node of each type pays
/// for the type walk. Each thread keeps its own small table.
template <class Target, class Source>
Target* shippingRole(Source* source)
{
    if (source == nullptr)
        return nullptr;
    struct Kept {
        const std::type_info* type = nullptr;
        std::ptrdiff_t from = 0;
        std::ptrdiff_t to = 0;
        bool found = false;
    };
    thread_local std::array<Kept, 128> kept{};
    const auto* whole = static_cast<const char*>(dynamic_cast<const void*>(source));
    const std::ptrdiff_t from = reinterpret_cast<const char*>(source) - whole;
    const std::type_info* type = &typeid(*source);
    // type_info objects lie close together: a multiplicative hash spreads them over the pairs
    // of slots. Each type may sit in either slot of its pair, so two types meeting in one
    // slot do not keep pushing each other out (a reader alternates between a few types).
    const auto key = reinterpret_cast<std::uintptr_t>(type) + static_cast<std::uintptr_t>(from);
    const std::size_t index = (key * 0x9E3779B97F4A7C15ULL) >> 57;
    Kept* slot = &kept[index];
    if (slot->type != type || slot->from != from) {
        Kept& other = kept[index ^ 1];
        if (other.type == type && other.from == from) {
            slot = &other;
        } else {
            Target* target = dynamic_cast<Target*>(source);
            // The newest type takes the first slot; the one there moves to the second.
            if (slot->type != nullptr)
                other = *slot;
            slot->type = type;
            slot->from = from;
            slot->found = target != nullptr;
            slot->to = target == nullptr ? 0 : reinterpret_cast<const char*>(target) - whole;
            return target;
        }
    }
    return slot->found ? reinterpret_cast<Target*>(const_cast<char*>(whole) + slot->to) : nullptr;
}

}  // namespace orvanta
