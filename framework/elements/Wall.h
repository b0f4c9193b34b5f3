#pragma once

// The host's walls, as far as the openings placed in them ask: the reference
// line with its arc, the thickness, which of the wall's lines is the
// reference line, and the bottom elevation.

#include "host/api/ElementRecords.h"
#include "elements/Element.h"
#include "geometry/PolyEdge.h"
#include "geometry/PolyPoint.h"

#include <cstdint>
#include <memory>

namespace orvanta {

/// A wall.
class Wall : public Element {
public:
    /// The host element type of walls.
    static constexpr std::uint8_t WallType = static_cast<std::uint8_t>(API::WallType);

    /// The factory: a new wall of record and link, or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// The wall of link holding a copy of record.
    Wall(const API::Element& record, const ElementLink& link);
    /// A copy of the element and its record.
    Wall(const Wall& other);
    Wall& operator=(const Wall&) = delete;
    ~Wall() override;

    /// Answers the reference line from its start to its end, with its arc.
    virtual PolyEdge getReferenceEdge() const;
    /// Answers the wall's thickness.
    virtual double getThickness() const;
    /// Answers the reference line's end with its arc angle.
    virtual PolyPoint getReferenceEnd() const;
    /// Answers which line is the reference line (1: the centre line).
    virtual std::int32_t getReferenceLineKind() const;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// Answers the reference line's start.
    CadPoint getLocation() const override;
    /// The bottom above the home storey; with absolute, plus the storey's level.
    double getBottomElevation(bool absolute) const override;
    /// A zero-filled record with the wall part and the header from the link.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Answers null: the wall's memo parts are not kept here.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
    /// Answers the record.
    const API::Element& getHostRecord() const override { return record; }
    /// Answers the record for writing.
    API::Element& editHostRecord() override { return record; }

private:
    API::Element record;
};

}  // namespace orvanta
