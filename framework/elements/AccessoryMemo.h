#pragma once

// The accessorys of a curtain wall as a memo part (memo field of CurtainWallAccessory).

#include "elements/CurtainWallAccessory.h"
#include "elements/MemberMemo.h"

namespace orvanta {

/// The accessory part.
class AccessoryMemo : public MemberMemo<CurtainWallAccessory> {
public:
    /// Loads the part and answers the number of accessorys.
    std::uint32_t getAccessoryCount() { return countMembers(); }
    /// Loads the part and answers the accessory at index (null when it cannot be
    /// loaded). Throws "out_of_range" "AccessoryMemo::getAccessory" past the count.
    CurtainWallAccessory* getAccessory(std::uint32_t index) { return memberAt(index); }
};

}  // namespace orvanta
