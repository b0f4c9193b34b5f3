#pragma once

// The contour of a curtain-wall segment as a polygon part: its counts and
// handles live in the memo's contour block (cWSegContour) instead of the
// record and the memo's plain polygon fields.

#include "host/api/ElementRecords.h"
#include "elements/PolygonMemo.h"

#include <cstdint>

namespace orvanta {

/// The segment's contour part.
class CurtainWallSegmentContour : public PolygonMemo {
public:
    /// The host memo mask bit of the part.
    static constexpr std::uint64_t MemoMask = API::MemoCWSegContour;

    /// No polygon, not loaded.
    CurtainWallSegmentContour();
    /// Deep-copies the polygon.
    CurtainWallSegmentContour(const CurtainWallSegmentContour& other);
    CurtainWallSegmentContour& operator=(const CurtainWallSegmentContour&) = delete;
    ~CurtainWallSegmentContour() override;

    /// Answers 0x1000000.
    std::uint64_t getMemoMask() const override;
    /// Marks polygon (null allowed) closed and takes it.
    void adoptPolygon(CadPolygon* polygon) override;
    /// Answers the counts of store's contour block (made on first use).
    API::PolygonHeader& getHostHeader(MemoStore& store) override;
    /// Answers the counts of store's contour block (made on first use).
    API::PolygonHeader& getStoredHeader(MemoStore& store) const override;
    /// Makes the block's handles for header's counts and reaches them.
    bool allocateHandles(MemoStore& store, const API::PolygonHeader& header, Fields& fields) const override;
    /// Reaches the block's handles.
    bool lockHandles(MemoStore& store, const API::PolygonHeader& header, Fields& fields) const override;
    /// Unlocks the block's handles.
    void unlockHandles(MemoStore& store) const override;
    /// Answers the block's handles (none without a block).
    Handles getHandles(MemoStore& store) const override;

    /// False for fewer than one coordinate or sub-polygon, or without a
    /// block; otherwise makes the four handles of the block and reaches them.
    virtual bool allocateBlockHandles(MemoStore& store, const API::PolygonHeader& counts, Fields& fields) const;
    /// False unless counts name a coordinate and a sub-polygon and the block
    /// holds coordinates and ends; otherwise answers the data areas (arcs
    /// and vertex ids null when absent).
    virtual bool reachBlockHandles(MemoStore& store, const API::PolygonHeader& counts, Fields& fields) const;
};

}  // namespace orvanta
