#pragma once

// The host's walls (element type 1): the wall's share of the host record,
// its attributes by role, its gables and (for polygonal walls) its polygon,
// its quantities and its reference-line geometry.

#include "host/api/ElementRecords.h"
#include "elements/ClassificationMemo.h"
#include "elements/RecordElement.h"
#include "elements/ConstructionProfile.h"
#include "elements/Element.h"
#include "elements/GableMemo.h"
#include "elements/HostQuantities.h"
#include "elements/IFCMemo.h"
#include "elements/PolygonMemo.h"
#include "elements/PropertyMemo.h"
#include "elements/StoreyPlacedElement.h"
#include "elements/StructuredElement.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyPoint.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

class ElementLinkList;

/// Where a wall's quantities stand in the host's wall block.
inline constexpr QuantityFields<API::WallQuantity> wallQuantities{
    .block = &API::ElementQuantitiesMask::wall,
    .sideAreaA = &API::WallQuantity::surfaceA,
    .sideAreaB = &API::WallQuantity::surfaceB,
    .sideAreaC = &API::WallQuantity::surfaceC,
    .volume = &API::WallQuantity::volume,
    .grossVolume = &API::WallQuantity::grossVolume,
    .minHeight = &API::WallQuantity::minHeight,
    .maxHeight = &API::WallQuantity::maxHeight,
    .holesVolume = &API::WallQuantity::holesVolume,
    .extras = {&API::WallQuantity::extra1, &API::WallQuantity::extra2, &API::WallQuantity::extra3,
               &API::WallQuantity::extra4, &API::WallQuantity::extra5, &API::WallQuantity::extra6},
};

/// A wall.
class Wall
    : public HostQuantities<
          StructuredElement<StoreyPlacedElement<RecordElement<Element>, &API::Element::wall, &API::WallPart::begin>,
                            &API::Element::wall>,
          API::WallQuantity, wallQuantities>,
      public GableMemo,
      public PolygonMemo,
      public IFCMemo,
      public ConstructionProfile,
      public PropertyMemo,
      public ClassificationMemo {
public:
    /// The host element type of walls.
    static constexpr std::uint8_t WallType = static_cast<std::uint8_t>(API::WallType);
    /// The geometry kind that uses the end thickness.
    static constexpr std::int32_t TaperedKind = 1;
    /// The geometry kind whose outline is a polygon of the memo.
    static constexpr std::int32_t PolygonalKind = 2;

    /// One connection of this wall to another wall.
    class Relation {
    public:
        /// The wall's start, its end and its body.
        static constexpr std::int32_t StartSide = 2;
        static constexpr std::int32_t EndSide = 8;
        static constexpr std::int32_t BodySide = 4;

        /// The connection to the wall of link, at ownSide of this wall and
        /// otherSide of the other.
        Relation(const ElementLink& link, std::int32_t ownSide, std::int32_t otherSide);
        virtual ~Relation() = default;
        Relation(const Relation&) = default;
        Relation& operator=(const Relation&) = default;

        /// Answers the other wall's link.
        const ElementLink& getLink() const { return link; }
        /// Answers the side of this wall (2 start, 8 end, 4 body).
        std::int32_t getOwnSide() const { return ownSide; }
        /// Answers the side of the other wall.
        std::int32_t getOtherSide() const { return otherSide; }
        /// Answers the other wall read through the plan, owned by the
        /// caller; null when it is not a wall or there is no plan.
        Wall* getWall() const;

    private:
        ElementLink link;
        std::int32_t ownSide;
        std::int32_t otherSide;
    };

    /// The factory: a new wall of record and link, or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced wall with the host's default wall settings; its header
    /// says it has memo parts.
    Wall();
    /// The wall of link holding a copy of record's wall part; no memo part is read.
    Wall(const API::Element& record, const ElementLink& link);
    /// A copy with the gables and the IFC data; polygon, properties and
    /// classifications load again on demand.
    Wall(const Wall& other);
    Wall& operator=(const Wall&) = delete;
    ~Wall() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers the sub-kind of the record.
    std::int32_t getSubKind() const override;
    /// On the home storey only, the home-storey test; else whether the wall
    /// reaches into storey.
    bool isOnStorey(const Storey& storey) const override;
    /// Answers whether the wall shows on its home storey only.
    bool isHomeStoreyOnly() const override;
    /// Host quantity: the perimeter.
    virtual double getPerimeter() const;
    /// Answers the number of holes of the outline; 0 without one.
    std::int32_t getHoleCount() const override;
    /// Answers the summed perimeters of the outline's holes; 0 without one.
    double getHolesPerimeter() const override;

    /// Answers the pen of role.
    Pen* getPen(std::int32_t role) const override;
    /// Answers the line style of role (0 and 1).
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Answers the surface of role: the override in force, else the
    /// building material's surface.
    Finish* getFinish(std::int32_t role) const override;
    /// Answers the composite (structure kind 1) or the building material's
    /// cut fill for roles 0, 1 and 3; null otherwise or for index 0.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Answers the profile (structure kind 2), else index 0.
    ComplexProfile* getProfile(std::int32_t role) const override;
    /// For a basic structure the first side area, else the element's answer.
    double getMaterialArea(std::int16_t index) const override;
    /// Sets the pen of role; never changes whether the own cut-fill pens are in force.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Takes only a composite: the structure becomes composite.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Sets the line style of roles 0 and 1.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Sets the surface override of roles 0 to 4.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Sets the profile whatever the role.
    void setProfile(const ComplexProfile& profile, std::int32_t role) override;

    /// Answers the height.
    double getHeight() const override;
    /// Answers the plan length of the reference line (straight or arc).
    double getLength() const override;
    /// Answers the polygon; without one held, it is first read from the
    /// host's relation data (null on a host error); when that holds none,
    /// the polygon part loads as usual.
    CadPolygon* getPolygon() override;
    /// As the other form.
    const CadPolygon* getPolygon() const override;
    /// Answers a copy of the wall polygon, or null.
    std::unique_ptr<CadPolygon> getOutline() const override;

    /// A zero-filled record with the wall part and the header from the link.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the user data, the gables and (polygonal walls) the polygon.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the gables and (polygonal walls) the polygon; null
    /// when a part holds no valid data.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Memo parts and profile ----

    /// Answers the counts of the polygon in store: from the sizes of its own
    /// polygon arrays, so that no read goes past them.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;
    /// Answers the profile code of the record.
    std::int32_t getProfileCode() const override;

    // ---- The wall's own operations ----

    /// Answers the coded index; 0 when none is stored.
    virtual std::int16_t getCodedIndex() const;
    /// Answers the thickness.
    virtual double getThickness() const;
    /// Answers the end thickness (geometry kind 1), else the thickness.
    virtual double getEndThickness() const;
    /// Answers the reference line's end at the absolute bottom elevation, with its arc angle.
    virtual PolyPoint getEndPoint() const;
    /// Answers the reference line's arc radius; 0 when straight.
    virtual double getArcRadius() const;
    /// Answers the offset from the reference line.
    virtual double getOffset() const;
    /// Answers the offset from the reference line.
    virtual double getLineOffset() const;
    /// Answers the second offset.
    virtual double getSecondOffset() const;
    /// Answers the reference line's arc angle (radians).
    virtual double getArcAngle() const;
    /// Answers the reference line moved sideways to the wall's centre.
    virtual PolyEdge getCentreLine() const;
    /// Answers the geometry kind.
    virtual std::int32_t getGeometryKind() const;
    /// Answers the second kind value.
    virtual std::int32_t getSecondKind() const;
    /// Answers the first code value.
    virtual std::int32_t getFirstCode() const;
    /// Answers the second code value.
    virtual std::int32_t getSecondCode() const;
    /// Appends the openings of the memo's first list.
    virtual void collectFirstOpenings(ElementLinkList& list) const;
    /// Answers how many openings the first list has.
    virtual std::int32_t countFirstOpenings() const;
    /// Appends the openings of the memo's second list.
    virtual void collectSecondOpenings(ElementLinkList& list) const;
    /// Answers how many openings the second list has.
    virtual std::int32_t countSecondOpenings() const;
    /// Answers the plan angle from start to end, in [0, 2 pi).
    virtual double getDirection() const;
    /// Answers getSideAreaA.
    virtual double getFirstSideArea() const;
    /// Answers getSideAreaB.
    virtual double getSecondSideArea() const;
    /// Answers getSideAreaC.
    virtual double getThirdSideArea() const;
    /// Host quantity: extra value 7.
    virtual double getExtraQuantity7() const;
    /// Host quantity: extra value 8.
    virtual double getExtraQuantity8() const;
    /// Host quantity: extra value 9.
    virtual double getExtraQuantity9() const;
    /// Host quantity: the extra count.
    virtual std::int32_t getExtraCount() const;
    /// Answers the first record value.
    virtual double getRecordValueA() const;
    /// Answers the second record value.
    virtual double getRecordValueB() const;
    /// Sets the second kind value.
    virtual void setSecondKind(std::int32_t value);
    /// Sets the thickness.
    virtual void setThickness(double value);
    /// Sets the end thickness.
    virtual void setEndThickness(double value);
    /// Moves the end to point's plan point and the bottom to its z (absolute).
    virtual void setEndPoint(const CadPoint& point);
    /// Moves the reference line's start to point (the edge's start move with flag).
    virtual void moveStartTo(const CadPoint& point, bool flag);
    /// Moves the reference line's end to point.
    virtual void moveEndTo(const CadPoint& point);
    /// Sets the arc angle (radians).
    virtual void setArcAngle(double value);
    /// Sets the height.
    virtual void setHeight(double value);
    /// Sets the length: the end becomes the start moved by length along getDirection.
    virtual void setEndFromStart(double length);
    /// Moves every door and window of the wall by distance along it and
    /// stores them; true when every store succeeded.
    virtual bool shiftOpenings(double distance);
    /// Sets the second offset.
    virtual void setSecondOffset(double value);
    /// Stores the coded index of value.
    virtual void setCodedIndex(std::int16_t value);
    /// Reloads the host's default wall record; the header says it has memo parts.
    virtual void resetToDefaults();
    /// Answers the record.
    virtual const API::Element& getWallRecord() const;
    /// Answers the record for writing.
    virtual API::Element& editWallRecord();

    // ---- Relations ----

    /// Reads the walls connected to this one from the host, once; true when
    /// the read succeeded or the relations are already held. A wall without
    /// connections keeps none, so a later call asks the host again.
    bool loadRelations();
    /// Answers the number of relations after loadRelations; 0 when it fails.
    std::int32_t getRelationCount();
    /// Answers the relation at index after loadRelations; null when it fails
    /// or index is not below the count.
    const Relation* getRelation(std::int32_t index);

    // ---- Storeys and placing ----

    /// Answers whether the wall reaches into storey by more than tolerance.
    bool isOnStorey(const Storey& storey, double tolerance) const;
    /// Answers the storey the top is linked to, or null.
    Storey* getTopStorey() const;
    /// Links the top to storey when it lies above the home storey, else unlinks it.
    void setTopStorey(const Storey* storey);
    /// Answers the side flag of the centre line.
    std::uint8_t getSideFlag() const;
    /// Answers the reference line from its start to its end, with its arc.
    PolyEdge getReferenceEdge() const;
    /// Answers the reference line's end with its arc angle (z 0).
    PolyPoint getReferenceEnd() const;
    /// Answers which line is the reference line (1: the centre line).
    std::int32_t getReferenceLineKind() const;

private:
    void takeDefaults();
    void takeReferenceEdge(PolyEdge& edge);
    const API::SurfaceOverride* surfaceOfRole(std::int32_t role) const;
    void collectOpenings(std::uint64_t bit, ElementLinkList& list) const;

    /// Reads the polygon from the host's relation data; false on a host error.
    bool readRelationPolygon();

    API::PolygonHeader memoHeader{};
    /// Set while the polygon is read from the relation data.
    bool readingRelation = false;
    std::unique_ptr<std::vector<Relation>> relations;
};

}  // namespace orvanta
