#pragma once

// The host's drawings placed on layouts (element type 30): a view of the
// project shown at a scale and an angle, cut by an outline. Besides its
// record and its outline and drawing-data parts, a placed drawing finds its
// source view through the navigator and maps outlines between the layout
// and that view.

#include "elements/DrawingDataMemo.h"
#include "elements/RecordElement.h"
#include "elements/Element.h"
#include "elements/PolygonMemo.h"
#include "host/api/ElementRecords.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class NavigationData;

/// A drawing placed on a layout.
class PlacedDrawing : public RecordElement<Element>, public DrawingDataMemo, public PolygonMemo {
public:
    /// The host element type of placed drawings.
    static constexpr std::uint8_t PlacedDrawingType = static_cast<std::uint8_t>(API::PlacedDrawingType);

    /// The registry's factory: a new placed drawing of record and link, or
    /// null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced drawing of item's view: the item's Guid as the
    /// source, then the defaults (scale factor 1, value 4 at 680, no memo byte).
    explicit PlacedDrawing(const NavigationData& item);
    /// The placed drawing of link holding a copy of record.
    PlacedDrawing(const API::Element& record, const ElementLink& link);
    /// Copies the element, both parts (the drawing data duplicated) and the
    /// record; the source item is found again on request.
    PlacedDrawing(const PlacedDrawing& other);
    PlacedDrawing& operator=(const PlacedDrawing&) = delete;
    /// Deletes the source item.
    ~PlacedDrawing() override;

    // ---- Element ----

    /// Answers a heap copy.
    Element* clone() const override;
    /// The base's, then the source item is forgotten.
    void assignLink(const ElementLink& other) override;
    /// The base's, then the source item is forgotten.
    void detach() override;
    /// Roles 0 and 1: the pen at 704; others an empty pen. Owned by the caller.
    Pen* getPen(std::int32_t role) const override;
    /// Roles 0 and 1 write the pen at 704.
    void setPen(const Pen& pen, std::int32_t role) override;
    /// Answers the location on the layout (z 0).
    CadPoint getLocation() const override;
    /// Answers a copy of the outline, null without one.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// Writes the location's plan coordinates.
    void setLocation(const CadPoint& location) override;
    /// A zero-filled record with the drawing part, the header from the link
    /// with its storey, the outline's counts, and the memo byte set when an
    /// outline or drawing data is held.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// Loads the user data, then the outline (bit 1) and the drawing data
    /// (bit 0x800) from store or the host; an unplaced drawing counts both
    /// parts loaded and empty.
    void loadMemo(std::uint64_t mask, ElementMemoStore*& store) override;
    /// A new memo with the outline and the drawing data and the bits of what
    /// it holds; null when a part fails.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;

    // ---- Memo parts ----

    /// Marks outline (null allowed) closed and takes it.
    void adoptPolygon(CadPolygon* outline) override;
    /// Answers the record's outline counts.
    API::PolygonHeader& getHostHeader(MemoStore& store) override;

    // ---- Own operations ----

    /// The text at 376 when its mode is 2, else empty.
    virtual String getRecordText2() const;
    /// The text at 112 when its mode is 2, else empty.
    virtual String getRecordText1() const;
    /// Answers the second position (z 0).
    virtual CadPoint getSecondPosition() const;
    /// Answers the source navigator item's Guid given at construction.
    virtual Guid getSourceItemGuid() const;
    /// Answers the Guid of the drawing's link record ('GDLN'); the null Guid
    /// on a host error.
    virtual Guid getLinkGuid() const;
    /// Answers the code of the drawing's link record; 0 on a host error.
    virtual std::int32_t getLinkCode() const;
    /// Writes the flag at 633.
    virtual void setRecordFlag(std::uint8_t flag);
    /// Writes the plan box of bounds.
    virtual void setBounds(const Cube& bounds);
    /// Writes the second position's plan coordinates.
    virtual void setSecondPosition(const CadPoint& position);

    /// Answers the source view's navigator item (kept by the drawing): found
    /// through the navigator's view map on first request; null when there is
    /// no navigator or the host has no such item.
    const NavigationData* getSourceView() const;
    /// Answers the outline in the source view's coordinates (caller owns);
    /// null without an outline, when the source is not a view, or when the
    /// scale factors' product is 0.
    std::unique_ptr<CadPolygon> getOutlineInView() const;
    /// Takes outline, given in the source view's coordinates, as the
    /// drawing's outline (closed) and sets the byte at 698; false, nothing
    /// changed, when the source is not a view or the view's transformation
    /// cannot be inverted.
    bool setOutlineFromView(const CadPolygon& outline);
    /// Writes the index of the library part of name (0 when the project has
    /// no library, name is empty or no part is found).
    void setLibraryPartByName(const String& name);
    /// Takes the host's default drawing record again.
    void resetToDefaults();

private:
    API::DrawingLinkRecord fetchLink(bool& found) const;
    double scale() const;

    mutable std::unique_ptr<NavigationData> sourceItem;
};

}  // namespace orvanta
