#pragma once

// The host's skylights (element type 44, library parts of kind 13): an
// opening placed in a roof or shell (its shelter), with an anchor point,
// three values and two measures; it takes a part of any kind.

#include "host/api/ElementRecords.h"
#include "host/api/ZoneRecords.h"
#include "elements/EnvironsOpening.h"
#include "elements/RecordElement.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class Element;

/// A skylight.
class Skylight : public RecordElement<EnvironsOpening> {
public:
    /// The host element type of skylights.
    static constexpr std::uint8_t SkylightType = static_cast<std::uint8_t>(API::SkylightType);
    /// The library-part kind of skylight parts.
    static constexpr std::int32_t Kind = ComponentLink::SkylightKind;

    /// The factory: a new skylight of record and link (its part of the
    /// record's index in the link's project Library), or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced skylight with the host's default skylight settings,
    /// its memo parts too when withMemo; zeros and no part when the host has none.
    explicit Skylight(bool withMemo = true);
    /// The skylight of link as record holds it; no memo part is read.
    Skylight(const API::Element& record, const ElementLink& link);
    /// A skylight of link placing the part of component: the host's default
    /// skylight record (zeros when it has none) with the part's index; no
    /// parameters are read.
    Skylight(const ElementLink& link, const ComponentLink& component);
    /// A deep copy: record, parameters, gables, IFC data, properties and classifications.
    Skylight(const Skylight& other);
    ~Skylight() override;

    // ---- Added operations ----

    /// Answers the shelter's link in the element's drawing.
    virtual ElementLink getShelterLink() const;
    /// Answers the shelter read through the element's drawing (owned by the
    /// caller); null without a drawing or when the element there is no Shelter.
    virtual std::unique_ptr<Element> getShelter() const;
    /// Answers value A.
    virtual std::int32_t getSkylightValueA() const;
    /// Answers value B.
    virtual std::int32_t getSkylightValueB() const;
    /// Answers value C.
    virtual std::int32_t getSkylightValueC() const;
    /// Answers the anchor point.
    virtual CadPoint getAnchorPoint() const;
    /// Answers measure A.
    virtual double getSkylightMeasureA() const;
    /// Answers measure B.
    virtual double getSkylightMeasureB() const;
    /// Makes the element of link the shelter.
    virtual void setShelter(const ElementLink& link);
    /// Sets value A.
    virtual void setSkylightValueA(std::int32_t value);
    /// Sets value B.
    virtual void setSkylightValueB(std::int32_t value);
    /// Sets value C.
    virtual void setSkylightValueC(std::int32_t value);
    /// Stores the point's x, y and z.
    virtual void setAnchorPoint(const CadPoint& point);
    /// Sets measure A.
    virtual void setSkylightMeasureA(double value);
    /// Sets measure B.
    virtual void setSkylightMeasureB(double value);

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers getShelterLink.
    ElementLink getOwnerLink() const override;
    /// Answers the host's side area A.
    double getSideAreaA() const override;
    /// Answers getSideAreaA.
    double getSideAreaB() const override;
    /// Answers the host's volume.
    double getVolume() const override;
    /// Answers the host's reveal width.
    double getWidthReveal() const override;
    /// Answers the host's reveal depth.
    double getDepthReveal() const override;
    /// A zero-filled record with the header, opening and skylight parts, the
    /// header filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Answers the opening part of the record.
    const API::OpeningPart& getOpeningRecord() const override { return record.opening; }
    /// Answers the opening part of the record for writing.
    API::OpeningPart& editOpeningRecord() override { return record.opening; }

private:
    void takeRecord(const API::Element& source);
    double quantity(double API::SkylightQuantity::*field) const;
};

}  // namespace orvanta
