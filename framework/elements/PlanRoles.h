#pragma once

// What the plan elements with a pen per role share.

#include <cstdint>

namespace orvanta {

class Pen;

/// Roles 0 and 1 stand for the element's own plan pen and line type.
inline bool isPlanRole(std::int32_t role)
{
    return role == 0 || role == 1;
}

/// A new pen of a 16-bit pen index, owned by the caller.
Pen* penOf(std::int32_t index);

}  // namespace orvanta
