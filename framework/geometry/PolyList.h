#pragma once

#include "foundation/Containers.h"
#include "geometry/CadPolygon.h"

namespace orvanta {

/// An owning list of polygons, the result container of the polygon operations: they
/// append to it and never empty it.
class PolyList : public List<CadPolygon> {
public:
    /// An empty list.
    PolyList() = default;
    /// A list holding a clone of every polygon of the other, in order.
    PolyList(const PolyList& other);
    /// Deletes every polygon.
    ~PolyList() override;

    /// A new list holding a clone of every polygon, in order; the caller owns it.
    virtual PolyList* clone() const;
    /// The position of the polygon with the greatest area (holes subtracted), the first
    /// of equal areas; end() when empty or no polygon has a positive area.
    iterator getLargest();
    /// The position of the polygon with the greatest area (holes subtracted), the first
    /// of equal areas; end() when empty or no polygon has a positive area.
    const_iterator getLargest() const;
};

}  // namespace orvanta
