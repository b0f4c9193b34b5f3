#pragma once

// The host's meshes (terrain-like surfaces): an outline whose vertices carry
// levels, level lines inside it and single level points. After loading, the
// level points are applied to the outline.

#include "host/api/ElementRecords.h"
#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "elements/MeshMemo.h"
#include "elements/PolygonLevelMemo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A mesh.
class Mesh : public RecordElement<Element>, public PolygonLevelMemo, public MeshMemo {
public:
    /// The host element type of meshes.
    static constexpr std::uint8_t MeshType = static_cast<std::uint8_t>(API::MeshType);

    /// The registry's factory: a new mesh of record and link, or null when
    /// the record is not a mesh's.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new mesh with the host's default settings and the memo byte set.
    Mesh();
    /// The mesh of link holding a copy of record's mesh part.
    Mesh(const API::Element& record, const ElementLink& link);
    /// A copy of the element, the outline, the contours and spot levels.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Roles 0, 1, 2, 6, 8, 10: that role's pen; 11, 12: the own cut fill
    /// pens when in force, else the building material's; others an empty pen.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 writes the pens of roles 10, 2, 1 and both cut fill pens; 1,
    /// 2, 6, 8, 10, 11, 12 that role's pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1: the line type; others an empty one.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Roles 0 and 1 write the line type.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0, 1, 3: the building material's cut fill (null for index 0).
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Roles 0, 1, 5, 7: the own surface when in force, else the building
    /// material's surface, as for every other role.
    Finish* getFinish(std::int32_t role) const override;
    /// Role 0 writes the three surfaces; 1 and 6 the top, 5 the side, 7 the
    /// bottom, each with the finish's override mark.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Role 0: the building material the setter writes; others an empty one.
    Material* getBuildingMaterial(std::int32_t role) const override;
    /// Role 0 writes the building material.
    void setBuildingMaterial(const Material& material, std::int32_t role) override;
    /// Host quantities; 0 when the host fails.
    double getSideAreaA() const override;
    double getSideAreaB() const override;
    double getSideAreaC() const override;
    double getVolume() const override;
    double getHolesPerimeter() const override;
    /// Answers the number of holes of the outline; 0 without one.
    std::int32_t getHoleCount() const override;
    /// Answers the outline's first vertex at the absolute bottom elevation;
    /// the origin without one.
    CadPoint getLocation() const override;
    /// Moves the outline and its holes by the step from getLocation, then
    /// sets the bottom elevation to the point's z (absolute).
    void setLocation(const CadPoint& location) override;
    /// Answers the bottom elevation, plus the home storey's level when
    /// absolute and the storey exists.
    double getBottomElevation(bool absolute) const override;
    /// Writes the bottom elevation, less the home storey's level when
    /// absolute and the storey exists.
    void setBottomElevation(double elevation, bool absolute) override;
    /// Answers a copy of the outline, null without one.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// Answers a zero-filled record with the mesh part, the header from the
    /// link and the outline's counts.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Adds the bits of the parts not loaded (unless bulk loading), reads
    /// both parts from store (fetched when null) and applies the level points.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the outline, its levels and the level points, mask
    /// reporting what it holds; null and 0 when either part fails.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Memo parts ----

    /// Answers the record's outline counts.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

    // ---- Mesh values ----

    /// Answers the record flag.
    virtual bool getRecordFlag() const;
    /// Answers the record code.
    virtual std::int16_t getRecordCode() const;
    /// Answers whether all three flags of group 0 (else group 1) are set.
    virtual bool isFlagTripleSet(std::int32_t group) const;
    /// Answers the second flag of the group's triple.
    virtual bool getFlagTripleSecond(std::int32_t group) const;
    /// Answers the third flag of the group's triple.
    virtual bool getFlagTripleThird(std::int32_t group) const;
    /// Writes the record flag.
    virtual void setRecordFlag(bool flag);
    /// Writes the record code.
    virtual void setRecordCode(std::int16_t code);
    /// Writes all three flags of the group's triple.
    virtual void setFlagTriple(std::uint8_t value, std::int32_t group);
    /// Writes the second flag of the group's triple.
    virtual void setFlagTripleSecond(std::uint8_t value, std::int32_t group);
    /// Writes the third flag of the group's triple.
    virtual void setFlagTripleThird(std::uint8_t value, std::int32_t group);
    /// Answers the extra value.
    virtual double getExtraValue() const;
    /// Answers the extra value.
    virtual double getExtraValueAlt() const;
    /// Writes the extra value.
    virtual void setExtraValue(double value);
    /// Answer getSideAreaA, getSideAreaB and getSideAreaC.
    virtual double getFirstSideArea() const;
    virtual double getSecondSideArea() const;
    virtual double getThirdSideArea() const;
    /// Takes the host's default mesh part again and sets the memo byte.
    virtual void resetToDefaults();
    /// Answer the address of the record's sub-record.
    virtual const std::uint8_t* getSubRecord() const;
    virtual std::uint8_t* editSubRecord();

    /// Answers the host's perimeter; 0 when the host fails.
    double getPerimeter() const;
    /// Applies the spot levels (last first), then the contours' points (last
    /// contour, last point first) to the outline.
    void applyLevelPoints();

private:
    double quantity(double API::MeshQuantity::*value) const;
    std::unique_ptr<Material> material() const;
    std::uint8_t* triple(std::int32_t group);
    const std::uint8_t* triple(std::int32_t group) const;
};

/// Applies one level point to polygon: the vertex at its plan position
/// (outline first, then the holes from the last) takes its z; failing that,
/// a point on the boundary becomes a vertex of the edge carrying it.
void applyLevelPoint(CadPolygon& polygon, const PolyPoint& point);

}  // namespace orvanta
