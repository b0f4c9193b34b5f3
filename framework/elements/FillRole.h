#pragma once

// The fill and composite roles of elements: six values that step round, so a
// walk over roles 1 to 5 starts at 1 and stops when stepping wraps to 0.

#include <cstdint>

namespace orvanta {

/// A fill or composite role of an element, 0 to 5.
enum class FillRole : std::int32_t { Role0 = 0, Role1, Role2, Role3, Role4, Role5 };

/// The number of fill roles.
constexpr std::int32_t FillRoleCount = 6;

/// Answers the role after role (0 after 5), leaving role as it is.
constexpr FillRole followingAttributeRole(FillRole role)
{
    return static_cast<FillRole>((static_cast<std::int32_t>(role) + 1) % FillRoleCount);
}

/// Answers the role before role (5 before 0), leaving role as it is.
constexpr FillRole precedingAttributeRole(FillRole role)
{
    return static_cast<FillRole>((static_cast<std::int32_t>(role) + FillRoleCount - 1) % FillRoleCount);
}

/// Steps role to the next one in place; answers role itself.
constexpr FillRole& nextAttributeRole(FillRole& role)
{
    role = followingAttributeRole(role);
    return role;
}

/// Steps role back to the previous one in place; answers role itself.
constexpr FillRole& previousAttributeRole(FillRole& role)
{
    role = precedingAttributeRole(role);
    return role;
}

}  // namespace orvanta
