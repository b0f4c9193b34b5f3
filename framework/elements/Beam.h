#pragma once

// The host's beams (element type 3): an assembly whose segments lay
// themselves out along its reference line (or its vertical arc). The beam
// answers no attribute role: those belong to its segments.

#include "host/api/ElementRecords.h"
#include "elements/Assembly.h"
#include "elements/AssemblyElement.h"
#include "elements/RecordElement.h"
#include "elements/AssemblyPath.h"
#include "elements/BeamSegmentMemo.h"
#include "elements/ClassificationMemo.h"
#include "elements/ConstructionProfile.h"
#include "elements/Element.h"
#include "elements/GableMemo.h"
#include "elements/HostQuantities.h"
#include "elements/IFCMemo.h"
#include "elements/PolygonMemo.h"
#include "elements/PropertyMemo.h"
#include "elements/StoreyPlacedElement.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyPoint.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// Where a beam's quantities stand in the host's beam block.
inline constexpr QuantityFields<API::BeamQuantity> beamQuantities{
    .block = &API::ElementQuantitiesMask::beam,
    .sideAreaA = &API::BeamQuantity::sideAreaA,
    .sideAreaB = &API::BeamQuantity::sideAreaB,
    .sideAreaC = &API::BeamQuantity::sideAreaC,
    .volume = &API::BeamQuantity::volume,
    .holesVolume = &API::BeamQuantity::holesVolume,
    .holeCount = &API::BeamQuantity::holeCount,
    .extras = {&API::BeamQuantity::extra1, &API::BeamQuantity::extra2, &API::BeamQuantity::sideAreaB,
               &API::BeamQuantity::sideAreaA, &API::BeamQuantity::extra5, &API::BeamQuantity::extra6},
};

/// A beam.
class Beam
    : public HostQuantities<StoreyPlacedElement<RecordElement<Element>, &API::Element::beam, &API::BeamPart::begin>,
                            API::BeamQuantity, beamQuantities>,
      public GableMemo,
      public IFCMemo,
      public ConstructionProfile,
      public PolygonMemo,
      public PropertyMemo,
      public ClassificationMemo,
      public AssemblyElement<Beam, BeamSegmentMemo> {
public:
    /// The host element type of beams.
    static constexpr std::uint8_t BeamType = static_cast<std::uint8_t>(API::BeamType);

    /// The factory: a new beam of record and link, or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced beam with the host's default settings; its header
    /// says it has memo parts. It has no segments, so it gives no memo and
    /// cannot be stored until it has some.
    Beam();
    /// The beam of link holding a copy of record's beam part; no memo part is read.
    Beam(const API::Element& record, const ElementLink& link);
    /// A copy of every part; the segments are cloned without owner.
    Beam(const Beam& other);
    Beam& operator=(const Beam&) = delete;
    ~Beam() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers true.
    bool isAssembly() const override;
    /// Host quantity at 64.
    virtual double getPerimeter() const;
    /// Answers the 3D length of the reference line.
    double getLength() const override;
    /// Answers a copy of the polygon, read from the host's relation data, or null.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// Stores elevation as absolute whatever the flag: relative to the home
    /// storey when it exists.
    void setBottomElevation(double elevation, bool absolute) override;
    /// A zero-filled record with the beam part and the header from the link.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the user data, the gables and the segments.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the gables and the segments; null when either cannot
    /// be written, so a beam without segments gives no memo.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Memo parts, profile and assembly ----

    /// Without one held, reads the polygon from the host's relation data.
    CadPolygon* getPolygon() override;
    /// As the other form.
    const CadPolygon* getPolygon() const override;
    /// The counts of the relation read, never past the arrays of store.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;
    /// 3 for a slanted beam, else 0.
    std::int32_t getProfileCode() const override;
    /// Answers the beam's path: the reference line, or the vertical arc
    /// through the risen midpoint.
    PolyEdge getPathEdge() const override;

    // ---- The beam's own operations ----

    /// Answers the end of the reference line, raised for a slanted beam, with its arc angle.
    virtual PolyPoint getEndPoint() const;
    /// Answers the reference line from getLocation to getEndPoint.
    virtual PolyEdge getReferenceLine() const;
    /// Answers the plan arc angle of the reference line.
    virtual double getArcAngle() const;
    /// Answers the rise of the path's midpoint above the chord.
    virtual double getRise() const;
    /// Moves the end to point's plan point; the bottom follows its z.
    virtual void setEndPoint(const CadPoint& point);
    /// Reloads the host's default beam record; the header says it has memo parts.
    virtual void resetToDefaults();
    /// Answers the record.
    virtual const API::Element& getBeamRecord() const;
    /// Answers the record for writing.
    virtual API::Element& editBeamRecord();

private:
    void takeDefaults();

    API::PolygonHeader memoHeader{};
    bool readingRelation = false;
};

}  // namespace orvanta
