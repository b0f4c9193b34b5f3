#pragma once

// What a dimension answers for one of its fixed points: a copy of the host's
// 80-byte point record and a copy of the dimension's own link, which the
// dimension marks with the point's neighbour id and sub-index. Made on the
// heap for the caller, who owns it.

#include "attributes/ElementLink.h"
#include "host/api/DimensionRecords.h"

namespace orvanta {

/// A dimension point and the link of the dimension that measures it.
class DimensionReference {
public:
    /// A zero point record and an empty link.
    DimensionReference() = default;
    /// Copies of point and link.
    DimensionReference(const ElementLink& link, const API::DimensionPoint& point);

    /// Back to a zero point record and an empty link.
    void reset();
    /// Answers the link of the referenced element: its Guid alone, the
    /// point's sub-element as sub-index.
    ElementLink getLink() const;
    /// Answers whether the point refers to no element (null Guid).
    bool isFree() const;

    /// Answers the copy of the host's point record.
    const API::DimensionPoint& getPoint() const { return point; }
    /// Answers the copy of the dimension's link.
    const ElementLink& getDimensionLink() const { return link; }

private:
    API::DimensionPoint point;
    ElementLink link;
};

}  // namespace orvanta
