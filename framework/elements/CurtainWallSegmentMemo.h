#pragma once

// The segments of a curtain wall as a memo part (memo field cWallSegments).

#include "elements/CurtainWallSegment.h"
#include "elements/MemberMemo.h"

namespace orvanta {

/// The curtain wall's segment part.
class CurtainWallSegmentMemo : public MemberMemo<CurtainWallSegment> {
public:
    /// Loads the part and answers the number of segments.
    std::uint32_t getSegmentCount() { return countMembers(); }
    /// Loads the part and answers the segment at index (null when it cannot
    /// be loaded). Throws "out_of_range" "SegmentMemo::getSegment" past the count.
    CurtainWallSegment* getSegment(std::uint32_t index) { return memberAt(index); }
};

}  // namespace orvanta
