#pragma once

// The host's zones (rooms): a plan polygon with a category, a name and a
// number, a bottom elevation and a height, calculated areas and volumes, and
// a zone stamp, the library part that labels the zone. The stamp follows the
// category: setting the category, or reading a zone from the host, takes the
// category's stamp part.

#include "host/api/ElementRecords.h"
#include "elements/ClassificationMemo.h"
#include "elements/RecordElement.h"
#include "elements/ComponentElem.h"
#include "elements/IFCMemo.h"
#include "elements/PolygonMemo.h"
#include "elements/PropertyMemo.h"
#include "elements/ZoneCategory.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Attribute;
class AttributeLink;
class Library;
class Storey;

/// A zone.
class ZoneElement : public RecordElement<ComponentElem>,
                    public PolygonMemo,
                    public IFCMemo,
                    public PropertyMemo,
                    public ClassificationMemo {
public:
    /// The host element type of zones.
    static constexpr std::uint8_t ZoneType = static_cast<std::uint8_t>(API::ZoneType);
    /// The library-part kind of zone stamps.
    static constexpr std::int32_t StampKind = ComponentLink::ZoneStampKind;

    /// The registry's factory: a new zone of record and link, or null when
    /// the record is not a zone's.
    static Element* create(const API::Element& record, const ElementLink& link);
    /// Answers the stamp part of the zone category of link in the current
    /// project's Library; an empty link when link names no zone category or
    /// there is no Specification or Library.
    static ComponentLink stampOfCategory(const AttributeLink& link);

    /// A new zone with the host's default settings (withMemo: its memo parts
    /// too) and the stamp of the default category; a zeroed record when the
    /// host refuses the defaults.
    explicit ZoneElement(bool withMemo = true);
    /// A new zone of category (a ZoneCategory) with its stamp, from the defaults.
    explicit ZoneElement(const Attribute& category);
    /// A new zone placing stamp, from the defaults (category as they give it).
    explicit ZoneElement(const ComponentLink& stamp);
    /// A new zone placing the stamp part named name in library.
    ZoneElement(const String& stampName, Library* library);
    /// A zone of link placing stamp, from the defaults.
    ZoneElement(const ElementLink& link, const ComponentLink& stamp);
    /// The zone of link holding a copy of record; its stamp is its category's.
    ZoneElement(const API::Element& record, const ElementLink& link);
    /// A copy of the element, its parameters, gables, polygon, IFC data and
    /// record; properties and classifications start empty and unloaded.
    ZoneElement(const ZoneElement& other);
    ZoneElement& operator=(const ZoneElement&) = delete;
    ~ZoneElement() override;

    // ---- Element ----

    /// Answers a heap copy (see the copy constructor).
    Element* clone() const override;
    /// Answers zone quantity 1.
    double getSideAreaA() const override;
    /// Answers getSideAreaA.
    double getSideAreaB() const override;
    /// Answers getSideAreaA.
    double getSideAreaC() const override;
    /// Answers zone quantity 17.
    double getVolume() const override;
    /// Answers the number of holes of the polygon; 0 without one.
    std::int32_t getHoleCount() const override;
    /// Answers the summed areas of the polygon's holes; 0 without a polygon.
    double getHolesArea() const override;
    /// Answers zone quantity 3.
    double getHolesPerimeter() const override;
    /// Roles 0 and 1: the contour pen; 2, 6, 8: that role's pen; other roles
    /// an empty pen. Owned by the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Roles 0 and 1: the zone's surface; other roles an empty one. Owned by the caller.
    Finish* getFinish(std::int32_t role) const override;
    /// Role 0 sets all four pens, 1 the contour pen, 2, 6, 8 that role's pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1 set the zone's surface.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// Answers the polygon's first vertex at the absolute bottom elevation;
    /// without a vertex getZonePoint2.
    CadPoint getLocation() const override;
    /// Answers the bottom elevation, plus the home storey's level when
    /// absolute and the zone has a home storey.
    double getBottomElevation(bool absolute) const override;
    /// Answers the record's height.
    double getHeight() const override;
    /// Answers a copy of the polygon, null without one.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// Moves the polygon by the step from getLocation to location, then sets
    /// the bottom elevation to its z.
    void setLocation(const CadPoint& location) override;
    /// Stores elevation less the home storey's level (its level 0 without
    /// one): the value is always taken as absolute, whatever the flag says.
    void setBottomElevation(double elevation, bool absolute) override;
    /// Answers a zero-filled record with the zone record copied in, the
    /// header filled from the link with its storey and the polygon's counts.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the library-part parts and (bit 1, added unless bulk loading
    /// when the polygon is not loaded and valid) the polygon from store.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo holding the parameters, gables and polygon with mask bits
    /// 4, 2 and 1 for what it holds; null and 0 when a part fails.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    using ComponentElem::applyChanges;

    // ---- Library-part element and memo parts ----

    /// Sets the stamp index to link's index and switches the element to the
    /// part of link as a zone stamp (kind 6).
    void setComponent(const ComponentLink& link, bool reloadParameters, bool replaceParameters) override;
    /// Answers the record's polygon header.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

    // ---- Zone values ----

    /// Answers whether the first flag byte is set.
    virtual bool getZoneFlag1() const;
    /// Answers whether the third flag byte is set.
    virtual bool getZoneFlag3() const;
    /// Writes the first flag byte.
    virtual void setZoneFlag1(std::uint8_t flag);
    /// Writes the third flag byte.
    virtual void setZoneFlag3(std::uint8_t flag);
    /// Answers the category of the category index in the current project.
    virtual ZoneCategory getCategory() const;
    /// Zone quantities of the value each name gives; 0 when the host fails.
    virtual double getZoneQuantity4() const;
    virtual double getZoneQuantity7() const;
    virtual std::int32_t getZoneQuantity5() const;
    virtual std::int32_t getZoneQuantity6() const;
    virtual double getZoneQuantity8() const;
    virtual double getZoneQuantity9() const;
    virtual double getZoneQuantity10() const;
    virtual double getZoneQuantity11() const;
    virtual double getZoneQuantity16() const;
    virtual double getZoneQuantity23() const;
    virtual double getZoneQuantity25() const;
    virtual double getZoneQuantity26() const;
    virtual double getZoneQuantity22() const;
    virtual double getZoneQuantity20() const;
    virtual double getZoneQuantity18() const;
    virtual double getZoneQuantity19() const;
    virtual double getZoneQuantity27() const;
    virtual double getZoneQuantity28() const;
    virtual double getZoneQuantity29() const;
    /// Makes category (a ZoneCategory) the zone's: its index, its stamp part
    /// (parameters reloaded and replaced) and the stamp index.
    virtual void setCategory(const Attribute& category);
    /// Answers the first further value.
    virtual double getZoneValue1() const;
    /// Answers the second further value.
    virtual double getZoneValue2() const;
    /// Answers the first point at the absolute bottom elevation.
    virtual CadPoint getZonePoint1() const;
    /// Answers the second point at the absolute bottom elevation.
    virtual CadPoint getZonePoint2() const;
    /// Answers the stamp's library-part index.
    virtual std::int32_t getStampIndex() const;
    /// Answers the zone number.
    virtual String getZoneNumber() const;
    /// Answers the zone name.
    virtual String getZoneName() const;
    /// Writes the first further value.
    virtual void setZoneValue1(double value);
    /// Writes the height.
    virtual void setHeight(double height);
    /// Writes the second further value.
    virtual void setZoneValue2(double value);
    /// Writes x and y of point as the first point.
    virtual void setZonePoint1(const CadPoint& point);
    /// Writes x and y of point as the second point.
    virtual void setZonePoint2(const CadPoint& point);
    /// Writes the second flag byte.
    virtual void setZoneFlag2(std::uint8_t flag);
    /// Writes the zone number, cut to the field (31 characters).
    virtual void setZoneNumber(const String& number);
    /// Writes the zone name, cut to the field (255 characters).
    virtual void setZoneName(const String& name);
    /// Takes the zone part of the host's default zone record and marks the
    /// header's display flag.
    virtual void initFromDefaults();

    /// Answers the storey of the current Plan the upper storey offset names
    /// above the home storey; null when the offset is 0 or there is no Plan
    /// or storey. Not owned.
    Storey* getUpperStorey() const;
    /// Sets the upper storey offset to storey's distance above the home
    /// storey; 0 when it is not above or there is no Plan.
    void setUpperStorey(const Storey& storey);

private:
    double zoneQuantity(double API::ZoneQuantity::*value) const;
    std::int32_t zoneQuantity(std::int32_t API::ZoneQuantity::*value) const;
};

}  // namespace orvanta
