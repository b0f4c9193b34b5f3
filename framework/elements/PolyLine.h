#pragma once

// A 2D polyline (host element type 20): pen, line type and arrow in its
// record, its shape in its polygon memo part (mask bit 0x1), one open
// contour.

#include "elements/Element.h"
#include "elements/DraftedElement.h"
#include "elements/RecordElement.h"
#include "elements/PolygonMemo.h"
#include "host/api/DraftingRecords.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A polyline.
class PolyLine : public DraftedElement<RecordElement<Element>, &API::Element::polyline>, public PolygonMemo {
public:
    /// The host element type of polylines.
    static constexpr std::int32_t HostType = API::PolylineType;

    /// The factory: a new polyline of record and link for a record of type
    /// 20; null for any other.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new polyline with the host's default settings; with a polygon it
    /// takes it over (the polygon part counts as loaded).
    explicit PolyLine(CadPolygon* polygon = nullptr);
    /// The polyline of link as record holds it; its polygon not loaded.
    PolyLine(const API::Element& record, const ElementLink& link);
    /// A copy of the element, its polygon and its record.
    PolyLine(const PolyLine& other);
    PolyLine& operator=(const PolyLine&) = delete;
    ~PolyLine() override;

    /// Answers a heap copy.
    Element* clone() const override;

    // ---- Added operations ----

    /// Answers whether the line flag is set.
    virtual bool getLineFlag() const;
    /// Sets the line flag.
    virtual void setLineFlag(bool flag);
    /// Takes the host's default polyline, header byte set.
    virtual void resetToDefaults();

    // ---- Element ----

    /// Answers a copy of the polygon (loaded on demand), or null.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// A zero-filled record with the polyline's record copied in, the header
    /// filled from the link with its storey and the polygon's counts.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the polygon from store, or through the drawing; an unplaced
    /// polyline's polygon counts as loaded and empty.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the polygon (mask 0x1 when written); null when it
    /// cannot be written.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Polygon part ----

    /// Answers the record's polygon counts.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;
    /// Answers false: one open contour.
    bool isClosed() const override;
    /// Takes polygon over as an open contour.
    void adoptPolygon(CadPolygon* polygon) override;
};

}  // namespace orvanta
