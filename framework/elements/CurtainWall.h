#pragma once

// The host's curtain walls: an outline, a reference line and the members the
// host hands over in the memo (segments, frames, panels, junctions and
// accessories), each kind held by a member part of its own.

#include "host/api/ElementRecords.h"
#include "elements/AccessoryMemo.h"
#include "elements/RecordElement.h"
#include "elements/CurtainWallSegmentMemo.h"
#include "elements/Element.h"
#include "elements/FrameMemo.h"
#include "elements/IFCMemo.h"
#include "elements/JunctionMemo.h"
#include "elements/PanelMemo.h"
#include "elements/PolygonMemo.h"
#include "elements/PropertyMemo.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyPoint.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A curtain wall.
class CurtainWall : public RecordElement<Element>,
                    public AccessoryMemo,
                    public FrameMemo,
                    public JunctionMemo,
                    public PanelMemo,
                    public PolygonMemo,
                    public CurtainWallSegmentMemo,
                    public IFCMemo,
                    public PropertyMemo {
public:
    /// The host element type of curtain walls.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::CurtainWallType);

    /// The registry's factory: a new curtain wall of record and link, or
    /// null when the record is not a curtain wall's.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A curtain wall with the host's defaults; a given outline is closed
    /// and taken.
    explicit CurtainWall(CadPolygon* outline = nullptr);
    /// The curtain wall of link holding a copy of record's part.
    CurtainWall(const API::Element& record, const ElementLink& link);
    /// Copies the element, the record, the outline, the IFC data and every
    /// member; properties start unloaded.
    CurtainWall(const CurtainWall& other);
    CurtainWall& operator=(const CurtainWall&) = delete;
    ~CurtainWall() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Roles 0 to 5: that role's pen; 6 and 8: theirs when in force, else
    /// an empty pen; others an empty pen.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 writes the pens of roles 1, 8 and 6; 1 to 6 and 8 that role's.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1: the line type; others an empty one.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Roles 0 and 1 write the line type.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Answers true: a curtain wall holds its members.
    bool isAssembly() const override;
    /// Answers whether the curtain wall shows on its home storey only.
    bool isHomeStoreyOnly() const override;
    /// Answers the start of the reference line.
    CadPoint getLocation() const override;
    /// Host quantities; 0 when the host fails.
    double getSideAreaC() const override;
    double getSurfaceArea() const override;
    double getLength() const override;
    double getHeight() const override;
    /// Answers a zero-filled record with the curtain wall part, the header
    /// from the link and the outline's counts.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Adds the bits of the parts not loaded (unless bulk loading) and reads
    /// those asked for from store (fetched when null).
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the outline, the segments and the frames, mask
    /// reporting what it holds; null and 0 when a part fails.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Memo parts ----

    /// Answers the curtain wall's link.
    ElementLink getHolderLink() const override;
    /// Marks polygon (null allowed) closed and takes it.
    void adoptPolygon(CadPolygon* polygon) override;
    /// Answers the record's outline counts.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

    // ---- Curtain wall values ----

    /// Answers getSideAreaC.
    virtual double getThirdSideArea() const;
    /// Host quantities 1 to 8; 0 when the host fails.
    virtual double getExtraQuantity1() const;
    virtual double getExtraQuantity2() const;
    virtual double getExtraQuantity3() const;
    virtual double getExtraQuantity4() const;
    virtual double getExtraQuantity5() const;
    virtual double getExtraQuantity6() const;
    virtual double getExtraQuantity7() const;
    virtual double getExtraQuantity8() const;
    /// Answers the record value.
    virtual double getRecordValue() const;
    /// Answers the end of the reference line (straight, tag 0).
    virtual PolyPoint getEndPoint() const;
    /// Answers 0.
    virtual double getArcRadius() const;
    /// Answers 0.
    virtual double getArcAngle() const;
    /// Answers the reference line.
    virtual PolyEdge getReferenceLine() const;
    /// Answers the record code.
    virtual std::int32_t getRecordCode() const;
    /// Takes the host's default curtain wall part again and sets the memo byte.
    virtual void resetToDefaults();

private:
    double quantity(double API::CurtainWallQuantity::*value) const;
    double extraQuantity(std::size_t index) const;
};

}  // namespace orvanta
