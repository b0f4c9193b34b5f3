#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <typeinfo>

namespace orvanta {

#if defined(__GXX_ABI_VERSION)
namespace shippingRoles {

/// What a cast from one subobject of one complete type gives: whether the target role is
/// there, and its distance from the subobject. Made once and never changed or freed.
struct RoleAnswer {
    const void* vtable;
    std::ptrdiff_t distance;
    bool found;
};

/// The answer kept for a subobject's vtable and a target role, made on first request; null
/// when no room is left for another.
const RoleAnswer* keptAnswer(const void* vtable, const std::type_info& target, std::ptrdiff_t distance, bool found);

/// The answers last seen for one kind of cast, in pairs of slots: a slot's answer is checked
/// against the vtable before it is used, so a reader never takes another type's answer.
template <class Target, class Source>
struct RoleSlots {
    static constexpr std::size_t count = 256;
    static inline std::atomic<const RoleAnswer*> slots[count] = {};
};

template <class Target, class Source>
[[gnu::noinline]] const RoleAnswer* rememberAnswer(Source* source, const void* vtable, std::size_t pair)
{
    Target* target = dynamic_cast<Target*>(source);
    const std::ptrdiff_t distance =
        target == nullptr ? 0 : reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(source);
    const RoleAnswer* answer = keptAnswer(vtable, typeid(Target), distance, target != nullptr);
    if (answer == nullptr)
        return nullptr;
    auto& slots = RoleSlots<std::remove_cv_t<Target>, std::remove_cv_t<Source>>::slots;
    // The newest type takes the first slot of its pair, the one there moves to the second:
    // a reader alternating between two types that meet in one pair keeps both.
    slots[pair + 1].store(slots[pair].load(std::memory_order_acquire), std::memory_order_release);
    slots[pair].store(answer, std::memory_order_release);
    return answer;
}

}  // namespace shippingRoles
#endif

/// The same as dynamic_cast<Target*>(source) between the roles of a shipping node. Within one
/// complete type a role lies at a fixed distance from each subobject, and the subobject's
/// vtable names both, so the answer is remembered per vtable: only the first node of each
/// type pays for the type walk. Answers are shared by all threads and never change.
template <class Target, class Source>
inline Target* shippingRole(Source* source)
{
#if defined(__GXX_ABI_VERSION)
    if (source == nullptr)
        return nullptr;
    // A polymorphic subobject starts with its vtable pointer.
    const void* vtable = nullptr;
    std::memcpy(&vtable, static_cast<const void*>(source), sizeof vtable);
    auto& slots = shippingRoles::RoleSlots<std::remove_cv_t<Target>, std::remove_cv_t<Source>>::slots;
    static_assert(shippingRoles::RoleSlots<Target, Source>::count == 256);
    // Vtables lie close together: a multiplicative hash spreads them over the 128 pairs.
    const std::size_t pair = ((reinterpret_cast<std::uintptr_t>(vtable) * 0x9E3779B97F4A7C15ULL) >> 57) * 2;
    const shippingRoles::RoleAnswer* answer = slots[pair].load(std::memory_order_acquire);
    if (answer == nullptr || answer->vtable != vtable) {
        answer = slots[pair + 1].load(std::memory_order_acquire);
        if (answer == nullptr || answer->vtable != vtable) {
            answer = shippingRoles::rememberAnswer<Target>(source, vtable, pair);
            if (answer == nullptr)
                return dynamic_cast<Target*>(source);
        }
    }
    if (!answer->found)
        return nullptr;
    return reinterpret_cast<Target*>(const_cast<char*>(reinterpret_cast<const char*>(source)) + answer->distance);
#else
    return dynamic_cast<Target*>(source);
#endif
}

}  // namespace orvanta
