#pragma once

// A hotspot (host element type 24): a single point with a pen.

#include "elements/Element.h"
#include "elements/RecordElement.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A hotspot.
class Hotspot : public RecordElement<Element> {
public:
    /// The host element type of hotspots.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::HotspotType);

    /// The factory: a new hotspot of a type-24 record, else null.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new hotspot at the origin with the host's default settings.
    Hotspot();
    /// The hotspot of link as record holds it.
    Hotspot(const API::Element& record, const ElementLink& link);
    Hotspot(const Hotspot& other) = default;
    ~Hotspot() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Takes the host's default record again, at the origin.
    virtual void resetToDefaults();

    /// Roles 0 and 1: the pen; others an empty pen.
    Pen* getPen(std::int32_t role) const override;
    /// Roles 0 and 1: sets the pen.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Answers the point (z 0).
    CadPoint getLocation() const override;
    /// Sets the point (x, y).
    void setLocation(const CadPoint& location) override;
    /// A full record of the hotspot.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Answers null: no memo part.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
