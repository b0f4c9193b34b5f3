#pragma once

// A segment of a curtain wall: one straight piece of its reference line with
// its contour (the outline of the segment's surface) and its frames.

#include "host/api/ElementRecords.h"
#include "elements/CurtainWallSegmentContour.h"
#include "elements/RecordElement.h"
#include "elements/Element.h"
#include "elements/FrameMemo.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyPoint.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Drawing;

/// A curtain-wall segment.
class CurtainWallSegment : public RecordElement<Element>, public CurtainWallSegmentContour, public FrameMemo {
public:
    /// The host element type of segments.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::CurtainWallSegmentType);
    /// One entry of the curtain wall memo's segment array.
    using Record = API::MemberRecord<API::CWSegmentPart>;
    /// The size of a segment record.
    static constexpr std::int32_t RecordSize = static_cast<std::int32_t>(sizeof(Record));
    /// The memo field's mask bit.
    static constexpr std::uint64_t MemoBit = API::MemoCWallSegments;
    /// The text of the segment part's index failure.
    static constexpr const char* IndexFailure = "SegmentMemo::getSegment";
    /// Answers the memo field of the segment array.
    static GSHandle recordsOf(const MemoStore& store);
    /// Answers the place of the segment array in store.
    static GSHandle* slotOf(MemoStore& store);
    /// Answers the segment array entry of a full record.
    static Record recordOf(const API::Element& full);

    /// The registry's factory: a new segment of record and link, or null
    /// when the record is not a segment's.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A segment with the host's defaults; a given contour is closed and taken.
    explicit CurtainWallSegment(CadPolygon* contour = nullptr);
    /// The segment of an array entry of a curtain wall in database.
    CurtainWallSegment(const Record& entry, Drawing* database);
    /// The segment of link holding a copy of record's segment part.
    CurtainWallSegment(const API::Element& record, const ElementLink& link);
    /// Copies the element, the contour, the frames and the record.
    CurtainWallSegment(const CurtainWallSegment& other);
    CurtainWallSegment& operator=(const CurtainWallSegment&) = delete;
    ~CurtainWallSegment() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers true: a segment belongs to its curtain wall.
    bool isPart() const override;
    /// Answers the start of the segment.
    CadPoint getLocation() const override;
    /// Answers 0.
    double getHeight() const override;
    /// Answers 0.
    double getLength() const override;
    /// Answers a copy of the contour, null without one.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// Answers the owning curtain wall, looked up in the segment's database.
    ElementLink getOwnerLink() const override;
    /// Answers a zero-filled record with the segment part and the header.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Adds the bits of the parts not loaded (unless bulk loading) and reads
    /// them from store (fetched when null).
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the contour and the frames, mask reporting what it
    /// holds; null and 0 when either part fails.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    /// Answers the segment's link.
    ElementLink getHolderLink() const override;

    /// Answers the end point (straight, tag 0).
    virtual PolyPoint getEndPoint() const;
    /// Answers 0.
    virtual double getArcRadius() const;
    /// Answers 0.
    virtual double getArcAngle() const;
    /// Answers the edge from the location to the end point.
    virtual PolyEdge getReferenceLine() const;
    /// Takes the host's default segment record again and sets the memo byte.
    virtual void resetToDefaults();
};

}  // namespace orvanta
