#pragma once

// The host's slabs: a bordered outline polygon (its edges may carry their
// own surfaces), a thickness placed by a reference plane, and attributes by
// role from the slab part of the record. Quantities come from the host.

#include "host/api/ElementRecords.h"
#include "elements/OutlinedElement.h"
#include "elements/RecordElement.h"
#include "elements/ClassificationMemo.h"
#include "elements/Element.h"
#include "elements/HostQuantities.h"
#include "elements/IFCMemo.h"
#include "elements/PropertyMemo.h"
#include "elements/StructuredElement.h"
#include "geometry/Vector3.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Composite;

/// Where a slab's quantities stand in the host's slab block.
inline constexpr QuantityFields<API::SlabQuantity> slabQuantities{
    .block = &API::ElementQuantitiesMask::slab,
    .sideAreaA = &API::SlabQuantity::extra1,
    .sideAreaB = &API::SlabQuantity::extra2,
    .sideAreaC = &API::SlabQuantity::extra3,
    .volume = &API::SlabQuantity::volume,
    .grossVolume = &API::SlabQuantity::grossVolume,
    .extras = {&API::SlabQuantity::extra1, &API::SlabQuantity::extra2, &API::SlabQuantity::extra3,
               &API::SlabQuantity::extra4, &API::SlabQuantity::extra5, &API::SlabQuantity::extra6},
};

/// A slab.
class Slab
    : public OutlinedElement<HostQuantities<
          LevelReferencedElement<StructuredElement<RecordElement<Element>, &API::Element::slab>, &API::Element::slab>,
          API::SlabQuantity, slabQuantities>>,
      public IFCMemo,
      public PropertyMemo,
      public ClassificationMemo {
public:
    /// The host element type of slabs.
    static constexpr std::uint8_t SlabType = static_cast<std::uint8_t>(API::SlabType);

    /// The registry's factory: a new slab of record and link, or null when
    /// the record is not a slab's.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new slab with the host's default settings; the header's memo byte
    /// is set, so storing it needs its outline.
    Slab();
    /// The slab of link holding a copy of record.
    Slab(const API::Element& record, const ElementLink& link);
    /// A copy of the element, the outline (without edge data) and the IFC
    /// data; properties and classifications start unloaded.
    Slab(const Slab& other);
    Slab& operator=(const Slab&) = delete;
    ~Slab() override;

    // ---- Element ----

    /// Answers a heap copy (see the copy constructor).
    Element* clone() const override;
    /// Answers the host's perimeter of the holes; 0 when the host fails.
    double getHolesPerimeter() const override;
    /// Answers the host's perimeter of the outline; 0 when the host fails.
    double getOutlinePerimeter() const override;
    /// Answers getOutlinePerimeter.
    double getLength() const override;
    /// Roles 0, 1: contour pen; 6, 8, 10: that role's pen; 11, 12: the own
    /// cut fill pens when in force, else the building material's (of the
    /// first skin for a composite); others an empty pen. Owned by the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Roles 0 and 1: the line type; others an empty one. Owned by the caller.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// The role's own surface when in force, else the building material's
    /// (a composite's first or last skin's); see the role table of slabs.
    Finish* getFinish(std::int32_t role) const override;
    /// Roles 0, 1, 3: the composite (composite slabs) or the material's cut
    /// fill; role 2: the slab's fill; none for others or index 0.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Basic slabs: the material's volume over the thickness (0 for a
    /// thickness within 1e-5); composite slabs as any element.
    double getMaterialArea(std::int16_t index) const override;
    /// Role 0 writes the contour, role 10 and both cut fill pens; 1, 6, 8,
    /// 10, 11, 12 that role's pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Role 2 stores any positive index as the fill; roles 0, 1, 3 take only
    /// a composite and make the slab composite.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Roles 0 and 1 write the line type.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0, 1, 6, 5 and 7 write their own surface with its flag.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Answers reference level plus bottom offset, plus the home storey's
    /// level when absolute and the storey exists.
    double getBottomElevation(bool absolute) const override;
    /// Takes elevation as absolute whatever the flag (callers pass absolute
    /// values) and stores the reference level the reference kind gives.
    void setBottomElevation(double elevation, bool absolute) override;
    /// Answers a zero-filled record with the slab part, the header from the
    /// link with its storey and the outline's counts.
    std::unique_ptr<API::Element> makeHostElement() const override;

    // ---- Polygon part ----

    /// Answers the record's outline counts.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;
    /// Answers false: slabs keep no edge types.
    bool hasEdgeTypes() const override;

    // ---- Slab values ----

    /// Answers whether the local frame is defined; then kind gets its kind.
    virtual bool getLocalFrameKind(std::int32_t& kind) const;
    /// Answers the local frame's origin (z 0) when defined, else the origin.
    virtual CadPoint getLocalOrigin() const;
    /// Answers the local frame's first axis (z 0) when defined, else zero.
    virtual Vector3 getLocalAxisX() const;
    /// Answers the local frame's second axis (z 0) when defined, else zero.
    virtual Vector3 getLocalAxisY() const;
    /// Answers the reference kind (0 to 3).
    virtual std::int32_t getReferenceKind() const;
    /// Writes the reference kind.
    virtual void setReferenceKind(std::int32_t kind);
    /// Answers the thickness.
    virtual double getThickness() const;
    /// Answers the bottom's offset from the reference plane (the host's).
    virtual double getReferenceOffset() const;
    /// Writes the thickness.
    virtual void setThickness(double thickness);
    /// Takes the host's default slab part again and sets the memo byte.
    virtual void resetToDefaults();

    /// Answers the host's perimeter; 0 when the host fails.
    double getPerimeter() const;

private:
    std::unique_ptr<Composite> getComposite() const;
    std::unique_ptr<Material> getStructureMaterial() const;
    bool hasLocalFrame() const;
};

}  // namespace orvanta
