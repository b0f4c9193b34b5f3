#pragma once

// A door or window: an opening placed in a wall. It knows its wall, its
// position along the wall's reference line and its elevation, builds its
// footprint along the wall, and keeps the record's header, opening part and
// wall part; the host's quantities come from the class's block.

#include "host/api/ElementRecords.h"
#include "host/api/ZoneRecords.h"
#include "elements/EnvironsOpening.h"
#include "elements/RecordElement.h"
#include "geometry/PolyEdge.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Attribute;
class Wall;

/// An opening placed in a wall.
class Joinery : public RecordElement<EnvironsOpening> {
public:
    /// A block of the host's quantity mask, of the doors' and windows' form.
    using QuantityBlock = API::JoineryQuantity API::ElementQuantitiesMask::*;

    /// A joinery of link placing the part of component; its record is empty.
    Joinery(const ElementLink& link, const ComponentLink& component);
    /// A joinery of link placing the part of component, with a copy of record.
    Joinery(const API::Element& record, const ElementLink& link, const ComponentLink& component);
    /// A copy of the opening and its record.
    Joinery(const Joinery& other);
    ~Joinery() override;

    // ---- Added operations ----

    /// Answers the wall's link in the element's drawing.
    virtual ElementLink getWallLink() const;
    /// Answers the wall read through the element's drawing (owned by the
    /// caller); null without a drawing or when the element there is no wall.
    virtual std::unique_ptr<Wall> getWall() const;
    /// Makes the element of link the wall.
    virtual void setWall(const ElementLink& link);
    /// Sets the centre's distance along the wall's reference line.
    virtual void setPosition(double position);
    /// Sets the bottom's height above the wall's bottom.
    virtual void setElevation(double elevation);
    /// Sets measure A.
    virtual void setMeasureA(double value);
    /// Sets measure B.
    virtual void setMeasureB(double value);
    /// Sets measure C.
    virtual void setMeasureC(double value);
    /// Sets measure D.
    virtual void setMeasureD(double value);
    /// Sets measure E.
    virtual void setMeasureE(double value);
    /// Sets the opening mode; modes 1 and 3 keep attribute's index (0
    /// without one), the others 0.
    virtual void setOpeningMode(std::int32_t mode, const Attribute* attribute);
    /// Answers the centre's distance along the wall's reference line.
    virtual double getPosition() const;
    /// Answers the bottom's height above the wall's bottom.
    virtual double getElevation() const;
    /// Answers measure A.
    virtual double getMeasureA() const;
    /// Answers measure B.
    virtual double getMeasureB() const;
    /// Answers measure C.
    virtual double getMeasureC() const;
    /// Answers measure D.
    virtual double getMeasureD() const;
    /// Answers measure E.
    virtual double getMeasureE() const;
    /// Reloads the host's default record of the element's type (without
    /// memo; zeros when the host has none), sets the header's display byte
    /// and keeps the element's part.
    virtual void resetToDefaults();

    /// Builds the footprint along the wall's reference line, raised by the
    /// elevation, and the wall's thickness. False without a wall, and on a
    /// curved wall whose footprint radius is 0 or narrower than the opening.
    bool buildFootprint(PolyEdge& edge, double& thickness) const;
    /// Answers the record's second wall byte.
    std::uint8_t getJoineryByteB() const;
    /// Answers the record's third wall byte.
    std::uint8_t getJoineryByteC() const;
    /// Sets the record's second wall byte.
    void setJoineryByteB(std::uint8_t value);
    /// Sets the record's third wall byte.
    void setJoineryByteC(std::uint8_t value);

    // ---- Element ----

    /// Answers getWallLink.
    ElementLink getOwnerLink() const override;
    /// Answers the Plan's storey at the absolute bottom elevation; null without a Plan.
    Storey* getStorey() const override;
    /// The footprint's start moved half the wall's thickness to its right,
    /// at the elevation; the origin without a footprint.
    CadPoint getLocation() const override;
    /// The elevation plus the wall's absolute bottom; unless absolute, less
    /// the level of the storey at half the opening's height above that.
    double getBottomElevation(bool absolute) const override;
    /// A zero-filled record with the header, opening and wall parts, the
    /// header filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Answers the plan angle of the footprint in [0, 2 pi); 0 without one.
    double getAngle() const override;
    /// Answers whether the record's flip byte is set.
    bool isFlipped() const override;
    /// Answers the opening part of the record.
    const API::OpeningPart& getOpeningRecord() const override { return record.opening; }
    /// Answers the opening part of the record for writing.
    API::OpeningPart& editOpeningRecord() override { return record.opening; }

    // ---- Host quantities of the class's block ----

    /// Answers the host's side area A.
    double getSideAreaA() const override;
    /// Answers the host's side area B.
    double getSideAreaB() const override;
    /// Answers the host's surface area.
    double getSurfaceArea() const override;
    /// Answers the host's volume.
    double getVolume() const override;
    /// Answers the host's gross volume.
    double getGrossVolume() const override;
    /// Answers the host's reveal width.
    double getWidthReveal() const override;
    /// Answers the host's reveal depth.
    double getDepthReveal() const override;

protected:
    /// Takes the header, opening and wall parts of source.
    void takeRecord(const API::Element& source);
    /// Takes the host's default record of the element's type (with withMemo
    /// its memo parts too; zeros when the host has none) and its part as one
    /// of kind; an element made with its memo keeps the parameters just read.
    void takeDefaultSettings(bool withMemo, std::int32_t kind);
    /// Switches to the part of link when its kind is kind or not set (then
    /// made kind); a link of any other kind changes nothing.
    void setComponentOfKind(const ComponentLink& link, std::int32_t kind, bool keepSizes, bool rebuild);
    /// Answers the block of the quantity mask that the class's type reads.
    virtual QuantityBlock quantityBlock() const = 0;

private:
    double quantity(double API::JoineryQuantity::*field) const;
};

}  // namespace orvanta
