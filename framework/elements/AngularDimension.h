#pragma once

// An angular dimension (host element type 14): the angle between the lines
// through its four measured points, everything in its record; no memo part.

#include "elements/NotedDimension.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// An angular dimension.
class AngularDimension : public NotedDimension<API::AngularDimensionPart, &API::Element::angularDimension> {
public:
    /// The host element type of angular dimensions.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::AngularDimensionType);
    /// The neighbour id of the measured points' references.
    static constexpr std::int32_t PointNeighbourId = 30;
    /// The number of measured points.
    static constexpr std::int32_t PointCount = 4;

    /// The factory: a new angular dimension of a type-14 record, else null.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new dimension with the host's default settings.
    AngularDimension();
    /// The dimension of link as record holds it.
    AngularDimension(const API::Element& record, const ElementLink& link);
    AngularDimension(const AngularDimension& other) = default;
    ~AngularDimension() override;

    /// Answers a heap copy.
    Element* clone() const override;

    /// Answers 4.
    std::int32_t getReferenceCount() const override { return PointCount; }
    /// Below 4: the base point with the dimension's link (neighbour id 30,
    /// sub-index 1 for the first line's points, 2 for the second's); null
    /// otherwise.
    DimensionReference* getReference(std::int32_t index) const override;

    /// Answers the value at byte 120.
    virtual std::int32_t getInt120() const;
    /// Answers the value at byte 116.
    virtual std::int32_t getInt116() const;
    /// Answers the value at byte 124.
    virtual std::int32_t getInt124() const;
    /// Answers the double at byte 128.
    virtual double getDouble128() const;
    /// Answers a copy of the marker's record.
    virtual API::ArrowRecord getArrowRecord() const;
    /// Sets the value at byte 120.
    virtual void setInt120(std::int32_t value);
    /// Sets the value at byte 116.
    virtual void setInt116(std::int32_t value);
    /// Sets the value at byte 124.
    virtual void setInt124(std::int32_t value);
    /// Sets the double at byte 128.
    virtual void setDouble128(double value);
    /// Copies arrow into the marker.
    virtual void setArrowRecord(const API::ArrowRecord& arrow);

    /// Roles 0, 1: the dimension pen; 16 the text's; 17 the marker's.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 sets the text, dimension and marker pens; 1, 16 and 17 what
    /// getPen answers; others nothing.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Roles 0 and 1: a new arrow style of the marker; null otherwise.
    ArrowStyle* getArrowStyle(std::int32_t role) const override;
    /// Roles 0 and 1: the style's type, pen and size into the marker.
    void setArrowStyle(const ArrowStyle& style, std::int32_t role) override;
    /// Answers the first base point (z 0).
    CadPoint getLocation() const override;
    /// Moves the four base points so that the first lands on location.
    void setLocation(const CadPoint& location) override;
    /// Answers null: no memo part.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
