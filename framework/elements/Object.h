#pragma once

// A placed library-part object (host element type 6; lamps derive from it):
// the host object record read and written by role, the part's sizes taken as
// stored or as factors of the part's own sizes, and the object's properties
// classifications and IFC data.

#include "host/api/ElementRecords.h"
#include "elements/ClassificationMemo.h"
#include "elements/RecordElement.h"
#include "elements/ComponentElem.h"
#include "elements/IFCMemo.h"
#include "elements/PropertyMemo.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Library;

/// A placed library-part object.
class Object : public RecordElement<ComponentElem>, public IFCMemo, public PropertyMemo, public ClassificationMemo {
public:
    /// The factory: for a record of type 6 a new Object of the record, with
    /// the ComponentLink of its part index, kind 4 and the link's project
    /// Library; null for any other type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new object of the host variation with the host's default settings
    /// (with withMemo, its memo parts too) switched to the default part when
    /// that is an object part; a zero-filled record when the host refuses.
    explicit Object(bool withMemo = true, std::int32_t hostVariation = 0);
    /// A new object placing the part of component, from the type's default
    /// record (takeDefaultRecord).
    Object(const ComponentLink& component, std::int32_t hostVariation);
    /// A new object placing the part named name (looked up in every kind).
    Object(const String& name, std::int32_t hostVariation);
    /// A new object placing the part named name in library (kind 4).
    Object(const String& name, Library* library, std::int32_t hostVariation);
    /// The object of link holding a copy of record.
    Object(const API::Element& record, const ElementLink& link, const ComponentLink& component);
    /// A new object of link placing the part of component, from the type's
    /// default record (takeDefaultRecord).
    Object(const ElementLink& link, const ComponentLink& component);
    /// A copy: element, parts, record.
    Object(const Object& other);
    ~Object() override;

    /// Answers a heap copy.
    Element* clone() const override;

    // ---- Element ----

    /// Answers the owner as a link in the element's database (getOwnerElementLink).
    ElementLink getOwnerLink() const override;
    /// Answers the display block of the record.
    ElementFillRecord getLevelReference(bool flag) const override;
    /// Writes the display block into the record.
    void setLevelReference(const ElementFillRecord& record, bool flag) override;
    /// Answers the host quantities' side area C.
    double getSideAreaC() const override;
    /// Answers getSideAreaC.
    double getSurfaceArea() const override;
    /// Answers the host quantities' volume.
    double getVolume() const override;
    /// Roles 0 and 1: the contour pen; 10, 11, 12: the further pens; other
    /// roles an empty Pen. Owned by the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 sets all four pens; 1 the contour pen; 6 and 11 the pen of role
    /// 11; 8 and 12 the pen of role 12; 10 the pen of role 10.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0, 1 and 3: a new Fill of the record's fill index when it is
    /// not 0; otherwise null. Owned by the caller.
    Pattern* getFillOrComposite(std::int32_t role) const override;
    /// Roles 0, 1 and 3 and only an index above 0: the record's fill.
    void setFillOrComposite(const Pattern& pattern, std::int32_t role) override;
    /// Roles 0 and 1: the record's line style; else an empty one.
    LineStyle* getLineStyle(std::int32_t role) const override;
    /// Roles 0 and 1: sets the record's line style.
    void setLineStyle(const LineStyle& style, std::int32_t role) override;
    /// Roles 0 and 1: the record's surface; else an empty one.
    Finish* getFinish(std::int32_t role) const override;
    /// Roles 0 and 1: sets the record's surface.
    void setFinish(const Finish& finish, std::int32_t role) override;
    /// A rectangle of the two horizontal sizes centred on the origin, turned
    /// by the rotation angle and moved to the centre of the host's bounds;
    /// null without host bounds.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// The bottom level (relative to the home storey unless absolute).
    double getBottomElevation(bool absolute) const override;
    /// Sets the bottom level (given relative unless absolute).
    void setBottomElevation(double elevation, bool absolute) override;
    /// The record's location with z the absolute bottom elevation.
    CadPoint getLocation() const override;
    /// Stores x and y and sets the absolute bottom elevation to z.
    void setLocation(const CadPoint& location) override;
    /// Takes over every record value that differs between modified and
    /// unchanged (both objects), then the library-part element's changes,
    /// then the IFC data's.
    void applyChanges(const Element& modified, const Element& unchanged) override;
    /// Opens the host's object settings ('OBJS') with the record and the
    /// parameters; on OK takes the record and the parameters back. True when
    /// the host reports no error.
    bool openSettings() override;
    /// A zero-filled record with the object part copied in and the header
    /// filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;

    // ---- Library-part element ----

    /// The rotation angle; when flipped, turned by pi (snapped to 0 within
    /// 1e-5 of 0 or 2 pi).
    double getAngle() const override;
    /// Answers the record's mirrored flag.
    bool isFlipped() const override;
    /// Answers the record's fixed-size flag.
    bool getComponentFlag() const override;
    /// Sets the record's fixed-size flag.
    void setComponentFlag(bool flag) override;
    /// Kind 0 counts as 4; other kinds than 4 and 5 are ignored. When the
    /// link names an object part: the record takes its index and the part's
    /// fixed-size flag, the element switches, and with reloadParameters the
    /// sizes take the part's own A and B.
    void setComponent(const ComponentLink& link, bool reloadParameters, bool replaceParameters) override;

    // ---- Sizes ----

    /// The first horizontal size: as stored when the fixed-size flag is set,
    /// else the stored factor times the part's size A.
    double getSizeA();
    /// The second horizontal size, as getSizeA with the part's size B.
    double getSizeB();
    /// Stores the first size (divided by the part's A unless fixed) and sets
    /// the "A" parameter.
    void setSizeA(double value);
    /// Stores the second size (divided by the part's B unless fixed) and sets
    /// the "B" parameter.
    void setSizeB(double value);

    // ---- Added operations ----

    /// Answers the owner as a link: the owner Guid in the element's database;
    /// for the neighbour-only owner type the link's type is the owner type.
    virtual ElementLink getOwnerElementLink() const;
    /// Answers an empty link: an object is anchored to no element.
    virtual ElementLink getAnchorLink() const;
    /// Answers false: an object is never placed in a wall.
    virtual bool isInWall() const;
    /// Answers the use-object-pens flag.
    virtual bool getUseObjectPens() const;
    /// Answers the use-object-line-style flag.
    virtual bool getUseObjectLineStyle() const;
    /// Answers the use-object-surfaces flag.
    virtual bool getUseObjectFinishes() const;
    /// Answers whether all three display flags are set.
    virtual bool getDisplayFlags() const;
    /// Answers the second display flag.
    virtual bool getDisplayFlag2() const;
    /// Answers the third display flag.
    virtual bool getDisplayFlag3() const;
    /// Makes element the owner (its Guid; the owner type stays).
    virtual void setOwner(const Element& element);
    /// Does nothing (objects have no anchor).
    virtual void setAnchorLink(const ElementLink& link);
    /// Does nothing (objects are never in a wall).
    virtual void setInWall(bool flag);
    /// Sets the use-object-pens flag.
    virtual void setUseObjectPens(bool flag);
    /// Sets the use-object-line-style flag.
    virtual void setUseObjectLineStyle(bool flag);
    /// Sets the use-object-surfaces flag.
    virtual void setUseObjectFinishes(bool flag);
    /// Sets all three display flags; does nothing when keep is set.
    virtual void setDisplayFlags(bool flag, bool keep);
    /// Sets the second display flag; does nothing when keep is set.
    virtual void setDisplayFlag2(bool flag, bool keep);
    /// Sets the third display flag; does nothing when keep is set.
    virtual void setDisplayFlag3(bool flag, bool keep);
    /// Answers the second point.
    virtual CadPoint getSecondPoint() const;
    /// Answers the record's 16-bit value.
    virtual std::int16_t getValue16() const;
    /// Answers the use-object-fill flag.
    virtual bool getUseObjectFill() const;
    /// Answers the record's library-part index.
    virtual std::int32_t getLibraryPartIndex() const;
    /// Stores x reduced into [0, 2 pi); when flipped, turned by pi first
    /// (snapped to 0 as getAngle does).
    virtual void setAngle(double angle);
    /// Sets the second point (x, y).
    virtual void setSecondPoint(const CadPoint& point);
    /// Sets the record's 16-bit value.
    virtual void setValue16(std::int16_t value);
    /// Sets the use-object-fill flag.
    virtual void setUseObjectFill(bool flag);
    /// Sets the mirrored flag.
    virtual void setFlipped(bool flag);
    /// Sets the second point to (0, 0) and the 16-bit value to 0.
    virtual void clearSecondPoint();
    /// Takes the type's default record for the element's part: library-part
    /// index of the ComponentLink, second point (0, 0), the part's
    /// fixed-size flag (true without a part), sizes from the parameter part.
    virtual void takeDefaultRecord();

protected:
private:
    /// Switches to the object part of link when it is one: record index and
    /// fixed-size flag, ComponentElem::setComponent; answers whether it did.
    bool switchToObjectPart(const ComponentLink& link, bool reloadParameters, bool replaceParameters, bool takeSizes);
};

}  // namespace orvanta
