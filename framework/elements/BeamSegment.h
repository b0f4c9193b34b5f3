#pragma once

// The segments of beams (host element type 72): a placed element of its own
// whose geometry is its piece of the owning beam's path and whose section,
// materials, surfaces and profile live in its own record. It has no memo
// part of the host element memo: storing it writes its record alone.

#include "elements/PolygonMemo.h"
#include "elements/SegmentElement.h"
#include "elements/HostQuantities.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Drawing;
class MemoStore;

/// Where a beam segment's quantities stand in the host's beam segment block.
inline constexpr QuantityFields<API::BeamSegmentQuantity> beamSegmentQuantities{
    .block = &API::ElementQuantitiesMask::beamSegment,
    .sideAreaA = &API::BeamSegmentQuantity::sideAreaA,
    .sideAreaB = &API::BeamSegmentQuantity::sideAreaB,
    .sideAreaC = &API::BeamSegmentQuantity::sideAreaC,
    .volume = &API::BeamSegmentQuantity::volume,
    .holesVolume = &API::BeamSegmentQuantity::holesVolume,
    .holeCount = &API::BeamSegmentQuantity::holeCount,
    .extras = {&API::BeamSegmentQuantity::extra1, &API::BeamSegmentQuantity::extra2,
               &API::BeamSegmentQuantity::sideAreaB, &API::BeamSegmentQuantity::sideAreaA,
               &API::BeamSegmentQuantity::extra5, &API::BeamSegmentQuantity::extra6},
};

/// A beam segment.
class BeamSegment : public HostQuantities<SegmentElement, API::BeamSegmentQuantity, beamSegmentQuantities>,
                    public PolygonMemo {
public:
    /// The host element type of beam segments.
    static constexpr std::uint8_t BeamSegmentType = static_cast<std::uint8_t>(API::BeamSegmentType);
    /// The size of a segment record in the beam's memo.
    static constexpr std::size_t RecordSize = API::BeamSegmentRecordSize;
    /// The memo bit of the beam's segment records.
    static constexpr std::uint64_t SegmentsBit = API::MemoBeamSegments;
    /// The text of the beam's segment index failure.
    static constexpr const char* MemoIndexFailure = "BeamSegmentMemo::getSegment";

    /// The factory: a new beam segment of record and link, or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);
    /// Answers the beam's segment records in store.
    static GSHandle segmentsOf(MemoStore& store);
    /// Answers the place of the beam's segment records in store.
    static GSHandle* segmentsSlot(MemoStore& store);

    /// A new segment with the host's default record (header byte 80 untouched).
    BeamSegment();
    /// The segment of link holding a copy of record's segment part; no owner.
    BeamSegment(const API::Element& record, const ElementLink& link);
    /// The segment of a beam's memo records in database; the owner is set by the memo.
    BeamSegment(const API::SegmentRecord& record, const API::SegmentCutRecord& beginCut,
                const API::SegmentCutRecord& endCut, const API::SegmentSchemeRecord& scheme,
                const API::SegmentProfileRecord* profile, Drawing* database);
    /// A copy without owner or cached path; properties, classifications and
    /// the polygon load again.
    BeamSegment(const BeamSegment& other);
    BeamSegment& operator=(const BeamSegment&) = delete;
    ~BeamSegment() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers the summed perimeters of the outline's holes; 0 without an outline.
    double getHolesPerimeter() const override;
    /// Host quantity at 104.
    virtual double getPerimeter() const;
    /// Finish roles 0 and 1 (216), 2 (208), 3 (224), 7 (232), 8 and 9 (240)
    /// when in force; otherwise the building material's surface.
    Finish* getFinish(std::int32_t role) const override;
    /// Role 0 of a basic structure: the building material; else an empty one.
    Material* getBuildingMaterial(std::int32_t role) const override;
    /// Roles 0 and 1 write all five overrides; 2, 3, 6, 7, 8 and 9 one each.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Sets the building material of role 0.
    void setBuildingMaterial(const Material& material, std::int32_t role) override;
    /// Answers the 3D length of the reference line.
    double getLength() const override;
    /// Answers a copy of the polygon, read from the host's relation data, or null.
    std::unique_ptr<CadPolygon> getOutline() const override;

    // ---- Assembly side and memo parts ----

    /// Without one held, reads the polygon from the host's relation data.
    CadPolygon* getPolygon() override;
    /// As the other form.
    const CadPolygon* getPolygon() const override;
    /// The counts of the relation read, never past the arrays of store.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

private:
    API::SegmentSurface* surfaceOfRole(std::int32_t role);

    API::PolygonHeader memoHeader{};
    bool readingRelation = false;
};

}  // namespace orvanta
