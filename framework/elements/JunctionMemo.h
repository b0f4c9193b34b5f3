#pragma once

// The junctions of a curtain wall as a memo part (memo field of CurtainWallJunction).

#include "elements/CurtainWallJunction.h"
#include "elements/MemberMemo.h"

namespace orvanta {

/// The junction part.
class JunctionMemo : public MemberMemo<CurtainWallJunction> {
public:
    /// Loads the part and answers the number of junctions.
    std::uint32_t getJunctionCount() { return countMembers(); }
    /// Loads the part and answers the junction at index (null when it cannot be
    /// loaded). Throws "out_of_range" "JunctionMemo::getJunction" past the count.
    CurtainWallJunction* getJunction(std::uint32_t index) { return memberAt(index); }
};

}  // namespace orvanta
