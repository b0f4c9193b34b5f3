#pragma once

// The host's multi-plane roofs (roof class 1): the roof outline, a pivot
// polygon whose vertices carry the roof's segment data, and for the answers
// only planes have (slope, plane geometry) the single-plane roofs the host
// decomposes it into, loaded once and owned by the roof.

#include "elements/PivotPolygonMemo.h"
#include "elements/Roof.h"
#include "elements/Shelter.h"
#include "foundation/Containers.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A multi-plane roof.
class PolyRoof : public Shelter, public PivotPolygonMemo {
public:
    /// The planes of a decomposed roof, owned.
    using RoofList = Vector<Roof>;

    /// The registry's factory: a new roof of record and link (its type 9 and
    /// variation 1), or null when the record is not a multi-plane roof's.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new roof with the host's default settings and no pivot polygon;
    /// the header's memo byte is set.
    PolyRoof();
    /// The roof of link holding a copy of record.
    PolyRoof(const API::Element& record, const ElementLink& link);
    /// A copy of what the Shelter copies and of the pivot polygon (without
    /// its edge data); the planes are not copied.
    PolyRoof(const PolyRoof& other);
    /// Deletes the planes, then the parts.
    ~PolyRoof() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers the number of planes after loadRoofs.
    std::int32_t getRoofCount() const override;
    /// Answers the plane of index after loadRoofs, or null.
    const Roof* getRoofAt(std::int32_t index) const override;
    /// Answers the mean slope of the planes; not a number without planes.
    double getSlopeAngle() const override;
    /// Answers a zero-filled record with the roof part, the header from the
    /// link with its storey and the counts of the outline and the pivot polygon.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the outline as a Shelter, then the pivot polygon (its bit added
    /// unless bulk loading when it is not loaded and valid).
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the outline (when it can be written) and the pivot
    /// polygon, with their bits; null and 0 when the pivot polygon cannot be
    /// written.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    // The outline takes a polygon by the polygon part's name; the pivot
    // polygon has accessors of its own.
    using Shelter::adoptPolygon;

    /// Answers the pivot polygon, loaded on demand (may be null).
    virtual CadPolygon* getPivotPolygon();
    /// Answers the pivot polygon, loaded on demand (may be null).
    virtual const CadPolygon* getPivotPolygonB() const;
    /// Takes polygon (null allowed) as the pivot polygon.
    virtual void adoptPivotPolygon(CadPolygon* polygon);
    /// Takes the host's default roof part again as a multi-plane roof's and
    /// sets the memo byte; the pivot polygon and the planes stay.
    virtual void resetToDefaults();
    /// Asks the host once for the planes; answers whether there is one.
    virtual bool loadRoofs() const;

protected:
    /// Answers the multi-plane outline counts.
    API::PolygonHeader& outlineHeader() override;

private:
    /// Null until the roof has been decomposed.
    mutable std::unique_ptr<RoofList> roofs;
};

}  // namespace orvanta
