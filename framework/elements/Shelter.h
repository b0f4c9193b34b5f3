#pragma once

// What single-plane and multi-plane roofs share: the roof part of the host
// record, the roof outline (a bordered polygon whose edges carry their types
// and surfaces), attributes by role, levels and the host's quantities. A
// skylight answers its holder only when the holder is a Shelter.

#include "host/api/ElementRecords.h"
#include "elements/OutlinedElement.h"
#include "elements/RecordElement.h"
#include "elements/ClassificationMemo.h"
#include "elements/Element.h"
#include "elements/IFCMemo.h"
#include "elements/PropertyMemo.h"
#include "elements/StructuredElement.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class ElementLinkList;
class Roof;

/// The base of the roof classes.
class Shelter
    : public OutlinedElement<
          LevelReferencedElement<StructuredElement<RecordElement<Element>, &API::Element::roof>, &API::Element::roof>>,
      public IFCMemo,
      public PropertyMemo,
      public ClassificationMemo {
public:
    /// The host element type of roofs.
    static constexpr std::uint8_t RoofType = static_cast<std::uint8_t>(API::RoofType);
    /// The roof classes of the roof part.
    static constexpr std::int32_t SinglePlaneClass = 0;
    static constexpr std::int32_t MultiPlaneClass = 1;

    /// A roof of link with an empty record.
    explicit Shelter(const ElementLink& link);
    /// The roof of link holding a copy of record.
    Shelter(const API::Element& record, const ElementLink& link);
    /// A copy of the element, the outline (without edge data), the IFC data,
    /// the properties, the classifications and the record.
    Shelter(const Shelter& other);
    Shelter& operator=(const Shelter&) = delete;
    ~Shelter() override;

    // ---- Element ----

    /// Answers the level reference of the top (else bottom) with the part both share.
    ElementFillRecord getLevelReference(bool top) const override;
    /// Writes the top (else bottom) level reference; the shared part stays.
    void setLevelReference(const ElementFillRecord& reference, bool top) override;
    /// Answers the host's side area A; 0 when the host fails.
    double getSideAreaA() const override;
    /// Answers the host's side area B; 0 when the host fails.
    double getSideAreaB() const override;
    /// Answers the host's side area C; 0 when the host fails.
    double getSideAreaC() const override;
    /// Answers the host's volume; 0 when the host fails.
    double getVolume() const override;
    /// Answers the host's gross volume; 0 when the host fails.
    double getGrossVolume() const override;
    /// Answers the host's perimeter of the holes; 0 when the host fails.
    double getHolesPerimeter() const override;
    /// Basic roofs: the material's volume over the stored thickness (0 for a
    /// thickness within 1e-5); composite roofs as any element.
    double getMaterialArea(std::int16_t index) const override;
    /// Roles 0, 1: contour pen; 5, 6, 8, 10: that role's pen; 11, 12: the own
    /// cut fill pens when in force, else the building material's; others an
    /// empty pen. Owned by the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Roles 0 and 1: the line type; others an empty one. Owned by the caller.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Roles 0, 1, 6 (top), 5 (side), 7 (bottom): the own surface when in
    /// force; otherwise the building material's. Owned by the caller.
    Finish* getFinish(std::int32_t role) const override;
    /// Roles 0, 1, 3: the composite (composite roofs) or the material's cut
    /// fill; none for others or index 0. Owned by the caller.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Role 0 writes the contour, role 10 and both cut fill pens; 1, 5, 6, 8,
    /// 10, 11, 12 that role's pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0, 1, 3 take a composite of positive index and make the roof composite.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Roles 0 and 1 write the line type.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0 and 1 write the top surface, 5 the side, 7 the bottom, with
    /// the flag; role 6, which the getter reads from the top, is not written.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Answers the bottom elevation, plus the home storey's level when
    /// absolute and the storey exists.
    double getBottomElevation(bool absolute) const override;
    /// Takes elevation as absolute whatever the flag (callers pass absolute
    /// values) and stores it above the home storey.
    void setBottomElevation(double elevation, bool absolute) override;

    // ---- Outline part ----

    /// Answers the record's outline counts (outlineHeader).
    API::PolygonHeader& getHostHeader(MemoStore& store) override;
    /// Answers true: roof edges have types.
    bool hasEdgeTypes() const override;

    // ---- Roof values ----

    /// Answers the host's roof value.
    virtual std::int32_t getRoofValue() const;
    /// Writes the host's roof value.
    virtual void setRoofValue(std::int32_t value);
    /// Answers the number of single-plane roofs the roof consists of.
    virtual std::int32_t getRoofCount() const = 0;
    /// Answers one of them (owned by this roof), or null.
    virtual const Roof* getRoofAt(std::int32_t index) const = 0;
    /// Appends a link (in the plan) for each skylight in the roof; nothing
    /// without a plan or on a host error.
    virtual void collectSkylights(ElementLinkList& skylights) const;
    /// Answers the stored (vertical) thickness.
    virtual double getThickness() const;
    /// Stores thickness as the vertical thickness.
    virtual void setThickness(double thickness);
    /// Answers getSideAreaA.
    virtual double getFirstSideArea() const;
    /// Answers getSideAreaB.
    virtual double getSecondSideArea() const;
    /// Answers getSideAreaC.
    virtual double getThirdSideArea() const;
    /// Host quantities of the roof by the value each name gives; 0 when the
    /// host fails.
    virtual double getRoofQuantity1() const;
    virtual double getRoofQuantity2() const;
    virtual double getRoofQuantity3() const;
    virtual double getRoofQuantity4() const;
    virtual double getRoofQuantity5() const;
    virtual double getRoofQuantity6() const;
    virtual double getRoofQuantity7() const;
    virtual double getRoofQuantity8() const;
    virtual double getRoofQuantity9() const;
    virtual double getRoofQuantity10() const;
    virtual double getRoofQuantity11() const;
    virtual double getRoofQuantity12() const;
    /// Answers the slope angle (radians).
    virtual double getSlopeAngle() const = 0;

    /// Answers the host's perimeter; 0 when the host fails.
    double getPerimeter() const;
    /// Answers a new list (owned by the caller) with a link, without
    /// database, per zone the host relates to the roof; empty on a host error.
    std::unique_ptr<ElementLinkList> getRelatedZones() const;

protected:
    /// Answers the record's counts of the outline (where they lie differs
    /// between the roof classes).
    virtual API::PolygonHeader& outlineHeader() = 0;

private:
    double quantity(double API::RoofQuantity::*value) const;
    const std::uint8_t (&levelReference(bool top) const)[8];
    std::uint8_t (&levelReference(bool top))[8];
    std::unique_ptr<Material> getMaterial() const;
};

}  // namespace orvanta
