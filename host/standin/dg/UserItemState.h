#pragma once

// What the stand-in dialog library keeps per user item beside the item's
// state: the notifications turned on and the repaint requests. Not for
// programs: tests go through DG::UserItemTesting.

#include <cstdint>
#include <set>

namespace DG {

/// The library's record of one user item.
struct UserItemState {
    std::set<std::int32_t> enabledMessages;
    std::int32_t redrawCount = 0;
};

/// Answers the record of a user item (made on first use); null, with a
/// diagnostic counted for call, when the dialog has no such user item.
UserItemState* FindUserItemState(std::int16_t dialId, std::int16_t itemId, const char* call);

}  // namespace DG
