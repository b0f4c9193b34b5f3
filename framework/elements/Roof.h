#pragma once

// The host's single-plane roofs (roof class 0), and the planes a
// multi-plane roof decomposes into: a plane through a pivot line at a slope,
// over the roof outline.

#include "elements/Shelter.h"
#include "geometry/Line.h"
#include "geometry/Plane.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A single-plane roof.
class Roof : public Shelter {
public:
    /// The registry's factory: a new roof of record and link (its type 9 and
    /// variation 0), or null when the record is not a single-plane roof's.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new roof with the host's default settings; the header's memo byte
    /// is set, so storing it needs its outline.
    Roof();
    /// The roof of link holding a copy of record; with memo (a decomposed
    /// plane's, not owned) its parts are read from it at once, and part is
    /// the identifier the host gave the plane (zero without one).
    Roof(const API::Element& record, const ElementLink& link, const API::ElementMemo* memo = nullptr,
         const API::PartIdentifier* part = nullptr);
    /// A copy of everything the Shelter copies and the part identifier.
    Roof(const Roof& other);
    ~Roof() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers 1.
    std::int32_t getRoofCount() const override;
    /// Answers the roof itself for 0, else null.
    const Roof* getRoofAt(std::int32_t index) const override;
    /// Stores thickness, taken perpendicular to the plane, as the vertical
    /// thickness: divided by the cosine of the slope.
    void setThickness(double thickness) override;
    /// Answers the slope angle (radians).
    double getSlopeAngle() const override;
    /// Answers a zero-filled record with the roof part, the header from the
    /// link with its storey and the outline's counts.
    std::unique_ptr<API::Element> makeHostElement() const override;

    /// Answers the pivot line at the absolute bottom elevation.
    virtual Line getPivotLine() const;
    /// Answers whether the side flag is set.
    virtual bool getSideFlag() const;
    /// Writes the slope angle (radians).
    virtual void setSlopeAngle(double angle);
    /// Writes the pivot line's plan points and takes its start's z as the
    /// absolute bottom elevation.
    virtual void setPivotLine(const Line& line);
    /// Writes the side flag.
    virtual void setSideFlag(std::uint8_t flag);
    /// Takes the host's default roof part again as a single-plane roof's,
    /// sets the memo byte and clears the part identifier.
    virtual void resetToDefaults();

    /// Answers the roof plane through the pivot line's start.
    Plane getPlane() const;
    /// Answers the identifier the host gave the plane (zero for a roof of its own).
    const API::PartIdentifier& getPartIdentifier() const { return part; }

protected:
    /// Answers the single-plane outline counts.
    API::PolygonHeader& outlineHeader() override;

private:
    API::PartIdentifier part;
};

}  // namespace orvanta
