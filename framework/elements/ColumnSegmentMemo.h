#pragma once

// The segments of a column as a memo part (memo bits 0x3c00000000000000).

#include "elements/ColumnSegment.h"
#include "elements/SegmentMemo.h"

namespace orvanta {

/// The column's segment memo part.
class ColumnSegmentMemo : public SegmentMemo<ColumnSegment> {
public:
    /// No list, not loaded.
    ColumnSegmentMemo();
    /// Clones every segment; the clones have no owner.
    ColumnSegmentMemo(const ColumnSegmentMemo& other);
    ColumnSegmentMemo& operator=(const ColumnSegmentMemo&) = delete;
    /// Deletes the list and its segments.
    ~ColumnSegmentMemo() override;
};

}  // namespace orvanta
