#pragma once

// A 2D line (host element type 19): pen, line type, arrow and its two end
// points, all in its record; it has no memo part.

#include "elements/Element.h"
#include "elements/DraftedElement.h"
#include "elements/RecordElement.h"
#include "host/api/DraftingRecords.h"
#include "host/api/ElementRecords.h"

#include <cstdint>

namespace orvanta {

/// A line.
class LineElement
    : public DraftedElement<ArrowedElement<RecordElement<Element>, &API::Element::line>, &API::Element::line> {
public:
    /// The host element type of lines.
    static constexpr std::int32_t HostType = API::LineType;

    /// The factory: a new line of record and link for a record of type 19;
    /// null for any other.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new line with the host's default settings, both ends at the origin.
    LineElement();
    /// The line of link as record holds it.
    LineElement(const API::Element& record, const ElementLink& link);
    /// A copy of the element and its record.
    LineElement(const LineElement& other);
    LineElement& operator=(const LineElement&) = delete;
    ~LineElement() override;

    /// Answers a heap copy.
    Element* clone() const override;

    // ---- Added operations ----

    /// Answers whether the line flag is set.
    virtual bool getLineFlag() const;
    /// Sets the line flag.
    virtual void setLineFlag(bool flag);
    /// Answers the end point (z 0).
    virtual CadPoint getEndPoint() const;
    /// Sets the end point (x, y).
    virtual void setEndPoint(const CadPoint& point);
    /// Takes the host's default line (zeros but the type when it has none),
    /// header byte cleared, both ends at the origin.
    virtual void resetToDefaults();

    // ---- Element ----

    /// Answers the start point (z 0).
    CadPoint getLocation() const override;
    /// Answers the plan distance of the ends.
    double getLength() const override;
    /// Answers the plan distance of the ends.
    double getOutlinePerimeter() const override;
    /// Answers an open polygon of the start and the end.
    std::unique_ptr<CadPolygon> getOutline() const override;
    /// Sets the start point (x, y).
    void setLocation(const CadPoint& location) override;
    /// A zero-filled record with the line's record copied in and the header
    /// filled from the link with its storey.
    std::unique_ptr<API::Element> makeHostElement() const override;
    /// No memo: null, mask 0.
    API::ElementMemo* makeHostMemo(std::uint64_t& mask) const override;
};

}  // namespace orvanta
