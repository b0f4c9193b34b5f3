#include "persistence/ShippingRole.h"

#if defined(__GXX_ABI_VERSION)

#include <map>
#include <mutex>
#include <utility>

namespace orvanta::shippingRoles {

const RoleAnswer* keptAnswer(const void* vtable, const std::type_info& target, std::ptrdiff_t distance, bool found)
{
    // Never destroyed: casts may come from static destructors. One answer per vtable and
    // target, so a slot changing hands makes nothing new.
    static auto* guard = new std::mutex();
    static auto* answers = new std::map<std::pair<const void*, const std::type_info*>, RoleAnswer>();
    const std::lock_guard<std::mutex> lock(*guard);
    return &answers->try_emplace({vtable, &target}, RoleAnswer{vtable, distance, found}).first->second;
}

}  // namespace orvanta::shippingRoles

#endif
