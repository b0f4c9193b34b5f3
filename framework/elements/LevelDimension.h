#pragma once

// A level dimension (host element type 13): a level mark with its text,
// everything in its record; no memo part.

#include "elements/NotedDimension.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A level dimension.
class LevelDimension : public NotedDimension<API::LevelDimensionPart, &API::Element::levelDimension> {
public:
    /// The host element type of level dimensions.
    static constexpr std::uint8_t HostType = static_cast<std::uint8_t>(API::LevelDimensionType);

    /// The factory: a new level dimension of a type-13 record, else null.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new dimension with the host's default settings.
    LevelDimension();
    /// The dimension of link as record holds it.
    LevelDimension(const API::Element& record, const ElementLink& link);
    LevelDimension(const LevelDimension& other) = default;
    ~LevelDimension() override;

    /// Answers a heap copy.
    Element* clone() const override;

    /// Answers 0.
    std::int32_t getReferenceCount() const override { return 0; }
    /// Answers null.
    DimensionReference* getReference(std::int32_t index) const override;

    /// Roles 0, 1: the mark's pen; 16 the text's; others an empty pen.
    Pen* getPen(std::int32_t role) const override;
    /// Role 0 sets the mark's and the text's pens; 1 and 16 what getPen
    /// answers; others nothing.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Answers the location (z 0).
    CadPoint getLocation() const override;
    /// Sets the location (x, y).
    void setLocation(const CadPoint& location) override;
    /// Answers null: no memo part.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
