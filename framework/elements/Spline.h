#pragma once

// A spline (host element type 23): pen, line type, arrow and its closed and
// omit-directions flags in its record; its shape, spline points with their
// direction records, in its polygon memo part (mask bit 0x1).

#include "elements/Element.h"
#include "elements/DraftedElement.h"
#include "elements/RecordElement.h"
#include "elements/SplinePolygonMemo.h"
#include "host/api/DraftingRecords.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A spline.
class Spline
    : public DraftedElement<ArrowedElement<RecordElement<Element>, &API::Element::spline>, &API::Element::spline>,
      public SplinePolygonMemo {
public:
    /// The host element type of splines.
    static constexpr std::int32_t HostType = API::SplineType;

    /// The factory: a new spline of record and link for a record of type 23;
    /// null for any other.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new spline with the host's default settings; with a polygon it takes
    /// it over (the shape then counts as loaded).
    explicit Spline(CadPolygon* polygon = nullptr);
    /// The spline of link as record holds it; its shape not loaded.
    Spline(const API::Element& record, const ElementLink& link);
    /// A copy of the element, its shape and its record.
    Spline(const Spline& other);
    Spline& operator=(const Spline&) = delete;
    ~Spline() override;

    /// Answers a heap copy.
    Element* clone() const override;

    // ---- Added operations ----

    /// Answers whether the spline is closed.
    bool isClosed() const override;
    /// Sets whether the spline writes no direction records.
    virtual void setOmitsDirections(bool flag);
    /// Sets whether the spline is closed.
    virtual void setClosed(bool flag);
    /// Answers the last vertex of the shape; the origin without one.
    virtual CadPoint getEndPoint() const;
    /// Takes the host's default spline, header byte set.
    virtual void resetToDefaults();

    // ---- Element ----

    /// Answers the first vertex of the shape; the origin without one.
    CadPoint getLocation() const override;
    /// Answers a copy of the shape (loaded on demand), or null.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// A zero-filled record with the spline's record copied in, the header
    /// filled from the link with its storey and the shape's counts behind it.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the shape from store, or through the drawing; an unplaced
    /// spline's shape counts as loaded and empty.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the shape (mask 0x1 when written); null when it
    /// cannot be written.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Shape part ----

    /// Answers whether the record's omit-directions byte is set.
    bool omitsDirections() const override;
};

}  // namespace orvanta
