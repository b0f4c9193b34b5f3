#pragma once

// The segments of a beam as a memo part (memo bits 0x3a00000000000000).

#include "elements/BeamSegment.h"
#include "elements/SegmentMemo.h"

namespace orvanta {

/// The beam's segment memo part.
class BeamSegmentMemo : public SegmentMemo<BeamSegment> {
public:
    /// No list, not loaded.
    BeamSegmentMemo();
    /// Clones every segment; the clones have no owner.
    BeamSegmentMemo(const BeamSegmentMemo& other);
    BeamSegmentMemo& operator=(const BeamSegmentMemo&) = delete;
    /// Deletes the list and its segments.
    ~BeamSegmentMemo() override;
};

}  // namespace orvanta
