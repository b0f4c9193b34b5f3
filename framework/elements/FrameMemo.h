#pragma once

// The frames of a curtain wall as a memo part (memo field of CurtainWallFrame).

#include "elements/CurtainWallFrame.h"
#include "elements/MemberMemo.h"

namespace orvanta {

/// The frame part.
class FrameMemo : public MemberMemo<CurtainWallFrame> {
public:
    /// Loads the part and answers the number of frames.
    std::uint32_t getFrameCount() { return countMembers(); }
    /// Loads the part and answers the frame at index (null when it cannot be
    /// loaded). Throws "out_of_range" "FrameMemo::getFrame" past the count.
    CurtainWallFrame* getFrame(std::uint32_t index) { return memberAt(index); }
};

}  // namespace orvanta
