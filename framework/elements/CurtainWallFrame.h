#pragma once

// A frame of a curtain wall: a straight profile from its location to its end
// point with its own pens, surface and building material.

#include "elements/CurtainWallMember.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyPoint.h"

namespace orvanta {

class CurtainWallFrame;
/// The member base of frames.
using CurtainWallFrameBase =
    CurtainWallMaterialMember<CurtainWallFrame, API::CWFramePart, &API::Element::cwFrame, API::CurtainWallFrameType>;

/// A curtain-wall frame.
class CurtainWallFrame : public CurtainWallFrameBase {
public:
    /// The host element type of frames.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::CurtainWallFrameType);
    /// The memo field's mask bit.
    static constexpr std::uint64_t MemoBit = API::MemoCWallFrames;
    /// The text of a member part's index failure.
    static constexpr const char* IndexFailure = "FrameMemo::getFrame";
    /// Answers the memo field of the frame array.
    static GSHandle recordsOf(const MemoStore& store);
    /// Answers the place of the frame array in store.
    static GSHandle* slotOf(MemoStore& store);

    /// A frame with the host's defaults.
    CurtainWallFrame();
    /// The frame of an array entry of a curtain wall in database.
    CurtainWallFrame(const Record& entry, Drawing* database);
    /// The frame of link holding a copy of record's frame part.
    CurtainWallFrame(const API::Element& record, const ElementLink& link);
    /// Copies the element and the record.
    CurtainWallFrame(const CurtainWallFrame& other);
    CurtainWallFrame& operator=(const CurtainWallFrame&) = delete;
    ~CurtainWallFrame() override;

    /// Roles 0 and 1: the own surface when in force, else the building
    /// material's; others a surface of index 0.
    Finish* getFinish(std::int32_t role) const override;
    /// Roles 0 and 1 write the own surface and always put it in force.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Answers the start of the frame.
    CadPoint getLocation() const override;
    /// Answers 0.
    double getHeight() const override;
    /// Answers 0.
    double getLength() const override;

    /// Answers the end point (straight, tag 0).
    virtual PolyPoint getEndPoint() const;
    /// Answers the edge from the location to the end point.
    virtual PolyEdge getReferenceLine() const;
};

}  // namespace orvanta
