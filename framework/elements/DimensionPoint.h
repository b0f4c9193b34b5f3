#pragma once

// One point that a dimension measures: a copy of the host's dimension-point
// record (the dimensioned element, the point's place, the text of its value)
// and whether the host could give the point's coordinate.

#include "attributes/ElementLink.h"
#include "geometry/CadPoint.h"
#include "host/api/DimensionRecords.h"

namespace orvanta {

class TextStyle;

/// A dimension point.
class DimensionPoint {
public:
    /// A copy of record (a zero-filled one when null); the host's pointer in
    /// it is cleared. Valid.
    explicit DimensionPoint(const API::DimensionElem* record = nullptr);
    /// The point of link's element: with point, the special point of the
    /// element that lies on it within tolerance in plan (asked of the host
    /// from the link's sub-index, else from 1 until the host fails); without,
    /// the link's own special point. Invalid when the host could not give the
    /// coordinate of the point taken.
    DimensionPoint(const ElementLink& link, const CadPoint* point, std::int32_t value, double tolerance);
    DimensionPoint(const DimensionPoint& other) = default;
    DimensionPoint& operator=(const DimensionPoint& other) = default;
    virtual ~DimensionPoint();

    /// Answers an exact copy, owned by the caller.
    virtual DimensionPoint* clone() const;
    /// Answers a new text style of the point's text (pen, font, size), owned
    /// by the caller.
    virtual TextStyle* getTextStyle() const;
    /// Writes style's pen, font and size into the point's text.
    virtual void setTextStyle(const TextStyle& style);

    /// Answers the link of the dimensioned element: its Guid with no
    /// database, the special point as sub-index.
    ElementLink getLink() const;
    /// Takes link's type code, Guid and sub-index.
    void setLink(const ElementLink& link);
    /// Answers the plan point at the 3D height.
    CadPoint getLocation() const;
    /// Stores point as the plan point and as the 3D point.
    void setLocation(const CadPoint& point);
    /// Answers whether the host gave the point's coordinate.
    bool isValid() const { return valid; }
    /// Answers the host record.
    const API::DimensionElem& getRecord() const { return record; }
    /// Answers the host record for writing.
    API::DimensionElem& editRecord() { return record; }

private:
    API::DimensionElem record;
    bool valid = true;
};

}  // namespace orvanta
