#pragma once

// The segments of columns (host element type 73): a placed element of its
// own whose geometry is its piece of the owning column's section edge and
// whose core and outer materials, surfaces and profile live in its own
// record. It has no memo part of the host element memo: storing it writes
// its record alone.

#include "elements/SegmentElement.h"
#include "elements/HostQuantities.h"
#include "geometry/CadPolygon.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Drawing;
class MemoStore;

/// Where a column segment's quantities stand in the host's column segment block.
inline constexpr QuantityFields<API::ColumnSegmentQuantity> columnSegmentQuantities{
    .block = &API::ElementQuantitiesMask::columnSegment,
    .sideAreaA = &API::ColumnSegmentQuantity::sideArea,
    .sideAreaB = &API::ColumnSegmentQuantity::sideArea,
    .sideAreaC = &API::ColumnSegmentQuantity::sideArea,
    .grossVolume = &API::ColumnSegmentQuantity::grossVolume,
    .minHeight = &API::ColumnSegmentQuantity::minHeight,
    .maxHeight = &API::ColumnSegmentQuantity::maxHeight,
    .extras = {&API::ColumnSegmentQuantity::extra1, &API::ColumnSegmentQuantity::extra2,
               &API::ColumnSegmentQuantity::extra3, &API::ColumnSegmentQuantity::extra4,
               &API::ColumnSegmentQuantity::extra5, &API::ColumnSegmentQuantity::extra6},
};

/// A column segment.
class ColumnSegment : public HostQuantities<SegmentElement, API::ColumnSegmentQuantity, columnSegmentQuantities> {
public:
    /// The host element type of column segments.
    static constexpr std::uint8_t ColumnSegmentType = static_cast<std::uint8_t>(API::ColumnSegmentType);
    /// The size of a segment record in the column's memo.
    static constexpr std::size_t RecordSize = API::ColumnSegmentRecordSize;
    /// The memo bit of the column's segment records.
    static constexpr std::uint64_t SegmentsBit = API::MemoColumnSegments;
    /// The text of the column's segment index failure.
    static constexpr const char* MemoIndexFailure = "ColumnSegmentMemo::getSegment";

    /// The factory: a new column segment of record and link, or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);
    /// Answers the column's segment records in store.
    static GSHandle segmentsOf(MemoStore& store);
    /// Answers the place of the column's segment records in store.
    static GSHandle* segmentsSlot(MemoStore& store);

    /// A new segment with the host's default record (header byte 80 untouched).
    ColumnSegment();
    /// The segment of link holding a copy of record's segment part; no owner.
    ColumnSegment(const API::Element& record, const ElementLink& link);
    /// The segment of a column's memo records in database; the owner is set by the memo.
    ColumnSegment(const API::SegmentRecord& record, const API::SegmentCutRecord& beginCut,
                  const API::SegmentCutRecord& endCut, const API::SegmentSchemeRecord& scheme,
                  const API::SegmentProfileRecord* profile, Drawing* database);
    /// A copy without owner, cached path or outline; properties and
    /// classifications load again.
    ColumnSegment(const ColumnSegment& other);
    ColumnSegment& operator=(const ColumnSegment&) = delete;
    ~ColumnSegment() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// The sum of the host quantities at 128 and 120.
    double getVolume() const override;
    /// Finish roles 0 and 1 (208) and 6 and 7 (216) when in force; otherwise
    /// the building material's surface.
    Finish* getFinish(std::int32_t role) const override;
    /// Fill roles 0 and 1: the override at 208, else the cut fill of the
    /// core material (without an outer layer) or of the outer one; role 2:
    /// the override at 216, else the core's cut fill. None otherwise.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Role 0 of a basic structure: the core material; role 1: the outer one.
    Material* getBuildingMaterial(std::int32_t role) const override;
    /// Roles 0 and 1 write 208, 6 and 7 write 216.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Role 0 sets the core material, role 1 the outer one.
    void setBuildingMaterial(const Material& material, std::int32_t role) override;
    /// Host quantity at 136.
    double getLength() const override;
    /// Answers a copy of the cached outline, or null.
    std::unique_ptr<CadPolygon> getOutline() const override;

    // ---- The column segment's own operations ----

    /// Answers the outer building material.
    virtual Material* getOuterMaterial() const;
    /// Answers the record value.
    virtual std::int32_t getRecordValue() const;
    /// Answers whether the section is circular.
    virtual bool isCircular() const;
    /// Answers the outer layer's thickness.
    virtual double getOuterThickness() const;
    /// Answers the first extent with the outer layer on both sides.
    virtual double getOuterExtentX() const;
    /// Answers the second extent with the outer layer on both sides.
    virtual double getOuterExtentY() const;
    /// For a circular section of equal extents, the extent; else 0.
    virtual double getDiameter() const;
    /// Answers getSideAreaA.
    virtual double getFirstSideArea() const;
    /// Host quantity at 96.
    virtual double getExtraQuantity7() const;

    /// Answers the outline, made on first use from the owning column and
    /// kept; null without a database or an owning column. Kept by the segment.
    const CadPolygon* getOutlinePolygon() const;
    /// As the other form.
    CadPolygon* getOutlinePolygon();

private:
    Pattern* cutFillOf(std::int32_t materialIndex) const;

    std::unique_ptr<CadPolygon> outline;
};

}  // namespace orvanta
