#include "persistence/ShippingRole.h"

#if defined(__GXX_ABI_VERSION)

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace orvanta::shippingRoles {

namespace {

// An answer with the target role it was made for.
struct KeptAnswer {
    RoleAnswer answer;
    const std::type_info* target;
};

// Room for every role of every node type a document meets, in open slots found from a hash
// of the vtable and target; kept at most three quarters full, beyond which casts are not kept.
constexpr std::size_t answerRoom = 4096;
constexpr std::size_t answerLimit = answerRoom / 4 * 3;

// Static storage without heap blocks or destructors: the add-on can be unloaded and loaded
// again without leaving blocks behind, and casts may still come from static destructors.
constinit std::atomic_flag busy;
constinit KeptAnswer answers[answerRoom] = {};
constinit std::size_t answerCount = 0;

std::size_t firstSlot(const void* vtable, const std::type_info& target)
{
    const auto key = reinterpret_cast<std::uintptr_t>(vtable) ^ (reinterpret_cast<std::uintptr_t>(&target) << 1);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 52) & (answerRoom - 1);
}

}  // namespace

const RoleAnswer* keptAnswer(const void* vtable, const std::type_info& target, std::ptrdiff_t distance, bool found)
{
    while (busy.test_and_set(std::memory_order_acquire))
        busy.wait(true, std::memory_order_relaxed);
    // One answer per vtable and target, so a slot changing hands makes nothing new.
    const RoleAnswer* kept = nullptr;
    for (std::size_t slot = firstSlot(vtable, target);; slot = (slot + 1) & (answerRoom - 1)) {
        KeptAnswer& entry = answers[slot];
        if (entry.answer.vtable == vtable && entry.target == &target) {
            kept = &entry.answer;
            break;
        }
        if (entry.answer.vtable == nullptr) {
            if (answerCount < answerLimit) {
                entry = KeptAnswer{RoleAnswer{vtable, distance, found}, &target};
                ++answerCount;
                kept = &entry.answer;
            }
            break;
        }
    }
    busy.clear(std::memory_order_release);
    busy.notify_one();
    return kept;
}

}  // namespace orvanta::shippingRoles

#endif
